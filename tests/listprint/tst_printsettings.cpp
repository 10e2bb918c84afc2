#include "cmfconfig.h"
#include "cmfmangellistedialog.h"
#include "cmfprintfirmlist.h"
#include "hnxdocument.h"
#include "hnxprintouttestcase.h"
#include "hnxsettingkeys.h"
#include "hnxtest.h"
#include "printtestutil.h"
#include "reportfixture.h"

#include <QCheckBox>
#include <QFile>
#include <QHash>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace
{
// What each printout is, and what it must show at any setting.
struct Printout {
    const char *name;
    int kind;       // of the list dialog; -1 the daily report, -2 the company list
    bool signature; // a signature line on every page
    // Texts each a word of the PDF, at least that many times.
    QList<QPair<QString, int>> words;
};

const QList<Printout> &printouts()
{
    static const QList<Printout> list{
        {"hour list",
         CMfMangelListeDialog::ListTimeRecording,
         true,
         {{"Baustellenbesetzung", 7}, {"Mannstunden", 7}, {"Gesamtstunden", 1}, {"15.03.15:", 1}}},
        {"daily report",
         -1,
         true,
         {{"Baubericht-Nr.:", 2},
          {"12-MK", 2},
          {"Montag,", 2},
          {"07:00-16:00", 2},
          {"Mannstunden", 1},
          {"Turmdrehkran", 1},
          {"Datum:", 16}}},
        {"defect list",
         CMfMangelListeDialog::ListDefects,
         false,
         {{"Mängelliste", 1}, {"Fototitel:", 7}, {"Datum:", 7}}},
        {"company list", -2, false, {{"Firmenliste", 1}, {"Telefon:", 4}, {"E-mail:", 4}}},
        {"equipment list",
         CMfMangelListeDialog::ListEquipment,
         true,
         {{"Turmdrehkran", 2}, {"Einsatzzeiten:", 1}, {"Stillstand:", 1}}},
    };
    return list;
}

// Firms of long names and words, days of several workforce rows, defects with photos of every
// shape and titles of 200 characters, and photos of every shape in the report.
QString fixtureSql(const QString &dir)
{
    QString sql = QStringLiteral(
        "UPDATE company SET company = 'Arbeitsgemeinschaft Rohbau Neubau Rathaus Musterstadt GmbH & Co. KG', "
        "street = 'Industriestraße 123', plz = '79112', city = 'Freiburg im Breisgau', telephone = '0761 1234567', "
        "telefax = '0761 1234568', mobile = '0171 1234567', email = 'info@rohbau-rathaus.example' WHERE id = 1;\n"
        "UPDATE company SET company = 'Elektroinstallationsgesellschaft Südbaden mbH', firstname = 'Hans', "
        "lastname = 'Meier' WHERE id = 2;\n"
        "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, telephone, "
        "telefax, mobile, email, pos) VALUES "
        "(10, 2, 'Heizung, Lüftung, Sanitär', 'Franziska', 'Schwarzwälder-Oberreiter', 'Haustechnik Schwarzwald "
        "Heizungs-, Lüftungs- und Sanitärtechnik GmbH', 'Am Gewerbepark 7', '79199', 'Kirchzarten', '07661 98765', "
        "'', '0151 2345678', 'kontakt@haustechnik-schwarzwald.example', 10);\n");
    // Six days of staffing: every firm and a row without firm, two time records a row.
    for (int day = 0; day < 6; ++day) {
        const int entry = 20 + day;
        sql += QStringLiteral(
                   "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                   "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                   "env_humidity, progress, deficiencies, construction_material_sample, print_notice, "
                   "print_telephone_notice) VALUES (%1, 0, '%1', date('2015-03-10', '%2 days'), '07:00', '17:00', "
                   "'', '', '', '', '', '', '', '', 0, 0, 0);\n")
                   .arg(entry)
                   .arg(day);
        for (int k = 0; k < 4; ++k) {
            const int id = 100 + 4 * day + k;
            const QString company = k == 3 ? QStringLiteral("NULL") : QString::number(k == 2 ? 10 : k + 1);
            sql += QStringLiteral("INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, "
                                  "person_type, man_hours, pos) VALUES (%1, %2, %3, 'Kolonne %4 Bauabschnitt "
                                  "Nord-Ost', 3, 'Facharbeiter', 0, %4);\n"
                                  "INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, "
                                  "person_type, time_from, time_to, breaks, hours, pos) VALUES "
                                  "(%1, %2, %1, 2, 'Trockenbauerinnen', '07:00', '16:30', 45, 17.5, 1), "
                                  "(%5, %2, %1, 1, 'Auszubildender', '07:30', '12:00', 0, 4.5, 2);\n")
                       .arg(id)
                       .arg(entry)
                       .arg(company)
                       .arg(k + 1)
                       .arg(id + 1000);
        }
    }
    // Pictures: landscape, portrait, flat panorama.
    sql +=
        printtest::pictureSql(1, printtest::writeJpeg(dir + QStringLiteral("/l.jpg"), 1600, 1200, Qt::red), 1600, 1200);
    sql +=
        printtest::pictureSql(2, printtest::writeJpeg(dir + QStringLiteral("/p.jpg"), 900, 1200, Qt::blue), 900, 1200);
    sql +=
        printtest::pictureSql(3, printtest::writeJpeg(dir + QStringLiteral("/w.jpg"), 2400, 500, Qt::green), 2400, 500);
    const QString title = QStringLiteral("Nordfassade Achse 3 mit Gerüst, Kran und Baustraße im Abschnitt Ost, "
                                         "aufgenommen vom Dach des Nachbarhauses bei tiefstehender Sonne am "
                                         "Nachmittag; Rissbildung im Sockelbereich deutlich sichtbar und");
    const auto photos = [&](const char *shapes, int firstId, int type, bool defect) {
        for (int i = 0; shapes[i]; ++i) {
            const int image = shapes[i] == 'L' ? 1 : shapes[i] == 'P' ? 2 : 3;
            const QString relation = !defect ? QStringLiteral("NULL") : i < 5 ? QStringLiteral("2") : QString("NULL");
            sql += QStringLiteral("INSERT INTO entry_photo VALUES (%1, 1, %2, %3, %4, '%5 (%1)', 'Kommentar %1', 1, "
                                  "'2015-03-02', %6);\n")
                       .arg(firstId + i)
                       .arg(i + 1)
                       .arg(type)
                       .arg(image)
                       .arg(title.left(194))
                       .arg(relation);
        }
    };
    // Report 1: progress photos of every shape; defect photos, five of them of "Fliese gesprungen".
    photos("WPLPPWLPP", 1, 1, false);
    photos("WPPLPWP", 20, 2, true);
    sql += QStringLiteral("UPDATE entry_progress SET image_cnt = 5, description = 'Fliese im Bad gesprungen, "
                          "Untergrund prüfen und Fliesenbelag auf der ganzen Wandfläche erneuern' WHERE id = 2;\n");
    return sql;
}

// Words drawn over each other on any line (a caption over another), and words over a photo (the
// test photos are of a full colour).
QStringList wordsOverOthers(const QString &pdf)
{
    QStringList faults;
    const QList<printtest::PdfWord> words = printtest::pdfWords(pdf);
    const int dpi = 50;
    const QVector<QImage> pages = printtest::pdfPageImages(pdf, dpi);
    for (int i = 0; i < words.size(); ++i) {
        const printtest::PdfWord &a = words.at(i);
        for (int j = i + 1; j < words.size(); ++j) {
            const printtest::PdfWord &b = words.at(j);
            if (a.page != b.page)
                continue;
            const QRectF both = a.box & b.box;
            if (both.width() > 0.5 && both.height() > 0.25 * qMin(a.box.height(), b.box.height()))
                faults << QStringLiteral("\"%1\" over \"%2\" (page %3)").arg(a.text, b.text).arg(a.page);
        }
        if (printtest::colouredPixels(pages.value(a.page - 1), a.box, dpi) > 0)
            faults << QStringLiteral("\"%1\" over a photo (page %2)").arg(a.text).arg(a.page);
    }
    return faults;
}
} // namespace

// The printouts at every print setting the font and margin dialogs let a user choose, body text
// up to 14 points and margins of 0 to 70 mm: every word on the paper, none over another, none cut
// off unseen, every text there, every photo of a size one can see, and a page count in proportion
// to what the pages hold. Where the columns are too narrow for their words, the lists are set
// smaller and say so.
class TestPrintSettings : public HNXPrintoutTestCase
{
    Q_OBJECT

private:
    QString m_fixture; // the diary built once, copied for each row

    // A copy of the fixture diary, opened in m_document.
    void openFixture()
    {
        const QString copy = m_dir.filePath(QStringLiteral("diary %1.mf2").arg(QLatin1String(QTest::currentDataTag())));
        if (m_fixture.isEmpty()) {
            openDiary(fixtureSql(m_dir.path()));
            if (QTest::currentTestFailed())
                return;
            m_document->close();
            m_fixture = m_diary;
        }
        QVERIFY(QFile::copy(m_fixture, copy));
        bool reportFailure = true;
        QVERIFY(m_document->open(copy, &reportFailure));
    }

    struct Setting {
        int points;
        int margins[4]; // left, right, top, bottom
    };
    static void apply(const Setting &setting)
    {
        CMfConfig *config = CMfConfig::instance();
        config->bodyFont.setPointSize(setting.points);
        config->leftMargin = setting.margins[0];
        config->rightMargin = setting.margins[1];
        config->topMargin = setting.margins[2];
        config->bottomMargin = setting.margins[3];
    }
    // The body area the margins leave on A4, in square millimetres.
    static double bodyArea(const Setting &setting)
    {
        return double(210 - setting.margins[0] - setting.margins[1]) * (297 - setting.margins[2] - setting.margins[3]);
    }
    static Setting defaults()
    {
        return {9,
                {HNXSettingKeys::printoutLeftMarginDefault, HNXSettingKeys::printoutRightMarginDefault,
                 HNXSettingKeys::printoutTopMarginDefault, HNXSettingKeys::printoutBottomMarginDefault}};
    }

    // Prints as the user does: the list dialog of its kind over all reports, with and without
    // firm, the photos in the list and as annex, the company totals.
    void print(const Printout &printout, const QString &pdf)
    {
        if (printout.kind == -1) {
            QVERIFY(reportfixture::printPdf({1}, pdf));
            return;
        }
        m_prompt->answerFile("Speichern als PDF-Dokument", pdf);
        if (printout.kind == -2) {
            CMfPrintFirmList list(nullptr);
            list.print(CMfPrintout::OutputPdf, QStringLiteral("Firmenliste.pdf"), m_dir.path());
            QVERIFY(list.outputFinished);
            return;
        }
        CMfMangelListeDialog dialog(nullptr, 1, printout.kind, m_document.get());
        dialog.projectName = QStringLiteral("Rathaus");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.allReportsRadio->setChecked(true);
        dialog.withoutCompanyBox->setChecked(true);
        if (printout.kind == CMfMangelListeDialog::ListDefects) {
            dialog.imagesInListBox->setChecked(true);
            dialog.imagesAsAnnexBox->setChecked(true);
            dialog.unrelatedImagesBox->setChecked(true);
        } else {
            dialog.companyListBox->setChecked(true);
        }
        QTest::mouseClick(dialog.pdfButton, Qt::LeftButton);
        QVERIFY(QFile::exists(pdf));
    }

private slots:
    void wholeAtEverySetting_data()
    {
        QTest::addColumn<int>("printout");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("margin");   // all four; -1 the defaults
        QTest::addColumn<bool>("smaller"); // the lists must say that they were set smaller
        for (int p = 0; p < printouts().size(); ++p) {
            const bool list = printouts().at(p).kind != -1;
            const char *name = printouts().at(p).name;
            QTest::addRow("%s, 9 pt, default margins", name) << p << 9 << -1 << false;
            QTest::addRow("%s, 14 pt, 70 mm", name) << p << 14 << 70 << list;
            QTest::addRow("%s, 9 pt, 70 mm", name) << p << 9 << 70 << list;
            QTest::addRow("%s, 12 pt, 40 mm", name) << p << 12 << 40 << false;
            QTest::addRow("%s, 14 pt, 0 mm", name) << p << 14 << 0 << false;
        }
    }
    void wholeAtEverySetting()
    {
        QFETCH(int, printout);
        QFETCH(int, points);
        QFETCH(int, margin);
        QFETCH(bool, smaller);
        const Printout &what = printouts().at(printout);
        Setting chosen = defaults();
        chosen.points = points;
        if (margin >= 0)
            std::fill(chosen.margins, chosen.margins + 4, margin);
        openFixture();
        if (QTest::currentTestFailed())
            return;
        // The same printout at the defaults, for the page count to compare with.
        static QHash<int, int> defaultPages;
        if (!defaultPages.contains(printout)) {
            apply(defaults());
            const QString reference = pdfPath(QStringLiteral("defaults %1").arg(printout));
            print(what, reference);
            defaultPages.insert(printout, printtest::pdfPageCount(reference));
            QVERIFY(m_prompt->sawTexts({}));
            m_prompt->clear();
        }
        apply(chosen);
        m_prompt->tolerate(QStringLiteral("Warnung"));
        const QString pdf = pdfPath(QLatin1String(QTest::currentDataTag()));
        print(what, pdf);

        QStringList faults = printtest::textLayerFaults(pdf) + wordsOverOthers(pdf);
        if (smaller && !m_prompt->saw(QStringLiteral("Die Schriftgröße wurde herabgesetzt")))
            faults << QStringLiteral("not told that the list was set smaller");
        // Every text there; every page with its page line.
        const QList<printtest::PdfWord> words = printtest::pdfWords(pdf);
        const int pages = printtest::pdfPageCount(pdf);
        for (const auto &wanted : what.words) {
            int count = 0;
            for (const printtest::PdfWord &word : words)
                count += word.text == wanted.first;
            if (count < wanted.second)
                faults << QStringLiteral("\"%1\" %2 times, not %3").arg(wanted.first).arg(count).arg(wanted.second);
        }
        for (int page = 1; page <= pages; ++page) {
            QStringList shown;
            for (const printtest::PdfWord &word : words)
                if (word.page == page)
                    shown << word.text;
            for (const QString &word : {QStringLiteral("%1/%2").arg(page).arg(pages), QStringLiteral("Seite")})
                if (!shown.contains(word))
                    faults << QStringLiteral("no \"%1\" on page %2").arg(word).arg(page);
            if (what.signature && !shown.contains(QStringLiteral("Unterschrift")))
                faults << QStringLiteral("no signature line on page %1").arg(page);
        }
        // No photo smaller than one can see.
        for (const printtest::PdfImage &image : printtest::pdfImages(pdf))
            if (qMax(image.millimetres.width(), image.millimetres.height()) < 20.0)
                faults << QStringLiteral("a photo of %1 x %2 mm on page %3")
                              .arg(image.millimetres.width())
                              .arg(image.millimetres.height())
                              .arg(image.page);
        // Pages in proportion to the room and the size of the text: no runaway.
        const double scale = bodyArea(defaults()) / bodyArea(chosen) * (points / 9.0) * (points / 9.0);
        const int bound = int(std::ceil(defaultPages.value(printout) * scale)) + 1;
        if (pages > bound)
            faults << QStringLiteral("%1 pages, %2 at the defaults").arg(pages).arg(defaultPages.value(printout));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

HNX_TEST_MAIN(TestPrintSettings)
#include "tst_printsettings.moc"
