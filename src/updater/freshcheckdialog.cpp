/*
 * Builds one of three layouts from a request and reports how the user left it. The constructor
 * creates the widgets for the request's kind, and the button handlers store their choice in
 * m_button before they end the dialog. run() then turns that member and the check box into the
 * answer. The QDialog result code is not used.
 */
#include "freshcheckdialog.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// The texts end their lines the Windows way; the edits want plain line feeds.
QString displayText(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Every report line ends with a line break, which would otherwise leave an empty line at the
    // bottom of the edit.
    while (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    return shown;
}

QPlainTextEdit *readOnlyEdit(const QString &text)
{
    auto *edit = new QPlainTextEdit(displayText(text));
    edit->setReadOnly(true);
    // Keeps the edit out of the Tab order, while a click still allows text to be selected and
    // copied.
    edit->setFocusPolicy(Qt::ClickFocus);
    // Tab stops twelve "x" wide line up the tab-separated name and versions of the update lines.
    edit->setTabStopDistance(QFontMetrics(edit->font()).horizontalAdvance(QLatin1Char('x')) * 12);
    return edit;
}
} // namespace

FreshCheckDialog::FreshCheckDialog(const FreshCheckPrompt::Request &request, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Velquist Update"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    m_checkBox = new QCheckBox(request.checkBoxText);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    auto *buttons = new QHBoxLayout;
    QPushButton *defaultButton = nullptr;

    if (request.kind == FreshCheckPrompt::Updates) {
        setObjectName(QStringLiteral("updatesDialog"));
        layout->addWidget(new QLabel(QStringLiteral("Updates:")));
        QPlainTextEdit *lines = readOnlyEdit(request.text);
        lines->setObjectName(QStringLiteral("updateText"));
        layout->addWidget(lines, 1);
        layout->addWidget(m_checkBox);
        defaultButton = new QPushButton(QStringLiteral("&Update..."));
        auto *cancel = new QPushButton(QStringLiteral("&Cancel"));
        cancel->setObjectName(QStringLiteral("cancelButton"));
        // Cancel ends the dialog with accept() too; only m_button tells it apart from the default
        // button. The window's close button and Escape run neither handler, so they leave m_button
        // at Closed.
        connect(cancel, &QPushButton::clicked, this, [this] {
            m_button = FreshCheckPrompt::Cancelled;
            accept();
        });
        buttons->addWidget(defaultButton, 1);
        buttons->addWidget(cancel);
        resize(440, 290);
    } else {
        // Every kind other than Updates and CheckFailed gets the up-to-date layout, which shows
        // the heading but not request.text.
        setObjectName(request.kind == FreshCheckPrompt::CheckFailed ? QStringLiteral("checkFailedDialog")
                                                                    : QStringLiteral("upToDateDialog"));
        auto *heading = new QLabel(request.heading);
        heading->setObjectName(QStringLiteral("heading"));
        heading->setWordWrap(true);
        if (request.kind == FreshCheckPrompt::CheckFailed) {
            layout->addWidget(heading);
            QPlainTextEdit *errors = readOnlyEdit(request.text);
            errors->setObjectName(QStringLiteral("errorText"));
            layout->addWidget(errors, 1);
            resize(460, 220);
        } else {
            heading->setAlignment(Qt::AlignCenter);
            layout->addStretch(1);
            layout->addWidget(heading);
            layout->addStretch(1);
            resize(430, 150);
        }
        layout->addWidget(m_checkBox);
        defaultButton = new QPushButton(QStringLiteral("OK"));
        defaultButton->setMinimumWidth(80);
        buttons->addStretch(1);
        buttons->addWidget(defaultButton);
        buttons->addStretch(1);
    }
    defaultButton->setObjectName(QStringLiteral("acceptButton"));
    // Makes Enter trigger this button.
    defaultButton->setDefault(true);
    connect(defaultButton, &QPushButton::clicked, this, [this] {
        m_button = FreshCheckPrompt::Accepted;
        accept();
    });
    layout->addLayout(buttons);
    // Has to wait until the check box has been added to the dialog's layout, which gives it its
    // parent. Showing it without a parent would open it as a window of its own.
    m_checkBox->setVisible(request.checkBoxVisible);
    defaultButton->setFocus();
}

FreshCheckPrompt::Answer FreshCheckDialog::run()
{
    // Resets the choice, so a button pressed in an earlier run() cannot be returned again.
    m_button = FreshCheckPrompt::Closed;
    exec();
    FreshCheckPrompt::Answer answer;
    answer.button = m_button;
    // isHidden() reports only an explicit hide. isVisible() would be false here in every case,
    // because the dialog itself has closed by now.
    answer.checked = !m_checkBox->isHidden() && m_checkBox->isChecked();
    return answer;
}
