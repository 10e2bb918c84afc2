/*
 * Lets a text on the canvas be edited again in a modal HNXTextEditor. While the dialog runs, its
 * signals write style changes straight into the item's fields, and a new document is parked in the
 * editor scene. Accepting adopts the parked document; cancelling restores the saved fields and
 * clears it.
 */
#include "hnxgraphicstextitem.h"

#include "hnximageeditorgraphicsscene.h"
#include "hnxtexteditor.h"

#include <QTextDocument>

HNXGraphicsTextItem::HNXGraphicsTextItem() = default;

HNXGraphicsTextItem::~HNXGraphicsTextItem() = default;

void HNXGraphicsTextItem::adoptDocument(QTextDocument *document)
{
    if (!document)
        return;
    // The item keeps the document alive as long as it shows it.
    document->setParent(this);
    // A document made by the item itself belongs to its text control, which frees it on
    // replacement; one adopted earlier belongs to the item and is freed here.
    QTextDocument *old = this->document();
    // Read before setDocument, because afterwards the old pointer may already be freed and its
    // parent could not be asked.
    const bool adoptedEarlier = old && old != document && old->parent() == this;
    setDocument(document);
    // Deleted only after the switch, so the item never shows a freed document.
    if (adoptedEarlier)
        delete old;
}

void HNXGraphicsTextItem::slotTextDocumentChanged(QTextDocument *document)
{
    if (editorScene)
        editorScene->setPendingTextDocument(document);
}

void HNXGraphicsTextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *)
{
    if (isSymbol)
        return;
    HNXTextEditor editor(color, HNXTextEditor::EditText, nullptr);
    if (document() && !document()->isEmpty())
        editor.setText(document()->toPlainText());
    // The slots connected below overwrite these fields during editing, so cancelling needs copies
    // taken beforehand.
    const bool oldBold = bold, oldItalic = italic, oldUnderline = underline;
    const QColor oldColor = color;
    const QString oldFamily = fontFamily;
    const int oldSize = fontSize;
    editor.setBold(bold);
    editor.setItalic(italic);
    editor.setUnderline(underline);
    editor.setColor(color);
    editor.setFontFamily(fontFamily);
    editor.setScaleFactor(editorScene ? editorScene->scaleFactor() : 1.0);
    editor.setFontSize(fontSize);
    connect(&editor, &HNXTextEditor::textDocumentChanged, this, &HNXGraphicsTextItem::slotTextDocumentChanged);
    connect(&editor, &HNXTextEditor::textBold, this, &HNXGraphicsTextItem::slotTextBold);
    connect(&editor, &HNXTextEditor::textItalic, this, &HNXGraphicsTextItem::slotTextItalic);
    connect(&editor, &HNXTextEditor::textUnderline, this, &HNXGraphicsTextItem::slotTextUnderline);
    connect(&editor, &HNXTextEditor::colorChanged, this, &HNXGraphicsTextItem::slotTextColor);
    connect(&editor, &HNXTextEditor::fontFamilyChanged, this, &HNXGraphicsTextItem::slotTextFontFamily);
    connect(&editor, &HNXTextEditor::fontSizeChanged, this, &HNXGraphicsTextItem::slotTextFontSize);
    // Drops a leftover from an earlier edit, which accepting would otherwise adopt.
    if (editorScene)
        editorScene->clearPendingText();
    if (editor.exec() == QDialog::Accepted) {
        // Accepting without a parked document keeps the text shown and the changed style fields.
        if (editorScene && editorScene->pendingText())
            adoptDocument(editorScene->takePendingText());
    } else {
        bold = oldBold;
        italic = oldItalic;
        underline = oldUnderline;
        color = oldColor;
        fontFamily = oldFamily;
        fontSize = oldSize;
        if (editorScene)
            editorScene->clearPendingText();
    }
}
