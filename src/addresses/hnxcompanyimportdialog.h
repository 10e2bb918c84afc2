#pragma once

#include "hnxaddresstext.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class HNXDocument;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;
class HNXCompanyImportPreviewModel;

// First step of the address import from a delimited text file: reads the file (first in the
// system's encoding, then in the one of the origin the user picks), splits it with the chosen
// separator and previews every record. "Weiter" goes on to the field assignment; nothing is
// written here.
class HNXCompanyImportDialog : public QDialog
{
    Q_OBJECT
public:
    HNXCompanyImportDialog(HNXDocument *document, const QString &fileName, QWidget *parent);

    // The file decoded by the named codec (a byte-order mark wins), with CR LF, lone CR and LF all
    // ending lines, ending with a line feed; empty when it cannot be read or is refused (see
    // fileProblem).
    static QString readFile(const QString &fileName, const QByteArray &codecName);
    // Why a file is not read, told to the user; empty when it may be. Only a regular file is read
    // (a device or a pipe would never end), and one no larger than MaxFileBytes: the file is held
    // as text and as records for the preview, several times its size.
    static QString fileProblem(const QString &fileName);
    static constexpr qint64 MaxFileBytes = 32 * 1000 * 1000;
    static QString normaliseLineEnds(const QString &text);
    // Records and fields; quotes enclose separators, line breaks and doubled quotes.
    // unclosedQuote tells when the text ended inside quotes (that record is dropped).
    static QList<QStringList> splitRecords(const QString &text, QChar separator, bool *unclosedQuote = nullptr);

    // The file's text with the separator chosen, as the field assignment gets it.
    const HNXAddressText &addressText() const { return m_layout; }
    // Every record of the file with the separator chosen.
    QList<QStringList> records() const { return m_layout.records(); }
    // The columns shown and handed to the field assignment: the widest record's field count, at
    // most MaxColumns.
    int columnCount() const { return m_columnCount; }
    // The field assignment offers one choice box per file column; a file with more columns
    // (mostly one split with the wrong separator) is told and cut to these.
    static constexpr int MaxColumns = 256;
    QChar separator() const { return m_separator; }
    QByteArray codecName() const { return m_codecName; }

public slots:
    void slot_rbComma_clicked();
    void slot_rbSemicolon_clicked();
    void slot_rbTabStop_clicked();
    void slot_rbOther_clicked();
    void slot_leSeparator_changed(const QString &separator);
    void slot_cbxCodec_changed(int index);
    // The user picked an origin in the list, perhaps the one already shown.
    void slot_cbxCodec_activated(int index);
    void slot_pbNext_clicked();
    void slot_pbCancel_clicked();

private:
    // The text with its line ends made plain, the characters before `from` dropped; written over
    // the text itself.
    static QString normalisedInPlace(QString &text, int from);
    void setupUi();
    void fillPreview();
    void refreshPreview();
    // Splits the text again and tells the user about an unclosed quote or an empty result.
    void splitText();

    HNXDocument *document;
    QString fileName;
    QChar m_separator = QLatin1Char(',');
    QByteArray m_codecName;
    QString text;
    HNXAddressText m_layout;
    int m_columnCount = 0;

    QLabel *lblCaption = nullptr;
    QSpinBox *spinBoxFirstRow = nullptr;
    QRadioButton *rbComma = nullptr;
    QRadioButton *rbTabStop = nullptr;
    QRadioButton *rbSemicolon = nullptr;
    QRadioButton *rbOther = nullptr;
    QLineEdit *leSeparator = nullptr;
    QComboBox *cbxCodec = nullptr;
    QLabel *lblDataPreview = nullptr;
    QTableView *tableWidgetPreview = nullptr;
    HNXCompanyImportPreviewModel *previewModel = nullptr;
    QPushButton *pbNext = nullptr;
    QPushButton *pbCancel = nullptr;
};
