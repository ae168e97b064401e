// The avatar window's up/down arrows and two-digit fields, and the drags
// over its avatar, each logged by name on top.

#include "AvatarWindowTestSupport.h"

#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopUpDownArrows.h"
#include "tests/support/Drops.h"

#include <QMimeData>

namespace {

using namespace avatardemotest;

// A press on one arrow of a field at a starting text: the text after it
// and the value the avatar holds then (-1: the value it had before, untouched).
struct ArrowCase {
  const char* name;
  bool radius;  // else the width field
  const char* start;
  bool up;
  const char* shown;
  int64_t applied;
};

class AvatarArrows : public AvatarWindow, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(AvatarArrows, StepByOneWithinTheBounds) {
  const ArrowCase& c = GetParam();
  fw::DesktopTextField* field = c.radius ? w->borderRadiusValue() : w->borderWidthValue();
  fw::DesktopUpDownArrows* arrows = c.radius ? w->borderRadiusArrows() : w->borderWidthArrows();
  field->Text(QString::fromLatin1(c.start));
  // A value the arrows cannot have written: only the field's change applies.
  if (c.radius)
    avatar->BorderRadius(33);
  else
    avatar->BorderWidth(7);
  testinput::Click(arrows, QPointF(arrows->Width() / 2.0, c.up ? 4 : arrows->Height() - 4));
  EXPECT_EQ(field->Text(), QString::fromLatin1(c.shown));
  const int64_t expected = c.applied >= 0 ? c.applied : (c.radius ? 33 : 7);
  if (c.radius)
    EXPECT_EQ(avatar->BorderRadius(), double(expected));
  else
    EXPECT_EQ(avatar->BorderWidth(), expected);
  EXPECT_FALSE(arrows->HasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AvatarArrows,
    ::testing::Values(ArrowCase{"RadiusUp", true, "20", true, "21", 21},
                      ArrowCase{"RadiusDown", true, "20", false, "19", 19},
                      ArrowCase{"RadiusUpAtBound", true, "50", true, "50", -1},
                      ArrowCase{"RadiusDownAtZero", true, "0", false, "0", -1},
                      ArrowCase{"WidthUp", false, "3", true, "4", 4},
                      ArrowCase{"WidthUpAtBound", false, "10", true, "10", -1},
                      ArrowCase{"WidthDownAtZero", false, "0", false, "0", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AvatarWindow, TypingMoreThanTheBoundShowsTheBound) {
  fw::DesktopTextField* field = w->borderRadiusValue();
  QWidget* editor = field->focusProxy() ? field->focusProxy() : field;
  field->SelectAll();
  testinput::Key(editor, Qt::Key_6, QStringLiteral("6"));
  testinput::Key(editor, Qt::Key_0, QStringLiteral("0"));
  EXPECT_EQ(field->Text(), "50");
  EXPECT_EQ(avatar->BorderRadius(), 50.0);
  // Two digits at most, and nothing else.
  testinput::Key(editor, Qt::Key_A, QStringLiteral("a"));
  EXPECT_EQ(field->Text(), "50");
}

TEST_F(AvatarWindow, DragsOverTheAvatarLogAndAreNeverRefused) {
  const auto files = testdrop::Files({QStringLiteral("/tmp/portrait.png")});
  EXPECT_TRUE(testdrop::Enter(avatar, *files, {50, 50}));
  EXPECT_EQ(rows(), QStringList{"DragEnter"});
  EXPECT_TRUE(testdrop::Move(avatar, *files, {52, 50}));
  EXPECT_EQ(rows().first(), "DragOver");
  testdrop::Leave(avatar);
  EXPECT_EQ(rows().first(), "DragExit");
  QMimeData text;
  text.setText(QStringLiteral("Ada"));
  EXPECT_TRUE(testdrop::Drop(avatar, text, {50, 50}));
  EXPECT_EQ(rows().first(), "DropObject");
  EXPECT_EQ(log->ColumnCount(), 1);
}

}  // namespace
