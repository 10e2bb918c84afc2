/*
 * Edits one of two logos, with logoIndex choosing which columns of hnx it reads and writes. The
 * constructor loads the picture and its row id; replacing or removing the logo changes only
 * members and remembers the stored row in oldImageId. save() then turns that state into database
 * changes within one transaction: insert a new image row if needed, delete the old one, and point
 * hnx at the result. An id of 0 stands for no stored row throughout.
 */
#include "cmfprojectlogopanel.h"

#include "cmfconfig.h"
#include "cmfprintout.h"
#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxpicturereader.h"
#include "hnxprompt.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxsqltransaction.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace
{
const char *const PanelClass = "CMfProjectLogoPanel";
// Side in pixels of the square that a thumbnail is fitted into.
constexpr int ThumbnailSize = 240;

// An image without an alpha channel is returned as it is. Otherwise it is painted over a white
// RGB32 canvas of the same size, so half-transparent pixels blend with white.
QImage onWhite(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}
} // namespace

CMfProjectLogoPanel::CMfProjectLogoPanel(int logoIndex, QWidget *parent) : QWidget(parent), logoIndex(logoIndex)
{
    previewArea = new QScrollArea(this);
    QPalette palette = previewArea->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    previewArea->setPalette(palette);
    previewArea->setBackgroundRole(QPalette::Window);

    appendButton = new QPushButton(tr("Neues Logo einfügen"), this);
    deleteButton = new QPushButton(tr("Aktuelles Logo entfernen"), this);
    // Push buttons inside a dialog are auto-default unless told otherwise; without these two calls
    // Enter on a focused button would press it instead of the dialog's default button.
    appendButton->setAutoDefault(false);
    deleteButton->setAutoDefault(false);
    leftButton = new QRadioButton(tr("Links"), this);
    centerButton = new QRadioButton(tr("Zentriert"), this);
    rightButton = new QRadioButton(tr("Rechts"), this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(appendButton);
    buttons->addWidget(deleteButton);
    auto *alignRow = new QHBoxLayout;
    alignRow->addWidget(new QLabel(tr("Ausrichtung:"), this));
    alignRow->addStretch();
    alignRow->addWidget(leftButton);
    alignRow->addStretch();
    alignRow->addWidget(centerButton);
    alignRow->addStretch();
    alignRow->addWidget(rightButton);
    alignRow->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(previewArea);
    layout->addLayout(buttons);
    layout->addLayout(alignRow);

    connect(appendButton, &QPushButton::clicked, this, &CMfProjectLogoPanel::append_clicked);
    connect(deleteButton, &QPushButton::clicked, this, &CMfProjectLogoPanel::delete_clicked);

    // Reading comes after the widgets are built and before showImage(), which needs both the radio
    // buttons and the loaded alignment.
    if (logoIndex == 0)
        read_1_image();
    else
        read_2_image();
    // A panel on a tab not yet shown gets no resize event: its buttons show the alignment now.
    showImage();
}

int CMfProjectLogoPanel::defaultAlign() const
{
    return logoIndex == 0 ? CMfPrintout::LogoLeft : CMfPrintout::LogoRight;
}

// Takes the id and alignment from the first row of hnx and lets read_image() fetch the picture.
// read_2_image() does the same with the columns of the second logo.
bool CMfProjectLogoPanel::read_1_image()
{
    QSqlQuery query(HNXDocument::database());
    if (query.exec(QStringLiteral("SELECT logo_image_id,logo_align FROM hnx")) && query.next())
        return read_image(query.value(0).toInt(), query.value(1).toInt());
    showSqlError(query.lastError(), QStringLiteral("CMfProjectLogoDialog"), QStringLiteral("read_1_image"), __LINE__);
    return false;
}

bool CMfProjectLogoPanel::read_2_image()
{
    QSqlQuery query(HNXDocument::database());
    if (query.exec(QStringLiteral("SELECT logo2_image_id,logo2_align FROM hnx")) && query.next())
        return read_image(query.value(0).toInt(), query.value(1).toInt());
    showSqlError(query.lastError(), QLatin1String(PanelClass), QStringLiteral("read_2_image"), __LINE__);
    return false;
}

// The members are cleared first and set only once the picture has been decoded, so imageId is
// nonzero only together with a picture from that row. A row whose data cannot be decoded returns
// false without an SQL message and leaves the panel empty.
bool CMfProjectLogoPanel::read_image(int id, int alignment)
{
    image = QImage();
    imageId = 0;
    align = 0;
    QSqlQuery query(HNXDocument::database());
    query.prepare(QStringLiteral("SELECT image FROM image WHERE id=:id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (query.exec() && query.next()) {
        const QImage loaded = HNXPictureReader::readData(query.value(0).toByteArray()).image;
        if (!loaded.isNull()) {
            image = loaded;
            imageId = id;
            align = alignment;
            return true;
        }
        return false;
    }
    showSqlError(query.lastError(), QLatin1String(PanelClass), QStringLiteral("read_image"), __LINE__);
    return false;
}

void CMfProjectLogoPanel::append_clicked()
{
    CMfConfig *config = CMfConfig::instance();
    const QString file =
        HNXPrompt::getOpenFileName(this, tr("Logo auswählen"), QDir::toNativeSeparators(config->logoDirectory),
                                   tr("Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)"));
    if (file.isEmpty())
        return;
    // Remembered before the file is read, so the next selection starts in this folder even if the
    // picture is refused.
    config->logoDirectory = QFileInfo(file).absolutePath();
    HNXPictureReader::Options options;
    options.autoTransform = true;
    const HNXPictureReader::Result loaded = HNXPictureReader::readFile(file, options);
    if (loaded.status != HNXPictureReader::Ok) {
        // The shown logo stays; say why nothing happened.
        HNXPrompt::warning(this, tr("Logo auswählen"),
                           HNXPictureReader::refusal(loaded, QFileInfo(file).fileName()));
        return;
    }
    image = loaded.image;
    // Only the row loaded from or saved to the diary is remembered. With row 5 loaded, the first
    // replacement sets oldImageId to 5 and imageId to 0; a second one skips this line, so 5 is
    // still the row that save() removes.
    if (imageId != 0)
        oldImageId = imageId;
    imageId = 0;
    align = defaultAlign();
    showImage();
}

void CMfProjectLogoPanel::delete_clicked()
{
    if (image.isNull())
        return;
    image = QImage();
    if (imageId != 0)
        oldImageId = imageId;
    imageId = 0;
    align = defaultAlign();
    showImage();
}

// Rebuilds the preview from image and checks the radio button that matches align. Scaling starts
// from the full picture each time, so repeated resizing does not degrade it.
void CMfProjectLogoPanel::showImage()
{
    previewArea->setUpdatesEnabled(false);
    auto *label = new QLabel;
    if (!image.isNull()) {
        // Leaves 20 pixels free in each direction. An area of 300x220 gives 280x200, so a 560x200
        // logo is shown at 280x100; smaller logos keep their size.
        const int maxWidth = previewArea->width() - 20;
        const int maxHeight = previewArea->height() - 20;
        QImage shown = image;
        if (maxWidth > 0 && maxHeight > 0 && (image.width() > maxWidth || image.height() > maxHeight))
            shown = image.scaled(maxWidth, maxHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        label->setPixmap(QPixmap::fromImage(shown));
    }
    // The scroll area takes ownership of the label and deletes the previous one. The pixmap must
    // be set before this call, because the label gets its size from its content here.
    previewArea->setWidget(label);
    previewArea->setAlignment(Qt::AlignCenter);
    if (align == CMfPrintout::LogoCenter)
        centerButton->setChecked(true);
    else if (align == CMfPrintout::LogoRight)
        rightButton->setChecked(true);
    else
        leftButton->setChecked(true);
    previewArea->setUpdatesEnabled(true);
}

void CMfProjectLogoPanel::resizeEvent(QResizeEvent *event)
{
    // No event processing here (no wait cursor): a resize comes while the dialog is shown, and a
    // close run in between would hide the dialog before exec() waits on it, for good.
    QWidget::resizeEvent(event);
    showImage();
}

QImage CMfProjectLogoPanel::storedImage(const QImage &image, int size)
{
    QImage stored = image;
    // With size 1000, a 1600x800 picture becomes 1000x500 and an 800x400 one stays as it is. A
    // size of 0 or less switches the reduction off.
    if (size > 0 && (image.width() > size || image.height() > size))
        stored = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return onWhite(stored);
}

// Stores the logo and its thumbnail as JPEG in a new image row and returns the row's id. A result
// of 0 means nothing was inserted, and save() then leaves before its commit. It opens no
// transaction of its own.
int CMfProjectLogoPanel::append_new_image(const QImage &logo)
{
    if (logo.isNull())
        return 0;
    const int size = HNXSettingKeys::fotoImageSize.toInt();
    const QImage stored = storedImage(logo, size);
    // Made from the full logo rather than the reduced copy. Unlike the stored picture it is also
    // enlarged: a 60x30 logo gives a 240x120 thumbnail.
    const QImage thumbnail =
        onWhite(logo.scaled(ThumbnailSize, ThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    const QByteArray imageBytes = HNXDocument::encodeJpeg(stored);
    const QByteArray thumbnailBytes = HNXDocument::encodeJpeg(thumbnail);
    if (imageBytes.isEmpty() || thumbnailBytes.isEmpty())
        return 0;

    QSqlQuery query(HNXDocument::database());
    query.prepare(QStringLiteral("INSERT INTO image (image,image_ct,image_width,image_height,thumbnail,thumbnail_ct,"
                                 "thumbnail_width,thumbnail_height) VALUES (:image,:image_ct,:image_width,"
                                 ":image_height,:thumbnail,:thumbnail_ct,:thumbnail_width,:thumbnail_height)"));
    const QString jpeg = QStringLiteral("image/jpeg");
    query.bindValue(QStringLiteral(":image"), imageBytes);
    query.bindValue(QStringLiteral(":image_ct"), jpeg);
    query.bindValue(QStringLiteral(":image_width"), stored.width());
    query.bindValue(QStringLiteral(":image_height"), stored.height());
    query.bindValue(QStringLiteral(":thumbnail"), thumbnailBytes);
    query.bindValue(QStringLiteral(":thumbnail_ct"), jpeg);
    query.bindValue(QStringLiteral(":thumbnail_width"), thumbnail.width());
    query.bindValue(QStringLiteral(":thumbnail_height"), thumbnail.height());
    if (!query.exec()) {
        showSqlError(query.lastError(), QLatin1String(PanelClass), QStringLiteral("append_new_image"), __LINE__);
        return 0;
    }
    return query.lastInsertId().toInt();
}

// Returns true when the row is kept because it is still in use, since only an SQL error counts as
// failure. An id of 0 means there is nothing to remove.
bool CMfProjectLogoPanel::delete_old_image(int id)
{
    if (id == 0)
        return true;
    // A row that the other logo or a report photo still shows is kept.
    const QString other = logoIndex == 0 ? QStringLiteral("logo2_image_id") : QStringLiteral("logo_image_id");
    QSqlQuery query(HNXDocument::database());
    query.prepare(QStringLiteral("DELETE FROM image WHERE id=:image_id"
                                 " AND NOT EXISTS (SELECT 1 FROM hnx WHERE %1=:image_id)"
                                 " AND NOT EXISTS (SELECT 1 FROM entry_photo WHERE photo_image_id=:image_id)")
                      .arg(other));
    query.bindValue(QStringLiteral(":image_id"), id);
    if (!query.exec()) {
        showSqlError(query.lastError(), QLatin1String(PanelClass), QStringLiteral("delete_old_image"), __LINE__);
        return false;
    }
    return true;
}

// The statement has no WHERE clause, so it sets the logo in every row of hnx. An id of 0 records
// that there is no logo.
bool CMfProjectLogoPanel::update_hnx(int newImageId, int alignment)
{
    QSqlQuery query(HNXDocument::database());
    query.prepare(logoIndex == 0 ? QStringLiteral("UPDATE hnx SET logo_image_id=:image_id,logo_align=:align")
                                 : QStringLiteral("UPDATE hnx SET logo2_image_id=:image_id,logo2_align=:align"));
    query.bindValue(QStringLiteral(":image_id"), newImageId);
    query.bindValue(QStringLiteral(":align"), alignment);
    if (!query.exec()) {
        showSqlError(query.lastError(), QLatin1String(PanelClass), QStringLiteral("update_hnx"), __LINE__);
        return false;
    }
    return true;
}

// Left is the answer whenever neither of the other two buttons is checked.
int CMfProjectLogoPanel::checkedAlign() const
{
    if (centerButton->isChecked())
        return CMfPrintout::LogoCenter;
    if (rightButton->isChecked())
        return CMfPrintout::LogoRight;
    return CMfPrintout::LogoLeft;
}

// Every early return below leaves before the commit and before the members change, so imageId and
// oldImageId still describe the state before the attempt.
void CMfProjectLogoPanel::save()
{
    HNXSqlTransaction transaction(HNXDocument::database());
    if (!transaction.isActive()) {
        showSqlError(transaction.error(), QLatin1String(PanelClass), QStringLiteral("save"), __LINE__);
        return;
    }
    // The logo read at opening is kept as it is when it is unchanged and not larger than the
    // current photo size; otherwise it is stored anew and its old row goes.
    const int size = HNXSettingKeys::fotoImageSize.toInt();
    // With a photo size of 800, a loaded 800x600 logo keeps its row, while a 1200x900 one is
    // inserted again as 800x600. A logo just picked from a file has imageId 0 and is therefore
    // inserted whatever its size.
    const bool keep = imageId != 0 && !image.isNull() && image.width() <= size && image.height() <= size;
    int newId = 0;
    if (keep) {
        newId = imageId;
    } else {
        if (!image.isNull()) {
            newId = append_new_image(image);
            if (newId == 0)
                return;
        }
        // Reached with a nonzero imageId only when a loaded logo was too large; its row has just
        // been superseded by the reduced one.
        if (imageId != 0 && imageId != newId && !delete_old_image(imageId))
            return;
    }
    // Covers a logo that was replaced or removed in the panel. For an untouched logo oldImageId is
    // 0 and the call does nothing.
    if (!delete_old_image(oldImageId))
        return;
    // Without a logo the alignment is stored as 0, whatever button is checked.
    const int alignment = newId == 0 ? 0 : checkedAlign();
    if (!update_hnx(newId, alignment))
        return;
    if (!transaction.commit()) {
        showSqlError(transaction.error(), QLatin1String(PanelClass), QStringLiteral("save"), __LINE__);
        return;
    }
    // From here on the new row counts as the loaded one, so a later replacement will mark it for
    // removal.
    imageId = newId;
    oldImageId = 0;
    align = alignment;
    g_documentModified = true;
}
