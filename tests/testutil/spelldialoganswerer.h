#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>

// What the spell check's dialog showed at one stop.
struct DialogStop {
    QString word;
    QStringList suggestions;
    QString replacement;
    QPoint position;
};

// Answers the spell check's dialog each time it comes up: records the word and suggestions shown
// and clicks the button the script names for that stop (optionally with a replacement typed in).
// A stop beyond the script is cancelled.
class DialogAnswerer : public QObject
{
public:
    struct Answer {
        const char *button;
        QString replacement; // typed into the field unless null
        QPoint moveTo;       // the user drags the dialog there unless null
    };
    explicit DialogAnswerer(QList<Answer> answers);
    QList<DialogStop> stops;
    // Answers only once the dialog has become the active window, so that the edit being checked
    // has lost the focus to it first, as it does for the user.
    bool waitUntilActive = false;

private:
    void poll();
    QList<Answer> m_answers;
    QTimer m_timer;
};
