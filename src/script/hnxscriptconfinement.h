#pragma once

#include "hnxscriptrunbounds.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class HNXDocument;
class HNXScriptRunFiles;

// A script that does not come from the program's script folder (a photo-album layout of the
// user's own) runs in a process of its own, the helper program "hnxscriptrun" beside the program:
// with limits on its memory and its processor time, on a copy of the diary it may only read, with
// no place it may write. Whatever the script does (a crash of the script engine, a limit, a
// hang), the program goes on and tells the user; the diary is not touched. The helper asks the
// program for the texts' translations, for the boxes the script shows and for every file the
// script writes: the program writes it beneath the album's folder through the folder's door,
// counts it against the run's bounds of files and bytes as it writes it, and gives it its name
// once the run has succeeded (HNXScriptRunFiles). What a run that fails or is stopped made is
// removed before its box is shown, and nothing else. The program opens the album the helper asks
// to be opened when it lies in the album's folder. Every such request counts: a run that keeps
// asking is stopped, and its errors share its boxes. The helper ends with the program.
class HNXScriptConfinement
{
    Q_DECLARE_TR_FUNCTIONS(HNXScriptConfinement)
public:
    struct File {
        QString name;
        QString dir; // empty: the script folder
    };
    // What a run in the helper left: the album's first page (a path inside the album's folder, or
    // empty), its number of pages, the files it placed and the pictures it prepared for an
    // upload.
    struct Outcome {
        bool ok = false;
        QString firstPage;
        int pageCount = 0;
        QStringList placed;
        QList<int> uploadImages;
        QList<int> uploadThumbnails;
    };
    using Report = std::function<void(const QString &file, int line, const QString &message)>;

    // Whether a script from `dir` comes from outside the program's script folder.
    static bool isOutside(const QString &dir);
    // Removes the private folders of earlier runs whose program ended without removing them.
    static void removeLeftovers();
    // Runs the files in turn in the helper, its files written only beneath `outputFolder`;
    // errors, stops and a helper's end by a signal are handed to `report`, once the run's private
    // folder and, where it did not succeed, every file it made are gone.
    static Outcome run(HNXDocument *document, const QList<File> &files, const QString &outputFolder,
                       const Report &report);
    // The helper program's main.
    static int helperMain(int argc, char **argv);

    // The helper program (empty: "hnxscriptrun" in the program's folder "../bin").
    static void setHelperProgram(const QString &path);
    static QString helperProgram();
    // Tests: every look of the helper's script watch at its clock counts this many milliseconds
    // (0: the helper's steady clock).
    static void setCountedClock(int millisecondsPerLook);
    // How much address space the helper may take beyond what it holds once it has started, and how
    // much processor time in all: from the run's memory and time limits unless set here (0).
    static void setHelperLimits(qint64 addressSpaceBytes, int cpuSeconds);
    // How many bytes a run's files may take in all (0: the default).
    static void setDiskLimit(qint64 bytes);
    static qint64 diskLimit();
    // How many files a run may make in all (0: MaxCreatedFiles).
    static void setFileLimit(int files);
    static int fileLimit();
    // How many bytes the helper of the last run wrote to its error output, as they came through its
    // pipe.
    static qint64 lastErrorOutput();
    // Tests: the helper confines itself as on a kernel of Landlock ABI `landlockAbi` (0: without
    // Landlock, in a root of its own; negative: the kernel's own), and may go without its own
    // checks of names, without openat2, or without Landlock and without that root (the helper's
    // checks alone). This reaches the helper with its request alone: nothing of the program's
    // environment weakens the helper.
    struct TestConfinement {
        int landlockAbi = -1;
        bool pathChecks = true;
        bool openat2 = true;
        bool privateRoot = true;
    };
    static void setTestConfinement(const TestConfinement &confinement);
    // The Landlock ABI whose rule set a run's helper takes (0: none).
    static int landlockAbi();

    // The words for a run of `script` stopped at its bound.
    static QString boundText(HNXScriptRunBounds::Bound bound, const QString &script);
    // The words, led by a blank, that the files a run that did not succeed made in the album's
    // folder are gone; empty where it made none there, or where some took their names.
    static QString removedText(const HNXScriptRunFiles &files);

    // How much a run may ask of the program: its boxes and the boxes of its errors together,
    // of which the errors take at most MaxErrorBoxes; the errors beyond are told by their number.
    static constexpr int MaxBoxes = 30;
    static constexpr int MaxErrorBoxes = 5;
    static constexpr int MaxTranslations = 20000;
    static constexpr int MaxOpenRequests = 100;
    // Files a run may make in all.
    static constexpr int MaxCreatedFiles = 10000;
    // Addresses on the web a run may have opened, beside its album's page.
    static constexpr int MaxWebPages = 3;
};
