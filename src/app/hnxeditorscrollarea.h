#pragma once

#include <QScrollArea>

// Holds the report editor. Normally it asks for all the room the editor needs; on a screen too
// small for the editor beside the report list and the calendar it may be given less (a limit),
// and the editor then scrolls inside it instead of pushing the window past the screen's edge.
class HNXEditorScrollArea : public QScrollArea
{
public:
    explicit HNXEditorScrollArea(QWidget *parent = nullptr);

    // The least size of the editor area: the editor's own unless a limit below it is set. An
    // invalid size drops the limit.
    void setLimit(const QSize &limit);
    // What the editor's own least size exceeds the least size asked for now: what the limit hides
    // (less the room of a scroll bar the editor would not need without it).
    QSize hiddenPart() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
    QSize editorMinimum() const;
    QSize m_limit;
};
