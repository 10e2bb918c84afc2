#pragma once

#include <QString>
#include <QStringList>

// Titles of the daily report form's tabs, in tab order. The report editor fills them when it is
// built (its static tabTitle reads them back); the word lists title and sort their fields by them.
class HNXEntryTabTitles
{
public:
    static void setTitles(const QStringList &titles);
    // Empty for a negative index or one past the last tab.
    static QString title(int index);

private:
    static QStringList s_titles;
};
