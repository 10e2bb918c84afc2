/*
 * Offers the number of backups in a spin box by handing a setting key, its shown default, the
 * texts and the limits to the base class.
 */
#include "hnxbackupconfigdialog.h"

#include "hnxsettingkeys.h"

#include <QVBoxLayout>

// Button texts of the dialog pattern, translated in this class's context.
[[maybe_unused]] static const char *const ButtonTexts[] = {
    QT_TRANSLATE_NOOP("HNXBackupConfigDialog", "Standardeinstellung"), QT_TRANSLATE_NOOP("HNXBackupConfigDialog", "OK"),
    QT_TRANSLATE_NOOP("HNXBackupConfigDialog", "Abbrechen")};

HNXBackupConfigDialog::HNXBackupConfigDialog(QWidget *parent)
    : HNXSpinBoxSettingDialog(parent, HNXSettingKeys::numberOfBackups, HNXSettingKeys::numberOfBackupsShownDefault)
{
    setWindowTitle(tr("Datensicherung Backups"));
    auto *column = new QVBoxLayout;
    // Minimum and maximum are read from the setting key, so a range changed there reaches this
    // call without an edit here. The title and these texts are looked up by their wording, so
    // rewording one needs its translations updated as well.
    build(column, column,
          tr("Hier legen Sie fest, wieviele Backup-Dateien maximal erzeugt werden.\nEine neue Backup-Datei wird immer "
             "dann erzeugt, wenn Sie das\nMerkfolio speichern.\nSie dient der Wiederherstellung vorheriger Versionen "
             "durch\nUmbenennen der Dateiendung.\nJe höher die Anzahl, desto ältere Versionen können\n"
             "wiederhergestellt werden aber desto größer ist der Speicherbedarf.\n"),
          tr("Anzahl der Sicherungs-Dateien:"), 7, HNXSettingKeys::numberOfBackups.minimum(),
          HNXSettingKeys::numberOfBackups.maximum(), 1);
}
