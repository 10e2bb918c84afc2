#include "hnxdiaryfolder.h"
#include "hnxdiaryowner.h"
#include "hnxdiaryreplace.h"
#include "hnxlockfile.h"
#include "hnxoutputfile.h"
#include "hnxregularfile.h"
#include "hnxsafefile.h"
#include "hnxsystemerror.h"
#include "hnxtempfolder.h"
#include "hnxtest.h"
#include "oddfiles.h"
#include "pathwrites.h"
#include "storefixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <cstddef>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace storefixture;

namespace
{
// Runs step in a child process: its exit code, or -1 when it did not end within the hang
// guard (it is killed then), so that a door that waits on a pipe fails in seconds.
int inChild(const std::function<int()> &step)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(step());
    if (child < 0)
        return -2;
    QElapsedTimer timer;
    timer.start();
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (timer.elapsed() > hnxtest::hangGuard()) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        ::usleep(2000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

// From here on, this process meets a file system that keeps no modes of its own (FAT): it
// refuses to give a folder or file the mode 0700 (EPERM), as it refuses any change of mode.
bool refuseMode0700()
{
    struct sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fchmod, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args[1])),
        BPF_STMT(BPF_ALU | BPF_AND | BPF_K, 0777),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0700, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    struct sock_fprog program = {sizeof filter / sizeof filter[0], filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) == 0;
}

struct Entry {
    QString name;
    ino_t inode;
    QByteArray content;
    bool operator==(const Entry &other) const
    {
        return name == other.name && inode == other.inode && content == other.content;
    }
};

// Every name in folder with the file it stands for and, for a regular file, what it holds.
QList<Entry> listing(const QString &folder)
{
    QList<Entry> entries;
    for (const QString &path : oddfiles::entries({folder})) {
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        entries << Entry{QFileInfo(path).fileName(), st.st_ino, S_ISREG(st.st_mode) ? readFile(path) : QByteArray()};
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.name < b.name; });
    return entries;
}

using pathwrites::Allowed;

// Places outside the door that create, write, rename or remove files by path: each entry names
// the source, the functions that call (as the check's messages name them), the forms it allows
// there and why that is safe. Only the forms of pathwrites::everywhereSafe() may be allowed in
// every source ("*") or every function of one ("*").
const QList<Allowed> &allowedPathWrites()
{
    static const QList<Allowed> list{
        // Everywhere.
        {"*",
         {"*"},
         {"QSettings::QSettings"},
         "the program's settings at QSettings' default place, the user's own configuration folder"},
        {"*",
         {"*"},
         {"QTemporaryDir::QTemporaryDir"},
         "a new folder under a random name, made exclusively with mode 0700: nothing is followed and nobody else "
         "can put a name into it"},
        // The door, and the platform layer's opens beneath a folder.
        {"src/document/diaryfiles/hnxdiaryfolder.cpp",
         {"HNXDiaryFolder::move", "HNXDiaryFolder::link", "HNXDiaryFolder::linkInto", "HNXDiaryFolder::subfolder",
          "(anonymous namespace)::walkFromRoot", "HNXDiaryFolder::remove", "HNXDiaryFolder::removeFolder",
          "HNXDiaryFolder::createRecorded", "HNXDiaryFolder::makePrivate", "HNXDiaryFolder::exchange"},
         {"linkat", "mkdirat", "renameat", "renameat2", "unlinkat"},
         "the door: every name is reached relative to the folder's descriptor (a staged file made without a name "
         "gets its name from its own descriptor; the program's own folder beside a place is made under its name)"},
        {"src/platform/hnxregularfile.cpp",
         {"HNXRegularFile::openBeneath"},
         {"openat", "syscall"},
         "resolves beneath a folder's descriptor (openat2, or a walk that follows no link)"},
        {"src/platform/hnxregularfile.cpp",
         {"HNXRegularFile::open", "HNXRegularFile::openForReading"},
         {"open"},
         "the open by name is a form of its own, judged where it is called; the open for reading passes no "
         "writing flag"},
        // Only the program's own private folders.
        {"src/document/hnxdocument.cpp",
         {"HNXDocument::create", "HNXDocument::close", "HNXDocument::~HNXDocument"},
         {"QSqlDatabase::setDatabaseName", "QFile::remove", "QDir::mkpath", "QDir::rmdir"},
         "the working copy and the temporary files of the open diary, all in its private temporary folder"},
        {"src/document/hnxdocument_open.cpp",
         {"HNXDocument::open", "HNXDocument::connectWorkingCopy"},
         {"QSqlDatabase::setDatabaseName", "QFile::remove", "QFile::setPermissions", "QDir::mkpath"},
         "the working copy and the temporary folder of the open diary, in its private temporary folder"},
        {"src/document/hnxdocument_open.cpp",
         {"HNXDocument::openReadOnly"},
         {"QSqlDatabase::setDatabaseName"},
         "the script helper's copy of the diary, opened read-only and immutable (SQLite writes, locks and makes "
         "nothing)"},
        {"src/app/hnxmainwindow_document.cpp",
         {"HNXMainWindow::openSampleProject"},
         {"QFile::copy", "QFile::setPermissions"},
         "the sample diary is copied into a private temporary folder and opened there"},
        {"src/media/hnxaudioplayer.cpp",
         {"HNXAudioPlayer::~HNXAudioPlayer"},
         {"QFile::remove"},
         "removes the copy of a recording it made in the diary's private temporary folder"},
        {"src/album/hnxftphandler.cpp",
         {"HNXFtpHandler::slot_commandFinished"},
         {"QFile::remove"},
         "removes the album pages it sent, which the layout's run left in the diary's private temporary folder"},
        {"src/platform/hnxhelpwindow.cpp",
         {"HNXHelpWindow::HNXHelpWindow"},
         {"QFile::copy", "QHelpEngine::QHelpEngine"},
         "the help collection is copied into a private temporary folder, where the help engine may write"},
        {"src/platform/hnxmaillauncher.cpp",
         {"HNXMailLauncher::send"},
         {"QFile::copy"},
         "attachments are copied into a private temporary folder for the mail program"},
        {"src/platform/hnxdesktop.cpp",
         {"HNXDesktop::openLocalFile"},
         {"QProcess::setStandardOutputFile", "QProcess::setStandardErrorFile"},
         "the opener's output goes to the null device"},
        {"src/updater/freshcheck.cpp",
         {"FreshCheck::writeDataFile", "FreshCheck::removeDataFile", "FreshCheck::ensureDirectory",
          "FreshCheck::dataFolder"},
         {"QSaveFile", "QFile::remove", "QDir::mkdir", "QDir::mkpath"},
         "the update checker's own files in the user's data folder (where none can be made, the program's folder, "
         "which only its installer writes)"},
        {"src/platform/hnxtempfolder.cpp",
         {"HNXTempFolder::HNXTempFolder", "HNXTempFolder::makeOwn", "(anonymous namespace)::clearPass",
          "(anonymous namespace)::unlinkEntry", "(anonymous namespace)::removeHeld"},
         {"mkdirat", "openat", "unlinkat", "renameat2", "chmod"},
         "the program's private folders: made under a random name (mode 0700) in a folder judged fit for them, "
         "or in the process's own, its owner file made exclusively and the folder renamed into place without "
         "replacing anything; removed through their descriptors (a folder too deep is moved up beside the one "
         "being emptied; one closed to the user is opened again through /proc/self/fd of its O_PATH descriptor)"},
        {"src/platform/hnxstagingrecord.cpp",
         {"(anonymous namespace)::openRecord", "(anonymous namespace)::rewrite"},
         {"openat", "renameat", "unlinkat"},
         "the record of what the process stages, made exclusively in the process's own private folder and "
         "rewritten there under a fixed name that nothing else in that folder uses"},
        {"src/script/hnxscriptconfinement.cpp",
         {"(anonymous namespace)::runInFolder"},
         {"QDir::mkdir", "QFile::setPermissions", "QFile::open", "sqlite3_open_v2"},
         "the helper's request, home, runtime folder and diary copy, all in the private run folder (the copy made "
         "exclusively)"},
        {"src/platform/hnxprivateroot.cpp",
         {"HNXPrivateRoot::enter", "(anonymous namespace)::Builder::show", "(anonymous namespace)::writeSelf"},
         {"mkdir", "open", "symlink"},
         "the script helper's own root, without Landlock: folders, links and empty files to mount onto, made in a "
         "file system of its own (mounted on a folder it makes exclusively in its private run folder), and its "
         "namespace's ids, written to /proc/self"},
        {"src/script/hnxscriptioapi.cpp",
         {"HNXScriptIoAPI::openFile"},
         {"open"},
         "the file the user picked in a layout's run dialog, with O_NOFOLLOW (the layout's other files are opened "
         "beneath their folders' descriptors with no link followed)"},
        {"src/script/hnxscriptenv.cpp",
         {"HNXScriptEnv::createFontScript"},
         {"QSaveFile", "QDir::mkpath"},
         "the font script in the user's cache folder"},
        {"src/script/hnxscriptenv.cpp",
         {"HNXScriptEnv::albumFolder", "HNXScriptEnv::takeUploadPages", "HNXScriptEnv::runPrint"},
         {"QDir::mkpath", "QPicture::save", "QFile::rename"},
         "the layout's output folder, pictures and pages (moved in by a rename, which follows no link) among the "
         "diary's private temporary files"},
        // Read only: SQLite makes and writes no file for a connection opened read-only.
        {"src/addresses/hnxcompanyimportmfodialog.cpp",
         {"HNXCompanyImportMfoDialog::openImportDatabase"},
         {"QSqlDatabase::setDatabaseName"},
         "the other diary is opened read-only (QSQLITE_OPEN_READONLY)"},
        {"src/document/diaryfiles/hnxdiarygate.cpp",
         {"(anonymous namespace)::ImmutableLook::ImmutableLook", "HNXDiaryGate::recoverOnCopy"},
         {"QSqlDatabase::setDatabaseName"},
         "a diary is judged read-only and immutable (SQLite writes, locks and makes nothing), one in a folder "
         "others may write through its descriptor; recovery runs on a copy in a private folder"},
        {"src/document/hnxsuccessordiary.cpp",
         {"HNXSuccessorDiary::writeFile"},
         {"QSqlDatabase::setDatabaseName"},
         "the successor is built in a private QTemporaryDir and copied to its target through the door"},
        {"src/sync/hnxmasterdatafile.cpp",
         {"HNXMasterDataFile::write"},
         {"QSqlDatabase::setDatabaseName"},
         "the master-data file is built in a private QTemporaryDir and copied to its target through the door"},
        {"src/sync/hnxexchangefile.cpp",
         {"HNXExchangeFile::open"},
         {"QSqlDatabase::setDatabaseName"},
         "an exchange file is opened only as the program's own copy in a private folder"},
        {"src/document/diaryfiles/hnxdiaryfile.cpp",
         {"HNXDiaryFile::readMeta"},
         {"QSqlDatabase::setDatabaseName"},
         "a diary's meta data is read read-only (QSQLITE_OPEN_READONLY)"},
        // Tools of the build and of the developers, not part of the program.
        {"src/app/sample/hnxsamplediary.cpp",
         {"main"},
         {"QFile::remove", "SQL VACUUM INTO or ATTACH"},
         "builds the sample diary into the build tree"},
        {"src/app/screenshot/hnxshot.cpp",
         {"main", "HNXShotTool::HNXShotTool", "(anonymous namespace)::grabScreen"},
         {"QImage::save", "QPixmap::save", "QDir::mkpath", "QFile::open"},
         "the developers' screenshot tool, writing into the folder it is given"},
        {"src/app/screenshot/hnxshot.cpp",
         {"main"},
         {"QPrintDialog::QPrintDialog"},
         "the developers' screenshot tool shows Qt's print dialog for its picture and closes it unconfirmed"},
        {"src/app/screenshot/hnxcourseshots.cpp",
         {"HNXShotTool::HNXShotTool", "(anonymous namespace)::savePicture"},
         {"QImage::save", "QDir::mkpath"},
         "the developers' screenshot tool, writing into the folder it is given"},

        // Files the printouts, pictures and recordings make for themselves, in private folders;
        // what the user gets reaches its target through HNXOutputFile.
        {"src/document/hnxdocument_images.cpp",
         {"HNXDocument::writeTempFile"},
         {"QFile::open", "QFile::remove"},
         "picture files for the printouts and scripts, in the diary's private temporary folder (a QTemporaryDir)"},
        {"src/media/hnxdictationstore.cpp",
         {"HNXDictationStore::writeToNewFile", "HNXDictationStore::copyOut"},
         {"QFile::open", "QFile::remove"},
         "the player's copy of a recording, in the diary's private temporary folder"},
        {"src/printout/hnxprintfile.cpp",
         {"HNXPrintFile::stage"},
         {"QPrinter::setOutputFileName"},
         "the printer writes a PDF only into a new folder of its own inside a private QTemporaryDir; the file is "
         "placed at the user's target through the door"},
        {"src/printout/hnxprintdialog.cpp",
         {"HNXPrintDialog::exec"},
         {"QPrintDialog::QPrintDialog"},
         "Qt's look at a print-to-file name when the dialog is confirmed is replaced by the program's own judgement, "
         "and the file is made through HNXPrintFile (or print to file is not offered)"},
        {"src/printout/cmfprintout.cpp",
         {"CMfPrintout::savePreviewPage"},
         {"QFile::remove", "QImage::save"},
         "the preview's pages, in the printout's own folder inside a private QTemporaryDir"},
        {"src/printout/cmfprintpreview.cpp",
         {"CMfPrintPreview::~CMfPrintPreview"},
         {"QFile::remove"},
         "removes its pages from the printout's private folder"},
        {"src/printout/report/pdfreadertimer.cpp",
         {"PDFReaderTimer::offerFolder"},
         {"QFile::rename"},
         "names the viewer's PDF within the printout's private folder"},
        {"src/widgets/hnxfilelineedit.cpp",
         {"HNXFileLineEdit::showButtons"},
         {"QIODevice::open (virtual)"},
         "opens the file the user chose for reading only (HNXRegularFile::openForReading)"},
    };
    return list;
}

#ifdef HNX_SANITIZED_BUILD
// Whether an entry allows the finding's form in some function of the source.
bool allowedInSomeFunction(const QString &source, const pathwrites::Finding &finding)
{
    return std::any_of(allowedPathWrites().begin(), allowedPathWrites().end(), [&](const Allowed &entry) {
        return std::any_of(entry.functions.begin(), entry.functions.end(), [&](const QString &function) {
            pathwrites::Finding there = finding;
            there.function = function;
            return pathwrites::allows(entry, source, there);
        });
    });
}
#endif

// Samples of code, each compiled on its own as the program's sources are.
struct Sample {
    const char *tag;
    const char *headers; // what the code includes, separated by blanks
    const char *code;
    const char *form; // the call the check must name; empty: the sample writes no file by path
};
const QList<Sample> &samples()
{
    static const QList<Sample> list{
        {"QFile::remove", "QFile", "void f(const QString &path) { QFile::remove(path); }", "QFile::remove"},
        {"QFile object removed", "QFile", "void f(const QString &path) { QFile file(path); file.remove(); }",
         "QFile::remove"},
        {"QFile::copy", "QFile", "void f(const QString &a, const QString &b) { QFile::copy(a, b); }", "QFile::copy"},
        {"QFile::rename", "QFile cstdio", "void f(const QString &a, const QString &b) { QFile(a).rename(b); }",
         "QFile::rename"},
        {"QFile::link", "QFile unistd.h", "void f(const QString &a, const QString &b) { QFile::link(a, b); }",
         "QFile::link"},
        {"QFile::resize", "QFile", "void f(const QString &a) { QFile::resize(a, 0); }", "QFile::resize"},
        {"QFile::setPermissions", "QFile", "void f(const QString &a) { QFile::setPermissions(a, QFile::ReadOwner); }",
         "QFile::setPermissions"},
        {"QDir().rmdir", "QDir unistd.h", "void f(const QString &folder) { QDir().rmdir(folder); }", "QDir::rmdir"},
        {"QDir object", "QDir",
         "void f(const QString &path, const QString &name) { QDir folder(path); folder.remove(name); }",
         "QDir::remove"},
        {"QDir::mkpath", "QDir", "void f(const QString &path) { QDir().mkpath(path); }", "QDir::mkpath"},
        {"QDir::mkdir", "QDir sys/stat.h", "void f(const QString &path) { QDir(path).mkdir(\"a\"); }", "QDir::mkdir"},
        {"QDir::rename", "QDir cstdio", "void f(const QString &a) { QDir().rename(a, a + \"x\"); }", "QDir::rename"},
        {"QDir::removeRecursively", "QDir", "void f(const QString &a) { QDir(a).removeRecursively(); }",
         "QDir::removeRecursively"},
        {"QSaveFile", "QFile QSaveFile fcntl.h",
         "void f(const QString &path) { QSaveFile file(path); file.open(QIODevice::WriteOnly); "
         "file.commit(); }",
         "QSaveFile::QSaveFile"},
        {"QTemporaryFile", "QTemporaryFile fcntl.h",
         "void f(const QString &t) { QTemporaryFile file(t); file.open(); }", "QTemporaryFile::open"},
        {"QTemporaryDir", "QTemporaryDir", "bool f(const QString &t) { QTemporaryDir dir(t); return dir.isValid(); }",
         "QTemporaryDir::QTemporaryDir"},
        {"QLockFile", "QLockFile", "bool f(const QString &path) { QLockFile lock(path); return lock.tryLock(); }",
         "QLockFile::QLockFile"},
        {"QImage::save", "QImage", "bool f(const QImage &image, const QString &path) { return image.save(path); }",
         "QImage::save"},
        {"QPixmap::save", "QPixmap", "bool f(const QPixmap &p, const QString &path) { return p.save(path, \"PNG\"); }",
         "QPixmap::save"},
        {"QImageWriter", "QImage QImageWriter",
         "bool f(const QImage &i, const QString &path) { QImageWriter w(path); return w.write(i); }",
         "QImageWriter::QImageWriter"},
        {"QPdfWriter", "QPdfWriter", "void f(const QString &path) { QPdfWriter writer(path); }",
         "QPdfWriter::QPdfWriter"},
        {"QPrinter::setOutputFileName", "QPrinter",
         "void f(QPrinter &p, const QString &path) { p.setOutputFileName(path); }", "QPrinter::setOutputFileName"},
        {"QSettings with a file", "QSettings",
         "void f(const QString &path) { QSettings s(path, QSettings::IniFormat); s.setValue(\"a\", 1); }",
         "QSettings::QSettings(file)"},
        {"SQL that writes a file", "QSqlQuery QVariant",
         "void f(QSqlQuery &q, const QString &path) { q.prepare(\"vacuum into ?\"); q.addBindValue(path); q.exec(); }",
         "SQL VACUUM INTO or ATTACH"},
        {"QProcess output to a file", "QProcess",
         "void f(QProcess &p, const QString &path) { p.setStandardOutputFile(path); }",
         "QProcess::setStandardOutputFile"},
        {"setDatabaseName", "QSqlDatabase fcntl.h",
         "void f(QSqlDatabase &db, const QString &path) { db.setDatabaseName(path); db.open(); }",
         "QSqlDatabase::setDatabaseName"},
        {"sqlite3_open_v2", "sqlite3.h",
         "int f(const char *path, sqlite3 **db) { return sqlite3_open_v2(path, db, SQLITE_OPEN_READWRITE, "
         "nullptr); }",
         "sqlite3_open_v2"},
        {"QFile opened for writing", "QFile fcntl.h",
         "bool f(const QString &p) { QFile file(p); return file.open(QIODevice::WriteOnly); }", "QFile::open"},
        {"QFile object read and appended", "QFile fcntl.h",
         "bool f(const QString &p) { QFile out(p); return out.open(QIODevice::ReadOnly | QIODevice::Append); }",
         "QFile::open"},
        {"mode held in a variable", "QFile fcntl.h",
         "bool f(const QString &p) { QIODevice::OpenMode m = QIODevice::WriteOnly; QFile file(p); return "
         "file.open(m); }",
         "QFile::open"},
        {"mode computed", "QFile fcntl.h",
         "bool f(const QString &p, bool more) { QIODevice::OpenMode m = QIODevice::ReadOnly; if (more) m |= "
         "QIODevice::ReadWrite; QFile file(p); return file.open(m); }",
         "QFile::open"},
        {"mode as a number", "QFile fcntl.h",
         "bool f(const QString &p) { QFile file(p); return file.open(QIODevice::OpenMode(0x2)); }", "QFile::open"},
        {"mode by an alias", "QFile fcntl.h",
         "using IO = QIODevice; bool f(const QString &p) { QFile file(p); return "
         "file.open(IO::Truncate | IO::ReadOnly); }",
         "QFile::open"},
        {"call over lines", "QFile fcntl.h",
         "bool f(const QString &p)\n{\n    QFile file(p);\n    return file\n        .open(\n"
         "            QIODevice::\n            WriteOnly);\n}\n",
         "QFile::open"},
        {"QFile member opened later", "QFile fcntl.h",
         "struct Log { QFile file; void name(const QString &p) { file.setFileName(p); } bool start(); };\n"
         "bool Log::start() { return file.open(QIODevice::Append); }\n"
         "void f(Log &log, const QString &p) { log.name(p); }",
         "QFile::open"},
        {"QFile through a reference", "QFile fcntl.h",
         "bool g(QFile &file) { return file.open(QIODevice::WriteOnly); }\n"
         "bool f(const QString &p) { QFile file(p); return g(file); }",
         "QIODevice::open (virtual)"},
        {"in a lambda", "QFile fcntl.h",
         "bool f(const QString &p) { auto start = [](QFile &f) { return f.open(QIODevice::NewOnly); }; QFile "
         "file(p); return start(file); }",
         "QFile::open"},
        {"the platform layer's open by name", "QFile fcntl.h hnxregularfile.h",
         "bool f(QFile &file) { return HNXRegularFile::open(file, QIODevice::WriteOnly); }", "HNXRegularFile::open"},
        {"open to create", "fcntl.h", "int f(const char *name) { return ::open(name, O_RDWR | O_CREAT, 0600); }",
         "open"},
        {"open, flags held in a variable", "fcntl.h",
         "int f(const char *name, bool append) { int flags = O_WRONLY; if (append) flags |= O_APPEND; return "
         "open(name, flags, 0600); }",
         "open"},
        {"open, flags as a number", "fcntl.h", "int f(const char *name) { return ::open(name, 01101, 0600); }", "open"},
        {"openat to create", "fcntl.h",
         "int f(int dir, const char *name) { return ::openat(dir, name, O_WRONLY | O_CREAT | O_EXCL, 0600); }",
         "openat"},
        {"open through a pointer", "fcntl.h",
         "int (*const opener)(const char *, int, ...) = ::open; int f(const char *name) { return opener(name, "
         "O_WRONLY); }",
         "open"},
        {"creat", "fcntl.h", "int f(const char *name) { return creat(name, 0600); }", "creat"},
        {"fopen", "cstdio", "FILE *f(const char *name) { return fopen(name, \"w\"); }", "fopen"},
        {"fopen, mode held in a variable", "cstdio",
         "FILE *f(const char *name, bool more) { const char *mode = more ? \"a\" : \"r\"; return fopen(name, mode); }",
         "fopen"},
        {"freopen", "cstdio", "FILE *f(const char *name) { return freopen(name, \"a\", stdout); }", "freopen"},
        {"rename", "cstdio", "int f(const char *a, const char *b) { return ::rename(a, b); }", "rename"},
        {"renameat2", "cstdio", "int f(int d, const char *a) { return ::renameat2(d, a, d, \"b\", RENAME_NOREPLACE); }",
         "renameat2"},
        {"unlink", "QByteArray unistd.h", "int f(const QByteArray &name) { return ::unlink(name.constData()); }",
         "unlink"},
        {"unlinkat", "unistd.h", "int f(int d, const char *a) { return unlinkat(d, a, 0); }", "unlinkat"},
        {"mkdir", "sys/stat.h", "int f(const char *a) { return mkdir(a, 0700); }", "mkdir"},
        {"rmdir", "unistd.h", "int f(const char *a) { return rmdir(a); }", "rmdir"},
        {"link", "unistd.h", "int f(const char *a, const char *b) { return link(a, b); }", "link"},
        {"symlink", "unistd.h", "int f(const char *a, const char *b) { return symlink(a, b); }", "symlink"},
        {"truncate", "unistd.h", "int f(const char *a) { return truncate(a, 0); }", "truncate"},
        {"mkstemp", "cstdlib", "int f(char *t) { return mkstemp(t); }", "mkstemp"},
        {"syscall unlinkat", "unistd.h sys/syscall.h",
         "long f(int d, const char *a) { return syscall(SYS_unlinkat, d, a, 0); }", "syscall"},
        {"std::ofstream", "fstream", "void f(const std::string &name) { std::ofstream out(name); out << 1; }",
         "std::basic_ofstream"},
        {"std::fstream", "fstream", "void f(const std::string &name) { std::fstream out(name); out << 1; }",
         "std::basic_fstream"},
        {"std::filesystem::remove", "filesystem",
         "bool f(const std::string &name) { return std::filesystem::remove(name); }", "std::filesystem::remove"},
        {"QPrintDialog", "QPrintDialog QPrinter",
         "bool f(QPrinter *printer) { QPrintDialog dialog(printer); return dialog.exec() == QDialog::Accepted; }",
         "QPrintDialog::QPrintDialog"},
        // The function of each write is told, here the one named first allowed and the other not.
        {"writes in two functions", "QFile",
         "void allowedOne(const QString &path) { QFile::remove(path); }\n"
         "void another(const QString &path) { QFile::remove(path); }",
         "QFile::remove in allowedOne"},
        {"a printout's own file name", "QPrinter",
         "struct CMfPrintout { bool setupPdfOutput(QPrinter *printer, const QString &file); };\n"
         "bool CMfPrintout::setupPdfOutput(QPrinter *printer, const QString &file)\n"
         "{\n    printer->setOutputFileName(file);\n    return true;\n}\n",
         "QPrinter::setOutputFileName in CMfPrintout::setupPdfOutput"},
        // What goes through the door, reads, or changes no file, is no path write.
        {"reads, or writes through the door", "QFile QImage QSettings fcntl.h cstdio hnxdiaryfolder.h QBuffer",
         "int f(const QString &path, const QString &name, const HNXDiaryFolder &door, int fd, const char *c) {\n"
         "    QBuffer buffer;\n    buffer.open(QIODevice::WriteOnly);\n"
         "    QString text = path; text.remove(QStringLiteral(\".mf2\"));\n    door.remove(name);\n"
         "    QFile in(path);\n    in.open(QIODevice::ReadOnly);\n"
         "    QFile out;\n    out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);\n"
         "    QImage image; image.save(&out, \"PNG\");\n    QSettings s(path, QSettings::IniFormat); "
         "s.value(\"key\");\n"
         "    FILE *file = fopen(c, \"r\"); if (file) fclose(file);\n"
         "    return ::open(c, O_RDONLY | O_NOFOLLOW) + door.openPlain(name, O_RDWR);\n}\n",
         ""},
    };
    return list;
}

struct JudgedSamples {
    QMap<int, QList<pathwrites::Finding>> found; // by the sample's index
    QMap<int, QString> notCompiled;              // the compiler's words
    QString error;                               // what could not be done
};

// Compiles every sample (a few at a time) and judges its object.
const JudgedSamples &judgeSamples()
{
    static JudgedSamples result;
    static bool judged = false;
    if (judged)
        return result;
    judged = true;
    QTemporaryDir dir;
    QStringList flags = QString::fromUtf8(readFile(QStringLiteral(HNX_SAMPLE_FLAGS))).split(QLatin1Char('\n'));
    flags.removeAll(QString());
    flags.removeAll(QStringLiteral("-I"));
    flags.removeAll(QStringLiteral("-D"));
    if (!dir.isValid() || flags.isEmpty()) {
        result.error = QStringLiteral("no folder or no compiler flags");
        return result;
    }
    const QString compiler = flags.takeFirst();
    flags << QStringLiteral("-w");
    QMap<QString, QString> objects;
    QMap<QString, QString> sources;
    // The include lines of a sample.
    const auto includes = [](const Sample &sample) {
        QByteArray code;
        for (const QByteArray &header : QByteArray(sample.headers).split(' '))
            code += (header.endsWith(".h") && header.startsWith("hnx") ? "#include \"" + header + "\"\n"
                                                                       : "#include <" + header + ">\n");
        return code;
    };
    // Parsing Qt's headers is most of a sample's compile: where several samples include the same
    // Qt headers, those are compiled once into a precompiled header that each of them is handed
    // first. The sample still names its headers (their guards make that a no-op), so its text,
    // its lines and its code are what they were; a header the compiler cannot use it reads anew.
    QMap<QByteArray, int> uses;
    for (const Sample &sample : samples())
        ++uses[sample.headers];
    QMap<QByteArray, QString> precompiled;
    QList<QProcess *> headerBuilds;
    for (auto it = uses.begin(); it != uses.end(); ++it) {
        if (it.value() < 4 || !it.key().startsWith('Q'))
            continue;
        const QString header = dir.filePath(QStringLiteral("common%1.h").arg(precompiled.size()));
        writeFile(header, includes(Sample{"", it.key().constData(), "", ""}));
        auto *process = new QProcess;
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(compiler,
                       flags + QStringList{QStringLiteral("-x"), QStringLiteral("c++-header"), QStringLiteral("-c"),
                                           header, QStringLiteral("-o"), header + QStringLiteral(".gch")});
        headerBuilds << process;
        precompiled.insert(it.key(), header);
    }
    for (QProcess *process : qAsConst(headerBuilds)) {
        process->waitForFinished(int(hnxtest::hangGuard()) * 30);
        delete process;
    }
    QList<QProcess *> running;
    const auto finish = [&](QProcess *process) {
        process->waitForFinished(int(hnxtest::hangGuard()) * 30);
        const int index = process->property("index").toInt();
        if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)
            result.notCompiled[index] = QString::fromLocal8Bit(process->readAll());
        delete process;
    };
    for (int i = 0; i < samples().size(); ++i) {
        const QString name = QStringLiteral("sample%1").arg(i);
        QByteArray code = includes(samples().at(i));
        code += samples().at(i).code + QByteArray("\n");
        writeFile(dir.filePath(name + QStringLiteral(".cpp")), code);
        objects.insert(QString::number(i), dir.filePath(name + QStringLiteral(".o")));
        sources.insert(QString::number(i), QString::fromUtf8(code));
        auto *process = new QProcess;
        process->setProperty("index", i);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->setWorkingDirectory(dir.path());
        const QString common = precompiled.value(samples().at(i).headers);
        process->start(compiler,
                       flags + (common.isEmpty() ? QStringList() : QStringList{QStringLiteral("-include"), common}) +
                           QStringList{QStringLiteral("-c"), name + QStringLiteral(".cpp"), QStringLiteral("-o"),
                                       name + QStringLiteral(".o")});
        running << process;
        // Three at a time: the machine is shared with builds.
        if (running.size() == 3)
            finish(running.takeFirst());
    }
    while (!running.isEmpty())
        finish(running.takeFirst());
    for (auto it = result.notCompiled.begin(); it != result.notCompiled.end(); ++it)
        objects.remove(QString::number(it.key()));
    const QMap<QString, QList<pathwrites::Finding>> found = pathwrites::judge(objects, sources, &result.error);
    for (auto it = found.begin(); it != found.end(); ++it)
        result.found.insert(it.key().toInt(), it.value());
    return result;
}

int sampleIndex(const char *tag)
{
    for (int i = 0; i < samples().size(); ++i)
        if (qstrcmp(samples().at(i).tag, tag) == 0)
            return i;
    return -1;
}
} // namespace

Q_DECLARE_METATYPE(QList<pathwrites::Allowed>)

// The door to a diary's files (HNXDiaryFolder) on its own: what it refuses, whatever the routes
// above it look at first, and that no other code under src/ writes a file by its path but the
// few places named with why.
class TestStoreDoor : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_rows = 0;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void cleanup() { HNXRegularFile::setWalkOnly(false); }

    void refusesWhatIsNoPlainFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("walk"); // the walk of kernels without openat2
        // A link within the folder: the one kind of link that a walk kept beneath the folder alone
        // would still follow.
        const QStringList kinds = oddfiles::kinds() + QStringList{"link to a file beside it"};
        for (bool walk : {false, true})
            for (const QString &kind : kinds)
                for (const char *step : {"open for writing", "open for reading", "rename onto", "write whole"})
                    QTest::addRow("%s, %s%s", qPrintable(kind), step, walk ? ", walk" : "")
                        << kind << QString::fromLatin1(step) << walk;
    }

    // A link (to a file elsewhere or beside it, or to nowhere), a pipe, a folder or a second name
    // of another file under a name: the door's own opens for writing and reading, its rename that
    // must not overwrite and its whole write are refused, at once, and neither the file the name
    // leads to nor the folder changes.
    void refusesWhatIsNoPlainFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, step);
        QFETCH(bool, walk);
        HNXRegularFile::setWalkOnly(walk);
        const QString folder = m_dir.filePath(QStringLiteral("door"));
        const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere"));
        QDir(folder).removeRecursively();
        QDir(elsewhere).removeRecursively();
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(elsewhere));
        const bool beside = kind == QLatin1String("link to a file beside it");
        const QString victim = (beside ? folder : elsewhere) + QStringLiteral("/Angebot.odt");
        const QString nowhere = elsewhere + QStringLiteral("/nirgends");
        QVERIFY(writeFile(victim, "Angebot"));
        const QString name = QStringLiteral("Bau.mf2");
        if (beside) {
            QCOMPARE(::symlink("Angebot.odt", QFile::encodeName(folder + QLatin1Char('/') + name).constData()), 0);
        } else {
            struct stat planted;
            QVERIFY(oddfiles::plant(kind, folder + QLatin1Char('/') + name, victim, nowhere, &planted));
        }
        QVERIFY(writeFile(folder + QStringLiteral("/Neu.part"), "neu"));
        const QList<Entry> before = listing(folder);

        const HNXDiaryFolder door(folder);
        QVERIFY(door.isOpen());
        const int result = inChild([&] {
            if (step == QLatin1String("rename onto"))
                return door.rename(QStringLiteral("Neu.part"), name, false) ? 1 : 0;
            if (step == QLatin1String("write whole")) {
                QString why;
                return HNXOutputFile(door, name).write("neu", true, &why) ? 1 : (why.isEmpty() ? 2 : 0);
            }
            const bool writing = step == QLatin1String("open for writing");
            const int fd = door.openPlain(name, writing ? O_RDWR | O_TRUNC : O_RDONLY);
            if (fd < 0)
                return 0;
            // What an accepted descriptor would be used for.
            char byte = 'x';
            if (writing)
                (void)::write(fd, &byte, 1);
            else
                (void)::read(fd, &byte, 1);
            return 1;
        });
        QVERIFY2(result != -1, "the door waited");
        QCOMPARE(result, 0);
        QCOMPARE(readFile(victim), QByteArray("Angebot"));
        QVERIFY(!QFileInfo::exists(nowhere));
        QVERIFY(listing(folder) == before);
    }

    void linkOnThePath_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("asked");   // beneath the row's folder, or absolute
        QTest::addColumn<QString>("reached"); // the folder the door holds then; empty: refused
        QTest::addColumn<QString>("refused"); // the link named in the refusal
        QTest::addColumn<bool>("foreign");    // that link is another user's
        QTest::addColumn<bool>("make");       // the folder is made where it is missing
        QTest::newRow("another user's link in a folder anyone may write") << "foreign link, 0777"
                                                                          << "geteilt/Export"
                                                                          << ""
                                                                          << "geteilt/Export" << true << false;
        QTest::newRow("another user's link in a sticky folder") << "foreign link, 1777"
                                                                << "geteilt/Export"
                                                                << ""
                                                                << "geteilt/Export" << true << false;
        QTest::newRow("another user's link further up the path") << "foreign link, 1777"
                                                                 << "geteilt/Export/unten"
                                                                 << ""
                                                                 << "geteilt/Export" << true << false;
        QTest::newRow("another user's link, folder to be made beyond it") << "foreign link, 0777"
                                                                          << "geteilt/Export/Neu"
                                                                          << ""
                                                                          << "geteilt/Export" << true << true;
        QTest::newRow("own link in a sticky folder") << "own link, 1777"
                                                     << "geteilt/Export"
                                                     << ""
                                                     << "geteilt/Export" << false << false;
        QTest::newRow("own link in another user's folder") << "own link, foreign folder"
                                                           << "geteilt/Export"
                                                           << ""
                                                           << "geteilt/Export" << false << false;
        QTest::newRow("own relative link in an own private folder") << "own link, private"
                                                                    << "anders/Export"
                                                                    << "privat"
                                                                    << "" << false << false;
        QTest::newRow("own link, folder made beyond it") << "own link, private"
                                                         << "anders/Export/Neu"
                                                         << "privat/Neu"
                                                         << "" << false << true;
        QTest::newRow("own link to another user's link") << "own link to foreign link"
                                                         << "anders/Weg"
                                                         << ""
                                                         << "geteilt/Export" << true << false;
        QTest::newRow("another user's link to an own link") << "foreign link to own link"
                                                            << "geteilt/Export"
                                                            << ""
                                                            << "geteilt/Export" << true << false;
        QTest::newRow("own link whose target climbs with \"..\"") << "own link with .."
                                                                  << "anders/Tief"
                                                                  << "privat"
                                                                  << "" << false << false;
        QTest::newRow("a link of the system") << "none"
                                              << "/proc/self"
                                              << "/proc/<pid>"
                                              << "" << false << false;
    }

    // The folder a door opens is reached from the root one name at a time: a link on the way is
    // followed only when no other user could have made or changed it (the user's own or the
    // system's, in a folder only its owner may write); any other one refuses the folder, by
    // name, whatever follows it or leads to it, and nothing is made where it points.
    void linkOnThePath()
    {
        QFETCH(QString, layout);
        QFETCH(QString, asked);
        QFETCH(QString, reached);
        QFETCH(QString, refused);
        QFETCH(bool, foreign);
        QFETCH(bool, make);
        if (layout.contains(QLatin1String("foreign")) && !hnxtest::secondUserAvailable())
            return;
        const QString row = m_dir.filePath(QStringLiteral("path-") + QString::number(++m_rows));
        QVERIFY(QDir().mkpath(row + QStringLiteral("/privat/unten")) &&
                QDir().mkpath(row + QStringLiteral("/anders")) && QDir().mkpath(row + QStringLiteral("/geteilt")));
        QVERIFY(writeFile(row + QStringLiteral("/privat/Bau.mf2"), "privat"));
        const auto link = [&row](const QString &target, const QString &name, bool foreignOwner = false) {
            const QByteArray at = QFile::encodeName(row + QLatin1Char('/') + name);
            return ::symlink(QFile::encodeName(target).constData(), at.constData()) == 0 &&
                   (!foreignOwner || ::lchown(at.constData(), 65534, 65534) == 0);
        };
        const QByteArray shared = QFile::encodeName(row + QStringLiteral("/geteilt"));
        if (layout.startsWith(QLatin1String("foreign link, ")) || layout.startsWith(QLatin1String("own link, 1"))) {
            QCOMPARE(::chmod(shared.constData(), layout.endsWith(QLatin1String("1777")) ? 01777 : 0777), 0);
            QVERIFY(link(row + QStringLiteral("/privat"), QStringLiteral("geteilt/Export"), foreign));
        } else if (layout == QLatin1String("own link, foreign folder")) {
            QVERIFY(link(row + QStringLiteral("/privat"), QStringLiteral("geteilt/Export"), false));
            QCOMPARE(::chown(shared.constData(), 65534, 65534), 0);
        } else if (layout == QLatin1String("own link, private")) {
            QVERIFY(link(QStringLiteral("../privat"), QStringLiteral("anders/Export"), false));
        } else if (layout == QLatin1String("own link to foreign link")) {
            QCOMPARE(::chmod(shared.constData(), 0777), 0);
            QVERIFY(link(QStringLiteral("../geteilt/Export"), QStringLiteral("anders/Weg"), false));
            QVERIFY(link(row + QStringLiteral("/privat"), QStringLiteral("geteilt/Export"), true));
        } else if (layout == QLatin1String("foreign link to own link")) {
            QCOMPARE(::chmod(shared.constData(), 0777), 0);
            QVERIFY(link(QStringLiteral("../privat"), QStringLiteral("anders/Weg"), false));
            QVERIFY(link(QStringLiteral("../anders/Weg"), QStringLiteral("geteilt/Export"), true));
        } else if (layout == QLatin1String("own link with ..")) {
            QVERIFY(link(QStringLiteral("../privat/unten/.."), QStringLiteral("anders/Tief"), false));
        }
        const QList<Entry> privateBefore = listing(row + QStringLiteral("/privat"));
        const QString path = asked.startsWith(QLatin1Char('/')) ? asked : row + QLatin1Char('/') + asked;

        const HNXDiaryFolder door = make ? HNXDiaryFolder::made(path, 0700) : HNXDiaryFolder(path);
        if (reached.isEmpty()) {
            QVERIFY(!door.isOpen());
            const QString words = door.linkRefusal();
            QVERIFY2(words.contains(QLatin1Char('\n') + row + QLatin1Char('/') + refused + QLatin1Char('\n')),
                     qPrintable(words));
            QVERIFY2(words.contains(QStringLiteral("gehört dem Benutzer ") +
                                    HNXLockFile::ownerName(foreign ? 65534 : ::geteuid())),
                     qPrintable(words));
            QVERIFY(listing(row + QStringLiteral("/privat")) == privateBefore);
            // What the door says it cannot open goes on into every step that needs it.
            QCOMPARE(door.subfolder(QStringLiteral("Neu"), true).linkRefusal(), words);
            QCOMPARE(HNXDiaryFolder::place(path + QStringLiteral("/Bau.mf2")).folder.linkRefusal(), words);
            return;
        }
        QVERIFY2(door.isOpen(), qPrintable(door.linkRefusal()));
        QVERIFY(door.linkRefusal().isEmpty());
        const QString expected = reached == QLatin1String("/proc/<pid>") ? QStringLiteral("/proc/%1").arg(::getpid())
                                                                         : row + QLatin1Char('/') + reached;
        QCOMPARE(door.path(), expected);
        struct stat held, there;
        QCOMPARE(::fstat(door.descriptor(), &held), 0);
        QCOMPARE(::stat(QFile::encodeName(expected).constData(), &there), 0);
        QVERIFY(held.st_ino == there.st_ino && held.st_dev == there.st_dev);
    }

    void fileReachedThroughLinks_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("asked");   // beneath the row's folder
        QTest::addColumn<QString>("reached"); // where the lock file, working copy and saves go by
        QTest::addColumn<QString>("refused"); // the link a walk to it names; empty: none
        QTest::newRow("own link in a private folder to a diary there") << "own diary link"
                                                                       << "anders/Bau.mf2"
                                                                       << "privat/Bau.mf2"
                                                                       << "";
        QTest::newRow("a diary in a folder the user's own link leads to") << "own folder link"
                                                                          << "anders/Export/Bau.mf2"
                                                                          << "privat/Bau.mf2"
                                                                          << "";
        QTest::newRow("own link to a diary behind another user's link") << "own diary link via foreign link"
                                                                        << "anders/Bau.mf2"
                                                                        << "anders/Bau.mf2"
                                                                        << "geteilt/Export";
        QTest::newRow("a new name behind another user's link") << "foreign folder link"
                                                               << "geteilt/Export/Neu.mf2"
                                                               << "geteilt/Export/Neu.mf2"
                                                               << "geteilt/Export";
        QTest::newRow("another user's link under the name") << "foreign diary link"
                                                            << "geteilt/Bau.mf2"
                                                            << "geteilt/Bau.mf2"
                                                            << "";
        QTest::newRow("own link under the name in a sticky folder") << "own diary link, 1777"
                                                                    << "geteilt/Bau.mf2"
                                                                    << "geteilt/Bau.mf2"
                                                                    << "";
    }

    // Where a diary's name leads, for the lock file, the working copy, the recovery of a cut-off
    // save and every comparison of names: links are followed as the door follows them, the one
    // under the name included; one another user could have made or changed leads nowhere, and a
    // walk to the name names it unless it is the name itself (the route that uses the name judges
    // that one).
    void fileReachedThroughLinks()
    {
        QFETCH(QString, layout);
        QFETCH(QString, asked);
        QFETCH(QString, reached);
        QFETCH(QString, refused);
        if (layout.contains(QLatin1String("foreign")) && !hnxtest::secondUserAvailable())
            return;
        const QString row = m_dir.filePath(QStringLiteral("name-") + QString::number(++m_rows));
        for (const char *folder : {"/privat", "/anders", "/geteilt"})
            QVERIFY(QDir().mkpath(row + QLatin1String(folder)));
        QVERIFY(writeFile(row + QStringLiteral("/privat/Bau.mf2"), "privat"));
        const QByteArray shared = QFile::encodeName(row + QStringLiteral("/geteilt"));
        QCOMPARE(::chmod(shared.constData(), layout.endsWith(QLatin1String("1777")) ? 01777 : 0777), 0);
        const auto link = [&row](const QString &target, const QString &name, bool foreignOwner) {
            const QByteArray at = QFile::encodeName(row + QLatin1Char('/') + name);
            return ::symlink(QFile::encodeName(target).constData(), at.constData()) == 0 &&
                   (!foreignOwner || ::lchown(at.constData(), 65534, 65534) == 0);
        };
        if (layout.startsWith(QLatin1String("own diary link, 1777")))
            QVERIFY(link(row + QStringLiteral("/privat/Bau.mf2"), QStringLiteral("geteilt/Bau.mf2"), false));
        else if (layout == QLatin1String("own diary link"))
            QVERIFY(link(QStringLiteral("../privat/Bau.mf2"), QStringLiteral("anders/Bau.mf2"), false));
        else if (layout == QLatin1String("own folder link"))
            QVERIFY(link(row + QStringLiteral("/privat"), QStringLiteral("anders/Export"), false));
        else if (layout == QLatin1String("foreign diary link"))
            QVERIFY(link(row + QStringLiteral("/privat/Bau.mf2"), QStringLiteral("geteilt/Bau.mf2"), true));
        if (layout.contains(QLatin1String("via foreign link")) || layout == QLatin1String("foreign folder link"))
            QVERIFY(link(row + QStringLiteral("/privat"), QStringLiteral("geteilt/Export"), true));
        if (layout.contains(QLatin1String("via foreign link")))
            QVERIFY(link(row + QStringLiteral("/geteilt/Export/Bau.mf2"), QStringLiteral("anders/Bau.mf2"), false));
        const QString path = row + QLatin1Char('/') + asked;

        const QString expected = row + QLatin1Char('/') + reached;
        QCOMPARE(HNXDiaryFolder::reachedPath(path), expected);
        QCOMPARE(HNXDiaryOwner::resolve(path), expected);
        // The file a target stands for differs from the target only where a link lies under its name.
        QCOMPARE(HNXDiaryReplace::realFile(path), QFileInfo(path).isSymLink() ? expected : path);
        const QString words = HNXDiaryFolder::pathRefusal(path);
        if (refused.isEmpty())
            QVERIFY2(words.isEmpty(), qPrintable(words));
        else
            QVERIFY2(words.contains(QLatin1Char('\n') + row + QLatin1Char('/') + refused + QLatin1Char('\n')),
                     qPrintable(words));
    }

    // A replace whose last step before the rename refuses (the owner cannot lock the new file)
    // leaves the target and everything beside it as it was: what was kept aside is back under its
    // name, the second name of the former file and the staged file are gone.
    void refusedBeforeRenameLeavesAllAsItWas()
    {
        const QString folder = m_dir.filePath(QStringLiteral("refused"));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + QStringLiteral("/Bau.mf2");
        QCOMPARE(buildCurrent(target, QStringLiteral("INSERT INTO meta VALUES('stand','alt');")), QString());
        // A journal that acts, a working copy of an earlier run, a log without its backup.
        QVERIFY(writeFile(target + QStringLiteral("-journal"), QByteArray(1, '\xd9') + QByteArray(511, 'j')));
        QVERIFY(writeFile(target + QStringLiteral(".workingcopy"), "ungespeichert"));
        QVERIFY(writeFile(target + QStringLiteral(".01.bak-wal"), QByteArray(32, 'w')));
        QVERIFY(writeFile(target + QStringLiteral(".bak"), "Backup 0"));
        const QList<Entry> before = listing(folder);

        HNXDiaryReplace::Request request;
        request.target = target;
        request.kind = HNXDiaryReplace::Target::Diary;
        request.judge = HNXDiaryReplace::Judge::None;
        request.backups = 3;
        request.rotate = true;
        request.place = HNXDiaryFolder::place(target);
        bool asked = false;
        request.beforeRename = [&asked](const HNXStagedFile &) {
            asked = true;
            return false;
        };
        HNXStagedFile staged = HNXDiaryReplace::stagingFile(request.place);
        QVERIFY(writeFile(staged.path(), "neu"));
        const HNXDiaryReplace::Result result = HNXDiaryReplace::replace(std::move(staged), request);
        QVERIFY(asked);
        QVERIFY(!result.ok());
        QVERIFY(listing(folder) == before);
    }

    void folderModeRefused_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("existing"); // the user's own file lies under the name
        for (const char *route : {"export", "diary copy"})
            for (bool existing : {false, true})
                QTest::addRow("%s, %s", route, existing ? "the user's file under the name" : "a new name")
                    << QString::fromLatin1(route) << existing;
    }

    // On a file system that refuses the mode of the program's own folder beside the place, a write
    // there says so, not that a file lies under the name, and leaves the folder as it was: the
    // program's folder, made and refused, is gone again.
    void folderModeRefused()
    {
        QFETCH(QString, route);
        QFETCH(bool, existing);
        const QString folder = m_dir.filePath(QStringLiteral("fat"));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString name =
            route == QLatin1String("export") ? QStringLiteral("Stamm.mdd") : QStringLiteral("Kopie.mf2");
        if (existing)
            QVERIFY(writeFile(folder + QLatin1Char('/') + name, "alt"));
        const QString source = m_dir.filePath(QStringLiteral("fat-Quelle.mf2"));
        QCOMPARE(buildCurrent(source, QString()), QString());
        const QString told = m_dir.filePath(QStringLiteral("fat-told"));
        QFile::remove(told);
        const QList<Entry> before = listing(folder);
        // The process's own folder (and its record) is there before the file system refuses modes.
        QVERIFY(HNXTempFolder::process().isValid());

        const int result = inChild([&] {
            if (!refuseMode0700())
                return 3;
            QString why;
            bool written = false;
            if (route == QLatin1String("export")) {
                written = HNXOutputFile(HNXDiaryFolder(folder), name).write("neu", true, &why);
            } else {
                HNXDiaryReplace::Request request;
                request.target = folder + QLatin1Char('/') + name;
                request.judge = HNXDiaryReplace::Judge::None;
                const HNXDiaryReplace::Result replaced = HNXDiaryReplace::replaceWithCopyOf(source, request);
                written = replaced.ok();
                why = replaced.why();
            }
            return writeFile(told, why.toUtf8()) ? (written ? 1 : 0) : 2;
        });
        QCOMPARE(result, 0);
        const QString why = QString::fromUtf8(readFile(told));
        QVERIFY2(why.contains(HNXSystemError::text(EMEDIUMTYPE)), qPrintable(why));
        QVERIFY2(!why.contains(HNXSystemError::text(EEXIST)), qPrintable(why));
        QVERIFY(listing(folder) == before);
    }

    void stagedFileSwappedAtTheLastMoment_data()
    {
        QTest::addColumn<QString>("swapped"); // what takes the new file's name just before its rename
        QTest::newRow("a link to a file of the user's") << "link";
        QTest::newRow("another user's file") << "theirs";
    }

    // In a folder everyone may write, another user gives the name of the new file that is to take
    // the target's place to a link or to a file of his at the last moment before the rename: the
    // rename does not happen, the target stays as it was, the file the link leads to is not
    // written, what he put there stays where he put it, and the error says so.
    void stagedFileSwappedAtTheLastMoment()
    {
        QFETCH(QString, swapped);
        if (swapped == QLatin1String("theirs") && !hnxtest::secondUserAvailable())
            return;
        const QString folder = m_dir.filePath(QStringLiteral("last-moment"));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        const QString victim = m_dir.filePath(QStringLiteral("last-moment-Eigenes.mf2"));
        QCOMPARE(buildCurrent(victim, QStringLiteral("INSERT INTO meta VALUES('stand','eigen');")), QString());
        const QByteArray victimBefore = readFile(victim);
        const QString target = folder + QStringLiteral("/Bau.mf2");
        QCOMPARE(buildCurrent(target, QStringLiteral("INSERT INTO meta VALUES('stand','alt');")), QString());
        const QByteArray targetBefore = readFile(target);

        HNXDiaryReplace::Request request;
        request.target = target;
        request.kind = HNXDiaryReplace::Target::OwnFile;
        request.judge = HNXDiaryReplace::Judge::None;
        request.place = HNXDiaryFolder::place(target);
        int swaps = 0;
        request.beforeRename = [&](const HNXStagedFile &file) {
            const QString staged = file.path();
            const QByteArray name = QFile::encodeName(staged);
            if (::unlink(name.constData()) != 0)
                return true;
            if (swapped == QLatin1String("link"))
                swaps += ::symlink(QFile::encodeName(victim).constData(), name.constData()) == 0;
            else
                swaps += writeFile(staged, "seine Datei") && ::chown(name.constData(), 65534, 65534) == 0;
            return true;
        };
        HNXStagedFile file = HNXDiaryReplace::stagingFile(request.place);
        const QString staged = file.path();
        QVERIFY(writeFile(staged, readFile(victim)));
        const HNXDiaryReplace::Result result = HNXDiaryReplace::replace(std::move(file), request);
        QCOMPARE(swaps, 1);
        QVERIFY(!result.ok());
        QVERIFY2(result.why().contains(QStringLiteral("statt der Datei, die Merkfolio dort angelegt hatte")),
                 qPrintable(result.why()));
        QVERIFY(!QFileInfo(target).isSymLink());
        QCOMPARE(readFile(target), targetBefore);
        QCOMPARE(readFile(victim), victimBefore);
        QCOMPARE(QFileInfo(staged).isSymLink(), swapped == QLatin1String("link"));
        if (swapped == QLatin1String("theirs"))
            QCOMPARE(readFile(staged), QByteArray("seine Datei"));
    }

    // No code under src/ (every library and program) creates, writes, renames or removes a file by
    // its path but the door and the functions named in allowedPathWrites, with the forms named
    // there, judged by what the compiled objects of the build call; no entry is wider than its
    // form allows, and every function and form named there still writes.
    void pathWritesOnlyInTheDoor()
    {
        QString error;
        QStringList missing;
        const QMap<QString, QString> objects =
            pathwrites::objectsOfSources(QStringLiteral(HNX_BUILD_DIR), hnxtest::sourceDir(), &missing, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not built, so not judged: ") + missing.join(", ")));
        QVERIFY(objects.size() > 250);
        // A source allowed to write keeps an object of its own in a unity build: its writes are found
        // in its own functions, and no other source's code is inlined into them.
        QStringList sharing;
        for (const Allowed &entry : allowedPathWrites())
            if (QLatin1String(entry.source) != QLatin1String("*") &&
                std::count(objects.begin(), objects.end(), objects.value(QLatin1String(entry.source))) > 1)
                sharing << QLatin1String(entry.source);
        QVERIFY2(sharing.isEmpty(), qPrintable(QStringLiteral("compiled with other sources (name them in "
                                                              "HNX_COMPILED_ALONE, src/CMakeLists.txt): ") +
                                               sharing.join(QStringLiteral(", "))));
        QMap<QString, QString> sources;
        for (auto it = objects.begin(); it != objects.end(); ++it)
            sources.insert(it.key(), QString::fromUtf8(readFile(hnxtest::sourceDir() + QLatin1Char('/') + it.key())));
        const QMap<QString, QList<pathwrites::Finding>> found = pathwrites::judge(objects, sources, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const QStringList bad = pathwrites::badEntries(allowedPathWrites());
        for (const QString &line : bad)
            qWarning("allowed too widely: %s", qPrintable(line));
        QVERIFY2(bad.isEmpty(), "allowed too widely (listed above)");

        QStringList unallowed;
        // "<entry's index>\n<function or form>" of the allow-list that something needed
        QSet<QString> used;
        for (auto it = found.begin(); it != found.end(); ++it) {
            for (const pathwrites::Finding &finding : it.value()) {
                bool allowed = false;
                for (int i = 0; i < allowedPathWrites().size(); ++i) {
                    const Allowed &entry = allowedPathWrites().at(i);
                    for (const QString &function : entry.functions) {
                        for (const QString &form : entry.forms) {
                            if (pathwrites::allows(Allowed{entry.source, {function}, {form}, entry.why}, it.key(),
                                                   finding)) {
                                allowed = true;
                                used << QString::number(i) + QLatin1Char('\n') + function
                                     << QString::number(i) + QLatin1Char('\n') + form;
                            }
                        }
                    }
                }
                if (allowed)
                    continue;
#ifdef HNX_SANITIZED_BUILD
                // A sanitizer's code keeps even a constant mode in memory, and its optimisation
                // inlines other calls into their callers: what it opens by name, and in which
                // function, is judged by the ordinary build.
                if (finding.computedMode || allowedInSomeFunction(it.key(), finding)) {
                    qWarning("not judged in a sanitizer build: %s: %s", qPrintable(it.key()),
                             qPrintable(finding.toString()));
                    continue;
                }
#endif
                unallowed << it.key() + QStringLiteral(": ") + finding.toString();
            }
        }
        QStringList stale;
#ifndef HNX_SANITIZED_BUILD
        // Every function and every form an entry names still writes there.
        for (int i = 0; i < allowedPathWrites().size(); ++i) {
            const Allowed &entry = allowedPathWrites().at(i);
            for (const QString &named : entry.functions + entry.forms)
                if (!used.contains(QString::number(i) + QLatin1Char('\n') + named))
                    stale << QLatin1String(entry.source) + QStringLiteral(": ") + named;
        }
#endif
        // One line each: a failure's message is cut short.
        for (const QString &line : qAsConst(unallowed))
            qWarning("writes by path outside the door: %s", qPrintable(line));
        for (const QString &line : qAsConst(stale))
            qWarning("allowed, but no longer done there: %s", qPrintable(line));
        QVERIFY2(unallowed.isEmpty(), "writes by path outside the door (listed above)");
        QVERIFY2(stale.isEmpty(), "allowed, but no longer done there (listed above)");
    }

    // The check finds each form of writing by path however it is spelt, in a sample compiled as
    // the program's sources are; what reads or goes through the door it passes over.
    void pathWriteCheckFindsEachForm_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < samples().size(); ++i)
            QTest::newRow(samples().at(i).tag) << i;
    }

    void pathWriteCheckFindsEachForm()
    {
        QFETCH(int, index);
        const JudgedSamples &judged = judgeSamples();
        QVERIFY2(judged.error.isEmpty(), qPrintable(judged.error));
        QVERIFY2(!judged.notCompiled.contains(index), qPrintable(judged.notCompiled.value(index)));
        QStringList forms;
        for (const pathwrites::Finding &finding : judged.found.value(index))
            forms << finding.toString();
        const QString expected = QString::fromLatin1(samples().at(index).form);
        if (expected.isEmpty())
            QVERIFY2(forms.isEmpty(), qPrintable(forms.join(QLatin1Char('\n'))));
        else
            QVERIFY2(std::any_of(forms.begin(), forms.end(), [&](const QString &f) { return f.startsWith(expected); }),
                     qPrintable(QStringLiteral("found: ") + forms.join(QStringLiteral("; "))));
    }

    // Sources compiled together as one (a unity build) are judged each by its own functions: a
    // write in one is found there, named with its function, and the other, which only reads and
    // whose text names a writing mode, has none.
    void pathWriteCheckJudgesEachSourceOfOneObject()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid() && QDir(dir.path()).mkpath(QStringLiteral("src")));
        QStringList flags = QString::fromUtf8(readFile(QStringLiteral(HNX_SAMPLE_FLAGS))).split(QLatin1Char('\n'));
        flags.removeAll(QString());
        flags.removeAll(QStringLiteral("-I"));
        flags.removeAll(QStringLiteral("-D"));
        QVERIFY(!flags.isEmpty());
        const QString compiler = flags.takeFirst();
        const QMap<QString, QByteArray> code{
            {QStringLiteral("src/writes.cpp"),
             "#include <QFile>\nbool removeByPath(const QString &path)\n{\n    return QFile::remove(path);\n}\n"},
            {QStringLiteral("src/reads.cpp"),
             "#include <QFile>\n// Never QIODevice::WriteOnly here.\nQByteArray readByPath(const QString &path, "
             "QIODevice::OpenMode mode)\n{\n    QFile file(path);\n    file.open(mode & QIODevice::ReadOnly);\n"
             "    return file.readAll();\n}\n"},
        };
        QByteArray unity;
        QMap<QString, QString> objects, sources;
        for (auto it = code.begin(); it != code.end(); ++it) {
            writeFile(dir.filePath(it.key()), it.value());
            unity += "#include \"" + dir.filePath(it.key()).toUtf8() + "\"\n";
            objects.insert(it.key(), dir.filePath(QStringLiteral("unity.o")));
            sources.insert(it.key(), QString::fromUtf8(it.value()));
        }
        writeFile(dir.filePath(QStringLiteral("unity.cxx")), unity);
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(dir.path());
        // Line tables tell each function's source, as the build's debugging information does.
        process.start(compiler,
                      flags + QStringList{QStringLiteral("-g1"), QStringLiteral("-w"), QStringLiteral("-x"),
                                          QStringLiteral("c++"), QStringLiteral("-c"), QStringLiteral("unity.cxx"),
                                          QStringLiteral("-o"), QStringLiteral("unity.o")});
        QVERIFY(process.waitForFinished(120000));
        QVERIFY2(process.exitCode() == 0, process.readAll().constData());
        QString error;
        const QMap<QString, QList<pathwrites::Finding>> found = pathwrites::judge(objects, sources, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList judged;
        for (auto it = found.begin(); it != found.end(); ++it)
            for (const pathwrites::Finding &finding : it.value())
                judged << it.key() + QStringLiteral(": ") + finding.toString();
        QCOMPARE(judged.join(QLatin1Char('\n')), QStringLiteral("src/writes.cpp: QFile::remove in removeByPath"));
    }

    // An entry allows its forms only in the functions it names: the same write in another
    // function of the file is found, and so is a write brought back into the printouts outside
    // the one function that points the printer at its private file.
    void allowListTellsFunctionsApart_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("source"); // the source the sample is judged as
        QTest::addColumn<QList<Allowed>>("list");
        QTest::addColumn<QStringList>("unallowed");
        const QString two = QStringLiteral("writes in two functions");
        const char *why = "the sample's reason";
        QTest::newRow("one of two functions allowed")
            << two << "src/sample.cpp" << QList<Allowed>{{"src/sample.cpp", {"allowedOne"}, {"QFile::remove"}, why}}
            << QStringList{"QFile::remove in another"};
        QTest::newRow("both functions allowed")
            << two << "src/sample.cpp"
            << QList<Allowed>{{"src/sample.cpp", {"allowedOne", "another"}, {"QFile::remove"}, why}} << QStringList();
        QTest::newRow("allowed in another source")
            << two << "src/sample.cpp"
            << QList<Allowed>{{"src/other.cpp", {"allowedOne", "another"}, {"QFile::remove"}, why}}
            << QStringList{"QFile::remove in allowedOne", "QFile::remove in another"};
        QTest::newRow("another form in the allowed function")
            << two << "src/sample.cpp"
            << QList<Allowed>{{"src/sample.cpp", {"allowedOne", "another"}, {"QFile::copy"}, why}}
            << QStringList{"QFile::remove in allowedOne", "QFile::remove in another"};
        for (const char *source : {"src/printout/cmfprintout.cpp", "src/printout/hnxprintfile.cpp"})
            QTest::addRow("the printer pointed at the user's file, in %s", source)
                << "a printout's own file name" << source << allowedPathWrites()
                << QStringList{"QPrinter::setOutputFileName in CMfPrintout::setupPdfOutput"};
    }

    void allowListTellsFunctionsApart()
    {
        QFETCH(QString, sample);
        QFETCH(QString, source);
        QFETCH(QList<Allowed>, list);
        QFETCH(QStringList, unallowed);
        const int index = sampleIndex(qPrintable(sample));
        QVERIFY(index >= 0);
        const JudgedSamples &judged = judgeSamples();
        QVERIFY2(judged.error.isEmpty(), qPrintable(judged.error));
        QVERIFY2(!judged.notCompiled.contains(index), qPrintable(judged.notCompiled.value(index)));
        QStringList found;
        for (const pathwrites::Finding &finding : judged.found.value(index))
            if (std::none_of(list.begin(), list.end(),
                             [&](const Allowed &entry) { return pathwrites::allows(entry, source, finding); }))
                found << finding.toString();
        found.sort();
        QCOMPARE(found, unallowed);
    }

    // Only a write that nobody else can aim may be allowed in every source or every function of
    // one; every entry gives its functions and its reason.
    void allowListRefusesWideEntries_data()
    {
        QTest::addColumn<QList<Allowed>>("list");
        QTest::addColumn<int>("faults");
        const char *why = "the sample's reason";
        QTest::newRow("the program's list") << allowedPathWrites() << 0;
        QTest::newRow("a new folder under a random name, everywhere")
            << QList<Allowed>{{"*", {"*"}, {"QTemporaryDir::QTemporaryDir"}, why}} << 0;
        QTest::newRow("the user's own settings, in every function of a source")
            << QList<Allowed>{{"src/sample.cpp", {"*"}, {"QSettings::QSettings"}, why}} << 0;
        QTest::newRow("a removal in every source") << QList<Allowed>{{"*", {"*"}, {"QFile::remove"}, why}} << 1;
        QTest::newRow("the printer's file name in every source")
            << QList<Allowed>{{"*", {"CMfPrintout::setupPdfOutput"}, {"QPrinter::setOutputFileName"}, why}} << 1;
        QTest::newRow("the printer's file name in every function of the printouts")
            << QList<Allowed>{{"src/printout/cmfprintout.cpp", {"*"}, {"QPrinter::setOutputFileName"}, why}} << 1;
        QTest::newRow("a settings file of a name, everywhere")
            << QList<Allowed>{{"*", {"*"}, {"QSettings::QSettings(file)"}, why}} << 1;
        QTest::newRow("a class everywhere") << QList<Allowed>{{"*", {"*"}, {"QFile"}, why}} << 1;
        QTest::newRow("no function") << QList<Allowed>{{"src/sample.cpp", {}, {"QFile::remove"}, why}} << 1;
        QTest::newRow("no reason") << QList<Allowed>{{"src/sample.cpp", {"f"}, {"QFile::remove"}, ""}} << 1;
    }

    void allowListRefusesWideEntries()
    {
        QFETCH(QList<Allowed>, list);
        QFETCH(int, faults);
        const QStringList bad = pathwrites::badEntries(list);
        QVERIFY2(bad.size() == faults, qPrintable(bad.join(QLatin1Char('\n'))));
    }
};

HNX_TEST_MAIN(TestStoreDoor)

#include "tst_store_door.moc"
