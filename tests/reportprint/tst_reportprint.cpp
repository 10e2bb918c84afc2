#include "cmfprintoutreport.h"
#include "hnxdocument.h"
#include "hnxtest.h"
#include "printtestutil.h"
#include "reportfixture.h"
#include "stubshell.h"

#include <QFile>
#include <QSqlQuery>

using namespace reportfixture;

// The daily report printout as the user gets it: PDFs of fixture diaries read back with
// poppler-utils, and the readers' cells checked against what the diary holds.
class TestReportPrint : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<HNXDocument> m_document;
    hnxtest::StubShell m_shell;
    int m_diaries = 0;

    // Builds a diary from base.sql plus extraSql and opens it.
    void openDiary(const QString &extraSql, bool withBase = true)
    {
        if (m_document->isValid())
            m_document->close();
        const QString diary = m_dir.filePath(QStringLiteral("diary%1.mf2").arg(++m_diaries));
        const QString error = buildDiary(diary, extraSql, withBase);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        bool reportFailure = true;
        QVERIFY(m_document->open(diary, &reportFailure));
    }
    QString pdfPath(const QString &name) { return m_dir.filePath(name + QStringLiteral(".pdf")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // HNX_KEEP_PDF=1 keeps the printed files to look at.
        m_dir.setAutoRemove(!qEnvironmentVariableIsSet("HNX_KEEP_PDF"));
        if (!m_dir.autoRemove())
            qInfo() << "printed files stay in" << m_dir.path();
        printtest::registerTestFonts();
        g_mainWindow = &m_shell;
    }
    void init() { m_document.reset(new HNXDocument); }
    void cleanup()
    {
        if (m_document->isValid())
            m_document->close();
        m_document.reset();
    }

    // A report without photos: title block, the sections in their order with the print texts
    // as headings and what the diary holds in German number formats, one page.
    void textReport()
    {
        ScriptedPrompt prompt;
        openDiary(QString());
        const QString pdf = pdfPath(QStringLiteral("text"));
        QVERIFY(printPdf({1}, pdf));
        QVERIFY(prompt.messages().isEmpty());
        QCOMPARE(printtest::pdfPageCount(pdf), 2);
        QCOMPARE(pageLines(pdf), QStringList({QStringLiteral("1/2"), QStringLiteral("2/2")}));
        // pdftotext -layout keeps the columns apart with blanks: compare with single blanks.
        const QString text = printtest::pdfText(pdf).simplified();
        const QStringList expected{
            QStringLiteral("Baubericht-Nr.: 12-MK (Nachtrag)"),
            QStringLiteral("Montag, 02.03.15 07:00-16:00 Uhr"),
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
            QStringLiteral("Bedenkenanmeldunge"),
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
              "Behinderungen:", "Baumaßnahmen:", "Weisungen:", "Zusatzleistungen:", "Bedenkenanmeldunge",
              "Telefonnotizen:", "Baustoffe:", "Pläne und Dokumente:", "Geräte und"}) {
            const int at = text.indexOf(QString::fromUtf8(heading));
            QVERIFY2(at > last, heading);
            last = at;
        }
    }
};

HNX_TEST_MAIN(TestReportPrint)
#include "tst_reportprint.moc"
