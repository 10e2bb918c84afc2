/*
 * Defines the settings keys as constant objects and offers lookups over them. The constructors
 * store a key text, a type, a default function and an exchange flag without calling the function,
 * so a default is computed when a read finds no usable value. all() collects the objects'
 * addresses once, and find() builds its hash from that list, so a new key has to be defined,
 * declared in the header and entered in all() to be found. The language functions rest on one list
 * of codes, which decides what the exchange file handles and, together with code 52, what the
 * program accepts.
 */
#include "hnxsettingkeys.h"

#include "hnxpaths.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QStringList>

namespace HNXSettingKeys
{

namespace
{
// Short names for the QMetaType numbers that the definitions below pass as value type. HNXSetting
// converts a stored value whose type differs from this number, but returns a default as it is, so
// a default function has to produce the declared type itself.
constexpr int Int = QMetaType::Int;
constexpr int Bool = QMetaType::Bool;
constexpr int Text = QMetaType::QString;
constexpr int List = QMetaType::QStringList;
constexpr int Bytes = QMetaType::QByteArray;
constexpr int Date = QMetaType::QDate;
constexpr int DateTime = QMetaType::QDateTime;
// Names the flag argument at the end of a definition. A key that leaves it out gets false from the
// constructor.
constexpr bool Exchanged = true;

// Folder defaults are functions so that programDir() is asked when the default is needed, not
// while the global objects are being constructed.
QVariant programFolder()
{
    return HNXPaths::programDir();
}
QVariant reportsFolder()
{
    return HNXPaths::programDir() + QStringLiteral("/reports");
}
// Gives a key a real default: hasDefault() is true and value() is a valid text. A Text key without
// a function gives an invalid QVariant instead, although toString() is empty for both.
QVariant emptyText()
{
    return QString();
}
QVariant emptyList()
{
    return QStringList();
}
QVariant yes()
{
    return true;
}
QVariant no()
{
    return false;
}
} // namespace

// A system locale the program has no language for (C, POSIX or any other) starts it in German.
const HNXSetting language(
    "language", Int,
    [] {
        // Both outcomes are ints, matching the key's type. A system code of 111 is in
        // exchangedLanguageCodes() and is kept; 1 is not, so the default becomes German.
        const int system = QLocale::system().language();
        return QVariant(isProgramLanguage(system) ? system : int(QLocale::German));
    },
    Exchanged);
const HNXSetting recentFileList("recentFileList", List, emptyList);
const HNXSetting spellCheckerActive("spellCheckerActive", Bool, yes);
// A lambda without captures converts to the plain function pointer DefaultFunction; one that
// captured a variable would not compile here.
const HNXSetting spellCheckerDialogX("spellCheckerDialogX", Int, [] { return QVariant(200); });
const HNXSetting spellCheckerDialogY("spellCheckerDialogY", Int, [] { return QVariant(0); });
// Without a default function a missing key makes value() an invalid QVariant and toString() an
// empty text, so a caller that needs a folder has to supply one.
const HNXSetting currentDirectory("currentDirectory", Text);
const HNXSetting exportOptionsCompanyList(
    "exportoptions_companylist", Text, [] { return QVariant(QStringLiteral("0,44,type,company,lastname,telephone")); },
    Exchanged);

const HNXSetting mainWindowGeometry("MainWindow/geometry", Bytes);
const HNXSetting mainWindowState("MainWindow/windowState", Bytes);
const HNXSetting showDockWidgetEntryList("MainWindow/showDockWidgetEntryList", Bool, yes);
const HNXSetting showDockWidgetEntryDate("MainWindow/showDockWidgetEntryDate", Bool, yes);
// Giving a range selects the constructor that sets the type to Int and bounds the key. A stored 30
// reads as 25, -2 as 0 and a text such as "many" as 5. The default itself is not clamped, so it
// has to lie within the range.
const HNXSetting numberOfBackups(
    "file/NumberOfBackups", [] { return QVariant(5); }, Exchanged, 0, 25);
// This key has no range: a stored integer is returned as it stands, and 100 appears when the key
// is missing or does not convert.
const HNXSetting fileSizeLimit(
    "file/FileSize", Int, [] { return QVariant(100); }, Exchanged);
const HNXSetting reopenFilename("file/reopenFilename", Text);
// A stored 200 reads as 300 and 8000 as 5000.
const HNXSetting fotoImageSize(
    "foto/imagesize", [] { return QVariant(fotoImageSizeDefault); }, Exchanged, 300, 5000);
// Width and height share their limits but are clamped separately: a stored 8000 by 600 reads as
// 5000 by 600, so the proportions can change.
const HNXSetting sketchWidth(
    "sketch/width", [] { return QVariant(sketchWidthDefault); }, Exchanged, sketchMinimumSide, sketchMaximumSide);
const HNXSetting sketchHeight(
    "sketch/height", [] { return QVariant(sketchHeightDefault); }, Exchanged, sketchMinimumSide, sketchMaximumSide);
const HNXSetting showWelcomePageOnStart("tips/showWelcomePageOnStart", Bool, no);
const HNXSetting showTipsOnStart("tips/showTipsOnStart", Bool, no, Exchanged);
const HNXSetting lastShownTip(
    "tips/lastShownTip", Int, [] { return QVariant(-1); }, Exchanged);
const HNXSetting dontShowCompactDbMsg("Messages/dontShowCompactDbMsg", Bool, no);
// stdReportDir and userReportDir share this default function, so both give the same folder until
// one of them is stored.
const HNXSetting stdReportDir("Reports/stdReportDir", Text, reportsFolder);
const HNXSetting stdProjectDataRep("Reports/stdProjectDataRep", Text,
                                   [] { return QVariant(QStringLiteral("ProjectDataReport.xml")); });
const HNXSetting userReportDir("Reports/userReportDir", Text, reportsFolder);
const HNXSetting stdProjectDataPDFDir("PDFExport/stdProjectDataPDFDir", Text);

const HNXSetting sdCardExportDir("manualSynch/sdCardExportDir", Text, emptyText);
const HNXSetting mailSubject4DatabaseExport("manualSynch/mailSubject4DatabaseExport", Text);
const HNXSetting mailContent4DatabaseExport("manualSynch/mailContent4DatabaseExport", Text);
const HNXSetting mailSubject4MasterDataExport("manualSynch/mailSubject4MasterDataExport", Text);
const HNXSetting mailContent4MasterDataExport("manualSynch/mailContent4MasterDataExport", Text);
const HNXSetting lastSyncCompleter("syncCompleter/lastSyncCompleter", DateTime);
// With no default, a missing list still reads as an empty one through toStringList(). A present
// key whose value comes back invalid takes the special path in HNXSetting::value() and gives a
// valid empty list.
const HNXSetting refusedExchangeFiles("syncExchange/refusedFiles", List);
const HNXSetting stoppedExchangeFiles("syncExchange/stoppedFiles", List);
// These four leave out the exchange flag, so exchanged() is false for them; the header's rule that
// they are not carried rests on that.
const HNXSetting dropboxAppKey("dropbox/appKey", Text);
const HNXSetting dropboxAppSecret("dropbox/appSecret", Text);
const HNXSetting dropboxApiHost("dropbox/apiHost", Text);
const HNXSetting dropboxWebHost("dropbox/webHost", Text);

const HNXSetting printoutHeaderFont(
    "Printout/Kopfzeile", Text, [] { return QVariant(QStringLiteral("Arial, 10,-1,5,75,0,0,0,0,0")); }, Exchanged);
// The umlaut is part of the stored key. key() decodes the literal with fromUtf8(), so its bytes
// have to stay UTF-8; in another encoding the lookup would miss values already stored.
const HNXSetting printoutTitleFont(
    "Printout/Überschriften", Text, [] { return QVariant(QStringLiteral("Arial,17,-1,5,75,0,0,0,0,0")); }, Exchanged);
const HNXSetting printoutBodyFont(
    "Printout/Normaltext", Text, [] { return QVariant(QStringLiteral("Arial,9,-1,5,50,0,0,0,0,0")); }, Exchanged);
const HNXSetting printoutFooterFont(
    "Printout/Fußzeile", Text, [] { return QVariant(QStringLiteral("Arial, 7,-1,5,50,0,0,0,0,0")); }, Exchanged);
const HNXSetting printoutSmallFooterFont("Printout/Fußzeile klein", Text,
                                         [] { return QVariant(QStringLiteral("Arial, 5,-1,5,50,0,0,0,0,0")); });
const HNXSetting printoutPdfDirectory("Printout/PDF directory", Text, programFolder);
// The four margins take their defaults from constants in the header, so code that shows or resets
// a margin can use the same numbers. They have no range, and a stored integer is returned
// unclamped.
const HNXSetting printoutLeftMargin(
    "Printout/Left Margin", Int, [] { return QVariant(printoutLeftMarginDefault); }, Exchanged);
const HNXSetting printoutRightMargin(
    "Printout/Right Margin", Int, [] { return QVariant(printoutRightMarginDefault); }, Exchanged);
const HNXSetting printoutTopMargin(
    "Printout/Top Margin", Int, [] { return QVariant(printoutTopMarginDefault); }, Exchanged);
const HNXSetting printoutBottomMargin(
    "Printout/Bottom Margin", Int, [] { return QVariant(printoutBottomMarginDefault); }, Exchanged);
const HNXSetting logoDirectory("Logo/logo directory", Text, programFolder);
const HNXSetting stdEntryPDFDir("PDFExport/stdEntryPDFDir", Text);
const HNXSetting stdDeficiencyListPDFDir("PDFExport/stdDeficiencyListPDFDir", Text);
const HNXSetting stdCompanyListPDFDir("PDFExport/stdCompanyListPDFDir", Text);
const HNXSetting printTextsGeometry("Geometries/PrintTexts/Geometry", Bytes);
const HNXSetting printTextsHeaderH("Geometries/PrintTexts/HeaderH", Bytes);
const HNXSetting printTextsHeaderV("Geometries/PrintTexts/HeaderV", Bytes);
// nullptr fills the default's place so that the exchange flag after it can be given. toBool() is
// false both for a missing key and for a stored false; exists() tells the two apart.
const HNXSetting mangelCurrentReport("MangelPrintDialog/Current Report", Bool, nullptr, Exchanged);
const HNXSetting mangelSelectedFirma("MangelPrintDialog/Selected Firma", Bool, nullptr, Exchanged);
const HNXSetting mangelFirms("MangelPrintDialog/Firms", List, nullptr, Exchanged);
const HNXSetting mangelAnonymous("MangelPrintDialog/Anonymous", Bool, nullptr, Exchanged);
const HNXSetting mangelSortCriteria("MangelPrintDialog/Sort Criteria", Int);
const HNXSetting mangelSortByDate("MangelPrintDialog/Sort By Date", Bool, nullptr, Exchanged);
const HNXSetting mangelSortAscending("MangelPrintDialog/Sort Ascending", Bool, nullptr, Exchanged);
const HNXSetting mangelDateFilter("MangelPrintDialog/dateFilter", Bool, nullptr, Exchanged);
// Stored text has to convert to a QDate. If it does not, value() is an invalid QVariant, just as
// for a missing key, so the reader has to check before using the date.
const HNXSetting mangelFromDate("MangelPrintDialog/fromDate", Date, nullptr, Exchanged);
const HNXSetting mangelToDate("MangelPrintDialog/toDate", Date, nullptr, Exchanged);
const HNXSetting mangelCompanyOutput("MangelPrintDialog/companyOutput", Bool);
const HNXSetting mangelImagesInListOutput("MangelPrintDialog/imagesInListOutput", Bool);
const HNXSetting mangelImagesAsAnnexOutput("MangelPrintDialog/imagesAsAnnexOutput", Bool);
const HNXSetting mangelUnrelatedImagesOutput("MangelPrintDialog/unrelatedImagesOutput", Bool);

// By default format 1 consists of "empty", "company" and "type", with brackets set for the third
// field. "empty" is an actual word in the store, not a text of length zero, so a check with
// isEmpty() would not recognise it.
const HNXSetting format1Field1(
    "CompanyOutputFormats/format1Field1", Text, [] { return QVariant(QStringLiteral("empty")); }, Exchanged);
const HNXSetting format1Field2(
    "CompanyOutputFormats/format1Field2", Text, [] { return QVariant(QStringLiteral("company")); }, Exchanged);
const HNXSetting format1Field3(
    "CompanyOutputFormats/format1Field3", Text, [] { return QVariant(QStringLiteral("type")); }, Exchanged);
const HNXSetting format1Field2InBrackets("CompanyOutputFormats/format1Field2InBrackets", Bool, no, Exchanged);
const HNXSetting format1Field3InBrackets("CompanyOutputFormats/format1Field3InBrackets", Bool, yes, Exchanged);
// Format 2 has one field more: "empty", "lastname", "company" and "type", with brackets set for
// the fourth. Its keys are independent of format 1, so changing one format leaves the other alone.
const HNXSetting format2Field1(
    "CompanyOutputFormats/format2Field1", Text, [] { return QVariant(QStringLiteral("empty")); }, Exchanged);
const HNXSetting format2Field2(
    "CompanyOutputFormats/format2Field2", Text, [] { return QVariant(QStringLiteral("lastname")); }, Exchanged);
const HNXSetting format2Field3(
    "CompanyOutputFormats/format2Field3", Text, [] { return QVariant(QStringLiteral("company")); }, Exchanged);
const HNXSetting format2Field4(
    "CompanyOutputFormats/format2Field4", Text, [] { return QVariant(QStringLiteral("type")); }, Exchanged);
const HNXSetting format2Field3InBrackets("CompanyOutputFormats/format2Field3InBrackets", Bool, no, Exchanged);
const HNXSetting format2Field4InBrackets("CompanyOutputFormats/format2Field4InBrackets", Bool, yes, Exchanged);
const HNXSetting projectDataGeometry("Geometries/ProjectData/Geometry", Bytes);
const HNXSetting company1ColumnWidths("Geometries/ProjectData/Company1ColumnWidths", List, nullptr, Exchanged);
const HNXSetting company2ColumnWidths("Geometries/ProjectData/Company2ColumnWidths", List, nullptr, Exchanged);
const HNXSetting completerEditorVersion("Geometries/CompleterEditor/Version", Int);
const HNXSetting completerEditorGeometry("Geometries/CompleterEditor/Geometry", Bytes);
const HNXSetting completerEditorHeaderFieldsV("Geometries/CompleterEditor/HeaderFieldsV", Bytes);
// The keys from here to audioExportPath begin with the text of fileDialogPathsGroup. Code that
// opens the group through that constant finds them as long as both spellings agree.
const HNXSetting dbOpenPath("fileDialogPaths/DBOpenPath", Text);
const HNXSetting dbSavePath("fileDialogPaths/DBSavePath", Text);
const HNXSetting documentAddPath("fileDialogPaths/documentAddPath", Text);
const HNXSetting importExportPath("fileDialogPaths/importExportPath", Text);
const HNXSetting imageAddPath("fileDialogPaths/imageAddPath", Text);
const HNXSetting imageAddDirectoryPath("fileDialogPaths/imageAddDirectoryPath", Text);
const HNXSetting reportExchangeFilePath("fileDialogPaths/reportExchangeFilePath", Text);
const HNXSetting imageExportPath("fileDialogPaths/imageExportPath", Text);
const HNXSetting audioExportPath("fileDialogPaths/audioExportPath", Text);
// The spelling "colums" is part of the stored key, here and in the keys like it below. Changing it
// would leave saved values behind under the old name, and reads would find nothing.
const HNXSetting imageManagerColumns("image_manager/colums", List);
const HNXSetting imageManagerRows("image_manager/rows", List);
const HNXSetting imageManagerColumnsDfcy("image_manager/columsDfcy", List);
const HNXSetting imageManagerRowsDfcy("image_manager/rowsDfcy", List);
const HNXSetting timeRecordingColumns("TimeRecordingWidget/colums", List);
const HNXSetting timeRecordingRows("TimeRecordingWidget/rows", List);
const HNXSetting timeRecordingWidth("TimeRecordingWidget/width", Int);
const HNXSetting updatePageUrl("update/pageUrl", Text);
const HNXSetting updatePageUrlEnglish("update/pageUrlEnglish", Text);
const HNXSetting updatePageUrlSpanish("update/pageUrlSpanish", Text);
const HNXSetting timeRecordingHeight("TimeRecordingWidget/height", Int);
const HNXSetting audioRecordApp("Audio/audioRecordApp", Text);
const HNXSetting audioRecordPath("Audio/audioRecordPath", Text);
const HNXSetting photoAlbumLayoutIndex(
    "PhotoAlbumUploadDialog/Layout-Index", Int, [] { return QVariant(0); }, Exchanged);
const HNXSetting photoAlbumLayout("PhotoAlbumUploadDialog/Layout", Text, emptyText, Exchanged);
const HNXSetting photoAlbumHost("PhotoAlbumUploadDialog/Host", Text, emptyText, Exchanged);
const HNXSetting photoAlbumUserId("PhotoAlbumUploadDialog/User-ID", Text, emptyText, Exchanged);
const HNXSetting photoAlbumFilename("PhotoAlbumUploadDialog/Filename", Text, emptyText, Exchanged);
const HNXSetting photoAlbumRemember("PhotoAlbumUploadDialog/remember", Bool);
const HNXSetting photoAlbumLIP("PhotoAlbumUploadDialog/LIP", Text);
// Port and timeout are unbounded integers, so a stored 0 or negative number reaches the caller
// unchanged; 21 and 30 apply when nothing usable is stored.
const HNXSetting ftpPort("FTP/Port", Int, [] { return QVariant(21); });
const HNXSetting ftpTimeout("FTP/Timeout", Int, [] { return QVariant(30); });

// The number is written in plain decimal digits, so code 42 gives "completer_42". The code is not
// checked: an unknown language gets a group name too.
QString completerGroup(int language)
{
    return QStringLiteral("completer_%1").arg(language);
}

// Built like completerGroup() but with its own prefix, so one language's print texts and
// completion lists stay in separate groups: code 31 gives "printTexts_31" and "completer_31".
QString printTextsGroup(int language)
{
    return QStringLiteral("printTexts_%1").arg(language);
}

// A code added here is also accepted by isProgramLanguage(), and through it by programLanguage()
// and the default of "language". Keep the order when editing, as the header states that the
// exchange file follows it.
QList<int> exchangedLanguageCodes()
{
    return {42, 31, 111, 95, 53, 54, 55, 51, 43, 96, 36};
}

bool isProgramLanguage(int language)
{
    // 52 is tested apart because it is a program language that the exchange list does not contain.
    // The parameter hides the setting object of the same name, so this compares the number passed
    // in and reads no settings.
    return language == 52 || exchangedLanguageCodes().contains(language);
}

int programLanguage()
{
    // Here language is the setting object, so this opens the store and reads it on each call. A
    // missing key or text that is no number gives the key's default, which follows the system
    // language.
    const int value = language.toInt();
    // The default has already passed this test, so the check matters for a stored number: 31 is
    // kept, while 7 gives German. Callers thus get a code the program offers, whatever the store
    // holds.
    return isProgramLanguage(value) ? value : int(QLocale::German);
}

const HNXSetting missingDictionaryReported("Messages/missingDictionaryReported", Text);

// The order of entries need not follow the definitions, but a key left out here stays unknown to
// find() and to code that walks the inventory, even though it can still be read through its own
// object.
const QList<const HNXSetting *> &all()
{
    // Built on the first call and kept for the rest of the run. The entries are addresses of the
    // global objects above, so nobody who receives the list may delete them.
    static const QList<const HNXSetting *> keys = {
        &language,
        &recentFileList,
        &spellCheckerActive,
        &spellCheckerDialogX,
        &spellCheckerDialogY,
        &currentDirectory,
        &exportOptionsCompanyList,
        &mainWindowGeometry,
        &mainWindowState,
        &showDockWidgetEntryList,
        &showDockWidgetEntryDate,
        &numberOfBackups,
        &fileSizeLimit,
        &reopenFilename,
        &fotoImageSize,
        &sketchWidth,
        &sketchHeight,
        &showWelcomePageOnStart,
        &showTipsOnStart,
        &lastShownTip,
        &dontShowCompactDbMsg,
        &missingDictionaryReported,
        &stdReportDir,
        &stdProjectDataRep,
        &userReportDir,
        &stdProjectDataPDFDir,
        &sdCardExportDir,
        &mailSubject4DatabaseExport,
        &mailContent4DatabaseExport,
        &mailSubject4MasterDataExport,
        &mailContent4MasterDataExport,
        &lastSyncCompleter,
        &refusedExchangeFiles,
        &stoppedExchangeFiles,
        &dropboxAppKey,
        &dropboxAppSecret,
        &dropboxApiHost,
        &dropboxWebHost,
        &printoutHeaderFont,
        &printoutTitleFont,
        &printoutBodyFont,
        &printoutFooterFont,
        &printoutSmallFooterFont,
        &printoutPdfDirectory,
        &printoutLeftMargin,
        &printoutRightMargin,
        &printoutTopMargin,
        &printoutBottomMargin,
        &logoDirectory,
        &stdEntryPDFDir,
        &stdDeficiencyListPDFDir,
        &stdCompanyListPDFDir,
        &printTextsGeometry,
        &printTextsHeaderH,
        &printTextsHeaderV,
        &mangelCurrentReport,
        &mangelSelectedFirma,
        &mangelFirms,
        &mangelAnonymous,
        &mangelSortCriteria,
        &mangelSortByDate,
        &mangelSortAscending,
        &mangelDateFilter,
        &mangelFromDate,
        &mangelToDate,
        &mangelCompanyOutput,
        &mangelImagesInListOutput,
        &mangelImagesAsAnnexOutput,
        &mangelUnrelatedImagesOutput,
        &format1Field1,
        &format1Field2,
        &format1Field3,
        &format1Field2InBrackets,
        &format1Field3InBrackets,
        &format2Field1,
        &format2Field2,
        &format2Field3,
        &format2Field4,
        &format2Field3InBrackets,
        &format2Field4InBrackets,
        &projectDataGeometry,
        &company1ColumnWidths,
        &company2ColumnWidths,
        &completerEditorVersion,
        &completerEditorGeometry,
        &completerEditorHeaderFieldsV,
        &dbOpenPath,
        &dbSavePath,
        &documentAddPath,
        &importExportPath,
        &imageAddPath,
        &imageAddDirectoryPath,
        &reportExchangeFilePath,
        &imageExportPath,
        &audioExportPath,
        &imageManagerColumns,
        &imageManagerRows,
        &imageManagerColumnsDfcy,
        &imageManagerRowsDfcy,
        &timeRecordingColumns,
        &timeRecordingRows,
        &timeRecordingWidth,
        &timeRecordingHeight,
        &audioRecordApp,
        &audioRecordPath,
        &photoAlbumLayoutIndex,
        &photoAlbumLayout,
        &photoAlbumHost,
        &photoAlbumUserId,
        &photoAlbumFilename,
        &photoAlbumRemember,
        &photoAlbumLIP,
        &ftpPort,
        &ftpTimeout,
        &updatePageUrl,
        &updatePageUrlEnglish,
        &updatePageUrlSpanish,
    };
    return keys;
}

// The match is exact, including the group and upper or lower case: "file/FileSize" finds
// fileSizeLimit, while "FileSize" gives a null pointer. Keys inside the per-language groups and
// arrays are not in the inventory, so callers must test the result before using it.
const HNXSetting *find(const QString &key)
{
    // The hash is filled once, on the first lookup; later calls cost one hash access instead of a
    // walk through all().
    static const QHash<QString, const HNXSetting *> byKey = [] {
        QHash<QString, const HNXSetting *> h;
        // Calling all() here makes sure the list exists before the hash is filled, whichever of
        // the two functions is called first. Key texts have to be unique: insert() replaces an
        // earlier entry, so of two equal keys the later one in the list would be found.
        for (const HNXSetting *s : all())
            h.insert(s->key(), s);
        return h;
    }();
    return byKey.value(key, nullptr);
}

} // namespace HNXSettingKeys
