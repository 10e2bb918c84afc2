/*
 * Builds a photo album with a layout script and sends its pages and photos to an FTP server.
 * upload_clicked checks the form, runs the script and queues the first FTP commands; from there
 * the run is driven by the handler's signals. If the target has a folder, the slots for cd and
 * mkdir walk down it one segment at a time, then the listing and the pages are queued, and the cd
 * into the photo folder starts the photos. m_walking tells the two uses of cd apart, m_cancelled
 * tells slot_ftpDone how the run ended, and a disabled upload button marks a run in progress.
 */
#include "hnxphotoalbumuploaddialog.h"

#include "hnxallentrytablemodel.h"
#include "hnxcredentialstore.h"
#include "hnxdocument.h"
#include "hnxftphandler.h"
#include "hnxhelpers.h"
#include "hnxphotoalbumdialog.h"
#include "hnxphotoalbumuploadsuccessdialog.h"
#include "hnxprompt.h"
#include "hnxscriptenv.h"
#include "hnxsettingkeys.h"
#include "hnxsqltablemodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{
// The position is the layout index 0 to 2 of the combo box. Index 3, the user's own layout, has no
// entry here and must not be looked up.
const char *const UploadLayouts[] = {"photoalbum-tab.upload.js", "photoalbum.upload.js", "photoalbum-ot.upload.js"};
}

// The order of the steps counts: the form must exist before its widgets are connected, and the
// layout names must be in the combo box before loadSettings selects one of them. The entry ids
// choose which diary entries go into the album.
HNXPhotoAlbumUploadDialog::HNXPhotoAlbumUploadDialog(QWidget *parent, HNXDocument *document, const QList<int> &entryIds)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_document(document),
      m_entryIds(entryIds)
{
    buildForm();
    connect(closeDialog_, &QPushButton::clicked, this, &HNXPhotoAlbumUploadDialog::closeDialog_clicked);
    connect(upload_, &QPushButton::clicked, this, &HNXPhotoAlbumUploadDialog::upload_clicked);
    fotoLayout_->addItems({tr("Foto-Tabelle mit Texten"), tr("Foto-Spalte mit Texten"),
                           tr("Foto-Spalte nur mit Foto-Kommentaren"), tr("Eigenes Layout wählen")});

    auto *ftp = new HNXFtpHandler(this);
    m_ftp = ftp;
    connect(ftp, &HNXFtpHandler::ftpConnectStarted, this, &HNXPhotoAlbumUploadDialog::slot_ftpConnectStarted);
    connect(ftp, &HNXFtpHandler::ftpLoginStarted, this, &HNXPhotoAlbumUploadDialog::slot_ftpLoginStarted);
    connect(ftp, &HNXFtpHandler::ftpListStarted, this, &HNXPhotoAlbumUploadDialog::slot_ftpListStarted);
    connect(ftp, &HNXFtpHandler::ftpPutStarted, this, &HNXPhotoAlbumUploadDialog::slot_ftpPutStarted);
    connect(ftp, &HNXFtpHandler::ftpConnectFinished, this, &HNXPhotoAlbumUploadDialog::slot_ftpConnectFinished);
    connect(ftp, &HNXFtpHandler::ftpLoginFinished, this, &HNXPhotoAlbumUploadDialog::slot_ftpLoginFinished);
    connect(ftp, &HNXFtpHandler::ftpListFinished, this, &HNXPhotoAlbumUploadDialog::slot_ftpListFinished);
    connect(ftp, &HNXFtpHandler::ftpPutFinished, this, &HNXPhotoAlbumUploadDialog::slot_ftpPutFinished);
    connect(ftp, &HNXFtpHandler::ftpChangeDirFinished, this, &HNXPhotoAlbumUploadDialog::slot_ftpChangeDirFinished);
    connect(ftp, &HNXFtpHandler::ftpMakeDirFinished, this, &HNXPhotoAlbumUploadDialog::slot_ftpMakeDirFinished);
    connect(ftp, &HNXFtpHandler::ftpError, this, &HNXPhotoAlbumUploadDialog::slot_ftpError);
    connect(ftp, &HNXFtpHandler::ftpDone, this, &HNXPhotoAlbumUploadDialog::slot_ftpDone);
    connect(ftp, &HNXFtpHandler::ftpProgress, this, &HNXPhotoAlbumUploadDialog::slot_ftpProgress);

    m_cancelled = false;
    m_askCreateFolders = true;
    progressBar_->reset();
    progressBar_->hide();
    upload_->setEnabled(true);

    loadSettings();
    // activated comes from a choice by the user, not from setCurrentIndex, so restoring the
    // settings opens no file dialog. It also comes when the same entry is picked again, which lets
    // the user choose another layout file of their own.
    connect(fotoLayout_, QOverload<int>::of(&QComboBox::activated), this,
            &HNXPhotoAlbumUploadDialog::fotoLayoutSelection);

    const int photos = countPhotos();
    lblPhotoCnt->setText(tr("Das Fotoalbum umfasst %1 Fotos.").arg(photos));
    lblPhotosPerPage->setText(tr("Fotos pro Seite:"));
    spinBoxPhotosPerPage->setValue(photos);
    // The spin box is not connected yet when its value is set above, so the document has to be
    // told directly.
    if (m_document)
        m_document->setPhotoAlbumPhotosPerPage(photos);
    connect(spinBoxPhotosPerPage, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &HNXPhotoAlbumUploadDialog::slot_photosPerPageChanged);
}

HNXPhotoAlbumUploadDialog::~HNXPhotoAlbumUploadDialog() = default;

void HNXPhotoAlbumUploadDialog::buildForm()
{
    setWindowTitle(tr("Fotoalbum hochladen"));
    setWindowIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-fotoalbum-net.png")));
    resize(428, 427);

    // Sets the object name and returns the same pointer with its own type, so a widget can be
    // made, named and assigned in one expression.
    auto named = [this](auto *widget, const char *name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    host_ = named(new QLineEdit(this), "host_");
    userID_ = named(new QLineEdit(this), "userID_");
    password_ = named(new QLineEdit(this), "password_");
    password_->setEchoMode(QLineEdit::Password);
    filename_ = named(new QLineEdit(this), "filename_");
    filename_->setMinimumWidth(291);
    rememberPassword_ = named(new QCheckBox(tr("Passwort speichern"), this), "rememberPassword_");
    fotoLayout_ = named(new QComboBox(this), "fotoLayout_");
    fotoLayout_->setMinimumSize(100, 20);
    QSizePolicy policy = fotoLayout_->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    fotoLayout_->setSizePolicy(policy);
    upload_ = named(new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")),
                                    tr("Hochladen"), this),
                    "upload_");
    closeDialog_ = named(new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")),
                                         tr("Beenden"), this),
                         "closeDialog_");
    lblProgressBar_ = named(new QLabel(this), "lblProgressBar_");
    QFont bold = lblProgressBar_->font();
    bold.setPointSize(10);
    bold.setBold(true);
    lblProgressBar_->setFont(bold);
    lblProgressBar_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    lblProgressBar_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblProgressBar_->setMinimumHeight(20);
    progressBar_ = named(new QProgressBar(this), "progressBar_");
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    progressBar_->setFormat(QStringLiteral("%p%"));
    spinBoxPhotosPerPage = named(new QSpinBox(this), "spinBoxPhotosPerPage");
    spinBoxPhotosPerPage->setRange(0, 9999);
    spinBoxPhotosPerPage->setAlignment(Qt::AlignRight);
    spinBoxPhotosPerPage->setFixedSize(50, 16);
    lblPhotosPerPage = named(new QLabel(this), "lblPhotosPerPage");
    lblPhotoCnt = named(new QLabel(this), "lblPhotoCnt");

    auto *grid = new QGridLayout;
    // A label uses row as it is and the field beside it uses row++, so both land in the same line
    // and the next pair starts one lower.
    int row = 0;
    grid->addWidget(named(new QLabel(tr("Host"), this), "lblHost"), row, 0);
    grid->addWidget(host_, row++, 1);
    grid->addWidget(named(new QLabel(tr("z.B.: domain.de"), this), "lblFilename_3"), row++, 1);
    grid->addWidget(named(new QLabel(tr("User-ID"), this), "lblUserID"), row, 0);
    grid->addWidget(userID_, row++, 1);
    grid->addWidget(named(new QLabel(tr("Passwort"), this), "lblPassword"), row, 0);
    grid->addWidget(password_, row++, 1);
    grid->addWidget(rememberPassword_, row++, 1);
    grid->addWidget(named(new QLabel(tr("Ziel-Dateiname \n(inkl. Pfad)"), this), "lblFilename"), row, 0);
    grid->addWidget(filename_, row++, 1);
    grid->addWidget(named(new QLabel(tr("z.B.: projekte/projekt-1/fotos.html"), this), "lblFilename_2"), row++, 1);
    grid->addWidget(named(new QLabel(tr("Fotoalbum-Layout:"), this), "lblFotoLayout_"), row, 0);
    grid->addWidget(fotoLayout_, row++, 1);

    auto *perPage = new QHBoxLayout;
    perPage->addWidget(lblPhotoCnt);
    perPage->addStretch();
    perPage->addWidget(lblPhotosPerPage);
    perPage->addWidget(spinBoxPhotosPerPage);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(upload_);
    buttons->addWidget(closeDialog_);

    auto *main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(perPage);
    main->addStretch();
    main->addWidget(lblProgressBar_);
    main->addWidget(progressBar_);
    main->addLayout(buttons);
}

// Names the stored password by host and user: " domain.de " with "user1" gives
// PhotoAlbumUpload/domain.de/user1. Reading, writing and removing must all build the key here, or
// a saved password is not found again.
QString HNXPhotoAlbumUploadDialog::credentialKey(const QString &host, const QString &userId)
{
    return QStringLiteral("PhotoAlbumUpload/%1/%2").arg(host.simplified(), userId);
}

// The index is not checked here; callers must pass 0 to 2, the range of UploadLayouts.
QString HNXPhotoAlbumUploadDialog::builtInLayout(int index) const
{
    return QDir::cleanPath(HNXScriptEnv::scriptsDir() + QLatin1Char('/') + QLatin1String(UploadLayouts[index]));
}

// Fills the form from the settings. Host and user must be in their fields before the password is
// read, because the key is made from them.
void HNXPhotoAlbumUploadDialog::loadSettings()
{
    m_layoutIndex = HNXSettingKeys::photoAlbumLayoutIndex.toInt();
    // An index outside the list selects the first entry, so the combo box is never left without a
    // selection by a bad setting.
    fotoLayout_->setCurrentIndex(m_layoutIndex >= 0 && m_layoutIndex < fotoLayout_->count() ? m_layoutIndex : 0);
    host_->setText(HNXSettingKeys::photoAlbumHost.toString());
    userID_->setText(HNXSettingKeys::photoAlbumUserId.toString());
    filename_->setText(HNXSettingKeys::photoAlbumFilename.toString());
    const bool remember = HNXSettingKeys::photoAlbumRemember.toBool();
    rememberPassword_->setChecked(remember);

    HNXCredentialStore *store = HNXCredentialStore::instance();
    const QString key = credentialKey(host_->text(), userID_->text());
    if (remember)
        password_->setText(store->readPassword(key));
    // A password an earlier version kept in the settings moves into the credential store once.
    if (HNXSettingKeys::photoAlbumLIP.exists()) {
        // The old value takes the place of what the store gave, and it fills the field even when
        // the password is not to be remembered. It goes into the store just when remembering is on
        // and it is not empty.
        const QString old = HNXSettingKeys::photoAlbumLIP.toString();
        password_->setText(old);
        if (remember && !old.isEmpty())
            store->writePassword(key, old);
        HNXSettingKeys::photoAlbumLIP.remove();
    }

    // Built-in layouts are resolved afresh from the scripts folder, so a path saved for them
    // earlier is not used. Index 3 takes the saved path of the user's own script.
    if (m_layoutIndex >= 0 && m_layoutIndex <= 2)
        m_layoutPath = builtInLayout(m_layoutIndex);
    else if (m_layoutIndex == 3)
        m_layoutPath = HNXSettingKeys::photoAlbumLayout.toString();
    else
        m_layoutPath.clear();
}

// Called from upload_clicked after the input checks, so host, user and password are not empty
// here.
void HNXPhotoAlbumUploadDialog::saveSettings()
{
    HNXSettingKeys::photoAlbumLayoutIndex.setValue(m_layoutIndex);
    HNXSettingKeys::photoAlbumLayout.setValue(m_layoutPath);
    HNXSettingKeys::photoAlbumHost.setValue(host_->text());
    HNXSettingKeys::photoAlbumUserId.setValue(userID_->text());
    HNXSettingKeys::photoAlbumFilename.setValue(filename_->text());
    HNXSettingKeys::photoAlbumRemember.setValue(rememberPassword_->isChecked());
    HNXCredentialStore *store = HNXCredentialStore::instance();
    const QString key = credentialKey(host_->text(), userID_->text());
    // Without the tick, a password stored earlier for this host and user is removed. If storing
    // fails, the user is warned and the upload goes on with the typed password.
    if (!rememberPassword_->isChecked())
        store->removePassword(key);
    else if (!store->writePassword(key, password_->text()))
        HNXPrompt::warning(this, tr("Fotoalbum hochladen"),
                           tr("Das Passwort konnte nicht im Schlüsselbund gespeichert werden."));
}

// Sums the rows of the five photo models of each chosen entry; an entry with three photos in the
// first model and one in the second adds 4. Without a document, or with no entry chosen, the
// result is 0.
int HNXPhotoAlbumUploadDialog::countPhotos()
{
    if (!m_document || !m_document->modelEntryAll())
        return 0;
    HNXAllEntryTableModel *all = m_document->modelEntryAll();
    // Comes before rowCount, so that the loop covers the rows that were still to be fetched. The
    // photo models below are treated the same way.
    all->fetchAll();
    int count = 0;
    for (int row = 0, n = all->rowCount(); row < n; ++row) {
        const int id = all->value(row, QStringLiteral("id"), Qt::EditRole).toInt();
        if (!m_entryIds.contains(id))
            continue;
        const QList<HNXSqlTableModel *> models{m_document->modelEntryPhoto1(id), m_document->modelEntryPhoto2(id),
                                               m_document->modelEntryPhoto3(id), m_document->modelEntryPhoto4(id),
                                               m_document->modelEntryPhoto5(id)};
        for (HNXSqlTableModel *model : models) {
            if (!model)
                continue;
            model->fetchAll();
            count += model->rowCount();
        }
    }
    return count;
}

// Keeps index and path in step. If the file dialog gives back an empty path, m_layoutPath is empty
// and upload_clicked asks for a layout instead of starting.
void HNXPhotoAlbumUploadDialog::fotoLayoutSelection(int itemID)
{
    m_layoutIndex = itemID;
    if (itemID >= 0 && itemID <= 2)
        m_layoutPath = builtInLayout(itemID);
    else if (itemID == 3)
        m_layoutPath =
            HNXPrompt::getOpenFileName(this, tr("Layout-Datei auswählen"), QDir::cleanPath(HNXScriptEnv::scriptsDir()),
                                       tr("Fotoalbum Layout Dateien (*.js)"));
    else
        m_layoutPath.clear();
}

void HNXPhotoAlbumUploadDialog::slot_photosPerPageChanged(int newValue)
{
    if (m_document)
        m_document->setPhotoAlbumPhotosPerPage(newValue);
}

void HNXPhotoAlbumUploadDialog::setStatus(const QString &text)
{
    lblProgressBar_->setText(text);
}

// Does the local work at once, up to the finished album files, then queues the first FTP commands
// and returns. The rest of the upload happens in the slots below. Each early return after the
// button is disabled goes through markAborted, which enables it again.
void HNXPhotoAlbumUploadDialog::upload_clicked()
{
    if (!m_document || !m_document->isValid()) {
        HNXPrompt::critical(this, tr("Fehler"), tr("Es ist kein Merkfolio geöffnet."));
        return;
    }
    resetRun();
    // Makes uploadFile add up the album's size anew. resetRun does not touch this flag, so it has
    // to be cleared here for each run.
    m_totalCounted = false;
    m_document->clearUploadImages();
    progressBar_->reset();

    const QString host = host_->text();
    const QString user = userID_->text();
    const QString password = password_->text();
    const QString target = QDir::fromNativeSeparators(filename_->text());
    QString missing;
    // The tests form one chain, so the user is told of the first missing input and not of all at
    // once.
    if (m_layoutPath.isEmpty())
        missing = tr("Sie müssen ein Layout auswählen!");
    else if (host.isEmpty())
        missing = tr("Sie müssen einen Hostnamen eingeben!");
    else if (user.isEmpty())
        missing = tr("Sie müssen eine User-ID eingeben!");
    else if (password.isEmpty())
        missing = tr("Sie müssen ein Passwort eingeben!");
    else if (QFileInfo(target).fileName().isEmpty()) // also a folder without a file name
        missing = tr("Sie müssen einen Dateinamen eingeben!");
    if (!missing.isEmpty()) {
        HNXPrompt::warning(this, tr("Fehlende Eingabe"), missing);
        return;
    }

    setStatus(tr("Hochladen wird vorbereitet."));
    // closeDialog_clicked reads this state: while the button is disabled, closing asks before it
    // breaks off the upload.
    upload_->setEnabled(false);
    m_host = host.simplified();
    if (!m_host.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive))
        m_host.prepend(QLatin1String("ftp://"));
    saveSettings();
    m_ftp->setHost(m_host);
    m_ftp->setUserId(user);
    m_ftp->setPassword(password);

    // projekte/projekt-1/fotos.html splits into the file name fotos.html, the base fotos, the
    // suffix html and the path projekte/projekt-1.
    const QFileInfo targetInfo(target);
    m_remoteFileName = targetInfo.fileName();
    m_baseName = targetInfo.completeBaseName();
    m_suffix = targetInfo.suffix();
    if (m_suffix != QLatin1String("htm") && m_suffix != QLatin1String("html")) {
        // The whole name is the base then, so that the further pages and the photo folder carry
        // the same name as the first page ("foto.v2" -> foto.v2.htm, foto.v2_1.htm).
        m_baseName = m_remoteFileName;
        m_remoteFileName += QLatin1String(".htm");
        m_suffix = QStringLiteral("htm");
    }
    // Kept apart because queuePages changes m_remoteFileName for the further pages, while the
    // overwrite question and the final address need the first one.
    m_firstRemoteFileName = m_remoteFileName;
    // Cuts the dot and the suffix: fotos.html has 10 characters, less 5 leaves fotos and gives
    // fotos_images. For foto.v2.htm it is 11 less 4, which gives foto.v2_images.
    m_photoFolder = m_remoteFileName.left(m_remoteFileName.size() - (m_suffix == QLatin1String("html") ? 5 : 4)) +
                    QLatin1String("_images");
    m_document->setPhotoAlbumOutput(m_photoFolder, m_baseName, m_suffix);
    m_document->setPhotoAlbumEntryIds(m_entryIds);

    const QFileInfo layoutInfo(QDir::fromNativeSeparators(m_layoutPath));
    // A page the script does not write must not be taken from an earlier build.
    m_document->clearLastScriptTempFile();
    // queuePages reads this count after the run. If the script leaves it at 0, just the first page
    // is sent.
    m_document->setPhotoAlbumPageCountSetting(0);
    QString failedScript;
    bool scriptsFailed = false;
    {
        HNXScriptEnv env;
        connect(&env, &HNXScriptEnv::scriptErrorOccured, this, &HNXPhotoAlbumUploadDialog::scriptErrorOccured);
        setWaitCursor();
        // The last argument is true for the user's own layout, index 3, and false for the built-in
        // ones.
        failedScript = env.runPhotoAlbumUpload(m_document, layoutInfo.fileName(), layoutInfo.absolutePath(),
                                               &scriptsFailed, m_layoutIndex == 3);
        restoreCursor();
        disconnect(&env, nullptr, this, nullptr);
    }
    // The choice was this album's: an album opened later shows every report again.
    m_document->setPhotoAlbumEntryIds({});
    // A script that failed or was stopped left half an album: its error box said why, nothing is sent.
    if (scriptsFailed) {
        markAborted();
        return;
    }
    // Tested with isNull, not isEmpty: a string that is not null names the script that could not
    // be opened, even if it were empty.
    if (!failedScript.isNull()) {
        HNXPhotoAlbumDialog::showLayoutText(
            this, tr("Fehler"),
            tr("Layout-Script\n%1\nkonnte nicht geöffnet werden.\nFotoalbum konnte nicht erstellt werden.")
                .arg(failedScript));
        markAborted();
        return;
    }
    progressBar_->show();
    // The first page as the script wrote it. Further pages are found from this name by queuePages
    // and uploadFile.
    m_localPage = m_document->lastScriptTempFile();
    if (m_localPage.isEmpty() || !QFileInfo(m_localPage).isFile()) {
        HNXPrompt::critical(
            this, tr("Fehler"),
            tr("Fehler im Layout-Script: HTML-Datei wurde nicht erstellt.\nFotoalbum konnte nicht erstellt werden."));
        markAborted();
        return;
    }
    m_localPhotoFolder = m_document->tempFolderPath();
    if (m_localPhotoFolder.isEmpty()) {
        HNXPrompt::critical(
            this, tr("Fehler"),
            tr("Fehler im Layout-Script: Foto-Ordner wurde nicht erstellt.\nFotoalbum konnte nicht erstellt werden."));
        markAborted();
        return;
    }

    m_ftp->setFileName(m_remoteFileName);
    // QFileInfo gives "." for a target without a folder, such as fotos.html. There is nothing to
    // walk then, and queueAlbum at the end connects by itself.
    m_remoteFolder = targetInfo.path();
    if (!m_remoteFolder.isEmpty() && m_remoteFolder != QLatin1String(".")) {
        m_ftp->connectAndLogin();
        // Must be set before the first cd reports back, because slot_ftpChangeDirFinished would
        // otherwise take it for the photo folder.
        m_walking = true;
        // Empty parts are skipped, so /a//b gives a and b. A path of just "/" gives no segments;
        // the album is then queued at once on the session opened above.
        m_segments = m_remoteFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        m_segmentIndex = 0;
        if (!m_segments.isEmpty()) {
            m_ftp->changeDir(m_segments.first());
            return;
        }
        m_walking = false;
        queueAlbum(false);
        return;
    }
    queueAlbum(true);
}

// The listing is queued ahead of the pages, so the questions in slot_ftpListFinished belong to its
// result. If the user says no there, the session on which the pages were queued is closed.
void HNXPhotoAlbumUploadDialog::queueAlbum(bool connectFirst)
{
    m_cancelled = false;
    m_ftp->listDir(m_ftp->fileName(), connectFirst);
    queuePages();
}

// Queues the first page, then the further ones, and last the cd into the photo folder. The photos
// are not queued here: they wait for the result of that cd.
void HNXPhotoAlbumUploadDialog::queuePages()
{
    const QString firstLocal = m_localPage;
    if (!uploadFile(false)) {
        m_ftp->abortAndClose();
        markAborted();
        return;
    }
    // The count includes the first page: with 3 pages the loop runs for 1 and 2.
    const int pages = m_document->photoAlbumPageCountSetting();
    for (int i = 1; i < pages; ++i) {
        // The local pages end in .html, so 5 characters are cut: album.html gives album_1.html.
        // The remote name takes the user's suffix instead and may be fotos_1.htm.
        m_localPage =
            firstLocal.left(firstLocal.size() - 5) + QLatin1Char('_') + QString::number(i) + QLatin1String(".html");
        m_remoteFileName = m_baseName + QLatin1Char('_') + QString::number(i) + QLatin1Char('.') + m_suffix;
        if (!uploadFile(false)) {
            m_ftp->abortAndClose();
            markAborted();
            return;
        }
    }
    // Both names go back to the first page, since the loop left them on the last one.
    m_localPage = firstLocal;
    m_remoteFileName = m_firstRemoteFileName;
    // m_walking is false by now, so slot_ftpChangeDirFinished reads the result as that of the
    // photo folder.
    m_ftp->changeDir(m_photoFolder);
}

// Queues the page named by m_localPage and m_remoteFileName. False means that nothing was queued;
// the caller then has to close the session and mark the run as aborted.
bool HNXPhotoAlbumUploadDialog::uploadFile(bool connectFirst)
{
    if (connectFirst)
        m_ftp->connectAndLogin();
    if (m_localPage.isEmpty()) {
        HNXPrompt::critical(this, tr("Fehler"), tr("Quelldatei ist leer.\nFotoalbum konnte nicht erstellt werden."));
        return false;
    }
    // Done with the first page of a run, so that the progress refers to the whole album and not to
    // a single file. Pages of 20000 and 5000 bytes with photos of 975000 give a total of 1000000.
    if (!m_totalCounted) {
        m_totalCounted = true;
        const QString first = m_document->lastScriptTempFile();
        qint64 total = QFileInfo(first).size();
        for (int i = 1; i < m_document->photoAlbumPageCountSetting(); ++i)
            total +=
                QFileInfo(first.left(first.size() - 5) + QLatin1Char('_') + QString::number(i) + QLatin1String(".html"))
                    .size();
        const QStringList photos = m_document->uploadFiles();
        for (const QString &photo : photos)
            total += QFileInfo(photo).size();
        m_albumTotal = total;
        m_finishedBytes = 0;
        m_runningTotal = 0;
    }
    return m_ftp->putFile(m_localPage, m_remoteFileName);
}

// Runs once the session is inside the photo folder, which is why the bare file name is enough as
// the remote name. If putFile fails, it has already shown the reason and closed the session, so
// just the dialog's state is left to set.
void HNXPhotoAlbumUploadDialog::uploadImages()
{
    const QStringList photos = m_document->uploadFiles();
    for (const QString &photo : photos) {
        const QFileInfo info(photo);
        if (!m_ftp->putFile(info.absoluteFilePath(), info.fileName())) {
            markAborted();
            return;
        }
    }
}

// Sets the dialog back after a stop and leaves the connection alone; callers with an open session
// close it themselves. m_cancelled makes slot_ftpDone speak of a cancelled upload and not of a
// finished one.
void HNXPhotoAlbumUploadDialog::markAborted()
{
    upload_->setEnabled(true);
    progressBar_->reset();
    setStatus(tr("Hochladen abgebrochen."));
    m_cancelled = true;
}

// Clears what belongs to a single run. It is used before a new run and after a failed or cancelled
// one, where it also gives the upload button back.
void HNXPhotoAlbumUploadDialog::resetRun()
{
    m_cancelled = false;
    m_walking = false;
    m_askCreateFolders = true;
    m_segments.clear();
    m_segmentIndex = 0;
    m_remoteFileName.clear();
    m_firstRemoteFileName.clear();
    m_remoteFolder.clear();
    m_host.clear();
    upload_->setEnabled(true);
}

// Handles two kinds of cd. For the target folder a/b, success with a leads to b, and success with
// b, when the index 2 equals the number of segments, queues the album. For the photo folder,
// success starts the photos and failure creates the folder.
void HNXPhotoAlbumUploadDialog::slot_ftpChangeDirFinished(bool error)
{
    if (m_walking) {
        if (!error) {
            ++m_segmentIndex;
            if (m_segmentIndex < m_segments.size()) {
                m_ftp->changeDir(m_segments.at(m_segmentIndex));
            } else {
                m_walking = false;
                m_segments.clear();
                m_segmentIndex = 0;
                queueAlbum(false);
            }
            return;
        }
        // Asked once per run: after a yes, further missing segments are created without another
        // question.
        if (m_askCreateFolders) {
            const auto answer = HNXPrompt::question(this, tr("Warnung"),
                                                    tr("Der Pfad \n %1 \nexistiert nicht auf dem Server!\nSollen "
                                                       "die nötigen Ordner angelegt werden?")
                                                        .arg(m_remoteFolder),
                                                    QMessageBox::Yes | QMessageBox::No);
            if (answer != QMessageBox::Yes) {
                m_ftp->abortAndClose();
                return;
            }
        }
        m_askCreateFolders = false;
        // The index stays where it is, so that slot_ftpMakeDirFinished can enter the folder just
        // created.
        m_ftp->makeDir(m_segments.at(m_segmentIndex));
        return;
    }
    if (!error)
        uploadImages();
    else
        m_ftp->makeDir(m_photoFolder);
}

// Repeats the cd that had failed, now that its folder exists; the walk or the photo upload then
// goes on from slot_ftpChangeDirFinished.
void HNXPhotoAlbumUploadDialog::slot_ftpMakeDirFinished(bool error)
{
    if (error) {
        if (m_walking) {
            m_segments.clear();
            m_segmentIndex = 0;
            m_walking = false;
        }
        progressBar_->reset();
        setStatus(tr("Hochladen abgebrochen."));
        // Set before the handler closes the session, which it does after this signal returns, so
        // slot_ftpDone reports the run as cancelled.
        m_cancelled = true;
        return;
    }
    if (m_walking)
        m_ftp->changeDir(m_segments.at(m_segmentIndex));
    else
        m_ftp->changeDir(m_photoFolder);
}

// Looks for the first page and the photo folder among the names on the server and asks before
// either is written over. When nothing stands in the way, it simply returns, because the pages are
// already queued.
void HNXPhotoAlbumUploadDialog::slot_ftpListFinished(bool error, QList<HNXUrlInfo> dirList)
{
    if (error) {
        setStatus(tr("Dateizugriff fehlgeschlagen."));
        return;
    }
    setStatus(QString());
    // Both pointers lead into dirList, which is this slot's own copy. They stay valid when
    // abortAndClose empties the handler's list.
    const HNXUrlInfo *page = nullptr;
    const HNXUrlInfo *folder = nullptr;
    for (const HNXUrlInfo &info : qAsConst(dirList)) {
        if (!page && info.name() == m_firstRemoteFileName)
            page = &info;
        else if (!folder && info.name() == m_photoFolder)
            folder = &info;
        if (page && folder)
            break;
    }
    // Leaves the upload button as it is, unlike markAborted; resetRun enables it again.
    auto abortHere = [this] {
        m_ftp->abortAndClose();
        progressBar_->reset();
        setStatus(tr("Hochladen abgebrochen."));
        m_cancelled = true;
    };
    if (page) {
        // A folder cannot be replaced by a page, so this ends the run without a question. The same
        // goes below for a file that has the photo folder's name.
        if (page->isDir()) {
            HNXPrompt::warning(this, tr("Fehler"),
                               tr("Hochladen nicht möglich, da ein Verzeichnis mit dem Namen %1 existiert!")
                                   .arg(m_firstRemoteFileName));
            abortHere();
            return;
        }
        if (HNXPrompt::question(this, tr("Warnung"),
                                tr("Die Datei %1 existiert bereits auf dem Server!\nSoll die Datei überschrieben "
                                   "werden?")
                                    .arg(m_firstRemoteFileName),
                                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
            abortHere();
            return;
        }
    }
    if (folder) {
        if (folder->isFile()) {
            HNXPrompt::warning(
                this, tr("Fehler"),
                tr("Hochladen nicht möglich, da eine Datei mit dem Namen %1 existiert!").arg(m_photoFolder));
            abortHere();
            return;
        }
        if (HNXPrompt::question(this, tr("Warnung"),
                                tr("Der Ordner\n%1\nexistiert bereits auf dem Server!\nSollen die Foto-Dateien in "
                                   "diesen Ordner hochgeladen werden?\nACHTUNG: Existierende Foto-Dateien werden "
                                   "ohne weitere Nachfrage überschrieben!")
                                    .arg(m_photoFolder),
                                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
            abortHere();
            return;
        }
    }
}

void HNXPhotoAlbumUploadDialog::slot_ftpPutStarted(int)
{
    // A transfer too small to report progress must not count the previous one's size again.
    m_runningTotal = 0;
    setStatus(tr("Hochladen: ") + QStringLiteral("0%"));
}

// done and total describe the current file; the files before it are in m_finishedBytes. With
// 200000 bytes finished, 50000 of the current file and a total of 1000000, the result is 25
// percent. A total of 0 gives 0 instead of a division by zero.
void HNXPhotoAlbumUploadDialog::slot_ftpProgress(qlonglong done, qlonglong total)
{
    m_runningTotal = total;
    const qint64 percent = m_albumTotal > 0 ? (m_finishedBytes + done) * 100 / m_albumTotal : 0;
    progressBar_->setValue(int(qBound<qint64>(0, percent, 100)));
    // A field width of 2 pads 5 to " 5", so the text keeps its width below 100 percent.
    setStatus(tr("Hochladen:  %1").arg(percent, 2, 10, QLatin1Char(' ')) + QLatin1Char('%'));
}

// A finished file's size moves from m_runningTotal into m_finishedBytes, the base for the next
// file's progress. A failed file is not added.
void HNXPhotoAlbumUploadDialog::slot_ftpPutFinished(bool error)
{
    if (error) {
        setStatus(tr("Hochladen fehlgeschlagen."));
        return;
    }
    m_finishedBytes += m_runningTotal;
    m_runningTotal = 0;
    setStatus(QString());
}

void HNXPhotoAlbumUploadDialog::slot_ftpConnectStarted(int)
{
    setStatus(tr("Verbinden..."));
}

// Just the status text changes here; the reason for a failure has already come through
// slot_ftpError.
void HNXPhotoAlbumUploadDialog::slot_ftpConnectFinished(bool error)
{
    setStatus(error ? tr("Verbinden fehlgeschlagen.") : QString());
}

void HNXPhotoAlbumUploadDialog::slot_ftpLoginStarted(int)
{
    setStatus(tr("Anmelden..."));
}

void HNXPhotoAlbumUploadDialog::slot_ftpLoginFinished(bool error)
{
    setStatus(error ? tr("Anmelden fehlgeschlagen.") : QString());
}

void HNXPhotoAlbumUploadDialog::slot_ftpListStarted(int)
{
    setStatus(tr("Verbunden"));
}

// The handler sends the error ahead of the matching finished signal, so the box is opened before
// the status text changes.
void HNXPhotoAlbumUploadDialog::slot_ftpError(QString message)
{
    HNXPrompt::critical(this, tr("FTP-Fehler"), message);
}

// Closes a run in one of three ways, tested in this order: failed, cancelled, finished. The first
// two reset the dialog for another try, while success shows the album's address and closes the
// dialog.
void HNXPhotoAlbumUploadDialog::slot_ftpDone(bool error)
{
    if (error) {
        setStatus(tr("Hochladen fehlgeschlagen."));
        HNXPrompt::critical(this, tr("Fotoalbum hochladen"), tr("Hochladen fehlgeschlagen."));
        resetRun();
        return;
    }
    if (m_cancelled) {
        HNXPrompt::critical(this, tr("Fotoalbum hochladen"), tr("Hochladen abgebrochen."));
        resetRun();
        return;
    }
    setStatus(tr("Hochladen beendet."));
    QString url = m_host;
    url.replace(0, 3, QStringLiteral("http"));
    url += QLatin1Char('/');
    // Built from the folder's segments, so that "/a//b" gives the same address as "a/b".
    const QStringList folders = m_remoteFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The "." of a target without a folder is left out, as it would otherwise appear as a folder
    // in the address.
    if (m_remoteFolder != QLatin1String(".") && !folders.isEmpty())
        url += folders.join(QLatin1Char('/')) + QLatin1Char('/');
    url += m_firstRemoteFileName;
    HNXPhotoAlbumUploadSuccessDialog success(this, url);
    success.exec();
    accept();
}

// Closes at once when no upload is running. During one it asks first, and any answer but yes lets
// the upload go on.
void HNXPhotoAlbumUploadDialog::closeDialog_clicked()
{
    if (upload_->isEnabled()) {
        accept();
        return;
    }
    if (HNXPrompt::question(this, tr("Warnung"), tr("Wollen Sie das Hochladen des Fotoalbums wirklich abbrechen?"),
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    m_ftp->abortAndClose();
    progressBar_->reset();
    setStatus(tr("Hochladen abgebrochen."));
    m_cancelled = true;
    reject();
}

// Called while runPhotoAlbumUpload is working, for the error box alone; whether the run goes on is
// decided in upload_clicked by scriptsFailed.
void HNXPhotoAlbumUploadDialog::scriptErrorOccured(QString file, int linenumber, QString message)
{
    HNXPhotoAlbumDialog::showScriptError(this, file, linenumber, message);
}
