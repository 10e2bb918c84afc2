/*
 * Chooses between recording dialog and player for one report. The model supplies the dictation's
 * id and the store confirms that it still exists; failing either, the recording dialog runs first.
 * The player then reads the id from the same model cell, which that dialog has updated by then.
 */
#include "hnxdictationcommand.h"

#include "hnxallentrytablemodel.h"
#include "hnxaudioplayer.h"
#include "hnxaudiorecorddialog.h"
#include "hnxdictationstore.h"
#include "hnxdocument.h"
#include "hnxprompt.h"

#include <QCoreApplication>

void HNXDictationCommand::run(HNXDocument *document, int row, const QString &title, QWidget *parent)
{
    if (!document || !document->isValid() || row < 0)
        return;
    HNXAllEntryTableModel *model = document->modelEntryAll();
    // An empty cell converts to 0, which counts as no dictation, just like the 0 left by a deleted
    // one.
    const int audioId = model->value(row, QStringLiteral("progress_audio_id"), Qt::EditRole).toInt();
    bool hasDictation = audioId > 0;
    if (hasDictation && !HNXDictationStore::exists(audioId)) {
        // A reference to a dictation that is gone would keep the player from ever opening;
        // adding a new one replaces it.
        HNXPrompt::warning(parent, QCoreApplication::translate("HNXEntryWidget", "Audioplayer"),
                           QCoreApplication::translate("HNXEntryWidget",
                                                       "Das Diktat dieses Bauberichts ist nicht mehr vorhanden.\n"
                                                       "Sie können ein neues Diktat hinzufügen."));
        hasDictation = false;
    }
    if (!hasDictation) {
        HNXAudioRecordDialog recorder(document, row, parent);
        recorder.exec();
        // The result of exec() would not do here, as OK accepts the dialog without a dictation
        // too.
        if (!recorder.audioAdded)
            return;
    }
    HNXAudioPlayer player(document, parent);
    // The indexes are made only now, after the recording dialog may have changed the model.
    if (!player.initPlayer(model, model->index(row, model->fieldIndex(QStringLiteral("progress_audio_id"))),
                           model->index(row, model->fieldIndex(QStringLiteral("progress"))), title)) {
        HNXPrompt::warning(
            parent, QCoreApplication::translate("HNXEntryWidget", "Audioplayer"),
            QCoreApplication::translate("HNXEntryWidget", "Initialisierung des Audioplayers fehlgeschlagen."));
        return;
    }
    player.exec();
}
