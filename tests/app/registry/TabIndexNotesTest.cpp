// The tab indexes of the note window's controls, as designed: the notes,
// labels and separators hold no Tab stop, so the indexes place them in the
// order without changing the round Tab makes (TabOrderRound walks it).

#include "tests/app/registry/TabIndexes.h"

#include <gtest/gtest.h>

namespace {

using registrytest::Designed;
using registrytest::DesignedTabIndex;
using registrytest::Member;

// Compact 0-4 first, the expanded six, the separators and labels, compact 5
// after them, the auto-height note last.
const Designed kNoteRows[] = {
    Member("Note", "knSuccess", 0, 1),  Member("Note", "knSuccess", 1, 2),   Member("Note", "knSuccess", 2, 3),
    Member("Note", "knSuccess", 3, 4),  Member("Note", "knSuccess", 4, 5),   Member("Note", "knSuccess", 5, 16),
    Member("Note", "knExpanded", 0, 6), Member("Note", "knExpanded", 1, 7),  Member("Note", "knExpanded", 2, 8),
    Member("Note", "knExpanded", 3, 9), Member("Note", "knExpanded", 4, 10), Member("Note", "knExpanded", 5, 11),
    {"Note", {"Separator1", 12}},       {"Note", {"Label1", 13}},            {"Note", {"Separator2", 14}},
    {"Note", {"Label2", 15}},           {"Note", {"knAutoHeight", 17}},
};

INSTANTIATE_TEST_SUITE_P(Notes, DesignedTabIndex, ::testing::ValuesIn(kNoteRows), registrytest::DesignedName);

}  // namespace
