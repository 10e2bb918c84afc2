/*
 * Shows the photos of one category of one report as a thumbnail grid in a dialog. Opening a
 * document leaves the grid empty; photos appear once setEntry(), called directly or through the
 * row-changed slot, has picked the SQL model for category and report. fill() then rebuilds the
 * grid from m_model, and does so again at each showing. create() hands out this class or whatever
 * the registered creator builds.
 */
#include "hnximagemanagerwidget.h"

#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxsqltablemodel.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// The function sits in a local static, so it is constructed on first use, even when setCreator()
// runs during static initialisation.
HNXImageManagerWidget::Creator &creator()
{
    static HNXImageManagerWidget::Creator function;
    return function;
}

} // namespace

HNXSqlTableModel *HNXImageManagerWidget::photoModelOf(HNXDocument *document, int category, int entryId)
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
    // Stays disabled until setEntry() finds a photo model.
    setEnabled(false);
}

// Makes no list and no button, so m_list stays null; photoCount() and fill() test for that.
HNXImageManagerWidget::HNXImageManagerWidget(int category, QWidget *parent, Bare)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_category(category)
{
    setEnabled(false);
}

HNXImageManagerWidget *HNXImageManagerWidget::create(int category, QWidget *parent)
{
    // An unset std::function is false and leads to the plain list; passing an empty one to
    // setCreator() brings that back.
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
    return m_list ? m_list->count() : 0;
}

void HNXImageManagerWidget::slotDocumentOpened(HNXDocument *document)
{
    m_document = document;
    m_model = nullptr;
    m_list->clear();
    setEnabled(false);
}

void HNXImageManagerWidget::slotDocumentClosed(HNXDocument *)
{
    // The pointers are reset before fill(), which then finds no model and only empties the list.
    m_document = nullptr;
    m_model = nullptr;
    m_entryId = 0;
    fill();
    setEnabled(false);
}

void HNXImageManagerWidget::slot_entryWidget_currentRowChanged(int row)
{
    if (!m_document)
        return;
    HNXSqlTableModel *reports = m_document->modelEntryAll();
    setEntry(m_category, row < 0 || !reports ? 0 : reports->value(row, QStringLiteral("id"), Qt::EditRole).toInt());
}

void HNXImageManagerWidget::setSelectedRow(int) {}

void HNXImageManagerWidget::setEntry(int category, int entryId)
{
    if (!m_document)
        return;
    m_category = category;
    // Negative ids count as 0. Category 2 with id 17 loads modelEntryPhoto2(17); category 9 with
    // id 17 has no model, so the grid is emptied and the dialog disabled.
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
    if (!m_list)
        return;
    m_list->clear();
    if (!m_model || !m_document)
        return;
    // Fetched up front so that rowCount() in the loop covers the whole category.
    m_model->fetchAll();
    // The model is sorted by pos, so row order is the photos' order.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const int imageId = m_model->value(row, QStringLiteral("photo_image_id"), Qt::EditRole).toInt();
        const QString caption = m_model->value(row, QStringLiteral("caption"), Qt::EditRole).toString();
        // Constructing the item with m_list as parent appends it and gives the list ownership.
        auto *item = new QListWidgetItem(QIcon(m_document->thumbnailPixmap(imageId)), caption, m_list);
        // Leaves out the edit, drag and check flags, so the entries can only be selected.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
}
