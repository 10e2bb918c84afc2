/*
 * Declares the Qt backend, which measures and draws for a PrintManager, and the adapter that holds
 * it and hands it over. The manager's constructor calls begin(), which opens the painter, and its
 * destructor calls end(), which deletes painter and fonts. In between, fonts must be created by
 * name before text is measured or drawn with them.
 */
#pragma once

#include "backendinterface.h"

#include <QMap>

class QFont;
class QPainter;
class QPaintDevice;

namespace print::backend
{

// Measures and draws with QPainter on a printer (window of 21000 x 29700, a hundredth of a
// millimetre per unit on A4) or on a QPicture (its own coordinates are the native units).
class PrintQTBackend : public BackendInterface
{
public:
    // Only stores the device; the painter is opened by begin() or setDevice().
    explicit PrintQTBackend(QPaintDevice *device) : m_device(device) {}
    ~PrintQTBackend() override;
    // A copy would delete the same painter and fonts a second time.
    PrintQTBackend(const PrintQTBackend &) = delete;
    PrintQTBackend &operator=(const PrintQTBackend &) = delete;

    // Replaces the painter. With a null device there is none, and drawing or measuring widths
    // fails until a device is set.
    void setDevice(QPaintDevice *device);
    // Null for an unknown name. The font stays owned here and is gone after end() or when its name
    // is created again.
    QFont *font(const QString &name) const { return m_fonts.value(name); }
    // Characters measured so far to break lines: the work line breaking costs.
    qint64 measuredCharacters() const { return m_measuredCharacters; }

    bool begin(PrintManager &manager) override;
    bool end(PrintManager &manager) override;
    // Passes need no work, as the painter stays open across them.
    bool beginPass(PrintManager &) override { return true; }
    bool endPass(PrintManager &) override { return true; }
    int nativeUnit(PrintManager &) override { return UNIT_HIMETRIC; }
    bool pageSize(PrintManager &manager, helper::Scale &width, helper::Scale &height) override;
    bool createFont(PrintManager &manager, const helper::Font &font) override;
    // For text that is not empty, count is at least 1 and includes the blanks, or the line feed,
    // that end the line.
    bool fitText(PrintManager &manager, const QString &font, const QString &text, const helper::Scale &width,
                 unsigned &count) override;
    bool textWidth(PrintManager &manager, const QString &font, const QString &text, helper::Scale &width) override;
    bool lineHeight(PrintManager &manager, const QString &font, helper::Scale &height) override;
    bool drawText(PrintManager &manager, const output::fixed::FixedTextItem &item) override;
    bool imageSize(PrintManager &manager, const output::common::ImageItem &image, helper::Scale &width,
                   helper::Scale &height) override;
    bool drawImage(PrintManager &manager, const output::fixed::FixedImageItem &item) override;
    bool drawLine(PrintManager &manager, const output::fixed::FixedLineItem &item) override;
    void reserved(void *) override {}

private:
    int lineHeightOf(const QFont &font) const;
    void deleteFonts();

    // Not owned; it must outlive the painter opened on it.
    QPaintDevice *m_device;
    QPainter *m_painter = nullptr;
    QMap<QString, QFont *> m_fonts;
    qint64 m_measuredCharacters = 0;
};

} // namespace print::backend

namespace print::adapter
{

class PrintQTAdapter : public PrintAdapter
{
public:
    explicit PrintQTAdapter(QPaintDevice *device) : m_backend(device) {}
    backend::BackendInterface &backend() override { return m_backend; }
    void setDevice(QPaintDevice *device) { m_backend.setDevice(device); }

private:
    // Held by value, so the adapter must live until the manager's destructor has called end().
    backend::PrintQTBackend m_backend;
};

} // namespace print::adapter
