#pragma once
// The demonstration window of the organisation chart: one chart filling the
// window with 20-point margins. When the chart opens it gets a root
// "Root" with mark-up content, three editable parents with add buttons
// ("Parent 1" also removable) and under each a random tree of plain
// children exactly five generations deep (one or two children per node);
// the tree is new at every opening. Once the page is ready the chart zooms
// to half size around its root. While the chart has the focus the Edit
// menu acts on its page.

#include "app/shell/windowProductDemo.h"

#include <cstdint>

class KestovaOrgChart;
class KestovaOrgChartItem;

class wndOrgChart : public windowProductDemo {
 public:
  static constexpr int kDesignWidth = 926;
  static constexpr int kDesignHeight = 572;

  explicit wndOrgChart(const fw::Ref<fw::DatabaseRow>& product);
  ~wndOrgChart() override;

  // The control, by name; NilObjectException once the window is gone.
  KestovaOrgChart* KestovaOrgChart1() const;

  // Gives the item its children, and them theirs, down to the sixth level
  // counted from the parents at currentLevel 1.
  void generateKids(const fw::Ref<KestovaOrgChartItem>& item);

  // The depth of the node whose children generateKids is making.
  int64_t currentLevel = 0;

 private:
  void createControls();
  void kestovaOrgChart1Opening();
  void kestovaOrgChart1UIReady();
};
