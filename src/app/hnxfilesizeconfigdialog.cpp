/*
 * Sets up the spin box dialog for the file size limit by handing its setting key, texts and
 * numbers to the base class HNXSpinBoxSettingDialog.
 */
#include "hnxfilesizeconfigdialog.h"

#include "hnxsettingkeys.h"

#include <QVBoxLayout>

// Button texts of the dialog pattern, translated in this class's context.
[[maybe_unused]] static const char *const ButtonTexts[] = {
    QT_TRANSLATE_NOOP("HNXFileSizeConfigDialog", "Standardeinstellung"),
    QT_TRANSLATE_NOOP("HNXFileSizeConfigDialog", "OK"), QT_TRANSLATE_NOOP("HNXFileSizeConfigDialog", "Abbrechen")};

HNXFileSizeConfigDialog::HNXFileSizeConfigDialog(QWidget *parent)
    : HNXSpinBoxSettingDialog(parent, HNXSettingKeys::fileSizeLimit, 100)
{
    setWindowTitle(tr("Einstellungen Stammdaten Export"));
    auto *column = new QVBoxLayout;
    // Called from this constructor so that tr() looks the texts up in this class's own context.
    // One column serves as both layout arguments.
    build(column, column,
          tr("Hier stellen Sie die Dateigröße ein, ab der beim Laden eine\nAufforderung zum Anlegen einer Folgedatei "
             "angezeigt wird.\nHiermit wird das übermäßige Anwachsen der Datei vermieden.\n"),
          tr("Dateigröße (in MB):"), 10, 0, 2000, 1);
}
