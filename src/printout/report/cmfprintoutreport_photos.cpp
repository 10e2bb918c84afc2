// Photo pages of a daily report: the photos of each category after the report body, one to
// four a page in an arrangement chosen by their orientation, each with its caption.
#include "cmfprintoutreport.h"

#include "cmftexts.h"
#include "hnxcompanyformat.h"
#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxpicturereader.h"

#include <QPainter>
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
    picture = HNXPictureReader::readData(bytes).image;
    return !picture.isNull();
}

QFont sectionTitleFont(const QFont &bodyFont)
{
    QFont font = bodyFont;
    font.setWeight(75);
    font.setPointSize(bodyFont.pointSize() + 4);
    return font;
}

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
    QSqlQuery query(HNXDocument::database());
    query.prepare(QStringLiteral("SELECT entry_photo.id, entry_photo.type, image.image_width, image.image_height "
                                 "FROM entry_photo INNER JOIN image ON image.id=entry_photo.photo_image_id "
                                 "WHERE entry_photo.entry_id=:entry_id ORDER BY entry_photo.type, entry_photo.pos, "
                                 "entry_photo.id"));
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

QList<QPair<int, QList<PhotoIdent>>> CMfPrintoutReport::planPhotoPages(const QList<PhotoIdent> &photos)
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
        bool complete = false;
        if (i < n) {
            if (layout == OneLandscape) {
                layout = landscape() ? TwoLandscape : LandscapePortrait;
            } else if (landscape()) {
                layout = PortraitLandscape;
                complete = true;
            } else {
                layout = TwoPortrait;
            }
            take();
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
        if (!complete && i < n && layout == ThreePortrait && !landscape()) {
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
    const QList<QPair<int, QList<PhotoIdent>>> pages = planPhotoPages(all);
    for (int k = 0; k < pages.size(); ++k) {
        nextPage(painter);
        if (!drawPass)
            continue;
        const int h = k == 0 ? drawPhotoSectionTitle(painter, title) : 0;
        const auto &page = pages.at(k);
        const int category = page.second.last().category;
        if (!prefetched)
            prefetched = readPhotoPage(painter, page.second, category);
        // The next page's pictures, of this category or the next, are decoded and scaled while
        // this page is drawn.
        std::shared_ptr<PhotoPageWork> next;
        const PlannedPhotoPage following = reportPhotoPages.value(++photoPagesDrawn);
        if (!following.photos.isEmpty())
            next = readPhotoPage(painter, following.photos, following.photos.last().category, &following);
        if (page.first < 10)
            layoutLandscapePage(painter, page.first, page.second, category, h);
        else
            layoutPortraitPage(painter, page.first, page.second, category, h);
        prefetched = std::move(next);
    }
}

int CMfPrintoutReport::drawPhotoSectionTitle(QPainter *painter, const QString &title)
{
    painter->setFont(sectionTitleFont(bodyFont));
    QRect r = lineRect(painter, title);
    r.moveTo(leftMargin, yPos);
    if (drawPass)
        drawLineText(painter, r, title);
    return r.height() + 2 * lineHeight;
}

int CMfPrintoutReport::photoSectionTitleHeight(QPainter *painter, const QString &title)
{
    if (title.isEmpty())
        return 0;
    painter->save();
    painter->setFont(sectionTitleFont(bodyFont));
    const int height = lineRect(painter, title).height() + 2 * lineHeight;
    painter->restore();
    return height;
}

// --- photo readers --------------------------------------------------------------------------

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
// without); make builds the caption fields from the row. True when a picture was decoded.
// With deferred set, the picture is not decoded here: its bytes go to *deferred when their
// header shows a picture, so that the pictures of a page can be decoded side by side.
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
            QImage picture;
            QByteArray bytes = query.value(QStringLiteral("image")).toByteArray();
            if (deferred ? HNXPictureReader::headerWithinLimit(bytes) : decodeInto(bytes, picture)) {
                QMap<QString, QString> company;
                if (pass == 0) {
                    company.insert(QStringLiteral("type"), trimmedValue(query, "ftype"));
                    for (const char *key : {"firstname", "lastname", "company", "street", "plz", "city", "telephone",
                                            "telefax", "mobile", "email"})
                        company.insert(QLatin1String(key), trimmedValue(query, key));
                }
                if (make(query, pass == 0 ? &company : nullptr)) {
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

bool CMfPrintoutReport::get_photo(int photoId, QImage *image, QList<TextCell> *fields)
{
    const QString columns =
        QStringLiteral("entry_photo.pos, entry_photo.type, entry_photo.caption, entry_photo.date, entry_photo.comment");
    const QString withCompany =
        QStringLiteral("SELECT %1, %2, image.image FROM entry_photo INNER JOIN company ON "
                       "company.id=entry_photo.company_id INNER JOIN image ON image.id=entry_photo.photo_image_id "
                       "WHERE entry_photo.id=:id")
            .arg(columns, QLatin1String(CompanySelect));
    const QString withoutCompany =
        QStringLiteral("SELECT %1, image.image FROM entry_photo INNER JOIN image ON "
                       "image.id=entry_photo.photo_image_id WHERE entry_photo.id=:id AND (entry_photo.company_id IS "
                       "NULL OR NOT EXISTS (SELECT * FROM company WHERE company.id=entry_photo.company_id))")
            .arg(columns);
    return readPhoto(
        QStringLiteral("get_photo"), withCompany, withoutCompany, photoId, image,
        deferDecoding ? &deferredPicture : nullptr, [&](const QSqlQuery &q, const QMap<QString, QString> *company) {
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
        QStringLiteral("SELECT %1, %2, image.image FROM entry_photo INNER JOIN company ON "
                       "company.id=entry_photo.company_id INNER JOIN image ON image.id=entry_photo.photo_image_id%3 "
                       "WHERE entry_photo.id=:id")
            .arg(columns, QLatin1String(CompanySelect), defect);
    const QString withoutCompany =
        QStringLiteral("SELECT %1, image.image FROM entry_photo INNER JOIN image ON "
                       "image.id=entry_photo.photo_image_id%2 WHERE entry_photo.id=:id AND (entry_photo.company_id IS "
                       "NULL OR NOT EXISTS (SELECT * FROM company WHERE company.id=entry_photo.company_id))")
            .arg(columns, defect);
    return readPhoto(
        QStringLiteral("getDfcyImage"), withCompany, withoutCompany, photoId, image,
        deferDecoding ? &deferredPicture : nullptr, [&](const QSqlQuery &q, const QMap<QString, QString> *company) {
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
        else
            slot.fields.clear();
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
        painter->setFont(smallFont);
        placePhotos(painter, plan->layout, work->places, category, titleHeight);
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
                picture = HNXPictureReader::readData(slot.bytes).image;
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
    painter->setFont(smallFont);
    QList<int> ids;
    for (const PhotoIdent &photo : photos)
        ids << photo.id;
    std::shared_ptr<PhotoPageWork> work =
        prefetched && prefetched->ids == ids ? std::move(prefetched) : readPhotoPage(painter, photos, category);
    if (work->decoder.joinable())
        work->decoder.join();
    QVector<PhotoSlot> &places = work->places;
    placePhotos(painter, layout, places, category, sectionTitleHeight);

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
            slot.picture = HNXPictureReader::readData(slot.bytes).image;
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
        drawCaption(painter, slot.caption, slot.text);
    }
    painter->restore();
}

void CMfPrintoutReport::placePhotos(QPainter *painter, int layout, QVector<PhotoSlot> &places, int category,
                                    int sectionTitleHeight)
{
    const int n = places.size();
    // Each caption text by its photo's place on the page.
    for (int i = 0; i < n; ++i) {
        PhotoSlot &slot = places[i];
        if (!slot.pictureSize.isValid())
            slot.fields.clear(); // a picture that cannot be read gets no caption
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
    const auto cutToPhoto = [](PhotoSlot &slot) {
        if (slot.caption.height() > slot.photo.height())
            slot.caption.setHeight(slot.photo.height());
    };
    const auto sideCaption = [&](PhotoSlot &slot, int width) {
        slot.caption = QRect(QPoint(0, 0), measure(slot, width));
        cutToPhoto(slot);
    };
    // Captions under photos in half-width columns: at most five lines, all of one size.
    const auto sharedCaptions = [&](QVector<PhotoSlot *> list, int width, int cut) {
        QRect shared;
        QVector<int> measured;
        for (PhotoSlot *slot : list) {
            QRect r(QPoint(0, 0), measure(*slot, width));
            measured << r.height();
            if (r.height() > cut)
                r.setHeight(cut);
            shared |= r;
        }
        for (PhotoSlot *slot : list)
            slot->caption = QRect(0, 0, shared.width(), shared.height());
        return measured;
    };
    const auto growAndNarrow = [&](PhotoSlot &slot, int boxHeight, int measuredHeight, int hc) {
        if (slot.photo.height() < boxHeight && measuredHeight > F5)
            slot.caption.setHeight(qMin(measuredHeight, boxHeight - slot.photo.height() + hc));
        if (slot.caption.width() > slot.photo.width())
            slot.caption.setWidth(slot.photo.width());
    };
    // Two photos side by side at the top, each caption under its photo.
    const auto placeTopRow = [&] {
        places[0].photo.moveTo(L, T);
        places[1].photo.moveTo(L + W - places[1].size.width() - 1, T);
        for (int i = 0; i < 2; ++i)
            places[i].caption.moveTo(places[i].photo.left(), places[i].photo.top() + places[i].photo.height() + s2 - 1);
    };
    const int wide = int((W - HG) * 0.7);
    const int Wc = (W - G) >> 1;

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
        for (PhotoSlot &slot : places) {
            sideCaption(slot, W - places[0].size.width() - HG);
            slot.caption.moveTo(slot.photo.left() + M.width() + HG,
                                slot.photo.top() + slot.photo.height() - slot.caption.height());
        }
        break;
    }
    case LandscapePortrait: {
        fit(places[0], wide, (A - 3 * LH) >> 1);
        places[0].photo.moveTo(L, T);
        fit(places[1], (W - HG) >> 1, A - 3 * LH - places[0].size.height());
        places[1].photo.moveTo(L, B - places[1].size.height());
        for (PhotoSlot &slot : places) {
            sideCaption(slot, W - slot.size.width() - HG);
            slot.caption.moveTo(slot.photo.right() + HG,
                                slot.photo.top() + slot.photo.height() - slot.caption.height() - 1);
        }
        break;
    }
    case LandscapeTwoPortrait: {
        fit(places[0], wide, (A - s) >> 1);
        places[0].photo.moveTo(L, T);
        sideCaption(places[0], W - HG - places[0].size.width());
        places[0].caption.moveTo(places[0].photo.right() + HG,
                                 places[0].photo.top() + places[0].photo.height() - places[0].caption.height() - 1);
        const int A2 = A - 3 * s - places[0].size.height();
        const QVector<int> measured = sharedCaptions({&places[1], &places[2]}, Wc, F5);
        const int hc = places[1].caption.height();
        const int boxHeight = A2 - hc - s2;
        for (int i = 1; i < 3; ++i) {
            fit(places[i], Wc, boxHeight);
            growAndNarrow(places[i], boxHeight, measured.at(i - 1), hc);
        }
        places[1].caption.moveTo(L, B - places[1].caption.height() - s2);
        places[2].caption.moveTo(L + W - places[2].size.width(), B - places[2].caption.height() - s2);
        places[1].photo.moveTo(L, places[1].caption.top() - places[1].size.height() - s2);
        places[2].photo.moveTo(L + W - places[2].size.width(), places[2].caption.top() - places[2].size.height() - s2);
        break;
    }
    case OnePortrait:
    case TwoPortrait: {
        const int R = (A - HLH - LH) >> 1;
        const int boxHeight = int((R - HLH) * 0.85);
        QVector<PhotoSlot *> list;
        for (PhotoSlot &slot : places) {
            fit(slot, Wc, boxHeight);
            list << &slot;
        }
        QRect shared;
        for (PhotoSlot *slot : list) {
            QRect r(QPoint(0, 0), measure(*slot, slot->size.width()));
            const int cut = A - 2 * HLH - boxHeight - LH;
            if (r.height() > cut)
                r.setHeight(cut);
            slot->caption = r;
            shared |= r;
        }
        for (PhotoSlot *slot : list)
            slot->caption.setSize(shared.size());
        places[0].photo.moveTo(L, T);
        if (n > 1)
            places[1].photo.moveTo(L + W - places[1].size.width() - 1, T);
        for (PhotoSlot &slot : places)
            slot.caption.moveTo(slot.photo.left(), slot.photo.top() + slot.photo.height() + HLH - 1);
        break;
    }
    case PortraitLandscape: {
        fit(places[1], wide, (A - LH) >> 1);
        places[1].photo.moveTo(L, B - places[1].size.height() + 1);
        fit(places[0], (W - HG) >> 1, A - 3 * LH - places[1].size.height());
        places[0].photo.moveTo(L, T);
        for (PhotoSlot &slot : places) {
            sideCaption(slot, W - slot.size.width() - HG);
            slot.caption.moveTo(slot.photo.left() + slot.size.width() + HG,
                                slot.photo.top() + slot.photo.height() - slot.caption.height());
        }
        break;
    }
    case ThreePortrait:
    case FourPortrait: {
        const int R = (A - s2 - s) >> 1;
        PhotoSlot absent; // the empty fourth caption of three portraits takes part in the shared size
        QVector<PhotoSlot *> list;
        for (PhotoSlot &slot : places)
            list << &slot;
        if (n == 3)
            list << &absent;
        const QVector<int> measured = sharedCaptions(list, Wc, F5);
        const int hc = places[0].caption.height();
        const int boxHeight = R - hc - s2;
        for (int i = 0; i < n; ++i) {
            fit(places[i], Wc, boxHeight);
            growAndNarrow(places[i], boxHeight, measured.at(i), hc);
        }
        placeTopRow();
        places[2].caption.moveTo(L, B - places[2].caption.height());
        places[2].photo.moveTo(L, places[2].caption.top() - places[2].size.height() - s2);
        if (n == 4) {
            places[3].caption.moveTo(L + W - places[3].size.width(), B - places[3].caption.height());
            places[3].photo.moveTo(L + W - places[3].size.width(),
                                   places[3].caption.top() - places[3].size.height() - s2);
        }
        break;
    }
    case TwoPortraitLandscape: {
        fit(places[2], wide, (A - s) >> 1);
        places[2].photo.moveTo(L, B - places[2].size.height());
        const int A2 = A - 3 * s - places[2].size.height();
        const QVector<int> measured = sharedCaptions({&places[0], &places[1]}, Wc, F5);
        const int hc = places[0].caption.height();
        const int boxHeight = A2 - hc - s2;
        for (int i = 0; i < 2; ++i) {
            fit(places[i], Wc, boxHeight);
            growAndNarrow(places[i], boxHeight, measured.at(i), hc);
        }
        placeTopRow();
        sideCaption(places[2], W - HG - places[2].size.width());
        places[2].caption.moveTo(places[2].photo.left() + places[2].size.width() + HG,
                                 places[2].photo.top() + places[2].photo.height() - places[2].caption.height() - 1);
        break;
    }
    default:
        break;
    }
}

// --- caption boxes --------------------------------------------------------------------------

namespace
{
// A word wider than width in pieces that each fit (at least one character each), broken
// between characters as the user sees them.
QStringList breakWideWord(CMfPrintoutReport *report, QPainter *painter, int width, const QString &word)
{
    QStringList pieces;
    QString rest = word;
    while (!rest.isEmpty()) {
        // No line of a caption box holds more characters than this: the search for a piece
        // looks no further, however long the word.
        const QString window = rest.left(1024);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
        int fits = finder.toNextBoundary();
        for (int next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
            if (report->lineRect(painter, window.left(next)).width() > width)
                break;
            fits = next;
        }
        if (fits <= 0)
            fits = window.size();
        pieces << rest.left(fits);
        rest = rest.mid(fits);
    }
    return pieces;
}
} // namespace

namespace
{
// Starts a caption paragraph that is kept whole when the box is too small for the whole caption.
const QChar KeptMark(0xE000);
} // namespace

QString CMfPrintoutReport::captionText(QList<TextCell> fields, bool compact, bool defect)
{
    if (fields.size() < 5)
        return joinLines(fields).trimmed();
    // A photo's date and firm are kept, and so is a defect photo's title under a portrait; the
    // number line, the description, the title and the comment give way to them.
    for (int i = 0; i < fields.size(); ++i) {
        QString &text = fields[i].text;
        text.remove(KeptMark);
        const bool kept = defect ? i >= (compact ? 2 : 3) : (i == 2 || i == 3);
        if (kept && !text.isEmpty())
            text = KeptMark + text.replace(QLatin1Char('\n'), QStringLiteral("\n") + KeptMark);
    }
    if (!compact)
        return joinLines(fields).trimmed();
    if (!defect)
        return formatCaptionLines(fields).trimmed();
    // The formatter's own marker stands before the kept fields; the kept mark says the same.
    return formatPhotoCaption(fields, true).replace(QStringLiteral("\n$") + KeptMark, QStringLiteral("\n") + KeptMark);
}

QStringList CMfPrintoutReport::captionLines(QPainter *painter, int width, const QString &text)
{
    QStringList lines;
    for (QString part : text.split(QLatin1Char('\n'))) {
        const QString mark = part.startsWith(KeptMark) ? QString(KeptMark) : QString();
        part.remove(KeptMark);
        const QStringList wrapped = wrapWords(painter, width, part);
        if (wrapped.isEmpty())
            lines << mark; // an empty field keeps its line
        for (const QString &line : wrapped) {
            // wrapWords gives a word wider than the box a line of its own: it is broken, so that
            // the caption keeps its width and the lines after it.
            if (lineRect(painter, line).width() > width) {
                for (const QString &piece : breakWideWord(this, painter, width, line))
                    lines << mark + piece;
            } else {
                lines << mark + line;
            }
        }
    }
    return lines;
}

namespace
{
// A caption line is wrapped already: it is measured and drawn as one line, so that a line as
// wide as its box is not wrapped again when it is drawn.
const int CaptionLineFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs;

QString withoutMark(const QString &line)
{
    return line.startsWith(KeptMark) ? line.mid(1) : line;
}
} // namespace

QRect CMfPrintoutReport::captionLineBox(QPainter *painter, const QString &line)
{
    // An empty line keeps the height of a line of text.
    if (line.isEmpty())
        return QRect(0, 0, 1, lineRect(painter, QStringLiteral("Xy")).height());
    return textRect(painter, QRect(), line, CaptionLineFlags);
}

QSize CMfPrintoutReport::captionSize(QPainter *painter, int width, const QString &text)
{
    if (text.isEmpty())
        return QSize(0, 0);
    // The lines as drawCaption draws them: each at its measured height less one below the line
    // before.
    int widest = 0;
    int height = 1;
    for (const QString &line : captionLines(painter, width, text)) {
        const QRect box = captionLineBox(painter, withoutMark(line));
        widest = qMax(widest, box.width());
        height += box.height() - 1;
    }
    return QSize(widest, height);
}

void CMfPrintoutReport::drawCaption(QPainter *painter, const QRect &rect, const QString &text)
{
    struct Line {
        QString text;
        bool kept;
        int height;
    };
    QVector<Line> lines;
    for (const QString &line : captionLines(painter, rect.width(), text)) {
        const QString shown = withoutMark(line);
        lines.append({shown, shown.size() != line.size(), captionLineBox(painter, shown).height()});
    }
    // The height of the kept lines and the first `free` others, stacked at the pitch.
    const auto stacked = [&](int free) {
        int height = 1;
        for (const Line &line : qAsConst(lines)) {
            if (!line.kept && free-- <= 0)
                continue;
            height += line.height - 1;
        }
        return height;
    };
    // Kept lines that do not fit even alone are cut from the end like the others.
    if (stacked(0) > rect.height())
        for (Line &line : lines)
            line.kept = false;
    int freeLines = 0;
    for (const Line &line : qAsConst(lines))
        freeLines += line.kept ? 0 : 1;
    int free = freeLines;
    while (free > 0 && stacked(free) > rect.height())
        --free;
    const QString etc = tr("usw...");
    if (free < freeLines) {
        if (free == 0 && stacked(0) == 1) {
            // Not even one line fits: the box says that there is more.
            drawLineText(painter, lineRect(painter, etc).translated(rect.topLeft()), etc);
            return;
        }
        // The last line drawn of those that give way ends in "usw...", shortened to fit its box.
        for (int i = 0, seen = 0; i < lines.size() && free > 0; ++i) {
            if (lines.at(i).kept || ++seen < free)
                continue;
            const QString suffix = QLatin1Char(' ') + etc;
            QString &line = lines[i].text;
            line = lineRect(painter, line + suffix).width() <= rect.width()
                       ? line + suffix
                       : line.left(qMax(0, line.size() - suffix.size())) + suffix;
            break;
        }
    }
    int top = rect.top();
    for (const Line &line : qAsConst(lines)) {
        if (!line.kept && free-- <= 0)
            continue;
        const QRect r = captionLineBox(painter, line.text).translated(rect.left(), top);
        if (!line.text.isEmpty())
            drawCellText(painter, r, line.text, CaptionLineFlags);
        top += r.height() - 1;
    }
}
