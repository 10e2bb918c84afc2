/*
 * Reads, writes and removes one key in QSettings, turning what is stored into the key's declared
 * type. The overloads without a settings object open one for the call and pass it on, so a caller
 * with several keys can share one object. A missing or unconvertible value falls back to the
 * default. Writes store the value as given, so a key's range takes effect on reading.
 */
#include "hnxsetting.h"

#include <QSettings>

#include <atomic>

namespace
{
std::atomic<quint64> g_reads{0};
} // namespace

quint64 HNXSetting::readCount()
{
    return g_reads;
}

QVariant HNXSetting::defaultValue() const
{
    return m_default ? m_default() : QVariant();
}

bool HNXSetting::exists() const
{
    const QSettings settings;
    return exists(settings);
}

bool HNXSetting::exists(const QSettings &settings) const
{
    return settings.contains(key());
}

QVariant HNXSetting::value() const
{
    const QSettings settings;
    return value(settings);
}

QVariant HNXSetting::clamped(const QVariant &value) const
{
    if (!m_bounded)
        return value;
    // Through a 64-bit number, so that a text too long for an int still lands at the top end.
    bool isNumber = false;
    const qlonglong number = value.toLongLong(&isNumber);
    if (!isNumber)
        return value;
    // With a range of 0 to 25, "30" gives 25 and -3 gives 0.
    return QVariant(int(qBound<qlonglong>(m_minimum, number, m_maximum)));
}

QVariant HNXSetting::value(const QSettings &settings) const
{
    // Counted before the lookup, so a read that falls back to the default counts too.
    ++g_reads;
    const QString k = key();
    if (!settings.contains(k))
        return defaultValue();
    QVariant v = settings.value(k);
    if (m_type == QMetaType::QStringList && !v.isValid())
        return QStringList(); // an empty list is stored as an invalid value
    // A number comes back from clamped() as an Int; text such as "abc" comes back unchanged and so
    // gives the default.
    if (m_bounded) {
        const QVariant inRange = clamped(v);
        return inRange.userType() == QMetaType::Int ? inRange : defaultValue();
    }
    if (v.userType() == m_type)
        return v;
    if (!v.convert(m_type))
        return defaultValue();
    return v;
}

bool HNXSetting::setValue(const QVariant &value) const
{
    QSettings settings;
    return setValue(settings, value);
}

bool HNXSetting::setValue(QSettings &settings, const QVariant &value) const
{
    settings.setValue(key(), value);
    return settings.status() == QSettings::NoError;
}

void HNXSetting::remove() const
{
    QSettings settings;
    remove(settings);
}

void HNXSetting::remove(QSettings &settings) const
{
    settings.remove(key());
}
