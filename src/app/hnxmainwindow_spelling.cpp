/*
 * Switches spell checking on or off for the program and starts the checking dialog for the text
 * field that has the focus. Both commands work through signals to the edit widgets: one asks for
 * new highlighting, the other reaches a single edit. The switch depends on the global checker,
 * which startup leaves null when no dictionary was found.
 */
#include "hnxmainwindow.h"

#include "hnxprompt.h"
#include "hnxsettingkeys.h"
#include "hnxspellcheckercompletertextedit.h"
#include "hnxspellcheckertextedit.h"
#include "spellchecker.h"

#include <QApplication>

void HNXMainWindow::on_actionStartSpellChecking_triggered()
{
    if (!g_spellChecker) {
        HNXPrompt::critical(this, tr("Fehler"), tr("Das Modul Rechtschreibprüfung ist nicht geladen!"));
        ui.actionStartSpellChecking->setText(tr("Rechtschreibprüfung ein"));
        return;
    }
    const bool on = !g_spellChecker->isActive();
    g_spellChecker->setActive(on);
    // The text names what the next click will do, so it reads "aus" while checking is on.
    ui.actionStartSpellChecking->setText(on ? tr("Rechtschreibprüfung aus") : tr("Rechtschreibprüfung ein"));
    // Startup reads this value to set the checker's state.
    HNXSettingKeys::spellCheckerActive.setValue(on);
    emit rehighlightAllSpellCheckerWidgets();
}

void HNXMainWindow::on_actionStartSpellCheckerDialog_triggered()
{
    // May be null when no widget has the focus. Both casts then give null and the message below
    // appears.
    QWidget *focus = QApplication::focusWidget();
    QObject *edit = qobject_cast<HNXSpellCheckerCompleterTextEdit *>(focus);
    if (!edit)
        edit = qobject_cast<HNXSpellCheckerTextEdit *>(focus);
    if (!edit) {
        HNXPrompt::information(this, tr("Rechtschreibprüfung"),
                               tr("keine Rechtschreibprüfung für das aktive Eingabefeld möglich!"));
        return;
    }
    // Only the focused edit is connected, so exactly that one runs its check.
    const QMetaObject::Connection connection =
        connect(this, SIGNAL(signal_startSpellCheckerDialog()), edit, SLOT(slot_checkSpelling()));
    emit signal_startSpellCheckerDialog();
    // The slot has already run during the emit. Left connected, this edit would be checked again
    // at the next start from another field.
    disconnect(connection);
}
