/*
 * Gives each test function a new document, prompt script and desktop recorder, and takes them down
 * again afterwards. openDiary() needs setUpFixture() to have run, because it works on the document
 * made there. The temporary folder belongs to the test object, so diaries and PDFs outlast the
 * single function.
 */
#include "hnxprintouttestcase.h"

#include "hnxdocument.h"
#include "hnxtest.h"
#include "printtestutil.h"
#include "storefixture.h"

HNXPrintoutTestCase::HNXPrintoutTestCase()
{
    m_dir.setAutoRemove(!qEnvironmentVariableIsSet("HNX_KEEP_PDF"));
    if (!m_dir.autoRemove())
        qInfo() << "printed files stay in" << m_dir.path();
    printtest::registerTestFonts();
}

HNXPrintoutTestCase::~HNXPrintoutTestCase() = default;

void HNXPrintoutTestCase::setUpFixture()
{
    QVERIFY(m_dir.isValid());
    g_mainWindow = &m_shell;
    m_document.reset(new HNXDocument);
    m_prompt.reset(new ScriptedPrompt);
    m_desktop.reset(new RecordingDesktop);
}

void HNXPrintoutTestCase::tearDownFixture()
{
    // The document closes while the prompt and the desktop recorder still exist, so a request
    // raised meanwhile can reach them.
    if (m_document && m_document->isValid())
        m_document->close();
    m_document.reset();
    // The prompt checks what the test left unanswered when it goes.
    m_prompt.reset();
    m_desktop.reset();
    g_documentModified = false;
    g_mainWindow = nullptr;
}

void HNXPrintoutTestCase::openDiary(const QString &extraSql, bool withBase)
{
    if (m_document->isValid())
        m_document->close();
    // The counter is never reset, so each diary of this test object gets a new file: diary1.mf2,
    // then diary2.mf2.
    m_diary = m_dir.filePath(QStringLiteral("diary%1.mf2").arg(++m_diaries));
    QStringList files{storefixture::currentSchema()};
    if (withBase)
        files << hnxtest::fixture(QStringLiteral("reportprint/base.sql"));
    const QString error = storefixture::build(m_diary, files, extraSql);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    bool reportFailure = true;
    QVERIFY(m_document->open(m_diary, &reportFailure));
}

QString HNXPrintoutTestCase::pdfPath(const QString &name) const
{
    return m_dir.filePath(name + QStringLiteral(".pdf"));
}
