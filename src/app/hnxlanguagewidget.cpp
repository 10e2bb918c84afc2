/*
 * Offers the program languages as radio buttons and stores the numeric code of the chosen one.
 * actionLoad() ticks the button of the language setting, actionSave() writes the ticked one back;
 * they hang on the dialog's rejected and accepted signals. The OK handler relies on this: once
 * accept() returns, saving is done, and it compares loadedLanguage with savedLanguage to decide
 * whether to offer a restart. The restart closes the document first and then ends the event loop
 * with RestartExitCode.
 */
#include "hnxlanguagewidget.h"

#include "hnxdocument.h"
#include "hnxmainwindow.h"
#include "hnxprompt.h"
#include "hnxsettingkeys.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

namespace
{
// Supplies a tr() that looks texts up under HNXLanguageWidgetClass. The restart question uses the
// dialog's own tr() and thus another context, so moving a text between the two loses its
// translation.
struct Form {
    Q_DECLARE_TR_FUNCTIONS(HNXLanguageWidgetClass)
};
} // namespace

HNXLanguageWidget::HNXLanguageWidget(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(Form::tr("Sprachauswahl"));
    resize(655, 189);
    auto *group = new QGroupBox(Form::tr("Sprache wählen"), this);
    auto *grid = new QGridLayout(group);
    struct Entry {
        const char *name;
        QString text;
        int code, row, column;
    };
    // The code is what gets stored, row and column only place the button. Texts given as
    // QStringLiteral bypass translation and read the same in every program language.
    const Entry entries[] = {
        {"radioButtonLangGerman", Form::tr("Deutsch"), 42, 0, 0},
        {"radioButtonLangGerman_2", QStringLiteral("Anwender"), 53, 1, 0},
        {"radioButtonLangSpanish", Form::tr("Spanisch"), 111, 0, 1},
        {"radioButtonLangSpanish_2", QStringLiteral("Usuario"), 54, 1, 1},
        {"radioButtonLangEnglish", Form::tr("Englisch"), 31, 0, 2},
        {"radioButtonLangEnglish_2", QStringLiteral("User"), 55, 1, 2},
        {"radioButtonLangEnglishUS", Form::tr("Englisch USA"), 51, 0, 3},
        {"radioButtonLangEnglishUS_2", Form::tr("Russisch"), 96, 1, 3},
        {"radioButtonLangGriechisch", Form::tr("Griechisch"), 43, 0, 4},
        {"radioButtonLangRumaenisch", Form::tr("Rumänisch"), 95, 1, 4},
        {"radioButtonLangFinnish", Form::tr("Finnisch"), 36, 0, 5},
    };
    for (const Entry &entry : entries) {
        auto *radio = new QRadioButton(entry.text, group);
        radio->setObjectName(QString::fromLatin1(entry.name));
        grid->addWidget(radio, entry.row, entry.column);
        // Keeps each button with its code, so that loading and saving can walk one list without
        // knowing the single languages.
        choices.append({radio, entry.code});
    }
    auto *hint = new QLabel(Form::tr("Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert."), this);
    auto *ok =
        new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")), Form::tr("OK"), this);
    ok->setObjectName(QStringLiteral("pushButtonOk"));
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")),
                                   Form::tr("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    // Keeps Enter from triggering Abbrechen through the dialog's auto-default handling; OK remains
    // the button for that key.
    cancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(hint);
    layout->addLayout(buttons);

    // Must follow the loop above, as it ticks one of the buttons created there.
    actionLoad();
    // Within one thread the signal calls the slot directly, so actionSave() has finished before
    // accept() returns.
    connect(this, &QDialog::accepted, this, &HNXLanguageWidget::actionSave);
    connect(this, &QDialog::rejected, this, &HNXLanguageWidget::actionLoad);
    connect(ok, &QPushButton::clicked, this, &HNXLanguageWidget::on_pushButtonOk_clicked);
    connect(cancel, &QPushButton::clicked, this, &HNXLanguageWidget::on_pushButtonCancel_clicked);
}

// Finds the button of a language code; null if no entry has that code.
QRadioButton *HNXLanguageWidget::button(int code) const
{
    for (const Choice &choice : choices) {
        if (choice.code == code)
            return choice.button;
    }
    return nullptr;
}

void HNXLanguageWidget::actionLoad()
{
    // Without a stored choice the program runs in the system's language (or German); that is the
    // one to show ticked.
    loadedLanguage = HNXSettingKeys::language.toInt();
    // Exclusive buttons cannot all be unchecked one by one: lift the exclusivity meanwhile.
    for (const Choice &choice : qAsConst(choices))
        choice.button->setAutoExclusive(false);
    // A second loop, because exclusivity must be off for all the buttons before the first is
    // unchecked. If 42 is loaded and the user had ticked 31, this ticks Deutsch again and clears
    // Englisch. A code without a button leaves all of them unticked.
    for (const Choice &choice : qAsConst(choices)) {
        choice.button->setChecked(choice.code == loadedLanguage);
        choice.button->setAutoExclusive(true);
    }
}

// Stores the first ticked button and stops, as at most one can be ticked. With none ticked,
// neither the setting nor savedLanguage changes.
void HNXLanguageWidget::actionSave()
{
    for (const Choice &choice : qAsConst(choices)) {
        if (choice.button->isChecked()) {
            // The language in use confirmed keeps following the system's.
            if (choice.code == loadedLanguage && !HNXSettingKeys::language.exists())
                return;
            HNXSettingKeys::language.setValue(choice.code);
            savedLanguage = choice.code;
            return;
        }
    }
}

void HNXLanguageWidget::on_pushButtonOk_clicked()
{
    // Runs actionSave() through the accepted signal, so savedLanguage is up to date for the
    // comparison below. With 42 loaded and 31 ticked it is now 31, and the restart question
    // follows; with 42 confirmed the function ends.
    accept();
    // Nothing chosen at the first use counts as unchanged.
    if (savedLanguage == -1 || loadedLanguage == savedLanguage)
        return;
    // Without both a document and a main window no restart is offered; the choice is stored
    // already.
    if (!document || !mainWindow)
        return;
    HNXMessageRequest question;
    question.kind = HNXMessageRequest::Custom;
    question.icon = QMessageBox::Question;
    question.title = tr("Sprache wurde geändert");
    question.text = tr("Soll das Programm jetzt neu gestartet werden?");
    question.informativeText = tr("(Die neue Spracheinstellung erfordert einen Programm-Neustart)");
    question.customButtons = QStringList{tr("Jetzt neu starten"), tr("Später neu starten")};
    question.defaultCustomButton = 0;
    question.escapeCustomButton = 1;
    if (HNXPrompt::message(question) != 0) {
        // Any answer but the first button postpones the restart. Reading the setting again makes
        // the new code the loaded one, so confirming it once more does not bring the question
        // back.
        actionLoad();
        return;
    }
    // The path is fetched and stored before closeDocument(), while the main window still has the
    // document open.
    HNXSettingKeys::reopenFilename.setValue(mainWindow->pathToReopen());
    // The program exits only if the document was closed; on false it runs on, with the new
    // language already stored.
    if (mainWindow->closeDocument(true))
        QCoreApplication::exit(RestartExitCode);
}

// reject() emits rejected, which runs actionLoad() and puts the ticks back to the stored language.
// The Escape key takes the same way.
void HNXLanguageWidget::on_pushButtonCancel_clicked()
{
    reject();
}
