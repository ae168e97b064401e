#pragma once
// The demonstration window of the content card: a plain card with a picture
// on the left, and on the right an error card above a welcome card. Each
// card's button turns its own caption to "Clicked!". All three take the
// height their content needs; whenever the error card's height changes the
// welcome card moves to 12 points below it. Only the error card stretches
// with the window's width.
//
// The first card's picture is chosen once, at opening, by the appearance of
// that moment; a later change of appearance leaves it as it is.

#include "app/shell/windowProductDemo.h"

class KestovaCard;

class wndCard : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 400;
  // The gap kept between the error card and the welcome card below it.
  static constexpr int kGap = 12;

  explicit wndCard(const fw::Ref<fw::DatabaseRow>& product);
  ~wndCard() override;

  KestovaCard* gcOne() const { return gcOne_; }
  KestovaCard* gcTwo() const { return gcTwo_; }
  KestovaCard* gcThree() const { return gcThree_; }

 private:
  void gcOneOpening();
  void gcTwoHeightChanged();

  KestovaCard* gcOne_ = nullptr;
  KestovaCard* gcTwo_ = nullptr;
  KestovaCard* gcThree_ = nullptr;
};
