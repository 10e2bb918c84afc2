#include "spellchecker.h"

#include "hnxdiaryfolder.h"
#include "hnxlogging.h"
#include "hnxprompt.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QStandardPaths>
#include <QTextCodec>
#include <QTextStream>

#include <hunspell/hunspell.hxx>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

SpellChecker *g_spellChecker = nullptr;

namespace
{

// The user dictionary lies in the user's private data folder and is opened there through the
// folder's door: only a plain file of the user's with one name, never through a link, a pipe or a
// second name of another file; a missing one is made anew. -1 with why for the user (empty
// where the system's error says it).
int openUserDictionary(const QString &path, int flags, QString *why)
{
    QString name;
    const HNXDiaryFolder folder = HNXDiaryFolder::of(path, &name);
    if (!folder.isOpen())
        return -1;
    int fd = folder.openPlain(name, flags, nullptr, true);
    if (fd < 0 && errno == ENOENT)
        fd = folder.createExclusive(name, 0600, flags);
    if (fd < 0 && why)
        *why = HNXDiaryFolder::refusalText(path, folder.look(name), QString(), true);
    return fd;
}

} // namespace

SpellChecker::SpellChecker(const QString &userDictionaryPath) : userDictionaryPath(userDictionaryPath) {}

SpellChecker::~SpellChecker() = default;

bool SpellChecker::dictionaryFilesExist(const QString &dictionaryBase)
{
    return QFileInfo::exists(dictionaryBase + QStringLiteral(".aff")) &&
           QFileInfo::exists(dictionaryBase + QStringLiteral(".dic"));
}

QString SpellChecker::userDictionaryFile(const QString &fileName)
{
    const QString dir =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Dictionaries");
    HNXDiaryFolder::made(dir, 0700);
    return dir + QLatin1Char('/') + fileName;
}

bool SpellChecker::load(const QString &dictionaryBase)
{
    const QString affixPath = dictionaryBase + QStringLiteral(".aff");
    const QString wordsPath = dictionaryBase + QStringLiteral(".dic");
    hunspell.reset();
    known.clear();
    codec = nullptr;
    utf8 = false;
    encoding = QStringLiteral("ISO8859-1");

    // Hunspell itself does not fail on missing files; it would then reject every word.
    if (!QFileInfo(affixPath).isReadable() || !QFileInfo(wordsPath).isReadable()) {
        dictionaryReady = false;
        qCDebug(lcSpelling) << "Dictionary not found:" << dictionaryBase;
        return false;
    }
    hunspell = std::make_unique<Hunspell>(affixPath.toLocal8Bit().constData(), wordsPath.toLocal8Bit().constData());

    // The affix file's SET line may stand anywhere; Hunspell has already read it.
    const QString named = QString::fromLatin1(hunspell->get_dict_encoding().c_str()).trimmed();
    if (!named.isEmpty())
        encoding = named;
    qCDebug(lcSpelling) << "Encoding set to " << encoding;
    codec = QTextCodec::codecForName(encoding.toLatin1());
    if (!codec) {
        hunspell.reset();
        dictionaryReady = false;
        HNXPrompt::warning(nullptr, QObject::tr("Dateifehler"),
                           QObject::tr("Die Zeichenkodierung %1 des Wörterbuchs %2 wird nicht unterstützt.")
                               .arg(encoding, QDir::toNativeSeparators(affixPath)));
        return false;
    }
    utf8 = codec->mibEnum() == 106;
    dictionaryReady = true;

    if (!userDictionaryPath.isEmpty())
        readUserDictionary();
    else
        qCDebug(lcSpelling) << "User dictionary not set.";
    return true;
}

void SpellChecker::readUserDictionary()
{
    // A missing user dictionary is created empty. Only a plain file is read: a device or pipe
    // could deliver lines without end.
    QString why;
    const int fd = openUserDictionary(userDictionaryPath, O_RDONLY, &why);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly | QIODevice::Text, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        QString text = QObject::tr("Anwender-Wörterbuch in %1 konnte nicht geöffnet werden").arg(userDictionaryPath);
        if (!why.isEmpty())
            text += QStringLiteral("\n\n") + why;
        HNXPrompt::warning(nullptr, QObject::tr("Dateifehler"), text);
        return;
    }
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (!line.isEmpty())
            hunspell->add(toDictionary(line));
    }
}

const std::string &SpellChecker::toDictionary(QStringView word)
{
    // Encoded here for a UTF-8 dictionary, at most three bytes a character, through a buffer on
    // the stack into the reused string; a surrogate (rare in a report) takes the codec's way
    // below, which also decides what a lone one becomes.
    constexpr qsizetype shortWord = 64;
    if (utf8 && word.size() <= shortWord) {
        char bytes[shortWord * 3];
        char *out = bytes;
        for (const QChar c : word) {
            const char16_t u = c.unicode();
            if (u < 0x80) {
                *out++ = char(u);
            } else if (u < 0x800) {
                *out++ = char(0xC0 | (u >> 6));
                *out++ = char(0x80 | (u & 0x3F));
            } else if (!c.isSurrogate()) {
                *out++ = char(0xE0 | (u >> 12));
                *out++ = char(0x80 | ((u >> 6) & 0x3F));
                *out++ = char(0x80 | (u & 0x3F));
            } else {
                out = nullptr;
                break;
            }
        }
        if (out) {
            dictionaryWord.assign(bytes, size_t(out - bytes));
            return dictionaryWord;
        }
    }
    const QByteArray bytes = codec ? codec->fromUnicode(word.data(), int(word.size())) : word.toLatin1();
    dictionaryWord.assign(bytes.constData(), size_t(bytes.size()));
    return dictionaryWord;
}

QString SpellChecker::fromDictionary(const std::string &word) const
{
    const QByteArray bytes(word.data(), int(word.size()));
    return codec ? codec->toUnicode(bytes) : QString::fromLatin1(bytes);
}

bool SpellChecker::askDictionary(QStringView word, quint32 hash)
{
    const bool correct = hunspell->spell(toDictionary(word));
    known.insert(word, hash, correct);
    return correct;
}

QStringList SpellChecker::suggest(const QString &word)
{
    QStringList out;
    if (!isReady())
        return out;
    for (const std::string &s : hunspell->suggest(toDictionary(word)))
        out << fromDictionary(s);
    return out;
}

void SpellChecker::ignoreWord(const QString &word)
{
    if (isReady())
        hunspell->add(toDictionary(word));
    known.clear();
}

void SpellChecker::addToUserDictionary(const QString &word)
{
    if (isReady())
        hunspell->add(toDictionary(word));
    known.clear();
    if (userDictionaryPath.isEmpty()) {
        qCDebug(lcSpelling) << "User dictionary not set.";
        return;
    }
    QString why;
    const int fd = openUserDictionary(userDictionaryPath, O_WRONLY | O_APPEND, &why);
    QFile file;
    bool written = fd >= 0 && file.open(fd, QIODevice::Append | QIODevice::Text, QFileDevice::AutoCloseHandle);
    if (!written && fd >= 0)
        ::close(fd);
    if (written) {
        QTextStream stream(&file);
        stream << word << "\n";
        stream.flush();
        // A full disk shows only now; the word must not seem stored when it is not.
        written = stream.status() == QTextStream::Ok && file.flush() && file.error() == QFileDevice::NoError;
    }
    if (!written) {
        QString text = QObject::tr("Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.\n(Evtl. fehlende "
                                   "Schreibrechte)\nHinzufügen des Wortes nicht möglich!")
                           .arg(userDictionaryPath);
        if (!why.isEmpty())
            text += QStringLiteral("\n\n") + why;
        HNXPrompt::warning(nullptr, QObject::tr("Dateifehler"), text);
    }
}
