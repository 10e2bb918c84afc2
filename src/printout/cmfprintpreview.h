#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QScrollArea;

// "Druck-Ansicht": pages through the preview pictures of a printout run, wrapping at the ends.
// Owns the picture files and deletes them when it is destroyed.
class CMfPrintPreview : public QDialog
{
    Q_OBJECT
public:
    CMfPrintPreview(QWidget *parent, const QStringList &pageFiles);
    ~CMfPrintPreview() override;

    void showPage(int index);

    QStringList pageFiles;
    int currentPage = 0;

public slots:
    void next();
    void previous();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QScrollArea *scrollArea = nullptr;
    QLabel *pageLabel = nullptr;
    QPushButton *previousButton = nullptr;
    QPushButton *nextButton = nullptr;
    QPushButton *okButton = nullptr;
};
