#pragma once

#include <QDialog>

class HNXDocument;

// "Quelle wählen": addresses from another diary or from an address file. Marks the master data
// changed after a confirmed import.
class HNXImportSelectDialog : public QDialog
{
    Q_OBJECT
public:
    HNXImportSelectDialog(HNXDocument *document, QWidget *parent);

    // The two imports on their own, as the main window's commands run them: the file is asked
    // for, the import dialog runs; true after a confirmed import (the master data are marked).
    static bool importFromDiary(HNXDocument *document, QWidget *parent);
    static bool importFromAddressFile(HNXDocument *document, QWidget *parent);

public slots:
    void btnImportMfoData_clicked();
    void btnImportExternalData_clicked();

private:
    HNXDocument *document;
};
