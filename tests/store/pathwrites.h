#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Finds, in compiled object files, every way the code creates, writes, renames or removes a file
// by its path. What an object calls is read from its undefined symbols and relocations, so no
// spelling of the source (an alias, a variable, a call over several lines, a lambda) hides a
// call. Each call is found in its function: objdump lists an object's relocations under the
// function whose code holds them. For the calls that open a file either way (open, QFile::open,
// ...) the mode is read at the call in the machine code where it is a constant; a mode the code
// computes counts as writing when the source names a writing mode anywhere.
namespace pathwrites
{
struct Finding {
    QString form;              // the function called, e.g. "QFile::copy"
    QString function;          // the function of the object that calls it (functionName), DataReference,
                               // or empty where nothing tells
    bool computedMode = false; // judged by the source, as the code passes a mode it computes
    QString toString() const;
};

// The function of a finding whose form is only referred to from a table of functions in the
// object's data, not called by any function of it.
extern const QString DataReference;

// A function as the allow-list names it: the symbol without its arguments, clones and return
// type; a lambda's code counts as the function it stands in ("A::f(int)::{lambda()#1}::operator()()
// const" gives "A::f").
QString functionName(const QString &symbol);

// A place outside the door that creates, writes, renames or removes files by path, with why that
// is safe. A form names a call ("QFile::copy") or a class, whose calls it all allows ("QSaveFile").
struct Allowed {
    const char *source;    // relative to the source folder; "*": every source
    QStringList functions; // as functionName gives them; "*": every function
    QStringList forms;
    const char *why;
};

// The forms an entry may allow in every source or every function: they write only where nobody
// else can put a name (a new folder under a random name, the user's own settings).
const QStringList &everywhereSafe();

// What is wrong with the entries: no reason, no function, or a wildcard for a form not safe
// everywhere.
QStringList badEntries(const QList<Allowed> &list);

// Whether entry allows the finding of source.
bool allows(const Allowed &entry, const QString &source, const Finding &finding);

// The object file of each source under src/ of the build (keys relative to sourceDir); sources
// under src/ that the build has no object of are put in missing.
QMap<QString, QString> objectsOfSources(const QString &buildDir, const QString &sourceDir, QStringList *missing,
                                        QString *error);

// The path writes of each object (keys as given); sources holds each object's source text
// (for modes the machine code does not show). error: what could not be run or read.
QMap<QString, QList<Finding>> judge(const QMap<QString, QString> &objectOf, const QMap<QString, QString> &sources,
                                    QString *error);
} // namespace pathwrites
