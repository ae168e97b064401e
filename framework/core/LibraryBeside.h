#pragma once
// Libraries a program loads when it first needs them rather than at start,
// found in the folder of the library that asks for them (the build and an
// installation keep the program's libraries together). Every library linked
// to a program is loaded and relocated before main runs, whether the program
// uses it or not; this defers that for parts most runs never reach. A loaded
// library stays for the program's life.

#include <QString>

namespace fw {

// The function named function of the library fileName, which lies beside
// the library (or program) that holds anchor, the address of any function of
// the caller's own. Loads the library the first time. Raises
// RuntimeException, with the loader's reason, when the library cannot be
// loaded or lacks the function.
void* ResolveBeside(const void* anchor, const QString& fileName, const char* function);

}  // namespace fw
