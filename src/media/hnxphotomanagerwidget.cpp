/*
 * Shows the photos of one report and category in a table beside a preview, and adds, removes,
 * rotates and exports them. setEntry binds the document's photo model and sets a proxy sorted by
 * pos between it and the table; photo rows are counted in the source model, so table indexes are
 * mapped first. Edits wait in the model until submitted. A new current row goes through rowChanged
 * to the document's picture and showPicture, and lastSelectedImageId prevents needless reloading.
 * captureSizes and applySizes carry column widths and row heights between the table and the
 * remembered lists.
 */
#include "hnxphotomanagerwidget.h"

#include "hnxallentrytablemodel.h"
#include "hnxdatabaseerror.h"
#include "hnxdocument.h"
#include "hnxfiledialogs.h"
#include "hnxfileexistsdialog.h"
#include "hnxfotoconfigdialog.h"
#include "hnxhelpers.h"
#include "hnximageexportname.h"
#include "hnximagefileformatdialog.h"
#include "hnxlogging.h"
#include "hnxoutputfile.h"
#include "hnxprompt.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxtableview.h"
#include "overridecursorguard.h"

#include <QContextMenuEvent>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QToolButton>
#include <QTransform>

#include <algorithm>

namespace
{
const QString kPhotoImageId = QStringLiteral("photo_image_id");
const QString kPos = QStringLiteral("pos");
const QString kRelationId = QStringLiteral("relation_id");
const QString kImageCnt = QStringLiteral("image_cnt");
// The single export hands these filters to the file dialog and gets the chosen one back as text.
// completeExportFileName compares that text literally, so its table has to carry the same four
// strings.
const char *const kExportFilters = "Portable Network Graphics (*.png);;Joint Photographic Experts Group (*.jpg);;"
                                   "Tagged Image File (*.tif);;Windows Bitmap (*.bmp)";

// Supplies a tr() with the form's translation context, while messages from the methods below use
// the widget's own.
struct ManagerForm {
    Q_DECLARE_TR_FUNCTIONS(HNXImageManagerWidgetClass)
};

// The appended row's model is the document's photo model of the report; the caller submits it.
int appendPhoto(HNXDocument *document, int category, int entryId, const QDate &date, const QString &caption,
                int imageId)
{
    switch (category) {
    case 1:
        return document->appendEntryPhoto1(entryId, date, caption, imageId);
    case 2:
        return document->appendEntryPhoto2(entryId, date, caption, imageId);
    case 3:
        return document->appendEntryPhoto3(entryId, date, caption, imageId);
    case 4:
        return document->appendEntryPhoto4(entryId, date, caption, imageId);
    case 5:
        return document->appendEntryPhoto5(entryId, date, caption, imageId);
    // Other categories have no photo model here, so nothing is appended.
    default:
        return -1;
    }
}
} // namespace

// Builds the form and leaves it disabled until setEntry has bound a report. Drag and drop is
// switched on in the table because the order of the photos is changed that way.
HNXPhotoManagerWidget::HNXPhotoManagerWidget(int category, QWidget *parent)
    : HNXImageManagerWidget(category, parent, Bare())
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setupUi();
    graphicsViewImage->setBackgroundBrush(QColor(Qt::lightGray));
    scene = new QGraphicsScene(this);
    graphicsViewImage->setScene(scene);

    tableViewImages->setButtonAddVisible(false);
    tableViewImages->setButtonBigviewVisible(false);
    tableViewImages->setButtonDeleteVisible(false);
    tableViewImages->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                     QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    tableViewImages->setDragEnabled(true);
    tableViewImages->setAcceptDrops(true);
    tableViewImages->setDropIndicatorShown(true);
    tableViewImages->setDragDropMode(QAbstractItemView::DragDrop);
    tableViewImages->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tableViewImages->setSelectionBehavior(QAbstractItemView::SelectRows);

    // Leaving by OK and leaving by Escape both store the photos; the dialog has no way to discard
    // edits.
    connect(this, &QDialog::accepted, this, &HNXPhotoManagerWidget::actionSave);
    connect(this, &QDialog::rejected, this, &HNXPhotoManagerWidget::actionSave);
    connect(tableViewImages->horizontalHeader(), &QHeaderView::sectionResized, this,
            &HNXPhotoManagerWidget::saveResizedSizes);

    // A child of the picture view, so it lies over the preview area; showTipLabel stretches it to
    // cover the view.
    tipLabel =
        new QLabel(ManagerForm::tr("Die Reihenfolge der Bilder\nlässt sich per Drag & Drop ändern,\nindem Sie den "
                                   "Eintrag in der Liste\nmit der Maus anklicken\n und an die gewünschte Stelle "
                                   "ziehen."),
                   graphicsViewImage);
    tipLabel->setObjectName(QStringLiteral("tipLabel"));
    tipLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    tipLabel->hide();
    setEnabled(false);
    columnMovePending = true;
}

HNXPhotoManagerWidget::~HNXPhotoManagerWidget() = default;

// Creates the widgets and lays them out in three rows: table and picture, the tool buttons, the
// push buttons. The object names are part of the wiring, because the closing connectSlotsByName
// looks for slots such as on_toolButtonAddImages_clicked.
void HNXPhotoManagerWidget::setupUi()
{
    setObjectName(QStringLiteral("HNXImageManagerWidgetClass"));
    resize(1035, 554);
    // The width comes from the button rows, so that no button text is cut.
    setMinimumHeight(500);
    setSizeGripEnabled(true);
    setWindowTitle(ManagerForm::tr("Fotos"));

    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(11, 11, 11, 11);
    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    grid->setSizeConstraint(QLayout::SetMaximumSize);
    outer->addLayout(grid);

    tableViewImages = new HNXTableView(this);
    tableViewImages->setObjectName(QStringLiteral("tableViewImages"));
    tableViewImages->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    graphicsViewImage = new QGraphicsView(this);
    graphicsViewImage->setObjectName(QStringLiteral("graphicsViewImage"));
    graphicsViewImage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(tableViewImages, 0, 0);
    grid->addWidget(graphicsViewImage, 0, 1);

    auto toolButton = [this](const char *name, const char *text) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setText(ManagerForm::tr(text));
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        return button;
    };
    auto *horizontalLayout_3 = new QHBoxLayout;
    toolButtonAddImages =
        toolButton("toolButtonAddImages", QT_TRANSLATE_NOOP("HNXImageManagerWidgetClass", "Bilder hinzufügen"));
    toolButtonAddFolder =
        toolButton("toolButtonAddFolder", QT_TRANSLATE_NOOP("HNXImageManagerWidgetClass", "Ordner hinzufügen"));
    toolButtonRemoveImages =
        toolButton("toolButtonRemoveImages", QT_TRANSLATE_NOOP("HNXImageManagerWidgetClass", "Bilder entfernen"));
    toolButtonRemoveAll =
        toolButton("toolButtonRemoveAll", QT_TRANSLATE_NOOP("HNXImageManagerWidgetClass", "Alle Bilder entfernen"));
    toolButtonExportImages =
        toolButton("toolButtonExportImages", QT_TRANSLATE_NOOP("HNXImageManagerWidgetClass", "Bilder exportieren"));
    toolButtonExportImages->setFocusPolicy(Qt::TabFocus);
    for (QToolButton *button : {toolButtonAddImages, toolButtonAddFolder, toolButtonRemoveImages, toolButtonRemoveAll,
                                toolButtonExportImages})
        horizontalLayout_3->addWidget(button);
    horizontalLayout_3->addStretch();
    // Both button rows run under the table and the picture: side by side they would need a
    // wider dialog than most screens hold, or cut the button texts.
    grid->addLayout(horizontalLayout_3, 1, 0, 1, 2);

    auto pushButton = [this](const char *name, const char *text) {
        auto *button = new QPushButton(ManagerForm::tr(text), this);
        button->setObjectName(QLatin1String(name));
        // Keeps Enter from pressing one of these buttons while the user works in the table.
        button->setAutoDefault(false);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        return button;
    };
    auto *horizontalLayout_2 = new QHBoxLayout;
    pushButtonStartPhotoEditor =
        pushButton("pushButtonStartPhotoEditor",
                   QT_TRANSLATE_NOOP("HNXImageManagerWidgetClass", "In das Bild zeichnen und schreiben"));
    pushButtonEinstellungen =
        pushButton("pushButtonEinstellungen", QT_TRANSLATE_NOOP("HNXImageManagerWidgetClass", "Bildgröße Fotos"));
    pushButtonSketchSize =
        pushButton("pushButtonSketchSize", QT_TRANSLATE_NOOP("HNXImageManagerWidgetClass", "Bildgröße Skizzen"));
    pushButtonOk = pushButton("pushButtonOk", QT_TRANSLATE_NOOP("HNXImageManagerWidgetClass", "OK"));
    pushButtonOk->setIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")));
    // The photo editor and the sketch size belong to the drawing canvas, which this program
    // does not have yet: their buttons stay out of sight rather than do nothing.
    pushButtonStartPhotoEditor->hide();
    pushButtonSketchSize->hide();
    horizontalLayout_2->addStretch();
    horizontalLayout_2->addWidget(pushButtonStartPhotoEditor);
    horizontalLayout_2->addStretch();
    horizontalLayout_2->addWidget(pushButtonEinstellungen);
    horizontalLayout_2->addWidget(pushButtonSketchSize);
    horizontalLayout_2->addStretch();
    horizontalLayout_2->addWidget(pushButtonOk);
    grid->addLayout(horizontalLayout_2, 2, 0, 1, 2);
    QMetaObject::connectSlotsByName(this);
}

// 0 while no report is bound.
int HNXPhotoManagerWidget::photoCount() const
{
    return m_model ? m_model->rowCount() : 0;
}

// Takes over a new document with no report bound yet. The widget stays disabled until a report is
// selected and setEntry finds its photo model.
void HNXPhotoManagerWidget::slotDocumentOpened(HNXDocument *document)
{
    m_document = document;
    m_model = nullptr;
    m_entryId = 0;
    lastSelectedImageId = 0;
    // The view lets go of the proxy before the proxy is deleted; the same order is kept in
    // slotDocumentClosed and unbind.
    tableViewImages->setModel(nullptr);
    delete proxyModel;
    setEnabled(false);
    clearPreview();
    columnMovePending = true;
}

void HNXPhotoManagerWidget::slotDocumentClosed(HNXDocument *)
{
    clearPreview();
    tableViewImages->setModel(nullptr);
    delete proxyModel;
    setEnabled(false);
    // From here on the handlers that need a document return early until another one is opened.
    m_document = nullptr;
    m_model = nullptr;
    m_entryId = 0;
    lastSelectedImageId = 0;
}

void HNXPhotoManagerWidget::slot_entryWidget_currentRowChanged(int row)
{
    if (!m_document)
        return;
    tipLabel->hide();
    clearPreview();
    HNXSqlTableModel *reports = m_document->modelEntryAll();
    // A negative row or a missing report model gives id 0, which setEntry answers by unbinding.
    const int entryId = row < 0 || !reports ? 0 : reports->value(row, QStringLiteral("id"), Qt::EditRole).toInt();
    setEntry(m_category, entryId);
}

void HNXPhotoManagerWidget::setSelectedRow(int row)
{
    // Kept for the next showEvent, which selects this row and then sets the field back to -1, the
    // value for "no row wanted".
    selectedRow = row;
}

// Leaves the widget without a report but keeps the document and the category, so a later row
// change in the report list can bind again.
void HNXPhotoManagerWidget::unbind()
{
    m_model = nullptr;
    m_entryId = 0;
    tableViewImages->setModel(nullptr);
    delete proxyModel;
    setEnabled(false);
    pushButtonStartPhotoEditor->setEnabled(false);
}

// Binds the photos of one report and category to the table. An id of 0 or less, or a report
// without a photo model, leaves the widget unbound. The same model may be bound repeatedly, which
// is why the connections to it are made unique.
void HNXPhotoManagerWidget::setEntry(int category, int entryId)
{
    if (!m_document)
        return;
    tipLabel->hide();
    clearPreview();
    if (entryId <= 0) {
        unbind();
        return;
    }
    HNXSqlTableModel *model = photoModelOf(m_document, category, entryId);
    if (!model) {
        unbind();
        return;
    }
    m_category = category;
    m_entryId = entryId;
    // Signals of the model left behind must not act on the report shown now.
    if (m_model && m_model != model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    // Changes stay in the model until a submit; the methods below therefore submit at the points
    // where the diary has to hold them.
    m_model->setEditStrategy(QSqlTableModel::OnManualSubmit);

    // The old proxy is kept until the table has the new one, so the view does not refer to a
    // deleted model in between.
    QSortFilterProxyModel *previous = proxyModel;
    proxyModel = new QSortFilterProxyModel(this);
    proxyModel->setSourceModel(m_model);
    // Rows move by themselves when their pos changes. A row number of the table can thus differ
    // from the one in m_model.
    proxyModel->setDynamicSortFilter(true);
    proxyModel->sort(m_model->fieldIndex(kPos), Qt::AscendingOrder);
    tableViewImages->setModel(proxyModel);
    delete previous;

    tableViewImages->hideAllColumns();
    // Category 2 shows the defect a photo belongs to where the other categories show a comment.
    const QString second = category == 2 ? kRelationId : QStringLiteral("comment");
    for (const QString &field :
         {QStringLiteral("caption"), second, QStringLiteral("date"), QStringLiteral("company_id")})
        tableViewImages->setFieldHidden(field, false);
    // The date column has a fixed width; the three others share what remains as 20, 40 and 40
    // percent.
    tableViewImages->setFieldWidth(QStringLiteral("caption"), HNXTableView::PercentOfRest, 20);
    tableViewImages->setFieldWidth(second, HNXTableView::PercentOfRest, 40);
    tableViewImages->setFieldWidth(QStringLiteral("date"), HNXTableView::FixedWidth, dateColumnWidth());
    tableViewImages->setFieldWidth(QStringLiteral("company_id"), HNXTableView::PercentOfRest, 40);
    // Following the report editor is no edit: the diary stays unmodified until the user changes something.
    setEnabled(true);

    connect(m_model, &HNXSqlTableModel::update_header, this, &HNXPhotoManagerWidget::update_header,
            Qt::UniqueConnection);
    // setModel gave the table a new selection model, so this connection is needed at each binding
    // and cannot double an earlier one.
    connect(tableViewImages->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &HNXPhotoManagerWidget::rowChanged);
    connect(m_model, qOverload<int, int>(&HNXSqlTableModel::setItemFocus), tableViewImages,
            &HNXTableView::slotSetItemFocus, Qt::UniqueConnection);
    connect(m_model, qOverload<int, int>(&HNXSqlTableModel::setItemFocus), this, &HNXPhotoManagerWidget::slotScroll2Row,
            Qt::UniqueConnection);
    connect(m_model, &HNXSqlTableModel::reselectRows, this, &HNXPhotoManagerWidget::slotReselectRows,
            Qt::UniqueConnection);
    // The model announces a finished reorder this way: an edit of the diary.
    connect(m_model, &HNXSqlTableModel::reselectRows, this, &HNXPhotoManagerWidget::markModified, Qt::UniqueConnection);
    // Puts the remembered sizes on the table after the rules above, for as many columns and rows
    // as the lists hold.
    applySizes();
    pushButtonStartPhotoEditor->setEnabled(true);
}

// Takes a row of the source model and maps it to the table. A row outside the model changes no
// selection, but the table still gets the focus. Making a cell current can reach rowChanged and
// load its picture, so callers that want an empty preview call clearPreview afterwards.
void HNXPhotoManagerWidget::setCurrentPhotoRow(int row)
{
    // The table view's own row selection serves the report list only; this one selects a photo
    // row (picture column) without echoing it to the preview.
    if (m_model && proxyModel) {
        const QModelIndex cell = proxyModel->mapFromSource(m_model->index(row, 4));
        if (cell.isValid()) {
            tableViewImages->setCurrentIndex(cell);
            tableViewImages->selectRow(cell.row());
            tableViewImages->scrollTo(cell, QAbstractItemView::EnsureVisible);
        }
    }
    tableViewImages->setFocus(Qt::OtherFocusReason);
}

void HNXPhotoManagerWidget::markModified()
{
    g_documentModified = true;
}

// Empties the picture area and forgets the shown picture. lastSelectedImageId is left alone: as
// long as it still names the same picture, rowChanged and a click do not load it again, so callers
// that want a reload set it to 0 themselves.
void HNXPhotoManagerWidget::clearPreview()
{
    tipLabel->hide();
    scene->clear();
    m_preview = QPixmap();
    m_previewImageId = -1;
    pushButtonStartPhotoEditor->setEnabled(false);
}

// Adds the picture to the scene without clearing it first; without a clearPreview before, the
// earlier picture stays underneath. The scene rectangle is set to the picture's, so that the view
// centres on it and not on leftovers of a larger one.
void HNXPhotoManagerWidget::showPicture(const QPixmap &picture, int imageId)
{
    m_preview = picture;
    m_previewImageId = imageId;
    scene->addPixmap(picture);
    graphicsViewImage->setSceneRect(picture.rect());
    graphicsViewImage->fitInView(picture.rect(), Qt::KeepAspectRatio);
}

// When the document has no such picture, the preview stays as it is.
void HNXPhotoManagerWidget::loadAndShow(int imageId)
{
    const QPixmap picture = m_document ? m_document->imagePixmap(imageId) : QPixmap();
    if (!picture.isNull())
        showPicture(picture, imageId);
}

void HNXPhotoManagerWidget::showTipLabel()
{
    tipLabel->resize(graphicsViewImage->size());
    tipLabel->move(0, 0);
    tipLabel->show();
}

// Id of the picture behind a photo row, or -1 without a model or when the field is null. It
// differs from the id of the photo row itself, which exportFileName uses.
int HNXPhotoManagerWidget::photoImageId(int row) const
{
    if (!m_model)
        return -1;
    const QVariant id = m_model->value(row, kPhotoImageId, Qt::EditRole);
    return id.isNull() ? -1 : id.toInt();
}

// Shows the picture of the new current row. Indexes of the proxy are mapped to the source, indexes
// of the source are taken as they are, and those of a foreign model are ignored.
void HNXPhotoManagerWidget::rowChanged(const QModelIndex &current, const QModelIndex &)
{
    if (!current.isValid() || !m_model)
        return;
    QModelIndex source = current;
    if (current.model() == proxyModel)
        source = proxyModel->mapToSource(current);
    else if (current.model() != m_model)
        return;
    tipLabel->hide();
    const int imageId = photoImageId(source.row());
    if (imageId != lastSelectedImageId) {
        clearPreview();
        // Remembered before loading, so a picture that cannot be loaded is not tried again while
        // its row stays selected.
        lastSelectedImageId = imageId;
        const QPixmap picture = m_document->imagePixmap(imageId);
        if (picture.isNull())
            return;
        showPicture(picture, imageId);
    }
    pushButtonStartPhotoEditor->setEnabled(true);
}

void HNXPhotoManagerWidget::on_tableViewImages_clicked(const QModelIndex &index)
{
    if (!proxyModel || !m_model || !index.isValid())
        return;
    tipLabel->hide();
    const int imageId = photoImageId(proxyModel->mapToSource(index).row());
    // A click that changed the row has already gone through rowChanged and ends here. The rest
    // serves a click on the row that was already current after lastSelectedImageId was reset, when
    // no row change is signalled.
    if (imageId == lastSelectedImageId)
        return;
    clearPreview();
    lastSelectedImageId = imageId;
    loadAndShow(imageId);
}

// Adds cnt source rows starting at row to the selection and shows the picture of the first: row 2
// and cnt 3 select 2, 3 and 4. The model asks for this after a reorder, and showEvent uses it for
// a single row.
void HNXPhotoManagerWidget::slotReselectRows(int row, int cnt)
{
    QItemSelectionModel *selection = tableViewImages->selectionModel();
    if (!selection || !m_model)
        return;
    for (int i = 0; i < cnt; ++i) {
        QModelIndex cell = m_model->index(row + i, 5);
        if (proxyModel)
            cell = proxyModel->mapFromSource(cell);
        // The Rows flag widens the cell to its whole table row; rows selected before stay
        // selected.
        if (cell.isValid())
            selection->select(cell, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    tipLabel->hide();
    lastSelectedImageId = photoImageId(row);
    const QPixmap picture = m_document->imagePixmap(lastSelectedImageId);
    if (picture.isNull())
        return;
    showPicture(picture, lastSelectedImageId);
    pushButtonStartPhotoEditor->setEnabled(true);
}

// Writes the pending photo changes and tells the user when that fails. True also stands for "no
// model bound", so callers need no check of their own. After a failure the changes remain in the
// model, and callers that go through several photos stop there.
bool HNXPhotoManagerWidget::submitPhotos()
{
    if (!m_model || m_model->submitAllLogged())
        return true;
    HNXDatabaseError::reportSubmitFailure(m_model);
    return false;
}

void HNXPhotoManagerWidget::slotScroll2Row(int row, int)
{
    // Submits first, so that the row is looked up in the model as it stands after the write.
    submitPhotos();
    setCurrentPhotoRow(row);
    tableViewImages->scrollTo(tableViewImages->currentIndex(), QAbstractItemView::PositionAtCenter);
    // Making the row current may have loaded its picture; this leaves the preview empty.
    clearPreview();
}

void HNXPhotoManagerWidget::update_header()
{
    if (!m_model)
        return;
    // The sizes are read before the submit and put back after it, so they survive if the write
    // resets the table.
    captureSizes();
    m_model->submitAllLogged();
    applySizes();
}

QDateTime HNXPhotoManagerWidget::exifDateTimeOriginal(const QString &path)
{
    return HNXDocument::exifDateTimeOriginal(path);
}

// Adds picture files as photos of the bound report and returns how many rows were appended. A
// caption belongs to the path at the same index; where the list is shorter, the file name serves.
// Files that fail are skipped and reported together at the end. Marking the diary as modified is
// left to the callers.
int HNXPhotoManagerWidget::addPhotoFiles(const QStringList &paths, const QStringList &captions)
{
    if (!m_document || !m_model)
        return 0;
    QStringList unreadable;
    QStringList refused; // a picture, but refused (too large, cut short...): each told with its reason
    int added = 0;
    {
        // The guard lives in the inner block, so the wait cursor is gone before the warning below
        // appears.
        OverrideCursorGuard cursor(Qt::WaitCursor);
        for (int i = 0; i < paths.size(); ++i) {
            const QString &path = paths.at(i);
            const QString caption = i < captions.size() ? captions.at(i) : QFileInfo(path).fileName();
            HNXPictureReader::Result outcome;
            const int imageId = m_document->createImageFromFile(path, &outcome);
            // A file that is no picture gets no photo row: an empty row would only puzzle.
            if (imageId < 0) {
                // A reason of its own is given for a refused picture; the remaining failures, even
                // with status Ok, go into the common list of unreadable files.
                if (outcome.status != HNXPictureReader::Ok && outcome.status != HNXPictureReader::Unreadable)
                    refused << HNXPictureReader::refusal(outcome, caption);
                else
                    unreadable << caption;
                continue;
            }
            // The date the picture was taken comes from its EXIF data; without a valid one, the
            // date the file was last changed is used.
            const QDateTime taken = exifDateTimeOriginal(path);
            const QDate date = taken.isValid() ? taken.date() : QFileInfo(path).lastModified().date();
            appendPhoto(m_document, m_category, m_entryId, date, caption, imageId);
            // Counted before the submit, because the row is in the model even if writing it fails,
            // and finishAdding counts back from the end by this number.
            ++added;
            // The row stays pending; the user learns it is not yet in the diary.
            if (!submitPhotos())
                break;
        }
        finishAdding(added);
    }
    if (!unreadable.isEmpty())
        refused.prepend(tr("Diese Dateien konnten nicht als Bild gelesen werden und wurden nicht "
                           "übernommen:\n%1")
                            .arg(unreadable.join(QLatin1Char('\n'))));
    if (!refused.isEmpty())
        HNXPrompt::warning(this, tr("Bilder hinzufügen"), refused.join(QStringLiteral("\n\n")));
    return added;
}

// Moves to the first of the new photos, which were appended at the end: with 10 rows of which 3
// are new, that is row 7. With nothing added the row lies behind the last one and the selection
// stays.
void HNXPhotoManagerWidget::finishAdding(int added)
{
    // Must come before rowCount, which counts just the rows loaded so far.
    m_model->fetchAll();
    const int n = m_model->rowCount();
    m_model->submitAllLogged();
    // Stands before the selection, so a picture that the row change loads remains visible.
    clearPreview();
    setCurrentPhotoRow(n - added);
    if (tableViewImages->currentIndex().isValid())
        tableViewImages->scrollTo(tableViewImages->currentIndex(), QAbstractItemView::PositionAtCenter);
    if (!m_preview.isNull())
        pushButtonStartPhotoEditor->setEnabled(true);
}

// An empty choice adds nothing and does not mark the diary, but it still passes through
// finishAdding and so clears the preview.
void HNXPhotoManagerWidget::on_toolButtonAddImages_clicked()
{
    if (!m_document || !m_model)
        return;
    const QStringList paths = getOpenFileNamesRemembered(
        this, tr("Fotos auswählen"), QString(), tr("Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)"), nullptr,
        QFileDialog::Options(), FileDialogPurpose::ImageAddPath);
    QStringList captions;
    for (const QString &path : paths)
        captions << QFileInfo(path).fileName();
    if (addPhotoFiles(paths, captions) > 0)
        g_documentModified = true;
}

// Adds the pictures lying directly in a folder; subfolders are not searched. The sorted file names
// serve as captions too, so names and paths have the same order.
void HNXPhotoManagerWidget::on_toolButtonAddFolder_clicked()
{
    if (!m_document || !m_model)
        return;
    const QString folder = getExistingDirectoryRemembered(this, tr("Fotos-Ordner wählen"), QFileDialog::ShowDirsOnly,
                                                          FileDialogPurpose::ImageAddDirectoryPath);
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    QStringList names = dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                       QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.tif"),
                                       QStringLiteral("*.tiff")},
                                      QDir::Files, QDir::NoSort);
    // Name order, case-sensitive: B.jpg before a.jpg, IMG_10.jpg before IMG_9.jpg.
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    QStringList paths;
    for (const QString &name : qAsConst(names))
        paths << dir.filePath(name);
    // Adding is an edit of the diary however the photos came.
    if (addPhotoFiles(paths, names) > 0)
        g_documentModified = true;
}

// Source rows of the selection, ascending and without duplicates. The selection lists cells, so a
// row with several selected columns would appear several times without the check. Callers that
// delete or export go through the list from its end.
QList<int> HNXPhotoManagerWidget::selectedRows() const
{
    QList<int> rows;
    if (!tableViewImages->selectionModel() || !proxyModel)
        return rows;
    for (const QModelIndex &index : tableViewImages->selectionModel()->selectedIndexes()) {
        const int row = proxyModel->mapToSource(index).row();
        if (row >= 0 && !rows.contains(row))
            rows << row;
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Removes one photo row, lowers the picture counter of its defect and deletes the picture if
// nothing else shows it. False means that the row could not be removed from the diary. Rows behind
// the removed one may move up, so callers work from the highest row down.
bool HNXPhotoManagerWidget::removePhoto(int row)
{
    const int imageId = photoImageId(row);
    // Asked before the row is removed, so the count includes this row: 0 or 1 means no other photo
    // uses the picture. The -1 set for a missing id keeps the deletion below from running.
    const int usage = imageId > 0 ? HNXDocument::photoImageUsageCount(imageId) : -1;
    const int relation = m_model->value(row, kRelationId, Qt::EditRole).toInt();
    if (relation > 0) {
        // Photos with a relation are counted at the defect. The counter goes from 3 to 2 and stops
        // at 0.
        if (HNXSqlTableModel *defects = m_document->modelEntryDfcy(m_entryId)) {
            const int defectRow = defects->rowById(relation);
            if (defectRow >= 0) {
                const int count = defects->value(defectRow, kImageCnt, Qt::EditRole).toInt();
                defects->setValue(defectRow, kImageCnt, count > 1 ? count - 1 : 0);
            }
        }
    }
    m_model->removeRows(row, 1);
    // While the row stays in the diary its picture must stay too.
    if (!submitPhotos())
        return false;
    // A picture still shown by another photo row (of a copied report, say) stays.
    if (imageId > 0 && (usage == 0 || usage == 1))
        m_document->deleteImage(imageId);
    return true;
}

// Deletes the selected photos after a question, closes the gaps in pos and selects a row near the
// former current one. The Delete key comes here too.
void HNXPhotoManagerWidget::on_toolButtonRemoveImages_clicked()
{
    if (!m_model || !m_document)
        return;
    // Read before the deletion, while the current row can still be mapped to the source.
    const int r0 = tableViewImages->currentIndex().isValid() && proxyModel
                       ? proxyModel->mapToSource(tableViewImages->currentIndex()).row()
                       : -1;
    const QList<int> rows = selectedRows();
    const int n = rows.size();
    if (n == 0)
        return;
    const QString question =
        n == 1 ? tr("Sie haben 1 Bild zum Löschen ausgewählt.\nSoll dieses Bild tatsächlich gelöscht werden?")
               : tr("Sie haben %1 Bilder zum Löschen ausgewählt.\nSollen diese Bilder tatsächlich gelöscht werden?")
                     .arg(n);
    if (HNXPrompt::question(nullptr, tr("Bild löschen"), question, QMessageBox::Ok | QMessageBox::Abort) !=
        QMessageBox::Ok)
        return;
    setWaitCursor();
    // From the highest row down, so the lower row numbers in the list stay valid: removing 5 does
    // not move 2. The first failure ends the loop but not the method, and the cursor is restored
    // below.
    for (int i = rows.size() - 1; i >= 0; --i)
        if (!removePhoto(rows.at(i)))
            break;
    m_model->submitAllLogged();
    m_model->fetchAll();
    // Numbers the remaining photos from 1 without gaps: positions 1, 3, 4 become 1, 2, 3. Rows
    // whose number already fits are not touched and need no write.
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->value(row, kPos, Qt::EditRole).toInt() != row + 1)
            m_model->setValue(row, kPos, row + 1);
    m_model->submitAllLogged();
    // Goes up by the number of deleted photos, but not above row 1: current row 6 and 2 deletions
    // give row 4.
    const int t = qMax(1, r0 - n);
    setCurrentPhotoRow(t);
    if (tableViewImages->currentIndex().row() > 0)
        tableViewImages->scrollTo(tableViewImages->currentIndex(), QAbstractItemView::PositionAtCenter);
    clearPreview();
    // With 0 here, a click on the row that is already current loads its picture again.
    lastSelectedImageId = 0;
    setCurrentPhotoRow(t);
    restoreCursor();
    g_documentModified = true;
}

// Deletes the photos of the bound report after a question, the way removePhoto does it for one. If
// one cannot be removed, the loop stops and the rest stay.
void HNXPhotoManagerWidget::on_toolButtonRemoveAll_clicked()
{
    if (!m_model || !m_document)
        return;
    if (HNXPrompt::question(nullptr, tr("Alle Bilder löschen"), tr("Sollen tatsächlich ALLE Bilder gelöscht werden?"),
                            QMessageBox::Ok | QMessageBox::Abort) != QMessageBox::Ok)
        return;
    // Pending edits are written first, so that the deletion starts from what the diary holds.
    m_model->submitAllLogged();
    g_documentModified = true;
    // Without this, photos not loaded yet would be missed by the count below.
    m_model->fetchAll();
    const int n = m_model->rowCount();
    setWaitCursor();
    for (int row = n - 1; row >= 0; --row)
        if (!removePhoto(row))
            break;
    clearPreview();
    m_model->submitAllLogged();
    restoreCursor();
}

// Rotates the shown picture, stores it in the document and loads it again from there, so the
// preview shows what was stored. Without a shown picture nothing happens.
void HNXPhotoManagerWidget::rotatePreview(int degrees)
{
    if (m_preview.isNull() || m_previewImageId < 0 || !m_document)
        return;
    // The angles used are multiples of 90 degrees, where the fast transformation just moves pixels
    // and smoothing would gain nothing.
    m_preview = m_preview.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
    m_document->replaceImage(m_previewImageId, m_preview, false);
    // clearPreview sets the id to -1, so it is saved here and put back afterwards.
    const int imageId = m_previewImageId;
    clearPreview();
    m_previewImageId = imageId;
    loadAndShow(imageId);
    if (!m_preview.isNull() && m_previewImageId != -1)
        pushButtonStartPhotoEditor->setEnabled(true);
    // The picture in the diary changed.
    g_documentModified = true;
}

void HNXPhotoManagerWidget::slot_rotateImageLeft()
{
    // Positive angles turn clockwise in Qt's coordinates, so 270 is a quarter turn to the left.
    rotatePreview(270);
}

void HNXPhotoManagerWidget::slot_rotateImageRight()
{
    rotatePreview(90);
}

void HNXPhotoManagerWidget::slot_flipImage()
{
    rotatePreview(180);
}

void HNXPhotoManagerWidget::on_pushButtonEinstellungen_clicked()
{
    HNXFotoConfigDialog::run(this);
}

// Saves the sizes to the settings, which closeEvent and reject do not do. The window leaves the
// maximized state first, and accept then leads to actionSave.
void HNXPhotoManagerWidget::on_pushButtonOk_clicked()
{
    setWindowState(Qt::WindowNoState);
    saveSizes();
    accept();
}

void HNXPhotoManagerWidget::reject()
{
    // Goes straight to QDialog; its rejected signal runs actionSave, so Escape stores the photos
    // as well.
    QDialog::reject();
}

// Runs after OK and after Escape. It writes the pending changes and resets the preview, so the
// next showing starts without a remembered picture.
void HNXPhotoManagerWidget::actionSave()
{
    if (!m_document || !m_model || !proxyModel || m_entryId <= 0)
        return;
    lastSelectedImageId = 0;
    clearPreview();
    submitPhotos();
    // Sets the order for the next load of the model; the rows already loaded are not rearranged by
    // it.
    m_model->setSort(m_model->fieldIndex(kPos), Qt::AscendingOrder);
}

void HNXPhotoManagerWidget::keyPressEvent(QKeyEvent *event)
{
    // Delete asks before it removes something; other keys, Escape among them, go on to QDialog.
    if (event->key() == Qt::Key_Delete) {
        on_toolButtonRemoveImages_clicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

void HNXPhotoManagerWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fitColumnsToTable();
}

// QDialog's own handler, which would call reject, is not used here. The rejected signal therefore
// does not come, actionSave does not run, and the photos have to be submitted at this point.
void HNXPhotoManagerWidget::closeEvent(QCloseEvent *event)
{
    setWindowState(Qt::WindowNoState);
    submitPhotos();
    event->accept();
}

void HNXPhotoManagerWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu holds nothing but rotations, so without a shown picture it does not open.
    if (m_preview.isNull())
        return;
    QMenu menu(this);
    menu.addAction(tr("Bild um 90° nach links drehen"), this, &HNXPhotoManagerWidget::slot_rotateImageLeft);
    menu.addAction(tr("Bild um 90° nach rechts drehen"), this, &HNXPhotoManagerWidget::slot_rotateImageRight);
    menu.addAction(tr("Bild um 180° drehen"), this, &HNXPhotoManagerWidget::slot_flipImage);
    menu.exec(event->globalPos());
    event->accept();
}

// Prepares the dialog for each showing. Without a requested row it shows the hint about drag and
// drop; otherwise it selects the row left by setSelectedRow and shows its picture. The column
// sizes are loaded first and fitted to the table last.
void HNXPhotoManagerWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    loadSizes();
    clearPreview();
    if (selectedRow == -1) {
        showTipLabel();
        lastSelectedImageId = 0;
    } else {
        tipLabel->hide();
        // Pending changes are written before the row is looked up, so that the submit does not
        // disturb the new selection.
        if (m_model)
            m_model->submitAllLogged();
        setCurrentPhotoRow(selectedRow);
        tableViewImages->scrollTo(tableViewImages->currentIndex(), QAbstractItemView::PositionAtCenter);
        clearPreview();
        // Loads the picture after the clearing above, and does so even when lastSelectedImageId
        // already names it.
        slotReselectRows(selectedRow, 1);
        setCurrentPhotoRow(selectedRow);
        // The request counts for one showing; the next one without setSelectedRow shows the hint
        // again.
        selectedRow = -1;
    }
    pushButtonStartPhotoEditor->setEnabled(!m_preview.isNull());
    // moveSection works on visible positions, so a second call would move a different column. The
    // flag limits it to one move until another document is opened.
    if (m_category == 2 && columnMovePending && m_model) {
        tableViewImages->horizontalHeader()->moveSection(9, 6);
        tableViewImages->adjustColumnWidths();
        columnMovePending = false;
        captureSizes();
    }
    fitColumnsToTable();
}

// Sizes of the photo table: remembered per group of categories, scaled with the dialog.

void HNXPhotoManagerWidget::captureSizes()
{
    QAbstractItemModel *model = tableViewImages->model();
    if (!model)
        return;
    if (model->columnCount() > 0) {
        QList<int> &widths = widthList();
        widths.clear();
        for (int c = 0; c < model->columnCount(); ++c)
            widths << tableViewImages->columnWidth(c);
    }
    if (model->rowCount() > 0) {
        QList<int> &heights = heightList();
        heights.clear();
        for (int r = 0; r < model->rowCount(); ++r)
            heights << tableViewImages->rowHeight(r);
    }
}

void HNXPhotoManagerWidget::applySizes()
{
    QAbstractItemModel *model = tableViewImages->model();
    if (!model)
        return;
    const QList<int> widths = widthList();
    const QList<int> heights = heightList();
    // Setting a width would otherwise signal a resize, and saveResizedSizes would overwrite the
    // list with a half-applied state.
    const QSignalBlocker blocker(tableViewImages->horizontalHeader());
    // The list can be longer or shorter than the table, for instance after photos were added; the
    // surplus is left alone.
    for (int c = 0; c < qMin(model->columnCount(), widths.size()); ++c)
        tableViewImages->setColumnWidth(c, widths.at(c));
    for (int r = 0; r < qMin(model->rowCount(), heights.size()); ++r)
        tableViewImages->setRowHeight(r, heights.at(r));
}

// Reads the stored sizes and applies them. Defect photos have settings of their own because their
// table shows other columns. Where nothing is stored, the list keeps what it holds.
void HNXPhotoManagerWidget::loadSizes()
{
    const HNXSetting &widthKey =
        m_category == 2 ? HNXSettingKeys::imageManagerColumnsDfcy : HNXSettingKeys::imageManagerColumns;
    const HNXSetting &heightKey =
        m_category == 2 ? HNXSettingKeys::imageManagerRowsDfcy : HNXSettingKeys::imageManagerRows;
    // Only widths the user left stand instead of the column rules: what the table held before its
    // first showing are its default widths, which would give every column the same width.
    if (widthKey.exists()) {
        widthList() = stringListToIntList(widthKey.toStringList());
        if (!widthList().isEmpty())
            tableViewImages->keepColumnWidths();
    }
    if (heightKey.exists())
        heightList() = stringListToIntList(heightKey.toStringList());
    applySizes();
}

// Takes the sizes from the table first, so the settings receive what the user sees. The choice of
// keys must match the one in loadSizes.
void HNXPhotoManagerWidget::saveSizes()
{
    captureSizes();
    const HNXSetting &widthKey =
        m_category == 2 ? HNXSettingKeys::imageManagerColumnsDfcy : HNXSettingKeys::imageManagerColumns;
    const HNXSetting &heightKey =
        m_category == 2 ? HNXSettingKeys::imageManagerRowsDfcy : HNXSettingKeys::imageManagerRows;
    widthKey.setValue(intListToStringList(widthList()));
    heightKey.setValue(intListToStringList(heightList()));
}

// Follows a column the user drags and also the widths set by fitColumnsToTable; the remembered
// list thus changes during such a call.
void HNXPhotoManagerWidget::saveResizedSizes(int, int, int)
{
    if (m_model)
        captureSizes();
}

// 70 pixels, or what the date column's title or a date in the language's short form needs (some
// languages show the year with four digits) in the desktop's font.
int HNXPhotoManagerWidget::dateColumnWidth() const
{
    // A date with two digits in both day and month, so that shorter dates fit as well.
    const QString widest = QLocale().toString(QDate(2024, 12, 28), QLocale::ShortFormat);
    const int margins =
        2 * (tableViewImages->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tableViewImages) + 1);
    int width = qMax(70, tableViewImages->fontMetrics().horizontalAdvance(widest) + margins + 1);
    // The title is measured through the header, which needs the column number from the model;
    // without one, just the date text counts.
    if (m_model)
        width = qMax(width,
                     tableViewImages->horizontalHeader()->sectionSizeHint(m_model->fieldIndex(QStringLiteral("date"))));
    return width;
}

// Scales the columns in proportion so that together they fill the table. Widths 100, 200 and 100
// in a table with 600 pixels of room give the factor 1.5 and become 150, 300 and 150. It runs on
// showing and on resizing, and fits the picture or the hint to the new size as well.
void HNXPhotoManagerWidget::fitColumnsToTable()
{
    QAbstractItemModel *model = tableViewImages->model();
    if (!model)
        return;
    QList<int> &widths = widthList();
    if (m_category == 2) {
        // In the defect table the second last entry gets the date width before the sum is formed,
        // so the scaling starts from a readable date column.
        if (widths.size() >= 2)
            widths[widths.size() - 2] = dateColumnWidth();
    } else {
        tableViewImages->horizontalHeader()->setStretchLastSection(false);
    }
    // Nothing remembered yet: start from the widths the table has now.
    if (widths.isEmpty())
        captureSizes();
    const int n = model->columnCount();
    if (n < 1)
        return;
    const int count = qMin(n, widths.size());
    int old = 0;
    for (int i = 0; i < count; ++i)
        old += widths.at(i);
    // Guards the division below, for example when the recorded columns are hidden and have width
    // 0.
    if (old == 0)
        return;
    // The room left for the columns. The scroll bar is subtracted whether or not it is visible.
    const int tableWidth = tableViewImages->width() - tableViewImages->verticalHeader()->width() -
                           tableViewImages->verticalScrollBar()->width() - 2;
    const double factor = double(tableWidth) / old;
    int sum = 0;
    // A copy is needed: setColumnWidth signals a resize, saveResizedSizes then refills the list
    // behind the reference, and the later columns would be scaled from changed values.
    const QList<int> scaled = widths;
    for (int i = 0; i < count; ++i) {
        // Adding 0.5 before the cut rounds to the nearest pixel: 33.6 becomes 34.
        const int width = int(scaled.at(i) * factor + 0.5);
        tableViewImages->setColumnWidth(i, width);
        sum += width;
    }
    captureSizes();
    qCDebug(lcMedia) << "photo table widths:" << old << "->" << sum << "of" << tableWidth;
    if (!m_preview.isNull())
        graphicsViewImage->fitInView(m_preview.rect(), Qt::KeepAspectRatio);
    else if (tipLabel->isVisible())
        tipLabel->resize(graphicsViewImage->size());
}

// Export of the selected photos

QString HNXPhotoManagerWidget::readExportFolder(const QString &defaultFolder)
{
    QString fallback = defaultFolder;
    if (fallback.isEmpty())
        fallback =
            HNXSettingKeys::currentDirectory.exists() ? HNXSettingKeys::currentDirectory.toString() : QDir::homePath();
    const QString folder =
        HNXSettingKeys::imageExportPath.exists() ? HNXSettingKeys::imageExportPath.toString() : fallback;
    return QDir::toNativeSeparators(folder);
}

void HNXPhotoManagerWidget::writeExportFolder(const QString &folder)
{
    // An empty path does not replace the remembered folder.
    if (!folder.isEmpty())
        HNXSettingKeys::imageExportPath.setValue(folder);
}

// Name without extension for one source row. Number and user id come from the bound report and
// stay empty when there is no document or report model.
QString HNXPhotoManagerWidget::exportFileName(const QString &diaryPath, int row) const
{
    QString number;
    QString userId;
    if (m_document && m_document->modelEntryAll()) {
        number = m_document->modelEntryAll()->valueById(m_entryId, QStringLiteral("number"), Qt::EditRole).toString();
        userId = m_document->modelEntryAll()->valueById(m_entryId, QStringLiteral("user_id"), Qt::EditRole).toString();
    }
    // The id of the photo row, not of the picture: two photos that share one picture still get
    // different names.
    const int photoId = m_model ? m_model->value(row, QStringLiteral("id"), Qt::EditRole).toInt() : 0;
    return HNXImageExportName::fileName(diaryPath, number, userId, photoId, m_category);
}

// Appends the suffix of the chosen filter if the name lacks it and asks before an existing file is
// replaced. An empty result means that the user declined; with an unknown filter the name is
// returned unchanged.
QString HNXPhotoManagerWidget::completeExportFileName(const QString &fileName, const QString &selectedFilter)
{
    static const char *const filters[][2] = {{"Portable Network Graphics (*.png)", "png"},
                                             {"Joint Photographic Experts Group (*.jpg)", "jpg"},
                                             {"Tagged Image File (*.tif)", "tif"},
                                             {"Windows Bitmap (*.bmp)", "bmp"}};
    for (const auto &filter : filters) {
        if (selectedFilter != QLatin1String(filter[0]))
            continue;
        const QString suffix = QLatin1String(filter[1]);
        // The comparison is exact: "a.png" stays, while "a.jpg" under the PNG filter becomes
        // "a.jpg.png" and "A.PNG" becomes "A.PNG.png".
        if (QFileInfo(fileName).suffix() == suffix)
            return fileName;
        // The completed name is not the one that came from the file dialog, so an existing file
        // under it has to be asked about here.
        const QString completed = fileName + QLatin1Char('.') + suffix;
        // Only a file of the user's own is offered for replacing; anything else under the name
        // (a link, even one to nothing) is refused by the export with words of its own.
        if (!HNXOutputFile(completed).holdsOwnFile())
            return completed;
        const int answer = HNXPrompt::custom(this, QMessageBox::Warning, tr("Bilder Export"),
                                             tr("Die Datei\n%1\nexistiert bereits.\n").arg(completed),
                                             {tr("Datei ersetzen"), tr("Abbrechen")}, 0, 1);
        return answer == 0 ? completed : QString();
    }
    return fileName;
}

// The reason is added below the file name just when the writer supplied one.
QString HNXPhotoManagerWidget::exportErrorText(const QString &file, const QString &why)
{
    const QString head = tr("Fehler beim Export der Datei\n%1").arg(file);
    return why.isEmpty() ? head : head + QStringLiteral("\n\n") + why;
}

// Exports the selected photos. A single one goes through a save dialog with a free file name; for
// several the user picks a format and a folder, and the names are built by exportFileName. A photo
// that fails is reported, and the others go on.
void HNXPhotoManagerWidget::on_toolButtonExportImages_clicked()
{
    if (!m_document || !m_model)
        return;
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        HNXPrompt::warning(this, tr("Bilder Export"), tr("Sie haben kein Bild ausgewählt!"));
        return;
    }
    const QString diaryPath = m_document->filepath();
    const QString diaryFolder = QFileInfo(diaryPath).absolutePath();
    if (rows.size() == 1) {
        const int row = rows.first();
        const QString proposal = readExportFolder(diaryFolder) + QLatin1Char('/') + exportFileName(diaryPath, row);
        QString chosenFilter;
        const QString result =
            getSaveFileNameRemembered(this, tr("Bild exportieren"), proposal, QString::fromLatin1(kExportFilters),
                                      &chosenFilter, QFileDialog::Options(), FileDialogPurpose::None);
        if (result.isEmpty())
            return;
        const QString file = completeExportFileName(result, chosenFilter);
        if (file.isEmpty())
            return;
        // Remembered before the write, so the folder is proposed next time even if this export
        // fails.
        writeExportFolder(QFileInfo(file).absolutePath());
        QString why;
        if (m_document->saveImageToFile(photoImageId(row), file, &why) != 0)
            HNXPrompt::critical(this, tr("Bilder Export"), exportErrorText(file, why));
        return;
    }

    HNXImageFileFormatDialog formatDialog(this);
    // The result is not looked at: Escape leaves the format at PNG, and the export continues with
    // the folder question, where an empty answer ends it.
    formatDialog.exec();
    const QString extension = HNXImageExportName::extension(formatDialog.fileFormat());
    const QString start = readExportFolder(diaryFolder);
    const QString chosen = getExistingDirectoryRememberedNamed(this, tr("Export-Ordner wählen"), start,
                                                               QFileDialog::ShowDirsOnly, FileDialogPurpose::None);
    if (chosen.isEmpty())
        return;
    const QString folder = QDir::fromNativeSeparators(chosen);
    writeExportFolder(folder);
    setWaitCursor();
    // Answers given for the remaining files. With replaceAll the question is skipped and files are
    // overwritten; with keepAll existing files are skipped, while new ones are still written.
    bool replaceAll = false;
    bool keepAll = false;
    int exported = 0;
    for (int i = rows.size() - 1; i >= 0; --i) {
        const int row = rows.at(i);
        const QString name = exportFileName(diaryPath, row);
        // The extension is appended before the check, so the name examined is the one that is
        // written. An empty target means that it would not lie directly in the folder.
        const QString target = HNXImageExportName::targetInside(folder, name + extension);
        if (target.isEmpty()) {
            // The wait cursor is lifted around each message and set again afterwards, so that the
            // calls stay in pairs on each path through the loop.
            restoreCursor();
            HNXPrompt::critical(this, tr("Bilder Export"),
                                tr("Fehler beim Export der Datei\n%1").arg(name + extension));
            setWaitCursor();
            continue;
        }
        if (!replaceAll && HNXOutputFile(target).holdsOwnFile()) {
            if (keepAll)
                continue;
            restoreCursor();
            HNXFileExistsDialog question(
                this, tr("Bilder Export"),
                tr("Es existiert bereits eine Datei\n%1\nim Zielordner.\nMöchten Sie die Datei ersetzen?").arg(name));
            const int answer = question.exec();
            setWaitCursor();
            if (answer == QDialog::Accepted) {
                replaceAll = question.applyToAll();
            } else if (answer == QDialog::Rejected) {
                keepAll = question.applyToAll();
                continue;
            }
        }
        QString why;
        // Anything but 0 is a failure; the photo is then not counted, and the loop goes on with
        // the next one.
        if (m_document->saveImageToFile(photoImageId(row), target, &why) != 0) {
            restoreCursor();
            HNXPrompt::critical(this, tr("Bilder Export"), exportErrorText(target, why));
            setWaitCursor();
            continue;
        }
        ++exported;
    }
    restoreCursor();
    // Skipped and failed photos are not part of the number shown: 5 selected, 1 kept and 1 failed
    // give 3.
    HNXPrompt::information(this, tr("Bilder Export"),
                           exported == 0 ? tr("Es wurden keine Bilder exportiert.")
                                         : tr("%1 Bilder wurden exportiert.").arg(exported));
}
