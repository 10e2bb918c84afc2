#pragma once

// The remembering file dialogs of the widgets layer; until that layer carries them, plain
// dialogs through the prompt seam with the same signatures stand in.
#if __has_include("hnxfiledialogs.h")
#include "hnxfiledialogs.h"
#else
#include "hnxprompt.h"

#include <QDir>
#include <QFileDialog>

inline QString getOpenFileNameRemembered(QWidget *parent, const QString &caption, const QString &name,
                                         const QString &filter, QString *selectedFilter, QFileDialog::Options, int)
{
    return HNXPrompt::getOpenFileName(parent, caption, name.isEmpty() ? QDir::homePath() : name, filter,
                                      selectedFilter);
}

inline QString getSaveFileNameRemembered(QWidget *parent, const QString &caption, const QString &name,
                                         const QString &filter, QString *selectedFilter, QFileDialog::Options, int)
{
    return HNXPrompt::getSaveFileName(parent, caption, name.isEmpty() ? QDir::homePath() : name, filter,
                                      selectedFilter);
}
#endif
