/*
 * Edits one attachment name in a read-only line edit with small tool buttons inside its frame.
 * Choosing a file leads through the remembered file dialog, the checked attachment folder, the
 * counter and a copy under a numbered name, and only then is the text set. Opening and removing go
 * the other way: attachedFile turns the text back into a path through attachmentPath, which yields
 * nothing for a text that is no plain name. The slots depend on the global currentDocument and its
 * file path, and call showButtons after changing the text, since the visible buttons follow from
 * whether it is empty.
 */
#include "hnxfilelineedit.h"

#include "hnxdesktop.h"
#include "hnxdiaryfolder.h"
#include "hnxdocument.h"
#include "hnxfiledialogs.h"
#include "hnxlockfile.h"
#include "hnxoutputfile.h"
#include "hnxprompt.h"
#include "hnxregularfile.h"
#include "hnxshell.h"
#include "hnxsystemerror.h"

#include <QDataStream>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QStyle>
#include <QToolButton>

#include <cerrno>
#include <unistd.h>

namespace
{
const QString kCounterFile = QStringLiteral("counter.txt");
const int kButtonWidth = 14;
const qint64 kCounterBytes = 4096;

// Why the chosen file was not read: what lies there when it is no regular file (a pipe would hold
// the copy), else the system's words for code.
QString chosenFileRefusal(const QString &path, int code)
{
    const QString kind = HNXDiaryFolder::kindUnlessRegular(path);
    if (!kind.isEmpty())
        return HNXFileLineEdit::tr("Die gewählte Datei\n%1\nist %2, keine gewöhnliche Datei.")
            .arg(QDir::toNativeSeparators(path), kind);
    return HNXSystemError::text(code);
}
} // namespace

// With openOnly the choose and remove buttons are never made and their pointers stay null, so code
// that uses them has to test first. The open button exists in both forms.
HNXFileLineEdit::HNXFileLineEdit(QWidget *parent, bool openOnly) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("HNXFileLineEdit"));
    if (!openOnly)
        chooseButton = makeButton("chooseButton", tr("Dokument auswählen"),
                                  ":/HNXMainWindow/Resources/icon-dokument-hinzufuegen.png");
    openButton = makeButton("openButton", tr("Dokument öffnen"), ":/HNXMainWindow/Resources/icon-dokument-oeffnen.png");
    if (!openOnly)
        removeButton = makeButton("removeButton", tr("Dokument entfernen"),
                                  ":/HNXMainWindow/Resources/icon-dokument-loeschen.png");
    if (chooseButton)
        connect(chooseButton, &QToolButton::clicked, this, &HNXFileLineEdit::completer_clicked);
    connect(openButton, &QToolButton::clicked, this, &HNXFileLineEdit::opener_clicked);
    if (removeButton)
        connect(removeButton, &QToolButton::clicked, this, &HNXFileLineEdit::remover_clicked);
    // Blocks typing only; setText() and clear() in the slots still change the content.
    setReadOnly(true);
    if (openOnly) {
        QPalette inactive = palette();
        inactive.setBrush(backgroundRole(), inactive.brush(QPalette::Midlight));
        setPalette(inactive);
    }
}

QToolButton *HNXFileLineEdit::makeButton(const char *name, const QString &toolTip, const char *icon)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(toolTip);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(16, 16));
    button->setCursor(Qt::ArrowCursor);
    button->setStyleSheet(QStringLiteral("border: none"));
    return button;
}

// Only the last suffix is dropped: /home/u/trip.2024.db gives /home/u/trip.2024_files.
// attachmentDoor builds the same name for itself, so the two must change together or files would
// be copied to one folder and looked for in another.
QString HNXFileLineEdit::attachmentFolder(const QString &diaryPath)
{
    const QFileInfo diary(diaryPath);
    return QDir::toNativeSeparators(diary.absolutePath()) + QDir::separator() + diary.completeBaseName() +
           QStringLiteral("_files");
}

// Both slashes are refused whatever the platform's separator is. Dots inside a name are fine:
// "a..b.pdf" passes, while ".." alone does not.
bool HNXFileLineEdit::isPlainAttachmentName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

QString HNXFileLineEdit::attachmentPath(const QString &diaryPath, const QString &name)
{
    if (!isPlainAttachmentName(name))
        return QString();
    return attachmentFolder(diaryPath) + QDir::separator() + name;
}

// Choose and remove occupy the same spot in resizeEvent, so exactly one of them may be visible:
// remove when a name is present, choose when the cell is empty.
void HNXFileLineEdit::showButtons()
{
    const bool attached = !text().isEmpty();
    openButton->setVisible(attached);
    if (removeButton)
        removeButton->setVisible(attached);
    if (chooseButton)
        chooseButton->setVisible(!attached);
}

void HNXFileLineEdit::focusBack()
{
    setFocus(Qt::OtherFocusReason);
}

bool HNXFileLineEdit::event(QEvent *event)
{
    // While the file dialog runs the cell must neither commit nor close.
    if (dialogOpen && event->type() != QEvent::Paint)
        return true;
    return QLineEdit::event(event);
}

// The text may have been set since construction, and setting it does not update the buttons, so
// their state is worked out here.
void HNXFileLineEdit::showEvent(QShowEvent *event)
{
    QLineEdit::showEvent(event);
    deselect();
    showButtons();
}

// Places the buttons from the right edge and reserves a text margin so that the name does not run
// beneath them. With a width of 200 and a frame of 2, remove and choose start at 184, open at 167,
// and the margin of 38 ends the text area at 162. In the open-only form, open takes 184 and the
// margin is 18.
void HNXFileLineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    const int fw = openButton->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int w = width();
    const int h = height() - 2 * fw;
    QMargins margins = textMargins();
    // One test covers remove as well, because the constructor makes both buttons or neither.
    if (chooseButton) {
        removeButton->setGeometry(w - kButtonWidth - fw, fw, kButtonWidth, h);
        openButton->setGeometry(w - 2 * (kButtonWidth + fw) - 1, fw, kButtonWidth, h);
        chooseButton->setGeometry(w - kButtonWidth - fw, fw + 1, kButtonWidth, h);
        margins.setRight(30 + 4 * fw);
    } else {
        openButton->setGeometry(w - kButtonWidth - fw, fw + 1, kButtonWidth, h);
        margins.setRight(kButtonWidth + 2 * fw);
    }
    setTextMargins(margins);
}

HNXDiaryFolder HNXFileLineEdit::attachmentDoor(const QString &diaryPath)
{
    const QFileInfo diary(diaryPath);
    const QString name = diary.completeBaseName() + QStringLiteral("_files");
    const HNXDiaryFolder beside(diary.absolutePath());
    const QString path = QDir::toNativeSeparators(beside.filePath(name));
    HNXDiaryFolder folder = beside.subfolder(name, true, 0777);
    const HNXDiaryFolder::Look there = beside.look(name);
    // Another user's folder, or a link under its name, could lead the copies and the counter
    // anywhere that user chooses: the documents are kept only in a folder of this user.
    // So could a link on the diary's path that is not followed: it is named.
    QString refusal = beside.linkRefusal();
    if (refusal.isEmpty() && there.exists && !there.folder())
        refusal = tr("Unter dem Namen\n%1\nliegt %2 statt eines Ordners. Merkfolio legt dort keine Dokumente ab und "
                     "hat nichts daran geändert.")
                      .arg(path, there.kind());
    else if (refusal.isEmpty() && folder.isOpen() && folder.self().st.st_uid != ::geteuid())
        refusal = tr("Der Ordner\n%1\ngehört dem Benutzer %2. Merkfolio legt dort keine Dokumente ab, weil dieser "
                     "Benutzer die Dateien darin austauschen könnte.")
                      .arg(path, HNXLockFile::ownerName(folder.self().st.st_uid));
    if (!refusal.isEmpty()) {
        HNXPrompt::warning(this, tr("Fehler"), refusal);
        return HNXDiaryFolder();
    }
    // Without a specific refusal a general message is shown. The unopened folder is still
    // returned, so callers need just the isOpen() test for either failure.
    if (!folder.isOpen())
        HNXPrompt::warning(this, tr("Fehler"),
                           tr("Der Ordner für das Speichern der Dokumente konnte nicht erstellt werden."));
    return folder;
}

// Returns the last number used, 0 for a counter that is new or holds no number, and -1 when the
// caller must give up.
int HNXFileLineEdit::readCounter(const HNXDiaryFolder &folder)
{
    // Neither a pipe (no wait) nor a link (no other file read) under the counter's name is opened.
    HNXDiaryFolder::Look seen;
    const int fd = folder.openPlain(kCounterFile, O_RDONLY, &seen);
    if (fd >= 0) {
        QFile file;
        // When open() fails, QFile has not taken over the descriptor, so it is closed by hand.
        if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return 0;
        }
        // A count is a few bytes; more is no counter of this program.
        QByteArray bytes = file.read(kCounterBytes);
        QDataStream stream(&bytes, QIODevice::ReadOnly);
        QString number;
        stream >> number;
        return number.toInt();
    }
    // A counter that is merely missing is created below; one that is present but could not be
    // opened, or a failed look, ends here. Treating these as missing would restart the numbering.
    const HNXDiaryFolder::Look there = folder.look(kCounterFile);
    if (there.exists || there.error) {
        const QString odd = HNXDiaryFolder::refusalText(folder.filePath(kCounterFile), there);
        HNXPrompt::warning(this, tr("Fehler"),
                           tr("Der Zähler konnte nicht gelesen werden.") +
                               (odd.isEmpty() ? QString() : QStringLiteral("\n\n") + odd));
        return -1;
    }
    // The new file stays empty until a copy succeeds. An empty file reads as 0, so a failed first
    // copy does no harm to the numbering.
    const int made = folder.createExclusive(kCounterFile, 0666, O_WRONLY);
    if (made < 0)
        return -1;
    ::close(made);
    return 0;
}

// The number is stored as a serialized QString, not as plain text despite the file name: "12"
// becomes a four-byte length of 4 followed by two UTF-16 units, eight bytes in all. readCounter
// expects exactly this form.
void HNXFileLineEdit::writeCounter(const HNXDiaryFolder &folder, int number)
{
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << QString::number(number);
    }
    QString why;
    if (HNXOutputFile(folder, kCounterFile).write(bytes, true, &why))
        return;
    HNXPrompt::warning(this, tr("Fehler"),
                       tr("Der Zähler konnte nicht gespeichert werden.") + QStringLiteral("\n\n") + why);
}

void HNXFileLineEdit::completer_clicked()
{
    HNXDocument *document = currentDocument;
    if (!document)
        return;
    // The attachment folder is derived from the diary's path, so a diary that was never saved has
    // no place for copies.
    if (document->filepath().isEmpty()) {
        HNXPrompt::information(nullptr, tr("Dokument speichern"),
                               tr("Bitte speichern Sie zunächst das Projekt, anschließend können Sie Dokumente "
                                  "hizufügen."));
        return;
    }
    dialogOpen = true;
    const QString chosen = getOpenFileNameRemembered(nullptr, tr("Dokument auswählen"), QString(), QString(), nullptr,
                                                     QFileDialog::Options(), FileDialogPurpose::DocumentAddPath);
    // Reset before any focusBack(), since event() would otherwise swallow the focus event too.
    dialogOpen = false;
    if (chosen.isEmpty()) {
        focusBack();
        return;
    }
    // Opened only after a file was chosen, so cancelling the dialog creates no folder and no
    // counter.
    const HNXDiaryFolder folder = attachmentDoor(document->filepath());
    if (!folder.isOpen()) {
        focusBack();
        return;
    }
    const int counter = readCounter(folder);
    if (counter < 0) {
        focusBack();
        return;
    }
    const QFileInfo source(chosen);
    const int number = counter + 1;
    // The number is padded to five digits: scan.v2.pdf with a counter of 41 becomes
    // scan.v2_00042.pdf. Larger numbers keep all their digits.
    const QString name = QStringLiteral("%1_%2.%3")
                             .arg(source.completeBaseName())
                             .arg(number, 5, 10, QLatin1Char('0'))
                             .arg(source.suffix());
    // The chosen file is read as a regular file only (a pipe would hold the copy); the copy is made
    // under a fresh name in the folder and put in place without replacing anything.
    QFile chosenFile(chosen);
    QString why;
    bool copied = false;
    // Cleared so that a refusal which sets no error is not explained with the code of some earlier
    // call.
    errno = 0;
    if (HNXRegularFile::openForReading(chosenFile))
        copied = HNXOutputFile(folder, name).copyFrom(chosenFile.handle(), false, &why);
    else
        why = chosenFileRefusal(chosen, errno);
    chosenFile.close();
    if (copied) {
        // The counter moves on only after the copy is in place, so a failed copy uses up no
        // number. If saving the counter fails, a warning appears but the attachment is kept.
        writeCounter(folder, number);
        setText(name);
        showButtons();
        g_documentModified = true;
    } else {
        HNXPrompt::warning(this, tr("Fehler"),
                           tr("Die gewählte Datei konnte nicht kopiert werden.") +
                               (why.isEmpty() ? QString() : QStringLiteral("\n\n") + why));
    }
    focusBack();
}

// A true result does not promise a usable path: for a text that is no plain name *path is empty,
// which both callers test.
bool HNXFileLineEdit::attachedFile(QString *path)
{
    HNXDocument *document = currentDocument;
    if (!document || text().isEmpty() || document->filepath().isEmpty()) {
        focusBack();
        return false;
    }
    *path = attachmentPath(document->filepath(), text());
    return true;
}

void HNXFileLineEdit::opener_clicked()
{
    QString path;
    if (!attachedFile(&path))
        return;
    // A folder, a missing file and a refused name all end in the same "not found" message.
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        HNXDesktop::openFile(path);
        return;
    }
    HNXPrompt::warning(this, tr("Fehler"), tr("Dokument wurde nicht gefunden"));
    focusBack();
}

void HNXFileLineEdit::remover_clicked()
{
    QString path;
    if (!attachedFile(&path))
        return;
    // Only a file inside the diary's own folder is ever deleted.
    if (!path.isEmpty() && QFileInfo::exists(path))
        currentDocument->removeFileOnSave(path);
    // The name is cleared even when the file is gone, so a dead entry can be removed from the
    // cell.
    clear();
    showButtons();
    focusBack();
}
