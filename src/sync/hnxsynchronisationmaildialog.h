#pragma once

#include <QDialog>
#include <QString>

class HNXDocument;
class QLineEdit;
class QPushButton;
class QTextEdit;
class HNXSetting;

// The mail that carries the diary file or its master-data file to the site managers' devices:
// recipients kept in the diary, subject and text kept as templates in the settings. The dialog
// closes as accepted only when the mail reached the mail program, so that the caller counts the
// export as done only then.
class HNXSynchronisationMailDialog : public QDialog
{
    Q_OBJECT

public:
    // What is attached; every other value is taken as MasterData.
    enum SyncMailKind { Document = 1, MasterData = 2 };

    HNXSynchronisationMailDialog(HNXDocument *document, const QString &attachmentPath, int kind, QWidget *parent);

    static QString defaultSubject(int kind);
    static QString defaultText(int kind);

public slots:
    void slotSendButton();
    void slotCancelButton();
    void slot_pbResetTextButton();

private:
    QString loadRecipients();
    bool validateRecipients();
    bool storeRecipients();
    void resetTexts();
    bool sendMail();
    // Stores an edited field as the template of its key when it still names the attachment
    // and the time stamp.
    void storeTemplate(const HNXSetting &key, const QString &edited, const QString &initial);
    bool isDocumentKind() const { return kind == Document; }

    HNXDocument *document;
    QString attachmentPath;
    int kind;
    QString loadedRecipients;
    QString initialSubject;
    QString initialText;
    QString timeStamp;
    QString attachmentName;

    QLineEdit *lineEditRecipients;
    QLineEdit *lineEditSubject;
    QTextEdit *textEditContent;
    QPushButton *pbResetTextButton;
    QPushButton *pushButtonSend;
    QPushButton *pushButtonCancel;
};
