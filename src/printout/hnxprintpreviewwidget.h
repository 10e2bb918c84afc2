#pragma once

#include <QStringList>
#include <QWidget>

class HNXPrintPreviewA4PageWidget;
class QLabel;
class QPushButton;
class QScrollArea;

// Content of the main window's dock "Druck-Ansicht": pages through the page recordings of a
// script print run, stopping at the ends. The files belong to the run.
class HNXPrintPreviewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HNXPrintPreviewWidget(QWidget *parent);

    void setPages(const QStringList &pageFiles);
    void showPage(int index);

    QStringList pageFiles;
    int currentPage = -1;
    HNXPrintPreviewA4PageWidget *pageWidget = nullptr;

public slots:
    void on_pushButtonNext_clicked();
    void on_pushButtonPrev_clicked();

private:
    QPushButton *pushButtonPrev = nullptr;
    QPushButton *pushButtonNext = nullptr;
    QLabel *labelPage = nullptr;
    QScrollArea *scrollArea = nullptr;
};
