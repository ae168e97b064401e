#pragma once
// The task list's icons: black shapes on clear as base64 PNG text, made at
// build time by the generator in generator/. Close and edit at 12 and 24
// pixels, the menu chevron at 16 and 32, the check box (ticked and empty) at
// 16 and 64.

#include <QString>

namespace KestovaTaskListIcons {

enum class Role { Close, Edit, Menu, CheckOn, CheckOff };

// The high-resolution picture when high, else the low one.
const QString& Base64(Role role, bool high);

}  // namespace KestovaTaskListIcons
