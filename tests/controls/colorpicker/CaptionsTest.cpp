// The colour window's nine captions, exactly (colons and spaces included).

#include "controls/colorpicker/KestovaColorPickerStrings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Calls each caption function twice, once with an empty string and once with "de", and compares
// both results with the literal in its table row. The rows hold plain function pointers, so one
// test body serves the whole table.
struct CaptionCase {
  std::string name;
  QString (*text)(const QString&);
  QString expected;
};

class CaptionsTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionsTest, DefaultText) {
  const CaptionCase& c = GetParam();
  EXPECT_EQ(c.text({}), c.expected);
  EXPECT_EQ(c.text(QStringLiteral("de")), c.expected);  // no translation is registered
}

namespace S = KestovaColorPickerStrings;

// The row's name becomes the test's suffix. googletest accepts letters, digits and underscores
// there and refuses duplicates, so a new row needs a distinct name of that form.
INSTANTIATE_TEST_SUITE_P(
    Table, CaptionsTest,
    ::testing::Values(CaptionCase{"ButtonCancel", S::ButtonCancel, "Cancel"},
                      CaptionCase{"ButtonOK", S::ButtonOK, "OK"},
                      CaptionCase{"LabelAlpha", S::LabelAlpha, "Alpha:"},
                      CaptionCase{"LabelBlue", S::LabelBlue, "Blue:"},
                      CaptionCase{"LabelGreen", S::LabelGreen, "Green:"},
                      CaptionCase{"LabelHexValue", S::LabelHexValue, "Hex Value:"},
                      CaptionCase{"LabelRed", S::LabelRed, "Red:"},
                      CaptionCase{"LabelSelectedColor", S::LabelSelectedColor, "Selected Color:"},
                      CaptionCase{"Title", S::Title, "Color Selector"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
