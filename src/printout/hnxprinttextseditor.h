#pragma once

#include <QDialog>

class HNXPrintTextModel;
class QCloseEvent;
class QPushButton;
class QTableView;
class QToolButton;

// "Drucktexte ändern": edits the print texts of the current language in place. OK stores them,
// Cancel (or closing) returns to the stored texts after asking, the factory button puts the
// defaults back.
class HNXPrintTextsEditor : public QDialog
{
    Q_OBJECT
public:
    explicit HNXPrintTextsEditor(QWidget *parent);
    ~HNXPrintTextsEditor() override;

    bool askDiscard();

    QTableView *tableView = nullptr;

public slots:
    void reject() override;
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();
    void on_pb_factoryDefaults_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void revertToStored();

    HNXPrintTextModel *model = nullptr;
    bool discardConfirmed = false;
    QToolButton *pb_factoryDefaults = nullptr;
    QPushButton *pushButtonOk = nullptr;
    QPushButton *pushButtonCancel = nullptr;
};
