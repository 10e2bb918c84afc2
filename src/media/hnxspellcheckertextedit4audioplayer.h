#pragma once

#include "hnxspellcheckertextedit.h"

// The transcription field of the dictation player: Ctrl+Down pauses or continues, Ctrl+Left and
// Ctrl+Right jump back and forward, so that the hands stay on the keyboard while typing.
class HNXSpellCheckerTextEdit4AudioPlayer : public HNXSpellCheckerTextEdit
{
    Q_OBJECT

public:
    explicit HNXSpellCheckerTextEdit4AudioPlayer(QWidget *parent = nullptr);
    ~HNXSpellCheckerTextEdit4AudioPlayer() override;

signals:
    void playPause();
    void fastForward();
    void rewind();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
