#include "cmfprintoutreport.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxentrylistwidget.h"
#include "hnxentryselectorwidget.h"
#include "hnxmainwindow.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"
#include "printtestutil.h"
#include "qtpiemenu.h"
#include "reportfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace reportfixture;

namespace
{
// A diary whose reports are numbered with three digits, one with a letter and one a draft.
QString numberedReports()
{
    QString sql = QStringLiteral("DELETE FROM entry_attendee; DELETE FROM entry_workforce; "
                                 "DELETE FROM entry_time_recording; DELETE FROM entry;");
    int id = 20;
    for (const char *number : {"003", "005", "012a", "020", "117"}) {
        sql += QStringLiteral("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                              "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, "
                              "env_temperature, env_humidity, progress, deficiencies, tests, interventions, "
                              "special_incidents, construction_material_sample, notice, print_notice, "
                              "print_telephone_notice, user_id) VALUES (%1, %2, '%3', '2015-03-05', '', '', '', '', "
                              "'', '', '', '', 'Bericht %3', '', '', '', '', 0, '', 0, 0, '');")
                   .arg(id)
                   .arg(id == 24 ? 0 : 1)
                   .arg(QLatin1String(number));
        ++id;
    }
    return sql;
}
} // namespace

// The print, PDF and preview commands of the main window and of the report list's pie menu.
class TestReportCommands : public HNXWindowTestCase
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_diaries = 0;

    void openDiary(const QString &extraSql)
    {
        const QString diary = m_dir.filePath(QStringLiteral("Rathaus%1.mf2").arg(++m_diaries));
        const QString error = buildDiary(diary, extraSql);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(w->openDocument(diary, true, true), 0);
    }
    // The row of the report list that shows the report with that id.
    int rowOf(int id)
    {
        auto *model = w->currentDocumentObject()->modelEntryAll();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).siblingAtColumn(model->fieldIndex(QStringLiteral("id"))).data().toInt() == id)
                return row;
        return -1;
    }

protected:
    void setUp() override { openWindow(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        printtest::registerTestFonts();
    }

    // The commands this part carries out are offered, in the menus and in the pie menu.
    void commandsAreOffered()
    {
        for (const char *name :
             {"actionFilePrintCurEntry", "actionFilePDFCurEntry", "actionFilePreviewEntry", "actionFilePrintEntries"})
            QVERIFY2(w->findChild<QAction *>(QLatin1String(name))->isEnabled(), name);
        openDiary(QString());
        auto *list = w->findChild<HNXEntryListWidget *>();
        QVERIFY(list);
        auto *pie = list->findChild<QtPieMenu *>();
        QVERIFY(pie);
        list->display_piemenu(w->currentDocumentObject()->modelEntryAll()->index(0, 0));
        QVERIFY(pie->isItemEnabled(1)); // print
        QVERIFY(pie->isItemEnabled(2)); // PDF
        pie->hide();
    }

    // The current report as PDF: the file dialog suggests "<project> - Bericht <number>.pdf" in
    // the diary's folder; the chosen file is written and opened.
    void pdfOfCurrentReport()
    {
        openDiary(QStringLiteral("UPDATE entry SET number='7', user_id='MK' WHERE id=1;"));
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QString pdf = m_dir.filePath(QStringLiteral("gewählt.pdf"));
        prompt.answerFile("Speichern als PDF-Dokument", pdf);
        w->findChild<QAction *>(QStringLiteral("actionFilePDFCurEntry"))->trigger();
        QCOMPARE(prompt.fileRequests().size(), 1);
        const QString suggested = QDir::fromNativeSeparators(prompt.fileRequests().first().directory);
        QVERIFY2(suggested.endsWith(QStringLiteral("/Rathaus - Bericht 7-MK.pdf")), qPrintable(suggested));
        QVERIFY(QFile::exists(pdf));
        QVERIFY(printtest::pdfText(pdf).contains(QStringLiteral("Baubericht-Nr.: 7-MK")));
        QCOMPARE(desktop.requests.size(), 1);
        QCOMPARE(desktop.requests.first().url.toLocalFile(), pdf);
    }

    // Printing goes through the PDF viewer: the file is written to the program's private folder
    // and opened after the run, never one of the shared temporary folder's fixed names.
    void printOpensViewer()
    {
        openDiary(QString());
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        w->findChild<QAction *>(QStringLiteral("actionFilePrintCurEntry"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(desktop.requests.size(), 1, hnxtest::hangGuard());
        const QString opened = desktop.requests.first().url.toLocalFile();
        QVERIFY(QFile::exists(opened));
        QVERIFY(opened != QDir::tempPath() + QStringLiteral("/Merkfolio.pdf"));
        QVERIFY(opened.startsWith(CMfPrintout::privateTempPath()));
        QVERIFY(printtest::pdfText(opened).contains(QStringLiteral("Baubericht-Nr.:")));
        QVERIFY(prompt.messages().isEmpty());
        QVERIFY(prompt.fileRequests().isEmpty());
    }

    // Where the desktop cannot open the PDF (no viewer), the print says so and offers the file's
    // folder; the file stays under a name of its own, also when the next print is written.
    void printWithoutViewerOffersTheFolder()
    {
        openDiary(QString());
        ScriptedPrompt prompt;
        RecordingDesktop desktop({HNXDesktopRequest::OpenUrl});
        prompt.answer("konnte nicht geöffnet werden", 0); // "Ordner öffnen"
        w->findChild<QAction *>(QStringLiteral("actionFilePrintCurEntry"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(desktop.requests.size(), 2, hnxtest::hangGuard());
        QCOMPARE(desktop.requests.at(0).kind, HNXDesktopRequest::OpenUrl);
        QCOMPARE(desktop.requests.at(1).kind, HNXDesktopRequest::ShowInFolder);
        const QString kept = desktop.requests.at(1).path;
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages().first().customButtons, QStringList({"Ordner öffnen", "Schließen"}));
        QVERIFY2(prompt.text(0).contains(QDir::toNativeSeparators(kept)), qPrintable(prompt.text(0)));
        QVERIFY(prompt.messages().first().selectableText);
        QVERIFY(printtest::pdfText(kept).contains(QStringLiteral("Baubericht-Nr.:")));

        // Closed without opening the folder: nothing more is asked of the desktop.
        prompt.answer("konnte nicht geöffnet werden", 1);
        w->findChild<QAction *>(QStringLiteral("actionFilePrintCurEntry"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(prompt.messages().size(), 2, hnxtest::hangGuard());
        QCOMPARE(desktop.requests.size(), 3);
        QVERIFY(printtest::pdfText(kept).contains(QStringLiteral("Baubericht-Nr.:")));
    }

    // Where the folder does not open either (no file manager), a box says so and shows the PDF's
    // whole path as text the user can select and copy.
    void printWhereNothingOpensShowsThePath()
    {
        openDiary(QString());
        ScriptedPrompt prompt;
        RecordingDesktop desktop(false);
        prompt.answer("konnte nicht geöffnet werden", 0); // "Ordner öffnen"
        prompt.answer("Ordner der PDF-Datei konnte ebenfalls nicht", QMessageBox::Ok);
        w->findChild<QAction *>(QStringLiteral("actionFilePrintCurEntry"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(prompt.messages().size(), 2, hnxtest::hangGuard());
        QCOMPARE(desktop.requests.size(), 2);
        QCOMPARE(desktop.requests.at(1).kind, HNXDesktopRequest::ShowInFolder);
        const QString kept = desktop.requests.at(1).path;
        const HNXMessageRequest &box = prompt.messages().at(1);
        QCOMPARE(box.kind, HNXMessageRequest::Warning);
        QVERIFY(box.selectableText);
        QVERIFY(box.plainText);
        QVERIFY2(box.text.endsWith(QLatin1Char('\n') + QDir::toNativeSeparators(kept)), qPrintable(box.text));
        QVERIFY(QFileInfo(kept).isAbsolute());
        QVERIFY(printtest::pdfText(kept).contains(QStringLiteral("Baubericht-Nr.:")));
    }

    // A PDF saved where the desktop has no program to open it (no viewer): the file is written,
    // and a box says so, shows its whole path to select and offers its folder; where the folder
    // does not open either, a second box gives the path again. From every command that saves one.
    void savedPdfWithoutViewerSaysWhere_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("folderOpens");
        for (const char *route : {"current report", "pie menu", "company list"}) {
            QTest::addRow("%s, folder opens", route) << route << true;
            QTest::addRow("%s, nothing opens", route) << route << false;
        }
    }
    void savedPdfWithoutViewerSaysWhere()
    {
        QFETCH(QString, route);
        QFETCH(bool, folderOpens);
        openDiary(QString());
        ScriptedPrompt prompt;
        std::unique_ptr<RecordingDesktop> desktop(folderOpens ? new RecordingDesktop({HNXDesktopRequest::OpenUrl})
                                                              : new RecordingDesktop(false));
        const QString pdf = m_dir.filePath(QStringLiteral("ohne Betrachter.pdf"));
        QFile::remove(pdf);
        if (route == QLatin1String("company list"))
            prompt.answer("Ausgabe wählen", 0); // "&PDF speichern"
        prompt.answerFile("Speichern als PDF-Dokument", pdf);
        prompt.answer("konnte aber nicht geöffnet werden", 0); // "Ordner öffnen"
        if (!folderOpens)
            prompt.answer("Ordner der Datei konnte ebenfalls nicht", QMessageBox::Ok);
        if (route == QLatin1String("current report"))
            w->findChild<QAction *>(QStringLiteral("actionFilePDFCurEntry"))->trigger();
        else if (route == QLatin1String("pie menu"))
            emit w->findChild<HNXEntryListWidget *>()->doEntryAllPdf(rowOf(3));
        else
            w->findChild<QAction *>(QStringLiteral("actionFilePrintCompanyList"))->trigger();
        QVERIFY(printtest::pdfPageCount(pdf) > 0);
        QCOMPARE(desktop->requests.size(), 2);
        QCOMPARE(desktop->requests.at(0).kind, HNXDesktopRequest::OpenUrl);
        QCOMPARE(desktop->requests.at(0).url.toLocalFile(), pdf);
        QCOMPARE(desktop->requests.at(1).kind, HNXDesktopRequest::ShowInFolder);
        QCOMPARE(desktop->requests.at(1).path, pdf);
        const QList<HNXMessageRequest> boxes = prompt.messages().mid(route == QLatin1String("company list") ? 1 : 0);
        QCOMPARE(boxes.size(), folderOpens ? 1 : 2);
        QCOMPARE(boxes.first().customButtons, QStringList({"Ordner öffnen", "Schließen"}));
        QVERIFY(boxes.first().selectableText);
        QVERIFY2(boxes.first().text.contains(QLatin1Char('\n') + QDir::toNativeSeparators(pdf) + QLatin1Char('\n')),
                 qPrintable(boxes.first().text));
        if (!folderOpens) {
            QCOMPARE(boxes.last().kind, HNXMessageRequest::Warning);
            QVERIFY(boxes.last().selectableText);
            QVERIFY2(boxes.last().text.endsWith(QLatin1Char('\n') + QDir::toNativeSeparators(pdf)),
                     qPrintable(boxes.last().text));
        }
    }

    // The pie menu's items do the same for their row.
    void pieMenuItems()
    {
        openDiary(QString());
        auto *list = w->findChild<HNXEntryListWidget *>();
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QString pdf = m_dir.filePath(QStringLiteral("aus der Liste.pdf"));
        prompt.answerFile("Speichern als PDF-Dokument", pdf);
        emit list->doEntryAllPdf(rowOf(3));
        QVERIFY(printtest::pdfText(pdf).contains(QStringLiteral("Baubericht-Nr.: 14")));
        emit list->doEntryAllPrint(rowOf(2));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.requests.size(), 2, hnxtest::hangGuard());
        QVERIFY(printtest::pdfText(desktop.requests.last().url.toLocalFile())
                    .contains(QStringLiteral("Baubericht-Nr.: 13")));
    }

    // Several reports through the selection: "5" to "20" means "005" to "020", letters included,
    // in number order, one PDF with each report on its own pages.
    void severalReportsAsPdf()
    {
        openDiary(numberedReports());
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QString pdf = m_dir.filePath(QStringLiteral("mehrere.pdf"));
        prompt.answerFile("Speichern als PDF-Dokument", pdf);
        QString prefilled;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<HNXEntrySelectorWidget *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            prefilled = dialog->numberFrom() + QLatin1Char('-') + dialog->numberTo();
            dialog->setSelectionKind(5);
            dialog->setNumberFrom(QStringLiteral("5"));
            dialog->setNumberTo(QStringLiteral("20"));
            dialog->on_pushButtonPDF_clicked();
        });
        w->findChild<QAction *>(QStringLiteral("actionFilePrintEntries"))->trigger();
        QCOMPARE(prefilled, QStringLiteral("3-117"));
        QCOMPARE(prompt.fileRequests().size(), 1);
        QVERIFY(QDir::fromNativeSeparators(prompt.fileRequests().first().directory)
                    .endsWith(QStringLiteral("/Rathaus - Berichte 005-020.pdf")));
        QCOMPARE(printtest::pdfPageCount(pdf), 3);
        const QStringList expected{"Baubericht-Nr.: 005", "Baubericht-Nr.: 012a", "Baubericht-Nr.: 020"};
        for (int page = 1; page <= 3; ++page)
            QVERIFY(printtest::pdfText(pdf, page).contains(expected.at(page - 1)));
        QVERIFY(!printtest::pdfText(pdf).contains(QStringLiteral("Nr.: 003")));
    }

    // Reports that share a number (an exchange import keeps a number when the user declines to
    // renumber) are all printed by every choice of several reports, in number order.
    void reportsSharingANumber_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("all reports") << 1 << "" << ""
                                     << QStringList{"003", "005-JS", "005-MK", "007", "007-X"};
        QTest::newRow("finished") << 2 << "" << "" << QStringList{"003", "005-JS", "005-MK"};
        QTest::newRow("drafts") << 3 << "" << "" << QStringList{"007", "007-X"};
        QTest::newRow("number range") << 5 << "5" << "7" << QStringList{"005-JS", "005-MK", "007", "007-X"};
    }
    void reportsSharingANumber()
    {
        QFETCH(int, kind);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, expected);
        QString sql = QStringLiteral("DELETE FROM entry_attendee; DELETE FROM entry_workforce; "
                                     "DELETE FROM entry_time_recording; DELETE FROM entry;");
        struct Report {
            int id;
            int locked;
            const char *number;
            const char *user;
        };
        for (const Report &r : {Report{20, 1, "003", ""}, Report{21, 1, "005", "MK"}, Report{22, 1, "005", "JS"},
                                Report{23, 0, "007", ""}, Report{24, 0, "007", "X"}})
            sql += QStringLiteral("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                                  "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, "
                                  "env_temperature, env_humidity, progress, deficiencies, tests, interventions, "
                                  "special_incidents, construction_material_sample, notice, print_notice, "
                                  "print_telephone_notice, user_id) VALUES (%1, %2, '%3', '2015-03-05', '', '', '', "
                                  "'', '', '', '', '', 'Bericht %1', '', '', '', '', 0, '', 0, 0, '%4');")
                       .arg(r.id)
                       .arg(r.locked)
                       .arg(QLatin1String(r.number), QLatin1String(r.user));
        openDiary(sql);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QString pdf = m_dir.filePath(QStringLiteral("gleiche Nummern %1.pdf").arg(kind));
        prompt.answerFile("Speichern als PDF-Dokument", pdf);
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<HNXEntrySelectorWidget *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setSelectionKind(kind);
            if (kind == 5) {
                dialog->setNumberFrom(from);
                dialog->setNumberTo(to);
            }
            dialog->on_pushButtonPDF_clicked();
        });
        w->findChild<QAction *>(QStringLiteral("actionFilePrintEntries"))->trigger();
        QVERIFY(QFile::exists(pdf));
        // Every report on its own page, the page's title block naming it.
        QStringList printed;
        const int pages = printtest::pdfPageCount(pdf);
        for (int page = 1; page <= pages; ++page) {
            const auto match =
                QRegularExpression(QStringLiteral("Baubericht-Nr\\.: (\\S+)")).match(printtest::pdfText(pdf, page));
            QVERIFY(match.hasMatch());
            printed << match.captured(1);
        }
        QStringList numbersInPrintOrder;
        for (const QString &number : qAsConst(printed))
            numbersInPrintOrder << number.left(3);
        QStringList sortedNumbers = numbersInPrintOrder;
        std::sort(sortedNumbers.begin(), sortedNumbers.end());
        QCOMPARE(numbersInPrintOrder, sortedNumbers);
        std::sort(printed.begin(), printed.end());
        QCOMPARE(printed, expected);
    }

    // The commands on the shown report, in a diary without reports: those that would show or send
    // the report tell the user in one "Hinweis" box, print and PDF stay silent.
    void commandsWithoutReport_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("boxes");
        const QStringList warned{QStringLiteral("Hinweis: Sie haben keinen Bautagesbericht ausgewählt!")};
        QTest::newRow("preview") << "actionFilePreviewEntry" << warned;
        QTest::newRow("mail") << "actionEntrySendAsEmail" << warned;
        QTest::newRow("export to the mobile device") << "actionEntryExportPocketPC" << warned;
        QTest::newRow("print") << "actionFilePrintCurEntry" << QStringList();
        QTest::newRow("pdf") << "actionFilePDFCurEntry" << QStringList();
    }
    void commandsWithoutReport()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, boxes);
        openDiary(QStringLiteral("DELETE FROM entry_attendee; DELETE FROM entry_workforce; "
                                 "DELETE FROM entry_time_recording; DELETE FROM entry;"));
        QCOMPARE(w->currentEntryRow(), -1);
        ScriptedPrompt prompt;
        for (int i = 0; i < boxes.size(); ++i)
            prompt.answer("Sie haben keinen Bautagesbericht ausgewählt!", QMessageBox::Ok);
        w->findChild<QAction *>(action)->trigger();
        QStringList shown;
        for (const HNXMessageRequest &box : prompt.messages()) {
            QCOMPARE(box.kind, HNXMessageRequest::Warning);
            shown << box.title + QStringLiteral(": ") + box.text;
        }
        QCOMPARE(shown, boxes);
        QVERIFY(prompt.fileRequests().isEmpty());
    }

    // A choice that matches no report says so; nothing is printed.
    void selectionWithoutReports()
    {
        openDiary(numberedReports());
        ScriptedPrompt prompt;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<HNXEntrySelectorWidget *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setSelectionKind(5);
            dialog->setNumberFrom(QStringLiteral("200"));
            dialog->setNumberTo(QStringLiteral("300"));
            dialog->on_pushButtonPrint_clicked();
        });
        w->findChild<QAction *>(QStringLiteral("actionFilePrintEntries"))->trigger();
        QVERIFY(prompt.saw(QStringLiteral("Sie haben keinen Bautagesbericht ausgewählt!")));
        QCOMPARE(prompt.title(0), QStringLiteral("Hinweis"));
        QVERIFY(prompt.fileRequests().isEmpty());
    }
};

HNX_TEST_MAIN(TestReportCommands)
#include "tst_reportcommands.moc"
