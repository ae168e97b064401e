#pragma once
// The demonstration window of the responsive grid: one KestovaResponsive
// filling the window with a 20-point margin, following it as the user
// resizes it. The grid's Opening fills it with five rows (eighteen cells:
// labels, buttons and text fields) whose column spans change at the grid's
// breakpoints, so widening the window shows cells moving side by side.

#include "app/shell/windowProductDemo.h"

#include <QPointer>

class KestovaResponsive;

class wndResponsive : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 400;

  explicit wndResponsive(const fw::Ref<fw::DatabaseRow>& product);
  ~wndResponsive() override;

  KestovaResponsive* responsive() const { return responsive_; }

  // Fills the grid, which places the rows once when this returns.
  void responsive_Opening(KestovaResponsive* sender);

 private:
  QPointer<KestovaResponsive> responsive_;
};
