/*
 * Asks for one of four image formats and keeps the answer as a number from 1 to 4. Normally exec
 * shows the form; when HNXPrompt is scripted, the same choice goes out as a message request and
 * its answer is played back into the radio buttons. Both ways end in on_pushButtonOK_clicked,
 * which is where the number is set.
 */
#include "hnximagefileformatdialog.h"

#include "hnxprompt.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{
// Supplies a tr() with the form's name as translation context, matching the context in the
// QT_TRANSLATE_NOOP marks below.
struct FileFormatForm {
    Q_DECLARE_TR_FUNCTIONS(HNXImageFileFormatDialogClass)
};
} // namespace

HNXImageFileFormatDialog::HNXImageFileFormatDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("HNXImageFileFormatDialogClass"));
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(FileFormatForm::tr("Bilder Export"));
    setWindowIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-fotos.png")));
    resize(260, 190);
    setFixedHeight(190);

    auto *label = new QLabel(FileFormatForm::tr("Wählen Sie das Dateiformat für den Bilder-Export"), this);
    label->setObjectName(QStringLiteral("label_1"));
    label->setWordWrap(true);
    auto *groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *group = new QVBoxLayout(groupBox);
    auto radio = [&](const char *name, const char *text) {
        auto *button = new QRadioButton(FileFormatForm::tr(text), groupBox);
        button->setObjectName(QLatin1String(name));
        group->addWidget(button);
        return button;
    };
    radioButtonFormatPNG = radio("radioButtonFormatPNG", QT_TRANSLATE_NOOP("HNXImageFileFormatDialogClass",
                                                                           "Portable Network Graphics (*.png)"));
    radioButtonFormatJPG = radio("radioButtonFormatJPG", QT_TRANSLATE_NOOP("HNXImageFileFormatDialogClass",
                                                                           "Joint Photographic Experts Group (*.jpg)"));
    radioButton_FormatTIF =
        radio("radioButton_FormatTIF", QT_TRANSLATE_NOOP("HNXImageFileFormatDialogClass", "Tagged Image File (*.tif)"));
    radioButtonFormatBMP =
        radio("radioButtonFormatBMP", QT_TRANSLATE_NOOP("HNXImageFileFormatDialogClass", "Windows Bitmap (*.bmp)"));
    radioButtonFormatPNG->setChecked(true);

    auto *ok = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")),
                               FileFormatForm::tr("OK"), this);
    ok->setObjectName(QStringLiteral("pushButtonOK"));
    ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addStretch();
    layout->addWidget(groupBox);
    layout->addStretch();
    layout->addLayout(buttons);
    // Ties pushButtonOK to on_pushButtonOK_clicked by object name, so it has to come after the
    // button is named.
    QMetaObject::connectSlotsByName(this);
}

HNXImageFileFormatDialog::~HNXImageFileFormatDialog() = default;

// Returns the dialog result in both modes. In the scripted one the form is not shown, and accept
// or reject just sets the result.
int HNXImageFileFormatDialog::exec()
{
    if (!HNXPrompt::isScripted())
        return QDialog::exec();
    // Under a test handler the choice goes to it as a box with one button per format (in code
    // order); closing it without a choice is Escape.
    const QList<QRadioButton *> buttons{radioButtonFormatPNG, radioButtonFormatJPG, radioButton_FormatTIF,
                                        radioButtonFormatBMP};
    QStringList texts;
    for (QRadioButton *button : buttons)
        texts << button->text();
    HNXMessageRequest r;
    r.kind = HNXMessageRequest::Custom;
    r.parent = parentWidget();
    r.icon = QMessageBox::Question;
    r.title = windowTitle();
    // Found by object name; if the label's name in the constructor changes, this lookup returns
    // null and the line fails.
    r.text = findChild<QLabel *>(QStringLiteral("label_1"))->text();
    r.customButtons = texts;
    r.closesWithoutChoice = true;
    const int answer = HNXPrompt::message(r);
    // An answer outside the list means nothing was chosen. The stored format stays as it was, PNG
    // at first.
    if (answer < 0 || answer >= buttons.size()) {
        reject();
        return result();
    }
    // The answer is a position from 0, the format a number from 1: answer 2 checks TIF, and the
    // slot called next stores 3.
    buttons.at(answer)->setChecked(true);
    on_pushButtonOK_clicked();
    return result();
}

void HNXImageFileFormatDialog::on_pushButtonOK_clicked()
{
    if (radioButtonFormatPNG->isChecked())
        m_fileFormat = 1;
    else if (radioButtonFormatJPG->isChecked())
        m_fileFormat = 2;
    else if (radioButton_FormatTIF->isChecked())
        m_fileFormat = 3;
    else if (radioButtonFormatBMP->isChecked())
        m_fileFormat = 4;
    accept();
}
