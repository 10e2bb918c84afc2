#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Finds, in compiled object files, every way the code creates, writes, renames or removes a file
// by its path. What an object calls is read from its undefined symbols and relocations, so no
// spelling of the source (an alias, a variable, a call over several lines, a lambda) hides a
// call. For the calls that open a file either way (open, QFile::open, ...) the mode is read at
// the call in the machine code where it is a constant; a mode the code computes counts as
// writing when the source names a writing mode anywhere.
namespace pathwrites
{
struct Finding {
    QString form;              // the function called, e.g. "QFile::copy"
    QString function;          // the function of the object that calls it, where the machine code tells
    bool computedMode = false; // judged by the source, as the code passes a mode it computes
    QString toString() const;
};

// The object file of each source under src/ of the build (keys relative to sourceDir); sources
// under src/ that the build has no object of are put in missing.
QMap<QString, QString> objectsOfSources(const QString &buildDir, const QString &sourceDir, QStringList *missing,
                                        QString *error);

// The path writes of each object (keys as given); sources holds each object's source text
// (for modes the machine code does not show). error: what could not be run or read.
QMap<QString, QList<Finding>> judge(const QMap<QString, QString> &objectOf, const QMap<QString, QString> &sources,
                                    QString *error);
} // namespace pathwrites
