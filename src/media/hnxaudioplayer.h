#pragma once

#include <QDialog>
#include <QMediaPlayer>
#include <QModelIndex>
#include <QString>

class HNXAudioSlider;
class HNXDocument;
class HNXSpellCheckerTextEdit4AudioPlayer;
class QAbstractItemModel;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;

// Play time as the player shows it: "mm:ss", and "h:mm:ss" from one hour on.
QString formatPlayTime(qint64 milliseconds);

// The dictation player: plays a report's dictation from a private temporary copy while the user
// types the transcription into a text field, with playback keys in that field. On OK a changed
// text becomes the report's progress text, the dictation is marked transcribed when it was
// played, and its deletion is offered.
class HNXAudioPlayer : public QDialog
{
    Q_OBJECT

public:
    HNXAudioPlayer(HNXDocument *document, QWidget *parent);
    ~HNXAudioPlayer() override;

    // Loads the dictation named by audioIdIndex and the text of textIndex (cells of model, read
    // and written in the edit role). False when something is missing or the copy could not be
    // written; the dialog is then not to be shown.
    bool initPlayer(QAbstractItemModel *model, QModelIndex audioIdIndex, QModelIndex textIndex, QString title);

    QString temporaryFile() const { return tempFileName; }
    QMediaPlayer *player() const { return mediaPlayer; }

public slots:
    void slot_pbPlay_clicked();
    void slot_pbFastForward_clicked();
    void slot_pbRewind_clicked();
    void slot_pbOk_clicked();
    void slot_pbCancel_clicked();
    void slot_pbDeleteAudio_clicked();
    void slot_seekBar_sliderMoved(int value);
    void slot_seekBar_valueChanged(int value);
    void slot_volumeBar_valueChanged(int value);
    void update();
    void slot_mediaStatusChanged(QMediaPlayer::MediaStatus status);
    void slot_durationChanged(qint64 duration);
    void slot_positionChanged(qint64 position);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    // A recording the platform cannot play is said once, instead of a play button that does nothing.
    void slot_mediaError(QMediaPlayer::Error error);

private:
    void buildForm();
    bool textChanged() const;
    // True when the text is unchanged or the user agrees to drop the changes.
    bool mayDiscardText();
    // "title\n" and the recording line, as the deletion questions show them.
    QString questionSubject() const;
    // Writes the text into the report and marks the dictation transcribed after playback.
    void storeText();
    // Deletes the dictation and the report's reference to it; false (reported) when it failed.
    bool deleteDictation();
    void jumpBy(qint64 milliseconds);
    void seekToSliderValue(int value);
    void setPlayIcon(bool playing);

    QLabel *lblTitle = nullptr;
    QLabel *lblRecordingDate = nullptr;
    QLabel *lblVolumeMinus = nullptr;
    QLabel *lblVolume = nullptr;
    QLabel *lblVolumePlus = nullptr;
    QSlider *volumeBar = nullptr;
    QLabel *label = nullptr;
    HNXSpellCheckerTextEdit4AudioPlayer *textEdit = nullptr;
    QLabel *lblCurrentTime = nullptr;
    QLabel *lblDuration = nullptr;
    HNXAudioSlider *seekBar = nullptr;
    QPushButton *pbRewind = nullptr;
    QPushButton *pbPlay = nullptr;
    QPushButton *pbFastForward = nullptr;
    QPushButton *pbDeleteAudio = nullptr;
    QPushButton *pbOk = nullptr;
    QPushButton *pbCancel = nullptr;

    HNXDocument *document = nullptr;
    QString tempFileName;
    QString initialText;
    QAbstractItemModel *model = nullptr;
    QModelIndex audioIdIndex;
    QModelIndex textIndex;
    bool audioDeleted = false;
    QString title;
    QString recordingInfo;
    bool playbackStarted = false;
    // Refreshes the seek bar while playing; stopped on pause and at the end of the media.
    QTimer *timer = nullptr;
    QMediaPlayer *mediaPlayer = nullptr;
    // Set while the seek bar is moved to the play position, which must not seek back.
    bool refreshing = false;
    // The second lblCurrentTime shows; -1 before the first position came.
    qint64 shownSecond = -1;
    bool errorShown = false;
};
