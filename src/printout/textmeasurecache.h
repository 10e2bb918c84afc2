#pragma once

#include <QFont>
#include <QHash>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// The boxes a printout's texts take, measured once per font, box size, flags and text.
//
// A list measures the same short texts over and over: the column widths, the row heights of
// the measuring pass and of the drawing pass, the line height of every cell. Each measurement
// lays the text out anew, and on a list of a thousand reports that was most of its time. A box
// measured inside a rectangle moves with the rectangle, so one measurement serves every place.
class TextMeasureCache
{
public:
    // painter->boundingRect(rect, flags, text), from the cache where it can be.
    QRect boundingRect(QPainter *painter, const QRect &rect, int flags, const QString &text);
    void clear();

private:
    struct Key {
        QFont font;
        int dpiX;
        int dpiY;
        QSize size;
        int flags;
        QString text;
        bool operator==(const Key &other) const
        {
            return flags == other.flags && size == other.size && dpiX == other.dpiX && dpiY == other.dpiY &&
                   text == other.text && font == other.font;
        }
    };
    friend uint qHash(const Key &key, uint seed)
    {
        return qHash(key.text, seed) ^ qHash(key.font, seed) ^ uint(key.flags) ^ uint(key.size.width() << 8) ^
               uint(key.size.height() << 20);
    }

    // Far more than the distinct texts of any list; a printout of long free texts starts over
    // instead of growing without end.
    static constexpr int MaxEntries = 20000;
    QHash<Key, QRect> boxes;
};
