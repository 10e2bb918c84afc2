#pragma once

#include <QObject>

class QString;
class QWidget;

// Room for a window's title: a window manager cuts a title that does not fit into the title bar
// beside the window's icon and buttons ("Quell…ählen"). Dialogs and message boxes are made at
// least as wide as their title needs there, never wider than the screen.
class HNXTitleRoom : public QObject
{
    Q_OBJECT

public:
    // The width a window needs to show title whole in its title bar.
    static int widthFor(const QString &title);
    // Widens a top-level dialog whose title needs more room than its contents.
    static void fit(QWidget *dialog);
    // Fits every dialog of the application as it is shown (message boxes keep their own room,
    // see HNXPrompt).
    static void installForApplication();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
