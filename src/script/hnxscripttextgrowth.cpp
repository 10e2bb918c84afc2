/*
 * Works out from a script's source which lines store a name in a statement that has a "+", and
 * later measures the texts those names hold. addScript has scan split the source into statements,
 * then turns the names found into engine handles kept under the script's id. After a statement has
 * run, its id and line go to joinedAt, and the names it returns go to longestText together with
 * the context that ran it. The handles belong to the engine that made them, so one object serves
 * one engine.
 */
#include "hnxscripttextgrowth.h"

#include <QScriptContext>
#include <QScriptEngine>
#include <QScriptValue>
#include <QSet>

namespace
{
// Names looked at per statement at most: a longer line of names is the script's own matter.
constexpr int MaxChains = 16;
// Lines a statement is followed over.
constexpr int MaxStatementLines = 20;

bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

bool isNamePart(QChar c)
{
    return isNameStart(c) || c.isDigit();
}

// "this" is missing on purpose: it counts as a value before a "/", and readLines has its own rule
// for storing to it.
bool isKeyword(const QString &word)
{
    static const QSet<QString> keywords = {
        QStringLiteral("break"),     QStringLiteral("case"),    QStringLiteral("catch"),   QStringLiteral("continue"),
        QStringLiteral("debugger"),  QStringLiteral("default"), QStringLiteral("delete"),  QStringLiteral("do"),
        QStringLiteral("else"),      QStringLiteral("false"),   QStringLiteral("finally"), QStringLiteral("for"),
        QStringLiteral("function"),  QStringLiteral("if"),      QStringLiteral("in"),      QStringLiteral("instanceof"),
        QStringLiteral("new"),       QStringLiteral("null"),    QStringLiteral("return"),  QStringLiteral("switch"),
        QStringLiteral("throw"),     QStringLiteral("true"),    QStringLiteral("try"),     QStringLiteral("typeof"),
        QStringLiteral("undefined"), QStringLiteral("var"),     QStringLiteral("void"),    QStringLiteral("while"),
        QStringLiteral("with")};
    return keywords.contains(word);
}

struct Line {
    bool joins = false;
    QVector<QStringList> chains;
    QChar last; // the line's last character outside comments and blanks
};

// Splits a program into lines of names, passing by comments, texts and regular expressions.
QVector<Line> readLines(const QString &program)
{
    // One line is there from the start, so lines.last() is valid and an empty program still gives
    // one line.
    QVector<Line> lines(1);
    bool inComment = false;
    // Whether a "/" here divides (after a value) or begins a regular expression.
    bool afterValue = false;
    const int n = program.size();
    int i = 0;
    auto skipBlanks = [&](int at) {
        while (at < n && (program.at(at) == QLatin1Char(' ') || program.at(at) == QLatin1Char('\t')))
            ++at;
        return at;
    };
    while (i < n) {
        const QChar c = program.at(i);
        // Tested before inComment, so that line breaks inside a block comment are counted and
        // later indexes still match the engine's line numbers.
        if (c == QLatin1Char('\n')) {
            lines.append(Line());
            ++i;
            continue;
        }
        if (inComment) {
            if (c == QLatin1Char('*') && i + 1 < n && program.at(i + 1) == QLatin1Char('/')) {
                inComment = false;
                i += 2;
            } else {
                ++i;
            }
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const QChar next = i + 1 < n ? program.at(i + 1) : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            while (i < n && program.at(i) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            inComment = true;
            i += 2;
            continue;
        }
        Line &line = lines.last();
        // Holds the first character of the latest token. That is enough for scan: ";", "{" and "}"
        // are tokens of one character. A blank or comment line leaves it null and so ends no
        // statement.
        line.last = c;
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || (c == QLatin1Char('/') && !afterValue)) {
            // A text or a regular expression, up to its unescaped end on the same line.
            bool inClass = false;
            ++i;
            while (i < n && program.at(i) != QLatin1Char('\n')) {
                const QChar d = program.at(i);
                if (d == QLatin1Char('\\')) {
                    i += 2;
                    continue;
                }
                ++i;
                // A "/" inside brackets does not end a regular expression: in /[/]/ the second
                // slash is passed by and the third ends it.
                if (c == QLatin1Char('/') && d == QLatin1Char('['))
                    inClass = true;
                else if (inClass && d == QLatin1Char(']'))
                    inClass = false;
                else if (d == c && !inClass)
                    break;
            }
            afterValue = true;
            continue;
        }
        if (c.isDigit()) {
            while (i < n && (isNamePart(program.at(i)) || program.at(i) == QLatin1Char('.')))
                ++i;
            afterValue = true;
            continue;
        }
        if (isNameStart(c)) {
            QStringList chain;
            int at = i;
            // Collects a dotted name: "o.a.b" gives o, a, b. Blanks around a dot are passed, a
            // line break is not.
            for (;;) {
                const int start = at;
                while (at < n && isNamePart(program.at(at)))
                    ++at;
                chain.append(program.mid(start, at - start));
                const int dot = skipBlanks(at);
                if (dot >= n || program.at(dot) != QLatin1Char('.'))
                    break;
                const int name = skipBlanks(dot + 1);
                if (name >= n || !isNameStart(program.at(name)))
                    break;
                at = name;
            }
            // Goes on right behind the last name, not behind the operator, so that the "+" of "+="
            // is still met below and sets joins.
            i = at;
            // Only what the statement stores is looked at: a name followed by "=" or "+=".
            const int op = skipBlanks(at);
            const QChar first = op < n ? program.at(op) : QChar();
            const QChar second = op + 1 < n ? program.at(op + 1) : QChar();
            // "s = a" and "s += a" store, "s == a" does not.
            const bool stored = (first == QLatin1Char('=') && second != QLatin1Char('=')) ||
                                (first == QLatin1Char('+') && second == QLatin1Char('='));
            const QString &head = chain.first();
            // After "return" a "/" begins a regular expression, after "x" or "null" it divides.
            afterValue = !isKeyword(head) || head == QLatin1String("true") || head == QLatin1String("false") ||
                         head == QLatin1String("null") || head == QLatin1String("undefined");
            if (stored && (head == QLatin1String("this") ? chain.size() > 1 : !isKeyword(head)))
                line.chains.append(chain);
            continue;
        }
        if (c == QLatin1Char('+')) {
            // afterValue stays as it was, so the "/" in "i++ / 2" still divides.
            if (next == QLatin1Char('+')) {
                i += 2; // "++" counts, it joins nothing
                continue;
            }
            line.joins = true;
        }
        afterValue = c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}');
        ++i;
    }
    return lines;
}
} // namespace

// The result has one element per source line. For "s = a" followed by "+ b;" on the next line,
// element 0 holds s and element 1 is empty, as the engine reports the statement at the line where
// it begins.
QVector<QVector<QStringList>> HNXScriptTextGrowth::scan(const QString &program)
{
    const QVector<Line> lines = readLines(program);
    QVector<QVector<QStringList>> statements(lines.size());
    for (int first = 0; first < lines.size(); ++first) {
        if (lines.at(first).chains.isEmpty())
            continue;
        bool joins = false;
        QVector<QStringList> chains;
        // A line without ";" draws in the names of the lines after it. Its own names are taken
        // first, so they are the last to fall to the MaxChains bound.
        for (int at = first; at < lines.size() && at < first + MaxStatementLines; ++at) {
            const Line &line = lines.at(at);
            joins = joins || line.joins;
            for (const QStringList &chain : line.chains)
                if (chains.size() < MaxChains && !chains.contains(chain))
                    chains.append(chain);
            if (line.last == QLatin1Char(';') || line.last == QLatin1Char('{') || line.last == QLatin1Char('}'))
                break;
        }
        if (joins)
            statements[first] = chains;
    }
    return statements;
}

void HNXScriptTextGrowth::addScript(QScriptEngine *engine, qint64 scriptId, const QString &program, int baseLine)
{
    // Made here because a handle needs the engine, which the object does not have earlier.
    if (!m_length.isValid())
        m_length = engine->toStringHandle(QStringLiteral("length"));
    Script script;
    script.baseLine = baseLine;
    const QVector<QVector<QStringList>> statements = scan(program);
    script.lines.resize(statements.size());
    // Element 0 stands for the line numbered baseLine; joinedAt subtracts it again.
    for (int i = 0; i < statements.size(); ++i)
        for (const QStringList &names : statements.at(i)) {
            Chain chain;
            // "this" is no name to look up: it stands as the empty handle.
            for (const QString &name : names)
                chain.append(chain.isEmpty() && name == QLatin1String("this") ? QScriptString()
                                                                              : engine->toStringHandle(name));
            script.lines[i].append(chain);
        }
    m_scripts.insert(scriptId, script);
}

void HNXScriptTextGrowth::removeScript(qint64 scriptId)
{
    m_scripts.remove(scriptId);
}

// The pointer leads into m_scripts: use it before the next addScript or removeScript, which may
// move or delete the lists.
const QVector<HNXScriptTextGrowth::Chain> *HNXScriptTextGrowth::joinedAt(qint64 scriptId, int line) const
{
    const auto script = m_scripts.constFind(scriptId);
    if (script == m_scripts.cend())
        return nullptr;
    const int index = line - script->baseLine;
    if (index < 0 || index >= script->lines.size() || script->lines.at(index).isEmpty())
        return nullptr;
    return &script->lines.at(index);
}

namespace
{
// A property the script stored, read without running anything: none of a getter, none of an
// object of the program (reading those may run its code).
QScriptValue storedProperty(const QScriptValue &object, const QScriptString &name)
{
    if (!object.isObject() || object.isQObject() || object.isQMetaObject() || object.isVariant())
        return QScriptValue();
    // The flags come first, since reading the property would already run its getter. ResolveLocal
    // leaves prototypes out.
    const QScriptValue::PropertyFlags flags = object.propertyFlags(name, QScriptValue::ResolveLocal);
    if (flags & (QScriptValue::PropertyGetter | QScriptValue::PropertySetter))
        return QScriptValue();
    return object.property(name, QScriptValue::ResolveLocal);
}
} // namespace

qint64 HNXScriptTextGrowth::textLength(const QScriptValue &value) const
{
    if (!value.isString())
        return 0;
    QScriptEngine *engine = value.engine();
    // Before the first addScript m_length is empty, and this const method makes a handle for the
    // one call.
    return qint64(engine->toObject(value)
                      .property(m_length.isValid() ? m_length : engine->toStringHandle(QStringLiteral("length")))
                      .toNumber());
}

// Names that cannot be found or may not be read count as 0, so the result is 0 when no text is
// found.
qint64 HNXScriptTextGrowth::longestText(QScriptContext *context, const QVector<Chain> &chains) const
{
    qint64 longest = 0;
    QScriptValueList scopes;
    bool scopesRead = false;
    for (const Chain &chain : chains) {
        QScriptValue value;
        if (!chain.first().isValid()) {
            value = context->thisObject();
        } else {
            // The scope chain is fetched once, at the first name that needs it; names beginning
            // with "this" do without.
            if (!scopesRead) {
                scopes = context->scopeChain();
                scopesRead = true;
            }
            // The first scope that yields a value wins, so a local variable hides an outer one of
            // the same name.
            for (const QScriptValue &scope : qAsConst(scopes)) {
                value = storedProperty(scope, chain.first());
                if (value.isValid())
                    break;
            }
        }
        // Values on the way are measured too. For "o.text" holding 5 characters, o gives 0 here
        // and the text gives 5 after the loop. A missing property ends the walk with an invalid
        // value, which measures 0.
        for (int i = 1; i < chain.size() && value.isValid(); ++i) {
            longest = qMax(longest, textLength(value));
            value = storedProperty(value, chain.at(i));
        }
        longest = qMax(longest, textLength(value));
    }
    return longest;
}
