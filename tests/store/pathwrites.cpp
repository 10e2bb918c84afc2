#include "pathwrites.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/syscall.h>

namespace pathwrites
{
namespace
{
enum class Kind {
    Always,   // the call changes a file by its path whatever its arguments
    FdFlags,  // open and its kin: writes when its flags ask for it
    QtMode,   // a QFile opened by its name: writes when its mode asks for it
    Syscall,  // syscall(): judged by the number and, for opens, like FdFlags
    TextOnly, // the mode is a string or stream flag: judged by the source
    Settings  // a QSettings: writes when the object sets, removes or syncs a value
};

struct Form {
    QRegularExpression symbol;
    Kind kind;
    QStringList modeRegister; // where the mode (the number, for syscall) is passed on x86-64
};

const QStringList esi{"%esi", "%rsi", "%si", "%sil"};
const QStringList edx{"%edx", "%rdx", "%dx", "%dl", "%dh"};
const QStringList edi{"%edi", "%rdi", "%di", "%dil"};

const QList<Form> &forms()
{
    static const QList<Form> all = [] {
        QList<Form> list;
        const auto always = [&list](const char *pattern) {
            list << Form{QRegularExpression(QString::fromLatin1(pattern)), Kind::Always, {}};
        };
        always("^QFile::(remove|rename|copy|link|moveToTrash|resize|setPermissions)\\(");
        always("^QDir::(mkdir|mkpath|rmdir|rmpath|remove|rename|removeRecursively)\\(");
        always("^QSaveFile::(QSaveFile|open|setFileName|commit)\\(");
        always("^QTemporaryFile::(open|createNativeFile|createLocalFile)\\(");
        always("^QTemporaryDir::QTemporaryDir\\(");
        always("^QLockFile::(QLockFile|lock|tryLock)\\(");
        always("^(QImage|QPixmap|QPicture)::save\\(QString const&");
        always("^QImageWriter::(QImageWriter\\(QString const&|setFileName\\()");
        always("^QPdfWriter::QPdfWriter\\(QString const&");
        always("^QPrinter::setOutputFileName\\(");
        always("^QTextDocumentWriter::(QTextDocumentWriter\\(QString const&|setFileName\\()");
        always("^QSvgGenerator::setFileName\\(");
        always("^Q(Media|Audio)Recorder::setOutputLocation\\(");
        always("^QProcess::setStandard(Output|Error)File\\(");
        always("^QHelpEngine(Core)?::(QHelpEngine(Core)?\\(QString const&|setCollectionFile\\()");
        always("^QFileSystemModel::(mkdir|remove|rmdir)\\(");
        always("^QLocalServer::(listen\\(QString|removeServer\\()");
        always("^QSqlDatabase::setDatabaseName\\(");
        always("^sqlite3_open");
        always("^(rename|renameat|renameat2|unlink|unlinkat|remove|mkdir|mkdirat|rmdir|link|linkat|symlink|symlinkat|"
               "truncate|truncate64|chmod|fchmodat|lchmod|chown|lchown|fchownat|mkfifo|mkfifoat|mknod|mknodat|"
               "__xmknod|__xmknodat|creat|creat64|mkstemp|mkstemp64|mkostemp|mkostemp64|mkstemps|mkostemps|mkdtemp|"
               "utime|utimes|lutimes|utimensat|futimesat|tmpfile|tmpfile64|tmpnam|tempnam|setxattr|lsetxattr|"
               "removexattr|lremovexattr)$");
        always("^std::(__cxx11::)?basic_(ofstream|fstream)<");
        always("^std::filesystem::(__cxx11::)?(remove|remove_all|rename|copy|copy_file|copy_symlink|create_directory|"
               "create_directories|create_hard_link|create_symlink|create_directory_symlink|resize_file|"
               "permissions)\\(");
        list << Form{QRegularExpression(QStringLiteral("^(open|open64|__open_2|__open64_2)$")), Kind::FdFlags, esi};
        list << Form{QRegularExpression(QStringLiteral("^(openat|openat64|__openat_2|__openat64_2)$")), Kind::FdFlags,
                     edx};
        list << Form{QRegularExpression(QStringLiteral("^QFile::open\\(QFlags<QIODevice::OpenModeFlag>\\)")),
                     Kind::QtMode, esi};
        // The platform layer's open by name, which creates and writes as its mode says.
        list << Form{QRegularExpression(QStringLiteral("^HNXRegularFile::open\\(QFile&, QFlags")), Kind::QtMode, esi};
        list << Form{QRegularExpression(QStringLiteral("^syscall$")), Kind::Syscall, edi};
        list << Form{QRegularExpression(QStringLiteral("^(fopen|fopen64|freopen|freopen64)$")), Kind::TextOnly, {}};
        list << Form{
            QRegularExpression(QStringLiteral("^std::(__cxx11::)?basic_filebuf<.*>::open\\(")), Kind::TextOnly, {}};
        list << Form{QRegularExpression(QStringLiteral("^QSettings::QSettings\\(")), Kind::Settings, {}};
        return list;
    }();
    return all;
}

// QIODevice::open is virtual: a QFile reached through a reference or pointer is opened through
// its vtable, at this offset (the Itanium ABI keeps it in a pointer to member, plus one).
quint64 openSlot()
{
    bool (QIODevice::*open)(QIODevice::OpenMode) = &QIODevice::open;
    quintptr raw[2];
    static_assert(sizeof open == sizeof raw, "a pointer to a member function of the Itanium ABI");
    std::memcpy(raw, &open, sizeof raw);
    return raw[0] - 1;
}
QString virtualOpen()
{
    return QStringLiteral("QIODevice::open (virtual)");
}
// Objects that name a file for a QFile: a virtual open in them opens a file by name.
const QRegularExpression
    namedFile(QStringLiteral("^(QFile::QFile\\(QString const&|QFile::setFileName\\(|QFile::open\\(QFlags)"));

// The function's name without its arguments: what the allow-list and the messages name.
QString formName(const QString &symbol)
{
    const int paren = symbol.indexOf(QLatin1Char('('));
    return paren < 0 ? symbol : symbol.left(paren);
}

QString withoutComments(const QString &source)
{
    QString text = source;
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    text.remove(QRegularExpression(QStringLiteral("//[^\\n]*")));
    return text;
}

// Whether the source names a mode that writes, for a call whose mode the machine code does not
// show: any spelling of it leaves one of these words (or a number cast to a mode) in the text.
bool sourceNamesWriting(Kind kind, const QString &symbol, const QString &text)
{
    if (kind == Kind::TextOnly) {
        if (symbol.contains(QLatin1String("filebuf")))
            return text.contains(QRegularExpression(QStringLiteral("\\bios(_base)?::(out|app|trunc)\\b")));
        return text.contains(QRegularExpression(QStringLiteral("\"[rwa]?[bte+x]*[wa+][bte+x]*\"")));
    }
    static const QRegularExpression words(QStringLiteral(
        "\\b(WriteOnly|ReadWrite|Append|Truncate|NewOnly|O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND|O_TMPFILE)\\b|"
        "OpenMode(Flag)?\\s*>?\\s*[({]\\s*[0-9]"));
    return text.contains(words);
}

bool modeWrites(Kind kind, quint64 mode)
{
    if (kind == Kind::FdFlags)
        return mode & quint64(O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND | (O_TMPFILE & ~O_DIRECTORY));
    return mode & quint64(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Truncate | QIODevice::NewOnly);
}

// System calls that change a file by name; the opens among them write by their flags.
enum class Call { Other, Open, Changes };
Call syscallKind(quint64 number)
{
    switch (long(number)) {
    case SYS_open:
    case SYS_openat:
    case SYS_openat2:
        return Call::Open;
    case SYS_creat:
    case SYS_rename:
    case SYS_renameat:
    case SYS_renameat2:
    case SYS_unlink:
    case SYS_unlinkat:
    case SYS_mkdir:
    case SYS_mkdirat:
    case SYS_rmdir:
    case SYS_link:
    case SYS_linkat:
    case SYS_symlink:
    case SYS_symlinkat:
    case SYS_truncate:
    case SYS_mknod:
    case SYS_mknodat:
    case SYS_chmod:
    case SYS_fchmodat:
    case SYS_chown:
    case SYS_lchown:
    case SYS_fchownat:
    case SYS_utimensat:
    case SYS_setxattr:
    case SYS_lsetxattr:
    case SYS_removexattr:
    case SYS_lremovexattr:
        return Call::Changes;
    default:
        return Call::Other;
    }
}

QString run(const QString &program, const QStringList &arguments, QString *error)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError()) +
                 process.errorString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One instruction of the disassembly, with the symbol a relocation at it names.
struct Instruction {
    quint64 address = 0;
    QString mnemonic;
    QString operands;
    QString target; // the relocation's symbol
};
struct Function {
    QString name;
    QList<Instruction> code;
    QSet<quint64> jumpTargets;
    bool indirectJumps = false;
};

// The vtable offset that the last write to reg before the end of function loaded into it; 0
// when it was loaded otherwise.
quint64 slotLoaded(const Function &function, const QString &reg)
{
    static const QRegularExpression load(QStringLiteral("^0x([0-9a-f]+)\\(%\\w+\\),(%\\w+)$"));
    for (int i = function.code.size() - 1; i >= 0; --i) {
        const Instruction &instruction = function.code.at(i);
        if (instruction.operands.section(QLatin1Char(','), -1).trimmed() != reg)
            continue;
        const QRegularExpressionMatch m = load.match(instruction.operands);
        return instruction.mnemonic.startsWith(QLatin1String("mov")) && m.hasMatch()
                   ? m.captured(1).toULongLong(nullptr, 16)
                   : 0;
    }
    return 0;
}

// Each object's functions, from objdump's disassembly with relocations.
QMap<QString, QList<Function>> disassemble(const QStringList &objects, QString *error)
{
    QMap<QString, QList<Function>> result;
    const QString text =
        run(QStringLiteral("objdump"), QStringList{"-dr", "-C", "-w", "--no-show-raw-insn"} + objects, error);
    static const QRegularExpression fileLine(QStringLiteral("^(.*\\.o):\\s+file format"));
    static const QRegularExpression functionLine(QStringLiteral("^[0-9a-f]+ <(.*)>:$"));
    static const QRegularExpression instructionLine(QStringLiteral("^\\s+([0-9a-f]+):\\t(\\S+)\\s*(.*)$"));
    static const QRegularExpression relocationLine(
        QStringLiteral("^\\s+([0-9a-f]+): R_\\w+\\s+(.*?)([-+]0x[0-9a-f]+)?$"));
    static const QRegularExpression jump(QStringLiteral("^([0-9a-f]+) <"));
    static const QRegularExpression relocationAfter(QStringLiteral("\\t[0-9a-f]+: R_\\w+\\t(.*?)([-+]0x[0-9a-f]+)?$"));
    // A call through a vtable: "*0x68(%rax)". One at the slot of QIODevice::open is named so.
    static const QRegularExpression virtualCall(QStringLiteral("^\\*0x([0-9a-f]+)\\(%\\w+\\)$"));
    QList<Function> *functions = nullptr;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QRegularExpressionMatch m;
        if ((m = fileLine.match(line)).hasMatch()) {
            functions = &result[m.captured(1)];
        } else if (!functions) {
            continue;
        } else if (line.startsWith(QLatin1String("Disassembly of section"))) {
            // A section starts at address 0 again: its functions stand apart.
            *functions << Function{};
        } else if ((m = functionLine.match(line)).hasMatch()) {
            *functions << Function{m.captured(1), {}, {}, false};
        } else if ((m = relocationLine.match(line)).hasMatch()) {
            if (!functions->isEmpty() && !functions->last().code.isEmpty())
                functions->last().code.last().target = m.captured(2);
        } else if ((m = instructionLine.match(line)).hasMatch()) {
            if (functions->isEmpty())
                *functions << Function{};
            Function &function = functions->last();
            Instruction instruction{m.captured(1).toULongLong(nullptr, 16), m.captured(2), m.captured(3), {}};
            // With -w a relocation stands on its instruction's line, after a tab.
            const QRegularExpressionMatch inlineRelocation = relocationAfter.match(instruction.operands);
            if (inlineRelocation.hasMatch()) {
                instruction.target = inlineRelocation.captured(1);
                instruction.operands = instruction.operands.left(inlineRelocation.capturedStart());
            }
            instruction.operands = instruction.operands.trimmed();
            // Prefixes such as "notrack", "bnd", "rep" stand before the mnemonic.
            static const QStringList prefixes{"notrack", "bnd", "rep", "repz", "repnz", "lock", "data16", "cs", "ds"};
            while (prefixes.contains(instruction.mnemonic) && !instruction.operands.isEmpty()) {
                const int space = instruction.operands.indexOf(QRegularExpression(QStringLiteral("\\s")));
                instruction.mnemonic = space < 0 ? instruction.operands : instruction.operands.left(space);
                instruction.operands = space < 0 ? QString() : instruction.operands.mid(space).trimmed();
            }
            if (instruction.mnemonic.startsWith(QLatin1Char('j')) || instruction.mnemonic.startsWith("loop")) {
                const QRegularExpressionMatch to = jump.match(instruction.operands);
                if (to.hasMatch())
                    function.jumpTargets << to.captured(1).toULongLong(nullptr, 16);
            }
            if (instruction.mnemonic.startsWith(QLatin1String("call")) ||
                instruction.mnemonic.startsWith(QLatin1String("jmp"))) {
                const QRegularExpressionMatch slot = virtualCall.match(instruction.operands);
                quint64 offset = 0;
                if (slot.hasMatch())
                    offset = slot.captured(1).toULongLong(nullptr, 16);
                else if (instruction.operands.startsWith(QLatin1String("*%")))
                    offset = slotLoaded(function, instruction.operands.mid(1));
                if (offset == openSlot())
                    instruction.target = virtualOpen();
                // A jump through a register that no vtable slot was loaded into: a jump table,
                // whose targets the code does not name.
                else if (!offset && instruction.mnemonic.startsWith(QLatin1Char('j')) &&
                         instruction.operands.startsWith(QLatin1Char('*')))
                    function.indirectJumps = true;
            }
            function.code << instruction;
        }
    }
    return result;
}

// Objects' references to symbols from sections that hold no code (a function's address kept in
// a table): such a reference is no call whose mode could be read.
QMap<QString, QSet<QString>> dataReferences(const QStringList &objects, QString *error)
{
    QMap<QString, QSet<QString>> result;
    const QString text = run(QStringLiteral("objdump"), QStringList{"-r", "-C", "-w"} + objects, error);
    static const QRegularExpression fileLine(QStringLiteral("^(.*\\.o):\\s+file format"));
    static const QRegularExpression sectionLine(QStringLiteral("^RELOCATION RECORDS FOR \\[(.*)\\]:$"));
    static const QRegularExpression recordLine(
        QStringLiteral("^[0-9a-f]+ R_\\w+\\s+(.*?)(-0x[0-9a-f]+|\\+0x[0-9a-f]+)?$"));
    QString object;
    bool data = false;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QRegularExpressionMatch m;
        if ((m = fileLine.match(line)).hasMatch()) {
            object = m.captured(1);
        } else if ((m = sectionLine.match(line)).hasMatch()) {
            const QString section = m.captured(1);
            data = !section.startsWith(QLatin1String(".text")) && !section.startsWith(QLatin1String(".debug")) &&
                   !section.startsWith(QLatin1String(".eh_frame"));
        } else if (data && (m = recordLine.match(line)).hasMatch()) {
            result[object] << m.captured(1);
        }
    }
    return result;
}

bool writesRegister(const Instruction &instruction, const QStringList &registers)
{
    // Instructions that change a register without naming it.
    static const QStringList implicit{"cltd", "cqto",  "cwtd",  "mul",   "div",  "idiv", "cpuid", "rdtsc",  "syscall",
                                      "movs", "movsb", "movsl", "movsq", "lods", "cmps", "xchg",  "cmpxchg"};
    for (const QString &name : implicit)
        if (instruction.mnemonic == name || instruction.mnemonic.startsWith(name + QLatin1Char(' ')))
            return true;
    const QString destination = instruction.operands.section(QLatin1Char(','), -1).trimmed();
    return registers.contains(destination) || (instruction.mnemonic.startsWith(QLatin1String("xchg")) &&
                                               std::any_of(registers.begin(), registers.end(), [&](const QString &r) {
                                                   return instruction.operands.contains(r);
                                               }));
}

// The constant the register holds at the call at index, as far as the code before it in the same
// block shows; false when it is computed or another path may reach the call.
bool constantAtCall(const Function &function, int index, const QStringList &registers, quint64 *value)
{
    if (function.indirectJumps)
        return false;
    for (int i = index - 1; i >= 0; --i) {
        if (function.jumpTargets.contains(function.code.at(i + 1).address))
            return false;
        const Instruction &instruction = function.code.at(i);
        const QString &mnemonic = instruction.mnemonic;
        if (mnemonic.startsWith(QLatin1String("call")) || mnemonic.startsWith(QLatin1String("jmp")) ||
            mnemonic.startsWith(QLatin1String("ret")) || mnemonic == QLatin1String("ud2"))
            return false;
        if (!writesRegister(instruction, registers))
            continue;
        static const QRegularExpression immediate(QStringLiteral("^\\$0x([0-9a-f]+),(%\\w+)$"));
        const QRegularExpressionMatch m = immediate.match(instruction.operands);
        if (mnemonic.startsWith(QLatin1String("mov")) && m.hasMatch() &&
            (m.captured(2) == registers.at(0) || m.captured(2) == registers.at(1))) {
            *value = m.captured(1).toULongLong(nullptr, 16) & 0xffffffffu;
            return true;
        }
        if (mnemonic.startsWith(QLatin1String("xor")) &&
            instruction.operands == registers.at(0) + QLatin1Char(',') + registers.at(0)) {
            *value = 0;
            return true;
        }
        return false;
    }
    return false;
}
} // namespace

QString Finding::toString() const
{
    return function.isEmpty() ? form : form + QStringLiteral(" in ") + function;
}

QMap<QString, QString> objectsOfSources(const QString &buildDir, const QString &sourceDir, QStringList *missing,
                                        QString *error)
{
    QMap<QString, QString> objects;
    QFile file(buildDir + QStringLiteral("/compile_commands.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return objects;
    }
    const QString srcRoot = QDir(sourceDir).canonicalPath() + QStringLiteral("/src/");
    static const QRegularExpression output(QStringLiteral("\\s-o\\s+(\\S+)\\s"));
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const QString source = QFileInfo(entry.value(QStringLiteral("file")).toString()).canonicalFilePath();
        const QRegularExpressionMatch m = output.match(entry.value(QStringLiteral("command")).toString());
        if (!source.startsWith(srcRoot) || !m.hasMatch())
            continue;
        objects.insert(source.mid(srcRoot.size() - 4),
                       QDir(entry.value(QStringLiteral("directory")).toString()).filePath(m.captured(1)));
    }
    QStringList sources;
    for (QDirIterator it(srcRoot, {QStringLiteral("*.cpp"), QStringLiteral("*.c"), QStringLiteral("*.cc")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString source = it.next().mid(srcRoot.size() - 4);
        if (!objects.contains(source) || !QFileInfo::exists(objects.value(source)))
            *missing << source;
    }
    return objects;
}

QMap<QString, QList<Finding>> judge(const QMap<QString, QString> &objectOf, const QMap<QString, QString> &sources,
                                    QString *error)
{
    QMap<QString, QList<Finding>> result;
    QMap<QString, QString> keyOf; // object path -> key
    for (auto it = objectOf.begin(); it != objectOf.end(); ++it)
        keyOf.insert(it.value(), it.key());
    const QString symbols =
        run(QStringLiteral("nm"), QStringList{"-C", "--undefined-only", "-A"} + objectOf.values(), error);
    if (!error->isEmpty())
        return result;
    // "object.o:                 U symbol"
    QMap<QString, QStringList> undefined;
    static const QRegularExpression symbolLine(QStringLiteral("^(.*\\.o):\\s+[Uw]\\s+(.*)$"));
    for (const QString &line : symbols.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = symbolLine.match(line);
        if (m.hasMatch())
            undefined[m.captured(1)] << m.captured(2);
    }

    // The objects with a call judged by its mode are disassembled.
    QStringList toDisassemble;
    for (auto it = undefined.begin(); it != undefined.end(); ++it)
        for (const QString &symbol : qAsConst(it.value()))
            for (const Form &form : forms())
                if (((!form.modeRegister.isEmpty() && form.symbol.match(symbol).hasMatch()) ||
                     namedFile.match(symbol).hasMatch()) &&
                    !toDisassemble.contains(it.key()))
                    toDisassemble << it.key();
    QMap<QString, QList<Function>> code;
    QMap<QString, QSet<QString>> inData;
    if (!toDisassemble.isEmpty()) {
        code = disassemble(toDisassemble, error);
        inData = dataReferences(toDisassemble, error);
        if (!error->isEmpty())
            return result;
    }

    for (auto it = undefined.begin(); it != undefined.end(); ++it) {
        const QString &object = it.key();
        const QString key = keyOf.value(object, object);
        const QStringList &used = it.value();
        const QString text = withoutComments(sources.value(key));
        QList<Finding> &found = result[key];
        const auto add = [&found](const QString &form, const QString &function, bool computed = false) {
            const Finding finding{form, function, computed};
            for (const Finding &f : qAsConst(found))
                if (f.form == finding.form && f.function == finding.function)
                    return;
            found << finding;
        };
        // Every call of target in the code, judged by the constant it gets; a reference that is
        // no call, or a mode the code computes, is judged by the source.
        const auto judgeCalls = [&](const QString &target, Kind kind, const QStringList &modeRegister,
                                    const QString &name, bool unknown) {
            for (const Function &function : code.value(object)) {
                for (int i = 0; i < function.code.size(); ++i) {
                    const Instruction &instruction = function.code.at(i);
                    if (instruction.target != target)
                        continue;
                    quint64 mode = 0;
                    const bool isCall = instruction.mnemonic.startsWith(QLatin1String("call")) ||
                                        instruction.mnemonic.startsWith(QLatin1String("jmp"));
                    if (!isCall || !constantAtCall(function, i, modeRegister, &mode)) {
                        unknown = true;
                        continue;
                    }
                    if (kind == Kind::Syscall) {
                        const Call call = syscallKind(mode);
                        if (call == Call::Changes)
                            add(name, function.name);
                        else if (call == Call::Open)
                            unknown = true;
                    } else if (modeWrites(kind, mode)) {
                        add(name, function.name);
                    }
                }
            }
            if (unknown && sourceNamesWriting(kind, target, text))
                add(name, QStringLiteral("(a mode the code computes)"), true);
        };
        for (const QString &symbol : used) {
            for (const Form &form : forms()) {
                if (!form.symbol.match(symbol).hasMatch())
                    continue;
                const QString name = formName(symbol);
                switch (form.kind) {
                case Kind::Always:
                    add(name, QString());
                    break;
                case Kind::TextOnly:
                    if (sourceNamesWriting(form.kind, symbol, text))
                        add(name, QString());
                    break;
                case Kind::Settings: {
                    static const QRegularExpression writes(
                        QStringLiteral("^QSettings::(setValue|remove|sync|clear|beginWriteArray)\\("));
                    // The default place is the user's own configuration folder; a file named by
                    // the code is named apart.
                    if (std::any_of(used.begin(), used.end(),
                                    [](const QString &s) { return writes.match(s).hasMatch(); }))
                        add(symbol.contains(QLatin1String("QString const&, QSettings::Format"))
                                ? QStringLiteral("QSettings::QSettings(file)")
                                : name,
                            QString());
                    break;
                }
                case Kind::FdFlags:
                case Kind::QtMode:
                case Kind::Syscall:
                    judgeCalls(symbol, form.kind, form.modeRegister, name, inData.value(object).contains(symbol));
                    break;
                }
            }
        }
        // SQLite writes the file an SQL statement names: such a statement is text.
        static const QRegularExpression sqlPath(
            QStringLiteral("\"[^\"\\n]*\\b(VACUUM\\s+(\\w+\\s+)?INTO|ATTACH\\s+(DATABASE\\b|'|\\?|[:@$]\\w))"),
            QRegularExpression::CaseInsensitiveOption);
        if (text.contains(sqlPath))
            add(QStringLiteral("SQL VACUUM INTO or ATTACH"), QString());
        if (std::any_of(used.begin(), used.end(), [](const QString &s) { return namedFile.match(s).hasMatch(); }))
            judgeCalls(virtualOpen(), Kind::QtMode, esi, virtualOpen(), false);
        if (found.isEmpty())
            result.remove(key);
    }
    return result;
}
} // namespace pathwrites
