/*
 * Runs the modal question about one rejected word: checkWord() fills the dialog, blocks in exec()
 * and returns the chosen button as a SpellCheckAction. The button slots store that action through
 * answer() and close the dialog; ignoring all and adding to the dictionary inform the spell
 * checker first. Replacing is left to the caller, which reads the new text from replacementText()
 * after checkWord() has returned.
 */
#include "hnxspellcheckerdialog.h"

#include "hnxsettingkeys.h"
#include "spellchecker.h"
#include "ui_hnxspellcheckerdialog.h"

#include <QSettings>

HNXSpellCheckerDialog::HNXSpellCheckerDialog(SpellChecker *spellChecker, QWidget *parent)
    : QDialog(parent), ui(new Ui::HNXSpellCheckerDialog), spellChecker(spellChecker)
{
    ui->setupUi(this);
    connect(ui->listWidget, &QListWidget::currentTextChanged, ui->ledtReplaceWith, &QLineEdit::setText);
    connect(ui->btnAdd2Dictionary, &QPushButton::clicked, this, &HNXSpellCheckerDialog::add2Dictionary);
    connect(ui->btnReplaceOnce, &QPushButton::clicked, this, &HNXSpellCheckerDialog::replaceOnce);
    connect(ui->btnReplaceAll, &QPushButton::clicked, this, &HNXSpellCheckerDialog::replaceAll);
    connect(ui->btnIgnoreOnce, &QPushButton::clicked, this, &HNXSpellCheckerDialog::ignoreOnce);
    connect(ui->btnIgnoreAll, &QPushButton::clicked, this, &HNXSpellCheckerDialog::ignoreAll);
    connect(ui->btnCancel, &QPushButton::clicked, this, &HNXSpellCheckerDialog::reject);
}

HNXSpellCheckerDialog::~HNXSpellCheckerDialog()
{
    delete ui;
}

QString HNXSpellCheckerDialog::replacementText() const
{
    return ui->ledtReplaceWith->text();
}

SpellCheckAction HNXSpellCheckerDialog::checkWord(QString newWord)
{
    word = newWord;
    // The label is given rich text, so characters such as < in the word are escaped to appear
    // literally.
    ui->lblUnknownWord->setText(QStringLiteral("<b>%1</b>").arg(word.toHtmlEscaped()));
    ui->ledtReplaceWith->clear();
    ui->listWidget->clear();
    if (spellChecker)
        ui->listWidget->addItems(spellChecker->suggest(word));
    if (ui->listWidget->count() > 0) {
        // Making the first suggestion current fires currentTextChanged, which copies it into the
        // replacement field; without suggestions the field stays empty.
        ui->listWidget->setCurrentRow(0);
        ui->listWidget->item(0)->setSelected(true);
    }
    // Preset for Cancel, Escape and the window's close button: they end in reject(), which leaves
    // the action as it is.
    action = AbortCheck;

    QSettings settings;
    move(HNXSettingKeys::spellCheckerDialogX.value(settings).toInt(),
         HNXSettingKeys::spellCheckerDialogY.value(settings).toInt());
    exec();
    HNXSettingKeys::spellCheckerDialogX.setValue(settings, pos().x());
    HNXSettingKeys::spellCheckerDialogY.setValue(settings, pos().y());
    return action;
}

void HNXSpellCheckerDialog::answer(SpellCheckAction answer)
{
    action = answer;
    accept();
}

void HNXSpellCheckerDialog::ignoreOnce()
{
    answer(IgnoreOnce);
}

void HNXSpellCheckerDialog::ignoreAll()
{
    // Told before exec() returns, so the caller continues its walk with the checker already
    // informed.
    if (spellChecker)
        spellChecker->ignoreWord(word);
    answer(IgnoreAll);
}

void HNXSpellCheckerDialog::replaceOnce()
{
    answer(ReplaceOnce);
}

void HNXSpellCheckerDialog::replaceAll()
{
    answer(ReplaceAll);
}

void HNXSpellCheckerDialog::add2Dictionary()
{
    if (spellChecker)
        spellChecker->addToUserDictionary(word);
    answer(AddToDict);
}
