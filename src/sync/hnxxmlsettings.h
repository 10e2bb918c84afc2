#pragma once

#include <QSettings>
#include <QString>

class QIODevice;

// The settings file format shared with the mobile app (the word lists' exchange file): one
// element per key part below a root element "Settings", the value as the innermost element's
// text. A blank in a key part is written as "_", an array index n as "value_n"; any other
// character an element name cannot hold (a literal "_" among them) is written as "_xHHHH_", so
// that every name comes back as it was.

// The parser's message when the last read failed ("<message> at line <n>"); empty otherwise.
extern QString g_xmlSettingsError;

bool readXmlSettings(QIODevice &device, QSettings::SettingsMap &map);
// False when the device refused the text.
bool writeXmlSettings(QIODevice &device, const QSettings::SettingsMap &map);

// The format registered with QSettings (extension "xml", case-sensitive keys).
QSettings::Format xmlSettingsFormat();
