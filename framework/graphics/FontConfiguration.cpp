#include "framework/graphics/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace fw {

namespace {

bool namesACacheFolder(FcConfig* config) {
  FcStrList* dirs = FcConfigGetCacheDirs(config);
  if (!dirs) return false;
  const bool any = FcStrListNext(dirs) != nullptr;
  FcStrListDone(dirs);
  return any;
}

}  // namespace

bool LoadFontConfiguration() {
  FcConfig* config = FcConfigCreate();
  if (!config) return false;
  if (FcConfigParseAndLoad(config, nullptr, FcTrue) && namesACacheFolder(config) && FcConfigBuildFonts(config) &&
      FcConfigSetCurrent(config))
    return true;  // kept for the life of the process (fontconfig versions differ on who holds the reference)
  FcConfigDestroy(config);
  return false;
}

}  // namespace fw
