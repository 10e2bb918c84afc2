#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Every message box, question and file dialog of the program goes through here, so that a
// test can answer it and read what was asked instead of blocking on a modal window.
struct HNXMessageRequest {
    // Notice: a box without buttons shown while a long operation runs (see HNXBusyNotice).
    enum Kind { Information, Warning, Critical, Question, Custom, Notice };
    Kind kind = Information;
    QWidget *parent = nullptr;
    QString title;
    QString text;
    QString informativeText;
    // The texts are shown as they stand, never read as rich text (texts from outside the program).
    bool plainText = false;
    // The text can be selected with the mouse and copied (a path the user has to find by hand).
    bool selectableText = false;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Kind Custom: the button texts in order; the answer is the index of the chosen one
    // (or -1 when the box was closed without a choice).
    QStringList customButtons;
    int defaultCustomButton = 0;
    int escapeCustomButton = -1;
    // Kind Custom: a dialog of its own put to the handler as a box (see HNXPrompt::isScripted());
    // like any dialog, Escape closes it without a choice (-1).
    bool closesWithoutChoice = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // A check box under the text ("do not show again"): shown when the text is not empty;
    // its state when the box closes is written through checkBoxChecked (also by test handlers).
    QString checkBoxText;
    bool *checkBoxChecked = nullptr;
};

struct HNXFileRequest {
    enum Kind { OpenFile, OpenFiles, SaveFile, Directory };
    Kind kind = OpenFile;
    QWidget *parent = nullptr;
    QString caption;
    QString directory;
    QString filter;
    QString selectedFilter;
    QFileDialog::Options options;
    // Where the filter the user ended with is written back (the dialog or a test handler may set it).
    QString *selectedFilterResult = nullptr;
};

class HNXPrompt
{
    friend class HNXBusyNotice;

public:
    // Returns a QMessageBox::StandardButton, or for Custom the index of the chosen button.
    using MessageHandler = std::function<int(const HNXMessageRequest &)>;
    // Sees every message before it is shown; true when it has dealt with it (the message is then
    // not shown and answered as if closed without a choice).
    using MessageFilter = std::function<bool(const HNXMessageRequest &)>;
    // Returns the chosen paths; empty when cancelled.
    using FileHandler = std::function<QStringList(const HNXFileRequest &)>;

    static int message(const HNXMessageRequest &request);
    static QStringList files(const HNXFileRequest &request);

    static QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Yes |
                                                                                       QMessageBox::No,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // A box with buttons of its own texts; returns the index of the chosen button, -1 if none.
    static int custom(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                      const QStringList &buttons, int defaultButton = 0, int escapeButton = -1);

    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
                                   const QString &filter = QString(), QString *selectedFilter = nullptr,
                                   QFileDialog::Options options = {});
    static QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir = QString(),
                                        const QString &filter = QString(), QString *selectedFilter = nullptr,
                                        QFileDialog::Options options = {});
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
                                   const QString &filter = QString(), QString *selectedFilter = nullptr,
                                   QFileDialog::Options options = {});
    static QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir = QString(),
                                        QFileDialog::Options options = QFileDialog::ShowDirsOnly);

    // The suffix of a save-dialog filter that names one file type ("PDF (*.pdf)" gives "pdf"), else
    // empty; a chosen name without any suffix gets it.
    static QString singleSuffix(const QString &filter);
    static QString withDefaultSuffix(const QString &path, const QString &filter);

    // Replace the real dialogs (tests); an empty function restores them.
    static void setMessageHandler(MessageHandler handler);
    static void setFileHandler(FileHandler handler);
    static void setMessageFilter(MessageFilter filter);
    // The answers the box of a request can give, as message() returns them: its buttons (Ok for a
    // box without any), for Custom the indexes of its buttons.
    static QList<int> possibleAnswers(const HNXMessageRequest &request);
    // What closing the box (Escape, its window's close button) answers: the escape button as
    // QMessageBox finds it. False when the box cannot be closed without a choice.
    static bool closingAnswer(const HNXMessageRequest &request, int *answer);

    // Whether a test handler answers the message boxes; dialogs of their own (not built from a
    // message box) then put their question to it instead of showing themselves.
    static bool isScripted();

private:
    static int runMessageBox(const HNXMessageRequest &request);
    static QStringList runFileDialog(const HNXFileRequest &request);
};

// A non-modal box without buttons that stands while a long operation runs and closes when
// this object goes out of scope. Under a test handler it is only recorded.
class HNXBusyNotice
{
public:
    HNXBusyNotice(QWidget *parent, const QString &title, const QString &text);
    ~HNXBusyNotice();
    HNXBusyNotice(const HNXBusyNotice &) = delete;
    HNXBusyNotice &operator=(const HNXBusyNotice &) = delete;

private:
    QMessageBox *m_box = nullptr;
};
