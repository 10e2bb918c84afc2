#pragma once

#include "cmfsettings.h"
#include "hnxsettingkeys.h"

#include <QFont>
#include <QObject>
#include <QString>

// The print configuration every painter printout shares: five fonts, four page margins in
// millimetres from the paper edge, the folder of the last PDF and the start folder of the logo
// file dialog. Created on first use, read from the settings then, and owned by the application
// object; the printouts and the print dialogs read and write its fields directly.
class CMfConfig : public QObject
{
    Q_OBJECT
public:
    static CMfConfig *instance();
    ~CMfConfig() override;

    void load();
    void save();
    void savePdfDirectory();
    void setDefaultFonts();
    // Body font; the small footer font (page line) takes its family and style, keeps its size.
    void setNormalFont(const QFont &font);

    // Reads the settings again: after a settings import rewrote the "Printout/" keys, so that
    // the next save does not write the old values back.
    void reload();

    static QFont defaultHeaderFont();
    static QFont defaultTitleFont();
    static QFont defaultBodyFont();
    static QFont defaultFooterFont();
    static QFont defaultSmallFooterFont();

    CMfSettings settings;
    QFont headerFont;
    QFont titleFont;
    QFont bodyFont;
    QFont footerFont;
    QFont smallFooterFont;
    int leftMargin = HNXSettingKeys::printoutLeftMarginDefault;
    int rightMargin = HNXSettingKeys::printoutRightMarginDefault;
    int topMargin = HNXSettingKeys::printoutTopMarginDefault;
    int bottomMargin = HNXSettingKeys::printoutBottomMarginDefault;
    QString pdfDirectory;
    QString logoDirectory;

private:
    CMfConfig();
};
