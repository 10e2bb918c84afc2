/*
 * Puts a dialog around one QTextEdit. The caller passes text, font, colour and scale in through
 * setters and hears of changes through signals, which carry either a single format value or the
 * whole document. The slots take what the controls deliver, and the overridden closeEvent brings
 * closing the window into this class's code, next to the two buttons.
 */
#pragma once

#include <QColor>
#include <QDialog>

#include <functional>

class QComboBox;
class QPushButton;
class QTextCharFormat;
class QTextDocument;
class QTextEdit;

// The small dialog in which a canvas text or own symbol is typed or edited. Every format applies
// to the whole text and is announced, so the caller can follow the latest document.
class HNXTextEditor : public QDialog
{
    Q_OBJECT

public:
    // The values start at 1 and the constructor takes a plain int, so 0 stands for no mode and the
    // compiler does not check what is passed.
    enum Mode { NewText = 1, EditText = 2, NewSymbol = 3 };

    HNXTextEditor(QColor color, int mode, QWidget *parent = nullptr);
    ~HNXTextEditor() override;

    void setText(const QString &text);
    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    void setFontFamily(const QString &family);
    void setFontSize(int size);
    void setColor(const QColor &color);
    // Only stores the factor; text already in the field is not touched and nothing is emitted.
    void setScaleFactor(double factor) { scaleFactor = factor; }

    bool isModified() const { return modified; }
    QTextEdit *textField() const { return textEdit; }

signals:
    void textDocumentChanged(QTextDocument *document);
    void textBold(bool on);
    void textItalic(bool on);
    void textUnderline(bool on);
    // Carries a pointer: a queued connection would copy just that, so the colour must still exist
    // when the receiver runs.
    void colorChanged(QColor *color);
    void fontFamilyChanged(const QString &family);
    void fontSizeChanged(int size);

public slots:
    void slotTextBold(bool checked);
    void slotTextItalic(bool checked);
    void slotTextUnderline(bool checked);
    void slotTextFontFamily(const QString &font);
    void slotTextSize(const QString &textSize);
    void slotTextChanged();
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();
    void on_pushButtonTextColor_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void mergeFormat(const QTextCharFormat &format);
    void applyFont(const std::function<void(QFont &)> &change);
    void applyColor(const QColor &color);
    bool confirmDiscard();

    QComboBox *comboBoxFont = nullptr;
    QComboBox *comboBoxSize = nullptr;
    QPushButton *pushButtonTextBold = nullptr;
    QPushButton *pushButtonTextItalic = nullptr;
    QPushButton *pushButtonTextUnderline = nullptr;
    QPushButton *pushButtonTextColor = nullptr;
    QTextEdit *textEdit = nullptr;
    QPushButton *pushButtonOk = nullptr;
    QPushButton *pushButtonCancel = nullptr;

    QColor color;
    bool modified = false;
    int mode = NewText;
    double scaleFactor = 1.0;
};
