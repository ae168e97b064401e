// The font configuration loaded ahead of the first text is the one
// fontconfig's own load gives: the same files, folders, substitutions and
// matches (the test main pins FONTCONFIG_FILE to the tests' configuration).

#include "framework/graphics/FontConfiguration.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <cstdlib>

namespace {

QStringList paths(FcStrList* list) {
  QStringList out;
  if (!list) return out;
  while (FcChar8* path = FcStrListNext(list)) out << QString::fromUtf8(reinterpret_cast<const char*>(path));
  FcStrListDone(list);
  out.sort();
  return out;
}

// The pattern after the configuration's substitutions, and the file of its
// best match, under config (Nil: the current configuration).
struct Resolved {
  QByteArray substituted;
  QByteArray file;
};

Resolved resolve(FcConfig* config, const char* name) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  Resolved out;
  FcChar8* text = FcNameUnparse(pattern);
  out.substituted = reinterpret_cast<const char*>(text);
  FcStrFree(text);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) out.file = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return out;
}

TEST(FontConfiguration, IsFontconfigsOwnLoadForEverySubstitutionAndMatch) {
  ASSERT_NE(std::getenv("FONTCONFIG_FILE"), nullptr) << "the test main pins the tests' font configuration";
  // fontconfig's own load, kept apart from the current configuration.
  FcConfig* own = FcInitLoadConfigAndFonts();
  ASSERT_NE(own, nullptr);
  ASSERT_TRUE(fw::LoadFontConfiguration());
  FcConfig* current = FcConfigGetCurrent();
  ASSERT_NE(current, own);

  EXPECT_EQ(paths(FcConfigGetFontDirs(current)), paths(FcConfigGetFontDirs(own)));
  EXPECT_EQ(paths(FcConfigGetCacheDirs(current)), paths(FcConfigGetCacheDirs(own)));
  EXPECT_FALSE(paths(FcConfigGetConfigFiles(current)).isEmpty());
  const FcFontSet* fonts = FcConfigGetFonts(current, FcSetSystem);
  const FcFontSet* ownFonts = FcConfigGetFonts(own, FcSetSystem);
  ASSERT_NE(fonts, nullptr);
  ASSERT_NE(ownFonts, nullptr);
  EXPECT_GT(fonts->nfont, 0);
  EXPECT_EQ(fonts->nfont, ownFonts->nfont);
  for (const char* name : {"sans-serif", "serif", "monospace", "Liberation Sans:bold", "Helvetica:italic",
                           "DejaVu Sans:pixelsize=13", "Arial:weight=200", "no such face"}) {
    SCOPED_TRACE(name);
    const Resolved mine = resolve(nullptr, name);
    const Resolved theirs = resolve(own, name);
    EXPECT_EQ(mine.substituted, theirs.substituted);
    EXPECT_FALSE(mine.file.isEmpty());
    EXPECT_EQ(mine.file, theirs.file);
  }
  FcConfigDestroy(own);
}

}  // namespace
