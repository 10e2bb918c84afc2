/*
 * Plays one recorded dictation beside a text box for typing it out, then writes the text back to a
 * model and deletes the recording if the user agrees. initPlayer has to succeed first: it copies
 * the recording to a temporary file and keeps the model and indexes that storeText and
 * deleteDictation later use unchecked. A timer that runs during playback and the player's own
 * signals both feed the time label, while the seek bar follows through update(). Buttons and the
 * text box's shortcuts share the same slots, and the destructor removes the temporary file.
 */
#include "hnxaudioplayer.h"

#include "hnxaudioslider.h"
#include "hnxdictationstore.h"
#include "hnxdocument.h"
#include "hnxprompt.h"
#include "hnxrecordingstatus.h"
#include "hnxshell.h"
#include "hnxspellcheckertextedit4audioplayer.h"

#include <QAbstractItemModel>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
const char *const Resources = ":/HNXMainWindow/Resources/";

QIcon resourceIcon(const char *name)
{
    return QIcon(QLatin1String(Resources) + QLatin1String(name));
}

constexpr qint64 JumpMilliseconds = 5000;
// Often enough for a smooth seek bar, rare enough to cost nothing while a dictation plays.
constexpr int RefreshInterval = 100;
// While playing, the refresh timer brings the play time along with the seek bar; the player's
// own position signal, which would wake the program a second time for each refresh and ask
// GStreamer for the position once more, is needed only for seeks, which it reports at once.
constexpr int PositionNotifyInterval = 1000;
} // namespace

// Fractions of a second are dropped, a negative time counts as 0, and hours appear only when there
// are some: 65000 gives "01:05" and 3725000 gives "1:02:05".
QString formatPlayTime(qint64 milliseconds)
{
    const qint64 seconds = qMax<qint64>(0, milliseconds) / 1000;
    const qint64 hours = seconds / 3600;
    const QString minutesSeconds = QStringLiteral("%1:%2")
                                       .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
                                       .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (hours == 0)
        return minutesSeconds;
    return QString::number(hours) + QLatin1Char(':') + minutesSeconds;
}

HNXAudioPlayer::HNXAudioPlayer(HNXDocument *document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), document(document)
{
    timer = new QTimer(this);
    timer->setInterval(RefreshInterval);
    // Created without a parent because the destructor must delete it itself, ahead of removing the
    // file.
    mediaPlayer = new QMediaPlayer;
    mediaPlayer->setNotifyInterval(PositionNotifyInterval);
    // The form has to exist before the volume is set and the signals are connected, as it creates
    // the widgets used there.
    buildForm();
    // volumeBar's signal is not connected yet, so player and bar are each given the starting
    // volume here.
    mediaPlayer->setVolume(30);
    volumeBar->setValue(30);

    connect(pbRewind, &QPushButton::clicked, this, &HNXAudioPlayer::slot_pbRewind_clicked);
    connect(pbPlay, &QPushButton::clicked, this, &HNXAudioPlayer::slot_pbPlay_clicked);
    connect(pbFastForward, &QPushButton::clicked, this, &HNXAudioPlayer::slot_pbFastForward_clicked);
    connect(pbOk, &QPushButton::clicked, this, &HNXAudioPlayer::slot_pbOk_clicked);
    connect(pbCancel, &QPushButton::clicked, this, &HNXAudioPlayer::slot_pbCancel_clicked);
    connect(pbDeleteAudio, &QPushButton::clicked, this, &HNXAudioPlayer::slot_pbDeleteAudio_clicked);
    connect(seekBar, &QSlider::sliderMoved, this, &HNXAudioPlayer::slot_seekBar_sliderMoved);
    connect(seekBar, &QSlider::valueChanged, this, &HNXAudioPlayer::slot_seekBar_valueChanged);
    // updatePlayer shares the slot for dragging, so it seeks during playback too, when
    // slot_seekBar_valueChanged does nothing.
    connect(seekBar, &HNXAudioSlider::updatePlayer, this, &HNXAudioPlayer::slot_seekBar_sliderMoved);
    connect(volumeBar, &QSlider::valueChanged, this, &HNXAudioPlayer::slot_volumeBar_valueChanged);
    // These three signals let the user control playback from the keyboard while the focus stays in
    // the text box.
    connect(textEdit, &HNXSpellCheckerTextEdit4AudioPlayer::fastForward, this,
            &HNXAudioPlayer::slot_pbFastForward_clicked);
    connect(textEdit, &HNXSpellCheckerTextEdit4AudioPlayer::rewind, this, &HNXAudioPlayer::slot_pbRewind_clicked);
    connect(textEdit, &HNXSpellCheckerTextEdit4AudioPlayer::playPause, this, &HNXAudioPlayer::slot_pbPlay_clicked);
    connect(timer, &QTimer::timeout, this, &HNXAudioPlayer::update);
    connect(mediaPlayer, &QMediaPlayer::mediaStatusChanged, this, &HNXAudioPlayer::slot_mediaStatusChanged);
    connect(mediaPlayer, &QMediaPlayer::durationChanged, this, &HNXAudioPlayer::slot_durationChanged);
    connect(mediaPlayer, &QMediaPlayer::positionChanged, this, &HNXAudioPlayer::slot_positionChanged);
    // In QMediaPlayer "error" is both a getter and a signal, so the signal has to be picked by its
    // argument type.
    connect(mediaPlayer, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
            &HNXAudioPlayer::slot_mediaError);
}

// tempFileName is filled only once initPlayer has a copy with content, so after an earlier failure
// there is no file to remove here.
HNXAudioPlayer::~HNXAudioPlayer()
{
    // The player lets go of the file first, so that it can be removed.
    delete mediaPlayer;
    mediaPlayer = nullptr;
    delete timer;
    timer = nullptr;
    if (!tempFileName.isEmpty())
        QFile::remove(tempFileName);
}

void HNXAudioPlayer::buildForm()
{
    setObjectName(QStringLiteral("HNXAudioPlayer"));
    resize(440, 410);
    setMinimumSize(440, 410);
    setWindowIcon(resourceIcon("icon-programm.png"));
    setWindowTitle(tr("Sprachaufnahme abspielen"));

    // Widgets named through this helper take no focus, so a click on play or on the seek bar
    // leaves the cursor in the text box. textEdit and pbCancel set their names directly and keep
    // their own focus policy.
    auto named = [](QWidget *widget, const char *name) {
        widget->setObjectName(QLatin1String(name));
        widget->setFocusPolicy(Qt::NoFocus);
        return widget;
    };
    auto pixmapLabel = [&](const char *name, const char *icon, int size) {
        auto *l = new QLabel(this);
        named(l, name);
        l->setFixedSize(size, size);
        // The label shows its picture unscaled; a larger icon is brought down to the label first.
        QPixmap pixmap(QLatin1String(Resources) + QLatin1String(icon));
        if (pixmap.width() > size || pixmap.height() > size)
            pixmap = pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        l->setPixmap(pixmap);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };

    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    auto *verticalLayout_2 = new QVBoxLayout;
    lblTitle = new QLabel(this);
    named(lblTitle, "lblTitle");
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblRecordingDate = new QLabel(this);
    named(lblRecordingDate, "lblRecordingDate");
    verticalLayout_2->addWidget(lblTitle);
    verticalLayout_2->addWidget(lblRecordingDate);

    auto *horizontalLayout_4 = new QHBoxLayout;
    horizontalLayout_4->addLayout(new QVBoxLayout);
    horizontalLayout_4->addItem(new QSpacerItem(5, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *verticalLayout = new QVBoxLayout;
    verticalLayout->setSpacing(0);
    auto *horizontalLayout_3 = new QHBoxLayout;
    lblVolumeMinus = pixmapLabel("lblVolumeMinus", "icon-audio-control-volume-minus.png", 20);
    lblVolume = pixmapLabel("lblVolume", "icon-audio-control-volume.png", 16);
    lblVolumePlus = pixmapLabel("lblVolumePlus", "icon-audio-control-volume-plus.png", 20);
    for (QLabel *sign : {lblVolumeMinus, lblVolumePlus}) {
        QFont font = sign->font();
        font.setPointSize(11);
        font.setBold(false);
        sign->setFont(font);
    }
    horizontalLayout_3->addWidget(lblVolumeMinus);
    horizontalLayout_3->addStretch();
    horizontalLayout_3->addWidget(lblVolume);
    horizontalLayout_3->addStretch();
    horizontalLayout_3->addWidget(lblVolumePlus);
    volumeBar = new QSlider(Qt::Horizontal, this);
    named(volumeBar, "volumeBar");
    volumeBar->setRange(0, 100);
    volumeBar->setToolTip(tr("Lautstärke einstellen"));
    verticalLayout->addLayout(horizontalLayout_3);
    verticalLayout->addWidget(volumeBar);
    horizontalLayout_4->addLayout(verticalLayout);
    verticalLayout_2->addLayout(horizontalLayout_4);
    gridLayout->addLayout(verticalLayout_2, 0, 0);

    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    label = new QLabel(this);
    named(label, "label");
    label->setWordWrap(true);
    gridLayout->addWidget(label, 2, 0);

    textEdit = new HNXSpellCheckerTextEdit4AudioPlayer(this);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setAcceptRichText(false);
    textEdit->setToolTip(tr("Geben Sie hier den Text ein"));
    gridLayout->addWidget(textEdit, 3, 0);

    auto *horizontalLayout_5 = new QHBoxLayout;
    horizontalLayout_5->addStretch();
    lblCurrentTime = new QLabel(this);
    named(lblCurrentTime, "lblCurrentTime");
    lblCurrentTime->setToolTip(tr("Abspielpostion"));
    lblDuration = new QLabel(this);
    named(lblDuration, "lblDuration");
    lblDuration->setToolTip(tr("Gesamtlänge der Aufnahme"));
    // Wide enough for recordings of an hour and more.
    const QFontMetrics metrics(lblDuration->font());
    // The width is fixed from the longest expected text, with 40 pixels as the least, so the row
    // does not shift as the digits change.
    lblCurrentTime->setFixedSize(qMax(40, metrics.horizontalAdvance(QStringLiteral("0:00:00")) + 4), 16);
    lblDuration->setFixedSize(qMax(40, metrics.horizontalAdvance(QStringLiteral(" /  0:00:00")) + 4), 16);
    for (QLabel *time : {lblCurrentTime, lblDuration}) {
        time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        horizontalLayout_5->addWidget(time);
    }
    gridLayout->addLayout(horizontalLayout_5, 4, 0);

    // It starts without a parent; adding it to the dialog's layout below makes the dialog its
    // owner.
    seekBar = new HNXAudioSlider;
    named(seekBar, "seekBar");
    seekBar->setOrientation(Qt::Horizontal);
    // The bar counts in thousandths of the recording, whatever its length. seekToSliderValue and
    // update() both calculate with this 1000, so the three must change together.
    seekBar->setRange(0, 1000);
    seekBar->setMouseTracking(true);
    seekBar->setAcceptDrops(false);
    // The bar paints its own background (the dialog's colour), so that moving the handle while
    // playing repaints the bar alone and not the dialog behind it.
    seekBar->setAutoFillBackground(true);
    seekBar->setToolTip(tr("Abspielposition einstellen"));
    gridLayout->addWidget(seekBar, 5, 0);

    auto controlButton = [&](const char *name, const char *icon, const QString &tip) {
        auto *b = new QPushButton(this);
        named(b, name);
        b->setMinimumWidth(40);
        b->setIcon(resourceIcon(icon));
        b->setToolTip(tip);
        return b;
    };
    auto *horizontalLayout_2 = new QHBoxLayout;
    pbRewind = controlButton("pbRewind", "icon-audio-control-rewind.png",
                             tr("5 Sekunden zurückspringen\nSie können auch die Tastenkombination Strg + Pfeil links "
                                "verwenden"));
    pbPlay = controlButton("pbPlay", "icon-audio-control-play.png",
                           tr("Play / Pause\nSie können auch die Tastenkombination Strg + Pfeil unten verwenden"));
    pbPlay->setCheckable(true);
    pbPlay->setChecked(true);
    pbFastForward = controlButton("pbFastForward", "icon-audio-control-fast-forward.png",
                                  tr("5 Sekunden vorspringen\nSie können auch die Tastenkombination Strg + Pfeil "
                                     "rechts verwenden"));
    horizontalLayout_2->addStretch();
    horizontalLayout_2->addWidget(pbRewind);
    horizontalLayout_2->addWidget(pbPlay);
    horizontalLayout_2->addWidget(pbFastForward);
    horizontalLayout_2->addStretch();
    gridLayout->addLayout(horizontalLayout_2, 6, 0);

    gridLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 7, 0);

    auto *horizontalLayout = new QHBoxLayout;
    pbDeleteAudio = new QPushButton(resourceIcon("icon-audio-record-delete.png"), tr("Aufnahme löschen"), this);
    named(pbDeleteAudio, "pbDeleteAudio");
    pbDeleteAudio->setToolTip(tr("Aufnahme löschen"));
    // A button in a dialog is auto-default unless told otherwise and could become the one that
    // Enter presses. Here that role goes to OK, not to the deletion.
    pbDeleteAudio->setAutoDefault(false);
    pbOk = new QPushButton(resourceIcon("icon-allgemein-ok.png"), tr("OK"), this);
    named(pbOk, "pbOk");
    pbOk->setToolTip(tr("Beenden und Text übernehmen"));
    pbOk->setAutoDefault(false);
    pbOk->setDefault(true);
    pbCancel = new QPushButton(resourceIcon("icon-allgemein-cancel.png"), tr("Abbrechen"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    pbCancel->setToolTip(tr("Beenden und Text verwerfen"));
    horizontalLayout->addWidget(pbDeleteAudio);
    horizontalLayout->addStretch();
    horizontalLayout->addWidget(pbOk);
    horizontalLayout->addWidget(pbCancel);
    gridLayout->addLayout(horizontalLayout, 8, 0);
}

// Returns false when there is nothing to play: a missing document or model, an invalid index, no
// temporary file name, a recording that is not found or cannot be read, or a copy without any
// bytes. The text box and the members for model, indexes and title are already filled when the
// later checks fail, so true is the only sign that the dialog is ready.
bool HNXAudioPlayer::initPlayer(QAbstractItemModel *model, QModelIndex audioIdIndex, QModelIndex textIndex,
                                QString title)
{
    if (!document || !model || !audioIdIndex.isValid() || !textIndex.isValid())
        return false;
    this->model = model;
    this->audioIdIndex = audioIdIndex;
    this->textIndex = textIndex;
    this->title = title;

    label->setText(tr("Bitte spielen Sie das Diktat ab und schreiben Sie den Text in das Text-Feld. Folgende "
                      "Tastenkombinationen stehen zur Verfügung:\n  Strg + Pfeil unten\t= Diktat anhalten / "
                      "fortsetzen\n  Strg + Pfeil links\t= 5 Sekunden zurückspringen\n  Strg + Pfeil rechts\t= 5 "
                      "Sekunden vorspringen"));
    // This is the text textChanged() compares with. It stays as loaded, even after storeText has
    // written a newer text to the model.
    initialText = model->data(textIndex, Qt::EditRole).toString();
    textEdit->setPlainText(initialText);

    const int audioId = model->data(audioIdIndex, Qt::EditRole).toInt();
    const QString fileName = HNXDocument::uniqueTempFileName(QStringLiteral("mp3"));
    if (fileName.isEmpty())
        return false;
    // The copy is made in the diary's private folder and never over a file already there; it
    // goes from the diary to the disk in pieces, as a recording may be large.
    qint64 written = 0;
    QString copyError;
    const HNXDictationStore::Recording recording = HNXDictationStore::copyOut(audioId, fileName, &written, &copyError);
    // A recording that exists but cannot be read is reported to the user; one that is not found
    // ends in a silent false below.
    if (recording.found && !recording.error.isEmpty()) {
        HNXPrompt::warning(nullptr, QStringLiteral("SQL Error"), recording.error);
        return false;
    }
    if (!recording.found || !recording.error.isEmpty())
        return false;

    lblTitle->setText(title);
    // recordingInfo is set only if both date and time are valid. Otherwise questionSubject leaves
    // its line out.
    if (recording.date.isValid() && recording.time.isValid()) {
        recordingInfo = tr("aufgenommen am %1 um %2 Uhr")
                            .arg(QLocale().toString(recording.date, QLocale::ShortFormat),
                                 recording.time.toString(QStringLiteral("hh:mm")));
        lblRecordingDate->setText(recordingInfo);
    }
    // A negative count with an error text is shown as a failure, while a count of 0 gives no
    // message. Both end in false.
    if (written < 0 && !copyError.isEmpty())
        HNXPrompt::warning(nullptr, QStringLiteral("SQL Error"), copyError);
    if (written <= 0)
        return false;
    // From here on the destructor removes this file, so the name is taken over only after the copy
    // has content.
    tempFileName = fileName;

    mediaPlayer->setMedia(QUrl::fromLocalFile(tempFileName));
    lblCurrentTime->setText(QStringLiteral("00:00"));

    textEdit->setFocus();
    // With the cursor at the end, typing carries on after the text that is already there.
    if (!initialText.isEmpty())
        textEdit->moveCursor(QTextCursor::End);
    return true;
}

bool HNXAudioPlayer::textChanged() const
{
    return textEdit->toPlainText() != initialText;
}

// The result ends with a line break because the questions insert it directly before their next
// word, as in "Soll das %1gelöscht werden?".
QString HNXAudioPlayer::questionSubject() const
{
    QString subject = title + QLatin1Char('\n');
    if (!recordingInfo.isEmpty())
        subject += recordingInfo + QLatin1Char('\n');
    return subject;
}

// The icon shows what the next click will do: pause while playing, play otherwise.
void HNXAudioPlayer::setPlayIcon(bool playing)
{
    pbPlay->setIcon(resourceIcon(playing ? "icon-audio-control-pause.png" : "icon-audio-control-play.png"));
}

// Serves as play and pause in one, going by the player's state and not by the button's checked
// state. The timer runs only during playback, which slot_seekBar_valueChanged relies on to tell
// the user's changes from the player's.
void HNXAudioPlayer::slot_pbPlay_clicked()
{
    if (mediaPlayer->state() == QMediaPlayer::PlayingState) {
        mediaPlayer->pause();
        setPlayIcon(false);
        timer->stop();
        // With the timer stopped no further refresh comes, so label and bar are brought to the
        // pause position once more.
        update();
    } else {
        mediaPlayer->play();
        setPlayIcon(true);
        timer->start();
        // storeText marks the dictation as completed only if playback was started at least once.
        playbackStarted = true;
    }
}

// The target is kept within the recording: 5 seconds back from 3000 ms gives 0, and 5 seconds on
// from 58000 ms of 60000 ms gives 60000. While the duration is not known it counts as 0, so a jump
// goes to the start.
void HNXAudioPlayer::jumpBy(qint64 milliseconds)
{
    const qint64 duration = qMax<qint64>(0, mediaPlayer->duration());
    mediaPlayer->setPosition(qBound<qint64>(0, mediaPlayer->position() + milliseconds, duration));
    // A jump may happen while paused, when no timer would refresh the label and the bar.
    update();
}

void HNXAudioPlayer::slot_pbFastForward_clicked()
{
    jumpBy(JumpMilliseconds);
}

void HNXAudioPlayer::slot_pbRewind_clicked()
{
    jumpBy(-JumpMilliseconds);
}

// Writes the text to the model first, so a failure to set the status is reported but leaves the
// text in place. After deleteDictation the audio id in the model is 0, and the status step is
// skipped.
void HNXAudioPlayer::storeText()
{
    model->setData(textIndex, textEdit->toPlainText(), Qt::EditRole);
    g_documentModified = true;
    const int audioId = model->data(audioIdIndex, Qt::EditRole).toInt();
    QString error;
    if (playbackStarted && audioId > 0 &&
        !HNXDictationStore::setStatus(audioId, int(RecordingStatus::Completed), &error))
        HNXPrompt::warning(nullptr, QStringLiteral("SQL Error"), error);
}

// Removes the recording from the store before clearing its id in the model. If the removal fails,
// the model still refers to the recording and the caller gets false. An id of 0 or less has
// nothing in the store, so only the model is written.
bool HNXAudioPlayer::deleteDictation()
{
    const int audioId = model->data(audioIdIndex, Qt::EditRole).toInt();
    if (audioId > 0) {
        int entryId = 0;
        // The entry id comes from the "id" column of the same row, which can be read this way only
        // from an SQL table model; for other models it stays 0.
        if (auto *table = qobject_cast<QSqlTableModel *>(model))
            entryId = table->record(audioIdIndex.row()).value(QStringLiteral("id")).toInt();
        QString error;
        if (!HNXDictationStore::remove(document, entryId, audioId, &error)) {
            HNXPrompt::warning(this, tr("Diktat löschen"), error);
            return false;
        }
    }
    model->setData(audioIdIndex, 0, Qt::EditRole);
    g_documentModified = true;
    audioDeleted = true;
    return true;
}

void HNXAudioPlayer::slot_pbOk_clicked()
{
    // Unchanged text is neither stored nor followed by the question about deleting; the dialog
    // simply closes.
    if (textChanged()) {
        // Storing comes before deleting because the status update needs the audio id, which
        // deleteDictation sets to 0. If the deletion fails, it has shown its own message and the
        // dialog still closes with the text stored.
        storeText();
        if (!audioDeleted &&
            HNXPrompt::warning(this, tr("Diktat"), tr("Soll das %1gelöscht werden?").arg(questionSubject()),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            deleteDictation();
    }
    accept();
}

// The question appears only if the text differs from the loaded one; without changes the answer is
// true at once.
bool HNXAudioPlayer::mayDiscardText()
{
    return !textChanged() ||
           HNXPrompt::warning(this, tr("Diktat"), tr("Der Text wurde geändet.\n\nÄnderungen verwerfen?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void HNXAudioPlayer::slot_pbCancel_clicked()
{
    if (mayDiscardText())
        reject();
}

void HNXAudioPlayer::slot_pbDeleteAudio_clicked()
{
    if (HNXPrompt::warning(this, tr("Diktat löschen"),
                           tr("Soll das %1tatsächlich gelöscht werden?").arg(questionSubject()),
                           QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // After a failed deletion the dialog stays open with the typed text untouched.
    if (!deleteDictation())
        return;
    // Typed text outlives its recording: it is stored and the dialog accepted. With no new text
    // the dialog is rejected, although the audio id in the model has been cleared by then.
    if (textChanged()) {
        storeText();
        accept();
    } else {
        reject();
    }
}

// Turns thousandths of the bar into milliseconds: 250 in a recording of 90000 ms seeks to 22500.
// Multiplying before dividing keeps the precision, and the 64-bit type leaves room for the
// product. An unknown duration seeks to 0.
void HNXAudioPlayer::seekToSliderValue(int value)
{
    mediaPlayer->setPosition(qMax<qint64>(0, mediaPlayer->duration()) * value / 1000);
}

// Seeks whether or not the player is running, since a drag always comes from the user.
void HNXAudioPlayer::slot_seekBar_sliderMoved(int value)
{
    seekToSliderValue(value);
}

void HNXAudioPlayer::slot_seekBar_valueChanged(int value)
{
    // While playing, and while the bar follows the play position, the value comes from the
    // player and must not seek back.
    if (!timer->isActive() && !refreshing)
        seekToSliderValue(value);
}

void HNXAudioPlayer::slot_volumeBar_valueChanged(int value)
{
    mediaPlayer->setVolume(value);
}

// Hides QWidget::update(), so a plain update() in this class moves the label and seek bar to the
// play position and is no request to repaint.
void HNXAudioPlayer::update()
{
    const qint64 position = mediaPlayer->position();
    slot_positionChanged(position);
    // While the user holds the handle only the label is refreshed; setting the bar would pull the
    // handle away.
    if (seekBar->isSliderDown())
        return;
    const qint64 duration = mediaPlayer->duration();
    // At 15000 ms of 60000 ms the bar stands at 250. Without a known duration it stays at 0, which
    // also avoids a division by zero.
    const int value = duration > 0 ? int(double(position) / double(duration) * 1000.0) : 0;
    // setValue emits valueChanged before it returns, so the flag has to enclose exactly this call.
    // It matters when the timer is stopped, as after a pause or a jump: without it the rounded bar
    // value would be sent back to the player as a seek.
    refreshing = true;
    seekBar->setValue(value);
    refreshing = false;
}

// At the end of the recording this does what a pause does: play icon, no timer, one last refresh.
// Other states of the medium are ignored.
void HNXAudioPlayer::slot_mediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    if (status != QMediaPlayer::EndOfMedia)
        return;
    setPlayIcon(false);
    timer->stop();
    update();
}

// The text starts with the same separator that buildForm measured for the label's width, so both
// have to change together.
void HNXAudioPlayer::slot_durationChanged(qint64 duration)
{
    lblDuration->setText(QStringLiteral(" /  ") + formatPlayTime(duration));
}

void HNXAudioPlayer::slot_positionChanged(qint64 position)
{
    // Ten refreshes a second, one new text: the label is only written when the second changes.
    const qint64 second = qMax<qint64>(0, position) / 1000;
    // Both the player's signal and update() arrive here. Positions 4100 and 4900 fall in the same
    // second and write once; 5000 writes again.
    if (second == shownSecond)
        return;
    shownSecond = second;
    lblCurrentTime->setText(formatPlayTime(position));
}

void HNXAudioPlayer::slot_mediaError(QMediaPlayer::Error error)
{
    if (error == QMediaPlayer::NoError)
        return;
    // Each error stops the refresh and resets the icon, even when its message is held back below.
    timer->stop();
    setPlayIcon(false);
    // The user sees one message per dialog, however many errors the player reports.
    if (errorShown)
        return;
    errorShown = true;
    HNXPrompt::warning(this, tr("Sprachaufnahme abspielen"),
                       tr("Das Diktat kann nicht abgespielt werden.\n%1").arg(mediaPlayer->errorString()));
}

// Closing the window asks the same question as the cancel button. If the user wants to keep the
// text, the ignored event leaves the dialog open.
void HNXAudioPlayer::closeEvent(QCloseEvent *event)
{
    if (!mayDiscardText()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
