// One fontconfig font choice per font face, shared by the font engines of
// every size (FontMatchShare.h).
//
// Qt makes a font engine for every size of a face it draws, and each one
// asks fontconfig for its rendering settings with a match that names the
// face's file (FcFontMatch): the match compares the request with every
// installed font to choose one, then prepares the chosen font's settings
// for the request's size (FcFontRenderPrepare). The choosing is the part
// that grows with the fonts installed (several million instructions a
// match with a few hundred fonts), and it chooses the same font for every
// size: the request names the file, which outranks everything else, and a
// scalable font has no size to compare. So this definition of FcFontMatch,
// which the program's libraries see ahead of fontconfig's, keeps the font
// chosen for such a request without its sizes and prepares it for each
// size, which is all fontconfig's own match does after choosing. Any other
// request goes to fontconfig's match unchanged.

#include "framework/graphics/FontMatchShare.h"

#include <fontconfig/fontconfig.h>

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace {

using MatchFunction = FcPattern* (*)(FcConfig*, FcPattern*, FcResult*);

MatchFunction fontconfigMatch() {
  static const MatchFunction next = reinterpret_cast<MatchFunction>(dlsym(RTLD_NEXT, "FcFontMatch"));
  return next;
}

std::atomic<bool> gSharing{true};
std::atomic<int> gChoices{0};

// A request's font choice: the request without its sizes, the font chosen
// from the configuration's own font list, and the configuration (held, so
// that its address stands for it while the entry lives).
struct Choice {
  FcConfig* config = nullptr;
  FcPattern* request = nullptr;
  FcFontSet* fonts = nullptr;  // the configuration's system fonts, holding font
  int position = 0;
  FcPattern* font = nullptr;

  // Whether the font list is still the one the font was chosen from (a
  // configuration whose fonts were built again holds new ones).
  bool current() const {
    FcFontSet* now = FcConfigGetFonts(config, FcSetSystem);
    return now == fonts && position < now->nfont && now->fonts[position] == font;
  }
};

struct Choices {
  std::mutex lock;
  std::vector<Choice> entries;
};

// Never destroyed: fontconfig may be gone by the time static objects are.
Choices& choices() {
  static Choices* const all = new Choices;
  return *all;
}

// Application fonts (added at run time, and removed all at once) could
// bring a second font with the file's name; choices are shared only while
// there are none, and only among the system's fonts.
bool noApplicationFonts(FcConfig* config) {
  const FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
  return !fonts || fonts->nfont == 0;
}

bool hasElement(const FcPattern* pattern, const char* object) {
  FcValue value;
  return FcPatternGet(pattern, object, 0, &value) == FcResultMatch;
}

// The system font the match chose, when a choice for the request's file is
// the same at every size: each font of that file is scalable, has no size
// of its own and no variable axes (a bitmap font, or an optical size range,
// would be chosen by size); choice then holds it and where it stands.
bool sizeIndependentChoice(FcConfig* config, const FcChar8* file, int chosenIndex, Choice& choice) {
  FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
  if (!fonts) return false;
  FcPattern* chosen = nullptr;
  int position = 0;
  for (int i = 0; i < fonts->nfont; ++i) {
    FcPattern* font = fonts->fonts[i];
    FcChar8* fontFile = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &fontFile) != FcResultMatch || FcStrCmp(fontFile, file) != 0) continue;
    FcBool scalable = FcFalse;
    if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable) return false;
    FcBool variable = FcFalse;
    if (FcPatternGetBool(font, FC_VARIABLE, 0, &variable) == FcResultMatch && variable) return false;
    if (hasElement(font, FC_SIZE) || hasElement(font, FC_PIXEL_SIZE)) return false;
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    if (index == chosenIndex && !chosen) {
      chosen = font;
      position = i;
    }
  }
  if (!chosen) return false;
  choice.config = config;
  choice.fonts = fonts;
  choice.position = position;
  choice.font = chosen;
  return true;
}

}  // namespace

extern "C" FcPattern* FcFontMatch(FcConfig* config, FcPattern* request, FcResult* result) {
  const MatchFunction match = fontconfigMatch();
  if (!match) {
    *result = FcResultNoMatch;
    return nullptr;
  }
  FcChar8* file = nullptr;
  if (!gSharing.load(std::memory_order_relaxed) || !request ||
      FcPatternGetString(request, FC_FILE, 0, &file) != FcResultMatch)
    return match(config, request, result);
  FcConfig* current = config ? config : FcConfigGetCurrent();
  if (!current || !noApplicationFonts(current)) return match(config, request, result);

  FcPattern* sizeless = FcPatternDuplicate(request);
  if (!sizeless) return match(config, request, result);
  FcPatternDel(sizeless, FC_SIZE);
  FcPatternDel(sizeless, FC_PIXEL_SIZE);

  Choices& all = choices();
  {
    const std::lock_guard<std::mutex> hold(all.lock);
    for (const Choice& c : all.entries)
      if (c.config == current && FcPatternEqual(c.request, sizeless) && c.current()) {
        FcPatternDestroy(sizeless);
        // What fontconfig's match does once it has chosen.
        FcPattern* prepared = FcFontRenderPrepare(current, request, c.font);
        *result = prepared ? FcResultMatch : FcResultNoMatch;
        return prepared;
      }
  }

  FcPattern* prepared = match(config, request, result);
  FcChar8* chosenFile = nullptr;
  int chosenIndex = 0;
  Choice choice;
  if (prepared && *result == FcResultMatch && FcPatternGetString(prepared, FC_FILE, 0, &chosenFile) == FcResultMatch &&
      FcStrCmp(chosenFile, file) == 0 && FcPatternGetInteger(prepared, FC_INDEX, 0, &chosenIndex) == FcResultMatch &&
      sizeIndependentChoice(current, file, chosenIndex, choice)) {
    const std::lock_guard<std::mutex> hold(all.lock);
    FcConfigReference(current);
    choice.request = sizeless;
    all.entries.push_back(choice);
    sizeless = nullptr;
    gChoices.fetch_add(1, std::memory_order_relaxed);
  }
  if (sizeless) FcPatternDestroy(sizeless);
  return prepared;
}

namespace fw::FontMatchShare {

bool Active() { return dlsym(RTLD_DEFAULT, "FcFontMatch") == reinterpret_cast<void*>(&::FcFontMatch); }

void Enable(bool on) { gSharing.store(on, std::memory_order_relaxed); }

bool Enabled() { return gSharing.load(std::memory_order_relaxed); }

int ChoicesKept() { return gChoices.load(std::memory_order_relaxed); }

}  // namespace fw::FontMatchShare
