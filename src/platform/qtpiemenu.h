#pragma once

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

// A round pop-up menu: items are sectors of a ring around the point where it opens, so that
// the user reaches every command with one short mouse movement. Items show icons only; the
// first item sits at the top, the others follow clockwise. A click on the centre, outside
// the ring or Escape closes the menu without choosing anything.
class QtPieMenu : public QWidget
{
    Q_OBJECT

public:
    explicit QtPieMenu(const QString &title, QWidget *parent = nullptr);

    QString title() const { return m_title; }

    void setInnerRadius(int radius);
    int innerRadius() const { return m_innerRadius; }
    void setOuterRadius(int radius);
    int outerRadius() const { return m_outerRadius; }

    // Appends (index -1) or inserts an item; choosing it calls the receiver's slot, given as
    // SLOT(name()), which takes no arguments. Returns the item's index.
    int insertItem(const QIcon &icon, QObject *receiver, const char *member, int index = -1);
    int count() const { return m_items.size(); }
    QIcon itemIcon(int index) const;

    void setItemEnabled(bool enabled, int index);
    bool isItemEnabled(int index) const;

    // Shows the menu centred on a global position (kept on the screen).
    void popup(const QPoint &globalPos);

    // Item under a position in the menu's own coordinates; -1 for the centre and outside.
    int indexAt(const QPoint &pos) const;
    // Centre of an item's icon in the menu's own coordinates.
    QPoint itemPosition(int index) const;
    int highlightedItem() const { return m_highlighted; }

signals:
    void activated(int index);
    void highlighted(int index);
    void canceled();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Item {
        QIcon icon;
        QPointer<QObject> receiver;
        QByteArray method;
        bool enabled = true;
    };

    void updateGeometryAndMask();
    void setHighlighted(int index);
    void activate(int index);
    QPoint centre() const;
    int iconSize() const;

    QString m_title;
    int m_innerRadius = 10;
    int m_outerRadius = 75;
    QVector<Item> m_items;
    int m_highlighted = -1;
    bool m_chosen = false;
};
