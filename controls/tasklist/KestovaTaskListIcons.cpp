/*
 * Looks up an icon's base64 PNG text by role and resolution.
 */
#include "controls/tasklist/KestovaTaskListIcons.h"

#include "KestovaTaskListGlyphData.h"

namespace KestovaTaskListIcons {

const QString& Base64(Role role, bool high) {
  using namespace KestovaTaskListGlyphData;
  // Rows must follow the order of Role, low picture first; built on the first call and kept, so
  // returned references stay valid.
  static const QString texts[5][2] = {
      {QString::fromLatin1(kClose12), QString::fromLatin1(kClose24)},
      {QString::fromLatin1(kEdit12), QString::fromLatin1(kEdit24)},
      {QString::fromLatin1(kMenu16), QString::fromLatin1(kMenu32)},
      {QString::fromLatin1(kCheckOn16), QString::fromLatin1(kCheckOn64)},
      {QString::fromLatin1(kCheckOff16), QString::fromLatin1(kCheckOff64)},
  };
  return texts[int(role)][high ? 1 : 0];
}

}  // namespace KestovaTaskListIcons
