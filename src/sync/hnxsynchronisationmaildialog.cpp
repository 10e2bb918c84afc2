/*
 * Lets the user write and send the mail that carries an exported diary or its master data as
 * attachment. The constructor fills subject and text from templates in the settings, or from
 * standard texts, and the recipients from the diary's meta table. Sending checks the recipients,
 * stores what was edited and then hands the mail over; the dialog closes as accepted only if that
 * succeeds. The attachment name and time stamp are fixed when the dialog opens, because edited
 * texts are turned back into templates by searching for exactly these strings.
 */
#include "hnxsynchronisationmaildialog.h"

#include "hnxdocument.h"
#include "hnxmaillauncher.h"
#include "hnxprompt.h"
#include "hnxsetting.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{
// Key of the row in the diary's meta table: the recipients travel with the diary, while the text
// templates lie in the program settings.
const char *const RecipientsKey = "synchronisationMailRecipients";

QStringList splitRecipients(const QString &text)
{
    // Empty pieces are dropped but blanks are kept: "a;;b, c" gives "a", "b" and " c". The callers
    // trim each piece themselves.
    return text.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts);
}

// A template filled with the attachment name (%1) and the time stamp (%2); both in one pass,
// so that a "%" in the file name is never taken for a placeholder.
QString expand(const QString &pattern, const QString &name, const QString &stamp)
{
    // Without any "%" there is nothing to fill in, and arg() would print a warning about missing
    // placeholders.
    if (!pattern.contains(QLatin1Char('%')))
        return pattern;
    return pattern.arg(name, stamp);
}
} // namespace

// Any kind other than Document is stored as MasterData. In the body the names attachmentPath and
// kind mean the parameters, not the members; the standard texts still fit, since they also test
// for Document alone.
HNXSynchronisationMailDialog::HNXSynchronisationMailDialog(HNXDocument *document, const QString &attachmentPath,
                                                           int kind, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), document(document),
      attachmentPath(attachmentPath), kind(kind == Document ? Document : MasterData)
{
    setWindowTitle(tr("E-Mail zur Synchronisation"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Empfänger der E-Mail:"), this));
    lineEditRecipients = new QLineEdit(this);
    lineEditRecipients->setObjectName(QStringLiteral("lineEditRecipients"));
    lineEditRecipients->setToolTip(tr("Hier die E-Mail-Adressen der Bauleiter eingeben.\nMehrere Empfänger mit "
                                      "Komma oder Semikolon trennen."));
    layout->addWidget(lineEditRecipients);
    layout->addSpacing(10);
    layout->addWidget(new QLabel(tr("Betreff der E-Mail:"), this));
    lineEditSubject = new QLineEdit(this);
    lineEditSubject->setObjectName(QStringLiteral("lineEditSubject"));
    lineEditSubject->setToolTip(tr("Hier den Betreff der E-Mail eingeben."));
    layout->addWidget(lineEditSubject);
    layout->addSpacing(10);
    auto *textRow = new QHBoxLayout;
    textRow->addWidget(new QLabel(tr("Inhalt der E-Mail:"), this));
    textRow->addStretch();
    pbResetTextButton = new QPushButton(tr("Standardtext wiederherstellen"), this);
    pbResetTextButton->setObjectName(QStringLiteral("pbResetTextButton"));
    textRow->addWidget(pbResetTextButton);
    layout->addLayout(textRow);
    textEditContent = new QTextEdit(this);
    textEditContent->setObjectName(QStringLiteral("textEditContent"));
    // The content is sent, compared and stored as plain text, so formatting pasted into the field
    // would be lost anyway.
    textEditContent->setAcceptRichText(false);
    textEditContent->setToolTip(tr("Hier den Text der E-Mail eingeben."));
    layout->addWidget(textEditContent);
    layout->addSpacing(10);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    pushButtonSend = new QPushButton(tr("Senden"), this);
    pushButtonSend->setObjectName(QStringLiteral("pushButtonSend"));
    // Enter in one of the line edits sends the mail; in the text field it stays a line break.
    pushButtonSend->setDefault(true);
    buttonRow->addWidget(pushButtonSend);
    pushButtonCancel = new QPushButton(tr("Abbrechen"), this);
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    buttonRow->addWidget(pushButtonCancel);
    layout->addLayout(buttonRow);

    // At least 420 x 350, more where the texts need it (fonts differ from desktop to desktop).
    setMinimumSize(minimumSizeHint().expandedTo(QSize(420, 350)));
    resize(minimumSize());

    connect(pushButtonSend, &QPushButton::clicked, this, &HNXSynchronisationMailDialog::slotSendButton);
    connect(pushButtonCancel, &QPushButton::clicked, this, &HNXSynchronisationMailDialog::slotCancelButton);
    connect(pbResetTextButton, &QPushButton::clicked, this, &HNXSynchronisationMailDialog::slot_pbResetTextButton);

    attachmentName = QFileInfo(attachmentPath).fileName();
    // Taken once and kept. storeTemplate() looks for this very string in the edited text, and a
    // time read again at sending would not be found there.
    timeStamp = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);

    const HNXSetting &subjectKey =
        isDocumentKind() ? HNXSettingKeys::mailSubject4DatabaseExport : HNXSettingKeys::mailSubject4MasterDataExport;
    const HNXSetting &textKey =
        isDocumentKind() ? HNXSettingKeys::mailContent4DatabaseExport : HNXSettingKeys::mailContent4MasterDataExport;
    // A template that is not set, or is set to an empty text, falls back to the standard text; the
    // same holds for the content below.
    initialSubject = expand(subjectKey.toString(), attachmentName, timeStamp);
    if (initialSubject.isEmpty())
        initialSubject = expand(defaultSubject(kind), attachmentName, timeStamp);
    initialText = expand(textKey.toString(), attachmentName, timeStamp);
    if (initialText.isEmpty())
        initialText = expand(defaultText(kind), attachmentName, timeStamp);
    lineEditSubject->setText(initialSubject);
    lineEditSubject->setCursorPosition(0);
    textEditContent->setPlainText(initialText);
    // Compare later edits with the text as the field gives it back.
    initialText = textEditContent->toPlainText();

    // Kept beside the field so that sending writes to the diary only when the recipients were
    // edited.
    loadedRecipients = loadRecipients();
    lineEditRecipients->setText(loadedRecipients);
    lineEditRecipients->setCursorPosition(0);
}

// %1 stands for the attachment name and %2 for the time stamp; expand() fills both.
QString HNXSynchronisationMailDialog::defaultSubject(int kind)
{
    return kind == Document ? tr("Velquist Synchronisation: %1 vom %2 Uhr")
                            : tr("Velquist Synchronisation: %1 Stammdaten vom %2 Uhr");
}

QString HNXSynchronisationMailDialog::defaultText(int kind)
{
    return kind == Document
               ? tr("Sehr geehrte Damen und Herren,\n\nanbei befindet sich das Velquist Merkfolio %1 vom %2 Uhr zur "
                    "Synchronisation mit anderen Geräten und Weiterbearbeitung.\n\nMit freundlichen Grüßen\n\nDie "
                    "Bauleitung")
               : tr("Sehr geehrte Damen und Herren,\n\nanbei befinden sich die aktuellen Stammdaten für das Velquist "
                    "Merkfolio %1 vom %2 Uhr zur Synchronisation mit anderen Geräten.\n\nMit freundlichen "
                    "Grüßen\n\nDie Bauleitung");
}

// A missing row and a failed query both give an empty string, so the dialog opens with an empty
// field.
QString HNXSynchronisationMailDialog::loadRecipients()
{
    QSqlQuery query(HNXDocument::database());
    query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = :key"));
    query.bindValue(QStringLiteral(":key"), QLatin1String(RecipientsKey));
    if (query.exec() && query.next())
        return query.value(0).toString();
    return QString();
}

// True means sending may go on: either every piece fits the pattern or the user chose to ignore
// the misfits. An empty field has no pieces and passes without a question.
bool HNXSynchronisationMailDialog::validateRecipients()
{
    // Built once for all calls. Only ASCII letters and digits with single separators between them
    // fit, and the last part must have 2 to 6 letters. An ending of 7 letters is therefore listed
    // as failing, and the user can still go on with "Ignorieren".
    static const QRegularExpression pattern(QStringLiteral(
        "^([0-9a-zA-Z]+[-._+])*[0-9a-zA-Z]+@[0-9a-zA-Z]+([-.][0-9a-zA-Z]+)*([0-9a-zA-Z]*[.])[a-zA-Z]{2,6}$"));
    QStringList failing;
    for (const QString &piece : splitRecipients(lineEditRecipients->text()))
        if (!pattern.match(piece.trimmed()).hasMatch())
            failing << piece.trimmed();
    if (failing.isEmpty())
        return true;
    QString text = tr("Folgende Empfänger sind keine gültigen E-Mail Adressen\n\n");
    for (const QString &piece : failing)
        text += piece + QLatin1Char('\n');
    // Positions in the button list below. Correcting is both the default and the Escape answer, so
    // closing the box leads back to the dialog and sends nothing.
    const int ignore = 0;
    const int correct = 1;
    return HNXPrompt::custom(hnxMessageParent(), QMessageBox::Question, tr("E-Mail Empfänger fehlerhaft"), text,
                             {tr("Ignorieren"), tr("Korrigieren")}, correct, correct) == ignore;
}

// Writes the field as typed into the meta table, as an update when the key exists and as an insert
// otherwise. Returns false after telling the user about a database error.
bool HNXSynchronisationMailDialog::storeRecipients()
{
    QSqlDatabase db = HNXDocument::database();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM meta WHERE key = :key"));
    query.bindValue(QStringLiteral(":key"), QLatin1String(RecipientsKey));
    bool exists = false;
    if (query.exec() && query.next())
        exists = query.value(0).toInt() > 0;
    // A failed count leaves its error in the query: the write is skipped, and the check below
    // reports either failure.
    if (!query.lastError().isValid()) {
        query.prepare(exists ? QStringLiteral("UPDATE meta SET value = :recipients WHERE key = :key")
                             : QStringLiteral("INSERT INTO meta (key, value) VALUES (:key, :recipients)"));
        // Both statements use the same two placeholder names, so the bindings fit whichever was
        // prepared.
        query.bindValue(QStringLiteral(":recipients"), lineEditRecipients->text());
        query.bindValue(QStringLiteral(":key"), QLatin1String(RecipientsKey));
        query.exec();
    }
    if (query.lastError().isValid()) {
        HNXPrompt::warning(nullptr, QStringLiteral("Datenbankfehler"), query.lastError().text());
        return false;
    }
    // The recipients are part of the diary, so a successful write counts as a change that still
    // has to be saved.
    g_documentModified = true;
    return true;
}

void HNXSynchronisationMailDialog::storeTemplate(const HNXSetting &key, const QString &edited, const QString &initial)
{
    // An unchanged text is not written. One that lacks the name or the stamp serves for this mail
    // but is not kept as template. The name must not be empty, because contains() is true for an
    // empty string and replace() would then put %1 between all characters.
    if (edited == initial || attachmentName.isEmpty() || !edited.contains(attachmentName) ||
        !edited.contains(timeStamp))
        return;
    QString pattern = edited;
    pattern.replace(attachmentName, QStringLiteral("%1"));
    pattern.replace(timeStamp, QStringLiteral("%2"));
    key.setValue(pattern);
}

// The order matters: nothing is stored before the recipients are accepted, and everything is
// stored before sending, so the edits are kept even if the mail program fails.
void HNXSynchronisationMailDialog::slotSendButton()
{
    if (!validateRecipients())
        return;
    if (lineEditRecipients->text() != loadedRecipients)
        storeRecipients(); // a failure was told; the mail still goes out
    // sendMail() takes the recipients from this member and not from the field, so it has to be
    // current before the call.
    loadedRecipients = lineEditRecipients->text();

    // Subject and content are judged separately: one can become a new template while the other
    // stays as it was.
    storeTemplate(isDocumentKind() ? HNXSettingKeys::mailSubject4DatabaseExport
                                   : HNXSettingKeys::mailSubject4MasterDataExport,
                  lineEditSubject->text(), initialSubject);
    storeTemplate(isDocumentKind() ? HNXSettingKeys::mailContent4DatabaseExport
                                   : HNXSettingKeys::mailContent4MasterDataExport,
                  textEditContent->toPlainText(), initialText);

    // The export counts as done only when the mail reached the mail program; otherwise the
    // dialog stays open to try again or to cancel.
    if (sendMail())
        accept();
}

void HNXSynchronisationMailDialog::slotCancelButton()
{
    reject();
}

void HNXSynchronisationMailDialog::slot_pbResetTextButton()
{
    if (HNXPrompt::question(this, tr("E-Mail zurücksetzen"),
                            tr("Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?"),
                            QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        resetTexts();
}

// Changes just the two fields; the recipients and the stored templates stay. The initial texts are
// not touched either, so sending after a reset sees a difference from a loaded custom template and
// stores the standard text in its place.
void HNXSynchronisationMailDialog::resetTexts()
{
    lineEditSubject->setText(expand(defaultSubject(kind), attachmentName, timeStamp));
    lineEditSubject->setCursorPosition(0);
    textEditContent->setPlainText(expand(defaultText(kind), attachmentName, timeStamp));
}

// Returns whether the mail was handed over, on which slotSendButton() decides to close the dialog.
// The user is told about a failure by report().
bool HNXSynchronisationMailDialog::sendMail()
{
    HNXMailMessage message;
    message.subject = lineEditSubject->text();
    message.body = textEditContent->toPlainText();
    for (const QString &piece : splitRecipients(loadedRecipients))
        if (!piece.trimmed().isEmpty())
            message.to << piece.trimmed();
    message.attachments << HNXMailAttachment{attachmentPath, attachmentName};
    return HNXMailLauncher::report(hnxMessageParent(), HNXMailLauncher::send(message));
}
