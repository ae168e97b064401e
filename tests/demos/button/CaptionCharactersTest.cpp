// The button window's caption typed and pasted on its Text page with
// characters beyond the basic plane (two UTF-16 units each): the styled
// button takes the whole caption and underlines its mnemonic under the
// marked character, at the window's scale.

#include "ButtonDemoTestSupport.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/core/Truncate.h"
#include "framework/values/Text.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"
#include "tests/support/WholeText.h"

#include <QClipboard>
#include <QTextEdit>

#include <algorithm>
#include <ostream>
#include <string>

using namespace buttondemotest;

namespace {

// The button's own row drawing and caption size, for the underline.
struct Reach : KestovaButton {
  static fw::Ref<fw::Picture> Row(const KestovaButton& b, const QString& row, bool& mnemonic) {
    // The member is named through Reach because C++ lets a derived class take a protected member's
    // address only through itself. The pointer's type still belongs to the declaring class, so it
    // can be called on a plain KestovaButton.
    constexpr auto draw = &Reach::DrawTextRow;
    return (b.*draw)(row, fw::Color::RGB(0, 0, 0), fw::Color::RGB(0, 0, 0), mnemonic);
  }
  static int64_t Size(const KestovaButton& b) {
    constexpr auto size = &Reach::CaptionFontSize;
    return (b.*size)();
  }
};

struct CaptionRow {
  const char* name;
  QString pasted;
  // The caption cut up as it is drawn, without its ampersand: "Sa&ve" gives "Sa", "v" and "e". The
  // widths of these pieces decide where the underline is sampled.
  QString before, marked, after;
  friend void PrintTo(const CaptionRow& r, std::ostream* os) { *os << r.name; }
};

class CaptionCharacters : public OpenButtonWindowTest, public ::testing::WithParamInterface<CaptionRow> {};

TEST_P(CaptionCharacters, TheMnemonicLiesUnderTheWholeMarkedCharacter) {
  const CaptionRow& r = GetParam();
  w->TabPanel1()->SelectedPanelIndex(1);  // the Text page
  fw::DesktopTextArea* area = w->fldText();
  auto* editor = area->findChild<QTextEdit*>();
  area->SetFocus();
  ASSERT_TRUE(kestova::test::WaitFor([editor] { return QApplication::focusWidget() == editor; }));
  // Control-A selects the caption already in the editor, so the paste replaces it instead of
  // adding to it.
  realinput::Key(editor, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
  QApplication::clipboard()->setText(r.pasted);
  realinput::Key(editor, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
  EXPECT_EQ(button->Text(), r.pasted);
  EXPECT_TRUE(testsupport::SavesWhole(button->Text()));

  bool flag = false;
  const fw::Ref<fw::Picture> row = Reach::Row(*button, r.pasted, flag);
  ASSERT_TRUE(row);
  EXPECT_TRUE(flag);
  const double s = button->ScaleFactor();
  auto scratch = fw::New<fw::Picture>(20, 20, 32);
  fw::Graphics& g = scratch->Graphics();
  g.FontName(button->FontName());
  g.FontSize(double(Reach::Size(*button)) * s);
  const QImage mask = row->Mask(false)->ToQImage();
  // The underline is looked for just under the baseline, at the ascent plus two units of the
  // window's scale. The sampler below also reads the next pixel row, so a rounding of one pixel
  // does not matter.
  const int line = fw::TruncToInt(g.FontAscent() + 2 * s);
  auto darkest = [&](double x) {
    const int at = std::clamp(fw::TruncToInt(x), 0, mask.width() - 1);
    return std::min(qGray(mask.pixel(at, line)), qGray(mask.pixel(at, std::min(line + 1, mask.height() - 1))));
  };
  // Whole prefixes are measured, so each x counts from the row's start. With from at 30 and to at
  // 40, the underline is sampled at 35, the middle of the marked character.
  const double from = g.TextWidth(r.before), to = g.TextWidth(r.before + r.marked);
  const double next = g.TextWidth(r.before + r.marked + r.after);
  EXPECT_LT(darkest((from + to) / 2), 128) << "under the marked character";
  // Dark in the mask means drawn, so a light pixel here shows that the line stops before the next
  // character.
  EXPECT_GT(darkest((to + next) / 2), 192) << "under the character after it";
}

INSTANTIATE_TEST_SUITE_P(
    Table, CaptionCharacters,
    ::testing::Values(CaptionRow{"AfterAPair", QStringLiteral("\U0001F600 &Save"), QStringLiteral("\U0001F600 "), "S",
                                 "a"},
                      CaptionRow{"Letters", "Sa&ve", "Sa", "v", "e"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
