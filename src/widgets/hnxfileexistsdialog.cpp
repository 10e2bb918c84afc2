/*
 * Builds a small modal question about an existing file in code and turns the answer into a dialog
 * result plus an apply-to-all flag. Shown on screen, the two buttons reach their slots through
 * connectSlotsByName; under a scripted prompt, exec sends the same texts to HNXPrompt and calls
 * those slots itself. Both ways therefore end in the same accept or reject, and applyToAll is
 * meaningful once exec has returned.
 */
#include "hnxfileexistsdialog.h"

#include "hnxprompt.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace
{
// Supplies a tr() whose translation context is "HNXFileExistsDialogClass" rather than the dialog's
// own class name; translations of the texts below are looked up under that context.
struct Form {
    Q_DECLARE_TR_FUNCTIONS(HNXFileExistsDialogClass)
};
} // namespace

HNXFileExistsDialog::HNXFileExistsDialog(QWidget *parent, const QString &title, const QString &message)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("HNXFileExistsDialogClass"));
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    resize(298, 100);
    setMinimumHeight(100);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setWindowIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-datei-speichern.png")));
    setWindowTitle(Form::tr("Datei existiert"));

    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_labelMessage = new QLabel(
        Form::tr("Es existiert bereits eine Datei mit diesem Namen.\nMöchten Sie die Datei ersetzen?"), this);
    m_labelMessage->setObjectName(QStringLiteral("labelMessage"));
    column->addWidget(m_labelMessage);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    m_checkBoxForAll = new QCheckBox(Form::tr("Für alle"), this);
    m_checkBoxForAll->setObjectName(QStringLiteral("checkBoxForAll"));
    row->addWidget(m_checkBoxForAll);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *replace = new QPushButton(Form::tr("Datei ersetzen"), this);
    replace->setObjectName(QStringLiteral("pushButtonReplaceFile"));
    row->addWidget(replace);
    auto *keep = new QPushButton(Form::tr("Datei behalten"), this);
    keep->setObjectName(QStringLiteral("pushButtonKeepFile"));
    row->addWidget(keep);
    column->addLayout(row);

    // Connects children to slots by the pattern on_<objectName>_clicked, so it has to run after
    // the buttons exist and carry their names. Renaming a button or its slot silently drops the
    // connection, and exec also looks the buttons up by these names.
    QMetaObject::connectSlotsByName(this);

    // An empty title or message keeps the default text set above.
    if (!title.isEmpty())
        setWindowTitle(title);
    if (!message.isEmpty())
        m_labelMessage->setText(message);
}

int HNXFileExistsDialog::exec()
{
    if (!HNXPrompt::isScripted())
        return QDialog::exec();
    // Under a test handler the question goes to it as a box with the dialog's two buttons and
    // check box: 0 replaces, 1 keeps, anything else is a close with Escape.
    HNXMessageRequest r;
    r.kind = HNXMessageRequest::Custom;
    r.parent = parentWidget();
    r.icon = QMessageBox::Question;
    r.title = windowTitle();
    r.text = m_labelMessage->text();
    r.customButtons = QStringList{findChild<QPushButton *>(QStringLiteral("pushButtonReplaceFile"))->text(),
                                  findChild<QPushButton *>(QStringLiteral("pushButtonKeepFile"))->text()};
    r.defaultCustomButton = 0;
    r.escapeCustomButton = -1;
    r.closesWithoutChoice = true;
    // The request holds a pointer to this local, through which the handler can change the tick
    // while message() runs.
    bool ticked = m_checkBoxForAll->isChecked();
    r.checkBoxText = m_checkBoxForAll->text();
    r.checkBoxChecked = &ticked;
    const int answer = HNXPrompt::message(r);
    // The tick goes back into the check box before a slot is called, because the slots read the
    // box and not this local.
    m_checkBoxForAll->setChecked(ticked);
    if (answer == 0)
        on_pushButtonReplaceFile_clicked();
    else if (answer == 1)
        on_pushButtonKeepFile_clicked();
    else
        reject();
    // accept() and reject() have set the result even though the dialog was never shown, so callers
    // see the same values as from QDialog::exec().
    return result();
}

void HNXFileExistsDialog::on_pushButtonReplaceFile_clicked()
{
    // Only the two button slots copy the tick. A close with Escape goes straight to reject(), so
    // in a new dialog the flag stays false even if the box was ticked.
    m_applyToAll = m_checkBoxForAll->isChecked();
    accept();
}

void HNXFileExistsDialog::on_pushButtonKeepFile_clicked()
{
    m_applyToAll = m_checkBoxForAll->isChecked();
    reject();
}
