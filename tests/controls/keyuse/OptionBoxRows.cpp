// The option box's arrows over a radio group of five, the second disabled
// and the fourth hidden: the focus passes over the members that cannot take
// it to the ones beyond, and wraps at both ends. A member that could take
// the focus but does not allow it still keeps the focus where it is, and
// with no other member to reach the focus stays.

#include "tests/controls/keyuse/KeyUseTable.h"

#include "controls/optionbox/KestovaOptionBox.h"

#include <array>

namespace keyuse {
namespace {

using Box = KestovaOptionBox;

std::array<Box*, 5> Group(KeyUse& t) {
  std::array<Box*, 5> boxes{};
  for (int i = 0; i < 5; ++i) {
    Box* b = t.Place<Box>(10, 10 + 30 * i, 150, 24);
    b->Type(Box::Types::RadioButton);
    b->Caption(QString(QChar(u'A' + i)));
    b->RadioGroupName(QStringLiteral("letters"));
    b->AllowKeyboardNavigation(true);
    b->AllowFocus(true);
    boxes[size_t(i)] = b;
  }
  return boxes;
}

// The member holding the focus, by caption; "none" for another widget.
std::string FocusedCaption(const std::array<Box*, 5>& boxes) {
  for (Box* b : boxes)
    if (QApplication::focusWidget() == b) return b->Caption().toStdString();
  return "none";
}

// From the clicked member, each arrow in turn: the member focused after it.
std::string Walk(KeyUse& t, const std::array<Box*, 5>& boxes, int from, std::initializer_list<int> keys) {
  realinput::Click(boxes[size_t(from)], {12, 12});
  Settle();
  EXPECT_TRUE(Focused(boxes[size_t(from)]));
  std::string path = FocusedCaption(boxes);
  for (int key : keys) {
    Tap(t.Window(), key);
    Settle();
    path += " " + FocusedCaption(boxes);
  }
  return path;
}

void PassesOver(KeyUse& t) {
  std::array<Box*, 5> boxes = Group(t);
  boxes[1]->Enabled(false);
  boxes[3]->Visible(false);
  t.Show();
  EXPECT_EQ(Walk(t, boxes, 0, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}), "A C E A C");
  EXPECT_EQ(Walk(t, boxes, 2, {Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up}), "C A E C A");
}

// C allows no focus: from A the arrow stops there, and the focus stays.
void StopsAtAMemberWithoutFocus(KeyUse& t) {
  std::array<Box*, 5> boxes = Group(t);
  boxes[1]->Enabled(false);
  boxes[2]->AllowFocus(false);
  t.Show();
  EXPECT_EQ(Walk(t, boxes, 0, {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}), "A A E D");
}

void StaysWithNoneToReach(KeyUse& t) {
  std::array<Box*, 5> boxes = Group(t);
  for (int i : {1, 2, 4}) boxes[size_t(i)]->Enabled(false);
  boxes[3]->Visible(false);
  t.Show();
  EXPECT_EQ(Walk(t, boxes, 0, {Qt::Key_Right, Qt::Key_Left}), "A A A");
}

}  // namespace

std::vector<Row> OptionBoxRows() {
  return {
      {"OptionBoxArrowsPassOverMembersThatTakeNoFocus", PassesOver},
      {"OptionBoxArrowsStopAtAMemberThatAllowsNoFocus", StopsAtAMemberWithoutFocus},
      {"OptionBoxArrowsStayWithNoMemberToReach", StaysWithNoneToReach},
  };
}

}  // namespace keyuse
