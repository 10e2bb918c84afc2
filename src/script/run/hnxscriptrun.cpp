// The script helper: runs a script that does not come from the program's script folder in a
// process of its own, started by the program (see HNXScriptConfinement).
#include "hnxscriptconfinement.h"

int main(int argc, char **argv)
{
    return HNXScriptConfinement::helperMain(argc, argv);
}
