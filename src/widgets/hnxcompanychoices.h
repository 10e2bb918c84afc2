#pragma once

#include <QAbstractListModel>
#include <QFont>
#include <QPointer>
#include <QVector>

class HNXDocument;
class HNXSqlTableModel;

// The entries of a company cell's pick list: "Neu..." and the persons or companies of the
// diary's address lists in their display format, with their ids as user data. One list for each
// kind of list is shared by every company cell of the diary: it is built when a cell needs it and
// the address lists or the display formats changed since, not for every cell (a diary may hold
// a hundred thousand companies). It lives as long as the address list it is made of.
class HNXCompanyChoices : public QAbstractListModel
{
    Q_OBJECT

public:
    // The up-to-date list for a company cell of the given editor kind (1, 2, 3, 17, 53, 55);
    // null without the document's address lists.
    static HNXCompanyChoices *forKind(HNXDocument *document, int kind);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // A cell's "Neu..." puts the new entry in at once; the list is made anew when next needed.
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // An id is looked up among the ids alone.
    QModelIndexList match(const QModelIndex &start, int role, const QVariant &value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

    // The row of the widest entry in the given font, -1 for an empty list. Measured once for the
    // list as it is and the font: a pick list opens far more often than its companies change.
    int widestRow(const QFont &font);

    // How many lists were made in this run.
    static int builds();
    // How many entries were measured for their width in this run.
    static qint64 measuredEntries();
    // How many times an entry's text was handed out in this run (to be shown or measured).
    static qint64 textsRead();

private:
    enum class Family { Persons, Companies, CompaniesAsPersons, PersonsThenCompanies };
    HNXCompanyChoices(HNXDocument *document, Family family, QObject *parent);

    void refresh();
    void watch(HNXSqlTableModel *list);
    void append(HNXSqlTableModel *list, int frozenCategory, bool personFormat);
    static QVector<int> formatKey();

    struct Entry {
        QString text;
        int id;
    };
    QPointer<HNXDocument> m_document;
    Family m_family;
    QVector<Entry> m_entries;
    // What the entries were made of: they are stale when either list changed or was replaced,
    // or the display formats changed.
    QPointer<HNXSqlTableModel> m_persons;
    QPointer<HNXSqlTableModel> m_companies;
    QVector<int> m_formats;
    bool m_stale = true;
    // The widest entry as measured in m_measuredFont; m_widestRow -2 until measured.
    QFont m_measuredFont;
    int m_widestRow = -2;
    QList<QMetaObject::Connection> m_watching;
};
