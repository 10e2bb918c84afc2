#pragma once

#include <QDialog>

#include <memory>

namespace Ui
{
class HNXEntrySelectorWidgetClass;
}
class QRadioButton;

// Asks which daily reports a command works on: the current one, all, all finished, all
// drafts, or a range of report numbers. It only returns the choice; the caller finds the
// reports.
class HNXEntrySelectorWidget : public QDialog
{
    Q_OBJECT

public:
    explicit HNXEntrySelectorWidget(bool okOnly, QWidget *parent = nullptr);
    ~HNXEntrySelectorWidget() override;

    int selectionKind() const;
    void setSelectionKind(int kind);
    QString numberFrom() const;
    QString numberTo() const;
    void setNumberFrom(const QString &text);
    void setNumberTo(const QString &text);
    void setInfoText(const QString &text);

    // True when the dialog was closed with "PDF speichern".
    bool pdfRequested = false;

public slots:
    void on_pushButtonCancel_clicked();
    void on_pushButtonOk_clicked();
    void on_pushButtonPrint_clicked();
    void on_pushButtonPDF_clicked();
    void slot_entryNumberEdited();

private:
    QRadioButton *kindButton(int kind) const;

    std::unique_ptr<Ui::HNXEntrySelectorWidgetClass> ui;
};
