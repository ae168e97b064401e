#pragma once
// Every look of the progress bar at once: four sets of nine full bars, one
// member per style (member i shows style i, set by each member's Opening),
// horizontal filled and in blocks in two columns, then vertical filled and
// in blocks in rows. A plain fixed window titled "Overview", with no
// product row and no header; each "View All" of the progress demonstration
// opens a new one with no parent, which frees itself when closed.

#include "framework/ui/ControlSet.h"
#include "framework/ui/DesktopWindow.h"

class KestovaProgress;

class wndProgressOverview : public fw::DesktopWindow {
 public:
  static constexpr int kWidth = 266;
  static constexpr int kHeight = 772;
  // Members per set: the nine styles.
  static constexpr int kMembers = 9;

  wndProgressOverview();
  ~wndProgressOverview() override;

  // The member of each set with the index; Nil when there is none.
  KestovaProgress* KestovaProgress1(int index) const;
  KestovaProgress* KestovaProgress2(int index) const;
  KestovaProgress* KestovaProgress3(int index) const;
  KestovaProgress* KestovaProgress4(int index) const;

 private:
  fw::ControlSet set1_{QStringLiteral("KestovaProgress1")};
  fw::ControlSet set2_{QStringLiteral("KestovaProgress2")};
  fw::ControlSet set3_{QStringLiteral("KestovaProgress3")};
  fw::ControlSet set4_{QStringLiteral("KestovaProgress4")};
};
