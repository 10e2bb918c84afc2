#pragma once

#include <QDir>
#include <QFileDialog>
#include <QString>
#include <QStringList>

class QWidget;

// File and folder dialogs that start where the user last worked: each purpose remembers its
// folder under the settings group "fileDialogPaths". Any other purpose (the callers use 0) starts
// in the default folder and remembers nothing.
namespace FileDialogPurpose
{
enum : int {
    None = 0,
    DBOpenPath = 1,             // diaries to open
    DBSavePath = 2,             // diaries to save; folder choices of synchronisation and exchange
    DocumentAddPath = 3,        // documents for an attachment field
    ImportExportPath = 4,       // address-list export
    ImageAddPath = 5,           // photo files to add
    ImageAddDirectoryPath = 6,  // folders whose photos are added
    ReportExchangeFilePath = 7, // exchange files of the mobile app
};
}

QDir rememberedDirectory(int purpose);
void rememberDirectory(const QString &path, int purpose, bool isDirectory);

QString getExistingDirectoryRemembered(QWidget *parent, const QString &caption, QFileDialog::Options options,
                                       int purpose);
// A non-null name starts the dialog at that entry of the remembered folder (an absolute name as it is).
QString getExistingDirectoryRememberedNamed(QWidget *parent, const QString &caption, const QString &name,
                                            QFileDialog::Options options, int purpose);
QString getOpenFileNameRemembered(QWidget *parent, const QString &caption, const QString &name, const QString &filter,
                                  QString *selectedFilter, QFileDialog::Options options, int purpose);
QStringList getOpenFileNamesRemembered(QWidget *parent, const QString &caption, const QString &name,
                                       const QString &filter, QString *selectedFilter, QFileDialog::Options options,
                                       int purpose);
QString getSaveFileNameRemembered(QWidget *parent, const QString &caption, const QString &name, const QString &filter,
                                  QString *selectedFilter, QFileDialog::Options options, int purpose);
