#pragma once

#include "cmfsettings.h"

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

    static constexpr int defaultLeftMargin = 20;
    static constexpr int defaultRightMargin = 15;
    static constexpr int defaultTopMargin = 10;
    static constexpr int defaultBottomMargin = 15;

    // Edge of the square new photos and logos are scaled into (setting "foto/imagesize").
    static constexpr int defaultImageSize = 1000;
    // Default size of a new sketch ("sketch/width", "sketch/height").
    static constexpr int defaultSketchWidth = 800;
    static constexpr int defaultSketchHeight = 600;

    CMfSettings settings;
    QFont headerFont;
    QFont titleFont;
    QFont bodyFont;
    QFont footerFont;
    QFont smallFooterFont;
    int leftMargin = defaultLeftMargin;
    int rightMargin = defaultRightMargin;
    int topMargin = defaultTopMargin;
    int bottomMargin = defaultBottomMargin;
    QString pdfDirectory;
    QString logoDirectory;

private:
    CMfConfig();
};
