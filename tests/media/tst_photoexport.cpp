/*
 * Drives the photo commands against a real main window and diary, with a scripted prompt answering
 * message boxes and file dialogs. Reports and photos go in by SQL; results are read back from the
 * export folder, the recorded messages and the returned count. Photo categories run from 1 to 5,
 * while the bit array that picks them counts from 0. File formats are numbers: 1 PNG, 2 JPEG, 4
 * BMP. The prompt has to exist before the call whose boxes it answers.
 */
#include "documenttestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnximageexportselectordialog.h"
#include "hnximagefileformatdialog.h"
#include "hnxmainwindow.h"
#include "hnxphotomanagerwidget.h"
#include "hnxsettingkeys.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"
#include "oddfiles.h"
#include "photofixtures.h"
#include "pipeunblocker.h"

#include <QBitArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

// The photo commands of the main window: the report editor's photo buttons, the export over
// many reports and its selector dialog.

namespace
{
QPixmap picture()
{
    QPixmap pixmap(32, 24);
    pixmap.fill(Qt::darkGreen);
    return pixmap;
}
} // namespace

class TestPhotoExport : public HNXWindowTestCase
{
    Q_OBJECT

    QTemporaryDir m_tmp;

    // Reports with the given numbers (and user ids) besides the one a new diary starts with.
    QList<int> addReports(const QStringList &numbers, const QStringList &userIds = {}, int locked = 0)
    {
        QList<int> ids;
        // The counter lives across calls and tests, so ids start at 101 and do not repeat within
        // one run. Reports added later have the higher ids, which selectorChoosesReports() uses
        // for its expected order.
        static int next = 100;
        for (int i = 0; i < numbers.size(); ++i) {
            const int id = ++next;
            // Number and user id stand between plain quotes in the SQL, so they must not hold an
            // apostrophe. A shorter userIds list will do: value(i) gives an empty string past its
            // end.
            doctest::exec(
                QString("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                        "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                        "env_humidity, progress, deficiencies, construction_material_sample, print_notice, "
                        "print_telephone_notice, user_id) VALUES (%1, %2, '%3', '2021-03-05', '08:00:00', "
                        "'16:00:00', '08:00:00', '', '', '', '', '', '', '', 0, 0, 0, '%4')")
                    .arg(id)
                    .arg(locked)
                    .arg(numbers.at(i), userIds.value(i)));
            ids << id;
        }
        return ids;
    }

    // The explicit photo id ends up in the export name, 41 as 0041, so tests can predict file
    // names. A failed QVERIFY returns from this helper alone: the test is marked as failed, but
    // the caller runs on.
    void addPhoto(HNXDocument *doc, int id, int entryId, int category)
    {
        const int imageId = doc->createImage(picture());
        QVERIFY(doctest::exec(QString("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, "
                                      "comment, date, relation_id) VALUES (%1, %2, 1, %3, %4, 'f', '', '2021-03-01', "
                                      "-1)")
                                  .arg(id)
                                  .arg(entryId)
                                  .arg(category)
                                  .arg(imageId)));
    }

private slots:
    void photoButtonsOpenTheCategorysManager()
    {
        auto w = makeWindow();
        QVERIFY(w->findChild<QAction *>("actionImagesExport")->isEnabled());
        const QList<HNXImageManagerWidget *> panels = w->findChildren<HNXImageManagerWidget *>();
        QCOMPARE(panels.size(), 5);
        for (HNXImageManagerWidget *panel : panels) {
            QVERIFY(qobject_cast<HNXPhotoManagerWidget *>(panel));
            // They follow the report editor's report.
            QCOMPARE(panel->currentEntryId(), w->currentEntryId());
        }
        // Following the shown report is no edit of the diary.
        QVERIFY(!g_documentModified);
        const char *const buttons[] = {"pushButtonPhotos1", "pushButtonPhotos2", "pushButtonPhotos3",
                                       "pushButtonPhotos4", "pushButtonPhotos5"};
        const char *const titles[] = {"Bilder Leistungsstand", "Bilder Mängel", "Bilder Behinderungen",
                                      "Bilder Wichtige Baumaßnahmen", "Bilder Baustoffe"};
        for (int i = 0; i < 5; ++i) {
            QString shown;
            int category = 0;
            // button->click() does not return while the modal manager is open, so the timer is
            // started first and fires inside the dialog's event loop. Its reject() is what lets
            // click() return. Had no manager opened, shown would stay empty and the comparison
            // below would fail.
            QTimer::singleShot(0, [&] {
                auto *dialog = qobject_cast<HNXPhotoManagerWidget *>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                shown = dialog->windowTitle();
                category = dialog->category();
                dialog->reject();
            });
            auto *button = w->findChild<QPushButton *>(buttons[i]);
            QVERIFY(button);
            button->click();
            QCOMPARE(shown, QString(titles[i]));
            QCOMPARE(category, i + 1);
        }
    }

    void exportOverManyReports()
    {
        auto w = makeWindow();
        HNXDocument *doc = w->currentDocumentObject();
        // Photos 41 and 42 belong to report 005 (categories 1 and 2), 43 to report 006 (category
        // 1). The slashes in the second user id must come out as underscores in the file name.
        const QList<int> ids = addReports({"005", "006"}, {"", "x/../../y"});
        addPhoto(doc, 41, ids.at(0), 1);
        addPhoto(doc, 42, ids.at(0), 2);
        addPhoto(doc, 43, ids.at(1), 1);
        const QString folder = m_tmp.filePath("export");
        QVERIFY(QDir().mkpath(folder));
        // Bit n stands for category n + 1, so bit 0 asks for category 1: photos 41 and 43 are
        // exported, 42 is not.
        QBitArray progressOnly(5);
        progressOnly.setBit(0);

        ScriptedPrompt prompt;
        QCOMPARE(w->exportImages(ids, progressOnly, folder, 2), 2);
        QVERIFY(prompt.sawTexts(QStringList{"2 Bilder wurden exportiert."}));
        QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files,
                 QStringList({"Bericht_005_Leistungsstand_0041.jpg", "Bericht_006-x_.._.._y_Leistungsstand_0043.jpg"}));
        QCOMPARE(photofixtures::identify(folder + "/" + files.first()), QString("JPEG 32x24"));

        // Again: the question for the first clash, "Datei ersetzen" for all answers the second.
        prompt.clear();
        prompt.answer("Es existiert bereits eine Datei", 0, true);
        // With all bits set, 41 and 43 meet their files from the first run and 42 is new. The
        // answer for all covers the second clash, hence one question; replaced files count as
        // exported.
        QBitArray all(5, true);
        QCOMPARE(w->exportImages(ids, all, folder, 2), 3);
        int asked = 0;
        for (const HNXMessageRequest &m : prompt.messages())
            asked += m.text.startsWith("Es existiert bereits eine Datei") ? 1 : 0;
        QCOMPARE(asked, 1);
        QCOMPARE(prompt.text(-1), QString("3 Bilder wurden exportiert."));

        prompt.clear();
        QBitArray materials(5);
        // Bit 4 is category 5, which has no photos here. The message differs from the one after an
        // export whose photos all failed.
        materials.setBit(4);
        QCOMPARE(w->exportImages(ids, materials, folder, 1), 0);
        QVERIFY(prompt.sawTexts(QStringList{"Die Auswahl enthielt keine Bilder."}));
    }

    // What another user of a shared export folder may put under an export name: no question
    // (only a file of the user's own is offered for replacing), nothing written through it or
    // where it points, and a box that says what lies there.
    void exportNameHoldingSomethingElse_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::newRow("link to nowhere") << "link to nowhere"
                                         << "eine Verknüpfung";
        QTest::newRow("link to a victim") << "link to a victim"
                                          << "eine Verknüpfung";
        QTest::newRow("fifo") << "fifo"
                              << "eine Pipe";
        QTest::newRow("another user's file") << "foreign"
                                             << "gehört dem Benutzer";
    }
    void exportNameHoldingSomethingElse()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        if (kind == "foreign" && !hnxtest::secondUserAvailable())
            return;
        auto w = makeWindow();
        HNXDocument *doc = w->currentDocumentObject();
        const QList<int> ids = addReports({"005"});
        addPhoto(doc, 41, ids.at(0), 1);
        const QString folder = m_tmp.filePath("geteilt " + QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        // World-writable with the sticky bit, like a shared temporary folder: others may add
        // files, but on Linux only an entry's owner, the folder's owner or root can remove or
        // rename it.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
        const QString victim = m_tmp.filePath("Eigenes Bild.jpg");
        {
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("eigenes Bild");
        }
        const QString nowhere = m_tmp.filePath("nirgends.jpg");
        // A file left here by an earlier step would turn the link to nowhere into a link to a
        // file.
        QFile::remove(nowhere);
        const QString target = folder + "/Bericht_005_Leistungsstand_0041.jpg";
        struct stat planted;
        if (kind == "foreign") {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("fremd");
            f.close();
            QCOMPARE(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
            // Taken after the chown, because that changes the owner and the change time; an
            // earlier record would not match the untouched file.
            QCOMPARE(::lstat(QFile::encodeName(target).constData(), &planted), 0);
        } else {
            QVERIFY(oddfiles::plant(kind, target, victim, nowhere, &planted));
        }
        QBitArray progressOnly(5);
        progressOnly.setBit(0);

        ScriptedPrompt prompt;
        {
            // Opening a pipe for writing blocks until someone reads, so an export that tried it
            // would hang the test. For the pipe row the helper gets the target and a time limit;
            // the other rows give it no path.
            const PipeUnblocker unblocker(kind == "fifo" ? QStringList{target} : QStringList(),
                                          int(hnxtest::hangGuard()));
            QCOMPARE(w->exportImages(ids, progressOnly, folder, 2), 0);
            QVERIFY2(!unblocker.unblockedReader(), "the export waited on the pipe");
        }
        // The failure with its path and the closing count: a question about replacing the file
        // would make a third message.
        QCOMPARE(prompt.messages().size(), 2);
        QVERIFY(prompt.text(0).startsWith("Fehler beim Export der Datei\n" + target));
        QVERIFY2(prompt.text(0).contains(told), qPrintable(prompt.text(0)));
        QCOMPARE(prompt.text(1), QString("Es wurden keine Bilder exportiert."));
        QVERIFY(prompt.sawTexts({prompt.text(0), prompt.text(1)}));
        QVERIFY(oddfiles::unnamedMove(target, planted, {}, QString(), false).isEmpty());
        QVERIFY(!QFileInfo::exists(nowhere));
        QFile kept(victim);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("eigenes Bild"));
        // Nothing else was left in the folder.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
                 1);
    }

    // The first two dialogs are driven by their buttons without exec(); the third is left by the
    // scripted answer -1. JPG was checked there beforehand, yet the format stays 1 and does not
    // become 2, so a checked button takes effect with OK.
    void formatDialogReturnsTheChosenFormat()
    {
        HNXImageFileFormatDialog plain(nullptr);
        QCOMPARE(plain.fileFormat(), 1);
        plain.findChild<QPushButton *>("pushButtonOK")->click();
        QCOMPARE(plain.fileFormat(), 1);
        HNXImageFileFormatDialog bitmap(nullptr);
        bitmap.findChild<QRadioButton *>("radioButtonFormatBMP")->setChecked(true);
        bitmap.findChild<QPushButton *>("pushButtonOK")->click();
        QCOMPARE(bitmap.fileFormat(), 4);
        QCOMPARE(bitmap.result(), int(QDialog::Accepted));
        // Closed without a choice (Escape): the stored format stays.
        ScriptedPrompt prompt;
        prompt.answer("Wählen Sie das Dateiformat für den Bilder-Export", -1);
        HNXImageFileFormatDialog escaped(nullptr);
        escaped.findChild<QRadioButton *>("radioButtonFormatJPG")->setChecked(true);
        QCOMPARE(escaped.exec(), int(QDialog::Rejected));
        QCOMPARE(escaped.fileFormat(), 1);
    }

    void selectorChoosesReports()
    {
        auto w = makeWindow();
        HNXDocument *doc = w->currentDocumentObject();
        // Three open reports and a locked one. The range 6 to 7 must take 006, 006a and 007:
        // sub-numbers go with their number, locked and open reports alike, and 008 lies outside.
        const QList<int> drafts = addReports({"006", "006a", "008"});
        const QList<int> finished = addReports({"007"}, {}, 1);
        // The rows were inserted past the model, so it has to be read again before the dialog
        // works with it.
        doc->modelEntryAll()->select();
        const QString folder = m_tmp.filePath("ziel");
        QVERIFY(QDir().mkpath(folder));

        HNXImageExportSelectorDialog dialog(w.get());
        dialog.setDocument(doc);
        ScriptedPrompt prompt;
        dialog.findChild<QRadioButton *>("rbEntriesByRange")->setChecked(true);
        QCOMPARE(dialog.findChild<QLineEdit *>("leToEntry")->text(), QString("8"));
        dialog.findChild<QLineEdit *>("leFromEntry")->setText("6");
        dialog.findChild<QLineEdit *>("leToEntry")->setText("7");
        prompt.answerFile("Export-Ordner wählen", folder);
        dialog.on_pbOk_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QList<int> expected{drafts.at(0), drafts.at(1), finished.at(0)};
        QList<int> got = dialog.entryIds();
        // Sorted because the order of entryIds() is not what is tested. expected is already
        // ascending: the drafts were added first, and addReports() gives out rising ids.
        std::sort(got.begin(), got.end());
        QCOMPARE(got, expected);
        QCOMPARE(dialog.exportFolder(), folder);
        QCOMPARE(dialog.fileFormat(), 1);
        QCOMPARE(HNXSettingKeys::imageExportPath.toString(), folder);

        dialog.findChild<QRadioButton *>("rbAllLockedEntries")->setChecked(true);
        dialog.on_pbOk_clicked();
        QCOMPARE(dialog.entryIds(), QList<int>{finished.at(0)});

        // Range from above to below takes nothing: a warning, the dialog stays.
        dialog.findChild<QRadioButton *>("rbEntriesByRange")->setChecked(true);
        dialog.findChild<QLineEdit *>("leFromEntry")->setText("9");
        dialog.findChild<QLineEdit *>("leToEntry")->setText("5");
        prompt.clear();
        dialog.on_pbOk_clicked();
        QVERIFY(prompt.sawTexts(QStringList{"Sie haben keinen Bericht ausgewählt."}));

        dialog.on_pbCancel_clicked();
        // Cancel empties the choice although earlier runs of this dialog were accepted. Format 0
        // is none of the formats, so a caller can tell the cancelled dialog.
        QCOMPARE(dialog.categories().size(), 0);
        QCOMPARE(dialog.fileFormat(), 0);
    }
};

HNX_TEST_MAIN(TestPhotoExport)
#include "tst_photoexport.moc"
