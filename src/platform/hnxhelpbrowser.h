#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

// A text browser that reads the pages and pictures of "qthelp://" addresses from a help engine.
class HNXHelpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HNXHelpBrowser(QHelpEngineCore *engine, QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    QHelpEngineCore *m_engine;
};
