/*
 * Fills an organisation chart with a random tree. The chart's Opening handler makes three parents,
 * and generateKids() grows a subtree under each by calling itself. The member currentLevel carries
 * the depth through the recursion, so it must be 1 before the first call and come back unchanged
 * from each one.
 */
#include "demos/webcharts/wndOrgChart.h"

#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/NamedControl.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/Place.h"
#include "framework/values/Random.h"
#include "framework/values/Text.h"
#include "webcontrols/orgchart/KestovaOrgChart.h"
#include "webcontrols/orgchart/KestovaOrgChartItem.h"

using fw::Locks;

namespace {

constexpr int64_t kDeepestParentLevel = 5;

QString numbered(const char* prefix, int64_t index) {
  return QString::fromLatin1(prefix) + fw::Format(double(index), QStringLiteral("#"));
}

}  // namespace

wndOrgChart::wndOrgChart(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);
  createControls();
}

wndOrgChart::~wndOrgChart() = default;

KestovaOrgChart* wndOrgChart::KestovaOrgChart1() const {
  return demos::NamedControl<KestovaOrgChart>(*this, "KestovaOrgChart1");
}

void wndOrgChart::createControls() {
  auto* chart = fw::Place(new KestovaOrgChart, QStringLiteral("KestovaOrgChart1"), 20, 20, 886, 532, Locks::All);
  AddControl(chart);
  chart->RootNodeTitle(QStringLiteral("Root"));
  chart->RootNodeContent(QStringLiteral("The parent of all other nodes."));
  chart->ShowLoaderOnEvents(false);
  chart->TabIndex(0);
  chart->AddEditMenuHandlers();
  chart->Opening = [this] { kestovaOrgChart1Opening(); };
  chart->UIReady = [this] { kestovaOrgChart1UIReady(); };
}

void wndOrgChart::kestovaOrgChart1Opening() {
  KestovaOrgChart* chart = KestovaOrgChart1();
  chart->RootNodeTitle(QStringLiteral("Root"));
  // Replaces the root text that createControls() set.
  chart->RootNodeContent(QStringLiteral("A basic <strong>chart</strong> example."));
  currentLevel = 1;
  for (int64_t i = 0; i <= 2; ++i) {
    auto parent = fw::New<KestovaOrgChartItem>(numbered("Parent ", i), QStringLiteral("A Parent Node"));
    parent->TitleEditable(true);
    parent->ContentEditable(true);
    parent->HasAddButton(true);
    if (i == 1) parent->HasRemoveButton(true);
    // The whole subtree first, so it joins the chart in one piece.
    generateKids(parent);
    chart->AddItem(parent);
  }
  // The page has not answered yet; the zoom at ready is the one that takes.
  chart->Zoom(0.5);
}

// Gives the item one or two children and each child its own, five generations deep: calls at
// levels 1 to 5 add children, and a call at level 6 returns before it touches the level. One
// parent thus gets at least 5 and at most 2 + 4 + 8 + 16 + 32 = 62 descendants.
void wndOrgChart::generateKids(const fw::Ref<KestovaOrgChartItem>& item) {
  if (currentLevel > kDeepestParentLevel) return;
  ++currentLevel;
  fw::Ref<fw::Random> shared = fw::Random::Shared();
  shared->RandomizeSeed();
  // The loop includes last, so a draw of 0 still gives one child and no branch ends early.
  const int64_t last = shared->InRange(0, 1);
  for (int64_t j = 0; j <= last; ++j) {
    auto child = fw::New<KestovaOrgChartItem>(numbered("Child ", j), QStringLiteral("A Child Item"));
    generateKids(child);
    item->AddItem(child);
  }
  // Undoes the increment so that the next sibling starts at the same depth; without it later
  // branches would be cut short.
  --currentLevel;
}

void wndOrgChart::kestovaOrgChart1UIReady() { KestovaOrgChart1()->Zoom(0.5); }
