#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui
{
class HNXSearchWidgetClass;
}
class HNXAllEntryTableModel;
class HNXDocument;
class QTreeWidget;
class QTreeWidgetItem;

// The full-text search dock: searches every daily report of the open diary for a text and
// lists the hits per report and section.
class HNXSearchWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HNXSearchWidget(QWidget *parent = nullptr);
    ~HNXSearchWidget() override;

    QTreeWidget *resultTree() const;

signals:
    void entryClicked(int entry_id, QString searchText, bool caseSensitive, bool wholeWord);

public slots:
    void slotDocumentOpened(HNXDocument *document);
    void slotDocumentClosed(HNXDocument *document);
    void on_treeWidgetResult_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_treeWidgetResult_itemClicked(QTreeWidgetItem *item, int column);
    void on_pushButtonSearch_clicked();

private:
    void runSearch(HNXAllEntryTableModel *model);

    std::unique_ptr<Ui::HNXSearchWidgetClass> ui;
    HNXDocument *document = nullptr;
};
