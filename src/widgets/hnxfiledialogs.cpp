/*
 * Wraps the file and folder prompts so that a dialog opens in the folder kept in QSettings for its
 * purpose and the folder of the answer is stored afterwards. The wrappers share one path:
 * startPath turns the purpose into a start location, HNXPrompt asks, and rememberDirectory writes
 * back what was chosen. Reading and writing meet in purposeKey, which gives both the same settings
 * entry. An empty result leaves the stored folder as it was.
 */
#include "hnxfiledialogs.h"

#include "hnxprompt.h"
#include "hnxsettingkeys.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace
{
// The strings name stored entries, so after changing one the folder saved under the old name is no
// longer found. An empty result means that the purpose has no entry; both callers test for it
// before they touch the settings.
QString purposeKey(int purpose)
{
    switch (purpose) {
    case FileDialogPurpose::DBOpenPath:
        return QStringLiteral("DBOpenPath");
    case FileDialogPurpose::DBSavePath:
        return QStringLiteral("DBSavePath");
    case FileDialogPurpose::DocumentAddPath:
        return QStringLiteral("documentAddPath");
    case FileDialogPurpose::ImportExportPath:
        return QStringLiteral("importExportPath");
    case FileDialogPurpose::ImageAddPath:
        return QStringLiteral("imageAddPath");
    case FileDialogPurpose::ImageAddDirectoryPath:
        return QStringLiteral("imageAddDirectoryPath");
    case FileDialogPurpose::ReportExchangeFilePath:
        return QStringLiteral("reportExchangeFilePath");
    default:
        return QString();
    }
}

// Tries the current directory setting first, then the documents folder if it is really a directory
// on disk, and falls back to the home folder.
QString defaultDirectory()
{
    if (HNXSettingKeys::currentDirectory.exists())
        return HNXSettingKeys::currentDirectory.toString();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// The test is for null, not for empty: QString() yields the folder alone, while "a.txt" with the
// folder /home/u yields /home/u/a.txt.
QString startPath(int purpose, const QString &name)
{
    const QDir dir = rememberedDirectory(purpose);
    return name.isNull() ? dir.absolutePath() : dir.absoluteFilePath(name);
}

using AskFile = QString (*)(QWidget *, const QString &, const QString &, const QString &, QString *,
                            QFileDialog::Options);

QString askFileRemembered(AskFile ask, QWidget *parent, const QString &caption, const QString &name,
                          const QString &filter, QString *selectedFilter, QFileDialog::Options options, int purpose)
{
    const QString result = ask(parent, caption, startPath(purpose, name), filter, selectedFilter, options);
    rememberDirectory(result, purpose, false);
    return result;
}
} // namespace

QDir rememberedDirectory(int purpose)
{
    QString path = defaultDirectory();
    const QString key = purposeKey(purpose);
    if (!key.isEmpty()) {
        QSettings settings;
        settings.beginGroup(QLatin1String(HNXSettingKeys::fileDialogPathsGroup));
        // The default folder passed as second argument is what comes back while nothing has been
        // stored for this purpose.
        path = settings.value(key, path).toString();
    }
    return QDir(QDir::toNativeSeparators(path));
}

void rememberDirectory(const QString &path, int purpose, bool isDirectory)
{
    const QString key = purposeKey(purpose);
    if (path.isEmpty() || key.isEmpty())
        return;
    const QFileInfo info(path);
    QSettings settings;
    settings.beginGroup(QLatin1String(HNXSettingKeys::fileDialogPathsGroup));
    // A chosen folder is kept itself, a chosen file gives its parent: with isDirectory
    // /home/u/pics stays as it is, without it /home/u/pics/a.jpg also becomes /home/u/pics. With
    // the flag wrong, a folder choice would be stored one level too high.
    settings.setValue(key, isDirectory ? info.absoluteFilePath() : info.absolutePath());
}

QString getExistingDirectoryRemembered(QWidget *parent, const QString &caption, QFileDialog::Options options,
                                       int purpose)
{
    return getExistingDirectoryRememberedNamed(parent, caption, QString(), options, purpose);
}

QString getExistingDirectoryRememberedNamed(QWidget *parent, const QString &caption, const QString &name,
                                            QFileDialog::Options options, int purpose)
{
    const QString result = HNXPrompt::getExistingDirectory(parent, caption, startPath(purpose, name), options);
    rememberDirectory(result, purpose, true);
    return result;
}

QString getOpenFileNameRemembered(QWidget *parent, const QString &caption, const QString &name, const QString &filter,
                                  QString *selectedFilter, QFileDialog::Options options, int purpose)
{
    return askFileRemembered(&HNXPrompt::getOpenFileName, parent, caption, name, filter, selectedFilter, options,
                             purpose);
}

QStringList getOpenFileNamesRemembered(QWidget *parent, const QString &caption, const QString &name,
                                       const QString &filter, QString *selectedFilter, QFileDialog::Options options,
                                       int purpose)
{
    const QStringList result =
        HNXPrompt::getOpenFileNames(parent, caption, startPath(purpose, name), filter, selectedFilter, options);
    // first() needs a non-empty list. One file is enough to find the folder, as a purpose stores
    // just one.
    if (!result.isEmpty())
        rememberDirectory(result.first(), purpose, false);
    return result;
}

QString getSaveFileNameRemembered(QWidget *parent, const QString &caption, const QString &name, const QString &filter,
                                  QString *selectedFilter, QFileDialog::Options options, int purpose)
{
    return askFileRemembered(&HNXPrompt::getSaveFileName, parent, caption, name, filter, selectedFilter, options,
                             purpose);
}
