/*
 * Lets the user type one text whose font and colour apply to the whole of it, not to single words.
 * Setters called by the program and slots called by the controls both go through applyFont or
 * applyColor, which change the document, the format for further typing and the field's own font or
 * palette. The slots also emit a signal and set the modified flag. OK scales the font size and
 * writes the colour into the text before closing; Cancel and the window's close button first pass
 * confirmDiscard.
 */
#include "hnxtexteditor.h"

#include "hnxprompt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>

namespace
{
// The style buttons show the initial of the style's name in the user's language, set in that
// style, as word processors do ("F", "K", "U" in German, "B", "I", "U" in English).
QPushButton *formatButton(QWidget *parent, const char *name, const QString &letter, const QString &tip)
{
    auto *button = new QPushButton(letter, parent);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(true);
    button->setFixedSize(24, 24);
    button->setToolTip(tip);
    return button;
}

} // namespace

HNXTextEditor::HNXTextEditor(QColor c, int m, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), color(c), mode(m)
{
    setObjectName(QStringLiteral("HNXPlainTextEditorClass"));
    setWindowModality(Qt::ApplicationModal);
    resize(452, 198);
    setSizeGripEnabled(true);
    setWindowIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-texte.png")));

    auto *grid = new QGridLayout(this);
    auto *row1 = new QHBoxLayout;
    row1->setObjectName(QStringLiteral("horizontalLayout_2"));
    comboBoxFont = new QFontComboBox(this);
    comboBoxFont->setObjectName(QStringLiteral("comboBoxFont"));
    comboBoxSize = new QComboBox(this);
    comboBoxSize->setObjectName(QStringLiteral("comboBoxSize"));
    comboBoxSize->setMaximumWidth(50);
    pushButtonTextBold =
        formatButton(this, "pushButtonTextBold", tr("F", "Anfangsbuchstabe von fett"), tr("Text fett"));
    pushButtonTextItalic =
        formatButton(this, "pushButtonTextItalic", tr("K", "Anfangsbuchstabe von kursiv"), tr("Text kursiv"));
    pushButtonTextUnderline = formatButton(this, "pushButtonTextUnderline",
                                           tr("U", "Anfangsbuchstabe von unterstrichen"), tr("Text unterstrichen"));
    QFont bold = pushButtonTextBold->font();
    bold.setBold(true);
    pushButtonTextBold->setFont(bold);
    QFont italic = pushButtonTextItalic->font();
    italic.setItalic(true);
    pushButtonTextItalic->setFont(italic);
    QFont underline = pushButtonTextUnderline->font();
    underline.setUnderline(true);
    pushButtonTextUnderline->setFont(underline);
    pushButtonTextColor = new QPushButton(this);
    pushButtonTextColor->setObjectName(QStringLiteral("pushButtonTextColor"));
    pushButtonTextColor->setFixedSize(24, 24);
    row1->addWidget(comboBoxFont);
    row1->addWidget(comboBoxSize);
    row1->addStretch();
    row1->addWidget(pushButtonTextBold);
    row1->addWidget(pushButtonTextItalic);
    row1->addWidget(pushButtonTextUnderline);
    row1->addWidget(pushButtonTextColor);
    grid->addLayout(row1, 1, 0);

    textEdit = new QTextEdit(this);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setAcceptRichText(false);
    textEdit->setFontFamily(QStringLiteral("Arial"));
    textEdit->setToolTip(tr("Hier den Text eingeben"));
    grid->addWidget(textEdit, 8, 0);

    auto *row9 = new QHBoxLayout;
    row9->setObjectName(QStringLiteral("horizontalLayout"));
    row9->addStretch();
    pushButtonOk =
        new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")), tr("OK"), this);
    pushButtonOk->setObjectName(QStringLiteral("pushButtonOk"));
    pushButtonCancel = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")),
                                       tr("Abbrechen"), this);
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    pushButtonOk->setFixedHeight(24);
    pushButtonCancel->setFixedHeight(24);
    row9->addWidget(pushButtonOk);
    row9->addWidget(pushButtonCancel);
    grid->addLayout(row9, 9, 0);

    // Connects the on_..._clicked slots by object name, so the buttons must already exist and
    // carry their names here. Renaming a button or its slot breaks the connection without a
    // compile error.
    QMetaObject::connectSlotsByName(this);

    switch (mode) {
    case NewText:
        setWindowTitle(tr("Text eingeben"));
        break;
    case NewSymbol:
        setWindowTitle(tr("Symbol erstellen"));
        break;
    default:
        setWindowTitle(tr("Text bearbeiten"));
    }

    // toggled also fires when the program changes the check state, so setBold and its siblings
    // reach these slots too. The combo boxes below use textActivated, which reports only a choice
    // by the user.
    connect(pushButtonTextBold, &QPushButton::toggled, this, &HNXTextEditor::slotTextBold);
    connect(pushButtonTextItalic, &QPushButton::toggled, this, &HNXTextEditor::slotTextItalic);
    connect(pushButtonTextUnderline, &QPushButton::toggled, this, &HNXTextEditor::slotTextUnderline);

    if (color.isValid())
        applyColor(color);

    if (mode == NewSymbol) {
        static_cast<QFontComboBox *>(comboBoxFont)->setWritingSystem(QFontDatabase::Symbol);
        // Runs from the end, because removing an entry moves the later ones up and a forward loop
        // would skip some.
        for (int i = comboBoxFont->count() - 1; i >= 0; --i) {
            const QString name = comboBoxFont->itemText(i);
            if (!name.contains(QLatin1String("Wingdings")) && !name.contains(QLatin1String("Webdings")))
                comboBoxFont->removeItem(i);
        }
    }
    connect(comboBoxFont, &QComboBox::textActivated, this, &HNXTextEditor::slotTextFontFamily);

    for (int size : QFontDatabase::standardSizes())
        comboBoxSize->addItem(QString::number(size));
    comboBoxSize->setCurrentIndex(comboBoxSize->findText(QString::number(QApplication::font().pointSize())));
    connect(comboBoxSize, &QComboBox::textActivated, this, &HNXTextEditor::slotTextSize);

    connect(textEdit, &QTextEdit::textChanged, this, &HNXTextEditor::slotTextChanged);
    textEdit->setFocus();

    // findText gives -1 for a family or size that is not listed, which leaves the box without a
    // selection.
    comboBoxFont->setCurrentIndex(comboBoxFont->findText(textEdit->font().family()));
    comboBoxSize->setCurrentIndex(comboBoxSize->findText(QString::number(textEdit->font().pointSize())));
    // The setup above may have raised the flag through the slots; the dialog starts as unchanged.
    modified = false;
}

HNXTextEditor::~HNXTextEditor() = default;

// Uses its own cursor to cover the document, so the user's cursor and selection stay where they
// are. The second merge sets the format of what is typed next; in an empty document it is the one
// that counts.
void HNXTextEditor::mergeFormat(const QTextCharFormat &format)
{
    QTextCursor cursor(textEdit->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    textEdit->mergeCurrentCharFormat(format);
}

// The palette has to follow the text colour because the OK slot reads the colour back from there.
// The member color is left to the callers.
void HNXTextEditor::applyColor(const QColor &c)
{
    QTextCharFormat format;
    format.setForeground(c);
    mergeFormat(format);
    QPalette palette = textEdit->palette();
    palette.setColor(QPalette::All, QPalette::Text, c);
    textEdit->setPalette(palette);
    QPixmap pixmap(16, 16);
    pixmap.fill(c);
    pushButtonTextColor->setIcon(QIcon(pixmap));
}

// Inserts at the text cursor with its current format: existing text stays, and only a selection
// would be replaced.
void HNXTextEditor::setText(const QString &text)
{
    textEdit->textCursor().insertText(text);
}

// Starts from the field's font, which carries the earlier changes: after bold, a call for size 14
// passes on both. Only attributes set explicitly in that font enter the format, so the others do
// not overwrite those of the text.
void HNXTextEditor::applyFont(const std::function<void(QFont &)> &change)
{
    // The whole text and the field's font take the same attribute.
    QFont f = textEdit->font();
    change(f);
    QTextCharFormat format;
    format.setFont(f, QTextCharFormat::FontPropertiesSpecifiedOnly);
    mergeFormat(format);
    textEdit->setFont(f);
}

// If the button changes state, slotTextBold has already run by the next line. The direct call is
// needed when the button is already in the wanted state and toggled stays silent.
void HNXTextEditor::setBold(bool on)
{
    pushButtonTextBold->setChecked(on);
    applyFont([on](QFont &f) { f.setWeight(on ? QFont::Bold : QFont::Normal); });
}

void HNXTextEditor::setItalic(bool on)
{
    pushButtonTextItalic->setChecked(on);
    applyFont([on](QFont &f) { f.setItalic(on); });
}

void HNXTextEditor::setUnderline(bool on)
{
    pushButtonTextUnderline->setChecked(on);
    applyFont([on](QFont &f) { f.setUnderline(on); });
}

void HNXTextEditor::setFontFamily(const QString &family)
{
    comboBoxFont->setCurrentIndex(comboBoxFont->findText(family));
    applyFont([family](QFont &f) { f.setFamily(family); });
}

// A positive size missing from the list, such as 13, is still applied while the box shows no
// selection. Zero or less leaves the font alone, as QFont accepts only positive sizes.
void HNXTextEditor::setFontSize(int size)
{
    comboBoxSize->setCurrentIndex(comboBoxSize->findText(QString::number(size)));
    if (size > 0)
        applyFont([size](QFont &f) { f.setPointSize(size); });
}

// An invalid colour is ignored and the previous one stays.
void HNXTextEditor::setColor(const QColor &c)
{
    if (!c.isValid())
        return;
    color = c;
    applyColor(c);
}

void HNXTextEditor::slotTextBold(bool checked)
{
    applyFont([checked](QFont &f) { f.setWeight(checked ? QFont::Bold : QFont::Normal); });
    emit textBold(checked);
    modified = true;
}

void HNXTextEditor::slotTextItalic(bool checked)
{
    applyFont([checked](QFont &f) { f.setItalic(checked); });
    emit textItalic(checked);
    modified = true;
}

void HNXTextEditor::slotTextUnderline(bool checked)
{
    applyFont([checked](QFont &f) { f.setUnderline(checked); });
    emit textUnderline(checked);
    modified = true;
}

void HNXTextEditor::slotTextFontFamily(const QString &font)
{
    applyFont([font](QFont &f) { f.setFamily(font); });
    emit fontFamilyChanged(font);
    modified = true;
}

void HNXTextEditor::slotTextSize(const QString &textSize)
{
    const double size = textSize.toDouble();
    // Text that is no number converts to 0 and ends here; the negated comparison also catches NaN.
    if (!(size > 0))
        return;
    applyFont([size](QFont &f) { f.setPointSizeF(size); });
    emit fontSizeChanged(textSize.toInt());
    modified = true;
}

void HNXTextEditor::slotTextChanged()
{
    modified = true;
    emit textDocumentChanged(textEdit->document());
}

void HNXTextEditor::on_pushButtonTextColor_clicked()
{
    QColor chosen = QColorDialog::getColor(color, this, tr("Textfarbe wählen"));
    // A cancelled colour dialog returns an invalid colour, and nothing changes.
    if (!chosen.isValid())
        return;
    applyColor(chosen);
    color = chosen;
    // The pointer refers to a local variable, so a receiver must copy the colour while the signal
    // is being delivered.
    emit colorChanged(&chosen);
    modified = true;
}

void HNXTextEditor::on_pushButtonOk_clicked()
{
    QTextCursor cursor(textEdit->document());
    cursor.select(QTextCursor::Document);
    // With the whole document selected, this is the format of its last character; merging it below
    // gives the entire text that one format.
    QTextCharFormat format = cursor.charFormat();
    // Sizes under 3 points count as 3, as does the -1 of a font sized in pixels. With a
    // scaleFactor of 2, 12 points become 24 and 1 point becomes 6.
    format.setFontPointSize(scaleFactor * qMax(format.font().pointSizeF(), 3.0));
    format.setForeground(textEdit->palette().color(QPalette::Text));
    mergeFormat(format);
    // An empty text ends as a rejection, so the caller gets no accepted dialog without content.
    if (!textEdit->document()->isEmpty() && modified)
        accept();
    else
        reject();
}

// Asks only when an existing text was changed; in the other modes the input is dropped without a
// question. True means that the dialog may close.
bool HNXTextEditor::confirmDiscard()
{
    if (mode != EditText || !modified)
        return true;
    return HNXPrompt::question(this, tr("Änderungen verwerfen"),
                               tr("Möchten Sie die Änderungen tatsächlich verwerfen?"),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void HNXTextEditor::on_pushButtonCancel_clicked()
{
    if (confirmDiscard())
        reject();
}

void HNXTextEditor::closeEvent(QCloseEvent *event)
{
    if (!confirmDiscard()) {
        // Ignoring the event keeps the window open with the text as it was.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
