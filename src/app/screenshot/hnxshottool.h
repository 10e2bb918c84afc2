#pragma once

// What the development tools that take pictures of the program share: the program's settings and
// language as a user's start would set them, the output folder named on the command line, and a
// pause that lets the windows paint.

#include "hnxsettingkeys.h"
#include "hnxstartup.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <memory>
#include <vector>

class HNXShotTool
{
public:
    // The application must exist; ok() is false, after a word on the usage, when the command line
    // names no single folder.
    explicit HNXShotTool(const QApplication &app)
    {
        HNXStartup::prepareApplication();
        const int programLanguage = HNXSettingKeys::programLanguage();
        QLocale::setDefault(HNXStartup::localeForLanguage(programLanguage));
        m_translators = HNXStartup::installTranslators(programLanguage);
        const QStringList args = app.arguments();
        if (args.size() == 2) {
            m_out = QDir(args.at(1));
            m_ok = QDir().mkpath(m_out.path());
        }
        if (!m_ok)
            qCritical("usage: %s <folder>", qPrintable(QFileInfo(args.value(0)).fileName()));
    }

    bool ok() const { return m_ok; }
    const QDir &out() const { return m_out; }

    static void settle(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    QDir m_out;
    bool m_ok = false;
};
