/*
 * Lets the user choose the four printout fonts by trying them on sample lines. The sample widgets
 * hold the state being edited: the constructor fills them from CMfConfig, the font buttons and the
 * defaults button change just the samples, and OK copies them back and saves. Cancelling therefore
 * needs no undo. After a font change the dialog is given a new height, with the samples in a
 * scroll area so that large fonts cannot push out the button row.
 */
#include "cmfconfigdialog.h"

#include "cmfconfig.h"
#include "cmfdialogbuttons.h"
#include "cmftextdemo.h"
#include "hnxhelpers.h"

#include "hnxscreenfit.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{
// The samples as high as they are where the screen has the room, else scrolled: a font of any
// size leaves the dialog on the screen with its buttons.
class SampleArea : public QScrollArea
{
public:
    explicit SampleArea(QWidget *parent) : QScrollArea(parent)
    {
        // Lets the group box grow with the area; otherwise it would stay at its own size hint when
        // the dialog is made larger.
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    // QScrollArea limits its own hint to a size derived from the font height, which would make the
    // samples scroll even where there is room. This returns the full size of the content plus the
    // frame.
    QSize sizeHint() const override
    {
        return widget() ? widget()->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth()) : QScrollArea::sizeHint();
    }
    // The small minimum is what allows the dialog to shrink and scroll: four text lines high and
    // at most 200 wide. Content needing 350 gives 200, content needing 120 gives 120.
    QSize minimumSizeHint() const override
    {
        const int least = widget() ? widget()->minimumSizeHint().width() : 0;
        return QSize(qMin(least, 200), 4 * fontMetrics().height());
    }
};
} // namespace

CMfConfigDialog::CMfConfigDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    samples = new SampleArea(this);
    auto *group = new QGroupBox(samples);
    samples->setWidget(group);
    auto *grid = new QGridLayout(group);
    headerSample = new CMfTextDemo(tr("Beispiel Kopfzeile"), group);
    titleSample = new CMfTextDemo(tr("Beispiel Überschriften"), group);
    bodySample = new CMfTextDemo(tr("Beispiel Normaltext"), group);
    footerSample = new CMfTextDemo(tr("Beispiel Fußzeile"), group);
    // One row of the grid per font: the sample, its button text and the slot that changes it.
    const struct {
        CMfTextDemo *sample;
        QString text;
        void (CMfConfigDialog::*slot)();
    } rows[] = {
        {headerSample, tr("Kopfzeile"), &CMfConfigDialog::header_clicked},
        {titleSample, tr("Überschriften"), &CMfConfigDialog::title_clicked},
        {bodySample, tr("Normaltext"), &CMfConfigDialog::contents_clicked},
        {footerSample, tr("Fußzeile"), &CMfConfigDialog::footer_clicked},
    };
    int row = 0;
    for (const auto &r : rows) {
        auto *button = new QPushButton(r.text, group);
        grid->addWidget(r.sample, row, 0);
        // The sample was placed in the same row just before, so the row counter moves on here and
        // not earlier.
        grid->addWidget(button, row++, 1);
        connect(button, &QPushButton::clicked, this, r.slot);
    }

    // The struct is a local holder of pointers. The buttons live on as children of the dialog, and
    // the row is taken over by the layout below.
    const CMfDialogButtons buttons(this, tr("&Standardeinstellungen"), tr("&OK"), tr("&Abbrechen"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(samples, 1);
    layout->addLayout(buttons.row);

    setWindowTitle(tr("Schriftarten ändern"));
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.ok, &QPushButton::clicked, this, &CMfConfigDialog::accept_clicked);
    connect(buttons.defaults, &QPushButton::clicked, this, &CMfConfigDialog::default_clicked);

    const CMfConfig *config = CMfConfig::instance();
    headerSample->setFont(config->headerFont);
    titleSample->setFont(config->titleFont);
    bodySample->setFont(config->bodyFont);
    footerSample->setFont(config->footerFont);
}

// The sample changes only when the font dialog was confirmed with a different font, which also
// spares a needless resize.
void CMfConfigDialog::chooseFont(CMfTextDemo *sample, const QString &title)
{
    const QFont current = sample->font();
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, current, this, title);
    if (ok && chosen != current) {
        sample->setFont(chosen);
        fitSamples();
    }
}

// Before the dialog is shown this does nothing; showEvent() makes the call then, when Qt already
// counts the widget as visible.
void CMfConfigDialog::fitSamples()
{
    if (!isVisible())
        return;
    // As high as the samples now need, as far as the screen allows; the rest scrolls.
    samples->updateGeometry();
    // Recalculates the layout now. Otherwise Qt would do so later from the event loop, and
    // sizeHint() below could still give the old height.
    layout()->activate();
    resize(width(), sizeHint().height());
    HNXScreenFit::fit(this);
}

void CMfConfigDialog::header_clicked()
{
    chooseFont(headerSample, tr("Kopfzeile"));
}

void CMfConfigDialog::title_clicked()
{
    chooseFont(titleSample, tr("Überschriften"));
}

void CMfConfigDialog::contents_clicked()
{
    chooseFont(bodySample, tr("Normaltext"));
}

void CMfConfigDialog::footer_clicked()
{
    chooseFont(footerSample, tr("Fußzeile"));
}

// Changes the samples alone, so the defaults can still be cancelled like a chosen font.
void CMfConfigDialog::default_clicked()
{
    headerSample->setFont(CMfConfig::defaultHeaderFont());
    titleSample->setFont(CMfConfig::defaultTitleFont());
    bodySample->setFont(CMfConfig::defaultBodyFont());
    footerSample->setFont(CMfConfig::defaultFooterFont());
    fitSamples();
}

// All four fonts are stored before save(). The body font goes through setNormalFont() and not by
// assignment like the others; keep that difference.
void CMfConfigDialog::accept_clicked()
{
    CMfConfig *config = CMfConfig::instance();
    config->headerFont = headerSample->font();
    config->titleFont = titleSample->font();
    config->setNormalFont(bodySample->font());
    config->footerFont = footerSample->font();
    config->save();
    accept();
}

// The width is set first because fitSamples() keeps the current width and adapts the height.
void CMfConfigDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    resizeWidthToDesktop(this, 35, true);
    fitSamples();
}
