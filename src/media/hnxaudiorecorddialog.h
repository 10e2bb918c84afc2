#pragma once

#include <QDialog>

class HNXDocument;
class QLabel;
class QPushButton;

// "Diktat erstellen": shown by the report editor's dictation button while the report has no
// dictation. Points to the companion app, starts a recording program of the user's choice and
// adds an mp3 file as the report's dictation.
class HNXAudioRecordDialog : public QDialog
{
    Q_OBJECT

public:
    HNXAudioRecordDialog(HNXDocument *document, int entryRow, QWidget *parent);
    ~HNXAudioRecordDialog() override;

    // An mp3 file was stored as the report's dictation (the caller then opens the player).
    bool audioAdded = false;

    // The companion app's page in the store.
    static const char *const AppStoreAddress;

public slots:
    void slotSetAudioRecordApp();
    void slotStartAudioRecordApp();
    void slotAddAudioRecord();
    void slotOpenAppUrl();
    void slotOk();
    void resizeMe();

private:
    void showAppPath(const QString &path);

    QLabel *lblIntro = nullptr;
    QLabel *lblUseApp = nullptr;
    QLabel *lblAlternative = nullptr;
    QPushButton *pbChooseApp = nullptr;
    QLabel *lblAppPath = nullptr;
    QPushButton *pbStartApp = nullptr;
    QLabel *lblAddHint = nullptr;
    QPushButton *pbAppStore = nullptr;
    QPushButton *pbAddRecording = nullptr;
    QPushButton *pbOk = nullptr;
    HNXDocument *document = nullptr;
    int entryRow = -1;
};
