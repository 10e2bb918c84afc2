#pragma once

#include <QHash>
#include <QScriptString>
#include <QVector>

class QScriptContext;
class QScriptEngine;
class QScriptValue;

// The engine keeps a text joined with "+" in pieces and adds up its length in a 32-bit number
// that wraps: doubled a few dozen times, a text is of length 0 and crashes the program once used.
// No built-in is called for it. So the texts a statement joins are measured once it has run,
// through the names its lines hold, read from the script's source: the variables, and the
// properties of plain objects named with a dot ("o.text").
class HNXScriptTextGrowth
{
public:
    // A name, or a name followed by the properties read from it.
    using Chain = QVector<QScriptString>;

    // Reads a script's source as the engine loads it; `baseLine` is the number of its first line.
    void addScript(QScriptEngine *engine, qint64 scriptId, const QString &program, int baseLine);
    void removeScript(qint64 scriptId);
    // The names of the statement that begins at that line, if it joins with "+"; null otherwise.
    const QVector<Chain> *joinedAt(qint64 scriptId, int line) const;

    // The longest text the names hold, seen from that context, in characters. Nothing the script
    // defined runs for it: properties with a getter and objects of the program are passed by.
    qint64 longestText(QScriptContext *context, const QVector<Chain> &chains) const;
    // A text's length without having the engine put its pieces together; 0 for any other value.
    qint64 textLength(const QScriptValue &value) const;

    // The names in each line of a program that joins with "+", empty for the other lines: for
    // each name the name and the properties read from it. A statement goes on over lines that
    // end without ";", "{" or "}".
    static QVector<QVector<QStringList>> scan(const QString &program);

private:
    struct Script {
        int baseLine = 1;
        QVector<QVector<Chain>> lines;
    };
    QHash<qint64, Script> m_scripts;
    QScriptString m_length;
};
