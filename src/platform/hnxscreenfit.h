#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

// Keeps the program's dialogs and windows whole on the screen they open on, title bar and
// buttons included: one larger than the screen's free area (without task bars) is made smaller,
// down to its least size, and one that reaches past an edge goes over the middle of the window it
// belongs to, as far from there as it must to lie on the screen. The window manager's frame
// counts; until a window is first mapped it is taken to be that of the window it belongs to.
class HNXScreenFit : public QObject
{
    Q_OBJECT

public:
    // Where a window whose frame (the window with title bar and borders) is `frame` and at least
    // `least` goes in `area`: unchanged when it lies there whole; else no larger than the area
    // (but never below `least`), centred on `parentFrame` (a null rectangle: where it was) and
    // moved onto the area, its top left corner first where it is larger.
    static QRect fitted(const QRect &frame, const QSize &least, const QRect &area, const QRect &parentFrame);
    // Fits one top-level window now.
    static void fit(QWidget *window);
    // Fits every dialog and window of the application as it is shown, and again once the window
    // manager has framed it.
    static void installForApplication();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool isFitted(const QWidget *window);
    static QMargins frameMargins(const QWidget *window);
};
