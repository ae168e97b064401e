#pragma once
// The demonstration window of the pop-up menu: one menu for each drawing
// hook of the control. kpmText, a two-column text menu, has two separator
// rows: the first drawn by the control, the last (added at opening) drawn
// here as the red texts "Custom" and "Separator". kpmColor, a three-column
// colour menu headed "Name", "Color", "Hex", fills each row's Color cell
// with the row's colour and, while closed, draws a swatch of the chosen
// colour in front of its name.

#include "app/shell/windowProductDemo.h"

#include <QPointer>

#include <cstdint>

class KestovaPopupMenu;

namespace fw {
class Graphics;
struct Rect;
}  // namespace fw

class wndPopupMenu : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 181;
  static constexpr int kDesignHeight = 96;

  explicit wndPopupMenu(const fw::Ref<fw::DatabaseRow>& product);
  ~wndPopupMenu() override;

  KestovaPopupMenu* kpmText() const { return kpmText_; }
  KestovaPopupMenu* kpmColor() const { return kpmColor_; }

 private:
  KestovaPopupMenu* addMenu(const QString& name, int top, int columns, bool heading, const QString& rows,
                            int64_t listIndex);
  void kpmTextOpening(KestovaPopupMenu& menu);
  bool kpmTextSeparatorPaint(KestovaPopupMenu& menu, fw::Graphics& g, int64_t row, int column);
  void kpmColorOpening(KestovaPopupMenu& menu);
  bool kpmColorCellBackgroundPaint(KestovaPopupMenu& menu, fw::Graphics& g, int64_t row, int column);
  bool kpmColorValuePaint(KestovaPopupMenu& menu, fw::Graphics& g, fw::Rect& r);

  QPointer<KestovaPopupMenu> kpmText_;
  QPointer<KestovaPopupMenu> kpmColor_;
};
