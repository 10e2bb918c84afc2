#pragma once

#include <QtGlobal>

// How the process keeps memory it has freed.
//
// Photos pass through the program as pictures of a few megabytes each: decoded, scaled, drawn
// into a PDF, thrown away, and the next one comes. By default the C library hands each such
// block back to the system when it is freed and asks for new pages for the next one; every new
// page then costs a page fault when it is first written, and on virtual machines a page fault
// costs far more than decoding the pixels that land on it. A list of two thousand photos spent
// three quarters of its time there.
namespace HNXMemory
{
// Blocks up to this size come from the process's own heap instead of being mapped one by one.
constexpr qint64 MappedFrom = 32 * 1024 * 1024;
// Free memory at the top of the heap is kept up to this size before it is returned.
constexpr qint64 KeptUpTo = 128 * 1024 * 1024;

// Called once at program start, before the first picture; true when the C library took it.
bool keepFreedPictureMemory();
} // namespace HNXMemory
