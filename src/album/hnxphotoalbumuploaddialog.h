/*
 * Declares a dialog that works as a state machine over an FTP handler. The handler's started,
 * progress, finished and error reports arrive as slots, and since each slot returns to the event
 * loop, what a later step needs is kept in members: names and folders, flags, the position in a
 * list and byte counts. The widgets shown by the form are members too, so the slots can reach
 * them.
 */
#pragma once

#include "hnxurlinfo.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>

// These types are used through pointers alone and need no definition here. HNXUrlInfo comes in by
// its header because a slot takes a list of it by value.
class HNXDocument;
class HNXFtpHandler;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

// "Fotoalbum hochladen": has an upload layout build the album of the chosen reports and sends
// its pages and photos to the user's FTP server, then offers the album's web address.
class HNXPhotoAlbumUploadDialog : public QDialog
{
    Q_OBJECT
public:
    HNXPhotoAlbumUploadDialog(QWidget *parent, HNXDocument *document, const QList<int> &entryIds);
    ~HNXPhotoAlbumUploadDialog() override;

    // The credential-store entry of the password for this server and user.
    static QString credentialKey(const QString &host, const QString &userId);

public slots:
    void upload_clicked();
    void closeDialog_clicked();
    void fotoLayoutSelection(int itemID);
    void slot_photosPerPageChanged(int newValue);
    void slot_ftpConnectStarted(int id);
    void slot_ftpLoginStarted(int id);
    void slot_ftpListStarted(int id);
    void slot_ftpPutStarted(int id);
    void slot_ftpConnectFinished(bool error);
    void slot_ftpLoginFinished(bool error);
    void slot_ftpListFinished(bool error, QList<HNXUrlInfo> dirList);
    void slot_ftpPutFinished(bool error);
    void slot_ftpChangeDirFinished(bool error);
    void slot_ftpMakeDirFinished(bool error);
    void slot_ftpError(QString message);
    void slot_ftpDone(bool error);
    void slot_ftpProgress(qlonglong done, qlonglong total);
    void scriptErrorOccured(QString file, int linenumber, QString message);

private:
    void buildForm();
    void loadSettings();
    void saveSettings();
    int countPhotos();
    bool uploadFile(bool connectFirst);
    void uploadImages();
    void queueAlbum(bool connectFirst);
    void queuePages();
    void markAborted();
    void resetRun();
    QString builtInLayout(int index) const;
    void setStatus(const QString &text);

    HNXDocument *m_document = nullptr;
    QList<int> m_entryIds;
    // A QPointer turns null by itself when the handler is destroyed. Test it before use, above all
    // in code that runs after a return to the event loop.
    QPointer<HNXFtpHandler> m_ftp;

    // The widget pointers are null until they are assigned, so no slot that touches them may run
    // earlier.
    QLineEdit *host_ = nullptr;
    QLineEdit *userID_ = nullptr;
    QLineEdit *password_ = nullptr;
    QLineEdit *filename_ = nullptr;
    QCheckBox *rememberPassword_ = nullptr;
    QComboBox *fotoLayout_ = nullptr;
    QPushButton *upload_ = nullptr;
    QPushButton *closeDialog_ = nullptr;
    QLabel *lblProgressBar_ = nullptr;
    QProgressBar *progressBar_ = nullptr;
    QSpinBox *spinBoxPhotosPerPage = nullptr;
    QLabel *lblPhotosPerPage = nullptr;
    QLabel *lblPhotoCnt = nullptr;

    int m_layoutIndex = 0;
    QString m_layoutPath;
    QString m_host;
    QString m_remoteFileName;
    QString m_firstRemoteFileName;
    QString m_baseName;
    QString m_suffix;
    QString m_remoteFolder;
    QString m_photoFolder;
    QString m_localPage;
    QString m_localPhotoFolder;
    bool m_cancelled = false;
    bool m_walking = false;
    bool m_askCreateFolders = true;
    bool m_totalCounted = false;
    QStringList m_segments;
    // Valid as an index only while it is below m_segments.size(); with an empty list even the
    // starting 0 points at nothing.
    int m_segmentIndex = 0;
    // The sums are 64 bits wide, like the arguments of slot_ftpProgress: an int would overflow at
    // 2 GiB, that is at 2147483648 bytes.
    qint64 m_albumTotal = 0;
    qint64 m_finishedBytes = 0;
    qint64 m_runningTotal = 0;
};
