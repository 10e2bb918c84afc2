/*
 * Copies a help collection into a temporary folder, opens it there and links its contents tree
 * with a page browser. The constructor fills m_namespace only when copying and engine setup both
 * succeed, and showTopic and pageUrl depend on it. Page changes go through the browser's source,
 * whether they come from the tree or from showTopic, and the tree then follows the browser.
 */
#include "hnxhelpwindow.h"

#include "hnxhelpbrowser.h"
#include "hnxpaths.h"
#include "hnxtempfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QScrollBar>
#include <QSplitter>

namespace
{
const char *const StartPage = "/index.htm";
const char *const VirtualFolder = "/doc";
} // namespace

QString HNXHelpWindow::collectionFileFor(const QLocale &locale)
{
    QString name = QStringLiteral("en");
    // Only the language part of the locale name counts, so de_AT gives de.qhc.
    if (locale.language() == QLocale::German || locale.language() == QLocale::Spanish)
        name = locale.name().section(QLatin1Char('_'), 0, 0);
    return HNXPaths::besideProgram(QStringLiteral("Help/") + name + QStringLiteral(".qhc"));
}

HNXHelpWindow::HNXHelpWindow(const QString &collectionFile, QWidget *parent)
    : QWidget(parent, Qt::Window), m_collectionFile(collectionFile),
      m_copies(HNXTempFolder::nameTemplate(QStringLiteral("help")))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Merkfolio-Hilfe"));
    // The help engine writes into its collection when it opens it, and the installation's help
    // folder may be read-only: it works on private copies of the collection and its help file.
    const QFileInfo collection(collectionFile);
    const QString helpFile =
        collection.path() + QLatin1Char('/') + collection.completeBaseName() + QStringLiteral(".qch");
    const QString privateCollection = m_copies.filePath(collection.fileName());
    // Both copies keep their names side by side, en.qhc next to en.qch. If either copy fails,
    // setupData is not called and the namespace stays empty.
    const bool copied = m_copies.isValid() && collection.isFile() && QFile::copy(collectionFile, privateCollection) &&
                        QFile::copy(helpFile, m_copies.filePath(QFileInfo(helpFile).fileName()));
    m_engine = new QHelpEngine(privateCollection, this);
    // With no documentation registered, value(0) gives an empty string, so isValid is false here
    // too.
    if (copied && m_engine->setupData())
        m_namespace = m_engine->registeredDocumentations().value(0);

    m_browser = new HNXHelpBrowser(m_engine);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    auto *contents = m_engine->contentWidget();
    contents->setObjectName(QStringLiteral("helpContents"));
    connect(contents, &QHelpContentWidget::linkActivated, m_browser,
            [this](const QUrl &url) { m_browser->setSource(url); });
    // Links followed inside a page also move the tree's selection. A page without a contents entry
    // leaves the selection as it was.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this, contents](const QUrl &url) {
        const QModelIndex index = contents->indexOf(url);
        if (index.isValid())
            contents->setCurrentIndex(index);
    });
    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(contents);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({220, 640});
    // The width can be measured only once the contents model has its entries, so this waits for
    // its signal.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, this, [contents, splitter] {
        contents->expandAll();
        // The contents show every title whole, the page keeps the rest.
        const QAbstractItemView *view = contents;
        // Called through the base class because QTreeView makes sizeHintForColumn protected.
        const int wanted =
            view->sizeHintForColumn(0) + 2 * contents->frameWidth() + contents->verticalScrollBar()->sizeHint().width();
        const QList<int> sizes = splitter->sizes();
        // The tree only grows, and the total is kept: 220 and 640 with 300 wanted become 300 and
        // 560.
        if (sizes.size() == 2 && wanted > sizes.at(0))
            splitter->setSizes({wanted, qMax(0, sizes.at(0) + sizes.at(1) - wanted)});
    });
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    resize(900, 620);
}

QUrl HNXHelpWindow::pageUrl(const QString &topic) const
{
    // A topic works with or without its leading slash: Tagesdaten.htm gives the path
    // /doc/Tagesdaten.htm.
    QString path = topic;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    QUrl url;
    url.setScheme(QStringLiteral("qthelp"));
    url.setHost(m_namespace);
    url.setPath(QLatin1String(VirtualFolder) + path);
    return url;
}

bool HNXHelpWindow::showTopic(const QString &topic)
{
    if (!isValid())
        return false;
    QUrl url = pageUrl(topic.isNull() ? QString::fromLatin1(StartPage) : topic);
    // The data is fetched first to learn whether the page exists; an empty page counts as not
    // found.
    const bool found = !m_engine->fileData(url).isEmpty();
    if (!found)
        url = pageUrl(QString::fromLatin1(StartPage));
    m_browser->setSource(url);
    return found;
}

QUrl HNXHelpWindow::currentUrl() const
{
    return m_browser->source();
}

QString HNXHelpWindow::currentTitle() const
{
    return m_browser->documentTitle();
}
