#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>

// Picture files made at test time with ImageMagick and exiftool, and the stored pictures
// looked at with sqlite3 and identify.
namespace photofixtures
{
inline bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return false;
    }
    return true;
}

inline bool shell(const QString &command)
{
    return run(QStringLiteral("sh"), {QStringLiteral("-c"), command});
}

// A JPEG of w x h pixels with a red block in the top-left corner of its raw pixels.
inline bool jpeg(const QString &path, int w, int h)
{
    return run(QStringLiteral("convert"),
               {QStringLiteral("-size"), QStringLiteral("%1x%2").arg(w).arg(h), QStringLiteral("xc:blue"),
                QStringLiteral("-fill"), QStringLiteral("red"), QStringLiteral("-draw"),
                QStringLiteral("rectangle 0,0 %1,%2").arg(w / 3).arg(h / 3), QStringLiteral("-strip"), path});
}

// A JPEG of w x h pixels streamed through cjpeg from source ("/dev/zero", "/dev/urandom"), so
// that making even a huge one needs no memory.
inline bool streamedJpeg(const QString &path, int w, int h, const QString &source, int quality)
{
    return shell(QStringLiteral("{ printf 'P6\\n%1 %2\\n255\\n'; head -c %3 %4; } | cjpeg -quality %5 > '%6'")
                     .arg(w)
                     .arg(h)
                     .arg(qint64(w) * h * 3)
                     .arg(source)
                     .arg(quality)
                     .arg(path));
}

inline bool exif(const QString &path, const QStringList &tags)
{
    return run(QStringLiteral("exiftool"),
               QStringList{QStringLiteral("-q"), QStringLiteral("-overwrite_original")} + tags + QStringList{path});
}

// "WxH" of a picture file, by identify.
inline QString identify(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %wx%h"), path});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}
} // namespace photofixtures
