#pragma once

#include <QString>

#include <functional>
#include <memory>

class HNXTempFolder;
class QPrinter;

// The file a printer writes for a target of the user's (a PDF saved or printed to a file). Qt
// opens the file by its name, so it writes only into a folder of its own in the program's
// private folder, named through that folder's descriptor: whatever becomes of the folders' names
// meanwhile, the printer writes into that very folder. The finished file is read through the same
// descriptor and copied to the target through its folder's door (HNXOutputFile); a run that fails
// or is given up leaves the target as it was.
class HNXPrintFile
{
public:
    // target: absolute path.
    explicit HNXPrintFile(const QString &target);
    ~HNXPrintFile();

    QString target() const { return m_target; }
    // Points printer at a new PDF file in a folder of its own; false when none could be made
    // (errorString() says why, for the user).
    bool stage(QPrinter *printer);
    QString errorString() const { return m_error; }
    // Copies the finished file to the target (an own plain file there is replaced); false with
    // the words for the user in why (empty when nothing was written).
    bool place(QString *why);

    // Tests: called with the path of the printer's folder and the file's name in it once the
    // printer has been pointed there, before it writes; an empty one ends the watch.
    static void setStageWatcher(std::function<void(const QString &folder, const QString &file)> watcher);

private:
    QString m_target;
    QString m_error;
    std::unique_ptr<HNXTempFolder> m_folder;
};
