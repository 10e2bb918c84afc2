#pragma once

#include <QObject>

// The printout configuration, created on first use and kept for the program's run. For now it
// only carries the defaults other layers read; the printout layer adds its fonts and margins.
class CMfConfig : public QObject
{
    Q_OBJECT
public:
    static CMfConfig *instance();

    // Edge of the square new photos and logos are scaled into (setting "foto/imagesize").
    static constexpr int defaultImageSize = 1000;

private:
    CMfConfig();
};
