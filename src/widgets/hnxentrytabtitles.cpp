/*
 * Holds one title list for the whole program; each setTitles call replaces it entirely.
 */
#include "hnxentrytabtitles.h"

QStringList HNXEntryTabTitles::s_titles;

void HNXEntryTabTitles::setTitles(const QStringList &titles)
{
    s_titles = titles;
}

QString HNXEntryTabTitles::title(int index)
{
    if (index < 0 || index >= s_titles.size())
        return QString();
    return s_titles.at(index);
}
