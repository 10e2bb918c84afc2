/*
 * Registers two Qt resource collections; a static flag makes repeated calls do nothing.
 */
#include "hnxresources.h"

#include <QtGlobal>

static void initOnce()
{
    Q_INIT_RESOURCE(hnxdatabase);
    Q_INIT_RESOURCE(hnxmainwindow);
}

void hnxInitResources()
{
    static bool done = false;
    if (!done) {
        done = true;
        initOnce();
    }
}
