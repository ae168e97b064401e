#pragma once
// KestovaSearchCanvas (deprecated: use KestovaSearchField): a pill-shaped
// search box drawn around a DesktopTextField that its owner places on the
// same window and hands over through Field. The canvas lays the field over
// the middle of the pill (no border, no focus ring), draws an optional
// magnifier at the left end and a clear button at the right end, and
// completes the typing inline from AutoCompleteValues.
//
// Input, through the field:
//   Return or Enter    DoSearch with the field's text (the key still reaches
//                      the field)
//   typing             with AutoComplete: mode 0 replaces the whole text by
//                      the first value that begins with it, mode 1 adds the
//                      rest of the word before the caret; the added rest is
//                      selected. Backspace never completes.
//   Tab                with a completion selected: the caret to its end
// and on the canvas:
//   click on the X     ClearClicked; unless its handler answers True the
//                      field is emptied
//
// The owner sees Opening, ClearClicked, Close (in place of Closing, after the
// canvas let go of the field) and DoSearch; every other framework event of
// the canvas is kept.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopTextField.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaSearchCanvas : public KestovaSuite::BaseCanvas {
 public:
  KestovaSearchCanvas();
  ~KestovaSearchCanvas() override;

  // ---- Properties ---------------------------------------------------------
  // Kept for compatibility: no drawing reads it.
  bool AntiAlias() const { return antiAlias_; }
  void AntiAlias(bool on) { setProperty(antiAlias_, on, KestovaSuite::Dirty::Repaint); }
  bool AutoComplete() const { return autoComplete_; }
  void AutoComplete(bool on) { autoComplete_ = on; }
  // 0 the whole text, 1 the word before the caret, any other value none.
  int64_t AutoCompleteMode() const { return autoCompleteMode_; }
  void AutoCompleteMode(int64_t mode) { autoCompleteMode_ = mode; }
  // The candidates, searched in order; the owner edits the list directly.
  QStringList AutoCompleteValues;
  // Assigning moves the canvas's key and text handlers from the old field to
  // the new one (while HandleEvents is True) and lays the new one over the
  // canvas. Nil lets go of the old field and leaves it where it is.
  fw::DesktopTextField* Field() const { return field_; }
  void Field(fw::DesktopTextField* field);
  // Read at each assignment of Field.
  bool HandleEvents = true;
  bool ShowClearButton() const { return showClearButton_; }
  void ShowClearButton(bool on) { setProperty(showClearButton_, on, KestovaSuite::Dirty::Repaint); }
  bool ShowMagnifyingGlass() const { return showMagnifyingGlass_; }
  void ShowMagnifyingGlass(bool on) { setProperty(showMagnifyingGlass_, on, KestovaSuite::Dirty::Repaint); }

  // ---- Events -------------------------------------------------------------
  // True: the owner handled the click and the field's text stays.
  fw::Event<bool()> ClearClicked;
  fw::Event<void()> Close;
  fw::Event<void(const QString& text)> DoSearch;

 protected:
  // The clear button in buffer pixels, as last drawn; Nil before that.
  std::optional<fw::Rect> clearBounds() const { return clearBounds_; }
  fw::Color backColor() const { return backColor_; }

  // The drawing steps, each on pictures in pixels.
  static fw::Color Darken(fw::Color c, int amount);
  static fw::Color Lighten(fw::Color c, int amount);
  static void DrawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical);
  fw::Ref<fw::Picture> DrawBorder() const;
  fw::Ref<fw::Picture> DrawClearButton() const;
  fw::Ref<fw::Picture> DrawMagGlass() const;
  void Repaint();

  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onClosing() override;

 private:
  void SyncField();
  bool KeyDownHandler(fw::DesktopTextField* sender, const QString& key);
  void TextChangeHandler(fw::DesktopTextField* sender);
  QString FindValue(const QString& prefix) const;
  static int FindPreviousSpace(const fw::DesktopTextField* sender);
  void attach(fw::DesktopTextField* field);
  void detach(fw::DesktopTextField* field);
  // Writes text into the field as the completion; the change it reports is
  // not completed again.
  void writeCompletion(fw::DesktopTextField* sender, const QString& text);
  fw::Color glyphColor() const;

  bool antiAlias_ = true;
  bool autoComplete_ = false;
  int64_t autoCompleteMode_ = 0;
  std::optional<fw::Rect> clearBounds_;
  QPointer<fw::DesktopTextField> field_;
  // The TextChanged subscription on the current field (0: none).
  uint64_t textToken_ = 0;
  int lastKeyPress_ = 0;
  bool completing_ = false;
  bool showClearButton_ = true;
  bool showMagnifyingGlass_ = false;
  fw::Color backColor_ = fw::Color::RGB(0, 0, 0);
  fw::Ref<fw::Picture> picBuffer_;
  // The part of the control the last paint's picture covered.
  KestovaSuite::PictureArea area_;
};
