#pragma once

#include <QString>

#include <functional>

class QTextStream;

// Writer of the program's settings file (".sxf": UTF-8 text in sections). The file is written
// through a temporary file and renamed over the target, so an old file stays whole when
// writing fails. The application shell installs the writer of the full set of sections; until
// then the sections this layer owns are written.
class HNXSettingsFile
{
public:
    using SectionWriter = std::function<bool(QTextStream &)>;

    // False for a null file name and when the file cannot be written.
    static bool save(const QString &fileName);
    static void setSectionWriter(SectionWriter writer);

private:
    static bool writeOwnSections(QTextStream &out);
};
