/*
 * Exercises both halves of the table model's drag and drop: what a drag puts into the mime data,
 * and what a drop then does to the rows. A test inserts rows by SQL past the model, fetches the
 * model from the document, obtains a payload from mimeData() or the payload() helper, and hands it
 * to dropMimeData(). Results are then compared in up to three places: the diary file, the model's
 * own values and the signals it sent. The rows must be in the file before a model reads them, so
 * inserts come first or a select() follows.
 */
#include "documenttestutil.h"
#include "hnxdocument.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"
#include "hnxtestcase.h"

#include <QDataStream>
#include <QMimeData>
#include <QSignalSpy>

// Row drag and drop of the table model. Drops are fed with payloads built here from bytes, the
// way another program or another table could send them, and the outcome is read back from the
// diary file with the sqlite3 program.

namespace
{
// Second format beside the table's own. It carries the dragging model's dragSourceId(), which a
// drop has to match, so rows of another report's model are told apart although the table is the
// same.
const char *const kSourceType = "application/x-merkfolio2-drag-source";

// QDataStream writes a QByteArray as a four-byte length followed by its bytes, so {"0", "4"}
// becomes ten bytes. Payloads that carry a type or several rows have this form; a plain row number
// is bare text instead.
QByteArray streamOf(const QList<QByteArray> &elements)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (const QByteArray &e : elements)
        stream << e;
    return bytes;
}

// Inverse of streamOf(), used to look into payloads the model made. Reads until the bytes run out
// rather than expecting a count, so an extra element shows up in the comparison; no bytes give an
// empty list.
QList<QByteArray> elementsOf(const QByteArray &bytes)
{
    QList<QByteArray> result;
    QDataStream stream(bytes);
    while (!stream.atEnd()) {
        QByteArray e;
        stream >> e;
        result << e;
    }
    return result;
}

// The table name is appended to the format unchecked, which lets a case name a table the target
// model does not serve. The caller owns the result and puts it into a unique_ptr.
QMimeData *payload(const QString &table, const QByteArray &bytes, const QByteArray &source)
{
    auto *mime = new QMimeData;
    mime->setData("application/vnd.merkfolio2." + table, bytes);
    // Null and empty differ here: a default-constructed source leaves the identity format out
    // altogether, which is how the "no identity" case is built.
    if (!source.isNull())
        mime->setData(kSourceType, source);
    return mime;
}

// Row i gets id firstId + i, company 10 + i, the i-th letter and pos i + 1. With (1, 100, 3) that
// is ids 100 to 102, companies 10 to 12 and "a:1 b:2 c:3". Id ranges of two calls in one test must
// not overlap. The helpers return void because QVERIFY leaves the function with a plain return.
void insertAttendees(int entry, int firstId, int count)
{
    for (int i = 0; i < count; ++i)
        QVERIFY(doctest::exec(QString("INSERT INTO entry_attendee (id, entry_id, company_id, comment, pos) "
                                      "VALUES (%1, %2, %3, '%4', %5)")
                                  .arg(firstId + i)
                                  .arg(entry)
                                  .arg(10 + i)
                                  .arg(QChar('a' + i))
                                  .arg(i + 1)));
}

// Type decides which model shows the row: the tests use 1 for delays and 4 for defects, both in
// entry_progress. The description goes into the SQL literal as it is, so it must not contain a
// single quote.
void insertProgress(int id, int entry, int type, const QString &description, int pos)
{
    QVERIFY(doctest::exec(QString("INSERT INTO entry_progress (id, entry_id, type, description, roomname, "
                                  "roombook_number, pos, image_cnt) VALUES (%1, %2, %3, '%4', '', '', %5, 0)")
                              .arg(id)
                              .arg(entry)
                              .arg(type)
                              .arg(description)
                              .arg(pos)));
}

// Captions run from 'p' and pos from 1. The ids start at 300 on each call, so a document can take
// only one call.
void insertPhotos(int entry, int count)
{
    for (int i = 0; i < count; ++i)
        QVERIFY(doctest::exec(QString("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, "
                                      "comment, date) VALUES (%1, %2, %3, 1, 0, '%4', '', '2014-03-01')")
                                  .arg(300 + i)
                                  .arg(entry)
                                  .arg(i + 1)
                                  .arg(QChar('p' + i))));
}
} // namespace

// Tests with a _data partner run once per row of that table. Expected orders are strings such as
// "c:1 a:2 b:3", so a lost, doubled or misplaced row shows in a single comparison.
class TestDragDrop : public HNXTestCase
{
    Q_OBJECT

    // "comment:pos" of one report's attendees in pos order, read from the file.
    QString attendeesInFile(int entry = 1)
    {
        // The sorting sits in the subquery, since an ORDER BY beside the aggregate would only sort
        // the one row that group_concat returns.
        return doctest::query(m_doc, QString("SELECT group_concat(comment || ':' || pos, ' ') FROM (SELECT * FROM "
                                             "entry_attendee WHERE entry_id = %1 ORDER BY pos)")
                                         .arg(entry));
    }

protected:
    // Each data row inserts the same fixed ids again, so the cases depend on starting with a
    // document that does not hold them yet.
    void setUp() override { QVERIFY(m_doc.create()); }
    void tearDown() override { QVERIFY(m_doc.close()); }

private slots:
    // Pins the three payload forms the drop side has to read: a bare row number for attendees, row
    // plus type for defects, and a list of rows for photos.
    void dragPayloads()
    {
        insertAttendees(1, 100, 3);
        insertProgress(200, 1, 4, "Riss", 1);
        insertProgress(201, 1, 4, "Fleck", 2);
        insertPhotos(1, 3);
        // Fetched after the inserts because those bypass the model; one built earlier would need a
        // select() to show the rows.
        HNXSqlTableModel *attendees = m_doc.modelEntryAttendee(1);
        HNXSqlTableModel *defects = m_doc.modelEntryDfcy(1);
        HNXSqlTableModel *photos = m_doc.modelEntryPhoto1(1);

        QCOMPARE(attendees->mimeTypes(), QStringList{"application/vnd.merkfolio2.entry_attendee"});
        // Cells of rows 2 and 0 go in, but the payload names just row 2, the first in the list:
        // attendees are dragged one row at a time.
        std::unique_ptr<QMimeData> plain(attendees->mimeData({attendees->cellIndex(2, 3), attendees->cellIndex(0, 3)}));
        QCOMPARE(plain->data("application/vnd.merkfolio2.entry_attendee"), QByteArray("2"));
        QCOMPARE(plain->data(kSourceType), attendees->dragSourceId());
        // Both models show the same table, so only a distinct id per model can keep a drop from
        // reading the row number against the wrong report.
        QVERIFY(attendees->dragSourceId() != m_doc.modelEntryAttendee(2)->dragSourceId());

        // Row 1 is "Fleck"; its type 4 travels along because a row number alone does not tell
        // defects from delays.
        std::unique_ptr<QMimeData> typed(defects->mimeData({defects->cellIndex(1, 0)}));
        QCOMPARE(elementsOf(typed->data("application/vnd.merkfolio2.entry_progress")), (QList<QByteArray>{"1", "4"}));

        // Photos: one element per dragged caption cell; other columns are not counted.
        const int caption = photos->fieldIndex("caption");
        // photoBlocks() addresses the caption cells with a literal 5, so a shifted column has to
        // fail here first.
        QCOMPARE(caption, 5);
        std::unique_ptr<QMimeData> block(
            photos->mimeData({photos->cellIndex(1, 0), photos->cellIndex(1, caption), photos->cellIndex(2, caption)}));
        QCOMPARE(elementsOf(block->data("application/vnd.merkfolio2.entry_photo")), (QList<QByteArray>{"1", "2"}));

        // With no cells there is no mime data at all, so callers get a null pointer rather than an
        // empty payload.
        QVERIFY(!attendees->mimeData({}));
        QCOMPARE(attendees->supportedDropActions(), Qt::CopyAction | Qt::MoveAction);
        // Defects offer only the move, although delays in the same table can also be copied; the
        // actions depend on the model, not on the table.
        QCOMPARE(defects->supportedDropActions(), Qt::MoveAction);
        QCOMPARE(m_doc.modelEntryDelay(1)->supportedDropActions(), Qt::CopyAction | Qt::MoveAction);
        QCOMPARE(photos->supportedDropActions(), Qt::MoveAction);
    }

    // Each case drops one payload on attendee row 0 of report 1; only the first is the model's own.
    void refusedAndAcceptedDrops_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("source"); // own, other (report 2's model), none, forged
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("after");
        const QString unchanged = "a:1 b:2 c:3";
        const int copy = Qt::CopyAction;
        const int move = Qt::MoveAction;
        // Row 2 (c) overwrites the contents of row 0, whose pos 1 stays, hence two c. The target
        // keeps id 100 and takes company 12, which is 10 + 2.
        QTest::newRow("own copy") << "entry_attendee" << QByteArray("2") << "own" << copy << true << "c:1 b:2 c:3";
        // Here c takes pos 1 itself, and a and b each go one further.
        QTest::newRow("own move") << "entry_attendee" << QByteArray("2") << "own" << move << true << "c:1 a:2 b:3";
        QTest::newRow("same table, other report")
            << "entry_attendee" << QByteArray("2") << "other" << copy << false << unchanged;
        // The identity is right in this case and only the format's table is wrong, so a matching
        // id alone must not be enough.
        QTest::newRow("other table") << "entry_concern" << QByteArray("2") << "own" << move << false << unchanged;
        QTest::newRow("no identity") << "entry_attendee" << QByteArray("2") << "none" << move << false << unchanged;
        QTest::newRow("forged identity") << "entry_attendee" << QByteArray("2") << "forged" << copy << false
                                         << unchanged;
        QTest::newRow("not a number") << "entry_attendee" << QByteArray("zwei") << "own" << move << false << unchanged;
        QTest::newRow("trailing junk") << "entry_attendee" << QByteArray("2x") << "own" << copy << false << unchanged;
        QTest::newRow("empty") << "entry_attendee" << QByteArray() << "own" << copy << false << unchanged;
        QTest::newRow("negative") << "entry_attendee" << QByteArray("-1") << "own" << move << false << unchanged;
        // Three rows are numbered 0 to 2, so 3 is the smallest number out of range.
        QTest::newRow("past the end") << "entry_attendee" << QByteArray("3") << "own" << move << false << unchanged;
        // An attendee dropped on its own row is refused with false, whereas a photo block dropped
        // inside itself counts as success in photoBlocks().
        QTest::newRow("onto itself") << "entry_attendee" << QByteArray("0") << "own" << copy << false << unchanged;
        // For ignore and link, dropMimeData() returns true without touching a row, while
        // canDropMimeData() is expected to say no.
        QTest::newRow("ignore") << "entry_attendee" << QByteArray("2") << "own" << int(Qt::IgnoreAction) << true
                                << unchanged;
        QTest::newRow("link action is a no-op")
            << "entry_attendee" << QByteArray("2") << "own" << int(Qt::LinkAction) << true << unchanged;
    }

    // Report 2 gets rows as well, so that the "other" source is a real model with a valid row 2,
    // and so that a write to the wrong report would be noticed.
    void refusedAndAcceptedDrops()
    {
        QFETCH(QString, table);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, source);
        QFETCH(int, action);
        QFETCH(bool, result);
        QFETCH(QString, after);
        insertAttendees(1, 100, 3);
        insertAttendees(2, 110, 3);
        HNXSqlTableModel *model = m_doc.modelEntryAttendee(1);
        // Stays null for "none", which makes payload() omit the identity format.
        QByteArray id;
        if (source == "own")
            id = model->dragSourceId();
        else if (source == "other")
            id = m_doc.modelEntryAttendee(2)->dragSourceId();
        else if (source == "forged")
            id = "{00000000-0000-0000-0000-000000000000}";
        std::unique_ptr<QMimeData> mime(payload(table, bytes, id));
        // setItemFocus is overloaded; attendees report the focus by index, photos by row and
        // column, so the spy has to name the variant.
        QSignalSpy focus(model, QOverload<const QModelIndex &>::of(&HNXSqlTableModel::setItemFocus));
        // Qt passes a drop onto an item as row and column -1 with the item as parent, which is why
        // the calls below take this index last.
        const QModelIndex target = model->cellIndex(0, 3);
        // canDropMimeData() judges identity, table and action but not the row number: "zwei" and
        // "3" are expected to pass here and to fail only in the drop.
        const bool own =
            source == "own" && table == "entry_attendee" && (action == Qt::CopyAction || action == Qt::MoveAction);
        QCOMPARE(model->canDropMimeData(mime.get(), Qt::DropAction(action), -1, -1, target), own);
        QCOMPARE(model->dropMimeData(mime.get(), Qt::DropAction(action), -1, -1, target), result);
        // Checked for refused drops too, since signals left blocked on an early return would
        // silence the model for its views from then on.
        QVERIFY(!model->signalsBlocked());
        QCOMPARE(attendeesInFile(), after);
        QCOMPARE(attendeesInFile(2), QString("a:1 b:2 c:3"));
        const bool changed = after != "a:1 b:2 c:3";
        QCOMPARE(focus.count(), changed ? 1 : 0);
        if (changed)
            QCOMPARE(focus.first().first().value<QModelIndex>(), target);
        // A copy takes the contents but keeps the target's identity and position.
        if (action == Qt::CopyAction && result)
            QCOMPARE(doctest::query(m_doc, "SELECT id, company_id FROM entry_attendee WHERE entry_id = 1 AND pos = 1"),
                     QString("100|12"));
    }

    // Rows at pos 1..5; a move keeps the set of pos values and shifts the rows in between.
    void moveKeepsThePosSet_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("order");
        // The dragged row always ends up with the target's pos. Going up, c takes 1 and the rows
        // from the target on move back: a to 2, b to 3; d and e are outside the range and stay.
        QTest::newRow("third onto first") << 2 << 0 << "c:1 a:2 b:3 d:4 e:5";
        // Going down, the rows in between close up instead: a takes 5, and b to e each lose one.
        QTest::newRow("first onto last") << 0 << 4 << "b:1 c:2 d:3 e:4 a:5";
        QTest::newRow("second onto fourth") << 1 << 3 << "a:1 c:2 d:3 b:4 e:5";
        QTest::newRow("last onto second") << 4 << 1 << "a:1 e:2 b:3 c:4 d:5";
        QTest::newRow("neighbours") << 3 << 2 << "a:1 b:2 d:3 c:4 e:5";
    }

    // Uses the model's own mimeData(), so drag and drop are checked against each other and not
    // against a payload built by hand.
    void moveKeepsThePosSet()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(QString, order);
        insertAttendees(1, 100, 5);
        HNXSqlTableModel *model = m_doc.modelEntryAttendee(1);
        // Compared again after the drop: a move done by deleting and inserting anew would give
        // other ids.
        const QString idsBefore = doctest::query(m_doc, "SELECT group_concat(id) FROM entry_attendee ORDER BY id");
        std::unique_ptr<QMimeData> mime(model->mimeData({model->cellIndex(source, 3)}));
        QVERIFY(model->dropMimeData(mime.get(), Qt::MoveAction, -1, -1, model->cellIndex(target, 3)));
        QCOMPARE(attendeesInFile(), order);
        // Same records (ids and contents), nothing left pending, and the model shows the file.
        QCOMPARE(doctest::query(m_doc, "SELECT group_concat(id) FROM entry_attendee ORDER BY id"), idsBefore);
        QVERIFY(!model->hasPendingChanges());
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->value(row, "comment").toString() + ":" + model->value(row, "pos").toString();
        // No select() comes before this, so the drop itself must have left the model in the new
        // order.
        QCOMPARE(shown.join(' '), order);
        // Depth 0 means that each transaction the move opened was also ended; a leftover one would
        // swallow later writes.
        QCOMPARE(m_doc.transactionDepth(), 0);
    }

    // A write that fails in the middle of a move leaves every row where it was.
    void failedMoveLosesNoRow()
    {
        insertAttendees(1, 100, 5);
        // Moving d from pos 4 to 1 pushes a from 1 to 2, and exactly that update is refused. ABORT
        // takes back only the failing statement, so earlier updates of the same move have to be
        // undone by rolling back the transaction.
        QVERIFY(doctest::exec("CREATE TRIGGER refuse_pos BEFORE UPDATE OF pos ON entry_attendee WHEN NEW.pos = 2 "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        HNXSqlTableModel *model = m_doc.modelEntryAttendee(1);
        std::unique_ptr<QMimeData> mime(model->mimeData({model->cellIndex(3, 3)}));
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QVERIFY(!model->dropMimeData(mime.get(), Qt::MoveAction, -1, -1, model->cellIndex(0, 3)));
        QVERIFY(!model->signalsBlocked());
        QCOMPARE(attendeesInFile(), QString("a:1 b:2 c:3 d:4 e:5"));
        QCOMPARE(model->rowCount(), 5);
        QCOMPARE(model->value(3, "comment").toString(), QString("d"));
        QVERIFY(!model->hasPendingChanges());
        QCOMPARE(m_doc.transactionDepth(), 0);
        // A refused move leaves the views alone, so they keep their selection and scroll position.
        QCOMPARE(resets.count(), 0);
    }

    // Row numbers in a payload mean the rows as the user saw them, including a row that is
    // marked for removal and goes away with the drop's first submit.
    void dropAfterPendingRemovalHitsTheDraggedRecord()
    {
        insertAttendees(1, 100, 5);
        HNXSqlTableModel *model = m_doc.modelEntryAttendee(1);
        // The row is only marked: a still counts as row 0 until the submit, so rows 4 and 2 below
        // mean e and c. Afterwards these are rows 3 and 1, and row 4 no longer exists.
        QVERIFY(model->removeRows(0, 1));
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        std::unique_ptr<QMimeData> mime(model->mimeData({model->cellIndex(4, 3)}));
        QVERIFY(model->dropMimeData(mime.get(), Qt::MoveAction, -1, -1, model->cellIndex(2, 3)));
        // e takes pos 3 from c, then c and d move to 4 and 5. The pos 1 of the removed row stays
        // vacant, as a move only passes around the values the remaining rows have.
        QCOMPARE(attendeesInFile(), QString("b:2 e:3 c:4 d:5"));
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(resets.count(), 1); // the views learn that a row went away
    }

    void copyRules()
    {
        // Workforce: the person figures belong to the target's own time recording.
        QVERIFY(doctest::exec("INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, "
                              "person_type, man_hours, pos) VALUES (1, 1, 7, 'Mauern', 3, 'Maurer', 24.0, 1), "
                              "(2, 1, 8, 'Putz', 1, 'Helfer', 8.0, 2)"));
        HNXSqlTableModel *workforce = m_doc.modelEntryWorkforce(1);
        std::unique_ptr<QMimeData> mime(workforce->mimeData({workforce->cellIndex(0, 3)}));
        QVERIFY(workforce->dropMimeData(mime.get(), Qt::CopyAction, -1, -1, workforce->cellIndex(1, 3)));
        // Company 7 and "Mauern" come from the dragged row; id 2, the count 1, "Helfer", 8.0 and
        // pos 2 are still the target's.
        QCOMPARE(doctest::query(m_doc, "SELECT * FROM entry_workforce WHERE id = 2"),
                 QString("2|1|7|Mauern|1|Helfer|8.0|2"));

        // Time recording: copies stay pending and the total is recomputed.
        QVERIFY(doctest::exec("INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, "
                              "person_type, time_from, time_to, breaks, hours, pos) VALUES "
                              "(1, 1, 1, 2, 'Maurer', '07:00:00', '16:00:00', 60, 16.0, 1), "
                              "(2, 1, 1, 1, 'Helfer', NULL, NULL, NULL, NULL, 2)"));
        HNXSqlTableModel *times = m_doc.modelEntryTimeRecording(1);
        QVERIFY(times->select()); // built with the workforce model, before the rows existed
        QSignalSpy total(times, &HNXSqlTableModel::calculateHours4TimeRecording);
        mime.reset(times->mimeData({times->cellIndex(0, 3)}));
        QVERIFY(times->dropMimeData(mime.get(), Qt::CopyAction, -1, -1, times->cellIndex(1, 3)));
        QCOMPARE(total.count(), 1);
        QCOMPARE(times->value(1, "hours", Qt::EditRole).toDouble(), 16.0);
        QCOMPARE(times->value(1, "person_type").toString(), QString("Maurer"));
        QVERIFY(times->hasPendingChanges());
        // quote() prints the word NULL, which tells an untouched field from an empty string in the
        // program's output. The copied 16.0 is so far only in the model.
        QCOMPARE(doctest::query(m_doc, "SELECT quote(hours) FROM entry_time_recording WHERE id = 2"), QString("NULL"));

        // Delays and defects share a table; the type in the payload must be the target's.
        insertProgress(200, 1, 1, "spät", 1);
        insertProgress(201, 1, 1, "später", 2);
        HNXSqlTableModel *delays = m_doc.modelEntryDelay(1);
        QVERIFY(delays->select());
        // Row 0 and the identity are valid, so only type 4 against the delays' 1 can cause the
        // refusal.
        std::unique_ptr<QMimeData> wrongType(payload("entry_progress", streamOf({"0", "4"}), delays->dragSourceId()));
        QVERIFY(!delays->dropMimeData(wrongType.get(), Qt::CopyAction, -1, -1, delays->cellIndex(1, 3)));
        std::unique_ptr<QMimeData> noType(payload("entry_progress", streamOf({"0"}), delays->dragSourceId()));
        QVERIFY(!delays->dropMimeData(noType.get(), Qt::CopyAction, -1, -1, delays->cellIndex(1, 3)));
        // A bare "0" would do for attendees, but here one byte is too short even for the stream's
        // length prefix, so neither row nor type can be read.
        std::unique_ptr<QMimeData> plainRow(payload("entry_progress", "0", delays->dragSourceId()));
        QVERIFY(!delays->dropMimeData(plainRow.get(), Qt::CopyAction, -1, -1, delays->cellIndex(1, 3)));
        std::unique_ptr<QMimeData> rightType(payload("entry_progress", streamOf({"0", "1"}), delays->dragSourceId()));
        QVERIFY(delays->dropMimeData(rightType.get(), Qt::CopyAction, -1, -1, delays->cellIndex(1, 3)));
        // "spät" now stands in both rows. The three refused payloads had the same target, so the
        // value could only come from the last drop.
        QCOMPARE(doctest::query(m_doc, "SELECT group_concat(description) FROM entry_progress"),
                 QString::fromUtf8("spät,spät"));

        // Without a target row nothing happens.
        QVERIFY(!delays->dropMimeData(rightType.get(), Qt::CopyAction, -1, -1, QModelIndex()));
    }

    // Besides the new order, a move among companies has to raise companyOrderChanged in the
    // document's record of master data changes.
    void companyMoveMarksTheOrder()
    {
        // arg() replaces each occurrence of %1, so one number gives the id, the type and the
        // company name, such as 50, "Gewerk50" and "Firma50".
        for (int i = 0; i < 3; ++i)
            QVERIFY(doctest::exec(QString("INSERT INTO company (id, category, type, firstname, lastname, company, "
                                          "street, plz, city, telephone, telefax, mobile, email, pos) VALUES "
                                          "(%1, 2, 'Gewerk%1', '', '', 'Firma%1', '', '', '', '', '', '', '', %2)")
                                      .arg(50 + i)
                                      .arg(i + 1)));
        HNXSqlTableModel *companies = m_doc.modelCompany2();
        companies->select();
        // Cleared right before the drop, so that the flag checked below can only come from the
        // move.
        m_doc.resetMasterDataChanged();
        std::unique_ptr<QMimeData> mime(companies->mimeData({companies->cellIndex(2, 5)}));
        QVERIFY(companies->dropMimeData(mime.get(), Qt::MoveAction, -1, -1, companies->cellIndex(0, 5)));
        QVERIFY(m_doc.masterDataChanged.companyOrderChanged);
        QCOMPARE(doctest::query(
                     m_doc, "SELECT group_concat(id) FROM (SELECT id FROM company WHERE category = 2 ORDER BY pos)"),
                 QString("52,50,51"));
    }

    // Photos at pos 1..5 (captions p..t); rows are dragged by their caption cells.
    void photoBlocks_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("order");
        // Row where the block starts afterwards, which is what the views need to select it again.
        QTest::addColumn<int>("first");
        // The rows are given as 3, 2 on purpose: the order of selection must not matter. r and s
        // take pos 1 and 2, and p and q move back by the block's length of two.
        QTest::newRow("block up") << QList<int>{3, 2} << 0 << true << "r:1 s:2 p:3 q:4 t:5" << 0;
        // Going down, the block ends on the target row, so it starts at 3 - 2 + 1 = 2.
        QTest::newRow("block down") << QList<int>{0, 1} << 3 << true << "r:1 s:2 p:3 q:4 t:5" << 2;
        QTest::newRow("single down to the end") << QList<int>{1} << 4 << true << "p:1 r:2 s:3 t:4 q:5" << 4;
        // The target lies inside the block: nothing moves, yet the drop succeeds and reports the
        // block at its old start.
        QTest::newRow("onto its own row") << QList<int>{1, 2} << 2 << true << "p:1 q:2 r:3 s:4 t:5" << 1;
        // Row 2 is missing between 1 and 3. The -1 is a filler, as the refused branch does not
        // look at it.
        QTest::newRow("gap") << QList<int>{1, 3} << 0 << false << "p:1 q:2 r:3 s:4 t:5" << -1;
    }

    void photoBlocks()
    {
        QFETCH(QList<int>, rows);
        QFETCH(int, target);
        QFETCH(bool, result);
        QFETCH(QString, order);
        QFETCH(int, first);
        // Has to exist before the drop, so that the message about a block with gaps is recorded.
        ScriptedPrompt prompt;
        insertPhotos(1, 5);
        HNXSqlTableModel *photos = m_doc.modelEntryPhoto1(1);
        QModelIndexList dragged;
        for (int row : rows)
            dragged << photos->cellIndex(row, 5);
        std::unique_ptr<QMimeData> mime(photos->mimeData(dragged));
        QSignalSpy reselect(photos, &HNXSqlTableModel::reselectRows);
        QSignalSpy focus(photos, QOverload<int, int>::of(&HNXSqlTableModel::setItemFocus));
        // The drop goes to column 4 although the captions dragged are in column 5; the focus
        // expected below follows the target's column.
        QCOMPARE(photos->dropMimeData(mime.get(), Qt::MoveAction, -1, -1, photos->cellIndex(target, 4)), result);
        QVERIFY(!photos->signalsBlocked());
        QCOMPARE(doctest::query(m_doc, "SELECT group_concat(caption || ':' || pos, ' ') FROM (SELECT * FROM "
                                       "entry_photo ORDER BY pos)"),
                 order);
        if (result) {
            QCOMPARE(reselect.count(), 1);
            // Arguments are the first row and the number of rows, (0, 2) for "block up".
            QCOMPARE(reselect.first(), (QList<QVariant>{first, rows.size()}));
            QCOMPARE(focus.first(), (QList<QVariant>{first, 4}));
            QVERIFY(prompt.messages().isEmpty());
        } else {
            // A refused block must leave the selection as it is and explain itself with exactly
            // one message.
            QCOMPARE(reselect.count(), 0);
            QCOMPARE(prompt.messages().size(), 1);
            QCOMPARE(prompt.title(0), QString("Drag&Drop-Fehler"));
            QCOMPARE(prompt.text(0),
                     QString::fromUtf8("Sie können nur einzelne Bilder oder geschlossene Bereiche verschieben!"));
        }
        // A copy drop of photos does nothing.
        QVERIFY(photos->dropMimeData(mime.get(), Qt::CopyAction, -1, -1, photos->cellIndex(target, 4)));
    }

private:
    // Hands out its models as plain pointers that the tests do not delete; they are used only
    // between setUp() and tearDown().
    HNXDocument m_doc;
};

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file, where
// its meta-object code has to see the full class.
HNX_TEST_MAIN(TestDragDrop)
#include "tst_dragdrop.moc"
