#pragma once

#include <QSlider>

// Seek bar of the dictation player: a click beside the handle jumps there at once instead of
// paging towards it, and tells the player through updatePlayer.
class HNXAudioSlider : public QSlider
{
    Q_OBJECT

public:
    explicit HNXAudioSlider(QWidget *parent = nullptr);
    ~HNXAudioSlider() override;

signals:
    void updatePlayer(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
