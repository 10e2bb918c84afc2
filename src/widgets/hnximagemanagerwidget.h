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
    int photoCount() const;

public slots:
    virtual void slotDocumentOpened(HNXDocument *document);
    virtual void setEntry(int category, int entryId);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fill();

    int m_category;
    int m_entryId = 0;
    HNXDocument *m_document = nullptr;
    HNXSqlTableModel *m_model = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_close = nullptr;
};
