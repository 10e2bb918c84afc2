#include "printqtbackend.h"

#include "fixeditems.h"
#include "hnxlongestfit.h"
#include "hnxpicturereader.h"
#include "hnxregularfile.h"
#include "printmanager.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPicture>

namespace print::backend
{

PrintQTBackend::~PrintQTBackend()
{
    deleteFonts();
    delete m_painter;
}

void PrintQTBackend::deleteFonts()
{
    qDeleteAll(m_fonts);
    m_fonts.clear();
}

void PrintQTBackend::setDevice(QPaintDevice *device)
{
    delete m_painter; // ends painting on the previous device
    m_painter = nullptr;
    m_device = device;
    if (!device)
        return;
    m_painter = new QPainter(device);
    if (!dynamic_cast<QPicture *>(device))
        m_painter->setWindow(0, 0, 21000, 29700);
}

bool PrintQTBackend::begin(PrintManager &)
{
    setDevice(m_device);
    return true;
}

bool PrintQTBackend::end(PrintManager &)
{
    deleteFonts();
    delete m_painter;
    m_painter = nullptr;
    return true;
}

bool PrintQTBackend::pageSize(PrintManager &, helper::Scale &width, helper::Scale &height)
{
    width = helper::Scale(UNIT_HIMETRIC, 21000);
    height = helper::Scale(UNIT_HIMETRIC, 29700);
    return true;
}

bool PrintQTBackend::createFont(PrintManager &manager, const helper::Font &font)
{
    delete m_fonts.take(font.name());
    auto *qfont = new QFont(font.family);
    qfont->setPixelSize(std::max(1, int(manager.toNative(font.size) * 0.88)));
    if (font.bold)
        qfont->setWeight(QFont::Bold);
    if (font.italic)
        qfont->setItalic(true);
    qfont->setStyleHint(QFont::AnyStyle, QFont::PreferAntialias);
    m_fonts.insert(font.name(), qfont);
    return true;
}

int PrintQTBackend::lineHeightOf(const QFont &font) const
{
    return QFontMetrics(font, m_device).height();
}

bool PrintQTBackend::lineHeight(PrintManager &manager, const QString &name, helper::Scale &height)
{
    QFont *font = m_fonts.value(name);
    if (!font)
        return false;
    height = helper::Scale(manager.nativeUnit(), lineHeightOf(*font));
    return true;
}

bool PrintQTBackend::textWidth(PrintManager &manager, const QString &name, const QString &text, helper::Scale &width)
{
    QFont *font = m_fonts.value(name);
    if (!font || !m_painter)
        return false;
    m_painter->setFont(*font);
    const QRect r = m_painter->boundingRect(QRect(0, 0, 0, lineHeightOf(*font)),
                                            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    width = helper::Scale(manager.nativeUnit(), r.width());
    return true;
}

bool PrintQTBackend::fitText(PrintManager &manager, const QString &name, const QString &text,
                             const helper::Scale &width, unsigned &count)
{
    const int feed = text.indexOf(QLatin1Char('\n'));
    const int length = feed >= 0 ? feed + 1 : text.size();
    if (length == 0) {
        count = 0;
        return true;
    }
    QFont *font = m_fonts.value(name);
    if (!font || !m_painter)
        return false;
    const int h = lineHeightOf(*font);
    const int w = manager.toNative(width);
    m_painter->setFont(*font);
    const auto fits = [&](int n) {
        m_measuredCharacters += n;
        const QRect r =
            m_painter->boundingRect(QRect(0, 0, w, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text.left(n));
        return w >= r.width();
    };
    // The longest start of the line that fits, at least one character. A start grows no narrower
    // with more characters.
    int good = 1;
    if (length > 1) {
        const HNXLongestFit::Reach reach = HNXLongestFit::doubling(16, length, fits);
        good = HNXLongestFit::halving(qMax(1, reach.passing), reach.failing, fits);
    }
    int n = good;
    if (good < length) {
        // A line that does not fit whole ends before its last blank that leaves it fitting; a
        // first word wider than the line is broken where the line ends.
        const int blank = text.lastIndexOf(QLatin1Char(' '), good);
        if (blank >= 0)
            n = blank;
    }
    if (n == 0)
        n = 1; // a line starting with a blank still takes one character
    while (n < text.size() && text.at(n) == QLatin1Char(' '))
        ++n;
    count = unsigned(n);
    return true;
}

bool PrintQTBackend::drawText(PrintManager &manager, const output::fixed::FixedTextItem &item)
{
    QString text = item.content;
    if (item.useVars)
        manager.substituteVariables(text);
    if (text.isEmpty())
        return true;
    QFont *font = m_fonts.value(item.font);
    if (!font || !m_painter)
        return false;
    m_painter->setFont(*font);
    int flags = item.align == ALIGN_CENTER  ? Qt::AlignHCenter
                : item.align == ALIGN_RIGHT ? Qt::AlignRight
                                            : Qt::AlignLeft;
    flags |= item.singleLine ? Qt::TextSingleLine : Qt::TextWordWrap;
    flags |= item.valign == VALIGN_MIDDLE   ? Qt::AlignVCenter
             : item.valign == VALIGN_BOTTOM ? Qt::AlignBottom
                                            : Qt::AlignTop;
    helper::Position p = item.position;
    manager.toNative(p);
    const int dx = manager.toNative(manager.xOffset);
    const int dy = manager.toNative(manager.yOffset);
    const QRect rect(QPoint(p.left + dx, p.top + dy), QPoint(p.right + dx - 1, p.bottom + dy - 1));

    const QPen pen = m_painter->pen();
    const helper::Color *color = manager.color(item.color);
    const QColor c = color ? color->color : QColor(Qt::black); // an unknown colour prints black
    if (c.toCmyk().black() != 0) {
        m_painter->setPen(QPen(c));
    } else {
        // Colours with a full channel (white, yellow, pure red) are backgrounds: the search-hit marking.
        const QBrush brush = m_painter->brush();
        m_painter->setBrush(QBrush(c));
        m_painter->setPen(QPen(c));
        m_painter->drawRect(rect);
        m_painter->setBrush(brush);
        m_painter->setPen(QPen(Qt::black));
    }
    m_painter->drawText(rect, flags, text);
    m_painter->setPen(pen);
    return true;
}

namespace
{
// Pictures of a layout come from the diary and so, through the mobile app's files, from outside:
// they are read by the program's picture reader, whose bound on the size a header may claim
// holds before anything is decoded.
// A script names the picture: a device, a pipe or a file larger than any photo is not read.
QByteArray pictureBytes(const QString &path)
{
    constexpr qint64 MaxPictureFileBytes = 256 * 1024 * 1024;
    QFile file(path);
    return HNXRegularFile::openForReading(file, MaxPictureFileBytes) ? file.read(MaxPictureFileBytes) : QByteArray();
}
} // namespace

bool PrintQTBackend::imageSize(PrintManager &, const output::common::ImageItem &image, helper::Scale &width,
                               helper::Scale &height)
{
    const QSize size = HNXPictureReader::headerSize(pictureBytes(image.path));
    if (!size.isValid())
        return false;
    width = helper::Scale(UNIT_PIXEL, size.width());
    height = helper::Scale(UNIT_PIXEL, size.height());
    return true;
}

bool PrintQTBackend::drawImage(PrintManager &manager, const output::fixed::FixedImageItem &item)
{
    if (!m_painter)
        return false;
    const QByteArray bytes = pictureBytes(item.path);
    const QSize size = HNXPictureReader::headerSize(bytes);
    if (size.isEmpty())
        return false;
    helper::Position box = item.position;
    int w = 0;
    int h = 0;
    if (item.fitting == FITTING_MANUAL) {
        w = manager.toNative(item.width.applyTo(box.width()), box.unit);
        h = manager.toNative(item.height.applyTo(box.height()), box.unit);
        manager.toNative(box);
    } else {
        manager.toNative(box);
        const double factor = std::min(double(box.width()) / size.width(), double(box.height()) / size.height());
        w = int(size.width() * factor);
        h = int(size.height() * factor);
    }
    QRect target;
    if (item.align == ALIGN_LEFT) {
        target.setLeft(box.left);
        target.setWidth(w);
    } else if (item.align == ALIGN_CENTER) {
        const int c = (box.left + box.right) / 2;
        target.setLeft(c - w / 2);
        target.setWidth(w);
    } else if (item.align == ALIGN_RIGHT) {
        target.setLeft(box.right - w);
        target.setWidth(w);
    }
    if (item.valign == VALIGN_TOP) {
        target.setTop(box.top);
        target.setHeight(h);
    } else if (item.valign == VALIGN_MIDDLE) {
        const int c = (box.top + box.bottom) / 2;
        target.setTop(c - h / 2);
        target.setHeight(h);
    } else if (item.valign == VALIGN_BOTTOM) {
        target.setTop(box.bottom - h);
        target.setHeight(h);
    }
    if (target.isEmpty())
        return true;
    target.translate(manager.toNative(manager.xOffset), manager.toNative(manager.yOffset));
    // On a page the picture is decoded no larger than the device shows it; a recorded picture
    // (the preview) may be shown enlarged and keeps every pixel.
    HNXPictureReader::Options options;
    if (!dynamic_cast<QPicture *>(m_device))
        options.fitInto = m_painter->combinedTransform().mapRect(target).size().expandedTo(QSize(1, 1));
    const QImage image = HNXPictureReader::readData(bytes, options).image;
    if (image.isNull())
        return false;
    m_painter->drawImage(target, image);
    return true;
}

bool PrintQTBackend::drawLine(PrintManager &manager, const output::fixed::FixedLineItem &item)
{
    if (!m_painter)
        return false;
    const helper::Color *color = manager.color(item.color);
    QPen pen(color ? color->color : QColor(Qt::black));
    pen.setCapStyle(Qt::RoundCap);
    pen.setCosmetic(true); // one device pixel: visible on a scaled-down preview page as on paper
    helper::Position p = item.position;
    manager.toNative(p);
    const int dx = manager.toNative(manager.xOffset);
    const int dy = manager.toNative(manager.yOffset);
    const QPen previous = m_painter->pen();
    m_painter->setPen(pen);
    m_painter->drawLine(p.left + dx, p.top + dy, p.right + dx, p.bottom + dy);
    m_painter->setPen(previous);
    return true;
}

} // namespace print::backend
