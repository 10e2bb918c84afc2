/*
 * Lets the user pair the columns of an address file with list fields and then starts the import.
 * The table shows one record turned on its side: table row i is file column i, with the record's
 * value on the left and a field combo box on the right. The radio buttons set m_target, which
 * decides the type choice's wording and the path taken on import. The combo boxes hold the
 * assignment; on import it becomes a map from field code to file column, which either drives the
 * import directly or goes to a dialog that picks each record's target.
 */
#include "hnxcompanyimportselectdialog.h"

#include "hnxcompanyimport.h"
#include "hnxcompanyimportselectcombobox.h"
#include "hnxcompanyimportselectrecordsdialog.h"
#include "hnxdocument.h"
#include "hnxprompt.h"
#include "hnxshell.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

HNXCompanyImportSelectDialog::HNXCompanyImportSelectDialog(HNXDocument *document, const HNXAddressText &records,
                                                           int columnCount, int firstRecord, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), document(document),
      records(records), m_columnCount(columnCount), firstRecord(firstRecord)
{
    setupUi();
    // Matches the initial m_target of 2. setChecked() does not emit clicked(), so the slot would
    // not bring the two into step.
    rbCompany2->setChecked(true);
    // The table needs its size before showRecord() and createFieldComboBoxes() place items and
    // widgets in its cells, and before the header labels are set.
    twAssignTable->setRowCount(m_columnCount);
    twAssignTable->setColumnCount(2);
    // The preview begins at the first record of the file, independent of firstRecord, which sets
    // where the import starts.
    showRecord(0);
    createFieldComboBoxes();
    twAssignTable->setHorizontalHeaderLabels({tr("Import-Datei"), tr("Firmenliste")});
    twAssignTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    recordLabelText = tr("Angezeigter Datensatz der Import-Datei: %1");
    updateRecordLabel();
    connect(pbFirstRecord, &QPushButton::clicked, this, &HNXCompanyImportSelectDialog::slot_pbFirstRecord_clicked);
    connect(pbNextRecord, &QPushButton::clicked, this, &HNXCompanyImportSelectDialog::slot_pbNextRecord_clicked);
    connect(pbPrevRecord, &QPushButton::clicked, this, &HNXCompanyImportSelectDialog::slot_pbPrevRecord_clicked);
    connect(pbCancel, &QPushButton::clicked, this, &HNXCompanyImportSelectDialog::slot_pbCancel_clicked);
    connect(pbImport, &QPushButton::clicked, this, &HNXCompanyImportSelectDialog::slot_pbImport_clicked);
    connect(rbCompany1, &QRadioButton::clicked, this, &HNXCompanyImportSelectDialog::slot_rbCompany1_clicked);
    connect(rbCompany2, &QRadioButton::clicked, this, &HNXCompanyImportSelectDialog::slot_rbCompany2_clicked);
    connect(rbAssignRecords, &QRadioButton::clicked, this, &HNXCompanyImportSelectDialog::slot_rbAssignRecords_clicked);
    // Keys are combo box positions, not field codes: position 0 means unassigned, so the fields
    // occupy 1 to 11.
    for (int p = 1; p <= 11; ++p)
        assignedChoices[p] = false;
}

void HNXCompanyImportSelectDialog::setupUi()
{
    HNXCompanyImport::setupDialog(this, "HNXCompanyImportSelectDialog", 498, 544);
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(tr("Ziel des Imports"), this);
    group->setObjectName(QStringLiteral("gbxSelectDestination"));
    layout->addWidget(group);
    auto *grid = new QGridLayout(group);
    rbCompany1 = new QRadioButton(tr("Am Bau beteiligte Personen"), group);
    rbCompany1->setObjectName(QStringLiteral("rbCompany1"));
    rbCompany1->setToolTip(tr("Die importierten Adressen der Liste der am Bau beteiligten Personen hinzufügen"));
    rbCompany2 = new QRadioButton(tr("Gewerke / Baufirmen"), group);
    rbCompany2->setObjectName(QStringLiteral("rbCompany2"));
    rbCompany2->setToolTip(tr("Die importierten Adressen der Liste der Gewerke / Baufirmen hinzufügen"));
    rbAssignRecords = new QRadioButton(tr("Beide Listen (manuell zuordnen)"), group);
    rbAssignRecords->setObjectName(QStringLiteral("rbAssignRecords"));
    grid->addWidget(rbCompany1, 0, 0);
    grid->addWidget(rbCompany2, 1, 0);
    grid->addWidget(rbAssignRecords, 2, 0);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 3, 0);
    auto *description =
        new QLabel(tr("Ordnen Sie in der Tabelle die Felder der Import-Datei den Feldern der Firmenliste zu."), group);
    description->setObjectName(QStringLiteral("lblDescription"));
    description->setMinimumHeight(24);
    description->setWordWrap(true);
    grid->addWidget(description, 4, 0);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 5, 0);
    auto *navigation = new QHBoxLayout;
    lblActRowIdx = new QLabel(group);
    lblActRowIdx->setObjectName(QStringLiteral("lblActRowIdx"));
    lblActRowIdx->setFixedHeight(23);
    navigation->addWidget(lblActRowIdx);
    navigation->addStretch();
    const auto button = [group](const char *name, const QString &text, const QString &tip) {
        auto *b = new QPushButton(text, group);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        // Push buttons in a dialog are auto-default, so without this Enter could press a
        // navigation button.
        b->setAutoDefault(false);
        return b;
    };
    pbFirstRecord = button("pbFirstRecord", QStringLiteral("|<<"), tr("Erster Datensatz"));
    pbPrevRecord = button("pbPrevRecord", QStringLiteral("<"), tr("Vorheriger Datensatz"));
    pbNextRecord = button("pbNextRecord", QStringLiteral(">"), tr("Nächster Datensatz"));
    navigation->addWidget(pbFirstRecord);
    navigation->addWidget(pbPrevRecord);
    navigation->addWidget(pbNextRecord);
    grid->addLayout(navigation, 6, 0);
    twAssignTable = new QTableWidget(group);
    twAssignTable->setObjectName(QStringLiteral("twAssignTable"));
    grid->addWidget(twAssignTable, 7, 0);
    grid->addLayout(HNXCompanyImport::buttonRow(this, &pbImport, &pbCancel), 9, 0);
    // Enter does not start the import here: the assignment is made with the keyboard too.
    pbImport->setDefault(false);
    setTabOrder(rbCompany1, rbCompany2);
    setTabOrder(rbCompany2, pbFirstRecord);
    setTabOrder(pbFirstRecord, pbPrevRecord);
    setTabOrder(pbPrevRecord, pbNextRecord);
    setTabOrder(pbNextRecord, twAssignTable);
    setTabOrder(twAssignTable, pbImport);
    setTabOrder(pbImport, pbCancel);
}

// Fills the left table column from one record. Short records are allowed: with 5 columns and a
// record of 3 fields, rows 3 and 4 are emptied so that values of the previously shown record do
// not linger.
void HNXCompanyImportSelectDialog::showRecord(int index)
{
    const QStringList record = records.record(index);
    for (int i = 0; i < m_columnCount; ++i) {
        if (i < record.size()) {
            auto *item = new QTableWidgetItem(record.at(i));
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            twAssignTable->setItem(i, 0, item);
        } else {
            delete twAssignTable->takeItem(i, 0);
        }
    }
}

void HNXCompanyImportSelectDialog::createFieldComboBoxes()
{
    // Position 0 is the entry for no assignment, so field code n sits at position n + 1;
    // assignment() subtracts the 1 again.
    QStringList choices{tr("nicht zuordnen")};
    for (int code = 0; code < CompanyImportField::Count; ++code)
        choices << CompanyImportField::choiceText(code, m_target);
    for (int i = 0; i < m_columnCount; ++i) {
        auto *box = new HNXCompanyImportSelectComboBox(twAssignTable, this);
        box->addItems(choices);
        box->setProperty("row", i);
        // An editable box with a read-only line edit can show a text other than its current entry,
        // which lets an unassigned column look blank instead of reading as entry 0.
        box->setEditable(true);
        box->lineEdit()->setReadOnly(true);
        box->setMaxVisibleItems(12);
        box->setCurrentIndex(0);
        box->setEditText(QString());
        twAssignTable->setCellWidget(i, 1, box);
    }
}

HNXCompanyImportSelectComboBox *HNXCompanyImportSelectDialog::comboAt(int row) const
{
    return qobject_cast<HNXCompanyImportSelectComboBox *>(twAssignTable->cellWidget(row, 1));
}

void HNXCompanyImportSelectDialog::updateRecordLabel()
{
    lblActRowIdx->setText(recordLabelText.arg(m_currentRecord + 1));
}

void HNXCompanyImportSelectDialog::slot_pbFirstRecord_clicked()
{
    m_currentRecord = 0;
    updateRecordLabel();
    showRecord(m_currentRecord);
}

void HNXCompanyImportSelectDialog::slot_pbNextRecord_clicked()
{
    // Wraps round: with 5 records, index 4 is followed by 0. With no records the test holds as
    // well and the index stays 0.
    m_currentRecord = m_currentRecord + 1 >= records.recordCount() ? 0 : m_currentRecord + 1;
    updateRecordLabel();
    showRecord(m_currentRecord);
}

void HNXCompanyImportSelectDialog::slot_pbPrevRecord_clicked()
{
    // Steps from the first record to the last, so with 5 records 0 becomes 4; qMax() keeps the
    // index at 0 when there are none.
    m_currentRecord = m_currentRecord == 0 ? qMax(0, records.recordCount() - 1) : m_currentRecord - 1;
    updateRecordLabel();
    showRecord(m_currentRecord);
}

void HNXCompanyImportSelectDialog::slot_rbCompany1_clicked()
{
    m_target = 1;
    updateTypeChoiceText();
    pbImport->setText(tr("Importieren"));
}

void HNXCompanyImportSelectDialog::slot_rbCompany2_clicked()
{
    m_target = 2;
    updateTypeChoiceText();
    pbImport->setText(tr("Importieren"));
}

void HNXCompanyImportSelectDialog::slot_rbAssignRecords_clicked()
{
    // Target 3 stands for both lists. The button reads differently because its click then opens a
    // further dialog instead of importing at once.
    m_target = 3;
    updateTypeChoiceText();
    pbImport->setText(tr("Weiter"));
}

// The text of the type entry depends on the target, so a target change rewrites it in every box.
// Existing choices stay, because only the text of position 1 changes, not the index.
void HNXCompanyImportSelectDialog::updateTypeChoiceText()
{
    const QString text = CompanyImportField::choiceText(CompanyImportField::Type, m_target);
    for (int i = 0; i < m_columnCount; ++i)
        if (auto *box = comboAt(i)) {
            box->setItemText(1, text);
            if (box->currentIndex() == 1)
                box->setEditText(text);
        }
}

void HNXCompanyImportSelectDialog::updateAssignedChoices()
{
    for (int p = 1; p <= 11; ++p)
        assignedChoices[p] = false;
    for (int i = 0; i < m_columnCount; ++i)
        if (auto *box = comboAt(i); box && box->currentIndex() >= 1 && box->currentIndex() <= 11)
            assignedChoices[box->currentIndex()] = true;
}

void HNXCompanyImportSelectDialog::updateChoiceColours()
{
    for (int i = 0; i < m_columnCount; ++i)
        if (auto *box = comboAt(i))
            for (int p = 1; p <= 11; ++p)
                box->setItemData(p, QColor(assignedChoices.value(p) ? Qt::blue : Qt::black), Qt::ForegroundRole);
}

// Keeps the rule that a field is fed by at most one file column. If column 2 takes position 4
// while column 0 holds it, column 0 falls back to position 0 and turns blank, and assignment()
// then has field code 3 mapped to column 2.
void HNXCompanyImportSelectDialog::settleChoice(HNXCompanyImportSelectComboBox *box)
{
    const int row = box->property("row").toInt();
    const int choice = box->currentIndex();
    // Covers -1, no entry, as well as 0. Nothing can clash here, but the position this box held
    // before has to be released and recoloured.
    if (choice <= 0) {
        box->setEditText(QString());
        updateAssignedChoices();
        updateChoiceColours();
        return;
    }
    for (int i = 0; i < m_columnCount; ++i) {
        auto *other = comboAt(i);
        if (i != row && other && other->currentIndex() == choice) {
            other->setCurrentIndex(0);
            other->setEditText(QString());
        }
    }
    updateAssignedChoices();
    updateChoiceColours();
    box->setStyleSheet(QStringLiteral("QComboBox{color:black;}"));
}

// Turns positions into field codes by subtracting 1: row 2 standing on position 4 gives map[3] =
// 2. QMap keeps its keys sorted, so whoever walks the map meets the fields in code order, whatever
// their order in the file.
QMap<int, int> HNXCompanyImportSelectDialog::assignment() const
{
    QMap<int, int> map;
    for (int i = 0; i < m_columnCount; ++i)
        if (auto *box = comboAt(i); box && box->currentIndex() > 0)
            map[box->currentIndex() - 1] = i;
    return map;
}

void HNXCompanyImportSelectDialog::slot_pbCancel_clicked()
{
    reject();
}

void HNXCompanyImportSelectDialog::slot_pbImport_clicked()
{
    const QMap<int, int> map = assignment();
    if (map.isEmpty()) {
        HNXPrompt::information(this, tr("fehlerhafte Zuordnung der Felder"),
                               tr("Sie haben keine Felder der Firmenliste ausgewählt!"));
        return;
    }
    if (m_target == 3) {
        HNXCompanyImportSelectRecordsDialog next(document, map, records.records(), firstRecord, this);
        const int result = next.exec();
        // Back also ends the dialog with a rejected result, so it has to be tested before the
        // result is. Returning leaves this dialog open with its assignment intact.
        if (next.backClicked())
            return;
        if (result == QDialog::Accepted)
            accept();
        else
            reject();
        return;
    }
    // Each record is split as it is stored, its fields viewed where they lie in the file's text.
    int cut = 0;
    // r, fields and cut are captured by reference and carry the state from one row to the next, so
    // the row source must not be called after this function returns.
    int r = firstRecord;
    HNXAddressText::Fields fields;
    // Yields one row per call and false at the end. With firstRecord 2 and 5 records it delivers
    // records 2, 3 and 4; a start beyond the last record yields nothing.
    const HNXCompanyImport::RowSource rows = [&](HNXCompanyImport::Row &row) {
        if (r >= records.recordCount())
            return false;
        const QVector<QStringView> &views = records.fields(r++, &fields);
        HNXCompanyImport::fillRow(row, m_target, views.constData(), views.size(), map, &cut);
        return true;
    };
    HNXCompanyImport::finishFileImport(this, document, rows, &cut, QStringLiteral("HNXCompanyImportSelectDialog"),
                                       __LINE__);
}
