#include "spellchecker.h"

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

SpellChecker *g_spellChecker = nullptr;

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
    QDir().mkpath(dir);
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
    QFile file(userDictionaryPath);
    const QFileInfo info(userDictionaryPath);
    // A missing user dictionary is created empty. Only a plain file is read: a device or pipe
    // could deliver lines without end.
    const bool opened = !info.exists() ? file.open(QIODevice::ReadWrite | QIODevice::Text)
                                       : info.isFile() && file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (!opened) {
        HNXPrompt::warning(
            nullptr, QObject::tr("Dateifehler"),
            QObject::tr("Anwender-Wörterbuch in %1 konnte nicht geöffnet werden").arg(userDictionaryPath));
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
    QFile file(userDictionaryPath);
    bool written = file.open(QIODevice::Append | QIODevice::Text);
    if (written) {
        QTextStream stream(&file);
        stream << word << "\n";
        stream.flush();
        // A full disk shows only now; the word must not seem stored when it is not.
        written = stream.status() == QTextStream::Ok && file.flush() && file.error() == QFileDevice::NoError;
    }
    if (!written)
        HNXPrompt::warning(nullptr, QObject::tr("Dateifehler"),
                           QObject::tr("Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.\n(Evtl. fehlende "
                                       "Schreibrechte)\nHinzufügen des Wortes nicht möglich!")
                               .arg(userDictionaryPath));
}
