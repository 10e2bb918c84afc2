#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

class QSettings;

// One key of the program's settings store: its path, its value type, its default and whether the
// settings exchange file carries it. The keys themselves stand together in HNXSettingKeys; every
// reader and writer goes through them so that names, types and defaults agree everywhere.
class HNXSetting
{
public:
    // Defaults that depend on the running program (system language, program folder) are computed
    // when asked for; a null function means the key has no default and is used only when present.
    using DefaultFunction = QVariant (*)();

    constexpr HNXSetting(const char *key, int type, DefaultFunction defaultValue = nullptr, bool exchanged = false)
        : m_key(key), m_type(type), m_default(defaultValue), m_exchanged(exchanged)
    {
    }
    // An integer key whose dialog offers only minimum to maximum: a stored value outside (an old
    // or foreign settings file) is read as the nearest end of that range.
    constexpr HNXSetting(const char *key, DefaultFunction defaultValue, bool exchanged, int minimum, int maximum)
        : m_key(key), m_type(QMetaType::Int), m_default(defaultValue), m_exchanged(exchanged), m_bounded(true),
          m_minimum(minimum), m_maximum(maximum)
    {
    }

    QString key() const { return QString::fromUtf8(m_key); }
    int type() const { return m_type; }
    bool hasDefault() const { return m_default != nullptr; }
    QVariant defaultValue() const;
    // Carried by the settings exchange file.
    bool exchanged() const { return m_exchanged; }
    bool bounded() const { return m_bounded; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    // value brought into the key's range; unchanged for a key without one.
    QVariant clamped(const QVariant &value) const;

    bool exists() const;
    bool exists(const QSettings &settings) const;

    // The stored value converted to the key's type; the default when the key is missing or its
    // stored text does not convert (a key written as text "4" reads as the integer 4).
    QVariant value() const;
    QVariant value(const QSettings &settings) const;

    int toInt() const { return value().toInt(); }
    bool toBool() const { return value().toBool(); }
    QString toString() const { return value().toString(); }
    QStringList toStringList() const { return value().toStringList(); }
    QByteArray toByteArray() const { return value().toByteArray(); }

    // Stores the value; true when the store reports no error.
    bool setValue(const QVariant &value) const;
    bool setValue(QSettings &settings, const QVariant &value) const;
    void remove() const;
    void remove(QSettings &settings) const;

    // How many stored values were read so far in this run (tests count the reads of a step).
    static quint64 readCount();

private:
    const char *m_key;
    int m_type;
    DefaultFunction m_default;
    bool m_exchanged;
    bool m_bounded = false;
    int m_minimum = 0;
    int m_maximum = 0;
};
