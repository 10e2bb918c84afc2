#pragma once

#include <QObject>
#include <QString>

// Opens a printed report in the system's PDF viewer shortly after the run, and deletes itself.
// Where the desktop cannot open it, the user is told and offered the file's folder; where the
// folder does not open either, the box shows the file's path to copy.
class PDFReaderTimer : public QObject
{
    Q_OBJECT

public:
    explicit PDFReaderTimer(const QString &path);

    QString path;

public slots:
    void sl_openPDF();

private:
    void offerFolder();
};
