/*
 * Builds the dialog shown for a report without a dictation and carries out its buttons. The form
 * falls into sections parted by lines, and two settings outlive the dialog: the recording program
 * and the folder of the last chosen mp3 file. An added file passes from the file choice through
 * the store's checks into the database, then into the report model, and only after that is the
 * dialog closed with audioAdded set. Each earlier exit from that path leaves the dialog open, so
 * the user can try again.
 */
#include "hnxaudiorecorddialog.h"

#include "hnxallentrytablemodel.h"
#include "hnxdesktop.h"
#include "hnxdictationstore.h"
#include "hnxdocument.h"
#include "hnxprompt.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

// A plain char constant needs no construction at program start, as a static QString would; it is
// converted where it is used.
const char *const HNXAudioRecordDialog::AppStoreAddress =
    "https://play.google.com/store/apps/details?id=com.velquist.app";

namespace
{
// The height is a preferred one: Expanding lets the gap shrink in a tight dialog and take up spare
// room in a large one.
void addGap(QBoxLayout *layout, int height)
{
    layout->addItem(new QSpacerItem(0, height, QSizePolicy::Expanding, QSizePolicy::Expanding));
}

void addLine(QBoxLayout *layout, QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setMidLineWidth(0);
    line->setEnabled(false);
    layout->addWidget(line);
}

// Word wrap makes the label's height depend on its width, so the dialog's size hint has to come
// from the layout.
QLabel *wrappedLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, const QString &toolTip)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(toolTip);
    return b;
}

// Lays the widgets out from the left, as the trailing stretch takes the spare width. With
// stretchFirst there is a stretch on both sides, which centres them, as for the OK button. The
// layout returned has no parent yet; the caller's addLayout() takes it over.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets, bool stretchFirst = false)
{
    auto *layout = new QHBoxLayout;
    if (stretchFirst)
        layout->addStretch();
    for (QWidget *w : widgets)
        layout->addWidget(w);
    layout->addStretch();
    return layout;
}
} // namespace

// Neither document nor entryRow is checked here: the form can be built without a report, and
// slotAddAudioRecord() tests both before it uses them.
HNXAudioRecordDialog::HNXAudioRecordDialog(HNXDocument *document, int entryRow, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), document(document),
      entryRow(entryRow)
{
    setObjectName(QStringLiteral("HNXAudioRecordDialog"));
    setWindowTitle(tr("Diktat erstellen"));

    lblIntro = wrappedLabel(this, "lblIntro",
                            tr("Mit der Velquist App können Sie bequem auf der Baustelle Texte diktieren, die später "
                               "im Büro transkribiert werden können. Zu diesem Feld ist noch kein Audio-Diktat "
                               "vorhanden."));
    lblUseApp =
        wrappedLabel(this, "lblUseApp",
                     tr("Bitte benutzen Sie die Velquist App, um Diktate direkt auf der Baustelle zu erstellen."));
    lblUseApp->setStyleSheet(QStringLiteral("font-weight: bold"));
    lblAlternative = wrappedLabel(
        this, "lblAlternative",
        tr("Alternativ können Sie Diktate im mp3 - Format mit einem anderen Programm erstellen und die mp3 - Datei "
           "zum Merkfolio hinzufügen.\n\nHierzu können Sie Ihr bevorzugtes Aufnahmeprogramm hinterlegen und es "
           "künftig direkt aus dem Merkfolio starten:"));
    pbChooseApp = button(this, "pbChooseApp", tr("Programm wählen"),
                         tr("Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen"));
    lblAppPath = new QLabel(this);
    lblAppPath->setObjectName(QStringLiteral("lblAppPath"));
    lblAppPath->setFrameShape(QFrame::Panel);
    lblAppPath->setFrameShadow(QFrame::Sunken);
    lblAppPath->setMinimumWidth(200);
    // MinimumExpanding makes the text's own width the lower limit, so a long path widens the
    // dialog instead of being cut off.
    lblAppPath->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    pbStartApp = button(this, "pbStartApp", tr("Programm starten"),
                        tr("Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu starten"));
    lblAddHint =
        wrappedLabel(this, "lblAddHint",
                     tr("Nachdem Sie das Diktat erstellt haben, fügen Sie bitte die mp3-Datei dem Merkfolio hinzu:"));
    pbAppStore = button(this, "pbAppStore", tr("Velquist App"),
                        tr("Anklicken um die Velquist App Seite im Play Store zu öffnen"));
    pbAddRecording = button(this, "pbAddRecording", tr("Aufnahme hinzufügen"),
                            tr("Anklicken um dem Merkfolio ein Diktat im mp3-Format hizuzufügen"));
    pbOk = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")), tr("OK"), this);
    pbOk->setObjectName(QStringLiteral("pbOk"));
    pbOk->setDefault(true);

    auto *upper = new QVBoxLayout;
    upper->addWidget(lblIntro);
    upper->addWidget(lblUseApp);
    addGap(upper, 3);
    upper->addLayout(row({pbAppStore}));
    addGap(upper, 5);
    addLine(upper, this);
    addGap(upper, 5);
    upper->addWidget(lblAlternative);
    addGap(upper, 3);
    auto *programRow = new QHBoxLayout;
    programRow->addWidget(pbChooseApp);
    programRow->addWidget(lblAppPath);
    programRow->addStretch();
    programRow->addWidget(pbStartApp);
    upper->addLayout(programRow);
    addGap(upper, 5);
    addLine(upper, this);
    addGap(upper, 5);

    auto *lower = new QVBoxLayout;
    lower->addWidget(lblAddHint);
    addGap(lower, 3);
    lower->addLayout(row({pbAddRecording}));
    addGap(lower, 5);
    addLine(lower, this);
    addGap(lower, 5);
    lower->addLayout(row({pbOk}, true));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addLayout(lower);

    // Filled before the dialog is first shown, so its initial size already allows for the path.
    // Without a stored program the field stays empty.
    showAppPath(HNXSettingKeys::audioRecordApp.toString());

    connect(pbChooseApp, &QPushButton::clicked, this, &HNXAudioRecordDialog::slotSetAudioRecordApp);
    connect(pbStartApp, &QPushButton::clicked, this, &HNXAudioRecordDialog::slotStartAudioRecordApp);
    connect(pbAppStore, &QPushButton::clicked, this, &HNXAudioRecordDialog::slotOpenAppUrl);
    connect(pbAddRecording, &QPushButton::clicked, this, &HNXAudioRecordDialog::slotAddAudioRecord);
    connect(pbOk, &QPushButton::clicked, this, &HNXAudioRecordDialog::slotOk);
}

HNXAudioRecordDialog::~HNXAudioRecordDialog() = default;

// Native separators are for display only; the setting keeps the path as the file dialog returned
// it.
void HNXAudioRecordDialog::showAppPath(const QString &path)
{
    lblAppPath->setText(QDir::toNativeSeparators(path));
}

void HNXAudioRecordDialog::slotSetAudioRecordApp()
{
    const QString stored = HNXSettingKeys::audioRecordApp.toString();
    // A stored program "/opt/rec/bin/rec" opens the choice in "/opt/rec/bin", so a neighbouring
    // program is quickly found.
    const QString start = stored.isEmpty() ? QStringLiteral("/usr/bin") : QFileInfo(stored).absolutePath();
    const QString path =
        HNXPrompt::getOpenFileName(this, tr("Aufnahmeprogramm auswählen"), start, tr("Alle Dateien (*)"));
    if (path.isEmpty())
        return;
    const QFileInfo program(path);
    // The isFile() test is needed beside isExecutable(), because folders carry execute permission
    // too. A refused choice returns before the setting is written, so the former program stays
    // stored.
    if (!program.isFile() || !program.isExecutable()) {
        HNXPrompt::warning(this, tr("Aufnahmeprogramm auswählen"),
                           tr("Die Datei\n%1\nist kein ausführbares Programm.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    HNXSettingKeys::audioRecordApp.setValue(path);
    showAppPath(path);
    // Deferred to the event loop so that the layout can take in the new label text before the size
    // hint is asked for. With this dialog as context, the call is dropped if the dialog is gone by
    // then.
    QTimer::singleShot(0, this, &HNXAudioRecordDialog::resizeMe);
}

void HNXAudioRecordDialog::slotStartAudioRecordApp()
{
    QString program = HNXSettingKeys::audioRecordApp.toString();
    if (program.isEmpty()) {
        const int answer = HNXPrompt::custom(
            this, QMessageBox::Information, tr("Aufnahmeprogramm starten"),
            tr("Es ist kein Aufnahmeprogramm hinterlegt.\nUm Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen, klicken "
               "Sie auf 'Programm wählen'."),
            {tr("Programm wählen"), tr("Abbrechen")}, 0, 1);
        // Answer 0 is the first button, which leads on to the program choice; anything else ends
        // here.
        if (answer != 0)
            return;
        slotSetAudioRecordApp();
        // The choice reports no result, so the setting is read again: it is still empty after a
        // cancelled or refused choice. Otherwise the new program is started straight away.
        program = HNXSettingKeys::audioRecordApp.toString();
        if (program.isEmpty())
            return;
    }
    // The program alone, as one argument-free command: a path with blanks stays one program.
    if (!HNXDesktop::startDetached(program, QStringList()))
        HNXPrompt::warning(
            this, tr("Aufnahmeprogramm starten"),
            tr("Das Aufnahmeprogramm\n%1\nkonnte nicht gestartet werden.").arg(QDir::toNativeSeparators(program)));
}

void HNXAudioRecordDialog::slotAddAudioRecord()
{
    if (!document || entryRow < 0)
        return;
    const QStringList music = QStandardPaths::standardLocations(QStandardPaths::MusicLocation);
    // value(0) gives an empty string when the platform names no music folder, where first() would
    // need a non-empty list.
    const QString start =
        HNXSettingKeys::audioRecordPath.exists() ? HNXSettingKeys::audioRecordPath.toString() : music.value(0);
    const QString path = HNXPrompt::getOpenFileName(this, tr("Diktat auswählen"), start, tr("Diktate (*.mp3)"));
    if (path.isEmpty())
        return;
    // Remembered before the file is checked, so even after a refused file the next choice opens in
    // the same folder.
    HNXSettingKeys::audioRecordPath.setValue(QFileInfo(path).absolutePath());

    QByteArray bytes;
    // An empty result means success. Otherwise it is the finished message for the user, for
    // instance for an empty, oversized or non-mp3 file.
    const QString problem = HNXDictationStore::readMp3File(path, &bytes);
    if (!problem.isEmpty()) {
        HNXPrompt::warning(this, tr("Diktat hinzufügen"), problem);
        return;
    }
    HNXAllEntryTableModel *model = document->modelEntryAll();
    const int entryId = model->value(entryRow, QStringLiteral("id"), Qt::EditRole).toInt();
    QString error;
    // The recording and the report's reference to it are stored in one transaction, so a failure
    // leaves neither behind. Valid ids start at 1; failure gives -1.
    const int audioId = HNXDictationStore::add(document, entryId, bytes, &error);
    if (audioId < 1) {
        HNXPrompt::critical(this, tr("Diktat hinzufügen"),
                            tr("Das Diktat konnte nicht gespeichert werden.\n%1").arg(error));
        return;
    }
    // The store has already written this reference to the database. The model needs it as well,
    // because the player opened next takes the dictation's id from this cell.
    model->setValue(entryRow, QStringLiteral("progress_audio_id"), audioId, Qt::EditRole);
    // The dictation is part of the diary only once it is saved.
    g_documentModified = true;
    HNXPrompt::information(this, tr("Diktat hinzufügen"), tr("Das Dikat wurde dem Merkfolio hinzugefügt."));
    audioAdded = true;
    accept();
}

void HNXAudioRecordDialog::slotOpenAppUrl()
{
    HNXDesktop::openUrl(QUrl(QString::fromLatin1(AppStoreAddress)));
}

// Closes with the same result code as a successful addition, so callers must look at audioAdded to
// tell the two apart.
void HNXAudioRecordDialog::slotOk()
{
    accept();
}

// Fits the dialog to its present content, which can also make it smaller and replaces a size the
// user had dragged.
void HNXAudioRecordDialog::resizeMe()
{
    resize(sizeHint());
}
