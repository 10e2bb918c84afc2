/*
 * Shows the records to import as table rows and lets the user send each one to the persons list,
 * to the companies list or nowhere. The first table column holds a combo box whose position is the
 * target itself, and these boxes are the only place the choice is stored. The remaining columns
 * show just the assigned fields. On import, rows without a target are skipped and the others go to
 * the shared import routine one by one. A caller must ask backClicked() after exec(), since going
 * back and cancelling both end in a rejected result.
 */
#include "hnxcompanyimportselectrecordsdialog.h"

#include "hnxcompanyimport.h"
#include "hnxprompt.h"
#include "hnxshell.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Table row 0 is record firstRecord. With 10 records and a start of 3 the table gets 7 rows; a
// start beyond the end gives 0 rows instead of a negative count.
HNXCompanyImportSelectRecordsDialog::HNXCompanyImportSelectRecordsDialog(HNXDocument *document,
                                                                         const QMap<int, int> &assignment,
                                                                         const QList<QStringList> &records,
                                                                         int firstRecord, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), document(document),
      assignment(assignment), records(records), firstRecord(firstRecord),
      rowCount(qMax(0, int(records.size()) - firstRecord))
{
    setupUi();
    twAssignTable->setRowCount(rowCount);
    twAssignTable->setColumnCount(assignment.size() + 1);
    createTargetComboBoxes();
    QStringList headers{tr("Import-Ziel")};
    // Walks the map in the same key order as fillRecords(), which keeps each heading above its
    // values.
    for (auto it = assignment.cbegin(); it != assignment.cend(); ++it)
        headers << CompanyImportField::choiceText(it.key(), 3);
    twAssignTable->setHorizontalHeaderLabels(headers);
    fillRecords();
    twAssignTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    twAssignTable->horizontalHeader()->setStretchLastSection(true);
}

void HNXCompanyImportSelectRecordsDialog::setupUi()
{
    HNXCompanyImport::setupDialog(this, "HNXCompanyImportSelectRecordsDialog", 597, 544);
    auto *layout = new QVBoxLayout(this);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto *description = new QLabel(
        tr("Das Merkfolio verwaltet die Adressen in zwei getrennten Listen, einer Gewerkeliste für ausführende "
           "Baufirmen und einer Beteiligtenliste für die übrigen Teilnehmer. Beim Import müssen Sie entscheiden, in "
           "welche Liste die neuen Einträge importiert werden."),
        this);
    description->setObjectName(QStringLiteral("lblDescription"));
    description->setMinimumHeight(24);
    description->setWordWrap(true);
    layout->addWidget(description);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    const auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    auto *selectRow = new QHBoxLayout;
    auto *label = new QLabel(tr("Alle Adressen auswählen: "), this);
    label->setObjectName(QStringLiteral("lblSelectButtons"));
    label->setFixedHeight(23);
    selectRow->addWidget(label);
    QPushButton *all1 = button("pbSelectAll2Company1", tr("Am Bau beteiligte Personen"));
    QPushButton *all2 = button("pbSelectAll2Company2", tr("Gewerke / Baufirmen"));
    QPushButton *clear = button("pbClearSelection", tr("Auswahl aufheben"));
    selectRow->addWidget(all1);
    selectRow->addWidget(all2);
    selectRow->addWidget(clear);
    selectRow->addStretch();
    layout->addLayout(selectRow);
    twAssignTable = new QTableWidget(this);
    twAssignTable->setObjectName(QStringLiteral("twAssignTable"));
    layout->addWidget(twAssignTable);
    QPushButton *back = button("pbBack", tr("Zurück"));
    QPushButton *import = nullptr, *cancel = nullptr;
    layout->addLayout(HNXCompanyImport::buttonRow(this, &import, &cancel, back));
    setTabOrder(all1, all2);
    setTabOrder(all2, clear);
    setTabOrder(clear, import);
    setTabOrder(import, cancel);
    connect(all1, &QPushButton::clicked, this, &HNXCompanyImportSelectRecordsDialog::slot_pbSelectAll2Company1_clicked);
    connect(all2, &QPushButton::clicked, this, &HNXCompanyImportSelectRecordsDialog::slot_pbSelectAll2Company2_clicked);
    connect(clear, &QPushButton::clicked, this, &HNXCompanyImportSelectRecordsDialog::slot_pbClearSelection_clicked);
    connect(back, &QPushButton::clicked, this, &HNXCompanyImportSelectRecordsDialog::slot_pbBack_clicked);
    connect(import, &QPushButton::clicked, this, &HNXCompanyImportSelectRecordsDialog::slot_pbImport_clicked);
    connect(cancel, &QPushButton::clicked, this, &HNXCompanyImportSelectRecordsDialog::slot_pbCancel_clicked);
}

void HNXCompanyImportSelectRecordsDialog::createTargetComboBoxes()
{
    // The order is a contract: positions 0, 1 and 2 are read back as the target values by
    // targetOfRow().
    const QStringList targets{tr("nicht importieren"), tr("Am Bau beteiligte Person"), tr("Gewerk/Baufirma")};
    for (int r = 0; r < rowCount; ++r) {
        auto *box = new QComboBox;
        box->addItems(targets);
        box->setProperty("row", r);
        box->setEditable(true);
        box->lineEdit()->setReadOnly(true);
        box->setMaxVisibleItems(3);
        box->setCurrentIndex(0);
        box->setEditText(QString());
        // activated() is emitted only for choices made by the user, so the box changes made by
        // setTargetOfRow() do not reach the slot.
        connect(box, QOverload<int>::of(&QComboBox::activated), this,
                &HNXCompanyImportSelectRecordsDialog::slot_comboboxIndex_changed);
        twAssignTable->setCellWidget(r, 0, box);
    }
}

void HNXCompanyImportSelectRecordsDialog::fillRecords()
{
    for (int r = 0; r < rowCount; ++r) {
        const QStringList &record = records.at(firstRecord + r);
        int j = 0;
        // j counts with the map even where a record is too short, so later fields stay in their
        // column. With the assignment {1: 4, 3: 0}, table column 1 shows file column 4 and table
        // column 2 shows file column 0.
        for (auto it = assignment.cbegin(); it != assignment.cend(); ++it, ++j) {
            if (it.value() >= record.size())
                continue;
            auto *item = new QTableWidgetItem(record.at(it.value()));
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            twAssignTable->setItem(r, j + 1, item);
        }
    }
}

int HNXCompanyImportSelectRecordsDialog::targetOfRow(int row) const
{
    auto *box = qobject_cast<QComboBox *>(twAssignTable->cellWidget(row, 0));
    return box ? box->currentIndex() : 0;
}

void HNXCompanyImportSelectRecordsDialog::setTargetOfRow(int row, int target)
{
    if (auto *box = qobject_cast<QComboBox *>(twAssignTable->cellWidget(row, 0))) {
        box->setCurrentIndex(target);
        // Changing the index puts the entry's text into the line edit; for target 0 it is blanked
        // again to match the initial look.
        if (target == 0)
            box->setEditText(QString());
    }
}

void HNXCompanyImportSelectRecordsDialog::setAllTargets(int target)
{
    for (int r = 0; r < rowCount; ++r)
        setTargetOfRow(r, target);
}

void HNXCompanyImportSelectRecordsDialog::slot_pbSelectAll2Company1_clicked()
{
    setAllTargets(1);
}

void HNXCompanyImportSelectRecordsDialog::slot_pbSelectAll2Company2_clicked()
{
    setAllTargets(2);
}

void HNXCompanyImportSelectRecordsDialog::slot_pbClearSelection_clicked()
{
    setAllTargets(0);
}

void HNXCompanyImportSelectRecordsDialog::slot_comboboxIndex_changed(int idx)
{
    if (idx == 0)
        if (auto *box = qobject_cast<QComboBox *>(sender()))
            box->setEditText(QString());
}

void HNXCompanyImportSelectRecordsDialog::slot_pbBack_clicked()
{
    // Set before reject(), because the caller reads the flag as soon as exec() returns and then
    // keeps its own dialog open.
    m_backClicked = true;
    reject();
}

void HNXCompanyImportSelectRecordsDialog::slot_pbCancel_clicked()
{
    // Closing the window by its title bar leaves the flag at its current false too, and so has the
    // same effect on the caller as this button.
    m_backClicked = false;
    reject();
}

void HNXCompanyImportSelectRecordsDialog::slot_pbImport_clicked()
{
    m_backClicked = false;
    int cut = 0;
    int r = 0;
    QVector<QStringView> fields;
    // Delivers the next record that has a target, or false when the rows are used up. With targets
    // 0, 2, 0, 1 the first call yields row 1 and the second row 3; the third yields nothing.
    const HNXCompanyImport::RowSource rows = [&](HNXCompanyImport::Row &row) {
        for (; r < rowCount; ++r) {
            const int target = targetOfRow(r);
            if (target != 1 && target != 2)
                continue;
            // r is advanced here because the return skips the loop's own increment; without it the
            // same record would be delivered again and again.
            const QStringList &record = records.at(firstRecord + r++);
            // The views point into the strings of the records member, so that list must stay
            // unchanged until the import is done.
            fields.clear();
            for (const QString &field : record)
                fields << field;
            HNXCompanyImport::fillRow(row, target, fields.constData(), fields.size(), assignment, &cut);
            return true;
        }
        return false;
    };
    HNXCompanyImport::finishFileImport(this, document, rows, &cut,
                                       QStringLiteral("HNXCompanyImportSelectRecordsDialog"), __LINE__);
}
