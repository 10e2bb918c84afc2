/*
 * Drives the item delegate the way a table view would: an editor is created for one cell, filled,
 * changed and written back, and the outcome is read from the document's models or by SQL. setUp
 * provides one report and two companies; a test then inserts its defects into entry_progress and
 * its photos into entry_photo by SQL before it builds a table on them. Photo cells pass through a
 * sorting proxy, defect cells go straight to their model. A photo points to its defect by
 * relation_id, while the defect keeps its own image_cnt, so tests of an edit often check both
 * ends.
 */
#include "cmfcompanycombobox.h"
#include "documenttestutil.h"
#include "hnxdocument.h"
#include "hnxintmodel.h"
#include "hnxitemdelegate.h"
#include "hnxshell.h"
#include "hnxspellcheckercompletertextedit.h"
#include "hnxsqltablemodel.h"
#include "hnxtableview.h"
#include "hnxtest.h"
#include "hnxtestcase.h"
#include "hnxtexteditcombobox.h"
#include "hnxtexteditcomboboxlistview.h"
#include "hnxtexteditcomboboxtextedit.h"

#include <QCompleter>
#include <QSettings>
#include <QSortFilterProxyModel>

// Defect photos tied to defects through the cells of the photo and defect tables: the picker,
// counts, companies and unique defect descriptions, on a real diary.

namespace
{
// Must equal the id 7 that setUp writes into entry as a literal. Every defect and photo row
// carries it as entry_id, and both models are requested with it.
const int kReport = 7;
}

// One document object serves the whole class. setUp calls create() on it and tearDown close(), so
// ids such as 11 and 13 can be used again from one test to the next.
class TestDefectLinks : public HNXTestCase
{
    Q_OBJECT

    HNXDocument m_doc;

    // image_cnt is stored as given and not counted from the photos, so a test that looks at counts
    // has to pass a number that fits its addPhoto calls, such as 2 for two tied photos. A null
    // company becomes SQL NULL, not 0. The description is put between quotes unescaped, so it must
    // not contain an apostrophe.
    void addDefect(int id, const QString &description, const QVariant &company, int count)
    {
        // QString::arg fills every occurrence of the lowest marker at once, so the single id
        // serves both as id and as pos.
        QVERIFY(doctest::exec(QString("INSERT INTO entry_progress (id, entry_id, type, description, company_id, "
                                      "roomname, roombook_number, pos, image_cnt) VALUES (%1, %2, 4, '%3', %4, '', "
                                      "'', %1, %5)")
                                  .arg(id)
                                  .arg(kReport)
                                  .arg(description)
                                  .arg(company.isNull() ? QString("NULL") : company.toString())
                                  .arg(count)));
    }

    // relation is the id of a defect. The tests pass -1 for a photo tied to none, and 99 for a
    // link whose defect does not exist. photo_image_id stays NULL, so no picture is needed.
    void addPhoto(int id, int relation, const QVariant &company)
    {
        QVERIFY(doctest::exec(QString("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, "
                                      "comment, company_id, date, relation_id) VALUES (%1, %2, %1, 2, NULL, 'f', '', "
                                      "%3, '2021-03-01', %4)")
                                  .arg(id)
                                  .arg(kReport)
                                  .arg(company.isNull() ? QString("NULL") : company.toString())
                                  .arg(relation)));
    }

    // Looks the row up by id on every call, because an edit may have added a defect since. It
    // reads the model rather than the file, so changes the model still holds are seen too.
    QVariant defectValue(int id, const char *field)
    {
        HNXSqlTableModel *defects = m_doc.modelEntryDfcy(kReport);
        return defects->value(defects->rowById(id), field, Qt::EditRole);
    }

    QVariant photoValue(int id, const char *field)
    {
        HNXSqlTableModel *photos = m_doc.modelEntryPhoto2(kReport);
        return photos->value(photos->rowById(id), field, Qt::EditRole);
    }

    // The photo table as the photo manager shows it: through a sorting proxy.
    struct PhotoTable {
        // Declared before the view because members are destroyed in reverse order: the view goes
        // first and its model outlives it.
        QSortFilterProxyModel proxy;
        HNXTableView view;
        // No line here installs a delegate, so this relies on HNXTableView bringing an
        // HNXItemDelegate of its own. With another delegate the cast gives null.
        HNXItemDelegate *delegate() { return qobject_cast<HNXItemDelegate *>(view.itemDelegate()); }
        // row counts in the source model, not in the sorted view; mapFromSource turns it into the
        // proxy index that the view and the delegate work with. The source model must be set
        // before the first call.
        QModelIndex cell(int row, const char *field)
        {
            auto *table = static_cast<HNXSqlTableModel *>(proxy.sourceModel());
            return proxy.mapFromSource(table->index(row, table->fieldIndex(field)));
        }
    };

    // Handed out by pointer because the proxy and the view are QObjects, which can be neither
    // copied nor moved.
    std::unique_ptr<PhotoTable> photoTable()
    {
        auto t = std::make_unique<PhotoTable>();
        HNXSqlTableModel *photos = m_doc.modelEntryPhoto2(kReport);
        // Editing finds its photo by id, so all rows have to be in the model first.
        photos->fetchAll();
        t->proxy.setSourceModel(photos);
        t->view.setModel(&t->proxy);
        return t;
    }

    // Opens the defect picker of a photo row, lets step work on it and writes it back.
    void editLink(PhotoTable &t, int photoId, const std::function<void(HNXTextEditComboBox &)> &step)
    {
        const int row = m_doc.modelEntryPhoto2(kReport)->rowById(photoId);
        const QModelIndex cell = t.cell(row, "relation_id");
        // The viewport is the parent, yet the unique_ptr deletes the editor at the end of this
        // function. That is allowed, as a QWidget removes itself from its parent when it is
        // destroyed.
        std::unique_ptr<QWidget> editor(t.delegate()->createEditor(t.view.viewport(), QStyleOptionViewItem(), cell));
        auto *picker = qobject_cast<HNXTextEditComboBox *>(editor.get());
        // A failed check in a helper leaves only the helper; the test function that called it runs
        // on, already marked as failed.
        QVERIFY(picker);
        // Fills the picker with the defects and the photo's present link, so that step starts from
        // what a user would see.
        t.delegate()->setEditorData(picker, cell);
        step(*picker);
        t.delegate()->setModelData(picker, &t.proxy, cell);
    }

    // Serves both tables: the cell must belong to the model passed with it, which is the proxy for
    // photos and the defect model itself for defects.
    void chooseCompany(QAbstractItemModel *model, const QModelIndex &cell, HNXItemDelegate *delegate, int company)
    {
        std::unique_ptr<QWidget> editor(delegate->createEditor(nullptr, QStyleOptionViewItem(), cell));
        auto *box = qobject_cast<CMfCompanyComboBox *>(editor.get());
        QVERIFY(box);
        delegate->setEditorData(box, cell);
        box->setCurrentIndex(box->findData(company));
        // Rejects -1, which findData returns for a company that is not in the box, and also index
        // 0, the first entry.
        QVERIFY(box->currentIndex() > 0);
        delegate->setModelData(box, model, cell);
    }

protected:
    void setUp() override
    {
        QVERIFY(m_doc.create());
        QVERIFY(doctest::exec(
            "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
            "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
            "deficiencies, construction_material_sample, print_notice, print_telephone_notice) VALUES (7, 0, '007', "
            "'2021-03-05', '08:00:00', '16:00:00', '08:00:00', '', '', '', '', '', '', '', 0, 0, 0)"));
        // The one id fills three places, giving company 301 the name Firma301 and pos 301.
        for (int id : {301, 302})
            QVERIFY(doctest::exec(QString("INSERT INTO company (id, category, type, firstname, lastname, company, "
                                          "street, plz, city, telephone, telefax, mobile, email, pos) VALUES (%1, 2, "
                                          "'Gewerk', '', '', 'Firma%1', '', '', '', '', '', '', '', %1)")
                                      .arg(id)));
        // The companies went in by SQL, past the model, so it is read again; chooseCompany needs
        // both in its box.
        m_doc.modelCompany2()->select();
    }
    void tearDown() override { QVERIFY(m_doc.close()); }

private slots:
    // Defect 12 has an empty description and must be missing from the list. Photo 1 points to
    // defect 13, photo 2 to 99, for which there is no defect.
    void pickerListsTheReportsDescribedDefects()
    {
        addDefect(11, "Riss", QVariant(), 0);
        addDefect(12, "", QVariant(), 0);
        addDefect(13, "Fleck", QVariant(), 0);
        addPhoto(1, 13, QVariant());
        addPhoto(2, 99, QVariant());
        auto t = photoTable();
        editLink(*t, 1, [](HNXTextEditComboBox &picker) {
            QCOMPARE(picker.itemModel()->texts(), QStringList({"Riss", "Fleck"}));
            QCOMPARE(picker.selectedId(), 13);
            QCOMPARE(picker.text(), QString("Fleck"));
            // Typing another listed defect's exact text chooses it; an unknown text keeps the choice.
            picker.slot_checkModifiedText("Riss");
            QCOMPARE(picker.selectedId(), 11);
            picker.slot_checkModifiedText("Risse");
            QCOMPARE(picker.selectedId(), 11);
        });
        editLink(*t, 2, [](HNXTextEditComboBox &picker) {
            // A link to a defect that is not listed counts as nothing chosen: id -1 and an empty
            // text.
            QCOMPARE(picker.selectedId(), -1);
            QCOMPARE(picker.text(), QString());
        });
    }

    // Unlike editLink, this lets the view open and close the editor, so the write has to come from
    // the key or the change of focus alone.
    void pickerCommitsWhenTheFocusLeavesIt()
    {
        addDefect(11, "Riss", QVariant(), 0);
        addPhoto(1, -1, QVariant());
        auto t = photoTable();
        t->view.show();
        // Keyboard focus is only given inside an active window, and both halves of the test depend
        // on focus.
        QVERIFY(QTest::qWaitForWindowActive(&t->view));
        const QModelIndex cell = t->cell(0, "relation_id");
        t->view.setCurrentIndex(cell);
        t->view.edit(cell);
        auto *picker = t->view.findChild<HNXTextEditComboBox *>();
        QVERIFY(picker);
        QTRY_VERIFY_WITH_TIMEOUT(picker->textEditPart()->hasFocus(), hnxtest::hangGuard());
        // Escape leaves the cell as it was.
        picker->textEditPart()->setPlainText("Ris");
        // "Ris" is no defect's full text. Had it been committed, a photo without a link would have
        // received a new defect instead of keeping -1.
        QTest::keyClick(picker->textEditPart(), Qt::Key_Escape);
        // A view deletes a closed editor later, from the event loop. Without this wait the next
        // findChild could return the old picker.
        QTRY_VERIFY_WITH_TIMEOUT(!t->view.findChild<HNXTextEditComboBox *>(), hnxtest::hangGuard());
        QCOMPARE(photoValue(1, "relation_id").toInt(), -1);

        // Typing a listed defect's text and leaving the cell ties the photo to that defect.
        t->view.edit(cell);
        picker = t->view.findChild<HNXTextEditComboBox *>();
        QVERIFY(picker);
        QTRY_VERIFY_WITH_TIMEOUT(picker->textEditPart()->hasFocus(), hnxtest::hangGuard());
        picker->textEditPart()->setPlainText("Riss");
        // Takes the focus away from the text field, which is what triggers the commit here; no key
        // is pressed.
        t->view.setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(photoValue(1, "relation_id").toInt(), 11, hnxtest::hangGuard());
        // The count started at 0, and the new link adds one.
        QCOMPARE(defectValue(11, "image_cnt").toInt(), 1);
    }

    void typingOffersTheListedDefects()
    {
        HNXTextEditComboBox picker(nullptr, false);
        picker.addItem("Riss in der Wand", 11);
        picker.addItem("Riss im Boden", 12);
        picker.addItem("   ", 13);
        picker.addItem("Fleck", 14);
        QCOMPARE(picker.itemModel()->texts(), QStringList({"Riss in der Wand", "Riss im Boden", "Fleck"}));
        // The item with blanks only was not taken into the list, so its id cannot be chosen and
        // the selection stays at -1.
        QVERIFY(!picker.setSelectedId(13));
        QCOMPARE(picker.selectedId(), -1);
        picker.show();
        HNXTextEditComboBoxTextEdit *edit = picker.textEditPart();
        QCompleter *completer = edit->typingCompleter();
        QVERIFY(completer);
        completer->setCompletionPrefix("Riss");
        QCOMPARE(completer->completionCount(), 2);
        // Choosing a completion replaces what was typed.
        edit->setPlainText("Riss");
        // setPlainText leaves the cursor at the start; typing would have left it behind the last
        // letter.
        edit->moveCursor(QTextCursor::End);
        edit->slot_insertCompletion("Riss im Boden");
        // Inserting without replacing would have given "RissRiss im Boden".
        QCOMPARE(picker.text(), QString("Riss im Boden"));
    }

    // The steps form a chain, each starting from the links and counts the one before left behind,
    // so their order matters. At the start defect 11 counts 2 for photos 1 and 3, defect 13 counts
    // 0, and photo 2 is tied to nothing.
    void typingCreatesChoosingMovesDeletingUnties()
    {
        addDefect(11, "Riss", 301, 2);
        addDefect(13, "Fleck", QVariant(), 0);
        addPhoto(1, 11, 302);
        addPhoto(2, -1, 302);
        addPhoto(3, 11, 301);
        auto t = photoTable();

        // A new text with nothing chosen: a new defect with the photo's company and one photo.
        editLink(*t, 2, [](HNXTextEditComboBox &picker) { picker.textEditPart()->setPlainText("Abplatzung"); });
        // The database hands out the new id, so the test only requires that it is positive and not
        // one of the two known ones.
        const int created = photoValue(2, "relation_id").toInt();
        QVERIFY(created > 0 && created != 11 && created != 13);
        QCOMPARE(defectValue(created, "description").toString(), QString("Abplatzung"));
        QCOMPARE(defectValue(created, "company_id").toInt(), 302);
        QCOMPARE(defectValue(created, "image_cnt").toInt(), 1);

        // Choosing another defect moves one count; a defect without company takes the photo's.
        editLink(*t, 1,
                 [](HNXTextEditComboBox &picker) { picker.slot_itemClicked(picker.itemModel()->indexOfId(13)); });
        QCOMPARE(photoValue(1, "relation_id").toInt(), 13);
        // Photo 1 leaves defect 11, which falls from 2 to 1, and defect 13 rises from 0 to 1.
        // Defect 13 had no company and takes 302 from the photo.
        QCOMPARE(defectValue(11, "image_cnt").toInt(), 1);
        QCOMPARE(defectValue(13, "image_cnt").toInt(), 1);
        QCOMPARE(defectValue(13, "company_id").toInt(), 302);

        // A defect with a company of its own gives it to the photo.
        editLink(*t, 1,
                 [](HNXTextEditComboBox &picker) { picker.slot_itemClicked(picker.itemModel()->indexOfId(11)); });
        // The move back reverses the counts to 2 and 0, but now the company flows the other way:
        // defect 11 has 301, which replaces the photo's 302.
        QCOMPARE(photoValue(1, "company_id").toInt(), 301);
        QCOMPARE(defectValue(11, "image_cnt").toInt(), 2);
        QCOMPARE(defectValue(13, "image_cnt").toInt(), 0);

        // Changing the text of a tied photo's defect renames the defect.
        editLink(*t, 3, [](HNXTextEditComboBox &picker) { picker.textEditPart()->setPlainText("Haarriss"); });
        QCOMPARE(defectValue(11, "description").toString(), QString("Haarriss"));
        // The link stays on 11: with a defect already chosen, new text changes that defect and
        // creates none, unlike for photo 2 above.
        QCOMPARE(photoValue(3, "relation_id").toInt(), 11);

        // Deleting the text unties the photo; the count never goes below 0.
        editLink(*t, 3, [](HNXTextEditComboBox &picker) { picker.textEditPart()->clear(); });
        QCOMPARE(photoValue(3, "relation_id").toInt(), -1);
        QCOMPARE(defectValue(11, "image_cnt").toInt(), 1);
    }

    void companiesFollowTheLink()
    {
        addDefect(11, "Riss", 301, 2);
        addPhoto(1, 11, 301);
        addPhoto(2, 11, 301);
        auto t = photoTable();
        // The photo's company (kind 53): the defect and its other photo follow.
        chooseCompany(&t->proxy, t->cell(m_doc.modelEntryPhoto2(kReport)->rowById(1), "company_id"), t->delegate(),
                      302);
        QCOMPARE(photoValue(1, "company_id").toInt(), 302);
        QCOMPARE(defectValue(11, "company_id").toInt(), 302);
        QCOMPARE(photoValue(2, "company_id").toInt(), 302);
        // Writes the first half's changes to the file, since the second half compares the file and
        // not the model.
        m_doc.modelEntryPhoto2(kReport)->submitAllLogged();

        // The defect's company (kind 55): every tied photo follows and is saved at once.
        HNXSqlTableModel *defects = m_doc.modelEntryDfcy(kReport);
        HNXTableView defectView;
        defectView.setModel(defects);
        auto *delegate = qobject_cast<HNXItemDelegate *>(defectView.itemDelegate());
        chooseCompany(defects, defects->index(defects->rowById(11), defects->fieldIndex("company_id")), delegate, 301);
        // Nothing is submitted in between, so the SQL query sees 301 in both rows only if the
        // delegate's write also saved the photos.
        QCOMPARE(doctest::query(m_doc, "SELECT company_id FROM entry_photo ORDER BY id"), QString("301\n301"));
    }

    // Follows one description through a duplicate, its withdrawal by Escape, and the removal of
    // another. pendingDefectText is static, hence shared by all delegates; it holds the earlier
    // text while a duplicate waits to be resolved.
    void defectDescriptionsStayUnique()
    {
        addDefect(11, "Riss", QVariant(), 1);
        addDefect(13, "Fleck", QVariant(), 0);
        addPhoto(1, 11, QVariant());
        HNXSqlTableModel *defects = m_doc.modelEntryDfcy(kReport);
        HNXTableView view;
        view.setModel(defects);
        auto *delegate = qobject_cast<HNXItemDelegate *>(view.itemDelegate());
        QCOMPARE(delegate->editorKind(defects->fieldIndex("description")), 54);
        // A plain QModelIndex, kept across several edits. It stays right only while no row is
        // inserted, removed or sorted elsewhere.
        const QModelIndex fleck = defects->index(defects->rowById(13), defects->fieldIndex("description"));
        // Leaves out setEditorData, because the text is replaced completely before it is written
        // back.
        auto write = [&](const QModelIndex &cell, const QString &text) {
            std::unique_ptr<QWidget> editor(delegate->createEditor(view.viewport(), QStyleOptionViewItem(), cell));
            auto *edit = qobject_cast<HNXSpellCheckerCompleterTextEdit *>(editor.get());
            QVERIFY(edit);
            QCOMPARE(edit->fieldName, QString("description"));
            edit->setPlainText(text);
            delegate->setModelData(edit, defects, cell);
        };
        // Has to exist before the write, since the message comes up inside setModelData.
        ScriptedPrompt prompt;
        write(fleck, "Riss");
        QVERIFY(prompt.sawTexts(
                 QStringList{"Es existiert bereits ein Mangel mit dieser Beschreibung.\nBitte ändern Sie die "
                             "Beschreibung."}));
        QCOMPARE(HNXItemDelegate::pendingDefectText, QString("Fleck"));
        // The duplicate does reach the model despite the message; only the static text still knows
        // "Fleck".
        QCOMPARE(defects->value(defects->rowById(13), "description", Qt::EditRole).toString(), QString("Riss"));

        // Escape in the reopened editor brings the earlier description back.
        std::unique_ptr<QWidget> reopened(delegate->createEditor(view.viewport(), QStyleOptionViewItem(), fleck));
        // A view installs its delegate as event filter on the editors it opens. This editor was
        // created by a direct call, so the test has to do it, or the delegate would see neither
        // key.
        reopened->installEventFilter(delegate);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QVERIFY(QCoreApplication::sendEvent(reopened.get(), &tab)); // swallowed while the duplicate stands
        QVERIFY(!HNXItemDelegate::pendingDefectText.isEmpty());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(reopened.get(), &escape);
        QCOMPARE(defects->value(defects->rowById(13), "description", Qt::EditRole).toString(), QString("Fleck"));
        QVERIFY(HNXItemDelegate::pendingDefectText.isEmpty());

        // Removing a description unties its photos and clears its count.
        write(defects->index(defects->rowById(11), defects->fieldIndex("description")), "  ");
        // Two blanks count as no description: photo 1 loses its link and the count falls from 1 to
        // 0. What is stored is a single blank, not the two that were entered.
        QCOMPARE(photoValue(1, "relation_id").toInt(), -1);
        QCOMPARE(defectValue(11, "image_cnt").toInt(), 0);
        QCOMPARE(defectValue(11, "description").toString(), QString(" "));
    }
};

HNX_TEST_MAIN(TestDefectLinks)
#include "tst_defectlinks.moc"
