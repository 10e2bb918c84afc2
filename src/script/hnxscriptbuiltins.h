#pragma once

#include <QCoreApplication>
#include <QtGlobal>

class QScriptContext;
class QScriptEngine;
class QScriptValue;

// Size checks in front of the engine's built-ins whose one call makes a text or an array, or walks
// one, of a size the script chooses (the array walkers, split, concat, replace, match, escape,
// encodeURI, encodeURIComponent, JSON.stringify): such a call cannot be stopped while it runs, and the engine's
// own lengths are 32-bit numbers that wrap. A call past the limits is a RangeError in the script,
// and nothing is made.
class HNXScriptBuiltIns
{
    Q_DECLARE_TR_FUNCTIONS(HNXScriptBuiltIns)
public:
    // The built-ins that walk an array refuse arrays longer than this, and none makes a longer one.
    static constexpr quint32 DefaultMaxArrayElements = 1u << 20;
    // Text a single call may make, in characters.
    static constexpr qint64 DefaultMaxTextCharacters = qint64(1) << 26;
    // Arrays nested deeper than this are not joined: the engine's own join goes down one level of
    // the program's stack per level.
    static constexpr int MaxArrayNesting = 1000;

    // Replaces those built-ins of the engine by checked ones.
    static void bound(QScriptEngine *engine);

    // Lower limits (for tests); 0: the default.
    static void setLimits(quint32 arrayElements, qint64 textCharacters);
    static quint32 maxArrayElements();
    static qint64 maxTextCharacters();
    // How often a replace had its matches counted before it was made (each such call reads the
    // text twice), over the program's run.
    static int countingPasses();
    // How many array elements joins had measured before they were made, over the program's run.
    static qint64 measuredValues();

private:
    static QScriptValue arrayBuiltIn(QScriptContext *context, QScriptEngine *engine);
    static QScriptValue split(QScriptContext *context, QScriptEngine *engine);
    static QScriptValue concat(QScriptContext *context, QScriptEngine *engine);
    static QScriptValue replace(QScriptContext *context, QScriptEngine *engine);
    static QScriptValue match(QScriptContext *context, QScriptEngine *engine);
    static QScriptValue countingReplacement(QScriptContext *context, QScriptEngine *engine);
    static QScriptValue measuredReplacement(QScriptContext *context, QScriptEngine *engine);
    static QScriptValue encoded(QScriptContext *context, QScriptEngine *engine);
    static QScriptValue stringify(QScriptContext *context, QScriptEngine *engine);
    static QScriptValue countingJson(QScriptContext *context, QScriptEngine *engine);
};
