#include "cmfconfig.h"

#include <QCoreApplication>
#include <QPointer>

CMfConfig *CMfConfig::instance()
{
    static QPointer<CMfConfig> config;
    if (!config) {
        config = new CMfConfig;
        // Lives as long as the application object; without one it simply stays.
        if (QCoreApplication::instance())
            config->setParent(QCoreApplication::instance());
    }
    return config;
}

CMfConfig::CMfConfig() : QObject(nullptr) {}
