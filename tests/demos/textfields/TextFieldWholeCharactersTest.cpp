// The text field window's fields under a character limit, typed and pasted
// with characters beyond the basic plane: the same table as the field's own
// tests, through the window the user opens from its card.

#include "TextFieldDemoTestSupport.h"

#include "controls/textfield/KestovaTextField.h"
#include "demos/textfields/wndTextField.h"
#include "tests/controls/textfield/WholeCharacterRows.h"

#include <string>

using namespace textfielddemotest;

namespace {

class TextFieldWindowCharacters : public LoggingWindowTest<wndTextField>,
                                  public ::testing::WithParamInterface<wholecharacters::PairRow> {
 protected:
  void SetUp() override {
    LoggingWindowTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(OpenWindow(QStringLiteral("TextField")));
  }
};

TEST_P(TextFieldWindowCharacters, TheLimitCountsAndCutsWholeCharacters) {
  const wholecharacters::PairRow& r = GetParam();
  // The multi-line set's first field, or the bordered set's first.
  KestovaTextField* f = r.multiline ? w->multiline(0) : w->bordered(0);
  wholecharacters::Run(f, r);
}

INSTANTIATE_TEST_SUITE_P(Table, TextFieldWindowCharacters, ::testing::ValuesIn(wholecharacters::Rows()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
