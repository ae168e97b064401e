#pragma once
// The control kit: one rhythm for every drawn control of the suite,
//
//   properties -> layout -> paint(layout) -> hit test(layout)
//
// - A setter is one line: setProperty(field, value, Dirty::...). It returns
//   at once on an unchanged value; otherwise it stores, drops what depends
//   on the value (the layout, the cached picture) and asks for one repaint.
//   That is the default, not a law; the exceptions are declared where the
//   setter is: Always (acts on every call, the current value included: it
//   raises its event or does its work again), Repaint::Now (repainted before
//   the setter returns) and Repaint::None (shows at the next paint something
//   else asks for): setProperty(field, value, Dirty::..., Always).
// - A program's picture the control holds is a changed value once drawn
//   into (its Generation moved), though the object is the same: its setter
//   acts when given it again, and the stamps move at the next read, so a
//   cache keyed on them draws it anew after a Refresh too. A setter of a
//   picture through setProperty is known to the kit by that; the pictures
//   of a control's items come from its heldPictures.
// - The appearance is part of every cache key: a change of the system's
//   colours, fonts or style, or of the enabled state, drops the layout and
//   the picture (changeEvent); the scale factor is in the key itself. A
//   cache of each item's picture or measure, kept across the layout's drops
//   so that a change redraws only its item, keys on AppearanceStamp.
// - Geometry lives in a LayoutCache<L>: computed on demand from the
//   properties, the size and the scale factor, outside any paint, and
//   recomputed after a setter dropped it, a resize or a change of scale
//   factor. Paint draws from it; input hit-tests against it. Neither
//   recomputes the other's rectangles, so a click works before any paint.
// - An expensive drawing lives in a PictureCache at the screen's scale
//   factor, redrawn only when dropped (or at a new size or scale).
// - A paint reads state and draws; it never changes state and never asks
//   for another paint. A size the layout finds (an auto height, say) is
//   applied after the paint with AfterPaint (framework).
// - Framework events a control keeps to itself are declared once with
//   Withhold(fw::ControlEvents::...) (framework) instead of empty overrides.
// - A control whose clicks act on the item its pointer moves found declares
//   HoverFollowsLayout(): a layout dropped or a new size finds that item
//   again where the pointer rests (the framework's ContentMoved).
//
// ControlKit<Base> adds the property helper and the stamps to a framework
// control class; BaseCanvas is the kit over the canvas, the common ancestor
// of the drawn controls. Containers use ControlKit<fw::DesktopContainer>.

#include "foundation/base/KestovaItemKit.h"  // Acts, Always
#include "framework/core/Ref.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopCanvas.h"

#include <QEvent>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>
#include <utility>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

namespace KestovaSuite {

// What a changed property invalidates. Layout implies Picture, Picture
// implies Repaint.
enum class Dirty : uint8_t {
  Repaint = 1,      // only paint again (state drawn over the cached picture)
  Picture = 2 | 1,  // redraw the cached picture
  Layout = 4 | 2 | 1,
};

// How an invalidation asks for its repaint: at the next paint cycle (the
// default), before the call returns, or not at all (the change shows at the
// next paint that something else asks for).
enum class Repaint : uint8_t { Later, Now, None };

template <typename Base>
class ControlKit : public Base {
 public:
  using Base::Base;

  // Stamps that change whenever a setter drops the layout or the picture,
  // or a program's picture the control holds was drawn into since the last
  // read; the caches compare them together with the size and the scale
  // factor.
  uint64_t LayoutStamp() const {
    takeInPictures();
    return layoutStamp_;
  }
  uint64_t PictureStamp() const {
    takeInPictures();
    return pictureStamp_;
  }
  // Moves with the layout stamp at each change of the system's colours,
  // fonts or style, or of the enabled state, and at no other.
  uint64_t AppearanceStamp() const { return appearanceStamp_; }

 protected:
  // Stores value in field unless equal (Acts::OnChange, the default); then
  // drops what `what` says and asks for its repaint (Repaint::Later, the
  // default). The options, Acts and Repaint, come in any order. Returns
  // whether the setter goes on: the value changed, or it acts Always.
  template <typename T, typename V, typename... Options>
  bool setProperty(T& field, V&& value, Dirty what = Dirty::Picture, Options... options) {
    Acts acts = Acts::OnChange;
    Repaint repaint = Repaint::Later;
    (take(options, acts, repaint), ...);
    if (acts == Acts::OnChange && field == value) return false;
    field = std::forward<V>(value);
    invalidate(what, repaint);
    return true;
  }
  // A program's picture: unchanged only while it is the same object and
  // was not drawn into since the control took it in. From its first set on
  // the kit follows the field: drawn into, it drops what `what` says at
  // the next read of the stamps.
  template <typename V, typename... Options>
  bool setProperty(fw::Ref<fw::Picture>& field, V&& value, Dirty what = Dirty::Picture, Options... options) {
    Acts acts = Acts::OnChange;
    Repaint repaint = Repaint::Later;
    (take(options, acts, repaint), ...);
    if (acts == Acts::OnChange && samePicture(field, value)) return false;
    field = std::forward<V>(value);
    notePicture(field, what);
    invalidate(what, repaint);
    return true;
  }
  // For a setter of a picture written by hand: whether value is what field
  // holds, not drawn into since; and, once stored, the note that makes the
  // kit follow the field as setProperty does.
  bool samePicture(const fw::Ref<fw::Picture>& field, const fw::Ref<fw::Picture>& value) const {
    return field == value && held_.IsCurrent(field);
  }
  void notePicture(const fw::Ref<fw::Picture>& field, Dirty what = Dirty::Picture) {
    held_.Note(field, uint8_t(what));
  }
  // The program's pictures the control draws besides those its setters
  // hold (its items' icons), in the order it draws them: drawn into, or
  // another list, they drop the cached picture at the next read of the
  // stamps. Asked again at a read once the layout dropped or some picture
  // was drawn into or noted since the last: a change of the list drops the
  // layout (an item added, removed or moved). It only lists.
  virtual void heldPictures(std::vector<const fw::Picture*>& pictures) const { (void)pictures; }
  // Drops the layout and/or the picture and asks for the repaint.
  void invalidate(Dirty what, Repaint repaint = Repaint::Later) {
    if (uint8_t(what) & 4) {
      ++layoutStamp_;
      if (hoverFollowsLayout_) this->ContentMoved();
    }
    if (uint8_t(what) & 2) ++pictureStamp_;
    if (repaint != Repaint::None) this->Refresh(repaint == Repaint::Now);
  }
  // Declares that what the control keeps from pointer moves (the item or
  // part under the pointer, which its clicks act on) is found in its layout:
  // from then on every change that drops the layout, and every new size,
  // finds it again where the pointer rests, as a move there would
  // (ContentMoved). A control whose layout follows its own hover (buttons
  // that appear on the hovered item) keeps that out of its layout's drops.
  void HoverFollowsLayout() { hoverFollowsLayout_ = true; }
  void sizeChanged(QSize oldSize) override {
    Base::sizeChanged(oldSize);
    if (hoverFollowsLayout_) this->ContentMoved();
  }

  void changeEvent(QEvent* e) override {
    switch (e->type()) {
      case QEvent::EnabledChange:
      case QEvent::PaletteChange:
      case QEvent::ApplicationPaletteChange:
      case QEvent::StyleChange:
      case QEvent::FontChange:
      case QEvent::ApplicationFontChange:
        ++appearanceStamp_;
        invalidate(Dirty::Layout);
        break;
      default:
        break;
    }
    Base::changeEvent(e);
  }

 private:
  static void take(Acts a, Acts& acts, Repaint&) { acts = a; }
  static void take(Repaint r, Acts&, Repaint& repaint) { repaint = r; }
  // Moves the stamps for the held pictures drawn into since the last read.
  // Neither repaints nor moves the hover: the pictures keep their sizes,
  // and whoever drew into them asks for the repaint (or a later paint
  // shows them).
  // Read at every hit test and paint: while no picture anywhere was drawn
  // into or noted (an item given a picture notes it) and the control's
  // layout stands (an item added, removed or moved drops it), the pictures
  // and their list are what they were at the last read, which then stands.
  // A hover or a press drops only the picture, every move: no reason to
  // list the items again.
  void takeInPictures() const {
    const uint64_t changes = fw::Picture::ChangeCount(), notes = HeldPictures::NoteCount();
    if (changes == seenChanges_ && notes == seenNotes_ && layoutStamp_ == seenLayout_) return;
    const uint8_t changed = held_.TakeIn();
    listed_.clear();
    heldPictures(listed_);
    const bool listChanged = held_.TakeIn(listed_);
    if (changed & 4) ++layoutStamp_;
    if ((changed & 2) || listChanged) ++pictureStamp_;
    seenChanges_ = changes;
    seenNotes_ = notes;
    seenLayout_ = layoutStamp_;
  }

  mutable HeldPictures held_;
  mutable std::vector<const fw::Picture*> listed_;
  mutable uint64_t layoutStamp_ = 1;
  mutable uint64_t pictureStamp_ = 1;
  // The counts and the layout stamp at the last read of the pictures (none
  // yet: no stamp is 0).
  mutable uint64_t seenChanges_ = ~uint64_t(0);
  mutable uint64_t seenNotes_ = ~uint64_t(0);
  mutable uint64_t seenLayout_ = 0;
  uint64_t appearanceStamp_ = 1;
  bool hoverFollowsLayout_ = false;
};

class BaseCanvas : public ControlKit<fw::DesktopCanvas> {
 public:
  BaseCanvas();
  ~BaseCanvas() override;
};

// The key a cache entry was made for: the control's stamp, size and scale.
struct CacheKey {
  uint64_t stamp = 0;
  int width = -1;
  int height = -1;
  double scale = 0;
  bool operator==(const CacheKey&) const = default;
};

template <typename C>
CacheKey LayoutKey(const C& c) {
  return {c.LayoutStamp(), c.Width(), c.Height(), c.ScaleFactor()};
}

// A control's layout, computed on demand and kept while the control's
// layout stamp, size and scale factor stay the same. Declare it `mutable`
// and read it from a const accessor:
//   const Layout& layout() const { return layout_.Get(*this, [&] { return computeLayout(); }); }
template <typename L>
class LayoutCache {
 public:
  template <typename C, typename Make>
  const L& Get(const C& c, Make&& make) {
    const CacheKey key = LayoutKey(c);
    if (!(key == key_)) {
      value_ = make();
      key_ = key;
    }
    return value_;
  }
  template <typename C>
  bool IsValid(const C& c) const {
    return key_ == LayoutKey(c);
  }
  void Drop() { key_ = {}; }

 private:
  CacheKey key_;
  L value_{};
};

// The part of a control its pictures cover, in device pixels of the
// control: all of it when that fits a picture; else the part in view (the
// control cut by its parents), cut to a picture's 32,767 pixels. A picture
// of the whole of a 40,000-point row could not be made, so it is never
// asked for. Empty when a side is under one pixel: nothing to draw.
struct PictureArea {
  int x = 0, y = 0, width = 0, height = 0;
  double scale = 1;
  bool operator==(const PictureArea&) const = default;
  bool IsEmpty() const { return width < 1 || height < 1; }
  // A transparent picture of the area whose Graphics draws in the control's
  // own pixels (moved by the area's corner); Nil when the area is empty.
  fw::Ref<fw::Picture> NewPicture() const;
  // The same, opaque white (a picture of depth 32).
  fw::Ref<fw::Picture> NewOpaquePicture() const;
  // A transparent picture of the area at its scale (BitmapForCaching) whose
  // Graphics draws in the control's own points; Nil when the area is empty.
  fw::Ref<fw::Picture> NewScaledPicture() const;
  // Draws a picture of the area where the area lies, g in points.
  void Draw(fw::Graphics& g, const fw::Ref<fw::Picture>& picture) const;
  // Draws a picture of the area into another of the area (made by
  // NewPicture), where they coincide.
  void Blit(fw::Graphics& target, const fw::Ref<fw::Picture>& picture) const;
  // The part of a width x height rectangle of the control's pixels, its
  // corner at (left, top), that the area holds: counted from the
  // rectangle's corner, so its pictures draw in the rectangle's own pixels;
  // cut to a picture's limit; empty where they do not meet. For a picture
  // of one piece of a face (a cell, a button) that may be larger than a
  // picture itself.
  PictureArea PartOf(double left, double top, int width, int height) const;
};
PictureArea PictureAreaOf(const fw::DesktopUIControl& c);

// For the life of the scope, the Graphics of pictures of an area (kept
// between paints) draw in the control's own pixels; restored after.
class AreaScope {
 public:
  AreaScope(std::initializer_list<fw::Graphics*> graphics, const PictureArea& area);
  ~AreaScope();
  AreaScope(const AreaScope&) = delete;
  AreaScope& operator=(const AreaScope&) = delete;

 private:
  std::vector<fw::Graphics*> graphics_;
};

// A control's picture at its size and scale factor, redrawn only when the
// control's picture stamp, size, scale or picture area changed. draw
// receives a Graphics in points over a transparent picture of the control's
// picture area (the whole control unless that is too large; the Graphics is
// moved so the control's own coordinates apply); Area() tells where to draw
// it.
class PictureCache {
 public:
  template <typename C>
  const fw::Ref<fw::Picture>& Get(const C& c, const std::function<void(fw::Graphics&)>& draw) {
    return get({c.PictureStamp(), c.Width(), c.Height(), c.ScaleFactor()}, PictureAreaOf(c), draw);
  }
  // The same for a picture the control makes itself (at device pixels,
  // say), kept as made: no copy between the two. make may return Nil; it
  // covers Area(), which is set before make runs.
  template <typename C>
  const fw::Ref<fw::Picture>& Make(const C& c, const std::function<fw::Ref<fw::Picture>()>& make) {
    return made({c.PictureStamp(), c.Width(), c.Height(), c.ScaleFactor()}, PictureAreaOf(c), make);
  }
  void Drop() { key_ = {}; }
  // The part of the control the picture covers.
  const PictureArea& Area() const { return area_; }
  // Draws the picture where its area lies (nothing without a picture).
  void Draw(fw::Graphics& g) const { area_.Draw(g, picture_); }
  // How many times the picture was drawn; for tests and benchmarks.
  int64_t DrawCount() const { return draws_; }

 private:
  const fw::Ref<fw::Picture>& get(const CacheKey& key, const PictureArea& area,
                                  const std::function<void(fw::Graphics&)>& draw);
  const fw::Ref<fw::Picture>& made(const CacheKey& key, const PictureArea& area,
                                   const std::function<fw::Ref<fw::Picture>()>& make);

  CacheKey key_;
  PictureArea area_;
  fw::Ref<fw::Picture> picture_;
  int64_t draws_ = 0;
};

// A 1 x 1 picture at the given scale whose Graphics measures text for a
// layout computed outside a paint.
fw::Ref<fw::Picture> MeasuringPicture(double scale);

}  // namespace KestovaSuite
