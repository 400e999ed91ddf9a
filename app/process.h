#pragma once

namespace app {

// What the game's process sets before anything runs, for the desktop game
// and for the runs that start a headless session (tests, benchmarks) alike:
// a file-size limit fails writes rather than killing the game, and the
// allocator keeps the memory a level load frees for the next one.
void prepareProcess();

}  // namespace app
