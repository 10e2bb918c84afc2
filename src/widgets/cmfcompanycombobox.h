#pragma once

#include <QComboBox>

class HNXDocument;

// Cell editor of columns that refer to a person or company of the address lists. Item 0,
// "Neu...", opens the person/company dialog; the new row is stored at once and selected.
class CMfCompanyComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CMfCompanyComboBox(QWidget *parent = nullptr);

    HNXDocument *document = nullptr;
    int kind = 0;
    // True while the person and company dialog of "Neu..." is open.
    bool isAddingAddress() const { return m_addingAddress; }

signals:
    void clear();

public slots:
    void slot_selectedCompanyChanged(int index);
    void slot_selectedPersonChanged(int index);
    void slot_selectedEntryChanged(int index);

protected:
    void showEvent(QShowEvent *event) override;

public:
    void showPopup() override;

private:
    enum class NewRow { Company, Person, Either };
    bool m_addingAddress = false;
    void choose(int index, NewRow what);
    void addRow(int list, int itemIndex, const QString &text, const QString &company, const QString &name,
                const QString &type);
};
