/*
 * Keeps one shared set of print fonts, margins and folders in step with the settings. instance()
 * builds the object, fills in the default fonts and then loads stored values over them;
 * destruction saves the fields back. Two tables pair the font and margin keys with the members
 * they fill, so load() and save() walk the same entries. setDefaultFonts() has to run before
 * load(), because load() leaves a font alone when its key is missing.
 */
#include "cmfconfig.h"

#include "hnxfonts.h"
#include "hnxhelpers.h"
#include "hnxsettingkeys.h"

#include <QCoreApplication>
#include <QPointer>

namespace
{
QFont fontFromText(const QString &text)
{
    QFont font;
    font.fromString(text);
    return font;
}

QFont defaultFontOf(const HNXSetting &key)
{
    return fontFromText(key.defaultValue().toString());
}

// The five font keys and the fields they fill, in the order they are read and written.
struct FontKey {
    const HNXSetting &key;
    // A pointer to member, applied as this->*field, so the table is tied to no particular object.
    QFont CMfConfig::*field;
};
const FontKey FontKeys[] = {
    {HNXSettingKeys::printoutHeaderFont, &CMfConfig::headerFont},
    {HNXSettingKeys::printoutTitleFont, &CMfConfig::titleFont},
    {HNXSettingKeys::printoutBodyFont, &CMfConfig::bodyFont},
    {HNXSettingKeys::printoutFooterFont, &CMfConfig::footerFont},
    {HNXSettingKeys::printoutSmallFooterFont, &CMfConfig::smallFooterFont},
};

// Carries its default along because load() itself resets a margin whose key is missing, while
// fonts get theirs beforehand.
struct MarginKey {
    const HNXSetting &key;
    int CMfConfig::*field;
    int defaultValue;
};
const MarginKey MarginKeys[] = {
    {HNXSettingKeys::printoutLeftMargin, &CMfConfig::leftMargin, HNXSettingKeys::printoutLeftMarginDefault},
    {HNXSettingKeys::printoutRightMargin, &CMfConfig::rightMargin, HNXSettingKeys::printoutRightMarginDefault},
    {HNXSettingKeys::printoutTopMargin, &CMfConfig::topMargin, HNXSettingKeys::printoutTopMarginDefault},
    {HNXSettingKeys::printoutBottomMargin, &CMfConfig::bottomMargin, HNXSettingKeys::printoutBottomMarginDefault},
};
} // namespace

CMfConfig *CMfConfig::instance()
{
    // Turns null by itself when the application object deletes its child, so a later call builds a
    // new object instead of returning a dangling pointer.
    static QPointer<CMfConfig> config;
    if (!config) {
        config = new CMfConfig;
        // Lives as long as the application object; without one it simply stays.
        if (QCoreApplication::instance())
            config->setParent(QCoreApplication::instance());
        config->setDefaultFonts();
        config->load();
    }
    return config;
}

CMfConfig::CMfConfig() : QObject(nullptr), settings(this)
{
    hnxInstallFontSubstitutes();
    // Start values for both folders; they stay in force when load() finds no stored ones.
    pdfDirectory = QCoreApplication::applicationDirPath();
    logoDirectory = QCoreApplication::applicationDirPath();
}

CMfConfig::~CMfConfig()
{
    save();
}

QFont CMfConfig::defaultHeaderFont()
{
    return defaultFontOf(HNXSettingKeys::printoutHeaderFont);
}

QFont CMfConfig::defaultTitleFont()
{
    return defaultFontOf(HNXSettingKeys::printoutTitleFont);
}

QFont CMfConfig::defaultBodyFont()
{
    return defaultFontOf(HNXSettingKeys::printoutBodyFont);
}

QFont CMfConfig::defaultFooterFont()
{
    return defaultFontOf(HNXSettingKeys::printoutFooterFont);
}

QFont CMfConfig::defaultSmallFooterFont()
{
    return defaultFontOf(HNXSettingKeys::printoutSmallFooterFont);
}

void CMfConfig::setDefaultFonts()
{
    for (const FontKey &font : FontKeys)
        this->*font.field = defaultFontOf(font.key);
}

void CMfConfig::load()
{
    QVariant value;
    for (const FontKey &font : FontKeys) {
        if (readSetting(settings, font.key.key(), value))
            this->*font.field = fontFromText(value.toString());
    }
    // A missing folder key leaves the present folder as it is, during reload() as well.
    if (readSetting(settings, HNXSettingKeys::printoutPdfDirectory.key(), value))
        pdfDirectory = value.toString();
    for (const MarginKey &margin : MarginKeys)
        this->*margin.field = readSetting(settings, margin.key.key(), value) ? value.toInt() : margin.defaultValue;
    if (readSetting(settings, HNXSettingKeys::logoDirectory.key(), value))
        logoDirectory = value.toString();
}

void CMfConfig::reload()
{
    settings.sync();
    setDefaultFonts();
    load();
}

void CMfConfig::save()
{
    for (const FontKey &font : FontKeys)
        writeSetting(settings, font.key.key(), (this->*font.field).toString());
    savePdfDirectory();
    for (const MarginKey &margin : MarginKeys)
        writeSetting(settings, margin.key.key(), this->*margin.field);
    writeSetting(settings, HNXSettingKeys::logoDirectory.key(), logoDirectory);
}

void CMfConfig::savePdfDirectory()
{
    const QString key = HNXSettingKeys::printoutPdfDirectory.key();
    QVariant stored;
    // Writes only when the key is missing or its text differs, so an unchanged folder causes no
    // write.
    if (!readSetting(settings, key, stored) || stored.toString() != pdfDirectory)
        writeSetting(settings, key, pdfDirectory);
}

void CMfConfig::setNormalFont(const QFont &font)
{
    // Kept before the whole font is replaced: with a small footer at 7 points, passing a 12-point
    // font sets the body to 12 and leaves the small footer at 7 in the new family.
    const qreal size = smallFooterFont.pointSizeF();
    bodyFont = font;
    smallFooterFont = font;
    smallFooterFont.setPointSizeF(size);
}
