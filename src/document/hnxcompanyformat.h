#pragma once

#include <QString>

class HNXSqlTableModel;

// How a person or a company of the address lists is shown in one line. The formats are
// process-wide: field indexes name columns of table company (0 none, 1 type, 2 firstname,
// 3 lastname, 4 company, 5 street, 6 plz, 7 city, 8 telephone, 9 telefax, 10 mobile, 11 email),
// and the last fields may be put in brackets.

int companyFormatField1();
int companyFormatField2();
int companyFormatField3();
bool companyFormatField2InBrackets();
bool companyFormatField3InBrackets();
void setCompanyFormatField1(int field);
void setCompanyFormatField2(int field);
void setCompanyFormatField3(int field);
void setCompanyFormatField2InBrackets(bool on);
void setCompanyFormatField3InBrackets(bool on);

int personFormatField1();
int personFormatField2();
int personFormatField3();
int personFormatField4();
bool personFormatField3InBrackets();
bool personFormatField4InBrackets();
void setPersonFormatField1(int field);
void setPersonFormatField2(int field);
void setPersonFormatField3(int field);
void setPersonFormatField4(int field);
void setPersonFormatField3InBrackets(bool on);
void setPersonFormatField4InBrackets(bool on);

// One row of a company list model, composed with the given separator; empty for a null model
// or a negative row.
QString formatCompanyRow(HNXSqlTableModel *model, int row, const QString &separator);
QString formatPersonRow(HNXSqlTableModel *model, int row, const QString &separator);
