#include "hnxfittingtabwidget.h"

#include <QHash>
#include <QProxyStyle>
#include <QStyleOptionTab>
#include <QTabBar>

#include <algorithm>
#include <climits>

namespace
{
// The style of the tab bar, but for the padding around the tab titles and the titles that take two
// lines: the style sizes the tabs and places their titles with the same padding, so a smaller one
// keeps the titles whole.
class PaddingStyle : public QProxyStyle
{
public:
    int padding = -1; // both sides together; -1: the style's own
    // Titles drawn on two lines: each title with its broken form.
    QHash<QString, QString> twoLines;

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TabBarTabHSpace && padding >= 0)
            return padding;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_TabBarTabLabel && !twoLines.isEmpty()) {
            if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option)) {
                const auto broken = twoLines.constFind(tab->text);
                if (broken != twoLines.constEnd()) {
                    QStyleOptionTab twoLineTab(*tab);
                    twoLineTab.text = *broken;
                    QProxyStyle::drawControl(element, &twoLineTab, painter, widget);
                    return;
                }
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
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

    // The style's padding where the tabs fit with it, else as much less as they need; where even
    // the least padding leaves them too wide, the widest titles of more than one word take two
    // lines, as few as will do.
    void fit()
    {
        const int beforePadding = style->padding;
        const QHash<QString, QString> beforeLines = style->twoLines;
        style->padding = -1;
        style->twoLines.clear();
        QList<int> breakable;
        for (int i = 0; i < count(); ++i)
            if (tabText(i).contains(QLatin1Char(' ')))
                breakable << i;
        std::sort(breakable.begin(), breakable.end(), [this](int a, int b) {
            return fontMetrics().horizontalAdvance(tabText(a)) > fontMetrics().horizontalAdvance(tabText(b));
        });
        const int usual = style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, this);
        const int least = 2 * HNXFittingTabWidget::LeastPadding;
        for (int broken = 0; broken <= breakable.size() && room > 0 && count() > 0; ++broken) {
            if (broken > 0)
                style->twoLines.insert(tabText(breakable.at(broken - 1)),
                                       brokenTitle(tabText(breakable.at(broken - 1))));
            style->padding = -1;
            int total = 0;
            for (int i = 0; i < count(); ++i)
                total += tabSizeHint(i).width();
            const int excess = total - room;
            if (excess <= 0) {
                style->padding = -1;
                break;
            }
            style->padding = qMin(usual, qMax(least, usual - (excess + count() - 1) / count()));
            if (usual - style->padding >= (excess + count() - 1) / count())
                break;
        }
        // Setting the (unchanged) elide mode lays the tabs out again.
        if (style->padding != beforePadding || style->twoLines != beforeLines) {
            setElideMode(Qt::ElideNone);
            updateGeometry();
        }
    }

    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        const auto broken = style->twoLines.constFind(tabText(index));
        if (broken != style->twoLines.constEnd()) {
            const QFontMetrics metrics = fontMetrics();
            size += metrics.size(Qt::TextShowMnemonic, *broken) - metrics.size(Qt::TextShowMnemonic, tabText(index));
        }
        return size;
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
    // The title broken at the blank that leaves its longer line shortest.
    QString brokenTitle(const QString &title) const
    {
        const QFontMetrics metrics = fontMetrics();
        QString best = title;
        int bestWidth = INT_MAX;
        for (int at = title.indexOf(QLatin1Char(' ')); at >= 0; at = title.indexOf(QLatin1Char(' '), at + 1)) {
            const int width =
                qMax(metrics.horizontalAdvance(title.left(at)), metrics.horizontalAdvance(title.mid(at + 1)));
            if (width < bestWidth) {
                bestWidth = width;
                best = title.left(at) + QLatin1Char('\n') + title.mid(at + 1);
            }
        }
        return best;
    }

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
