/*
 * Puts the program's questions to the user: message boxes, file dialogs and a notice shown during
 * long work. The convenience calls pack their arguments into a request and pass it to message() or
 * files(), which let an installed handler answer in place of a real window. Messages first pass a
 * filter that can swallow them. The filter and handlers are process-wide state, so they must be
 * set before the first call they are meant to catch. possibleAnswers() and closingAnswer() work
 * out from a request alone what the real box could return, so an answer can be chosen without
 * opening one.
 */
#include "hnxprompt.h"
#include "hnxtitleroom.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>
#include <QRegularExpression>

namespace
{
// Held as a function-local static and handed out by reference: it exists from the first use,
// whatever the order in which other statics are set up, and the setter assigns through the same
// reference. It starts empty, which message() takes as a sign to open the real box.
HNXPrompt::MessageHandler &messageHandler()
{
    static HNXPrompt::MessageHandler handler;
    return handler;
}
HNXPrompt::MessageFilter &messageFilter()
{
    static HNXPrompt::MessageFilter filter;
    return filter;
}
HNXPrompt::FileHandler &fileHandler()
{
    static HNXPrompt::FileHandler handler;
    return handler;
}

// Shared path of the four standard kinds. The request's remaining fields keep their defaults, so a
// caller needing a check box or informative text fills a request itself and calls message().
QMessageBox::StandardButton standard(HNXMessageRequest::Kind kind, QWidget *parent, const QString &title,
                                     const QString &text, QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton)
{
    HNXMessageRequest r;
    r.kind = kind;
    r.parent = parent;
    r.title = title;
    r.text = text;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    return static_cast<QMessageBox::StandardButton>(HNXPrompt::message(r));
}
} // namespace

// The filter is asked before the handler, so a message it swallows reaches neither handler nor
// screen. The caller still gets an answer: the escape index for a custom box, otherwise Ok, even
// where Ok is not among the buttons offered.
int HNXPrompt::message(const HNXMessageRequest &request)
{
    if (messageFilter() && messageFilter()(request))
        return request.kind == HNXMessageRequest::Custom ? request.escapeCustomButton : int(QMessageBox::Ok);
    if (messageHandler())
        return messageHandler()(request);
    return runMessageBox(request);
}

QStringList HNXPrompt::files(const HNXFileRequest &request)
{
    if (fileHandler())
        return fileHandler()(request);
    return runFileDialog(request);
}

// An empty handler brings the real message box back.
void HNXPrompt::setMessageHandler(MessageHandler handler)
{
    messageHandler() = std::move(handler);
}
void HNXPrompt::setMessageFilter(MessageFilter filter)
{
    messageFilter() = std::move(filter);
}
void HNXPrompt::setFileHandler(FileHandler handler)
{
    fileHandler() = std::move(handler);
}

QMessageBox::StandardButton HNXPrompt::information(QWidget *parent, const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
{
    return standard(HNXMessageRequest::Information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton HNXPrompt::warning(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    return standard(HNXMessageRequest::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton HNXPrompt::critical(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    return standard(HNXMessageRequest::Critical, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton HNXPrompt::question(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    return standard(HNXMessageRequest::Question, parent, title, text, buttons, defaultButton);
}

// The answer is an index into the button list, not a StandardButton value: with {"Save",
// "Discard"}, 1 means "Discard". defaultButton and escapeButton are indexes of the same kind, and
// one outside the list sets no such button.
int HNXPrompt::custom(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                      const QStringList &buttons, int defaultButton, int escapeButton)
{
    HNXMessageRequest r;
    r.kind = HNXMessageRequest::Custom;
    r.parent = parent;
    r.icon = icon;
    r.title = title;
    r.text = text;
    r.customButtons = buttons;
    r.defaultCustomButton = defaultButton;
    r.escapeCustomButton = escapeButton;
    return message(r);
}

namespace
{
QStringList askFiles(HNXFileRequest::Kind kind, QWidget *parent, const QString &caption, const QString &dir,
                     const QString &filter, QString *selectedFilter, QFileDialog::Options options)
{
    // Filled by position, so the values must stay in the order in which HNXFileRequest declares
    // its members. selectedFilter goes in twice: its text as the filter to preselect, and the
    // pointer as the place for the one chosen.
    HNXFileRequest r{kind,    parent,        caption, dir, filter, selectedFilter ? *selectedFilter : QString(),
                     options, selectedFilter};
    return HNXPrompt::files(r);
}
// A cancelled dialog, an empty list here, becomes a null string for callers that expect a single
// path.
QString first(const QStringList &list)
{
    return list.isEmpty() ? QString() : list.first();
}
} // namespace

QString HNXPrompt::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                                   QString *selectedFilter, QFileDialog::Options options)
{
    return first(askFiles(HNXFileRequest::OpenFile, parent, caption, dir, filter, selectedFilter, options));
}

QStringList HNXPrompt::getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                        const QString &filter, QString *selectedFilter, QFileDialog::Options options)
{
    return askFiles(HNXFileRequest::OpenFiles, parent, caption, dir, filter, selectedFilter, options);
}

QString HNXPrompt::singleSuffix(const QString &filter)
{
    // "Merkfolio (*.mf2)": one name filter with one pattern of the form *.suffix.
    if (filter.contains(QLatin1String(";;")))
        return QString();
    // The suffix is letters and digits alone, and nothing may follow the closing bracket.
    // "Merkfolio (*.mf2)" gives "mf2", while "Images (*.png *.jpg)", "All (*)" and "Archive
    // (*.tar.gz)" give an empty string, so no suffix is forced on the name.
    static const QRegularExpression single(QStringLiteral("^[^(]*\\(\\s*\\*\\.([A-Za-z0-9]+)\\s*\\)\\s*$"));
    const QRegularExpressionMatch match = single.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString HNXPrompt::withDefaultSuffix(const QString &path, const QString &filter)
{
    // Any dot in the file name counts as a suffix, but dots in folder names do not. With "mf2",
    // "/a.b/notes" becomes "/a.b/notes.mf2", while "notes.v2" stays as typed. A path that already
    // has its suffix therefore passes unchanged, and an empty one, from a cancelled dialog, stays
    // empty.
    const QString suffix = singleSuffix(filter);
    if (path.isEmpty() || suffix.isEmpty() || QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    return path + QLatin1Char('.') + suffix;
}

QString HNXPrompt::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                                   QString *selectedFilter, QFileDialog::Options options)
{
    // A dialog for one file type writes that type: a name typed without a suffix gets it, as the
    // file manager and our own open dialogs only show files with it.
    return withDefaultSuffix(
        first(askFiles(HNXFileRequest::SaveFile, parent, caption, dir, filter, selectedFilter, options)), filter);
}

QString HNXPrompt::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                                        QFileDialog::Options options)
{
    return first(askFiles(HNXFileRequest::Directory, parent, caption, dir, QString(), nullptr, options));
}

// The values message() can return for the real box: list indexes for a custom request,
// StandardButton values for the others. The result is never empty.
QList<int> HNXPrompt::possibleAnswers(const HNXMessageRequest &request)
{
    QList<int> answers;
    if (request.kind == HNXMessageRequest::Custom) {
        for (int i = 0; i < request.customButtons.size(); ++i)
            answers << i;
        // A box without buttons gets Ok, which is none of them.
        if (answers.isEmpty() || request.closesWithoutChoice)
            answers << -1;
        return answers;
    }
    // Each standard button is one bit, so doubling the value visits them in ascending order. Ok |
    // Cancel (0x400 | 0x400000) yields Ok, then Cancel.
    for (int button = QMessageBox::FirstButton; button <= QMessageBox::LastButton; button <<= 1)
        if (request.buttons & button)
            answers << button;
    if (answers.isEmpty())
        answers << int(QMessageBox::Ok); // QMessageBox adds it
    return answers;
}

// Finds what closing the box by Escape or its close button would answer. False means closing gives
// no answer; *answer is then left untouched, so the caller must check the return value first.
bool HNXPrompt::closingAnswer(const HNXMessageRequest &request, int *answer)
{
    const QList<int> answers = possibleAnswers(request);
    if (request.kind == HNXMessageRequest::Custom) {
        // closesWithoutChoice outranks a valid escape index. After both, a sole possible answer is
        // taken: 0 for a single button, -1 for a request without buttons.
        if (request.closesWithoutChoice)
            *answer = -1;
        else if (request.escapeCustomButton >= 0 && request.escapeCustomButton < request.customButtons.size())
            *answer = request.escapeCustomButton;
        else if (answers.size() == 1)
            *answer = answers.first();
        else
            return false;
        return true;
    }
    // QMessageBox's own choice of the escape button: Cancel, the only button, the only one that
    // rejects, the only one that says no; without one it ignores Escape and the close button.
    if (answers.contains(int(QMessageBox::Cancel)) || answers.size() == 1) {
        *answer = answers.size() == 1 ? answers.first() : int(QMessageBox::Cancel);
        return true;
    }
    // The rejecting pair is tried before the pair that says no, and a pair counts when exactly one
    // of its buttons is present. Yes | No gives No, Abort | Retry | Ignore gives Abort, but Yes |
    // No | NoToAll is ambiguous and ends in false.
    const QList<QList<int>> roles{{QMessageBox::Close, QMessageBox::Abort}, {QMessageBox::No, QMessageBox::NoToAll}};
    for (const QList<int> &role : roles) {
        QList<int> found;
        for (int button : role)
            if (answers.contains(button))
                found << button;
        if (found.size() == 1) {
            *answer = found.first();
            return true;
        }
    }
    return false;
}

// Looks at the message handler alone; a file handler or a message filter does not count.
bool HNXPrompt::isScripted()
{
    return bool(messageHandler());
}

int HNXPrompt::runMessageBox(const HNXMessageRequest &r)
{
    QMessageBox box(r.parent);
    box.setWindowTitle(r.title);
    // Without this Qt guesses the format, and text that looks like markup would be rendered as
    // rich text.
    if (r.plainText)
        box.setTextFormat(Qt::PlainText);
    box.setText(r.text);
    if (r.selectableText)
        box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (!r.informativeText.isEmpty())
        box.setInformativeText(r.informativeText);
    switch (r.kind) {
    case HNXMessageRequest::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case HNXMessageRequest::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case HNXMessageRequest::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case HNXMessageRequest::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case HNXMessageRequest::Custom:
        box.setIcon(r.icon);
        break;
    case HNXMessageRequest::Notice:
        box.setIcon(QMessageBox::Information);
        break;
    }
    QCheckBox *checkBox = nullptr;
    if (!r.checkBoxText.isEmpty()) {
        checkBox = new QCheckBox(r.checkBoxText, &box);
        // checkBoxChecked serves both ways: it gives the initial state and receives the final one.
        // When it is null the box starts unchecked and the user's choice is not reported.
        checkBox->setChecked(r.checkBoxChecked && *r.checkBoxChecked);
        box.setCheckBox(checkBox);
    }
    // Must run after exec() and before the box goes out of scope, since the box owns the check
    // box. The state is written back whichever button closed the box.
    auto keepCheckBox = [&] {
        if (checkBox && r.checkBoxChecked)
            *r.checkBoxChecked = checkBox->isChecked();
    };
    // The box measures its width from its contents (its layout is complete by now); an empty row
    // as wide as the title bar needs keeps the window manager from cutting the title.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(HNXTitleRoom::widthFor(r.title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    if (r.kind != HNXMessageRequest::Custom) {
        box.setStandardButtons(r.buttons);
        // NoButton leaves the choice of the default button to Qt.
        if (r.defaultButton != QMessageBox::NoButton)
            box.setDefaultButton(r.defaultButton);
        const int answer = box.exec();
        keepCheckBox();
        return answer;
    }
    QList<QPushButton *> pushButtons;
    for (const QString &text : r.customButtons)
        pushButtons << box.addButton(text, QMessageBox::ActionRole);
    if (r.defaultCustomButton >= 0 && r.defaultCustomButton < pushButtons.size())
        box.setDefaultButton(pushButtons.at(r.defaultCustomButton));
    // All custom buttons carry ActionRole, which tells Qt nothing about which one cancels, so with
    // several buttons the escape button must be named here.
    if (r.escapeCustomButton >= 0 && r.escapeCustomButton < pushButtons.size())
        box.setEscapeButton(pushButtons.at(r.escapeCustomButton));
    box.exec();
    keepCheckBox();
    // The pointer is merely compared, so the cast also holds for a button that is not in the list,
    // such as the Ok that Qt adds to a box without buttons; indexOf() then gives -1.
    return pushButtons.indexOf(static_cast<QPushButton *>(box.clickedButton()));
}

QStringList HNXPrompt::runFileDialog(const HNXFileRequest &r)
{
    // Worked on as a copy, so that the caller's filter changes only once something was chosen.
    QString selected = r.selectedFilter;
    QStringList result;
    switch (r.kind) {
    case HNXFileRequest::OpenFile:
        result << QFileDialog::getOpenFileName(r.parent, r.caption, r.directory, r.filter, &selected, r.options);
        break;
    case HNXFileRequest::OpenFiles:
        result = QFileDialog::getOpenFileNames(r.parent, r.caption, r.directory, r.filter, &selected, r.options);
        break;
    case HNXFileRequest::SaveFile: {
        // Built by hand rather than by QFileDialog::getSaveFileName so that the dialog itself adds
        // the suffix and its overwrite question names the file that will really be written.
        QFileDialog dialog(r.parent, r.caption, r.directory, r.filter);
        // Options come first, as Qt asks for them to be set before the dialog's other properties.
        dialog.setOptions(r.options);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(singleSuffix(r.filter));
        if (!selected.isEmpty())
            dialog.selectNameFilter(selected);
        if (dialog.exec() == QDialog::Accepted) {
            selected = dialog.selectedNameFilter();
            result << dialog.selectedFiles().value(0);
        }
        break;
    }
    case HNXFileRequest::Directory:
        result << QFileDialog::getExistingDirectory(r.parent, r.caption, r.directory, r.options);
        break;
    }
    // A cancelled single-path dialog has put an empty string into the list; removing it makes
    // cancelling look the same for every kind, an empty list.
    result.removeAll(QString());
    if (r.selectedFilterResult && !result.isEmpty())
        *r.selectedFilterResult = selected;
    return result;
}

HNXBusyNotice::HNXBusyNotice(QWidget *parent, const QString &title, const QString &text)
{
    // With a handler installed no window opens: the handler is told of the notice and its answer
    // is dropped, as there is nothing to choose. This calls the handler directly, so the message
    // filter is not asked.
    if (messageHandler()) {
        HNXMessageRequest r;
        r.kind = HNXMessageRequest::Notice;
        r.parent = parent;
        r.title = title;
        r.text = text;
        r.buttons = QMessageBox::NoButton;
        messageHandler()(r);
        return;
    }
    m_box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
    // Non-modal and shown without exec(), so the constructor returns and the caller's work runs
    // while the notice stands. User input is held back during the repaint, so a click cannot start
    // something else in between.
    m_box->setModal(false);
    m_box->show();
    // Let it paint before the work starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The notice stands as long as this object lives, so its scope must enclose the work it announces.
HNXBusyNotice::~HNXBusyNotice()
{
    if (m_box) {
        m_box->close();
        delete m_box;
    }
}
