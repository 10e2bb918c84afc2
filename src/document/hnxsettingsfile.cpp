#include "hnxsettingsfile.h"

#include "hnxsettingkeys.h"
#include <QSaveFile>
#include <QSettings>
#include <QTextStream>

namespace
{
HNXSettingsFile::SectionWriter &sectionWriter()
{
    static HNXSettingsFile::SectionWriter writer;
    return writer;
}
} // namespace

void HNXSettingsFile::setSectionWriter(SectionWriter writer)
{
    sectionWriter() = std::move(writer);
}

bool HNXSettingsFile::writeOwnSections(QTextStream &out)
{
    out << "$HNX$NumberOfBackups" << '\n' << HNXSettingKeys::numberOfBackups.toInt() << '\n';
    return true;
}

bool HNXSettingsFile::save(const QString &fileName)
{
    if (fileName.isNull())
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out.setGenerateByteOrderMark(false);
    const bool written = sectionWriter() ? sectionWriter()(out) : writeOwnSections(out);
    out.flush();
    if (!written || out.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
