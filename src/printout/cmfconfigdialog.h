#pragma once

#include <QDialog>

class CMfTextDemo;
class QPushButton;
class QScrollArea;

// "Schriftarten ändern": header, title, body and footer font of the printouts, each on a sample
// line. The fonts reach the print configuration only with OK.
class CMfConfigDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CMfConfigDialog(QWidget *parent);

    CMfTextDemo *headerSample = nullptr;
    CMfTextDemo *titleSample = nullptr;
    CMfTextDemo *bodySample = nullptr;
    CMfTextDemo *footerSample = nullptr;
    // The four samples with their buttons; they scroll where the screen is too small for them.
    QScrollArea *samples = nullptr;

public slots:
    void accept_clicked();
    void default_clicked();
    void header_clicked();
    void title_clicked();
    void contents_clicked();
    void footer_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void chooseFont(CMfTextDemo *sample, const QString &title);
    // Once shown: the dialog as high as its samples need and on the screen.
    void fitSamples();
};
