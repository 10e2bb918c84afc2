#include "hnxmemory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

bool HNXMemory::keepFreedPictureMemory()
{
#ifdef __GLIBC__
    // Either setting turns off the library's own sliding threshold, so both are set together.
    return mallopt(M_MMAP_THRESHOLD, int(MappedFrom)) == 1 && mallopt(M_TRIM_THRESHOLD, int(KeptUpTo)) == 1;
#else
    return false;
#endif
}
