#pragma once

#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

class HNXHelpBrowser;
class QHelpEngine;

// The program's help: a window with the contents on the left and the page on the right, reading
// one Qt Help collection of the installation ("../Help/<language>.qhc"). Pages are addressed by
// their file name inside the help ("/Tagesdaten.htm"), as the report form's help buttons do.
class HNXHelpWindow : public QWidget
{
    Q_OBJECT

public:
    // The collection for the default locale: German and Spanish have their own, every other
    // language reads the English one.
    static QString collectionFileFor(const QLocale &locale);

    explicit HNXHelpWindow(const QString &collectionFile, QWidget *parent = nullptr);

    QString collectionFile() const { return m_collectionFile; }
    // The collection could be read and holds a help file.
    bool isValid() const { return !m_namespace.isEmpty(); }

    // Shows a page; a null topic or a page the help does not have shows the start page. False when
    // the topic was not found.
    bool showTopic(const QString &topic);
    QUrl currentUrl() const;
    QString currentTitle() const;

private:
    QUrl pageUrl(const QString &topic) const;

    QString m_collectionFile;
    QTemporaryDir m_copies;
    QString m_namespace;
    QHelpEngine *m_engine = nullptr;
    HNXHelpBrowser *m_browser = nullptr;
};
