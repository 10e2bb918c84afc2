/*
 * Shows the page images of a print run one at a time, scaled to the width of the window. Paging,
 * resizing and first showing all go through showPage, which reads the image file anew each time.
 * The files therefore have to exist as long as the dialog does, and its destructor deletes them.
 */
#include "cmfprintpreview.h"

#include "hnxhelpers.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

CMfPrintPreview::CMfPrintPreview(QWidget *parent, const QStringList &pageFiles)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), pageFiles(pageFiles)
{
    scrollArea = new QScrollArea(this);
    scrollArea->setBackgroundRole(QPalette::Dark);
    scrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // An empty label holds the place until the first showPage, which also replaces the 0/0 in the
    // page text.
    scrollArea->setWidget(new QLabel(scrollArea));

    pageLabel = new QLabel(tr("Seite %1/%2").arg(0).arg(0), this);
    QFont bold = font();
    bold.setWeight(75);
    pageLabel->setFont(bold);

    auto iconButton = [this](const char *icon) {
        auto *button = new QPushButton(this);
        button->setIcon(QIcon(QString::fromLatin1(icon)));
        button->setFlat(true);
        button->setFixedSize(button->iconSize() + QSize(4, 4));
        return button;
    };
    previousButton = iconButton(":/HNXMainWindow/Resources/icon-navigation-vor.png");
    previousButton->setObjectName(QStringLiteral("previousButton"));
    nextButton = iconButton(":/HNXMainWindow/Resources/icon-navigation-zurueck.png");
    nextButton->setObjectName(QStringLiteral("nextButton"));
    okButton =
        new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")), tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(2);
    top->addWidget(previousButton);
    top->addWidget(pageLabel);
    top->addWidget(nextButton);
    top->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(okButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(scrollArea);
    layout->addLayout(bottom);

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(previousButton, &QPushButton::clicked, this, &CMfPrintPreview::previous);
    connect(nextButton, &QPushButton::clicked, this, &CMfPrintPreview::next);
    setWindowTitle(tr("Druck-Ansicht"));
}

CMfPrintPreview::~CMfPrintPreview()
{
    // The pages lie in the printout's folder in the private temporary folder.
    for (const QString &file : qAsConst(pageFiles))
        QFile::remove(file);
}

// Ignores an index outside the list, which also covers a run without pages. Does not change
// currentPage, so callers set that first.
void CMfPrintPreview::showPage(int index)
{
    if (index < 0 || index >= pageFiles.size())
        return;
    // Paired with resumeUpdates at the end; a return added in between would have to call it too.
    suspendUpdates(this);
    QPixmap pixmap(pageFiles.at(index));
    // An image that cannot be loaded is not scaled, and the page appears empty under its number.
    // Otherwise an area 800 wide gives a page 768 wide; qMax keeps the width positive in a very
    // narrow window.
    if (!pixmap.isNull())
        pixmap = pixmap.scaledToWidth(qMax(1, scrollArea->width() - 32), Qt::SmoothTransformation);
    auto *label = new QLabel;
    label->setPixmap(pixmap);
    // The scroll area takes ownership of the new label and deletes the one before.
    scrollArea->setWidget(label);
    pageLabel->setText(tr("Seite %1/%2").arg(index + 1).arg(pageFiles.size()));
    resumeUpdates(this);
}

// Wraps around: after the last of three pages, index 2, comes index 0 again.
void CMfPrintPreview::next()
{
    if (pageFiles.isEmpty())
        return;
    if (++currentPage >= pageFiles.size())
        currentPage = 0;
    showPage(currentPage);
}

// Wraps the other way, from index 0 to the last page. The check for an empty list keeps
// currentPage from becoming -1.
void CMfPrintPreview::previous()
{
    if (pageFiles.isEmpty())
        return;
    if (--currentPage < 0)
        currentPage = pageFiles.size() - 1;
    showPage(currentPage);
}

// Scales again from the file rather than from the pixmap on screen, so repeated resizing does not
// blur the page.
void CMfPrintPreview::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    showPage(currentPage);
}

void CMfPrintPreview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Done before showPage so that the page is scaled to the window's new size.
    resizeToDesktop(this, 70, 70, true);
    showPage(currentPage);
}
