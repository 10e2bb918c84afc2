/*
 * Asks which reports, photo categories, file format and folder an export over many reports uses,
 * and keeps the answers for the caller to read after the dialog is accepted. The constructor
 * builds the form in code and wires the buttons by object name. Nothing is evaluated while the
 * user clicks, apart from the folder and the proposed number range; on_pbOk_clicked then collects
 * the reports, the categories, the folder and the format in that order and stops at the first one
 * that is missing. The document must be set beforehand, since the report list and the folder
 * choice depend on it.
 */
#include "hnximageexportselectordialog.h"

#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxfiledialogs.h"
#include "hnxphotomanagerwidget.h"
#include "hnxprompt.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

namespace
{
// Supplies a tr() whose translation context is the form's name. The messages raised by the
// dialog's own methods use the dialog class as context instead, so a text moved from one to the
// other loses its translation.
struct ExportForm {
    Q_DECLARE_TR_FUNCTIONS(HNXImageExportSelectorDialogClass)
};

const char *const kOkIcon = ":/HNXMainWindow/Resources/icon-allgemein-ok.png";
const char *const kCancelIcon = ":/HNXMainWindow/Resources/icon-allgemein-cancel.png";
} // namespace

HNXImageExportSelectorDialog::HNXImageExportSelectorDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("HNXImageExportSelectorDialogClass"));
    setWindowTitle(ExportForm::tr("Bilder Export"));
    setWindowIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-fotos.png")));

    auto *grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);

    auto *lblReports = new QLabel(ExportForm::tr("Bitte wählen Sie hier die Bautagesberichte aus:"), this);
    lblReports->setObjectName(QStringLiteral("lblReports"));
    auto *groupBoxEntries = new QGroupBox(this);
    groupBoxEntries->setObjectName(QStringLiteral("groupBoxEntries"));
    auto *entries = new QVBoxLayout(groupBoxEntries);
    // Creates a radio button inside the given group box. Radio buttons with the same parent
    // exclude one another, so the report choice and the format choice stay independent because
    // their boxes differ. The text arrives untranslated, marked by QT_TRANSLATE_NOOP, and is
    // translated here.
    auto radio = [](QWidget *box, QLayout *layout, const char *name, const char *text) {
        auto *button = new QRadioButton(ExportForm::tr(text), box);
        button->setObjectName(QLatin1String(name));
        layout->addWidget(button);
        return button;
    };
    rbAllEntries = radio(groupBoxEntries, entries, "rbAllEntries",
                         QT_TRANSLATE_NOOP("HNXImageExportSelectorDialogClass", "Alle Bautagesberichte"));
    rbAllLockedEntries =
        radio(groupBoxEntries, entries, "rbAllLockedEntries",
              QT_TRANSLATE_NOOP("HNXImageExportSelectorDialogClass", "Alle abgeschlossenen Bautagesberichte"));
    rbAllDraftEntries = radio(groupBoxEntries, entries, "rbAllDraftEntries",
                              QT_TRANSLATE_NOOP("HNXImageExportSelectorDialogClass", "Alle Entwürfe"));
    rbActualEntry = radio(groupBoxEntries, entries, "rbActualEntry",
                          QT_TRANSLATE_NOOP("HNXImageExportSelectorDialogClass", "Aktuellen Bautagesbericht"));
    rbEntriesByRange = radio(
        groupBoxEntries, entries, "rbEntriesByRange",
        QT_TRANSLATE_NOOP("HNXImageExportSelectorDialogClass", "Bestimmte Bautagesberichte (Bautagesbericht-Nr.):"));
    auto *range = new QHBoxLayout;
    leFromEntry = new QLineEdit(groupBoxEntries);
    leFromEntry->setObjectName(QStringLiteral("leFromEntry"));
    leToEntry = new QLineEdit(groupBoxEntries);
    leToEntry->setObjectName(QStringLiteral("leToEntry"));
    leFromEntry->setMaximumWidth(100);
    leToEntry->setMaximumWidth(100);
    range->addWidget(new QLabel(ExportForm::tr("Von:"), groupBoxEntries));
    range->addWidget(leFromEntry);
    range->addWidget(new QLabel(ExportForm::tr("Bis:"), groupBoxEntries));
    range->addWidget(leToEntry);
    range->addStretch();
    entries->addLayout(range);

    auto *lblCategories = new QLabel(ExportForm::tr("Bitte wählen Sie hier die Fotokategorien aus:"), this);
    lblCategories->setObjectName(QStringLiteral("lblCategories"));
    auto *groupBoxCategories = new QGroupBox(this);
    groupBoxCategories->setObjectName(QStringLiteral("groupBoxCategories"));
    auto *categoryLayout = new QVBoxLayout(groupBoxCategories);
    // Object name and text of each check box. The order is that of the photo categories 1 to 5,
    // because the position in categoryBoxes becomes the bit number in collectCategories.
    const char *const categoryNames[][2] = {
        {"cbxPerformanceLevel", QT_TRANSLATE_NOOP("HNXImageExportSelectorDialogClass", "Leistungsstand")},
        {"cbxDeficiencies", QT_TRANSLATE_NOOP("HNXImageExportSelectorDialogClass", "Mängel")},
        {"cbxObstructions", QT_TRANSLATE_NOOP("HNXImageExportSelectorDialogClass", "Behinderungen")},
        {"cbxConstructionMeasures", QT_TRANSLATE_NOOP("HNXImageExportSelectorDialogClass", "Wichtige Baumaßnahmen")},
        {"cbxConstructionMaterial", QT_TRANSLATE_NOOP("HNXImageExportSelectorDialogClass", "Baustoffe")}};
    for (const auto &names : categoryNames) {
        auto *box = new QCheckBox(ExportForm::tr(names[1]), groupBoxCategories);
        box->setObjectName(QLatin1String(names[0]));
        box->setChecked(true);
        categoryLayout->addWidget(box);
        categoryBoxes << box;
    }

    auto *lblFormat = new QLabel(ExportForm::tr("Bitte wählen Sie hier das Datei-Format aus:"), this);
    lblFormat->setObjectName(QStringLiteral("lblFormat"));
    auto *groupBoxFileFormat = new QGroupBox(this);
    groupBoxFileFormat->setObjectName(QStringLiteral("groupBoxFileFormat"));
    auto *formats = new QVBoxLayout(groupBoxFileFormat);
    rbFormatPNG = radio(groupBoxFileFormat, formats, "rbFormatPNG",
                        QT_TRANSLATE_NOOP("HNXImageExportSelectorDialogClass", "Portable Network Graphics (*.png)"));
    rbFormatJPG =
        radio(groupBoxFileFormat, formats, "rbFormatJPG",
              QT_TRANSLATE_NOOP("HNXImageExportSelectorDialogClass", "Joint Photographic Experts Group (*.jpg)"));
    rbFormatJPG->setMinimumWidth(qMax(230, rbFormatJPG->sizeHint().width()));
    rbFormatTIF = radio(groupBoxFileFormat, formats, "rbFormatTIF",
                        QT_TRANSLATE_NOOP("HNXImageExportSelectorDialogClass", "Tagged Image File (*.tif)"));
    rbFormatBMP = radio(groupBoxFileFormat, formats, "rbFormatBMP",
                        QT_TRANSLATE_NOOP("HNXImageExportSelectorDialogClass", "Windows Bitmap (*.bmp)"));

    auto *top = new QVBoxLayout;
    top->addWidget(lblReports);
    top->addWidget(groupBoxEntries);
    grid->addLayout(top, 0, 0);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    auto *middle = new QHBoxLayout;
    auto *categoriesColumn = new QVBoxLayout;
    categoriesColumn->addWidget(lblCategories);
    categoriesColumn->addWidget(groupBoxCategories);
    auto *formatColumn = new QVBoxLayout;
    formatColumn->addWidget(lblFormat);
    formatColumn->addWidget(groupBoxFileFormat);
    middle->addLayout(categoriesColumn);
    middle->addStretch();
    middle->addLayout(formatColumn);
    grid->addLayout(middle, 2, 0);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    auto *buttons = new QHBoxLayout;
    // The name given here decides which slot the button reaches: "pbOk" is tied to on_pbOk_clicked
    // by connectSlotsByName.
    auto button = [this](const char *name, const char *text, const char *icon) {
        auto *b = new QPushButton(ExportForm::tr(text), this);
        b->setObjectName(QLatin1String(name));
        if (icon)
            b->setIcon(QIcon(QLatin1String(icon)));
        // Without this, Enter in one of the number fields could press a button of the dialog.
        b->setAutoDefault(false);
        return b;
    };
    buttons->addWidget(button("pbExportFolder",
                              QT_TRANSLATE_NOOP("HNXImageExportSelectorDialogClass", "Export-Ordner wählen"), nullptr));
    buttons->addStretch();
    buttons->addWidget(button("pbOk", QT_TRANSLATE_NOOP("HNXImageExportSelectorDialogClass", "OK"), kOkIcon));
    buttons->addWidget(
        button("pbCancel", QT_TRANSLATE_NOOP("HNXImageExportSelectorDialogClass", "Abbrechen"), kCancelIcon));
    grid->addLayout(buttons, 4, 0);

    // The form's least sizes, larger where the texts in the form's font need more.
    for (auto [box, w, h] : {std::make_tuple(groupBoxEntries, 300, 160), std::make_tuple(groupBoxCategories, 230, 150),
                             std::make_tuple(groupBoxFileFormat, 230, 150)})
        box->setMinimumSize(qMax(w, box->minimumSizeHint().width()), qMax(h, box->minimumSizeHint().height()));
    // Recomputes the layout with the minimum sizes just given to the boxes; otherwise minimumSize
    // could still answer with the earlier values.
    grid->activate();
    const QSize needed = grid->minimumSize();
    setMinimumSize(qMax(500, needed.width()), needed.height());
    resize(qMax(500, needed.width()), qMax(434, needed.height()));

    // The defaults are set before the connection below exists, so slotEntriesByRangeToggled does
    // not run during construction.
    rbAllEntries->setChecked(true);
    leFromEntry->setEnabled(false);
    leToEntry->setEnabled(false);
    rbFormatPNG->setChecked(true);
    m_categories.resize(5);
    connect(rbEntriesByRange, &QRadioButton::toggled, this, &HNXImageExportSelectorDialog::slotEntriesByRangeToggled);
    // Must follow the creation of the buttons, since it looks the children up by object name. The
    // range slot does not follow the on_name_signal pattern and is therefore connected by hand
    // above.
    QMetaObject::connectSlotsByName(this);
}

HNXImageExportSelectorDialog::~HNXImageExportSelectorDialog() = default;

// Turns the checked button into a number from 1 to 5 by its place in the array, or -1 when none is
// checked. collectEntryIds tests these numbers, so the array order must not change alone.
int HNXImageExportSelectorDialog::selectionKind() const
{
    const QRadioButton *const buttons[] = {rbAllEntries, rbAllLockedEntries, rbAllDraftEntries, rbActualEntry,
                                           rbEntriesByRange};
    for (int i = 0; i < 5; ++i)
        if (buttons[i]->isChecked())
            return i + 1;
    return -1;
}

// Text that is no number, an empty field included, counts as 0 here and in rangeTo.
int HNXImageExportSelectorDialog::rangeFrom() const
{
    return leFromEntry->text().toInt();
}

int HNXImageExportSelectorDialog::rangeTo() const
{
    return leToEntry->text().toInt();
}

// Rebuilds the id list from the report choice. The list stays empty without a document or report
// model, and on_pbOk_clicked takes an empty list as "no report chosen".
void HNXImageExportSelectorDialog::collectEntryIds()
{
    m_entryIds.clear();
    if (!m_document || !m_document->modelEntryAll())
        return;
    HNXSqlTableModel *entries = m_document->modelEntryAll();
    const int kind = selectionKind();
    const QString id = QStringLiteral("id");
    // The current report comes from the main window, not from the model, so no rows need loading.
    // An id of 0 or less means that there is no current report.
    if (kind == 4) {
        const int current = g_mainWindow ? g_mainWindow->currentEntryId() : 0;
        if (current > 0)
            m_entryIds << current;
        return;
    }
    if (kind < 1)
        return;
    // An SQL model may hold just the first part of its rows; without loading the rest, later
    // reports would be left out silently.
    entries->fetchAll();
    for (int row = 0; row < entries->rowCount(); ++row) {
        bool taken = true;
        if (kind == 2 || kind == 3) {
            // Kind 2 takes the locked reports and kind 3 the drafts. A null value reads as 0 and
            // so counts as a draft.
            const int locked = entries->value(row, QStringLiteral("locked"), Qt::EditRole).toInt();
            taken = kind == 2 ? locked == 1 : locked == 0;
        } else if (kind == 5) {
            // Both ends belong to the range: 3 to 5 takes the reports 3, 4 and 5, while 5 to 3
            // takes none.
            const int value = m_document->entryNumberValue(row);
            taken = rangeFrom() <= value && value <= rangeTo();
        }
        if (taken)
            m_entryIds << entries->value(row, id, Qt::EditRole).toInt();
    }
}

void HNXImageExportSelectorDialog::collectCategories()
{
    // Clears the bits and brings the array back to five, which matters after on_pbCancel_clicked
    // has shrunk it to none.
    m_categories.fill(false, 5);
    for (int i = 0; i < categoryBoxes.size(); ++i)
        m_categories.setBit(i, categoryBoxes.at(i)->isChecked());
}

void HNXImageExportSelectorDialog::collectFileFormat()
{
    // The numbers are those HNXImageExportName::extension expects; 0 stands for no format checked.
    if (rbFormatPNG->isChecked())
        m_fileFormat = 1;
    else if (rbFormatJPG->isChecked())
        m_fileFormat = 2;
    else if (rbFormatTIF->isChecked())
        m_fileFormat = 3;
    else if (rbFormatBMP->isChecked())
        m_fileFormat = 4;
    else
        m_fileFormat = 0;
}

// Checks the choices and accepts the dialog when they are complete. A missing report or category
// brings a warning and leaves the dialog open for correction.
void HNXImageExportSelectorDialog::on_pbOk_clicked()
{
    collectEntryIds();
    if (m_entryIds.isEmpty()) {
        HNXPrompt::warning(this, tr("Bilder-Export"), tr("Sie haben keinen Bericht ausgewählt."));
        return;
    }
    collectCategories();
    if (m_categories.count(true) == 0) {
        HNXPrompt::warning(this, tr("Bilder-Export"), tr("Sie haben keine Foto-Kategorie ausgewählt."));
        return;
    }
    // The folder is asked for just when none was chosen with the button before. If the user leaves
    // that question without an answer, the whole export is cancelled rather than returning to the
    // form.
    if (m_exportFolder.isEmpty())
        on_pbExportFolder_clicked();
    if (m_exportFolder.isEmpty()) {
        on_pbCancel_clicked();
        return;
    }
    collectFileFormat();
    accept();
}

// Empties the results before rejecting, so a caller that reads the getters after a cancel finds no
// reports, no categories and no folder.
void HNXImageExportSelectorDialog::on_pbCancel_clicked()
{
    m_entryIds.clear();
    m_categories.resize(0);
    m_exportFolder.clear();
    m_fileFormat = 0;
    reject();
}

void HNXImageExportSelectorDialog::on_pbExportFolder_clicked()
{
    if (!m_document)
        return;
    // The check for an empty path matters: QFileInfo would turn it into the working directory, and
    // readExportFolder could not use its own fallbacks.
    const QString diaryFolder =
        m_document->filepath().isEmpty() ? QString() : QFileInfo(m_document->filepath()).absolutePath();
    const QString start = HNXPhotoManagerWidget::readExportFolder(diaryFolder);
    const QString chosen = getExistingDirectoryRememberedNamed(this, tr("Export-Ordner wählen"), start,
                                                               QFileDialog::ShowDirsOnly, FileDialogPurpose::None);
    if (chosen.isEmpty())
        return;
    m_exportFolder = QDir::fromNativeSeparators(chosen);
    // Stored as soon as it is chosen, so the folder is proposed again even if this dialog is
    // cancelled afterwards.
    HNXPhotoManagerWidget::writeExportFolder(m_exportFolder);
}

// Opens the two number fields for the range choice and fills them with the lowest and highest
// report number of the diary; for another choice it empties and locks them.
void HNXImageExportSelectorDialog::slotEntriesByRangeToggled(bool checked)
{
    leFromEntry->setEnabled(checked);
    leToEntry->setEnabled(checked);
    if (!checked || !m_document || !m_document->modelEntryAll()) {
        leFromEntry->clear();
        leToEntry->clear();
        return;
    }
    HNXSqlTableModel *entries = m_document->modelEntryAll();
    entries->fetchAll();
    // The start values lie at opposite ends so that the first report replaces them: numbers 3, 7
    // and 12 give 3 and 12. Without reports the fields show 99999 and 1, a range that matches
    // nothing.
    int lowest = 99999;
    int highest = 1;
    for (int row = 0; row < entries->rowCount(); ++row) {
        const int value = m_document->entryNumberValue(row);
        highest = qMax(highest, value);
        lowest = qMin(lowest, value);
    }
    leFromEntry->setText(QString::number(lowest));
    leToEntry->setText(QString::number(highest));
}
