#include "hnxcompanyimportdialog.h"
#include "hnxtest.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

using Records = QList<QStringList>;
Q_DECLARE_METATYPE(Records)

namespace
{
QString writeBytes(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Python's csv module reading the same file: the reference for standard files. A line break
// inside a quoted field is a line feed for the program, whatever the file uses.
Records pythonCsv(const QString &path, const QString &encoding, QChar separator)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import csv,json,sys\n"
                            "with open(sys.argv[1], encoding=sys.argv[2], newline='') as f:\n"
                            "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[3]))))"),
             path, encoding, QString(separator)});
    p.waitForFinished(30000);
    Records out;
    for (const QJsonValue &row : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue &v : row.toArray())
            fields << v.toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
        out << fields;
    }
    return out;
}

Records split(const QString &text, QChar separator = QLatin1Char(','), bool *unclosed = nullptr)
{
    return HNXCompanyImportDialog::splitRecords(HNXCompanyImportDialog::normaliseLineEnds(text), separator, unclosed);
}
} // namespace

class TestAddressFile : public QObject
{
    Q_OBJECT
private slots:
    // The splitting rules, case by case.
    void splitting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<Records>("records");
        QTest::newRow("empty line between") << "a,b\n\nc\n"
                                            << "," << Records{{"a", "b"}, {""}, {"c"}};
        QTest::newRow("no final line break") << "a,b,"
                                             << "," << Records{{"a", "b", ""}};
        QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\",x\n"
                                       << "," << Records{{"say \"hi\"", "x"}};
        QTest::newRow("quoted separator") << "\"a,b\",c\n"
                                          << "," << Records{{"a,b", "c"}};
        QTest::newRow("quoted line break") << "\"l1\nl2\",c\nd\n"
                                           << "," << Records{{"l1\nl2", "c"}, {"d"}};
        QTest::newRow("quote inside a field") << "x\"y,z\"\n"
                                              << "," << Records{{"xy,z"}};
        QTest::newRow("empty file") << ""
                                    << "," << Records{{""}};
        QTest::newRow("semicolon, no trimming") << " a ; b\n"
                                                << ";" << Records{{" a ", " b"}};
        QTest::newRow("tab") << "a\tb,c\n"
                             << "\t" << Records{{"a", "b,c"}};
        QTest::newRow("CRLF") << "a,b\r\nc,d\r\n"
                              << "," << Records{{"a", "b"}, {"c", "d"}};
        QTest::newRow("CR only") << "a,b\rc,d\r"
                                 << "," << Records{{"a", "b"}, {"c", "d"}};
        QTest::newRow("mixed line ends") << "a\rb\r\nc\nd"
                                         << "," << Records{{"a"}, {"b"}, {"c"}, {"d"}};
    }
    void splitting()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(Records, records);
        bool unclosed = true;
        QCOMPARE(split(text, separator.at(0), &unclosed), records);
        QVERIFY(!unclosed);
    }

    void unclosedQuoteIsReported()
    {
        bool unclosed = false;
        const Records records = split("a,b\nc,\"d\ne,f\n", QLatin1Char(','), &unclosed);
        QVERIFY(unclosed);
        QCOMPARE(records, (Records{{"a", "b"}}));

        // The dialog warns and names how many records it read.
        QTemporaryDir dir;
        const QString path = writeBytes(dir, "open.csv", "a,b\nc,\"d\ne,f\n");
        ScriptedPrompt prompt;
        HNXCompanyImportDialog dialog(nullptr, path, nullptr);
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY(prompt.saw(QStringLiteral("Gelesene Datensätze: 1")));
        QVERIFY(dialog.findChild<QPushButton *>("pbNext")->isEnabled());
    }

    // Fixtures in the encodings users have, each read as the dialog shows it and compared with
    // Python's csv module.
    void encodingsAgainstPython_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("pythonEncoding");
        QTest::addColumn<int>("origin"); // 0 "Windows", 1 "Apple"
        QTest::addColumn<QString>("expectedCell");
        const QByteArray latin1 = QByteArray("Typ;Name;Ort\r\nBauherr;M\xfcller;K\xf6ln\r\n"
                                             "Architekt;\"Gro\xdf; und Partner\";\"Stra\xdf"
                                             "e\r\n12\"\r\n");
        QTest::newRow("Latin-1, CRLF") << latin1 << "latin-1" << 0 << QString::fromUtf8("Müller");
        QByteArray cp1252 = "Gewerk;Preis\r\nMaurer;\x80 100\r\nMaler;\"\x84zitiert\x93\"\r\n";
        QTest::newRow("CP1252 euro") << cp1252 << "cp1252" << 0 << QString::fromUtf8("€ 100");
        QByteArray cr = latin1;
        cr.replace("\r\n", "\r");
        QTest::newRow("Latin-1, CR only") << cr << "latin-1" << 0 << QString::fromUtf8("Müller");
        const QByteArray utf8 = QString::fromUtf8("Typ,Name\nBauherr,Jürgen Öztürk\nBüro,\"A, B & Söhne\"\n").toUtf8();
        QTest::newRow("UTF-8 with BOM read as Windows")
            << QByteArray("\xef\xbb\xbf") + utf8 << "utf-8-sig" << 0 << QString::fromUtf8("Jürgen Öztürk");
        QTest::newRow("UTF-8 as Apple") << utf8 << "utf-8" << 1 << QString::fromUtf8("Jürgen Öztürk");
    }
    void encodingsAgainstPython()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, pythonEncoding);
        QFETCH(int, origin);
        QFETCH(QString, expectedCell);
        QTemporaryDir dir;
        const QString path = writeBytes(dir, "addresses.csv", bytes);
        ScriptedPrompt prompt;
        HNXCompanyImportDialog dialog(nullptr, path, nullptr);
        auto *codec = dialog.findChild<QComboBox *>("cbxCodec");
        QCOMPARE(codec->currentText(), QStringLiteral("Windows"));
        codec->setCurrentIndex(origin);
        const QChar separator = bytes.contains(';') ? QLatin1Char(';') : QLatin1Char(',');
        if (separator == QLatin1Char(';'))
            dialog.findChild<QRadioButton *>("rbSemicolon")->click();
        QCOMPARE(dialog.separator(), separator);
        QVERIFY(prompt.messages().isEmpty());

        const Records oracle = pythonCsv(path, pythonEncoding, separator);
        QVERIFY(!oracle.isEmpty());
        QCOMPARE(dialog.records(), oracle);
        auto *preview = dialog.findChild<QTableWidget *>("tableWidgetPreview");
        QCOMPARE(preview->item(1, 1)->text(), expectedCell);
        QCOMPARE(dialog.findChild<QSpinBox *>("spinBoxFirstRow")->maximum(), oracle.size());
    }

    // "Windows" is CP1252 from the first reading on: the euro sign arrives although the user
    // never touched the origin.
    void firstReadingUsesTheShownEncoding()
    {
        QTemporaryDir dir;
        const QString path = writeBytes(dir, "euro.csv", "Preis\n\x80 5\n");
        ScriptedPrompt prompt;
        HNXCompanyImportDialog dialog(nullptr, path, nullptr);
        QCOMPARE(dialog.records().value(1).value(0), QString::fromUtf8("€ 5"));
    }

    void otherSeparatorAndEmptyField()
    {
        QTemporaryDir dir;
        const QString path = writeBytes(dir, "pipe.txt", "a|b,c\n");
        ScriptedPrompt prompt;
        HNXCompanyImportDialog dialog(nullptr, path, nullptr);
        QCOMPARE(dialog.columnCount(), 2);
        auto *other = dialog.findChild<QRadioButton *>("rbOther");
        auto *edit = dialog.findChild<QLineEdit *>("leSeparator");
        other->click();
        QVERIFY(edit->isEnabled());
        QCOMPARE(dialog.separator(), QLatin1Char(',')); // empty field: the separator stays
        QTest::keyClick(edit, '|');
        QCOMPARE(dialog.records(), (Records{{"a", "b,c"}}));
        edit->clear();
        QCOMPARE(dialog.separator(), QLatin1Char('|'));
    }

    // A file that gives nothing to import does not offer "Weiter", and says why.
    void noRecordsNoWeiter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("only an open quote")
            << "q.csv" << QByteArray("\"everything\nswallowed\n") << QStringLiteral("Gelesene Datensätze: 0");
        QTest::newRow("unreadable") << "" << QByteArray() << QStringLiteral("Die Datei konnte nicht geöffnet werden.");
    }
    void noRecordsNoWeiter()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = name.isEmpty() ? dir.filePath("missing.csv") : writeBytes(dir, name, bytes);
        ScriptedPrompt prompt;
        HNXCompanyImportDialog dialog(nullptr, path, nullptr);
        QVERIFY(prompt.saw(message));
        QVERIFY(!dialog.findChild<QPushButton *>("pbNext")->isEnabled());
        QVERIFY(dialog.findChild<QLabel *>("lblDataPreview")->text().contains(QStringLiteral("keinen Datensatz")));
    }
};

HNX_TEST_MAIN(TestAddressFile)
#include "tst_addressfile.moc"
