#pragma once

#include <QDialog>
#include <QList>

class HNXDocument;
class HNXMainWindow;
class QRadioButton;

// "Sprachauswahl": the interface language of the program. The choice is stored at once and
// takes effect at the next start; the dialog offers to restart now with the open diary.
class HNXLanguageWidget : public QDialog
{
    Q_OBJECT
public:
    explicit HNXLanguageWidget(QWidget *parent);

    void setDocument(HNXDocument *document) { this->document = document; }
    void setMainWindow(HNXMainWindow *mainWindow) { this->mainWindow = mainWindow; }
    // The radio button of a language code; null for a code the dialog does not offer.
    QRadioButton *button(int code) const;

    // The exit code that makes the program start again.
    static constexpr int RestartExitCode = 1000;

public slots:
    void actionLoad();
    void actionSave();
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();

private:
    struct Choice {
        QRadioButton *button;
        int code;
    };
    QList<Choice> choices;
    HNXDocument *document = nullptr;
    HNXMainWindow *mainWindow = nullptr;
    int loadedLanguage = 0;
    int savedLanguage = -1;
};
