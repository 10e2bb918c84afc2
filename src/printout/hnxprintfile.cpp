/*
 * Lets a printer write its PDF into a temporary folder and afterwards copies the result to the
 * target. stage() must come first, then the complete print run, then place(), which uses the
 * folder up.
 */
#include "hnxprintfile.h"

#include "hnxoutputfile.h"
#include "hnxtempfolder.h"

#include <QFile>
#include <QPrinter>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const QString FileName = QStringLiteral("Ausgabe.pdf");

std::function<void(const QString &, const QString &)> &stageWatcher()
{
    static std::function<void(const QString &, const QString &)> watcher;
    return watcher;
}
} // namespace

HNXPrintFile::HNXPrintFile(const QString &target) : m_target(target) {}

// Defined here because the unique_ptr needs the complete HNXTempFolder type to delete it.
HNXPrintFile::~HNXPrintFile() = default;

bool HNXPrintFile::stage(QPrinter *printer)
{
    m_folder = std::make_unique<HNXTempFolder>(QStringLiteral("pdf-"));
    if (!m_folder->isValid()) {
        m_error = m_folder->errorString();
        m_folder.reset();
        return false;
    }
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(m_folder->descriptorPath(FileName));
    if (stageWatcher())
        stageWatcher()(m_folder->path(), FileName);
    return true;
}

bool HNXPrintFile::place(QString *why)
{
    if (!m_folder)
        return false;
    // O_NOFOLLOW refuses a symbolic link under this name, and O_NONBLOCK keeps the open from
    // waiting on a pipe.
    const int part = ::openat(m_folder->descriptor(), QFile::encodeName(FileName).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    // A missing, empty or non-regular file counts as not written; why is then left untouched.
    const bool written = part >= 0 && ::fstat(part, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
    // An own plain file under the target's name is replaced (the dialog has asked, or the caller
    // named it); anything else there is left alone and named.
    const bool placed = written && HNXOutputFile(m_target).copyFrom(part, true, why);
    if (part >= 0)
        ::close(part);
    // A second place() returns false until stage() has made a new folder.
    m_folder.reset();
    return placed;
}

void HNXPrintFile::setStageWatcher(std::function<void(const QString &, const QString &)> watcher)
{
    stageWatcher() = std::move(watcher);
}
