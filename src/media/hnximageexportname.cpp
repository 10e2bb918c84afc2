/*
 * Builds the names under which photos are exported and checks where such a name would land.
 * fileName joins its parts with "_" and sends the report number through cutNumber and then
 * plainPart; the caller appends the extension and passes the result to targetInside. No state is
 * kept between calls.
 */
#include "hnximageexportname.h"

#include <QDir>
#include <QFileInfo>

QString HNXImageExportName::extension(int fileFormat)
{
    switch (fileFormat) {
    case 2:
        return QStringLiteral(".jpg");
    case 3:
        return QStringLiteral(".tif");
    case 4:
        return QStringLiteral(".bmp");
    default:
        return QStringLiteral(".png");
    }
}

QString HNXImageExportName::cutNumber(const QString &number)
{
    int digits = 0;
    // isDigit also accepts the digits of other scripts, so the limit below 128 narrows it to 0 to
    // 9.
    while (digits < number.size() && number.at(digits).isDigit() && number.at(digits).unicode() < 128)
        ++digits;
    if (digits == 0)
        return QString();
    if (number.size() <= digits + 1)
        return number;
    // "12a/3" gives "12a", while "12 b" gives "12" because a space is dropped.
    return number.left(number.at(digits).isSpace() ? digits : digits + 1);
}

QString HNXImageExportName::categoryWord(int category)
{
    switch (category) {
    case 1:
        return tr("Leistungsstand");
    case 2:
        return tr("Mängel");
    case 3:
        return tr("Behinderungen");
    case 4:
        return tr("Baumaßnahmen");
    case 5:
        return tr("Baustoffe");
    default:
        return QString();
    }
}

QString HNXImageExportName::plainPart(const QString &text)
{
    QString plain = text;
    for (QChar &c : plain)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    return plain;
}

// With German texts, diary "Bau.db", number "12a/3", user "5", photo 7 and category 2 give
// "Bau_Bericht_12a-5_Mängel_0007".
QString HNXImageExportName::fileName(const QString &diaryPath, const QString &number, const QString &userId,
                                     int photoId, int category)
{
    QString name;
    const QString diaryName = QFileInfo(diaryPath).completeBaseName();
    if (!diaryName.isEmpty())
        name += diaryName + QLatin1Char('_');
    name += tr("Bericht") + QLatin1Char('_');
    QString reportNumber = cutNumber(number);
    if (!userId.isEmpty())
        reportNumber += QLatin1Char('-') + userId;
    name += plainPart(reportNumber) + QLatin1Char('_');
    const QString word = categoryWord(category);
    if (!word.isEmpty())
        name += word + QLatin1Char('_');
    name += QStringLiteral("%1").arg(photoId, 4, 10, QLatin1Char('0'));
    return name;
}

QString HNXImageExportName::targetInside(const QString &folder, const QString &fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return QString();
    const QDir dir(folder);
    const QString target = dir.absoluteFilePath(fileName);
    // An absolute name, "sub/a.png" or "../a.png" has another parent folder and is turned down
    // here.
    if (QFileInfo(target).absolutePath() != QDir::cleanPath(dir.absolutePath()))
        return QString();
    return target;
}
