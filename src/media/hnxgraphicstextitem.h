/*
 * Declares a canvas text item that carries its style in fields of its own beside the document it
 * shows. The inline setters and slots only store values and do not restyle the text; the double
 * click hands them to the editor as its starting state.
 */
#pragma once

#include <QColor>
#include <QGraphicsTextItem>
#include <QString>

class HNXImageEditorGraphicsScene;
class QTextDocument;

// A text or font symbol on the sketch canvas; texts reopen the text dialog on double click.
class HNXGraphicsTextItem : public QGraphicsTextItem
{
    Q_OBJECT

public:
    HNXGraphicsTextItem();
    ~HNXGraphicsTextItem() override;

    void setEditorScene(HNXImageEditorGraphicsScene *scene) { editorScene = scene; }
    void setColor(const QColor &c) { color = c; }
    QColor itemColor() const { return color; }
    void setFontFamily(const QString &family) { fontFamily = family; }
    // Shows the document and takes ownership of it.
    void adoptDocument(QTextDocument *document);

    bool bold = false;
    bool italic = false;
    bool underline = false;
    int fontSize = 0;
    // Turns off editing by double click.
    bool isSymbol = false;

public slots:
    void slotTextDocumentChanged(QTextDocument *document);
    void slotTextBold(bool on) { bold = on; }
    void slotTextItalic(bool on) { italic = on; }
    void slotTextUnderline(bool on) { underline = on; }
    void slotTextColor(QColor *c)
    {
        // The colour is copied, so the pointer need not outlive the call; null changes nothing.
        if (c)
            color = *c;
    }
    void slotTextFontFamily(const QString &family) { fontFamily = family; }
    void slotTextFontSize(int size) { fontSize = size; }

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // May stay null: the editor then opens with scale 1.0, and no new document is adopted.
    HNXImageEditorGraphicsScene *editorScene = nullptr;
    QColor color;
    QString fontFamily;
};
