#pragma once
// The start-up of the demonstration program, from the process entry to the
// main window and back:
//
//   Main        the Qt application, then Run, then the exit code
//   Run         early start-up (file types, application object with its
//               version data and menu bar), then the application's opening
//               (product database, what3words, SVG service), the late
//               start-up (the main window) and the event loop
//
// Nothing of the start-up catches an exception for itself: one raised by the
// early start-up ends the run with exit code 1 and a line on standard error;
// one raised later reaches the application's handler of unhandled
// exceptions.

#include <functional>

namespace KestovaStartup {

// The process entry: makes the Qt application and runs the program.
int Main(int argc, char** argv);

// Starts loading the font configuration on a thread of its own
// (fw::LoadFontConfiguration), so that it runs while the Qt application is
// made; call it first thing, before the Qt application. Run then waits for
// it before the default view, whose first text would otherwise load the
// whole configuration a second time; without it (tests that run the program
// in a process already using its fonts) fontconfig's own load serves as
// before. Main calls it; so does every other program entry. Once per
// process.
void LoadFontsAhead();

// The web engine's sandbox refuses the super-user and ends the process when
// the first web view opens. Run as the super-user (superUser), the program
// turns the sandbox off itself (QTWEBENGINE_DISABLE_SANDBOX), unless the
// environment already says, so no launcher need do it; otherwise it leaves
// the sandbox on.
// Call it before the Qt application; every program entry does.
void AllowWebViewsForSuperUser(bool superUser);
void AllowWebViewsForSuperUser();

// The program's system font, set on the Qt application before any window:
// Liberation Sans at the platform's size. The demonstration windows were
// designed for a system font with the metrics of Helvetica and Arial, which
// Liberation Sans shares; Debian's default sans-serif (DejaVu Sans) is wider
// and cut their texts. Where Liberation Sans is missing, the platform's
// sans-serif stands in. Main calls it; so does every other program entry.
void UseSystemFont();

// The program on an existing Qt application (tests run it in-process):
// returns the exit code. makeDefaultView opens the main window; Nil uses
// MakeDefaultView.
int Run(const std::function<void()>& makeDefaultView = {});

// The early start-up steps (Run calls them in order).
void InitFileTypes();

// The late start-up: creates the main window and shows it. It is the only
// window opened at start; closing it quits the application.
void MakeDefaultView();

}  // namespace KestovaStartup
