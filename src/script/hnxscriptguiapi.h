/*
 * Lets script code call the invokable methods by name through Qt's meta-object system; a pick in a
 * file dialog also widens what the run's io object accepts.
 */
#pragma once

#include <QObject>
#include <QScriptable>

class HNXScriptIoAPI;

// "gui.api": file dialogs, message boxes and opening files for scripts.
class HNXScriptGuiAPI : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    // Files the user picks become readable and writable through io.
    explicit HNXScriptGuiAPI(HNXScriptIoAPI *io) : m_io(io) {}

    Q_INVOKABLE QString getOpenFileName(const QString &filter);
    Q_INVOKABLE QString getOpenFileName2(const QString &filter, const QString &filename);
    Q_INVOKABLE QString getSaveFileName(const QString &filter);
    Q_INVOKABLE QString getSaveFileName2(const QString &filter, const QString &filename);
    // `buttons` is a sum of QMessageBox::StandardButton values: Ok (1024) with Cancel (4194304) is
    // 4195328.
    Q_INVOKABLE int critical(const QString &title, const QString &text, int buttons);
    Q_INVOKABLE int information(const QString &title, const QString &text, int buttons);
    Q_INVOKABLE int question(const QString &title, const QString &text, int buttons);
    Q_INVOKABLE int warning(const QString &title, const QString &text, int buttons);
    Q_INVOKABLE void shellExec(const QString &file);

private:
    QString chosen(const QString &path);
    // Not owned, and used at each pick, so it must outlive the dialogs; when null, a pick allows
    // nothing.
    HNXScriptIoAPI *m_io;
};
