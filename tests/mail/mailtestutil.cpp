/*
 * Supplies the mail tests with a diary whose address lists cover the cases of recipient selection,
 * and with a shell script that takes the place of xdg-email. The constructor writes the script
 * into a temporary folder and puts that folder first on PATH, so a launch by plain name ends up in
 * the script. The script appends its arguments to a record file, which runs() parses and from
 * which lastRun(), values() and positional() take their part. The exit code travels through a
 * second file in the same folder and can change between launches.
 */
#include "mailtestutil.h"

#include "hnxmaillauncher.h"
#include "hnxtest.h"
#include "storefixture.h"

#include <QDir>
#include <QFile>

namespace mailtest
{
// The two flags of an entry are active, then bcc: in list 1 Bauleiter (1, 0) is a To recipient and
// Rohbau (1, 1) a blind copy, while the other three get no mail. The id_generator counters match
// the highest ids used here, 3 and 7, so that new rows get fresh ids.
const char *const AddressSql =
    "INSERT INTO addresslist VALUES (1, 'Bauleitung');\n"
    "INSERT INTO addresslist_item VALUES (1, 1, 1, 0, 'Bauleiter', 'Muster', 'Bau GmbH', 'max@muster.de'),\n"
    "  (2, 1, 1, 1, 'Rohbau', '', 'Bau GmbH', 'bau@bau.de'),\n"
    "  (3, 1, 0, 1, 'Elektro', '', 'Strom AG', 'strom@strom.de'),\n"
    "  (4, 1, 1, 0, 'Gast', 'Ohne', '', ''),\n"
    "  (5, 1, 0, 0, 'Statik', 'Alt', '', 'alt@statik.de');\n"
    "INSERT INTO addresslist VALUES (2, 'Nur Blindkopie');\n"
    "INSERT INTO addresslist_item VALUES (6, 2, 1, 1, 'Rohbau', '', 'Bau GmbH', 'bau@bau.de'),\n"
    "  (7, 2, 0, 0, 'Elektro', '', 'Strom AG', 'strom@strom.de');\n"
    "INSERT INTO addresslist VALUES (3, 'Leer');\n"
    "UPDATE company SET email = 'bau@bau.de' WHERE id = 1;\n"
    "UPDATE company SET email = 'strom@strom.de' WHERE id = 2;\n"
    "UPDATE company SET email = 'max@muster.de' WHERE id = 3;\n"
    "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, telephone, telefax,\n"
    "  mobile, email, pos) VALUES (4, -2, 'Rohbau', '', '', 'Bau GmbH alt', '', '', '', '', '', '', 'alt@bau.de', "
    "3);\n"
    "INSERT INTO id_generator (id_table, id_counter) VALUES ('addresslist', 3), ('addresslist_item', 7);\n";

QString buildDiary(const QString &path, const QString &extraSql)
{
    return storefixture::build(
        path, {storefixture::currentSchema(), hnxtest::fixture(QStringLiteral("reportprint/base.sql"))}, extraSql);
}
} // namespace mailtest

namespace
{
const QStringList OptionsWithValue{"--subject", "--body", "--cc", "--bcc", "--attach"};
}

FakeMailLauncher::FakeMailLauncher()
{
    const QString script = m_dir.filePath(QStringLiteral("xdg-email"));
    QFile file(script);
    file.open(QIODevice::WriteOnly);
    // One record per run: the arguments separated by NUL, the run ended by a line "--end--".
    file.write(QStringLiteral("#!/bin/sh\n"
                              "for a in \"$@\"; do printf '%s\\0' \"$a\" >> '%1/record'; done\n"
                              "printf -- '--end--\\0' >> '%1/record'\n"
                              "exit $(cat '%1/exitcode' 2>/dev/null || echo 0)\n")
                   .arg(m_dir.path())
                   .toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_oldPath = qgetenv("PATH");
    // The folder is put before the old value instead of replacing it, because the script itself
    // still needs cat from the regular PATH.
    qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_oldPath);
    HNXMailLauncher::setProgram(QString());
}

FakeMailLauncher::~FakeMailLauncher()
{
    qputenv("PATH", m_oldPath);
}

void FakeMailLauncher::setExitCode(int code)
{
    QFile file(m_dir.filePath(QStringLiteral("exitcode")));
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray::number(code));
}

QList<QStringList> FakeMailLauncher::runs() const
{
    QFile file(m_dir.filePath(QStringLiteral("record")));
    QList<QStringList> out;
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QStringList current;
    // Arguments end in NUL, so they may hold line breaks. An empty piece counts only once the run
    // has a first argument: "a", NUL, NUL, "--end--", NUL gives the run {"a", ""}, and the empty
    // rest after the last NUL is dropped.
    for (const QByteArray &piece : file.readAll().split('\0')) {
        if (piece == "--end--") {
            out << current;
            current.clear();
        } else if (!piece.isEmpty() || !current.isEmpty()) {
            current << QString::fromUtf8(piece);
        }
    }
    return out;
}

QStringList FakeMailLauncher::lastRun() const
{
    const QList<QStringList> all = runs();
    return all.isEmpty() ? QStringList() : all.last();
}

QStringList FakeMailLauncher::values(const QString &option) const
{
    const QStringList args = lastRun();
    QStringList out;
    // The inner ++i steps over the value, so a value that reads like the option is not taken for
    // another occurrence.
    for (int i = 0; i + 1 < args.size(); ++i)
        if (args.at(i) == option)
            out << args.at(++i);
    return out;
}

QStringList FakeMailLauncher::positional() const
{
    const QStringList args = lastRun();
    QStringList out;
    for (int i = 0; i < args.size(); ++i) {
        if (OptionsWithValue.contains(args.at(i)))
            ++i;
        else if (!args.at(i).startsWith(QLatin1String("--")))
            out << args.at(i);
    }
    return out;
}
