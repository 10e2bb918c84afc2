/*
 * Declares the dialog that gathers the settings for a photo export over several reports. A caller
 * sets the document, runs the dialog and, once it is accepted, reads the getters, whose fields are
 * filled when OK is pressed, the folder possibly earlier.
 */
#pragma once

#include <QBitArray>
#include <QDialog>
#include <QList>

class HNXDocument;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// "Bilder Export": which reports, which photo categories, which file format and which folder
// the main window's export over many reports writes.
class HNXImageExportSelectorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HNXImageExportSelectorDialog(QWidget *parent);
    ~HNXImageExportSelectorDialog() override;

    // The pointer is stored without taking ownership, so the document must outlive its use here.
    void setDocument(HNXDocument *document) { m_document = document; }
    QList<int> entryIds() const { return m_entryIds; }
    // Bit i: photo category i + 1.
    QBitArray categories() const { return m_categories; }
    QString exportFolder() const { return m_exportFolder; }
    int fileFormat() const { return m_fileFormat; }

public slots:
    void on_pbOk_clicked();
    void on_pbCancel_clicked();
    void on_pbExportFolder_clicked();
    void slotEntriesByRangeToggled(bool checked);

private:
    // Number 1 to 5 of the checked report choice, -1 for none.
    int selectionKind() const;
    int rangeFrom() const;
    int rangeTo() const;
    void collectEntryIds();
    void collectCategories();
    void collectFileFormat();

    HNXDocument *m_document = nullptr;
    QList<int> m_entryIds;
    QBitArray m_categories;
    QString m_exportFolder;
    // 0 until OK has gone through, and again after Cancel.
    int m_fileFormat = 0;

    QRadioButton *rbAllEntries = nullptr;
    QRadioButton *rbAllLockedEntries = nullptr;
    QRadioButton *rbAllDraftEntries = nullptr;
    QRadioButton *rbActualEntry = nullptr;
    QRadioButton *rbEntriesByRange = nullptr;
    QLineEdit *leFromEntry = nullptr;
    QLineEdit *leToEntry = nullptr;
    // In category order: index 0 belongs to category 1.
    QList<QCheckBox *> categoryBoxes;
    QRadioButton *rbFormatPNG = nullptr;
    QRadioButton *rbFormatJPG = nullptr;
    QRadioButton *rbFormatTIF = nullptr;
    QRadioButton *rbFormatBMP = nullptr;
};
