// The notification content: its fixed texts and colour, and how its labels
// follow a wider or taller note.

#include "SharedContentTestSupport.h"

#include "demos/shared/containerNote.h"
#include "framework/ui/DesktopLabel.h"

using sharedcontent::Bounds;
using sharedcontent::ContentTest;

namespace notecontent {

// The note stands on its own, without the fixture's window, so its size, texts and colours must be
// there as soon as it is constructed.
TEST(NoteContent, ANewNoteShowsItsTwoFixedLinesInRedOne) {
  containerNote note;
  EXPECT_EQ(note.Width(), 300);
  EXPECT_EQ(note.Height(), 72);
  EXPECT_EQ(note.Label1()->Text(), "Title");
  EXPECT_EQ(note.Label2()->Text(), "Now with Containers!");
  // Red 1, not black.
  EXPECT_EQ(note.Label1()->TextColor(), fw::Color::RGB(1, 0, 0));
  EXPECT_EQ(note.Label2()->TextColor(), fw::Color::RGB(1, 0, 0));
}

struct NoteSize {
  int width, height;
  QRect title, text;
};

class NoteSizes : public ContentTest, public ::testing::WithParamInterface<NoteSize> {};

// The size is set after the note has been embedded, so the labels have to follow a change on a
// note already in its host.
TEST_P(NoteSizes, TheLabelsStretchAcrossAndKeepTheirPlaceDownwards) {
  const NoteSize& c = GetParam();
  auto* note = Embed(new containerNote);
  note->Width(c.width);
  note->Height(c.height);
  EXPECT_EQ(Bounds(note->Label1()), c.title);
  EXPECT_EQ(Bounds(note->Label2()), c.text);
}

// The labels keep 11 free at the left and 10 at the right: 300 - 11 - 10 = 279, and 400 - 11 - 10
// = 379. In the row with height 200 their tops and heights stay the same, as extra height does not
// reach them.
INSTANTIATE_TEST_SUITE_P(Table, NoteSizes,
                         ::testing::Values(
                             NoteSize{300, 72, {11, 9, 279, 20}, {11, 30, 279, 40}},
                             NoteSize{400, 72, {11, 9, 379, 20}, {11, 30, 379, 40}},
                             NoteSize{300, 200, {11, 9, 279, 20}, {11, 30, 279, 40}}));

}  // namespace notecontent
