#pragma once

#include <QFont>
#include <QString>

// One printable text cell. ownFont: measured and drawn in its own font instead of the section's.
struct TextCell {
    TextCell(const QString &text = QString()) : text(text) {}

    QString text;
    QFont font;
    bool ownFont = false;
};
