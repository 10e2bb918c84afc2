#include "hnxcompanyformat.h"

#include "hnxsqltablemodel.h"

#include <QVector>

namespace
{

struct Formats {
    int company1 = 0;
    int company2 = 3;
    int company3 = 4;
    bool company2Brackets = false;
    bool company3Brackets = false;
    int person1 = 0;
    int person2 = 3;
    int person3 = 4;
    int person4 = 1;
    bool person3Brackets = false;
    bool person4Brackets = false;
};

Formats &formats()
{
    static Formats f;
    return f;
}

QString columnOf(int field)
{
    static const char *const columns[] = {"",    "type", "firstname", "lastname", "company", "street",
                                          "plz", "city", "telephone", "telefax",  "mobile",  "email"};
    if (field <= 0 || field >= int(sizeof(columns) / sizeof(columns[0])))
        return QString();
    return QString::fromLatin1(columns[field]);
}

// Fields in order: the first, the plain ones (persons only), the middle, the last. An index of
// 0 is "off". The middle and the last may share one bracket pair.
QString composeRow(HNXSqlTableModel *model, int row, const QString &separator, const QVector<int> &fields,
                   bool middleBrackets, bool lastBrackets)
{
    if (!model || row < 0)
        return QString();
    auto valueOf = [&](int field) { return model->value(row, columnOf(field), Qt::EditRole).toString(); };
    QString result;
    bool open = false;
    auto appendSeparator = [&]() {
        if (!result.isEmpty())
            result += separator;
    };

    const int first = fields.first();
    const int middle = fields.at(fields.size() - 2);
    const int last = fields.last();
    if (first != 0)
        result = valueOf(first);
    for (int i = 1; i < fields.size() - 2; ++i) {
        const QString v = fields.at(i) != 0 ? valueOf(fields.at(i)) : QString();
        if (!v.isEmpty()) {
            appendSeparator();
            result += v;
        }
    }
    if (middle != 0) {
        const QString v = valueOf(middle);
        if (!v.isEmpty()) {
            appendSeparator();
            if (middleBrackets) {
                result += QLatin1Char('(');
                open = true;
            }
            result += v;
            if (middleBrackets && !lastBrackets) {
                result += QLatin1Char(')');
                open = false;
            }
        }
    }
    if (last != 0) {
        const QString v = valueOf(last);
        if (!v.isEmpty()) {
            if (!result.isEmpty()) {
                const bool blanks = separator == QLatin1String(" ") || separator == QLatin1String("  ");
                result += (open && blanks) ? QLatin1Char(',') + separator : separator;
            }
            if (lastBrackets && !open)
                result += QLatin1Char('(');
        }
        result += v;
        if ((!v.isEmpty() && lastBrackets) || open)
            result += QLatin1Char(')');
    } else if (open) {
        result += QLatin1Char(')');
    }
    return result;
}

} // namespace

int companyFormatField1()
{
    return formats().company1;
}
int companyFormatField2()
{
    return formats().company2;
}
int companyFormatField3()
{
    return formats().company3;
}
bool companyFormatField2InBrackets()
{
    return formats().company2Brackets;
}
bool companyFormatField3InBrackets()
{
    return formats().company3Brackets;
}
void setCompanyFormatField1(int field)
{
    formats().company1 = field;
}
void setCompanyFormatField2(int field)
{
    formats().company2 = field;
}
void setCompanyFormatField3(int field)
{
    formats().company3 = field;
}
void setCompanyFormatField2InBrackets(bool on)
{
    formats().company2Brackets = on;
}
void setCompanyFormatField3InBrackets(bool on)
{
    formats().company3Brackets = on;
}

int personFormatField1()
{
    return formats().person1;
}
int personFormatField2()
{
    return formats().person2;
}
int personFormatField3()
{
    return formats().person3;
}
int personFormatField4()
{
    return formats().person4;
}
bool personFormatField3InBrackets()
{
    return formats().person3Brackets;
}
bool personFormatField4InBrackets()
{
    return formats().person4Brackets;
}
void setPersonFormatField1(int field)
{
    formats().person1 = field;
}
void setPersonFormatField2(int field)
{
    formats().person2 = field;
}
void setPersonFormatField3(int field)
{
    formats().person3 = field;
}
void setPersonFormatField4(int field)
{
    formats().person4 = field;
}
void setPersonFormatField3InBrackets(bool on)
{
    formats().person3Brackets = on;
}
void setPersonFormatField4InBrackets(bool on)
{
    formats().person4Brackets = on;
}

QString formatCompanyRow(HNXSqlTableModel *model, int row, const QString &separator)
{
    const Formats &f = formats();
    return composeRow(model, row, separator, {f.company1, f.company2, f.company3}, f.company2Brackets,
                      f.company3Brackets);
}

QString formatPersonRow(HNXSqlTableModel *model, int row, const QString &separator)
{
    const Formats &f = formats();
    return composeRow(model, row, separator, {f.person1, f.person2, f.person3, f.person4}, f.person3Brackets,
                      f.person4Brackets);
}
