#pragma once

#include <QDialog>

#include <functional>

class HNXDocument;
class HNXSqlTableModel;
class QListWidget;
class QPushButton;

// The photos of one category of one daily report, shown read-only with their thumbnails and
// captions. The photo manager proper (adding, editing, sketches) belongs to the photo
// subsystem, which can take this class's place through setCreator().
class HNXImageManagerWidget : public QDialog
{
    Q_OBJECT
public:
    using Creator = std::function<HNXImageManagerWidget *(int category, QWidget *parent)>;

    HNXImageManagerWidget(int category, QWidget *parent);

    // The photo manager that callers below the photo subsystem should use.
    static HNXImageManagerWidget *create(int category, QWidget *parent);
    static void setCreator(const Creator &creator);

    int category() const { return m_category; }
    // entry.id of the report whose photos are shown; 0 when none.
    int currentEntryId() const { return m_entryId; }
    HNXSqlTableModel *photoModel() const { return m_model; }
    virtual int photoCount() const;
    // The photo model of a category of one report; null for an unknown category.
    static HNXSqlTableModel *photoModelOf(HNXDocument *document, int category, int entryId);

public slots:
    virtual void slotDocumentOpened(HNXDocument *document);
    virtual void slotDocumentClosed(HNXDocument *document);
    virtual void setEntry(int category, int entryId);
    // Follows the report editor's current row of the report list; -1 shows no report.
    virtual void slot_entryWidget_currentRowChanged(int row);
    // The row to select when the dialog is next shown; -1 none.
    virtual void setSelectedRow(int row);

protected:
    struct Bare {
    };
    // For a photo manager that builds a form of its own instead of the thumbnail list.
    HNXImageManagerWidget(int category, QWidget *parent, Bare);

    void showEvent(QShowEvent *event) override;
    HNXDocument *document() const { return m_document; }

    int m_category;
    int m_entryId = 0;
    HNXDocument *m_document = nullptr;
    HNXSqlTableModel *m_model = nullptr;

private:
    void fill();

    QListWidget *m_list = nullptr;
    QPushButton *m_close = nullptr;
};
