#pragma once

#include <QMetaType>
#include <QString>

// One entry of a remote folder listing: its name and whether it is a folder or a file.
class HNXUrlInfo
{
public:
    HNXUrlInfo() = default;
    HNXUrlInfo(const QString &name, bool dir, bool file, qint64 size = -1)
        : m_name(name), m_dir(dir), m_file(file), m_size(size)
    {
    }

    QString name() const { return m_name; }
    bool isDir() const { return m_dir; }
    bool isFile() const { return m_file; }
    qint64 size() const { return m_size; }
    bool isValid() const { return !m_name.isEmpty(); }

private:
    QString m_name;
    bool m_dir = false;
    bool m_file = false;
    qint64 m_size = -1;
};

Q_DECLARE_METATYPE(HNXUrlInfo)
