#pragma once
// The platform's simple message box: a modal dialog with one text and an OK
// button, returning when the user dismisses it.
//
// Tests (and any host without a user) replace what showing does with
// SetHandler; the handler gets the text instead of a dialog being shown.

#include <QString>
#include <functional>

namespace fw {

using MessageBoxHandler = std::function<void(const QString& message)>;

// Shows the message modally over the active window (or centred when none).
void MessageBox(const QString& message);

// Replaces what MessageBox does; an empty handler brings back the dialog.
// Returns the handler that was in place.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// Opens a web or mail address with System::GotoURL; when no program takes
// it (no web browser), shows the address in MessageBox instead, so the user
// can open it by hand. Returns whether the desktop took it. Raises
// InvalidArgumentException as GotoURL does.
bool GotoURLOrShowAddress(const QString& address);

}  // namespace fw
