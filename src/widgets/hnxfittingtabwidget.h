#pragma once

#include <QTabWidget>

// A tab widget whose tabs show side by side with their titles whole where the style's padding
// alone would push the last ones behind scroll arrows: the padding around the titles shrinks as
// far as needed, down to a few pixels, and then the widest titles of more than one word take two
// lines, before scroll arrows appear. Titles are never elided.
class HNXFittingTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit HNXFittingTabWidget(QWidget *parent = nullptr);

    // Padding kept on each side of a title however tight the room is.
    static constexpr int LeastPadding = 5;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void offerRoom();
};
