#pragma once

#include <QLineEdit>

class HNXDiaryFolder;
class HNXDocument;
class QToolButton;

// The cell editor of a report table's document column: it copies a chosen document into the
// folder "<diary>_files" beside the diary under a numbered name, opens it, or removes it (the
// file goes with the next save). The cell holds only the file name.
class HNXFileLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    HNXFileLineEdit(QWidget *parent, bool openOnly);

    // The attachment folder of a diary file, in native separators.
    static QString attachmentFolder(const QString &diaryPath);
    // A cell text that names a file inside the attachment folder: no path, no parent folder.
    static bool isPlainAttachmentName(const QString &name);
    // The attachment's path for a cell text; empty when the text is not a plain file name (a
    // diary from elsewhere must not reach files outside its folder).
    static QString attachmentPath(const QString &diaryPath, const QString &name);

public slots:
    void completer_clicked();
    void opener_clicked();
    void remover_clicked();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *makeButton(const char *name, const QString &toolTip, const char *icon);
    void showButtons();
    void focusBack();
    // False (focus given back) without a document, a diary path or a text; else the file's path,
    // empty when the text is no plain name.
    bool attachedFile(QString *path);
    // The attachment folder, made when missing, held by its door; a box says why when it cannot
    // be used (an invalid door comes back).
    HNXDiaryFolder attachmentDoor(const QString &diaryPath);
    int readCounter(const HNXDiaryFolder &folder);
    void writeCounter(const HNXDiaryFolder &folder, int number);

    QToolButton *chooseButton = nullptr;
    QToolButton *openButton = nullptr;
    QToolButton *removeButton = nullptr;
    bool dialogOpen = false;
};
