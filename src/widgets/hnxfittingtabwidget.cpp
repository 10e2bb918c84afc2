#include "hnxfittingtabwidget.h"

#include <QProxyStyle>
#include <QTabBar>

namespace
{
// The style of the tab bar, but for the padding around the tab titles: the style sizes the tabs and
// places their titles with the same padding, so a smaller one keeps the titles whole.
class PaddingStyle : public QProxyStyle
{
public:
    int padding = -1; // both sides together; -1: the style's own

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TabBarTabHSpace && padding >= 0)
            return padding;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

class FittingTabBar : public QTabBar
{
public:
    explicit FittingTabBar(QWidget *parent) : QTabBar(parent), style(new PaddingStyle)
    {
        style->setParent(this);
        setStyle(style);
    }

    void setRoom(int width)
    {
        if (width == room)
            return;
        room = width;
        fit();
    }

    // The style's padding where the tabs fit with it, else as much less as they need.
    void fit()
    {
        const int before = style->padding;
        style->padding = -1;
        int total = 0;
        for (int i = 0; i < count(); ++i)
            total += QTabBar::tabSizeHint(i).width();
        const int excess = total - room;
        if (excess > 0 && room > 0 && count() > 0) {
            const int usual = style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, this);
            style->padding =
                qMin(usual, qMax(2 * HNXFittingTabWidget::LeastPadding, usual - (excess + count() - 1) / count()));
        }
        // Setting the (unchanged) elide mode lays the tabs out again.
        if (style->padding != before)
            setElideMode(Qt::ElideNone);
    }

protected:
    // New titles (another language) or tabs need another padding.
    void tabLayoutChange() override
    {
        QTabBar::tabLayoutChange();
        if (fitting)
            return;
        fitting = true;
        fit();
        fitting = false;
    }

private:
    PaddingStyle *style;
    int room = 0;
    bool fitting = false;
};
} // namespace

HNXFittingTabWidget::HNXFittingTabWidget(QWidget *parent) : QTabWidget(parent)
{
    setTabBar(new FittingTabBar(this));
    tabBar()->setElideMode(Qt::ElideNone);
}

void HNXFittingTabWidget::offerRoom()
{
    int room = width();
    for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner})
        if (QWidget *widget = cornerWidget(corner); widget && widget->isVisible())
            room -= widget->width();
    static_cast<FittingTabBar *>(tabBar())->setRoom(room);
}

void HNXFittingTabWidget::resizeEvent(QResizeEvent *event)
{
    offerRoom();
    QTabWidget::resizeEvent(event);
}

void HNXFittingTabWidget::showEvent(QShowEvent *event)
{
    offerRoom();
    QTabWidget::showEvent(event);
}
