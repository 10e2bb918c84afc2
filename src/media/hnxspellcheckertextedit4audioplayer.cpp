/*
 * Turns three Ctrl+arrow keys into player signals before the text field can move its cursor; every
 * other key press goes on to the base class.
 */
#include "hnxspellcheckertextedit4audioplayer.h"

#include <QKeyEvent>

HNXSpellCheckerTextEdit4AudioPlayer::HNXSpellCheckerTextEdit4AudioPlayer(QWidget *parent)
    : HNXSpellCheckerTextEdit(parent)
{
}

HNXSpellCheckerTextEdit4AudioPlayer::~HNXSpellCheckerTextEdit4AudioPlayer() = default;

void HNXSpellCheckerTextEdit4AudioPlayer::keyPressEvent(QKeyEvent *event)
{
    // This tests one bit, so Ctrl+Shift+Right also jumps forward instead of extending the
    // selection.
    if (event->modifiers() & Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Down:
            emit playPause();
            event->accept();
            return;
        case Qt::Key_Right:
            emit fastForward();
            event->accept();
            return;
        case Qt::Key_Left:
            emit rewind();
            event->accept();
            return;
        default:
            break;
        }
    }
    HNXSpellCheckerTextEdit::keyPressEvent(event);
}
