#pragma once

// Registers the program's resource files. Called once by the platform layer; calling it
// again is harmless. Keeps the library linked even where nothing else refers to it.
void hnxInitResources();
