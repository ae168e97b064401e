// Menus that open while the field is being edited run their real menu loop
// here: the drop-down of the menu strip, closed by Escape, by the pointer and
// by the keys, and the input's own edit menu. The field keeps the focus
// through each (no focus event of its own or of the next field), its whole
// text is selected after the drop-down, and the next key goes to it.

#include "TextFieldTestSupport.h"

#include "framework/ui/DesktopMenuItem.h"
#include "tests/support/Menus.h"
#include "tests/support/Wait.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <functional>
#include <ostream>
#include <string>

using namespace textfieldtest;

namespace {

struct FocusCounts {
  int lost = 0, received = 0;
  bool operator==(const FocusCounts&) const = default;
};

void Count(KestovaTextField* f, FocusCounts& counts) {
  f->FocusLost = [&counts] { ++counts.lost; };
  f->FocusReceived = [&counts] { ++counts.received; };
}

class MenuFocus : public TextFieldTest {
 protected:
  void SetUp() override {
    TextFieldTest::SetUp();
    MakeField();
    next = Add<FieldProbe>(20, 100, 250, 28);  // after the field in the tab order
    auto menu = fw::New<fw::DesktopMenuItem>();
    for (const char* entry : {"One", "Two", "Three"})
      menu->AddMenu(fw::New<fw::DesktopMenuItem>(QString::fromLatin1(entry)));
    field->Menu(menu);
    field->MenuItemSelected = [this](const fw::Ref<fw::DesktopMenuItem>& item) {
      chosen.push_back(item->Text().toStdString());
      field->Text(item->Text());
    };
    Open();
    // The user clicks into the field and types X.
    testinput::Click(field, {100, 14});
    Type(Single(), Qt::Key_X, "X");
    ASSERT_EQ(QApplication::focusWidget(), Editor(Single()));
    Count(field, fieldFocus);
    Count(next, nextFocus);
  }
  void TearDown() override {
    delete menuTimers_;  // stops those of this test
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    TextFieldTest::TearDown();
  }
  void WhenMenuIsUp(std::function<void(QMenu*)> close) {
    testmenu::WhenMenuIsUp(menuTimers_, std::move(close));
  }
  // The next key the user types goes to whatever has the focus.
  void TypeY() {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    testinput::Key(focus, Qt::Key_Y, "Y");
  }
  void ExpectNoFocusEvents() {
    EXPECT_EQ(fieldFocus, FocusCounts{}) << "lost " << fieldFocus.lost << ", received " << fieldFocus.received;
    EXPECT_EQ(nextFocus, FocusCounts{}) << "lost " << nextFocus.lost << ", received " << nextFocus.received;
  }

  QObject* menuTimers_ = new QObject;
  FieldProbe* next = nullptr;
  std::vector<std::string> chosen;
  FocusCounts fieldFocus, nextFocus;
};

struct Closing {
  const char* name;
  std::function<void(QMenu*)> close;
  const char* chosen;  // "" for none
  const char* textAfterMenu;
  friend void PrintTo(const Closing& c, std::ostream* os) { *os << c.name; }
};

class MenuStrip : public MenuFocus, public ::testing::WithParamInterface<Closing> {};

TEST_P(MenuStrip, TheEditedFieldKeepsTheFocusWithItsWholeTextSelected) {
  WhenMenuIsUp(GetParam().close);
  testinput::Click(field, {250 - 6, 14});
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  const std::string wanted = GetParam().chosen;
  EXPECT_EQ(chosen, wanted.empty() ? std::vector<std::string>{} : std::vector<std::string>{wanted});

  EXPECT_EQ(QApplication::focusWidget(), Editor(Single())) << "the field's editor, not the next field's";
  EXPECT_TRUE(Single()->Visible());
  EXPECT_TRUE(field->hasFocus_);
  const QString text = QString::fromLatin1(GetParam().textAfterMenu);
  EXPECT_EQ(field->Text(), text);
  EXPECT_EQ(Single()->SelectionStart(), 0);
  EXPECT_EQ(Single()->SelectionLength(), text.size());
  ExpectNoFocusEvents();

  TypeY();
  EXPECT_EQ(field->Text(), "Y") << "Y replaces the selected text";
  EXPECT_EQ(next->Text(), "");
  EXPECT_FALSE(Editor(next->InputControl())->isVisible());
  ExpectNoFocusEvents();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MenuStrip,
    ::testing::Values(Closing{"Escape", testmenu::EscapeMenu, "", "X"},
                      Closing{"Pointer", [](QMenu* m) { testmenu::ChooseEntry(m, QStringLiteral("Two"), testmenu::Choose::Pointer); },
                              "Two", "Two"},
                      Closing{"ArrowsAndReturn", [](QMenu* m) { testmenu::ChooseEntry(m, QStringLiteral("Two"), testmenu::Choose::Keys); }, "Two",
                              "Two"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuFocus, TheInputsOwnEditMenuLeavesTheFocusInIt) {
  // The owner adds nothing, so the editor shows its standard edit menu.
  WhenMenuIsUp(testmenu::EscapeMenu);
  QWidget* editor = Editor(Single());
  QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(5, 5), editor->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(editor, &menuAsked);
  // The edit menu does not wait for the choice: the event loop runs it.
  ASSERT_TRUE(kestova::test::WaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 5000));
  EXPECT_EQ(QApplication::focusWidget(), editor);
  EXPECT_TRUE(Single()->Visible());
  TypeY();
  EXPECT_EQ(field->Text(), "XY");
  EXPECT_EQ(next->Text(), "");
  ExpectNoFocusEvents();
}

TEST_F(MenuFocus, LeavingTheFieldAfterTheMenuIsReportedAsEver) {
  WhenMenuIsUp(testmenu::EscapeMenu);
  testinput::Click(field, {250 - 6, 14});
  Type(Single(), Qt::Key_Tab, "\t");
  EXPECT_EQ(QApplication::focusWidget(), Editor(next->InputControl()));
  EXPECT_FALSE(Single()->Visible());
  EXPECT_EQ(fieldFocus, (FocusCounts{1, 0}));
  EXPECT_EQ(nextFocus, (FocusCounts{0, 1}));
}

}  // namespace
