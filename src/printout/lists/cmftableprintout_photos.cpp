// Photos of the table printouts: thumbnails under a row and the photo annex after the table.

#include "cmftableprintout.h"

#include "cmftexts.h"
#include "hnxcompanyformat.h"
#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxlongestfit.h"
#include "hnxpicturereader.h"

#include <QPainter>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <functional>

namespace
{
const QString Marker = QStringLiteral("$");
const int PhotoTypeDefects = 2;
// A photo is drawn at least this long on its longer side, where the page has the room.
const double ReadablePhotoMillimetres = 30.0;
// The captions of a crowded annex page are set no smaller than this.
const int SmallestCaptionPoints = CMfPrintout::SmallestPoints;
// A photo alone on its page, its caption under it across the body, is drawn at least this long
// on its shorter side, where the page has the room.
const double AcrossPhotoMillimetres = 20.0;
// A photo beside its caption is set narrower for the caption's widest word as far as its longer
// side stays this long.
const double NarrowedPhotoMillimetres = 40.0;

// A photo of the annex as the run's box names it: its number line and its title.
QString photoNamed(const QString &caption)
{
    const QStringList lines = QString(caption).remove(Marker).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString named = lines.value(0).trimmed();
    const QString label = CMfTexts::text(CMfTexts::TextPhotoTitle).trimmed();
    const auto isTitle = [&](const QString &line) { return !label.isEmpty() && line.trimmed().startsWith(label); };
    // A number line that ends in a colon is about the line after it (the defect).
    if (named.endsWith(QLatin1Char(':')) && lines.size() > 1 && !isTitle(lines.at(1)))
        named += QLatin1Char(' ') + CMfPrintout::elidedValue(lines.at(1));
    for (int i = 1; i < lines.size(); ++i)
        if (isTitle(lines.at(i)))
            return named + QStringLiteral(", ") + lines.at(i).trimmed();
    return named;
}

bool isLandscape(const PhotoInfo &photo)
{
    return photo.width >= photo.height;
}

// One photo of an annex page: its picture, where it stands, and its caption.
struct PhotoSlot {
    QImage original; // the photo as read, while its page is laid out
    QImage image;
    QRect imageRect;
    QRect captionRect;
    QString caption;
    // A portrait's caption with the marker before its photo title, sized with the others.
    bool marked = false;
    // Drawn by drawSplitCaption: the lines from the marker on are always drawn.
    bool split = false;
};
} // namespace

QImage CMfTablePrintout::placeholderImage(int width, int height)
{
    QImage image(qMax(width, 16), qMax(height, 16), QImage::Format_RGB32);
    image.fill(QColor(230, 230, 230));
    QPainter painter(&image);
    painter.setPen(QPen(Qt::darkGray, qMax(1, width / 100)));
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    painter.drawLine(image.rect().topLeft(), image.rect().bottomRight());
    painter.drawLine(image.rect().topRight(), image.rect().bottomLeft());
    return image;
}

bool CMfTablePrintout::rowHasThumbnails(const TableRow &row) const
{
    if (itemIdColumn <= 0 || imageCountColumn <= 0 || row.size() <= qMax(itemIdColumn, imageCountColumn))
        return false;
    return row.at(itemIdColumn).toInt() > 0 && row.at(imageCountColumn).toInt() > 0;
}

QVector<QImage> CMfTablePrintout::loadThumbnails(int relationId)
{
    // The fit test and the drawing of a row ask for the same thumbnails one after the other.
    if (relationId == cachedThumbnailsId)
        return cachedThumbnails;
    QVector<QImage> images;
    const int resolution = printer ? printer->resolution() : 150;
    const int boxWidth = int(thumbnailWidthInches * resolution);
    const int boxHeight = int(thumbnailHeightInches * resolution);
    const int least = leastPhotoSide();
    QList<QPair<int, QString>> smallOnes; // by their place and title
    int count = 0;
    QString defect;
    QSqlQuery query(HNXDocument::database());
    if (query.prepare(
            QStringLiteral("SELECT entry_photo.id, image.thumbnail, entry_photo.caption, (SELECT description "
                           "FROM entry_progress WHERE entry_progress.id=entry_photo.relation_id), image.image "
                           "FROM "
                           "entry_photo, image WHERE image.id=entry_photo.photo_image_id AND "
                           "entry_photo.relation_id=:id ORDER BY entry_photo.pos ASC"))) {
        query.bindValue(QStringLiteral(":id"), relationId);
        if (query.exec()) {
            while (query.next()) {
                ++count;
                defect = query.value(3).toString().trimmed();
                const QImage image =
                    HNXPictureReader::readStoredThumbnail(query.value(1).toByteArray(), query.value(4).toByteArray());
                if (!image.isNull()) {
                    // A tall or wide photo is drawn longer than the box, up to a line of its own
                    // and the body's height, to be seen at its least size on its shorter side.
                    QSize size = image.size().scaled(boxWidth, boxHeight, Qt::KeepAspectRatio);
                    if (qMin(size.width(), size.height()) < least) {
                        size = image.size().scaled(least, least, Qt::KeepAspectRatioByExpanding);
                        if (size.width() > bodyWidth || size.height() > bodyHeight)
                            size = size.scaled(qMax(1, bodyWidth), qMax(1, bodyHeight), Qt::KeepAspectRatio);
                    }
                    if (photoBelowLeastSide(size)) {
                        const QString caption = query.value(2).toString().trimmed();
                        smallOnes << qMakePair(count, caption.isEmpty()
                                                          ? QString()
                                                          : QStringLiteral(", ") +
                                                                CMfTexts::text(CMfTexts::TextPhotoTitle) + caption);
                    }
                    images << image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                } else {
                    unreadablePhotos.insert(query.value(0).toInt());
                    images << placeholderImage(boxWidth / 2, boxHeight / 2);
                }
            }
        }
    }
    for (const auto &photo : qAsConst(smallOnes))
        noteSmallPhoto(title, CMfTexts::text(CMfTexts::TextPhotoOfDefect).arg(photo.first).arg(count) +
                                  QLatin1Char(' ') + elidedValue(defect) + photo.second);
    showSqlError(query.lastError(), QStringLiteral("CMfPrintoutReport"), QStringLiteral("getDfcyImage"), -1);
    if (!query.lastError().isValid()) {
        cachedThumbnailsId = relationId;
        cachedThumbnails = images;
    }
    return images;
}

namespace
{
// How many of the pending thumbnails form the next line, and its height.
int thumbnailLine(const QVector<QImage> &pending, int left, int right, int gap, int *lineHeight)
{
    int x = left;
    int count = 0;
    *lineHeight = 0;
    for (const QImage &image : pending) {
        if (count > 0 && x + image.width() > right)
            break;
        *lineHeight = qMax(*lineHeight, image.height());
        x += image.width() + gap;
        ++count;
    }
    return count;
}
} // namespace

bool CMfTablePrintout::rowFitsWithThumbnails(const TableRow &row, int heightAfterRow, QVector<QImage> pending)
{
    if (pending.isEmpty())
        pending = loadThumbnails(row.at(itemIdColumn).toInt());
    int height = 0;
    thumbnailLine(pending, leftMargin, leftMargin + bodyWidth, gap, &height);
    return heightAfterRow + height <= bodyHeight;
}

void CMfTablePrintout::drawPendingThumbnails(QPainter *painter, int *used, bool measureOnly, QVector<QImage> *pending)
{
    while (!pending->isEmpty()) {
        int height = 0;
        const int count = thumbnailLine(*pending, leftMargin, leftMargin + bodyWidth, gap, &height);
        // At the top of a page a line is drawn even when it is taller than the page.
        if (*used > 0 && *used + height > bodyHeight)
            return;
        if (!measureOnly) {
            clipToPage(painter);
            int x = leftMargin;
            const int top = bodyTop + *used;
            for (int i = 0; i < count; ++i) {
                const QImage &image = pending->at(i);
                painter->drawImage(QPoint(x, top + height - image.height()), image);
                x += image.width() + gap;
            }
            painter->setClipping(false);
        }
        *used += height + lineHeight;
        pending->remove(0, count);
    }
}

// ---------------------------------------------------------------------------------------------
// Annex

QList<QPair<int, QList<PhotoInfo>>> CMfTablePrintout::planPhotoPages(const QList<PhotoInfo> &photos)
{
    QList<QPair<int, QList<PhotoInfo>>> pages;
    int i = 0;
    while (i < photos.size()) {
        QList<PhotoInfo> page{photos.at(i)};
        int state = isLandscape(photos.at(i)) ? 1 : 10;
        ++i;
        bool done = false;
        while (!done && i < photos.size()) {
            const bool landscape = isLandscape(photos.at(i));
            switch (state) {
            case 1:
                state = landscape ? 2 : 3;
                break;
            case 10:
                state = landscape ? 12 : 11;
                done = landscape;
                break;
            case 2:
                if (!landscape) {
                    done = true;
                    continue;
                }
                state = 4;
                done = true;
                break;
            case 3:
                if (landscape) {
                    done = true;
                    continue;
                }
                state = 5;
                done = true;
                break;
            case 11:
                state = landscape ? 14 : 13;
                done = landscape;
                break;
            case 13:
                if (landscape) {
                    done = true;
                    continue;
                }
                state = 15;
                done = true;
                break;
            default:
                done = true;
                continue;
            }
            page << photos.at(i);
            ++i;
        }
        pages.append(qMakePair(state, page));
    }
    return pages;
}

int CMfTablePrintout::drawSectionTitle(QPainter *painter, QString title, bool measureOnly)
{
    // Bold, four points above the body text; smaller where a word of it would be broken or it
    // would take more than a tenth of the body.
    QFont font = bodyFont;
    font.setWeight(75);
    font.setPointSize(bodyFont.pointSize() + 4);
    font = fittedTitleFont(painter, font, title, bodyHeight / 10);
    painter->save();
    painter->setFont(font);
    // A title wider than the body goes on over lines.
    int y = bodyTop;
    for (const QString &line : wrapWords(painter, qMax(1, bodyWidth), title, true, true)) {
        QRect r = lineRect(painter, line);
        r.moveTo(leftMargin, y);
        if (!measureOnly)
            drawLineText(painter, r, line);
        y = r.bottom() + 1;
    }
    const int height = qMax(y - bodyTop, lineRect(painter, title).height());
    painter->restore();
    if (lineHeight == 0)
        lineHeight = lineRect(painter, MeasureText).height();
    // Below it two lines, no more than a twentieth of the body.
    return height + qMin(2 * lineHeight, bodyHeight / 20);
}

int CMfTablePrintout::printPhotoSection(QPainter *painter, QString title, int section, bool measureOnly)
{
    const QMap<int, QList<PhotoInfo>> &map = section == 1 ? photosWithDefect : photosWithoutDefect;
    if (map.isEmpty())
        return 0;
    if (section == 2)
        relationPhotoIndex = 0;
    QList<PhotoInfo> photos;
    for (const QList<PhotoInfo> &list : map)
        photos += list;
    if (measureOnly || !photoPagePlans.contains(section)) {
        // Trying a page reads its photos, which counts them: the count starts again after.
        const int savedIndex = relationPhotoIndex, savedRelation = lastRelationId;
        QList<QPair<int, QList<PhotoInfo>>> plan;
        for (const auto &page : planPhotoPages(photos)) {
            const int titleHeight = plan.isEmpty() ? drawSectionTitle(painter, title, true) : 0;
            if (page.second.size() > 1 &&
                !layoutPhotoPage(painter, page.first, page.second, titleHeight, section, false)) {
                for (const PhotoInfo &photo : page.second)
                    plan.append(qMakePair(isLandscape(photo) ? 1 : 10, QList<PhotoInfo>{photo}));
            } else {
                plan.append(page);
            }
        }
        photoPagePlans.insert(section, plan);
        relationPhotoIndex = savedIndex;
        lastRelationId = savedRelation;
    }
    const auto pages = photoPagePlans.value(section);
    if (measureOnly)
        return pages.size();
    painter->setFont(bodyFont);
    bool first = true;
    for (const auto &page : pages) {
        if (pageNumber > 0)
            newPage(painter);
        ++pageNumber;
        drawHeader(painter);
        const int titleHeight = first ? drawSectionTitle(painter, title, false) : 0;
        first = false;
        layoutPhotoPage(painter, page.first, page.second, titleHeight, section);
        drawFooter(painter);
    }
    return pages.size();
}

bool CMfTablePrintout::readPhoto(int photoId, QImage *image, QList<TextCell> *cells, int section)
{
    static const QString columns = QStringLiteral(
        "entry_photo.relation_id, entry_photo.type AS photo_type, entry_photo.caption, entry_photo.date, image.image, "
        "entry_progress.description AS defect, entry_progress.image_cnt AS defect_count, "
        "entry_photo.company_id AS photo_company");
    QSqlQuery query(HNXDocument::database());
    bool found = false;
    if (query.prepare(QStringLiteral("SELECT %1, company.type, company.firstname, "
                                     "company.lastname, company.company, company.street, company.plz, company.city, "
                                     "company.telephone, company.telefax, company.mobile, company.email FROM "
                                     "entry_photo JOIN company ON company.id=entry_photo.company_id JOIN image ON "
                                     "image.id=entry_photo.photo_image_id LEFT JOIN entry_progress ON "
                                     "entry_photo.relation_id=entry_progress.id WHERE entry_photo.id=:id")
                          .arg(columns))) {
        query.bindValue(QStringLiteral(":id"), photoId);
        found = query.exec() && query.next();
    }
    showSqlError(query.lastError(), QStringLiteral("CMfPrintoutReport"), QStringLiteral("getDfcyImage"), -1);
    if (!found) {
        query = QSqlQuery(HNXDocument::database());
        if (query.prepare(QStringLiteral("SELECT %1 FROM entry_photo JOIN image ON "
                                         "image.id=entry_photo.photo_image_id LEFT JOIN entry_progress ON "
                                         "entry_photo.relation_id=entry_progress.id WHERE entry_photo.id=:id AND "
                                         "(entry_photo.company_id IS NULL OR entry_photo.company_id NOT IN "
                                         "(SELECT id FROM company))")
                              .arg(columns))) {
            query.bindValue(QStringLiteral(":id"), photoId);
            found = query.exec() && query.next();
        }
        showSqlError(query.lastError(), QStringLiteral("CMfPrintoutReport"), QStringLiteral("getDfcyImage"), -1);
    }
    if (found)
        *image = HNXPictureReader::readData(query.value(QStringLiteral("image")).toByteArray()).image;
    const bool loaded = found && !image->isNull();
    if (!loaded)
        unreadablePhotos.insert(photoId);
    const int relationId = found ? query.value(0).toInt() : 0;
    if (relationId > 0 && relationId != lastRelationId) {
        relationPhotoIndex = 1;
        lastRelationId = relationId;
    } else {
        ++relationPhotoIndex;
    }
    cells->clear();
    if (section == 1)
        *cells << TextCell(CMfTexts::text(CMfTexts::TextPhotoOfDefect)
                               .arg(relationPhotoIndex)
                               .arg(found ? query.value(QStringLiteral("defect_count")).toInt() : 0));
    else
        *cells << TextCell(CMfTexts::text(CMfTexts::TextDefectPhotoN)
                               .arg(photosWithDefectCount + relationPhotoIndex)
                               .arg(photosWithDefectCount + photosWithoutDefectCount));
    if (!found)
        return false;
    *cells << TextCell(query.value(QStringLiteral("defect")).toString().trimmed());
    const QString caption = query.value(2).toString().trimmed();
    *cells << TextCell(caption.isEmpty() ? QString() : CMfTexts::text(CMfTexts::TextPhotoTitle) + caption);
    *cells << TextCell(CMfTexts::text(CMfTexts::TextDate).arg(shortDate(query.value(3).toString())));
    const QString company = CMfCompanyIdentity::companyText(
        annexFirm(query.value(QStringLiteral("photo_company")).toInt(), Firm{companyFields(query), {}, false}), true);
    *cells << TextCell(company.isEmpty() ? QString() : CMfTexts::text(CMfTexts::TextCompany) + company);
    return loaded;
}

bool CMfTablePrintout::layoutPhotoPage(QPainter *painter, int code, const QList<PhotoInfo> &photos, int titleHeight,
                                       int section, bool draw)
{
    if (photos.isEmpty() || photos.last().type != PhotoTypeDefects)
        return true;
    const int W = bodyWidth;
    const int H = bodyHeight - titleHeight;
    const int top = bodyTop + titleHeight;
    const int v = int(0.3 * lineHeight);
    const int h = int(0.3 * halfLineHeight);
    const int right = leftMargin + W - 1;
    const int bottom = bodyBottom + 1;

    QVector<PhotoSlot> places(photos.size());
    for (int i = 0; i < photos.size(); ++i) {
        QList<TextCell> cells;
        QImage image;
        if (!readPhoto(photos.at(i).id, &image, &cells, section) || image.isNull())
            image = placeholderImage(qMax(photos.at(i).width, 160), qMax(photos.at(i).height, 120));
        places[i].original = image;
        const bool marked = (code == 5 || code == 14 || code == 13 || code == 15) && !isLandscape(photos.at(i));
        places[i].caption = marked ? formatPhotoCaption(cells, false) : captionWithDatedTail(cells);
        places[i].marked = marked;
        places[i].split = cells.size() >= 5;
    }
    // Only sized while the page is laid out; scaled once its layout is chosen.
    auto scale = [&](PhotoSlot &slot, int boxWidth, int boxHeight) {
        const QSize size = slot.original.size().scaled(qMax(1, boxWidth), qMax(1, boxHeight), Qt::KeepAspectRatio);
        slot.imageRect = QRect(0, 0, qMax(1, size.width()), qMax(1, size.height()));
    };
    // The height of a caption as drawCaptionInBox lays it out.
    auto captionHeight = [&](int width, const QString &text) {
        return captionLines(painter, width, text).size() * lineRect(painter, MeasureText).height();
    };
    const auto captionLineHeight = [&] { return lineRect(painter, MeasureText).height(); };
    // The least height of a caption: the lines that are always drawn and one line of the rest.
    auto leastCaptionHeight = [&](int width, const PhotoSlot &slot) {
        const int needed = captionHeight(width, slot.caption);
        return slot.split ? qMin(needed, (captionTailLines(painter, width, slot.caption) + 1) * captionLineHeight())
                          : 0;
    };
    // The widest word of a caption, which its column keeps whole where the body's width allows.
    auto widestWord = [&](const PhotoSlot &slot) {
        return widestWordOf(painter, QString(slot.caption).remove(Marker), W);
    };
    // Caption to the right of an image, its bottom on the image's bottom where it fits: it may
    // take the height of its band (the room beside the image that no other caption takes), and
    // always the lines that are always drawn. A photo that leaves its caption less than its
    // widest word (up to half the body) is set narrower, as far as it stays readable.
    const int resolution = printer ? printer->resolution() : 150;
    auto besideCaption = [&](PhotoSlot &slot, int bandTop, int bandBottom) {
        const int needed = qMin(widestWord(slot), W / 2);
        const QRect before = slot.imageRect;
        const int longer = qMax(1, qMax(before.width(), before.height()));
        const int narrowest =
            qMin(before.width(), int(resolution * NarrowedPhotoMillimetres / 25.4 * before.width() / longer));
        const int narrowed = qMax(narrowest, W - halfGap - needed);
        if (narrowed < before.width()) {
            scale(slot, narrowed, before.height());
            // Where it stood on the body's bottom, it stays there.
            slot.imageRect.moveTo(before.left(), before.bottom() >= bottom - 1
                                                     ? before.bottom() + 1 - slot.imageRect.height()
                                                     : before.top());
        }
        const int width = qMax(1, W - slot.imageRect.width() - halfGap);
        const int room = qMax(slot.imageRect.height(), bandBottom - bandTop);
        const int height = qMin(captionHeight(width, slot.caption), qMax(room, leastCaptionHeight(width, slot)));
        const int y = qMax(bandTop, qMin(slot.imageRect.bottom() + 1 - height, bandBottom - height));
        slot.captionRect = QRect(slot.imageRect.right() + 1 + halfGap, y, width, height);
    };
    // Images one above the other in the left column between bandTop and bandBottom, with their
    // captions beside them: the room is divided halfway between neighbouring images.
    auto stackedCaptions = [&](QVector<PhotoSlot *> column, int bandTop, int bandBottom) {
        std::sort(column.begin(), column.end(),
                  [](const PhotoSlot *a, const PhotoSlot *b) { return a->imageRect.top() < b->imageRect.top(); });
        for (int i = 0; i < column.size(); ++i) {
            const int upper =
                i == 0 ? bandTop
                       : (column.at(i - 1)->imageRect.bottom() + 1 + column.at(i)->imageRect.top()) / 2 + v / 2;
            const int lower =
                i + 1 == column.size()
                    ? bandBottom
                    : (column.at(i)->imageRect.bottom() + 1 + column.at(i + 1)->imageRect.top()) / 2 - v / 2;
            besideCaption(*column[i], upper, lower);
        }
    };
    // Marker captions of portraits: all the same size, at most five lines high, unless the
    // title, date and company that are always drawn (and a line of the head) need more.
    auto markerCaptionSize = [&](int width) {
        QSize size;
        for (const PhotoSlot &slot : places) {
            if (!slot.marked)
                continue;
            const int height = qMin(captionHeight(width, slot.caption),
                                    qMax(5 * captionLineHeight(), leastCaptionHeight(width, slot)));
            size = size.expandedTo(QSize(width, height));
        }
        return size;
    };
    const int landscapeWidth = int(0.7 * (W - halfGap));
    const int halfWidth = (W - gap) / 2;

    const auto place = [&] {
        switch (code) {
        case 1:
        case 2:
        case 4: {
            const int n = places.size();
            int tallest = 0;
            for (PhotoSlot &slot : places) {
                scale(slot, landscapeWidth, (H - (n - 1) * lineHeight) / n);
                tallest = qMax(tallest, slot.imageRect.height());
            }
            places[0].imageRect.moveTo(leftMargin, top);
            if (n >= 2)
                places[n - 1].imageRect.moveTo(leftMargin, bottom - tallest);
            if (n == 3)
                places[1].imageRect.moveTo(leftMargin,
                                           top + tallest + lineHeight + (H - 3 * tallest - 2 * lineHeight) / 2);
            QVector<PhotoSlot *> column;
            for (PhotoSlot &slot : places)
                column << &slot;
            stackedCaptions(column, top, bottom);
            break;
        }
        case 3:
        case 12: {
            PhotoSlot &landscape = code == 3 ? places[0] : places[1];
            PhotoSlot &portrait = code == 3 ? places[1] : places[0];
            scale(landscape, landscapeWidth, code == 3 ? (H - 3 * lineHeight) / 2 : (H - lineHeight) / 2);
            scale(portrait, (W - halfGap) / 2, H - 3 * lineHeight - landscape.imageRect.height());
            if (code == 3) {
                landscape.imageRect.moveTo(leftMargin, top);
                portrait.imageRect.moveTo(leftMargin, bottom - portrait.imageRect.height());
            } else {
                portrait.imageRect.moveTo(leftMargin, top);
                landscape.imageRect.moveTo(leftMargin, bottom - landscape.imageRect.height());
            }
            stackedCaptions({&landscape, &portrait}, top, bottom);
            break;
        }
        case 5:
        case 14: {
            PhotoSlot &landscape = code == 5 ? places[0] : places[2];
            scale(landscape, landscapeWidth, (H - v) / 2);
            const QSize caption = markerCaptionSize(halfWidth);
            const int boxHeight = H - 3 * v - landscape.imageRect.height() - caption.height() - h;
            for (int i = 0; i < places.size(); ++i) {
                if (&places[i] == &landscape)
                    continue;
                scale(places[i], halfWidth, boxHeight);
            }
            PhotoSlot &left = code == 5 ? places[1] : places[0];
            PhotoSlot &rightSlot = code == 5 ? places[2] : places[1];
            if (code == 5) {
                landscape.imageRect.moveTo(leftMargin, top);
                const int captionTop = bottom - caption.height();
                left.captionRect = QRect(leftMargin, captionTop, caption.width(), caption.height());
                rightSlot.captionRect =
                    QRect(right + 1 - caption.width(), captionTop, caption.width(), caption.height());
                left.imageRect.moveTo(leftMargin, captionTop - h - left.imageRect.height());
                rightSlot.imageRect.moveTo(right + 1 - rightSlot.imageRect.width(),
                                           captionTop - h - rightSlot.imageRect.height());
            } else {
                left.imageRect.moveTo(leftMargin, top);
                rightSlot.imageRect.moveTo(right + 1 - rightSlot.imageRect.width(), top);
                left.captionRect =
                    QRect(leftMargin, left.imageRect.bottom() + 1 + h, caption.width(), caption.height());
                rightSlot.captionRect = QRect(right + 1 - caption.width(), rightSlot.imageRect.bottom() + 1 + h,
                                              caption.width(), caption.height());
                landscape.imageRect.moveTo(leftMargin, bottom - landscape.imageRect.height());
            }
            // Beside the landscape, clear of the portraits and their captions.
            if (code == 5)
                besideCaption(landscape, top, qMin(left.imageRect.top(), rightSlot.imageRect.top()) - v);
            else
                besideCaption(landscape, qMax(left.captionRect.bottom(), rightSlot.captionRect.bottom()) + 1 + v,
                              bottom);
            break;
        }
        case 13:
        case 15: {
            const int cellHeight = (H - h - v) / 2;
            const QSize caption = markerCaptionSize(halfWidth);
            for (int i = 0; i < places.size(); ++i) {
                PhotoSlot &slot = places[i];
                scale(slot, halfWidth, cellHeight - caption.height() - h);
                const bool leftColumn = i % 2 == 0;
                const int captionX = leftColumn ? leftMargin : right + 1 - caption.width();
                const int imageX = leftColumn ? leftMargin : right + 1 - slot.imageRect.width();
                if (i < 2) {
                    slot.imageRect.moveTo(imageX, top);
                    slot.captionRect =
                        QRect(captionX, top + slot.imageRect.height() + h, caption.width(), caption.height());
                } else {
                    slot.captionRect = QRect(captionX, bottom - caption.height(), caption.width(), caption.height());
                    slot.imageRect.moveTo(imageX, slot.captionRect.top() - h - slot.imageRect.height());
                }
            }
            break;
        }
        default: { // 10, 11
            const int cellHeight = (H - halfLineHeight - lineHeight) / 2;
            const int boxHeight = int(0.85 * (cellHeight - halfLineHeight));
            const int captionLimit = H - 2 * halfLineHeight - boxHeight - lineHeight;
            for (int i = 0; i < places.size(); ++i) {
                PhotoSlot &slot = places[i];
                scale(slot, halfWidth, boxHeight);
                slot.imageRect.moveTo(i == 0 ? leftMargin : right + 1 - slot.imageRect.width(), top);
                // As wide as the photo, or as its widest word where the photo is narrower, within
                // the photo's half of the body; a photo alone has the body's width for it.
                const int width =
                    places.size() == 1 ? W : qMin(qMax(slot.imageRect.width(), widestWord(slot)), halfWidth);
                const int x = i == 0 ? leftMargin : right + 1 - width;
                slot.captionRect = QRect(x, slot.imageRect.bottom() + 1 + halfLineHeight, width,
                                         qMin(captionHeight(width, slot.caption),
                                              qMax(leastCaptionHeight(width, slot), qMax(1, captionLimit))));
            }
            break;
        }
        }
    };
    // A photo alone on its page whose caption does not stand whole where the layout puts it: the
    // photo at the top, as large as its caption under it across the body leaves it (and at least
    // readable), the caption under it.
    // photoSmaller: the photo may be smaller than its least size, so that its caption has room.
    const auto placeAcross = [&](bool photoSmaller) {
        PhotoSlot &slot = places[0];
        const int needed = slot.caption.isEmpty() ? 0 : captionHeight(W, slot.caption) + halfLineHeight;
        const QSize stored = slot.original.size();
        const int readableLength = int(resolution * AcrossPhotoMillimetres / 25.4);
        const int least = photoSmaller ? 1
                          : stored.width() >= stored.height()
                              ? qMax(H / 4, readableLength)
                              : qMax(H / 4, int(double(readableLength) * stored.height() / qMax(1, stored.width())));
        scale(slot, W, qMin(H, qMax(least, H - needed)));
        slot.imageRect.moveTo(leftMargin + (W - slot.imageRect.width()) / 2, top);
        const int captionTop = slot.imageRect.bottom() + 1 + halfLineHeight;
        slot.captionRect =
            QRect(leftMargin, captionTop, W, qMax(0, qMin(needed - halfLineHeight, bottom - captionTop)));
    };
    // The captions' font, smaller where the page is too small for the photos and their captions
    // in it: no photo under a size one can see, no caption over another or off the photo area, and
    // every caption with the lines it always shows; a photo alone on its page, or any where the
    // settings leave less room than the defaults, with all of it (else the page's photos go on
    // pages of their own).
    const int leastSide = qMin(int(resolution * ReadablePhotoMillimetres / 25.4), qMin(W, H) / 3);
    const bool alone = places.size() == 1;
    const bool whole = alone || roomAgainstDefaults() < 1.0;
    const auto readable = [&] {
        QVector<QRect> taken;
        for (const PhotoSlot &slot : qAsConst(places)) {
            const QRect &photo = slot.imageRect;
            if (qMax(photo.width(), photo.height()) < leastSide || photo.top() < top || photo.bottom() > bottom)
                return false;
            // Its shorter side at least its least size, where the whole photo area could give it that.
            if (photoBelowLeastSide(photo.size())) {
                const QSize full = slot.original.size().scaled(qMax(1, W), qMax(1, H), Qt::KeepAspectRatio);
                if (qMin(full.width(), full.height()) > qMin(photo.width(), photo.height()))
                    return false;
            }
            taken << photo;
            if (slot.caption.isEmpty())
                continue;
            const int width = qMax(1, slot.captionRect.width());
            if (slot.captionRect.top() < top || slot.captionRect.bottom() > bottom || width < widestWord(slot) ||
                slot.captionRect.height() <
                    (whole ? captionHeight(width, slot.caption) : leastCaptionHeight(width, slot)))
                return false;
            taken << slot.captionRect;
        }
        return !anyOverlap(taken);
    };
    // The placers in turn at each size of the captions' font, from the caption font down.
    const auto fitCaptions = [&](const QVector<std::function<void()>> &placers) {
        QFont captionFont = bodyFont;
        captionFont.setPointSize(smallerPoints(bodyFont.pointSize(), 2));
        for (;;) {
            painter->setFont(captionFont);
            for (const auto &placer : placers) {
                placer();
                if (readable())
                    return true;
            }
            if (captionFont.pointSize() <= SmallestCaptionPoints)
                return false;
            captionFont.setPointSize(captionFont.pointSize() - 1);
        }
    };
    bool fits = fitCaptions({place});
    if (!fits && alone)
        fits = fitCaptions({[&] { placeAcross(false); }, [&] { placeAcross(true); }});
    if (!draw) {
        painter->setFont(bodyFont);
        return fits;
    }
    for (PhotoSlot &slot : places) {
        slot.image = scaledImage(slot.imageRect.width(), slot.imageRect.height(), slot.original);
        slot.original = QImage();
    }

    clipToPage(painter);
    for (const PhotoSlot &slot : qAsConst(places)) {
        painter->drawImage(slot.imageRect.topLeft(), slot.image);
        if (photoBelowLeastSide(slot.imageRect.size()))
            noteSmallPhoto(title, CMfTexts::text(section == 1 ? CMfTexts::TextPhotosWithDefect
                                                              : CMfTexts::TextPhotosWithoutDefect) +
                                      QStringLiteral(", ") + photoNamed(slot.caption));
    }
    painter->setClipping(false);
    for (const PhotoSlot &slot : qAsConst(places)) {
        if (slot.split)
            drawSplitCaption(painter, slot.captionRect, slot.caption);
        else
            drawCaptionInBox(painter, slot.captionRect, slot.caption);
    }
    // What the caption of a photo alone on its page still cannot show is named in the run's box.
    if (alone) {
        const PhotoSlot &slot = places.first();
        const QStringList leftOut = captionLinesLeftOut(painter, slot.captionRect, slot.caption, slot.split);
        if (!leftOut.isEmpty())
            noteNotPlaced(title, CMfTexts::text(section == 1 ? CMfTexts::TextPhotosWithDefect
                                                             : CMfTexts::TextPhotosWithoutDefect) +
                                     QStringLiteral(", ") + slot.caption.section(QLatin1Char('\n'), 0, 0) +
                                     QStringLiteral(" ") + elidedValue(leftOut.join(QLatin1Char(' '))));
    }
    painter->setFont(bodyFont);
    return fits;
}

namespace
{
// The first words of text before the mark, as many as fit the width after head; 0 when none does.
int wordsBeforeMark(QPainter *painter, const QString &head, const QStringList &words, int width,
                    const QString &ellipsis, QString *line)
{
    const auto marked = [&](int count) {
        QStringList parts;
        if (!head.isEmpty())
            parts << head;
        return (parts + words.mid(0, count) + QStringList{ellipsis}).join(QLatin1Char(' '));
    };
    const int most = HNXLongestFit::halving(0, int(words.size()) + 1, [&](int count) {
        return painter->fontMetrics().horizontalAdvance(marked(count)) <= width;
    });
    if (most > 0)
        *line = marked(most);
    return most;
}

// line with " usw..." appended, shortened at its end until it fits the width. The first words of
// what is left out after it (following) run on before the mark as far as the width holds them:
// a caption cut after its number line ("Bild 2 von 7 zu Mangel:") still names what the photo
// shows. Where not even the first of them fits after a number line, the words of the defect
// (subject, empty for any other line) take its place: the number tells less than the name.
QString withMoreMark(QPainter *painter, const QString &line, const QString &following, const QString &subject,
                     int width, const QString &ellipsis)
{
    const auto words = [](const QString &text) {
        return text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    // After a number line the run of words must reach the defect.
    const QStringList runOn = words(following);
    const int least = subject.isEmpty() ? 1 : int(runOn.size() - words(subject).size()) + 1;
    QString text;
    if (wordsBeforeMark(painter, line, runOn, width, ellipsis, &text) >= least ||
        wordsBeforeMark(painter, QString(), words(subject), width, ellipsis, &text) > 0)
        return text;
    text = line + QLatin1Char(' ') + ellipsis;
    if (painter->fontMetrics().horizontalAdvance(text) <= width)
        return text;
    QString head = line.left(qMax(0, line.size() - ellipsis.size() - 1));
    text = head + QLatin1Char(' ') + ellipsis;
    if (painter->fontMetrics().horizontalAdvance(text) <= width)
        return text;
    return ellipsis;
}
} // namespace

QString CMfTablePrintout::captionWithDatedTail(const QList<TextCell> &cells)
{
    if (cells.size() < 5)
        return joinLines(cells);
    // The photo's title, date and firm are always drawn; the number line and the defect as far
    // as there is room.
    const QString head = joinLines(cells.mid(0, 2));
    QString tail = Marker;
    if (!cells.at(2).text.isEmpty())
        tail += cells.at(2).text + QLatin1Char('\n');
    tail += cells.at(3).text;
    if (!cells.at(4).text.isEmpty())
        tail += QLatin1Char('\n') + cells.at(4).text;
    return head.isEmpty() ? tail : head + QLatin1Char('\n') + tail;
}

QStringList CMfTablePrintout::captionLines(QPainter *painter, int width, const QString &text)
{
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n')))
        lines +=
            paragraph.isEmpty() ? QStringList{QString()} : wrapWords(painter, qMax(1, width), paragraph, true, true);
    return lines;
}

namespace
{
int markerLineOf(const QStringList &lines)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).startsWith(Marker))
            return i;
    return lines.size();
}
} // namespace

int CMfTablePrintout::captionTailLines(QPainter *painter, int width, const QString &text)
{
    const QStringList lines = captionLines(painter, width, text);
    return lines.size() - markerLineOf(lines);
}

QStringList CMfTablePrintout::boxedCaption(QPainter *painter, const QRect &box, const QString &text, bool split,
                                           QStringList *leftOut)
{
    QStringList lines = captionLines(painter, box.width(), text);
    const int height = qMax(1, lineRect(painter, MeasureText).height());
    const int fit = qMax(1, box.height() / height);
    // Index in lines of each line kept: a split caption keeps its first line and its tail
    // before the rest of its head.
    QVector<int> kept;
    if (split) {
        const int markerLine = markerLineOf(lines);
        if (markerLine < lines.size())
            lines[markerLine].remove(0, Marker.size());
        const int room = qMax(1, fit - (int(lines.size()) - markerLine));
        for (int i = 0; i < markerLine && i < room; ++i)
            kept << i;
        for (int i = markerLine; i < lines.size(); ++i)
            kept << i;
    } else {
        for (int i = 0; i < lines.size(); ++i)
            kept << i;
    }
    // Nothing below the box, even where the box is too small for the first line and the tail.
    kept = kept.mid(0, fit);
    QStringList drawn;
    for (int i : qAsConst(kept))
        drawn << lines.at(i);
    if (kept.size() < lines.size() && !drawn.isEmpty()) {
        // The line before a gap, or the last one drawn, ends in "usw...".
        int mark = drawn.size() - 1;
        for (int k = 0; k + 1 < kept.size(); ++k)
            if (kept.at(k + 1) != kept.at(k) + 1) {
                mark = k;
                break;
            }
        if (leftOut) {
            for (int i = 0; i < lines.size(); ++i)
                if (!kept.contains(i) || i == kept.at(mark))
                    *leftOut << lines.at(i);
        }
        const int resumes = mark + 1 < kept.size() ? kept.at(mark + 1) : int(lines.size());
        const auto leftOutFrom = [&](int first) {
            return lines.mid(first, resumes - first).join(QLatin1Char(' ')).remove(Marker);
        };
        // A split caption's first paragraph is its number line; what follows it is the defect.
        const int numberLines =
            split ? int(captionLines(painter, box.width(), text.section(QLatin1Char('\n'), 0, 0)).size()) : 0;
        drawn[mark] =
            withMoreMark(painter, drawn.at(mark), leftOutFrom(kept.at(mark) + 1),
                         kept.at(mark) < numberLines ? leftOutFrom(numberLines) : QString(), box.width(), tr("usw..."));
    }
    return drawn;
}

QStringList CMfTablePrintout::captionLinesLeftOut(QPainter *painter, const QRect &box, const QString &text, bool split)
{
    QStringList leftOut;
    boxedCaption(painter, box, text, split, &leftOut);
    return leftOut;
}

void CMfTablePrintout::drawBoxedCaption(QPainter *painter, const QRect &box, const QString &text, bool split)
{
    const int height = lineRect(painter, MeasureText).height();
    int y = box.top();
    for (const QString &line : boxedCaption(painter, box, text, split, nullptr)) {
        drawCellText(painter, QRect(box.left(), y, box.width(), height), line, CellFlags);
        y += height;
    }
}

void CMfTablePrintout::drawCaptionInBox(QPainter *painter, const QRect &box, QString text)
{
    drawBoxedCaption(painter, box, text, false);
}

void CMfTablePrintout::drawSplitCaption(QPainter *painter, const QRect &box, QString text)
{
    drawBoxedCaption(painter, box, text, true);
}
