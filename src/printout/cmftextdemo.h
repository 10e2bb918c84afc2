#pragma once

#include <QLineEdit>

// A read-only sample line that shows its text in the font set on it and never keeps a selection.
class CMfTextDemo : public QLineEdit
{
    Q_OBJECT
public:
    CMfTextDemo(const QString &text, QWidget *parent);

public slots:
    void clear_selection();
};
