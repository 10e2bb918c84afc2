/*
 * Lets the user pick persons and companies from another diary and appends the picked ones to the
 * document's address lists. openImportDatabase() has to return 0 before the dialog has anything to
 * show: it copies the chosen file into a private folder, reads both categories from the copy into
 * memory, hands them to the two models and closes the copy again. After that the dialog works on
 * m_persons, m_companies and the check marks the models hold, without a database. Index 0 stands
 * for persons and 1 for companies in the arrays shared by these steps. The import button passes
 * the picked rows on one at a time through a callback.
 */
#include "hnxcompanyimportmfodialog.h"

#include "hnxcompanyimport.h"
#include "hnxcompanyimportpickmodel.h"
#include "hnxdiaryfolder.h"
#include "hnxdiarygate.h"
#include "hnxdocument.h"
#include "hnxprompt.h"
#include "hnxshell.h"
#include "hnxtempfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

namespace
{
// Qt finds a connection by its name alone, so this one stays apart from the default connection and
// only one import can hold it at a time.
const QString ConnectionName = QStringLiteral("IMPORTDB");
static_assert(HNXCompanyImportRows::Fields == CompanyImportField::Count, "a row holds one text per field code");
} // namespace

HNXCompanyImportMfoDialog::HNXCompanyImportMfoDialog(HNXDocument *document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), document(document)
{
    setupUi();
}

HNXCompanyImportMfoDialog::~HNXCompanyImportMfoDialog()
{
    // A connection already closed leaves a default handle, which is not valid, so it is not
    // removed a second time here.
    if (importDatabase.isValid())
        closeImportDatabase();
}

void HNXCompanyImportMfoDialog::setupUi()
{
    HNXCompanyImport::setupDialog(this, "HNXCompanyImportMfoDialog", 597, 544);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    const auto spacer = [layout] {
        layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    };
    const auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // Buttons in a QDialog are auto-default unless told otherwise; Enter could then change the
        // whole selection.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *selectAll[2] = {}, *clear[2] = {};
    // Builds one of the two boxes. i is the slot in selectAll, clear and m_models, and table is a
    // reference to the member pointer, so the call also sets twSelectPersons or twSelectCompanies.
    const auto group = [&](int i, const char *name, const QString &title, QTableView *&table, const char *tableName,
                           const char *allName, const char *clearName) {
        auto *box = new QGroupBox(title, this);
        box->setObjectName(QLatin1String(name));
        auto *inner = new QVBoxLayout(box);
        auto *row = new QHBoxLayout;
        row->addStretch();
        selectAll[i] = button(allName, tr("Alle auswählen"));
        clear[i] = button(clearName, tr("Auswahl aufheben"));
        row->addWidget(selectAll[i]);
        row->addWidget(clear[i]);
        inner->addLayout(row);
        table = new QTableView(box);
        table->setObjectName(QLatin1String(tableName));
        // Only slot 0 gets the header for persons. The dialog is the parent and deletes the model.
        m_models[i] = new HNXCompanyImportPickModel(i == 0, this);
        table->setModel(m_models[i]);
        // Check boxes still react to clicks, since the delegate handles those without opening an
        // editor.
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Columns sized to the texts of the first rows, every row one line high: measuring each
        // text of a long list, or each row's height, takes longer than reading the list.
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        table->horizontalHeader()->setResizeContentsPrecision(100);
        table->horizontalHeader()->setStretchLastSection(true);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
        table->setWordWrap(false);
        inner->addWidget(table);
        layout->addWidget(box);
    };
    spacer();
    group(0, "gbxSelectPersons", tr("Am Bau beteiligte Personen"), twSelectPersons, "twSelectPersons",
          "pbSelectAllPersons", "pbClearPersonSelection");
    spacer();
    group(1, "gbxSelectCompanies", tr("Gewerke/Baufirmen"), twSelectCompanies, "twSelectCompanies",
          "pbSelectAllCompanies", "pbClearCompanySelection");
    spacer();
    QPushButton *import = nullptr, *cancel = nullptr;
    layout->addLayout(HNXCompanyImport::buttonRow(this, &import, &cancel));
    setTabOrder(selectAll[0], clear[0]);
    setTabOrder(clear[0], import);
    setTabOrder(import, cancel);
    connect(selectAll[0], &QPushButton::clicked, this, &HNXCompanyImportMfoDialog::slot_pbSelectAllPersons_clicked);
    connect(clear[0], &QPushButton::clicked, this, &HNXCompanyImportMfoDialog::slot_pbClearPersonSelection_clicked);
    connect(selectAll[1], &QPushButton::clicked, this, &HNXCompanyImportMfoDialog::slot_pbSelectAllCompanies_clicked);
    connect(clear[1], &QPushButton::clicked, this, &HNXCompanyImportMfoDialog::slot_pbClearCompanySelection_clicked);
    connect(import, &QPushButton::clicked, this, &HNXCompanyImportMfoDialog::slot_pbImport_clicked);
    connect(cancel, &QPushButton::clicked, this, &HNXCompanyImportMfoDialog::slot_pbCancel_clicked);
}

// Runs in a fixed order: look for side files, copy, open, check the table, read, fill the models.
// Once the connection has been added, each way out goes through closeImportDatabase(), so neither
// the connection name nor the copy is left behind. Call it once per dialog, because the rows are
// appended to lists that are not emptied first.
int HNXCompanyImportMfoDialog::openImportDatabase(const QString &fileName)
{
    if (fileName.isEmpty())
        return -1;
    // A journal or log beside the other diary is left for the program that wrote it: SQLite would
    // act on it even when reading (a pipe would hold the open, a journal may name a file it deletes).
    const QString side = HNXDiaryGate::sideFileThatActs(fileName);
    if (!side.isEmpty()) {
        HNXPrompt::warning(nullptr, tr("Datenbankfehler"),
                           tr("Neben der Import-Datenbank liegt %1. Öffnen Sie sie zuerst im Merkfolio; danach kann "
                              "importiert werden.")
                               .arg(QFileInfo(side).fileName()));
        return -2;
    }
    // SQLite reads a copy in a private folder: the chosen file is read once, only as a regular
    // file, so that a pipe or a device under its name holds nothing up.
    const QString kind = HNXDiaryFolder::kindUnlessRegular(fileName);
    m_copyFolder = std::make_unique<QTemporaryDir>(HNXTempFolder::nameTemplate(QStringLiteral("addresses")));
    const QString copy = m_copyFolder->filePath(QStringLiteral("import.mf2"));
    QString reason;
    // The order of the tests matters: the copy is attempted only for a regular file and only when
    // the private folder exists.
    if (!kind.isEmpty() || !m_copyFolder->isValid() ||
        HNXDiaryGate::copyToPrivate(fileName, copy, &reason) != HNXDiaryGate::PrivateCopy::Made) {
        // Deleting the QTemporaryDir also removes whatever part of the copy had been written.
        m_copyFolder.reset();
        HNXPrompt::warning(nullptr, tr("Datenbankfehler"),
                           kind.isEmpty()
                               ? tr("Fehler beim Öffnen der Import-Datenbank:\n%1").arg(reason)
                               : tr("Unter dem Namen\n%1\nliegt %2, keine gewöhnliche Datei. Merkfolio hat daraus "
                                    "nichts gelesen.")
                                     .arg(QDir::toNativeSeparators(fileName), kind));
        return -2;
    }
    importDatabase = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConnectionName);
    // Opened only inside the private folder of the copy.
    importDatabase.setDatabaseName(copy);
    // Nothing is written to the other diary; read-only also keeps a wrong name from creating a file.
    importDatabase.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!importDatabase.open()) {
        HNXPrompt::warning(nullptr, tr("Datenbankfehler"),
                           tr("Fehler beim Öffnen der Import-Datenbank:\n%1").arg(importDatabase.lastError().text()));
        // Comes after the message, which still needs lastError() of the handle that is dropped
        // here.
        closeImportDatabase();
        return -2;
    }
    // Has to run before the rows are read, as it also sets orderById, on which their query
    // depends.
    if (checkCompanyTable() != 0) {
        closeImportDatabase();
        return -3;
    }
    // The categories are 1 for persons and 2 for companies. If the persons fail, the companies are
    // not tried, so the user gets one message rather than two.
    if (!readCompanyRows(m_persons, 1) || !readCompanyRows(m_companies, 2)) {
        closeImportDatabase();
        return -4;
    }
    // One empty list is fine; the import stops only when there is nothing to pick in either.
    if (m_persons.isEmpty() && m_companies.isEmpty()) {
        closeImportDatabase();
        HNXPrompt::warning(nullptr, tr("Firmen-Import"), tr("Die Firmenliste der Import-Datenbank ist leer."));
        return -5;
    }
    // The models keep these pointers and take their row count now, so both lists must be complete
    // at this point and stay unchanged afterwards.
    m_models[0]->setRows(&m_persons);
    m_models[1]->setRows(&m_companies);
    closeImportDatabase();
    return 0;
}

// Takes the columns from the CREATE statement stored in sqlite_master. An empty result stands for
// a failed query as well as for a missing table; checkCompanyTable() reports both as missing.
// Views are left out by the type condition.
QHash<QString, QString> HNXCompanyImportMfoDialog::readCompanyColumns()
{
    QSqlQuery query(importDatabase);
    query.prepare(QStringLiteral("SELECT name,sql FROM sqlite_master WHERE type=:type"));
    query.bindValue(QStringLiteral(":type"), QStringLiteral("table"));
    if (!query.exec())
        return {};
    // The name is compared here with regard to case, so a table called Company would not be found.
    while (query.next())
        if (query.value(0).toString() == QLatin1String("company"))
            return HNXDocument::parseTableColumns(query.value(1).toString());
    return {};
}

// Tells the user about a failure itself; the caller only distinguishes 0 from the rest.
int HNXCompanyImportMfoDialog::checkCompanyTable()
{
    // With this mode SQLite keeps the lock from the first read until the connection closes,
    // instead of taking it anew for each statement.
    QSqlQuery(importDatabase).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    const QHash<QString, QString> columns = readCompanyColumns();
    if (columns.isEmpty()) {
        HNXPrompt::warning(nullptr, tr("Datenbankfehler"), tr("Tabelle company fehlt"));
        return -2;
    }
    for (const char *name : {"id", "category", "type", "firstname", "lastname", "company", "street", "plz", "city",
                             "telephone", "telefax", "mobile", "email"})
        if (!columns.contains(QLatin1String(name))) {
            HNXPrompt::warning(nullptr, tr("Datenbankfehler"), tr("Tabelle company ungültig"));
            return -3;
        }
    // The column pos is not among the required ones: a table without it is accepted and its rows
    // come in the order of their ids.
    orderById = !columns.contains(QStringLiteral("pos"));
    return 0;
}

// Appends the rows of one category to the list and notes in m_cut how many texts of a row were
// shortened. After false the list may hold part of the rows, so the caller must not show it.
bool HNXCompanyImportMfoDialog::readCompanyRows(HNXCompanyImportRows &list, int category)
{
    // category - 1 is the index into m_cut below, which has two slots.
    if (category != 1 && category != 2)
        return false;
    QString sql = QStringLiteral("SELECT id, category, type, firstname, lastname, company, street, plz, city, "
                                 "telephone, telefax, mobile, email");
    if (!orderById)
        sql += QStringLiteral(", pos");
    sql += QStringLiteral(" FROM company WHERE category=:category ORDER BY ");
    sql += orderById ? QStringLiteral("id;") : QStringLiteral("pos;");
    QSqlQuery query(importDatabase);
    // Must be set before the query runs. Qt then keeps no earlier rows in memory, which suits a
    // long list, but the loop may only step forward with next().
    query.setForwardOnly(true);
    query.prepare(sql);
    query.bindValue(QStringLiteral(":category"), category);
    if (!query.exec()) {
        if (query.lastError().type() != QSqlError::NoError) {
            HNXPrompt::warning(nullptr, tr("SQL Error"), query.lastError().text());
            return false;
        }
        return true;
    }
    // The positions are looked up once, as they are the same for each row of the result.
    const QSqlRecord record = query.record();
    // The other diary's columns in the order of the field codes, as the import stores them.
    int positions[CompanyImportField::Count];
    for (int i = 0; i < CompanyImportField::Count; ++i)
        positions[i] = record.indexOf(CompanyImportField::columnName(i));
    // fields only holds views into values, so these strings must stay untouched until append() has
    // copied their characters.
    QString values[CompanyImportField::Count];
    QStringView fields[CompanyImportField::Count];
    while (query.next()) {
        int cut = 0;
        for (int i = 0; i < CompanyImportField::Count; ++i) {
            // Kept cut to the width of the list's column: a name of megabytes would otherwise be
            // held, shown and stored whole.
            values[i] = query.value(positions[i]).toString();
            fields[i] = CompanyImportField::cutToWidth(values[i], i, &cut);
        }
        // Done before append(), while size() is still the index the row is about to get. For a
        // third row with two shortened texts this stores 2 under key 2. Rows without cuts get no
        // entry, and cutTexts() returns 0 for them.
        if (cut > 0)
            m_cut[category - 1].insert(list.size(), cut);
        list.append(fields);
    }
    // A row that could not be read ends the loop as if there were no more.
    if (query.lastError().type() != QSqlError::NoError) {
        HNXPrompt::warning(nullptr, tr("SQL Error"), query.lastError().text());
        return false;
    }
    return true;
}

// The order is needed: Qt warns that a connection is still in use if it is removed while a handle
// or query refers to it. So the member is replaced by an empty handle first, and the queries are
// locals of functions that have returned by then. The folder goes last, because Windows does not
// delete a file that is still open.
void HNXCompanyImportMfoDialog::closeImportDatabase()
{
    importDatabase.close();
    importDatabase = QSqlDatabase();
    QSqlDatabase::removeDatabase(ConnectionName);
    m_copyFolder.reset();
}

// Any number other than 0 means the companies, so the array is never read out of bounds.
HNXCompanyImportPickModel *HNXCompanyImportMfoDialog::model(int table) const
{
    return m_models[table == 0 ? 0 : 1];
}

bool HNXCompanyImportMfoDialog::isPicked(int table, int row) const
{
    return model(table)->isPicked(row);
}

void HNXCompanyImportMfoDialog::setPicked(int table, int row, bool on)
{
    model(table)->setPicked(row, on);
}

void HNXCompanyImportMfoDialog::slot_pbSelectAllPersons_clicked()
{
    model(0)->setAllPicked(true);
}

void HNXCompanyImportMfoDialog::slot_pbClearPersonSelection_clicked()
{
    model(0)->setAllPicked(false);
}

void HNXCompanyImportMfoDialog::slot_pbSelectAllCompanies_clicked()
{
    model(1)->setAllPicked(true);
}

void HNXCompanyImportMfoDialog::slot_pbClearCompanySelection_clicked()
{
    model(1)->setAllPicked(false);
}

void HNXCompanyImportMfoDialog::slot_pbCancel_clicked()
{
    reject();
}

// Goes over the lists twice: once to count the picked rows and their shortened texts, then again
// as the source from which appendAndSubmit() draws its rows.
void HNXCompanyImportMfoDialog::slot_pbImport_clicked()
{
    const HNXCompanyImportRows *lists[2] = {&m_persons, &m_companies};
    int picked = 0, cut = 0;
    for (int t = 0; t < 2; ++t)
        for (int r = 0; r < lists[t]->size(); ++r)
            if (isPicked(t, r)) {
                ++picked;
                // Only picked rows count, so the closing message does not include cuts in
                // addresses left out.
                cut += cutTexts(t, r);
            }
    if (picked == 0) {
        HNXPrompt::information(this, tr("Firmen-Import"), tr("Sie haben keine Datensätze zum Import ausgewählt"));
        // The dialog stays open, so the user can still pick rows.
        return;
    }
    // Both counters live outside the callback and are captured by reference; that is how each call
    // goes on where the last one stopped.
    int t = 0, r = 0;
    const HNXCompanyImport::RowSource rows = [&](HNXCompanyImport::Row &row) {
        // r goes back to 0 only when the list changes; resetting it on entry would hand out the
        // same row forever. With persons 0 and 2 of three picked and the only company picked, the
        // calls give person 0, person 2, company 0 and then false.
        for (; t < 2; ++t, r = 0)
            for (; r < lists[t]->size(); ++r) {
                if (!isPicked(t, r))
                    continue;
                // Starts from a fresh row, so nothing of the previous address is carried over.
                row = HNXCompanyImport::Row();
                row.list = t + 1;
                // The texts were read in the order of the field codes. A NULL of the other diary
                // leaves the empty text the new row starts with.
                for (int i = 0; i < CompanyImportField::Count; ++i)
                    row.values[i] = lists[t]->field(r, i);
                // The return skips the loop's own increment, so the step past this row is made
                // here.
                ++r;
                return true;
            }
        return false;
    };
    const int added =
        HNXCompanyImport::appendAndSubmit(document, rows, this, QStringLiteral("HNXCompanyImportMfoDialog"),
                                          QStringLiteral("slot_pbImport_clicked"), __LINE__);
    // A negative result means failure: the dialog closes as rejected and the document is not
    // marked as modified.
    if (added < 0) {
        reject();
        return;
    }
    g_documentModified = true;
    HNXPrompt::information(this, tr("Firmen-Import"), tr("%1 Adressen wurden der Firmenliste hinzugefügt.").arg(added));
    HNXCompanyImport::tellCut(this, cut);
    accept();
}
