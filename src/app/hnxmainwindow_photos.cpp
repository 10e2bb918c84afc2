/*
 * Opens the photo panels of the report form and exports the photos of chosen reports as image
 * files. The panels are tied to the document and to the form's current row, and each numbered
 * display signal leads to one of them through a shared routine. An export starts with a selector
 * dialog that supplies reports, categories, folder and format. One SQL condition then serves both
 * to count the photos for the progress bar and to fetch them. Each photo gets a name, a check for
 * an existing file and its own error message, so one failure doesn't end the run.
 */
#include "hnxmainwindow.h"

#include "hnxdocument.h"
#include "hnxfileexistsdialog.h"
#include "hnxhelpers.h"
#include "hnximageexportname.h"
#include "hnximageexportselectordialog.h"
#include "hnxoutputfile.h"
#include "hnxphotomanagerwidget.h"
#include "hnxprompt.h"

#include <QApplication>
#include <QBitArray>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSqlError>
#include <QSqlQuery>

// The lambda captures nothing, so the registered creator doesn't depend on this window staying
// alive.
void HNXMainWindow::installPhotoManager()
{
    HNXImageManagerWidget::setCreator([](int category, QWidget *parent) -> HNXImageManagerWidget * {
        return new HNXPhotoManagerWidget(category, parent);
    });
}

// The document, the form and the five panels must exist before this runs, since connect() needs
// both ends. A second call would connect everything twice.
void HNXMainWindow::connectPhotoPanels()
{
    for (HNXImageManagerWidget *panel :
         {imageManagerDfcy, imageManagerProgress, imageManagerObstruction, imageManagerMeasures, imageManagerMaterials})
        connect(document, &HNXDocument::documentClosed, panel, &HNXImageManagerWidget::slotDocumentClosed);
    for (HNXImageManagerWidget *panel :
         {imageManagerProgress, imageManagerDfcy, imageManagerObstruction, imageManagerMeasures, imageManagerMaterials})
        connect(ui.widgetEntry, &HNXEntryWidget::currentRowChanged, panel,
                &HNXImageManagerWidget::slot_entryWidget_currentRowChanged);
}

// Row -1 opens the panel with its image table shown; another row is selected before the panel
// opens. A null panel is ignored.
void HNXMainWindow::displayPhotos(HNXImageManagerWidget *panel, int row)
{
    if (!panel)
        return;
    if (row == -1) {
        // The table is found by its object name, so renaming it in the form would make this step
        // drop out without a compile error.
        if (auto *table = panel->findChild<QWidget *>(QStringLiteral("tableViewImages")))
            table->setVisible(true);
    } else {
        panel->setSelectedRow(row);
    }
    panel->exec();
}

// The signal number picks the panel: 1 progress, 2 dfcy, 3 obstruction, 4 measures, 5 materials.
// The slot names follow Qt's on_object_signal pattern, by which generated form code connects them,
// so a rename can lose the connection unnoticed.
void HNXMainWindow::on_widgetEntry_displayPhotos1(int row)
{
    displayPhotos(imageManagerProgress, row);
}

void HNXMainWindow::on_widgetEntry_displayPhotos2(int row)
{
    displayPhotos(imageManagerDfcy, row);
}

void HNXMainWindow::on_widgetEntry_displayPhotos3(int row)
{
    displayPhotos(imageManagerObstruction, row);
}

void HNXMainWindow::on_widgetEntry_displayPhotos4(int row)
{
    displayPhotos(imageManagerMeasures, row);
}

void HNXMainWindow::on_widgetEntry_displayPhotos5(int row)
{
    displayPhotos(imageManagerMaterials, row);
}

// A cancelled dialog, or one without reports, categories or a folder, ends the command without a
// message.
void HNXMainWindow::on_actionImagesExport_triggered()
{
    if (!document || !document->isValid())
        return;
    HNXImageExportSelectorDialog selector(this);
    selector.setDocument(document);
    if (selector.exec() != QDialog::Accepted)
        return;
    const QList<int> ids = selector.entryIds();
    if (ids.isEmpty())
        return;
    const QBitArray categories = selector.categories();
    if (categories.count(true) == 0)
        return;
    const QString folder = selector.exportFolder();
    if (folder.isEmpty())
        return;
    exportImages(ids, categories, folder, selector.fileFormat());
}

// Returns the number of files written, which is 0 when no report or category is given. After a
// cancel it counts the files written until then.
int HNXMainWindow::exportImages(const QList<int> &entryIds, const QBitArray &categories, const QString &folder,
                                int fileFormat)
{
    const QString extension = HNXImageExportName::extension(fileFormat);
    // Both lists are numbers of our own making, never text from outside.
    QStringList idTexts;
    for (int id : entryIds)
        idTexts << QString::number(id);
    QStringList typeTexts;
    // Bit n stands for photo type n + 1: bits 0 and 3 give the types "1,4". Bits from 5 upwards
    // are ignored.
    for (int bit = 0; bit < categories.size() && bit < 5; ++bit)
        if (categories.testBit(bit))
            typeTexts << QString::number(bit + 1);
    if (idTexts.isEmpty() || typeTexts.isEmpty())
        return 0;
    const QString condition =
        QStringLiteral("FROM entry JOIN entry_photo ON entry.id = entry_photo.entry_id WHERE entry.id IN (%1) AND "
                       "entry_photo.type IN (%2)")
            .arg(idTexts.join(QLatin1Char(',')), typeTexts.join(QLatin1Char(',')));

    // The total feeds only the progress bar, so a failed count becomes 0 and the export still
    // runs.
    QSqlQuery count(HNXDocument::database());
    const int total =
        count.exec(QStringLiteral("SELECT COUNT(*) as cnt ") + condition + QLatin1Char(';')) && count.next()
            ? count.value(0).toInt()
            : 0;

    QProgressDialog progress(tr("Bilder werden exportiert..."), tr("Abbrechen"), 0, total, this,
                             Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    progress.setWindowTitle(tr("Bilder Export"));
    progress.setValue(0);

    QSqlQuery photos(HNXDocument::database());
    // The loop reads the columns by position, so the order here is tied to the value() calls
    // below.
    const bool ran = photos.exec(QStringLiteral("SELECT entry.number, entry.user_id, entry_photo.id, "
                                                "entry_photo.entry_id, entry_photo.type, entry_photo.photo_image_id ") +
                                 condition);
    bool replaceAll = false;
    bool keepAll = false;
    bool anyRow = false;
    int exported = 0;
    while (ran && photos.next()) {
        anyRow = true;
        const QString name = HNXImageExportName::fileName(document->filepath(), photos.value(0).toString().trimmed(),
                                                          photos.value(1).toString().trimmed(), photos.value(2).toInt(),
                                                          photos.value(4).toInt());
        // An empty result means there is no usable target in the folder. The photo is reported and
        // skipped, and the loop goes on.
        const QString path = HNXImageExportName::targetInside(folder, name + extension);
        if (path.isEmpty()) {
            HNXPrompt::critical(this, tr("Bilder Export"),
                                tr("Fehler beim Export der Datei\n%1").arg(name + extension));
            progress.setValue(progress.value() + 1);
            continue;
        }
        // Once the user has chosen to replace all, existing files are no longer looked for. After
        // "keep all" the check still runs, because photos without a file must still be exported.
        if (!replaceAll && HNXOutputFile(path).holdsOwnFile()) {
            if (keepAll)
                continue;
            // A progress dialog appears only after a delay, so the question belongs to it when it
            // is visible and to the main window otherwise.
            HNXFileExistsDialog question(
                progress.isVisible() ? static_cast<QWidget *>(&progress) : this, tr("Bilder Export"),
                tr("Es existiert bereits eine Datei\n%1\nim Zielordner.\nMöchten Sie die Datei ersetzen?").arg(name));
            // Without "apply to all" the answer holds for this file alone and the next existing
            // file asks again.
            if (question.exec() == QDialog::Accepted) {
                replaceAll = question.applyToAll();
            } else {
                keepAll = question.applyToAll();
                progress.setValue(progress.value() + 1);
                continue;
            }
        }
        // A photo without an image id is passed on as -1, since toInt() would turn null into 0.
        const QVariant imageId = photos.value(5);
        QString why;
        if (document->saveImageToFile(imageId.isNull() ? -1 : imageId.toInt(), path, &why) != 0)
            HNXPrompt::critical(this, tr("Bilder Export"), HNXPhotoManagerWidget::exportErrorText(path, why));
        else
            ++exported;
        progress.setValue(progress.value() + 1);
        // Lets the click on the cancel button arrive, which wasCanceled() then reports.
        QApplication::processEvents();
        if (progress.wasCanceled())
            break;
    }
    progress.setValue(progress.maximum());
    // Tells an empty selection from one whose photos were all kept or failed: anyRow is set by the
    // first row, exported only by a written file.
    if (ran) {
        HNXPrompt::information(this, tr("Bilder Export"),
                               !anyRow        ? tr("Die Auswahl enthielt keine Bilder.")
                               : exported > 0 ? tr("%1 Bilder wurden exportiert.").arg(exported)
                                              : tr("Es wurden keine Bilder exportiert."));
    }
    // Covers a query that failed to start as well as one that broke off while fetching rows.
    if (photos.lastError().isValid())
        showSqlError(photos.lastError(), QStringLiteral("HNXMainWindow"),
                     QStringLiteral("on_actionImagesExport_triggered"), __LINE__);
    return exported;
}
