#include "stubshell.h"
