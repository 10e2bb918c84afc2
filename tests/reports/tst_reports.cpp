/*
 * Drives the report templates from end to end: a template file is chosen or taken from the
 * program's folder, its queries run on the open diary, and the printed PDF is read back as text,
 * words or pictures. Most tests trigger the main window's own commands, with dialogs answered by
 * scripts set up beforehand, while the layout and language tests run HNXReport directly. The tests
 * share one window and one diary, filled in initTestCase with a project row, two companies and a
 * person. Their exact names are expected later in the printed sheets, so a test that changes the
 * diary or the report folder has to put the old values back. Queries that are broken, endless or
 * writing must end in a message, with the diary unchanged and still writable.
 */
#include "cmfprintout.h"
#include "cmfprintpreview.h"
#include "hnxdocument.h"
#include "hnxmainwindow.h"
#include "hnxprojectdatawidget.h"
#include "hnxreport.h"
#include "hnxsettingkeys.h"
#include "hnxsettingsfile.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"
#include "printtestutil.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>

// Report templates: the project data sheet shipped with the program and own templates, run from
// the main window's commands over the open diary.
class TestReports : public QObject
{
    Q_OBJECT
private:
    // Looks the action up by its object name. The callers use the pointer at once, so a renamed
    // action ends the run with a crash instead of a failed check.
    QAction *action(const char *name) { return m_window->findChild<QAction *>(QLatin1String(name)); }

    // Gives the first column of the first row as text. A statement without rows gives an empty
    // string, which is why the tests compare an UPDATE with QString() to see that it worked; a
    // database error comes back as text starting with "ERROR ", so the same comparison fails and
    // shows the reason.
    static QString sql(const QString &statement, const QVariantList &values = {})
    {
        // The query runs on the diary's own connection, the one the program uses, so settings left
        // behind by a report show up here too.
        QSqlQuery query(HNXDocument::database());
        query.prepare(statement);
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec())
            return QStringLiteral("ERROR ") + query.lastError().text();
        return query.next() ? query.value(0).toString() : QString();
    }

    // Inserts one address and returns its id, read back as the highest id in the table. That holds
    // as long as new rows get rising ids and nothing else inserts in between.
    static int addCompany(int category, const QString &company, const QString &lastName, const QString &phone)
    {
        // The four placeholders stand in column order: category, last name, company, telephone.
        // The value list below has to keep that order, which differs from the order of the
        // parameters' use elsewhere only in that the last name comes before the company.
        sql(QStringLiteral("INSERT INTO company (category, type, firstname, lastname, company, street, plz, city, "
                           "telephone, telefax, mobile, email, pos) VALUES (?, 'Rohbau', 'Eva', ?, ?, 'Hafenweg 3', "
                           "'28195', 'Bremen', ?, '', '', 'info@example.org', 1)"),
            {category, lastName, company, phone});
        return sql(QStringLiteral("SELECT max(id) FROM company")).toInt();
    }

    // The file is flushed and closed when the QFile goes out of scope, so the returned path can be
    // read right away. The caller has to keep the directory object alive, because QTemporaryDir
    // removes the folder with it.
    static QString writeTemplate(const QTemporaryDir &dir, const QString &name, const QByteArray &xml)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(xml);
        return path;
    }

    // A template with one query, listing its rows.
    static QByteArray listTemplate(const QString &query)
    {
        // Escaping keeps the XML well-formed when a query holds a comparison: "x < 100" is stored
        // as "x &lt; 100" and read back unchanged by the parser. The band prints ${name}, so a
        // query meant to show something has to call its column "name".
        return QStringLiteral("<report><query name=\"q\">%1</query>"
                              "<detail query=\"q\"><band height=\"6\"><text width=\"100\" height=\"5\">${name}</text>"
                              "</band></detail></report>")
            .arg(query.toHtmlEscaped())
            .toUtf8();
    }

    // Prints through the scripted print dialog into a PDF; returns the PDF path or "" when the
    // dialog did not come.
    QString printToPdf(const std::function<void()> &command)
    {
        // The counter gives each call its own file name, such as printer-1.pdf and then
        // printer-2.pdf, so an earlier print is not mistaken for the current one.
        const QString file = m_dir.filePath(QStringLiteral("printer-%1.pdf").arg(++m_printed));
        bool asked = false;
        // Takes the place of the print dialog. The resolution is noted before the switch to PDF,
        // so it is the value the program gave the printer and not one changed by the new output
        // format.
        CMfPrintout::setPrintDialogHandler([&](QPrinter *printer) {
            asked = true;
            m_printResolution = printer->resolution();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file);
            return true;
        });
        command();
        // The handler refers to local variables of this function, so it has to be taken out before
        // returning; a later print would otherwise write to variables that no longer exist.
        CMfPrintout::setPrintDialogHandler({});
        // A path only says that the dialog came. Callers that expect a printout read the file
        // afterwards to see what is in it.
        return asked ? file : QString();
    }

    // The own template of that path, chosen for printing, is refused within the time with
    // "Fehler bei Berichtsvorlage" and the reason; nothing is printed.
    void refusedWithin(const QString &path, const QString &reason, int milliseconds)
    {
        // The answer is scripted before the command is triggered, since the command asks for the
        // file while trigger() is still running.
        ScriptedPrompt prompt;
        prompt.answerFile("Berichtsvorlage auswählen", path);
        QElapsedTimer timer;
        timer.start();
        const QString pdf = printToPdf([this] { action("actionEigene_Berichte")->trigger(); });
        // The time is looked at after the command has returned, so the limit does not break off a
        // hanging command, it only reports one that came back too late. A failed check here leaves
        // just this helper; the calling test goes on with its next line.
        QVERIFY2(timer.elapsed() < milliseconds, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(pdf.isEmpty());
        // One message means the error alone: the choice of the template file is recorded apart, in
        // fileRequests(), and does not count here.
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QString("Fehler bei Berichtsvorlage"));
        QVERIFY2(prompt.text(0).contains(reason), qPrintable(prompt.text(0)));
    }

private slots:
    // Builds the state the tests share. Qt Test runs it once before the others and skips them when
    // a check in it fails.
    void initTestCase()
    {
        printtest::registerTestFonts();
        m_window = std::make_unique<HNXMainWindow>();
        // The global pointer does not own the window, m_window does; cleanupTestCase has to clear
        // both.
        g_mainWindow = m_window.get();
        QVERIFY(m_window->currentDocumentObject()->isValid());
        // The templates the build put into the program's folder (the tests run from another one).
        HNXSettingKeys::stdReportDir.setValue(qEnvironmentVariable("HNX_BIN_DIR") + "/reports");
        QVERIFY(QFileInfo(HNXSettingKeys::stdReportDir.toString() + "/ProjectDataReport.xml").isFile());

        // The order matters: queries that sort category 2 by id expect Hafenbau Nord first and
        // Elektro Weser second. The person has category 1 and so stays out of the lists of
        // companies.
        m_companyA = addCompany(2, "Hafenbau Nord GmbH", "Ostermann", "0421 11 22 33");
        m_companyB = addCompany(2, "Elektro Weser KG", "Lindqvist", "0421 98 76");
        m_person = addCompany(1, "Planungsbüro Kranich", "Kranich", "");
        // Two of the show flags are 0 on purpose: the left headline and the third address, which
        // is the person. Both hold words that appear nowhere else in the project data, so a sheet
        // that ignores the flags is noticed by searching for them.
        QCOMPARE(sql("UPDATE hnx SET name = 'Neubau Kita Sonnenweg', projectnumber = 'P-2026-17', "
                     "headline_left = 'Kopf links unsichtbar', projectaddress = 'Sonnenweg 12\n28195 Bremen', "
                     "show_projectname = 1, show_projectnumber = 1, show_headleft = 0, show_projectaddress = 1, "
                     "address1 = ?, show_address1 = 1, address2 = ?, show_address2 = 1, address3 = ?, "
                     "show_address3 = 0 WHERE id = 1",
                     {m_companyA, m_companyB, m_person}),
                 QString());
        // The UPDATE went past the model straight into the database, so the model has to read the
        // row again before the project data window is filled from the document.
        m_window->currentDocumentObject()->modelHnx()->select();
        // The project data window shows what is stored, as after opening the diary.
        m_window->projectData()->slotDocumentOpened(m_window->currentDocumentObject());
    }

    void cleanupTestCase()
    {
        // The global pointer is cleared first, so that code running while the window is being
        // destroyed does not find it there.
        g_mainWindow = nullptr;
        m_window.reset();
    }

    void commandsOffered()
    {
        QVERIFY(action("actionProjektdatenblatt")->isEnabled());
        QVERIFY(action("actionEigene_Berichte")->isEnabled());
        // The designer is not part of the program: hidden and disabled.
        QVERIFY(!action("actionBerichte_bearbeiten")->isVisible());
        // Checked apart from visibility, because a hidden action could still be triggered by code
        // if it were enabled.
        QVERIFY(!action("actionBerichte_bearbeiten")->isEnabled());
    }

    // "Projektdatenblatt" as PDF: the shipped template prints what the project data window chose,
    // under the suggested name, and opens the file.
    void projectDataSheetPdf_data()
    {
        // "typed" is the name entered in the file dialog and "written" the file expected on disk.
        // "Blatt" gets the suffix added, while "Blatt.PDF" is recognised despite its capitals and
        // does not become "Blatt.PDF.pdf".
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "Blatt"
                                   << "Blatt.pdf";
        QTest::newRow("capital suffix kept") << "Blatt.PDF"
                                             << "Blatt.PDF";
    }

    void projectDataSheetPdf()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir out;
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        prompt.answer("Ausgabe wählen", 0); // "PDF"
        prompt.answerFile("Speichern als PDF-Dokument", out.filePath(typed));
        // Without a remembered folder at the start, the check further down shows that this very
        // command stored it.
        HNXSettingKeys::stdProjectDataPDFDir.remove();
        action("actionProjektdatenblatt")->trigger();

        QCOMPARE(prompt.fileRequests().size(), 1);
        const HNXFileRequest &request = prompt.fileRequests().first();
        QCOMPARE(request.caption, QString("Speichern als PDF-Dokument"));
        QCOMPARE(request.filter, QString("Pdf files (*.pdf)"));
        // Only the end of the suggested path is compared, since the folder in front depends on the
        // machine. The name is made of the project's name and the title of the sheet.
        QVERIFY2(request.directory.endsWith("/Neubau Kita Sonnenweg - Projektdatenblatt.pdf"),
                 qPrintable(request.directory));
        const QString pdf = out.filePath(written);
        QVERIFY(QFileInfo(pdf).isFile());
        // The recorder notes the request to open the file, so the test can check that there was
        // exactly one and that it names the file with the suffix as written, not as typed.
        QCOMPARE(desktop.requests.size(), 1);
        QCOMPARE(desktop.requests.first().url.toLocalFile(), pdf);
        QCOMPARE(HNXSettingKeys::stdProjectDataPDFDir.toString(), QFileInfo(pdf).absolutePath());

        const QString text = printtest::pdfText(pdf);
        // These words cover the different sources of the sheet: fixed labels, the project row,
        // both addresses switched on, a label joined with its value in the telephone line, and the
        // page numbering.
        for (const char *expected : {"Projektdatenblatt", "Neubau Kita Sonnenweg", "P-2026-17", "Sonnenweg 12",
                                     "Projektbeteiligte", "Adresse 1", "Hafenbau Nord GmbH", "Ostermann",
                                     "Telefon: 0421 11 22 33", "Adresse 2", "Elektro Weser KG", "Seite 1 von 1"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // Switched off in the project data window: not printed.
        QVERIFY(!text.contains("Kopf links unsichtbar"));
        // The person's last name and firm both contain this word, so one search covers either of
        // them being printed.
        QVERIFY(!text.contains("Kranich"));
        QCOMPARE(printtest::pdfPageCount(pdf), 1);
        QVERIFY(printtest::pdfPageSize(pdf).contains("A4"));
        QVERIFY(prompt.messages().size() == 1); // only the output choice
    }

    // No PDF: nothing is opened and the remembered folder stays; a file that cannot be written is
    // reported.
    void projectDataSheetPdfNotWritten_data()
    {
        // "answer" is the path given in the file dialog and "message" the title of the error box
        // expected after it.
        QTest::addColumn<QString>("answer"); // empty: cancelled
        QTest::addColumn<QString>("message");
        QTest::newRow("cancelled") << ""
                                   << "";
        QTest::newRow("folder missing") << "/nicht/vorhanden/Blatt.pdf"
                                        << "Dateifehler";
    }

    void projectDataSheetPdfNotWritten()
    {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        // A known folder is stored first, so that a command which overwrites it without having
        // written a PDF is noticed.
        HNXSettingKeys::stdProjectDataPDFDir.setValue(m_dir.path());
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        prompt.answer("Ausgabe wählen", 0); // "PDF"
        // For the cancelled row no answer is scripted. The dialog must still have been asked for,
        // which the two checks after the command confirm.
        if (!answer.isEmpty())
            prompt.answerFile("Speichern als PDF-Dokument", answer);
        action("actionProjektdatenblatt")->trigger();
        QCOMPARE(prompt.fileRequests().size(), 1);
        QVERIFY(prompt.sawFile("Speichern als PDF-Dokument"));
        QVERIFY(desktop.requests.isEmpty());
        QCOMPARE(HNXSettingKeys::stdProjectDataPDFDir.toString(), m_dir.path());
        // The choice of output is itself a message, so one message means nothing was reported, and
        // a second one is the error.
        QCOMPARE(prompt.messages().size(), message.isEmpty() ? 1 : 2);
        if (!message.isEmpty())
            QCOMPARE(prompt.title(-1), message);
        QVERIFY(!QFileInfo::exists(answer));
    }

    // The same command as for the PDF, but with the second button: the output goes through the
    // print dialog, which printToPdf answers.
    void projectDataSheetPrinter()
    {
        ScriptedPrompt prompt;
        prompt.answer("Ausgabe wählen", 1); // "Drucken"
        const QString pdf = printToPdf([this] { action("actionProjektdatenblatt")->trigger(); });
        QVERIFY(!pdf.isEmpty());
        // The value was noted by the handler when the dialog came. Without a dialog it would still
        // be that of an earlier print, so the check for a path has to stand before this one.
        QCOMPARE(m_printResolution, 300);
        QVERIFY(printtest::pdfText(pdf).contains("Hafenbau Nord GmbH"));
    }

    // The print button of the project data window shows the sheet in the preview window.
    void projectDataWindowPreview()
    {
        HNXProjectDataWidget *window = m_window->projectData();
        ScriptedPrompt prompt;
        QString title;
        int pages = 0;
        bool previewed = false;
        // The window opened further down runs its own event loop and returns only when it is
        // closed. The timer is set beforehand and fires inside that loop, so these steps run while
        // the window is showing.
        QTimer::singleShot(0, [&] {
            auto *print = window->findChild<QPushButton *>("pbPrint");
            QVERIFY(print && print->isEnabled());
            // Registered before the click, because the preview comes up while click() is still
            // being handled. Title and page count are copied out here, as the checks run after the
            // windows have closed.
            printtest::onNextDialog<CMfPrintPreview>([&](CMfPrintPreview *preview) {
                previewed = true;
                title = preview->windowTitle();
                pages = preview->pageFiles.size();
            });
            print->click();
            // Closes the project data window, which lets the call that opened it return to the
            // test.
            window->reject();
        });
        m_window->on_actionSettingsProjectData_triggered();
        QVERIFY(previewed);
        QCOMPARE(title, QString("Bericht erstellen"));
        QCOMPARE(pages, 1);
    }

    // A template that cannot be used gives "Fehler bei Berichtsvorlage" with the reason, and
    // nothing is printed.
    void brokenTemplates_data()
    {
        // The reasons are pieces of the message, not whole texts. Several of them are the
        // offending part itself, such as "zehn", ":nr" or "x" in quotes, so the message has to
        // tell the user which place in the template is wrong.
        QTest::addColumn<QByteArray>("xml"); // empty: the file does not exist
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << "kann nicht geöffnet werden";
        QTest::newRow("not xml") << QByteArray("<report><band></report>") << "ist fehlerhaft";
        QTest::newRow("unknown element") << QByteArray("<report><table/></report>") << "Unbekanntes Element <table>";
        QTest::newRow("bad number") << QByteArray("<report><band height=\"zehn\"/></report>") << "zehn";
        // The misspelt keyword is not passed on for the database to complain about: the statement
        // is refused because it does not count as a reading one. The next two rows do get as far
        // as the database, and its own English text is expected.
        QTest::newRow("not a query") << listTemplate("SELEKT name FROM hnx") << "darf nur lesen";
        QTest::newRow("sql syntax") << listTemplate("SELECT name FROM WHERE") << "syntax error";
        QTest::newRow("unknown table") << listTemplate("SELECT name FROM projekt") << "no such table";
        QTest::newRow("unknown parameter")
            << listTemplate("SELECT name FROM hnx WHERE id = :nr") << "unbekannten Parameter :nr";
        // The detail names a query the template does not declare, so the fault has to be found
        // without any SQL being run for it.
        QTest::newRow("undeclared query")
            << QByteArray("<report><detail query=\"x\"><band/></detail></report>") << "\"x\"";
    }

    void brokenTemplates()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // Without XML the path is handed over but no file is written under it, which gives the
        // case of a missing template.
        const QString path = xml.isEmpty() ? dir.filePath("Fehlt.xml") : writeTemplate(dir, "Eigen.xml", xml);
        ScriptedPrompt prompt;
        prompt.answerFile("Berichtsvorlage auswählen", path);
        const QString pdf = printToPdf([this] { action("actionEigene_Berichte")->trigger(); });
        QVERIFY(pdf.isEmpty());
        QCOMPARE(prompt.messages().size(), 1);
        const HNXMessageRequest &box = prompt.messages().first();
        QCOMPARE(box.kind, HNXMessageRequest::Critical);
        QCOMPARE(prompt.title(0), QString("Fehler bei Berichtsvorlage"));
        QVERIFY2(prompt.text(0).contains(reason), qPrintable(prompt.text(0)));
        // The chosen template's folder is remembered for the next choice.
        QCOMPARE(prompt.fileRequests().first().filter, QString("Berichtsvorlage Dateien (*.xml)"));
        // The folder is stored although the template in it was refused, so the user can correct
        // the file and find it again quickly.
        QCOMPARE(HNXSettingKeys::userReportDir.toString(), dir.path());
    }

    // A template file that is a device, or far larger than any template, is refused before it
    // is read.
    void unreadableTemplateFiles_data()
    {
        // "kind" selects what the test puts under the template's name. The first two cannot be
        // opened as ordinary files, and the third is an ordinary file that is refused for its
        // size.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        // Reading /dev/zero never reaches an end, so a reader that takes in the whole file first
        // would not come back.
        QTest::newRow("link to /dev/zero") << "zero" << "kann nicht geöffnet werden";
        QTest::newRow("a folder") << "folder" << "kann nicht geöffnet werden";
        QTest::newRow("2 GB") << "huge" << "ist größer als 16 MB und damit keine Berichtsvorlage";
    }

    void unreadableTemplateFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath("Vorlage.xml");
        if (kind == "zero") {
            // The first argument is the target and the second the new link, so Vorlage.xml points
            // to the device.
            QVERIFY(QFile::link("/dev/zero", path));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else {
            // A valid template's start, then 2 GB of nothing (a sparse file: no disk is used).
            writeTemplate(dir, "Vorlage.xml", listTemplate("SELECT name FROM hnx"));
            QFile file(path);
            // 2 shifted by 30 bits is 2,147,483,648 bytes, one more than a 32-bit int can hold,
            // hence the LL.
            QVERIFY(file.resize(2LL << 30));
        }
        refusedWithin(path, reason, int(hnxtest::hangGuard()));
    }

    // A query without end, or with more rows or data than a report can hold, stops with a
    // message within the time bound of the queries; afterwards the diary's connection works
    // without that bound.
    void queriesAreBounded_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("reason");
        // The %1 takes the condition that ends the recursion. With " WHERE x < 100" the rows run
        // from 1 to 100, because 99 still produces 100 and 100 produces nothing more; with an
        // empty text the counting never ends.
        const QString counting = QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n%1) ");
        const QString rows = QStringLiteral("liefern mehr als 100.000 Zeilen (bei Abfrage \"q\")");
        QTest::newRow("ten million rows")
            << counting.arg(" WHERE x < 10000000") + "SELECT x AS name FROM n" << rows;
        QTest::newRow("rows without end") << counting.arg("") + "SELECT x AS name FROM n" << rows;
        // count(*) gives its single row only after reading all its input, which never ends here.
        // No row ever arrives to be counted against the row limit, so only the time limit can stop
        // this query.
        QTest::newRow("no row and no end")
            << counting.arg("") + "SELECT count(*) AS name FROM n"
            << "Die Abfrage \"q\" der Berichtsvorlage wurde abgebrochen: die Abfragen einer Berichtsvorlage "
               "dürfen zusammen höchstens 10 Sekunden dauern.";
        // One value of 200,000,000 bytes lies below SQLite's default limit of one billion, so "too
        // big" shows that a lower limit is in force while the template's queries run.
        QTest::newRow("one value of 200 MB") << "SELECT zeroblob(200000000) AS name" << "too big";
        // Each value is small enough by itself, but 100 rows of 2,000,000 bytes make 200 MB. The
        // sum passes 64 MB after about a third of the rows, far below the row limit, so the data
        // has to be added up while the rows are read.
        QTest::newRow("200 MB in values of 2 MB")
            << counting.arg(" WHERE x < 100") + "SELECT randomblob(2000000) AS name FROM n"
            << "liefern mehr als 64 MB Daten (bei Abfrage \"q\")";
    }

    void queriesAreBounded()
    {
        QFETCH(QString, query);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // 20 seconds is twice the time the queries may take together, which leaves room for
        // starting the command and stopping the query.
        refusedWithin(writeTemplate(dir, "Endlos.xml", listTemplate(query)), reason, 20000);
        // No bound stays behind on the diary's connection.
        QCOMPARE(sql("SELECT length(zeroblob(100000000))"), QString("100000000"));
        // A value of 1 would mean that the connection still refuses to write, and the program
        // could no longer save the diary.
        QCOMPARE(sql("PRAGMA query_only"), QString("0"));
    }

    // Template queries cannot change the diary, whatever they try; afterwards the program writes
    // as before.
    void templateSqlCannotWrite_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("update") << "UPDATE hnx SET name = 'gekapert'";
        QTest::newRow("update in a with") << "WITH x AS (SELECT 1) UPDATE hnx SET name = 'gekapert'";
        QTest::newRow("delete behind a comment") << "/* nur lesen */ DELETE FROM company";
        QTest::newRow("second statement") << "SELECT name FROM hnx; DELETE FROM company";
        QTest::newRow("pragma") << "PRAGMA query_only = 0";
        QTest::newRow("attach") << "ATTACH DATABASE '/tmp/x.db' AS x";
    }

    void templateSqlCannotWrite()
    {
        QFETCH(QString, query);
        // Counted before the command, so the comparison afterwards does not depend on how many
        // addresses other tests have added.
        const QString companies = sql("SELECT count(*) FROM company");
        QTemporaryDir dir;
        ScriptedPrompt prompt;
        prompt.answerFile("Berichtsvorlage auswählen", writeTemplate(dir, "Schreibt.xml", listTemplate(query)));
        const QString pdf = printToPdf([this] { action("actionEigene_Berichte")->trigger(); });
        QVERIFY(pdf.isEmpty());
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QString("Fehler bei Berichtsvorlage"));
        QCOMPARE(sql("SELECT name FROM hnx WHERE id = 1"), QString("Neubau Kita Sonnenweg"));
        QCOMPARE(sql("SELECT count(*) FROM company"), companies);
        QCOMPARE(sql("PRAGMA query_only"), QString("0"));
        // Writes the value the column already has: the empty result shows that writing works
        // again, and the shared project row stays the same for the tests that follow.
        QCOMPARE(sql("UPDATE hnx SET projectnumber = 'P-2026-17' WHERE id = 1"), QString());
    }

    // Without the sheet's template the user is asked for one; only its folder is remembered, so a
    // template of another name is asked for again next time.
    void missingProjectDataTemplate()
    {
        const QString shipped = HNXSettingKeys::stdReportDir.toString();
        QTemporaryDir empty;
        QTemporaryDir other;
        QVERIFY(QFile::copy(shipped + "/ProjectDataReport.xml", other.filePath("Datenblatt.xml")));
        // The folder exists but has no template in it, while the copy in the other folder has a
        // name the program does not look for.
        HNXSettingKeys::stdReportDir.setValue(empty.path());
        // The first run finds nothing in the empty folder and stores the folder of the file chosen
        // instead. The second run looks there for ProjectDataReport.xml, finds only
        // Datenblatt.xml, and so has to ask again.
        for (int run = 0; run < 2; ++run) {
            ScriptedPrompt prompt;
            prompt.answer("Ausgabe wählen", 1); // "Drucken"
            prompt.answerFile("Berichtsvorlage auswählen", other.filePath("Datenblatt.xml"));
            const QString pdf = printToPdf([this] { action("actionProjektdatenblatt")->trigger(); });
            // Message 0 is the choice of output and message 1 the warning; the file dialog is
            // counted separately.
            QCOMPARE(prompt.messages().size(), 2);
            QVERIFY(prompt.saw("Konnte die Berichtsvorlage"));
            const HNXMessageRequest &warning = prompt.messages().at(1);
            QCOMPARE(warning.kind, HNXMessageRequest::Warning);
            QCOMPARE(prompt.title(1), QString("Fehler beim Öffnen der Berichtsvorlage"));
            // The warning names the folder searched in this run, which is the one remembered
            // before the user chose a file.
            const QString expectedFolder = run == 0 ? empty.path() : other.path();
            QCOMPARE(prompt.text(1), QString("Konnte die Berichtsvorlage %1/ProjectDataReport.xml nicht öffnen, bitte "
                                           "Berichtsdatei auswählen.")
                                       .arg(expectedFolder));
            QCOMPARE(prompt.caption(0), QString("Berichtsvorlage auswählen"));
            QVERIFY(printtest::pdfText(pdf).contains("Neubau Kita Sonnenweg"));
            QCOMPARE(HNXSettingKeys::stdReportDir.toString(), other.path());
            // The template's name stays as it was although a file of another name was used; only
            // the folder follows the choice.
            QCOMPARE(HNXSettingKeys::stdProjectDataRep.toString(), QString("ProjectDataReport.xml"));
        }
        // Cancelling the choice ends the command.
        {
            // At this point the stored folder is still the one without a ProjectDataReport.xml, so
            // the question comes a third time and is cancelled.
            ScriptedPrompt prompt;
            prompt.answer("Ausgabe wählen", 1);
            prompt.cancelFile("Berichtsvorlage auswählen");
            QVERIFY(printToPdf([this] { action("actionProjektdatenblatt")->trigger(); }).isEmpty());
            QCOMPARE(prompt.messages().size(), 2);
            QCOMPARE(prompt.title(1), QString("Fehler beim Öffnen der Berichtsvorlage"));
            QCOMPARE(prompt.fileRequests().size(), 1);
        }
        // The tests after this one build the path of the shipped sheet from this setting.
        HNXSettingKeys::stdReportDir.setValue(shipped);
    }

    // Rows flow over pages: the page header and footer stand on each page with the right numbers,
    // a heading stays with the first row below it, and texts come in the run's language.
    void pagesAndLanguages_data()
    {
        // The template below has its heading without a language and once for "en". German and
        // Finnish both get the text without a language, since neither has one of its own.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("heading");
        QTest::newRow("de") << "de"
                            << "Firmen";
        QTest::newRow("en") << "en"
                            << "Companies";
        QTest::newRow("other falls back") << "fi"
                                          << "Firmen";
    }

    void pagesAndLanguages()
    {
        QFETCH(QString, language);
        QFETCH(QString, heading);
        QTemporaryDir dir;
        // The heights are chosen to force the heading onto page 2. Counted in millimetres, A5
        // landscape is 148 high; less 20 for the margins, 8 for the header and 6 for the footer,
        // 114 remain. The opening band takes 105 and leaves 9: enough for the heading of 8, but
        // not for the heading and a first row of 6 together.
        const QString path = writeTemplate(dir, "Liste.xml", R"(<report title="Liste">
            <page size="A5" orientation="landscape" top="10" bottom="10"/>
            <parameter name="cat">2</parameter>
            <query name="rows">WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i &lt; 60)
                               SELECT i, (SELECT company FROM company WHERE category = :cat ORDER BY id LIMIT 1) AS firm
                               FROM n</query>
            <pageHeader height="8"><text width="100" height="6">Kopf ${:cat}</text></pageHeader>
            <band height="105"><text width="100" height="6">Vorspann</text></band>
            <detail query="rows">
              <header height="8"><text width="100" height="6"><tr>Firmen</tr><tr lang="en">Companies</tr></text></header>
              <band height="6"><text width="150" height="6">Zeile ${i}: ${firm}</text></band>
            </detail>
            <pageFooter height="6"><text width="100" height="5">Blatt ${page}/${pages}</text></pageFooter>
            </report>)");
        // Uses the report class without the main window, since the command offers no way to set
        // the language for a single run.
        HNXReport report;
        report.setReportFile(path);
        report.setCurrentLanguage(language);
        QVERIFY2(report.runReportToPreview(), qPrintable(report.lastErrorMsg()));
        const QString pdf = dir.filePath("liste.pdf");
        QVERIFY(report.runReportToPDF(pdf));
        const int pages = printtest::pdfPageCount(pdf);
        // The number of pages the report counted for itself has to agree with the pages in the
        // written file.
        QCOMPARE(pages, report.pageCount());
        QVERIFY(pages >= 3);
        QVERIFY(printtest::pdfPageSize(pdf).contains("A5"));
        // 210 mm, the long side of A5, is 595 points.
        QVERIFY(printtest::pdfPageSize(pdf).startsWith("595")); // landscape: the long side across
        // Nothing of the body on page 1 after the long opening band: the heading went with row 1.
        QVERIFY(!printtest::pdfText(pdf, 1).contains(heading));
        // The heading has to appear here with the rows, and in the language of the run.
        QVERIFY(printtest::pdfText(pdf, 2).contains(heading));
        for (int page = 1; page <= pages; ++page) {
            const QString text = printtest::pdfText(pdf, page);
            QVERIFY(text.contains("Kopf 2"));
            // The total stands on page 1 already, so the number of pages has to be known before
            // the first footer is printed.
            QVERIFY(text.contains(QString("Blatt %1/%2").arg(page).arg(pages)));
        }
        const QString all = printtest::pdfText(pdf);
        QVERIFY(all.contains("Zeile 60: Hafenbau Nord GmbH"));
        // Together with the search for row 60 this shows that no row was lost or printed twice
        // where the pages break.
        QCOMPARE(all.count("Zeile "), 60);
    }

    // The shipped sheet's date of printing follows the language's order of day, month and year
    // and keeps the full year.
    void projectDataSheetDate_data()
    {
        // Day 5 of month 3 begins as 05.03. in German, 05/03/ in British and 3/5/ in American
        // English, and 5/3/ in Spanish. The two English rows share the report language and differ
        // only in the locale, so the order has to come from the locale.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("format");
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << "de"
                            << "dd.MM.yyyy";
        QTest::newRow("en-GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en"
                               << "dd/MM/yyyy";
        QTest::newRow("en-US") << QLocale(QLocale::English, QLocale::UnitedStates) << "en"
                               << "M/d/yyyy";
        QTest::newRow("es") << QLocale(QLocale::Spanish, QLocale::Spain) << "es"
                            << "d/M/yyyy";
    }

    void projectDataSheetDate()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, language);
        QFETCH(QString, format);
        // A default-constructed QLocale is the current default, kept here to be put back.
        const QLocale before;
        QLocale::setDefault(locale);
        HNXReport report;
        report.setReportFile(HNXSettingKeys::stdReportDir.toString() + "/ProjectDataReport.xml");
        report.setCurrentLanguage(language);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("blatt.pdf");
        const bool printed = report.runReportToPreview() && report.runReportToPDF(pdf);
        // The result is held in a variable and the default locale restored before it is checked,
        // because a failing check leaves the function and would carry the foreign locale into the
        // next test.
        QLocale::setDefault(before);
        QVERIFY2(printed, qPrintable(report.lastErrorMsg()));
        const QString text = printtest::pdfText(pdf);
        QVERIFY2(text.contains("Neubau Kita Sonnenweg"), qPrintable(text));
        const QString expected = QDate::currentDate().toString(format);
        QVERIFY2(text.contains(expected), qPrintable(expected + " in " + text));
    }

    // The project data sheet speaks every language the program offers: title, labels and page
    // numbers, and no German text is left in another language's sheet.
    void projectDataSheetLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("page");
        // The page texts stop before the total, so a row does not depend on how many pages the
        // sheet takes in that language.
        const char *const rows[][4] = {
            {"de", "Projektdatenblatt", "Projektname:", "Seite 1 von"},
            {"en", "Project data sheet", "Project name:", "Page 1 of"},
            {"es", "Hoja de datos del proyecto", "Nombre del proyecto:", "Página 1 de"},
            {"el", "Δελτίο στοιχείων έργου", "Όνομα έργου:", "Σελίδα 1 από"},
            {"ro", "Fișa proiectului", "Numele proiectului:", "Pagina 1 din"},
            {"ru", "Паспорт проекта", "Название проекта:", "Страница 1 из"},
            {"fi", "Projektin tietolomake", "Projektin nimi:", "Sivu 1 /"},
        };
        for (const auto &row : rows)
            QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]) << QString::fromUtf8(row[2])
                                  << QString::fromUtf8(row[3]);
    }
    void projectDataSheetLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(QString, page);
        const QLocale before;
        // The default locale is set along with the report's language, as the sheet's date depends
        // on the locale.
        QLocale::setDefault(QLocale(language));
        HNXReport report;
        report.setReportFile(HNXSettingKeys::stdReportDir.toString() + "/ProjectDataReport.xml");
        report.setCurrentLanguage(language);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("blatt.pdf");
        const bool printed = report.runReportToPreview() && report.runReportToPDF(pdf);
        QLocale::setDefault(before);
        QVERIFY2(printed, qPrintable(report.lastErrorMsg()));
        // Turns line breaks and repeated blanks into single blanks, so a label is found even when
        // the PDF text splits it.
        const QString text = printtest::pdfText(pdf).simplified();
        for (const QString &expected : {title, label, page})
            QVERIFY2(text.contains(expected), qPrintable(expected + " in " + text));
        // The words looked for are labels of the sheet, not data: the names and addresses in the
        // diary are German in every language and must not count as leftovers.
        if (language != QLatin1String("de"))
            for (const char *german : {"Projektdatenblatt", "Projektname", "Projektbeteiligte", "Seite", "Kopfzeile"})
                QVERIFY2(!text.contains(QLatin1String(german)), qPrintable(QLatin1String(german) + " in " + text));
    }

    // Column widths of the address lists brought by a loaded settings file are applied at the
    // project data window's next showing.
    void loadedColumnWidthsReachProjectDataWindow()
    {
        HNXProjectDataWidget *window = m_window->projectData();
        QHeaderView *header = window->findChild<QTableView *>("tableViewCompanies1")->horizontalHeader();
        QStringList widths;
        // The stored list leaves out columns 0 and 1, so widths[0] belongs to column 2 of the
        // table.
        for (int section = 2; section < header->count(); ++section)
            widths << QString::number(header->sectionSize(section));
        widths[0] = "133";
        QSettings().setValue("Geometries/ProjectData/Company1ColumnWidths", widths);
        QTemporaryDir dir;
        const QString file = dir.filePath("Einstellungen.sxf");
        QVERIFY(HNXSettingsFile::save(file));
        // After saving, both the setting and the visible column are changed to 70. The 133
        // expected at the end can then only come from the loaded file.
        widths[0] = "70";
        QSettings().setValue("Geometries/ProjectData/Company1ColumnWidths", widths);
        header->resizeSection(2, 70);

        ScriptedPrompt prompt;
        HNXSettingsFile::load(file, false);
        // Loading only marks the widths as waiting; the window takes them over when it is shown
        // next and clears the mark, as the last check confirms.
        QVERIFY(HNXSettingsFile::columnWidthsReloadPending);
        int shown = 0;
        QTimer::singleShot(0, [&] {
            // Read from inside the window's event loop, while it is showing, and before it is
            // closed again.
            shown = header->sectionSize(2);
            window->reject();
        });
        m_window->on_actionSettingsCompanyList_triggered();
        QCOMPARE(shown, 133);
        QVERIFY(!HNXSettingsFile::columnWidthsReloadPending);
    }

    // What placeholders and conditions give, as the format's description says.
    void placeholdersAndConditions_data()
    {
        // "expanded" is the text after replacing the placeholders, "holds" whether the same text
        // counts as true when used as a condition.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expanded");
        QTest::addColumn<bool>("holds");
        QTest::newRow("row column") << "${company}"
                                    << "Elektro Weser KG" << true;
        QTest::newRow("first row of a query") << "${p.name}"
                                              << "Neubau Kita Sonnenweg" << true;
        QTest::newRow("parameter") << "Nr. ${:nr}"
                                   << "Nr. 0" << true;
        // A bare 0 does not hold, whereas "Nr. 0" above does: the whole expanded text is judged,
        // not the single value in it.
        QTest::newRow("parameter zero") << "${:nr}"
                                        << "0" << false;
        // The exclamation mark turns the result round only in a condition. In printed text it is
        // an ordinary character and stays.
        QTest::newRow("negated zero") << "!${:nr}"
                                      << "!0" << true;
        QTest::newRow("false") << "${:no}"
                               << "false" << false;
        // Names that do not exist give nothing and raise no error, whether they are meant as a
        // column or as a query's value.
        QTest::newRow("unknown name") << "${gibtsnicht}${p.nix}"
                                      << "" << false;
        QTest::newRow("negated empty") << "!${gibtsnicht}"
                                       << "!" << true;
        // A doubled dollar sign gives one plain dollar and the braces after it are left alone. An
        // opening "${" without its end also stays as written.
        QTest::newRow("literal") << "$${company} ${"
                                 << "${company} ${" << true;
        QTest::newRow("title") << "${title}"
                               << "Probe" << true;
    }

    void placeholdersAndConditions()
    {
        QFETCH(QString, text);
        QFETCH(QString, expanded);
        QFETCH(bool, holds);
        HNXReportTemplate report;
        QString error;
        // The second query returns the companies of category 2 in the order of their ids, and uses
        // the parameter too, so it also shows that a value from the template reaches the SQL.
        QVERIFY2(report.parse("<report title=\"Probe\"><parameter name=\"nr\">0</parameter>"
                              "<parameter name=\"no\">false</parameter>"
                              "<query name=\"p\">SELECT name FROM hnx</query>"
                              "<query name=\"c\">SELECT company FROM company WHERE id = :nr OR category = 2 "
                              "ORDER BY id</query></report>",
                              "de", &error),
                 qPrintable(error));
        HNXReportData data;
        QVERIFY2(data.run(report, HNXDocument::database(), &error), qPrintable(error));
        // Row numbers start at 0, so this is the second row, Elektro Weser KG. Using the second
        // row tells the current row apart from a lookup that always takes the first.
        const HNXReportData::Row second{data.table("c"), 1};
        QCOMPARE(data.expand(text, second), expanded);
        QCOMPARE(data.holds(text, second), holds);
    }

    // The shipped sheet with texts far longer than its boxes: a description of many lines or of
    // long paragraphs, a firm name and an e-mail address over two lines, a project name over two
    // lines in the page header. Every word is printed, inside the body, and nothing is printed
    // over by another text or by a rule.
    void projectDataSheetWhole_data()
    {
        // Each language is run with many short lines and with long wrapped paragraphs, because
        // labels of different lengths and the two kinds of text break across lines and pages in
        // different places.
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("paragraphs");
        for (const char *language : {"de", "en", "es", "el"}) {
            QTest::addRow("%s lines", language) << language << false;
            QTest::addRow("%s paragraphs", language) << language << true;
        }
    }

    void projectDataSheetWhole()
    {
        QFETCH(QString, language);
        QFETCH(bool, paragraphs);
        QStringList description;
        QStringList expected;
        // Each paragraph holds about 240 characters between a first and a last word with its
        // number. Finding both words shows that the paragraph was printed from beginning to end,
        // without checking the repeated text in the middle.
        if (paragraphs) {
            for (int i = 1; i <= 40; ++i) {
                description
                    << QStringLiteral("Absatz%1 ").arg(i) +
                           QStringLiteral("Bewehrung der Bodenplatte abgenommen, Betonage freigegeben. ").repeated(4) +
                           QStringLiteral("Schluss%1").arg(i);
                expected << QStringLiteral("Absatz%1").arg(i) << QStringLiteral("Schluss%1").arg(i);
            }
        } else {
            for (int i = 1; i <= 60; ++i) {
                description << QStringLiteral("Zeile%1 der Beschreibung").arg(i);
                expected << QStringLiteral("Zeile%1").arg(i);
            }
        }
        const QString name =
            QStringLiteral("Wohnanlage Am Alten Güterbahnhof Bauabschnitt Nord mit Tiefgarage und Halle "
                           "Kita Kopfende");
        // The length is fixed because it is what makes the name wrap in the page header. A shorter
        // text would still pass the checks below without testing the wrapping.
        QCOMPARE(name.size(), 89);
        const QString firm = QStringLiteral("Arbeitsgemeinschaft Hochbau und Ingenieurbau Nordwestdeutschland Müller "
                                            "Schulze Schmidt Baugesellschaft mbH Firmenende");
        QVERIFY(firm.size() >= 110);
        // Has no blanks, so the sheet can only break it inside the word.
        const QString mail = QStringLiteral("bauleitung.hochbau.nordwest@arbeitsgemeinschaft-niederlassung.example");
        const QString oldName = sql("SELECT name FROM hnx WHERE id = 1");
        const QString oldFirm = sql("SELECT company FROM company WHERE id = ?", {m_companyA});
        QCOMPARE(sql("UPDATE hnx SET name = ?, projectdescription = ?, show_projectdescription = 1 WHERE id = 1",
                     {name, description.join('\n')}),
                 QString());
        QCOMPARE(sql("UPDATE company SET company = ?, email = ? WHERE id = ?", {firm, mail, m_companyA}), QString());
        // Runs on leaving the function, also after a failed check, because the other tests expect
        // the old names. The description stays stored but is switched off, which keeps it out of
        // later sheets.
        const auto restore = qScopeGuard([&] {
            sql("UPDATE hnx SET name = ?, show_projectdescription = 0 WHERE id = 1", {oldName});
            sql("UPDATE company SET company = ?, email = 'info@example.org' WHERE id = ?", {oldFirm, m_companyA});
        });
        expected << firm.split(' ') << "Ostermann";
        expected.removeAll("und"); // also in the project name

        QTemporaryDir dir;
        HNXReport report;
        report.setReportFile(HNXSettingKeys::stdReportDir.toString() + "/ProjectDataReport.xml");
        report.setCurrentLanguage(language);
        QVERIFY2(report.runReportToPreview(), qPrintable(report.lastErrorMsg()));
        const QString pdf = dir.filePath("blatt.pdf");
        QVERIFY(report.runReportToPDF(pdf));
        const int pages = printtest::pdfPageCount(pdf);
        // With a single page neither the break inside the description nor the repeated page header
        // would be tested.
        QVERIFY(pages >= 2);
        const QList<printtest::PdfWord> words = printtest::pdfWords(pdf);

        // Faults are gathered and reported together at the end, so one run shows all the places
        // where a layout change did harm.
        QStringList faults;
        // Rules as the reader sees them: rows of the page picture dark across most of the body.
        const int dpi = 150;
        // Indexed by the page number, which starts at 1; entry 0 stays empty.
        QVector<QVector<double>> rules(pages + 1);
        // All pages in one run of the renderer: it reads the document and its fonts once.
        const QVector<QImage> pictures = printtest::pdfPageImages(pdf, dpi);
        QCOMPARE(pictures.size(), pages);
        for (int page = 1; page <= pages; ++page) {
            // One byte per pixel in this format, which is what lets the loop below read brightness
            // straight from the scan line.
            const QImage image = pictures.at(page - 1).convertToFormat(QImage::Format_Grayscale8);
            QVERIFY(!image.isNull());
            for (int y = 0; y < image.height(); ++y) {
                const uchar *line = image.constScanLine(y);
                int dark = 0;
                for (int x = 0; x < image.width(); ++x)
                    dark += line[x] < 200;
                // A row counts as a rule when more than half its pixels are dark. The position is
                // turned into points, the unit of the word boxes: at 150 dpi row 100 lies at 48
                // points. Row 101 is then skipped, since 48 is not less than 48, so a rule two
                // rows thick is noted once.
                if (dark > image.width() / 2 && (rules[page].isEmpty() || rules[page].last() < (y - 1) * 72.0 / dpi))
                    rules[page] << y * 72.0 / dpi;
            }
            // Header rule and footer rule at least.
            QVERIFY2(rules[page].size() >= 2, qPrintable(QString::number(page)));
        }
        for (const printtest::PdfWord &word : words)
            for (double rule : qAsConst(rules[word.page]))
                if (word.box.top() + 1 < rule && rule < word.box.bottom() - 1)
                    faults << QStringLiteral("rule through %1 on page %2").arg(word.text).arg(word.page);
        // Every word of the diary once, between the header rule and the footer rule.
        for (const QString &word : qAsConst(expected)) {
            int found = 0;
            for (const printtest::PdfWord &w : words) {
                // Whole words are compared, so "Zeile1" is not found in "Zeile10".
                if (w.text != word)
                    continue;
                ++found;
                if (w.box.top() < rules[w.page].first() || w.box.bottom() > rules[w.page].last())
                    faults << QStringLiteral("%1 outside the body on page %2").arg(word).arg(w.page);
            }
            // None means that text was cut off; two or more means that a part was printed again,
            // for instance after a page break.
            if (found != 1)
                faults << QStringLiteral("%1 printed %2 times").arg(word).arg(found);
        }
        // The project name whole in every page header, above its rule.
        for (int page = 1; page <= pages; ++page) {
            // Collects the words lying wholly above the first rule. Joining them with blanks makes
            // a name that was wrapped onto two lines equal to the stored one again.
            QStringList header;
            for (const printtest::PdfWord &w : words)
                if (w.page == page && w.box.bottom() < rules[page].first())
                    header << w.text;
            if (!header.join(' ').contains(name))
                faults << QStringLiteral("page %1 header: %2").arg(page).arg(header.join(' '));
        }
        // Joined without blanks, so the two halves of the broken e-mail address meet again and can
        // be found as one piece.
        QString all;
        for (const printtest::PdfWord &w : words)
            all += w.text;
        if (!all.contains(mail))
            faults << QStringLiteral("e-mail address not whole");
        faults << printtest::overlappingWords(words);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // The example of the format's description runs as it stands.
    void documentedExample()
    {
        QFile doc(hnxtest::sourceDir() + "/docs/report-templates.md");
        QVERIFY(doc.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(doc.readAll());
        // The 7 is the length of the opening fence with its line break, so start is the first
        // character of the example. When the fence is missing, indexOf gives -1 and start becomes
        // 6, which the check below rejects.
        const int start = text.indexOf("```xml\n") + 7;
        const int end = text.indexOf("```", start);
        QVERIFY(start > 7 && end > start);
        QTemporaryDir dir;
        HNXReport report;
        // The text between the fences is used unchanged, so an edit to the description that breaks
        // the example fails here.
        report.setReportFile(writeTemplate(dir, "Beispiel.xml", text.mid(start, end - start).toUtf8()));
        QVERIFY2(report.runReportToPreview(), qPrintable(report.lastErrorMsg()));
        const QString pdf = dir.filePath("beispiel.pdf");
        QVERIFY(report.runReportToPDF(pdf));
        const QString printed = printtest::pdfText(pdf);
        for (const char *expected :
             {"Firmen", "Neubau Kita Sonnenweg", "Hafenbau Nord GmbH", "Elektro Weser KG", "Bremen", "Seite 1 von 1"})
            QVERIFY2(printed.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(!printed.contains("Kranich")); // a person, not a company
    }

private:
    // Owns the main window for the whole run; g_mainWindow points to the same object.
    std::unique_ptr<HNXMainWindow> m_window;
    // Lives as long as the test object, so PDFs from the print dialog can still be read after
    // printToPdf has returned.
    QTemporaryDir m_dir;
    int m_printed = 0;
    // Resolution of the printer at the latest print dialog; it keeps its value when a command does
    // not reach the dialog.
    int m_printResolution = 0;
    // Database ids of the shared addresses, used to link them to the project and to change and
    // restore the first company.
    int m_companyA = 0;
    int m_companyB = 0;
    int m_person = 0;
};

HNX_TEST_MAIN(TestReports)
#include "tst_reports.moc"
