#pragma once

#include <QDialog>

class HNXDocument;
class QComboBox;
class QPushButton;

// "Fotoalbum öffnen": picks one of the album layouts and has the script host build the album
// from the open diary.
class HNXPhotoAlbumDialog : public QDialog
{
    Q_OBJECT
public:
    HNXPhotoAlbumDialog(QWidget *parent, HNXDocument *document);

public slots:
    void ok_clicked();
    void scriptErrorOccured(QString file, int linenumber, QString message);

public:
    // The box that tells of an error in a layout script.
    static void showScriptError(QWidget *parent, const QString &file, int linenumber, const QString &message);
    // A critical box whose text holds what a layout or its folder gave (a path, a message): shown
    // as it stands, never laid out as markup, and of bounded size.
    static void showLayoutText(QWidget *parent, const QString &title, const QString &text);

private:
    QComboBox *m_layout = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    HNXDocument *m_document = nullptr;
};
