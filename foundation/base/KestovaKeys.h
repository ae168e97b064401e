#pragma once
// The arrow keys as a drawn control's key events give them: the key text's
// first character, 28 left, 29 right, 30 up and 31 down.

#include <QString>

namespace KestovaSuite {

// -1 for left and up, 1 for right and down, 0 for any other key.
inline int ArrowStep(const QString& key) {
  if (key.isEmpty()) return 0;
  switch (key.at(0).unicode()) {
    case 28:
    case 30:
      return -1;
    case 29:
    case 31:
      return 1;
    default:
      return 0;
  }
}

}  // namespace KestovaSuite
