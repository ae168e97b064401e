// The keys reach the controls of every open section, also those laid out
// below (or above) the accordion's view: each one the focus reaches is
// scrolled into view, as a wheel turn scrolls, with ScrollUpdate; one already
// in view, or one a press gave the focus to, leaves the scroll alone; a
// closed section's controls take no focus. On a shown window, by real keys,
// at scale factors 1, 1.5 and 2.

#include "AccordionTestSupport.h"

#include "framework/ui/DesktopTextField.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace accordiontest {
namespace {

constexpr int kFields = 6;           // in each section
constexpr int kFieldStep = 40;       // between their tops
constexpr int kFieldHeight = 22;
constexpr int kSectionHeight = 250;  // each section's container

class AccordionFocus : public AccordionTest, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    AccordionTest::SetUp();
    at_.emplace(GetParam());
    before = Add<fw::DesktopTextField>(300, 10, 80, 22);
    before->TabIndex(0);
    acc = Add<Probe>(10, 10, 200, 310);  // the second section's first field cut by its bottom
    acc->Animated(false);
    acc->TabIndex(1);
    for (int i = 0; i < 3; ++i) {
      fw::DesktopContainer* c = Container(kSectionHeight);
      for (int f = 0; f < kFields; ++f) {
        auto* field = new fw::DesktopTextField;
        field->Left(10);
        field->Top(10 + f * kFieldStep);
        field->Width(120);
        field->Height(kFieldHeight);
        field->TabIndex(f);
        c->AddControl(field);
        fields.push_back(field);
      }
      auto item = fw::New<KestovaAccordionItem>(QString(QChar('A' + i)), c);
      item->ExpandedHeight = kSectionHeight;
      item->Expanded(true);
      acc->AddItem(item);
    }
    after = Add<fw::DesktopTextField>(300, 50, 80, 22);
    after->TabIndex(2);
    Record();
    Open();
    Advance(20);
    log.clear();
    before->SetFocus();
    ASSERT_TRUE(kestova::test::WaitFor([this] { return before->hasFocus(); }, 3000));
  }
  void TearDown() override {
    AccordionTest::TearDown();
    at_.reset();
  }
  // Where the widget stands in the accordion, in points.
  fw::Rect placeOf(QWidget* w) const {
    const QPoint p = w->mapTo(acc, QPoint(0, 0));
    return fw::Rect(p.x(), p.y(), w->width(), w->height());
  }
  bool inView(const fw::Rect& r) const { return r.Top >= 0 && r.Bottom() <= acc->Height(); }
  void tab(bool back) {
    realinput::Key(window_, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
  }
  // Presses Tab (or Shift+Tab) count times; at each stop inside the
  // accordion the control shows whole, the scroll moved only for a stop
  // that was out of view then, and each move raised one ScrollUpdate. The
  // fields reached, in order.
  std::vector<QWidget*> walk(int count, bool back) {
    std::vector<QWidget*> reached;
    for (int i = 0; i < count; ++i) {
      const int64_t position = acc->ScrollPosition();
      log.clear();
      tab(back);
      QWidget* now = window_->Focus();
      if (!now || !acc->isAncestorOf(now)) {
        EXPECT_EQ(acc->ScrollPosition(), position) << "step " << i;
        continue;
      }
      reached.push_back(now);
      const fw::Rect r = placeOf(now);
      EXPECT_TRUE(inView(r)) << "step " << i << ": at " << r.Top << " to " << r.Bottom();
      const int64_t moved = acc->ScrollPosition() - position;
      if (moved == 0) {
        EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();
      } else {
        // Where it stood before the scroll: out of view.
        const fw::Rect was(r.Left, r.Top + double(moved) / acc->ScaleFactor(), r.Width, r.Height);
        EXPECT_FALSE(inView(was)) << "step " << i << ": scrolled for a control in view";
        EXPECT_EQ(log, QStringList{QStringLiteral("scroll:%1").arg(acc->ScrollMax())}) << "step " << i;
      }
    }
    return reached;
  }

  std::optional<kestova::test::EffectiveScale> at_;
  fw::DesktopTextField* before = nullptr;
  fw::DesktopTextField* after = nullptr;
  std::vector<fw::DesktopTextField*> fields;
};

TEST_P(AccordionFocus, EachTabStopShowsWholeAndTheWayBack) {
  const std::vector<QWidget*> down = walk(int(fields.size()) + 1, false);
  ASSERT_EQ(down.size(), fields.size());
  for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(down[i], fields[i]) << "in the sections' order";
  EXPECT_GT(acc->ScrollPosition(), 0);
  EXPECT_TRUE(after->hasFocus());
  // The stops in view on the way back up leave the scroll alone, until the
  // first one above the view.
  const std::vector<QWidget*> up = walk(int(fields.size()) + 1, true);
  ASSERT_EQ(up.size(), fields.size());
  EXPECT_EQ(up.back(), fields.front());
  EXPECT_TRUE(before->hasFocus());
}

TEST_P(AccordionFocus, AFocusSetByCodeIsScrolledIn) {
  fw::DesktopTextField* last = fields.back();
  ASSERT_FALSE(inView(placeOf(last)));
  last->SetFocus();
  ASSERT_TRUE(kestova::test::WaitFor([last] { return last->hasFocus(); }, 3000));
  EXPECT_TRUE(inView(placeOf(last)));
  EXPECT_EQ(log, QStringList{QStringLiteral("scroll:%1").arg(acc->ScrollMax())});
}

TEST_P(AccordionFocus, APressGivesTheFocusWhereTheControlStands) {
  // The field cut by the accordion's bottom edge, pressed on its part in view.
  fw::DesktopTextField* cut = nullptr;
  for (auto* f : fields) {
    const fw::Rect r = placeOf(f);
    if (r.Top < acc->Height() && r.Bottom() > acc->Height()) cut = f;
  }
  ASSERT_NE(cut, nullptr);
  const double visible = acc->Height() - placeOf(cut).Top;
  realinput::Press(cut, {20, visible / 2});
  EXPECT_TRUE(cut->hasFocus());
  EXPECT_EQ(acc->ScrollPosition(), 0);
  realinput::Release(cut, {20, visible / 2});
  EXPECT_EQ(acc->ScrollPosition(), 0);
  EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();
  // Tab from it goes on to the field below, which comes into view.
  tab(false);
  const size_t at = size_t(std::find(fields.begin(), fields.end(), cut) - fields.begin());
  ASSERT_LT(at + 1, fields.size());
  ASSERT_TRUE(fields[at + 1]->hasFocus());
  EXPECT_TRUE(inView(placeOf(fields[at + 1])));
}

TEST_P(AccordionFocus, AClosedSectionsControlsTakeNoFocus) {
  acc->Item(1)->Expanded(false);
  Advance(20);
  const std::vector<QWidget*> reached = walk(2 * kFields + 1, false);
  ASSERT_EQ(reached.size(), size_t(2 * kFields));
  for (QWidget* w : reached) EXPECT_FALSE(acc->Item(1)->ChildContainer()->isAncestorOf(w));
  EXPECT_TRUE(after->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Scales, AccordionFocus, ::testing::Values(1.0, 1.5, 2.0),
                         [](const auto& info) { return "At" + std::to_string(int(info.param * 100)); });

}  // namespace
}  // namespace accordiontest
