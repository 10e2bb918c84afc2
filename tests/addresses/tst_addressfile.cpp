#include "addresstestutil.h"
#include "hnxcompanyimportdialog.h"
#include "hnxcompanyimportselectdialog.h"
#include "hnximportselectdialog.h"
#include "hnxtest.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTextCodec>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using addresstest::pickOrigin;
using addresstest::pythonCsv;
using addresstest::Records;
using addresstest::writeBytes;
Q_DECLARE_METATYPE(Records)

namespace
{

// The preview's text at a cell, as the table shows it.
QString previewCell(const HNXCompanyImportDialog &dialog, int row, int column)
{
    const QAbstractItemModel *model = dialog.findChild<QTableView *>("tableWidgetPreview")->model();
    return model->index(row, column).data(Qt::DisplayRole).toString();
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
    // The encoding of a Linux desktop's locale.
    void initTestCase() { QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8")); }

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
        QTest::newRow("CR before CRLF") << "a\r\r\nb\r"
                                        << "," << Records{{"a"}, {""}, {"b"}};
        QTest::newRow("records of different lengths") << "a,b,c,d\ne\n,\"g\"h,i\"j\"\n"
                                                      << "," << Records{{"a", "b", "c", "d"}, {"e"}, {"", "gh", "ij"}};
        // Tested in the order line feed, separator, quote: the earlier test wins.
        QTest::newRow("quote as separator") << "a\"b,\"c\n\"\"\n"
                                            << "\"" << Records{{"a", "b,", "c"}, {"", "", ""}};
        QTest::newRow("line feed as separator") << "a,b\n\"c\nd\"\n"
                                                << "\n"
                                                << Records{{"a,b"}, {"c\nd"}};
    }
    void splitting()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(Records, records);
        bool unclosed = true;
        QCOMPARE(split(text, separator.at(0), &unclosed), records);
        QVERIFY(!unclosed);
        // The preview and the field assignment split one record at a time, where the records
        // were found without splitting: the same records.
        const HNXAddressText perRecord(HNXCompanyImportDialog::normaliseLineEnds(text), separator.at(0));
        QCOMPARE(perRecord.recordCount(), records.size());
        int widest = 0;
        for (int r = 0; r < records.size(); ++r) {
            QCOMPARE(perRecord.record(r), records.at(r));
            widest = qMax(widest, int(records.at(r).size()));
        }
        QCOMPARE(perRecord.widest(), widest);
        QVERIFY(!perRecord.unclosedQuote());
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
        pickOrigin(codec, origin);
        const QChar separator = bytes.contains(';') ? QLatin1Char(';') : QLatin1Char(',');
        if (separator == QLatin1Char(';'))
            dialog.findChild<QRadioButton *>("rbSemicolon")->click();
        QCOMPARE(dialog.separator(), separator);
        QVERIFY(prompt.messages().isEmpty());

        const Records oracle = pythonCsv(path, pythonEncoding, separator);
        QVERIFY(!oracle.isEmpty());
        QCOMPARE(dialog.records(), oracle);
        QCOMPARE(previewCell(dialog, 1, 1), expectedCell);
        QCOMPARE(dialog.findChild<QSpinBox *>("spinBoxFirstRow")->maximum(), oracle.size());
    }

    // The first reading is in the system's encoding (UTF-8 here): a UTF-8 file, the program's own
    // address export among them, shows its names at once. "Windows" reads CP1252 once the user
    // picks it, even though it is the origin shown from the start.
    void firstReadingInTheSystemsEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("origin"); // -1 none picked
        QTest::addColumn<QString>("expectedCell");
        const QByteArray utf8 = QString::fromUtf8("Typ,Vorname\nBauherr,Jürgen\n").toUtf8();
        QTest::newRow("UTF-8, nothing picked") << utf8 << -1 << QString::fromUtf8("Jürgen");
        QTest::newRow("UTF-8, Apple picked") << utf8 << 1 << QString::fromUtf8("Jürgen");
        QTest::newRow("UTF-8 with BOM, Windows picked")
            << QByteArray("\xef\xbb\xbf") + utf8 << 0 << QString::fromUtf8("Jürgen");
        const QByteArray cp1252 = "Typ,Preis\nMaurer,\x80 5 M\xfcller\n";
        QTest::newRow("CP1252, Windows picked") << cp1252 << 0 << QString::fromUtf8("€ 5 Müller");
        QTest::newRow("CP1252, Apple then Windows") << cp1252 << 10 << QString::fromUtf8("€ 5 Müller");
    }
    void firstReadingInTheSystemsEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, origin);
        QFETCH(QString, expectedCell);
        QTemporaryDir dir;
        const QString path = writeBytes(dir, "addresses.csv", bytes);
        ScriptedPrompt prompt;
        HNXCompanyImportDialog dialog(nullptr, path, nullptr);
        dialog.show();
        auto *codec = dialog.findChild<QComboBox *>("cbxCodec");
        QCOMPARE(codec->currentText(), QStringLiteral("Windows"));
        if (origin == 10) {
            pickOrigin(codec, 1);
            pickOrigin(codec, 0);
        } else if (origin >= 0) {
            pickOrigin(codec, origin);
        }
        QCOMPARE(previewCell(dialog, 1, 1), expectedCell);
        QCOMPARE(dialog.records().value(1).value(1), expectedCell);
        QVERIFY(prompt.messages().isEmpty());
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

    // Files no address program writes: each previews at once with every record, and a record
    // wider than the field assignment can take is told and cut to what it takes.
    void hostileFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("row"); // a cell of the preview and its text
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        const auto fields = [](int count) {
            QByteArrayList list;
            for (int i = 0; i < count; ++i)
                list << "f" + QByteArray::number(i);
            return list.join(',');
        };
        QByteArray lines;
        for (int i = 0; i < 300000; ++i)
            lines += QByteArray::number(i) + ",B,M,Au,79" + QByteArray::number(100 + i % 900) + ",F,0761\n";
        QTest::newRow("300,000 lines") << lines << 300000 << 7 << QStringList() << 299999 << 0
                                       << QStringLiteral("299999");
        const QString tooWide = QStringLiteral("Der Datensatz %1 der Datei hat %2 Felder. Die Zuordnung zur "
                                               "Firmenliste kann höchstens 256 Felder eines Datensatzes verwenden; "
                                               "die Felder dahinter werden nicht angezeigt und nicht importiert.\n"
                                               "Bitte prüfen Sie das Trennzeichen.");
        QTest::newRow("a line of 300,000 separators")
            << QByteArray(300000, ',') + "x\n"
            << 1 << 256 << QStringList{tooWide.arg(1).arg(300001)} << 0 << 255 << QString();
        QTest::newRow("one wide record among narrow ones")
            << "a,b\n" + fields(1000) + "\nc,d\n"
            << 3 << 256 << QStringList{tooWide.arg(2).arg(1000)} << 1 << 255 << QStringLiteral("f255");
        QTest::newRow("as wide as the assignment takes")
            << fields(256) + "\n"
            << 1 << 256 << QStringList() << 0 << 255 << QStringLiteral("f255");
        QTest::newRow("300,000 separators inside quotes") << "\"" + QByteArray(300000, ',') + "\",x\n"
                                                          << 1 << 2 << QStringList() << 0 << 1 << QStringLiteral("x");
        QTest::newRow("one field of a million characters")
            << QByteArray(1000000, 'z') + "\n"
            << 1 << 1 << QStringList() << 0 << 0 << QString(500, 'z') + QChar(0x2026);
    }
    void hostileFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, records);
        QFETCH(int, columns);
        QFETCH(QStringList, messages);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = writeBytes(dir, "hostile.csv", bytes);
        ScriptedPrompt prompt;
        for (int i = 0; i < messages.size(); ++i)
            prompt.answer("Der Datensatz", QMessageBox::Ok);
        // What the preview may cost: about as much as reading and splitting the file, which it
        // must do anyway. One widget item per cell cost four times that and more.
        const auto readAndSplit = [&path] {
            return HNXCompanyImportDialog::splitRecords(
                       HNXCompanyImportDialog::readFile(path, QByteArrayLiteral("UTF-8")), QLatin1Char(','))
                .size();
        };
        QCOMPARE(readAndSplit(), records); // once before measuring: the first run pays for fresh memory
        QElapsedTimer clock;
        clock.start();
        readAndSplit();
        const qint64 bound = 2 * clock.restart() + 500;
        HNXCompanyImportDialog dialog(nullptr, path, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCoreApplication::processEvents();
        QVERIFY2(clock.elapsed() < hnxtest::hangGuard(bound),
                 qPrintable(QStringLiteral("%1 ms, bound %2 ms").arg(clock.elapsed()).arg(bound)));
        QVERIFY(prompt.sawTexts(messages));

        auto *preview = dialog.findChild<QTableView *>("tableWidgetPreview");
        QCOMPARE(preview->model()->rowCount(), records);
        QCOMPARE(preview->model()->columnCount(), columns);
        QCOMPARE(dialog.columnCount(), columns);
        QCOMPARE(previewCell(dialog, row, column), text);
        QCOMPARE(dialog.records().size(), records);
        QCOMPARE(dialog.findChild<QSpinBox *>("spinBoxFirstRow")->maximum(), records);

        // The field assignment gets one choice per column shown.
        int assignRows = -1;
        addresstest::whenModal<HNXCompanyImportSelectDialog>([&assignRows](HNXCompanyImportSelectDialog *d) {
            assignRows = d->findChild<QTableWidget *>("twAssignTable")->rowCount();
            d->reject();
        });
        dialog.findChild<QPushButton *>("pbNext")->click();
        QCOMPARE(assignRows, columns);
        QVERIFY(prompt.sawTexts(messages));
    }

    // What is not a regular file, or is larger than the preview can hold, is refused by name
    // before anything is read: through the import command and through the reading step itself.
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        const QString notAFile = QStringLiteral("ist keine gewöhnliche Datei und kann nicht als Adressdatei gelesen "
                                                "werden.");
        QTest::newRow("link to /dev/zero") << "zero" << notAFile;
        QTest::newRow("pipe") << "fifo" << notAFile;
        QTest::newRow("folder") << "folder" << notAFile;
        QTest::newRow("larger than the preview holds")
            << "large"
            << QStringLiteral("ist %1 MB groß. Adressdateien können bis zu %2 MB groß sein.")
                   .arg((HNXCompanyImportDialog::MaxFileBytes + 1 + 999999) / 1000000)
                   .arg(HNXCompanyImportDialog::MaxFileBytes / 1000000);
    }
    void refusedFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath("adressen.csv");
        if (kind == "zero") {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(HNXCompanyImportDialog::MaxFileBytes + 1)); // sparse: made at once
        }
        // A reader that waits for the pipe's writer would wait for ever: after the time limit a
        // writer comes and goes, so that the test fails instead of hanging.
        std::atomic<bool> done{false};
        std::thread rescue([&done, &path, kind] {
            for (int i = 0; i < 200 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (!done && kind == "fifo") {
                const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        });
        QElapsedTimer clock;
        clock.start();
        ScriptedPrompt prompt;
        prompt.answerFile("Zu importierende Adressdatei auswählen", path);
        prompt.answer(message, QMessageBox::Ok);
        QVERIFY(!HNXImportSelectDialog::importFromAddressFile(nullptr, nullptr));
        QVERIFY2(prompt.saw(QDir::toNativeSeparators(path) + QLatin1Char(' ') + message),
                 qPrintable(prompt.texts().join('|')));
        prompt.clear();

        prompt.answer(message, QMessageBox::Ok);
        {
            HNXCompanyImportDialog dialog(nullptr, path, nullptr);
            QVERIFY2(prompt.saw(message), qPrintable(prompt.texts().join('|')));
            QCOMPARE(dialog.findChild<QTableView *>("tableWidgetPreview")->model()->rowCount(), 0);
            QVERIFY(!dialog.findChild<QPushButton *>("pbNext")->isEnabled());
        }
        QCOMPARE(HNXCompanyImportDialog::readFile(path, QByteArrayLiteral("UTF-8")), QString());
        done = true;
        rescue.join();
        QVERIFY2(clock.elapsed() < hnxtest::hangGuard(), qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    }
};

HNX_TEST_MAIN(TestAddressFile)
#include "tst_addressfile.moc"
