#include "hnximagemanagerwidget.h"

#include "hnxdocument.h"
#include "hnxsqltablemodel.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
HNXImageManagerWidget::Creator &creator()
{
    static HNXImageManagerWidget::Creator function;
    return function;
}

HNXSqlTableModel *photoModelOf(HNXDocument *document, int category, int entryId)
{
    switch (category) {
    case 1:
        return document->modelEntryPhoto1(entryId);
    case 2:
        return document->modelEntryPhoto2(entryId);
    case 3:
        return document->modelEntryPhoto3(entryId);
    case 4:
        return document->modelEntryPhoto4(entryId);
    case 5:
        return document->modelEntryPhoto5(entryId);
    default:
        return nullptr;
    }
}
} // namespace

HNXImageManagerWidget::HNXImageManagerWidget(int category, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_category(category)
{
    setObjectName(QStringLiteral("HNXImageManagerWidget"));
    resize(640, 420);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listWidgetPhotos"));
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(QSize(128, 96));
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setWordWrap(true);
    m_list->setSpacing(8);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_close = new QPushButton(tr("Schließen"), this);
    m_close->setObjectName(QStringLiteral("pushButtonClose"));
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    setEnabled(false);
}

HNXImageManagerWidget *HNXImageManagerWidget::create(int category, QWidget *parent)
{
    if (creator())
        return creator()(category, parent);
    return new HNXImageManagerWidget(category, parent);
}

void HNXImageManagerWidget::setCreator(const Creator &function)
{
    creator() = function;
}

int HNXImageManagerWidget::photoCount() const
{
    return m_list->count();
}

void HNXImageManagerWidget::slotDocumentOpened(HNXDocument *document)
{
    m_document = document;
    m_model = nullptr;
    m_list->clear();
    setEnabled(false);
}

void HNXImageManagerWidget::setEntry(int category, int entryId)
{
    if (!m_document)
        return;
    m_category = category;
    m_entryId = qMax(0, entryId);
    m_model = m_entryId > 0 ? photoModelOf(m_document, category, m_entryId) : nullptr;
    fill();
    setEnabled(m_model != nullptr);
}

void HNXImageManagerWidget::showEvent(QShowEvent *event)
{
    // Photos may have been added or moved since the report was set.
    fill();
    QDialog::showEvent(event);
}

void HNXImageManagerWidget::fill()
{
    m_list->clear();
    if (!m_model || !m_document)
        return;
    m_model->fetchAll();
    // The model is sorted by pos, so row order is the photos' order.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const int imageId = m_model->value(row, QStringLiteral("photo_image_id"), Qt::EditRole).toInt();
        const QString caption = m_model->value(row, QStringLiteral("caption"), Qt::EditRole).toString();
        auto *item = new QListWidgetItem(QIcon(m_document->thumbnailPixmap(imageId)), caption, m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
}
