/*
 * Builds a small page viewer: two buttons and a label above a scroll area that holds the page
 * widget. setPages() takes the list of recording files and shows the first one, and the buttons
 * step from there. Both go through showPage(), which checks the index, loads the file and rewrites
 * the label.
 */
#include "hnxprintpreviewwidget.h"

#include "hnxprintpreviewa4pagewidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

HNXPrintPreviewWidget::HNXPrintPreviewWidget(QWidget *parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HNXPrintPreviewWidgetClass"));
    resize(800, 800);
    setMinimumSize(680, 600);
    auto *vboxLayout = new QVBoxLayout(this);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    vboxLayout->setSpacing(6);
    vboxLayout->setContentsMargins(11, 11, 11, 11);
    auto *hboxLayout = new QHBoxLayout;
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setSpacing(6);
    pushButtonPrev = new QPushButton(this);
    pushButtonPrev->setObjectName(QStringLiteral("pushButtonPrev"));
    pushButtonPrev->setIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-navigation-vor.png")));
    labelPage = new QLabel(this);
    labelPage->setObjectName(QStringLiteral("labelPage"));
    pushButtonNext = new QPushButton(this);
    pushButtonNext->setObjectName(QStringLiteral("pushButtonNext"));
    pushButtonNext->setIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-navigation-zurueck.png")));
    hboxLayout->addWidget(pushButtonPrev);
    hboxLayout->addWidget(labelPage);
    hboxLayout->addWidget(pushButtonNext);
    hboxLayout->addItem(new QSpacerItem(351, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vboxLayout->addLayout(hboxLayout);
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    scrollArea->setFrameShape(QFrame::StyledPanel);
    scrollArea->setFrameShadow(QFrame::Raised);
    vboxLayout->addWidget(scrollArea);

    setWindowTitle(QCoreApplication::translate("HNXPrintPreviewWidgetClass", "Druckvorschau"));
    labelPage->setText(QCoreApplication::translate("HNXPrintPreviewWidgetClass", "<b>Seite 0/0</b>"));

    // The scroll area becomes the owner of the page. At the minimum window height of 600 the 891
    // pixel high page does not fit and has to be scrolled.
    pageWidget = new HNXPrintPreviewA4PageWidget(scrollArea);
    scrollArea->setWidget(pageWidget);
    // Connects the on_<object name>_<signal> slots, so it has to run after the buttons exist and
    // carry their names; renaming a button breaks its click without a build error.
    QMetaObject::connectSlotsByName(this);
}

void HNXPrintPreviewWidget::setPages(const QStringList &files)
{
    // -1 means that no page is shown. With an empty list showPage(0) returns at once, so the page
    // stays blank and the index stays at -1.
    currentPage = -1;
    pageFiles = files;
    pageWidget->setPicture(QString());
    showPage(0);
}

void HNXPrintPreviewWidget::showPage(int index)
{
    if (index < 0 || index >= pageFiles.size())
        return;
    currentPage = index;
    pageWidget->setPicture(pageFiles.at(index));
    labelPage->setText(tr("<b>Seite %1/%2</b>").arg(index + 1).arg(pageFiles.size()));
}

void HNXPrintPreviewWidget::on_pushButtonNext_clicked()
{
    // With no files this compares -1 < -1, so the button does nothing.
    if (currentPage < pageFiles.size() - 1)
        showPage(currentPage + 1);
}

void HNXPrintPreviewWidget::on_pushButtonPrev_clicked()
{
    if (currentPage > 0)
        showPage(currentPage - 1);
}
