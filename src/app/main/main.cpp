/*
 * Hands control to HNXStartup::run, whose return value becomes the exit code.
 */
#include "hnxstartup.h"

int main(int argc, char *argv[])
{
    return HNXStartup::run(argc, argv);
}
