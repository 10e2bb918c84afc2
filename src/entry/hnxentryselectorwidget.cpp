/*
 * Offers five kinds of report selection as radio buttons and hands back the chosen kind, the typed
 * number range and whether a PDF was asked for. The caller presets the values, runs the dialog and
 * reads them after acceptance; the numbers are passed on as typed, without a check.
 */
#include "hnxentryselectorwidget.h"
#include "ui_hnxentryselectorwidget.h"

HNXEntrySelectorWidget::HNXEntrySelectorWidget(bool okOnly, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(new Ui::HNXEntrySelectorWidgetClass)
{
    ui->setupUi(this);
    // The dialog ends either with a single OK or with the choice between printing and PDF, so one
    // set of buttons is hidden.
    if (okOnly) {
        ui->pushButtonPrint->hide();
        ui->pushButtonPDF->hide();
    } else {
        ui->pushButtonOk->hide();
    }
    pdfRequested = false;
    // textEdited fires for typing but not for setText, so presetting the range through the setters
    // leaves the chosen kind alone.
    connect(ui->lineEditEntry5To, &QLineEdit::textEdited, this, &HNXEntrySelectorWidget::slot_entryNumberEdited);
    connect(ui->lineEditEntry5From, &QLineEdit::textEdited, this, &HNXEntrySelectorWidget::slot_entryNumberEdited);
}

// Defined here because the unique_ptr needs the complete form class to delete it, and the header
// merely declares that class.
HNXEntrySelectorWidget::~HNXEntrySelectorWidget() = default;

QRadioButton *HNXEntrySelectorWidget::kindButton(int kind) const
{
    switch (kind) {
    case 1:
        return ui->radioButtonEntry1;
    case 2:
        return ui->radioButtonEntry2;
    case 3:
        return ui->radioButtonEntry3;
    case 4:
        return ui->radioButtonEntry4;
    case 5:
        return ui->radioButtonEntry5;
    default:
        return nullptr;
    }
}

int HNXEntrySelectorWidget::selectionKind() const
{
    for (int kind = 1; kind <= 5; ++kind)
        if (kindButton(kind)->isChecked())
            return kind;
    // 0 means that no button is checked.
    return 0;
}

void HNXEntrySelectorWidget::setSelectionKind(int kind)
{
    // The buttons share one group box and so exclude each other; a kind outside 1..5 leaves
    // none checked, which needs the exclusivity off for a moment.
    for (int k = 1; k <= 5; ++k) {
        QRadioButton *button = kindButton(k);
        button->setAutoExclusive(false);
        // Going from kind 2 to 4, the second pass clears button 2 and the fourth checks button 4.
        button->setChecked(k == kind);
        button->setAutoExclusive(true);
    }
}

QString HNXEntrySelectorWidget::numberFrom() const
{
    return ui->lineEditEntry5From->text();
}
QString HNXEntrySelectorWidget::numberTo() const
{
    return ui->lineEditEntry5To->text();
}
void HNXEntrySelectorWidget::setNumberFrom(const QString &text)
{
    ui->lineEditEntry5From->setText(text);
}
void HNXEntrySelectorWidget::setNumberTo(const QString &text)
{
    ui->lineEditEntry5To->setText(text);
}
void HNXEntrySelectorWidget::setInfoText(const QString &text)
{
    ui->label->setText(text);
}

void HNXEntrySelectorWidget::on_pushButtonCancel_clicked()
{
    reject();
}
void HNXEntrySelectorWidget::on_pushButtonOk_clicked()
{
    accept();
}

void HNXEntrySelectorWidget::on_pushButtonPrint_clicked()
{
    pdfRequested = false;
    accept();
}

void HNXEntrySelectorWidget::on_pushButtonPDF_clicked()
{
    pdfRequested = true;
    accept();
}

void HNXEntrySelectorWidget::slot_entryNumberEdited()
{
    // Typing a number implies the range choice, kind 5.
    setSelectionKind(5);
}
