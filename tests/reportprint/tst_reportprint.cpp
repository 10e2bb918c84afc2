#include "cmfconfig.h"
#include "cmfprintoutreport.h"
#include "cmfprintpreview.h"
#include "cmftexts.h"
#include "hnxdocument.h"
#include "hnxpicturereader.h"
#include "hnxprintouttestcase.h"
#include "hnxprinttextmodel.h"
#include "hnxtest.h"
#include "hostilepictures.h"
#include "printtestutil.h"
#include "reportfixture.h"
#include "sqlwork.h"
#include "storefixture.h"
#include "stubshell.h"
#include "turnedpictures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QTranslator>

#include <memory>

using CellColumn = QList<QList<TextCell>>;

using namespace reportfixture;

// The daily report printout as the user gets it: PDFs of fixture diaries read back with
// poppler-utils, and the readers' cells checked against what the diary holds.
class TestReportPrint : public HNXPrintoutTestCase
{
    Q_OBJECT

private:
    // The program in English (or the language of another translation file) while it lives, its
    // print texts included, as a user who chose it gets them from the start; German again afterwards.
    struct English {
        QTranslator translator;
        HNXPrintTextModel *german = nullptr;
        bool loaded = false;
        explicit English(const QString &file = QStringLiteral("hnx_en.qm"))
        {
            CMfTexts *texts = CMfTexts::instance(); // made with the German defaults, before the switch
            const QString dir =
                QDir::cleanPath(qEnvironmentVariable("HNX_BIN_DIR") + QStringLiteral("/../Translations"));
            loaded = translator.load(file, dir);
            if (!loaded)
                return;
            QCoreApplication::installTranslator(&translator);
            QStringList english;
            for (const QString &text : qAsConst(CMfTexts::defaultTexts))
                english << (text.isEmpty() ? text : QCoreApplication::translate("QObject", text.toUtf8().constData()));
            german = texts->model;
            texts->model = new HNXPrintTextModel(english, texts);
        }
        ~English()
        {
            if (!loaded)
                return;
            CMfTexts *texts = CMfTexts::instance();
            delete texts->model;
            texts->model = german;
            QCoreApplication::removeTranslator(&translator);
        }
    };
    // A report row with its number and progress text (sqlite3 string literal escaping).
    static QString reportSql(int id, const QString &number, const QString &progress)
    {
        return QStringLiteral("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                              "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, "
                              "env_temperature, env_humidity, progress, deficiencies, tests, interventions, "
                              "special_incidents, construction_material_sample, notice, print_notice, "
                              "print_telephone_notice, user_id) VALUES (%1, 0, '%2', '2015-03-05', '07:00', '16:00', "
                              "'', 'bedeckt', '', '', '', '', '%3', '', '', '', '', 0, '', 0, 1, '');\n")
            .arg(id)
            .arg(number, QString(progress).replace(QLatin1Char('\''), QStringLiteral("''")));
    }
    static const int L2 = 70;
    static const int L4 = 190;
    static QString lines(int count, const QString &pattern)
    {
        QStringList list;
        for (int i = 1; i <= count; ++i)
            list << pattern.arg(i);
        return list.join(QLatin1Char('\n'));
    }
    static QString repeated(const QString &sqlPattern, int count)
    {
        QString sql;
        for (int i = 1; i <= count; ++i)
            sql += sqlPattern.arg(i) + QLatin1Char('\n');
        return sql;
    }
    // The run's one box that names the sections printed in a smaller font, a line per report.
    static QString fontReducedText(const QStringList &reports)
    {
        return QStringLiteral("Die Schriftgröße wurde herabgesetzt, damit alles auf die Seiten passt:\n\u2022 ") +
               reports.join(QStringLiteral("\n\u2022 "));
    }
    static QStringList expectedPageLines(const QList<int> &counts)
    {
        QStringList list;
        for (int n : counts)
            for (int i = 1; i <= n; ++i)
                list << QStringLiteral("%1/%2").arg(i).arg(n);
        return list;
    }

    // Prints the reports to the PDF; when the run wrote it without any box, the text of its last
    // page (where the photos of a report end) and the page count, else an empty text.
    QString lastPageOfQuietRun(const QList<int> &ids, const QString &pdf, int *pages)
    {
        if (!printPdf(ids, pdf) || !m_prompt->messages().isEmpty())
            return QString();
        *pages = printtest::pdfPageCount(pdf);
        return printtest::pdfText(pdf, *pages);
    }

    // pdfimages -list: the sizes of the pictures of each page.
    static QList<QList<QSize>> pdfImagesPerPage(const QString &pdf)
    {
        QProcess process;
        process.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        process.waitForFinished(60000);
        QList<QList<QSize>> pages;
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const QString &line : lines.mid(2)) {
            const QStringList f = line.simplified().split(QLatin1Char(' '));
            if (f.size() < 5 || f.at(2) != QLatin1String("image"))
                continue;
            const int page = f.at(0).toInt();
            while (pages.size() <= page)
                pages << QList<QSize>();
            pages[page] << QSize(f.at(3).toInt(), f.at(4).toInt());
        }
        return pages;
    }

    // The pictures of a PDF in page order as pdfimages extracts them: page, the colour at the
    // centre and the resolution at which the page shows the picture.
    struct PdfPicture {
        int page = 0;
        QColor centre;
        int ppi = 0;
    };
    static int colourDistance(const QColor &a, const QColor &b)
    {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
    }
    static QList<PdfPicture> pdfPictures(const QString &pdf, const QString &folder)
    {
        QDir().mkpath(folder);
        QProcess list;
        list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        list.waitForFinished(60000);
        QList<PdfPicture> pictures;
        const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const QString &line : lines.mid(2)) {
            // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
            const QStringList f = line.simplified().split(QLatin1Char(' '));
            if (f.size() < 14 || f.at(2) != QLatin1String("image"))
                continue;
            PdfPicture picture;
            picture.page = f.at(0).toInt();
            picture.ppi = f.at(12).toInt();
            pictures << picture;
        }
        QProcess extract;
        extract.start(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, folder + QStringLiteral("/img")});
        extract.waitForFinished(60000);
        const QStringList files = QDir(folder).entryList({QStringLiteral("img-*.png")}, QDir::Files, QDir::Name);
        if (files.size() != pictures.size())
            return {};
        for (int i = 0; i < files.size(); ++i) {
            const QImage image(folder + QLatin1Char('/') + files.at(i));
            pictures[i].centre = image.pixelColor(image.width() / 2, image.height() / 2);
        }
        return pictures;
    }

    // Copies of a report with every row of its sections, as the reports CopiedFrom + 1 onwards;
    // the copies' rows get ids far above the diary's.
    static const int CopiedFrom = 1000;
    static void copyReport(int id, int copies)
    {
        QSqlQuery query(HNXDocument::database());
        QVERIFY(query.exec(QStringLiteral("CREATE TEMP TABLE copies AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                          "SELECT i + 1 FROM n WHERE i < %1) SELECT i FROM n")
                               .arg(copies)));
        for (const char *table :
             {"entry", "entry_attendee", "entry_workforce", "entry_time_recording", "entry_progress", "entry_concern",
              "entry_task", "entry_telephone_notice", "entry_constructionmeasure", "entry_constructionmaterial",
              "entry_scheduleddelivery", "entry_equipment"}) {
            const bool report = qstrcmp(table, "entry") == 0;
            const QSqlRecord record = HNXDocument::database().record(QLatin1String(table));
            QStringList columns, values;
            for (int c = 0; c < record.count(); ++c) {
                const QString name = record.fieldName(c);
                columns << name;
                if (name == QLatin1String("id"))
                    values << (report ? QStringLiteral("%1 + c.i").arg(CopiedFrom)
                                      : QStringLiteral("t.id + 100000 * c.i"));
                else if (name == QLatin1String("entry_id"))
                    values << QStringLiteral("%1 + c.i").arg(CopiedFrom);
                else if (name == QLatin1String("workforce_id"))
                    values << QStringLiteral("t.workforce_id + 100000 * c.i");
                else
                    values << QStringLiteral("t.") + name;
            }
            QVERIFY2(query.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 t, temp.copies c WHERE t.%4 = %5")
                                    .arg(QLatin1String(table), columns.join(QLatin1Char(',')),
                                         values.join(QLatin1Char(',')), report ? QStringLiteral("id") : "entry_id")
                                    .arg(id)),
                     qPrintable(query.lastError().text()));
        }
        QVERIFY(query.exec(QStringLiteral("DROP TABLE temp.copies")));
    }

private slots:
    // The project's footer texts on every page of a daily report, however long and of however
    // many lines: wrapped, or ended with "…", on the paper, none drawn over another and none cut
    // off unseen; a headline word wider than its column is broken inside it.
    void footersStayOnThePaper_data() { printtest::footerTextRows(); }
    void footersStayOnThePaper()
    {
        const printtest::FooterTexts footers = printtest::FooterTexts::fetch();
        const QString word = QStringLiteral("Generalunternehmer").repeated(4);
        openDiary(footers.sql() + QStringLiteral("UPDATE hnx SET headline_left = '%1';\n").arg(word));
        const QString pdf = pdfPath(QStringLiteral("footers %1").arg(QLatin1String(QTest::currentDataTag())));
        QVERIFY(printPdf({1}, pdf));
        QVERIFY(printtest::pdfPageCount(pdf) >= 2);
        const QStringList faults = footers.faults(pdf);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // The lines a shortened footer leaves out are named in the run's one box.
        if (footers.shortened)
            QVERIFY(m_prompt->sawTexts({QStringLiteral("Diese Angaben fanden auf den Seiten keinen Platz und wurden "
                                                       "nicht gedruckt:\n\u2022 Fußzeile \u2013 \u201EZeile5 "
                                                       "Zeile6\u201C")}));
        // The headline word whole, in pieces that end in a hyphen, one under the other in the
        // left column.
        const QList<printtest::PdfWord> words = printtest::pdfWords(pdf);
        double left = 1e9;
        for (const printtest::PdfWord &w : words)
            if (w.page == 1 && w.box.top() < 100)
                left = qMin(left, w.box.left());
        QString head;
        for (const printtest::PdfWord &w : words)
            if (w.page == 1 && w.box.top() < 100 && qAbs(w.box.left() - left) < 1.0)
                head += w.text.endsWith(QLatin1Char('-')) ? w.text.chopped(1) : w.text;
        QVERIFY2(head.startsWith(word), qPrintable(head));
    }

    // A report without photos: title block, the sections in their order with the print texts
    // as headings and what the diary holds in German number formats, one page.
    void textReport()
    {
        openDiary(QString());
        const QString pdf = pdfPath(QStringLiteral("text"));
        QVERIFY(printPdf({1}, pdf));
        QVERIFY(m_prompt->messages().isEmpty());
        QCOMPARE(printtest::pdfPageCount(pdf), 2);
        QCOMPARE(pageLines(pdf), QStringList({QStringLiteral("1/2"), QStringLiteral("2/2")}));
        // pdftotext -layout keeps the columns apart with blanks: compare with single blanks.
        const QString text = printtest::pdfText(pdf).simplified();
        const QStringList expected{
            // The report is locked: the open cut its stored "12 (Nachtrag)" to its number text.
            QStringLiteral("Baubericht-Nr.: 12-MK Montag, 02.03.15 07:00-16:00 Uhr"),
            QStringLiteral("Wetter:"),
            QStringLiteral("sonnig, windig, Temperatur: 12°C, Luftfeuchtigkeit: 60%  um 08:00 Uhr"),
            QStringLiteral("Anwesende:"),
            QStringLiteral("Gast ohne Firma"),
            QStringLiteral("Bau-Besetzung:"),
            QStringLiteral("4 Personen"),
            QStringLiteral("16,50 Mannstunden"),
            QStringLiteral("8,50 Mannstunden"),
            QStringLiteral("07:00-16:00 Uhr"),
            QStringLiteral("(- 30 min)"),
            QStringLiteral("Leistungsstand:"),
            QStringLiteral("Besondere"),
            QStringLiteral("Abnahmen:"),
            QStringLiteral("Mängel:"),
            QStringLiteral("Bad (1.07) - 2 Bilder im Anhang"),
            QStringLiteral("Beseitigung bis: 11.03.15"),
            QStringLiteral("10.03.15"),
            QStringLiteral("Verzüge:"),
            QStringLiteral("Aufarbeitung bis:"),
            QStringLiteral("12.03.15"),
            QStringLiteral("Behinderungen:"),
            QStringLiteral("Baumaßnahmen:"),
            QStringLiteral("07:00 - 16:30 Uhr"),
            QStringLiteral("Weisungen:"),
            QStringLiteral("Zusatzleistungen:"),
            QStringLiteral("Bedenkenanmeldungen:"),
            QStringLiteral("Prüfungen /"),
            QStringLiteral("Telefonnotizen:"),
            QStringLiteral("14:30 Uhr"),
            QStringLiteral("Sonstige Notizen:"),
            QStringLiteral("Baustoffe:"),
            QStringLiteral("Beton, 12,50 m³, Baustofftemperatur: 12°C."),
            QStringLiteral("Probekörper:"),
            QStringLiteral("Pläne und Dokumente:"),
            QStringLiteral("A-12 c"),
            QStringLiteral("EG.pdf"),
            QStringLiteral("Übergeben an:"),
            QStringLiteral("Geräte und"),
            QStringLiteral("Einsatzzeiten:"),
            QStringLiteral("8:00 Stunden"),
            QStringLiteral("Stillstand: 1:30 Stunden"),
            QStringLiteral("Leistungszeit: 6:30 Stunden"),
            QStringLiteral("Zugang: 07:30 Uhr  Abgang: 16:00 Uhr"),
            QStringLiteral("Neubau Rathaus"),
        };
        for (const QString &fragment : expected)
            QVERIFY2(text.contains(fragment.simplified()), qPrintable(fragment + QStringLiteral("\n---\n") + text));
        // Sections in their order (headings that wrap by a word).
        int last = -1;
        for (const char *heading :
             {"Wetter:", "Anwesende:", "Bau-Besetzung:", "Leistungsstand:", "Abnahmen:", "Mängel:", "Verzüge:",
              "Behinderungen:", "Baumaßnahmen:", "Weisungen:", "Zusatzleistungen:", "Bedenkenanmeldungen:",
              "Telefonnotizen:", "Baustoffe:", "Pläne und Dokumente:", "Geräte und"}) {
            const int at = text.indexOf(QString::fromUtf8(heading));
            QVERIFY2(at > last, heading);
            last = at;
        }
    }

    // In English the persons and man-hours of the staffing rows, their subtotals and the
    // section's totals under its heading are written in one form.
    void englishPersonsAndHours()
    {
        openDiary(QString());
        std::unique_ptr<English> english(new English);
        QVERIFY(english->loaded);
        const QString pdf = pdfPath(QStringLiteral("english"));
        QVERIFY(printPdf({1}, pdf));
        english.reset();
        QVERIFY(m_prompt->messages().isEmpty());
        const QString text = printtest::pdfText(pdf).simplified();
        QVERIFY2(text.contains(QStringLiteral("Site staffing:")), qPrintable(text));
        // Heading totals, then the rows: 3 masons and 1 electrician.
        for (const char *fragment : {"4 persons", "16,50 man-hours", "8,50 man-hours"}) {
            QVERIFY2(text.contains(QString::fromUtf8(fragment)),
                     qPrintable(fragment + QStringLiteral("\n---\n") + text));
        }
        const QRegularExpression other(QStringLiteral("Persons|Person\\b|Man-hours|Man-Hours"));
        QVERIFY2(!text.contains(other), qPrintable(other.match(text).captured() + QStringLiteral("\n---\n") + text));
    }

    // Each language writes the unit after a running time and the clock word with a time as it
    // writes them: "6:30 tuntia", "6:30 ore", and in Finnish "klo" before the time.
    void unitsAfterTimes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("wrong"); // a pattern of what must not be printed
        QTest::newRow("Finnish") << "hnx_fi.qm" << QStringList{"8:00 tuntia",     "1:30 tuntia",       "6:30 tuntia",
                                                               "klo 07:00-16:00", "klo 07:00 - 16:30", "klo 14:30"}
                                 << "Tunnit|\\d:\\d\\d klo";
        QTest::newRow("Romanian") << "hnx_rm.qm" << QStringList{"8:00 ore", "1:30 ore", "6:30 ore"} << "\\bOre\\b";
        QTest::newRow("English") << "hnx_en.qm" << QStringList{"8:00 hours", "1:30 hours", "6:30 hours"}
                                 << "\\bHours\\b";
    }
    void unitsAfterTimes()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        QFETCH(QString, wrong);
        openDiary(QString());
        std::unique_ptr<English> language(new English(file));
        QVERIFY(language->loaded);
        const QString pdf = pdfPath(QStringLiteral("units"));
        QVERIFY(printPdf({1}, pdf));
        language.reset();
        QVERIFY(m_prompt->messages().isEmpty());
        const QString text = printtest::pdfText(pdf).simplified();
        for (const QString &fragment : expected)
            QVERIFY2(text.contains(fragment), qPrintable(fragment + QStringLiteral("\n---\n") + text));
        const QRegularExpression notSo(wrong);
        QVERIFY2(!text.contains(notSo), qPrintable(notSo.match(text).captured() + QStringLiteral("\n---\n") + text));
    }

    // --- readers ----------------------------------------------------------------------------

    void reportNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<int>("locked");
        QTest::addColumn<QString>("expected");
        // The open gives an unlocked report's bare number its draft marker and cuts a locked
        // one's to its number text: the bracket rows are unlocked, the others locked.
        QTest::newRow("plain") << "12"
                               << "" << 1
                               << "Baubericht-Nr.: 12";
        QTest::newRow("user id") << "12"
                                 << "MK" << 1
                                 << "Baubericht-Nr.: 12-MK";
        QTest::newRow("bracket and user id") << "12 (Nachtrag)"
                                             << "MK" << 0
                                             << "Baubericht-Nr.: 12-MK (Nachtrag)";
        QTest::newRow("bracket") << "12 (Nachtrag)"
                                 << "" << 0
                                 << "Baubericht-Nr.: 12 (Nachtrag)";
        QTest::newRow("draft") << "12"
                               << "MK" << 0
                               << "Baubericht-Nr.: 12-MK (Entwurf)";
    }
    void reportNumber()
    {
        QFETCH(QString, number);
        QFETCH(QString, userId);
        QFETCH(int, locked);
        QFETCH(QString, expected);
        openDiary(QStringLiteral("UPDATE entry SET number='%1', user_id='%2', locked=%3 WHERE id=2;")
                      .arg(number, userId)
                      .arg(locked));
        CMfPrintoutReport report(nullptr, {2});
        report.currentEntryId = 2;
        QCOMPARE(report.get_report_number(), expected);
    }

    void inspectionTimes_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both") << "07:00"
                              << "16:00"
                              << "Montag, 02.03.15 07:00-16:00 Uhr";
        QTest::newRow("start only") << "07:00"
                                    << ""
                                    << "Montag, 02.03.15 07:00 Uhr";
        QTest::newRow("end only") << ""
                                  << "16:00"
                                  << "Montag, 02.03.15 16:00";
        QTest::newRow("midnight") << "00:00"
                                  << "00:00"
                                  << "Montag, 02.03.15";
        QTest::newRow("no such time") << "25:99"
                                      << ""
                                      << "Montag, 02.03.15";
    }
    void inspectionTimes()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, expected);
        openDiary(QStringLiteral("UPDATE entry SET inspection_time_from='%1', inspection_time_to='%2' WHERE id=1;")
                      .arg(from, to));
        CMfPrintoutReport report(nullptr, {1});
        report.currentEntryId = 1;
        QCOMPARE(report.get_inspection_datime(), expected);
    }

    // Workforce: the row, a blank line and the subtotal in counts, types and hours; man-hours in
    // German number format; a type over 25 characters shortened.
    void workforceCells()
    {
        openDiary(QStringLiteral("UPDATE entry_time_recording SET person_type='Facharbeiter Hochbau Nord1' WHERE id=2;"
                                 "INSERT INTO entry_workforce VALUES (3, 1, NULL, 'ohne Zeiten', 0, '', NULL, 3);"));
        CMfPrintoutReport report(nullptr, {1});
        CellColumn companies, counts, types, times, breaks, hours;
        double total = 0;
        QCOMPARE(report.get_workforce(1, companies, counts, types, times, breaks, hours, total), 4);
        QCOMPARE(total, 16.5);
        const auto texts = [](const QList<TextCell> &cells) {
            QStringList list;
            for (const TextCell &cell : cells)
                list << cell.text;
            return list;
        };
        QCOMPARE(companies.size(), 3);
        QVERIFY(companies.at(0).at(0).text.startsWith(QStringLiteral("Bau GmbH")));
        QCOMPARE(companies.at(0).at(1).text, QStringLiteral("Kolonne A"));
        QVERIFY(companies.at(0).at(1).ownFont);
        QCOMPARE(texts(counts.at(0)), QStringList({"3", "", "3"}));
        QCOMPARE(texts(types.at(0)), QStringList({"Maurer", "", "Personen"}));
        QCOMPARE(texts(hours.at(0)), QStringList({"8,50 Mannstunden", "", "8,50 Mannstunden"}));
        QCOMPARE(texts(times.at(0)), QStringList({"07:00-16:00 Uhr"}));
        QCOMPARE(texts(breaks.at(0)), QStringList({"(- 30 min)"}));
        QCOMPARE(texts(types.at(1)), QStringList({"Facharbeiter Hochbau N...", "", "Person"}));
        QCOMPARE(texts(breaks.at(1)), QStringList({""}));
        // Without time rows: one entry of empty cells and no subtotal.
        QCOMPARE(texts(counts.at(2)), QStringList({""}));
        QCOMPARE(texts(hours.at(2)), QStringList({""}));

        CellColumn c2, n2, t2, ti2, b2, h2;
        QCOMPARE(report.get_workforce(2, c2, n2, t2, ti2, b2, h2, total), 0);
        QCOMPARE(total, 0.0);
        QVERIFY(c2.isEmpty());
        QCOMPARE(n2.size(), 1);
        QCOMPARE(h2.size(), 1);
    }

    // Items that share a position are all printed, in the order of their ids, in every column;
    // items with and without company interleave by position.
    void itemsOfOnePosition()
    {
        openDiary(QStringLiteral(
            "INSERT INTO entry_attendee VALUES (10, 2, 1, 'erster', 5), (11, 2, NULL, 'zweiter', 5),"
            " (12, 2, 99, 'gelöschte Firma', 4);"
            "INSERT INTO entry_progress VALUES (20, 2, 4, 'neun', 1, NULL, '', '', 9, NULL),"
            " (21, 2, 4, 'fünf', 2, NULL, '', '', 5, NULL), (22, 2, 4, 'sieben', NULL, 'kein Datum', '', '', 7, 0);"));
        CMfPrintoutReport report(nullptr, {2});
        CellColumn persons, comments;
        report.get_attendee(2, persons, comments);
        QCOMPARE(persons.size(), 3);
        QCOMPARE(comments.size(), 3);
        QCOMPARE(comments.at(0).first().text, QStringLiteral("gelöschte Firma"));
        QCOMPARE(persons.at(0).first().text, QString()); // its company is gone
        QCOMPARE(comments.at(1).first().text, QStringLiteral("erster"));
        QCOMPARE(comments.at(2).first().text, QStringLiteral("zweiter"));

        CellColumn companies, texts, dates;
        report.get_defects(2, companies, texts, dates);
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts.at(0).first().text, QStringLiteral("fünf"));
        QCOMPARE(texts.at(1).first().text, QStringLiteral("sieben"));
        QCOMPARE(companies.at(1).first().text, QString());
        QCOMPARE(dates.at(1).first().text, QString());
        QCOMPARE(texts.at(2).first().text, QStringLiteral("neun"));
    }

    void equipmentTimes_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("both") << "'07:30', '16:00', 480, 90"
                              << QStringList{"Zugang: 07:30 Uhr  Abgang: 16:00 Uhr", "Stillstand: 1:30 Stunden",
                                             "Einsatzzeit: 8:00 Stunden", "Leistungszeit: 6:30 Stunden"};
        QTest::newRow("more downtime") << "NULL, NULL, 60, 90"
                                       << QStringList{"Stillstand: 1:30 Stunden", "Einsatzzeit: 1:00 Stunden",
                                                      "Leistungszeit: -0:30 Stunden"};
        QTest::newRow("equal") << "'00:00', NULL, 65, 65"
                               << QStringList{"Stillstand: 1:05 Stunden", "Einsatzzeit: 1:05 Stunden"};
        QTest::newRow("downtime only") << "NULL, '16:00', 0, 5"
                                       << QStringList{"Abgang: 16:00 Uhr", "Stillstand: 0:05 Stunden"};
    }
    void equipmentTimes()
    {
        QFETCH(QString, values);
        QFETCH(QStringList, expected);
        openDiary(QStringLiteral("INSERT INTO entry_equipment VALUES (9, 2, 'Bagger', '', NULL, %1, '', '', 1);")
                      .arg(values));
        CMfPrintoutReport report(nullptr, {2});
        CellColumn equipment, times, notes;
        int operating = 0, downtime = 0;
        report.get_equipment(2, equipment, times, notes, operating, downtime);
        QCOMPARE(times.size(), 1);
        QStringList texts;
        for (const TextCell &cell : times.first())
            texts << cell.text;
        QCOMPARE(texts, expected);
        QCOMPARE(equipment.first().size(), 1); // no company, no zone
        QVERIFY(notes.first().isEmpty());
    }

    void materials_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "'', NULL, NULL, '', NULL, 0, '', '', '', NULL"
                               << ".";
        QTest::newRow("concrete") << "'Beton', 12.5, 'm³', '', NULL, 12, '', '', '', NULL"
                                  << "Beton, 12,50 m³, Baustofftemperatur: 12°C.";
        QTest::newRow("unit without quantity") << "'Sand', NULL, 't', '', NULL, -5, '', '', '', NULL"
                                               << "Sand,  t.";
        QTest::newRow("everything") << "'Mörtel', 3, 'Sack', 'angemischt', 2, 0, 'trocken', 'von Hand', 'Rest', NULL"
                                    << "Mörtel, 3 Sack, angemischt, von Firma: Strom AG, "
                                       "Verarbeitungsbedingungen: trocken, Arbeitsabläufe: von Hand, Rest.";
    }
    void materials()
    {
        QFETCH(QString, values);
        QFETCH(QString, expected);
        openDiary(QStringLiteral("INSERT INTO entry_constructionmaterial VALUES (9, 2, %1, 1);").arg(values));
        CMfPrintoutReport report(nullptr, {2});
        CellColumn materials;
        report.get_materials(2, materials);
        QCOMPARE(materials.size(), 1);
        QCOMPARE(materials.first().first().text, expected);
    }

    void weather_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("expected");
        QTest::newRow("time only") << "env_time='08:00'"
                                   << "";
        QTest::newRow("temperature only") << "env_temperature='5'"
                                          << "Temperatur: 5°C";
        QTest::newRow("weather and time") << "env_weather2='Nebel', env_time='09:15'"
                                          << "Nebel  um 09:15 Uhr";
    }
    void weather()
    {
        QFETCH(QString, values);
        QFETCH(QString, expected);
        openDiary(QStringLiteral("UPDATE entry SET %1 WHERE id=2;").arg(values));
        CMfPrintoutReport report(nullptr, {2});
        CellColumn weather;
        report.get_weather(2, weather);
        QCOMPARE(weather.size(), 1);
        QCOMPARE(weather.first().first().text, expected);
    }

    // --- page count ---------------------------------------------------------------------------

    // The measuring pass and the drawing pass take the same page breaks: for reports of many
    // shapes every page line reads i/N with N the pages the report really has.
    void pageCountOfBothPasses_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("minimumPages");
        const QString sentence = QStringLiteral("Die Arbeiten im Abschnitt %1 wurden wie geplant fortgesetzt und "
                                                "abgenommen, Restarbeiten folgen in der nächsten Woche.");
        QTest::newRow("long progress") << reportSql(10, "20", lines(150, sentence)) << 3;
        QTest::newRow("paragraph taller than a page")
            << reportSql(10, "20", QString(sentence.arg(0) + QLatin1Char(' ')).repeated(120)) << 2;
        QTest::newRow("many attendees")
            << reportSql(10, "20", "") +
                   repeated("INSERT INTO entry_attendee VALUES (1%1, 10, 3, 'Bemerkung %1\nzweite Zeile', %1);", 70)
            << 2;
        QTest::newRow("many defects")
            << reportSql(10, "20", "") +
                   repeated("INSERT INTO entry_progress VALUES (1%1, 10, 4, 'Mangel %1: Putz gerissen, Fuge offen, "
                            "Anschluss undicht und nachzuarbeiten.', 1, '2015-04-01', 'Raum %1', '0.%1', %1, 1);",
                            60)
            << 2;
        QTest::newRow("workforce")
            << reportSql(10, "20", "") +
                   repeated("INSERT INTO entry_workforce VALUES (1%1, 10, 1, 'Kolonne %1', 2, 'Maurer', 16, %1);"
                            "INSERT INTO entry_time_recording VALUES (1%1, 10, 1%1, 2, 'Maurer', '07:00', '16:00', "
                            "30, 8.5, 1);"
                            "INSERT INTO entry_time_recording VALUES (2%1, 10, 1%1, 1, 'Polier', '06:30', '15:00', "
                            "0, 8.5, 2);",
                            40)
            << 2;
        QTest::newRow("equipment")
            << reportSql(10, "20", "") +
                   repeated("INSERT INTO entry_equipment VALUES (1%1, 10, 'Bagger %1', 'Feld %1', 1, '07:00', "
                            "'16:00', 480, 30, 'Regen', 'Ölwechsel', %1);",
                            40)
            << 2;
        QTest::newRow("measures")
            << reportSql(10, "20", "") +
                   repeated("INSERT INTO entry_constructionmeasure VALUES (1%1, 10, 'Betonage Abschnitt %1 mit "
                            "Pumpe und Rüttler', '07:00', '12:00', 1, 'Achse %1', 'KKS %1', %1);",
                            50)
            << 2;
        QTest::newRow("telephone notes")
            << reportSql(10, "20", "") +
                   repeated("INSERT INTO entry_telephone_notice VALUES (1%1, 10, 'Rückruf %1 wegen der Lieferung "
                            "der Fertigteile für das zweite Obergeschoss', 3, '10:%1', %1);",
                            59)
            << 2;
        QTest::newRow("word wider than its column")
            << reportSql(10, "20", QString(QLatin1Char('W')).repeated(400)) +
                   "INSERT INTO entry_progress VALUES (99, 10, 4, '" + QString(QLatin1Char('M')).repeated(300) +
                   "', 1, NULL, '', '', 1, 0);"
            << 1;
    }
    void pageCountOfBothPasses()
    {
        QFETCH(QString, sql);
        QFETCH(int, minimumPages);
        openDiary(sql);
        const QString pdf =
            pdfPath(QString::fromUtf8(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        QVERIFY(printPdf({10}, pdf));
        const int pages = printtest::pdfPageCount(pdf);
        QVERIFY2(pages >= minimumPages, qPrintable(QString::number(pages)));
        QCOMPARE(pageLines(pdf), expectedPageLines({pages}));
    }

    // Every report starts on a new page and counts its own pages.
    void threeReportsCountTheirOwnPages()
    {
        const QString text = QStringLiteral("Absatz %1 über den Stand der Arbeiten am Bauwerk.");
        openDiary(reportSql(10, "20", lines(L2, text)) + reportSql(11, "21", lines(3, text)) +
                  reportSql(12, "22", lines(L4, text)));
        for (const auto &alone : {qMakePair(10, 2), qMakePair(11, 1), qMakePair(12, 4)}) {
            const QString pdf = pdfPath(QStringLiteral("alone"));
            QVERIFY(printPdf({alone.first}, pdf));
            QCOMPARE(printtest::pdfPageCount(pdf), alone.second);
        }
        const QString pdf = pdfPath(QStringLiteral("three"));
        QVERIFY(printPdf({10, 11, 12}, pdf));
        QCOMPARE(printtest::pdfPageCount(pdf), 7);
        QCOMPARE(pageLines(pdf), expectedPageLines({2, 1, 4}));
        // The title block of each page names the same page.
        const QString third = printtest::pdfText(pdf, 3);
        QVERIFY(third.contains(QStringLiteral("Baubericht-Nr.: 21")));
        QCOMPARE(third.count(QStringLiteral("Seite 1/1")), 2);
    }

    // Reports printed together in one run, in either order, give word for word the pages each
    // gives printed alone: every section and title block reads its own report's rows.
    void reportsTogetherAsAlone()
    {
        openDiary(QString());
        QMap<int, QStringList> alone;
        for (int id : {1, 2, 3}) {
            const QString pdf = pdfPath(QStringLiteral("alone%1").arg(id));
            QVERIFY(printPdf({id}, pdf));
            alone[id] = printtest::pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
            QVERIFY(!alone[id].isEmpty());
        }
        QVERIFY(alone[1].join(QString()).contains(QStringLiteral("Gast ohne Firma")));
        QVERIFY(alone[2].join(QString()).contains(QStringLiteral("Nur Leistungsstand.")));
        QVERIFY(alone[3].join(QString()).contains(QStringLiteral("Regen")));
        for (const QList<int> &order : {QList<int>{1, 2, 3}, QList<int>{3, 2, 1}}) {
            const QString pdf = pdfPath(QStringLiteral("together"));
            QVERIFY(printPdf(order, pdf));
            QVERIFY(m_prompt->messages().isEmpty());
            QStringList expected;
            for (int id : order)
                expected << alone[id];
            QCOMPARE(printtest::pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts), expected);
        }
    }

    // --- photo pages --------------------------------------------------------------------------

    void photoLayouts_data()
    {
        QTest::addColumn<QString>("orientations"); // L landscape, P portrait, S square
        QTest::addColumn<QList<int>>("layouts");
        QTest::newRow("L") << "L" << QList<int>{OneLandscape};
        QTest::newRow("LLLLL") << "LLLLL" << QList<int>{ThreeLandscape, TwoLandscape};
        QTest::newRow("LPL") << "LPL" << QList<int>{LandscapePortrait, OneLandscape};
        QTest::newRow("LPP") << "LPP" << QList<int>{LandscapeTwoPortrait};
        QTest::newRow("LLP") << "LLP" << QList<int>{TwoLandscape, OnePortrait};
        QTest::newRow("PL") << "PL" << QList<int>{PortraitLandscape};
        QTest::newRow("PPLP") << "PPLP" << QList<int>{TwoPortraitLandscape, OnePortrait};
        QTest::newRow("PPPP") << "PPPP" << QList<int>{FourPortrait};
        QTest::newRow("PPPPP") << "PPPPP" << QList<int>{FourPortrait, OnePortrait};
        QTest::newRow("PPPL") << "PPPL" << QList<int>{ThreePortrait, OneLandscape};
        QTest::newRow("PP") << "PP" << QList<int>{TwoPortrait};
        QTest::newRow("square is landscape") << "SS" << QList<int>{TwoLandscape};
    }
    void photoLayouts()
    {
        QFETCH(QString, orientations);
        QFETCH(QList<int>, layouts);
        QList<PhotoIdent> photos;
        for (QChar c : orientations) {
            PhotoIdent photo;
            photo.id = photos.size() + 1;
            photo.category = 1;
            photo.imageWidth = c == QLatin1Char('P') ? 600 : 800;
            photo.imageHeight = c == QLatin1Char('L') ? 600 : 800;
            photos << photo;
        }
        QList<int> planned;
        int count = 0;
        for (const auto &page : CMfPrintoutReport::planPhotoPages(photos)) {
            planned << page.first;
            count += page.second.size();
        }
        QCOMPARE(planned, layouts);
        QCOMPARE(count, photos.size());
    }

    // Photo pages after the body, category by category, with their titles on the first page of a
    // category, the right photos on each page, captions that count from 1, and a photo whose
    // picture cannot be read keeping its place.
    void photoPages()
    {
        const QString land = writeJpeg(m_dir.filePath(QStringLiteral("land.jpg")), 400, 300, Qt::darkGreen);
        const QString port = writeJpeg(m_dir.filePath(QStringLiteral("port.jpg")), 300, 400, Qt::darkBlue);
        QString sql = imageRowSql(1, land, 400, 300) + imageRowSql(2, port, 300, 400) +
                      "INSERT INTO image VALUES (3, x'00010203', 'image/jpeg', 400, 300, x'00', 'image/jpeg', 1, 1);";
        for (int i = 1; i <= 5; ++i)
            sql += QStringLiteral("INSERT INTO entry_photo VALUES (%1, 1, %1, 1, 1, 'Foto %1', 'Kommentar %1', 1, "
                                  "'2015-03-02', NULL);")
                       .arg(i);
        sql += "INSERT INTO entry_photo VALUES (6, 1, 1, 2, 2, 'Riss', '', 1, '2015-03-02', 2);"
               "INSERT INTO entry_photo VALUES (7, 1, 3, 2, 2, 'Riss nah', '', NULL, '2015-03-02', 2);"
               "INSERT INTO entry_photo VALUES (8, 1, 1, 3, 3, 'kaputt', '', NULL, '2015-03-02', NULL);"
               "INSERT INTO entry_photo VALUES (9, 1, 2, 3, 999, 'ohne Bild', '', NULL, '2015-03-02', NULL);";
        openDiary(sql);
        // Stored positions with a gap, as an older diary may have them.
        QSqlQuery(HNXDocument::database()).exec(QStringLiteral("UPDATE entry_photo SET pos=3 WHERE id=7"));
        const QString pdf = pdfPath(QStringLiteral("photos"));
        QVERIFY(printPdf({1}, pdf));
        QVERIFY(m_prompt->messages().isEmpty());
        // 2 body pages, progress: 3 + 2 landscapes, defects: 2 portraits, obstructions: 1 page.
        QCOMPARE(printtest::pdfPageCount(pdf), 6);
        QCOMPARE(pageLines(pdf), expectedPageLines({6}));
        const QString body = printtest::pdfText(pdf, 1).simplified();
        QVERIFY(body.contains(QStringLiteral("(siehe 5 Fotos)")));
        QVERIFY(body.contains(QStringLiteral("(siehe 2 Fotos)")));
        QVERIFY(body.contains(QStringLiteral("(siehe Foto)")));

        const QList<QList<QSize>> images = pdfImagesPerPage(pdf);
        const auto orientations = [&](int page) {
            QString text;
            for (const QSize &size : images.value(page))
                text += size.width() >= size.height() ? QLatin1Char('L') : QLatin1Char('P');
            return text;
        };
        QCOMPARE(orientations(1), QString());
        QCOMPARE(orientations(2), QString());
        QCOMPARE(orientations(3), QStringLiteral("LLL"));
        QCOMPARE(orientations(4), QStringLiteral("LL"));
        QCOMPARE(orientations(5), QStringLiteral("PP"));
        QCOMPARE(orientations(6), QString()); // the unreadable picture is a frame, not an image

        const QString third = printtest::pdfText(pdf, 3).simplified();
        QVERIFY(third.contains(QStringLiteral("Bilder zum Leistungsstand")));
        QVERIFY(third.contains(QStringLiteral("Bild 1 von 5 von Leistungsstand")));
        QVERIFY(third.contains(QStringLiteral("Fototitel: Foto 1")));
        QVERIFY(third.contains(QStringLiteral("Datum: Montag, 02.03.15")));
        QVERIFY(!printtest::pdfText(pdf, 4).contains(QStringLiteral("Bilder zum Leistungsstand")));
        QVERIFY(printtest::pdfText(pdf, 4).contains(QStringLiteral("Bild 5 von 5")));
        const QString defects = printtest::pdfText(pdf, 5).simplified();
        QVERIFY(defects.contains(QStringLiteral("Bilder zur Mängelerfassung")));
        QVERIFY2(defects.contains(QStringLiteral("Bild 2 von 2 von Mängel")), qPrintable(defects));
        QVERIFY(!defects.contains(QStringLiteral("Bild 3 von 2")));
        QVERIFY(defects.contains(QStringLiteral("Fliese gesprungen")));
        const QString obstruction = printtest::pdfText(pdf, 6).simplified();
        QVERIFY(obstruction.contains(QStringLiteral("Bilder zu Behinderungen")));
        QVERIFY(obstruction.contains(QStringLiteral("Bild kann nicht gelesen werden")));
        // The unreadable photo is in the diary: it has the caption a readable one would have.
        for (const char *line : {"Bild 1 von 1 von Behinderungen", "Fototitel: kaputt", "Datum: Montag, 02.03.15"})
            QVERIFY2(obstruction.contains(QString::fromUtf8(line)), line);
        QVERIFY(!obstruction.contains(QStringLiteral("ohne Bild")));
    }

    // A photo the mobile app brought in is stored as the phone wrote it (its stored pixels and
    // the size the app gives them, turned upright only by its EXIF orientation): its photo page
    // draws it upright, a portrait with its red block where the turn takes it.
    void phonePhotoIsDrawnUpright_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::newRow("turned right (6)") << 6;
        QTest::newRow("turned left (8)") << 8;
    }
    void phonePhotoIsDrawnUpright()
    {
        QFETCH(int, orientation);
        QFile file(m_dir.filePath(QStringLiteral("phone.jpg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(turnedpictures::phoneJpeg(orientation)) > 0);
        file.close();
        openDiary(imageRowSql(1, file.fileName(), 40, 30) +
                  "INSERT INTO entry_photo VALUES (1, 1, 1, 1, 1, 'Foto 1', '', NULL, '2015-03-02', NULL);");
        const QString pdf = pdfPath(QStringLiteral("phone photo %1").arg(orientation));
        QVERIFY(printPdf({1}, pdf));
        const int pages = printtest::pdfPageCount(pdf);
        QVERIFY(printtest::pdfText(pdf, pages).contains(QStringLiteral("Fototitel: Foto 1")));
        const turnedpictures::Drawn drawn = turnedpictures::drawnPhoto(printtest::pdfPageImage(pdf, pages, 50));
        QVERIFY2(drawn.upright(),
                 qPrintable(
                     QStringLiteral("drawn %1 x %2 pixels at 50 dpi").arg(drawn.box.width()).arg(drawn.box.height())));
        QCOMPARE(drawn.redCorner, turnedpictures::uprightRedCorner(orientation));
    }

    // Several reports printed in one run, each with photos in several categories: every photo
    // page shows its own pictures (told apart by their colours) in the order of its captions,
    // each at one picture pixel per pixel of the page, neither stretched nor squeezed.
    void photosOfEveryPageAcrossReports()
    {
        struct Photo {
            int entry;
            int type;
            Qt::GlobalColor colour;
            QSize size;
        };
        const QSize landscape(480, 360), portrait(360, 480), small(200, 150);
        // Report 1: two progress photos, a portrait measure, a small material photo; report 2: a
        // progress photo and two defect photos; report 3 has none.
        const QList<Photo> photos{{1, 1, Qt::red, landscape},       {1, 1, Qt::green, portrait},
                                  {1, 4, Qt::blue, portrait},       {1, 5, Qt::yellow, small},
                                  {2, 1, Qt::cyan, landscape},      {2, 2, Qt::magenta, portrait},
                                  {2, 2, Qt::darkYellow, landscape}};
        QString sql;
        for (int i = 0; i < photos.size(); ++i) {
            const Photo &p = photos.at(i);
            const QString file = writeJpeg(m_dir.filePath(QStringLiteral("photo%1.jpg").arg(i + 1)), p.size.width(),
                                           p.size.height(), p.colour);
            sql += imageRowSql(i + 1, file, p.size.width(), p.size.height()) +
                   QStringLiteral("INSERT INTO entry_photo VALUES (%1, %2, %1, %3, %1, 'Foto %1', '', NULL, "
                                  "'2015-03-02', NULL);")
                       .arg(i + 1)
                       .arg(p.entry)
                       .arg(p.type);
        }
        openDiary(sql);
        const QString pdf = pdfPath(QStringLiteral("reports"));
        const int walks = HNXPictureReader::blockWalks();
        QVERIFY(printPdf({1, 2, 3}, pdf));
        QVERIFY(m_prompt->messages().isEmpty());
        // The diary's photos are decoded for the page without their coded blocks being counted
        // in a pass of their own first.
        QCOMPARE(HNXPictureReader::blockWalks() - walks, 0);

        // The pictures of each page that has any, page by page, and the photo lines of its captions.
        QList<QList<Qt::GlobalColor>> pages;
        QList<QStringList> titles;
        const QList<PdfPicture> pictures = pdfPictures(pdf, m_dir.filePath(QStringLiteral("pictures")));
        QCOMPARE(pictures.size(), photos.size());
        for (int i = 0; i < pictures.size(); ++i) {
            const PdfPicture &picture = pictures.at(i);
            QVERIFY2(qAbs(picture.ppi - 150) <= 1, qPrintable(QStringLiteral("page %1: %2 ppi")
                                                                  .arg(picture.page)
                                                                  .arg(picture.ppi)));
            Qt::GlobalColor nearest = Qt::black;
            int distance = INT_MAX;
            for (const Photo &p : photos) {
                const int d = colourDistance(QColor(p.colour), picture.centre);
                if (d < distance) {
                    distance = d;
                    nearest = p.colour;
                }
            }
            QVERIFY2(distance < 40, qPrintable(picture.centre.name()));
            if (i == 0 || picture.page != pictures.at(i - 1).page) {
                pages << QList<Qt::GlobalColor>();
                titles << QStringList();
                const QString text = printtest::pdfText(pdf, picture.page);
                auto it = QRegularExpression(QStringLiteral("Bild (\\d+ von \\d+ von \\S+)")).globalMatch(text);
                while (it.hasNext())
                    titles.last() << it.next().captured(1);
            }
            pages.last() << nearest;
        }
        const QList<QList<Qt::GlobalColor>> expected{
            {Qt::red, Qt::green}, {Qt::blue}, {Qt::yellow}, {Qt::cyan}, {Qt::magenta, Qt::darkYellow}};
        QCOMPARE(pages, expected);
        // The captions of a page side by side come line by line in the text, so their order is
        // that of the photos in a row.
        const QList<QStringList> expectedTitles{{"1 von 2 von Leistungsstand", "2 von 2 von Leistungsstand"},
                                                {"1 von 1 von Wichtige"},
                                                {"1 von 1 von Baustoffe"},
                                                {"1 von 1 von Leistungsstand"},
                                                {"1 von 2 von Mängel", "2 von 2 von Mängel"}};
        QCOMPARE(titles, expectedTitles);
    }

    // Four portraits on a page, one of them a JPEG whose header reads but whose pixels cannot be
    // decoded (its quantisation table is missing) and with a long caption. The other three are
    // printed one picture pixel per pixel of the page; the fourth keeps its place as a frame and
    // keeps its caption.
    void photoThatCannotBeDecodedKeepsItsPlaceAndCaption()
    {
        QByteArray broken;
        {
            const QString file = writeJpeg(m_dir.filePath(QStringLiteral("broken.jpg")), 360, 480, Qt::gray);
            QFile in(file);
            QVERIFY(in.open(QIODevice::ReadOnly));
            broken = in.readAll();
            int at;
            while ((at = broken.indexOf(QByteArray("\xFF\xDB", 2))) > 0)
                broken.remove(at, 2 + (uchar(broken.at(at + 2)) << 8 | uchar(broken.at(at + 3))));
            QVERIFY(QImage::fromData(broken).isNull());
            QVERIFY(hostilepictures::write(file, broken));
            QCOMPARE(QImageReader(file).size(), QSize(360, 480));
        }
        const QList<Qt::GlobalColor> colours{Qt::red, Qt::green, Qt::blue};
        QString sql;
        for (int i = 0; i < 4; ++i) {
            const QString file =
                i < 3 ? writeJpeg(m_dir.filePath(QStringLiteral("p%1.jpg").arg(i + 1)), 360, 480, colours.at(i))
                      : m_dir.filePath(QStringLiteral("broken.jpg"));
            const QString comment = i < 3 ? QString() : lines(12, QStringLiteral("Zeile %1 der Beschreibung"));
            sql += imageRowSql(i + 1, file, 360, 480) +
                   QStringLiteral("INSERT INTO entry_photo VALUES (%1, 1, %1, 1, %1, 'Foto %1', '%2', NULL, "
                                  "'2015-03-02', NULL);")
                       .arg(i + 1)
                       .arg(comment);
        }
        openDiary(sql);
        const QString pdf = pdfPath(QStringLiteral("broken"));
        QVERIFY(printPdf({1}, pdf));
        QVERIFY(m_prompt->messages().isEmpty());
        const QList<PdfPicture> pictures = pdfPictures(pdf, m_dir.filePath(QStringLiteral("brokenpictures")));
        QCOMPARE(pictures.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(qAbs(pictures.at(i).ppi - 150) <= 1, qPrintable(QString::number(pictures.at(i).ppi)));
            const QColor expected(colours.at(i));
            QVERIFY2(colourDistance(pictures.at(i).centre, expected) < 40, qPrintable(pictures.at(i).centre.name()));
        }
        const QString page = printtest::pdfText(pdf, pictures.first().page).simplified();
        QVERIFY(page.contains(QStringLiteral("Bild kann nicht gelesen werden")));
        QVERIFY(page.contains(QStringLiteral("Fototitel: Foto 3")));
        QVERIFY(page.contains(QStringLiteral("Fototitel: Foto 4")));
        QVERIFY(page.contains(QStringLiteral("Zeile 1 der Beschreibung")));
    }

    // A stored picture whose header claims 144 megapixels (as an exchange file may bring it) is
    // not decoded for the printout: it keeps its place as the frame of an unreadable picture.
    void hugeStoredPictureIsNotDecoded()
    {
        const QString hex = QString::fromLatin1(hostilepictures::jpegClaiming(12000, 12000).toHex());
        openDiary(QStringLiteral("INSERT INTO image VALUES (3, x'%1', 'image/jpeg', 12000, 12000, x'%1', "
                                 "'image/jpeg', 12000, 12000);"
                                 "INSERT INTO entry_photo VALUES (8, 1, 1, 3, 3, 'riesig', '', NULL, '2015-03-02', "
                                 "NULL);")
                      .arg(hex));
        const QString pdf = pdfPath(QStringLiteral("huge"));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(printPdf({1}, pdf));
        QVERIFY2(timer.elapsed() < 20000, qPrintable(QString("took %1 ms").arg(timer.elapsed())));
        QVERIFY(m_prompt->messages().isEmpty());
        const int pages = printtest::pdfPageCount(pdf);
        const QString last = printtest::pdfText(pdf, pages).simplified();
        QVERIFY2(last.contains(QStringLiteral("Bilder zu Behinderungen")), qPrintable(last));
        QVERIFY2(last.contains(QStringLiteral("Bild kann nicht gelesen werden")), qPrintable(last));
        QCOMPARE(pdfImagesPerPage(pdf).value(pages), QList<QSize>());
    }

    // --- bad input ----------------------------------------------------------------------------

    // A section whose words are too wide even at 6 points is printed all the same, its words
    // broken anywhere, with the warning that the font was made smaller.
    void sectionTooWideIsNeverDropped()
    {
        const QString word = QString(QLatin1Char('M')).repeated(300);
        openDiary(
            QStringLiteral("INSERT INTO entry_progress VALUES (99, 2, 4, '%1', 1, '2015-04-01', '', '', 1, 0);"
                           "INSERT INTO entry_progress VALUES (98, 2, 1, 'Verzug normal', 1, NULL, '', '', 1, 0);")
                .arg(word));
        const QString pdf = pdfPath(QStringLiteral("toowide"));
        QVERIFY(printPdf({2}, pdf));
        QCOMPARE(m_prompt->messages().size(), 1);
        QCOMPARE(m_prompt->messages().first().kind, HNXMessageRequest::Warning);
        QVERIFY(m_prompt->sawTexts({fontReducedText({QStringLiteral("Baubericht-Nr.: 13 (Entwurf) \u2013 Mängel")})}));
        const QString text = printtest::pdfText(pdf);
        int printed = 0;
        auto runs = QRegularExpression(QStringLiteral("M{2,}")).globalMatch(text);
        while (runs.hasNext())
            printed += runs.next().capturedLength();
        QCOMPARE(printed, 300);
        QVERIFY(text.contains(QStringLiteral("Verzug normal")));
        QCOMPARE(pageLines(pdf), expectedPageLines({printtest::pdfPageCount(pdf)}));
    }

    // A word wider than its column (a path, a link) is printed whole in every kind of section,
    // hyphenated where it meets the column's edge, never past the paper's edge; the other words
    // of its text stay whole.
    void longWordInEverySection_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("neighbour"); // text of the same item that must stay printed
        QTest::addColumn<QString>("warned");    // the section whose font had to be made smaller
        // The long word, then words that fit: only the long word is broken.
        const QString word = QString(QLatin1Char('q')).repeated(150) + QStringLiteral(" ausführlich").repeated(20);
        QTest::newRow("text section") << QStringLiteral("UPDATE entry SET progress='Erst %1 dann' WHERE id=2;").arg(word)
                                      << "dann" << "";
        QTest::newRow("two columns")
            << QStringLiteral("INSERT INTO entry_progress VALUES (97, 2, 3, 'Erst %1 dann', 1, NULL, '', '', 1, 0);")
                   .arg(word)
            << "Bau GmbH" << "";
        QTest::newRow("two columns, natural width")
            << QStringLiteral("INSERT INTO entry_concern VALUES (9, 2, 'Erst %1 dann', 1, 1);").arg(word) << "dann"
            << "";
        QTest::newRow("three columns")
            << QStringLiteral("INSERT INTO entry_equipment VALUES (9, 2, 'Kran', '', 1, '07:30', '16:00', 0, 0, '', "
                              "'Erst %1 dann', 1);")
                   .arg(word)
            << "Zugang: 07:30 Uhr" << "";
        QTest::newRow("fitted columns")
            << QStringLiteral("INSERT INTO entry_progress VALUES (97, 2, 4, 'Erst %1 dann', 1, '2015-04-01', '', '', "
                              "1, 0);")
                   .arg(word)
            << "Beseitigung bis:"
            << "Mängel";
    }
    void longWordInEverySection()
    {
        QFETCH(QString, sql);
        QFETCH(QString, neighbour);
        QFETCH(QString, warned);
        openDiary(sql);
        const QString pdf = pdfPath(QStringLiteral("longword"));
        QVERIFY(printPdf({2}, pdf));
        QStringList expectedBoxes;
        if (!warned.isEmpty())
            expectedBoxes << fontReducedText({QStringLiteral("Baubericht-Nr.: 13 (Entwurf) \u2013 ") + warned});
        QVERIFY(m_prompt->sawTexts(expectedBoxes));
        const QString text = printtest::pdfText(pdf);
        QCOMPARE(text.count(QLatin1Char('q')), 150);
        QCOMPARE(text.count(QStringLiteral("ausführlich")), 20);
        QVERIFY2(text.contains(QStringLiteral("Erst")), qPrintable(text));
        QVERIFY2(text.contains(neighbour), qPrintable(text));
        QCOMPARE(pageLines(pdf), expectedPageLines({printtest::pdfPageCount(pdf)}));
        // Every piece of the word stands on the paper, beside no other text, and each but the
        // last ends in a hyphen.
        const QList<printtest::PdfWord> words = printtest::pdfWords(pdf);
        const double paperWidth = 595.0;
        QStringList pieces;
        for (const printtest::PdfWord &w : words) {
            QVERIFY2(w.box.right() < paperWidth - 10, qPrintable(w.text));
            if (w.text.contains(QStringLiteral("qq")))
                pieces << w.text;
        }
        QVERIFY2(pieces.size() > 1, qPrintable(pieces.join(QLatin1Char(' '))));
        for (int i = 0; i + 1 < pieces.size(); ++i)
            QVERIFY2(pieces.at(i).endsWith(QLatin1Char('-')), qPrintable(pieces.join(QLatin1Char(' '))));
        QCOMPARE(printtest::overlappingWords(words), QStringList());
    }

    // A photo's caption with a long word in its title or comment, with and without company: the
    // box is measured as it is drawn, the word is broken at the box's edge and every line of the
    // caption is printed (title, date, company, comment), none past the box.
    void longWordInPhotoCaption_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QStringList>("expected");
        const QString word = QString(QLatin1Char('q')).repeated(150);
        const QSize landscape(400, 300), portrait(300, 400);
        const QStringList progress{"Bild 1 von 1 von Leistungsstand", "Fototitel:", "Datum: Montag, 02.03.15"};
        QTest::newRow("title beside a landscape")
            << 1 << landscape << word << "Kommentar am Ende" << "1" << progress + QStringList{"Firma:", "Bau GmbH",
                                                                                              "Kommentar am Ende"};
        QTest::newRow("comment beside a landscape")
            << 1 << landscape << "Riss" << word << "1" << progress + QStringList{"Fototitel: Riss", "Firma:", "Bau GmbH"};
        QTest::newRow("title and comment under a portrait")
            << 1 << portrait << word << word << "1" << progress + QStringList{"Firma:", "Bau GmbH"};
        QTest::newRow("without company")
            << 1 << landscape << word << "Kommentar am Ende" << "NULL"
            << progress + QStringList{"Kommentar am Ende"};
        QTest::newRow("defect photo")
            << 2 << landscape << word << "" << "1"
            << QStringList{"Bild 1 von 1 von Mängel", "Riss in der Wand", "Fototitel:", "Datum: Montag, 02.03.15",
                           "Firma:", "Bau GmbH"};
    }
    void longWordInPhotoCaption()
    {
        QFETCH(int, type);
        QFETCH(QSize, size);
        QFETCH(QString, title);
        QFETCH(QString, comment);
        QFETCH(QString, company);
        QFETCH(QStringList, expected);
        const QString file = writeJpeg(m_dir.filePath(QStringLiteral("caption.jpg")), size.width(), size.height(),
                                       Qt::darkGreen);
        // A defect photo is linked to a defect of its report and shows that defect's company.
        openDiary(imageRowSql(1, file, size.width(), size.height()) +
                  QStringLiteral("INSERT INTO entry_progress VALUES (97, 2, 4, 'Riss in der Wand', %4, NULL, '', '', "
                                 "1, 1);"
                                 "INSERT INTO entry_photo VALUES (1, 2, 1, %1, 1, '%2', '%3', %4, '2015-03-02', 97);")
                      .arg(type)
                      .arg(title, comment, company));
        const QString pdf = pdfPath(QStringLiteral("caption"));
        int pages = 0;
        const QString page = lastPageOfQuietRun({2}, pdf, &pages);
        QVERIFY(!page.isEmpty());
        const QString simple = page.simplified();
        for (const QString &fragment : expected)
            QVERIFY2(simple.contains(fragment), qPrintable(fragment + QStringLiteral("\n---\n") + page));
        QVERIFY2(!simple.contains(QStringLiteral("usw...")), qPrintable(page));
        QCOMPARE(page.count(QLatin1Char('q')), title.count(QLatin1Char('q')) + comment.count(QLatin1Char('q')));
        // The caption's lines stand beside or below the picture, on the paper.
        QList<printtest::PdfWord> words;
        for (const printtest::PdfWord &w : printtest::pdfWords(pdf))
            if (w.page == pages)
                words << w;
        for (const printtest::PdfWord &w : qAsConst(words))
            QVERIFY2(w.box.right() < 595.0 - 10, qPrintable(w.text));
        QCOMPARE(printtest::overlappingWords(words), QStringList());
    }

    // Three and four portraits share a page, their captions under them in half the width: a first
    // photo whose title is one long word (a camera file name) keeps its date and firm lines, as
    // every other photo of the page keeps its own.
    void longTitleOnSharedPhotoPage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("photos");
        QTest::addColumn<QString>("numberLine");
        QTest::newRow("three portraits") << 1 << 3 << "Bild 1 von 3 von Leistungsstand";
        QTest::newRow("four portraits") << 1 << 4 << "Bild 1 von 4 von Leistungsstand";
        QTest::newRow("four portraits, obstructions") << 3 << 4 << "Bild 1 von 4 von Behinderungen";
    }
    void longTitleOnSharedPhotoPage()
    {
        QFETCH(int, type);
        QFETCH(int, photos);
        QFETCH(QString, numberLine);
        const QString file = writeJpeg(m_dir.filePath(QStringLiteral("portrait.jpg")), 300, 400, Qt::darkBlue);
        const QString title = QStringLiteral("FOTODOKUMENTATION_BEWEHRUNGSABNAHME_DECKE_UEBER_EG_ACHSE_3_BIS_7_"
                                             "STUETZEN_UNTERZUEGE_RANDBALKEN_AUSSPARUNGEN_ANSCHLUSSBEWEHRUNG_"
                                             "2015_0301_IMG_4711.JPG");
        QCOMPARE(title.size(), 150);
        QString sql = imageRowSql(1, file, 300, 400);
        for (int i = 1; i <= photos; ++i)
            sql += QStringLiteral("INSERT INTO entry_photo VALUES (%1, 3, %1, %2, 1, '%3', 'Kommentar %1', %4, "
                                  "'2015-03-0%1', NULL);")
                       .arg(i)
                       .arg(type)
                       .arg(i == 1 ? title : QStringLiteral("Foto %1").arg(i), i == 1 ? "1" : "NULL");
        openDiary(sql);
        const QString pdf = pdfPath(QStringLiteral("longtitle"));
        int pages = 0;
        const QString page = lastPageOfQuietRun({3}, pdf, &pages);
        QVERIFY(!page.isEmpty());
        const QString simple = page.simplified();
        QVERIFY2(simple.contains(numberLine), qPrintable(page));
        QVERIFY2(simple.contains(QStringLiteral("FOTODOKUMENTATION_BEWEHRUNGSABNAHME_")), qPrintable(page));
        for (int i = 1; i <= photos; ++i) {
            const QDate day(2015, 3, i);
            const QString date =
                QStringLiteral("Datum: %1, %2")
                    .arg(QLocale().dayName(day.dayOfWeek()), QLocale().toString(day, QLocale::ShortFormat));
            QVERIFY2(simple.contains(date), qPrintable(date + QStringLiteral("\n---\n") + page));
        }
        QVERIFY2(simple.contains(QStringLiteral("Firma: Bau GmbH")), qPrintable(page));
        QList<printtest::PdfWord> words;
        for (const printtest::PdfWord &w : printtest::pdfWords(pdf))
            if (w.page == pages)
                words << w;
        QCOMPARE(printtest::overlappingWords(words), QStringList());
        const double footer = printtest::footerTops(printtest::pdfWords(pdf), pages).value(pages);
        for (const printtest::PdfWord &w : qAsConst(words))
            QVERIFY2(w.box.right() < 595.0 - 10 && (w.box.bottom() < footer || w.box.top() >= footer),
                     qPrintable(w.text));
    }

    // Photo pages as a diary brings them: photos of every shape, a long firm name, titles and
    // comments (or defect texts) longer than any caption box. Every caption word stands inside
    // the body, every caption shows its number line, its date and its firm (a defect photo under
    // a portrait also its title), and every caption that is cut ends in "usw...".
    void photoCaptionsStayInTheBody_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<QString>("firm");
        QTest::addColumn<int>("cuts"); // captions cut short
        const QSize landscape(40, 30), wide(48, 30), panorama(90, 20), portrait(30, 40), tall(20, 90);
        const QString longFirm = QStringLiteral("Arbeitsgemeinschaft Kindertagesstätte Sonnenschein "
                                                "Erweiterungsneubau Nordflügel und Sanierung des Altbaus im "
                                                "Südflügel mit Außenanlagen, Los 3 Rohbau und Technische "
                                                "Gebäudeausrüstung GmbH & Co. KG");
        QTest::newRow("4:3 then 16:10") << 1 << QList<QSize>{landscape, wide, wide} << "Bau GmbH" << 3;
        QTest::newRow("a panorama second") << 1 << QList<QSize>{landscape, panorama} << longFirm << 2;
        QTest::newRow("long firm in the grid")
            << 1 << QList<QSize>{portrait, portrait, portrait, portrait} << longFirm << 4;
        QTest::newRow("400x1800 in the grid") << 1 << QList<QSize>{tall, portrait, portrait, portrait} << longFirm << 4;
        QTest::newRow("400x1800 beside a free cell") << 1 << QList<QSize>{portrait, portrait, tall} << longFirm << 3;
        QTest::newRow("400x1800 alone") << 1 << QList<QSize>{tall} << longFirm << 0; // the page has room for all
        QTest::newRow("defect photos in the grid")
            << 2 << QList<QSize>{portrait, portrait, portrait, portrait} << longFirm << 4;
        QTest::newRow("defect photos beside a landscape") << 2 << QList<QSize>{landscape, wide, wide} << longFirm << 3;
    }
    void photoCaptionsStayInTheBody()
    {
        QFETCH(int, type);
        QFETCH(QList<QSize>, sizes);
        QFETCH(QString, firm);
        QFETCH(int, cuts);
        const QString longText = QStringLiteral("Bauablauf im Achsbereich mit Nacharbeiten ").repeated(30).trimmed();
        QString sql = QStringLiteral("UPDATE company SET company='%1' WHERE id=1;"
                                     "INSERT INTO entry_progress VALUES (97, 2, 4, 'Riss %2', 1, NULL, '', '', 1, 1);")
                          .arg(firm, longText);
        for (int i = 0; i < sizes.size(); ++i) {
            const QSize size = sizes.at(i);
            const QString file = writeJpeg(m_dir.filePath(QStringLiteral("shape%1.jpg").arg(i + 1)), size.width(),
                                           size.height(), Qt::darkGreen);
            sql += imageRowSql(i + 1, file, size.width(), size.height()) +
                   QStringLiteral("INSERT INTO entry_photo VALUES (%1, 2, %1, %2, %1, 'Foto %1 der Fassade', '%3', 1, "
                                  "'2015-03-02', 97);")
                       .arg(i + 1)
                       .arg(type)
                       .arg(longText);
        }
        openDiary(sql);
        const QString pdf = pdfPath(QStringLiteral("shapes"));
        int pages = 0;
        // Each caption is wrapped once in each width a page tries for it, not again for every
        // measure of it and for its drawing.
        QHash<QPair<QString, int>, int> wraps;
        CMfPrintoutReport::setCaptionWrapObserver(
            [&wraps](const QString &caption, int width) { ++wraps[qMakePair(caption, width)]; });
        const bool printed = !lastPageOfQuietRun({2}, pdf, &pages).isEmpty();
        CMfPrintoutReport::setCaptionWrapObserver(nullptr);
        QVERIFY(printed);
        const int n = sizes.size();
        // In reading order each caption box is a block of its own, its wrapped lines together.
        const QString text = printtest::pdfText(pdf, pages, printtest::TextOrder::Reading).simplified();
        const QString category = type == 2 ? QStringLiteral("Mängel") : QStringLiteral("Leistungsstand");
        QStringList faults;
        QSet<QString> wrapped;
        for (auto it = wraps.cbegin(); it != wraps.cend(); ++it) {
            wrapped << it.key().first;
            if (it.value() > 1)
                faults << QStringLiteral("wrapped %1 times in %2: %3")
                              .arg(it.value())
                              .arg(it.key().second)
                              .arg(it.key().first.left(40));
        }
        if (wrapped.size() != n)
            faults << QStringLiteral("%1 captions wrapped").arg(wrapped.size());
        for (int k = 1; k <= n; ++k) {
            const QString number = QStringLiteral("Bild %1 von %2 von %3").arg(k).arg(n).arg(category);
            if (!text.contains(number))
                faults << number;
            if (type == 2 && n == 4 && !text.contains(QStringLiteral("Fototitel: Foto %1 der Fassade").arg(k)))
                faults << QStringLiteral("title %1").arg(k);
        }
        const auto expectCount = [&](const QString &what, int count) {
            if (text.count(what) != count)
                faults << QStringLiteral("%1 %2 times").arg(what).arg(text.count(what));
        };
        expectCount(QStringLiteral("Datum: Montag, 02.03.15"), n);
        expectCount(QStringLiteral("Firma: "), n);
        expectCount(QStringLiteral("usw..."), cuts);
        // Inside the body: between the margins and above the footer.
        const double perMm = 72.0 / 25.4;
        const double left = CMfConfig::instance()->leftMargin * perMm - 1;
        const double right = 595.276 - CMfConfig::instance()->rightMargin * perMm + 1;
        const QList<printtest::PdfWord> all = printtest::pdfWords(pdf);
        const double footer = printtest::footerTops(all, pages).value(pages);
        QList<printtest::PdfWord> words;
        for (const printtest::PdfWord &w : all) {
            if (w.page != pages)
                continue;
            words << w;
            if (w.box.left() < left || w.box.right() > right || (w.box.top() < footer && w.box.bottom() > footer))
                faults << QStringLiteral("%1 at %2..%3").arg(w.text).arg(w.box.left()).arg(w.box.right());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; ")) + QStringLiteral("\n---\n") + text));
        QCOMPARE(printtest::overlappingWords(words), QStringList());
    }

    // A caption far longer than any box (an imported title of 20000 characters without a blank)
    // is printed as far as its box goes, ending in "usw...", in a few seconds.
    void endlessWordInPhotoCaption()
    {
        const QString file = writeJpeg(m_dir.filePath(QStringLiteral("endless.jpg")), 400, 300, Qt::darkGreen);
        openDiary(imageRowSql(1, file, 400, 300) +
                  QStringLiteral("INSERT INTO entry_photo VALUES (1, 2, 1, 1, 1, '%1', 'Kommentar', 1, '2015-03-02', "
                                 "NULL);")
                      .arg(QString(QLatin1Char('q')).repeated(20000)));
        const QString pdf = pdfPath(QStringLiteral("endless"));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(printPdf({2}, pdf));
        QVERIFY2(timer.elapsed() < 20000, qPrintable(QStringLiteral("took %1 ms").arg(timer.elapsed())));
        QVERIFY(m_prompt->messages().isEmpty());
        const QString page = printtest::pdfText(pdf, printtest::pdfPageCount(pdf)).simplified();
        QVERIFY2(page.contains(QStringLiteral("Fototitel:")), qPrintable(page));
        QVERIFY2(page.contains(QStringLiteral("usw...")), qPrintable(page));
        for (const printtest::PdfWord &w : printtest::pdfWords(pdf))
            QVERIFY2(w.box.right() < 595.0 - 10, qPrintable(w.text));
    }

    // Printing many reports whose sections need a smaller font: one box for the run names the
    // sections of each report.
    void fontWarningOncePerSection()
    {
        const QString word = QString(QLatin1Char('q')).repeated(300);
        QString sql;
        for (int entry = 1; entry <= 3; ++entry)
            sql += QStringLiteral("INSERT INTO entry_progress VALUES (%1, %2, 4, '%3', 1, '2015-04-01', '', '', 5, 0);"
                                  "INSERT INTO entry_progress VALUES (%4, %2, 2, '%3', 1, '2015-04-01', '', '', 5, 0);")
                       .arg(90 + entry)
                       .arg(entry)
                       .arg(word)
                       .arg(80 + entry);
        openDiary(sql);
        const QString pdf = pdfPath(QStringLiteral("warnings"));
        QVERIFY(printPdf({1, 2, 3}, pdf));
        QVERIFY(m_prompt->sawTexts(
            {fontReducedText({QStringLiteral("Baubericht-Nr.: 12-MK \u2013 Mängel, "
                                             "Behinderungen"),
                              QStringLiteral("Baubericht-Nr.: 13 (Entwurf) \u2013 Mängel, Behinderungen"),
                              QStringLiteral("Baubericht-Nr.: 14 (Entwurf) \u2013 Mängel, Behinderungen")})}));
        for (const HNXMessageRequest &message : m_prompt->messages())
            QCOMPARE(message.kind, HNXMessageRequest::Warning);
        // Every report still prints both sections whole.
        QCOMPARE(printtest::pdfText(pdf).count(QLatin1Char('q')), 6 * 300);
    }

    // Data the program never writes, or that went missing: printed as far as it makes sense,
    // never a crash, a message or a broken page count.
    void badData_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("no such date or time")
            << "UPDATE entry SET inspection_date='2015-02-30', inspection_time_from='25:99', env_time='25:99' "
               "WHERE id=2; UPDATE entry SET progress='Text' WHERE id=2;"
            << QStringList{"Baubericht-Nr.: 13", "Text"} << QStringList{"Uhr", "2015"};
        QTest::newRow("deleted company")
            << "DELETE FROM company WHERE id=1; UPDATE entry_progress SET entry_id=2, date='kein Datum';"
               "UPDATE entry_photo SET entry_id=2;"
            << QStringList{"Bewehrung Decke abgenommen", "Fliese gesprungen", "Zufahrt gesperrt"}
            << QStringList{"Bau GmbH", "Beseitigung bis"};
        QTest::newRow("photo rows without pictures")
            << "INSERT INTO entry_photo VALUES (1, 2, 1, 1, 999, 'ohne Bild', '', NULL, '2015-03-02', NULL);"
               "INSERT INTO entry_photo VALUES (2, 2, 2, 7, 999, 'falsche Art', '', NULL, '2015-03-02', NULL);"
            << QStringList{"Nur Leistungsstand."} << QStringList{"siehe", "Bilder zum", "ohne Bild"};
    }
    void badData()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        openDiary(sql);
        const QString pdf = pdfPath(QStringLiteral("bad"));
        QVERIFY(printPdf({2}, pdf));
        QVERIFY2(m_prompt->messages().isEmpty(), qPrintable(m_prompt->texts().join(QLatin1Char('\n'))));
        const QString text = printtest::pdfText(pdf).simplified();
        for (const QString &fragment : expected)
            QVERIFY2(text.contains(fragment), qPrintable(fragment + QStringLiteral(" in ") + text));
        for (const QString &fragment : absent)
            QVERIFY2(!text.contains(fragment), qPrintable(fragment + QStringLiteral(" in ") + text));
        QCOMPARE(pageLines(pdf), expectedPageLines({printtest::pdfPageCount(pdf)}));
    }

    // A diary of a looser layout with NULL in every column the program reads.
    void nullsEverywhere()
    {
        QFile schema(storefixture::currentSchema());
        QVERIFY(schema.open(QIODevice::ReadOnly));
        const QString loose = QString::fromUtf8(schema.readAll()).remove(QStringLiteral(" NOT NULL"));
        const QString looseFile = m_dir.filePath(QStringLiteral("loose.sql"));
        QFile out(looseFile);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(loose.toUtf8());
        out.close();
        const QString diary = m_dir.filePath(QStringLiteral("nulls.mf2"));
        QString sql = QStringLiteral("INSERT INTO meta VALUES ('fileversion', '0.3');"
                                     "INSERT INTO meta VALUES ('timeRecordingRepair', 'done');"
                                     "INSERT INTO hnx (id, name) VALUES (1, 'Leer');"
                                     "INSERT INTO company (id) VALUES (1);"
                                     "INSERT INTO entry (id, locked, number) VALUES (1, 0, NULL);");
        for (const char *table : {"entry_attendee", "entry_workforce", "entry_progress", "entry_task", "entry_concern",
                                  "entry_telephone_notice", "entry_constructionmeasure", "entry_constructionmaterial",
                                  "entry_scheduleddelivery", "entry_equipment"})
            sql += QStringLiteral("INSERT INTO %1 (id, entry_id) VALUES (1, 1);"
                                  "INSERT INTO %1 (id, entry_id, company_id) VALUES (2, 1, 1);")
                       .arg(QLatin1String(table));
        sql += QStringLiteral("INSERT INTO entry_time_recording (id, workforce_id) VALUES (1, 1);"
                              "INSERT INTO image (id) VALUES (1);"
                              "INSERT INTO entry_photo (id, entry_id, type, photo_image_id) VALUES (1, 1, 1, 1);");
        const QString error = storefixture::build(diary, {looseFile}, sql);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        bool reportFailure = true;
        QVERIFY2(m_document->open(diary, &reportFailure), "the document layer opens a diary it made the layout of");
        const QString pdf = pdfPath(QStringLiteral("nulls"));
        QVERIFY(printPdf({1}, pdf));
        QVERIFY(printtest::pdfText(pdf).contains(QStringLiteral("Baubericht-Nr.:")));
        QCOMPARE(pageLines(pdf), expectedPageLines({printtest::pdfPageCount(pdf)}));
    }

    // No report chosen: nothing is written and nothing asked.
    void noReports()
    {
        openDiary(QString());
        const QString pdf = pdfPath(QStringLiteral("none"));
        QVERIFY(!printPdf({}, pdf));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(m_prompt->messages().isEmpty());
    }

    // A PDF that cannot be written: the user is told, and no file, whole or half, is left.
    void unwritableTarget()
    {
        openDiary(QString());
        const QString folder = m_dir.filePath(QStringLiteral("nofolder"));
        const QString pdf = folder + QStringLiteral("/Bericht.pdf");
        QVERIFY(!printPdf({1}, pdf));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!QDir(folder).exists());
        QCOMPARE(m_prompt->messages().size(), 1);
        QCOMPARE(m_prompt->messages().first().kind, HNXMessageRequest::Critical);
        QVERIFY(m_prompt->text(0).contains(QStringLiteral("Bericht.pdf")));
    }

    // A preview of several reports shows every page of each, though page numbers restart with
    // every report.
    void previewOfSeveralReports()
    {
        const QString text = QStringLiteral("Absatz %1 über den Stand der Arbeiten am Bauwerk.");
        openDiary(reportSql(10, "20", lines(L2, text)) + reportSql(11, "21", lines(3, text)) +
                  reportSql(12, "22", lines(L4, text)));
        QStringList files;
        bool allThere = true;
        QTimer watch; // the preview dialog comes up at the end of the run
        connect(&watch, &QTimer::timeout, [&] {
            auto *preview = qobject_cast<CMfPrintPreview *>(QApplication::activeModalWidget());
            if (!preview)
                return;
            files = preview->pageFiles;
            for (const QString &file : files)
                allThere = allThere && !QImage(file).isNull();
            if (!m_dir.autoRemove()) // kept to look at
                for (const QString &file : files)
                    QFile::copy(file, m_dir.filePath(QFileInfo(file).fileName()));
            preview->reject();
        });
        watch.start(20);
        CMfPrintoutReport report(nullptr, {10, 11, 12});
        report.print(CMfPrintoutReport::PrintToPreview, QString(), false, QString());
        QCOMPARE(files.size(), 7);
        QCOMPARE(QSet<QString>(files.begin(), files.end()).size(), 7);
        QVERIFY(allThere);
    }

    // While the preview of a run is open the user may go on working on the diary: the run holds
    // no statement open by then, so that even a compaction of the diary goes through.
    void previewHoldsNoStatementOpen()
    {
        openDiary(QString());
        QString vacuumError = QStringLiteral("no preview came up");
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            auto *preview = qobject_cast<CMfPrintPreview *>(QApplication::activeModalWidget());
            if (!preview)
                return;
            QSqlQuery vacuum(HNXDocument::database());
            vacuumError = vacuum.exec(QStringLiteral("VACUUM")) ? QString() : vacuum.lastError().text();
            preview->reject();
        });
        watch.start(20);
        CMfPrintoutReport report(nullptr, {1, 2, 3});
        report.print(CMfPrintoutReport::PrintToPreview, QString(), false, QString());
        QCOMPARE(vacuumError, QString());
    }

    // "All reports" counted in SQLite's work: 500 reports, each with a row in every section,
    // take as many statements and steps per report to print as 50 do.
    void allReportsCostTheSamePerReport()
    {
        const auto print = [this](int reports) {
            SqlWork::PerUnit work;
            [&] {
                openDiary(QString());
                copyReport(1, reports);
                QList<int> ids;
                for (int i = 1; i <= reports; ++i)
                    ids << CopiedFrom + i;
                const QString one = pdfPath(QStringLiteral("one.pdf"));
                QVERIFY(printPdf({ids.first()}, one));
                const QString pdf = pdfPath(QStringLiteral("all%1.pdf").arg(reports));
                SqlWork counted(HNXDocument::database());
                QVERIFY(printPdf(ids, pdf));
                work = counted.perUnit(reports);
                // Every report printed whole.
                QCOMPARE(printtest::pdfText(pdf).count(QStringLiteral("Bau GmbH")),
                         reports * printtest::pdfText(one).count(QStringLiteral("Bau GmbH")));
            }();
            return work;
        };
        const SqlWork::PerUnit small = print(50);
        const SqlWork::PerUnit large = print(500);
        QVERIFY2(SqlWork::sameCost(small, large), qPrintable(SqlWork::compared(small, large)));
    }

    // The sample diary the program installs: all its reports in one PDF, every report counting
    // its own pages, its photos on pages of their own.
    void sampleDiary()
    {
        // The build tree is laid out like an installation: bin/ beside Projekte/.
        const QString bin = qEnvironmentVariableIsSet("HNX_BIN_DIR")
                                ? qEnvironmentVariable("HNX_BIN_DIR")
                                : QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
        const QString sample = bin + QStringLiteral("/../Projekte/Musterprojekt.mf2");
        QVERIFY2(QFile::exists(sample), qPrintable(QStringLiteral("the build installs its sample diary as ") + sample));
        const QString copy = m_dir.filePath(QStringLiteral("Musterprojekt.mf2"));
        QFile::remove(copy);
        QVERIFY(QFile::copy(sample, copy));
        bool reportFailure = true;
        QVERIFY(m_document->open(copy, &reportFailure));
        QList<int> ids;
        QSqlQuery query(HNXDocument::database());
        QVERIFY(query.exec(QStringLiteral("SELECT id FROM entry ORDER BY number")));
        while (query.next())
            ids << query.value(0).toInt();
        QVERIFY(!ids.isEmpty());
        const QString pdf = pdfPath(QStringLiteral("Musterprojekt"));
        QVERIFY(printPdf(ids, pdf));
        QVERIFY2(m_prompt->messages().isEmpty(), qPrintable(m_prompt->texts().join(QLatin1Char('\n'))));
        const QStringList lines = pageLines(pdf);
        QCOMPARE(lines.size(), printtest::pdfPageCount(pdf));
        int reports = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList parts = lines.at(i).split(QLatin1Char('/'));
            QCOMPARE(parts.size(), 2);
            if (parts.first() == QLatin1String("1"))
                ++reports;
            if (i + 1 < lines.size() && lines.at(i + 1).startsWith(QLatin1String("1/")))
                QCOMPARE(parts.first(), parts.last()); // a report's last page
        }
        QCOMPARE(reports, ids.size());
    }

    // --- every line of every item ------------------------------------------------------------

    // Items of 3 to 40 words in one column section of report 3 (or, for the table "entry", in its
    // progress text, each item a firm's name and its paragraphs), each paragraph ending in a mark
    // found once in the whole diary ("ZM1234"), so that a line lost, doubled or skipped at a page
    // break shows as a mark missing or twice. An item of 20 words or more is paragraphs of 7 to 13
    // words, so that items run from one page onto the next. Each item names its own firm, whose name wraps
    // in its column.
    static QString columnItemsSql(const QString &table, int type, QStringList *marks, QStringList *itemMarks)
    {
        static const QStringList base{"Bewehrung", "und",      "Schalung", "der",         "Betonage",
                                      "Abnahme",   "Gründung", "müssen",   "Gerüstlagen", "geändert",
                                      "werden",    "außerdem", "Decke",    "im"};
        QString sql = QStringLiteral("UPDATE entry SET print_telephone_notice=1 WHERE id=3;\n");
        int serial = 1000;
        QStringList progress;
        const auto paragraph = [&](int count, QStringList *item) {
            QStringList words;
            for (int k = 1; k < count; ++k)
                words << base.at((serial + k * 3) % base.size());
            const QString mark = QStringLiteral("ZM%1").arg(serial++);
            *marks << mark;
            *item << mark;
            return (words << mark).join(QLatin1Char(' '));
        };
        for (int n = 3; n <= 40; ++n) {
            const int id = 100 + n;
            QStringList item;
            const QString firm = paragraph(1 + n % 3, &item) + QStringLiteral(" GmbH & Co. KG");
            sql += QStringLiteral("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                                  "city, telephone, telefax, mobile, email, pos) VALUES (%1, 2, '', '', '', '%2', "
                                  "'', '', '', '', '', '', '', %1);\n")
                       .arg(id)
                       .arg(firm);
            QStringList paragraphs;
            const int parts = n < 20 ? 1 : n / 7;
            for (int k = 0; k < parts; ++k)
                paragraphs << paragraph(n * (k + 1) / parts - n * k / parts, &item);
            const QString text = paragraphs.join(QLatin1Char('\n'));
            if (table == QLatin1String("entry"))
                progress << firm << text; // one text section: each item a run of paragraphs
            else if (table == QLatin1String("entry_progress"))
                sql += QStringLiteral("INSERT INTO entry_progress VALUES (%1, 3, %2, '%3', %1, '2015-03-20', '', '', "
                                      "%1, 0);\n")
                           .arg(id)
                           .arg(type)
                           .arg(text);
            else if (table == QLatin1String("entry_task"))
                sql += QStringLiteral("INSERT INTO entry_task VALUES (%1, 3, %2, '%3', %1, %1);\n")
                           .arg(id)
                           .arg(type)
                           .arg(text);
            else if (table == QLatin1String("entry_attendee"))
                sql += QStringLiteral("INSERT INTO entry_attendee VALUES (%1, 3, %1, '%2', %1);\n").arg(id).arg(text);
            else
                sql += QStringLiteral("INSERT INTO entry_telephone_notice VALUES (%1, 3, '%2', %1, '10:15', %1);\n")
                           .arg(id)
                           .arg(text);
            *itemMarks << item.join(QLatin1Char(' '));
        }
        if (!progress.isEmpty())
            sql += QStringLiteral("UPDATE entry SET progress='%1' WHERE id=3;\n").arg(progress.join(QLatin1Char('\n')));
        return sql;
    }

    // Printed in German and English: every word of every item once, in every column section, also
    // where an item runs from one page onto the next (there it goes on with its next line).
    void everyLineOfEveryItem_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("language");
        const auto row = [&](const char *name, const char *table, int type, const char *language) {
            QTest::addRow("%s %s", name, language) << table << type << language;
        };
        row("defects", "entry_progress", 4, "de");
        row("delays", "entry_progress", 1, "de");
        row("acceptances", "entry_progress", 3, "de");
        row("directives", "entry_task", 1, "de");
        row("additional services", "entry_task", 2, "de");
        row("attendees", "entry_attendee", 0, "de");
        row("phone notes", "entry_telephone_notice", 0, "de");
        row("progress text", "entry", 0, "de");
        row("defects", "entry_progress", 4, "en");
        row("attendees", "entry_attendee", 0, "en");
    }
    void everyLineOfEveryItem()
    {
        QFETCH(QString, table);
        QFETCH(int, type);
        QFETCH(QString, language);
        QStringList marks, items;
        openDiary(columnItemsSql(table, type, &marks, &items));
        std::unique_ptr<English> english;
        if (language == QLatin1String("en")) {
            english.reset(new English);
            QVERIFY(english->loaded);
        }
        const QString pdf = pdfPath(QStringLiteral("items_") + table);
        QVERIFY(printPdf({3}, pdf));
        english.reset();
        QVERIFY2(m_prompt->messages().isEmpty(), qPrintable(m_prompt->texts().join(QLatin1Char('\n'))));
        const int pages = printtest::pdfPageCount(pdf);
        QVERIFY(pages > 1);
        const QList<printtest::PdfWord> found = printtest::pdfWords(pdf);
        const QVector<double> footers = printtest::footerTops(found, pages);
        QHash<QString, int> count;
        QHash<QString, printtest::PdfWord> where;
        for (const printtest::PdfWord &word : found) {
            ++count[word.text];
            where[word.text] = word;
        }
        QStringList faults;
        for (const QString &mark : qAsConst(marks)) {
            if (count.value(mark) != 1)
                faults << QStringLiteral("%1 printed %2 times").arg(mark).arg(count.value(mark));
            else if (where[mark].box.bottom() > footers.value(where[mark].page))
                faults << QStringLiteral("%1 runs into the footer").arg(mark);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // The paragraphs of an item follow each other, from one page onto the next; some items
        // do cross a page, so the page breaks are tested, not avoided.
        int crossing = 0;
        for (const QString &item : qAsConst(items)) {
            const QStringList list = item.split(QLatin1Char(' ')).mid(1); // the firm stands beside them
            for (int k = 1; k < list.size(); ++k) {
                const printtest::PdfWord &a = where[list.at(k - 1)], &b = where[list.at(k)];
                QVERIFY2(a.page < b.page || (a.page == b.page && a.box.top() < b.box.top()), qPrintable(b.text));
                crossing += a.page < b.page ? 1 : 0;
            }
        }
        QVERIFY2(crossing > 0, qPrintable(QString::number(pages)));
    }

    // --- the two-line rules -------------------------------------------------------------------

    // Measured on a page picture at 150 dots per inch: a block must leave at least two lines at
    // the foot of a page and bring at least two to the head of the next.
    void twoLinesStayTogether()
    {
        openDiary(QString());
        CMfPrintoutReport report(nullptr, {1});
        report.currentEntryId = 1;
        QImage page(1240, 1754, QImage::Format_RGB32);
        page.setDotsPerMeterX(5906);
        page.setDotsPerMeterY(5906);
        QPainter painter(&page);
        painter.setFont(report.bodyFont);
        const int h = report.lineRect(&painter, QStringLiteral("Xy")).height();
        report.lineHeight = h;
        report.bodyTop = 100;
        report.bodyBottom = 100 + 20 * h - 1; // twenty lines a page
        report.bodyWidth = 1000;
        report.leftMargin = 100;
        report.drawPass = false;
        const QFont font = report.bodyFont;
        const auto block = [](int lines) {
            QList<TextCell> cells;
            for (int i = 0; i < lines; ++i)
                cells << TextCell(QStringLiteral("Zeile %1").arg(i + 1));
            return cells;
        };
        // Five entries of which exactly one fits above the foot: start on the next page.
        const int oneLeft = report.bodyBottom - h - h / 2;
        QVERIFY(report.startOverflows(&painter, font, QPoint(100, oneLeft), 800, block(5)));
        QVERIFY(!report.startOverflows(&painter, font, QPoint(100, oneLeft - h), 800, block(5)));
        QVERIFY(!report.startOverflows(&painter, font, QPoint(100, oneLeft), 800, {}));

        // Six lines from where five fit: the last page would get one, so the page ends after four.
        const int fiveLeft = report.bodyBottom - 5 * h + 1;
        QCOMPARE(report.widowBreakLine(&painter, font, QPoint(100, fiveLeft), 800, block(6)), 4);
        QCOMPARE(report.widowBreakLine(&painter, font, QPoint(100, fiveLeft), 800, block(7)), -1);
        QCOMPARE(report.widowBreakLine(&painter, font, QPoint(100, report.bodyTop), 800, block(3)), -1);
        QCOMPARE(report.widowBreakLine(&painter, font, QPoint(100, report.bodyTop), 800, block(1)), 0);
        QCOMPARE(report.pageNumber, 0); // the simulation leaves the pages as they were
        QCOMPARE(report.yPos, 0);

        // drawCells breaks after the given line count and counts the page in the measuring pass.
        report.pageNumber = 1;
        const int end = report.drawCells(&painter, font, QPoint(100, fiveLeft), 800, block(6), 4, 0x1421, false);
        QCOMPARE(report.pageNumber, 2);
        QCOMPARE(end, report.yPos + 2 * h);
        // A break count of 0 or -1 never forces a break.
        report.pageNumber = 1;
        report.drawCells(&painter, font, QPoint(100, report.bodyTop), 800, block(3), 0, 0x1421, false);
        report.drawCells(&painter, font, QPoint(100, report.bodyTop), 800, block(3), -1, 0x1421, false);
        QCOMPARE(report.pageNumber, 1);
    }

    // A heading wider than the heading column is set smaller, down to 6 points; a word too wide
    // even then is broken at the column's edge with a hyphen. Measured on a page picture at 150
    // dots per inch, the heading column as wide as on A4 paper.
    void headingFitsItsColumn_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("hyphenated");
        QTest::newRow("concerns") << "Bedenkenanmeldungen:" << false;
        QTest::newRow("fits") << "Mängel:" << false;
        QTest::newRow("a word too long for any size") << QString(QLatin1Char('W')).repeated(60) + ":" << true;
    }
    void headingFitsItsColumn()
    {
        QFETCH(QString, heading);
        QFETCH(bool, hyphenated);
        openDiary(QString());
        CMfPrintoutReport report(nullptr, {1});
        QImage page(1240, 1754, QImage::Format_RGB32);
        page.setDotsPerMeterX(5906);
        page.setDotsPerMeterY(5906);
        QPainter painter(&page);
        report.headingWidth = 210; // a fifth of the body of an A4 page
        const QList<TextCell> fitted = report.fittedHeading(&painter, {TextCell(heading)});
        QCOMPARE(fitted.size(), 1);
        const TextCell &cell = fitted.first();
        const QFont font = cell.ownFont ? cell.font : report.boldFont;
        QVERIFY(font.pointSizeF() >= 6.0);
        QCOMPARE(cell.ownFont, font.pointSizeF() < report.boldFont.pointSizeF());
        painter.setFont(font);
        const QStringList lines = cell.text.split(QLatin1Char(' '));
        for (const QString &line : lines)
            QVERIFY2(report.lineRect(&painter, line).width() <= report.headingWidth, qPrintable(line));
        QCOMPARE(lines.size() > 1, hyphenated);
        QString joined;
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines.at(i).endsWith(QLatin1Char('-')), i + 1 < lines.size());
            joined += i + 1 < lines.size() ? lines.at(i).chopped(1) : lines.at(i);
        }
        QCOMPARE(joined, heading);
    }

    // Empty sections: with the project's switch every heading stands, with a line before each
    // of the groups 2 to 9 (telephone and other notes only when the report prints them);
    // without it only the groups that printed are set off, and an empty report has no line.
    void emptySections_data()
    {
        QTest::addColumn<int>("displayEmpty");
        QTest::addColumn<QString>("weather");
        QTest::addColumn<int>("lines");
        QTest::newRow("shown") << 1 << "Regen" << 8;
        QTest::newRow("left out") << 0 << "Regen" << 1;
        QTest::newRow("nothing at all") << 0 << "" << 0;
    }
    void emptySections()
    {
        QFETCH(int, displayEmpty);
        QFETCH(QString, weather);
        QFETCH(int, lines);
        openDiary(QStringLiteral("UPDATE hnx SET display_empty_categories=%1; UPDATE entry SET env_weather1='%2';")
                      .arg(displayEmpty)
                      .arg(weather));
        const QString pdf = pdfPath(QStringLiteral("empty%1").arg(lines));
        QVERIFY(printPdf({3}, pdf));
        QCOMPARE(printtest::pdfPageCount(pdf), 1);
        const QString text = printtest::pdfText(pdf).simplified();
        const QStringList headings{"Anwesende:",      "Bau-Besetzung:",
                                   "Leistungsstand:", "Abnahmen:",
                                   "Mängel:",         "Verzüge:",
                                   "Behinderungen:",  "Weisungen:",
                                   "Eingriffe in",    "Zusatzleistungen:",
                                   "Prüfungen /",     "Baustoffe:",
                                   "Probekörper:",    "Pläne und Dokumente:",
                                   "Geräte und"};
        for (const QString &heading : headings)
            QCOMPARE(text.contains(heading), displayEmpty == 1);
        QCOMPARE(text.contains(QStringLiteral("Wetter: Regen")), !weather.isEmpty());
        QVERIFY(!text.contains(QStringLiteral("Telefonnotizen:")));
        QVERIFY(!text.contains(QStringLiteral("Sonstige Notizen:")));

        // Lines across the whole body (the separators between groups) in the page at 150 dpi.
        const QImage page = printtest::pdfPageImage(pdf, 1, 150).convertToFormat(QImage::Format_Grayscale8);
        QVERIFY(!page.isNull());
        int found = 0;
        bool inLine = false;
        for (int y = 0; y < page.height(); ++y) {
            const uchar *row = page.constScanLine(y);
            int run = 0, longest = 0;
            for (int x = 0; x < page.width(); ++x) {
                run = row[x] < 128 ? run + 1 : 0;
                longest = qMax(longest, run);
            }
            const bool across = longest > page.width() * 3 / 4;
            if (across && !inLine)
                ++found;
            inLine = across;
        }
        QCOMPARE(found, lines);
    }

    // A printout for the PDF viewer that cannot be written opens nothing: the user is told.
    void failedViewerRunOpensNothing()
    {
        openDiary(QString());
        const QString path = CMfPrintoutReport::viewerPdfPath();
        QFile::remove(path);
        QVERIFY(QDir().mkpath(path + QStringLiteral("/blockiert"))); // a folder where the file should go
        RecordingDesktop desktop;
        {
            CMfPrintoutReport report(nullptr, {1});
            report.print(CMfPrintoutReport::PrintViaPdfViewer, QString(), true, QString());
            QVERIFY(!report.lastRunSucceeded());
        }
        QTest::qWait(300);
        QVERIFY(desktop.requests.isEmpty());
        QVERIFY(!m_prompt->messages().isEmpty());
        QVERIFY(m_prompt->title(0).contains(QStringLiteral("Dateifehler")));
        QVERIFY(QDir(path).removeRecursively());

        CMfPrintoutReport report(nullptr, {1});
        report.print(CMfPrintoutReport::PrintViaPdfViewer, QString(), true, QString());
        QTRY_COMPARE_WITH_TIMEOUT(desktop.requests.size(), 1, hnxtest::hangGuard());
        QCOMPARE(desktop.requests.first().url.toLocalFile(), path);
    }
};

HNX_TEST_MAIN(TestReportPrint)
#include "tst_reportprint.moc"
