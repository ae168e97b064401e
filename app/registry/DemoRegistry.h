#pragma once
// The demonstration windows built into this program: every demo library's
// window classes, registered once with the product dispatch. A card whose
// class is not among them opens nothing.

namespace DemoRegistry {

// Registers every window class of the demo libraries. Main thread only,
// before the main window opens.
void RegisterAll();

}  // namespace DemoRegistry
