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
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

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
          {"Datum:", 16},
          // Every photo with its number and title.
          {"Bild", 16},
          {"Fototitel:", 16}}},
        {"defect list",
         CMfMangelListeDialog::ListDefects,
         false,
         // The annex's photos of a defect each with their number line whole.
         {{"Mängelliste", 1}, {"Fototitel:", 7}, {"Datum:", 7}, {"Mangel:", 5}}},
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
    // Pictures: landscape, portrait, flat panorama; two logos, put in the header by the rows of a
    // tall header.
    sql += printtest::pictureSql(60, printtest::writeJpeg(dir + QStringLiteral("/logo1.jpg"), 1200, 300, Qt::darkCyan),
                                 1200, 300);
    sql += printtest::pictureSql(61, printtest::writeJpeg(dir + QStringLiteral("/logo2.jpg"), 1000, 400, Qt::magenta),
                                 1000, 400);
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

// A header of four lines in each of its three places, both logos, and footer texts that mark
// where the footer begins.
const char *const TallFrameSql =
    "UPDATE hnx SET headline_left = 'Neubau Rathaus' || char(10) || 'Musterstadt Bauabschnitt 2' || char(10) || "
    "'Nordflügel mit Tiefgarage' || char(10) || 'Vergabeeinheit 14', "
    "headline_center = 'Bautagebuch' || char(10) || 'Bauleitung Hochbau' || char(10) || 'Objektüberwachung' || "
    "char(10) || 'Leistungsphase 8', "
    "headline_right = 'Bauleitung Nord' || char(10) || 'Ingenieurbüro Schwarzwald' || char(10) || "
    "'Tel. 0761 1234567' || char(10) || 'bauleitung@rathaus.example', "
    "logo_image_id = 60, logo_align = 1, logo2_image_id = 61, logo2_align = 3, "
    "footer_left = 'Fußzeile links', footer_center = '', footer_right = 'Fußzeile rechts'";

// A footer of four lines of its own on the left, two in the centre: whole in four rows on a
// page of the default margins, more rows where the margins leave it narrower.
const QStringList &fourLineFooter()
{
    static const QStringList texts{
        QStringLiteral("Architekturbüro Brenner + Wolf\nKaiser-Joseph-Straße 268, 79098 Freiburg\nTelefon 0761 "
                       "1234567, Telefax 0761 1234568\nIBAN DE12 6805 0101 0012 3456 78"),
        QStringLiteral("Bauvorhaben Neubau Rathaus Musterstadt\nim Auftrag des Bauherrn"),
        QStringLiteral("Bauleitung Nord\nIngenieurbüro Schwarzwald")};
    return texts;
}

// The words of a page's frame at the defaults, and the page line and signature line on every
// page: not values of the printout.
bool frameWord(const QString &word)
{
    static const QSet<QString> frame{
        QStringLiteral("Neubau"),      QStringLiteral("Rathaus"),      QStringLiteral("Bautagebuch"),
        QStringLiteral("Bauleitung"),  QStringLiteral("Nord"),         QStringLiteral("Stadt"),
        QStringLiteral("Musterstadt"), QStringLiteral("Seite"),        QStringLiteral("Ort"),
        QStringLiteral("Datum"),       QStringLiteral("Unterschrift"), QStringLiteral("Fußzeile"),
        QStringLiteral("links"),       QStringLiteral("rechts")};
    return frame.contains(word) || QRegularExpression(QStringLiteral("^\\d+/\\d+$")).match(word).hasMatch();
}

// The piece that goes on from a word broken over lines: the nearest word below that starts where
// it starts; -1 for none.
int wordBelow(const QList<printtest::PdfWord> &pdf, int i)
{
    const printtest::PdfWord &word = pdf.at(i);
    int found = -1;
    for (int j = 0; j < pdf.size(); ++j) {
        const printtest::PdfWord &next = pdf.at(j);
        if (next.page == word.page && next.box.top() > word.box.center().y() &&
            qAbs(next.box.left() - word.box.left()) < 1.5 && (found < 0 || next.box.top() < pdf.at(found).box.top()))
            found = j;
    }
    return found;
}

// The words of reference that the words of pdf do not hold, as a reader finds them: a word broken
// over lines counts whole, its pieces each ending in a hyphen and the next one below it, hyphens
// aside. A word that the run's box names as not printed is not left out in silence.
QStringList wordsLeftOut(const QList<printtest::PdfWord> &reference, const QList<printtest::PdfWord> &pdf,
                         const QString &box)
{
    const auto bare = [](QString text) {
        text.remove(QLatin1Char('-')).remove(QChar(0x00AD));
        while (text.endsWith(QLatin1Char(',')) || text.endsWith(QLatin1Char(';')))
            text.chop(1);
        return text;
    };
    const auto below = [&](int i) { return wordBelow(pdf, i); };
    QSet<QString> shown;
    for (const QString &word :
         box.split(QRegularExpression(QStringLiteral("[\\s\u201E\u201C\u2026]+")), Qt::SkipEmptyParts))
        shown.insert(bare(word));
    QString running;
    for (int i = 0; i < pdf.size(); ++i) {
        shown.insert(bare(pdf.at(i).text));
        running += bare(pdf.at(i).text);
        QString whole = pdf.at(i).text;
        for (int k = i; whole.endsWith(QLatin1Char('-')) && (k = below(k)) >= 0;) {
            whole += pdf.at(k).text;
            shown.insert(bare(whole));
        }
    }
    QStringList missing;
    QSet<QString> seen;
    for (const printtest::PdfWord &word : reference) {
        const QString wanted = bare(word.text);
        // "usw..." marks a caption the defaults' page cut short: no value.
        if (wanted.size() < 2 || frameWord(word.text) || seen.contains(wanted) || wanted == QStringLiteral("usw..."))
            continue;
        seen.insert(wanted);
        if (!shown.contains(wanted) && !running.contains(wanted))
            missing << word.text;
    }
    return missing;
}

// Words and photos below the top of the footer (its first text, marker, in the lower part of the
// page) on any page; the footer's own words (or their pieces, where broken) are footer.
QStringList overTheFooter(const QString &pdf, const QList<printtest::PdfWord> &words, int pages, const QString &marker,
                          const QSet<QString> &footer)
{
    QStringList faults;
    const int dpi = 50;
    const QVector<QImage> images = printtest::pdfPageImages(pdf, dpi);
    for (int page = 1; page <= pages; ++page) {
        double top = -1;
        for (const printtest::PdfWord &word : words)
            if (word.page == page && word.text == marker && word.box.top() > 842 * 0.6 &&
                (top < 0 || word.box.top() < top))
                top = word.box.top();
        if (top < 0) {
            faults << QStringLiteral("no footer on page %1").arg(page);
            continue;
        }
        for (const printtest::PdfWord &word : words)
            if (word.page == page && !frameWord(word.text) &&
                std::none_of(footer.begin(), footer.end(), [&](const QString &f) { return f.contains(word.text); }) &&
                word.box.bottom() > top + 0.5)
                faults << QStringLiteral("\"%1\" over the footer (page %2)").arg(word.text).arg(page);
        const QImage image = images.value(page - 1);
        if (printtest::colouredPixels(
                image, QRectF(0, top, image.width() * 72.0 / dpi, image.height() * 72.0 / dpi - top), dpi) > 0)
            faults << QStringLiteral("a photo over the footer (page %1)").arg(page);
    }
    return faults;
}

// Words broken into pieces of one or two letters, a line each: a column narrower than a word
// needs.
QStringList wordsInSplinters(const QList<printtest::PdfWord> &words)
{
    QStringList faults;
    for (const printtest::PdfWord &word : words) {
        QString piece = word.text;
        if (piece.endsWith(QLatin1Char('-')) && piece.size() <= 3 && piece.at(0).isLetter())
            faults << QStringLiteral("\"%1\" (page %2)").arg(piece).arg(word.page);
    }
    return faults.mid(0, 10);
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
// A diary for the narrow columns and the photo pages: a firm whose name and a staffing row whose
// comment are long single words, a break of 45 minutes, and photos of one defect (and progress
// photos of the report) in the order of shapes: L landscape, P portrait, T a tall portrait (a
// phone's panorama held upright, 1:8), S a slender portrait (1:7), W a panorama (5:1), X a tall
// portrait whose size the diary records as a panorama's. Each photo's title is "Treppenhaus<n> ..."
// with n its place.
QString narrowSql(const QString &dir, const QString &defectShapes, const QString &progressShapes)
{
    QString sql =
        QStringLiteral("UPDATE company SET company = 'Arbeitsgemeinschaft Schlüsselfertigbau Oberrhein' WHERE id = 1;\n"
                       "UPDATE entry_workforce SET comment = 'Baustelleneinrichtung' WHERE id = 1;\n"
                       "UPDATE entry_time_recording SET breaks = 45 WHERE id = 1;\n");
    sql +=
        printtest::pictureSql(1, printtest::writeJpeg(dir + QStringLiteral("/l.jpg"), 1600, 1200, Qt::red), 1600, 1200);
    sql +=
        printtest::pictureSql(2, printtest::writeJpeg(dir + QStringLiteral("/p.jpg"), 900, 1200, Qt::blue), 900, 1200);
    sql += printtest::pictureSql(4, printtest::writeJpeg(dir + QStringLiteral("/t.jpg"), 400, 3200, Qt::darkYellow),
                                 400, 3200);
    sql += printtest::pictureSql(5, printtest::writeJpeg(dir + QStringLiteral("/w.jpg"), 3000, 600, Qt::darkGreen),
                                 3000, 600);
    sql += printtest::pictureSql(6, printtest::writeJpeg(dir + QStringLiteral("/x.jpg"), 500, 2500, Qt::darkCyan), 2500,
                                 500);
    sql += printtest::pictureSql(7, printtest::writeJpeg(dir + QStringLiteral("/s.jpg"), 300, 2100, Qt::darkMagenta),
                                 300, 2100);
    const auto photos = [&](const QString &shapes, int firstId, int type) {
        for (int i = 0; i < shapes.size(); ++i) {
            const QChar shape = shapes.at(i);
            const int image = shape == QLatin1Char('L')   ? 1
                              : shape == QLatin1Char('P') ? 2
                              : shape == QLatin1Char('W') ? 5
                              : shape == QLatin1Char('X') ? 6
                              : shape == QLatin1Char('S') ? 7
                                                          : 4;
            sql += QStringLiteral("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, comment, "
                                  "company_id, date, relation_id) VALUES (%1, 1, %2, %3, %4, 'Treppenhaus%2 Nordseite "
                                  "mit Geländer und Podest', 'Kommentar', 1, '2015-03-02', %5);\n")
                       .arg(firstId + i)
                       .arg(i + 1)
                       .arg(type)
                       .arg(image)
                       .arg(type == 2 ? QStringLiteral("2") : QStringLiteral("NULL"));
        }
    };
    photos(defectShapes, 100, 2);
    photos(progressShapes, 200, 1);
    sql += QStringLiteral("UPDATE entry_progress SET image_cnt = %1, description = 'Fliese im Bad gesprungen, "
                          "Untergrund prüfen und Fliesenbelag erneuern' WHERE id = 2;\n")
               .arg(defectShapes.size());
    return sql;
}

// Words and photos outside the margins (millimetres: left, right, top, bottom) on any page.
QStringList outsideTheMargins(const QString &pdf, const int margins[4])
{
    QStringList faults;
    const double perMm = 72.0 / 25.4;
    const QRectF inside(QPointF(margins[0] * perMm, margins[2] * perMm),
                        QPointF(595.28 - margins[1] * perMm, 841.89 - margins[3] * perMm));
    for (const printtest::PdfWord &word : printtest::pdfWords(pdf))
        if (!inside.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.box))
            faults << QStringLiteral("\"%1\" outside the margins (page %2)").arg(word.text).arg(word.page);
    const int dpi = 50;
    const QVector<QImage> images = printtest::pdfPageImages(pdf, dpi);
    for (int page = 0; page < images.size(); ++page) {
        const QImage &image = images.at(page);
        const double right = image.width() * 72.0 / dpi, bottom = image.height() * 72.0 / dpi;
        // Margins are whole device pixels: a point of rounding either way.
        const QRectF body = inside.adjusted(-1, -1, 1, 1);
        for (const QRectF &band : {QRectF(0, 0, right, body.top()), QRectF(0, body.bottom(), right, bottom),
                                   QRectF(0, 0, body.left(), bottom), QRectF(body.right(), 0, right, bottom)})
            if (printtest::colouredPixels(image, band, dpi) > 0)
                faults << QStringLiteral("a photo outside the margins (page %1)").arg(page + 1);
    }
    return faults;
}

// The text of a PDF as read, blanks made one and words broken over lines joined.
QString readText(const QString &pdf)
{
    QString text;
    for (int page = 1; page <= printtest::pdfPageCount(pdf); ++page)
        text += printtest::pdfText(pdf, page, printtest::TextOrder::Reading) + QLatin1Char(' ');
    text.replace(QRegularExpression(QStringLiteral("(\\w)-\\s+(\\w)")), QStringLiteral("\\1\\2"));
    return text.simplified();
}

// The photos whose number line ("Bild <n> von <count>") or title ("Treppenhaus<n>") the text
// does not hold as often as each photo is shown.
QStringList photosWithoutNumberOrTitle(const QString &text, int count, int shown = 1)
{
    QStringList faults;
    for (int n = 1; n <= count; ++n) {
        if (text.count(QStringLiteral("Bild %1 von %2 ").arg(n).arg(count)) < shown)
            faults << QStringLiteral("no number line of photo %1").arg(n);
        if (text.count(QStringLiteral("Fototitel: Treppenhaus%1 ").arg(n)) < shown)
            faults << QStringLiteral("no title of photo %1").arg(n);
    }
    return faults;
}

// Words broken over lines although they fit a column of their own: each of words must stand whole
// somewhere, and no piece of it ending in a hyphen; the break text "(- 45 min)" on one line.
QStringList wordsBroken(const QList<printtest::PdfWord> &pdf, const QStringList &words)
{
    QStringList faults;
    const auto letters = [](QString text) {
        while (!text.isEmpty() && !text.back().isLetter())
            text.chop(1);
        return text;
    };
    for (const QString &word : words) {
        int whole = 0;
        for (int i = 0; i < pdf.size(); ++i) {
            const printtest::PdfWord &w = pdf.at(i);
            const QString text = letters(w.text);
            if (text == word) {
                ++whole;
                continue;
            }
            if (text.size() < 3 || !word.startsWith(text))
                continue;
            // Its piece ends in a hyphen, or goes on at the start of the line below.
            const int next = wordBelow(pdf, i);
            const QString rest = next < 0 ? QString() : letters(pdf.at(next).text);
            if (w.text.endsWith(QLatin1Char('-')) || (!rest.isEmpty() && word.mid(text.size()).startsWith(rest)))
                faults << QStringLiteral("\"%1\" broken as \"%2\" (page %3)").arg(word, w.text).arg(w.page);
        }
        if (whole == 0)
            faults << QStringLiteral("\"%1\" nowhere whole").arg(word);
    }
    for (int i = 0; i < pdf.size(); ++i) {
        if (pdf.at(i).text != QLatin1String("(-"))
            continue;
        const bool oneLine = i + 2 < pdf.size() && pdf.at(i + 1).text == QLatin1String("45") &&
                             pdf.at(i + 2).text == QLatin1String("min)") &&
                             qAbs(pdf.at(i + 2).box.top() - pdf.at(i).box.top()) < 1.0;
        if (!oneLine)
            faults << QStringLiteral("\"(- 45 min)\" over lines (page %1)").arg(pdf.at(i).page);
    }
    return faults;
}
} // namespace

// The printouts at every print setting the font and margin dialogs let a user choose, body text
// up to 36 points and margins of 0 to 70 mm: every word on the paper, none over another, none cut
// off unseen, every text there or named in the run's one box, every photo of a size one can see
// with its number and title, no word in splinters, and a page count in proportion to what the
// pages hold. Where the columns are too narrow for their words, the lists are set smaller and say
// so.
class TestPrintSettings : public HNXPrintoutTestCase
{
    Q_OBJECT

private:
    QString m_fixture; // the diary built once, copied for each row
    // The smallest size a printout sets text in, as its note that it set the text smaller says
    // ("Schriftgröße kleiner als 6-Punktschrift").
    static constexpr int Floor = 6;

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
        int headerPoints = CMfConfig::defaultHeaderFont().pointSize();
    };
    static void apply(const Setting &setting)
    {
        CMfConfig *config = CMfConfig::instance();
        config->bodyFont.setPointSize(setting.points);
        config->headerFont.setPointSize(setting.headerPoints);
        // The page line is set below the floor by default; at the floor here, every text under it
        // is one the printout set smaller.
        config->smallFooterFont.setPointSize(Floor);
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

    // Prints a printout of the narrow diary (narrowSql) as the user does, at the body's size and
    // the sides' and the top and bottom margins (-1: the default); the PDF's path.
    QString printNarrow(int printout, int points, int sides, int topAndBottom, const QString &defectShapes,
                        const QString &progressShapes, Setting *setting, const QString &extraSql = QString())
    {
        openDiary(narrowSql(m_dir.path(), defectShapes, progressShapes) + extraSql);
        Setting chosen = defaults();
        chosen.points = points;
        if (sides >= 0)
            chosen.margins[0] = chosen.margins[1] = sides;
        if (topAndBottom >= 0)
            chosen.margins[2] = chosen.margins[3] = topAndBottom;
        apply(chosen);
        *setting = chosen;
        m_prompt->tolerate(QStringLiteral("Warnung"));
        const QString pdf = pdfPath(QLatin1String(QTest::currentDataTag()));
        print(printouts().at(printout), pdf);
        return pdf;
    }

private slots:
    void wholeAtEverySetting_data()
    {
        QTest::addColumn<int>("printout");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("margin");   // all four; -1 the defaults
        QTest::addColumn<int>("sides");    // left and right instead; -1 as margin
        QTest::addColumn<bool>("smaller"); // the lists must say that they were set smaller
        // A header of four lines at 24 pt with both logos: header and footer leave the body room.
        QTest::addColumn<bool>("tallFrame");
        QTest::addColumn<bool>("footer"); // the footer of four lines of its own
        for (int p = 0; p < printouts().size(); ++p) {
            const bool list = printouts().at(p).kind != -1;
            const char *name = printouts().at(p).name;
            QTest::addRow("%s, 9 pt, default margins", name) << p << 9 << -1 << -1 << false << false << false;
            QTest::addRow("%s, 14 pt, 70 mm", name) << p << 14 << 70 << -1 << list << false << false;
            QTest::addRow("%s, 9 pt, 70 mm", name) << p << 9 << 70 << -1 << list << false << false;
            QTest::addRow("%s, 12 pt, 40 mm", name) << p << 12 << 40 << -1 << false << false << false;
            QTest::addRow("%s, 14 pt, 0 mm", name) << p << 14 << 0 << -1 << false << false << false;
            QTest::addRow("%s, 9 pt, 70 mm, tall header", name) << p << 9 << 70 << -1 << false << true << false;
        }
        // The daily report's photos and its page heading and page count at the largest bodies
        // and margins; its column sections where the sides leave them narrow.
        const int report = 1, defects = 2;
        for (int points : {24, 28, 36, 48})
            QTest::addRow("daily report, %d pt, 70 mm", points)
                << report << points << 70 << -1 << false << false << false;
        // The largest body the font dialog offers, between the widest margins and with none.
        for (int margin : {70, 0})
            QTest::addRow("daily report, 72 pt, %d mm", margin)
                << report << 72 << margin << -1 << false << false << false;
        QTest::addRow("daily report, 30 pt, default margins") << report << 30 << -1 << -1 << false << false << false;
        for (int points : {12, 14, 16})
            QTest::addRow("daily report, %d pt, 55 mm sides", points)
                << report << points << -1 << 55 << false << false << false;
        QTest::addRow("defect list, 24 pt, 70 mm") << defects << 24 << 70 << -1 << true << false << false;
        QTest::addRow("daily report, 9 pt, 55 mm, four-line footer")
            << report << 9 << 55 << -1 << false << false << true;
        QTest::addRow("defect list, 9 pt, 70 mm, four-line footer")
            << defects << 9 << 70 << -1 << true << false << true;
        // The tall header and the footer of four lines at once, the body at 14 pt.
        QTest::addRow("daily report, 14 pt, 70 mm, tall header, four-line footer")
            << report << 14 << 70 << -1 << false << true << true;
    }
    void wholeAtEverySetting()
    {
        QFETCH(int, printout);
        QFETCH(int, points);
        QFETCH(int, margin);
        QFETCH(int, sides);
        QFETCH(bool, smaller);
        QFETCH(bool, tallFrame);
        QFETCH(bool, footer);
        const Printout &what = printouts().at(printout);
        Setting chosen = defaults();
        chosen.points = points;
        if (tallFrame)
            chosen.headerPoints = 24;
        if (margin >= 0)
            std::fill(chosen.margins, chosen.margins + 4, margin);
        if (sides >= 0)
            chosen.margins[0] = chosen.margins[1] = sides;
        openFixture();
        if (QTest::currentTestFailed())
            return;
        QSet<QString> footerWords;
        const auto setFooter = [&] {
            QSqlQuery query(HNXDocument::database());
            QVERIFY(
                query.prepare(QStringLiteral("UPDATE hnx SET footer_left = ?, footer_center = ?, footer_right = ?")));
            for (const QString &text : fourLineFooter()) {
                query.addBindValue(text);
                for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+"))))
                    footerWords.insert(word);
            }
            QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        };
        if (footer)
            setFooter();
        // The same printout at the defaults, for the page count to compare with.
        static QHash<int, int> defaultPages;
        static QHash<int, QList<printtest::PdfWord>> defaultWords;
        const int reference = 2 * printout + (footer ? 1 : 0);
        if (!defaultPages.contains(reference)) {
            apply(defaults());
            const QString file = pdfPath(QStringLiteral("defaults %1").arg(reference));
            print(what, file);
            defaultPages.insert(reference, printtest::pdfPageCount(file));
            defaultWords.insert(reference, printtest::pdfWords(file));
            QVERIFY(m_prompt->sawTexts({}));
            m_prompt->clear();
        }
        if (tallFrame) {
            QSqlQuery query(HNXDocument::database());
            QVERIFY2(query.exec(QString::fromUtf8(TallFrameSql)), qPrintable(query.lastError().text()));
            if (footer)
                setFooter();
        }
        apply(chosen);
        m_prompt->tolerate(QStringLiteral("Warnung"));
        const QString pdf = pdfPath(QLatin1String(QTest::currentDataTag()));
        print(what, pdf);

        QStringList faults = printtest::textLayerFaults(pdf) + wordsOverOthers(pdf);
        if ((smaller || tallFrame) && !m_prompt->saw(QStringLiteral("Die Schriftgröße wurde herabgesetzt")))
            faults << QStringLiteral("not told that the list was set smaller");
        // One box at most tells what the run set smaller or left out, each part named once.
        const QStringList boxes = m_prompt->texts();
        if (boxes.size() > 1)
            faults << QStringLiteral("%1 boxes: %2").arg(boxes.size()).arg(boxes.join(QStringLiteral(" | ")));
        const QString box = boxes.join(QLatin1Char('\n'));
        const int frameNamed = box.count(QStringLiteral("Kopf- und Fußzeile"));
        if (frameNamed > 1 || (tallFrame && frameNamed != 1))
            faults << QStringLiteral("header and footer named %1 times: %2").arg(frameNamed).arg(box);
        // The daily report's sections fall back to fewer columns before a column gets narrower
        // than its words.
        if (what.kind == -1)
            faults << wordsInSplinters(printtest::pdfWords(pdf));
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
        // No text set smaller than the floor.
        const QVector<printtest::PdfSmallestText> smallest = printtest::pdfSmallestTexts(pdf);
        for (int page = 1; page < smallest.size(); ++page)
            if (smallest.at(page).points < Floor)
                faults << QStringLiteral("\"%1\" in %2 pt on page %3")
                              .arg(smallest.at(page).text.left(40))
                              .arg(smallest.at(page).points)
                              .arg(page);
        // Every value the defaults print, each photo caption whole with the number its title ends
        // in.
        const QStringList missing = wordsLeftOut(defaultWords.value(reference), words, box);
        if (!missing.isEmpty())
            faults << QStringLiteral("%1 words left out: %2")
                          .arg(missing.size())
                          .arg(missing.mid(0, 20).join(QLatin1Char(' ')));
        // However tall the header and footer, nothing over the footer.
        faults << overTheFooter(pdf, words, pages,
                                footer      ? QStringLiteral("Architekturbüro")
                                : tallFrame ? QStringLiteral("Fußzeile")
                                            : QStringLiteral("Stadt"),
                                footerWords);
        // No photo smaller than one can see: about 15 mm on its shorter side, where a panorama
        // that long on its longer side leaves it that much (the logos of a tall header, flat and
        // set smaller with it, aside).
        for (const printtest::PdfImage &image : printtest::pdfImages(pdf)) {
            const QSizeF size = image.millimetres;
            const double shorter = qMin(size.width(), size.height()), longer = qMax(size.width(), size.height());
            if (longer < 20.0 || (!tallFrame && shorter < qMin(14.0, 40.0 * shorter / longer)))
                faults << QStringLiteral("a photo of %1 x %2 mm on page %3")
                              .arg(size.width())
                              .arg(size.height())
                              .arg(image.page);
        }
        // Pages in proportion to the room and the size of the text: no runaway.
        // A tall header may take up to two fifths of the height between the margins.
        const double scale =
            bodyArea(defaults()) / bodyArea(chosen) * (points / 9.0) * (points / 9.0) * (tallFrame ? 5.0 / 3.0 : 1.0);
        const int bound = int(std::ceil(defaultPages.value(reference) * scale)) + 1;
        if (pages > bound)
            faults << QStringLiteral("%1 pages, %2 at the defaults").arg(pages).arg(defaultPages.value(reference));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
    // The defect list's photo annex at wide margins, at the default body and larger: tall
    // portraits alone and on every kind of shared page keep every word and photo inside the
    // margins and above the footer, each photo with its number line and title; at most one box
    // says what the run set smaller.
    void annexStaysInTheBody_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("sides");
        QTest::addColumn<int>("topAndBottom");
        QTest::addColumn<QString>("shapes");
        // Pages of the kinds 12, 14, 15, 13, 5, 3, 4 and 11, in this order; a tall portrait alone.
        const QString mixed = QStringLiteral("TLTTLTTTTTTTLTTLTLLLTT");
        for (int margin : {60, 70})
            for (int points : {9, 12}) {
                QTest::addRow("%d mm top and bottom, %d pt", margin, points) << points << -1 << margin << mixed;
                QTest::addRow("%d mm all round, %d pt", margin, points) << points << margin << margin << mixed;
                QTest::addRow("%d mm top and bottom, %d pt, alone", margin, points)
                    << points << -1 << margin << QStringLiteral("T");
            }
    }
    void annexStaysInTheBody()
    {
        QFETCH(int, points);
        QFETCH(int, sides);
        QFETCH(int, topAndBottom);
        QFETCH(QString, shapes);
        Setting chosen;
        const QString pdf = printNarrow(2, points, sides, topAndBottom, shapes, QString(), &chosen);
        const QList<printtest::PdfWord> words = printtest::pdfWords(pdf);
        QStringList faults = outsideTheMargins(pdf, chosen.margins) +
                             overTheFooter(pdf, words, printtest::pdfPageCount(pdf), QStringLiteral("Stadt"), {}) +
                             wordsOverOthers(pdf) + photosWithoutNumberOrTitle(readText(pdf), shapes.size());
        if (m_prompt->texts().size() > 1)
            faults << QStringLiteral("%1 boxes").arg(m_prompt->texts().size());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 30).join(QStringLiteral("; "))));
    }

    // A word is broken only where it is wider than the whole text: the hour list's firm, comment
    // and break columns at 70 mm margins, and the captions beside the defect list's landscape
    // photos at 55 mm sides, keep "Baustelleneinrichtung", "Arbeitsgemeinschaft",
    // "Schlüsselfertigbau" and "(- 45 min)" whole, whatever the body. And only where it is wider
    // than its column could be: the lists' table columns and the header's side columns get their
    // widest words before the rest is shared, at the widest margins and at 55 mm sides with a
    // larger body, also where the header is set smaller.
    void wordsWholeInNarrowColumns_data()
    {
        QTest::addColumn<int>("printout");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("sides");
        QTest::addColumn<int>("topAndBottom");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("extraSql");
        // "Bautagebuch" stands in the middle of the header.
        const QStringList hourWords{QStringLiteral("Baustelleneinrichtung"), QStringLiteral("Arbeitsgemeinschaft"),
                                    QStringLiteral("Schlüsselfertigbau"), QStringLiteral("Bautagebuch")};
        for (int points : {9, 10, 11, 12, 13, 14, 20, 28, 36})
            QTest::addRow("hour list, %d pt, 70 mm", points) << 0 << points << 70 << 70 << hourWords << QString();
        for (int points : {12, 13, 14})
            QTest::addRow("defect list, %d pt, 55 mm sides", points)
                << 2 << points << 55 << -1
                << QStringList{QStringLiteral("Schlüsselfertigbau"), QStringLiteral("Arbeitsgemeinschaft"),
                               QStringLiteral("Bautagebuch")}
                << QString();
        // A firm whose name is one word too long for its column at any size, so that the lists
        // are set at their smallest and words must be broken, with items of its own in each list;
        // and long words in the header's side columns.
        const QString longWords = QStringLiteral(
            "UPDATE company SET company = 'Elektroinstallationsgesellschaft Südbaden mbH' WHERE id = 2;\n"
            "INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, roomname, "
            "roombook_number, pos, image_cnt) VALUES (10, 1, 4, 'Kabelkanal im Treppenhaus beschädigt', 2, "
            "'2015-03-12', '', '', 2, 0);\n"
            "INSERT INTO entry_equipment (id, entry_id, equipment, operating_zone, company_id, entry_time, "
            "exit_time, operating_time, downtime, downtime_reasons, comment, pos) VALUES (2, 1, "
            "'Hubarbeitsbühne', 'Treppenhaus', 2, '08:00', '12:00', 240, 0, '', '', 2);\n"
            "UPDATE hnx SET headline_left = 'Neubau Rathaus Musterstadt' || char(10) || "
            "'Grundstücksentwässerungsanlagen', headline_center = 'Bautagebuch' || char(10) || "
            "'Objektüberwachung', headline_right = 'Bauleitung Nord' || char(10) || "
            "'Bauüberwachungsgesellschaft';\n");
        const struct {
            const char *name;
            int printout;
            QStringList words;
        } lists[] = {
            {"hour list", 0, {QStringLiteral("Mannstunden"), QStringLiteral("Arbeitsgemeinschaft")}},
            {"daily report", 1, {QStringLiteral("Arbeitsgemeinschaft")}},
            {"defect list", 2, {QStringLiteral("Arbeitsgemeinschaft"), QStringLiteral("Schlüsselfertigbau")}},
            {"equipment list",
             4,
             {QStringLiteral("Arbeitsgemeinschaft"), QStringLiteral("Turmdrehkran"),
              QStringLiteral("Hubarbeitsbühne")}},
        };
        // The header of eighteen lines a side, which 60 mm at top and bottom make it set smaller
        // until the side columns' words fit beside the centre's.
        QString tallHeader = longWords;
        for (int line = 1; line <= 16; ++line)
            tallHeader += QStringLiteral("UPDATE hnx SET headline_left = headline_left || char(10) || 'Los %1', "
                                         "headline_right = headline_right || char(10) || 'Abschnitt %1';\n")
                              .arg(line);
        const QStringList headerWords{QStringLiteral("Grundstücksentwässerungsanlagen"),
                                      QStringLiteral("Bauüberwachungsgesellschaft")};
        for (const auto &list : lists) {
            QTest::addRow("%s, 9 pt, 70 mm, long words", list.name)
                << list.printout << 9 << 70 << 70 << list.words << longWords;
            QTest::addRow("%s, 12 pt, 55 mm sides, long words", list.name)
                << list.printout << 12 << 55 << -1 << list.words << longWords;
            QTest::addRow("%s, 12 pt, 55 mm sides, tall header", list.name)
                << list.printout << 12 << 55 << 60 << list.words + headerWords << tallHeader;
        }
    }
    void wordsWholeInNarrowColumns()
    {
        QFETCH(int, printout);
        QFETCH(int, points);
        QFETCH(int, sides);
        QFETCH(int, topAndBottom);
        QFETCH(QStringList, words);
        QFETCH(QString, extraSql);
        // Photo pages of every kind, of portraits and of tall portraits.
        Setting chosen;
        const QString pdf =
            printNarrow(printout, points, sides, topAndBottom,
                        QStringLiteral("PLPPLPPPPPPPLPPLPLLLPPTLTTLTTTTTTTLTTLTLLLTT"), QString(), &chosen, extraSql);
        const QStringList faults = wordsBroken(printtest::pdfWords(pdf), words);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 30).join(QStringLiteral("; "))));
    }

    // Shared photo pages at wide margins: eight portraits, in the daily report and in the defect
    // list's annex, each keep their number line and title; one that would lose them on a shared
    // page gets a page of its own.
    void sharedPhotoPagesKeepNumbers_data()
    {
        QTest::addColumn<int>("printout");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("sides");
        QTest::addColumn<int>("topAndBottom");
        QTest::addColumn<QString>("shapes");
        // Portraits of a camera (3:4) and a phone's panorama held upright (1:8).
        for (const char *shapes : {"PPPPPPPP", "TTTTTTTT"})
            for (int points : {9, 14})
                for (int margin : {60, 70})
                    for (const auto &printout : {std::make_pair("daily report", 1), std::make_pair("defect list", 2)}) {
                        QTest::addRow("%s, %s, %d pt, %d mm", printout.first, shapes, points, margin)
                            << printout.second << points << margin << margin << QString::fromLatin1(shapes);
                        QTest::addRow("%s, %s, %d pt, %d mm top and bottom", printout.first, shapes, points, margin)
                            << printout.second << points << -1 << margin << QString::fromLatin1(shapes);
                    }
    }
    void sharedPhotoPagesKeepNumbers()
    {
        QFETCH(int, printout);
        QFETCH(int, points);
        QFETCH(int, sides);
        QFETCH(int, topAndBottom);
        QFETCH(QString, shapes);
        Setting chosen;
        const QString pdf = printNarrow(printout, points, sides, topAndBottom, shapes, shapes, &chosen);
        // The daily report shows the photos as progress and as defect photos.
        QStringList faults = photosWithoutNumberOrTitle(readText(pdf), shapes.size(), printout == 1 ? 2 : 1);
        if (m_prompt->texts().size() > 1)
            faults << QStringLiteral("%1 boxes").arg(m_prompt->texts().size());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; ")) + QStringLiteral("\n") +
                                              m_prompt->texts().join(QLatin1Char('\n'))));
    }

    // A photo of the daily report is drawn at least 15 mm on its shorter side (a panorama at least
    // half the width between the margins), however long the caption under it: a defect's list of
    // marked points at a large body and the widest margins goes on after the photo, and every
    // point is on the paper or named in the run's one box.
    void photosKeepTheirSize_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("margin");
        QTest::addColumn<QString>("shapes");
        QTest::addColumn<int>("marks");
        for (int points : {24, 36, 48})
            for (const char *shapes : {"WLP", "TLW", "PWL"})
                QTest::addRow("%d pt, 70 mm, %s", points, shapes) << points << 70 << QString::fromLatin1(shapes) << 18;
        QTest::newRow("12 pt, 40 mm, WLP") << 12 << 40 << "WLP" << 18;
        // The pages a caption goes on over are planned from the sizes the diary records; a
        // picture of another shape leaves its caption less room under it than planned.
        QTest::newRow("24 pt, 70 mm, XL, 30 points") << 24 << 70 << "XL" << 30;
    }
    void photosKeepTheirSize()
    {
        QFETCH(int, points);
        QFETCH(int, margin);
        QFETCH(QString, shapes);
        QFETCH(int, marks);
        QStringList marked;
        for (int point = 1; point <= marks; ++point)
            marked << QStringLiteral("%1. Markierung%1: Riss in der Putzfläche neben der Fensterleibung, Breite "
                                     "etwa 2 mm, Länge 40 cm, Ursache klären und Putz erneuern")
                          .arg(point);
        const QString points18 =
            QStringLiteral("UPDATE entry_progress SET description = '%1' WHERE id = 2;\n").arg(marked.join("\n"));
        Setting chosen;
        const QString pdf = printNarrow(1, points, margin, margin, shapes, QString(), &chosen, points18);
        QStringList faults;
        const double between = 210 - chosen.margins[0] - chosen.margins[1];
        for (const printtest::PdfImage &image : printtest::pdfImages(pdf)) {
            const QSizeF size = image.millimetres;
            const double shorter = qMin(size.width(), size.height()), longer = qMax(size.width(), size.height());
            if (shorter < 14.5 && longer < between / 2 - 0.5)
                faults << QStringLiteral("a photo of %1 x %2 mm on page %3")
                              .arg(size.width(), 0, 'f', 1)
                              .arg(size.height(), 0, 'f', 1)
                              .arg(image.page);
        }
        if (printtest::pdfImages(pdf).size() != shapes.size())
            faults << QStringLiteral("%1 photos drawn").arg(printtest::pdfImages(pdf).size());
        const QString text = readText(pdf);
        faults << photosWithoutNumberOrTitle(text, shapes.size());
        // Each point on the paper in the report's defects and under each photo, or, where the run
        // could not place it, the photo named in its one box.
        const QString box = m_prompt->texts().join(QLatin1Char(' ')).simplified();
        for (int point = 1; point <= marks; ++point) {
            const int shown = text.count(QStringLiteral("Markierung%1:").arg(point));
            if (shown < 1 + shapes.size() && !box.contains(QStringLiteral(" von Mängel: ")))
                faults << QStringLiteral("point %1 %2 times on the paper, nowhere in a box").arg(point).arg(shown);
        }
        if (m_prompt->texts().size() > 1)
            faults << QStringLiteral("%1 boxes").arg(m_prompt->texts().size());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // A photo is drawn at least 15 mm on its shorter side in the daily report, its photo pages and
    // the defect list's rows and annex: a tall or wide photo gets a page or a line of its own; where
    // even that cannot give it 15 mm, the run's one box names it by its title. At the defaults every
    // photo has its 15 mm; a slender portrait (1:7) would be drawn between 12 and 15 mm where it
    // shares its page's arrangement.
    void photosAtLeastTheirLeastSide_data()
    {
        QTest::addColumn<int>("printout");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("margin"); // all four; -1 the defaults
        QTest::addColumn<QString>("shapes");
        const int report = 1, defects = 2;
        for (const char *shapes : {"T", "S", "LT"})
            QTest::addRow("daily report, %s, defaults", shapes) << report << 9 << -1 << QString::fromLatin1(shapes);
        QTest::newRow("daily report, T, 12 pt, 70 mm") << report << 12 << 70 << QStringLiteral("T");
        QTest::newRow("daily report, W, 12 pt, 70 mm") << report << 12 << 70 << QStringLiteral("W");
        for (const char *shapes : {"WT", "S"})
            QTest::addRow("defect list, %s, defaults", shapes) << defects << 9 << -1 << QString::fromLatin1(shapes);
        QTest::newRow("defect list, WT, 12 pt, 70 mm") << defects << 12 << 70 << QStringLiteral("WT");
    }
    void photosAtLeastTheirLeastSide()
    {
        QFETCH(int, printout);
        QFETCH(int, points);
        QFETCH(int, margin);
        QFETCH(QString, shapes);
        Setting chosen;
        const QString pdf = printNarrow(printout, points, margin, margin, shapes, QString(), &chosen);
        const QString box = m_prompt->texts().join(QLatin1Char('\n'));
        const QString heading = QStringLiteral("nicht den Platz für 15 mm");
        const QStringList named = box.mid(qMax(0, box.indexOf(heading))).split(QLatin1Char('\n')).mid(1);
        QStringList faults;
        int small = 0;
        const QList<printtest::PdfImage> images = printtest::pdfImages(pdf);
        for (const printtest::PdfImage &image : images) {
            const QSizeF size = image.millimetres;
            if (qMin(size.width(), size.height()) >= 14.95)
                continue;
            ++small;
            if (margin < 0)
                faults << QStringLiteral("a photo of %1 x %2 mm on page %3 at the defaults")
                              .arg(size.width(), 0, 'f', 1)
                              .arg(size.height(), 0, 'f', 1)
                              .arg(image.page);
        }
        // A photo drawn smaller named by its title in the box, under its heading.
        if (small > 0 && named.filter(QStringLiteral("Treppenhaus")).isEmpty())
            faults << QStringLiteral("%1 photos smaller than 15 mm, the box: %2").arg(small).arg(box);
        if (small > 0 && shapes.size() == 1 && named.filter(QStringLiteral("Treppenhaus1 ")).isEmpty())
            faults << QStringLiteral("the photo not named in the box: %1").arg(box);
        // The daily report draws each photo once, the defect list in its row and in its annex.
        if (images.size() != shapes.size() * (printout == 1 ? 1 : 2))
            faults << QStringLiteral("%1 photos drawn").arg(images.size());
        if (m_prompt->texts().size() > 1)
            faults << QStringLiteral("%1 boxes").arg(m_prompt->texts().size());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

HNX_TEST_MAIN(TestPrintSettings)
#include "tst_printsettings.moc"
