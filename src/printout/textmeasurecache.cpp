#include "textmeasurecache.h"

#include <QPaintDevice>
#include <QPainter>

QRect TextMeasureCache::boundingRect(QPainter *painter, const QRect &rect, int flags, const QString &text)
{
    // Under a scaling or rotating transformation the layout may differ from the plain one; such
    // texts are measured each time.
    QPaintDevice *device = painter->device();
    if (!device || painter->worldTransform().type() > QTransform::TxTranslate)
        return painter->boundingRect(rect, flags, text);
    Key key{painter->font(), device->logicalDpiX(), device->logicalDpiY(), rect.size(), flags, text};
    const auto known = boxes.constFind(key);
    if (known != boxes.constEnd())
        return known->translated(rect.topLeft());
    const QRect box = painter->boundingRect(rect, flags, text);
    if (boxes.size() >= MaxEntries)
        boxes.clear();
    boxes.insert(key, box.translated(-rect.topLeft()));
    return box;
}

void TextMeasureCache::clear()
{
    boxes.clear();
}
