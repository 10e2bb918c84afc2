#include "hnxtest.h"
class TestPrintConfig : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};
HNX_TEST_MAIN(TestPrintConfig)
#include "tst_printconfig.moc"
