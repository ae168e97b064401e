// The avatar window opened from its card: the avatar's design values, the
// settings writing its properties (clamped number fields, picture, status
// colour), the log of its events newest on top, and the keyboard order.

#include "AvatarWindowTestSupport.h"

#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"

#include <QWidget>

#include <set>

namespace {

using namespace avatardemotest;

// Reads everything straight after opening, before any input, so it fixes both the design values
// and the rule that filling in the settings leaves the avatar alone.
TEST_F(AvatarWindow, OpensWithTheAvatarsDesignValues) {
  EXPECT_EQ(w->Title(), "Avatar");
  EXPECT_EQ(w->Width(), 363);
  EXPECT_EQ(w->Height(), 844);
  EXPECT_FALSE(w->Resizeable());
  EXPECT_EQ(avatar->Left(), 128);
  EXPECT_EQ(avatar->Top(), 94);
  EXPECT_EQ(avatar->Width(), 100);
  EXPECT_EQ(avatar->Height(), 100);
  EXPECT_EQ(avatar->Image(), ProjectPictures::avatar());
  // The comparison above would also hold if both pictures were null, so this line requires one to
  // be there.
  EXPECT_TRUE(avatar->Image());
  EXPECT_EQ(avatar->UserName(), "Lorena V. Haskwith");
  EXPECT_EQ(avatar->Shape(), KestovaAvatar::Shapes::Rectangle);
  EXPECT_EQ(avatar->BorderRadius(), 20.0);
  EXPECT_EQ(avatar->BorderWidth(), 3);
  EXPECT_EQ(avatar->BackgroundColor(), fw::Color::RGB(88, 62, 255));
  EXPECT_EQ(avatar->BackgroundColorHover(), fw::Color::RGB(44, 81, 128));
  EXPECT_EQ(avatar->BorderColor(), fw::Color::RGB(101, 247, 255));
  EXPECT_EQ(avatar->BorderColorHover(), fw::Color::RGB(255, 255, 255));
  EXPECT_EQ(avatar->TextColor(), fw::Color::RGB(255, 255, 255));
  EXPECT_EQ(avatar->TextColorHover(), fw::Color::RGB(238, 246, 255));
  EXPECT_TRUE(avatar->ShowInitialsOnHover());
  EXPECT_FALSE(avatar->HasStatus());
  EXPECT_EQ(avatar->StatusColor(), fw::Color::RGB(0, 0, 0));
  EXPECT_TRUE(avatar->Enabled());
  // The settings start where the avatar is; the swatches start black.
  EXPECT_TRUE(w->enabledCheck()->Value());
  EXPECT_TRUE(w->initialsCheck()->Value());
  EXPECT_TRUE(w->imageCheck()->Value());
  EXPECT_FALSE(w->statusCheck()->Value());
  EXPECT_EQ(w->shapeValue()->SelectedRowIndex(), 0);
  EXPECT_EQ(w->borderRadiusValue()->Text(), "20");
  EXPECT_EQ(w->borderWidthValue()->Text(), "3");
  EXPECT_EQ(w->usernameValue()->Text(), "Lorena V. Haskwith");
  // Black here while the avatar's colours above are not: a swatch is no mirror of its property,
  // and opening the window must not write the swatches' black into the avatar.
  for (KestovaColorPicker* s : swatches()) EXPECT_EQ(s->ColorValue(), fw::Color::RGB(0, 0, 0)) << s->Name().toStdString();
  EXPECT_EQ(log->RowCount(), 0);
  EXPECT_TRUE(log->HasHeader());
  EXPECT_EQ(log->HeaderAt(0), "Event");
  // Every control moved below the header; the log still ends at the bottom.
  EXPECT_EQ(w->enabledCheck()->Top(), 74 + 132);
  EXPECT_EQ(log->Top() + log->Height(), w->Height());
  // Asked of the window itself, not of the avatar, whose own Pressed does reach the log in a later
  // test.
  EXPECT_FALSE(w->IsEventImplemented("Opening"));
  EXPECT_FALSE(w->IsEventImplemented("Pressed"));
}

// A text written into a number field: what the field shows then and what
// the avatar takes.
struct FieldCase {
  // Becomes the end of the test's name, so googletest needs it unique and made of letters, digits
  // or underscores.
  const char* name;
  bool radius;  // else the width field
  const char* text;
  const char* shown;
  // Kept apart from the shown text because the two can differ: an emptied field stays empty while
  // the avatar takes 0.
  int64_t applied;
};

// Each case opens a fresh window, so the field not under test still has its design value, 3 for
// the width or 20 for the radius.
class AvatarNumberFields : public AvatarWindow, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(AvatarNumberFields, ClampToTheirBoundsAndApply) {
  const FieldCase& c = GetParam();
  fw::DesktopTextField* field = c.radius ? w->borderRadiusValue() : w->borderWidthValue();
  // Set from code, the text arrives whole, so the table can use strings such as "-4" that the
  // two-digit typing limit would keep out.
  field->Text(QString::fromLatin1(c.text));
  EXPECT_EQ(field->Text(), QString::fromLatin1(c.shown));
  if (c.radius) {
    EXPECT_EQ(avatar->BorderRadius(), double(c.applied));
    // The neighbouring property must keep its opening value, which catches a field wired to the
    // wrong one.
    EXPECT_EQ(avatar->BorderWidth(), 3);
  } else {
    EXPECT_EQ(avatar->BorderWidth(), c.applied);
    EXPECT_EQ(avatar->BorderRadius(), 20.0);
  }
  EXPECT_EQ(log->RowCount(), 0);
}

// The radius runs from 0 to 50 and the width from 0 to 10. "60" is rewritten to "50" and "-4" to
// "0", in the field as well as in the avatar. The long run of nines does not fit in 64 bits and
// must still end at the bound of 10, not at 0 or a wrapped number.
INSTANTIATE_TEST_SUITE_P(
    Cases, AvatarNumberFields,
    ::testing::Values(FieldCase{"RadiusAboveBound", true, "60", "50", 50},
                      FieldCase{"RadiusAtBound", true, "50", "50", 50},
                      FieldCase{"RadiusInRange", true, "7", "7", 7},
                      FieldCase{"RadiusEmpty", true, "", "", 0},
                      FieldCase{"RadiusNegative", true, "-4", "0", 0},
                      FieldCase{"WidthAboveBound", false, "12", "10", 10},
                      FieldCase{"WidthInRange", false, "0", "0", 0},
                      FieldCase{"WidthEmpty", false, "", "", 0},
                      FieldCase{"WidthHuge", false, "99999999999999999999999", "10", 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AvatarWindow, TheUserNameIsTakenAsTyped) {
  w->usernameValue()->Text(QStringLiteral("  ada  "));
  EXPECT_EQ(avatar->UserName(), "  ada  ");
  // Qt compares a null QString as equal to "", so the next check accepts either form.
  w->usernameValue()->Text(QString());
  EXPECT_EQ(avatar->UserName(), "");
}

TEST_F(AvatarWindow, ShapeRowsAreTheShapes) {
  // Row 0 is already selected at opening, so the walk starts at 2 and ends at 0; that way each
  // selection is a real change.
  for (int row : {2, 1, 0}) {
    w->shapeValue()->SelectedRowIndex(row);
    // The cast ties the menu's row order to the enum's values: reordering either one alone breaks
    // the shape setting.
    EXPECT_EQ(avatar->Shape(), KestovaAvatar::Shapes(row));
  }
  EXPECT_EQ(w->shapeValue()->RowTextAt(1), "Oval");
  EXPECT_EQ(w->shapeValue()->RowTextAt(2), "Diamond");
}

TEST_F(AvatarWindow, CheckBoxesWriteTheirProperties) {
  // Each box is first flipped away from its opening value, since writing the value it already has
  // would prove nothing.
  w->enabledCheck()->Value(false);
  EXPECT_FALSE(avatar->Enabled());
  w->initialsCheck()->Value(false);
  EXPECT_FALSE(avatar->ShowInitialsOnHover());
  w->statusCheck()->Value(true);
  EXPECT_TRUE(avatar->HasStatus());
  w->enabledCheck()->Value(true);
  EXPECT_TRUE(avatar->Enabled());
  EXPECT_EQ(log->RowCount(), 0);
}

TEST_F(AvatarWindow, WithoutItsPictureTheAvatarDrawsTheInitials) {
  const fw::Ref<fw::Picture> picture = avatar->Image();
  // With a null picture the final comparison of this test could pass without anything being
  // restored.
  ASSERT_TRUE(picture);
  w->imageCheck()->Value(false);
  EXPECT_FALSE(avatar->Image());
  // The initials in white on the background colour, in the middle.
  const QImage image = kestova::test::Render(avatar, 1);
  // The sampled block is 60 by 30 pixels, 1800 in all, centred in the 100 by 100 avatar. A plain
  // fill fails the white count and a plain white block fails the background count.
  int white = 0, background = 0;
  for (int y = 35; y < 65; ++y)
    for (int x = 20; x < 80; ++x) {
      const QColor c = PixelAt(image, x, y);
      if (Near(c, QColor(255, 255, 255), 30)) ++white;
      if (Near(c, QColor(88, 62, 255), 6)) ++background;
    }
  EXPECT_GT(white, 40);
  EXPECT_GT(background, 400);
  // Drawn as any name with the initials "LVH", unlike one without them.
  const QImage drawn = middleOf(avatar);
  EXPECT_EQ(drawn, middleFor(QStringLiteral("Lx Vy Hz")));
  // Guards the equality above, which would also pass if the middle looked the same for every name.
  EXPECT_NE(drawn, middleFor(QStringLiteral("Ax By Cz")));
  w->imageCheck()->Value(true);
  EXPECT_EQ(avatar->Image(), picture);  // the same object, loaded once
}

TEST_F(AvatarWindow, EachColourSwatchWritesItsOwnProperty) {
  using Getter = fw::Color (KestovaAvatar::*)() const;
  const std::pair<KestovaColorPicker*, Getter> pairs[] = {
      {w->backgroundColorValue(), &KestovaAvatar::BackgroundColor},
      {w->backgroundColorHoverValue(), &KestovaAvatar::BackgroundColorHover},
      {w->borderColorValue(), &KestovaAvatar::BorderColor},
      {w->borderColorHoverValue(), &KestovaAvatar::BorderColorHover},
      {w->textColorValue(), &KestovaAvatar::TextColor},
      {w->textColorHoverValue(), &KestovaAvatar::TextColorHover},
      {w->statusColor(), &KestovaAvatar::StatusColor}};
  for (size_t i = 0; i < std::size(pairs); ++i) {
    // The red part makes each pick distinct: index 3 gives (30, 200, 30, 40). A colour landing in
    // another property is then noticed.
    const fw::Color picked = fw::Color::RGB(int(10 * i), 200, 30, 40);  // transparency kept
    std::vector<fw::Color> before;
    // Read again in each round because earlier picks stay in place: at index 2 the first two
    // properties already hold theirs.
    for (const auto& p : pairs) before.push_back((avatar->*p.second)());
    pairs[i].first->ColorValue(picked);
    for (size_t j = 0; j < std::size(pairs); ++j)
      EXPECT_EQ((avatar->*pairs[j].second)(), j == i ? picked : before[j]) << i << " " << j;
  }
  EXPECT_EQ(log->RowCount(), 0);
}

TEST_F(AvatarWindow, AStatusColourRecoloursTheDotAndLogsNothing) {
  // The status is off at opening, so it is turned on before the dot is sampled.
  w->statusCheck()->Value(true);
  w->statusColor()->ColorValue(fw::Color::RGB(0, 200, 0));
  EXPECT_EQ(avatar->StatusColor(), fw::Color::RGB(0, 200, 0));
  const fw::Rect dot = dotOf(avatar);
  const QImage image = kestova::test::Render(avatar, 1);
  const QColor c = PixelAt(image, dot.Left + dot.Width / 2, dot.Top + dot.Height / 2);
  EXPECT_TRUE(Near(c, QColor(0, 200, 0))) << c.name().toStdString();
  EXPECT_EQ(log->RowCount(), 0);
}

TEST_F(AvatarWindow, PointerEventsPutTheirNameOnTop) {
  const QPointF inside(50, 50);
  testinput::Hover(avatar, inside);
  EXPECT_EQ(rows(), QStringList{"MouseEnter"});
  // Without leaving first, the next hover would not count as a new entry.
  testinput::Leave(avatar);
  EXPECT_EQ(rows(), (QStringList{"MouseExit", "MouseEnter"}));
  testinput::Hover(avatar, inside);
  testinput::Click(avatar, inside);
  EXPECT_EQ(rows().first(), "Pressed");
  testinput::DoubleClick(avatar, inside);
  // In Qt the double click event takes the place of the second press, so a release has to follow
  // it.
  testinput::Release(avatar, inside);
  EXPECT_TRUE(rows().contains("DoublePressed"));
  // The steps above leave a number of rows this test does not fix, so the drag is measured as a
  // difference: two moves and one release add three, the press itself none.
  const int64_t before = log->RowCount();
  testinput::Press(avatar, inside);
  testinput::Drag(avatar, inside + QPointF(3, 0));
  testinput::Drag(avatar, inside + QPointF(6, 0));
  testinput::Release(avatar, inside + QPointF(6, 0));
  // One row for each move reported, then the release's press.
  EXPECT_EQ(rows().mid(0, 3), (QStringList{"Pressed", "MouseDrag", "MouseDrag"}));
  EXPECT_EQ(log->RowCount(), before + 3);
  EXPECT_EQ(log->ColumnCount(), 1);
}

TEST_F(AvatarWindow, TabGoesInTheDesignedOrder) {
  const QStringList expected{"enabledCheck",      "initialsCheck",    "imageCheck", "usernameValue", "shapeValue",
                             "borderRadiusValue", "borderWidthValue", "eventList",  "statusCheck"};
  // The walk's result begins with the control it starts from. Joining the names into one string
  // makes a failure show the whole order.
  EXPECT_EQ(tabOrderFrom(w->enabledCheck(), int(expected.size())).join(' ').toStdString(),
            expected.join(' ').toStdString());
}

}  // namespace
