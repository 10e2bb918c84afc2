/*
 * An empty test class and the main that runs it.
 */
#include "hnxtest.h"
class T : public QObject
{
    Q_OBJECT
};
HNX_TEST_MAIN(T)
#include "tst_audioplayer.moc"
