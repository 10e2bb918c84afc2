// The tools of the report form, driven end to end through the main window: each button opens the
// dialog of its subsystem for the report shown, and what the dialog stores arrives in the diary.
#include "cmfmangellistedialog.h"
#include "hnxdocument.h"
#include "hnxentrywidget.h"
#include "hnximageeditorgraphicsview.h"
#include "hnximageeditorwidget.h"
#include "hnximagemanagerwidget.h"
#include "hnxmainwindow.h"
#include "hnxphotomanagerwidget.h"
#include "hnxsketchtoolkind.h"
#include "hnxsqltablemodel.h"
#include "hnxtableview.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"

#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTimer>

#include <functional>
#include <memory>

namespace
{
// Works through the modal windows that open one after another (also nested ones): each step gets the
// next new modal window. A step that opens a further modal window must do so queued, so that this
// driver's timer can run again inside the new event loop.
class ModalScript : public QObject
{
public:
    using Step = std::function<void(QWidget *)>;
    // Polling begins with construction, so the script must exist before the click that opens the
    // first window. From then on the timer fires in whichever event loop is running, including the
    // one a modal dialog starts.
    explicit ModalScript(QList<Step> steps) : m_steps(std::move(steps))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
        m_timer.start(10);
    }
    int done() const { return m_done; }

private:
    // Matches steps to windows purely by order: the first new modal window gets step 0, the next
    // one step 1. A step therefore has to check for itself that it got the expected kind of
    // window.
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // Nothing happens while no modal window is open, while the window already handled is still
        // the active one, or once the steps are used up. The last case matters with nested
        // windows: when the photo editor closes, the panel below becomes active again and differs
        // from m_last, but with 2 of 2 steps spent it is left alone.
        if (!modal || modal == m_last || m_done >= m_steps.size())
            return;
        m_last = modal;
        // The counter goes up before the step runs, so done() tells how many steps have begun, and
        // a step that leaves early through a failed QVERIFY counts too. The tests therefore also
        // compare the values their steps captured.
        m_steps.at(m_done++)(modal);
    }
    QList<Step> m_steps;
    QTimer m_timer;
    // Used only for comparing addresses and never dereferenced, so the window may be destroyed in
    // the meantime.
    QWidget *m_last = nullptr;
    int m_done = 0;
};

// Gives viewport coordinates under the view's current scale and scroll position. Call it after the
// view has been positioned, and send the click to viewport(), not to the view itself.
QPoint at(HNXImageEditorWidget *e, const QPointF &scenePoint)
{
    return e->view()->mapFromScene(scenePoint);
}

// A red line drawn across the picture with the line tool, then OK.
void drawLineAndConfirm(HNXImageEditorWidget *e, const QSize &size)
{
    // The view needs its real geometry before scene points can be mapped to pixels, hence the wait
    // for exposure and the short spell of event processing after it.
    QVERIFY(QTest::qWaitForWindowExposed(e));
    QTest::qWait(20);
    // At scale 1 one scene unit is one pixel. For a 320 x 200 canvas the view is centred on (160,
    // 100) and the line runs from (10, 10) to (310, 190).
    e->view()->resetTransform();
    e->view()->centerOn(size.width() / 2.0, size.height() / 2.0);
    e->armTool(SketchToolKind::Line);
    // The line is made with two separate clicks, one for each end, not with a drag.
    QTest::mouseClick(e->view()->viewport(), Qt::LeftButton, Qt::NoModifier, at(e, {10, 10}));
    QTest::mouseClick(e->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      at(e, {size.width() - 10.0, size.height() - 10.0}));
    e->on_pushButtonOk_clicked();
}

} // namespace

// The tests share one pattern: build the ModalScript, click a button of the report form, wait for
// done() and then compare what the steps captured. The steps capture locals by reference, so
// checks on the results stay in the test body, where a failed macro ends the test and not just the
// lambda.
class TestEditorTools : public HNXWindowTestCase
{
    Q_OBJECT

    std::unique_ptr<HNXMainWindow> &window = w;
    // Both pointers are borrowed from the main window and fetched again in setUp; nothing here
    // deletes them.
    HNXEntryWidget *editor = nullptr;
    HNXDocument *document = nullptr;

    // Returns null if the form has no button of that object name.
    QPushButton *button(const char *name) const { return editor->findChild<QPushButton *>(QLatin1String(name)); }

    // Picks the model for the entry shown at the time of the call. Any category other than 1 or 2
    // ends up with the third model.
    HNXSqlTableModel *photoModel(int category) const
    {
        const int id = editor->currentEntryId();
        return category == 1   ? document->modelEntryPhoto1(id)
               : category == 2 ? document->modelEntryPhoto2(id)
                               : document->modelEntryPhoto3(id);
    }

    QString scalar(const QString &sql) const
    {
        QSqlQuery query(HNXDocument::database());
        if (!query.exec(sql) || !query.next())
            return QStringLiteral("<none>");
        return query.value(0).toString();
    }

protected:
    void setUp() override
    {
        QVERIFY(showWindow());
        editor = window->findChild<HNXEntryWidget *>(QStringLiteral("widgetEntry"));
        document = window->currentDocumentObject();
        // A positive entry id is required because the photo models and the SQL checks are keyed by
        // it.
        QVERIFY(editor && document && editor->currentEntryId() > 0);
    }

private slots:
    void sketchButtonOpensThePanelOnTheNewSketch_data()
    {
        // The category serves three purposes: it is the suffix of the button name, the choice of
        // photo model and the value expected in entry_photo.type. Row "defects" thus clicks
        // pushButtonSketch2 and expects type 2.
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("panelTitle");
        QTest::newRow("progress") << 1 << "Bilder Leistungsstand";
        QTest::newRow("defects") << 2 << "Bilder Mängel";
        QTest::newRow("obstructions") << 3 << "Bilder Behinderungen";
    }

    void sketchButtonOpensThePanelOnTheNewSketch()
    {
        QFETCH(int, category);
        QFETCH(QString, panelTitle);
        // The canvas size has to be in the settings before the click, since the editor's
        // background is expected to come up at 320 x 200.
        QSettings().setValue(QStringLiteral("sketch/width"), 320);
        QSettings().setValue(QStringLiteral("sketch/height"), 200);
        ScriptedPrompt prompt;
        // the editor names the Windows fonts it was drawn for; here they are stood in for
        prompt.tolerate(QStringLiteral("Fehlende Schriften im"));

        // The starting values are ones the later checks reject, so a step that never ran cannot
        // pass unnoticed.
        QSize canvas;
        bool canvasWhite = false;
        int newImageId = -1;
        QString shownPanel;
        int selectedImageId = -1;
        ModalScript script(
            {[&](QWidget *w) {
                 auto *e = qobject_cast<HNXImageEditorWidget *>(w);
                 QVERIFY(e);
                 // Taken before the line is drawn, so that the blank canvas is what gets checked,
                 // at one point near each of two opposite corners.
                 const QImage background = e->backgroundPicture().toImage();
                 canvas = background.size();
                 canvasWhite = background.pixelColor(5, 5) == QColor(Qt::white) &&
                               background.pixelColor(300, 190) == QColor(Qt::white);
                 drawLineAndConfirm(e, canvas);
                 // The id is read only after OK, when the sketch has been confirmed.
                 newImageId = e->newImageId();
             },
             [&](QWidget *w) {
                 auto *panel = qobject_cast<HNXPhotoManagerWidget *>(w);
                 QVERIFY(panel);
                 shownPanel = panel->windowTitle();
                 // The selected row is translated into an image id through the model of the same
                 // category. With no current row the id stays -1 and the comparison below fails.
                 const QModelIndex current = panel->tableView()->currentIndex();
                 if (current.isValid())
                     selectedImageId =
                         photoModel(category)->value(current.row(), "photo_image_id", Qt::EditRole).toInt();
                 panel->reject();
             }});
        // Kept in a local variable so that the pointer from constData() stays valid for the
        // lookup.
        const QByteArray name = "pushButtonSketch" + QByteArray::number(category);
        QTest::mouseClick(button(name.constData()), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(script.done(), 2, hnxtest::hangGuard());

        QCOMPARE(canvas, QSize(320, 200));
        QVERIFY(canvasWhite);
        // Must come before the comparison of the two ids, as both start at -1 and would otherwise
        // match without any sketch.
        QVERIFY(newImageId > 0);
        QCOMPARE(shownPanel, panelTitle);
        QCOMPARE(selectedImageId, newImageId);
        QCOMPARE(scalar(QStringLiteral("SELECT type FROM entry_photo WHERE photo_image_id = %1 AND entry_id = %2")
                            .arg(newImageId)
                            .arg(editor->currentEntryId())),
                 QString::number(category));
        QImage stored;
        QVERIFY(stored.loadFromData(document->imageData(newImageId)));
        QCOMPARE(stored.size(), QSize(320, 200));
        // The drawn line is in the stored picture (thin on a small canvas, so counted as any ink).
        int ink = 0;
        // Pure red has a qGray value of 87 and white has 255, so the limit of 200 also counts
        // pixels lightened by smoothing. The line spans about 300 columns, and 150 hits is half of
        // that.
        for (int r = 0; r < stored.height(); ++r)
            for (int c = 0; c < stored.width(); ++c)
                ink += qGray(stored.pixel(c, r)) < 200 ? 1 : 0;
        QVERIFY2(ink > 150, qPrintable(QString::number(ink)));
    }

    void cancelledSketchStoresNothing()
    {
        ScriptedPrompt prompt;
        // the editor names the Windows fonts it was drawn for; here they are stood in for
        prompt.tolerate(QStringLiteral("Fehlende Schriften im"));
        // Counts the whole table, so a row added to any entry would be noticed.
        const QString before = scalar(QStringLiteral("SELECT count(*) FROM entry_photo"));
        ModalScript script({[](QWidget *w) {
            auto *e = qobject_cast<HNXImageEditorWidget *>(w);
            QVERIFY(e);
            e->on_pushButtonCancel_clicked();
        }});
        QTest::mouseClick(button("pushButtonSketch1"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(script.done(), 1, hnxtest::hangGuard());
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM entry_photo")), before);
        // Cancelling must also not lead on to the photo panel, which follows a confirmed sketch.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void photoPanelEditsThePictureInPlace()
    {
        ScriptedPrompt prompt;
        // the editor names the Windows fonts it was drawn for; here they are stood in for
        prompt.tolerate(QStringLiteral("Fehlende Schriften im"));
        QTemporaryDir folder;
        QImage picture(240, 160, QImage::Format_RGB32);
        // An all-white picture holds no red, so red found later can only come from the drawn line.
        picture.fill(Qt::white);
        const QString file = folder.filePath(QStringLiteral("baustelle.png"));
        QVERIFY(picture.save(file));

        int imageId = -1;
        int redAfter = -1;
        ModalScript script({[&](QWidget *w) {
                                auto *panel = qobject_cast<HNXPhotoManagerWidget *>(w);
                                QVERIFY(panel);
                                QCOMPARE(panel->addPhotoFiles({file}, {QStringLiteral("Ansicht")}), 1);
                                panel->tableView()->setCurrentIndex(panel->tableView()->model()->index(0, 0));
                                // The preview is waited for because its id may still be -1 right
                                // after the row is selected; that id is what the second step uses
                                // to read the picture.
                                QTRY_VERIFY_WITH_TIMEOUT(panel->previewImageId() != -1, hnxtest::hangGuard());
                                imageId = panel->previewImageId();
                                auto *edit =
                                    panel->findChild<QPushButton *>(QStringLiteral("pushButtonStartPhotoEditor"));
                                QVERIFY(edit && edit->isVisible());
                                // The click runs once this step has returned. Passing the button
                                // as context drops the call if the button is destroyed first.
                                QTimer::singleShot(0, edit, &QPushButton::click);
                            },
                            [&](QWidget *w) {
                                auto *e = qobject_cast<HNXImageEditorWidget *>(w);
                                QVERIFY(e);
                                // The picture as the diary holds it (photos are scaled when added).
                                QImage before;
                                before.loadFromData(document->imageData(imageId));
                                QCOMPARE(e->backgroundPicture().size(), before.size());
                                QCOMPARE(hnxtest::countRed(before), 0);
                                // The line is laid out from the stored size, not from 240 x 160,
                                // so that its end stays inside the picture after scaling.
                                drawLineAndConfirm(e, before.size());
                                QImage stored;
                                QVERIFY(stored.loadFromData(document->imageData(imageId)));
                                redAfter = hnxtest::countRed(stored);
                                // The panel is still open beneath the editor. The queued call
                                // rejects whichever dialog is the active modal one by then, and
                                // does nothing if there is none.
                                QTimer::singleShot(0, [] {
                                    if (auto *panel = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                                        panel->reject();
                                });
                            }});
        QTest::mouseClick(button("pushButtonPhotos1"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(script.done(), 2, hnxtest::hangGuard());
        // done() already reads 2 while the panel is still waiting to be closed, so its closing
        // needs a wait of its own.
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), hnxtest::hangGuard());
        QVERIFY(imageId > 0);
        QVERIFY2(redAfter > 50, qPrintable(QString::number(redAfter)));
        // The drawing goes into the picture only after the user was told it cannot be undone.
        QVERIFY(prompt.saw(QStringLiteral("Ihre Änderungen werden jetzt in das Bild übernommen.")));
        // Drawing replaces the picture of the same row; no further photo appears.
        QCOMPARE(
            scalar(
                QStringLiteral("SELECT count(*) FROM entry_photo WHERE entry_id = %1").arg(editor->currentEntryId())),
            QStringLiteral("1"));
    }

    void listButtonsOpenTheirList_data()
    {
        // All ten buttons open the same dialog class, so the window title is what tells the lists
        // apart.
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("title");
        QTest::newRow("defects") << "pbPrintDfcyList"
                                 << "Mängelliste drucken";
        QTest::newRow("obstructions") << "pbPrintObstructionList"
                                      << "Liste der Behinderungen drucken";
        QTest::newRow("delays") << "pbPrintDelayList"
                                << "Liste der Verzüge drucken";
        QTest::newRow("directives") << "pbPrintDirectiveList"
                                    << "Liste der Weisungen drucken";
        QTest::newRow("services") << "pbPrintAuxiliaryServiceList"
                                  << "Liste der Zusatzleistungen drucken";
        QTest::newRow("materials") << "pbPrintMaterialList"
                                   << "Liste der Baustoffe drucken";
        QTest::newRow("measures") << "pbPrintMeasureList"
                                  << "Liste der wichtigen Baumaßnahmen drucken";
        QTest::newRow("deliveries") << "pbPrintDeliveryList"
                                    << "Liste der Pläne und Dokumente drucken";
        QTest::newRow("hours") << "pbPrintTimeRecording"
                               << "Baubesetzung und Stundenlisten";
        QTest::newRow("equipment") << "pbPrintEquipmentList"
                                   << "Geräteeinsatz";
    }

    void listButtonsOpenTheirList()
    {
        QFETCH(QString, buttonName);
        QFETCH(QString, title);
        ScriptedPrompt prompt;
        QString shown;
        ModalScript script({[&](QWidget *w) {
            auto *dialog = qobject_cast<CMfMangelListeDialog *>(w);
            QVERIFY(dialog);
            shown = dialog->windowTitle();
            dialog->reject();
        }});
        QPushButton *b = button(buttonName.toLatin1().constData());
        // A click on a disabled button has no effect, and the test would then sit out the whole
        // timeout; this check fails at once instead.
        QVERIFY(b && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(script.done(), 1, hnxtest::hangGuard());
        QCOMPARE(shown, title);
        // No message is tolerated here, unlike in the sketch and photo tests: a list has to open
        // without any prompt.
        QVERIFY(prompt.messages().isEmpty());
    }
};

// The test class with its Q_OBJECT macro is defined in this source file, so the generated moc code
// has to be included below it.
HNX_TEST_MAIN(TestEditorTools)
#include "tst_editortools.moc"
