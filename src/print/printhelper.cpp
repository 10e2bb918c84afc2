#include "printhelper.h"

namespace print
{

int unitFactor(int unit)
{
    switch (unit) {
    case UNIT_PIXEL:
    case UNIT_POINT:
        return 353; // a pixel counts as a point
    case UNIT_CENTIMETRE:
        return 1000;
    case UNIT_MILLIMETRE:
        return 100;
    case UNIT_LOMETRIC:
        return 10;
    case UNIT_HIMETRIC:
        return 1;
    default:
        return 0;
    }
}

} // namespace print
