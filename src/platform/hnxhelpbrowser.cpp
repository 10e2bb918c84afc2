/*
 * Answers the browser's resource requests by scheme: qthelp data comes from the engine, everything
 * else through QTextBrowser's own lookup.
 */
#include "hnxhelpbrowser.h"

#include <QHelpEngineCore>

HNXHelpBrowser::HNXHelpBrowser(QHelpEngineCore *engine, QWidget *parent) : QTextBrowser(parent), m_engine(engine)
{
    setOpenExternalLinks(true);
}

QVariant HNXHelpBrowser::loadResource(int type, const QUrl &name)
{
    if (name.scheme() == QLatin1String("qthelp"))
        return m_engine->fileData(name);
    return QTextBrowser::loadResource(type, name);
}
