#include "documenttestutil.h"
#include "hnxdocument.h"
#include "hnximagemanagerwidget.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"

#include <QListWidget>
#include <QPainter>

// Working-time recording, the enlarged table dialog and the photo panel it opens, on real
// diaries in temporary folders.

namespace
{
QPixmap picture(const QColor &colour)
{
    QPixmap pixmap(64, 48);
    pixmap.fill(colour);
    return pixmap;
}
} // namespace

class TestHours : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        g_mainWindow = nullptr;
        g_documentModified = false;
        QVERIFY(m_doc.create());
    }

    void cleanup() { QVERIFY(m_doc.close()); }

    void photoPanelShowsOneReportsCategory()
    {
        const int red = m_doc.createImage(picture(Qt::red));
        const int blue = m_doc.createImage(picture(Qt::blue));
        QVERIFY(red > 0 && blue > 0);
        // Two defect photos of report 7 out of order, one of another category, one of report 8.
        QVERIFY(doctest::exec(QString("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, "
                                      "comment, date) VALUES (1, 7, 2, 2, %1, 'Riss', '', '2014-03-01'), "
                                      "(2, 7, 1, 2, %2, 'Fleck', '', '2014-03-01'), "
                                      "(3, 7, 1, 1, %1, 'Rohbau', '', '2014-03-01'), "
                                      "(4, 8, 1, 2, %1, 'anders', '', '2014-03-01')")
                                  .arg(red)
                                  .arg(blue)));
        HNXImageManagerWidget panel(2, nullptr);
        QVERIFY(!panel.isEnabled());
        QCOMPARE(panel.currentEntryId(), 0);
        panel.setEntry(2, 7); // no document yet: nothing changes
        QCOMPARE(panel.currentEntryId(), 0);

        panel.slotDocumentOpened(&m_doc);
        QVERIFY(!panel.isEnabled());
        panel.setEntry(2, 7);
        QVERIFY(panel.isEnabled());
        QCOMPARE(panel.currentEntryId(), 7);
        QCOMPARE(panel.photoModel(), m_doc.modelEntryPhoto2(7));
        auto *list = panel.findChild<QListWidget *>("listWidgetPhotos");
        QVERIFY(list);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QString("Fleck"));
        QCOMPARE(list->item(1)->text(), QString("Riss"));
        QVERIFY(!list->item(0)->icon().isNull());

        for (int none : {0, -3}) {
            panel.setEntry(2, none);
            QCOMPARE(panel.currentEntryId(), 0);
            QVERIFY(!panel.isEnabled());
            QCOMPARE(list->count(), 0);
        }
        panel.setEntry(2, 7);
        panel.slotDocumentOpened(&m_doc);
        QVERIFY(!panel.isEnabled());
        QCOMPARE(list->count(), 0);
    }

    void photoPanelCanBeReplaced()
    {
        struct Other : HNXImageManagerWidget {
            using HNXImageManagerWidget::HNXImageManagerWidget;
        };
        std::unique_ptr<HNXImageManagerWidget> plain(HNXImageManagerWidget::create(2, nullptr));
        QVERIFY(!dynamic_cast<Other *>(plain.get()));
        HNXImageManagerWidget::setCreator([](int category, QWidget *parent) { return new Other(category, parent); });
        std::unique_ptr<HNXImageManagerWidget> other(HNXImageManagerWidget::create(2, nullptr));
        HNXImageManagerWidget::setCreator({});
        QVERIFY(dynamic_cast<Other *>(other.get()));
        QCOMPARE(other->category(), 2);
    }

private:
    HNXDocument m_doc;
};

HNX_TEST_MAIN(TestHours)
#include "tst_hours.moc"
