#include "cmfcategorylistprintout.h"
#include "cmfconfig.h"
#include "cmfmangellistedialog.h"
#include "cmfmangelprintout.h"
#include "cmfprintfirmlist.h"
#include "cmfprintoutequipment.h"
#include "cmfprintouttimerecording.h"
#include "cmfprojectlogodialog.h"
#include "cmfprojectlogopanel.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxprintouttestcase.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxtableview.h"
#include "hnxtest.h"
#include "hostilepictures.h"
#include "listchoices.h"
#include "printtestutil.h"
#include "reportfixture.h"
#include "sqlwork.h"
#include "storefixture.h"
#include "stubshell.h"

#include <QBitArray>
#include <QCheckBox>
#include <QFile>
#include <QHash>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

using namespace reportfixture;

namespace
{
// Workforce rows over the three reports of the base diary: a second firm named "Bau GmbH",
// a row without company, time records without hours and a workforce row without records.
const char *const StaffingSql = R"(
INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, telephone, telefax, mobile,
                     email, pos)
VALUES (4, 2, 'Trockenbau', '', '', 'Bau GmbH', '', '', 'Nebenstadt', '', '', '', '', 3);
INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, person_type, man_hours, pos)
VALUES (3, 2, 4, 'Kolonne B', 2, 'Helfer', 10, 1), (4, 2, NULL, 'Aushilfe', 1, 'Helfer', 0, 2),
       (5, 3, 2, '', 2, 'Monteur', 0, 1), (6, 3, 1, 'ohne Zeiten', 0, '', 0, 2);
INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, person_type, time_from, time_to, breaks,
                                  hours, pos)
VALUES (3, 2, 3, 2, 'Trockenbauerinnen und Trockenbauer', '07:00', '12:00', 15, 10, 1),
       (4, 2, 4, 1, 'Helfer', '00:00', '12:00', 30, NULL, 1),
       (5, 3, 5, 2, 'Monteur', '08:00', '', 0, NULL, 1);
)";

// Three open reports, one a day from 1 April 2015 (ids 10 to 12), for the firm fixtures below.
#define THREE_DAYS                                                                                                     \
    "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, env_time, "     \
    "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, "                \
    "construction_material_sample, print_notice, print_telephone_notice) VALUES "                                      \
    "(10, 0, '20', '2015-04-01', '', '', '', '', '', '', '', '', '', '', 0, 0, 0), "                                   \
    "(11, 0, '21', '2015-04-02', '', '', '', '', '', '', '', '', '', '', 0, 0, 0), "                                   \
    "(12, 0, '22', '2015-04-03', '', '', '', '', '', '', '', '', '', '', 0, 0, 0);\n"

// Firms whose hours are followed through the lock of reports 10 and 11 (report 12 stays open):
// a firm with trade and name only (21) beside the one other firm of its trade (20), a firm (22)
// beside one of its trade and town (23), two crews of one company (24, 25), a firm that will
// move (26) and one whose trade and name will change (27).
const char *const FirmsSql = R"(
INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, telephone, telefax, mobile,
                     email, pos)
VALUES (20, 2, 'Elektroinstallation', '', '', 'Elektro Maier', 'Hauptstr. 5', '79100', 'Freiburg', '0761 1', '', '',
        'info@maier.de', 10),
       (21, 2, 'Elektroinstallation', '', '', 'Kabel Schulz', '', '', '', '', '', '', '', 11),
       (22, 2, 'Trockenbau', '', '', 'Ausbau Kern', 'Ringstr. 2', '79100', 'Freiburg', '', '', '', '', 12),
       (23, 2, 'Trockenbau', '', '', 'Putz Weber', 'Talweg 9', '79100', 'Freiburg', '', '', '', '', 13),
       (24, 2, 'Lichttechnik', '', 'Kolonne Nord', 'Licht GmbH', 'Werkstr. 1', '79100', 'Freiburg', '0761 5', '', '',
        '', 14),
       (25, 2, 'Lichttechnik', '', 'Kolonne Süd', 'Licht GmbH', 'Werkstr. 1', '79100', 'Freiburg', '0761 5', '', '',
        '', 15),
       (26, 2, 'Gerüstbau', '', '', 'Gerüst Vogt', 'Alte Str. 1', '79098', 'Freiburg', '0761 7', '', '', '', 16),
       (27, 2, 'Dach', '', '', 'Dach Huber', '', '', 'Staufen', '', '', '', '', 17);
)" THREE_DAYS R"(
INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, person_type, man_hours, pos)
VALUES (100, 10, 20, '', 1, 'Monteur', 0, 1), (101, 10, 21, '', 1, 'Monteur', 0, 2),
       (102, 10, 22, '', 1, 'Monteur', 0, 3), (103, 10, 23, '', 1, 'Monteur', 0, 4),
       (104, 10, 24, '', 2, 'Monteur', 0, 5), (105, 10, 25, '', 2, 'Monteur', 0, 6),
       (106, 10, 26, '', 4, 'Monteur', 0, 7), (107, 10, 27, '', 1, 'Monteur', 0, 8),
       (110, 11, 25, '', 2, 'Monteur', 0, 1), (111, 11, 27, '', 1, 'Monteur', 0, 2),
       (120, 12, 20, '', 1, 'Monteur', 0, 1), (121, 12, 23, '', 1, 'Monteur', 0, 2),
       (122, 12, 25, '', 1, 'Monteur', 0, 3), (123, 12, 26, '', 8, 'Monteur', 0, 4),
       (124, 12, 27, '', 1, 'Monteur', 0, 5);
INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, person_type, time_from, time_to, breaks,
                                  hours, pos)
SELECT id, entry_id, id, person_count, 'Monteur', '07:00', '16:00', 30,
       CASE id WHEN 100 THEN 4 WHEN 101 THEN 9.5 WHEN 102 THEN 7 WHEN 103 THEN 5 WHEN 104 THEN 19 WHEN 105 THEN 20
               WHEN 106 THEN 33.5 WHEN 107 THEN 6 WHEN 110 THEN 13.5 WHEN 111 THEN 2.5 WHEN 120 THEN 8
               WHEN 121 THEN 6 WHEN 122 THEN 12 WHEN 123 THEN 147.25 ELSE 4.25 END, 1
FROM entry_workforce WHERE id >= 100;
DELETE FROM id_generator WHERE id_table = 'company';
INSERT INTO id_generator (id_table, id_counter) VALUES ('company', 50000);
)";

// Machine time of the firm that will be renamed (27) on the reports 10 and 11 and of another firm
// (20), and defects and obstructions of both on the reports 10 (to be locked) and 12 (open).
const char *const FirmItemsSql = R"(
INSERT INTO entry_equipment (id, entry_id, equipment, operating_zone, company_id, entry_time, exit_time,
                             operating_time, downtime, downtime_reasons, comment, pos)
VALUES (200, 10, 'Bagger', '', 27, '', '', 435, 0, '', '', 1), (201, 11, 'Bagger', '', 27, '', '', 120, 0, '', '', 1),
       (202, 10, 'Kran', '', 20, '', '', 60, 0, '', '', 2);
INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, roomname, roombook_number, pos,
                            image_cnt)
VALUES (300, 10, 4, 'Ortgang offen', 27, NULL, '', '', 1, 0), (301, 12, 4, 'Rinne undicht', 27, NULL, '', '', 1, 0),
       (302, 11, 4, 'Kabel lose', 20, NULL, '', '', 1, 0),
       (310, 10, 2, 'Ortgang offen', 27, NULL, '', '', 2, 0), (311, 12, 2, 'Rinne undicht', 27, NULL, '', '', 2, 0),
       (312, 11, 2, 'Kabel lose', 20, NULL, '', '', 2, 0);
)";

const QString RenameRoofer =
    QStringLiteral("UPDATE company SET type = 'Dachdeckerei', company = 'Huber Bedachungen' WHERE id = 27");

// Two firms across the lock of reports 10 and 11 (report 12 stays open), each with its hours,
// machine time, defects and obstructions on all three days: a builder (30) and an earthworks
// firm on the Kiesgrubenweg (31), whose names the tests make alike.
const char *const TwoFirmsSql = R"(
INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, telephone, telefax, mobile,
                     email, pos)
VALUES (30, 2, 'Rohbau', '', '', 'Bauunternehmung Hartmann GmbH', 'Hauptstr. 12', '79100', 'Freiburg', '0761 12', '',
        '', '', 10),
       (31, 2, 'Erdarbeiten', '', '', 'Maier Erdbau GmbH', 'Kiesgrubenweg 3', '79111', 'Freiburg', '0761 31', '', '',
        '', 11);
)" THREE_DAYS R"(
INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, person_type, man_hours, pos)
VALUES (100, 10, 30, 'Kolonne Rohbau', 1, 'Maurer', 0, 1), (101, 10, 31, 'Kolonne Aushub', 1, 'Baggerfahrer', 0, 2),
       (110, 11, 30, 'Kolonne Rohbau', 1, 'Maurer', 0, 1), (111, 11, 31, 'Kolonne Aushub', 1, 'Baggerfahrer', 0, 2),
       (120, 12, 30, 'Kolonne Rohbau', 1, 'Maurer', 0, 1), (121, 12, 31, 'Kolonne Aushub', 1, 'Baggerfahrer', 0, 2);
INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, person_type, time_from, time_to, breaks,
                                  hours, pos)
SELECT id, entry_id, id, 1, person_type, '07:00', '16:00', 30,
       CASE id WHEN 100 THEN 8 WHEN 101 THEN 4 WHEN 110 THEN 9.5 WHEN 111 THEN 3.5 WHEN 120 THEN 7.25 ELSE 5 END, 1
FROM entry_workforce WHERE id >= 100;
INSERT INTO entry_equipment (id, entry_id, equipment, operating_zone, company_id, entry_time, exit_time,
                             operating_time, downtime, downtime_reasons, comment, pos)
VALUES (200, 10, 'Turmdrehkran', '', 30, '', '', 120, 0, '', '', 1),
       (201, 12, 'Turmdrehkran', '', 30, '', '', 60, 0, '', '', 1),
       (202, 11, 'Raupenbagger', '', 31, '', '', 90, 0, '', '', 1),
       (203, 12, 'Raupenbagger', '', 31, '', '', 45, 0, '', '', 2);
INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, roomname, roombook_number, pos,
                            image_cnt)
VALUES (300, 10, 4, 'Riss in der Decke', 30, NULL, '', '', 1, 0), (301, 12, 4, 'Fuge offen', 30, NULL, '', '', 1, 0),
       (302, 11, 4, 'Böschung rutscht', 31, NULL, '', '', 1, 0), (303, 12, 4, 'Graben offen', 31, NULL, '', '', 2, 0),
       (310, 11, 2, 'Kran fehlt', 30, NULL, '', '', 2, 0), (311, 10, 2, 'Zufahrt gesperrt', 31, NULL, '', '', 2, 0),
       (312, 12, 2, 'Wasser im Graben', 31, NULL, '', '', 3, 0);
DELETE FROM id_generator WHERE id_table = 'company';
INSERT INTO id_generator (id_table, id_counter) VALUES ('company', 50000);
)";

// What each of the two firms did, as the fixture has it.
struct FirmWork {
    QStringList dayHours; // the hours of each day in order
    double hours = 0.0;
    QString machine;
    QString machineDays;
    QString machineTime;
    QStringList defects;
    QStringList obstructions;
    QString crew; // the person type of its time records
};
FirmWork workOf(int firm)
{
    if (firm == 30)
        return {{QStringLiteral("8,00"), QStringLiteral("9,50"), QStringLiteral("7,25")},
                24.75,
                QStringLiteral("Turmdrehkran"),
                QStringLiteral("vom 01.04.15 bis 03.04.15"),
                QStringLiteral("3:00"),
                {QStringLiteral("Riss in der Decke"), QStringLiteral("Fuge offen")},
                {QStringLiteral("Kran fehlt")},
                QStringLiteral("Maurer")};
    return {{QStringLiteral("4,00"), QStringLiteral("3,50"), QStringLiteral("5,00")},
            12.5,
            QStringLiteral("Raupenbagger"),
            QStringLiteral("vom 02.04.15 bis 03.04.15"),
            QStringLiteral("2:15"),
            {QStringLiteral("Böschung rutscht"), QStringLiteral("Graben offen")},
            {QStringLiteral("Zufahrt gesperrt"), QStringLiteral("Wasser im Graben")},
            QStringLiteral("Baggerfahrer")};
}

// A line of the hours by firm as the list prints it.
QString totalsLine(const QString &name, QDate first, QDate last, double hours)
{
    const QLocale locale;
    const QString from = locale.toString(first, QLocale::ShortFormat);
    const QString period = first == last
                               ? QStringLiteral("am ") + from
                               : QStringLiteral("vom %1 bis %2").arg(from, locale.toString(last, QLocale::ShortFormat));
    return name + QLatin1Char(' ') + period + QLatin1Char(' ') +
           (hours == 0.0 ? QStringLiteral("keine Stunden erfasst")
                         : locale.toString(hours, 'f', 2) + QStringLiteral(" Mannstunden"));
}

QBitArray bits(std::initializer_list<bool> values)
{
    QBitArray result(int(values.size()));
    int i = 0;
    for (bool v : values)
        result.setBit(i++, v);
    return result;
}

// Pixels of a page picture whose colour is near the given one.
int countPixels(const QImage &image, const QRect &area, const std::function<bool(QRgb)> &match)
{
    int count = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (match(image.pixel(x, y)))
                ++count;
    return count;
}
bool isRed(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
}
bool isBlue(QRgb p)
{
    return qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60;
}
bool isBand(QRgb p)
{
    return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) >= 232 && qRed(p) <= 238;
}
} // namespace

// The company list, the staffing and hour list and the header logos, as the user gets them:
// PDFs read back with poppler-utils, stored logos read back with sqlite3.
class TestPrintLists : public HNXPrintoutTestCase
{
    Q_OBJECT

private:
    // What the diary file holds after a save, read by sqlite3.
    QString stored(const QString &sql)
    {
        if (m_document->save(m_diary) != 0)
            return QStringLiteral("save failed");
        return hnxtest::sqlite3(m_diary, sql).trimmed();
    }
    QString writeImage(const QString &name, int width, int height, Qt::GlobalColor colour)
    {
        const QString path = m_dir.filePath(name);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        image.save(path);
        return path;
    }
    // Loads the file into a panel the way the user does, through the file dialog.
    void loadLogo(CMfProjectLogoPanel *panel, const QString &file)
    {
        m_prompt->answerFile("Logo auswählen", file);
        panel->append_clicked();
    }
    bool printFirmList(const QString &pdf)
    {
        m_prompt->answerFile("Speichern als PDF-Dokument", pdf);
        CMfPrintFirmList list(nullptr);
        list.print(CMfPrintout::OutputPdf, QStringLiteral("Firmenliste.pdf"), m_dir.path());
        return list.outputFinished;
    }
    bool printHours(const QString &pdf, const QBitArray &selection, bool dateFilter = false, QDate from = QDate(),
                    QDate to = QDate(), const QList<int> &companies = {}, int companyOutput = 1, int current = 1,
                    bool ascending = true)
    {
        m_prompt->answerFile("Speichern als PDF-Dokument", pdf);
        return runHours(selection, dateFilter, from, to, companies, companyOutput, current, ascending);
    }
    // A print that must be refused before it asks for a file.
    bool runHours(const QBitArray &selection, bool dateFilter = false, QDate from = QDate(), QDate to = QDate(),
                  const QList<int> &companies = {}, int companyOutput = 1, int current = 1, bool ascending = true)
    {
        CMfPrintoutTimeRecording list(nullptr, current, {});
        return list.print(true, selection, bits({true, ascending}), dateFilter, from, to, companies, companyOutput,
                          QStringLiteral("Stunden.pdf"), m_dir.path());
    }
    static QString flat(const QString &text) { return text.simplified(); }
    // Reports 1001 on, one a day, each with two crews of two firms of the base diary and their
    // times.
    static QString staffedReportsSql(int reports)
    {
        return QStringLiteral(
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                   "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                   "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                   "env_humidity, progress, deficiencies, construction_material_sample, print_notice, "
                   "print_telephone_notice) SELECT 1000 + i, 1, 1000 + i, date('2016-01-01', i || ' days'), "
                   "'', '', '', '', '', '', '', '', '', '', 0, 0, 0 FROM n;"
                   "INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, "
                   "person_type, man_hours, pos) SELECT 2 * id + k, id, 1 + k, 'Kolonne', 2, 'Maurer', 16, "
                   "1 + k FROM entry, (SELECT 0 AS k UNION ALL SELECT 1) WHERE id > 1000;"
                   "INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, person_type, "
                   "time_from, time_to, breaks, hours, pos) SELECT id, entry_id, id, 2, 'Maurer', '07:00', "
                   "'16:00', 60, 16, 1 FROM entry_workforce WHERE entry_id > 1000;")
            .arg(reports);
    }
    // The lines of the hours by firm in a printed list, sorted.
    static QStringList printedTotals(const QString &pdf)
    {
        const QString text = flat(printtest::pdfText(pdf));
        const QString heading = QStringLiteral("Gesamtstunden nach Firmen:");
        const int at = text.indexOf(heading);
        if (at < 0)
            return {QStringLiteral("no totals")};
        static const QRegularExpression line(
            QStringLiteral(R"((\S.*?) (am \d\d\.\d\d\.\d\d|vom \d\d\.\d\d\.\d\d bis \d\d\.\d\d\.\d\d) )"
                           R"((keine Stunden erfasst|[\d.]+,\d\d Mannstunden))"));
        QStringList lines;
        auto it = line.globalMatch(text.mid(at + heading.size()));
        while (it.hasNext())
            lines << it.next().captured(0).trimmed();
        lines.sort();
        return lines;
    }
    // The hours of each firm over all reports, summed by plain SQL over the diary's rows while
    // each row still names its live firm; `split` names the firms whose rows on the reports
    // `locked` count apart from their others.
    struct FirmHours {
        int firm = 0;
        QString name, trade, town;
        QDate first, last;
        double hours = 0.0;
        bool apart = false; // the rows counted apart
    };
    static QList<FirmHours> hoursByRows(const QList<int> &firms = {}, const QList<int> &split = {},
                                        const QList<int> &locked = {})
    {
        QStringList splitIds{QStringLiteral("0")}, lockedIds{QStringLiteral("0")}, only;
        for (int id : split)
            splitIds << QString::number(id);
        for (int id : locked)
            lockedIds << QString::number(id);
        for (int id : firms)
            only << QString::number(id);
        QSqlQuery query(HNXDocument::database());
        const bool ok = query.exec(
            QStringLiteral(
                "SELECT w.company_id, c.company, c.type, c.city, min(e.inspection_date), max(e.inspection_date), "
                "total(t.hours), w.company_id IN (%2) AND e.id IN (%3) FROM entry e "
                "JOIN entry_workforce w ON w.entry_id = e.id "
                "LEFT JOIN entry_time_recording t ON t.workforce_id = w.id JOIN company c ON c.id = w.company_id "
                "%1 GROUP BY w.company_id, w.company_id IN (%2) AND e.id IN (%3)")
                .arg(only.isEmpty() ? QString() : QStringLiteral("WHERE w.company_id IN (%1)").arg(only.join(',')),
                     splitIds.join(','), lockedIds.join(',')));
        if (!ok)
            qWarning() << query.lastError().text();
        QList<FirmHours> rows;
        while (query.next())
            rows << FirmHours{query.value(0).toInt(),
                              query.value(1).toString(),
                              query.value(2).toString(),
                              query.value(3).toString(),
                              QDate::fromString(query.value(4).toString(), Qt::ISODate),
                              QDate::fromString(query.value(5).toString(), Qt::ISODate),
                              query.value(6).toDouble(),
                              query.value(7).toBool()};
        return rows;
    }
    // The lines those hours print as: under the firm's name of now, or the name it had when it is
    // gone; rows counted apart under the name they had, saying that no firm can claim them. Firms
    // of one name (those printed and the other firms of the address list) are told apart by their
    // trade, by their town where the trade is the same too, and then by the first of their other
    // fields that differs; the rows counted apart among themselves.
    static QStringList expectedTotals(QList<FirmHours> rows)
    {
        // Trade, town and the fields after them, in the order they tell firms apart.
        const QString fields = QStringLiteral("type, city, street, plz, lastname, firstname, telephone, mobile, "
                                              "telefax, email");
        struct Shown {
            int firm;
            bool apart;
            QString name;
            QStringList fields;
        };
        QList<Shown> shown;
        for (FirmHours &row : rows) {
            QSqlQuery live(HNXDocument::database());
            live.prepare(QStringLiteral("SELECT company, %1 FROM company WHERE id = ? AND category > 0").arg(fields));
            live.addBindValue(row.firm);
            Shown firm{row.firm, row.apart, row.name, {row.trade, row.town}};
            if (!row.apart && live.exec() && live.next()) {
                row.name = firm.name = live.value(0).toString();
                firm.fields.clear();
                for (int i = 1; i < live.record().count(); ++i)
                    firm.fields << live.value(i).toString();
            }
            shown << firm;
        }
        // The firms of the address list that bear a printed name.
        for (const Shown &firm : QList<Shown>(shown)) {
            QSqlQuery namesakes(HNXDocument::database());
            namesakes.prepare(
                QStringLiteral("SELECT id, company, %1 FROM company WHERE category = 2 AND company = ?").arg(fields));
            namesakes.addBindValue(firm.name);
            if (firm.apart || !namesakes.exec())
                continue;
            while (namesakes.next()) {
                const int id = namesakes.value(0).toInt();
                if (std::any_of(shown.cbegin(), shown.cend(), [&](const Shown &s) { return s.firm == id && !s.apart; }))
                    continue;
                Shown other{id, false, namesakes.value(1).toString(), {}};
                for (int i = 2; i < namesakes.record().count(); ++i)
                    other.fields << namesakes.value(i).toString();
                shown << other;
            }
        }
        QStringList lines;
        for (int k = 0; k < rows.size(); ++k) {
            const FirmHours &row = rows.at(k);
            const Shown &firm = shown.at(k);
            QList<const Shown *> alike;
            for (const Shown &other : qAsConst(shown))
                if (&other != &firm && other.apart == firm.apart && other.name == firm.name)
                    alike << &other;
            QStringList words;
            for (int f = 0; f < firm.fields.size() && !alike.isEmpty(); ++f) {
                const QString own = firm.fields.at(f);
                const bool differs = std::any_of(alike.cbegin(), alike.cend(),
                                                 [&](const Shown *other) { return other->fields.value(f) != own; });
                // The trade always; the town where another shares the trade; after it what differs.
                if ((f == 0 || f == 1 || differs) && !own.isEmpty())
                    words << own;
                QList<const Shown *> still;
                for (const Shown *other : qAsConst(alike))
                    if (other->fields.value(f) == own)
                        still << other;
                alike = still;
            }
            if (row.apart)
                words << QStringLiteral("nicht eindeutig zuzuordnen");
            const QString label =
                words.isEmpty() ? row.name : row.name + QStringLiteral(" (") + words.join(QStringLiteral(", ")) + ')';
            lines << totalsLine(label, row.first, row.last, row.hours);
        }
        lines.sort();
        return lines;
    }
    // The ids the print dialog hands on for a firm ticked alone: its own.
    static QList<int> dialogChoice(int firm) { return {firm}; }
    // Runs the print dialog of the kind over all reports to a PDF, with the one firm ticked (none
    // for 0); the file is given where one is (a list that has nothing to print asks for none).
    void printThroughDialog(int kind, int firm, const QString &pdf)
    {
        CMfMangelListeDialog dialog(nullptr, 10, kind, m_document.get());
        dialog.projectName = QStringLiteral("Rathaus");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.allReportsRadio->setChecked(true);
        dialog.dateFilterBox->setChecked(false);
        dialog.onlyCompanyBox->setChecked(firm != 0);
        dialog.withoutCompanyBox->setChecked(false);
        dialog.dateCriterionRadio->setChecked(true);
        dialog.ascendingRadio->setChecked(true);
        if (kind == CMfMangelListeDialog::ListTimeRecording || kind == CMfMangelListeDialog::ListEquipment)
            dialog.companyListBox->setChecked(true);
        QTest::mouseClick(dialog.uncheckAllButton, Qt::LeftButton);
        bool ticked = firm == 0;
        for (int i = 0; i < dialog.companyList->count(); ++i) {
            QListWidgetItem *item = dialog.companyList->item(i);
            if (item->data(Qt::UserRole).toInt() == firm) {
                item->setCheckState(Qt::Checked);
                ticked = true;
            }
        }
        QVERIFY2(ticked, "the firm is not in the dialog");
        if (!pdf.isEmpty())
            m_prompt->answerFile("Speichern als PDF-Dokument", pdf);
        QTest::mouseClick(dialog.pdfButton, Qt::LeftButton);
    }
    void printForFirm(int kind, int firm, const QString &pdf)
    {
        printThroughDialog(kind, firm, pdf);
        QVERIFY(QFile::exists(pdf));
    }
    // A PDF's text in reading order, each block whole (a wrapped cell's lines follow each
    // other), pages one after the other, white space made single blanks.
    static QString readingText(const QString &pdf)
    {
        QString text;
        for (int page = 1; page <= printtest::pdfPageCount(pdf); ++page)
            text += printtest::pdfText(pdf, page, printtest::TextOrder::Reading) + QLatin1Char('\n');
        return flat(text);
    }
    // The firm cell of the staffing row whose line (of pdftotext -layout) holds both marks, the
    // first where the persons column begins: the text left of it on that line and on the lines
    // below, up to the crew's comment.
    static QString firmBeside(const QStringList &lines, const QString &persons, const QString &figure)
    {
        for (int i = 0; i < lines.size(); ++i) {
            const int at = lines.at(i).indexOf(persons);
            if (at < 0 || !lines.at(i).contains(figure))
                continue;
            QStringList cell;
            for (int k = i; k < lines.size(); ++k) {
                const QString part = lines.at(k).left(at).trimmed();
                if (part.isEmpty() || part.startsWith(QLatin1String("Kolonne")))
                    break;
                cell << part;
            }
            return cell.join(QLatin1Char(' '));
        }
        return QStringLiteral("no row with ") + persons + QStringLiteral(" and ") + figure;
    }
    // The man-hours of each day's heading in a printed hour list, in print order.
    static QStringList dayHours(const QString &pdf)
    {
        static const QRegularExpression heading(
            QStringLiteral(R"(Baustellenbesetzung am [^:]+: (?:\d+ Personen? )?([\d.]+,\d\d) Mannstunden)"));
        QStringList hours;
        auto it = heading.globalMatch(flat(printtest::pdfText(pdf)));
        while (it.hasNext())
            hours << it.next().captured(1);
        return hours;
    }
    bool lockReports(const QList<int> &reports)
    {
        for (int report : reports)
            if (!m_document->lockEntry(m_document->modelEntryAll()->rowById(report), true))
                return false;
        return true;
    }
    // Makes the open diary one of an earlier version, whose frozen copies carry no record of their
    // firm (beforeUpdate: what was edited with that version), and opens it as the user does.
    bool reopenAsOldDiary(const QString &beforeUpdate = QString())
    {
        QSqlQuery query(HNXDocument::database());
        for (const QString &statement : QStringList{QStringLiteral("DROP TABLE company_copy_origin"), beforeUpdate})
            if (!statement.isEmpty() && !query.exec(statement)) {
                qWarning() << statement << query.lastError().text();
                return false;
            }
        if (m_document->save(m_diary) != 0 || !m_document->close())
            return false;
        if (hnxtest::sqlite3(m_diary, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = "
                                                     "'company_copy_origin'"))
                .trimmed() != QLatin1String("0"))
            return false;
        bool reportFailure = true;
        return m_document->open(m_diary, &reportFailure);
    }
    bool printEquipment(const QString &pdf, const QList<int> &companies = {})
    {
        m_prompt->answerFile("Speichern als PDF-Dokument", pdf);
        CMfPrintoutEquipment list(nullptr, 1, {});
        return list.print(CMfPrintout::OutputPdf, bits({false, false, !companies.isEmpty()}), bits({true, true}), false,
                          {}, {}, companies, 1, QStringLiteral("Geräte.pdf"), m_dir.path());
    }

protected:
    void setUp() override
    {
        g_companyListSortField1 = g_companyListSortField2 = QStringLiteral("pos");
        g_companyListSortOrder1 = g_companyListSortOrder2 = 0;
        CMfConfig *config = CMfConfig::instance();
        config->topMargin = HNXSettingKeys::printoutTopMarginDefault;
        config->bottomMargin = HNXSettingKeys::printoutBottomMarginDefault;
    }

private slots:
    // --- header logos -----------------------------------------------------------------------

    // A project without logos: both panels empty, "Links" checked; OK writes id 0 and
    // alignment 0 into both column pairs and marks the document modified.
    void logoDialogWithoutLogos()
    {
        openDiary(QString());
        CMfProjectLogoDialog dialog(nullptr);
        QVERIFY(dialog.panel1->image.isNull());
        QVERIFY(dialog.panel2->image.isNull());
        dialog.panel1->showImage();
        QVERIFY(dialog.panel1->leftButton->isChecked());
        QVERIFY(dialog.cancelButton->isDefault());
        dialog.okButton->click();
        QVERIFY(g_documentModified);
        QCOMPARE(stored(QStringLiteral("SELECT logo_image_id, logo_align, logo2_image_id, logo2_align FROM hnx")),
                 QStringLiteral("0|0|0|0"));
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM image")), QStringLiteral("0"));
    }

    // Closing the dialog as it comes up (Escape pressed at once, a program closing its windows)
    // ends it: laying out the pictures lets nothing else run, so the dialog never waits hidden.
    void logoDialogClosedAsItComesUp()
    {
        openDiary(QString());
        CMfProjectLogoDialog dialog(nullptr);
        bool waitedHidden = false;
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
        QTimer::singleShot(5000, &dialog, [&dialog, &waitedHidden] {
            waitedHidden = !dialog.isVisible();
            dialog.show();
            dialog.reject();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(!waitedHidden);
        QVERIFY(!dialog.isVisible());
    }

    // A chosen picture is stored as JPEG reduced into the photo size, with a thumbnail of 240
    // pixels; the second logo goes right, the first left.
    void logoStoredSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("storedSize");
        QTest::addColumn<QSize>("thumbnail");
        QTest::newRow("large") << QSize(3000, 1500) << QSize(1000, 500) << QSize(240, 120);
        QTest::newRow("small") << QSize(100, 50) << QSize(100, 50) << QSize(240, 120);
    }
    void logoStoredSizes()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, storedSize);
        QFETCH(QSize, thumbnail);
        openDiary(QString());
        const QString file = writeImage(QStringLiteral("logo.png"), size.width(), size.height(), Qt::red);
        {
            CMfProjectLogoDialog dialog(nullptr);
            loadLogo(dialog.panel2, file);
            QVERIFY(dialog.panel2->rightButton->isChecked());
            loadLogo(dialog.panel1, file);
            QVERIFY(dialog.panel1->leftButton->isChecked());
            dialog.accept_clicked();
        }
        const QString expected = QStringLiteral("image/jpeg|%1|%2|image/jpeg|%3|%4")
                                     .arg(storedSize.width())
                                     .arg(storedSize.height())
                                     .arg(thumbnail.width())
                                     .arg(thumbnail.height());
        QCOMPARE(stored(QStringLiteral("SELECT image_ct, image_width, image_height, thumbnail_ct, thumbnail_width, "
                                       "thumbnail_height FROM image, hnx WHERE image.id=hnx.logo_image_id")),
                 expected);
        QCOMPARE(stored(QStringLiteral("SELECT logo_align, logo2_align, hex(substr(image, 1, 2)) FROM hnx, image "
                                       "WHERE image.id=hnx.logo2_image_id")),
                 QStringLiteral("1|3|FFD8"));
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM image")), QStringLiteral("2"));
        // The stored picture is the file's picture.
        const QImage back = QImage::fromData(
            QByteArray::fromHex(stored(QStringLiteral("SELECT hex(image) FROM image LIMIT 1")).toLatin1()));
        QCOMPARE(back.size(), storedSize);
        QVERIFY(isRed(back.pixel(back.width() / 2, back.height() / 2)));
    }

    // Confirming an unchanged logo keeps its row; a smaller photo size stores it again, reduced,
    // and its old row goes; replacing and removing leave no row that nothing refers to; Cancel
    // changes nothing.
    void logoRowsWithoutOrphans()
    {
        openDiary(QString());
        const QString orphans =
            QStringLiteral("SELECT count(*) FROM image WHERE id NOT IN (SELECT logo_image_id FROM hnx UNION "
                           "SELECT logo2_image_id FROM hnx UNION SELECT photo_image_id FROM entry_photo WHERE "
                           "photo_image_id IS NOT NULL)");
        const QString ids = QStringLiteral("SELECT logo_image_id, logo2_image_id FROM hnx");
        {
            CMfProjectLogoDialog dialog(nullptr);
            loadLogo(dialog.panel1, writeImage(QStringLiteral("a.png"), 800, 400, Qt::red));
            loadLogo(dialog.panel2, writeImage(QStringLiteral("b.png"), 600, 300, Qt::blue));
            dialog.accept_clicked();
        }
        const QString first = stored(ids);
        {
            CMfProjectLogoDialog dialog(nullptr);
            QCOMPARE(dialog.panel1->image.size(), QSize(800, 400));
            dialog.accept_clicked();
        }
        QCOMPARE(stored(ids), first);
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM image")), QStringLiteral("2"));

        HNXSettingKeys::fotoImageSize.setValue(500);
        {
            CMfProjectLogoDialog dialog(nullptr);
            dialog.accept_clicked();
        }
        QVERIFY(stored(ids) != first);
        QCOMPARE(stored(QStringLiteral("SELECT image_width, image_height FROM image, hnx WHERE "
                                       "image.id=hnx.logo_image_id")),
                 QStringLiteral("500|250"));
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM image")), QStringLiteral("2"));
        QCOMPARE(stored(orphans), QStringLiteral("0"));

        // Replace the first, remove the second, and cancel: nothing changes.
        const QString before = stored(ids);
        {
            CMfProjectLogoDialog dialog(nullptr);
            loadLogo(dialog.panel1, writeImage(QStringLiteral("c.png"), 200, 100, Qt::green));
            dialog.panel2->delete_clicked();
            dialog.cancelButton->click();
        }
        QCOMPARE(stored(ids), before);
        // The same with OK.
        {
            CMfProjectLogoDialog dialog(nullptr);
            loadLogo(dialog.panel1, writeImage(QStringLiteral("c.png"), 200, 100, Qt::green));
            dialog.panel2->delete_clicked();
            dialog.accept_clicked();
        }
        QCOMPARE(stored(QStringLiteral("SELECT logo2_image_id, logo2_align FROM hnx")), QStringLiteral("0|0"));
        QCOMPARE(stored(QStringLiteral("SELECT image_width FROM image, hnx WHERE image.id=hnx.logo_image_id")),
                 QStringLiteral("200"));
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM image")), QStringLiteral("1"));
        QCOMPARE(stored(orphans), QStringLiteral("0"));
    }

    // A picture that a report photo also shows is not deleted with the logo.
    void logoRowSharedWithPhotoStays()
    {
        const QString jpeg = writeJpeg(m_dir.filePath(QStringLiteral("shared.jpg")), 50, 50, Qt::red);
        openDiary(
            imageRowSql(7, jpeg, 50, 50) +
            QStringLiteral("UPDATE hnx SET logo_image_id=7, logo_align=1;"
                           "INSERT INTO entry_photo (id, entry_id, type, photo_image_id, caption, comment, date, pos) "
                           "VALUES (1, 1, 1, 7, '', '', '2015-03-02', 1);"));
        {
            CMfProjectLogoDialog dialog(nullptr);
            QCOMPARE(dialog.panel1->imageId, 7);
            dialog.panel1->delete_clicked();
            dialog.accept_clicked();
        }
        QCOMPARE(stored(QStringLiteral("SELECT logo_image_id FROM hnx")), QStringLiteral("0"));
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM image WHERE id=7")), QStringLiteral("1"));
    }

    // A transparent PNG turns white where it was transparent, not black.
    void transparentLogoOnWhite()
    {
        openDiary(QString());
        QImage png(200, 100, QImage::Format_ARGB32);
        png.fill(Qt::transparent);
        QPainter(&png).fillRect(QRect(0, 0, 100, 100), Qt::red);
        const QString file = m_dir.filePath(QStringLiteral("clear.png"));
        QVERIFY(png.save(file));
        {
            CMfProjectLogoDialog dialog(nullptr);
            loadLogo(dialog.panel1, file);
            dialog.accept_clicked();
        }
        for (const char *column : {"image", "thumbnail"}) {
            const QImage back = QImage::fromData(QByteArray::fromHex(
                stored(QStringLiteral("SELECT hex(%1) FROM image").arg(QLatin1String(column))).toLatin1()));
            QVERIFY(!back.isNull());
            const QRgb clear = back.pixel(back.width() * 3 / 4, back.height() / 2);
            QVERIFY2(qRed(clear) > 245 && qGreen(clear) > 245 && qBlue(clear) > 245, column);
            QVERIFY(isRed(back.pixel(back.width() / 4, back.height() / 2)));
        }
    }

    // A file that is no picture, or cannot be read, changes nothing and says so.
    void unreadableLogoFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not a picture") << QStringLiteral("text.png") << QByteArray("kein Bild");
        QTest::newRow("missing") << QStringLiteral("fehlt.png") << QByteArray();
    }
    void unreadableLogoFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString file = m_dir.filePath(name);
        if (!content.isEmpty()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const QString jpeg = writeJpeg(m_dir.filePath(QStringLiteral("old.jpg")), 80, 40, Qt::red);
        openDiary(imageRowSql(3, jpeg, 80, 40) + QStringLiteral("UPDATE hnx SET logo_image_id=3, logo_align=2;"));
        CMfProjectLogoDialog dialog(nullptr);
        loadLogo(dialog.panel1, file);
        QCOMPARE(m_prompt->messages().size(), 1);
        QVERIFY(m_prompt->text(0).contains(QStringLiteral("kann nicht als Bild gelesen werden")));
        QCOMPARE(dialog.panel1->imageId, 3);
        QCOMPARE(dialog.panel1->align, 2);
        QCOMPARE(dialog.panel1->image.size(), QSize(80, 40));
    }

    // A logo file that claims a huge picture or ends early is refused by name; the logo stays.
    void hostileLogoFileIsRefused_data()
    {
        using namespace hostilepictures;
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("told");
        QTest::newRow("PNG claiming 30000 x 30000")
            << QStringLiteral("riesig.png") << pngClaiming(30000, 30000)
            << QStringLiteral("Das Bild \"riesig.png\" ist mit 30000 × 30000 Pixeln zu groß; Bilder bis 100 "
                              "Megapixel können übernommen werden.");
        QTest::newRow("JPEG claiming 12000 x 12000")
            << QStringLiteral("gross.jpg") << jpegClaiming(12000, 12000)
            << QStringLiteral("Das Bild \"gross.jpg\" ist mit 12000 × 12000 Pixeln zu groß; Bilder bis 100 "
                              "Megapixel können übernommen werden.");
        QTest::newRow("JPEG cut short")
            << QStringLiteral("halb.jpg") << cutShort(noisyJpeg(300, 200, false), 0.7)
            << QStringLiteral("Das Bild \"halb.jpg\" ist unvollständig: die Datei endet, bevor das Bild zu Ende "
                              "ist.");
    }
    void hostileLogoFileIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, told);
        const QString file = m_dir.filePath(name);
        QVERIFY(hostilepictures::write(file, content));
        const QString jpeg = writeJpeg(m_dir.filePath(QStringLiteral("old.jpg")), 80, 40, Qt::red);
        openDiary(imageRowSql(3, jpeg, 80, 40) + QStringLiteral("UPDATE hnx SET logo_image_id=3, logo_align=2;"));
        CMfProjectLogoDialog dialog(nullptr);
        m_prompt->answer("Logo auswählen", QMessageBox::Ok);
        loadLogo(dialog.panel1, file);
        QVERIFY(m_prompt->sawTexts(QStringList{told}));
        QCOMPARE(dialog.panel1->imageId, 3);
        QCOMPARE(dialog.panel1->image.size(), QSize(80, 40));
        QVERIFY(isRed(dialog.panel1->image.pixel(40, 20)));
    }

    // A diary that cannot be written: the error is shown, the logo columns and rows stay.
    void readOnlyDiaryKeepsLogo()
    {
        const QString jpeg = writeJpeg(m_dir.filePath(QStringLiteral("ro.jpg")), 80, 40, Qt::red);
        openDiary(imageRowSql(3, jpeg, 80, 40) + QStringLiteral("UPDATE hnx SET logo_image_id=3, logo_align=2;"));
        QSqlQuery(HNXDocument::database()).exec(QStringLiteral("PRAGMA query_only=1"));
        {
            CMfProjectLogoDialog dialog(nullptr);
            loadLogo(dialog.panel1, writeImage(QStringLiteral("neu.png"), 40, 40, Qt::blue));
            dialog.accept_clicked();
        }
        QVERIFY(!m_prompt->messages().isEmpty());
        QVERIFY(m_prompt->saw("Unable to fetch row"));
        QVERIFY(!g_documentModified);
        QSqlQuery(HNXDocument::database()).exec(QStringLiteral("PRAGMA query_only=0"));
        QCOMPARE(stored(QStringLiteral("SELECT logo_image_id, logo_align FROM hnx")), QStringLiteral("3|2"));
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM image")), QStringLiteral("1"));
    }

    // Both logos stand in the header of every page: the first on the left, the second on the
    // right, above the body.
    void logosInEveryHeader()
    {
        QString sql;
        for (int i = 10; i < 40; ++i)
            sql += QStringLiteral("INSERT INTO company (id, category, type, firstname, lastname, company, street, "
                                  "plz, city, telephone, telefax, mobile, email, pos) VALUES (%1, 2, 'T', '', '', "
                                  "'Firma %1', '', '', '', '', '', '', '', %1);")
                       .arg(i);
        openDiary(sql + StaffingSql);
        {
            CMfProjectLogoDialog dialog(nullptr);
            loadLogo(dialog.panel1, writeImage(QStringLiteral("red.png"), 300, 100, Qt::red));
            loadLogo(dialog.panel2, writeImage(QStringLiteral("blue.png"), 300, 100, Qt::blue));
            dialog.accept_clicked();
        }
        {
            // The panel after a resize checks the stored alignment again, whatever was clicked.
            CMfProjectLogoDialog dialog(nullptr);
            dialog.resize(640, 420);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QVERIFY(dialog.panel2->rightButton->isChecked());
            dialog.findChild<QTabWidget *>()->setCurrentWidget(dialog.panel2);
            dialog.panel2->leftButton->setChecked(true);
            dialog.resize(700, 460);
            QTRY_VERIFY_WITH_TIMEOUT(dialog.panel2->rightButton->isChecked(), hnxtest::hangGuard());
            if (!m_dir.autoRemove())
                dialog.grab().save(m_dir.filePath(QStringLiteral("logo-dialog.png")));
        }
        const QString firms = pdfPath(QStringLiteral("logos-firms"));
        QVERIFY(printFirmList(firms));
        const QString hours = pdfPath(QStringLiteral("logos-hours"));
        QVERIFY(printHours(hours, bits({false, true, false})));
        for (const QString &pdf : {firms, hours}) {
            const int pages = printtest::pdfPageCount(pdf);
            QVERIFY(pages >= 2);
            for (int page = 1; page <= pages; ++page) {
                const QImage image = printtest::pdfPageImage(pdf, page, 50);
                const int w = image.width();
                const QRect header(0, 0, w, image.height() / 5);
                const QRect body(0, image.height() / 4, w, image.height() / 2);
                QVERIFY2(countPixels(image, QRect(0, 0, w / 2, header.height()), isRed) > 100, qPrintable(pdf));
                QVERIFY2(countPixels(image, QRect(w / 2, 0, w / 2, header.height()), isBlue) > 100, qPrintable(pdf));
                QCOMPARE(countPixels(image, QRect(w / 2, 0, w / 2, header.height()), isRed), 0);
                QCOMPARE(countPixels(image, body, isRed) + countPixels(image, body, isBlue), 0);
            }
        }
    }

    // --- company list -------------------------------------------------------------------------

    // Persons before trades, each part in the order of its address table's last sort; a sort
    // field that is no column of the list falls back to "pos" and reaches no statement.
    void firmListOrder_data()
    {
        QTest::addColumn<QString>("field1");
        QTest::addColumn<int>("order1");
        QTest::addColumn<QString>("field2");
        QTest::addColumn<int>("order2");
        QTest::addColumn<QStringList>("expected");
        const QString p1 = QStringLiteral("Anna Zeller"), p2 = QStringLiteral("Max Muster");
        const QString f1 = QStringLiteral("Rohbau"), f2 = QStringLiteral("Elektro"), f3 = QStringLiteral("Abbruch KG");
        QTest::newRow("pos") << "pos" << 0 << "pos" << 0 << QStringList{p2, p1, f1, f2, f3};
        QTest::newRow("lastname desc, company") << "lastname" << 1 << "company" << 0 << QStringList{p1, p2, f3, f1, f2};
        QTest::newRow("company desc") << "pos" << 0 << "company" << 1 << QStringList{p2, p1, f2, f1, f3};
        QTest::newRow("unknown field") << "pos; DELETE FROM company" << 1 << "type)--" << 7
                                       << QStringList{p1, p2, f3, f2, f1};
    }
    void firmListOrder()
    {
        QFETCH(QString, field1);
        QFETCH(int, order1);
        QFETCH(QString, field2);
        QFETCH(int, order2);
        QFETCH(QStringList, expected);
        openDiary(QStringLiteral(
            "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, telephone, "
            "telefax, mobile, email, pos) VALUES (5, 1, 'Statiker', 'Anna', 'Zeller', 'Plan  AG', '', '', 'Ort', "
            "'0711 1', '', '', 'a@b.de', 2), (6, 2, 'Abbruch', '', '', 'Abbruch KG', '', '', '', '', '', '', '', 3),"
            "(7, -2, 'Alt', '', '', 'Eingefroren', '', '', '', '', '', '', '', 4);"));
        g_companyListSortField1 = field1;
        g_companyListSortOrder1 = order1;
        g_companyListSortField2 = field2;
        g_companyListSortOrder2 = order2;
        const QString pdf = pdfPath(QStringLiteral("order"));
        QVERIFY(printFirmList(pdf));
        QVERIFY(m_prompt->messages().isEmpty());
        const QString text = printtest::pdfText(pdf);
        QVERIFY(!text.contains(QStringLiteral("Eingefroren")));
        int last = -1;
        for (const QString &name : expected) {
            const int at = text.indexOf(name);
            QVERIFY2(at > last, qPrintable(name));
            last = at;
        }
        // Postcode and town without postcode, first name missing: no leading blank; empty
        // contact fields keep their labels.
        QVERIFY(text.contains(QStringLiteral("12345 Musterstadt")));
        QVERIFY(text.contains(QStringLiteral("Plan AG")));
        QCOMPARE(text.count(QStringLiteral("Handy:")), 5);
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM company")), QStringLiteral("6"));
    }

    // A long firm name widens its column at the cost of the others and prints whole.
    void firmListLongName()
    {
        const QString name = QStringLiteral("Arbeitsgemeinschaft Hochbau Nord Musterstadt GmbH & Co. KG");
        openDiary(QStringLiteral("UPDATE company SET company='%1' WHERE id=2;").arg(name));
        const QString pdf = pdfPath(QStringLiteral("long"));
        QVERIFY(printFirmList(pdf));
        const QString text = flat(printtest::pdfText(pdf));
        QVERIFY2(text.contains(name), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Max Muster")));
    }

    // A name or address far wider than its column takes none of the others' room: it wraps in
    // its own column (a word wider than the column broken where it must), the contact column
    // stays in place for every firm, and nothing runs off the paper.
    void firmListOverlongTexts_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        const QString words = QStringLiteral("Arbeitsgemeinschaft Neubau Rathaus Musterstadt Nord Hochbau "
                                             "Tiefbau Elektrotechnik Haustechnik GmbH & Co. KG Los7");
        const QString word = QStringLiteral("Generalunternehmer").repeated(7).left(113);
        QTest::newRow("name of words") << "company" << words;
        QTest::newRow("name of one word") << "company" << word;
        QTest::newRow("e-mail") << "email" << (word.left(102) + QStringLiteral("@example.de"));
    }
    void firmListOverlongTexts()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        QCOMPARE(value.size(), 113);
        openDiary(QStringLiteral("UPDATE company SET %1='%2' WHERE id=2;").arg(column, value));
        const QString pdf = pdfPath(QStringLiteral("overlong"));
        QVERIFY(printFirmList(pdf));
        QCOMPARE(printtest::pdfPageCount(pdf), 1);
        const QList<printtest::PdfWord> words = printtest::pdfWords(pdf);
        QList<double> contactX;
        double companyX = -1;
        for (const printtest::PdfWord &word : words) {
            if (word.text == QLatin1String("Telefon:"))
                contactX << word.box.left();
            if (word.text == QLatin1String("Hauptstr."))
                companyX = word.box.left();
            QVERIFY2(word.box.right() < 590, qPrintable(word.text));
        }
        // Every firm keeps its contact lines, all in one column.
        QCOMPARE(contactX.size(), 3);
        for (double x : contactX)
            QVERIFY(qAbs(x - contactX.first()) < 0.5);
        QVERIFY(companyX > 0 && companyX < contactX.first());
        const QStringList overlapping = printtest::overlappingWords(words);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("; "))));
        const auto solid = [](QString text) { return text.remove(QLatin1Char(' ')); };
        const QString companies = printtest::columnText(words, 1, companyX - 1, contactX.first());
        const QString contacts = printtest::columnText(words, 1, contactX.first() - 1, 600);
        QVERIFY2(contacts.contains(QStringLiteral("Max Muster")), qPrintable(contacts));
        QCOMPARE(contacts.count(QStringLiteral("E-mail:")), 3);
        if (column == QLatin1String("company"))
            QVERIFY2(solid(companies).contains(solid(value)), qPrintable(companies));
        else
            QVERIFY2(solid(contacts).contains(QStringLiteral("E-mail:") + value), qPrintable(contacts));
    }

    // The pages hold as many blocks as fit and the page line counts them (2 P + 1 entries give
    // P, P and 1); each block's first line lies on the grey band.
    void firmListPages()
    {
        QString sql = QStringLiteral("DELETE FROM company;");
        for (int i = 1; i <= 25; ++i)
            sql += QStringLiteral("INSERT INTO company (id, category, type, firstname, lastname, company, street, "
                                  "plz, city, telephone, telefax, mobile, email, pos) VALUES (%1, 2, 'Gewerk %1', '', "
                                  "'', 'Firma %1', '', '', 'Stadt', '', '', '', '', %1);")
                       .arg(i);
        openDiary(sql);
        const QString probe = pdfPath(QStringLiteral("firms-probe"));
        QVERIFY(printFirmList(probe));
        const int perPage = printtest::pdfText(probe, 1).count(QStringLiteral("Telefon:"));
        QVERIFY(perPage >= 2);
        // Exactly two full pages and one block more.
        QSqlQuery(HNXDocument::database())
            .exec(QStringLiteral("DELETE FROM company WHERE id > %1").arg(2 * perPage + 1));
        const QString pdf = pdfPath(QStringLiteral("firms"));
        QVERIFY(printFirmList(pdf));
        QCOMPARE(printtest::pdfPageCount(pdf), 3);
        QCOMPARE(pageLines(pdf), QStringList({QStringLiteral("1/3"), QStringLiteral("2/3"), QStringLiteral("3/3")}));
        QCOMPARE(printtest::pdfText(pdf, 2).count(QStringLiteral("Telefon:")), perPage);
        QCOMPARE(printtest::pdfText(pdf, 3).count(QStringLiteral("Telefon:")), 1);
        QVERIFY(printtest::pdfText(pdf, 1).contains(QStringLiteral("Firmenliste")));

        const QImage page = printtest::pdfPageImage(pdf, 3, 75);
        const int band = countPixels(page, page.rect(), isBand);
        QVERIFY2(band > 2000, qPrintable(QString::number(band)));
        // Only one band on the last page: nothing grey in its lower half.
        QCOMPARE(countPixels(page, QRect(0, page.height() / 2, page.width(), page.height() / 2 - 80), isBand), 0);
    }

    // A body lower than one block prints one block a page instead of dividing by zero; empty
    // lists print no block.
    void firmListBadLayouts()
    {
        openDiary(QString());
        CMfConfig::instance()->topMargin = 130;
        CMfConfig::instance()->bottomMargin = 140;
        m_prompt->tolerate(QStringLiteral("Warnung"));
        const QString pdf = pdfPath(QStringLiteral("tiny"));
        QVERIFY(printFirmList(pdf));
        QCOMPARE(printtest::pdfPageCount(pdf), 3);
        QCOMPARE(pageLines(pdf), QStringList({QStringLiteral("1/3"), QStringLiteral("2/3"), QStringLiteral("3/3")}));

        QSqlQuery(HNXDocument::database()).exec(QStringLiteral("DELETE FROM company"));
        const QString empty = pdfPath(QStringLiteral("empty"));
        printFirmList(empty);
        QVERIFY(!printtest::pdfText(empty).contains(QStringLiteral("Telefon:")));
        // Only the note that header and footer were set smaller to leave the body room.
        for (const HNXMessageRequest &message : m_prompt->messages())
            QVERIFY2(message.text.contains(QStringLiteral("Kopf- und Fußzeile")), qPrintable(message.text));
    }

    // --- staffing and hour list --------------------------------------------------------------

    // The current report: its heading with totals, its workforce rows with subtotals and the
    // totals page; with rows without company the row and the hours of "- ohne Firmenzuordnung -".
    void hoursOfCurrentReport()
    {
        openDiary(StaffingSql);
        const QString pdf = pdfPath(QStringLiteral("current"));
        QVERIFY(printHours(pdf, bits({true, false, false}), false, {}, {}, {}, 1, 2));
        const QString page1 = flat(printtest::pdfText(pdf, 1));
        QVERIFY(page1.contains(QStringLiteral("Baubesetzung und Stundenlisten:")));
        QVERIFY2(page1.contains(QStringLiteral("Baustellenbesetzung am Dienstag, 03.03.15:")), qPrintable(page1));
        QVERIFY2(page1.contains(QStringLiteral("2 Personen")), qPrintable(page1));
        QVERIFY(page1.contains(QStringLiteral("10,00 Mannstunden")));
        QVERIFY(page1.contains(QStringLiteral("07:00-12:00 Uhr")));
        QVERIFY(page1.contains(QStringLiteral("(- 15 min)")));
        QVERIFY(page1.contains(QStringLiteral("Trockenbauerinnen und ...")));
        QVERIFY(!page1.contains(QStringLiteral("Aushilfe")));
        QCOMPARE(printtest::pdfPageCount(pdf), 2);
        const QString totals = flat(printtest::pdfText(pdf, 2));
        QVERIFY(totals.contains(QStringLiteral("Gesamtstunden nach Firmen:")));
        // Told apart from the other "Bau GmbH" of the diary, as the dialog tells them, though that
        // one has no hours on the day.
        QVERIFY2(totals.contains(QStringLiteral("Bau GmbH (Trockenbau) am 03.03.15 10,00 Mannstunden")),
                 qPrintable(totals));
        QVERIFY(!totals.contains(QStringLiteral("ohne Firmenzuordnung")));
        QCOMPARE(pageLines(pdf), QStringList({QStringLiteral("1/2"), QStringLiteral("2/2")}));

        const QString with = pdfPath(QStringLiteral("current-all"));
        QVERIFY(printHours(with, bits({true, true, false}), false, {}, {}, {}, 1, 2));
        const QString all = flat(printtest::pdfText(with));
        QVERIFY(all.contains(QStringLiteral("Aushilfe")));
        QVERIFY(all.contains(QStringLiteral("3 Personen")));
        // The record from 00:00 shows no time and no breaks.
        QVERIFY(!all.contains(QStringLiteral("(- 30 min)")));
        QVERIFY(all.contains(QStringLiteral("- ohne Firmenzuordnung - am 03.03.15 keine Stunden erfasst")));
    }

    // The hour list over 50 and over 500 reports: it holds one report's table at a time, and
    // reading the staffing costs as many statements and steps per report.
    void hoursHoldOneReportAtATime()
    {
        struct Run {
            int held = 0;
            SqlWork::PerUnit work;
        };
        const auto print = [this](int reports) {
            Run run;
            [&] {
                openDiary(staffedReportsSql(reports));
                const QString pdf = pdfPath(QStringLiteral("hours%1").arg(reports));
                CMfPrintoutTimeRecording::resetMostStaffingHeld();
                SqlWork counted(HNXDocument::database());
                QVERIFY(printHours(pdf, bits({false, true, false})));
                run.work = counted.perUnit(reports);
                run.held = CMfPrintoutTimeRecording::mostStaffingHeld();
                QCOMPARE(flat(printtest::pdfText(pdf)).count(QStringLiteral("Baustellenbesetzung am")), reports + 1);
            }();
            return run;
        };
        const Run small = print(50);
        const Run large = print(500);
        QCOMPARE(large.held, small.held);
        QVERIFY(small.held > 0);
        QVERIFY2(SqlWork::sameCost(small.work, large.work), qPrintable(SqlWork::compared(small.work, large.work)));
    }

    // Another statement on the diary left partly read (the address list of more firms than one
    // fetch brings in, as the main window shows it, or any query stopped half way) changes
    // nothing: every print of the list reads the staffing through the run's map of rows, the
    // second one as the first, and prints the same.
    void hoursWhileAStatementIsOpen_data()
    {
        QTest::addColumn<bool>("byModel");
        QTest::newRow("address list of many firms") << true;
        QTest::newRow("query left partly read") << false;
    }
    void hoursWhileAStatementIsOpen()
    {
        QFETCH(bool, byModel);
        const int reports = 100;
        openDiary(staffedReportsSql(reports) +
                  QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                 "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                                 "city, telephone, telefax, mobile, email, pos) SELECT 1000 + i, 2, 'Ausbau', '', '', "
                                 "'Firma ' || i, '', '', 'Freiburg', '', '', '', '', 100 + i FROM n;"
                                 "UPDATE entry_workforce SET company_id = 1001 + id * 7 % %1 WHERE entry_id > 1000;")
                      .arg(byModel ? 600 : 20));
        QSqlQuery partly(HNXDocument::database());
        if (byModel) {
            QVERIFY(m_document->modelCompany2()->canFetchMore());
        } else {
            QVERIFY(!m_document->modelCompany2()->canFetchMore());
            QVERIFY(partly.exec(QStringLiteral("SELECT id FROM entry_workforce")) && partly.next());
        }
        QString first;
        SqlWork::PerUnit firstWork;
        for (int print = 1; print <= 2; ++print) {
            const QString pdf = pdfPath(QStringLiteral("print%1").arg(print));
            SqlWork counted(HNXDocument::database());
            QVERIFY(printHours(pdf, bits({false, true, false})));
            const SqlWork::PerUnit work = counted.perUnit(reports);
            const QString text = flat(printtest::pdfText(pdf));
            if (print == 1) {
                QCOMPARE(text.count(QStringLiteral("Baustellenbesetzung am")), reports + 1);
                first = text;
                firstWork = work;
                continue;
            }
            QCOMPARE(text, first);
            QVERIFY2(SqlWork::sameCost(firstWork, work), qPrintable(SqlWork::compared(firstWork, work)));
        }
        QVERIFY(byModel ? m_document->modelCompany2()->canFetchMore() : partly.isActive());
    }

    // No room for the run's map of rows (the connection's temporary store is full): the failed
    // statement is reported as the printouts report database errors, and the list is read
    // without the map and prints the same.
    void hoursWithoutRoomForTheRunMap()
    {
        openDiary(StaffingSql);
        QSqlQuery query(HNXDocument::database());
        QVERIFY(query.exec(QStringLiteral("PRAGMA temp.max_page_count = 2")));
        const QString tight = pdfPath(QStringLiteral("tight"));
        m_prompt->answer(QStringLiteral("database or disk is full"), QMessageBox::Ok);
        QVERIFY(printHours(tight, bits({false, true, false})));
        QVERIFY(m_prompt->verify());
        m_prompt->clear();
        QVERIFY(query.exec(QStringLiteral("PRAGMA temp.max_page_count = 100000")));
        const QString roomy = pdfPath(QStringLiteral("roomy"));
        QVERIFY(printHours(roomy, bits({false, true, false})));
        QCOMPARE(printtest::pdfText(tight), printtest::pdfText(roomy));
        QVERIFY(flat(printtest::pdfText(roomy)).contains(QStringLiteral("Baustellenbesetzung am")));
    }

    // All reports, a date range in either order, ascending and descending: the reports in date
    // order, and the totals of two firms of the same name kept apart, in the order in which the
    // list's days meet them.
    void hoursOverRange_data()
    {
        QTest::addColumn<bool>("dateFilter");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QString>("totals");
        const QString d2 = QStringLiteral("02.03.15"), d3 = QStringLiteral("03.03.15"), d4 = QStringLiteral("04.03.15");
        // Rows without company sort first; "Bau GmbH" twice, each with its own hours and told
        // apart by its trade.
        const QString all = QStringLiteral("- ohne Firmenzuordnung - am 03.03.15 keine Stunden erfasst "
                                           "Bau GmbH (Rohbau) vom 02.03.15 bis 04.03.15 8,50 Mannstunden "
                                           "Bau GmbH (Trockenbau) am 03.03.15 10,00 Mannstunden "
                                           "Strom AG vom 02.03.15 bis 04.03.15 8,00 Mannstunden");
        const QString range = QStringLiteral("- ohne Firmenzuordnung - am 03.03.15 keine Stunden erfasst "
                                             "Bau GmbH (Trockenbau) am 03.03.15 10,00 Mannstunden "
                                             "Bau GmbH (Rohbau) am 04.03.15 keine Stunden erfasst "
                                             "Strom AG am 04.03.15 keine Stunden erfasst");
        const QString rangeDown = QStringLiteral("- ohne Firmenzuordnung - am 03.03.15 keine Stunden erfasst "
                                                 "Bau GmbH (Rohbau) am 04.03.15 keine Stunden erfasst "
                                                 "Bau GmbH (Trockenbau) am 03.03.15 10,00 Mannstunden "
                                                 "Strom AG am 04.03.15 keine Stunden erfasst");
        QTest::newRow("all, ascending") << false << QDate() << QDate() << true << QStringList{d2, d3, d4} << all;
        // The firm seen last comes first.
        QTest::newRow("all, descending") << false << QDate() << QDate() << false << QStringList{d4, d3, d2} << all;
        QTest::newRow("range") << true << QDate(2015, 3, 3) << QDate(2015, 3, 4) << true << QStringList{d3, d4}
                               << range;
        QTest::newRow("range reversed") << true << QDate(2015, 3, 4) << QDate(2015, 3, 3) << true << QStringList{d3, d4}
                                        << range;
        QTest::newRow("range, descending")
            << true << QDate(2015, 3, 3) << QDate(2015, 3, 4) << false << QStringList{d4, d3} << rangeDown;
    }
    void hoursOverRange()
    {
        QFETCH(bool, dateFilter);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(bool, ascending);
        QFETCH(QStringList, dates);
        QFETCH(QString, totals);
        openDiary(StaffingSql);
        const QString pdf = pdfPath(QStringLiteral("range"));
        QVERIFY(printHours(pdf, bits({false, true, false}), dateFilter, from, to, {}, 1, 1, ascending));
        const QString text = flat(printtest::pdfText(pdf));
        const int totalsAt = text.indexOf(QStringLiteral("Gesamtstunden nach Firmen:"));
        QVERIFY(totalsAt > 0);
        const QString reports = text.left(totalsAt);
        QCOMPARE(reports.count(QStringLiteral("Baustellenbesetzung am")), dates.size());
        int last = -1;
        for (const QString &date : dates) {
            const int pos = reports.indexOf(date + QLatin1Char(':'));
            QVERIFY2(pos > last, qPrintable(date));
            last = pos;
        }
        QVERIFY2(text.mid(totalsAt).contains(totals), qPrintable(text.mid(totalsAt)));
    }

    // Locking a report points its workforce rows to frozen copies of the firms: the totals still
    // count each firm once with all its hours, also when the firm was edited or renamed after the
    // lock. A copy of a firm that is gone stays apart from another firm of its name.
    void hoursOfLockedReports_data()
    {
        QTest::addColumn<QString>("afterLock");
        QTest::addColumn<QString>("totals");
        const QString whole = QStringLiteral("- ohne Firmenzuordnung - am 03.03.15 keine Stunden erfasst "
                                             "Bau GmbH (Rohbau) vom 02.03.15 bis 04.03.15 8,50 Mannstunden "
                                             "Bau GmbH (Trockenbau) am 03.03.15 10,00 Mannstunden "
                                             "Strom AG vom 02.03.15 bis 04.03.15 8,00 Mannstunden");
        QTest::newRow("firms as they were") << QString() << whole;
        QTest::newRow("telephone changed")
            << QStringLiteral("UPDATE company SET telephone = '0761 99' WHERE category > 0;") << whole;
        QTest::newRow("renamed") << QStringLiteral("UPDATE company SET company = 'Bau GmbH & Co. KG' WHERE id = 1;")
                                 << QStringLiteral("- ohne Firmenzuordnung - am 03.03.15 keine Stunden erfasst "
                                                   "Bau GmbH am 03.03.15 10,00 Mannstunden "
                                                   "Bau GmbH & Co. KG vom 02.03.15 bis 04.03.15 8,50 Mannstunden");
        QTest::newRow("gone") << QStringLiteral("DELETE FROM company WHERE id = 1;")
                              << QStringLiteral("- ohne Firmenzuordnung - vom 03.03.15 bis 04.03.15 keine Stunden "
                                                "erfasst Bau GmbH (Rohbau) am 02.03.15 8,50 Mannstunden "
                                                "Bau GmbH (Trockenbau) am 03.03.15 10,00 Mannstunden");
    }
    void hoursOfLockedReports()
    {
        QFETCH(QString, afterLock);
        QFETCH(QString, totals);
        openDiary(QString::fromUtf8(StaffingSql) +
                  QStringLiteral("UPDATE entry SET locked = 0; DELETE FROM id_generator WHERE id_table = 'company';"
                                 "INSERT INTO id_generator (id_table, id_counter) VALUES ('company', 50);"));
        QVERIFY(m_document->lockEntry(m_document->modelEntryAll()->rowById(1), true));
        QSqlQuery query(HNXDocument::database());
        QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM company WHERE category = -2")) && query.next());
        QCOMPARE(query.value(0).toInt(), 2);
        for (const QString &statement : afterLock.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            QVERIFY2(query.exec(statement), qPrintable(statement));
        const QString pdf = pdfPath(QStringLiteral("locked"));
        QVERIFY(printHours(pdf, bits({false, true, false})));
        const QString text = flat(printtest::pdfText(pdf));
        const QString shown = text.mid(text.indexOf(QStringLiteral("Gesamtstunden nach Firmen:")));
        QVERIFY2(shown.contains(totals), qPrintable(shown));
    }

    // Hours stay with the firm that worked them whatever happens to the firm after the lock:
    // deleted, deleted beside a firm of its trade and town, one of two crews edited, moved, its
    // trade and name changed; the firm filter takes in its locked reports after a rename. The
    // totals are judged against sums over the diary's rows taken before the lock.
    void hoursOfFirmsAfterTheLock_data()
    {
        QTest::addColumn<QString>("afterLock");
        QTest::addColumn<int>("chosen");
        QTest::newRow("trade and name only, deleted") << QStringLiteral("DELETE FROM company WHERE id = 21") << 0;
        QTest::newRow("deleted beside a firm of its trade and town")
            << QStringLiteral("DELETE FROM company WHERE id = 22") << 0;
        QTest::newRow("two crews, one edited")
            << QStringLiteral("UPDATE company SET lastname = 'Kolonne West', telephone = '0761 9' WHERE id = 24") << 0;
        QTest::newRow("moved") << QStringLiteral("UPDATE company SET street = 'Neue Str. 3', plz = '79110', city = "
                                                 "'Umkirch', telephone = '07665 1' WHERE id = 26")
                               << 0;
        const QString renamed =
            QStringLiteral("UPDATE company SET type = 'Dachdeckerei', company = 'Huber Bedachungen' WHERE id = 27");
        QTest::newRow("trade and name renamed") << renamed << 0;
        QTest::newRow("filtered after a rename") << renamed << 27;
    }
    void hoursOfFirmsAfterTheLock()
    {
        QFETCH(QString, afterLock);
        QFETCH(int, chosen);
        openDiary(QString::fromUtf8(FirmsSql));
        const QList<FirmHours> before = hoursByRows(chosen ? QList<int>{chosen} : QList<int>());
        QVERIFY(!before.isEmpty());
        QVERIFY(lockReports({10, 11}));
        QSqlQuery query(HNXDocument::database());
        QVERIFY2(query.exec(afterLock), qPrintable(query.lastError().text()));
        const QString pdf = pdfPath(QStringLiteral("firms"));
        QVERIFY(printHours(pdf, bits({false, false, chosen != 0}), false, {}, {},
                           chosen ? dialogChoice(chosen) : QList<int>()));
        QCOMPARE(printedTotals(pdf), expectedTotals(before));
    }

    // A diary whose copies were made before their firms were recorded: a copy counts with the
    // firm it equals in every field; a copy of a firm edited since stands apart under its name.
    void hoursOfCopiesWithoutRecord()
    {
        openDiary(QString::fromUtf8(FirmsSql));
        const QList<FirmHours> before = hoursByRows({}, {26}, {10, 11});
        const QList<FirmHours> chosen = hoursByRows({25});
        QVERIFY(lockReports({10, 11}));
        QSqlQuery query(HNXDocument::database());
        QVERIFY(query.exec(QStringLiteral("DROP TABLE IF EXISTS company_copy_origin")));
        QVERIFY(query.exec(QStringLiteral("UPDATE company SET street = 'Neue Str. 3' WHERE id = 26")));
        const QString pdf = pdfPath(QStringLiteral("old"));
        QVERIFY(printHours(pdf, bits({false, false, false})));
        const QStringList printed = printedTotals(pdf);
        QCOMPARE(printed.join(QLatin1Char('\n')), expectedTotals(before).join(QLatin1Char('\n')));
        QCOMPARE(printed.filter(QStringLiteral("Gerüst Vogt")).size(), 2);

        // The filter takes in the copies equal to the chosen firm.
        const QString one = pdfPath(QStringLiteral("old-one"));
        QVERIFY(printHours(one, bits({false, false, true}), false, {}, {}, {25}));
        QCOMPARE(printedTotals(one), expectedTotals(chosen));
    }

    // A diary of an earlier version, whose frozen copies carry no record of their firm, edited
    // after it was opened: each copy that equalled one firm at the open counts with that firm
    // from then on, renamed or moved, in the totals and in the firm filter; a copy of a firm
    // edited before the update stays apart under its name. The open changes the diary only as a
    // migration does: the file gets the records with the next save.
    void hoursOfAnOldDiaryEditedAfterTheOpen_data()
    {
        QTest::addColumn<QString>("beforeUpdate");
        QTest::addColumn<QString>("afterOpen");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QList<int>>("split");
        QTest::newRow("renamed") << QString() << RenameRoofer << 0 << QList<int>();
        QTest::newRow("telephone changed")
            << QString() << QStringLiteral("UPDATE company SET telephone = '07665 1' WHERE id = 26") << 0
            << QList<int>();
        QTest::newRow("renamed, filtered") << QString() << RenameRoofer << 27 << QList<int>();
        QTest::newRow("moved before the update")
            << QStringLiteral("UPDATE company SET street = 'Neue Str. 3' WHERE id = 26") << RenameRoofer << 0
            << QList<int>{26};
    }
    void hoursOfAnOldDiaryEditedAfterTheOpen()
    {
        QFETCH(QString, beforeUpdate);
        QFETCH(QString, afterOpen);
        QFETCH(int, chosen);
        QFETCH(QList<int>, split);
        openDiary(QString::fromUtf8(FirmsSql));
        const QList<FirmHours> before = hoursByRows(chosen ? QList<int>{chosen} : QList<int>(), split, {10, 11});
        QVERIFY(lockReports({10, 11}));
        QVERIFY(reopenAsOldDiary(beforeUpdate));
        QVERIFY(!g_documentModified);
        QSqlQuery query(HNXDocument::database());
        QVERIFY2(query.exec(afterOpen), qPrintable(query.lastError().text()));
        const QString pdf = pdfPath(QStringLiteral("old-edited"));
        QVERIFY(printHours(pdf, bits({false, false, chosen != 0}), false, {}, {},
                           chosen ? dialogChoice(chosen) : QList<int>()));
        QCOMPARE(printedTotals(pdf).join(QLatin1Char('\n')), expectedTotals(before).join(QLatin1Char('\n')));
        if (chosen)
            QCOMPARE(flat(printtest::pdfText(pdf)).count(QStringLiteral("Baustellenbesetzung am")), 3);
        // The copies' records reach the file with the save, with the copies that had none left out.
        const int traced = split.isEmpty() ? 10 : 9;
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM company_copy_origin")), QString::number(traced));
    }

    // The equipment list by firm across a lock and a rename: a firm's machine time on locked
    // reports (its frozen copies) and on others is one line under the firm's name of now, also
    // after the firm is gone (under the name its last copy has), in an old diary renamed after the
    // open, and when the list is limited to the firm; the uses list holds one group for it.
    void equipmentByFirmAcrossLockAndRename_data()
    {
        QTest::addColumn<QString>("betweenLocks");
        QTest::addColumn<QString>("afterLocks");
        QTest::addColumn<bool>("oldDiary");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("formerName");
        const QString renamed = QStringLiteral("Huber Bedachungen"), former = QStringLiteral("Dach Huber");
        QTest::newRow("renamed between the locks") << RenameRoofer << QString() << false << false << renamed << former;
        QTest::newRow("renamed between the locks, filtered")
            << RenameRoofer << QString() << false << true << renamed << former;
        QTest::newRow("renamed after the locks") << QString() << RenameRoofer << false << false << renamed << former;
        QTest::newRow("deleted after two locked reports, renamed between")
            << RenameRoofer << QStringLiteral("DELETE FROM company WHERE id = 27") << false << false << renamed
            << former;
        QTest::newRow("deleted after two locked reports, contact changed between")
            << QStringLiteral("UPDATE company SET lastname = 'Frau Huber' WHERE id = 27")
            << QStringLiteral("DELETE FROM company WHERE id = 27") << false << false << former << QString();
        QTest::newRow("old diary renamed after the open")
            << QString() << RenameRoofer << true << false << renamed << former;
    }
    void equipmentByFirmAcrossLockAndRename()
    {
        QFETCH(QString, betweenLocks);
        QFETCH(QString, afterLocks);
        QFETCH(bool, oldDiary);
        QFETCH(bool, filtered);
        QFETCH(QString, name);
        QFETCH(QString, formerName);
        openDiary(QString::fromUtf8(FirmsSql) + QString::fromUtf8(FirmItemsSql));
        QSqlQuery query(HNXDocument::database());
        QVERIFY(lockReports({10}));
        if (!betweenLocks.isEmpty())
            QVERIFY2(query.exec(betweenLocks), qPrintable(query.lastError().text()));
        QVERIFY(lockReports({11}));
        if (oldDiary)
            QVERIFY(reopenAsOldDiary());
        QSqlQuery after(HNXDocument::database());
        if (!afterLocks.isEmpty())
            QVERIFY2(after.exec(afterLocks), qPrintable(after.lastError().text()));
        const QString pdf = pdfPath(QStringLiteral("equipment-firms"));
        QVERIFY(printEquipment(pdf, filtered ? dialogChoice(27) : QList<int>()));
        const QString text = flat(printtest::pdfText(pdf));
        const int summaryAt = text.indexOf(QStringLiteral("Geräteeinsatz nach Firmen"));
        QVERIFY2(summaryAt > 0, qPrintable(text));
        const QString uses = text.left(summaryAt), summary = text.mid(summaryAt);
        // One line for the firm with all its time; the other firms' apart.
        QVERIFY2(summary.count(QStringLiteral("Einsatzzeiten:")) == (filtered ? 1 : 3), qPrintable(summary));
        QVERIFY2(summary.contains(name + QStringLiteral(" vom 01.04.15 bis 02.04.15 Einsatzzeiten: 9:15 Stunden "
                                                        "Bagger Leistungszeiten: 9:15 Stunden")),
                 qPrintable(summary));
        // One group of uses with the totals of both.
        QCOMPARE(uses.count(QStringLiteral("Bagger")), 1);
        QVERIFY2(uses.contains(QStringLiteral("Einsatzzeit: 9:15 Stunden")), qPrintable(uses));
        QVERIFY(uses.contains(name));
        if (!formerName.isEmpty())
            QVERIFY2(!text.contains(formerName), qPrintable(text));
    }

    // The lists of defects and obstructions, sorted by firm, keep a firm's items on locked and
    // on open reports together under its name of now, renamed after the lock; limited to the
    // firm, they bring its items of both.
    void itemListsKeepAFirmTogether_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("filtered");
        QTest::newRow("defects") << 0 << false;
        QTest::newRow("defects, filtered") << 0 << true;
        QTest::newRow("obstructions") << 1 << false;
        QTest::newRow("obstructions, filtered") << 1 << true;
    }
    void itemListsKeepAFirmTogether()
    {
        QFETCH(int, kind);
        QFETCH(bool, filtered);
        openDiary(QString::fromUtf8(FirmsSql) + QString::fromUtf8(FirmItemsSql));
        QVERIFY(lockReports({10, 11}));
        QSqlQuery query(HNXDocument::database());
        QVERIFY(query.exec(RenameRoofer));
        const QList<int> chosen = filtered ? dialogChoice(27) : QList<int>();
        const QBitArray filter = bits({false, false, filtered});
        const QBitArray byFirm = bits({false, true});
        const QString pdf = pdfPath(QStringLiteral("items"));
        m_prompt->answerFile("Speichern als PDF-Dokument", pdf);
        if (kind == 0) {
            CMfMangelPrintout list(nullptr, 1);
            QVERIFY(list.read_data(filter, false, {}, {}, chosen, false));
            list.sortRows(ListChoice::SortByCompanyName, byFirm);
            list.printFourColumnTable(CMfPrintout::OutputPdf, filter, chosen, QStringLiteral("Mängel.pdf"), 0.28, 0.28,
                                      0.2, 0.24, m_dir.path());
        } else {
            CMfCategoryListPrintout list(nullptr, 1, CategoryLists::Obstructions);
            QVERIFY(list.read_data(filter, false, {}, {}, chosen));
            list.sortAsChosen(ListChoice::SortByCompanyName, byFirm);
            list.print(CMfPrintout::OutputPdf, QStringLiteral("Behinderungen.pdf"), m_dir.path());
        }
        const QString text = flat(printtest::pdfText(pdf));
        QVERIFY2(!text.contains(QStringLiteral("Dach Huber")), qPrintable(text));
        QCOMPARE(text.count(QStringLiteral("Huber Bedachungen")), 2);
        const int locked = text.indexOf(QStringLiteral("Ortgang offen")), open = text.indexOf(QStringLiteral("Rinne"));
        QVERIFY2(locked >= 0 && open >= 0, qPrintable(text));
        const int other = text.indexOf(QStringLiteral("Kabel lose"));
        if (filtered)
            QCOMPARE(other, -1);
        else
            QVERIFY2(other < qMin(locked, open), qPrintable(text));
    }

    // The list's work follows its reports, not the diary: the same beside 100 and beside 10,000
    // other rows in the address lists (the totals look up only the firms of the printed reports)
    // and in the other sections of the same reports (the list reads only staffing and times).
    void hoursWorkFollowsReports_data()
    {
        QTest::addColumn<QString>("diarySql");
        QTest::addColumn<QString>("othersSql");
        QTest::addColumn<bool>("lock");
        QTest::addColumn<bool>("dateFilter");
        const QString numbers =
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
        QTest::newRow("address rows") << QString::fromUtf8(FirmsSql)
                                      << numbers +
                                             QStringLiteral("INSERT INTO company (id, category, type, firstname, "
                                                            "lastname, company, street, plz, city, telephone, "
                                                            "telefax, mobile, email, pos) SELECT 1000 + i, 2, "
                                                            "'Elektro', '', '', 'Firma ' || i, '', '', 'Freiburg', "
                                                            "'', '', '', '', 100 + i FROM n;")
                                      << true << true;
        QTest::newRow("other sections") << QString::fromUtf8(StaffingSql)
                                        << numbers +
                                               QStringLiteral("INSERT INTO entry_progress (id, entry_id, type, "
                                                              "description, company_id, date, roomname, "
                                                              "roombook_number, pos, image_cnt) SELECT 1000 + i, 1 + "
                                                              "i % 3, 4, 'Riss ' || i, 1, NULL, '', '', i, 0 FROM n;") +
                                               numbers +
                                               QStringLiteral("INSERT INTO entry_concern (id, entry_id, description, "
                                                              "company_id, pos) SELECT 1000 + i, 1 + i % 3, "
                                                              "'Bedenken ' || i, 1, i FROM n;")
                                        << false << false;
        // Reports outside the day's range, each with staffing and its times: a list of a few days
        // finds its rows without walking theirs.
        QTest::newRow("staffing of other reports")
            << QString::fromUtf8(FirmsSql)
            << numbers +
                   QStringLiteral("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                                  "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, "
                                  "env_temperature, env_humidity, progress, deficiencies, "
                                  "construction_material_sample, print_notice, print_telephone_notice) SELECT 1000 + "
                                  "i, 0, 1000 + i, date('2016-01-01', '+' || (i % 3000) || ' days'), '', '', '', '', "
                                  "'', '', '', '', '', '', 0, 0, 0 FROM n;") +
                   numbers +
                   QStringLiteral("INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, "
                                  "person_type, man_hours, pos) SELECT 10000 + i, 1000 + i, 20, '', 1, 'Monteur', 0, "
                                  "1 FROM n;") +
                   numbers +
                   QStringLiteral("INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, "
                                  "person_type, time_from, time_to, breaks, hours, pos) SELECT 10000 + i, 1000 + i, "
                                  "10000 + i, 1, 'Monteur', '07:00', '16:00', 60, 8, 1 FROM n;")
            << false << true;
    }
    void hoursWorkFollowsReports()
    {
        QFETCH(QString, diarySql);
        QFETCH(QString, othersSql);
        QFETCH(bool, lock);
        QFETCH(bool, dateFilter);
        const auto work = [&](int others) {
            SqlWork::PerUnit cost;
            [&] {
                openDiary(diarySql + othersSql.arg(others));
                if (lock)
                    QVERIFY(lockReports({10, 11}));
                const QString pdf = pdfPath(QStringLiteral("work%1").arg(others));
                SqlWork counted(HNXDocument::database());
                QVERIFY(printHours(pdf, bits({false, !lock, false}), dateFilter, QDate(2015, 4, 1), QDate(2015, 4, 3)));
                cost = counted.perUnit(1);
                QVERIFY(flat(printtest::pdfText(pdf)).contains(QStringLiteral("Gesamtstunden nach Firmen:")));
            }();
            return cost;
        };
        const SqlWork::PerUnit small = work(100);
        const SqlWork::PerUnit large = work(10000);
        QVERIFY2(SqlWork::sameCost(small, large), qPrintable(SqlWork::compared(small, large)));
    }

    // Bad scopes: a missing current report or a range without reports shows the box and
    // writes no file; a company filter that excludes everything prints no report block.
    void hoursBadScopes()
    {
        openDiary(StaffingSql);
        QVERIFY(!runHours(bits({true, true, false}), false, {}, {}, {}, 1, 99));
        QVERIFY(m_prompt->saw(QStringLiteral("Der ausgewählte Datumsbereich enthält keine Berichte!")));
        QVERIFY(m_prompt->fileRequests().size() == 0);

        m_prompt->clear();
        QVERIFY(!runHours(bits({false, true, false}), true, QDate(2020, 1, 1), QDate(2020, 2, 1)));
        QCOMPARE(m_prompt->fileRequests().size(), 0);
        QCOMPARE(m_prompt->messages().size(), 1);
        QVERIFY(m_prompt->saw("Der ausgewählte Datumsbereich enthält keine Berichte!"));

        // A company filter that excludes every row leaves nothing to print: said, no file.
        m_prompt->clear();
        QVERIFY(!runHours(bits({false, false, true}), false, {}, {}, {3}, 1));
        QVERIFY(m_prompt->saw(QStringLiteral("Die Auswahl enthält keine Baubesetzung!")));
        QCOMPARE(m_prompt->fileRequests().size(), 0);
        m_prompt->clear();

        // Only the chosen firm, without the totals page.
        const QString one = pdfPath(QStringLiteral("one"));
        QVERIFY(printHours(one, bits({false, false, true}), false, {}, {}, {4}, 0));
        const QString oneText = flat(printtest::pdfText(one));
        QCOMPARE(oneText.count(QStringLiteral("Baustellenbesetzung am")), 1);
        QVERIFY(!oneText.contains(QStringLiteral("Strom AG")));
        QVERIFY(!oneText.contains(QStringLiteral("Gesamtstunden")));
    }

    // Reports in scope but no staffing row in them: the list says so and asks for no file,
    // unless empty categories are to be shown, which prints the reports' headings.
    void hoursWithoutStaffing_data()
    {
        QTest::addColumn<QBitArray>("selection");
        QTest::addColumn<bool>("dateFilter");
        QTest::addColumn<QList<int>>("companies");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("showEmpty");
        QTest::newRow("report without staffing") << bits({true, true, false}) << false << QList<int>() << 2 << false;
        QTest::newRow("range without staffing") << bits({false, true, false}) << true << QList<int>() << 1 << false;
        QTest::newRow("firm without staffing") << bits({false, true, true}) << false << QList<int>{3} << 1 << false;
        QTest::newRow("empty categories shown") << bits({true, true, false}) << false << QList<int>() << 2 << true;
    }
    void hoursWithoutStaffing()
    {
        QFETCH(QBitArray, selection);
        QFETCH(bool, dateFilter);
        QFETCH(QList<int>, companies);
        QFETCH(int, current);
        QFETCH(bool, showEmpty);
        openDiary(QStringLiteral("UPDATE hnx SET display_empty_categories=%1;").arg(showEmpty ? 1 : 0));
        const QString pdf = pdfPath(QStringLiteral("no-staffing"));
        if (showEmpty) {
            QVERIFY(
                printHours(pdf, selection, dateFilter, QDate(2015, 3, 3), QDate(2015, 3, 4), companies, 1, current));
            QVERIFY(
                flat(printtest::pdfText(pdf)).contains(QStringLiteral("Baustellenbesetzung am Dienstag, 03.03.15:")));
            QVERIFY(m_prompt->messages().isEmpty());
            return;
        }
        QVERIFY(!runHours(selection, dateFilter, QDate(2015, 3, 3), QDate(2015, 3, 4), companies, 1, current));
        QCOMPARE(m_prompt->messages().size(), 1);
        QCOMPARE(m_prompt->title(0), QStringLiteral("Baubesetzung drucken"));
        QCOMPARE(m_prompt->text(0), QStringLiteral("Die Auswahl enthält keine Baubesetzung!"));
        QVERIFY(m_prompt->fileRequests().isEmpty());
        QVERIFY(!QFile::exists(pdf));
    }

    // A firm name wider than the name column of the totals wraps inside it (a word wider than
    // the column is broken): the dates and hours beside it stay clear of it.
    void hoursTotalsLongName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("words") << QStringLiteral("Arbeitsgemeinschaft Neubau Rathaus Musterstadt Nord Hochbau "
                                                 "Tiefbau Elektrotechnik Haustechnik GmbH & Co. KG Los7");
        QTest::newRow("one word") << QStringLiteral("Generalunternehmer").repeated(7).left(113);
    }
    void hoursTotalsLongName()
    {
        QFETCH(QString, name);
        openDiary(QString::fromUtf8(StaffingSql) +
                  QStringLiteral("UPDATE company SET company='%1' WHERE id=4;").arg(name));
        const QString pdf = pdfPath(QStringLiteral("totals-long"));
        QVERIFY(printHours(pdf, bits({false, true, false})));
        const int page = printtest::pdfPageCount(pdf);
        QVERIFY(printtest::pdfText(pdf, page).contains(QStringLiteral("Gesamtstunden nach Firmen:")));
        QStringList faults;
        const QString names = printtest::totalsNames(pdf, page, &faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // The whole name left of the periods (a word broken over lines ends each of them but
        // the last in a hyphen).
        QCOMPARE(QString(names).remove(QLatin1Char('-')).count(QString(name).remove(QLatin1Char(' '))), 1);
        QVERIFY2(names.contains(QStringLiteral("StromAG")), qPrintable(names));
    }

    // A firm without name and rows without firm are two totals, not one.
    void hoursEmptyNameApartFromNoCompany()
    {
        openDiary(QString::fromUtf8(StaffingSql) +
                  QStringLiteral("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                                 "city, telephone, telefax, mobile, email, pos) VALUES (8, 2, 'Maler', '', '', '', "
                                 "'', '', '', '', '', '', '', 5);"
                                 "INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, "
                                 "person_type, man_hours, pos) VALUES (7, 2, 8, '', 1, 'Maler', 2, 3);"
                                 "INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, "
                                 "person_type, time_from, time_to, breaks, hours, pos) VALUES (6, 2, 7, 1, 'Maler', "
                                 "'', '', 0, 2, 1);"));
        const QString pdf = pdfPath(QStringLiteral("empty-name"));
        QVERIFY(printHours(pdf, bits({true, true, false}), false, {}, {}, {}, 1, 2));
        const QString totals = flat(printtest::pdfText(pdf, printtest::pdfPageCount(pdf)));
        QVERIFY2(
            totals.contains(QStringLiteral("- ohne Firmenzuordnung - am 03.03.15 keine Stunden erfasst "
                                           "am 03.03.15 2,00 Mannstunden Bau GmbH (Trockenbau) am 03.03.15 10,00")),
            qPrintable(totals));
    }

    // A body lower than a table row still ends, with every report and the totals printed.
    void hoursInTinyBody()
    {
        openDiary(StaffingSql);
        CMfConfig::instance()->topMargin = 120;
        CMfConfig::instance()->bottomMargin = 120;
        const QString pdf = pdfPath(QStringLiteral("tiny-hours"));
        QVERIFY(printHours(pdf, bits({false, true, false})));
        const QString text = flat(printtest::pdfText(pdf));
        QCOMPARE(text.count(QStringLiteral("Baustellenbesetzung am")), 3);
        QVERIFY(text.contains(QStringLiteral("Gesamtstunden nach Firmen:")));
        const QStringList lines = pageLines(pdf);
        QCOMPARE(lines.size(), printtest::pdfPageCount(pdf));
        QCOMPARE(lines.last(), QStringLiteral("%1/%1").arg(lines.size()));
    }

    // A workforce row taller than a page goes on under the list title on the next pages.
    void hoursRowTallerThanPage()
    {
        QStringList lines;
        for (int i = 1; i <= 150; ++i)
            lines << QStringLiteral("Zeile %1").arg(i);
        openDiary(QString::fromUtf8(StaffingSql) +
                  QStringLiteral("UPDATE entry_workforce SET comment='%1' WHERE id=3;").arg(lines.join('\n')));
        const QString pdf = pdfPath(QStringLiteral("tall-row"));
        QVERIFY(printHours(pdf, bits({true, false, false}), false, {}, {}, {}, 0, 2));
        const int pages = printtest::pdfPageCount(pdf);
        QVERIFY(pages >= 3);
        const QString text = printtest::pdfText(pdf);
        QVERIFY(text.contains(QStringLiteral("Zeile 150")));
        QVERIFY(!text.contains(QStringLiteral("Baubericht-Nr.")));
        QCOMPARE(text.count(QStringLiteral("Baubesetzung und Stundenlisten:")), pages);
        QCOMPARE(pageLines(pdf).last(), QStringLiteral("%1/%1").arg(pages));
    }

    // Many workforce rows whose firm name and comments of many lengths wrap: each row is measured
    // as it is drawn, so a row that does not fit at the foot of a page moves whole to the next
    // one (none is split), nothing runs into the footer and no line lands on another.
    void hoursWrappedRowsStayOnTheirPages_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::newRow("words") << QStringLiteral("Anfang%1 stellt die Trockenbauwände im zweiten Obergeschoss "
                                                 "fertig und übergibt sie zur Abnahme an die Bauleitung Ende%1");
        QTest::newRow("one word") << QStringLiteral("Anfang%1 ") + QStringLiteral("Trockenbauwand").repeated(9) +
                                         QStringLiteral(" Ende%1");
    }
    void hoursWrappedRowsStayOnTheirPages()
    {
        QFETCH(QString, comment);
        const int rows = 40;
        // The report holds only these rows.
        QString sql = QString::fromUtf8(StaffingSql) +
                      QStringLiteral("DELETE FROM entry_time_recording WHERE entry_id=2;"
                                     "DELETE FROM entry_workforce WHERE entry_id=2;"
                                     "UPDATE company SET company='Arbeitsgemeinschaft Trockenbau Neubau Rathaus "
                                     "Musterstadt GmbH & Co. KG' WHERE id=4;"
                                     "INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, "
                                     "person_type, man_hours, pos) VALUES ");
        for (int i = 0; i < rows; ++i)
            sql += QStringLiteral("%1(%2, 2, 4, '%3', 1, 'Helfer', 0, %4)")
                       .arg(i ? QStringLiteral(", ") : QString())
                       .arg(100 + i)
                       .arg(QString(comment.arg(i))
                                .replace(QStringLiteral(" Ende"),
                                         QStringLiteral(" Nachtrag").repeated(i % 5 * 6) + QStringLiteral(" Ende")))
                       .arg(10 + i);
        openDiary(sql + QLatin1Char(';'));
        const QString pdf = pdfPath(QStringLiteral("wrapped-rows"));
        QVERIFY(printHours(pdf, bits({true, false, false}), false, {}, {}, {}, 0, 2));
        const int pages = printtest::pdfPageCount(pdf);
        QVERIFY(pages >= 2);
        const QList<printtest::PdfWord> words = printtest::pdfWords(pdf);
        const QVector<double> footerTop = printtest::footerTops(words, pages);
        QStringList ends;
        QStringList faults;
        QHash<QString, int> startPage;
        QVector<int> names(pages + 1, 0), rowEnds(pages + 1, 0);
        for (const printtest::PdfWord &word : words) {
            if (word.text.startsWith(QLatin1String("Anfang")))
                startPage.insert(word.text.mid(6), word.page);
            if (word.text == QLatin1String("Arbeitsgemeinschaft"))
                ++names[word.page];
            if (!word.text.startsWith(QLatin1String("Ende")))
                continue;
            ends << word.text;
            ++rowEnds[word.page];
            if (footerTop.value(word.page) < 0 || word.box.bottom() >= footerTop.value(word.page))
                faults << QStringLiteral("%1 at %2 on page %3").arg(word.text).arg(word.box.bottom()).arg(word.page);
            if (startPage.value(word.text.mid(4)) != word.page)
                faults << QStringLiteral("%1 split across pages").arg(word.text);
        }
        for (int page = 1; page <= pages; ++page)
            if (names.at(page) != rowEnds.at(page))
                faults << QStringLiteral("page %1: %2 firm names, %3 row ends")
                              .arg(page)
                              .arg(names.at(page))
                              .arg(rowEnds.at(page));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QStringList expected;
        for (int i = 0; i < rows; ++i)
            expected << QStringLiteral("Ende%1").arg(i);
        QCOMPARE(ends, expected);
        const QStringList overlapping = printtest::overlappingWords(words);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("; "))));
    }

    // A long hour list whose days' tables run over pages: every page that shows rows of a day
    // also shows that day's date above its first row.
    void hoursEveryPageShowsItsDay()
    {
        openDiary(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12) "
            "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
            "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
            "deficiencies, construction_material_sample, print_notice, print_telephone_notice) SELECT 1000 + i, 1, "
            "1000 + i, date('2016-01-01', i || ' days'), '', '', '', '', '', '', '', '', '', '', 0, 0, 0 FROM n;"
            "WITH RECURSIVE k(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM k WHERE j < 6) "
            "INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, person_type, man_hours, "
            "pos) SELECT 10 * id + j, id, 1 + j % 2, 'Kolonne' || j, 2, 'Maurer', 16, 1 + j FROM entry, k "
            "WHERE id > 1000;"
            "INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, person_type, time_from, "
            "time_to, breaks, hours, pos) SELECT id, entry_id, id, 2, 'Maurer', '07:00', '16:00', 60, 16, 1 FROM "
            "entry_workforce WHERE entry_id > 1000;"));
        const QString pdf = pdfPath(QStringLiteral("hours-days"));
        QVERIFY(printHours(pdf, bits({false, true, false}), true, QDate(2016, 1, 1), QDate(2016, 12, 31), {}, 0));
        const int pages = printtest::pdfPageCount(pdf);
        QVERIFY(pages >= 3);
        static const QRegularExpression date(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d"));
        QVector<double> firstRow(pages + 1, -1), firstDate(pages + 1, -1);
        for (const printtest::PdfWord &w : printtest::pdfWords(pdf)) {
            double &top = w.text.startsWith(QLatin1String("Kolonne")) ? firstRow[w.page]
                          : date.match(w.text).hasMatch()             ? firstDate[w.page]
                                                                      : firstRow[0];
            if (top < 0 || w.box.top() < top)
                top = w.box.top();
        }
        QStringList faults;
        int continued = 0;
        for (int page = 1; page <= pages; ++page) {
            if (firstRow.at(page) < 0)
                continue;
            if (firstDate.at(page) < 0 || firstDate.at(page) > firstRow.at(page))
                faults << QStringLiteral("page %1").arg(page);
            continued += printtest::pdfText(pdf, page).contains(QStringLiteral("(Fortsetzung)"));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
        QVERIFY(continued > 0);
    }

    // A report's heading (its date, persons and man-hours) at the foot of a page stays whole:
    // drawn there when it fits, else moved whole to the next page. Header logos of growing
    // height bring the heading of the last report to every pixel of the page's foot.
    void hoursHeadingBlockStaysWhole()
    {
        QString sql = QString::fromUtf8(StaffingSql) +
                      QStringLiteral("INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, "
                                     "person_type, man_hours, pos) VALUES ");
        const int rows = 10; // the last heading a little above the page foot
        for (int i = 0; i < rows; ++i)
            sql += QStringLiteral("%1(%2, 2, 4, 'Kolonne %2', 1, 'Helfer', 0, %2)")
                       .arg(i ? QStringLiteral(", ") : QString())
                       .arg(100 + i);
        sql += QLatin1Char(';');
        // Logos a pixel apart in height, from the heading's fitting with room to spare to its
        // moving to the next page.
        const int lowest = 48, highest = 68;
        for (int h = lowest; h <= highest; ++h)
            sql += imageRowSql(100 + h, writeImage(QStringLiteral("logo%1.png").arg(h), 1000, h, Qt::black), 1000, h);
        openDiary(sql);
        QStringList faults;
        int moved = 0;
        for (int h = lowest; h <= highest; ++h) {
            QSqlQuery(HNXDocument::database())
                .exec(QStringLiteral("UPDATE hnx SET logo_image_id=%1, logo_align=1").arg(100 + h));
            const QString pdf = pdfPath(QStringLiteral("heading%1").arg(h));
            QVERIFY(printHours(pdf, bits({false, true, false}), false, {}, {}, {}, 0));
            QList<printtest::PdfWord> words = printtest::pdfWords(pdf);
            std::sort(words.begin(), words.end(), [](const printtest::PdfWord &a, const printtest::PdfWord &b) {
                return a.page != b.page ? a.page < b.page : a.box.top() < b.box.top();
            });
            for (int i = 0; i < words.size(); ++i) {
                const printtest::PdfWord &heading = words.at(i);
                if (heading.text != QLatin1String("Baustellenbesetzung"))
                    continue;
                // The next number at the heading's left edge: its persons, on the same page.
                static const QRegularExpression number(QStringLiteral("^[0-9.,]+$"));
                for (int k = i + 1; k < words.size(); ++k) {
                    if (qAbs(words.at(k).box.left() - heading.box.left()) > 1 ||
                        !number.match(words.at(k).text).hasMatch() ||
                        (words.at(k).page == heading.page && words.at(k).box.top() <= heading.box.bottom()))
                        continue;
                    if (words.at(k).page != heading.page)
                        faults << QStringLiteral("logo %1: heading on page %2, %3 on page %4")
                                      .arg(h)
                                      .arg(heading.page)
                                      .arg(words.at(k).text)
                                      .arg(words.at(k).page);
                    break;
                }
                moved += heading.page > 1 && heading.box.top() < 200 ? 1 : 0;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QVERIFY(moved > 0); // some headings did go to the next page
    }

    // The firm filter of every list dialog takes the ticked firm and its own frozen copies alone:
    // not another live firm that bears its name, nor another firm's copies frozen under the name
    // it now bears, before or after a rename; two firms of one name are two entries of the
    // dialog. Judged by the sums and rows on paper.
    void firmFilterTakesTheFirmAlone_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("beforeLock");
        QTest::addColumn<QString>("afterLock");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("name"); // the chosen firm's name at the print, as the list names it
        const QString hartmann = QStringLiteral("Bauunternehmung Hartmann GmbH");
        const QString maierAsHartmann =
            QStringLiteral("UPDATE company SET company = 'Bauunternehmung Hartmann GmbH' WHERE id = 31");
        const QString hartmannRenamed = QStringLiteral("UPDATE company SET company = 'Hartmann Bau AG' WHERE id = 30");
        const struct {
            const char *name;
            QString beforeLock, afterLock;
            int chosen;
            QString chosenName;
        } cases[] = {
            // Named as the dialog names it beside the other live firm of its name.
            {"another live firm of its name", QString(), maierAsHartmann, 31, hartmann + " (Erdarbeiten)"},
            {"another firm's copies under its name", QString(), hartmannRenamed + QLatin1Char(';') + maierAsHartmann,
             31, hartmann},
            {"one name before the lock", maierAsHartmann, QString(), 30, hartmann + " (Rohbau)"},
            {"renamed after the lock", QString(), hartmannRenamed, 30, QStringLiteral("Hartmann Bau AG")},
        };
        const struct {
            const char *name;
            int kind;
        } kinds[] = {{"hours", CMfMangelListeDialog::ListTimeRecording},
                     {"equipment", CMfMangelListeDialog::ListEquipment},
                     {"defects", CMfMangelListeDialog::ListDefects},
                     {"obstructions", CMfMangelListeDialog::ListObstructions}};
        for (const auto &c : cases)
            for (const auto &k : kinds)
                QTest::addRow("%s: %s", k.name, c.name)
                    << k.kind << c.beforeLock << c.afterLock << c.chosen << c.chosenName;
    }
    void firmFilterTakesTheFirmAlone()
    {
        QFETCH(int, kind);
        QFETCH(QString, beforeLock);
        QFETCH(QString, afterLock);
        QFETCH(int, chosen);
        QFETCH(QString, name);
        openDiary(QString::fromUtf8(TwoFirmsSql));
        QSqlQuery query(HNXDocument::database());
        for (const QString &statement : beforeLock.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        QVERIFY(lockReports({10, 11}));
        for (const QString &statement : afterLock.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        const QString pdf = pdfPath(QStringLiteral("one-firm"));
        printForFirm(kind, chosen, pdf);
        const FirmWork mine = workOf(chosen), other = workOf(chosen == 30 ? 31 : 30);
        const QString text = flat(printtest::pdfText(pdf));
        switch (kind) {
        case CMfMangelListeDialog::ListTimeRecording:
            QCOMPARE(printedTotals(pdf),
                     QStringList{totalsLine(name, QDate(2015, 4, 1), QDate(2015, 4, 3), mine.hours)});
            QCOMPARE(dayHours(pdf), mine.dayHours);
            break;
        case CMfMangelListeDialog::ListEquipment: {
            const QString summary = text.mid(text.indexOf(QStringLiteral("Geräteeinsatz nach Firmen")));
            QCOMPARE(summary.count(QStringLiteral("Einsatzzeiten:")), 1);
            QVERIFY2(summary.contains(name + QLatin1Char(' ') + mine.machineDays + QStringLiteral(" Einsatzzeiten: ") +
                                      mine.machineTime + QStringLiteral(" Stunden")),
                     qPrintable(summary));
            QVERIFY2(text.contains(mine.machine) && !text.contains(other.machine), qPrintable(text));
            break;
        }
        default:
            for (const QString &item : kind == CMfMangelListeDialog::ListDefects ? mine.defects : mine.obstructions)
                QVERIFY2(text.contains(item), qPrintable(item + QStringLiteral(" missing: ") + text));
            for (const QString &item : kind == CMfMangelListeDialog::ListDefects ? other.defects : other.obstructions)
                QVERIFY2(!text.contains(item), qPrintable(item + QStringLiteral(" printed: ") + text));
            break;
        }
        // Two firms of one name stay two entries of the dialog.
        CMfMangelListeDialog dialog(nullptr, 10, kind, m_document.get());
        dialog.show();
        const QString bare = name.section(QStringLiteral(" ("), 0, 0);
        int entries = 0;
        for (int i = 0; i < dialog.companyList->count(); ++i)
            entries += dialog.companyList->item(i)->text().startsWith(bare) ? 1 : 0;
        QVERIFY(query.exec(
                    QStringLiteral("SELECT count(*) FROM company WHERE category = 2 AND company = '%1'").arg(bare)) &&
                query.next());
        QCOMPARE(entries, query.value(0).toInt());
    }

    // A locked day's block in the lists across reports names the firm as the totals do, with
    // the name the day's report keeps for it beside it; the daily report of that day keeps its
    // frozen copy. The day left open names the firm once.
    void lockedDayNamedAsTheTotals()
    {
        const QString photo = printtest::writeJpeg(m_dir.filePath(QStringLiteral("riss.jpg")), 400, 300, Qt::red);
        openDiary(QString::fromUtf8(TwoFirmsSql) + printtest::pictureSql(40, photo, 400, 300) +
                  QStringLiteral("UPDATE entry_progress SET image_cnt = 1 WHERE id = 300;"
                                 "INSERT INTO entry_photo VALUES (40, 10, 1, 2, 40, 'Riss', '', 30, '2015-04-01', "
                                 "300);"));
        QVERIFY(lockReports({10, 11}));
        QSqlQuery query(HNXDocument::database());
        QVERIFY(query.exec(QStringLiteral("UPDATE company SET company = 'Hartmann Bau AG' WHERE id = 30")));
        const QString former = QStringLiteral("Bauunternehmung Hartmann GmbH");

        const QString hours = pdfPath(QStringLiteral("renamed-hours"));
        QVERIFY(printHours(hours, bits({false, false, false})));
        const QString hoursText = flat(printtest::pdfText(hours));
        const int totalsAt = hoursText.indexOf(QStringLiteral("Gesamtstunden nach Firmen:"));
        QVERIFY(totalsAt > 0);
        const QString blocks = hoursText.left(totalsAt);
        // Every day names the firm by its name of now; the two locked days say what their report calls it.
        QCOMPARE(blocks.count(QStringLiteral("Hartmann Bau AG")), 3);
        QCOMPARE(blocks.count(QStringLiteral("im Baubericht:")), 2);
        QCOMPARE(blocks.count(former), 2);
        QVERIFY2(!hoursText.mid(totalsAt).contains(former), qPrintable(hoursText.mid(totalsAt)));
        QVERIFY(hoursText.mid(totalsAt).contains(
            totalsLine(QStringLiteral("Hartmann Bau AG"), QDate(2015, 4, 1), QDate(2015, 4, 3), 24.75)));
        // The cell as the list lays it out: the firm, then the report's name, then the crew.
        {
            CMfPrintoutTimeRecording list(nullptr, 10, {});
            QList<CMfPrintoutTimeRecording::CompanyHours> totals;
            list.getTimeRecordingCompanyData(bits({false, false, false}), false, {}, {}, {}, &totals);
            CellColumn c[6];
            double manHours = 0.0;
            list.getTimeRecordingData(10, c[0], c[1], c[2], c[3], c[4], c[5], bits({false, false, false}), {},
                                      &manHours);
            QVERIFY(!c[0].isEmpty());
            QStringList cell;
            for (const TextCell &piece : c[0].first())
                cell << piece.text.simplified();
            QCOMPARE(cell.size(), 3);
            QVERIFY2(cell.at(0).startsWith(QStringLiteral("Hartmann Bau AG")), qPrintable(cell.join('|')));
            QVERIFY2(cell.at(1).startsWith(QStringLiteral("im Baubericht: ") + former), qPrintable(cell.join('|')));
            QCOMPARE(cell.at(2), QStringLiteral("Kolonne Rohbau"));
        }

        // The defect list and its photo annex name the firm of the locked day as it is now.
        const QString defects = pdfPath(QStringLiteral("renamed-defects"));
        printForFirm(CMfMangelListeDialog::ListDefects, 30, defects);
        const QString defectText = flat(printtest::pdfText(defects));
        QVERIFY2(defectText.contains(QStringLiteral("Firma: Hartmann Bau AG")), qPrintable(defectText));
        QVERIFY2(!defectText.contains(former), qPrintable(defectText));

        // The daily report of the locked day keeps the name it was locked with.
        const QString report = pdfPath(QStringLiteral("renamed-report"));
        QVERIFY(printPdf({10}, report));
        const QString reportText = flat(printtest::pdfText(report));
        QVERIFY2(reportText.contains(former), qPrintable(reportText));
        QVERIFY2(!reportText.contains(QStringLiteral("Hartmann Bau AG")), qPrintable(reportText));
    }

    // The staffing table of a report read into its cells: a workforce row without time
    // records has its company and comment and empty cells, without subtotal.
    void staffingCells()
    {
        openDiary(StaffingSql);
        CMfPrintoutTimeRecording list(nullptr, 3, {});
        CellColumn c[6];
        double hours = 0.0;
        const int persons =
            list.getTimeRecordingData(3, c[0], c[1], c[2], c[3], c[4], c[5], bits({true, false, false}), {}, &hours);
        QCOMPARE(persons, 2);
        QCOMPARE(hours, 0.0);
        QCOMPARE(c[0].size(), 2);
        QCOMPARE(c[0].at(1).at(1).text, QStringLiteral("ohne Zeiten"));
        QCOMPARE(c[1].size(), 2);
        // The first row: its record, then the subtotal below an empty line.
        QCOMPARE(c[1].at(0).size(), 3);
        QCOMPARE(c[1].at(0).at(2).text, QStringLiteral("2"));
        QCOMPARE(c[2].at(0).at(2).text, QStringLiteral("Personen"));
        QCOMPARE(c[3].at(0).at(0).text, QString()); // one time only
        QCOMPARE(c[5].at(0).size(), 3);
        QCOMPARE(c[5].at(0).at(2).text, QString());
        // The row without records: one empty cell per column, no subtotal.
        QCOMPARE(c[1].at(1).size(), 1);
        QCOMPARE(c[1].at(1).at(0).text, QString());
    }

    // Two live firms of one name are told apart on paper as the print dialog tells them, by
    // their trade and, where that is the same too, by their town, then by their street (or what
    // else differs), and where nothing differs by their number, on every line that carries their
    // figures: the hours of each day and the totals, the machines' uses and their sums by firm, the
    // defects. A list printed for one of them ticked names it so too.
    void firmsOfOneNameToldApart_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("alike");      // makes the second firm's name the builder's
        QTest::addColumn<QStringList>("labels"); // the builder's and the second firm's
        QTest::addColumn<int>("ticked");         // the firm the list is printed for; 0 for all
        const QString name = QStringLiteral("Bauunternehmung Hartmann GmbH");
        const QString renamed = QStringLiteral("UPDATE company SET company = 'Bauunternehmung Hartmann GmbH', "
                                               "type = '%1', city = '%2' WHERE id = 31");
        const struct {
            const char *name;
            QString alike;
            QStringList labels;
        } cases[] = {
            {"trades apart", renamed.arg("Abbruch", "Offenburg"), {name + " (Rohbau)", name + " (Abbruch)"}},
            {"one trade, towns apart",
             renamed.arg("Rohbau", "Offenburg"),
             {name + " (Rohbau, Freiburg)", name + " (Rohbau, Offenburg)"}},
            {"one trade and town, streets apart",
             renamed.arg("Rohbau", "Freiburg"),
             {name + " (Rohbau, Freiburg, Hauptstr. 12)", name + " (Rohbau, Freiburg, Kiesgrubenweg 3)"}},
            {"alike in every field",
             QStringLiteral("UPDATE company SET (type, firstname, lastname, company, street, plz, city, telephone, "
                            "telefax, mobile, email) = (SELECT type, firstname, lastname, company, street, plz, city, "
                            "telephone, telefax, mobile, email FROM company WHERE id = 30) WHERE id = 31"),
             {name + " (Rohbau, Freiburg) (1)", name + " (Rohbau, Freiburg) (2)"}},
        };
        const struct {
            const char *name;
            int kind;
        } kinds[] = {{"hours", CMfMangelListeDialog::ListTimeRecording},
                     {"equipment", CMfMangelListeDialog::ListEquipment},
                     {"defects", CMfMangelListeDialog::ListDefects}};
        for (const auto &c : cases)
            for (const auto &k : kinds)
                for (int ticked : {0, 30, 31})
                    QTest::addRow("%s: %s, %s", k.name, c.name,
                                  ticked == 0    ? "all firms"
                                  : ticked == 30 ? "the builder ticked"
                                                 : "the other ticked")
                        << k.kind << c.alike << c.labels << ticked;
    }
    void firmsOfOneNameToldApart()
    {
        QFETCH(int, kind);
        QFETCH(QString, alike);
        QFETCH(QStringList, labels);
        QFETCH(int, ticked);
        openDiary(QString::fromUtf8(TwoFirmsSql));
        QSqlQuery query(HNXDocument::database());
        QVERIFY2(query.exec(alike), qPrintable(query.lastError().text()));
        QVERIFY(lockReports({10, 11}));
        const QString pdf = pdfPath(QStringLiteral("one-name"));
        printForFirm(kind, ticked, pdf);
        const QString layout = flat(printtest::pdfText(pdf)), reading = readingText(pdf);
        const QList<int> firms{30, 31};
        QStringList totals;
        for (int i = 0; i < 2; ++i) {
            if (ticked != 0 && firms.at(i) != ticked)
                continue;
            const FirmWork work = workOf(firms.at(i));
            switch (kind) {
            case CMfMangelListeDialog::ListTimeRecording: {
                totals << totalsLine(labels.at(i), QDate(2015, 4, 1), QDate(2015, 4, 3), work.hours);
                // Each day's row of the firm: its name as told apart beside its hours.
                const QStringList lines = printtest::pdfText(pdf).split(QLatin1Char('\n'));
                for (const QString &hours : work.dayHours)
                    QCOMPARE(
                        firmBeside(lines, QStringLiteral("1 ") + work.crew, hours + QStringLiteral(" Mannstunden")),
                        labels.at(i));
                break;
            }
            case CMfMangelListeDialog::ListEquipment: {
                const QString uses = work.machine + QLatin1Char(' ') + labels.at(i) + QLatin1Char(' ');
                QVERIFY2(reading.count(uses) == 1, qPrintable(uses + QStringLiteral(": ") + reading));
                // A label wrapped in its cell is whole in the reading order, the machines after it.
                const QString summary = labels.at(i) + QLatin1Char(' ') + work.machineDays +
                                        QStringLiteral(" Einsatzzeiten: ") + work.machineTime;
                const QString wrapped = labels.at(i) + QLatin1Char(' ') + work.machine + QLatin1Char(' ') +
                                        work.machineDays + QStringLiteral(" Einsatzzeiten: ") + work.machineTime;
                QVERIFY2(layout.contains(summary) || reading.contains(wrapped),
                         qPrintable(summary + QStringLiteral(" missing: ") + reading));
                break;
            }
            default:
                for (const QString &defect : work.defects) {
                    const QString row = defect + QLatin1Char(' ') + labels.at(i) + QStringLiteral(" Erfasst am:");
                    QVERIFY2(reading.contains(row), qPrintable(row + QStringLiteral(" missing: ") + reading));
                }
                break;
            }
        }
        if (kind == CMfMangelListeDialog::ListTimeRecording) {
            // The totals of the firms printed, each once under its label, and no other firm's.
            const QString heading = QStringLiteral("Gesamtstunden nach Firmen:");
            const QString printed = reading.mid(reading.indexOf(heading) + heading.size());
            for (const QString &line : qAsConst(totals))
                QVERIFY2(printed.count(line) == 1, qPrintable(line + QStringLiteral(" not once in: ") + printed));
            QCOMPARE(printed.count(QStringLiteral("Bauunternehmung Hartmann GmbH")), totals.size());
        }
        // The dialog names them alike.
        CMfMangelListeDialog dialog(nullptr, 10, kind, m_document.get());
        dialog.show();
        QStringList entries;
        for (int i = 0; i < dialog.companyList->count(); ++i)
            entries << dialog.companyList->item(i)->text();
        for (const QString &label : labels)
            QVERIFY2(entries.contains(label), qPrintable(entries.join(QLatin1Char('|'))));
    }

    // An earlier diary (its frozen copies without the record of their firm) in which a firm row
    // equals another in every field, printed before it is saved: what both firms did on the
    // locked days could be either's. Each list says on paper how much no firm can claim: with a
    // firm ticked, that it stands under no firm (the firm without other work gets the list's box
    // with that line); without, that it stands apart under the name its report gives.
    void rowsNoFirmCanClaim_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("amount"); // of the two locked days
        QTest::addColumn<QString>("empty");  // the list's box when nothing is left to print
        QTest::addColumn<QStringList>("printed");
        const QString apart = QStringLiteral("Bauunternehmung Hartmann GmbH (nicht eindeutig zuzuordnen)");
        // The firm with the open day, numbered as the dialog numbers the two firms alike.
        const QString first = QStringLiteral("Bauunternehmung Hartmann GmbH (Rohbau, Freiburg) (1)");
        const struct {
            const char *name;
            int kind;
            const char *amount, *empty;
            QStringList ofTheOpenDay, apartLines;
        } kinds[] = {
            {"hours",
             CMfMangelListeDialog::ListTimeRecording,
             "25,00 Mannstunden",
             "Die Auswahl enthält keine Baubesetzung!",
             {totalsLine(first, QDate(2015, 4, 3), QDate(2015, 4, 3), 7.25)},
             {}},
            {"equipment",
             CMfMangelListeDialog::ListEquipment,
             "2 Geräteeinsätze",
             "Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!",
             {QStringLiteral("Turmdrehkran ") + first + QStringLiteral(" 03.04.15 Einsatzzeit: 1:00 Stunden")},
             {QStringLiteral("Turmdrehkran ") + apart + QStringLiteral(" 01.04.15 Einsatzzeit: 2:00 Stunden"),
              QStringLiteral("Raupenbagger ") + apart + QStringLiteral(" 02.04.15 Einsatzzeit: 1:30 Stunden"),
              apart + QStringLiteral(" Turmdrehkran"), apart + QStringLiteral(" Raupenbagger")}},
            {"defects",
             CMfMangelListeDialog::ListDefects,
             "2 Mängel",
             "Die Auswahl enthält keine Mängel!",
             {QStringLiteral("Fuge offen ") + first + QStringLiteral(" Erfasst am: 03.04.15")},
             {QStringLiteral("Riss in der Decke ") + apart + QStringLiteral(" Erfasst am: 01.04.15"),
              QStringLiteral("Böschung rutscht ") + apart + QStringLiteral(" Erfasst am: 02.04.15")}},
        };
        for (const auto &k : kinds) {
            QTest::addRow("%s, the firm with an open day ticked", k.name)
                << k.kind << 30 << QString::fromUtf8(k.amount) << QString::fromUtf8(k.empty) << k.ofTheOpenDay;
            QTest::addRow("%s, the firm of the locked days alone ticked", k.name)
                << k.kind << 31 << QString::fromUtf8(k.amount) << QString::fromUtf8(k.empty) << QStringList();
            QTest::addRow("%s, no firm ticked", k.name) << k.kind << 0 << QString::fromUtf8(k.amount)
                                                        << QString::fromUtf8(k.empty) << k.ofTheOpenDay + k.apartLines;
        }
    }
    void rowsNoFirmCanClaim()
    {
        QFETCH(int, kind);
        QFETCH(int, chosen);
        QFETCH(QString, amount);
        QFETCH(QString, empty);
        QFETCH(QStringList, printed);
        // The second firm made equal to the first, at work on the two days to be locked only.
        openDiary(QString::fromUtf8(TwoFirmsSql) +
                  QStringLiteral("UPDATE company SET (type, company, street, plz, city, telephone) = (SELECT type, "
                                 "company, street, plz, city, telephone FROM company WHERE id = 30) WHERE id = 31;"
                                 "DELETE FROM entry_time_recording WHERE id = 121;"
                                 "DELETE FROM entry_workforce WHERE id = 121;"
                                 "DELETE FROM entry_equipment WHERE id = 203;"
                                 "DELETE FROM entry_progress WHERE id = 303;"));
        QVERIFY(lockReports({10, 11}));
        QVERIFY(reopenAsOldDiary());
        const QString note =
            chosen ? QStringLiteral("Keiner Firma eindeutig zuzuordnen und daher bei keiner Firma aufgeführt: %1 aus "
                                    "abgeschlossenen Berichten.")
                         .arg(amount)
                   : QStringLiteral("Keiner Firma eindeutig zuzuordnen und daher getrennt unter dem Namen im "
                                    "Baubericht aufgeführt: %1 aus abgeschlossenen Berichten.")
                         .arg(amount);
        const QString pdf = pdfPath(QStringLiteral("unclaimed"));
        // The hour list and the defect list say that nothing is left before they ask for a file.
        printThroughDialog(kind, chosen,
                           !printed.isEmpty() || kind == CMfMangelListeDialog::ListEquipment ? pdf : QString());
        if (printed.isEmpty()) {
            QVERIFY(m_prompt->sawTexts({empty + QStringLiteral("\n\n") + note}));
        } else {
            QVERIFY(m_prompt->messages().isEmpty());
            const QString text = flat(printtest::pdfText(pdf));
            const QString all = text + QLatin1Char(' ') + readingText(pdf);
            QVERIFY2(text.contains(note), qPrintable(text));
            for (const QString &line : printed)
                QVERIFY2(all.contains(line), qPrintable(line + QStringLiteral(" missing: ") + all));
            if (chosen)
                QVERIFY2(!all.contains(QStringLiteral("nicht eindeutig zuzuordnen)")), qPrintable(text));
            if (kind == CMfMangelListeDialog::ListTimeRecording && !chosen) {
                // The locked days' hours in their blocks and in the totals, under the report's name.
                const QStringList lines = printtest::pdfText(pdf).split(QLatin1Char('\n'));
                const QString apart = QStringLiteral("Bauunternehmung Hartmann GmbH (nicht eindeutig zuzuordnen)");
                for (int firm : {30, 31})
                    for (const QString &hours : workOf(firm).dayHours.mid(0, 2))
                        QCOMPARE(firmBeside(lines, QStringLiteral("1 ") + workOf(firm).crew,
                                            hours + QStringLiteral(" Mannstunden")),
                                 apart);
                QCOMPARE(
                    firmBeside(lines, QStringLiteral("vom 01.04.15 bis 02.04.15"), QStringLiteral("25,00 Mannstunden")),
                    apart);
            }
        }
        // Printed before the save: the file still lacks the record.
        QCOMPARE(hnxtest::sqlite3(m_diary, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = "
                                                          "'company_copy_origin'"))
                     .trimmed(),
                 QStringLiteral("0"));
    }

    // A copy of the sample diary the program installs, a firm renamed in it: its finished reports
    // 001 to 003 keep the firm as a report the program finishes keeps it, under the name of their
    // day, and the hour list's blocks of those days name it as the totals do with that name
    // beside it; the draft 004 follows the rename.
    void sampleKeepsItsFinishedReports()
    {
        const QString bin = qEnvironmentVariableIsSet("HNX_BIN_DIR")
                                ? qEnvironmentVariable("HNX_BIN_DIR")
                                : QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
        const QString sample = bin + QStringLiteral("/../Projekte/Musterprojekt.mf2");
        QVERIFY2(QFile::exists(sample), qPrintable(sample));
        m_diary = m_dir.filePath(QStringLiteral("Musterprojekt.mf2"));
        QFile::remove(m_diary);
        QVERIFY(QFile::copy(sample, m_diary));
        QFile::setPermissions(m_diary, QFile::ReadOwner | QFile::WriteOwner);
        if (m_document->isValid())
            m_document->close();
        bool reportFailure = true;
        QVERIFY(m_document->open(m_diary, &reportFailure));
        const QString former = QStringLiteral("Bauunternehmung Hartmann GmbH"), now = QStringLiteral("Hartmann Bau AG");
        QSqlQuery query(HNXDocument::database());
        QVERIFY(query.exec(QStringLiteral("UPDATE company SET company = 'Hartmann Bau AG' WHERE id = 11")));
        QVERIFY(query.exec(QStringLiteral("SELECT id, number, locked FROM entry ORDER BY number")));
        QStringList finished;
        while (query.next()) {
            const QString pdf = pdfPath(QStringLiteral("report-") + query.value(1).toString().left(3));
            QVERIFY(printPdf({query.value(0).toInt()}, pdf));
            const QString text = readingText(pdf);
            const bool locked = query.value(2).toBool();
            QVERIFY2(text.contains(locked ? former : now), qPrintable(text));
            QVERIFY2(!text.contains(locked ? now : former), qPrintable(text));
            if (locked)
                finished << query.value(1).toString();
        }
        QCOMPARE(finished, QStringList({QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003")}));

        const QString hours = pdfPath(QStringLiteral("sample-hours"));
        QVERIFY(printHours(hours, bits({false, false, false})));
        const QString text = flat(printtest::pdfText(hours));
        const int totalsAt = text.indexOf(QStringLiteral("Gesamtstunden nach Firmen:"));
        QVERIFY(totalsAt > 0);
        const QString blocks = text.left(totalsAt), totals = text.mid(totalsAt);
        // The firm of now on every day, the three finished days saying what their reports call it.
        QCOMPARE(blocks.count(now), 4);
        QCOMPARE(blocks.count(QStringLiteral("im Baubericht: Hartmann ") + former), 3);
        QCOMPARE(blocks.count(former), 3);
        QVERIFY2(totals.contains(now + QStringLiteral(" vom 04.03.24 bis 08.03.24 180,75 Mannstunden")),
                 qPrintable(totals));
        QVERIFY2(!totals.contains(former), qPrintable(totals));
    }
};

HNX_TEST_MAIN(TestPrintLists)
#include "tst_printlists.moc"
