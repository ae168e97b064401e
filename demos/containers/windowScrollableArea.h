#pragma once
// The demonstration window of the scrollable area: one area filling the
// window below the header, hosting a containerScrollableAreaDemo that it
// scrolls when the content is larger than the area. The content's "Resize"
// button gives it a random size; the area follows through the content's
// Resized event.

#include "app/shell/windowProductDemo.h"

#include <QPointer>

class KestovaScrollableArea;
class containerScrollableAreaDemo;

class windowScrollableArea : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 400;
  // The size the hosted content is given when it is made.
  static constexpr int kContentSide = 500;

  explicit windowScrollableArea(const fw::Ref<fw::DatabaseRow>& product);
  ~windowScrollableArea() override;

  KestovaScrollableArea* scrollDemo() const { return scrollDemo_; }
  // The hosted content; Nil before the area has opened.
  containerScrollableAreaDemo* content() const { return content_; }

 private:
  void scrollDemoOpening();

  QPointer<KestovaScrollableArea> scrollDemo_;
  QPointer<containerScrollableAreaDemo> content_;
};
