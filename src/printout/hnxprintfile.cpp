#include "hnxprintfile.h"

#include "hnxoutputfile.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

HNXPrintFile::HNXPrintFile(const QString &target, const QString &privateFolder)
    : m_target(target), m_privateFolder(privateFolder)
{
}

HNXPrintFile::~HNXPrintFile() = default;

bool HNXPrintFile::stage(QPrinter *printer)
{
    m_dir = std::make_unique<QTemporaryDir>(m_privateFolder + QStringLiteral("/pdf-XXXXXX"));
    if (!m_dir->isValid()) {
        m_dir.reset();
        return false;
    }
    m_file = m_dir->filePath(QStringLiteral("Ausgabe.pdf"));
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(m_file);
    return true;
}

bool HNXPrintFile::place(QString *why)
{
    if (!m_dir)
        return false;
    QFile part(m_file);
    const bool written = part.open(QIODevice::ReadOnly) && part.size() > 0;
    // An own plain file under the target's name is replaced (the dialog has asked, or the caller
    // named it); anything else there is left alone and named.
    const bool placed = written && HNXOutputFile(m_target).copyFrom(part.handle(), true, why);
    part.close();
    m_dir.reset();
    return placed;
}
