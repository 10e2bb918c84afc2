/*
 * Drives HNXFileLineEdit through its click slots and checks the outcome in the field's text, the
 * scripted message boxes, the files on disk and the raw bytes of the counter. A dialog is answered
 * inside the click, so a test queues its answer on a ScriptedPrompt first and reads the results
 * straight after the call. Attaching needs a diary with a file name, so the tests that attach call
 * save() before the click. The document and the temporary folder are members shared by the tests;
 * setUp() creates a new diary and tearDown() deletes its file and its attachment folder, so
 * numbering can start again at 1.
 */
#include "documenttestutil.h"
#include "hnxdocument.h"
#include "hnxfilelineedit.h"
#include "hnxitemdelegate.h"
#include "hnxlockfile.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxtableview.h"
#include "hnxtest.h"
#include "hnxtestcase.h"
#include "oddfiles.h"
#include "ownnamespace.h"
#include "pipeunblocker.h"

#include <QSettings>
#include <QToolButton>

#include <sys/stat.h>
#include <unistd.h>

// The attachment field of the document columns: copies into "<diary>_files" with a numbered
// name and a counter file, opening and removing, on real diaries in temporary folders.

class TestAttachments : public HNXTestCase
{
    Q_OBJECT

    HNXDocument m_doc;
    // Only the diary and its attachment folder are deleted between tests. "quelle" and "anderswo"
    // stay, so code that makes them has to accept that they exist, as mkpath() does.
    QTemporaryDir m_tmp;

    QString diary() const { return m_tmp.filePath("Bau ä.mf2"); }
    // The diary's name without ".mf2" plus "_files". The path holds a non-ASCII letter, so the
    // plain system calls below need it passed through QFile::encodeName().
    QString folder() const { return m_tmp.filePath("Bau ä_files"); }

    // Missing parent folders are created, and WriteOnly truncates, so a second call with the same
    // name replaces the content: "Plan EG.pdf" holds "plan" first and "neu" later in one test. The
    // file is closed on return, so its bytes are on disk before a click reads them.
    QString makeFile(const QString &name, const QByteArray &content = "Inhalt")
    {
        const QString path = m_tmp.filePath("quelle/" + name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }

    // A counter file that is absent gives "missing" and one that exists but is empty gives an
    // empty array, so a comparison can tell the two apart.
    QByteArray counterBytes()
    {
        QFile f(folder() + "/counter.txt");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
    }

    bool save()
    {
        ScriptedPrompt prompt;
        return m_doc.save(diary()) == 0;
    }

protected:
    void setUp() override
    {
        QVERIFY(m_tmp.isValid());
        QVERIFY(m_doc.create());
    }
    void tearDown() override
    {
        // Leftovers would change the next test: an old counter would continue at a higher number,
        // and an old "Plan EG_00001.pdf" would make a copy under number 1 fail.
        QVERIFY(m_doc.close());
        QDir(folder()).removeRecursively();
        QFile::remove(diary());
    }

private slots:
    void untitledDiaryRefusesAttaching()
    {
        HNXFileLineEdit field(nullptr, false);
        ScriptedPrompt prompt;
        field.completer_clicked();
        QVERIFY(prompt.sawTexts(QStringList{"Bitte speichern Sie zunächst das Projekt, anschließend können Sie "
                                            "Dokumente hizufügen."}));
        // No file request at all shows that the refusal comes before the file dialog, not after a
        // choice has been made.
        QVERIFY(prompt.fileRequests().isEmpty());
        QVERIFY(field.text().isEmpty());
    }

    void attachingNumbersTheCopies()
    {
        QVERIFY(save());
        HNXFileLineEdit field(nullptr, false);
        ScriptedPrompt prompt;
        prompt.answerFile("Dokument auswählen", makeFile("Plan EG.pdf", "plan"));
        field.completer_clicked();
        QCOMPARE(prompt.caption(0), QString("Dokument auswählen"));
        // The copy's name is the base name, an underscore, the counter filled up with zeros to
        // five digits, a dot and the suffix: "Plan EG.pdf" with counter 1 becomes "Plan
        // EG_00001.pdf".
        QCOMPARE(field.text(), QString("Plan EG_00001.pdf"));
        QVERIFY(g_documentModified);
        QFile copy(folder() + "/Plan EG_00001.pdf");
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("plan"));
        // The counter is a QString in QDataStream form: a four-byte big-endian length in bytes,
        // then UTF-16. 00000002 is the length 2 and 0031 is the character "1"; after the next
        // attachment the last two bytes are 0032, "2".
        QCOMPARE(counterBytes(), QByteArray::fromHex("000000020031"));

        // A file without suffix keeps the dot; the counter goes on.
        HNXFileLineEdit second(nullptr, false);
        prompt.answerFile("Dokument auswählen", makeFile("Bericht"));
        second.completer_clicked();
        QCOMPARE(second.text(), QString("Bericht_00002."));
        QCOMPARE(counterBytes(), QByteArray::fromHex("000000020032"));
        QSettings settings;
        // What is remembered is the folder of the chosen file, without the file name.
        QCOMPARE(settings.value("fileDialogPaths/documentAddPath").toString(), m_tmp.filePath("quelle"));

        // A counter that holds no number starts again at 1; that name exists: nothing is copied.
        {
            // The inner scope closes the file, so "Unsinn" has left the write buffer before the
            // next click reads the counter.
            QFile counter(folder() + "/counter.txt");
            QVERIFY(counter.open(QIODevice::WriteOnly | QIODevice::Truncate));
            counter.write("Unsinn");
        }
        HNXFileLineEdit third(nullptr, false);
        prompt.answerFile("Dokument auswählen", makeFile("Plan EG.pdf", "neu"));
        third.completer_clicked();
        QVERIFY(third.text().isEmpty());
        QVERIFY(prompt.saw("Die gewählte Datei konnte nicht kopiert werden."));
        // The handle is still at the end from the first readAll(); without the seek the second one
        // would return nothing.
        QVERIFY(copy.seek(0));
        QCOMPARE(copy.readAll(), QByteArray("plan"));
        // A failed copy uses up no number, and the unreadable counter is not replaced either.
        QCOMPARE(counterBytes(), QByteArray("Unsinn"));
    }

    // What another user of a shared project folder may put under the counter's name: nothing of
    // it is read, written or followed, the attaching stops with the box, and no pipe holds it.
    void oddCounterIsNeitherReadNorWritten_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : oddfiles::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void oddCounterIsNeitherReadNorWritten()
    {
        QFETCH(QString, kind);
        QVERIFY(save());
        QVERIFY(QDir().mkpath(folder()));
        // Another diary of the user's: it must stay whole.
        const QString victim = m_tmp.filePath("Anderes Projekt.mf2");
        // The whole content is compared at the end, so truncating, overwriting or appending
        // through the counter's name would all show.
        const QByteArray victimBytes = QByteArray(900, 'v');
        {
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(victimBytes);
        }
        // Nothing exists at this path, and nothing may exist there afterwards: a write that
        // followed a link to it would create the file.
        const QString nowhere = m_tmp.filePath("nirgends.txt");
        const QString counter = folder() + "/counter.txt";
        struct stat planted;
        QVERIFY(oddfiles::plant(kind, counter, victim, nowhere, &planted));

        HNXFileLineEdit field(nullptr, false);
        ScriptedPrompt prompt;
        prompt.answerFile("Dokument auswählen", makeFile("Plan EG.pdf", "plan"));
        {
            // Opening a pipe for reading blocks until a writer appears, which would hang the test
            // inside the click. The helper watches the counter's path for the pipe row only, and
            // its scope ends right after the click.
            const PipeUnblocker unblocker(kind == "fifo" ? QStringList{counter} : QStringList(),
                                          int(hnxtest::hangGuard()));
            field.completer_clicked();
            QVERIFY2(!unblocker.unblockedReader(), "the attaching waited on the pipe");
        }
        QVERIFY(prompt.saw("Der Zähler konnte nicht gelesen werden."));
        QVERIFY(field.text().isEmpty());
        QVERIFY(!QFile::exists(folder() + "/Plan EG_00001.pdf"));
        QFile kept(victim);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), victimBytes);
        QVERIFY(!QFileInfo::exists(nowhere));
        QVERIFY(oddfiles::unnamedMove(counter, planted, {}, QString(), false).isEmpty());
    }

    // A folder under the attachments' name that is a link, or another user's: no document goes
    // there, and the box says why.
    void foreignAttachmentFolderIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::newRow("link to a folder") << "link"
                                          << "eine Verknüpfung statt eines Ordners";
        QTest::newRow("another user's folder") << "foreign"
                                               << "gehört dem Benutzer";
    }
    void foreignAttachmentFolderIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        QVERIFY(save());
        const QString elsewhere = m_tmp.filePath("anderswo");
        QVERIFY(QDir().mkpath(elsewhere));
        if (kind == "link") {
            // symlink() fails if the name is taken, so this also relies on save() not having
            // created the attachment folder yet.
            QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(folder()).constData()), 0);
        } else {
            if (!hnxtest::secondUserAvailable())
                return;
            QVERIFY(QDir().mkpath(folder()));
            // Open to everybody, so the folder's mode gives no reason to refuse and the owner has
            // to be the cause. The mode is set before chown(), because afterwards only the new
            // owner or a privileged process may change it.
            QCOMPARE(::chmod(QFile::encodeName(folder()).constData(), 0777), 0);
            QCOMPARE(::chown(QFile::encodeName(folder()).constData(), 65534, 65534), 0);
        }
        // Where a document would land if the check failed: behind the link, or in the foreign
        // folder itself.
        const QString target = kind == "link" ? elsewhere : folder();
        HNXFileLineEdit field(nullptr, false);
        ScriptedPrompt prompt;
        prompt.answerFile("Dokument auswählen", makeFile("Plan EG.pdf", "plan"));
        field.completer_clicked();
        QVERIFY(prompt.saw(told));
        QVERIFY(field.text().isEmpty());
        QVERIFY(
            QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty());
        // Removes the link itself, so that the recursive delete in tearDown() does not work
        // through it on "anderswo". On a real folder this call fails and tearDown() does the work.
        QFile::remove(folder());
    }

    void refusedCopySaysWhy_data()
    {
        // "fifo" and "link to a victim" are handed on to oddfiles::plant() as its kinds, so their
        // spelling must match there; the other situations have branches of their own in the test.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("told"); // %1 the attachment's path, %2 the chosen file, %3 another user
        QTest::newRow("a pipe under the attachment's name") << "fifo"
                                                            << "Unter dem Namen\n%1\nlag eine Pipe";
        QTest::newRow("a link under the attachment's name") << "link to a victim"
                                                            << "Unter dem Namen\n%1\nlag eine Verknüpfung";
        QTest::newRow("another user's file under the attachment's name") << "foreign"
                                                                         << "Die Datei\n%1\ngehört dem Benutzer %3.";
        QTest::newRow("a pipe chosen") << "chosen pipe"
                                       << "Die gewählte Datei\n%2\nist eine Pipe, keine gewöhnliche Datei.";
        QTest::newRow("a full disk") << "full"
                                     << "Auf dem Datenträger ist nicht genug Platz frei.";
    }

    // An attachment that is not made says why, in the user's words: what lies under its name (and
    // whose it is), what the chosen file is, or that the disk is full. Nothing under the name
    // changes and the counter does not move.
    void refusedCopySaysWhy()
    {
        QFETCH(QString, situation);
        QFETCH(QString, told);
        if (situation == QLatin1String("foreign") && !hnxtest::secondUserAvailable())
            return;
        if (situation == QLatin1String("full") && !hnxtest::inOwnMountNamespace())
            return;
        QVERIFY(save());
        QVERIFY(QDir().mkpath(folder()));
        const QString target = folder() + "/Plan EG_00001.pdf";
        QString chosen = makeFile("Plan EG.pdf", "plan");
        // Declared outside the branch so that the small disk stays mounted during the click and
        // the checks after it.
        std::unique_ptr<TestMount> disk;
        // Zeroed because lstat() further down fails when nothing lies under the attachment's name
        // and then leaves this as it is; an inode of 0 stands for "nothing there".
        struct stat planted = {};
        if (situation == QLatin1String("full")) {
            disk = std::make_unique<TestMount>(TestMount::SmallDisk, folder(), QStringLiteral("1m"));
            QVERIFY2(disk->isMounted(), qPrintable(disk->error()));
            QFile filler(folder() + "/fueller");
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(16 * 1024, 'x');
            // Fills the disk until a write comes up short. flush() is part of the condition
            // because write() may only reach QFile's buffer and report success on a full disk.
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        } else if (situation == QLatin1String("chosen pipe")) {
            chosen = m_tmp.filePath("quelle/Rohr.pdf");
            // The folder "quelle" exists already, because makeFile() ran above for the default
            // choice.
            QCOMPARE(::mkfifo(QFile::encodeName(chosen).constData(), 0600), 0);
        } else if (situation == QLatin1String("foreign")) {
            QCOMPARE(::chmod(QFile::encodeName(folder()).constData(), 0777), 0);
            QFile theirs(target);
            QVERIFY(theirs.open(QIODevice::WriteOnly));
            theirs.write("seins");
            theirs.close();
            QCOMPARE(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
        } else {
            QVERIFY(oddfiles::plant(situation, target, makeFile("Anderes.pdf", "anderes"), m_tmp.filePath("nirgends"),
                                    &planted));
        }
        ::lstat(QFile::encodeName(target).constData(), &planted);

        HNXFileLineEdit field(nullptr, false);
        ScriptedPrompt prompt;
        prompt.answerFile("Dokument auswählen", chosen);
        {
            const PipeUnblocker unblocker(situation == QLatin1String("chosen pipe") ? QStringList{chosen}
                                                                                    : QStringList(),
                                          int(hnxtest::hangGuard()));
            field.completer_clicked();
            QVERIFY2(!unblocker.unblockedReader(), "the attaching waited on the pipe");
        }
        QVERIFY(field.text().isEmpty());
        QCOMPARE(prompt.messages().size(), 1);
        // replace() and not arg(), because arg() fills the lowest marker present: a text holding
        // only %2 would get the attachment's path instead of the chosen file.
        const QString words = QString(told)
                                  .replace(QStringLiteral("%1"), target)
                                  .replace(QStringLiteral("%2"), chosen)
                                  .replace(QStringLiteral("%3"), HNXLockFile::ownerName(65534));
        QVERIFY2(prompt.text(0).startsWith(QStringLiteral("Die gewählte Datei konnte nicht kopiert werden.\n\n")) &&
                     prompt.text(0).contains(words),
                 qPrintable(prompt.text(0)));
        struct stat now = {};
        const bool there = ::lstat(QFile::encodeName(target).constData(), &now) == 0;
        // Existence must be as before the click, and the same inode means the entry was not
        // swapped for a new one. lstat() looks at a link itself, not at its target.
        QCOMPARE(there, planted.st_ino != 0);
        if (there)
            QCOMPARE(quint64(now.st_ino), quint64(planted.st_ino));
        // Empty, not "missing": the counter file exists after the refused attempt, but no number
        // was written to it.
        QCOMPARE(counterBytes(), QByteArray());
        QFile::remove(target);
    }

    void openingAndRemovingStayInTheDiarysFolder()
    {
        QVERIFY(save());
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        HNXFileLineEdit field(nullptr, false);
        prompt.answerFile("Dokument auswählen", makeFile("Foto.jpg"));
        field.completer_clicked();
        field.opener_clicked();
        QCOMPARE(desktop.requests.size(), 1);
        QVERIFY(desktop.requests.first().url.toLocalFile().endsWith("/Bau ä_files/Foto_00001.jpg"));

        // A cell text from a diary made elsewhere that points out of the folder opens nothing
        // and deletes nothing.
        const QString outside = makeFile("geheim.txt");
        HNXFileLineEdit foreign(nullptr, false);
        // Seen from the attachment folder this path leads to "quelle/geheim.txt", which does
        // exist. The box saying that the document was not found therefore comes from the path
        // leaving the folder, not from an absent file.
        foreign.setText("../quelle/geheim.txt");
        foreign.opener_clicked();
        QCOMPARE(desktop.requests.size(), 1);
        QVERIFY(prompt.saw("Dokument wurde nicht gefunden"));
        foreign.remover_clicked();
        QVERIFY(foreign.text().isEmpty());

        // The real attachment goes with the next save.
        field.remover_clicked();
        QVERIFY(field.text().isEmpty());
        // Removing clears the field at once but leaves the file until the diary is saved.
        QVERIFY(QFile::exists(folder() + "/Foto_00001.jpg"));
        QVERIFY(save());
        QVERIFY(!QFile::exists(folder() + "/Foto_00001.jpg"));
        // Checked only after the save, since deletions wait for it; a check right after
        // remover_clicked() would prove nothing.
        QVERIFY(QFile::exists(outside));
    }

    // Checks the editors that the table's delegate creates for the attachment column: the open
    // button is there in both modes, the choose and remove buttons only when the delegate is
    // editable.
    void finishedReportsOnlyOpenAttachments()
    {
        QVERIFY(doctest::exec(
            "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
            "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
            "deficiencies, construction_material_sample, print_notice, print_telephone_notice) VALUES (7, 1, '007', "
            "'2021-03-05', '08:00:00', '16:00:00', '08:00:00', '', '', '', '', '', '', '', 0, 0, 0)"));
        HNXSqlTableModel *materials = m_doc.modelEntryConstructionmaterial(7);
        HNXTableView view;
        view.setModel(materials);
        auto *delegate = qobject_cast<HNXItemDelegate *>(view.itemDelegate());
        const int column = materials->fieldIndex("document");
        QCOMPARE(delegate->editorKind(column), 31);
        QVERIFY(materials->insertRow(0));
        // Taken after insertRow(), because the cell has to exist before an index can point to it.
        const QModelIndex cell = materials->index(0, column);
        materials->setData(cell, "Lieferschein_00003.pdf");
        for (bool editable : {true, false}) {
            delegate->editable = editable;
            // The unique_ptr deletes each editor at the end of its round, before the view that is
            // its parent goes; a deleted child leaves its parent's list, so it is not deleted
            // twice.
            std::unique_ptr<QWidget> editor(delegate->createEditor(view.viewport(), QStyleOptionViewItem(), cell));
            auto *field = qobject_cast<HNXFileLineEdit *>(editor.get());
            QVERIFY(field);
            QCOMPARE(field->findChild<QToolButton *>("chooseButton") != nullptr, editable);
            QCOMPARE(field->findChild<QToolButton *>("removeButton") != nullptr, editable);
            QVERIFY(field->findChild<QToolButton *>("openButton"));
            delegate->setEditorData(field, cell);
            QCOMPARE(field->text(), QString("Lieferschein_00003.pdf"));
        }
        // Drops the inserted row, which was never submitted, before tearDown() closes the
        // document.
        materials->revertAll();
    }
};

HNX_TEST_MAIN(TestAttachments)
#include "tst_attachments.moc"
