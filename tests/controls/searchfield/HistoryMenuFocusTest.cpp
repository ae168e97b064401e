// The history menu in its real menu loop, closed by Escape, by the pointer
// and by the keys: the search field keeps the focus through it and the next
// key goes to its field, not to the control after it.

#include "SearchFieldSupport.h"

#include "tests/support/Menus.h"

#include <QApplication>
#include <QMenu>

#include <functional>
#include <ostream>

using namespace searchtest;

namespace {

struct HistoryClosing {
  const char* name;
  std::function<void(QMenu*)> close;
  const char* textAfterY;
  friend void PrintTo(const HistoryClosing& c, std::ostream* os) { *os << c.name; }
};

class HistoryMenuFocus : public SearchFieldTest, public ::testing::WithParamInterface<HistoryClosing> {
 protected:
  void TearDown() override {
    delete menuTimers;
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    SearchFieldTest::TearDown();
  }
  QObject* menuTimers = new QObject;
};

TEST_P(HistoryMenuFocus, TheNextKeyGoesToTheSearchField) {
  sf->AddHistory("a", "b", "c");  // c, b, a
  auto* next = Add<fw::DesktopTextField>(20, 100, 100, 22);  // after the field in the tab order
  int lost = 0, received = 0;
  Open();
  testinput::Click(sf, {200, 19});
  Type(field(), "x");
  ASSERT_EQ(QApplication::focusWidget(), EditorOf(field()));
  sf->FocusLost = [&] { ++lost; };
  sf->FocusReceived = [&] { ++received; };
  next->FocusReceived = [&] { ADD_FAILURE() << "the control after the field took the focus"; };

  // The press on the magnifier gives the control the focus, which hands it
  // straight back to its field; from the menu showing on, nothing more.
  int lostBefore = -1, receivedBefore = -1;
  testmenu::WhenMenuIsUp(menuTimers, [&](QMenu* m) {
    lostBefore = lost;
    receivedBefore = received;
    GetParam().close(m);
  });
  testinput::Click(sf, {15, 19});  // the magnifier
  ASSERT_EQ(QApplication::focusWidget(), EditorOf(field()));
  EXPECT_TRUE(field()->Visible());
  EXPECT_EQ(lost, lostBefore);
  EXPECT_EQ(received, receivedBefore);
  testinput::Key(QApplication::focusWidget(), Qt::Key_Y, "y");
  EXPECT_EQ(field()->Text(), GetParam().textAfterY);
  EXPECT_EQ(next->Text(), "");
  EXPECT_EQ(lost, lostBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HistoryMenuFocus,
    ::testing::Values(HistoryClosing{"Escape", testmenu::EscapeMenu, "xy"},
                      HistoryClosing{"Pointer", [](QMenu* m) { testmenu::ChooseEntry(m, QStringLiteral("b"), testmenu::Choose::Pointer); },
                                     "y"},
                      HistoryClosing{"ArrowsAndReturn", [](QMenu* m) { testmenu::ChooseEntry(m, QStringLiteral("b"), testmenu::Choose::Keys); }, "y"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
