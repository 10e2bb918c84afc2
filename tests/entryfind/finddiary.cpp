/*
 * Fills a freshly created document with a fixed diary by writing rows straight into its database.
 * Each row goes through insert, which reads the table's columns from SQLite and supplies fillers
 * for required ones, so callers name only the values that matter to a search. The models know
 * nothing of such writes, so build ends with reload, and code that changes rows later has to call
 * it again.
 */
#include "finddiary.h"

#include "documenttestutil.h"

#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxsqltablemodel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace finddiary
{

bool exec(const QString &sql)
{
    return doctest::exec(sql);
}

bool insert(const QString &table, const QVariantMap &values)
{
    QSqlQuery info(HNXDocument::database());
    if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        return false;
    QStringList names;
    QVariantList binds;
    while (info.next()) {
        const QString name = info.value(1).toString();
        const QString type = info.value(2).toString().toUpper();
        const bool notNull = info.value(3).toInt() != 0;
        if (values.contains(name)) {
            names << name;
            binds << values.value(name);
        } else if (notNull && name != QLatin1String("id")) {
            names << name;
            // The filler has to suit the declared type. For text it is built from a literal
            // because a default-constructed QString is null, would be bound as NULL and would
            // violate the constraint.
            if (type == QLatin1String("INTEGER") || type == QLatin1String("REAL"))
                binds << 0;
            else if (type == QLatin1String("DATE"))
                binds << QStringLiteral("2000-01-01");
            else if (type == QLatin1String("TIME"))
                binds << QStringLiteral("00:00:00");
            else
                binds << QString(QLatin1String(""));
        }
    }
    QSqlQuery q(HNXDocument::database());
    // One placeholder per column: three names give "?,?,?,", and chopping the last comma leaves
    // "?,?,?". Names and binds grow together in the loop above, so the positional values line up
    // with their columns.
    q.prepare(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, names.join(QLatin1Char(',')), QString(QStringLiteral("?,")).repeated(names.size()).chopped(1)));
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec()) {
        qWarning() << table << q.lastError().text();
        return false;
    }
    return true;
}

void reload(HNXDocument &document)
{
    // The cast gives the braced list a single element type, without which it could not be deduced.
    for (HNXSqlTableModel *m : {static_cast<HNXSqlTableModel *>(document.modelEntryAll()), document.modelCompany1(),
                                document.modelCompany2()}) {
        m->select();
        // Qt's SQL models load SQLite results in batches, so select alone may leave later rows
        // unread.
        m->fetchAll();
    }
}

bool build(HNXDocument &document)
{
    if (!document.create())
        return false;
    using M = QVariantMap;
    // Any reports and companies that create left behind are removed, so the fixed ids below are
    // free and the contents are fully known.
    bool ok = exec(QStringLiteral("DELETE FROM entry")) && exec(QStringLiteral("DELETE FROM company"));
    // The map is taken by value because the common columns are added to it. Once one insert fails,
    // ok stays false and the short circuit skips all later ones, so build needs only one check at
    // the end.
    const auto entry = [&](int id, const char *number, const char *date, int locked, int sample, M more) {
        more.insert(QStringLiteral("id"), id);
        more.insert(QStringLiteral("number"), QString::fromUtf8(number));
        more.insert(QStringLiteral("inspection_date"), QString::fromUtf8(date));
        more.insert(QStringLiteral("locked"), locked);
        more.insert(QStringLiteral("construction_material_sample"), sample);
        more.insert(QStringLiteral("inspection_time_from"), QStringLiteral("06:45:00"));
        ok = ok && insert(QStringLiteral("entry"), more);
    };
    entry(1, "001", "2013-03-14", 1, 0, {{"progress", "Erdarbeiten begonnen"}});
    entry(2, "002", "2013-03-15", 1, 1,
          {{"progress", "Beton gegossen, C++ Steuerung"}, {"special_incidents", "Besuch von Herrn Müller"}});
    entry(3, "003 (Entwurf)", "2013-03-16", 0, 0,
          {{"deficiencies", "Riss in der Wand"}, {"notice", "Stahlbeton"}, {"tests", "Probe ja"}});
    // The date of this report is deliberately not a date. SQLite does not enforce the declared
    // column type and stores the text as it is.
    entry(4, "004 (Entwurf)", "kaputt", 0, 0, {{"progress", "leer"}, {"user_id", "MK"}});

    // The id doubles as pos, which keeps the positions distinct and in id order.
    const auto company = [&](int id, int category, const char *last, const char *firm, const char *type) {
        ok = ok && insert(QStringLiteral("company"), {{"id", id},
                                                      {"category", category},
                                                      {"lastname", QString::fromUtf8(last)},
                                                      {"company", QString::fromUtf8(firm)},
                                                      {"type", QString::fromUtf8(type)},
                                                      {"pos", id}});
    };
    company(901, 2, "Müller", "Müller GmbH", "Rohbau");
    company(902, 2, "", "C++ Bau", "Elektro");
    company(903, 1, "Schmidt", "", "Bauleiter");
    company(904, -2, "", "Frost AG", "Dach");

    // Rows of the section tables carry no id of their own here; entry_id ties them to one of the
    // reports 1 to 4.
    const auto row = [&](const char *table, M values) { ok = ok && insert(QString::fromLatin1(table), values); };
    row("entry_attendee", {{"entry_id", 2}, {"company_id", 903}, {"comment", "pünktlich"}});
    row("entry_workforce", {{"entry_id", 3},
                            {"company_id", 901},
                            {"comment", "Müller-Team"},
                            {"person_count", 4},
                            {"person_type", "Maurer"},
                            {"man_hours", 32.5}});
    row("entry_progress", {{"entry_id", 3},
                           {"type", 4},
                           {"roomname", "Küche"},
                           {"roombook_number", "R1"},
                           {"description", "Müller soll nachbessern"},
                           {"company_id", 901}});
    row("entry_progress", {{"entry_id", 2}, {"type", 3}, {"description", "Abnahme Rohbau"}, {"company_id", 904}});
    // No company has the id 777, so this row and the concern below refer to a company that cannot
    // be looked up.
    row("entry_progress", {{"entry_id", 3}, {"type", 1}, {"description", "Lieferverzug"}, {"company_id", 777}});
    // Read as a regular expression, [Kran] would match a single letter and C++ a run of C, so
    // these texts tell a literal search from a pattern search.
    row("entry_progress", {{"entry_id", 3}, {"type", 2}, {"description", "Behinderung [Kran]"}});
    row("entry_concern", {{"entry_id", 3}, {"description", "Bedenken"}, {"company_id", 777}});
    row("entry_task", {{"entry_id", 2}, {"type", 2}, {"description", "Zusatzleistung C++"}});
    row("entry_task", {{"entry_id", 2}, {"type", 1}, {"description", "Anordnung"}});
    row("entry_telephone_notice", {{"entry_id", 2}, {"description", "Anruf"}, {"time", "07:30:00"}});
    row("entry_constructionmeasure",
        {{"entry_id", 3}, {"description", "Schalung"}, {"timefrom", "08:00:00"}, {"timeto", "12:00:00"}});
    row("entry_constructionmaterial", {{"entry_id", 3},
                                       {"material", "Beton C25/30"},
                                       {"quantity", 12.5},
                                       {"unit", "m³"},
                                       {"material_temperature", 12}});
    row("entry_scheduleddelivery", {{"entry_id", 2},
                                    {"deliverynumber", "P-17"},
                                    {"deliveryindex", "b"},
                                    {"deliverydate", "2013-03-15"},
                                    {"company_id", 902}});
    row("entry_equipment",
        {{"entry_id", 3}, {"equipment", "Kran"}, {"operating_zone", "Nord"}, {"entry_time", "07:00:00"}});
    // Not searched: photos and time records.
    row("entry_photo", {{"entry_id", 1}, {"type", 1}, {"caption", "Müller Foto"}, {"comment", "Müller"}});
    // Report 1 contains "Müller" only in the photo row and in this one, so a hit for that name in
    // report 1 reveals that one of these tables was searched.
    row("entry_time_recording", {{"entry_id", 1}, {"workforce_id", 1}, {"person_type", "Müller"}});
    // The models are read once, after the last row; if an insert failed they are not refreshed and
    // the caller gets false.
    if (ok)
        reload(document);
    return ok;
}

} // namespace finddiary
