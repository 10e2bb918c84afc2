/*
 * Shows the photo album of the open diary and starts the upload of photos from chosen reports. The
 * upload collects report ids first: a sole report is taken without asking, otherwise the user
 * selects. It then adds up the rows of the five photo models of each id and opens the upload
 * dialog if the sum is above zero. With no photos, a warning is worded by how the reports were
 * chosen.
 */
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxmainwindow.h"
#include "hnxphotoalbumdialog.h"
#include "hnxphotoalbumuploaddialog.h"
#include "hnxprompt.h"
#include "hnxsqltablemodel.h"

void HNXMainWindow::on_actionViewPhotoAlbum_triggered()
{
    if (!document || !document->isValid())
        return;
    HNXPhotoAlbumDialog dialog(this, document);
    dialog.exec();
}

void HNXMainWindow::on_actionUploadPhotoAlbum_triggered()
{
    if (!document || !document->isValid())
        return;
    HNXAllEntryTableModel *all = document->modelEntryAll();
    if (!all)
        return;
    // Rows are fetched first because an SQL model may count just those loaded so far; a partial
    // count could misjudge the case of a single report.
    all->fetchAll();
    const int reports = all->rowCount();
    QList<int> ids;
    if (reports == 1) {
        ids << all->value(0, QStringLiteral("id"), Qt::EditRole).toInt();
    } else {
        const int result = selectEntries(ids, 1,
                                         tr("Bitte wählen Sie hier die Bauberichte aus, deren Fotos in das "
                                            "Fotoalbum übernommen werden sollen."),
                                         true, nullptr, nullptr);
        if (result == -1) {
            warnNoReportSelected(tr("Fotoalbum hochladen"));
            return;
        }
        // A result of 1 goes on with the chosen ids; -1 was reported above, and other results end
        // the command without a message.
        if (result != 1)
            return;
    }
    int photos = 0;
    for (const int id : qAsConst(ids)) {
        const QList<HNXSqlTableModel *> models{document->modelEntryPhoto1(id), document->modelEntryPhoto2(id),
                                               document->modelEntryPhoto3(id), document->modelEntryPhoto4(id),
                                               document->modelEntryPhoto5(id)};
        for (HNXSqlTableModel *model : models) {
            if (!model)
                continue;
            model->fetchAll();
            photos += model->rowCount();
        }
    }
    if (photos > 0) {
        HNXPhotoAlbumUploadDialog dialog(this, document, ids);
        dialog.exec();
        return;
    }
    QString text;
    if (reports == 1)
        text = tr("Der Bautagesbericht enthält keine Fotos!");
    else if (ids.size() == 1)
        text = tr("Der ausgewählte Bautagesbericht enthält keine Fotos!");
    else
        text = tr("Die ausgewählten Bautagesberichte enthalten keine Fotos!");
    HNXPrompt::warning(this, tr("Fotoalbum hochladen"), text);
}
