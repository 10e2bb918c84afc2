#pragma once

#include <QDate>
#include <QList>
#include <QMetaObject>
#include <QModelIndex>
#include <QStringList>
#include <QWidget>

#include <memory>

class HNXDataWidgetMapper;
class HNXDocument;
class QPushButton;
class HNXEntryNumberChooser;
class HNXEntryWidgetForm;
class HNXSqlTableModel;
class HNXTableView;

// The daily report editor: shows one report of the open diary at a time, its own fields bound to
// its row of the all-reports model and its fourteen sections in tables. It holds no report data
// of its own and moves by row of the all-reports model. Pending edits are written before every
// move to another report; a finished report is read-only.
class HNXEntryWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HNXEntryWidget(QWidget *parent = nullptr);
    ~HNXEntryWidget() override;

    // Title of a tab of the form by its index; empty outside the tabs.
    static QString tabTitle(int i);

    // The form is never smaller than 870 x 410, nor than its tabs need; narrow, its width is
    // what its tabs need.
    QSize minimumSizeHint() const override;
    // Narrow where the window leaves the editor less room than its usual least width (a small
    // screen with the report list and the calendar beside it): the acceptances table of the first
    // tab then gives up part of its usual least width, so that the form shows whole, every button
    // in view, instead of scrolling sideways.
    void setNarrow(bool narrow);
    bool isNarrow() const { return narrow; }
    // The form's height does not follow its width: its wrapping captions take their second line
    // from the room the tables and text fields leave, so that the window's scroll area does not
    // ask for the form's preferred height.
    bool hasHeightForWidth() const override { return false; }

    bool hasPreviousEntry() const;
    bool hasNextEntry() const;
    // Row of the shown report in the all-reports model, -1 when none is shown.
    int currentEntryRow() const { return currentRow; }
    // Id of the shown report, 0 when none is shown.
    int currentEntryId() const;
    bool isEntryModified() const { return modified; }
    HNXDocument *entryDocument() const { return document; }

signals:
    void currentRowChanged(int row);
    void displayPhotos1(int row);
    void displayPhotos2(int row);
    void displayPhotos3(int row);
    void displayPhotos4(int row);
    void displayPhotos5(int row);
    void doOpenHelp(int tab);
    // The dictation button: the dictation of the report in row, with the player's heading.
    void dictationRequested(int row, const QString &title);
    // A list-printout button: the list of that kind (0 defects ... 9 equipment) for the report shown.
    void listPrintRequested(int kind);

public:
    // The list-printout buttons of these kinds work from now on (the others stay disabled).
    void enableListPrintButtons(const QList<int> &kinds);

public slots:
    void updateGui();
    void slotDocumentOpened(HNXDocument *document);
    void slotDocumentClosed(HNXDocument *document);

    void actionToFirst();
    void actionToLast();
    void actionToNext();
    void actionToPrevious();
    void actionToInvalid();
    void actionGoto(int row, int tab);
    void actionGoto(int row);
    bool actionGotoNumber(QString number);
    bool actionGotoDate(QDate date);

    // Writes the shown report's pending edits; false (the user told, the edits still pending) when
    // the diary refused them.
    bool actionSubmit();
    void actionRevert();
    bool actionAskForSubmit();
    void slot_rehighlight();
    void dataChangedHandler(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void slot_entrydataConstructionMaterialSample_stateChanged(int state);
    void slot_entrydataPrintNotice_stateChanged(int state);
    void slot_entrydataPrintTelephoneNotice_stateChanged(int state);

    // Report commands
    void actionNew();
    void actionInsert();
    void actionCopy();
    void actionDelete();
    void actionAlterNumber();
    void on_pushButtonRevert_clicked();
    void on_pushButtonFinish_clicked();

    // Tools of the form
    void on_pbAudio_clicked();
    void on_pushButtonPhotos1_clicked();
    void on_pushButtonPhotos2_clicked();
    void on_pushButtonPhotos3_clicked();
    void on_pushButtonPhotos4_clicked();
    void on_pushButtonPhotos5_clicked();
    void on_pushButton_help1_clicked();
    void on_pushButton_help2_clicked();
    void on_pushButton_help3_clicked();
    void on_pushButton_help4_clicked();
    void on_pushButton_help5_clicked();
    void on_pushButton_help6_clicked();
    void on_pushButton_help7_clicked();
    void on_pushButton_help8_clicked();
    void slot_entrydataWorkforce_startTimeRecording(int row, int workforceID, int entryID);
    void slot_entrydataDfcy_startImageAssignDialog(int row, int dfcyId, int entryId);

    // New rows of the sections
    void slot_entrydataAttendees_addButtonClicked();
    void slot_entrydataWorkforce_addButtonClicked();
    void slot_entrydataDelay_addButtonClicked();
    void slot_entrydataObstruction_addButtonClicked();
    void slot_entrydataAcceptance_addButtonClicked();
    void slot_entrydataDfcy_addButtonClicked();
    void slot_entrydataDirective_addButtonClicked();
    void slot_entrydataAuxiliaryService_addButtonClicked();
    void slot_entrydataConstructionMeasures_addButtonClicked();
    void slot_entrydataConstructionMaterial_addButtonClicked();
    void slot_entrydataScheduledDelivery_addButtonClicked();
    void slot_entrydataTelephoneNotice_addButtonClicked();
    void slot_entrydataConcern_addButtonClicked();
    void slot_entrydataEquipment_addButtonClicked();

protected:
    void customEvent(QEvent *event) override;

private:
    struct Section;
    static const QList<Section> &sections();

    // Shows report row (or none for -1 and rows out of range) without writing pending edits:
    // edits not submitted before are reverted.
    void showRow(int row, int tab);
    // Moves to a row computed from the row count and posts the row; no rows shows none.
    void moveTo(int (*target)(int count, int current));
    // Submits before the editor leaves the shown report; on failure it stays there.
    bool submitBeforeMove();
    void setupMapper();
    void setupCompleters();
    // Appends a row to a section of the shown report, unless none is shown or it is finished.
    void appendSectionRow(int (HNXDocument::*append)(int entryId));
    void fillMapper();
    void setEntryEditable(bool editable);
    void updateWorkforceCount();
    void updateDictationIcon();
    // Recording status of a dictation (0 when unknown). A query the diary refuses is said with its
    // own error and reads as 0.
    int dictationStatus(int audioId);
    // Drops the shown report's pending edits and refills the form, without refreshing the rest.
    void revertRow();
    QString headerText();
    int entryRowCount() const;
    int entryIdOfRow(int row) const;
    bool isRowLocked(int row) const;
    HNXSqlTableModel *sectionModel(const Section &section, int entryId) const;
    void dropModelConnections();
    void applySectionColumns(const Section &section);
    void setSectionEditable(HNXTableView *view, bool editable);
    void arrangeDefectColumns();

    // Report commands (hnxentrywidget_commands.cpp)
    int rowOfNumber(const QString &number, int exceptRow) const;
    int rowOfHighestNumber() const;
    // Appends a report with the next number and submits it; its row, or -1 when the document
    // refused or the user declined.
    int appendReport();
    // The number the user chose in the dialog, preset with the shown report's; empty when cancelled.
    QString chooseNumber(HNXEntryNumberChooser &dialog);
    // False when another report has the number, or the user keeps it because a predecessor diary
    // used it.
    bool numberIsFree(const QString &number, int exceptRow, QWidget *questionParent);
    // Gives the shown report the number, keeps the counter of handed-out numbers and shows it.
    void applyNumber(const QString &number);

    std::unique_ptr<HNXEntryWidgetForm> ui;
    HNXDocument *document = nullptr;
    HNXDataWidgetMapper *mapper = nullptr;
    int currentRow = -1;
    bool modified = false;
    bool narrow = false;
    // The icon the dictation button shows: set again only when it changes, as every new icon
    // leaves its drawn sizes in the pixmap cache.
    QString dictationIcon;
    // Id of the report whose models the sections show, 0 for none.
    int shownEntryId = 0;

    QList<QMetaObject::Connection> modelConnections;
    // Buttons whose tools are not part of the program yet; they stay disabled.
    QList<QWidget *> unavailableTools;
    // The list-printout buttons in the order of their list kinds.
    QList<QPushButton *> listPrintButtons() const;

    static QStringList tabTitles;
};
