#pragma once

#include <QtGlobal>

// Every size threshold and size text of the program counts one megabyte as 1,000,000 bytes.
constexpr qint64 HnxBytesPerMB = 1000000;
