/*
 * Works out which kind number belongs to which column of the current table. For editing, three
 * layers are laid over each other: the field's type, its relation, then rules for the single table
 * and section; an insert replaces an earlier one, so the later layer wins. Read-only tables skip
 * these layers and get 16 throughout, with a few exceptions. A column that no rule reaches is
 * absent from the map.
 */
#include "hnxsqltablemodel.h"

#include <QSqlRecord>

#include <initializer_list>
#include <utility>

namespace {
using Rules = std::initializer_list<std::pair<const char *, int>>;
}

QMap<int, int> HNXSqlTableModel::editorKinds(bool readOnly) const
{
    QMap<int, int> kinds;
    const QString table = tableName();
    // Columns are found by name, so a diary whose columns lie in another order still works.
    const auto set = [&](const char *field, int kind) {
        // A name the table lacks gives -1 and is passed over, so a rule for a missing column does
        // nothing.
        const int column = fieldIndex(QLatin1String(field));
        if (column >= 0)
            kinds.insert(column, kind);
    };
    const auto setAll = [&](Rules rules) {
        for (const auto &rule : rules)
            set(rule.first, rule.second);
    };

    if (readOnly) {
        // Columns found in either map get 16; the inserts after the loops replace it for single
        // columns or add ones that neither map knows.
        for (auto it = m_fieldTypes.cbegin(); it != m_fieldTypes.cend(); ++it)
            kinds.insert(it.key(), 16);
        for (auto it = m_fieldRelations.cbegin(); it != m_fieldRelations.cend(); ++it)
            kinds.insert(it.key(), 16);
        if (table == QLatin1String("entry_scheduleddelivery") || table == QLatin1String("entry_constructionmaterial"))
            set("document", 32);
        if (table == QLatin1String("entry"))
            setAll({{"number", 0}, {"inspection_date", 0}});
        return kinds;
    }

    for (auto it = m_fieldTypes.cbegin(); it != m_fieldTypes.cend(); ++it) {
        switch (it.value()) {
        case QVariant::Bool: kinds.insert(it.key(), 4); break;
        case QVariant::Date: kinds.insert(it.key(), 13); break;
        case QVariant::Time: kinds.insert(it.key(), 14); break;
        default: break;
        }
    }
    static const QMap<int, int> byRelation = {{1, 1}, {2, 2},  {3, 3},  {4, 16}, {5, 17},
                                              {6, 33}, {7, 34}, {10, 53}, {11, 55}};
    // The contains test keeps a relation without an entry, such as 8, from writing the 0 that
    // value() would give, so the column keeps its type's kind. A date column with relation 2 goes
    // from 13 to 2.
    for (auto it = m_fieldRelations.cbegin(); it != m_fieldRelations.cend(); ++it)
        if (byRelation.contains(it.value()))
            kinds.insert(it.key(), byRelation.value(it.value()));

    // These rules run last: breaks in the time recording ends as 42 whatever its type or relation
    // gave. Tables not named here keep the result of the first two layers.
    if (table == QLatin1String("entry_attendee")) {
        set("comment", 24);
    } else if (table == QLatin1String("entry_workforce")) {
        setAll({{"comment", 25}, {"person_count", 38}, {"person_type", 38}, {"man_hours", 38}});
    } else if (table == QLatin1String("entry_task")) {
        set("description", section == 5 ? 22 : section == 6 ? 23 : 12);
    } else if (table == QLatin1String("entry_progress")) {
        // Sections outside 1 to 4 fall back to 12. In section 2 the room columns get 19 but
        // description gets 54; in section 3 all three get 20.
        static const QMap<int, int> bySection = {{1, 18}, {2, 19}, {3, 20}, {4, 21}};
        const int k = bySection.value(section, 12);
        setAll({{"roomname", k}, {"roombook_number", k}, {"description", section == 2 ? 54 : k}, {"date", 35},
                {"image_cnt", 51}});
    } else if (table == QLatin1String("entry_constructionmeasure")) {
        set("description", 6);
    } else if (table == QLatin1String("entry_constructionmaterial")) {
        setAll({{"material", 7}, {"quantity", 39}, {"unit", 45}, {"process", 8}, {"note", 9}, {"conditions", 10},
                {"workflow", 11}, {"document", 31}});
    } else if (table == QLatin1String("entry_scheduleddelivery")) {
        setAll({{"document", 31}, {"deliverynumber", 26}, {"deliveryindex", 27}, {"comment", 28}});
    } else if (table == QLatin1String("entry_photo")) {
        setAll({{"comment", 30}, {"relation_id", 52}});
    } else if (table == QLatin1String("entry_telephone_notice")) {
        set("description", 36);
    } else if (table == QLatin1String("entry_concern")) {
        set("description", 37);
    } else if (table == QLatin1String("entry_time_recording")) {
        setAll({{"person_count", 15}, {"person_type", 5}, {"time_from", 44}, {"time_to", 44}, {"breaks", 42},
                {"hours", 43}});
    } else if (table == QLatin1String("entry_equipment")) {
        setAll({{"equipment", 46}, {"operating_zone", 46}, {"entry_time", 47}, {"exit_time", 48},
                {"operating_time", 49}, {"downtime", 50}, {"downtime_reasons", 46}, {"comment", 46}});
    } else if (table == QLatin1String("company")) {
        for (const char *field : {"type", "firstname", "lastname", "company", "street", "plz", "city", "telephone",
                                  "telefax", "mobile", "email"})
            set(field, 56);
    }
    return kinds;
}
