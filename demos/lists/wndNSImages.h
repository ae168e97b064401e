#pragma once
// The demonstration window of the system image catalogue: one styled list
// with a row for every image of the catalogue, its name in the second
// column and, in the narrow first column, its picture, carried as the
// cell's tag and painted by the window into a square as wide as the column
// at the cell's top. The rows are sorted by name; one row can be selected
// at a time. The list keeps its place and size when the window is resized.
// This platform has no named system pictures, so the picture column is
// blank white.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Ref.h"

#include <QPointer>

#include <cstdint>

class KestovaListbox;

namespace fw {
class Dictionary;
class Graphics;
}  // namespace fw

class wndNSImages : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 400;

  explicit wndNSImages(const fw::Ref<fw::DatabaseRow>& product);
  ~wndNSImages() override;

  KestovaListbox* lstImages() const { return lstImages_; }

  // Appends one row per entry of the catalogue (name to picture or Nil), in
  // the catalogue's order, then sorts the rows by name. A Nil catalogue
  // adds no row.
  static void Fill(KestovaListbox& list, const fw::Ref<fw::Dictionary>& catalogue);

 protected:
  void onDemoOpening() override;

 private:
  bool lstImagesCellBackgroundPaint(KestovaListbox& sender, fw::Graphics& g, int64_t row, int64_t column);

  QPointer<KestovaListbox> lstImages_;
};
