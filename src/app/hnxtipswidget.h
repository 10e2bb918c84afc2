#pragma once

#include <QDialog>
#include <QStringList>
#include <QUrl>

class QCheckBox;
class QPushButton;
class QTextBrowser;

// One dialog for two uses: "Tipps und Tricks", which steps through a fixed list of tips across
// program starts, and the welcome page "Starthilfe" with the first steps as links. What the
// links ask of the main window goes out as signals.
class HNXTipsWidget : public QDialog
{
    Q_OBJECT
public:
    HNXTipsWidget(QWidget *parent, bool welcomePage);

    static QStringList tipTexts();
    static QString welcomeText();
    static const char *const VideoCourseAddress;

    QTextBrowser *textBrowser() const { return m_textBrowser; }
    QCheckBox *checkBoxShowTips() const { return m_checkBoxShowTips; }
    QPushButton *pushButtonNext() const { return m_pushButtonNext; }
    int currentIndex() const { return index; }

signals:
    void openSampleProjectRequested();
    void helpRequested(const QString &topic);
    void tipsRequested();

public slots:
    void on_pushButtonNext_clicked();
    void on_pushButtonClose_clicked();
    void on_checkBoxShowTips_stateChanged(int state);
    void slot_anchorClicked(const QUrl &url);

private:
    void showNextPage();

    QTextBrowser *m_textBrowser;
    QCheckBox *m_checkBoxShowTips;
    QPushButton *m_pushButtonNext;
    QPushButton *m_pushButtonClose;
    QStringList texts;
    int index = -1;
    bool welcomePage;
};
