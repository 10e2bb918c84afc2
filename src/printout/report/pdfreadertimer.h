#pragma once

#include <QObject>
#include <QString>

// Opens a printed report in the system's PDF viewer shortly after the run, and deletes itself.
class PDFReaderTimer : public QObject
{
    Q_OBJECT

public:
    explicit PDFReaderTimer(const QString &path);

    QString path;

public slots:
    void sl_openPDF();
};
