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
        // Qt's print dialogs take a file name for "print to file" and open it themselves (to
        // append, when the user confirms the dialog) before the program sees it.
        always("^(QPrintDialog::QPrintDialog|QPrintPreviewDialog::QPrintPreviewDialog|QPrintPreviewWidget::print)\\(");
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

// The source without its comments, each comment's lines kept as empty lines (the lines are counted).
QString withoutComments(const QString &source)
{
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/|//[^\\n]*"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QString text;
    int from = 0;
    for (QRegularExpressionMatchIterator it = comment.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        text += source.midRef(from, m.capturedStart() - from);
        text += QString(m.capturedRef().count(QLatin1Char('\n')), QLatin1Char('\n'));
        from = m.capturedEnd();
    }
    return text + source.midRef(from);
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

// The functions whose code the debugging information of object puts at each of lines of source
// (or, where a line has no code, at the nearest line before it that has).
QStringList functionsAtLines(const QString &object, const QString &source, const QList<int> &lines, QString *error)
{
    const QString text = run(QStringLiteral("objdump"), QStringList{"-d", "-l", "-C", "-w", object}, error);
    static const QRegularExpression functionLine(QStringLiteral("^[0-9a-f]+ <(.*)>:$"));
    static const QRegularExpression lineLine(QStringLiteral("^(/.*):([0-9]+)( \\(discriminator [0-9]+\\))?$"));
    QMap<int, QStringList> functionsAt;
    QString function;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QRegularExpressionMatch m;
        if ((m = functionLine.match(line)).hasMatch()) {
            function = m.captured(1);
        } else if ((m = lineLine.match(line)).hasMatch() && !function.isEmpty() &&
                   m.captured(1).endsWith(QLatin1Char('/') + source)) {
            QStringList &at = functionsAt[m.captured(2).toInt()];
            if (!at.contains(function))
                at << function;
        }
    }
    QStringList functions;
    for (const int line : lines) {
        auto at = functionsAt.upperBound(line);
        if (at == functionsAt.begin())
            continue;
        for (const QString &f : qAsConst(*--at))
            if (!functions.contains(f))
                functions << f;
    }
    return functions;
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
// The sources a unity source of the build includes, as canonical paths.
QStringList unitySources(const QString &unity)
{
    QStringList sources;
    QFile file(unity);
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    static const QRegularExpression include(QStringLiteral("^#include \"(.*)\"$"), QRegularExpression::MultilineOption);
    for (QRegularExpressionMatchIterator it = include.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
        sources << QFileInfo(it.next().captured(1)).canonicalFilePath();
    return sources;
}

} // namespace

const QString DataReference = QStringLiteral("(data)");

QString Finding::toString() const
{
    QString text = function.isEmpty() ? form : form + QStringLiteral(" in ") + function;
    return computedMode ? text + QStringLiteral(" (a mode the code computes)") : text;
}

QString functionName(const QString &symbol)
{
    QString name = symbol;
    // Parts and copies the compiler made of a function: " [clone .cold]", "main.cold".
    static const QRegularExpression clones(QStringLiteral(
        "(( \\[clone [^\\]]*\\])|\\.(cold|part\\.\\d+|isra\\.\\d+|constprop\\.\\d+|lto_priv\\.\\d+))+$"));
    name.remove(clones);
    static const QString anonymous = QStringLiteral("(anonymous namespace)");
    // A lambda, also one a template wraps ("QtPrivate::QFunctorSlotObject<A::f()::{lambda()#1}, ...>
    // ::impl"): the function it stands in, whose arguments end right before it.
    const int lambda = name.indexOf(QLatin1String("::{lambda("));
    if (lambda > 0) {
        QString head = name.left(lambda);
        if (head.endsWith(QLatin1String(" const")))
            head.chop(6);
        if (head.endsWith(QLatin1Char(')'))) {
            int depth = 0;
            for (int i = head.size() - 1; i >= 0; --i) {
                depth += head.at(i) == QLatin1Char(')') ? 1 : head.at(i) == QLatin1Char('(') ? -1 : 0;
                if (depth == 0) {
                    head.truncate(i);
                    break;
                }
            }
        }
        int start = head.size();
        int brackets = 0;
        while (start > 0) {
            if (head.leftRef(start).endsWith(anonymous)) {
                start -= anonymous.size();
                continue;
            }
            const QChar c = head.at(start - 1);
            if (c == QLatin1Char('>'))
                ++brackets;
            else if (c == QLatin1Char('<') && brackets-- == 0)
                break;
            else if (brackets == 0 && (c == QLatin1Char(',') || c == QLatin1Char(' ')))
                break;
            --start;
        }
        return head.mid(start);
    }
    // The arguments begin at the first parenthesis outside a template's brackets that is not
    // part of "(anonymous namespace)"; a template's return type ends at the last blank before.
    int depth = 0;
    int lastBlank = -1;
    for (int i = 0; i < name.size(); ++i) {
        if (name.midRef(i).startsWith(anonymous)) {
            i += anonymous.size() - 1;
            continue;
        }
        const QChar c = name.at(i);
        if (c == QLatin1Char('<')) {
            ++depth;
        } else if (c == QLatin1Char('>')) {
            --depth;
        } else if (depth == 0 && c == QLatin1Char('(')) {
            name.truncate(i);
            break;
        } else if (depth == 0 && c == QLatin1Char(' ')) {
            lastBlank = i;
        }
    }
    return lastBlank >= 0 && lastBlank < name.size() ? name.mid(lastBlank + 1) : name;
}

const QStringList &everywhereSafe()
{
    static const QStringList forms{QStringLiteral("QSettings::QSettings"),
                                   QStringLiteral("QTemporaryDir::QTemporaryDir")};
    return forms;
}

QStringList badEntries(const QList<Allowed> &list)
{
    QStringList bad;
    for (const Allowed &entry : list) {
        const QString where =
            QLatin1String(entry.source) + QStringLiteral(" (") + entry.functions.join(", ") + QStringLiteral("): ");
        if (!entry.why || QByteArray(entry.why).trimmed().isEmpty())
            bad << where + QStringLiteral("no reason");
        if (entry.functions.isEmpty() || entry.functions.contains(QString()))
            bad << where + QStringLiteral("no function");
        if (entry.forms.isEmpty())
            bad << where + QStringLiteral("no form");
        const bool wide = QLatin1String(entry.source) == QLatin1String("*") || entry.functions.contains("*");
        for (const QString &form : entry.forms)
            if (wide && !everywhereSafe().contains(form))
                bad << where + form + QStringLiteral(" is not safe in every source and function");
    }
    return bad;
}

bool allows(const Allowed &entry, const QString &source, const Finding &finding)
{
    if (QLatin1String(entry.source) != QLatin1String("*") && QLatin1String(entry.source) != source)
        return false;
    if (!entry.functions.contains(QStringLiteral("*")) && !entry.functions.contains(finding.function))
        return false;
    return std::any_of(entry.forms.begin(), entry.forms.end(), [&finding](const QString &f) {
        return finding.form == f || finding.form.startsWith(f + QStringLiteral("::")) ||
               finding.form.startsWith(f + QStringLiteral(" "));
    });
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
        const QString file = QFileInfo(entry.value(QStringLiteral("file")).toString()).canonicalFilePath();
        const QRegularExpressionMatch m = output.match(entry.value(QStringLiteral("command")).toString());
        if (!m.hasMatch())
            continue;
        const QString object = QDir(entry.value(QStringLiteral("directory")).toString()).filePath(m.captured(1));
        // A unity source of the build includes several sources, which share its object.
        for (const QString &source : file.endsWith(QLatin1String(".cxx")) ? unitySources(file) : QStringList{file})
            if (source.startsWith(srcRoot))
                objects.insert(source.mid(srcRoot.size() - 4), object);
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
    QMap<QString, QStringList> keysOf; // object path -> keys (several for a unity object)
    for (auto it = objectOf.begin(); it != objectOf.end(); ++it)
        keysOf[it.value()] << it.key();
    const QString symbols =
        run(QStringLiteral("nm"), QStringList{"-C", "--undefined-only", "-A"} + keysOf.keys(), error);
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

    // The objects that call any form are disassembled: each call is found in its function.
    QStringList toDisassemble;
    for (auto it = undefined.begin(); it != undefined.end(); ++it)
        if (std::any_of(it.value().begin(), it.value().end(), [](const QString &symbol) {
                return namedFile.match(symbol).hasMatch() ||
                       std::any_of(forms().begin(), forms().end(),
                                   [&symbol](const Form &form) { return form.symbol.match(symbol).hasMatch(); });
            }))
            toDisassemble << it.key();
    QMap<QString, QList<Function>> code;
    QMap<QString, QSet<QString>> inData;
    if (!toDisassemble.isEmpty()) {
        code = disassemble(toDisassemble, error);
        inData = dataReferences(toDisassemble, error);
        if (!error->isEmpty())
            return result;
    }

    // The source of each function of a unity object, from its debugging information: each
    // source is judged by its own functions. Code of a header (a template's) counts for each.
    QMap<QString, QMap<QString, QString>> sourceOf; // object -> function -> key
    for (const QString &object : qAsConst(toDisassemble)) {
        const QStringList keys = keysOf.value(object);
        if (keys.size() < 2)
            continue;
        const QString defined = run(QStringLiteral("nm"), QStringList{"-C", "-l", "--defined-only", object}, error);
        if (!error->isEmpty())
            return result;
        static const QRegularExpression definedLine(QStringLiteral("^[0-9a-f]+ [tTwWi] (.*)\t(/.*):[0-9]+$"));
        for (const QString &line : defined.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = definedLine.match(line);
            if (!m.hasMatch())
                continue;
            for (const QString &key : keys)
                if (m.captured(2).endsWith(QLatin1Char('/') + key))
                    sourceOf[object].insert(m.captured(1), key);
        }
    }

    for (auto it = undefined.begin(); it != undefined.end(); ++it) {
        const QString &object = it.key();
        const QStringList keys = keysOf.value(object, {object});
        for (const QString &key : keys) {
            QList<Function> ownCode = code.value(object);
            QStringList used = it.value();
            if (keys.size() > 1) {
                const QMap<QString, QString> &owners = sourceOf[object];
                ownCode.erase(std::remove_if(ownCode.begin(), ownCode.end(),
                                             [&](const Function &f) {
                                                 const auto owner = owners.find(f.name);
                                                 return owner != owners.end() && owner.value() != key;
                                             }),
                              ownCode.end());
                // Only the symbols its own functions call or the object's data refers to.
                QSet<QString> called = inData.value(object);
                for (const Function &function : qAsConst(ownCode))
                    for (const Instruction &instruction : function.code)
                        called << instruction.target;
                used.erase(
                    std::remove_if(used.begin(), used.end(), [&](const QString &u) { return !called.contains(u); }),
                    used.end());
            }
            const QString text = withoutComments(sources.value(key));
            // The functions that call or refer to each symbol.
            QMap<QString, QStringList> referrers;
            for (const Function &function : qAsConst(ownCode))
                for (const Instruction &instruction : function.code)
                    if (!instruction.target.isEmpty() && !referrers[instruction.target].contains(function.name))
                        referrers[instruction.target] << function.name;
            QList<Finding> &found = result[key];
            const auto add = [&found](const QString &form, const QString &symbol, bool computed = false) {
                const QString function = symbol == DataReference ? symbol : functionName(symbol);
                const Finding finding{form, function, computed};
                for (const Finding &f : qAsConst(found))
                    if (f.form == finding.form && f.function == finding.function)
                        return;
                found << finding;
            };
            // Every function that calls target, or refers to it from the object's data.
            const auto addEach = [&](const QString &name, const QString &target) {
                const QStringList functions = referrers.value(target);
                for (const QString &function : functions)
                    add(name, function);
                if (inData.value(object).contains(target) || functions.isEmpty())
                    add(name, inData.value(object).contains(target) ? DataReference : QString());
            };
            // Every call of target in the code, judged by the constant it gets; a reference that is
            // no call, or a mode the code computes, is judged by the source.
            const auto judgeCalls = [&](const QString &target, Kind kind, const QStringList &modeRegister,
                                        const QString &name, bool inTable) {
                QStringList unknown;
                if (inTable)
                    unknown << DataReference;
                for (const Function &function : qAsConst(ownCode)) {
                    for (int i = 0; i < function.code.size(); ++i) {
                        const Instruction &instruction = function.code.at(i);
                        if (instruction.target != target)
                            continue;
                        quint64 mode = 0;
                        const bool isCall = instruction.mnemonic.startsWith(QLatin1String("call")) ||
                                            instruction.mnemonic.startsWith(QLatin1String("jmp"));
                        if (!isCall || !constantAtCall(function, i, modeRegister, &mode)) {
                            unknown << function.name;
                            continue;
                        }
                        if (kind == Kind::Syscall) {
                            const Call call = syscallKind(mode);
                            if (call == Call::Changes)
                                add(name, function.name);
                            else if (call == Call::Open)
                                unknown << function.name;
                        } else if (modeWrites(kind, mode)) {
                            add(name, function.name);
                        }
                    }
                }
                if (!unknown.isEmpty() && sourceNamesWriting(kind, target, text))
                    for (const QString &function : qAsConst(unknown))
                        add(name, function, true);
            };
            for (const QString &symbol : used) {
                for (const Form &form : forms()) {
                    if (!form.symbol.match(symbol).hasMatch())
                        continue;
                    const QString name = formName(symbol);
                    switch (form.kind) {
                    case Kind::Always:
                        addEach(name, symbol);
                        break;
                    case Kind::TextOnly:
                        if (sourceNamesWriting(form.kind, symbol, text))
                            addEach(name, symbol);
                        break;
                    case Kind::Settings: {
                        static const QRegularExpression writes(
                            QStringLiteral("^QSettings::(setValue|remove|sync|clear|beginWriteArray)\\("));
                        // The default place is the user's own configuration folder; a file named by
                        // the code is named apart.
                        if (std::any_of(used.begin(), used.end(),
                                        [](const QString &s) { return writes.match(s).hasMatch(); }))
                            addEach(symbol.contains(QLatin1String("QString const&, QSettings::Format"))
                                        ? QStringLiteral("QSettings::QSettings(file)")
                                        : name,
                                    symbol);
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
            // SQLite writes the file an SQL statement names: such a statement is text, found in the
            // function whose code the debugging information puts at its line.
            static const QRegularExpression sqlPath(
                QStringLiteral("\"[^\"\\n]*\\b(VACUUM\\s+(\\w+\\s+)?INTO|ATTACH\\s+(DATABASE\\b|'|\\?|[:@$]\\w))"),
                QRegularExpression::CaseInsensitiveOption);
            const QString sqlForm = QStringLiteral("SQL VACUUM INTO or ATTACH");
            QList<int> sqlLines;
            for (QRegularExpressionMatchIterator m = text.isEmpty() ? QRegularExpressionMatchIterator()
                                                                    : sqlPath.globalMatch(text);
                 m.hasNext();)
                sqlLines << text.leftRef(m.next().capturedStart()).count(QLatin1Char('\n')) + 1;
            if (!sqlLines.isEmpty()) {
                const QStringList functions = functionsAtLines(object, key, sqlLines, error);
                for (const QString &function : functions)
                    add(sqlForm, function);
                if (functions.isEmpty())
                    add(sqlForm, QString());
            }
            if (std::any_of(used.begin(), used.end(), [](const QString &s) { return namedFile.match(s).hasMatch(); }))
                judgeCalls(virtualOpen(), Kind::QtMode, esi, virtualOpen(), false);
            if (found.isEmpty())
                result.remove(key);
        }
    }
    return result;
}
} // namespace pathwrites
