#include "demos/progress/wndProgressOverview.h"

#include "controls/progress/KestovaProgress.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/Place.h"

namespace {

// The member class of one set: it takes its index at construction. The four
// sets differ in their names and handlers only, so one class per set number.
template <int Set>
class OverviewBar : public KestovaProgress {
 public:
  explicit OverviewBar(int index) { Index(index); }
};

struct Frame {
  int left, top, width, height;
};

// Where member `index` of a set sits. Horizontal sets: a column of rows at
// a pitch of 35, member 8 a thin bar below them. Vertical sets: members 0-6
// side by side at a pitch of 34, members 7 and 8 on a row of their own.
Frame frameOf(int set, int index) {
  if (set <= 2) {
    const int left = set == 1 ? 20 : 142;
    const int width = set == 1 ? 110 : 104;
    if (index == 8) return {left, 294, width, 10};
    return {left, 14 + 35 * index, width, 23};
  }
  const int rowTop = set == 3 ? 316 : 428;
  if (index <= 6) return {20 + 34 * index, rowTop, 22, 100};
  return {index == 7 ? 54 : 190, rowTop + 224, 22, 100};
}

// The designed settings of member `index` of a set, where they differ from
// the bar's defaults: every bar full, its percentage shown, except member
// 8's one-space text.
void design(KestovaProgress& bar, int set, int index) {
  const bool vertical = set >= 3;
  bar.BorderRadius(vertical ? (index >= 7 ? 22.0 : 20.0) : (index == 8 ? 10.0 : 20.0));
  if (index == 8) bar.CustomText(QStringLiteral(" "));
  if (vertical) bar.Direction(KestovaProgress::Directions::Vertical);
  bar.GradientReflected(true);
  bar.MaximumValue(100);
  bar.MinimumValue(1);
  if (set == 4) bar.ProgressStyle(KestovaProgress::FillStyles::Blocked);
  bar.ProgressTextFont(QStringLiteral("System"));
  bar.ShowProgressText(true);
  if (!vertical && index == 8) bar.Style(KestovaProgress::Styles::Gradient);
  bar.Transparent(true);
  bar.Value(100);
}

template <int Set>
void addMember(fw::DesktopWindow& window, fw::ControlSet& set, int index) {
  const Frame f = frameOf(Set, index);
  const fw::Locks locks = Set >= 3 ? fw::Locks::Left | fw::Locks::Top : fw::Locks::None;
  auto* bar = fw::Place(new OverviewBar<Set>(index), set.Name(), f.left, f.top, f.width, f.height, locks);
  design(*bar, Set, index);
  window.AddControl(bar);
  set.Add(bar);
}

}  // namespace

wndProgressOverview::wndProgressOverview() {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Title(QStringLiteral("Overview"));
  Width(kWidth);
  Height(kHeight);
  MinimumWidth(64);
  MinimumHeight(64);
  Resizeable(false);
  HasMaximizeButton(false);

  // Each member takes the style of its index when it opens; the right-hand
  // column's blocks come from there too (its design is filled).
  set1_.Handle<OverviewBar<1>>(&KestovaProgress::Opening, [](OverviewBar<1>* bar) { bar->Style(bar->Index()); });
  set2_.Handle<OverviewBar<2>>(&KestovaProgress::Opening, [](OverviewBar<2>* bar) {
    bar->Style(bar->Index());
    bar->ProgressStyle(KestovaProgress::FillStyles::Blocked);
  });
  set3_.Handle<OverviewBar<3>>(&KestovaProgress::Opening, [](OverviewBar<3>* bar) { bar->Style(bar->Index()); });
  set4_.Handle<OverviewBar<4>>(&KestovaProgress::Opening, [](OverviewBar<4>* bar) { bar->Style(bar->Index()); });

  // The designed order: members 0-6 of every set, the horizontal sets'
  // thin bars, then members 7 and the vertical sets' members 8.
  for (int i = 0; i <= 6; ++i) addMember<1>(*this, set1_, i);
  for (int i = 0; i <= 6; ++i) addMember<2>(*this, set2_, i);
  for (int i = 0; i <= 6; ++i) addMember<3>(*this, set3_, i);
  for (int i = 0; i <= 6; ++i) addMember<4>(*this, set4_, i);
  addMember<1>(*this, set1_, 8);
  addMember<2>(*this, set2_, 8);
  addMember<1>(*this, set1_, 7);
  addMember<2>(*this, set2_, 7);
  addMember<3>(*this, set3_, 7);
  addMember<4>(*this, set4_, 7);
  addMember<3>(*this, set3_, 8);
  addMember<4>(*this, set4_, 8);
}

wndProgressOverview::~wndProgressOverview() = default;

KestovaProgress* wndProgressOverview::KestovaProgress1(int index) const {
  return set1_.MemberAs<KestovaProgress>(index);
}
KestovaProgress* wndProgressOverview::KestovaProgress2(int index) const {
  return set2_.MemberAs<KestovaProgress>(index);
}
KestovaProgress* wndProgressOverview::KestovaProgress3(int index) const {
  return set3_.MemberAs<KestovaProgress>(index);
}
KestovaProgress* wndProgressOverview::KestovaProgress4(int index) const {
  return set4_.MemberAs<KestovaProgress>(index);
}
