#pragma once

#include <QDialog>

class QRadioButton;

// "Einstellungen speichern/laden": saves the exchanged settings into a settings file, loads
// one, or restores the newest automatic settings backup written at the last save of a diary.
class HNXExchangeSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HNXExchangeSettingsDialog(QWidget *parent);

    // False, writing nothing, for an empty name; false when the file could not be written (why:
    // the words for the user).
    static bool saveSettingsFile(const QString &fileName, QString *why = nullptr);
    // True when a file was read to its end and its settings stored; false when the user
    // declined or cancelled, when there is nothing to restore or the file is damaged (said).
    bool loadSettingsFile(bool fromAutomaticBackup);
    bool saveSettingsInteractive();

    QRadioButton *saveButton() const { return m_save; }
    QRadioButton *loadButton() const { return m_load; }
    QRadioButton *restoreButton() const { return m_restore; }

public slots:
    void accept_clicked();

private:
    static QString startFolder();

    QRadioButton *m_save;
    QRadioButton *m_load;
    QRadioButton *m_restore;
};
