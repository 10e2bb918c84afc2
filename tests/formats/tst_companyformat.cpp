/*
 * Checks how chosen fields of a company or person are joined into one text, with commas, blanks,
 * brackets and an optional line break. The chosen format is state kept behind the setters: a test
 * first applies a format or reads one from the settings, then calls a formatting function that
 * uses it. One group of functions takes a map of fields and drops empty ones, the other takes
 * single values and a separator and keeps most empty ones. The initial state can be seen only
 * before the first change, so the order of the test functions matters.
 */
#include "hnxcompanyformat.h"
#include "hnxtest.h"

#include <QApplication>
#include <QSettings>

namespace
{

using Fields = QMap<QString, QString>;

// A format as one row of a case table: fields and bracket flags.
struct Format {
    // Field numbers as in the enum below, where 0 switches a position off. Companies have three
    // positions, so their rows pass 0 for f4.
    int f1, f2, f3, f4;
    bool b1, b2; // brackets of the middle and the last field
};

// Sets all five company values, so nothing of the previous row remains. b1 belongs to field 2
// here; f4 is not used.
void applyCompany(const Format &f)
{
    setCompanyFormatField1(f.f1);
    setCompanyFormatField2(f.f2);
    setCompanyFormatField3(f.f3);
    setCompanyFormatField2InBrackets(f.b1);
    setCompanyFormatField3InBrackets(f.b2);
}

// Persons have one more position in front, so the same two flags move along: b1 belongs to field 3
// and b2 to field 4.
void applyPerson(const Format &f)
{
    setPersonFormatField1(f.f1);
    setPersonFormatField2(f.f2);
    setPersonFormatField3(f.f3);
    setPersonFormatField4(f.f4);
    setPersonFormatField3InBrackets(f.b1);
    setPersonFormatField4InBrackets(f.b2);
}

// Has no street and no first name; the rows that choose the street rely on that to get an empty
// field.
const Fields muller{{"company", QString::fromUtf8("Müller GmbH")}, {"type", "Rohbau"}, {"lastname", "Schmidt"}};

// These values must agree with the indexes of companyFieldName(). Only the fields used in the rows
// below are listed, which explains the gaps.
enum { Empty = 0, Type = 1, First = 2, Last = 3, Company = 4, Street = 5, City = 7 };

} // namespace

// Lets a Format travel through a QTest data column. The macro has to stand outside the namespace,
// at global scope.
Q_DECLARE_METATYPE(Format)

// Composition of the one-line texts of persons and companies in the three families.
class TestCompanyFormat : public QObject
{
    Q_OBJECT
private slots:
    void fieldTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << 0 << "empty";
        QTest::newRow("type") << 1 << "type";
        QTest::newRow("email") << 11 << "email";
        // 12 is the first index past the table and -1 the first before it; both give "empty"
        // instead of reading out of range.
        QTest::newRow("beyond") << 12 << "empty";
        QTest::newRow("negative") << -1 << "empty";
    }

    void fieldTable()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(companyFieldName(index), name);
        // The way back is checked only inside the table: index 12 gives "empty", which leads to 0
        // and not to 12.
        if (index >= 0 && index <= 11)
            QCOMPARE(companyFieldIndex(name), index);
    }

    // Unknown text and the name "empty" both give 0, so a caller cannot tell them apart. The
    // comparison respects case: "Email" is unknown while "email" is 11.
    void fieldIndexOfUnknownText()
    {
        QCOMPARE(companyFieldIndex("email"), 11);
        QCOMPARE(companyFieldIndex("empty"), 0);
        QCOMPARE(companyFieldIndex("Email"), 0);
        QCOMPARE(companyFieldIndex(""), 0);
    }

    // Has to stay ahead of the tests that read settings or apply formats. Qt Test runs the slots
    // in the order of their declaration, and afterwards the initial state is gone.
    void initialFormats()
    {
        // Until the settings are read: lastname and company, no brackets.
        QCOMPARE(companyFormatField2(), int(Last));
        // The column text of the first position is empty here, whereas the field table names index
        // 0 "empty".
        QCOMPARE(companyFormatColumn1(), QString());
        QCOMPARE(companyFormatColumn3(), QString("company"));
        QCOMPARE(personFormatColumn4(), QString("type"));
        QCOMPARE(formatCompanyFields(muller, false), QString::fromUtf8("Schmidt Müller GmbH"));
    }

    void settingsDefaults()
    {
        QSettings settings;
        // With the group removed, the read has to fall back to its defaults: company, then type in
        // brackets.
        settings.remove("CompanyOutputFormats");
        readCompanyOutputFormats(settings);
        QCOMPARE(formatCompanyFields(muller, false), QString::fromUtf8("Müller GmbH (Rohbau)"));
        // The line break takes the place of the blank before the last field, and the brackets stay
        // on the new line.
        QCOMPARE(formatCompanyFields(muller, true), QString::fromUtf8("Müller GmbH\n(Rohbau)"));
        const Fields schmidt{
            {"lastname", "Schmidt"}, {"company", QString::fromUtf8("Müller GmbH")}, {"type", "Bauleitung"}};
        QCOMPARE(formatPersonFields(schmidt, false), QString::fromUtf8("Schmidt, Müller GmbH (Bauleitung)"));
        QCOMPARE(personFormatField3(), int(Company));
    }

    // The settings hold field names, not numbers. "city" becomes 7, the unknown "nonsense" becomes
    // 0, and field 3, which is not stored, takes its default, the type.
    void settingsStoredAsColumnTexts()
    {
        QSettings settings;
        settings.setValue("CompanyOutputFormats/format1Field1", "city");
        settings.setValue("CompanyOutputFormats/format1Field2", "nonsense");
        settings.setValue("CompanyOutputFormats/format1Field3InBrackets", false);
        readCompanyOutputFormats(settings);
        // The format has been taken over by now, so the group can go before the checks and does
        // not reach another test.
        settings.remove("CompanyOutputFormats");
        QCOMPARE(companyFormatField1(), int(City));
        QCOMPARE(companyFormatField2(), int(Empty));
        QCOMPARE(companyFormatField3(), int(Type));
        QCOMPARE(companyFormatField3InBrackets(), false);
    }

    void companyMap_data()
    {
        QTest::addColumn<Format>("format");
        QTest::addColumn<Fields>("values");
        QTest::addColumn<bool>("lineBreak");
        QTest::addColumn<QString>("expected");

        const Format defaults{Empty, Company, Type, 0, false, true};
        QTest::newRow("defaults") << defaults << muller << false << QString::fromUtf8("Müller GmbH (Rohbau)");
        QTest::newRow("defaults line break")
            << defaults << muller << true << QString::fromUtf8("Müller GmbH\n(Rohbau)");
        // When middle and last field both want brackets they share one pair, with a comma between
        // them instead of the usual blank.
        QTest::newRow("shared brackets") << Format{Empty, Company, Type, 0, true, true} << muller << false
                                         << QString::fromUtf8("(Müller GmbH, Rohbau)");
        QTest::newRow("middle brackets only") << Format{Empty, Company, Type, 0, true, false} << muller << false
                                              << QString::fromUtf8("(Müller GmbH) Rohbau");
        // The last field would normally close the shared pair. As it is switched off, the bracket
        // must close right after the company.
        QTest::newRow("both brackets last off")
            << Format{Empty, Company, Empty, 0, true, true} << muller << false << QString::fromUtf8("(Müller GmbH)");
        QTest::newRow("all off") << Format{Empty, Empty, Empty, 0, true, true} << muller << false << "";
        // Three chosen fields without a value leave neither a comma nor an empty pair of brackets.
        QTest::newRow("empty map") << Format{Company, Company, Type, 0, false, true} << Fields() << false << "";
        QTest::newRow("first field") << Format{Last, Company, Type, 0, false, true} << muller << false
                                     << QString::fromUtf8("Schmidt, Müller GmbH (Rohbau)");
        QTest::newRow("empty middle") << defaults << Fields{{"company", ""}, {"type", "Rohbau"}} << false << "(Rohbau)";
        // The comma belongs to the middle field. If that is empty, the first and last are
        // separated by a blank only.
        QTest::newRow("empty middle after first")
            << Format{Last, Company, Type, 0, false, true} << Fields{{"lastname", "Schmidt"}, {"type", "Rohbau"}}
            << false << "Schmidt (Rohbau)";
        QTest::newRow("empty last") << defaults << Fields{{"company", "Bau AG"}} << false << "Bau AG";
        // The pair is opened for two fields, but the type is empty. It has to be closed all the
        // same.
        QTest::newRow("empty last closes open")
            << Format{Empty, Company, Type, 0, true, true} << Fields{{"company", "Bau AG"}} << false << "(Bau AG)";
        // The street is chosen but the map has none, so no comma may be left in front of the
        // company.
        QTest::newRow("empty first keeps nothing")
            << Format{Street, Company, Empty, 0, false, false} << muller << false << QString::fromUtf8("Müller GmbH");
    }

    void companyMap()
    {
        QFETCH(Format, format);
        QFETCH(Fields, values);
        QFETCH(bool, lineBreak);
        QFETCH(QString, expected);
        applyCompany(format);
        QCOMPARE(formatCompanyFields(values, lineBreak), expected);
    }

    // Same rules with a fourth position: commas join the first three, and the last follows after a
    // blank or shares the brackets of the third.
    void personMap_data()
    {
        QTest::addColumn<Format>("format");
        QTest::addColumn<Fields>("values");
        QTest::addColumn<QString>("expected");

        const Fields schmidt{{"lastname", "Schmidt"},
                             {"company", QString::fromUtf8("Müller GmbH")},
                             {"type", "Bauleitung"},
                             {"firstname", "Eva"}};
        QTest::newRow("defaults") << Format{Empty, Last, Company, Type, false, true} << schmidt
                                  << QString::fromUtf8("Schmidt, Müller GmbH (Bauleitung)");
        QTest::newRow("all four") << Format{First, Last, Company, Type, false, true} << schmidt
                                  << QString::fromUtf8("Eva, Schmidt, Müller GmbH (Bauleitung)");
        QTest::newRow("shared brackets") << Format{Empty, Last, Company, Type, true, true} << schmidt
                                         << QString::fromUtf8("Schmidt, (Müller GmbH, Bauleitung)");
        QTest::newRow("no company") << Format{Empty, Last, Company, Type, false, true}
                                    << Fields{{"lastname", "Schmidt"}, {"type", "Bauleitung"}}
                                    << "Schmidt (Bauleitung)";
        QTest::newRow("only last") << Format{Empty, Empty, Empty, Type, false, true} << schmidt << "(Bauleitung)";
    }

    void personMap()
    {
        QFETCH(Format, format);
        QFETCH(Fields, values);
        QFETCH(QString, expected);
        applyPerson(format);
        QCOMPARE(formatPersonFields(values, false), expected);
    }

    // The values come as separate strings in a fixed order, and only company, last name and type
    // can be passed. The separator is used as given.
    void values_data()
    {
        QTest::addColumn<Format>("format");
        QTest::addColumn<bool>("person");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("lastname");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected");

        const Format companyDefaults{Empty, Company, Type, 0, false, true};
        QTest::newRow("company defaults") << companyDefaults << false << "Bau AG"
                                          << ""
                                          << "Rohbau"
                                          << "  "
                                          << "Bau AG  (Rohbau)";
        // The values family shows empty values too.
        QTest::newRow("empty last value") << companyDefaults << false << "Bau AG"
                                          << ""
                                          << ""
                                          << " "
                                          << "Bau AG ()";
        // A street cannot be passed to these functions, so choosing it has the effect of switching
        // the position off.
        QTest::newRow("street is off") << Format{Empty, Street, Type, 0, false, true} << false << "Bau AG"
                                       << ""
                                       << "Rohbau"
                                       << " "
                                       << "(Rohbau)";
        // The first position is an exception to the rule for empty values: an empty last name
        // leaves no separator behind.
        QTest::newRow("empty first field") << Format{Last, Company, Empty, 0, false, false} << false << "Bau AG"
                                           << ""
                                           << "x"
                                           << " "
                                           << "Bau AG";
        // Inside shared brackets a separator of blanks gets a comma in front: "," and two blanks.
        // The next row shows that another separator, " | ", is used unchanged.
        QTest::newRow("shared brackets two blanks") << Format{Empty, Company, Type, 0, true, true} << false << "Bau AG"
                                                    << ""
                                                    << "Rohbau"
                                                    << "  "
                                                    << "(Bau AG,  Rohbau)";
        QTest::newRow("shared brackets other separator")
            << Format{Empty, Company, Type, 0, true, true} << false << "Bau AG"
            << ""
            << "Rohbau"
            << " | "
            << "(Bau AG | Rohbau)";
        QTest::newRow("person defaults") << Format{Empty, Last, Company, Type, false, true} << true << "Bau AG"
                                         << "Schmidt"
                                         << "Polier"
                                         << " "
                                         << "Schmidt Bau AG (Polier)";
        // The empty company still takes its place, so the separators on both sides remain:
        // "Schmidt", blank, nothing, blank, "(Polier)".
        QTest::newRow("person empty company") << Format{Empty, Last, Company, Type, false, true} << true << ""
                                              << "Schmidt"
                                              << "Polier"
                                              << " "
                                              << "Schmidt  (Polier)";
        QTest::newRow("all off") << Format{Empty, Empty, Empty, Empty, true, true} << true << "a"
                                 << "b"
                                 << "c"
                                 << " "
                                 << "";
    }

    void values()
    {
        QFETCH(Format, format);
        QFETCH(bool, person);
        QFETCH(QString, company);
        QFETCH(QString, lastname);
        QFETCH(QString, type);
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        // Both functions take the same argument order, so one table serves persons and companies.
        // The matching format has to be applied first.
        if (person) {
            applyPerson(format);
            QCOMPARE(formatPersonValues(company, lastname, type, separator), expected);
        } else {
            applyCompany(format);
            QCOMPARE(formatCompanyValues(company, lastname, type, separator), expected);
        }
    }
};

HNX_TEST_MAIN(TestCompanyFormat)
#include "tst_companyformat.moc"
