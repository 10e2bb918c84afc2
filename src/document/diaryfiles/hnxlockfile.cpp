/*
 * Builds the name and text of the lock file beside a diary, reads such a file back, and words the
 * refusals shown to the user. Text passes through content() on the way out, and through look() and
 * parse() on the way in; both directions rely on the same line order. inUseText() turns the
 * outcome of a look into a message, with or without the holder's details. No state is kept between
 * calls, so each answer describes the file system at that moment only.
 */
#include "hnxlockfile.h"

#include "hnxpaths.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextCodec>
#include <QTime>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

QString HNXLockFile::pathFor(const QString &diaryPath)
{
    const QString name = QFileInfo(diaryPath).fileName();
    // Only the file name is searched, so a dot in a folder's name does not count. For
    // "/d/tagebuch.mfk" the dot is at 8 of 12 characters: 12 - 8 - 1 = 3 are cut from the path,
    // leaving "/d/tagebuch." before "udf" is added.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return diaryPath + QStringLiteral("udf");
    return diaryPath.left(diaryPath.length() - (name.length() - dot - 1)) + QStringLiteral("udf");
}

QString HNXLockFile::userLine()
{
    const QString user = HNXPaths::userName();
    // The fallback keeps the line from being empty, so a reader can tell an unknown user from a
    // missing line.
    return user.isEmpty() ? QCoreApplication::translate("HNXDocument", "unbekannt") : user;
}

QString HNXLockFile::computerLine()
{
    const QString computer = HNXPaths::computerName();
    return computer.isEmpty() ? QCoreApplication::translate("HNXDocument", "unbekannt") : computer;
}

QByteArray HNXLockFile::content()
{
    // The order is fixed by inUseText(), which picks the lines by position. The date follows the
    // writer's locale and is only shown again as text, never parsed back into a date here.
    return (userLine() + QLatin1Char('\n') + computerLine() + QLatin1Char('\n') +
            QLocale().toString(QDate::currentDate(), QLocale::ShortFormat) + QLatin1Char('\n') +
            QTime::currentTime().toString(QStringLiteral("hh:mm")) + QLatin1Char('\n'))
        .toUtf8();
}

bool HNXLockFile::parse(const QByteArray &content, QStringList *lines)
{
    lines->clear();
    // A NUL byte is valid UTF-8, so the decoder below would not report it; it has to be refused
    // separately.
    if (content.size() > MaxBytes || content.contains('\0'))
        return false;
    QTextCodec::ConverterState state;
    QString text = QTextCodec::codecForName("UTF-8")->toUnicode(content.constData(), content.size(), &state);
    if (state.invalidChars > 0)
        return false;
    text.remove(QLatin1Char('\r'));
    // An empty file counts as readable and yields no lines; inUseText() then shows blanks.
    if (text.isEmpty())
        return true;
    // Without this the final line break would yield an extra empty entry: "a\nb\n" would split
    // into three parts instead of two.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    *lines = text.split(QLatin1Char('\n')).mid(0, 4);
    return true;
}

HNXLockFile::Reading HNXLockFile::look(const QString &lockPath, QStringList *lines)
{
    lines->clear();
    const QByteArray name = QFile::encodeName(lockPath);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT ? Missing : Unreadable;
    if (!S_ISREG(st.st_mode) || st.st_size > MaxBytes)
        return Unreadable;
    // The name may have changed since lstat: O_NOFOLLOW refuses a link put there meanwhile, and
    // O_NONBLOCK keeps a FIFO from blocking the open.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Missing : Unreadable;
    // One byte more than allowed, so that a file that grew after the size check shows: 4097 bytes
    // read make parse() refuse it, where 4096 would look complete.
    QByteArray content(MaxBytes + 1, Qt::Uninitialized);
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const ssize_t n = regular ? ::pread(fd, content.data(), size_t(content.size()), 0) : -1;
    ::close(fd);
    if (n < 0)
        return Unreadable;
    content.truncate(int(n));
    return parse(content, lines) ? Read : Unreadable;
}

bool HNXLockFile::read(const QString &lockPath, QStringList *lines)
{
    return look(lockPath, lines) == Read;
}

QString HNXLockFile::inUseText(const QString &lockPath)
{
    QStringList lines;
    switch (look(lockPath, &lines)) {
    case Read:
        return inUseText(lines, true);
    case Missing:
        // In use, but with no lock file to name the holder: the short text is used.
        return inUseText(lines, false);
    case Unreadable:
        break;
    }
    return unreadableText(lockPath);
}

QString HNXLockFile::unreadableText(const QString &lockPath)
{
    QString text = QCoreApplication::translate("HNXDocument",
                                               "Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.") +
                   QStringLiteral("\n\n") +
                   QCoreApplication::translate(
                       "HNXDocument", "Von wem, lässt sich nicht feststellen: Die Sperrdatei\n%1\nkann nicht "
                                      "gelesen werden (sie gehört einem anderen Benutzer, ist keine gewöhnliche "
                                      "Datei oder enthält keine Angaben dieses Programms). Solange sie dort liegt, "
                                      "wird die Datei weder geöffnet noch ersetzt. Wird die Datei nirgends mehr "
                                      "bearbeitet, kann die Sperrdatei gelöscht werden.")
                       .arg(QDir::toNativeSeparators(lockPath));
    // What can be told of the holder without reading the file: whose it is.
    struct stat st;
    // lstat reports the owner of a link itself, not of its target. When the look fails or the file
    // is this user's own, the sentence is left out.
    if (::lstat(QFile::encodeName(lockPath).constData(), &st) == 0 && st.st_uid != ::geteuid())
        text += QLatin1Char(' ') +
                QCoreApplication::translate("HNXDocument", "Sie gehört dem Benutzer %1.").arg(ownerName(st.st_uid));
    return text;
}

QString HNXLockFile::unremovableText(const QString &lockPath, const QStringList &lines, const QString &owner)
{
    // Both values go into one arg() call, which fills the places in a single pass: a "%2" inside
    // the path stays as it is. The owner appears twice in the text.
    return inUseText(lines, true) + QStringLiteral("\n\n") +
           QCoreApplication::translate("HNXDocument",
                                       "Die Sperrdatei\n%1\ngehört dem Benutzer %2 und lässt sich von Ihnen weder "
                                       "übernehmen noch entfernen. Solange sie dort liegt, wird die Datei nicht "
                                       "ersetzt und nur zum Lesen geöffnet. Wird die Datei nirgends mehr bearbeitet, "
                                       "kann %2 oder ein Administrator die Sperrdatei löschen.")
               .arg(QDir::toNativeSeparators(lockPath), owner);
}

QString HNXLockFile::lockFileNameText()
{
    return QCoreApplication::translate("HNXDocument",
                                       "Dateien mit der Endung „.udf“ sind die Sperrdateien, mit denen Merkfolio ein "
                                       "geöffnetes Merkfolio kennzeichnet; unter einem solchen Namen schreibt Merkfolio "
                                       "keine andere Datei. Wählen Sie einen anderen Namen.");
}

QString HNXLockFile::foreignLockText(const QString &lockPath, uint owner)
{
    return QCoreApplication::translate("HNXDocument", "Die Sperrdatei\n%1\ngehört dem Benutzer %2.")
        .arg(QDir::toNativeSeparators(lockPath), ownerName(owner));
}

QString HNXLockFile::ownerName(uint uid)
{
    struct passwd entry;
    struct passwd *found = nullptr;
    char buffer[4096];
    // A return of 0 with found still null means there is no such user, so both are checked. The
    // name points into the local buffer and is copied before returning; without an entry, uid 1234
    // gives "1234".
    if (::getpwuid_r(uid_t(uid), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

QString HNXLockFile::inUseText(QStringList lines, bool readable)
{
    // Whatever a readable lock file names is shown; the lines it lacks stay empty.
    if (readable) {
        // The list is a by-value copy, so padding leaves the caller's lines alone. It makes at(3)
        // valid when, say, only user and computer were read.
        while (lines.size() < 4)
            lines << QString();
        return QCoreApplication::translate("HNXDocument", "Die Datei konnte nicht geöffnet werden, da sie in "
                                                          "Bearbeitung ist von\nUser: %1\nComputer: %2\nseit dem %3 %4 "
                                                          "Uhr.")
            .arg(lines.at(0), lines.at(1), lines.at(2), lines.at(3));
    }
    return QCoreApplication::translate("HNXDocument",
                                       "Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.");
}
