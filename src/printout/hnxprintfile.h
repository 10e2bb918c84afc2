#pragma once

#include <QString>

#include <memory>

class QPrinter;
class QTemporaryDir;

// The file a printer writes for a target of the user's (a PDF saved or printed to a file). Qt
// opens the file by its name, so it writes only into a folder of its own in the program's
// private temporary folder; the finished file is copied to the target through its folder's
// door (HNXOutputFile), and a run that fails or is given up leaves the target as it was.
class HNXPrintFile
{
public:
    // target: absolute path; privateFolder: a folder only this process may write.
    HNXPrintFile(const QString &target, const QString &privateFolder);
    ~HNXPrintFile();

    QString target() const { return m_target; }
    // Points printer at a new PDF file in a folder of its own; false when none could be made.
    bool stage(QPrinter *printer);
    // Copies the finished file to the target (an own plain file there is replaced); false with
    // the words for the user in why (empty when nothing was written).
    bool place(QString *why);

private:
    QString m_target;
    QString m_privateFolder;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
};
