#pragma once

#include "hnxsetting.h"

#include <QList>

// The inventory of the program's settings store: every key with its type and default, in one
// place. Settings live in QSettings with the organisation "Velquist - Software" and the
// application "Merkfolio" (set at start); groups are separated by "/". Subsystems read and write
// their keys through these objects (or with QSettings and these key texts), never by retyping a
// key or its default.
namespace HNXSettingKeys
{

// Top level
// int, the system language's QLocale::Language number when the program offers that language, else
// German (42); read it through programLanguage()
extern const HNXSetting language;
extern const HNXSetting recentFileList;           // string list, most recent first
extern const HNXSetting spellCheckerActive;       // bool, true
extern const HNXSetting spellCheckerDialogX;      // int; 200 is written at every start
extern const HNXSetting spellCheckerDialogY;      // int; 0 is written at every start
extern const HNXSetting currentDirectory;         // folder; fallback start folder of file dialogs (never written)
extern const HNXSetting exportOptionsCompanyList; // text, "0,44,type,company,lastname,telephone"

// Main window, files, photos, tips, messages, report templates
extern const HNXSetting mainWindowGeometry;      // byte array
extern const HNXSetting mainWindowState;         // byte array
extern const HNXSetting showDockWidgetEntryList; // bool, true
extern const HNXSetting showDockWidgetEntryDate; // bool, true
// int, 0 to 25. Saving and the copy from the Dropbox folder keep 5 backups while the key was never written;
// the backup dialog and the settings exchange file show numberOfBackupsShownDefault instead.
extern const HNXSetting numberOfBackups;
constexpr int numberOfBackupsShownDefault = 4;
extern const HNXSetting fileSizeLimit;          // int, megabytes (HnxBytesPerMB), 100
extern const HNXSetting reopenFilename;         // path left by the language-change restart
extern const HNXSetting fotoImageSize;          // int, pixels, 1000, 300 to 5000
constexpr int fotoImageSizeDefault = 1000;
// int, 800 and 600; both within the sketch size dialog's range
constexpr int sketchMinimumSide = 10;
constexpr int sketchMaximumSide = 5000;
constexpr int sketchWidthDefault = 800;
constexpr int sketchHeightDefault = 600;
extern const HNXSetting sketchWidth;
extern const HNXSetting sketchHeight;
extern const HNXSetting showWelcomePageOnStart; // bool, false
extern const HNXSetting showTipsOnStart;        // bool, false
extern const HNXSetting lastShownTip;           // int, -1
extern const HNXSetting dontShowCompactDbMsg;   // bool, false
extern const HNXSetting stdReportDir;           // folder, program folder + "/reports"
extern const HNXSetting stdProjectDataRep;      // file name, "ProjectDataReport.xml"
extern const HNXSetting userReportDir;          // folder, program folder + "/reports"
// folder; no fixed default: the diary's folder, else the documents folder, else home
extern const HNXSetting stdProjectDataPDFDir;

// Synchronisation. The two lists are arrays (QSettings::beginReadArray) inside their groups.
constexpr const char *syncFileListGroup = "syncFileList"; // array "syncFiles" of {"filePath", "lastSync"}
constexpr const char *manualSynchGroup = "manualSynch";   // array "syncFiles" of {"filePath"}
constexpr const char *syncFilesArray = "syncFiles";
constexpr const char *syncFilePathKey = "filePath";     // path
constexpr const char *syncFileLastSyncKey = "lastSync"; // date-time
extern const HNXSetting sdCardExportDir;                // folder, empty
// texts; when absent or empty the mail dialog uses its own German default templates
extern const HNXSetting mailSubject4DatabaseExport;
extern const HNXSetting mailContent4DatabaseExport;
extern const HNXSetting mailSubject4MasterDataExport;
extern const HNXSetting mailContent4MasterDataExport;
extern const HNXSetting lastSyncCompleter; // date-time
// string list: exchange files refused for what reading them costs, each as "<size> <modified> <path>"
// (size in bytes, modification time in milliseconds since 1970); not tried again while unchanged
extern const HNXSetting refusedExchangeFiles;
extern const HNXSetting stoppedExchangeFiles;
// The Dropbox app the program is registered as, and the service's hosts: texts without default,
// set by the installation; never carried by the settings exchange file.
extern const HNXSetting dropboxAppKey;
extern const HNXSetting dropboxAppSecret;
extern const HNXSetting dropboxApiHost; // host name, or "http://127.0.0.1:<port>" for a local test server
extern const HNXSetting dropboxWebHost;

// Print configuration and list printouts
extern const HNXSetting printoutHeaderFont;      // "Printout/Kopfzeile"
extern const HNXSetting printoutTitleFont;       // "Printout/Überschriften"
extern const HNXSetting printoutBodyFont;        // "Printout/Normaltext"
extern const HNXSetting printoutFooterFont;      // "Printout/Fußzeile"
extern const HNXSetting printoutSmallFooterFont; // "Printout/Fußzeile klein"
extern const HNXSetting printoutPdfDirectory;    // folder, program folder
extern const HNXSetting printoutLeftMargin;      // int mm, printoutLeftMarginDefault
extern const HNXSetting printoutRightMargin;     // int mm, printoutRightMarginDefault
extern const HNXSetting printoutTopMargin;       // int mm, printoutTopMarginDefault
extern const HNXSetting printoutBottomMargin;    // int mm, printoutBottomMarginDefault
constexpr int printoutLeftMarginDefault = 20;
constexpr int printoutRightMarginDefault = 15;
constexpr int printoutTopMarginDefault = 10;
constexpr int printoutBottomMarginDefault = 15;
extern const HNXSetting logoDirectory;           // folder, program folder
// folders ("PDFExport/..."); default: the start folder the caller suggests
extern const HNXSetting stdEntryPDFDir;
extern const HNXSetting stdDeficiencyListPDFDir;
extern const HNXSetting stdCompanyListPDFDir;
extern const HNXSetting printTextsGeometry; // byte array
extern const HNXSetting printTextsHeaderH;  // byte array
extern const HNXSetting printTextsHeaderV;  // byte array
// The list-printout dialog's keys have no defaults: a missing key leaves its control as built.
extern const HNXSetting mangelCurrentReport;         // bool
extern const HNXSetting mangelSelectedFirma;         // bool
extern const HNXSetting mangelFirms;                 // string list
extern const HNXSetting mangelAnonymous;             // bool
extern const HNXSetting mangelSortCriteria;          // int
extern const HNXSetting mangelSortByDate;            // bool
extern const HNXSetting mangelSortAscending;         // bool
extern const HNXSetting mangelDateFilter;            // bool
extern const HNXSetting mangelFromDate;              // date
extern const HNXSetting mangelToDate;                // date
extern const HNXSetting mangelCompanyOutput;         // bool
extern const HNXSetting mangelImagesInListOutput;    // bool
extern const HNXSetting mangelImagesAsAnnexOutput;   // bool
extern const HNXSetting mangelUnrelatedImagesOutput; // bool

// Address output formats, project data, editing, photos, photo album
extern const HNXSetting format1Field1;                // field name, "empty"
extern const HNXSetting format1Field2;                // field name, "company"
extern const HNXSetting format1Field3;                // field name, "type"
extern const HNXSetting format1Field2InBrackets;      // bool, false
extern const HNXSetting format1Field3InBrackets;      // bool, true (the last field of a format is bracketed)
extern const HNXSetting format2Field1;                // field name, "empty"
extern const HNXSetting format2Field2;                // field name, "lastname"
extern const HNXSetting format2Field3;                // field name, "company"
extern const HNXSetting format2Field4;                // field name, "type"
extern const HNXSetting format2Field3InBrackets;      // bool, false
extern const HNXSetting format2Field4InBrackets;      // bool, true
extern const HNXSetting projectDataGeometry;          // byte array
extern const HNXSetting company1ColumnWidths;         // string list
extern const HNXSetting company2ColumnWidths;         // string list
extern const HNXSetting completerEditorVersion;       // int
extern const HNXSetting completerEditorGeometry;      // byte array
extern const HNXSetting completerEditorHeaderFieldsV; // byte array
// Remembered folders of the file dialogs; default "currentDirectory", else documents, else home.
constexpr const char *fileDialogPathsGroup = "fileDialogPaths";
extern const HNXSetting dbOpenPath;
extern const HNXSetting dbSavePath;
extern const HNXSetting documentAddPath;
extern const HNXSetting importExportPath;
extern const HNXSetting imageAddPath;
extern const HNXSetting imageAddDirectoryPath;
extern const HNXSetting reportExchangeFilePath;
extern const HNXSetting imageExportPath;
extern const HNXSetting audioExportPath;
extern const HNXSetting imageManagerColumns;     // string list ("image_manager/colums")
extern const HNXSetting imageManagerRows;        // string list
extern const HNXSetting imageManagerColumnsDfcy; // string list
extern const HNXSetting imageManagerRowsDfcy;    // string list
extern const HNXSetting timeRecordingColumns;    // string list ("TimeRecordingWidget/colums")
extern const HNXSetting timeRecordingRows;       // string list
extern const HNXSetting timeRecordingWidth;      // int
extern const HNXSetting timeRecordingHeight;     // int
extern const HNXSetting audioRecordApp;          // program path
extern const HNXSetting audioRecordPath;         // folder
extern const HNXSetting photoAlbumLayoutIndex;   // int, 0
extern const HNXSetting photoAlbumLayout;        // text, empty
extern const HNXSetting photoAlbumHost;          // text, empty
extern const HNXSetting photoAlbumUserId;        // text, empty
extern const HNXSetting photoAlbumFilename;      // text, empty
extern const HNXSetting photoAlbumRemember;      // bool
// The remembered upload password is kept in the credential store, never in clear here; the key
// name is listed so that the settings exchange file can leave it out.
extern const HNXSetting photoAlbumLIP;
extern const HNXSetting ftpPort;    // int, 21: port of the photo-album server
extern const HNXSetting ftpTimeout; // int, 30: seconds an FTP connection or reply may take

// Groups named per language code (the values of "language").
QString completerGroup(int language);  // "completer_%1": completion word lists
QString printTextsGroup(int language); // "printTexts_%1": printTextsVersionKey and listValuesArray
constexpr int printTextsVersion = 3;
constexpr const char *printTextsVersionKey = "version"; // int, 3
// The keys inside one word list (completerGroup/<table>/<field>) and inside a print-texts group.
// Their defaults belong to their readers: a missing "regIdx" is 0 to the list editor and -1 to the
// start-up move of an older list, which keeps no position then.
constexpr const char *listValuesArray = "values";            // array of the entries
constexpr const char *listArraySizeKey = "size";             // QSettings' count of an array's elements
constexpr const char *listEntryKey = "centry";               // an entry's text (print texts: the default text)
constexpr const char *listTranslatedEntryKey = "transEntry"; // print texts: the text printed
constexpr const char *listEnabledKey = "enabled";            // 0 or 1
constexpr const char *listRegIdxKey = "regIdx";              // int
constexpr const char *listInitKey = "init";                  // 1 once the list got its first entries
constexpr const char *listTableIdKey = "tableID";            // int
constexpr const char *listColumnIdKey = "columnID";          // int
// The language codes the settings exchange file handles, in its order.
// The update probe of the Help menu: web addresses of the maker's update page by the language
// setting (German is also the page of every other language); no defaults, the maker's hosts are
// deployment data.
extern const HNXSetting updatePageUrl;        // text, URL
extern const HNXSetting updatePageUrlEnglish; // text, URL
extern const HNXSetting updatePageUrlSpanish; // text, URL

QList<int> exchangedLanguageCodes();
// The language the program runs in: "language" when the program offers it (the codes above and
// 52, the American variant with the user's own texts), else German.
int programLanguage();
bool isProgramLanguage(int language);
// The path of a missing dictionary file already reported at start; it is said only once.
extern const HNXSetting missingDictionaryReported;

// Every key above, for the settings exchange file and for tests.
const QList<const HNXSetting *> &all();
const HNXSetting *find(const QString &key);

} // namespace HNXSettingKeys
