/*
 * Drives the tips dialog and the welcome page, both an HNXTipsWidget told apart by the second
 * constructor argument, and their wiring in the main window. The tests store an index or click a
 * control, then compare what the widget shows with what it wrote to the settings. Building the
 * tips dialog already moves the stored index on, so a starting value has to be in the settings
 * before the constructor runs. The stored index counts from 0, the shown number from 1.
 */
#include "hnxhelpwindow.h"
#include "hnxmainwindow.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxtest.h"
#include "hnxtestcase.h"
#include "hnxtipswidget.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>

#include <memory>

namespace
{
// The bold number at the head of the tip the dialog shows.
int shownTipNumber(HNXTipsWidget &dialog)
{
    // The number is read from the rendered text, so a text starting with "Nr. 7:" gives 7. Any
    // other start gives -1, which is no tip number and fails the comparisons made with it.
    const QString text = dialog.textBrowser()->toPlainText();
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^Nr\\. (\\d+):")).match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

int linkCount(HNXTipsWidget &dialog)
{
    // toHtml() is the HTML Qt writes from the loaded document, so the count covers the links the
    // browser really holds.
    return dialog.textBrowser()->toHtml().count(QStringLiteral("<a href="));
}
} // namespace

class TestTips : public HNXTestCase
{
    Q_OBJECT

protected:
    // The texts compared in these tests are German. The default locale is process-wide, and
    // welcomePageLinks ends with an English one.
    void setUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

private slots:
    void twentyOneNumberedTips()
    {
        // Index i carries number i + 1, the offset the other tests count on.
        const QStringList tips = HNXTipsWidget::tipTexts();
        QCOMPARE(tips.size(), 21);
        for (int i = 0; i < tips.size(); ++i)
            QVERIFY(tips.at(i).startsWith(
                QStringLiteral("<span style=\" font-weight:600;\">Nr. %1:</span><br />").arg(i + 1)));
    }

    // Every start moves on by one tip; an index outside the list starts again at tip 1.
    void rotationAtStart_data()
    {
        // The stored index and the number shown after it: 5 moves on to index 6, which is tip 7,
        // while 20 would move to 21, past the last index, and falls back to tip 1.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("fresh") << QVariant() << 1;
        QTest::newRow("-1") << QVariant(-1) << 1;
        QTest::newRow("5") << QVariant(5) << 7;
        QTest::newRow("last") << QVariant(20) << 1;
        QTest::newRow("beyond") << QVariant(99) << 1;
        QTest::newRow("negative") << QVariant(-7) << 1;
        // QVariant turns this text into 0, which as a real index would lead to tip 2; tip 1 shows
        // that it is treated as no index at all.
        QTest::newRow("text") << QVariant(QStringLiteral("viele")) << 1;
    }
    void rotationAtStart()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, shown);
        // The invalid variant of the "fresh" row leaves the key unwritten.
        if (stored.isValid())
            QSettings().setValue(QStringLiteral("tips/lastShownTip"), stored);
        HNXTipsWidget dialog(nullptr, false);
        QCOMPARE(shownTipNumber(dialog), shown);
        // The dialog stores the index it shows as soon as it is built, not when it closes.
        QCOMPARE(HNXSettingKeys::lastShownTip.toInt(), shown - 1);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Tipps und Tricks"));
    }

    void nextTipWrapsAround()
    {
        // Building the dialog moves 18 to 19, shown as tip 20. The first click reaches the last
        // index 20, tip 21, and the second wraps to index 0, tip 1.
        HNXSettingKeys::lastShownTip.setValue(18);
        HNXTipsWidget dialog(nullptr, false);
        QCOMPARE(shownTipNumber(dialog), 20);
        QTest::mouseClick(dialog.pushButtonNext(), Qt::LeftButton);
        QCOMPARE(shownTipNumber(dialog), 21);
        QCOMPARE(HNXSettingKeys::lastShownTip.toInt(), 20);
        QTest::mouseClick(dialog.pushButtonNext(), Qt::LeftButton);
        QCOMPARE(shownTipNumber(dialog), 1);
        QCOMPARE(HNXSettingKeys::lastShownTip.toInt(), 0);
    }

    // The check box of each use writes its own setting at every change.
    void showAtStartCheckBox_data()
    {
        QTest::addColumn<bool>("welcome");
        QTest::addColumn<QString>("key");
        QTest::newRow("tips") << false << QStringLiteral("tips/showTipsOnStart");
        QTest::newRow("welcome") << true << QStringLiteral("tips/showWelcomePageOnStart");
    }
    void showAtStartCheckBox()
    {
        QFETCH(bool, welcome);
        QFETCH(QString, key);
        {
            // Three clicks leave the box checked, and the scope destroys this dialog, so the
            // second one can know that state only from the settings.
            HNXTipsWidget dialog(nullptr, welcome);
            QVERIFY(!dialog.checkBoxShowTips()->isChecked());
            dialog.checkBoxShowTips()->click();
            QCOMPARE(QSettings().value(key).toBool(), true);
            dialog.checkBoxShowTips()->click();
            QCOMPARE(QSettings().value(key).toBool(), false);
            dialog.checkBoxShowTips()->click();
        }
        HNXTipsWidget again(nullptr, welcome);
        QVERIFY(again.checkBoxShowTips()->isChecked());
        const QString other = welcome ? "tips/showTipsOnStart" : "tips/showWelcomePageOnStart";
        QVERIFY(!QSettings().contains(other));
    }

    void welcomePageLinks()
    {
        // Collects what the page hands to the desktop, so the video link can be checked by its
        // host.
        RecordingDesktop desktop;
        HNXTipsWidget page(nullptr, true);
        QCOMPARE(page.windowTitle(), QStringLiteral("Starthilfe"));
        QCOMPARE(page.pushButtonNext()->text(), QStringLiteral("Tipps anzeigen"));
        QCOMPARE(linkCount(page), 4);
        QVERIFY(page.textBrowser()->toPlainText().startsWith(QStringLiteral("Willkommen!")));
        // The welcome page must leave the tip rotation alone, although it is the same widget
        // class.
        QVERIFY(!QSettings().contains(QStringLiteral("tips/lastShownTip")));

        QSignalSpy sample(&page, &HNXTipsWidget::openSampleProjectRequested);
        QSignalSpy help(&page, &HNXTipsWidget::helpRequested);
        QSignalSpy tips(&page, &HNXTipsWidget::tipsRequested);
        page.show();
        page.slot_anchorClicked(QUrl(QStringLiteral("startHelp")));
        QCOMPARE(help.size(), 1);
        QCOMPARE(help.at(0).at(0).toString(), QStringLiteral("/Kurzlehrgang.htm"));
        QVERIFY(!page.isVisible()); // the course is read in the help window
        page.show();
        page.slot_anchorClicked(QUrl(QStringLiteral("startYouTube")));
        QCOMPARE(desktop.requests.size(), 1);
        QCOMPARE(desktop.requests.at(0).url.host(), QStringLiteral("www.youtube.com"));
        // An unknown link leaves the page open, as the video link before it did. The sample
        // project link then hides it without another show() in between.
        page.slot_anchorClicked(QUrl(QStringLiteral("elsewhere")));
        QVERIFY(page.isVisible());
        page.slot_anchorClicked(QUrl(QStringLiteral("openDemoProject")));
        QCOMPARE(sample.size(), 1);
        QVERIFY(!page.isVisible());
        page.show();
        page.slot_anchorClicked(QUrl(QStringLiteral("startProgram")));
        QVERIFY(!page.isVisible());
        page.show();
        QTest::mouseClick(page.pushButtonNext(), Qt::LeftButton);
        QVERIFY(!page.isVisible());
        QCOMPARE(tips.size(), 1);

        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        HNXTipsWidget english(nullptr, true);
        QCOMPARE(linkCount(english), 3);
    }

    // The Help menu shows the dialogs the window built at start; the welcome page's links reach
    // the window's help and its tips dialog.
    void mainWindowWiring()
    {
        // The window's constructor builds the tips dialog and so moves index 3 to 4. Opening it
        // from the menu does not move on again, hence tip 5 at the end.
        HNXSettingKeys::lastShownTip.setValue(3);
        auto w = std::make_unique<HNXMainWindow>();
        g_mainWindow = w.get();
        QCOMPARE(HNXSettingKeys::lastShownTip.toInt(), 4);
        QStringList shown;
        auto closeModal = [&shown] {
            QWidget *modal = QApplication::activeModalWidget();
            shown << (modal ? modal->windowTitle() : QString());
            if (modal)
                modal->close();
        };
        // trigger() returns only after the modal dialog has closed, so the closing call is queued
        // first and runs inside the dialog's own event loop.
        QTimer::singleShot(0, closeModal);
        w->findChild<QAction *>(QStringLiteral("actionHelpHints"))->trigger();
        QTimer::singleShot(0, closeModal);
        w->findChild<QAction *>(QStringLiteral("actionShowWelcomePage"))->trigger();
        QCOMPARE(shown, (QStringList{"Tipps und Tricks", "Starthilfe"}));
        QCOMPARE(shownTipNumber(*w->tipsDialog()), 5);

        w->welcomePageDialog()->slot_anchorClicked(QUrl(QStringLiteral("startHelp")));
        QVERIFY(w->helpWindowObject());
        QCOMPARE(w->helpWindowObject()->property("visible").toBool(), true);
        // The window is destroyed when this function ends, so the global pointer is cleared before
        // that.
        g_mainWindow = nullptr;
    }
};

HNX_TEST_MAIN(TestTips)
#include "tst_tips.moc"
