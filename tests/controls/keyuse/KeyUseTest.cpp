// The key-use table over the controls alone (KeyUseTable.h): every family's
// rows in one instantiation.

#include "tests/controls/keyuse/KeyUseTable.h"

namespace keyuse {
namespace {

std::vector<Row> AllRows() {
  std::vector<Row> all;
  for (auto rows : {EditorRows, CalendarRows, TabBarRows, ListArrowRows, MenuKeyRows, OptionBoxRows, UsedKeyRows})
    for (Row& r : rows()) all.push_back(std::move(r));
  return all;
}

TEST_P(KeyUse, DoesWhatTheKeyIsFor) { GetParam().run(*this); }

INSTANTIATE_TEST_SUITE_P(Alone, KeyUse, ::testing::ValuesIn(AllRows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
}  // namespace keyuse
