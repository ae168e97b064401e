#pragma once
// Shared by the gradient selector's tests: a selector that counts its
// paints, the fixture that places one, and small helpers.

#include "controls/gradientselector/KestovaGradientSelector.h"
#include "framework/core/Color.h"
#include "tests/support/ControlTest.h"

#include <QCoreApplication>

#include <vector>

namespace gradienttest {

class CountingSelector : public KestovaGradientSelector {
 public:
  int paints = 0;

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override {
    ++paints;
    KestovaGradientSelector::onPaint(g, areas);
  }
};

inline fw::Color Rgb(int r, int g, int b) { return fw::Color::RGB(r, g, b); }
inline const fw::Color kRed = fw::Color::RGB(255, 0, 0);
inline const fw::Color kBlue = fw::Color::RGB(0, 0, 255);

// The stops in list order, through the control's one cursor.
inline std::vector<fw::Ref<KSColor>> StopsOf(KestovaGradientSelector& s) {
  std::vector<fw::Ref<KSColor>> out;
  for (const auto& stop : s) out.push_back(stop);
  return out;
}

inline std::vector<int64_t> PositionsOf(KestovaGradientSelector& s) {
  std::vector<int64_t> out;
  for (const auto& stop : s) out.push_back(stop->Position);
  return out;
}

class SelectorTest : public kestova::test::ControlTest {
 protected:
  // Placed and shown, with the demonstration's colours.
  CountingSelector* Make(int width, int height) {
    sel = Add<CountingSelector>(10, 10, width, height);
    sel->BorderColor(Rgb(0xCC, 0xCC, 0xCC));
    sel->MarkerBGColor(Rgb(255, 255, 255));
    sel->MarkerBorderColor(Rgb(0xCC, 0xCC, 0xCC));
    sel->ScaleMarkerBGColor(Rgb(0xC8, 0xC8, 0xC8));
    sel->FillBackgroundColor(Rgb(255, 255, 255));
    Open();
    Settle();
    return sel;
  }
  // Lets pending paints run, then answers how many paints there were.
  int Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return sel->paints;
  }
  CountingSelector* sel = nullptr;
};

}  // namespace gradienttest
