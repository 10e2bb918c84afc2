/*
 * Adds drawing to the diary: new sketches for the current entry, and changes to pictures already
 * shown in a photo panel. connectSketches ties the buttons to newSketch, editPhoto and the size
 * dialog, so it needs the entry widget and the panels to have been created before it runs. Both
 * drawing methods open the same modal image editor and touch the display only after it was
 * accepted. The category number 1 to 3 links a sketch button, a photo model and a photo panel, and
 * these assignments must stay in step.
 */
#include "hnxmainwindow.h"

#include "hnxdocument.h"
#include "hnximageeditorwidget.h"
#include "hnxphotomanagerwidget.h"
#include "hnxsketchsizedialog.h"
#include "hnxsqltablemodel.h"

#include <QPushButton>

void HNXMainWindow::connectSketches()
{
    // The position gives the category: index 0 is category 1, so "pushButtonSketch3" starts
    // newSketch(3). A button that is not found is skipped.
    const char *const buttons[] = {"pushButtonSketch1", "pushButtonSketch2", "pushButtonSketch3"};
    for (int category = 1; category <= 3; ++category)
        if (auto *button = ui.widgetEntry->findChild<QPushButton *>(QLatin1String(buttons[category - 1])))
            connect(button, &QPushButton::clicked, this, [this, category] { newSketch(category); });

    connect(ui.actionSettingsSketchSize, &QAction::triggered, this, [this] {
        HNXSketchSizeDialog dialog(this);
        dialog.exec();
    });

    // Every photo panel offers drawing on its picture and the sketch size.
    for (HNXImageManagerWidget *panel : {imageManagerProgress, imageManagerDfcy, imageManagerObstruction,
                                         imageManagerMeasures, imageManagerMaterials}) {
        // A panel may not exist, and the list is walked without assuming that it does.
        if (!panel)
            continue;
        if (auto *edit = panel->findChild<QPushButton *>(QStringLiteral("pushButtonStartPhotoEditor"))) {
            edit->show();
            connect(edit, &QPushButton::clicked, this, [this, panel] { editPhoto(panel); });
        }
        if (auto *size = panel->findChild<QPushButton *>(QStringLiteral("pushButtonSketchSize"))) {
            size->show();
            // The panel is both context and parent here, so the connection ends with the panel and
            // the dialog opens over it.
            connect(size, &QPushButton::clicked, panel, [panel] {
                HNXSketchSizeDialog dialog(panel);
                dialog.exec();
            });
        }
    }
}

void HNXMainWindow::newSketch(int category)
{
    // An id of 0 or below means there is no stored entry to which a sketch could belong.
    const int entryId = ui.widgetEntry->currentEntryId();
    if (!document || entryId <= 0)
        return;
    const QSize size = HNXSketchSizeDialog::storedSize();
    QPixmap picture(size);
    picture.fill(Qt::white);
    // -1 says that no stored image exists yet, so the entry and category are passed along.
    // editPhoto does the reverse: it passes the image's id and leaves both at 0.
    HNXImageEditorWidget editor(document, -1, entryId, picture, category, this);
    if (editor.exec() != QDialog::Accepted || editor.newImageId() == -1)
        return;
    HNXSqlTableModel *model = category == 1   ? document->modelEntryPhoto1(entryId)
                              : category == 2 ? document->modelEntryPhoto2(entryId)
                                              : document->modelEntryPhoto3(entryId);
    // The editor returns an image id, but the panel is addressed by row, so the model is searched
    // for the row whose photo_image_id matches. With a null model the loop does not start and row
    // stays -1.
    int row = -1;
    for (int r = 0; model && r < model->rowCount(); ++r)
        if (model->value(r, QStringLiteral("photo_image_id"), Qt::EditRole).toInt() == editor.newImageId())
            row = r;
    if (row == -1)
        return;
    displayPhotos(category == 1   ? imageManagerProgress
                  : category == 2 ? imageManagerDfcy
                                  : imageManagerObstruction,
                  row);
}

void HNXMainWindow::editPhoto(HNXImageManagerWidget *panel)
{
    // Only photo managers have a preview image. For another kind of panel the cast gives null and
    // the click does nothing.
    auto *photos = qobject_cast<HNXPhotoManagerWidget *>(panel);
    if (!photos || !document || photos->previewImageId() == -1)
        return;
    HNXImageEditorWidget editor(document, photos->previewImageId(), 0, document->imagePixmap(photos->previewImageId()),
                                0, photos);
    // The picture was changed under its existing id, so the panel only has to load its preview
    // again.
    if (editor.exec() == QDialog::Accepted)
        photos->reloadPreview();
}
