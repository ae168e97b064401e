// A change of level while the pointer rests, by real input on the shown
// window at scales 1 and 2: the row that comes under the pointer takes the
// hover at once (HoverItem, its tooltip), is drawn highlighted, and keeps it
// when the slide ends; a pointer that has left leaves no hover behind.

#include "controls/menus/KestovaDrillMenu.h"

#include "tests/controls/menus/DrillMenuTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"

#include "framework/core/Color.h"
#include "framework/ui/DesktopApplication.h"

#include <QImage>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using drilltest::ItemRef;
using drilltest::Make;
using kestova::test::EffectiveScale;
using Tooltip = fw::DesktopApplication::TooltipCall;

// Rows are 45 points: the row of index i is under y = 45 i + 22.
constexpr double kRowMid = 22;
double rowY(int row) { return 45 * row + kRowMid; }

ItemRef tipped(const char* caption) {
  ItemRef item = Make(QString::fromLatin1(caption));
  item->HelpTag = QStringLiteral("tip ") + QString::fromLatin1(caption);
  return item;
}

class DrillViewChange : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    fw::DesktopApplication::SetTooltipRecorder([this](const Tooltip& c) { tips_.push_back(c); });
  }
  void TearDown() override {
    fw::DesktopApplication::SetTooltipRecorder(nullptr);
    scale_.reset();
    ControlTest::TearDown();
  }
  // Top level a, b; a holds a1, a2 and b holds b1, b2; every item has a
  // tooltip "tip <caption>".
  void Build(double scale, bool animated) {
    scale_.emplace(scale);
    scaleFactor_ = scale;
    menu_ = Add<KestovaDrillMenu>(20, 20, 300, 300);
    menu_->Animated(animated);
    menu_->AllowFocus(true);  // so that a click gives it the keys
    a_ = tipped("a");
    b_ = tipped("b");
    a_->AddItem(tipped("a1"));
    a_->AddItem(tipped("a2"));
    b_->AddItem(tipped("b1"));
    b_->AddItem(tipped("b2"));
    menu_->AddItem(a_);
    menu_->AddItem(b_);
    menu_->ViewChange = [this](const ItemRef& v) { views_.push_back(v ? v->Caption() : QStringLiteral("top")); };
    Open();
  }
  void Settle() { Advance(300); }
  QString Hovered() const { return menu_->HoverItem() ? menu_->HoverItem()->Caption() : QStringLiteral("none"); }
  // The last tooltip call as "text at x,y" (screen), or "hidden".
  std::string LastTip() const {
    if (tips_.empty()) return "no call";
    const Tooltip& t = tips_.back();
    if (!t.shown) return "hidden";
    return (t.text + QStringLiteral(" at %1,%2").arg(t.screenX).arg(t.screenY)).toStdString();
  }
  std::string TipAt(const char* text, QPointF p) const {
    const QPoint screen = menu_->mapToGlobal(p.toPoint());
    return QStringLiteral("%1 at %2,%3").arg(QString::fromLatin1(text)).arg(screen.x() + 5).arg(screen.y() + 5)
        .toStdString();
  }
  // Whether the row under y (points) is filled with the highlight, sampled
  // right of its caption.
  bool Highlighted(double y) {
    const QImage img = Render(menu_, scaleFactor_);
    const QPoint at(int((menu_->Width() - 40) * scaleFactor_), int(y * scaleFactor_));
    return img.pixelColor(at).rgb() == fw::Color::HighlightColor().ToQColor().rgb();
  }

  KestovaDrillMenu* menu_ = nullptr;
  ItemRef a_, b_;
  std::vector<Tooltip> tips_;
  std::vector<QString> views_;
  std::optional<EffectiveScale> scale_;
  double scaleFactor_ = 1;
};

// How the level changes while the pointer rests over a row.
enum class Change { ClickToDrillIn, ClickBack, Backspace };

struct ViewChangeCase {
  const char* name;
  Change change;
  int row;               // where the pointer rests: the row of that index
  const char* expected;  // what comes under it
  bool animated;
  double scale;
};

class DrillViewChangeTable : public DrillViewChange, public ::testing::WithParamInterface<ViewChangeCase> {};

TEST_P(DrillViewChangeTable, TheRowUnderTheStillPointerTakesTheHover) {
  const ViewChangeCase& c = GetParam();
  Build(c.scale, c.animated);
  // Drilled into b, for the ways back up.
  if (c.change != Change::ClickToDrillIn) {
    realinput::Click(menu_, {100, rowY(1)});
    Settle();
    ASSERT_EQ(menu_->CurrentView(), b_);
  }
  const QPointF at(100, rowY(c.row));
  realinput::Move(menu_, at);
  views_.clear();
  if (c.change == Change::Backspace)
    realinput::Key(menu_, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
  else
    realinput::Click(menu_, at);
  ASSERT_EQ(menu_->IsSliding(), c.animated);
  // From the change on, before any move.
  EXPECT_EQ(Hovered(), QString::fromLatin1(c.expected));
  EXPECT_EQ(LastTip(), TipAt((std::string("tip ") + c.expected).c_str(), at));
  const size_t tipsAtTheChange = tips_.size();
  Settle();
  EXPECT_FALSE(menu_->IsSliding());
  EXPECT_EQ(views_.size(), 1u);
  EXPECT_EQ(Hovered(), QString::fromLatin1(c.expected));
  EXPECT_TRUE(Highlighted(at.y()));
  // The same row at the slide's end: its tooltip is left as it is.
  EXPECT_EQ(tips_.size(), tipsAtTheChange);
}

// Drilling in from b's row brings b1 under the pointer (below the Back
// row); the Back row, clicked or left by Backspace, gives way to a.
INSTANTIATE_TEST_SUITE_P(
    Changes, DrillViewChangeTable,
    ::testing::Values(ViewChangeCase{"DrillInSliding", Change::ClickToDrillIn, 1, "b1", true, 1},
                      ViewChangeCase{"DrillInSlidingAt2", Change::ClickToDrillIn, 1, "b1", true, 2},
                      ViewChangeCase{"DrillInAtOnce", Change::ClickToDrillIn, 1, "b1", false, 1},
                      ViewChangeCase{"DrillInAtOnceAt2", Change::ClickToDrillIn, 1, "b1", false, 2},
                      ViewChangeCase{"BackRowSliding", Change::ClickBack, 0, "a", true, 1},
                      ViewChangeCase{"BackRowSlidingAt2", Change::ClickBack, 0, "a", true, 2},
                      ViewChangeCase{"BackRowAtOnce", Change::ClickBack, 0, "a", false, 1},
                      ViewChangeCase{"BackspaceSlidingAt2", Change::Backspace, 0, "a", true, 2},
                      ViewChangeCase{"BackspaceAtOnce", Change::Backspace, 0, "a", false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Once the pointer has left, a change of level made by the program finds
// no row under it and leaves the tooltip (now another control's) alone.
TEST_F(DrillViewChange, APointerThatLeftLeavesNoHover) {
  Build(1, false);
  realinput::Move(menu_, {100, rowY(1)});
  realinput::Move(menu_, {400, rowY(1)});  // off the menu, still in the window
  ASSERT_EQ(LastTip(), "hidden");
  const size_t calls = tips_.size();
  menu_->AnimDirection(1);
  menu_->CurrentView(b_);
  EXPECT_EQ(Hovered(), QStringLiteral("none"));
  EXPECT_EQ(tips_.size(), calls);
  EXPECT_FALSE(Highlighted(rowY(1)));
}

}  // namespace
