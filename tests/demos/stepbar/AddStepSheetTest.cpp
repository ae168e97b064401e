// The add-step sheet of the step bar window, shown modally over the window
// by "Add": its design, what OK adds to the bar and the list for each kind
// of input, the empty input it refuses, and the ways out that add nothing.

#include "StepBarDemoTestSupport.h"

#include "app/shell/ProjectPictures.h"
#include "controls/stepbar/KestovaStepBar.h"
#include "controls/stepbar/KestovaStepBarItem.h"
#include "demos/stepbar/wndStepBar.h"
#include "demos/stepbar/wndStepBar_Add.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/Input.h"

#include <QPointer>

using namespace stepbardemotest;

namespace {

struct Input {
  const char* title;
  const char* description;
  bool icon;
};

class AddStepSheet : public StepBarDemoTest {
 protected:
  void SetUp() override {
    StepBarDemoTest::SetUp();
    w = OpenFromCard<wndStepBar>(QStringLiteral("StepBar"));
    ASSERT_NE(w, nullptr);
    w->Show();
    settle();
  }
  // Presses "Add"; while the sheet shows, fills it and runs the action.
  void add(const Input& in, const std::function<void(wndStepBar_Add&)>& action) {
    onModal = [&](fw::DesktopWindow& modal) {
      auto* sheet = dynamic_cast<wndStepBar_Add*>(&modal);
      ASSERT_NE(sheet, nullptr);
      sheets.emplace_back(sheet);
      sheet->fldTitle()->Text(QString::fromUtf8(in.title));
      sheet->fldDesc()->Text(QString::fromUtf8(in.description));
      sheet->chkIcon()->Value(in.icon);
      action(*sheet);
    };
    w->btnAdd()->Press();
  }
  static void ok(wndStepBar_Add& s) { s.btnOK()->Press(); }
  // Closed windows are deleted when the event loop next runs.
  static bool closed(const QPointer<wndStepBar_Add>& s) { return !s || s->IsClosed(); }
  KestovaStepBar* bar() const { return w->KestovaStepBar1(); }
  fw::DesktopListBox* list() const { return w->lstSteps(); }

  wndStepBar* w = nullptr;
  std::vector<QPointer<wndStepBar_Add>> sheets;
};

}  // namespace

TEST_F(AddStepSheet, IsAnEmptySheetModalOverTheWindow) {
  add({"", "", false}, [this](wndStepBar_Add& s) {
    EXPECT_EQ(s.Title(), "Add New Item");
    EXPECT_EQ(s.Type(), fw::DesktopWindow::Types::Sheet);
    EXPECT_EQ(s.Width(), 414);
    EXPECT_EQ(s.Height(), 150);
    EXPECT_EQ(s.windowModality(), Qt::WindowModal);
    EXPECT_EQ(s.parentWidget(), w);
    EXPECT_EQ(s.DefaultButton(), s.btnOK());
    EXPECT_EQ(s.CancelButton(), s.btnCancel());
    EXPECT_EQ(boundsOf(s.fldTitle()), QRect(132, 12, 262, 22));
    EXPECT_EQ(boundsOf(s.chkIcon()), QRect(132, 80, 170, 20));
    EXPECT_EQ(boundsOf(s.btnOK()), QRect(222, 110, 80, 20));
    EXPECT_EQ(boundsOf(s.btnCancel()), QRect(314, 110, 80, 20));
    s.Width(514);
    EXPECT_EQ(s.fldDesc()->Width(), 362);
    EXPECT_EQ(s.btnCancel()->Left(), 414);
    s.Close();
  });
  EXPECT_EQ(modalsShown, 1);
}

TEST_F(AddStepSheet, OKWithNothingEnteredStaysOpenAndAddsNothing) {
  add({"", "", false}, [this](wndStepBar_Add& s) {
    s.btnOK()->Press();
    EXPECT_FALSE(s.IsClosed());
    EXPECT_EQ(bar()->LastIndex(), 2);
    EXPECT_EQ(list()->RowCount(), 3);
    s.btnCancel()->Press();
  });
  EXPECT_EQ(bar()->LastIndex(), 2);
}

// What OK appends for each kind of input: the step (title, description,
// icons) and its row (column 0, column 1).
TEST_F(AddStepSheet, OKAppendsTheStepAndItsRowForEachKindOfInput) {
  const struct {
    Input in;
    const char* row;
  } cases[] = {
      {{"", "", true}, "(Icon)\t"},
      {{"Pack", "", false}, "Pack\t"},
      {{"", "Only words", false}, "\tOnly words"},
      {{"   ", "", false}, "   \t"},
      {{"Ship", "Off it goes", true}, "Ship\tOff it goes"},
  };
  int64_t count = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    add(c.in, ok);
    ASSERT_TRUE(closed(sheets.back()));
    ++count;
    ASSERT_EQ(bar()->LastIndex(), count - 1);
    const auto step = bar()->ItemAt(count - 1);
    EXPECT_EQ(step->Title(), QString::fromUtf8(c.in.title));
    EXPECT_EQ(step->Description(), QString::fromUtf8(c.in.description));
    EXPECT_EQ(step->IconActive(), c.in.icon ? ProjectPictures::imgArrowLeft2018() : fw::Ref<fw::Picture>());
    EXPECT_EQ(step->IconInactive(), c.in.icon ? ProjectPictures::imgHelp2018() : fw::Ref<fw::Picture>());
    EXPECT_FALSE(step->BackgroundColorActive());
    ASSERT_EQ(list()->RowCount(), count);
    EXPECT_EQ(demotest::RowsAsText(*list()).last(), QString::fromUtf8(c.row));
    EXPECT_EQ(list()->CellTagAt(count - 1, 0).As<KestovaStepBarItem>(), step);
    // The rows above keep their steps.
    EXPECT_EQ(list()->CellTagAt(0, 0).As<KestovaStepBarItem>(), bar()->ItemAt(0));
    EXPECT_EQ(bar()->SelectedItem(), 1);
  }
  EXPECT_TRUE(boxes.isEmpty());
  // The new last row selects the new last step.
  w->lstSteps()->SelectedRowIndex(-1);
  for (int y = 1; y < list()->Height(); ++y) {
    if (list()->RowFromXY(40, y) != 3) continue;
    testinput::Click(list(), {40, y + 2.0});
    break;
  }
  EXPECT_EQ(bar()->SelectedItem(), 3);
  // Its title is empty: the row's "(Icon)" is the list's text only.
  EXPECT_EQ(boxes, QStringList{"SelectionChanged: "});
}

TEST_F(AddStepSheet, CancelEscapeAndClosingAddNothing) {
  const std::function<void(wndStepBar_Add&)> ways[] = {
      [](wndStepBar_Add& s) { s.btnCancel()->Press(); },
      [](wndStepBar_Add& s) { testinput::Key(&s, Qt::Key_Escape); },
      [](wndStepBar_Add& s) { s.Close(); },
  };
  for (const auto& way : ways) {
    add({"Never", "added", true}, way);
    EXPECT_TRUE(closed(sheets.back()));
    EXPECT_EQ(bar()->LastIndex(), 2);
    EXPECT_EQ(list()->RowCount(), 3);
  }
}

TEST_F(AddStepSheet, ReturnPressesOK) {
  add({"By key", "", false}, [](wndStepBar_Add& s) { testinput::Key(&s, Qt::Key_Return); });
  EXPECT_EQ(bar()->ItemAt(3)->Title(), "By key");
}

TEST_F(AddStepSheet, EachPressOfAddOpensAFreshEmptySheet) {
  add({"Typed", "but", true}, [](wndStepBar_Add& s) { s.Close(); });
  onModal = [](fw::DesktopWindow& modal) {
    auto& s = dynamic_cast<wndStepBar_Add&>(modal);
    EXPECT_EQ(s.fldTitle()->Text(), "");
    EXPECT_EQ(s.fldDesc()->Text(), "");
    EXPECT_FALSE(s.chkIcon()->Value());
  };
  w->btnAdd()->Press();
  EXPECT_EQ(modalsShown, 2);
}
