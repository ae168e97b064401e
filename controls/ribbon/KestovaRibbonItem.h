#pragma once
// KestovaRibbonItem: the base of every element of a ribbon's tree (tab,
// group, column, button, hosted control or container, separator). It holds
// what they share: colours for three states of background, border and text,
// the caption's text settings, CustomColors, a free Tag, a random ID, the
// frame of the last drawing (bounds) and the observer it reports to.
//
// Every property setter stores and then reports to the observer on every
// call, an unchanged value included (the ribbon answers each report alike,
// by placing its hosted controls again and asking for a repaint). The
// public fields (bounds, CustomColors, ID, Tag) report nothing.
//
// The observer is held without owning it: a ribbon owns its tabs and they
// own their children, so an owning link back would keep both alive for
// ever. A ribbon (any QObject observer) is guarded, so an element that
// outlives it reports to nobody. Assigning an observer hands it down the
// element's whole subtree, the element before its children, a child's
// subtree before the next child.

#include "foundation/base/KestovaItemKit.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Geometry.h"
#include "framework/core/ListIndex.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class KestovaRibbonItem : public KestovaSuite::ItemKit {
 public:
  using ItemRef = fw::Ref<KestovaRibbonItem>;

  KestovaRibbonItem();
  ~KestovaRibbonItem() override;

  // ---- Plain fields (writing them reports nothing) -----------------------------
  // The frame of the ribbon's last drawing: control points for tabs, the
  // static button and groups; points of the holding group or column for
  // buttons, separators and columns; window points for hosted controls and
  // containers. Empty (all 0) when the last drawing did not show the
  // element; unset before its first drawing.
  std::optional<fw::Rect> bounds;
  // The element's own colours count instead of the ribbon's.
  bool CustomColors = false;
  // 25 random letters a-z, A-Z, made at construction.
  QString ID;
  fw::Variant Tag;

  // ---- Properties (each reports with the empty key) ----------------------------
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color v) { set(backgroundColor_, v, ""); }
  fw::Color BackgroundColorDown() const { return backgroundColorDown_; }
  void BackgroundColorDown(fw::Color v) { set(backgroundColorDown_, v, ""); }
  fw::Color BackgroundColorHover() const { return backgroundColorHover_; }
  void BackgroundColorHover(fw::Color v) { set(backgroundColorHover_, v, ""); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color v) { set(borderColor_, v, ""); }
  fw::Color BorderColorDown() const { return borderColorDown_; }
  void BorderColorDown(fw::Color v) { set(borderColorDown_, v, ""); }
  fw::Color BorderColorHover() const { return borderColorHover_; }
  void BorderColorHover(fw::Color v) { set(borderColorHover_, v, ""); }
  bool TextBold() const { return textBold_; }
  void TextBold(bool v) { set(textBold_, v, ""); }
  fw::Color TextColor() const { return textColor_; }
  void TextColor(fw::Color v) { set(textColor_, v, ""); }
  fw::Color TextColorDown() const { return textColorDown_; }
  void TextColorDown(fw::Color v) { set(textColorDown_, v, ""); }
  fw::Color TextColorHover() const { return textColorHover_; }
  void TextColorHover(fw::Color v) { set(textColorHover_, v, ""); }
  const QString& TextFont() const { return textFont_; }
  void TextFont(const QString& v) { set(textFont_, v, ""); }
  bool TextItalic() const { return textItalic_; }
  void TextItalic(bool v) { set(textItalic_, v, ""); }
  int64_t TextSize() const { return textSize_; }
  void TextSize(int64_t v) { set(textSize_, v, ""); }
  bool TextUnderline() const { return textUnderline_; }
  void TextUnderline(bool v) { set(textUnderline_, v, ""); }

  // The observer; Nil without one or once a guarded observer is gone.
  KestovaUpdateInterface* mObserver() const;
  // Stores the observer (Nil included) and hands it to the whole subtree;
  // reports to nobody.
  void mObserver(KestovaUpdateInterface* observer);

 protected:
  // The setter rule of every element: store, then report the key, on every
  // call.
  template <typename T, typename V>
  void set(T& field, V&& value, const char* key) {
    setProperty(field, std::forward<V>(value), key, KestovaSuite::Always);
  }
  void report(const char* key) override;
  // Gives the observer to every direct child (containers only).
  virtual void updateObservers(KestovaUpdateInterface* observer);

 private:
  static QString GenerateUUID();

  fw::Color backgroundColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color backgroundColorDown_ = fw::Color::RGB(0, 0, 0);
  fw::Color backgroundColorHover_ = fw::Color::RGB(0, 0, 0);
  fw::Color borderColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color borderColorDown_ = fw::Color::RGB(0, 0, 0);
  fw::Color borderColorHover_ = fw::Color::RGB(0, 0, 0);
  bool textBold_ = false;
  fw::Color textColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color textColorDown_ = fw::Color::RGB(0, 0, 0);
  fw::Color textColorHover_ = fw::Color::RGB(0, 0, 0);
  QString textFont_ = QStringLiteral("Helvetica");
  bool textItalic_ = false;
  int64_t textSize_ = 12;
  bool textUnderline_ = false;

  KestovaUpdateInterface* observer_ = nullptr;
  // Set for an observer that is a QObject: Nil once it is destroyed.
  QPointer<QObject> observerLife_;
  bool guarded_ = false;
};

// The shared part of the three containers (tab, group, column): the ordered
// children, the For-Each protocol over them with one cursor, and the
// observer handed down to them. A container may hold the same child twice.
template <typename Kid>
class KestovaRibbonBranch : public KestovaRibbonItem {
 public:
  using ChildRef = fw::Ref<Kid>;

  virtual int64_t Count() const { return int64_t(children_.size()); }
  // Nil outside 0 .. Count - 1.
  virtual ChildRef Child(int64_t index) const {
    return fw::ElementOrNil(children_, index);
  }
  // Does nothing (and reports nothing) outside 0 .. Count - 1. The removed
  // child keeps its observer.
  virtual void Remove(int64_t index) {
    if (!fw::InList(children_, index)) return;
    children_.erase(children_.begin() + index);
    report(listKey());
  }
  // Reports also when there was nothing to remove.
  virtual void RemoveAll() {
    children_.clear();
    report(listKey());
  }

  // ---- For-Each (one cursor, shared by every loop over this container) ----------
  KestovaRibbonBranch& Iterator() { return *this; }
  bool MoveNext() {
    ++iterationIndex_;
    if (iterationIndex_ > Count() - 1) {
      iterationIndex_ = -1;
      return false;
    }
    return true;
  }
  // The child at the cursor; Nil past the end. OutOfBoundsException before
  // the first MoveNext and after a finished loop.
  fw::Variant Value() const {
    if (iterationIndex_ < 0) throw fw::OutOfBoundsException(QStringLiteral("No child at the cursor"));
    return fw::Variant(Child(iterationIndex_));
  }

 protected:
  // Appends the child, hands it this container's observer (Nil included)
  // and reports the add.
  void append(const ChildRef& child, const char* key) {
    children_.push_back(child);
    child->mObserver(mObserver());
    report(key);
  }
  // The key of Remove and RemoveAll.
  virtual const char* listKey() const = 0;
  void updateObservers(KestovaUpdateInterface* observer) override {
    for (int64_t i = 0; i < Count(); ++i)
      if (ChildRef c = Child(i)) c->mObserver(observer);
  }

  std::vector<ChildRef> children_;

 private:
  int64_t iterationIndex_ = -1;
};
