#pragma once

#include "hnxshell.h"
#include "hnxsuccessordiary.h"
#include "hnxsynchost.h"
#include "syncfileentry.h"
#include "ui_hnxmainwindow.h"

#include <QDate>
#include <QDockWidget>
#include <QMainWindow>
#include <QPointer>
#include <QSqlDatabase>
#include <QStringList>

class HNXDocument;
class HNXEditorScrollArea;
class HNXEntryDateWidget;
class HNXEntryListWidget;
class HNXHelpWindow;
class HNXTipsWidget;
class HNXLanguageWidget;
class HNXMailDialog;
class HNXProjectDataWidget;
class HNXImageManagerWidget;
class QBitArray;
class HNXSearchWidget;
class HNXSqlTableModel;
class QCloseEvent;
class QFileInfo;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;

// The program's one top-level window: menus, tool bar, status bar clock, the dock windows and
// the central report editor, and the commands that create, open, save and close the diary.
//
// Plugging in the parts built elsewhere: the report editor replaces the placeholder widget
// `widgetEntry` of the form (hnxmainwindow.ui, promoted to HNXEntryWidget); the report list,
// print view and search widgets replace the placeholder contents of their docks in the
// constructor. Commands of parts not built yet are listed in CommandsOfMissingSubsystems
// (hnxmainwindow.cpp) and stay disabled until their part enables them.
// HNXSyncHost: saveDocument, addToRecentFileList and addToManualSynchList serve the exchange with
// the mobile app as well.
// The app folder the mobile app and the program share in the user's Dropbox.
inline constexpr char DropboxAppFolder[] = "Apps/Velquist";
// A diary larger than this many megabytes gets a notice that copying it takes a while.
inline constexpr qint64 DropboxBusyNoticeMegabytes = 200;

class HNXMainWindow : public QMainWindow, public HNXShell, public HNXSyncHost
{
    Q_OBJECT

public:
    explicit HNXMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HNXMainWindow() override;

    // HNXShell: what the lower layers reach through g_mainWindow.
    QWidget *shellWindow() override { return this; }
    int currentEntryId() const override;
    int defectPanelEntryId() const override;
    void compactDatabase(bool save) override;
    // The one-time clean-up of pictures nothing uses (hnxmainwindow_compaction.cpp): 0 done or
    // done before, 1 failed (the user told).
    int deleteUnusedImages();
    void removeFromRecentFileList(const QString &path) override;
    void setupCompleters() override;

    // Document commands. saveDocument and openDocument return 0 done, 1 cancelled or declined,
    // 2 failed (saving) or not opened; the failures are reported to the user.
    bool newDocument();
    int openDocument(const QString &path, bool skipRecentList, bool skipSaveFirst);
    // explicitSave false: the caller leaves the diary and wants the save question.
    int saveDocument(bool saveAs, bool explicitSave);
    bool closeDocument(bool saveFirst);
    void openSampleProject();
    // Where the installation keeps the sample diary for the default locale's language; empty
    // when the installation has no projects folder.
    static QString sampleProjectPath();
    // A sample diary of the installation's projects folder, in any language's name.
    static bool isInstalledSampleProject(const QString &path);
    // The path a restart is to open again: the open diary's, but for the sample the installed
    // file, since the private copy it was opened from goes with this run.
    QString pathToReopen() const;
    // The diary named on the command line or left by a restart: an exchange file goes to the
    // report import on a new untitled diary, the installed sample opens as the sample in the
    // present language (or not at all when the installation lacks it), any other file is opened.
    void openFileNamedAtStart(const QString &path, bool exchangeImport);

    HNXDocument *currentDocumentObject() const { return document; }

    // --- Word lists shared with the mobile app through Completer.xml (hnxmainwindow_wordlists.cpp) ---
    // Results are ignored by the callers; false: nothing was exchanged (no app folder, an unreadable
    // file, a failed write).
    bool syncCompleterTexts();
    bool exportCompleterTexts(const QString &appFolder);
    bool importCompleterTexts(const QString &appFolder);
    bool createCompleterExchangeFile();
    bool removeCompleterExchangeFile();
    QDateTime lastSyncCompleter() const;
    void setLastSyncCompleter(const QDateTime &time);

    // Successor diary (hnxmainwindow_successor.cpp). copyTableData copies the rows of a table of
    // the open diary that condition (a fixed SQL fragment) selects into the same table of target;
    // asText writes every value as text and NULL as an empty text. writeSuccessorDatabase fills
    // target (configured, not open) with the successor of the open diary. Failures are reported.
    bool copyTableData(QSqlDatabase target, QString table, QString condition, bool asText = false);
    bool writeSuccessorDatabase(QSqlDatabase target);
    QString exportedToPath(bool *found);
    // --- Dropbox synchronisation (hnxmainwindow_dropbox*.cpp) ---
    // The Dropbox folder: 0 found (*folder set), 1 none (the user was told and may have switched
    // synchronisation off for every diary).
    int dropboxFolder(QString *folder);
    // The app folder shared with the mobile app ("Apps/Velquist" in the Dropbox folder, native
    // separators), whether it exists or not; 0 found, 1 no Dropbox folder (the user was told).
    int dropboxAppFolder(QString *appFolder);
    static QString appFolderOf(const QString &dropboxFolder);
    // The Dropbox copy of a diary: app folder + its file name, native separators.
    static QString dropboxCopyPath(const QString &appFolder, const QString &localPath);
    void readSyncFileList();
    void writeSyncFileList();
    void addToSyncFileList(const QString &filePath, const QDateTime &lastSync);
    void removeFromSyncFileList(const QString &filePath);
    bool isInSyncFileList(const QString &path) const override;
    bool setLastSync(const QString &filePath);
    QDateTime lastSyncTime(const QString &filePath) const;
    static QDateTime syncFileTime(const QFileInfo &file);
    QStringList syncFilePaths() const;
    void clearSyncFileList(bool ask);
    bool needsDropboxSync(const QString &filePath);
    QStringList filesNeedingDropboxSync();
    void updateSyncFilesMenu();
    void removeMissingManualSynchFiles();

    // The synchronisation pass over every registered diary, and one diary: 0 nothing to do,
    // 1 copied to Dropbox, 2 copied from Dropbox, -1 copy to Dropbox failed, -2 Dropbox copy
    // missing, -3 local file missing, -4 both missing, -5 conflict backup or copy failed, -6 no
    // time of the last synchronisation, -7 copy from Dropbox failed. The callers unregister the
    // diary for -2, -3, -4 and -6.
    void syncAllFiles();
    int syncFile(const QString &localPath, const QString &appFolder);
    int resolveSyncConflict(const QString &localPath, const QString &appFolder);
    int checkMissingSyncFiles(const QString &localPath, const QString &appFolder);
    // 0 copied, 1 old Dropbox copy not replaceable, 2 copy failed.
    int copyToDropbox(const QString &localPath, const QString &dropboxPath, bool quiet);
    // 0 copied, 1 the diary is open elsewhere, 2 oldest backup not removable, 3 backup not
    // created, 4 copy failed.
    int copyFromDropbox(const QString &dropboxPath, const QString &localPath, bool quiet);
    static QString conflictBackupPath(const QString &folder, const QString &fileName);

    // Switching the open diary's synchronisation on and off. quiet leaves out the introduction,
    // the format conversion and the closing box; interactive false leaves out the introduction,
    // the questions about a missing app folder or Dropbox copy and the closing box (the manual
    // synchronisation takes over that way). true: registered afterwards / not registered afterwards.
    bool enableDropboxSync(bool quiet);
    bool disableDropboxSync(bool interactive);
    bool authorizeDropboxAppFolder(const QString &appFolder);
    void showSyncListDialog();
    // First import of a diary from another device through the app folder.
    void firstImportFromDiaryFile(const QString &diaryFile);
    void firstImportFromExchangeFile(const QString &exchangeFile, const QString &appFolder);
    // An exchange file's name is the diary's base name, ".", a time stamp like
    // "2017-04-10T13-05-59" and ".mfx".
    static bool exchangeFileNameMatches(const QString &exchangeFileName, const QString &diaryFileName);
    // Milliseconds between the looks for the app folder after an authorisation (tests shorten it).
    static int appFolderWaitMilliseconds;

    // Recent files
    void addToRecentFileList(const QString &path);
    void rebuildRecentFilesMenu();

    void updateWindowTitle();
    // Reports of the mobile app: one exchange file (empty: the user chooses), several, or every
    // file of the open diary waiting in a folder.
    void importReportExchangeFile(const QString &path);
    void importReportExchangeFiles(const QStringList &paths);
    void importReportExchangeFolder(const QString &folder);
    // The diaries kept in step with the mobile app by hand (hnxmainwindow_manualsync.cpp). Paths
    // are compared in their absolute form, letter case counting.
    void readManualSynchList();
    void writeManualSynchList();
    bool isInManualSynchList(const QString &path) const;
    bool addToManualSynchList(const QString &path) override;
    void removeFromManualSynchList(const QString &path);
    const QStringList &manualSynchList() const { return manualSynchFiles; }
    // The registered diary of that file name (exact, letter case counting); empty when none.
    QString findManualSynchFileNamed(const QString &fileName) const;
    QString findSyncFileNamed(const QString &fileName) const;
    // Asks to export the master data again after they changed; an export chosen and done clears
    // the markers, "Abbrechen" leaves them for the next save.
    void showManualSynchReminder(bool companyOrderChanged, bool reportsFinished);
    // The reminder after a save or compaction, for a diary on the manual list whose master data changed.
    void showManualSynchReminderIfDue();

    // Runs the report selection; 1: ids holds the chosen reports, -1: the choice matched none,
    // 0: cancelled. *output 0 print, 1 PDF; *pdfFileName the suggested name of a PDF.
    int selectEntries(QList<int> &ids, int initialKind, QString infoText, bool okOnly, int *output,
                      QString *pdfFileName);
    // Row of the shown report in the all-reports model, -1 when none.
    int currentEntryRow() const;
    // The row of currentEntryRow(); when no report is shown the user is told so and -1 comes back.
    int currentEntryRowOrWarn();
    // Tells the user that a command found no report to work on (title: "Hinweis" when empty).
    void warnNoReportSelected(const QString &title = QString());

    // Help, update probe and about box (hnxmainwindow_help.cpp). openHelp shows the help window at
    // a page ("/Tagesdaten.htm"); a null topic shows the start page.
    void openHelp(const QString &topic);
    HNXHelpWindow *helpWindowObject() const { return helpWindow; }
    HNXTipsWidget *tipsDialog() const { return tipsWidget; }
    HNXTipsWidget *welcomePageDialog() const { return welcomePageWidget; }
    HNXLanguageWidget *languageDialog() const { return languageWidget; }
    // The page that a help button of the report form opens; null for an unknown button.
    static QString helpTopicForButton(int button);
    // "yyyy-mm-dd" from the compiler's date text ("Apr 10 2017"); "unknown" for an unknown month.
    static QString versionFromBuildDate(const char *date);
    // The update probe accepts a reply only when it is the maker's update page.
    static bool isUpdatePage(const QByteArray &content);

    // The maker's web address and the download of the converter for old ".mfo" diaries.
    static const char *const MakerWebAddress;
    static const char *const ConverterDownloadAddress;

signals:
    void rehighlightAllSpellCheckerWidgets();
    void signal_startSpellCheckerDialog();

public slots:
    void on_actionViewSaveRevertButtons_triggered();
    void slot_dockWidgetEntryDate_dateSelected(QDate date, bool &valid);
    // Script runs: the search-hit preview, script errors, the handheld exchange (hnxmainwindow_script.cpp).
    void slot_dockWidgetSearch_entryClicked(int entry_id, QString searchText, bool caseSensitive, bool wholeWord);
    void slot_scriptEnv_scriptErrorOccured(QString file, int linenumber, QString message);
    void on_actionEntryExportPocketPC_triggered();
    void on_actionEntryImportPocketPC_triggered();
    // Photo albums (hnxmainwindow_album.cpp).
    void on_actionViewPhotoAlbum_triggered();
    void on_actionUploadPhotoAlbum_triggered();
    void slot_actionRecentFile_triggered();
    void slot_actionSyncFile_triggered();
    // Dropbox synchronisation commands (hnxmainwindow_dropboxswitch.cpp, hnxmainwindow_dropboximport.cpp).
    void on_actionStartDropboxSync_triggered();
    void on_actionStopDropboxSync_triggered();
    void on_actionSyncNewDropboxFile_triggered();
    void on_actionShowDropboxSyncFiles_triggered();
    void on_actionDropboxSyncShortHelpMobile_triggered();
    void on_actionDropboxSyncShortHelpNotebook_triggered();
    void on_actionViewStatusbar_triggered();
    void on_actionViewToolbar_triggered();
    void on_actionSettingsSearch_triggered();
    void on_actionViewEntryList_triggered();
    void on_actionEntrySearchByDate_triggered();
    void on_actionFileExit_triggered();
    void on_actionFileSaveAs_triggered();
    void on_actionFileSave_triggered();
    void on_actionFileOpen_triggered();
    void on_actionFileNew_triggered();
    void on_actionCompleter_triggered();
    void on_actionVorschlagtexte_triggered();
    void on_actionStartSpellChecking_triggered();
    void on_actionStartSpellCheckerDialog_triggered();
    void on_actionNumberOfBackups_triggered();
    void on_actionOpenDemoProject_triggered();
    void on_actionCompactDB_triggered();
    void slotDocumentOpened(HNXDocument *document);
    void slotDocumentClosed(HNXDocument *document);
    void updateStatusBar();
    void slotCheckForSubmit();
    void on_actionFotos_verkleinern_triggered();
    void on_actionExchangeReport_triggered();
    void on_actionExchangeReport_2_triggered();
    // Manual exports for the mobile app (hnxmainwindow_manualsync.cpp).
    void on_actionExportDatabaseByEmail_triggered();
    void on_actionExportMasterDataByEmail_triggered();
    void on_actionExportDatabaseBySdCard_triggered();
    void on_actionExportDatabaseByUSB_triggered();
    void on_actionExportMasterDataBySdCard_triggered();
    void on_actionExportMasterDataByUSB_triggered();
    // Print configuration and the blank form (hnxmainwindow_printsetup.cpp).
    void on_actionFilePrintEmptyEntry_triggered();
    void on_actionPrintoutSettings_triggered();
    void on_actionSchriftarten_triggered();
    void slot_dockEntryListViewActionTriggered(bool visible);
    void slot_dockEntryListCloseButtonClicked();
    void slot_dockEntryDateViewActionTriggered(bool visible);
    void slot_dockEntryDateCloseButtonClicked();

    // Report commands, handed to the report editor (hnxmainwindow_entry.cpp).
    void on_actionEntryNew_triggered();
    void on_actionEntryInsert_triggered();
    void on_actionEntryCopy_triggered();
    void on_actionEntryDelete_triggered();
    void on_actionEntryAlterNumber_triggered();
    void on_actionEntryGotoFirst_triggered();
    void on_actionEntryGotoPrevious_triggered();
    void on_actionEntryGotoNext_triggered();
    void on_actionEntryGotoLast_triggered();
    void slot_dockWidgetEntryList_doEntryAllAlterNumber(int row);
    void slot_dockWidgetEntryList_doEntryAllCopy(int row);
    void slot_dockWidgetEntryList_doEntryAllDelete(int row);
    void slot_dockWidgetEntryList_doEntryDisableDelete();
    void slot_dockWidgetEntryList_doEntryEnableDelete();

    // Project data and address lists (hnxmainwindow_addresses.cpp).
    void on_actionSettingsProjectData_triggered();
    void on_actionSettingsCompanyList_triggered();
    void on_actionFormatCompany_triggered();
    void on_actionImportExternalCompanies_triggered();
    void on_actionEntryImportTextCompany_triggered();
    void on_actionEntryExportTextCompany_triggered();
    void on_actionEntryExportPocketPCCompany_triggered();

    // Printing daily reports (hnxmainwindow_print.cpp).
    void on_actionFilePrintCurEntry_triggered();
    void on_actionFilePreviewEntry_triggered();
    void on_actionFilePDFCurEntry_triggered();
    void on_actionFilePrintEntries_triggered();
    void slot_dockWidgetEntryList_doEntryAllPrint(int row);
    void slot_dockWidgetEntryList_doEntryAllPdf(int row);
    // E-mail of a report (hnxmainwindow_mail.cpp).
    void on_actionEntrySendAsEmail_triggered();
    void slot_dockWidgetEntryList_doEntryAllMail(int row);

    // List printouts across the reports (hnxmainwindow_lists.cpp).
    void on_actionMangelListe_triggered();
    void on_actionObstructionList_triggered();
    void on_actionDelayList_triggered();
    void on_actionDirectiveList_triggered();
    void on_actionAuxiliaryServiceList_triggered();
    void on_actionMaterialList_triggered();
    void on_actionMeasureList_triggered();
    void on_actionDeliveryList_triggered();
    void on_actionTimeRecording_triggered();
    void on_actionEquipment_triggered();
    void on_widgetEntry_listPrintRequested(int kind);

    // Company list, header logos and print texts (hnxmainwindow_printlists.cpp).
    void on_actionFilePrintCompanyList_triggered();
    void on_actionToolbarPrintCompanyList_triggered();
    void on_actionSettingsProjectLogo_triggered();
    void on_actionDrucktexte_triggered();

    // Dictations (hnxmainwindow_dictation.cpp).
    void on_actionDictationManager_triggered();
    void on_widgetEntry_dictationRequested(int row, const QString &title);

    // Help, update probe and about box (hnxmainwindow_help.cpp).
    void on_actionHelpShowHelp_triggered();
    void on_widgetEntry_doOpenHelp(int tab);
    void on_actionUpdateTest_triggered();
    void networkReplyFinished(QNetworkReply *reply);
    void on_actionHelpInfoDialog_triggered();
    // Photos (hnxmainwindow_photos.cpp).
    void on_widgetEntry_displayPhotos1(int row);
    void on_widgetEntry_displayPhotos2(int row);
    void on_widgetEntry_displayPhotos3(int row);
    void on_widgetEntry_displayPhotos4(int row);
    void on_widgetEntry_displayPhotos5(int row);
    void on_actionImagesExport_triggered();
    // Settings exchange file, tips and welcome page (hnxmainwindow_frame.cpp).
    void on_actionExportImportSettings_triggered();
    void displayTip();
    void displayWelcomePage();
    void on_actionHelpHints_triggered();
    void on_actionShowWelcomePage_triggered();
    void on_actionSettingsLanguage_triggered();
    // Successor diary and the file-size limit (hnxmainwindow_successor.cpp).
    void on_actionExportMasterData_triggered();
    void on_actionFileSizeWarning_triggered();
    // Report templates: the project data sheet and own templates (hnxmainwindow_reports.cpp).
    void on_actionProjektdatenblatt_triggered();
    void sl_ProjectdataPreview();
    void on_actionEigene_Berichte_triggered();

public:
    // Writes the photos of the given categories (bit i: category i + 1) of the given reports into
    // folder, asking before it replaces a file; returns the number written.
    int exportImages(const QList<int> &entryIds, const QBitArray &categories, const QString &folder, int fileFormat);

    // A template run after its check run; a failing check shows "Fehler bei Berichtsvorlage".
    bool runReportToPrinter(const QString &templateFile);
    bool runReportToPreviewWindow(const QString &templateFile);
    // Asks for the PDF file starting at *pdfPath, writes and opens it; *pdfPath becomes the file.
    bool runReportToPdfFile(const QString &templateFile, QString *pdfPath);

    // Keeps the window on the screen's available area: a dock that makes the window wider or
    // higher than that joins the tabs of the report list or floats again over the editor (the one
    // docked or shown last first), the window keeps its size from before the dock change where
    // it can, is made no larger than the area and moved inside it. Runs after every dock change and should run after
    // restoring a remembered position.
    void keepOnScreen();
    // At the program's start: keeps aside and names the working copies that crashed runs left for
    // diaries no longer where they were.
    void nameCopiesOfLostDiaries();
    // The area keepOnScreen keeps to; an empty one (the default) is the screen's available area.
    static void setScreenArea(const QRect &area);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QDockWidget *createDock(const QString &objectName, const QString &title, QDockWidget::DockWidgetFeatures features,
                            Qt::DockWidgetArea area, QWidget *content = nullptr);
    QRect screenArea() const;
    // Gives a top-level window of the program its place over this one, whole on the screen.
    void placeOnScreen(QWidget *window) const;
    bool keepOnScreenPending = false;
    // While a pass acts on a diary no instance has open it holds that diary's lock; the replace it
    // runs then may rely on that hold.
    bool passHoldsDiary = false;
    HNXEditorScrollArea *editorArea = nullptr;
    // Shown while the diary is open only to read, with the reason.
    QLabel *readOnlyBar = nullptr;
    // Why the open diary can be read but not saved under its name; empty when it can.
    QString readOnlyReason() const;
    // How much less room the report editor needed when keepOnScreen made it narrow.
    int editorNarrowSaving = 0;
    int framePassesLeft = 20;
    QPointer<QDockWidget> lastChangedDock;
    QRect geometryBeforeDockChange;
    void placeFloatingDock(QDockWidget *dock);
    void placeDocksFloatedAgain(const QRect &area);
    QDockWidget *tabPartner(QDockWidget *dock) const;
    void showDockHint(QDockWidget *dock);
    void showTitle(bool diaryOpen);
    void disableCommandsOfMissingSubsystems();
    // The notice for a large diary just opened from path, with the offer of a successor diary.
    void showFileSizeNotice(const QString &path);
    // Tells the user why a successor could not be written; false then.
    bool reportSuccessorOutcome(const HNXSuccessorDiary::Outcome &outcome);
    // When the window closes: a pass for the registered diaries that changed, if the user wants it.
    void offerDropboxPassAtClose();
    // The Dropbox steps of the document commands (hnxmainwindow_dropboxdocument.cpp). Before a
    // save: false when the step is skipped (the user was told), else the Dropbox copy and the
    // user's choice in a conflict (0 none, 1 keep the local changes, 2 take the Dropbox version).
    bool prepareDropboxSave(const QString &path, QString *dropboxCopy, int *choice);
    // The app folder for the Dropbox step of a document command; empty when there is no Dropbox
    // folder or no app folder in it (the user was told, naming fileLabel).
    QString existingAppFolderFor(const QString &fileLabel);
    // After the save: 0, or 2 when the diary could not be reopened after taking the Dropbox version.
    int finishDropboxSave(const QString &path, const QString &dropboxCopy, int choice);
    void writeDropboxMasterData();
    // Synchronises a registered diary before it is opened; its app folder, empty when not registered
    // or the folder is missing.
    QString dropboxStepBeforeOpen(const QString &path);
    // Imports the open diary's exchange files waiting in the app folder; true when there were any.
    bool importPendingDropboxFiles(const QString &appFolder);
    void setDropboxActions(bool registered);
    void reopenAfterFailedSwitch(const QString &path);
    // The tips dialog, the welcome page and the language dialog (hnxmainwindow_frame.cpp).
    void createFrameDialogs();
    // Printing daily reports (hnxmainwindow_print.cpp).
    QString projectName() const;
    QString documentFolder() const;
    void printEntries(const QList<int> &ids, int mode, const QString &pdfName);
    void printEntryOfRow(int row, int mode);
    // Runs the list printout dialog of a list kind for the current report (hnxmainwindow_lists.cpp).
    void printList(int kind);
    void enableListPrintCommands();
    // The photo manager in place of the plain photo list, and the panels following the report editor.
    static void installPhotoManager();
    void connectPhotoPanels();
    void connectSketches();
    void newSketch(int category);
    void editPhoto(HNXImageManagerWidget *panel);
    void displayPhotos(HNXImageManagerWidget *panel, int row);
    // Makes sure the word list of one completing table column exists with its parameter keys
    // (hnxmainwindow_completers.cpp).
    void ensureColumnCompleterSettings(int regIdx, HNXSqlTableModel *model, const QString &column, bool forceRegIdx);
    // The app folder when the Dropbox folder is found (and, with mustExist, the app folder
    // exists); empty otherwise. Asks nothing.
    QString completerAppFolder(bool mustExist = true);
    // Entries the open fields learnt go to the settings before an exchange; after a merge the
    // fields read their lists anew, so that a field's next write does not undo the merge.
    void storeFieldCompleters();
    void reloadFieldCompleters();
    // A report command: pending edits first, then the editor's command; nothing without a diary
    // or when the command is not offered.
    void runEntryCommand(void (HNXEntryWidget::*command)(), bool offered = true);
    // Builds the project data window and connects it (hnxmainwindow_addresses.cpp).
    void setupProjectData();
    void setupPrintLists();
    void setupReports();
    // The project data sheet's template, asking for it when it is missing; empty: none chosen.
    QString projectDataTemplate();
    // The report mail dialog, following the open diary (hnxmainwindow_mail.cpp).
    void setupMail();
    void mailEntryOfRow(int row);
    void showProjectData(int tab);
    // The exchange file's diary: registered, chosen by the user or made new (hnxmainwindow_exchange.cpp).
    // False ends the import; true leaves the diary of the file open.
    bool openDiaryOfExchangeFile(const QString &diaryName);
    bool openRegisteredDiary(const QString &path);
    // Closes the open diary and opens that one; after a failure an untitled diary is open.
    bool switchToDiary(const QString &path);
    bool chooseDiaryOfExchangeFile(const QString &diaryName);
    // A new diary saved under the app's diary name in a folder the user picks, without the
    // reports and persons a new diary starts with; false when it was not made (title: of the boxes).
    bool createDiaryForExchangeFile(const QString &diaryName, const QString &title);
    // The Dropbox-synchronised diary of that file name (exact, letter case counting); empty when none.

    Ui::HNXMainWindowClass ui;
    QDockWidget *dockEntryList = nullptr;
    QDockWidget *dockPrintPreview = nullptr;
    QDockWidget *dockEntryDate = nullptr;
    QDockWidget *dockSearch = nullptr;
    // Until the print view is built, its dock holds an empty widget in its place.
    HNXEntryListWidget *dockWidgetEntryList = nullptr;
    QWidget *dockWidgetPrintPreview = nullptr;
    HNXEntryDateWidget *dockWidgetEntryDate = nullptr;
    HNXSearchWidget *dockWidgetSearch = nullptr;
    // Photo panels of the categories 1, 3, 4, 5 and, read from outside, 2 (defects).
    HNXImageManagerWidget *imageManagerProgress = nullptr;
    HNXImageManagerWidget *imageManagerObstruction = nullptr;
    HNXImageManagerWidget *imageManagerMeasures = nullptr;
    HNXImageManagerWidget *imageManagerMaterials = nullptr;
    HNXDocument *document = nullptr;
    HNXProjectDataWidget *projectDataWidget = nullptr;
    QStringList recentFiles;
    QList<SyncFileEntry> dropboxSyncFiles;
    // The Dropbox main folder the user picked in this run; never stored.
    QString chosenDropboxFolder;
    // The diaries under manual synchronisation (settings group "manualSynch"), shown in the
    // synchronised-files menu after the Dropbox ones.
    QStringList manualSynchFiles;
    HNXHelpWindow *helpWindow = nullptr;
    HNXTipsWidget *tipsWidget = nullptr;
    HNXTipsWidget *welcomePageWidget = nullptr;
    HNXLanguageWidget *languageWidget = nullptr;
    HNXMailDialog *mailDialog = nullptr;
    QNetworkAccessManager *updateProbe = nullptr;
    bool showDockHintPending = true; // the hint on bringing a closed dock back is still to be shown

public:
    HNXImageManagerWidget *imageManagerDfcy = nullptr;
    HNXProjectDataWidget *projectData() const { return projectDataWidget; }
};
