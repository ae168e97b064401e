/*
 * Drives the tag field with simulated pointer and key input and checks the events it raises and
 * the state it is left in. The fixture opens one probe field with fixed text sizes, so positions
 * can be computed, and the probe's string list of events is what most tests compare, order
 * included. OpenWith paints once, because the pointer tests take their targets from the bounds
 * that a paint writes on the items. The table of layout cases does the opposite: it changes the
 * field without a paint and clicks where the current layout puts a tag. Keys go to the editor
 * inside the search field.
 */
#include "tests/controls/tagfield/TagFieldTestSupport.h"

#include "tests/support/Input.h"

#include <QApplication>

#include <functional>

namespace {

using kestova::test::ControlTest;
using tagfieldtest::Editor;
using tagfieldtest::TagFieldProbe;
using Item = KestovaTagField::Item;

// The pointer helpers take Qt points, while the field reports framework rectangles in its own
// coordinates.
QPointF CentreOf(const fw::Rect& r) { return {r.Center().X, r.Center().Y}; }

// An open field at (20, 30), 400 x 40, texts 40 x 13 points.
class TagInputTest : public ControlTest {
 protected:
  // The base SetUp runs first, since Add needs what it prepares. The fixed text size keeps the
  // literal positions in these tests independent of the fonts installed.
  void SetUp() override {
    ControlTest::SetUp();
    field_ = Add<TagFieldProbe>(20, 30, 400, 40);
    field_->fixedText = fw::Size(40, 13);
  }
  // The order matters: tags are added before the field opens, and the events are cleared last, so
  // a test sees only what its own input raised.
  void OpenWith(std::initializer_list<std::pair<const char*, bool>> items) {
    for (const auto& [text, selected] : items) field_->AddTag(text, selected);
    Open();
    RenderAt(1);  // the paint writes each tag's place on its item
    // Without this, events raised while adding, opening or painting would stand in front of the
    // expected ones.
    field_->events.clear();
  }
  // Sends a key to the search field as typed.
  void Type(int key, const QString& text = {}) { testinput::Key(Editor(field_->SearchField()), key, text); }
  void RenderAt(double s) { tagfieldtest::RenderAt(field_, s); }
  TagFieldProbe* field_ = nullptr;
};

// ---- Pointer ------------------------------------------------------------------------------------

TEST_F(TagInputTest, MovingFromTagToTagExitsTheFirstThenEntersTheSecond) {
  OpenWith({{"A", true}, {"B", true}});
  const Item a = field_->Items[0], b = field_->Items[1];
  testinput::Hover(field_, CentreOf(*a->bounds));
  // A second move inside A must stay silent; the expected list holds a single "enter:A".
  testinput::Hover(field_, CentreOf(*a->bounds) + QPointF(3, 1));
  testinput::Hover(field_, CentreOf(*b->bounds));
  EXPECT_EQ(field_->events, (QStringList{"enter:A", "exit:A", "enter:B"}));
  EXPECT_EQ(field_->hoverItem, b);
  testinput::Leave(field_);
  testinput::Hover(field_, {300, 35});
  testinput::Leave(field_);
  EXPECT_EQ(field_->events, (QStringList{"enter:A", "exit:A", "enter:B", "exit:B"}))
      << "leaving from a tag exits it once; from empty space nothing";
}

TEST_F(TagInputTest, TheCloseIconUnchoosesTheTagWhichStaysKnown) {
  OpenWith({{"A", true}, {"B", true}});
  const Item a = field_->Items[0];
  // The icon's place is read from the item, so it is valid only after the paint in OpenWith.
  const QPointF close = CentreOf(*a->boundsClose);
  testinput::Hover(field_, close);
  testinput::Click(field_, close);
  // Unchoosing raises "selection" before "removed:A". The item stays in Items at index 0 with
  // Selected false, so it can be chosen again later.
  EXPECT_EQ(field_->events, (QStringList{"enter:A", "selection", "removed:A"}));
  EXPECT_FALSE(a->Selected());
  EXPECT_EQ(field_->IndexOf(a), 0);
}

TEST_F(TagInputTest, AReleaseOnATagBesideItsCloseIconChangesNothing) {
  OpenWith({{"A", true}});
  const Item a = field_->Items[0];
  // Eight points from the left edge is on the tag but clear of its close icon, which starts 50
  // points in with these text sizes.
  const QPointF body(a->bounds->Left + 8, a->bounds->Center().Y);
  testinput::Hover(field_, body);
  testinput::Click(field_, body);
  EXPECT_EQ(field_->events, QStringList{"enter:A"});
  EXPECT_TRUE(a->Selected());
}

TEST_F(TagInputTest, ScrolledTheCloseIconUnderThePointerIsTheOneDrawnThere) {
  OpenWith({{"A", true}, {"B", true}});
  // B starts at 77, so a scroll of 72 draws it at 5, exactly where A lay before. A hit test that
  // ignored the scroll would find A's icon and unchoose the wrong tag.
  field_->ScrollPosition(72);
  const Item b = field_->Items[1];
  // B's close icon now lies at (77 + 50 - 72, 5 + 5.5) .. + 12.
  const QPointF close(61, 16);
  testinput::Hover(field_, close);
  testinput::Click(field_, close);
  EXPECT_FALSE(b->Selected());
  EXPECT_TRUE(field_->Items[0]->Selected());
}

TEST_F(TagInputTest, AReleaseBesideTheTagsScrollsOnlyWhenTheSearchFieldIsOutOfSight) {
  // Ten chosen tags make the row wider than the 400 points of the field, which pushes the search
  // field out of view.
  for (int i = 0; i < 10; ++i) field_->AddTag(QString::number(i), true);
  Open();
  RenderAt(1);
  testinput::Click(field_, {399, 35});
  EXPECT_EQ(field_->ScrollPosition(), field_->ScrollMax()) << "the field lay at 775, past the width";
  RenderAt(1);
  // The second half starts from 0 with a single tag. The search field is then in sight, so the
  // same click must leave the position at 0.
  field_->ScrollPosition(0);
  field_->RemoveAll();
  field_->AddTag("A", true);
  RenderAt(1);
  testinput::Click(field_, {399, 35});
  EXPECT_EQ(field_->ScrollPosition(), 0);
}

// ---- Hit tests read the layout --------------------------------------------------------------------

enum class Spot { Close, Body };

// One row of the table: an optional paint, an optional unpainted change, then a click on one spot
// of one tag and the events it must raise.
struct LayoutClickCase {
  const char* name;
  bool paint;                                      // one paint before the change
  std::function<void(TagFieldProbe*)> change;      // not painted
  // This index counts chosen tags in the layout, not entries of Items. Once A is unchosen, index 0
  // is B although B is still Items[1].
  int tag;                                         // among the tags laid out now
  Spot spot;
  QStringList events;
};

class TagLayoutClickTest : public TagInputTest, public ::testing::WithParamInterface<LayoutClickCase> {};

TEST_P(TagLayoutClickTest, AClickFindsTheTagWhereTheLayoutPutsIt) {
  const LayoutClickCase& c = GetParam();
  for (const char* text : {"A", "B", "C"}) field_->AddTag(text, true);
  Open();
  if (c.paint) RenderAt(1);
  if (c.change) c.change(field_);
  field_->events.clear();
  // The layout is asked for after the change and with no paint between, so a layout kept from the
  // last paint would give the wrong place. at() throws if the case names a tag that is not laid
  // out.
  const auto& tag = field_->layout().tags.at(size_t(c.tag));
  const fw::Rect r = c.spot == Spot::Close ? field_->closeBounds(tag) : field_->tagBounds(tag);
  const QPointF at = c.spot == Spot::Close ? CentreOf(r) : QPointF(r.Left + 8, r.Center().Y);
  testinput::Hover(field_, at);
  testinput::Click(field_, at);
  EXPECT_EQ(field_->events, c.events);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TagLayoutClickTest,
    ::testing::Values(
        LayoutClickCase{"BeforeAnyPaint", false, nullptr, 1, Spot::Close, {"enter:B", "selection", "removed:B"}},
        LayoutClickCase{"Body", true, nullptr, 1, Spot::Body, {"enter:B"}},
        // A left the row: B lies where A was drawn.
        LayoutClickCase{"AnEarlierTagLeft", true, [](TagFieldProbe* f) { f->Items[0]->Selected(false); }, 0,
                        Spot::Close, {"enter:B", "selection", "removed:B"}},
        LayoutClickCase{"Scrolled", true, [](TagFieldProbe* f) { f->ScrollPosition(72); }, 2, Spot::Close,
                        {"enter:C", "selection", "removed:C"}},
        // The row shrank under the scroll position: it shows from its start.
        LayoutClickCase{"ShrankUnderTheScroll", true,
                        [](TagFieldProbe* f) {
                          // With A, B and C this makes 20 chosen tags, wide enough to scroll.
                          // Unchoosing all but the first leaves only A, far shorter than the old
                          // position, and the click must still find it.
                          for (int i = 0; i < 17; ++i) f->AddTag(QString::number(i), true);
                          f->ScrollPosition(1000);
                          for (size_t i = 1; i < f->Items.size(); ++i) f->Items[i]->Selected(false);
                        },
                        0, Spot::Close, {"enter:A", "selection", "removed:A"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Return and Enter ----------------------------------------------------------------------------

TEST_F(TagInputTest, ReturnAddsTheUntrimmedTextAloneAndKeepsTheScroll) {
  OpenWith({{"A", true}});
  // A small scroll that is neither 0 nor the end, so that either kind of jump after Return would
  // show in the last check.
  field_->ScrollPosition(2);
  field_->SearchField()->Text("  new one ");
  field_->events.clear();
  Type(Qt::Key_Return, "\r");
  // The spaces typed around the text are kept in the tag, and a new tag raises "added" without a
  // "selection" before it.
  EXPECT_EQ(field_->events, QStringList{"added:  new one "});
  ASSERT_EQ(field_->Items.size(), 2u);
  EXPECT_TRUE(field_->Items[1]->Selected());
  EXPECT_EQ(field_->SearchField()->Text(), "");
  EXPECT_EQ(field_->ScrollPosition(), 2);
}

TEST_F(TagInputTest, EnterAddsToo) {
  OpenWith({});
  field_->SearchField()->Text("x");
  Type(Qt::Key_Enter, QString(QChar(3)));
  EXPECT_EQ(field_->events, QStringList{"added:x"});
}

TEST_F(TagInputTest, ReturnOnABlankTextAddsNothing) {
  OpenWith({});
  // Blank means only white space here: nothing is added, yet the spaces stay in the search field.
  field_->SearchField()->Text("   ");
  Type(Qt::Key_Return, "\r");
  EXPECT_TRUE(field_->events.isEmpty());
  EXPECT_TRUE(field_->Items.empty());
  EXPECT_EQ(field_->SearchField()->Text(), "   ");
}

TEST_F(TagInputTest, ExactMatchesOnlyRaisesSearchFailedAndKeepsTheText) {
  OpenWith({{"Apple", false}});
  field_->ExactMatchesOnly = true;
  // "App" is only the start of "Apple", so it is no exact match. The failed search must neither
  // add a tag nor clear what was typed.
  field_->SearchField()->Text("App");
  field_->events.clear();
  Type(Qt::Key_Return, "\r");
  EXPECT_EQ(field_->events, QStringList{"failed:App"});
  EXPECT_EQ(field_->SearchField()->Text(), "App");
  EXPECT_EQ(field_->Items.size(), 1u);
}

TEST_F(TagInputTest, ExactMatchesOnlyChoosesTheKnownItemInAnyLetterCase) {
  OpenWith({{"Apple", false}});
  field_->ExactMatchesOnly = true;
  field_->SearchField()->Text("aPPLE");
  field_->events.clear();
  Type(Qt::Key_Return, "\r");
  // The known item is chosen, which raises "selection", and the event carries its own spelling
  // "Apple", not the typed "aPPLE".
  EXPECT_EQ(field_->events, (QStringList{"selection", "added:Apple"}));
  ASSERT_EQ(field_->Items.size(), 1u) << "no second item of that text";
  EXPECT_TRUE(field_->Items[0]->Selected());
  EXPECT_EQ(field_->SearchField()->Text(), "");
  // Chosen already: not added a second time.
  field_->SearchField()->Text("apple");
  field_->events.clear();
  Type(Qt::Key_Return, "\r");
  EXPECT_TRUE(field_->events.isEmpty());
  EXPECT_EQ(field_->Items.size(), 1u);
  EXPECT_EQ(field_->SelectedItems().size(), 1u);
}

// ---- Backspace ------------------------------------------------------------------------------------

TEST_F(TagInputTest, BackspaceAtTheStartUnchoosesTheLastTag) {
  // C is last in Items but not chosen, so the last tag in the row is B, and B is the one that
  // Backspace takes.
  OpenWith({{"A", true}, {"B", true}, {"C", false}});
  Type(Qt::Key_Backspace, QString(QChar(8)));
  EXPECT_EQ(field_->events, QStringList{"selection"});
  EXPECT_TRUE(field_->Items[0]->Selected());
  EXPECT_FALSE(field_->Items[1]->Selected());
}

TEST_F(TagInputTest, DeletingTheLastTypedCharacterKeepsTheTags) {
  OpenWith({{"A", true}});
  Type(Qt::Key_X, "x");
  ASSERT_EQ(field_->SearchField()->Text(), "x");
  field_->events.clear();
  // The text is empty after this key, but it was not before. Judging by the text left after the
  // deletion would take tag A along with the "x".
  Type(Qt::Key_Backspace, QString(QChar(8)));
  EXPECT_EQ(field_->SearchField()->Text(), "");
  EXPECT_TRUE(field_->Items[0]->Selected());
  EXPECT_TRUE(field_->events.isEmpty());
  // The next one, with the caret at the start, takes the tag.
  Type(Qt::Key_Backspace, QString(QChar(8)));
  EXPECT_FALSE(field_->Items[0]->Selected());
}

TEST_F(TagInputTest, BackspaceOverASelectionFromTheStartKeepsTheTags) {
  OpenWith({{"A", true}});
  field_->SearchField()->Text("xy");
  // The selection covers the text from its first character. Backspace must delete that selection
  // and not count as a key pressed at the start.
  field_->SearchField()->SelectAll();
  Type(Qt::Key_Backspace, QString(QChar(8)));
  EXPECT_EQ(field_->SearchField()->Text(), "");
  EXPECT_TRUE(field_->Items[0]->Selected());
}

// ---- Focus and opening ----------------------------------------------------------------------------

TEST_F(TagInputTest, OpeningStylesTheSearchFieldOnceAndRaisesOpening) {
  int openings = 0;
  // The handler also checks that the search field already exists when Opening is raised, so
  // application code can reach it from there.
  field_->Opening = [&] {
    ++openings;
    EXPECT_NE(field_->SearchField(), nullptr);
  };
  field_->ItemTextBold(true);
  field_->ItemTextFont("Serif");
  Open();
  EXPECT_EQ(openings, 1);
  fw::DesktopTextField* search = field_->SearchField();
  EXPECT_TRUE(search->Bold());
  EXPECT_EQ(search->FontName(), "Serif");
  EXPECT_EQ(search->FontSize(), 0) << "the stored size, never set";
  EXPECT_FALSE(search->HasBorder());
  // Styles are copied to the search field at opening, so a later font change leaves it on "Serif".
  field_->ItemTextFont("Sans");
  EXPECT_EQ(search->FontName(), "Serif");
}

}  // namespace
