#pragma once
// Places in the source and build trees, found when a test runs from where its program is. No
// compiled test carries either tree's place, so a second clone on the machine compiles nothing the
// compiler cache already holds. The test programs' definitions of the programs they start
// (DAMPOLOG_CLI_PATH and the like) expand to BuildTreePath.

// Relative to the build tree's top (the folder with CMakeCache.txt above the running program).
const char* BuildTreePath(const char* Relative);
// Relative to the source tree's top, as the build tree's cache names it.
const char* SourceTreePath(const char* Relative);
