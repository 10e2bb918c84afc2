#pragma once

#include <QProxyStyle>

// The application style: the platform's default style with 22-pixel small icons (menus, docks).
class MyProxyStyle : public QProxyStyle
{
public:
    MyProxyStyle() : QProxyStyle(static_cast<QStyle *>(nullptr)) {}
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};
