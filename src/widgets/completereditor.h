#pragma once

#include <QDialog>
#include <QModelIndex>

class CompleterDelegate;
class CompleterInfo;
class CompleterModel;

namespace Ui
{
class CompleterEditorClass;
}

// "Autovervollständigen bearbeiten": every word list of the interface language in one table;
// the user switches lists on and off and edits their entries. Nothing is written before OK,
// except a reset to the built-in lists, which takes effect at once.
class CompleterEditor : public QDialog
{
    Q_OBJECT

public:
    explicit CompleterEditor(QWidget *parent = nullptr);
    ~CompleterEditor() override;

    CompleterModel *completerModel() const { return m_model; }
    // All lists were reset to the built-in ones (written at once, whatever closes the dialog).
    bool listsWereReset() const { return m_reset; }

public slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();
    void sl_activateFieldsForTable(QModelIndex idx);
    void sl_addItem();
    void sl_deleteItem();
    void sl_deleteAllItems();
    void sl_resetToDefaults();
    void sl_toggleAll();
    void sl_updateButtons();
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void loadLists();
    bool maybeDiscard();
    CompleterInfo *shownList() const;

    Ui::CompleterEditorClass *ui;
    CompleterModel *m_model = nullptr;
    QList<CompleterInfo *> m_infos;
    CompleterDelegate *m_delegate;
    bool m_reset = false;
};
