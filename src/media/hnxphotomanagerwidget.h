#pragma once

#include "hnximagemanagerwidget.h"

#include <QDateTime>
#include <QList>
#include <QPixmap>
#include <QPointer>

class HNXTableView;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QToolButton;

// The photo manager of one photo category of one daily report: the photos in a table beside a
// preview; add from files or a folder, remove, rotate, reorder by drag and drop, export.
// It takes the place of the plain photo list wherever the program opens photos.
class HNXPhotoManagerWidget : public HNXImageManagerWidget
{
    Q_OBJECT

public:
    HNXPhotoManagerWidget(int category, QWidget *parent);
    ~HNXPhotoManagerWidget() override;

    int photoCount() const override;
    HNXTableView *tableView() const { return tableViewImages; }
    int previewImageId() const { return m_previewImageId; }
    // Shows the previewed picture again as the document now holds it (after it was drawn on).
    void reloadPreview()
    {
        if (m_previewImageId != -1)
            loadAndShow(m_previewImageId);
    }
    bool hasPreview() const { return !m_preview.isNull(); }

    // The export file name (without extension) of the photo in a row of the photo model.
    QString exportFileName(const QString &diaryPath, int row) const;
    // The name completed by the extension of the chosen filter; empty when an overwrite is declined.
    QString completeExportFileName(const QString &fileName, const QString &selectedFilter);
    static QString readExportFolder(const QString &defaultFolder);
    // The box text of an export that wrote nothing under file; why: what lay in the way.
    static QString exportErrorText(const QString &file, const QString &why);
    static void writeExportFolder(const QString &folder);
    static QDateTime exifDateTimeOriginal(const QString &path);

    // Adds the picture files in the given order with the given captions; files that are no
    // pictures are skipped and named in one message afterwards. Returns the photos added.
    int addPhotoFiles(const QStringList &paths, const QStringList &captions);

public slots:
    void slotDocumentOpened(HNXDocument *document) override;
    void slotDocumentClosed(HNXDocument *document) override;
    void setEntry(int category, int entryId) override;
    void slot_entryWidget_currentRowChanged(int row) override;
    void setSelectedRow(int row) override;

    void on_toolButtonAddImages_clicked();
    void on_toolButtonAddFolder_clicked();
    void on_toolButtonRemoveImages_clicked();
    void on_toolButtonRemoveAll_clicked();
    void on_toolButtonExportImages_clicked();
    void on_tableViewImages_clicked(const QModelIndex &index);
    void rowChanged(const QModelIndex &current, const QModelIndex &previous);
    void on_pushButtonEinstellungen_clicked();
    void on_pushButtonOk_clicked();
    void slot_rotateImageLeft();
    void slot_rotateImageRight();
    void slot_flipImage();
    void slotScroll2Row(int row, int col);
    void slotReselectRows(int row, int cnt);
    void update_header();
    void actionSave();
    void saveResizedSizes(int logicalIndex, int oldSize, int newSize);
    void reject() override;
    void markModified();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setupUi();
    void unbind();
    void clearPreview();
    void setCurrentPhotoRow(int row);
    void showPicture(const QPixmap &picture, int imageId);
    void loadAndShow(int imageId);
    void showTipLabel();
    void rotatePreview(int degrees);
    // False (and told) when the diary refused the removal; the picture then stays.
    bool removePhoto(int row);
    // Stores the pending edits of the photo rows; a refusal is told and the edits stay pending.
    bool submitPhotos();
    QList<int> selectedRows() const;
    int photoImageId(int row) const;
    void finishAdding(int added);

    // Column widths and row heights, remembered apart for the defect photos.
    int dateColumnWidth() const;
    QList<int> &widthList() { return m_category == 2 ? columnWidthsDfcy : columnWidths; }
    QList<int> &heightList() { return m_category == 2 ? rowHeightsDfcy : rowHeights; }
    void captureSizes();
    void applySizes();
    void loadSizes();
    void saveSizes();
    void fitColumnsToTable();

    HNXTableView *tableViewImages = nullptr;
    QGraphicsView *graphicsViewImage = nullptr;
    QToolButton *toolButtonAddImages = nullptr;
    QToolButton *toolButtonAddFolder = nullptr;
    QToolButton *toolButtonRemoveImages = nullptr;
    QToolButton *toolButtonRemoveAll = nullptr;
    QToolButton *toolButtonExportImages = nullptr;
    QPushButton *pushButtonStartPhotoEditor = nullptr;
    QPushButton *pushButtonEinstellungen = nullptr;
    QPushButton *pushButtonSketchSize = nullptr;
    QPushButton *pushButtonOk = nullptr;
    QLabel *tipLabel = nullptr;
    QGraphicsScene *scene = nullptr;

    QPointer<QSortFilterProxyModel> proxyModel;
    QPixmap m_preview;
    int m_previewImageId = -1;
    int lastSelectedImageId = 0;
    int selectedRow = -1;

    QList<int> columnWidths;
    QList<int> rowHeights;
    QList<int> columnWidthsDfcy;
    QList<int> rowHeightsDfcy;
    bool columnMovePending = true;
};
