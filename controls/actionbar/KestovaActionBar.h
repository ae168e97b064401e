#pragma once
// KestovaActionBar: a thin strip at the foot of a pane with a row of square
// picture buttons and, at one end, a drag handle that moves the edge between
// that pane and its neighbour. Four looks (Style): Glare, Graphite,
// FlatDark, FlatLight; UseCustomColors puts the six custom colours in place
// of the look's own.
//
// Pointer, gesture by gesture:
// - Press outside the handle zone, release over a button: ButtonClick for
//   the button under the release point, wherever the press began (none
//   off the bar). The pressed look follows the pointer while the button is
//   held.
// - Move (no button held) onto a button: ButtonHover, once per button until
//   the pointer has been elsewhere. Over the handle zone the cursor is the
//   east-west splitter and the hover stays as it was.
// - Press in the handle zone (the last HandleWidth points at the handle's
//   end, at every scale factor) and drag: every step moves the bar's edge
//   and the sibling panes above it (see SplitLeft/SplitRight), within
//   MinimumLeft / MinimumRight of the container's edges; a step that would
//   leave that range is dropped whole, so the edge never stops at a bound.
//   The release raises Resized once; so does a press lost before its
//   release (the bar disabled, hidden or covered, its window deactivated),
//   the panes staying where its steps put them.
// No keys, no focus, no contextual menu.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaActionBar : public KestovaSuite::BaseCanvas {
 public:
  enum class Alignments : int64_t { Left = 0, Right = 1 };
  // HandlePosition values; any other value means no handle.
  static constexpr int64_t HandleRight = 0;
  static constexpr int64_t HandleLeft = 1;
  static constexpr int64_t HandleNone = 2;
  // Style values; any other value draws no look (buttons' icons only).
  static constexpr int64_t StyleGlare = 0;
  static constexpr int64_t StyleGraphite = 1;
  static constexpr int64_t StyleFlatDark = 2;
  static constexpr int64_t StyleFlatLight = 3;
  // The handle zone's width in points.
  static constexpr int64_t HandleWidth = 10;

  KestovaActionBar();
  ~KestovaActionBar() override;

  // ---- Properties -----------------------------------------------------------------
  fw::Color BGColor() const { return bgColor_; }
  void BGColor(fw::Color c) { setProperty(bgColor_, c); }
  fw::Color BGHover() const { return bgHover_; }
  void BGHover(fw::Color c) { setProperty(bgHover_, c); }
  fw::Color BGPressed() const { return bgPressed_; }
  void BGPressed(fw::Color c) { setProperty(bgPressed_, c); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color c) { setProperty(borderColor_, c); }
  // Any value other than Left packs the buttons against the right end.
  Alignments ButtonPosition() const { return buttonPosition_; }
  void ButtonPosition(Alignments a) { setProperty(buttonPosition_, a, KestovaSuite::Dirty::Layout); }
  fw::Color HandleColorDark() const { return handleColorDark_; }
  void HandleColorDark(fw::Color c) { setProperty(handleColorDark_, c); }
  fw::Color HandleColorLight() const { return handleColorLight_; }
  void HandleColorLight(fw::Color c) { setProperty(handleColorLight_, c); }
  int64_t HandlePosition() const { return handlePosition_; }
  void HandlePosition(int64_t p) { setProperty(handlePosition_, p, KestovaSuite::Dirty::Layout); }
  // Insets of the drag range from the container's edges; never below 10.
  // Nothing is drawn from them, so they ask for no repaint.
  int64_t MinimumLeft() const { return minimumLeft_; }
  void MinimumLeft(int64_t v) { minimumLeft_ = std::max<int64_t>(v, 10); }
  int64_t MinimumRight() const { return minimumRight_; }
  void MinimumRight(int64_t v) { minimumRight_ = std::max<int64_t>(v, 10); }
  int64_t Style() const { return style_; }
  void Style(int64_t s) { setProperty(style_, s, KestovaSuite::Dirty::Layout); }
  bool UseCustomColors() const { return useCustomColors_; }
  void UseCustomColors(bool on) { setProperty(useCustomColors_, on); }

  // ---- Buttons ----------------------------------------------------------------------
  // The pictures are shared with the caller, never copied. A Nil picture is
  // a button without an icon. A subclass may replace these five: the bar's
  // own click asks GetButton for the picture it passes, and InsertButton
  // past the end appends through AddButton.
  virtual void AddButton(fw::Ref<fw::Picture> picture);
  virtual int64_t ButtonCount() const { return int64_t(buttons_.size()); }
  // Nil outside 0 .. ButtonCount - 1.
  virtual fw::Ref<fw::Picture> GetButton(int64_t index) const;
  virtual void RemoveAll();
  // Does nothing outside 0 .. ButtonCount - 1.
  virtual void RemoveButton(int64_t index);
  // A negative index counts as 0; one past the last button appends.
  void InsertButton(int64_t index, fw::Ref<fw::Picture> picture);

  // ---- Geometry (points) -------------------------------------------------------------
  // The button under x (y plays no part): the first rectangle that holds it,
  // edges included, so a shared edge belongs to the left button; -1 for none.
  int64_t ButtonIndexFromX(double x) const;
  // The picture of that button (GetButton of it); Nil where none is hit.
  fw::Ref<fw::Picture> ButtonPictureFromX(double x) const { return GetButton(ButtonIndexFromX(x)); }
  // Button i's rectangle; empty outside the list.
  fw::Rect ButtonBounds(int64_t index) const;
  // Whether x lies in the handle zone (for a press and for the cursor alike).
  bool InHandleZone(double x) const;

  // ---- Events -----------------------------------------------------------------------
  fw::Event<void(int64_t index, const fw::Ref<fw::Picture>& picture)> ButtonClick;
  fw::Event<void(int64_t index, const fw::Ref<fw::Picture>& picture)> ButtonHover;
  fw::Event<void()> Resized;

  // Index of the button drawn pressed / hovered; -1 for none.
  int64_t PressedButton() const { return buttonDown_; }
  int64_t HoveredButton() const { return buttonHover_; }
  // How often the bar picture was composed; for tests and benchmarks.
  int64_t PictureDrawCount() const { return picture_.DrawCount(); }

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  // The buttons' pictures: one drawn anew shows at the next paint.
  void heldPictures(std::vector<const fw::Picture*>& pictures) const override {
    for (const fw::Ref<fw::Picture>& p : buttons_) pictures.push_back(p.get());
  }
  bool onMouseDown(double x, double y) override;
  void onMouseDrag(double x, double y) override;
  void onMouseUp(double x, double y) override;
  // The press ended without its release (see fw::DesktopUIControl::onPressLost).
  void onPressLost() override;
  void onMouseMove(double x, double y) override;
  void onMouseExit() override;
  void onScaleFactorChanged(double factor) override;

 private:
  // Everything in device pixels except `buttons` (points).
  struct Layout {
    int width = 0, height = 0;        // the bar picture
    std::vector<int> buttonX;         // left edge of each button picture
    std::vector<fw::Rect> buttons;    // hit rectangles in points
    bool hasHandle = false;
    double handleX = 0, handleY = 0;  // the grip's top-left
    int gripWidth = 0, gripHeight = 0;
  };
  const Layout& layout() const;
  Layout computeLayout() const;

  // Painting, in device pixels.
  fw::Ref<fw::Picture> compose() const;
  fw::Ref<fw::Picture> drawBackground(int w, int h) const;
  fw::Ref<fw::Picture> drawGrip(int w, int h) const;
  void drawButton(fw::Graphics& g, int64_t index, int x, int side) const;
  fw::Ref<fw::Picture> drawButtonBackground(int w, int h, int64_t index) const;
  static void drawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical);

  // Resizing steps, called by the drag: the left edge moved by offset (the
  // pointer's x in the bar), the right edge moved by delta. A step that
  // would take the edge out of range is dropped whole, and no step narrows
  // a pane below 1 point.
  void SplitLeft(int64_t offset);
  void SplitRight(int64_t delta);
  // The range the moving edge keeps, in the bar's own coordinates.
  void dragRange(double& lower, double& upper) const;
  // The panes a step moves: siblings above the bar's foot line.
  std::vector<fw::DesktopUIControl*> selectedSiblings() const;

  fw::Color bgColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color bgHover_ = fw::Color::RGB(0, 0, 0);
  fw::Color bgPressed_ = fw::Color::RGB(0, 0, 0);
  fw::Color borderColor_ = fw::Color::RGB(0, 0, 0);
  Alignments buttonPosition_ = Alignments::Left;
  fw::Color handleColorDark_ = fw::Color::RGB(0, 0, 0);
  fw::Color handleColorLight_ = fw::Color::RGB(0, 0, 0);
  int64_t handlePosition_ = HandleRight;
  int64_t minimumLeft_ = 50;
  int64_t minimumRight_ = 50;
  int64_t style_ = StyleGlare;
  bool useCustomColors_ = false;

  std::vector<fw::Ref<fw::Picture>> buttons_;
  bool isSplit_ = false;
  bool isButtonDown_ = false;
  int64_t buttonDown_ = -1;
  int64_t buttonHover_ = -1;
  int64_t prevX_ = 0;
  mutable KestovaSuite::LayoutCache<Layout> layout_;
  mutable KestovaSuite::PictureCache picture_;
};
