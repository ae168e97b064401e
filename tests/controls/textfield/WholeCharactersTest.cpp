// The text field's character limit, single-line and multi-line, counts and
// cuts whole characters: a character beyond the basic plane is one, typed,
// pasted or set, and what the field holds saves whole.

#include "TextFieldTestSupport.h"
#include "WholeCharacterRows.h"

#include <string>

using namespace textfieldtest;

namespace {

class WholeCharacters : public TextFieldTest, public ::testing::WithParamInterface<wholecharacters::PairRow> {};

TEST_P(WholeCharacters, TheLimitCountsAndCutsWholeCharacters) {
  OpenField();
  wholecharacters::Run(field, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, WholeCharacters, ::testing::ValuesIn(wholecharacters::Rows()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
