#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace mailtest
{
// SQL over the report fixture diary: address list 1 "Bauleitung" with one entry of every kind,
// list 2 with only blind copies active, list 3 empty; the firms get addresses, and a frozen
// copy of a firm is added.
extern const char *const AddressSql;
// The report fixture diary with extraSql run on it; empty on success, else the complaint.
QString buildDiary(const QString &path, const QString &extraSql);
} // namespace mailtest

// A recording stand-in for xdg-email, first on PATH while the object lives: each run writes its
// arguments to a record file and ends with the exit code the test asks for.
class FakeMailLauncher
{
public:
    FakeMailLauncher();
    ~FakeMailLauncher();

    void setExitCode(int code);
    // Arguments of each run so far, oldest first.
    QList<QStringList> runs() const;
    QStringList lastRun() const;
    // Values following each occurrence of an option in the last run ("--bcc" → the Bcc addresses).
    QStringList values(const QString &option) const;
    // The arguments of the last run that are no option nor an option's value: the To addresses.
    QStringList positional() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};
