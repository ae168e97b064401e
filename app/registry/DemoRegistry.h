#pragma once
// The demonstration windows built into this program: every demo library's
// window classes, registered with the product dispatch: every class of the
// product table has one.
//
// The demo libraries (with the controls they show, some forty libraries)
// are loaded when the first demonstration window opens, not at start: until
// then each class of the product table is registered through a placeholder
// that loads them all and then makes its window with the library's own
// factory, which replaces it.

namespace DemoRegistry {

// Registers every window class. Main thread only, before the main window
// opens.
void RegisterAll();

// Loads the demo libraries now and registers their window classes in place
// of the placeholders (once; later calls do nothing). Raises
// RuntimeException when a library cannot be loaded.
void LoadLibraries();

}  // namespace DemoRegistry
