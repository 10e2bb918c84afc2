#pragma once

#include <QHash>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class HNXSqlTableModel;
class QSettings;

// One-line display of persons and companies (table cells, combo boxes, printouts), composed
// from the columns of table company by two user-configurable formats: the company format of
// fields 1..3 and the person format of fields 1..4; the last two fields may be bracketed.
// A field is an index into the column table below (0: none).

// Column text of a field index ("empty" for 0 and for unknown indexes), and back (0 when unknown).
QString companyFieldName(int index);
int companyFieldIndex(const QString &name);

// The process-wide formats. Initial values hold until the settings are read.
int companyFormatField1();
int companyFormatField2();
int companyFormatField3();
bool companyFormatField2InBrackets();
bool companyFormatField3InBrackets();
int personFormatField1();
int personFormatField2();
int personFormatField3();
int personFormatField4();
bool personFormatField3InBrackets();
bool personFormatField4InBrackets();

void setCompanyFormatField1(int field);
void setCompanyFormatField2(int field);
void setCompanyFormatField3(int field);
void setCompanyFormatField2InBrackets(bool on);
void setCompanyFormatField3InBrackets(bool on);
void setPersonFormatField1(int field);
void setPersonFormatField2(int field);
void setPersonFormatField3(int field);
void setPersonFormatField4(int field);
void setPersonFormatField3InBrackets(bool on);
void setPersonFormatField4InBrackets(bool on);

// Reads the formats from the settings group "CompanyOutputFormats" (fields stored as column
// texts), with that group's defaults for missing keys.
void readCompanyOutputFormats(QSettings &settings);
// The same for one format alone, and the writers of the group (fields as column texts).
void readCompanyOutputFormat(QSettings &settings);
void readPersonOutputFormat(QSettings &settings);
void writeCompanyOutputFormat(QSettings &settings);
void writePersonOutputFormat(QSettings &settings);

// Column name of a format field, empty when the field is none.
QString companyFormatColumn1();
QString companyFormatColumn2();
QString companyFormatColumn3();
QString personFormatColumn1();
QString personFormatColumn2();
QString personFormatColumn3();
QString personFormatColumn4();

// From a map of column name to text (printouts): ", " between fields, a blank or a line
// break before the last one.
QString formatCompanyFields(const QMap<QString, QString> &values, bool lineBreak);
QString formatPersonFields(const QMap<QString, QString> &values, bool lineBreak);

// From a row of a company list model, with the given separator.
QString formatCompanyRow(HNXSqlTableModel *model, int row, const QString &separator);
QString formatPersonRow(HNXSqlTableModel *model, int row, const QString &separator);

// From the three texts a combo box entry knows; fields naming other columns count as none.
QString formatCompanyValues(const QString &company, const QString &lastname, const QString &type,
                            const QString &separator);
QString formatPersonValues(const QString &company, const QString &lastname, const QString &type,
                           const QString &separator);

// Firms of one name are told apart by their trade, and where another of that name has the same
// trade too, also by their town, then by what else differs (the street first); firms alike in
// every field by a number, in the lists' dialog and on paper alike. For each firm of a set (an id
// and its fields keyed by column name, in the order the numbers follow), the columns that tell it
// apart from the others of the set, none where no other bears its name, and its number among the
// firms alike in every field (0 where none is).
struct FirmDistinction {
    QStringList columns;
    int number = 0;
};
QHash<int, FirmDistinction> firmDistinctions(const QList<QPair<int, QMap<QString, QString>>> &firms);
// The values of those columns that are not empty; the company (or person) form leaves out the
// columns its format shows already.
QStringList distinctionValues(const QMap<QString, QString> &values, const QStringList &columns);
QStringList companyDistinctionValues(const QMap<QString, QString> &values, const QStringList &columns);
QStringList personDistinctionValues(const QMap<QString, QString> &values, const QStringList &columns);
// "Bauunternehmung Hartmann GmbH (Rohbau, Freiburg)": the words after the text in brackets, and
// a firm's number after them: "Bauunternehmung Hartmann GmbH (Rohbau, Freiburg) (2)".
QString withDistinction(const QString &text, const QStringList &words, int number = 0);
