#include "hnxscriptbuiltins.h"

#include "hnxscriptwatch.h"

#include <QHash>
#include <QScriptContext>
#include <QScriptEngine>
#include <QScriptValue>
#include <QSet>
#include <QVector>

namespace
{
// The array built-ins whose one call walks the whole length of the array (holes included) and
// cannot be interrupted while it does.
const char *const ArrayWalkers[] = {"join",    "toString",    "toLocaleString", "reverse",    "sort",
                                    "indexOf", "lastIndexOf", "slice",          "splice",     "concat",
                                    "shift",   "unshift",     "every",          "some",       "forEach",
                                    "map",     "filter",      "reduce",         "reduceRight"};

quint32 g_maxArrayElements = 0;
int g_countingPasses = 0;
qint64 g_measuredValues = 0;
qint64 g_maxTextCharacters = 0;

// Calls the engine's own built-in; its work is the script's.
template <typename Arguments>
QScriptValue callBuiltIn(QScriptEngine *engine, QScriptValue builtIn, const QScriptValue &self,
                         const Arguments &arguments)
{
    HNXScriptWatch::countAsScript(engine, true);
    // A call on a plain text would go to the global object: the text is wrapped instead.
    const QScriptValue result = builtIn.call(self.isObject() ? self : engine->toObject(self), arguments);
    HNXScriptWatch::countAsScript(engine, false);
    return result;
}

QScriptValue builtInOf(QScriptContext *context)
{
    return context->callee().data().property(QStringLiteral("builtIn"));
}

// The length of a text without having the engine put a text joined from pieces together.
qint64 plainTextLength(QScriptEngine *engine, const QScriptValue &value)
{
    if (value.isString())
        return qint64(engine->toObject(value).property(QStringLiteral("length")).toNumber());
    return value.toString().size();
}

// What joinedLength found when the nesting went past the limit.
constexpr qint64 TooDeep = -1;

// The length of the text the engine makes of an array when it joins it with a separator of that
// length; nested arrays are joined with ",". Walked with a list of its own, not by recursion: the
// depth is the script's. An array is measured by its elements (its own text would join everything
// below it once more per level); one that holds itself is joined as empty. TooDeep when arrays
// are nested deeper than the engine's own join may go.
qint64 joinedLength(const QScriptValue &array, quint32 length, qint64 separator, qint64 limit)
{
    struct Level {
        QScriptValue array;
        quint32 length;
        quint32 next;
    };
    QVector<Level> levels{{array, length, 0}};
    QSet<qint64> open{array.objectId()};
    qint64 total = length > 0 ? qint64(length - 1) * separator : 0;
    while (!levels.isEmpty() && total <= limit) {
        Level &top = levels.last();
        if (top.next >= top.length) {
            open.remove(top.array.objectId());
            levels.removeLast();
            continue;
        }
        const QScriptValue value = top.array.property(top.next++);
        ++g_measuredValues;
        if (value.isNull() || value.isUndefined() || !value.isValid())
            continue;
        if (!value.isObject()) {
            total += plainTextLength(value.engine(), value);
            continue;
        }
        if (open.contains(value.objectId()))
            continue;
        if (value.isArray()) {
            if (levels.size() >= int(HNXScriptBuiltIns::MaxArrayNesting))
                return TooDeep;
            const quint32 inner = value.property(QStringLiteral("length")).toUInt32();
            if (inner > HNXScriptBuiltIns::maxArrayElements())
                return limit + 1;
            total += inner > 0 ? qint64(inner - 1) : 0;
            open.insert(value.objectId());
            levels.append({value, inner, 0});
            continue;
        }
        total += value.toString().size();
        if (value.engine()->hasUncaughtException())
            return total;
    }
    return total;
}

// The length of a text as a JSON string: quoted, with the characters JSON must escape escaped.
qint64 quotedLength(const QString &text)
{
    qint64 length = 2;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '"' || u == '\\' || u == '\b' || u == '\f' || u == '\n' || u == '\r' || u == '\t')
            length += 2;
        else if (u < 0x20)
            length += 6;
        else
            length += 1;
    }
    return length;
}

// Characters escape() and encodeURI() keep as they are.
bool keptByEscape(ushort u)
{
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
           (u < 128 && QByteArrayLiteral("@*_+-./").contains(char(u)));
}

bool keptByUriComponent(ushort u)
{
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
           (u < 128 && QByteArrayLiteral("-_.!~*'()").contains(char(u)));
}

bool keptByUri(ushort u)
{
    return keptByUriComponent(u) || (u < 128 && QByteArrayLiteral(";/?:@&=+$,#").contains(char(u)));
}

// What a replacement text may add per match: its own text, and per "$&", "$`", "$'" or "$n"
// a part of the text.
struct Replacement {
    qint64 plain = 0;
    qint64 matched = 0;
    qint64 before = 0;
    qint64 after = 0;
    qint64 captures = 0;

    explicit Replacement(const QString &text) : plain(text.size())
    {
        for (int i = 0; i + 1 < text.size(); ++i) {
            if (text.at(i) != QLatin1Char('$'))
                continue;
            const QChar next = text.at(i + 1);
            if (next == QLatin1Char('&'))
                ++matched;
            else if (next == QLatin1Char('`'))
                ++before;
            else if (next == QLatin1Char('\''))
                ++after;
            else if (next.isDigit())
                ++captures;
            else
                continue;
            ++i;
            plain -= 2; // the reference is no text of its own
        }
    }
    qint64 references() const { return matched + before + after + captures; }
};

void setNumber(QScriptValue &object, const char *name, qint64 value)
{
    object.setProperty(QLatin1String(name), QScriptValue(double(value)));
}

qint64 number(const QScriptValue &object, const char *name)
{
    return qint64(object.property(QLatin1String(name)).toNumber());
}
} // namespace

void HNXScriptBuiltIns::setLimits(quint32 arrayElements, qint64 textCharacters)
{
    g_maxArrayElements = arrayElements;
    g_maxTextCharacters = textCharacters;
}

int HNXScriptBuiltIns::countingPasses()
{
    return g_countingPasses;
}

qint64 HNXScriptBuiltIns::measuredValues()
{
    return g_measuredValues;
}

quint32 HNXScriptBuiltIns::maxArrayElements()
{
    return g_maxArrayElements > 0 ? g_maxArrayElements : DefaultMaxArrayElements;
}

qint64 HNXScriptBuiltIns::maxTextCharacters()
{
    return g_maxTextCharacters > 0 ? g_maxTextCharacters : DefaultMaxTextCharacters;
}

namespace
{
QScriptValue textTooLong(QScriptContext *context)
{
    return context->throwError(QScriptContext::RangeError,
                               HNXScriptBuiltIns::tr("Der Text wäre zu lang (höchstens %1 Zeichen).")
                                   .arg(HNXScriptBuiltIns::maxTextCharacters()));
}

QScriptValue tooDeep(QScriptContext *context)
{
    return context->throwError(
        QScriptContext::RangeError,
        HNXScriptBuiltIns::tr("Die Werte sind zu tief ineinander verschachtelt (mehr als %1 Ebenen).")
            .arg(HNXScriptBuiltIns::MaxArrayNesting));
}

QScriptValue arrayTooLong(QScriptContext *context, qint64 elements)
{
    return context->throwError(QScriptContext::RangeError,
                               HNXScriptBuiltIns::tr("Das Array wäre zu lang (%1 Elemente, höchstens %2).")
                                   .arg(elements)
                                   .arg(HNXScriptBuiltIns::maxArrayElements()));
}
} // namespace

QScriptValue HNXScriptBuiltIns::arrayBuiltIn(QScriptContext *context, QScriptEngine *engine)
{
    HNXScriptWatch::countAsScript(engine, false);
    const QScriptValue data = context->callee().data();
    const QString name = data.property(QStringLiteral("name")).toString();
    const QScriptValue self = context->thisObject();
    const quint32 length = self.property(QStringLiteral("length")).toUInt32();
    const quint32 max = maxArrayElements();
    if (length > max)
        return context->throwError(QScriptContext::RangeError,
                                   tr("Das Array ist zu lang (%1 Elemente, höchstens %2).").arg(length).arg(max));
    if (name == QLatin1String("concat")) {
        qint64 total = length;
        for (int i = 0; i < context->argumentCount(); ++i) {
            const QScriptValue argument = context->argument(i);
            total += argument.isArray() ? argument.property(QStringLiteral("length")).toUInt32() : 1;
        }
        if (total > max)
            return arrayTooLong(context, total);
    }
    if (name == QLatin1String("join") || name == QLatin1String("toString") || name == QLatin1String("toLocaleString")) {
        const QScriptValue separator = context->argument(0);
        const qint64 separatorLength =
            name == QLatin1String("join") && !separator.isUndefined() ? separator.toString().size() : 1;
        const qint64 joined = joinedLength(self, length, separatorLength, maxTextCharacters());
        if (engine->hasUncaughtException())
            return engine->uncaughtException();
        if (joined == TooDeep)
            return tooDeep(context);
        if (joined > maxTextCharacters())
            return textTooLong(context);
    }
    return callBuiltIn(engine, data.property(QStringLiteral("builtIn")), self, context->argumentsObject());
}

// The engine's split stops at its limit: it is asked for one piece more than an array may hold.
QScriptValue HNXScriptBuiltIns::split(QScriptContext *context, QScriptEngine *engine)
{
    HNXScriptWatch::countAsScript(engine, false);
    const quint32 max = maxArrayElements();
    const QScriptValue limit = context->argument(1);
    const quint64 asked = limit.isUndefined() ? quint64(0xffffffffu) : quint64(limit.toUInt32());
    const quint32 capped = quint32(qMin(asked, quint64(max) + 1));
    const QScriptValue result =
        callBuiltIn(engine, builtInOf(context), context->thisObject(), QScriptValueList{context->argument(0), capped});
    if (engine->hasUncaughtException())
        return result;
    if (result.property(QStringLiteral("length")).toUInt32() > max)
        return context->throwError(QScriptContext::RangeError,
                                   tr("Das Array wäre zu lang (mehr als %1 Elemente).").arg(max));
    return result;
}

QScriptValue HNXScriptBuiltIns::concat(QScriptContext *context, QScriptEngine *engine)
{
    HNXScriptWatch::countAsScript(engine, false);
    qint64 total = plainTextLength(engine, context->thisObject());
    if (total > maxTextCharacters())
        return textTooLong(context);
    QString text = context->thisObject().toString();
    QStringList parts;
    for (int i = 0; i < context->argumentCount(); ++i) {
        const QScriptValue argument = context->argument(i);
        if (argument.isString() && total + plainTextLength(engine, argument) > maxTextCharacters())
            return textTooLong(context);
        parts << argument.toString();
        if (engine->hasUncaughtException())
            return engine->uncaughtException();
        total += parts.last().size();
        if (total > maxTextCharacters())
            return textTooLong(context);
    }
    text.reserve(int(total));
    for (const QString &part : qAsConst(parts))
        text += part;
    return QScriptValue(text);
}

// A replacement that leaves every match as it is and notes what the real replacement text would
// make of it.
QScriptValue HNXScriptBuiltIns::countingReplacement(QScriptContext *context, QScriptEngine *engine)
{
    HNXScriptWatch::countAsScript(engine, false);
    QScriptValue data = context->callee().data();
    const int captures = qMax(0, context->argumentCount() - 3);
    const QScriptValue matched = context->argument(0);
    const qint64 matchedLength = matched.toString().size();
    const qint64 offset = qint64(context->argument(captures + 1).toNumber());
    const qint64 textLength = number(data, "length");
    qint64 longestCapture = 0;
    for (int i = 1; i <= captures; ++i)
        longestCapture = qMax(longestCapture, qint64(context->argument(i).toString().size()));
    const qint64 added = number(data, "plain") + number(data, "matched") * matchedLength +
                         number(data, "before") * offset +
                         number(data, "after") * qMax(qint64(0), textLength - offset - matchedLength) +
                         number(data, "captures") * longestCapture;
    setNumber(data, "total", number(data, "total") - matchedLength + added);
    setNumber(data, "matches", number(data, "matches") + 1);
    return matched;
}

// A script function as replacement: its texts are counted as they come.
QScriptValue HNXScriptBuiltIns::measuredReplacement(QScriptContext *context, QScriptEngine *engine)
{
    HNXScriptWatch::countAsScript(engine, false);
    QScriptValue data = context->callee().data();
    QScriptValueList arguments;
    for (int i = 0; i < context->argumentCount(); ++i)
        arguments << context->argument(i);
    const QScriptValue result =
        data.property(QStringLiteral("function")).call(QScriptValue(QScriptValue::UndefinedValue), arguments);
    if (engine->hasUncaughtException())
        return result;
    const QString text = result.toString();
    const qint64 total = number(data, "total") - context->argument(0).toString().size() + text.size();
    if (total > maxTextCharacters())
        return textTooLong(context);
    setNumber(data, "total", total);
    return QScriptValue(text);
}

QScriptValue HNXScriptBuiltIns::replace(QScriptContext *context, QScriptEngine *engine)
{
    HNXScriptWatch::countAsScript(engine, false);
    const QScriptValue self = context->thisObject();
    const QScriptValue pattern = context->argument(0);
    const QScriptValue replacement = context->argument(1);
    const qint64 length = plainTextLength(engine, self);
    const qint64 max = maxTextCharacters();
    QScriptValue data = engine->newObject();
    setNumber(data, "total", length);
    if (replacement.isFunction()) {
        QScriptValue measured = engine->newFunction(&HNXScriptBuiltIns::measuredReplacement);
        data.setProperty(QStringLiteral("function"), replacement);
        measured.setData(data);
        return callBuiltIn(engine, builtInOf(context), self, QScriptValueList{pattern, measured});
    }
    const Replacement parts(replacement.toString());
    // Most calls are plainly small. There is at most one match per character and one more; the
    // matches do not overlap, so all "$&" of all matches add at most the text once per reference,
    // while "$`", "$'" and "$n" (a group may look ahead past its match) may add all of it at every
    // match. Reckoned in floating point: the worst case of a long text and a long replacement is
    // past 64 bits.
    const bool global = pattern.isRegExp() && pattern.property(QStringLiteral("global")).toBool();
    const double matches = global ? double(length) + 1 : 1;
    const double worst = double(length) + matches * double(parts.plain) + double(parts.matched) * double(length) +
                         double(parts.before + parts.after + parts.captures) * matches * double(length);
    if (worst <= double(max))
        return callBuiltIn(engine, builtInOf(context), self, context->argumentsObject());
    // Otherwise the matches are counted first, with a replacement that changes nothing.
    ++g_countingPasses;
    setNumber(data, "length", length);
    setNumber(data, "plain", parts.plain);
    setNumber(data, "matched", parts.matched);
    setNumber(data, "before", parts.before);
    setNumber(data, "after", parts.after);
    setNumber(data, "captures", parts.captures);
    QScriptValue counting = engine->newFunction(&HNXScriptBuiltIns::countingReplacement);
    counting.setData(data);
    const QScriptValue counted = callBuiltIn(engine, builtInOf(context), self, QScriptValueList{pattern, counting});
    if (engine->hasUncaughtException())
        return counted;
    if (number(data, "total") > max)
        return textTooLong(context);
    return callBuiltIn(engine, builtInOf(context), self, context->argumentsObject());
}

// A global match makes one element per match.
QScriptValue HNXScriptBuiltIns::match(QScriptContext *context, QScriptEngine *engine)
{
    HNXScriptWatch::countAsScript(engine, false);
    const QScriptValue self = context->thisObject();
    const QScriptValue pattern = context->argument(0);
    const qint64 length = plainTextLength(engine, self);
    if (pattern.isRegExp() && pattern.property(QStringLiteral("global")).toBool() && length + 1 > maxArrayElements()) {
        QScriptValue data = engine->newObject();
        setNumber(data, "length", length);
        QScriptValue counting = engine->newFunction(&HNXScriptBuiltIns::countingReplacement);
        counting.setData(data);
        const QScriptValue replace = context->callee().data().property(QStringLiteral("replace"));
        const QScriptValue counted = callBuiltIn(engine, replace, self, QScriptValueList{pattern, counting});
        if (engine->hasUncaughtException())
            return counted;
        if (number(data, "matches") > maxArrayElements())
            return arrayTooLong(context, number(data, "matches"));
    }
    return callBuiltIn(engine, builtInOf(context), self, context->argumentsObject());
}

// The texts escape(), encodeURI() and encodeURIComponent() make: each character kept, or written
// as "%XX"/"%uXXXX", or as the "%XX" of its UTF-8 bytes.
QScriptValue HNXScriptBuiltIns::encoded(QScriptContext *context, QScriptEngine *engine)
{
    HNXScriptWatch::countAsScript(engine, false);
    const QString name = context->callee().data().property(QStringLiteral("name")).toString();
    const QScriptValue argument = context->argument(0);
    const qint64 max = maxTextCharacters();
    // escape() writes at most 6 characters for one, encodeURI() 9 (3 UTF-8 bytes; a surrogate
    // pair is 4 bytes for 2).
    const qint64 most = name == QLatin1String("escape") ? 6 : 9;
    const qint64 length = plainTextLength(engine, argument);
    if (engine->hasUncaughtException())
        return engine->uncaughtException();
    if (length > max)
        return textTooLong(context);
    if (length * most > max) {
        const QString text = argument.toString();
        qint64 total = 0;
        for (const QChar c : text) {
            const ushort u = c.unicode();
            if (name == QLatin1String("escape"))
                total += keptByEscape(u) ? 1 : u < 256 ? 3 : 6;
            else if (name == QLatin1String("encodeURI") ? keptByUri(u) : keptByUriComponent(u))
                total += 1;
            else
                total += u < 0x80 ? 3 : u < 0x800 ? 6 : c.isSurrogate() ? 6 : 9;
        }
        if (total > max)
            return textTooLong(context);
    }
    return callBuiltIn(engine, builtInOf(context), engine->globalObject(), context->argumentsObject());
}

namespace
{
// What one JSON.stringify has written so far, for the counting replacer below; a replacer may
// stringify again, so the runs nest.
struct JsonRun {
    QScriptValue className; // the engine's Object.prototype.toString
    QScriptValue replacer;  // the script's function, if it gave one
    QSet<QString> keys;     // the property names it listed, if it gave a list
    bool listed = false;
    qint64 gap = 0;
    qint64 total = 0;
    qint64 calls = 0;
    QHash<qint64, qint64> depths; // per object being written: its depth
};
QVector<JsonRun *> g_jsonRuns;
} // namespace

// Called by the engine for every value JSON.stringify writes, after its toJSON: applies the
// script's replacer (or its list of names) and counts what the value adds to the text, so that
// the text is refused before it passes the limit.
QScriptValue HNXScriptBuiltIns::countingJson(QScriptContext *context, QScriptEngine *engine)
{
    HNXScriptWatch::countAsScript(engine, false);
    if (g_jsonRuns.isEmpty())
        return context->argument(1);
    JsonRun &run = *g_jsonRuns.last();
    const QScriptValue holder = context->thisObject();
    const QScriptValue key = context->argument(0);
    QScriptValue value = context->argument(1);
    const bool root = run.calls++ == 0;
    const bool inArray = holder.isArray();
    if (root)
        run.depths.insert(holder.objectId(), 0);
    if (run.replacer.isFunction()) {
        value = run.replacer.call(holder, QScriptValueList{key, value});
        if (engine->hasUncaughtException())
            return value;
    } else if (run.listed && !root && !inArray && !run.keys.contains(key.toString())) {
        return QScriptValue(QScriptValue::UndefinedValue);
    }
    const qint64 depth = run.depths.value(holder.objectId(), 0) + 1;
    qint64 added = 0;
    const bool omitted = value.isUndefined() || value.isFunction() || !value.isValid();
    if (omitted && !inArray)
        return value;
    if (!root) {
        added += 1 + (run.gap > 0 ? 1 + run.gap * depth : 0); // separator, line and indent
        if (!inArray)
            added += quotedLength(key.toString()) + 2; // "name": (and a blank)
    }
    const qint64 max = maxTextCharacters();
    if (omitted || value.isNull()) {
        added += 4;
    } else {
        // Wrapped texts, numbers and truth values are written as the values they wrap.
        const QString kind = value.isObject() ? run.className.call(value).toString() : QString();
        if (value.isString() || kind == QLatin1String("[object String]")) {
            const qint64 length = plainTextLength(engine, value);
            if (run.total + added + length > max)
                return textTooLong(context);
            added += quotedLength(value.toString());
        } else if (value.isObject() && kind != QLatin1String("[object Number]") &&
                   kind != QLatin1String("[object Boolean]")) {
            if (depth > MaxArrayNesting)
                return tooDeep(context);
            added += 2 + (run.gap > 0 ? 1 + run.gap * depth : 0);
            run.depths.insert(value.objectId(), depth);
        } else {
            added += value.toString().size();
        }
    }
    run.total += added;
    if (run.total > max)
        return textTooLong(context);
    return value;
}

QScriptValue HNXScriptBuiltIns::stringify(QScriptContext *context, QScriptEngine *engine)
{
    HNXScriptWatch::countAsScript(engine, false);
    JsonRun run;
    run.className = engine->evaluate(QStringLiteral("Object.prototype.toString"));
    const QScriptValue replacer = context->argument(1);
    const QScriptValue space = context->argument(2);
    if (replacer.isFunction()) {
        run.replacer = replacer;
    } else if (replacer.isArray()) {
        run.listed = true;
        const quint32 count = qMin(replacer.property(QStringLiteral("length")).toUInt32(), maxArrayElements());
        for (quint32 i = 0; i < count; ++i)
            run.keys.insert(replacer.property(i).toString());
    }
    if (space.isNumber())
        run.gap = qBound(0, space.toInt32(), 10);
    else if (space.isString())
        run.gap = qMin(plainTextLength(engine, space), qint64(10));
    QScriptValue counting = engine->newFunction(&HNXScriptBuiltIns::countingJson, 2);
    g_jsonRuns.append(&run);
    const QScriptValue result = callBuiltIn(engine, builtInOf(context), context->thisObject(),
                                            QScriptValueList{context->argument(0), counting, space});
    g_jsonRuns.removeLast();
    return result;
}

void HNXScriptBuiltIns::bound(QScriptEngine *engine)
{
    auto install = [engine](QScriptValue prototype, const QString &name, QScriptEngine::FunctionSignature guard) {
        const QScriptValue builtIn = prototype.property(name);
        if (!builtIn.isFunction())
            return QScriptValue();
        QScriptValue checked = engine->newFunction(guard, builtIn.property(QStringLiteral("length")).toInt32());
        QScriptValue data = engine->newObject();
        data.setProperty(QStringLiteral("builtIn"), builtIn);
        data.setProperty(QStringLiteral("name"), name);
        checked.setData(data);
        prototype.setProperty(name, checked, QScriptValue::SkipInEnumeration);
        return data;
    };
    const QScriptValue global = engine->globalObject();
    const QScriptValue arrays = global.property(QStringLiteral("Array")).property(QStringLiteral("prototype"));
    for (const char *name : ArrayWalkers)
        install(arrays, QLatin1String(name), &HNXScriptBuiltIns::arrayBuiltIn);
    const QScriptValue strings = global.property(QStringLiteral("String")).property(QStringLiteral("prototype"));
    install(strings, QStringLiteral("split"), &HNXScriptBuiltIns::split);
    install(strings, QStringLiteral("concat"), &HNXScriptBuiltIns::concat);
    const QScriptValue replace = install(strings, QStringLiteral("replace"), &HNXScriptBuiltIns::replace);
    QScriptValue match = install(strings, QStringLiteral("match"), &HNXScriptBuiltIns::match);
    // match counts with the engine's own replace, whatever the script makes of String.prototype.
    if (match.isObject())
        match.setProperty(QStringLiteral("replace"), replace.property(QStringLiteral("builtIn")));
    for (const char *name : {"escape", "encodeURI", "encodeURIComponent"})
        install(global, QLatin1String(name), &HNXScriptBuiltIns::encoded);
    install(global.property(QStringLiteral("JSON")), QStringLiteral("stringify"), &HNXScriptBuiltIns::stringify);
}
