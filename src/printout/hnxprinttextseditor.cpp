/*
 * Shows the print text model in a table and lets the user edit it. The dialog has no copy of its
 * own: it works on the model owned by the CMfTexts instance, so edits take effect before OK, and
 * leaving without OK has to undo them. OK saves and accepts. Cancel, Escape and the window's close
 * button all end in reject(), which goes back to the stored texts once the user has agreed to lose
 * any changes.
 */
#include "hnxprinttextseditor.h"

#include "cmftexts.h"
#include "hnxprinttextmodel.h"
#include "hnxprompt.h"
#include "hnxsettingkeys.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>
#include <QToolButton>

namespace
{
// Supplies tr() with the context "HNXPrintTextsEditorClass" for the form's labels; the messages
// further down use the dialog class's own context.
struct Form {
    Q_DECLARE_TR_FUNCTIONS(HNXPrintTextsEditorClass)
};
} // namespace

HNXPrintTextsEditor::HNXPrintTextsEditor(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HNXPrintTextsEditorClass"));
    resize(861, 300);
    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    pb_factoryDefaults = new QToolButton(this);
    pb_factoryDefaults->setObjectName(QStringLiteral("pb_factoryDefaults"));
    pb_factoryDefaults->setIcon(
        QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-standardeinstellungen.png")));
    pb_factoryDefaults->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    gridLayout->addWidget(pb_factoryDefaults, 0, 0);
    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridLayout->addWidget(tableView, 1, 0);
    gridLayout->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0);
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pushButtonOk = new QPushButton(this);
    pushButtonOk->setObjectName(QStringLiteral("pushButtonOk"));
    pushButtonOk->setIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")));
    pushButtonCancel = new QPushButton(this);
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    pushButtonCancel->setIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")));
    horizontalLayout->addWidget(pushButtonOk);
    horizontalLayout->addWidget(pushButtonCancel);
    gridLayout->addLayout(horizontalLayout, 3, 0);

    setWindowTitle(Form::tr("Drucktexte ändern"));
    pb_factoryDefaults->setText(Form::tr("Auf Werkseinstellungen zurücksetzen"));
    pushButtonOk->setText(Form::tr("OK"));
    pushButtonCancel->setText(Form::tr("Abbrechen"));
    // Finds the slots by the object names set above, so the names of the buttons and the slots
    // have to match.
    QMetaObject::connectSlotsByName(this);

    // Shared with the rest of the program and not owned by the dialog.
    model = CMfTexts::instance()->model;

    // Without a saved geometry the size of 861 × 300 set above remains.
    const QByteArray geometry = HNXSettingKeys::printTextsGeometry.toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    const QByteArray headerH = HNXSettingKeys::printTextsHeaderH.toByteArray();
    if (!headerH.isEmpty())
        tableView->horizontalHeader()->restoreState(headerH);
    const QByteArray headerV = HNXSettingKeys::printTextsHeaderV.toByteArray();
    if (!headerV.isEmpty())
        tableView->verticalHeader()->restoreState(headerV);

    tableView->setModel(model);
    tableView->resizeColumnsToContents();
    // The longest default text must not squeeze the column the user edits.
    tableView->setColumnWidth(0, qMin(tableView->columnWidth(0), width() / 2));
    tableView->horizontalHeader()->setStretchLastSection(true);
}

HNXPrintTextsEditor::~HNXPrintTextsEditor()
{
    // Runs however the dialog was left, so the layout is remembered after Cancel too. The table is
    // a child widget and is destroyed only after this body, so its headers can still be read here.
    HNXSettingKeys::printTextsGeometry.setValue(saveGeometry());
    HNXSettingKeys::printTextsHeaderH.setValue(tableView->horizontalHeader()->saveState());
    HNXSettingKeys::printTextsHeaderV.setValue(tableView->verticalHeader()->saveState());
}

// True when the dialog may go on and drop the edits: without a model or without changes it agrees
// silently, otherwise only the answer Ok does.
bool HNXPrintTextsEditor::askDiscard()
{
    if (!model || !model->modified)
        return true;
    return HNXPrompt::question(nullptr, tr("Änderungen verwerfen"), tr("Sollen die Änderungen verworfen werden?"),
                               QMessageBox::Ok | QMessageBox::Abort, QMessageBox::NoButton) == QMessageBox::Ok;
}

void HNXPrintTextsEditor::revertToStored()
{
    // The reset has to come first. load() leaves rows without a stored entry as they are, and all
    // rows when nothing usable is stored, so on its own it would keep the unsaved edits there.
    CMfTexts::resetToDefaults();
    model->load();
}

void HNXPrintTextsEditor::on_pushButtonOk_clicked()
{
    if (!model)
        return;
    // The edits stay in the dialog when they could not be stored.
    if (!model->save()) {
        HNXPrompt::critical(this, tr("Dateifehler"),
                            tr("Die Drucktexte konnten nicht gespeichert werden.\nÜberprüfen Sie Ihre Schreibrechte "
                               "für die Einstellungen."));
        return;
    }
    accept();
}

void HNXPrintTextsEditor::on_pushButtonCancel_clicked()
{
    reject();
}

void HNXPrintTextsEditor::reject()
{
    // Escape ends here too: unsaved edits must not stay in the texts the printouts use.
    if (!discardConfirmed && !askDiscard())
        return;
    // The consent holds for one closing only; the next one has to ask again.
    discardConfirmed = false;
    if (model)
        revertToStored();
    QDialog::reject();
}

void HNXPrintTextsEditor::on_pb_factoryDefaults_clicked()
{
    // The stored texts are still there after this: revertToStored() makes the same call and then
    // loads them, so Cancel can bring them back.
    CMfTexts::resetToDefaults();
    tableView->setModel(model);
}

void HNXPrintTextsEditor::closeEvent(QCloseEvent *event)
{
    // The question is asked here because refusing must also stop the close event, which ignore()
    // does.
    if (!askDiscard()) {
        event->ignore();
        return;
    }
    // Tells reject() that the user has already agreed, so the question does not appear twice.
    discardConfirmed = true;
    QDialog::closeEvent(event); // rejects, which returns to the stored texts
}
