#pragma once
// KestovaTagField: a field for entering a set of tags. It keeps one ordered
// list of KestovaTagFieldItem (Items); the chosen ones (Selected) are drawn
// as rounded tags with a close icon, in one row inside a bordered box that
// scrolls sideways (wheel, ScrollPosition, an outside Scroller); the others
// are known values the suggestion pop-up offers.
//
// Input, gesture by gesture:
// - Pointer: moving onto a tag raises TagMouseEnter, off it TagMouseExit; a
//   release on a tag's close icon un-chooses the tag (SelectionChanged,
//   then TagRemoved; the item stays in Items); a release beside the tags
//   focuses the search field and, when that lies past the right edge,
//   scrolls to the end. The wheel scrolls by deltaY points times the scale
//   factor and raises ScrollChange. The tags moving under a still pointer
//   (scrolled, a tag chosen, un-chosen or renamed) find the hovered tag
//   again where the pointer rests, as a move would.
// - Keys go to the hosted search field (a DesktopTextField made at opening,
//   placed after the last tag; Tab, or the program, giving it the focus
//   scrolls it into view), or to the pop-up's field while the pop-up is
//   open. Return or Enter adds the typed text as a chosen tag (TagAdded);
//   with ExactMatchesOnly the text must equal a known item's, ignoring case,
//   and that item is chosen, else SearchFailed. Backspace pressed with the
//   caret at the start and nothing selected un-chooses the last tag.
// - Suggestions: once the search text holds SearchThreshold characters the
//   pop-up (KestovaTagPopup) opens below the field listing the unchosen
//   items that contain the text; picking one chooses it (SelectionChanged,
//   TagAdded, SelectionChanged) and scrolls to the end.
//
// Layout: tags measured once per change (a cached layout) that the paint
// and the hit tests both read; a paint draws only the tags in view, and
// after it the tags' places are written on their items for the caller.

#include "controls/tagfield/KestovaTagFieldItem.h"
#include "foundation/base/KestovaHoverExit.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextField.h"

#include <QPointer>
#include <QString>

#include <cstddef>
#include <vector>

namespace fw {
class Picture;
}  // namespace fw

class KestovaTagContainer;
class KestovaTagPopup;

class KestovaTagField : public KestovaSuite::BaseCanvas, public KestovaUpdateInterface {
 public:
  using Item = fw::Ref<KestovaTagFieldItem>;

  KestovaTagField();
  ~KestovaTagField() override;

  // ---- Events -------------------------------------------------------------------
  // After the control made its search field, suggestion container and pop-up.
  fw::Event<void()> Opening;
  // After every paint that drew the tags, and after every wheel turn.
  fw::Event<void()> ScrollChange;
  // Return or Enter with ExactMatchesOnly and no item of that text.
  fw::Event<void(const QString& text)> SearchFailed;
  // An item reported "selected", and after TagAdded from a picked suggestion.
  fw::Event<void()> SelectionChanged;
  fw::Event<void(const Item& item)> TagAdded;
  // Raised once hoverItem holds the tag the pointer came onto.
  fw::Event<void(const Item& item)> TagMouseEnter;
  // The pointer left the tag for another, for no tag or off the field;
  // raised while hoverItem still holds it (nil after, or the next tag).
  fw::Event<void(const Item& item)> TagMouseExit;
  // A release on the tag's close icon un-chose it.
  fw::Event<void(const Item& item)> TagRemoved;

  // ---- Properties ---------------------------------------------------------------
  // Box fill and outline while UseCustomColors; the system's otherwise.
  fw::Color BackColor() const { return backColor_; }
  void BackColor(fw::Color v) { setProperty(backColor_, v, KestovaSuite::Dirty::Repaint); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color v) { setProperty(borderColor_, v, KestovaSuite::Dirty::Repaint); }
  // Corner of the box, in points times the scale factor.
  int BorderRadius() const { return borderRadius_; }
  void BorderRadius(int v) { setProperty(borderRadius_, v, KestovaSuite::Dirty::Repaint); }
  // Close icon of every tag whose item has no colour of its own.
  fw::Color CloseIconColor() const { return closeIconColor_; }
  void CloseIconColor(fw::Color v) { setProperty(closeIconColor_, v, KestovaSuite::Dirty::Repaint); }
  // Stored only: each tag takes its fill and outline from its item.
  fw::Color ItemBackColor() const { return itemBackColor_; }
  void ItemBackColor(fw::Color v) { setProperty(itemBackColor_, v, KestovaSuite::Dirty::Repaint); }
  fw::Color ItemBorderColor() const { return itemBorderColor_; }
  void ItemBorderColor(fw::Color v) { setProperty(itemBorderColor_, v, KestovaSuite::Dirty::Repaint); }
  int ItemBorderRadius() const { return itemBorderRadius_; }
  void ItemBorderRadius(int v) { setProperty(itemBorderRadius_, v, KestovaSuite::Dirty::Repaint); }
  // The tag text's style. The search field takes it (and ItemTextColor) once,
  // when it is set at opening.
  bool ItemTextBold() const { return itemTextBold_; }
  void ItemTextBold(bool v) { setProperty(itemTextBold_, v, KestovaSuite::Dirty::Layout); }
  fw::Color ItemTextColor() const { return itemTextColor_; }
  void ItemTextColor(fw::Color v) { setProperty(itemTextColor_, v, KestovaSuite::Dirty::Repaint); }
  const QString& ItemTextFont() const { return itemTextFont_; }
  void ItemTextFont(const QString& v) { setProperty(itemTextFont_, v, KestovaSuite::Dirty::Layout); }
  bool ItemTextItalic() const { return itemTextItalic_; }
  void ItemTextItalic(bool v) { setProperty(itemTextItalic_, v, KestovaSuite::Dirty::Layout); }
  // Points; 0 is stored as 10.
  int ItemTextSize() const { return itemTextSize_ == 0 ? 10 : itemTextSize_; }
  void ItemTextSize(int v) { setProperty(itemTextSize_, v == 0 ? 10 : v, KestovaSuite::Dirty::Layout); }
  bool ItemTextUnderline() const { return itemTextUnderline_; }
  void ItemTextUnderline(bool v) { setProperty(itemTextUnderline_, v, KestovaSuite::Dirty::Layout); }
  // Inset of the first tag (and of the search slot without tags), points.
  int Padding() const { return padding_; }
  void Padding(int v) { setProperty(padding_, v, KestovaSuite::Dirty::Layout); }
  // An outside scroll bar kept in step with the row; setting it places it
  // directly below the control. Nil detaches.
  fw::DesktopScrollbar* Scroller() const { return scroller_; }
  void Scroller(fw::DesktopScrollbar* bar);
  // The largest scroll position: |Width - content width| + 10 x scale + the
  // search field's width, so it is above 0 even when the tags fit.
  int ScrollMax() const;
  // Sideways offset of the tags, points. Below 0, above ScrollMax, or set
  // while a wheel turn raises ScrollChange: ignored.
  // A row that shrank under the position shows from its start: 0 then.
  int ScrollPosition() const;
  void ScrollPosition(int v);
  // The hosted search field; setting it styles it from the item text
  // properties and connects it. Made at opening.
  fw::DesktopTextField* SearchField() const { return searchField_; }
  void SearchField(fw::DesktopTextField* field);
  // Characters the search text needs before the pop-up shows. No repaint.
  int SearchThreshold() const { return searchThreshold_; }
  void SearchThreshold(int v) { searchThreshold_ = v; }
  bool UseCustomColors() const { return customColors_; }
  void UseCustomColors(bool v) { setProperty(customColors_, v, KestovaSuite::Dirty::Repaint); }

  // ---- Fields -------------------------------------------------------------------
  // Return or Enter adds only the text of a known item (ignoring case).
  bool ExactMatchesOnly = false;
  // Set by the pop-up while it writes into the search field: the field's
  // text-change handling then does nothing.
  bool FromPopup = false;
  // The chosen item under the pointer.
  Item hoverItem;
  // Every known item, chosen or not, in order. Change it through Add and
  // the Remove operations, which repaint; direct changes show at the next
  // paint.
  std::vector<Item> Items;

  // ---- Operations ---------------------------------------------------------------
  // Appends the item (no duplicate check) and links it to this field.
  virtual void Add(const Item& item, bool refresh);
  // Raises TagAdded with the item, then SelectionChanged.
  virtual void CallTagAdded(const Item& item);
  // The first item whose text equals text, ignoring case; -1 when none.
  virtual int FindItem(const QString& text) const;
  virtual int IndexOf(const Item& item) const;
  // Nil outside 0 .. LastItemIndex.
  virtual Item ItemAt(int index) const;
  virtual int LastItemIndex() const { return int(Items.size()) - 1; }
  // Removes the item's first entry.
  virtual void Remove(const Item& item);
  virtual void RemoveAll();
  // Ignored outside 0 .. LastItemIndex (no repaint either).
  virtual void RemoveAt(int index);
  // The chosen items in list order; the caller's own list.
  virtual std::vector<Item> SelectedItems() const;
  void UpdateProperty(const fw::Variant& sender, const QString& key) override;
  void UpdatePropertyMultiple(const QString& key, const fw::Variant& sender, const fw::Variant& value) override;

  // ---- Iteration over Items, chosen or not: the field is its own iterator ----
  // Begins a pass: the cursor goes back before the first item, so every loop
  // starts from the first; a loop inside a loop shares the one cursor.
  KestovaTagField& Iterator();
  // The cursor to the next item; False past the last, which puts it back
  // before the first.
  bool MoveNext();
  // The item at the cursor; Nil past the end (items removed during the
  // loop). OutOfBoundsException before the first MoveNext.
  Item Value() const;
  // for (const Item& item : field): Iterator, then MoveNext and Value.
  using SelfIterator = KestovaSelfIterator<KestovaTagField, Item>;
  SelfIterator begin() { return SelfIterator(&Iterator()); }
  SelfIterator end() { return {}; }

  // ---- Geometry -----------------------------------------------------------------
  // One tag for a text of tw x th pixels at scale s (pixels per point): its
  // size in pixels, and its close icon relative to the tag in points.
  struct TagShape {
    int width = 0, height = 0;
    int icon = 0;  // side of the close icon, pixels
    fw::Rect close;
  };
  static TagShape ShapeTag(double tw, double th, double s);

 protected:
  // One chosen item laid out in the unscrolled content, pixels.
  struct Tag {
    Item item;
    size_t index = 0;  // in Items
    double tw = 0, th = 0;
    int x = 0, y = 0;
    TagShape shape;
  };
  struct Layout {
    std::vector<Tag> tags;
    // False when no content can be made (a negative padding, no width).
    bool hasContent = false;
    int contentWidth = 0;  // pixels, the free 100 at the end included
    // The search slot in points, unscrolled when it follows a tag.
    fw::Rect slot;
    bool slotFollowsTag = false;
    int scrollMax = 0;
    double scale = 1;
  };
  const Layout& layout() const;
  // A tag and its close icon in the field's points as drawn (scroll
  // included): what the pointer is tested against.
  fw::Rect tagBounds(const Tag& t) const;
  fw::Rect closeBounds(const Tag& t) const;
  // The text's size in pixels in the tag font at scale s; tests replace it.
  virtual fw::Size measureText(const QString& text, double s) const;

  void onOpening() override;
  void onClosing() override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseMove(double x, double y) override;
  void onMouseExit() override;
  void onMouseUp(double x, double y) override;
  // The field disabled or hidden (or a holder of it): the suggestion pop-up
  // hides, as a combo box hides its list.
  void onOutOfReach() override;
  bool onMouseWheel(double x, double y, int dx, int dy) override;
  void onFocusReceived() override;
  void onScaleFactorChanged(double factor) override;

  // The pop-up and its container, once made.
  KestovaTagPopup* popup() const;
  KestovaTagContainer* popupContainer() const;

 private:
  // A move reporting the part the pointer left, and whether the pointer
  // left the control meanwhile (a handler's question took it).
  KestovaSuite::HoverExit hoverExit_;
  // Reports TagMouseExit for left; answers whether the pointer left the
  // field meanwhile (the hover then ends). The caller asks whether the field
  // closed in the handler.
  bool exitLeftField(Item left);
  // Scrolls the search field into view when the keys (or the program) give
  // it the focus.
  void revealFocus(QWidget* focused, const fw::Rect& where);
  friend class KestovaTagPopup;

  // Section 2: layout.
  Layout computeLayout() const;
  // The scroll position the layout shows: 0 when the stored one lies
  // outside the row's range.
  int shownScroll(const Layout& l) const;
  // Writes each tag's place on its item, after the paint that drew it.
  void placeItems(const Layout& l);
  fw::Rect searchSlot(const Layout& l) const;
  // Section 3: painting.
  void drawTags(fw::Graphics& g, const Layout& l, int offset, int span) const;
  void afterContentPaint();
  // Section 4: input.
  int findMouseItem(double x, double y) const;
  Item itemFromPoint(double x, double y) const;
  void setSearchField();
  void updateSearchFieldPos(int left, int top, int width, int height);
  void searchFieldTextChange();
  void searchFieldKeyDown(fw::DesktopTextControl* field, const QString& key);
  void searchFieldKeyUp(fw::DesktopTextControl* field, const QString& key);
  // Whether Return or Enter in the field adds, chooses or reports its text.
  bool returnActs(const fw::DesktopTextControl* field) const;
  void returnPressed(fw::DesktopTextControl* field);
  void makePopup();
  void scrollerChanged();
  void detach(const Item& item);

  fw::Color backColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color borderColor_ = fw::Color::RGB(0, 0, 0);
  int borderRadius_ = 0;
  fw::Color closeIconColor_ = fw::Color::RGB(0, 0, 0);
  bool customColors_ = false;
  fw::Color itemBackColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color itemBorderColor_ = fw::Color::RGB(0, 0, 0);
  int itemBorderRadius_ = 0;
  bool itemTextBold_ = false;
  fw::Color itemTextColor_ = fw::Color::RGB(0, 0, 0);
  QString itemTextFont_;
  bool itemTextItalic_ = false;
  int itemTextSize_ = 0;  // 0: never set (reads 10; the search field keeps the default size)
  bool itemTextUnderline_ = false;
  int padding_ = 5;
  QPointer<fw::DesktopScrollbar> scroller_;
  uint64_t scrollerToken_ = 0;
  uint64_t textToken_ = 0, keyDownToken_ = 0, keyUpToken_ = 0;
  int scrollPosition_ = 0;
  QPointer<fw::DesktopTextField> searchField_;
  int searchThreshold_ = 3;
  QPointer<KestovaTagPopup> popup_;
  QPointer<KestovaTagContainer> popupContainer_;
  // True while a wheel turn raises ScrollChange.
  bool scrollUpdate_ = false;
  // Set while a click beside the tags gives the search field the focus.
  bool focusByClick_ = false;
  // The iteration cursor; -1 before the first item.
  int iterationIndex_ = -1;

  mutable KestovaSuite::LayoutCache<Layout> layout_;
  mutable fw::Ref<fw::Picture> measure_;
  // Items' count the layout was made for, to notice direct changes of Items.
  mutable size_t layoutItemCount_ = 0;
  // The scroll maximum of the last layout that had content.
  mutable int scrollMax_ = 0;
  // Whether the caret stood at the start with nothing selected when
  // Backspace went down, for the field it went down in.
  fw::DesktopTextControl* backspaceField_ = nullptr;
  bool backspaceAtStart_ = false;
};
