// The search panel's filter on the shown main window, pressed and pointed
// at as a user does, at scale factors 1 and 2: a press from ten points
// before the filter icon onwards opens the filter pop-up, over the icon,
// the "All" label, the chevron and the margins alike (the label and the
// icons take no input of their own); a press up to ten points after the
// field puts the focus in the field and opens nothing. Right of the label's
// left edge less ten points the pointer is a pointing hand, over the label
// and the chevron too; over the icon it stays the arrow.

#include "HomeTestSupport.h"

#include "app/home/HomeSearch.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopMenuItem.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QPointF>

#include <ostream>
#include <string>
#include <tuple>

using hometest::HomeFixture;

namespace {

enum class Over { FilterIcon, Label, Chevron, RightMargin, AboveTheBox, BeforeTheIcon, AfterTheField };

const char* Name(Over o) {
  switch (o) {
    case Over::FilterIcon: return "FilterIcon";
    case Over::Label: return "Label";
    case Over::Chevron: return "Chevron";
    case Over::RightMargin: return "RightMargin";
    case Over::AboveTheBox: return "AboveTheBox";
    case Over::BeforeTheIcon: return "BeforeTheIcon";
    case Over::AfterTheField: break;
  }
  return "AfterTheField";
}

// Where in the panel, from its parts' places.
QPointF PointOver(Over o, HomeSearch& panel) {
  const auto centre = [](fw::DesktopUIControl* c) {
    return QPointF(c->Left() + c->Width() / 2.0, c->Top() + c->Height() / 2.0);
  };
  switch (o) {
    case Over::FilterIcon: return centre(panel.canvasFilterIcon());
    case Over::Label: return centre(panel.labelFilter());
    case Over::Chevron: return centre(panel.canvasDropdown());
    case Over::RightMargin: {
      fw::DesktopCanvas* chevron = panel.canvasDropdown();
      return {chevron->Left() + chevron->Width() + 4.0, 40};
    }
    case Over::AboveTheBox: return {centre(panel.labelFilter()).x(), 5};
    // The first point that opens the pop-up at the design layout (x 431),
    // and the last one that stays with the field (x 430).
    case Over::BeforeTheIcon: return {panel.layout().fieldEnd + 1, 40};
    case Over::AfterTheField: break;
  }
  return {panel.layout().fieldEnd, 40};
}

using Case = std::tuple<Over, double>;

class FilterPress : public HomeFixture, public ::testing::WithParamInterface<Case> {
 protected:
  void TearDown() override {
    HomeSearch::SetPopupRunner(std::move(previous_));
    HomeFixture::TearDown();
  }
  HomeSearch::PopupRunner previous_;
};

TEST_P(FilterPress, OpensThePopupOverEveryPartOfTheFilterAndNothingBeforeIt) {
  const auto [over, scale] = GetParam();
  kestova::test::EffectiveScale scope(scale);
  int popups = 0;
  previous_ = HomeSearch::SetPopupRunner([&](fw::DesktopMenuItem&) {
    ++popups;
    return nullptr;
  });
  windowMain* w = openMain();
  w->Show();
  w->activateWindow();
  ASSERT_TRUE(kestova::test::WaitFor([w] { return w->isActiveWindow(); }, 5000));
  HomeSearch* panel = w->searchPanel();
  ASSERT_EQ(panel->canvasFilterIcon()->Left(), 432) << "the design layout";
  fw::DesktopTextField* field = panel->fieldSearch();
  w->Focus(nullptr);
  ASSERT_FALSE(field->HasFocus());

  const QPointF at = PointOver(over, *panel);
  const bool opens = over != Over::AfterTheField;
  realinput::Move(panel, at);
  const bool finger = at.x() > panel->layout().fingerStart;
  EXPECT_EQ(panel->MouseCursor(),
            finger ? fw::System::Cursors::FingerPointer() : fw::System::Cursors::StandardPointer())
      << "x " << at.x();
  realinput::Click(panel, at);
  EXPECT_EQ(popups, opens ? 1 : 0) << "x " << at.x() << ", y " << at.y();
  EXPECT_EQ(field->HasFocus(), !opens);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, FilterPress,
    ::testing::Combine(::testing::Values(Over::FilterIcon, Over::Label, Over::Chevron, Over::RightMargin,
                                         Over::AboveTheBox, Over::BeforeTheIcon, Over::AfterTheField),
                       ::testing::Values(1.0, 2.0)),
    [](const auto& info) {
      return std::string(Name(std::get<0>(info.param))) + "At" + std::to_string(int(std::get<1>(info.param)));
    });

}  // namespace
