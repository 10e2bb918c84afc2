// Photo pages of a daily report: the photos of each category after the report body, one to
// four a page in an arrangement chosen by their orientation, each with its caption.
#include "cmfprintoutreport.h"

#include "cmfconfig.h"
#include "cmftexts.h"
#include "hnxcompanyformat.h"
#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxlongestfit.h"
#include "hnxpicturereader.h"
#include "hnxsettingkeys.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextBoundaryFinder>

#include <functional>
#include <thread>
#include <vector>

namespace
{
const char *const ClassName = "CMfPrintoutReport";

// Runs work(0) .. work(n - 1) at the same time, work(0) on this thread.
template <typename Work> void inParallel(int n, Work work)
{
    std::vector<std::thread> threads;
    for (int i = 1; i < n; ++i)
        threads.emplace_back(work, i);
    if (n > 0)
        work(0);
    for (std::thread &thread : threads)
        thread.join();
}

bool decodeInto(const QByteArray &bytes, QImage &picture)
{
    picture = HNXPictureReader::readStored(bytes);
    return !picture.isNull();
}

// A photo is drawn at least this long on its longer side, where the page has the room.
const double ReadablePhotoMillimetres = 30.0;
// A photo alone on its page, its caption under it across the body, is drawn at least this long
// on its shorter side, where the page has the room.
const double AcrossPhotoMillimetres = 20.0;
// The captions of a crowded photo page are set no smaller than this.
const int SmallestCaptionPoints = CMfPrintout::SmallestPoints;

// The most of the body's height a photo section's title and the spaces around it take.
const double MostPhotoTitleShare = 0.1;
const double MostPhotoTitleSpaceShare = 0.025;

QString trimmedValue(const QSqlQuery &query, const char *column)
{
    return query.value(QLatin1String(column)).toString().trimmed();
}
} // namespace

// --- identities and grouping ----------------------------------------------------------------

void CMfPrintoutReport::get_photo_idents(int entryId, PhotoMap *progress, PhotoMap *defects, PhotoMap *obstructions,
                                         PhotoMap *measures, PhotoMap *materials)
{
    for (QSet<int> &ids : photoIds)
        ids.clear();
    photoIndex.clear();
    QList<PhotoIdent> lists[5];
    const ItemSource photos = itemSource(QStringLiteral("entry_photo"));
    QSqlQuery query = runQuery(QStringLiteral("SELECT entry_photo.id, entry_photo.type, image.image_width, "
                                              "image.image_height FROM %1 INNER JOIN image ON "
                                              "image.id=entry_photo.photo_image_id WHERE %2 ORDER BY entry_photo.type, "
                                              "entry_photo.pos, entry_photo.id")
                                   .arg(photos.from, photos.ofReport));
    query.bindValue(QStringLiteral(":entry_id"), entryId);
    if (query.exec()) {
        while (query.next()) {
            PhotoIdent photo;
            photo.id = query.value(0).toInt();
            photo.category = query.value(1).toInt();
            photo.imageWidth = query.value(2).toInt();
            photo.imageHeight = query.value(3).toInt();
            if (photo.category < 1 || photo.category > 5)
                continue;
            photoIds[photo.category - 1].insert(photo.id);
            lists[photo.category - 1] << photo;
            // The caption counts the photos of a category from 1, whatever positions they are stored at.
            photoIndex.insert(photo.id, lists[photo.category - 1].size());
        }
    }
    showSqlError(query.lastError(), QLatin1String(ClassName), QStringLiteral("get_photo_idents"), __LINE__);
    if (query.lastError().type() != QSqlError::NoError)
        return;
    PhotoMap *maps[5] = {progress, defects, obstructions, measures, materials};
    for (int k = 0; k < 5; ++k)
        if (!lists[k].isEmpty() && maps[k])
            maps[k]->insert(k + 1, lists[k]);
}

QString CMfPrintoutReport::photoReference(QMap<int, QList<PhotoIdent>> photos, int category)
{
    if (photos.isEmpty())
        return QString();
    const int n = photos.value(category).size();
    if (n == 0)
        return QString();
    if (n == 1)
        return CMfTexts::text(CMfTexts::TextSeePhoto);
    return CMfTexts::text(CMfTexts::TextSeePhotos).arg(n);
}

int CMfPrintoutReport::photosPerPageAtMost() const
{
    const double room = roomAgainstDefaults();
    return room >= 1.0 ? 4 : qBound(1, int(4 * room), 4);
}

QList<QPair<int, QList<PhotoIdent>>> CMfPrintoutReport::planPhotoPages(const QList<PhotoIdent> &photos, int most)
{
    QList<QPair<int, QList<PhotoIdent>>> pages;
    const int n = photos.size();
    int i = 0;
    while (i < n) {
        QList<PhotoIdent> page;
        const auto take = [&] { page << photos.at(i++); };
        const auto landscape = [&] { return photos.at(i).isLandscape(); };
        int layout = landscape() ? OneLandscape : OnePortrait;
        take();
        bool complete = most <= 1;
        if (!complete && i < n) {
            if (layout == OneLandscape) {
                layout = landscape() ? TwoLandscape : LandscapePortrait;
            } else if (landscape()) {
                layout = PortraitLandscape;
                complete = true;
            } else {
                layout = TwoPortrait;
            }
            take();
            complete = complete || most <= 2;
        }
        if (!complete && i < n && layout != OneLandscape && layout != OnePortrait) {
            if (layout == TwoLandscape) {
                if (landscape()) {
                    take();
                    layout = ThreeLandscape;
                }
                complete = true;
            } else if (layout == LandscapePortrait) {
                if (!landscape()) {
                    take();
                    layout = LandscapeTwoPortrait;
                }
                complete = true;
            } else if (layout == TwoPortrait) {
                if (landscape()) {
                    layout = TwoPortraitLandscape;
                    complete = true;
                } else {
                    layout = ThreePortrait;
                }
                take();
            }
        }
        if (!complete && most >= 4 && i < n && layout == ThreePortrait && !landscape()) {
            take();
            layout = FourPortrait;
        }
        pages << qMakePair(layout, page);
    }
    return pages;
}

void CMfPrintoutReport::printPhotoPages(QPainter *painter, QMap<int, QList<PhotoIdent>> photos, const QString &title)
{
    if (photos.isEmpty())
        return;
    QList<PhotoIdent> all;
    for (const QList<PhotoIdent> &list : qAsConst(photos))
        all << list;
    const QList<QPair<int, QList<PhotoIdent>>> pages = planReadablePhotoPages(painter, all, title);
    for (int k = 0; k < pages.size(); ++k) {
        nextPage(painter);
        if (!drawPass)
            continue;
        const auto &page = pages.at(k);
        if (page.first == CaptionGoesOn) {
            ++photoPagesDrawn;
            drawCaptionGoingOn(painter, k + 1 == pages.size() || pages.at(k + 1).first != CaptionGoesOn);
            continue;
        }
        const int h = k == 0 ? drawPhotoSectionTitle(painter, title) : 0;
        const int category = page.second.last().category;
        if (!prefetched)
            prefetched = readPhotoPage(painter, page.second, category);
        // The next page's pictures, of this category or the next, are decoded and scaled while
        // this page is drawn.
        std::shared_ptr<PhotoPageWork> next;
        int following = ++photoPagesDrawn;
        while (following < reportPhotoPages.size() && reportPhotoPages.at(following).layout == CaptionGoesOn)
            ++following;
        const PlannedPhotoPage nextPhotos = reportPhotoPages.value(following);
        if (!nextPhotos.photos.isEmpty())
            next = readPhotoPage(painter, nextPhotos.photos, nextPhotos.photos.last().category, &nextPhotos);
        if (page.first < 10)
            layoutLandscapePage(painter, page.first, page.second, category, h);
        else
            layoutPortraitPage(painter, page.first, page.second, category, h);
        prefetched = std::move(next);
    }
}

QFont CMfPrintoutReport::photoSectionTitleFont(QPainter *painter, const QString &title)
{
    // Bold, four points above the body text; smaller where a word of it would be broken or it
    // would take more than its share of the body.
    QFont font = bodyFont;
    font.setWeight(75);
    font.setPointSize(bodyFont.pointSize() + 4);
    return fittedTitleFont(painter, font, title, int(bodyHeight * MostPhotoTitleShare));
}

int CMfPrintoutReport::photoSectionTitleSpace() const
{
    return qMin(lineHeight, int(bodyHeight * MostPhotoTitleSpaceShare));
}

int CMfPrintoutReport::drawPhotoSectionTitle(QPainter *painter, const QString &title)
{
    painter->setFont(photoSectionTitleFont(painter, title));
    // A space above and below it; a title wider than the body goes on over lines.
    const int top = bodyTop + titleHeight + photoSectionTitleSpace();
    int y = top;
    for (const QString &line : wrapWords(painter, qMax(1, bodyWidth), title, true, true)) {
        QRect r = lineRect(painter, line);
        r.moveTo(leftMargin, y);
        if (drawPass)
            drawLineText(painter, r, line);
        y = r.bottom() + 1;
    }
    return qMax(y - top, lineRect(painter, title).height()) + 2 * photoSectionTitleSpace();
}

int CMfPrintoutReport::photoSectionTitleHeight(QPainter *painter, const QString &title)
{
    if (title.isEmpty())
        return 0;
    painter->save();
    painter->setFont(photoSectionTitleFont(painter, title));
    int height = 0;
    for (const QString &line : wrapWords(painter, qMax(1, bodyWidth), title, true, true))
        height += lineRect(painter, line).height();
    height = qMax(height, lineRect(painter, title).height()) + 2 * photoSectionTitleSpace();
    painter->restore();
    return height;
}

// --- photo readers --------------------------------------------------------------------------

QString CMfPrintoutReport::photoCategoryTitle(int category)
{
    static const CMfTexts::TextId titles[] = {CMfTexts::TextProgressPhotos, CMfTexts::TextDefectPhotos,
                                              CMfTexts::TextObstructionPhotos, CMfTexts::TextMeasurePhotos,
                                              CMfTexts::TextMaterialPhotos};
    return category >= 1 && category <= 5 ? CMfTexts::text(titles[category - 1]) : QString();
}

QString CMfPrintoutReport::photoNumberLine(int photoId, int category)
{
    static const CMfTexts::TextId texts[] = {CMfTexts::TextProgressPhotoN, CMfTexts::TextDefectPhotoN,
                                             CMfTexts::TextObstructionPhotoN, CMfTexts::TextMeasurePhotoN,
                                             CMfTexts::TextMaterialPhotoN};
    int total = 0;
    if (photoIds[category - 1].contains(photoId))
        total = photoIds[category - 1].size();
    return CMfTexts::text(texts[category - 1]).arg(photoIndex.value(photoId)).arg(total);
}

namespace
{
// Reads one photo by the two queries of a photo reader (with an existing company, then
// without); make builds the caption fields from the row, also when its picture cannot be read
// (the photo is in the diary and keeps its caption). True when a picture was decoded.
// With deferred set, the picture is not decoded here: its bytes go to *deferred when their
// header shows a picture, so that the pictures of a page can be decoded side by side.
// With neither image nor deferred, only the caption fields are read (the queries select no
// picture), and the answer is whether they were made.
bool readPhoto(const QString &reader, const QString &withCompany, const QString &withoutCompany, int photoId,
               QImage *image, QByteArray *deferred,
               const std::function<bool(const QSqlQuery &, const QMap<QString, QString> *)> &make)
{
    QSqlQuery query(HNXDocument::database());
    for (int pass = 0; pass < 2; ++pass) {
        query.prepare(pass == 0 ? withCompany : withoutCompany);
        query.bindValue(QStringLiteral(":id"), photoId);
        bool decoded = false;
        if (query.exec() && query.next()) {
            QMap<QString, QString> company;
            if (pass == 0) {
                company.insert(QStringLiteral("type"), trimmedValue(query, "ftype"));
                for (const char *key : {"firstname", "lastname", "company", "street", "plz", "city", "telephone",
                                        "telefax", "mobile", "email"})
                    company.insert(QLatin1String(key), trimmedValue(query, key));
            }
            if (make(query, pass == 0 ? &company : nullptr)) {
                if (!image && !deferred) {
                    showSqlError(query.lastError(), QLatin1String(ClassName), reader, __LINE__);
                    return true;
                }
                QImage picture;
                const QByteArray bytes = query.value(QStringLiteral("image")).toByteArray();
                if (deferred ? HNXPictureReader::headerWithinLimit(bytes) : decodeInto(bytes, picture)) {
                    if (deferred)
                        *deferred = bytes;
                    else
                        *image = picture;
                    decoded = true;
                }
            }
        }
        showSqlError(query.lastError(), QLatin1String(ClassName), reader, __LINE__);
        if (decoded)
            return true;
    }
    return false;
}

const char *const CompanySelect = "company.type AS ftype, company.firstname, company.lastname, company.company, "
                                  "company.street, company.plz, company.city, company.telephone, company.telefax, "
                                  "company.mobile, company.email";
} // namespace

QString CMfPrintoutReport::pictureColumn() const
{
    return captionsOnly ? QStringLiteral("NULL AS image") : QStringLiteral("image.image");
}

bool CMfPrintoutReport::get_photo(int photoId, QImage *image, QList<TextCell> *fields)
{
    const QString columns =
        QStringLiteral("entry_photo.pos, entry_photo.type, entry_photo.caption, entry_photo.date, entry_photo.comment");
    const QString withCompany =
        QStringLiteral("SELECT %1, %2, %3 FROM entry_photo INNER JOIN company ON "
                       "company.id=entry_photo.company_id INNER JOIN image ON image.id=entry_photo.photo_image_id "
                       "WHERE entry_photo.id=:id")
            .arg(columns, QLatin1String(CompanySelect), pictureColumn());
    const QString withoutCompany =
        QStringLiteral("SELECT %1, %2 FROM entry_photo INNER JOIN image ON "
                       "image.id=entry_photo.photo_image_id WHERE entry_photo.id=:id AND (entry_photo.company_id IS "
                       "NULL OR NOT EXISTS (SELECT * FROM company WHERE company.id=entry_photo.company_id))")
            .arg(columns, pictureColumn());
    return readPhoto(
        QStringLiteral("get_photo"), withCompany, withoutCompany, photoId, captionsOnly ? nullptr : image,
        deferDecoding && !captionsOnly ? &deferredPicture : nullptr,
        [&](const QSqlQuery &q, const QMap<QString, QString> *company) {
            const int type = q.value(QStringLiteral("type")).toInt();
            if (type < 1 || type > 5)
                return false;
            const QString caption = trimmedValue(q, "caption");
            const QString display = company ? formatCompanyFields(*company, true) : QString();
            *fields << TextCell(photoNumberLine(photoId, type))
                    << TextCell(caption.isEmpty() ? QString() : CMfTexts::text(CMfTexts::TextPhotoTitle) + caption)
                    << TextCell(CMfTexts::text(CMfTexts::TextDate).arg(dateWithDayName(trimmedValue(q, "date"))))
                    << TextCell(display.isEmpty() ? QString() : CMfTexts::text(CMfTexts::TextCompany) + display)
                    << TextCell(trimmedValue(q, "comment"));
            return true;
        });
}

bool CMfPrintoutReport::getDfcyImage(int photoId, QImage *image, QList<TextCell> *fields)
{
    const QString columns = QStringLiteral("entry_photo.pos, entry_photo.type, entry_photo.caption, entry_photo.date, "
                                           "entry_progress.description");
    const QString defect = QStringLiteral(" LEFT JOIN entry_progress ON entry_progress.id=entry_photo.relation_id");
    const QString withCompany =
        QStringLiteral("SELECT %1, %2, %3 FROM entry_photo INNER JOIN company ON "
                       "company.id=entry_photo.company_id INNER JOIN image ON image.id=entry_photo.photo_image_id%4 "
                       "WHERE entry_photo.id=:id")
            .arg(columns, QLatin1String(CompanySelect), pictureColumn(), defect);
    const QString withoutCompany =
        QStringLiteral("SELECT %1, %2 FROM entry_photo INNER JOIN image ON "
                       "image.id=entry_photo.photo_image_id%3 WHERE entry_photo.id=:id AND (entry_photo.company_id IS "
                       "NULL OR NOT EXISTS (SELECT * FROM company WHERE company.id=entry_photo.company_id))")
            .arg(columns, pictureColumn(), defect);
    return readPhoto(
        QStringLiteral("getDfcyImage"), withCompany, withoutCompany, photoId, captionsOnly ? nullptr : image,
        deferDecoding && !captionsOnly ? &deferredPicture : nullptr,
        [&](const QSqlQuery &q, const QMap<QString, QString> *company) {
            const QString caption = trimmedValue(q, "caption");
            const QString display = company ? formatCompanyFields(*company, true) : QString();
            *fields << TextCell(photoNumberLine(photoId, 2)) << TextCell(trimmedValue(q, "description"))
                    << TextCell(caption.isEmpty() ? QString() : CMfTexts::text(CMfTexts::TextPhotoTitle) + caption)
                    << TextCell(CMfTexts::text(CMfTexts::TextDate).arg(dateWithDayName(trimmedValue(q, "date"))))
                    << TextCell(display.isEmpty() ? QString() : CMfTexts::text(CMfTexts::TextCompany) + display);
            return true;
        });
}

// --- page layouts ---------------------------------------------------------------------------

// One photo of a page: its picture, where it goes and its caption.
struct CMfPrintoutReport::PhotoSlot {
    PhotoIdent ident;
    QByteArray bytes;
    QList<TextCell> fields;
    QImage picture;    // the decoded picture while it is needed
    QSize pictureSize; // the picture's size, from its header until it is decoded; invalid for none
    QImage scaled;
    QSize scaledTo; // the size scaled was made for, planned before the picture was decoded
    QSize size;     // scaled size on the page
    QRect photo;
    QRect caption;
    QString text;
    // Its caption, too long to stand whole under a photo alone across the body, goes on over the
    // pages after it.
    bool captionGoesOn = false;
};

// The photos of one page read from the diary, their pictures decoded in the background while
// the page before is drawn.
struct CMfPrintoutReport::PhotoPageWork {
    QList<int> ids;
    QVector<PhotoSlot> places;
    std::thread decoder;
    ~PhotoPageWork()
    {
        if (decoder.joinable())
            decoder.join();
    }
};

CMfPrintoutReport::~CMfPrintoutReport() = default;

std::shared_ptr<CMfPrintoutReport::PhotoPageWork> CMfPrintoutReport::readPhotoPage(QPainter *painter,
                                                                                   const QList<PhotoIdent> &photos,
                                                                                   int category,
                                                                                   const PlannedPhotoPage *plan)
{
    auto work = std::make_shared<PhotoPageWork>();
    const int n = photos.size();
    work->places.resize(n);
    deferDecoding = true;
    for (int i = 0; i < n; ++i) {
        PhotoSlot &slot = work->places[i];
        slot.ident = photos.at(i);
        work->ids << slot.ident.id;
        deferredPicture.clear();
        if (category == 2 ? getDfcyImage(slot.ident.id, nullptr, &slot.fields)
                          : get_photo(slot.ident.id, nullptr, &slot.fields))
            slot.bytes = deferredPicture;
    }
    deferDecoding = false;
    deferredPicture.clear();
    if (plan) {
        for (PhotoSlot &slot : work->places) {
            slot.pictureSize = HNXPictureReader::headerSize(slot.bytes);
            if (!slot.pictureSize.isValid())
                slot.bytes.clear();
        }
        const int titleHeight = photoSectionTitleHeight(painter, plan->title);
        painter->save();
        placeReadably(painter, plan->layout, work->places, category, titleHeight);
        painter->restore();
        for (PhotoSlot &slot : work->places)
            slot.scaledTo = slot.pictureSize.isValid() ? slot.size : QSize();
    }
    PhotoSlot *places = work->places.data(); // detached here, before any thread touches it
    work->decoder = std::thread([places, n] {
        inParallel(n, [places](int i) {
            PhotoSlot &slot = places[i];
            QImage picture;
            if (!slot.bytes.isEmpty())
                picture = HNXPictureReader::readStored(slot.bytes);
            // Scaled as planned only when the picture is the one the plan was made for. Then
            // only the scaled picture waits for its page, and the stored bytes in case the page
            // comes out different; the full picture is freed by the thread that made it.
            if (!picture.isNull() && slot.scaledTo.isValid() && picture.size() == slot.pictureSize) {
                slot.scaled = picture.scaled(slot.scaledTo.width(), slot.scaledTo.height(), Qt::KeepAspectRatio,
                                             Qt::SmoothTransformation);
            } else {
                slot.scaledTo = QSize();
                slot.picture = picture;
                slot.bytes.clear();
            }
            slot.pictureSize = picture.isNull() ? QSize() : picture.size();
        });
    });
    return work;
}

void CMfPrintoutReport::layoutLandscapePage(QPainter *painter, int layout, const QList<PhotoIdent> &photos,
                                            int category, int sectionTitleHeight)
{
    drawPhotoPage(painter, layout, photos, category, sectionTitleHeight);
}

void CMfPrintoutReport::layoutPortraitPage(QPainter *painter, int layout, const QList<PhotoIdent> &photos, int category,
                                           int sectionTitleHeight)
{
    drawPhotoPage(painter, layout, photos, category, sectionTitleHeight);
}

void CMfPrintoutReport::drawPhotoPage(QPainter *painter, int layout, const QList<PhotoIdent> &photos, int category,
                                      int sectionTitleHeight)
{
    painter->save();
    QList<int> ids;
    for (const PhotoIdent &photo : photos)
        ids << photo.id;
    std::shared_ptr<PhotoPageWork> work =
        prefetched && prefetched->ids == ids ? std::move(prefetched) : readPhotoPage(painter, photos, category);
    if (work->decoder.joinable())
        work->decoder.join();
    QVector<PhotoSlot> &places = work->places;
    placeReadably(painter, layout, places, category, sectionTitleHeight);

    // A picture not scaled in the background, or for another size than the page has for it now
    // (decoded again from its bytes when only its scaled copy was kept).
    QVector<PhotoSlot *> unscaled;
    for (PhotoSlot &slot : places) {
        if (slot.pictureSize.isValid() && (slot.scaled.isNull() || slot.scaledTo != slot.size))
            unscaled << &slot;
    }
    inParallel(unscaled.size(), [&unscaled](int i) {
        PhotoSlot &slot = *unscaled[i];
        if (slot.picture.isNull())
            slot.picture = HNXPictureReader::readStored(slot.bytes);
        slot.scaled =
            slot.picture.scaled(slot.size.width(), slot.size.height(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    });
    for (PhotoSlot &slot : places) {
        slot.picture = QImage();
        slot.bytes.clear();
    }
    for (PhotoSlot &slot : places) {
        clipToPage(painter);
        if (!slot.scaled.isNull()) {
            painter->drawImage(slot.photo, slot.scaled);
            // Smaller than one sees well only where the page has no more room for it: said by
            // its number and title.
            if (photoBelowLeastSide(slot.size)) {
                const QString caption = slot.fields.value(category == 2 ? 2 : 1).text;
                noteSmallPhoto(get_report_number(),
                               sectionName(photoCategoryTitle(category)) + QStringLiteral(", ") +
                                   slot.fields.value(0).text +
                                   (caption.isEmpty() ? QString() : QStringLiteral(", ") + caption));
            }
        } else {
            // The photo keeps its place: a frame says that its picture could not be read.
            painter->save();
            painter->setBrush(QColor(235, 235, 235));
            painter->drawRect(slot.photo.adjusted(1, 1, -1, -1));
            painter->drawText(slot.photo, Qt::AlignCenter | Qt::TextWordWrap, tr("Bild kann nicht gelesen werden"));
            painter->restore();
        }
        slot.scaled = QImage(); // no picture outlives its page
        if (slot.text.isEmpty())
            continue;
        if (slot.captionGoesOn) {
            // What the room under the photo holds; the rest on the pages after it.
            const QVector<CaptionLine> lines = captionLines(painter, slot.caption.width(), slot.text);
            const int shown = captionLinesFitting(lines, slot.caption.height());
            drawCaptionLines(painter, slot.caption.topLeft(), lines, 0, shown);
            captionGoingOn = {painter->font(), lines, shown,
                              sectionName(photoCategoryTitle(category)) + QStringLiteral(", ") +
                                  slot.fields.value(0).text};
            continue;
        }
        drawCaption(painter, slot.caption, slot.text);
        // Where the settings leave photos less room than the defaults, what a caption cannot
        // show is named in the run's box.
        if (photosPerPageAtMost() < 4) {
            const QVector<CaptionLine> lines = captionLines(painter, slot.caption.width(), slot.text);
            const int shown = captionLinesFitting(lines, slot.caption.height());
            if (shown < lines.size()) {
                QStringList rest;
                for (int i = qMax(0, shown - 1); i < lines.size(); ++i)
                    rest << lines.at(i).text;
                noteNotPlaced(get_report_number(), sectionName(photoCategoryTitle(category)) + QStringLiteral(", ") +
                                                       slot.fields.value(0).text + QStringLiteral(": ") +
                                                       elidedValue(rest.join(QLatin1Char(' '))));
            }
        }
    }
    painter->restore();
}

bool CMfPrintoutReport::photoAloneAcross(int layout, int photos) const
{
    return photos == 1 &&
           (layout == PhotoAlone || ((layout == OneLandscape || layout == OnePortrait) && photosPerPageAtMost() < 4));
}

QList<QPair<int, QList<PhotoIdent>>>
CMfPrintoutReport::planReadablePhotoPages(QPainter *painter, const QList<PhotoIdent> &photos, const QString &title)
{
    // A photo that would lose what tells it apart (its number, date, firm or title) or its size
    // on a shared page gets a page of its own. Both passes plan alike, from the stored sizes and
    // the captions' texts, without a picture; the drawing pass plans each category once.
    QStringList key{title};
    for (const PhotoIdent &photo : photos)
        key << QString::number(photo.id);
    const QString known = key.join(QLatin1Char(' '));
    if (plannedPhotoPages.contains(known))
        return plannedPhotoPages.value(known);
    QList<QPair<int, QList<PhotoIdent>>> pages;
    // A page, and after a photo alone across the body the pages its caption goes on over.
    const auto add = [&](int layout, const QList<PhotoIdent> &onPage) {
        const QString pageTitle = pages.isEmpty() ? title : QString();
        pages << qMakePair(layout, onPage);
        if (photoAloneAcross(layout, onPage.size()))
            for (int more = captionPagesAfter(painter, layout, onPage.first(), pageTitle); more > 0; --more)
                pages << qMakePair(int(CaptionGoesOn), onPage);
    };
    // A photo alone that its page's arrangement leaves smaller than the page could draw it (a
    // tall or a wide one) gets the page to itself.
    const auto alone = [&](const PhotoIdent &photo) {
        const int layout = photo.isLandscape() ? OneLandscape : OnePortrait;
        add(photoAloneAcross(layout, 1) || !photoLeftSmall(painter, layout, photo, pages.isEmpty() ? title : QString())
                ? layout
                : PhotoAlone,
            QList<PhotoIdent>{photo});
    };
    for (const auto &page : planPhotoPages(photos, photosPerPageAtMost())) {
        if (page.second.size() < 2) {
            alone(page.second.first());
            continue;
        }
        if (photoPageReadable(painter, page.first, page.second, pages.isEmpty() ? title : QString())) {
            add(page.first, page.second);
            continue;
        }
        for (const PhotoIdent &photo : page.second)
            alone(photo);
    }
    plannedPhotoPages.insert(known, pages);
    return pages;
}

bool CMfPrintoutReport::photoPageReadable(QPainter *painter, int layout, const QList<PhotoIdent> &photos,
                                          const QString &title)
{
    QVector<PhotoSlot> places = captionSlots(photos);
    painter->save();
    const bool readable =
        placeReadably(painter, layout, places, photos.last().category, photoSectionTitleHeight(painter, title));
    painter->restore();
    return readable;
}

bool CMfPrintoutReport::photoLeftSmall(QPainter *painter, int layout, const PhotoIdent &photo, const QString &title)
{
    QVector<PhotoSlot> places = captionSlots({photo});
    painter->save();
    const int sectionTitle = photoSectionTitleHeight(painter, title);
    placeReadably(painter, layout, places, photo.category, sectionTitle);
    painter->restore();
    const QSize drawn = places.first().size;
    if (!photoBelowLeastSide(drawn))
        return false;
    // Smaller than the least size, unless the whole room under the section's title is no larger.
    const QSize stored(photo.imageWidth, photo.imageHeight);
    if (stored.isEmpty())
        return false;
    const QSize full =
        stored.scaled(qMax(1, bodyWidth), qMax(1, bodyHeight - sectionTitle - titleHeight), Qt::KeepAspectRatio);
    return qMin(full.width(), full.height()) > qMin(drawn.width(), drawn.height());
}

QVector<CMfPrintoutReport::PhotoSlot> CMfPrintoutReport::captionSlots(const QList<PhotoIdent> &photos)
{
    QVector<PhotoSlot> places(photos.size());
    captionsOnly = true;
    for (int i = 0; i < photos.size(); ++i) {
        places[i].ident = photos.at(i);
        if (photos.last().category == 2)
            getDfcyImage(photos.at(i).id, nullptr, &places[i].fields);
        else
            get_photo(photos.at(i).id, nullptr, &places[i].fields);
    }
    captionsOnly = false;
    return places;
}

int CMfPrintoutReport::captionPagesAfter(QPainter *painter, int layout, const PhotoIdent &photo, const QString &title)
{
    QVector<PhotoSlot> places = captionSlots({photo});
    painter->save();
    placeReadably(painter, layout, places, photo.category, photoSectionTitleHeight(painter, title));
    int pages = 0;
    const PhotoSlot &slot = places.first();
    if (slot.captionGoesOn) {
        const QVector<CaptionLine> lines = captionLines(painter, slot.caption.width(), slot.text);
        for (int next = captionLinesFitting(lines, slot.caption.height()); next < lines.size(); ++pages)
            next += linesGoingOn(lines, next);
    }
    painter->restore();
    return pages;
}

int CMfPrintoutReport::goingOnTop() const
{
    return bodyTop + titleHeight + photoSectionTitleSpace();
}

int CMfPrintoutReport::linesGoingOn(const QVector<CaptionLine> &lines, int first) const
{
    return qMax(1, captionLinesFitting(lines, bodyBottom - goingOnTop() + 1, first));
}

void CMfPrintoutReport::drawCaptionGoingOn(QPainter *painter, bool lastOfIt)
{
    CaptionGoingOn &going = captionGoingOn;
    if (going.next >= going.lines.size())
        return;
    painter->save();
    painter->setFont(going.font);
    const int count = qMin(linesGoingOn(going.lines, going.next), int(going.lines.size()) - going.next);
    drawCaptionLines(painter, QPoint(leftMargin, goingOnTop()), going.lines, going.next, count);
    going.next += count;
    // The pages were planned from the pictures' stored sizes: what a picture of another size
    // left over is named in the run's box.
    if (lastOfIt && going.next < going.lines.size()) {
        QStringList rest;
        for (int i = going.next; i < going.lines.size(); ++i)
            rest << going.lines.at(i).text;
        noteNotPlaced(get_report_number(),
                      going.name + QStringLiteral(": ") + elidedValue(rest.join(QLatin1Char(' '))));
        going.next = going.lines.size();
    }
    painter->restore();
}

bool CMfPrintoutReport::placeReadably(QPainter *painter, int layout, QVector<PhotoSlot> &places, int category,
                                      int sectionTitleHeight)
{
    // The captions' font, smaller where the page is too small for the photos and their captions
    // in it: no photo under a size one can see, no caption over another or off the photo area.
    // A photo alone on its page has its whole caption under it where any size allows.
    const int resolution = outputMode == OutputPreview || !printer ? pageImage.logicalDpiY() : printer->resolution();
    const int top = bodyTop + titleHeight + sectionTitleHeight;
    const int leastSide =
        qMin(int(resolution * ReadablePhotoMillimetres / 25.4), qMin(bodyWidth, bodyBottom - top) / 3);
    const int leastShorter = leastPhotoSide();
    const bool across = photoAloneAcross(layout, places.size());
    // The photo of a size one can see, inside the photo area.
    const auto photoReadable = [&](const PhotoSlot &slot) {
        const QSize stored =
            slot.pictureSize.isValid() ? slot.pictureSize : QSize(slot.ident.imageWidth, slot.ident.imageHeight);
        const QSize full = stored.isEmpty()
                               ? QSize()
                               : stored.scaled(qMax(1, bodyWidth), qMax(1, bodyBottom - top + 1), Qt::KeepAspectRatio);
        const int shorter = qMin(slot.size.width(), slot.size.height());
        return qMax(slot.size.width(), slot.size.height()) >= leastSide &&
               (full.isEmpty() || shorter >= qMin(leastShorter, qMin(full.width(), full.height()))) &&
               slot.photo.top() >= top && slot.photo.top() + slot.size.height() - 1 <= bodyBottom + 1;
    };
    const auto readable = [&] {
        QVector<QRect> taken;
        for (const PhotoSlot &slot : qAsConst(places)) {
            if (!photoReadable(slot))
                return false;
            taken << QRect(slot.photo.topLeft(), slot.size);
            if (slot.text.isEmpty())
                continue;
            // The lines a caption always shows (number, date, firm, title) are there; under a
            // photo alone, all of it.
            const int width = qMax(1, slot.caption.width());
            const int measured = captionSize(painter, width, slot.text).height();
            if (slot.caption.height() <
                (across ? measured : qMin(measured, captionKeptHeight(painter, width, slot.text))))
                return false;
            if (slot.caption.top() < top || slot.caption.bottom() > bodyBottom + 1)
                return false;
            taken << slot.caption;
        }
        return !anyOverlap(taken);
    };
    // A photo alone across the body that leaves its caption too little room even in a smaller
    // font is set smaller than its least size at that font, down to what readable still allows.
    QFont font = smallFont;
    for (PhotoSlot &slot : places)
        slot.captionGoesOn = false;
    for (;;) {
        painter->setFont(font);
        placePhotos(painter, layout, places, category, sectionTitleHeight);
        if (readable())
            return true;
        if (across) {
            placePhotos(painter, layout, places, category, sectionTitleHeight, CaptionWhole);
            if (readable())
                return true;
        }
        if (font.pointSize() <= SmallestCaptionPoints)
            break;
        font.setPointSize(font.pointSize() - 1);
    }
    if (!across)
        return false;
    // A caption that even the smallest size does not fit whole under the photo leaves the photo
    // its size: its kept lines under it where the photo stays readable so, the rest of the room
    // under it filled, and the rest of it on the pages after it.
    // (A panorama too long for 15 mm on its shorter side is seen at half the body's width.)
    placePhotos(painter, layout, places, category, sectionTitleHeight, CaptionKept);
    const QSize kept = places.first().size;
    if (!photoReadable(places.first()) && qMin(kept.width(), kept.height()) < leastShorter &&
        qMax(kept.width(), kept.height()) < bodyWidth / 2)
        placePhotos(painter, layout, places, category, sectionTitleHeight);
    PhotoSlot &slot = places.first();
    slot.captionGoesOn = !slot.text.isEmpty();
    slot.caption.setBottom(bodyBottom);
    return true;
}

void CMfPrintoutReport::placePhotos(QPainter *painter, int layout, QVector<PhotoSlot> &places, int category,
                                    int sectionTitleHeight, AcrossRoom across)
{
    const int n = places.size();
    // Each caption text by its photo's place on the page.
    for (int i = 0; i < n; ++i) {
        PhotoSlot &slot = places[i];
        const bool compact = layout == ThreePortrait || layout == FourPortrait ||
                             (layout == LandscapeTwoPortrait && i > 0) || (layout == TwoPortraitLandscape && i < 2);
        slot.text = captionText(slot.fields, compact, category == 2);
    }

    const int W = bodyWidth, L = leftMargin, B = bodyBottom;
    const int LH = lineHeight, HLH = halfLineHeight, G = gap, HG = halfGap;
    const int T = bodyTop + titleHeight + sectionTitleHeight;
    const int A = bodyHeight - titleHeight - sectionTitleHeight;
    const int s = int(0.3 * LH), s2 = int(0.3 * HLH);
    const int F5 = 5 * lineRect(painter, QStringLiteral("Xy")).height();

    // Scales a photo into a box; an undecodable one keeps the box of its stored size.
    const auto fit = [&](PhotoSlot &slot, int w, int h) {
        const QSize stored =
            slot.pictureSize.isValid() ? slot.pictureSize : QSize(slot.ident.imageWidth, slot.ident.imageHeight);
        slot.size = stored.isEmpty() ? QSize(qMax(0, w), qMax(0, h))
                                     : stored.scaled(qMax(1, w), qMax(1, h), Qt::KeepAspectRatio);
        slot.photo.setSize(slot.size);
    };
    // A caption measured as drawCaption lays it out.
    const auto measure = [&](const PhotoSlot &slot, int w) { return captionSize(painter, qMax(1, w), slot.text); };
    // A caption beside its photo, its bottom at bottom: as wide as the room to the body's right
    // edge, cut to its photo's height unless its kept lines need more, and not above top. Kept
    // lines that do not fit above bottom (a flat photo at the top of the page) go on below it,
    // down to limit.
    const auto sideCaption = [&](PhotoSlot &slot, int x, int width, int bottom, int top, int limit) {
        width = qMax(1, width);
        const int measured = measure(slot, width).height();
        const int kept = qMin(measured, captionKeptHeight(painter, width, slot.text));
        const int room = qMax(slot.photo.height(), kept);
        int height = qMax(0, qMin(qMin(measured, room), bottom - top + 1));
        int y = bottom - height + 1;
        if (height < kept) {
            y = top;
            height = qMax(height, qMin(kept, limit - top + 1));
        }
        slot.caption = QRect(x, y, width, height);
    };
    // The lowest of a photo's bottom and its caption's.
    const auto lowest = [](const PhotoSlot &slot) { return qMax(slot.photo.bottom(), slot.caption.bottom()); };
    // A caption under its photo, in the photo's column (the photo at the column's left or right
    // edge). It takes the photo's width when its words and kept lines fit there, else the
    // column's: a narrow photo's caption uses the room beside the photo.
    struct Under {
        PhotoSlot *slot;
        int columnLeft;
        int columnWidth;
        bool right;
    };
    const auto underWidth = [&](const Under &u, int height) {
        const int photoWidth = u.slot->size.width();
        if (photoWidth > 0 && photoWidth < u.columnWidth && captionWordsFit(painter, photoWidth, u.slot->text) &&
            captionKeptHeight(painter, photoWidth, u.slot->text) <= height)
            return photoWidth;
        return qMax(1, u.columnWidth);
    };
    // The one height of the captions under photos: each measured in its column, cut to cut
    // unless its kept lines need more.
    const auto sharedHeight = [&](const QVector<Under> &list, int cut) {
        int height = 0;
        for (const Under &u : list) {
            const int w = qMax(1, u.columnWidth);
            height = qMax(height,
                          qMin(measure(*u.slot, w).height(), qMax(cut, captionKeptHeight(painter, w, u.slot->text))));
        }
        return height;
    };
    // Width, left edge and height of a caption under a photo of a box of that height: the shared
    // height, grown into the room a photo less tall than its box leaves.
    const auto underCaption = [&](const Under &u, int hc, int boxHeight) {
        PhotoSlot &slot = *u.slot;
        const int width = underWidth(u, hc);
        const int measured = measure(slot, width).height();
        int height = hc;
        if (slot.size.height() < boxHeight && measured > F5)
            height = qMax(hc, qMin(measured, boxHeight - slot.size.height() + hc));
        const int x = u.right ? u.columnLeft + u.columnWidth - width : u.columnLeft;
        slot.caption = QRect(x, 0, width, height);
    };
    // Two photos side by side at the top, each caption under its photo.
    const auto placeTopRow = [&](int distance) {
        places[0].photo.moveTo(L, T);
        if (n > 1)
            places[1].photo.moveTo(L + W - places[1].size.width() - 1, T);
        for (int i = 0; i < qMin(n, 2); ++i)
            places[i].caption.moveTop(places[i].photo.top() + places[i].photo.height() + distance - 1);
    };
    const int wide = int((W - HG) * 0.7);
    const int Wc = (W - G) >> 1;
    const int rightColumn = L + W - Wc;

    // Where the settings leave less room than the defaults, a page holds one photo: at the top,
    // as large as its caption under it across the body's width leaves it (at least a third of
    // the height), so that the caption stands whole wherever the page can hold it.
    if (photoAloneAcross(layout, n)) {
        PhotoSlot &slot = places[0];
        const int measured = slot.text.isEmpty() ? 0 : measure(slot, W).height() + HLH;
        // At least as high as shows the photo readable, a landscape with its height, a portrait
        // with its width, of that length (or as wide as the body).
        const QSize stored =
            slot.pictureSize.isValid() ? slot.pictureSize : QSize(slot.ident.imageWidth, slot.ident.imageHeight);
        const int resolution =
            outputMode == OutputPreview || !printer ? pageImage.logicalDpiY() : printer->resolution();
        const int readable = int(resolution * AcrossPhotoMillimetres / 25.4);
        const int least = stored.isEmpty() || stored.width() >= stored.height()
                              ? qMax(A / 4, readable)
                              : qMax(A / 4, int(double(readable) * stored.height() / stored.width()));
        const int kept = slot.text.isEmpty() ? 0 : captionKeptHeight(painter, W, slot.text) + HLH;
        fit(slot, W,
            across == CaptionWhole  ? qMax(1, A - measured)
            : across == CaptionKept ? qMax(1, A - kept)
                                    : qMin(A, qMax(least, A - measured)));
        slot.photo.moveTo(L + (W - slot.size.width()) / 2, T);
        const int top = slot.photo.top() + slot.size.height() + HLH;
        slot.caption = QRect(L, top, W, qMax(0, qMin(measured - HLH, B - top + 1)));
        return;
    }

    switch (layout) {
    case OneLandscape:
    case TwoLandscape:
    case ThreeLandscape: {
        const int k = n;
        QSize M;
        for (PhotoSlot &slot : places) {
            fit(slot, wide, (A - (k - 1) * LH) / qMax(1, k));
            M = M.expandedTo(slot.size);
        }
        places[0].photo.moveTo(L, T);
        if (k == 2)
            places[1].photo.moveTo(L, B - M.height() + 1);
        if (k == 3) {
            places[2].photo.moveTo(L, B - M.height() + 1);
            places[1].photo.moveTo(L, T + M.height() + LH + (A - 3 * M.height() - 2 * LH) / 2);
        }
        // All captions stand right of the widest photo, as wide as the body leaves there.
        for (int i = 0; i < n; ++i) {
            const int top = i == 0 ? T : lowest(places[i - 1]) + HLH;
            const int limit = i + 1 < n ? places[i + 1].photo.top() - HLH : B;
            sideCaption(places[i], L + M.width() + HG, W - M.width() - HG, places[i].photo.bottom(), top, limit);
        }
        break;
    }
    case LandscapePortrait: {
        fit(places[0], wide, (A - 3 * LH) >> 1);
        places[0].photo.moveTo(L, T);
        fit(places[1], (W - HG) >> 1, A - 3 * LH - places[0].size.height());
        places[1].photo.moveTo(L, B - places[1].size.height());
        for (int i = 0; i < n; ++i) {
            PhotoSlot &slot = places[i];
            const int top = i == 0 ? T : lowest(places[0]) + HLH;
            const int limit = i + 1 < n ? places[i + 1].photo.top() - HLH : B;
            sideCaption(slot, slot.photo.right() + HG, W - slot.size.width() - HG, slot.photo.bottom() - 1, top, limit);
        }
        break;
    }
    case LandscapeTwoPortrait: {
        fit(places[0], wide, (A - s) >> 1);
        places[0].photo.moveTo(L, T);
        const int A2 = A - 3 * s - places[0].size.height();
        const QVector<Under> list{{&places[1], L, Wc, false}, {&places[2], rightColumn, Wc, true}};
        const int hc = sharedHeight(list, F5);
        const int boxHeight = A2 - hc - s2;
        for (int i = 1; i < 3; ++i)
            fit(places[i], Wc, boxHeight);
        for (const Under &u : list)
            underCaption(u, hc, boxHeight);
        places[1].caption.moveTop(B - places[1].caption.height() - s2);
        places[2].caption.moveTop(B - places[2].caption.height() - s2);
        places[1].photo.moveTo(L, places[1].caption.top() - places[1].size.height() - s2);
        places[2].photo.moveTo(L + W - places[2].size.width(), places[2].caption.top() - places[2].size.height() - s2);
        sideCaption(places[0], places[0].photo.right() + HG, W - HG - places[0].size.width(),
                    places[0].photo.bottom() - 1, T, qMin(places[1].photo.top(), places[2].photo.top()) - s);
        break;
    }
    case OnePortrait:
    case TwoPortrait: {
        const int R = (A - HLH - LH) >> 1;
        const int boxHeight = int((R - HLH) * 0.85);
        for (PhotoSlot &slot : places)
            fit(slot, Wc, boxHeight);
        const int cut = A - 2 * HLH - boxHeight - LH;
        // A photo alone leaves the right half free to its caption.
        QVector<Under> list{{&places[0], L, n == 1 ? W : Wc, false}};
        if (n > 1)
            list.append({&places[1], rightColumn, Wc, true});
        int hc = 0;
        for (const Under &u : list) {
            const int width = underWidth(u, cut);
            u.slot->caption = QRect(u.right ? u.columnLeft + u.columnWidth - width : u.columnLeft, 0, width, 0);
            hc = qMax(hc, qMin(measure(*u.slot, width).height(), cut));
        }
        for (const Under &u : list)
            u.slot->caption.setHeight(hc);
        placeTopRow(HLH);
        break;
    }
    case PortraitLandscape: {
        fit(places[1], wide, (A - LH) >> 1);
        places[1].photo.moveTo(L, B - places[1].size.height() + 1);
        fit(places[0], (W - HG) >> 1, A - 3 * LH - places[1].size.height());
        places[0].photo.moveTo(L, T);
        for (int i = 0; i < n; ++i) {
            PhotoSlot &slot = places[i];
            const int top = i == 0 ? T : lowest(places[0]) + HLH;
            const int limit = i + 1 < n ? places[i + 1].photo.top() - HLH : B;
            sideCaption(slot, L + slot.size.width() + HG, W - slot.size.width() - HG, slot.photo.bottom(), top, limit);
        }
        break;
    }
    case ThreePortrait:
    case FourPortrait: {
        const int R = (A - s2 - s) >> 1;
        // Three portraits leave the fourth cell free: the third caption has the whole width.
        QVector<Under> list{
            {&places[0], L, Wc, false}, {&places[1], rightColumn, Wc, true}, {&places[2], L, n == 3 ? W : Wc, false}};
        if (n == 4)
            list.append({&places[3], rightColumn, Wc, true});
        const int hc = sharedHeight(list, F5);
        const int boxHeight = R - hc - s2;
        for (int i = 0; i < n; ++i)
            fit(places[i], Wc, boxHeight);
        for (const Under &u : list)
            underCaption(u, hc, boxHeight);
        placeTopRow(s2);
        places[2].caption.moveTop(B - places[2].caption.height());
        places[2].photo.moveTo(L, places[2].caption.top() - places[2].size.height() - s2);
        if (n == 4) {
            places[3].caption.moveTop(B - places[3].caption.height());
            places[3].photo.moveTo(L + W - places[3].size.width(),
                                   places[3].caption.top() - places[3].size.height() - s2);
        }
        break;
    }
    case TwoPortraitLandscape: {
        fit(places[2], wide, (A - s) >> 1);
        places[2].photo.moveTo(L, B - places[2].size.height());
        const int A2 = A - 3 * s - places[2].size.height();
        const QVector<Under> list{{&places[0], L, Wc, false}, {&places[1], rightColumn, Wc, true}};
        const int hc = sharedHeight(list, F5);
        const int boxHeight = A2 - hc - s2;
        for (int i = 0; i < 2; ++i)
            fit(places[i], Wc, boxHeight);
        for (const Under &u : list)
            underCaption(u, hc, boxHeight);
        placeTopRow(s2);
        const int top = qMax(places[0].caption.bottom(), places[1].caption.bottom()) + HLH;
        sideCaption(places[2], L + places[2].size.width() + HG, W - HG - places[2].size.width(),
                    places[2].photo.bottom() - 1, top, B);
        break;
    }
    default:
        break;
    }
}

// --- caption boxes --------------------------------------------------------------------------

namespace
{
CMfPrintoutReport::CaptionWrapObserver &captionWrapObserver()
{
    static CMfPrintoutReport::CaptionWrapObserver observer;
    return observer;
}

// Starts a caption paragraph that is kept whole when the box is too small for the whole caption.
const QChar KeptMark(0xE000);

// A caption line is wrapped already: it is measured and drawn as one line, so that a line as
// wide as its box is not wrapped again when it is drawn.
const int CaptionLineFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs;

// The paragraphs of a field, each marked when the field is kept.
void addParagraphs(QStringList &paragraphs, const QString &text, bool kept)
{
    if (text.isEmpty())
        return;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(KeptMark);
        paragraphs << (kept ? KeptMark + line : line);
    }
}
} // namespace

QString CMfPrintoutReport::captionText(QList<TextCell> fields, bool compact, bool defect)
{
    if (fields.size() < 5)
        return joinLines(fields).trimmed();
    // What tells the photo apart comes first and is kept: its number line, its date and its
    // firm (under a portrait that shares its page, date and firm on one line) and its title; the
    // describing texts follow as far as there is room.
    const QString number = fields.at(0).text.trimmed();
    const QString date = fields.at(defect ? 3 : 2).text.trimmed();
    const QString firm = fields.at(defect ? 4 : 3).text.trimmed();
    const QString title = fields.at(defect ? 2 : 1).text.trimmed();
    const QString other = fields.at(defect ? 1 : 4).text.trimmed(); // the defect or the comment
    QStringList paragraphs;
    addParagraphs(paragraphs, number, true);
    if (compact) {
        addParagraphs(paragraphs, firm.isEmpty() ? date : date + QStringLiteral(", ") + firm, true);
    } else {
        addParagraphs(paragraphs, date, true);
        addParagraphs(paragraphs, firm, true);
    }
    addParagraphs(paragraphs, title, true);
    addParagraphs(paragraphs, other, false);
    return paragraphs.join(QLatin1Char('\n'));
}

void CMfPrintoutReport::setCaptionWrapObserver(CaptionWrapObserver observer)
{
    captionWrapObserver() = std::move(observer);
}

QVector<CMfPrintoutReport::CaptionLine> CMfPrintoutReport::captionLines(QPainter *painter, int width,
                                                                        const QString &text)
{
    QVector<CaptionLine> lines;
    if (text.isEmpty())
        return lines;
    // Under a scaling or rotating transformation the lines may differ from the plain ones; such
    // captions are wrapped each time.
    const QPaintDevice *device = painter->device();
    const bool cached = device && painter->worldTransform().type() <= QTransform::TxTranslate;
    QString key;
    if (cached) {
        key = QStringLiteral("%1|%2|%3|%4|")
                  .arg(painter->font().key())
                  .arg(device->logicalDpiX())
                  .arg(device->logicalDpiY())
                  .arg(width) +
              text;
        const auto known = wrappedCaptions.constFind(key);
        if (known != wrappedCaptions.constEnd())
            return *known;
    }
    if (captionWrapObserver())
        captionWrapObserver()(text, width);
    const int empty = lineRect(painter, QStringLiteral("Xy")).height();
    const auto add = [&](const QString &line, bool kept) {
        const int height = line.isEmpty() ? empty : textRect(painter, QRect(), line, CaptionLineFlags).height();
        lines.append({line, kept, height});
    };
    for (QString part : text.split(QLatin1Char('\n'))) {
        const bool kept = part.startsWith(KeptMark);
        part.remove(KeptMark);
        // A word wider than the box is hyphenated over lines of its own, never cut.
        const QStringList wrapped = wrapWords(painter, width, part, true, true);
        if (wrapped.isEmpty())
            add(QString(), kept);
        for (const QString &line : wrapped)
            add(line, kept);
    }
    if (cached) {
        // Far more than the captions of any report; a run of many reports starts over instead
        // of growing without end.
        if (wrappedCaptions.size() >= 4096)
            wrappedCaptions.clear();
        wrappedCaptions.insert(key, lines);
    }
    return lines;
}

namespace
{
// The height of count lines from first stacked at the pitch of their height less one.
int stackedHeight(const QVector<CMfPrintoutReport::CaptionLine> &lines, int count, int first = 0)
{
    int height = 1;
    for (int i = first; i < first + count && i < lines.size(); ++i)
        height += lines.at(i).height - 1;
    return height;
}

int keptCount(const QVector<CMfPrintoutReport::CaptionLine> &lines)
{
    int kept = 0;
    while (kept < lines.size() && lines.at(kept).kept)
        ++kept;
    return kept;
}
} // namespace

QSize CMfPrintoutReport::captionSize(QPainter *painter, int width, const QString &text)
{
    const QVector<CaptionLine> lines = captionLines(painter, width, text);
    if (lines.isEmpty())
        return QSize(0, 0);
    int widest = 0;
    for (const CaptionLine &line : lines)
        widest = qMax(widest, line.text.isEmpty() ? 1 : lineRect(painter, line.text).width());
    return QSize(qMin(widest, width), stackedHeight(lines, lines.size()));
}

int CMfPrintoutReport::captionKeptHeight(QPainter *painter, int width, const QString &text)
{
    const QVector<CaptionLine> lines = captionLines(painter, width, text);
    const int kept = keptCount(lines);
    // Room for the kept lines and one more: the first of the others, or "usw..." for them.
    return stackedHeight(lines, kept < lines.size() ? kept + 1 : kept);
}

bool CMfPrintoutReport::captionWordsFit(QPainter *painter, int width, const QString &text)
{
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    // The number line, too, stands on one line.
    if (lineRect(painter, QString(paragraphs.first()).remove(KeptMark)).width() > width)
        return false;
    for (const QString &paragraph : paragraphs)
        for (const QString &word : paragraph.split(QLatin1Char(' ')))
            if (lineRect(painter, QString(word).remove(KeptMark)).width() > width)
                return false;
    return true;
}

int CMfPrintoutReport::captionLinesFitting(const QVector<CaptionLine> &lines, int height, int first)
{
    int count = qMax(0, int(lines.size()) - first);
    while (count > 0 && stackedHeight(lines, count, first) > height)
        --count;
    return count;
}

void CMfPrintoutReport::drawCaption(QPainter *painter, const QRect &rect, const QString &text)
{
    QVector<CaptionLine> lines = captionLines(painter, rect.width(), text);
    const int count = captionLinesFitting(lines, rect.height());
    const QString etc = tr("usw...");
    if (count == 0 && !lines.isEmpty()) {
        // Not even one line fits: the box says that there is more, where it has room for that.
        const QRect r = lineRect(painter, etc).translated(rect.topLeft());
        if (r.height() <= rect.height() + 1)
            drawLineText(painter, r, etc);
        return;
    }
    if (count < lines.size()) {
        // The last line drawn ends in "usw...", shortened as far as it must be to keep it in the box.
        const QString suffix = QLatin1Char(' ') + etc;
        QString &line = lines[count - 1].text;
        if (lineRect(painter, line + suffix).width() > rect.width()) {
            const int good = HNXLongestFit::halving(0, line.size(), [&](int length) {
                return lineRect(painter, line.left(length) + suffix).width() <= rect.width();
            });
            line = good > 0 ? line.left(good) + suffix : etc;
        } else {
            line += suffix;
        }
    }
    drawCaptionLines(painter, rect.topLeft(), lines, 0, count);
}

void CMfPrintoutReport::drawCaptionLines(QPainter *painter, QPoint topLeft, const QVector<CaptionLine> &lines,
                                         int first, int count)
{
    int top = topLeft.y();
    for (int i = first; i < first + count && i < lines.size(); ++i) {
        const CaptionLine &line = lines.at(i);
        if (!line.text.isEmpty()) {
            const QRect r = textRect(painter, QRect(), line.text, CaptionLineFlags).translated(topLeft.x(), top);
            drawCellText(painter, r, line.text, CaptionLineFlags);
        }
        top += line.height - 1;
    }
}
