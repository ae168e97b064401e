#pragma once
// The controls whose release acts on the item their pointer moves found,
// each as a subject of the still-pointer table: it records what the
// control acted on ("click 4", "close 4", "check R6", "select Tab 05"),
// finds where an item's part lies as drawn now and turns the wheel through
// the shown window. Shared by the controls' own table and that of their
// demonstration windows, with the steps of a case and the run of them.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaAvatarGroupItem.h"
#include "controls/commandbar/KestovaCommandBar.h"
#include "controls/commandbar/KestovaCommandBarItem.h"
#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "controls/fontpicker/KestovaFontPicker.h"
#include "controls/pagination/KestovaPagination.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "controls/segbutton/KestovaSegButtonItem.h"
#include "controls/statusbar/KestovaStatusBar.h"
#include "controls/statusbar/KestovaStatusBarItem.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/tagfield/KestovaTagFieldItem.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"
#include "framework/core/System.h"
#include "framework/io/SpecialFolder.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QPointF>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace stillhover {

using Acts = std::vector<std::string>;

inline std::string Str(const QString& s) { return s.toStdString(); }

// Lets what the events queued (a paint, the hover taken again) run.
inline void Settle() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

// n notches of the wheel at p: positive scrolls down (toward later items).
inline void Notches(QWidget* w, QPointF p, int n) {
  for (int i = 0; i < std::abs(n); ++i) realinput::Wheel(w, p, QPoint(0, n > 0 ? -120 : 120));
  Settle();
}

// The pointer onto p from a point beside it: Qt hands on no move to where
// the pointer already is.
inline void MoveOnto(QWidget* w, QPointF p) {
  realinput::Move(w, p + QPointF(1, 1));
  realinput::Move(w, p);
  Settle();
}

// ---- A case's steps on the fixture T, once its subject is shown and hooked
// (T::acts is what the subject acted on, T::control where a click goes).

template <typename T>
struct Steps {
  // Brings the pointer onto the item's part; answers where it rests.
  std::function<QPointF(T&)> point;
  // Moves the content under the still pointer; answers where it rests then.
  std::function<QPointF(T&, QPointF)> move;
  // What a click there acts on, from what is drawn now.
  std::function<Acts(T&, QPointF)> expect;
  // The gesture; a click when none.
  std::function<void(T&, QPointF)> gesture = nullptr;
  // The old item as it was.
  std::function<void(T&)> untouched = nullptr;
};

// The pointer onto the item, the content moved under it, then the gesture
// with no move between: it acts on what is drawn there now.
template <typename T>
void ActOnTheItemDrawn(std::type_identity_t<T>& t, const Steps<T>& s) {
  ASSERT_NE(t.acts, nullptr);
  QPointF p = s.point(t);
  p = s.move(t, p);
  const Acts want = s.expect(t, p);
  t.acts->clear();
  if (s.gesture) s.gesture(t, p);
  else realinput::Click(t.control, p);
  Settle();
  EXPECT_EQ(*t.acts, want);
  if (s.untouched) s.untouched(t);
}

// ---- The task list: cards "0" ... each with a check box, a close, an edit
// and a menu button.

struct TaskList {
  KestovaTaskList* list = nullptr;
  Acts acts;
  fw::Ref<fw::DesktopMenuItem> menu;
  // The cards as listed when hooked: a card is named by its place there.
  std::vector<KestovaTaskList::ItemRef> cards;

  int IndexOf(const KestovaTaskList::ItemRef& card) const {
    for (size_t i = 0; i < cards.size(); ++i)
      if (card && cards[i].get() == card.get()) return int(i);
    return -1;
  }
  std::string Name(const KestovaTaskList::ItemRef& card) const { return std::to_string(IndexOf(card)); }

  // The window's handlers, where it has them, stay; the list's own actions
  // are recorded beside them.
  void Hook() {
    for (int64_t i = 0; list->Item(i); ++i) cards.push_back(list->Item(i));
    list->ItemClick.AddHandler([this](const KestovaTaskList::ItemRef& c) { acts.push_back("click " + Name(c)); });
    list->ItemClickClose.AddHandler([this](const KestovaTaskList::ItemRef& c) { acts.push_back("close " + Name(c)); });
    list->ItemValueChange.AddHandler(
        [this](const KestovaTaskList::ItemRef& c) { acts.push_back("check " + Name(c)); });
    list->ItemMenuAction.AddHandler([this](const KestovaTaskList::ItemRef& c, const fw::Ref<fw::DesktopMenuItem>&) {
      acts.push_back("menu " + Name(c));
    });
  }
  // The card named so, wherever it is listed; Nil once removed.
  KestovaTaskList::ItemRef Card(int index) const {
    if (index < 0 || index >= int(cards.size()) || list->ItemIndex(cards[size_t(index)]) < 0) return nullptr;
    return cards[size_t(index)];
  }
  // What a click at p acts on as the list is laid out now, as a move
  // there found it.
  std::string ActAt(QPointF p) const {
    const KestovaTaskList::Hit hit = list->partAt(p.x(), p.y());
    switch (hit.part) {
      case KestovaTaskList::Part::Check: return "check " + Name(hit.item);
      case KestovaTaskList::Part::Close: return "close " + Name(hit.item);
      case KestovaTaskList::Part::Menu: return "menu " + Name(hit.item);
      case KestovaTaskList::Part::Card: return "click " + Name(hit.item);
      default: return "none";
    }
  }
  // The centre of a part of card index as laid out now, in points.
  QPointF PartCentre(int index, KestovaTaskList::Part part) const {
    const KestovaTaskList::ItemRef c = Card(index);
    const std::optional<fw::Rect> r = list->PartBounds(c, part);
    EXPECT_TRUE(r.has_value()) << "card " << index << " shows no such part";
    if (!r) return {};
    const double s = list->ScaleFactor();
    return {(r->Left + r->Width / 2) / s, (r->Top + r->Height / 2) / s};
  }
  // The pointer onto the part of card index: onto the card first, whose
  // buttons then appear, then onto the part.
  QPointF PointOnto(int index, KestovaTaskList::Part part) {
    const fw::Rect r = *Card(index)->rect;
    MoveOnto(list, {r.Left + r.Width / 2, r.Top + r.Height / 2});
    const QPointF p = PartCentre(index, part);
    MoveOnto(list, p);
    return p;
  }
  // The card drawn under p now.
  int DrawnAt(QPointF p) const { return IndexOf(list->itemFromXY(p.x(), p.y())); }
};

// ---- The tree view: rows "R0" ... each with a check box, a remove button,
// a reorder handle and editable text.

struct TreeView {
  KestovaTreeView* tree = nullptr;
  Acts acts;

  static std::string Name(const KestovaTreeView::NodeRef& n) { return n ? Str(n->Text()) : "Nil"; }
  void Hook() {
    // A press clears the selection; what a click selects comes after it.
    tree->SelectionChanged.AddHandler([this] {
      std::string names;
      for (const KestovaTreeView::NodeRef& n : tree->SelectedNodes()) names += (names.empty() ? "" : ", ") + Name(n);
      if (!names.empty()) acts.push_back("select " + names);
    });
    tree->NodeValueChange.AddHandler([this](const KestovaTreeView::NodeRef& n) { acts.push_back("check " + Name(n)); });
    tree->NodeEditBegin.AddHandler([this](const KestovaTreeView::NodeRef& n) { acts.push_back("edit " + Name(n)); });
    tree->NodeDoubleClick.AddHandler(
        [this](const KestovaTreeView::NodeRef& n) { acts.push_back("double " + Name(n)); });
    tree->NodeRemove.AddHandler([this](const KestovaTreeView::NodeRef& n) { acts.push_back("remove " + Name(n)); });
  }
  // The removal allowed.
  void AllowRemoval() {
    tree->NodeRemove = [](const KestovaTreeView::NodeRef&) { return true; };
  }
  // Where the row of node lies as the last paint drew it: its text, or the
  // middle of a part.
  QPointF RowPoint(const KestovaTreeView::NodeRef& node, double x = 100) const {
    const fw::Rect r = *node->Bounds;
    return {x, r.Top + r.Height / 2};
  }
  QPointF PartPoint(const KestovaTreeView::NodeRef& node, KestovaTreeView::Part part) const {
    const std::optional<fw::Rect> icon = tree->PartBounds(node, part);
    EXPECT_TRUE(icon.has_value()) << Name(node) << " shows no such part";
    if (!icon) return {};
    const fw::Rect r = *node->Bounds;
    return {r.Left + icon->Left + icon->Width / 2, r.Top + icon->Top + icon->Height / 2};
  }
  // The node drawn under p as the last paint laid the rows out.
  std::string DrawnAt(QPointF p) const { return Name(tree->GetNodeFromXY(int64_t(p.x()), int64_t(p.y()))); }
};

// ---- The accordion: every item open.

struct Accordion {
  KestovaAccordion* accordion = nullptr;
  Acts acts;
  // The items as listed when hooked: an item is named by its place there.
  std::vector<KestovaAccordion::ItemRef> items;

  int IndexOf(const KestovaAccordion::ItemRef& item) const {
    for (size_t i = 0; i < items.size(); ++i)
      if (item && items[i].get() == item.get()) return int(i);
    return -1;
  }
  void Hook() {
    for (int64_t i = 0; i < accordion->ItemCount(); ++i) items.push_back(accordion->Item(i));
    accordion->ItemClick.AddHandler([this](const KestovaAccordion::ItemRef& item, int64_t, int64_t) {
      acts.push_back("click " + std::to_string(IndexOf(item)));
    });
  }
  // 10 points into the header of the item with that tag, as laid out now.
  QPointF HeaderPoint(int index) const {
    accordion->ScrollMax();  // lays the headers out
    const KestovaAccordion::ItemRef& item = items.at(size_t(index));
    return {accordion->Width() / 2.0, double(item->Y) / accordion->ScaleFactor() + 10};
  }
  int DrawnAt(QPointF p) const { return IndexOf(accordion->GetItemFromY(p.y())); }
};

// ---- The tab bar.

struct TabBar {
  KestovaTabBar* bar = nullptr;
  Acts acts;

  void Hook() {
    bar->SelectionChanged.AddHandler([this] {
      const KestovaTabBar::ItemRef s = bar->SelectedItem();
      acts.push_back("select " + (s ? Str(s->Text()) : std::string("Nil")));
    });
  }
  // Where a tab lies in the bar as drawn now (control coordinates); none
  // before a paint.
  std::optional<fw::Rect> Shown(const KestovaTabBar::ItemRef& tab) const {
    if (!tab || !tab->bounds || !bar->drawingArea()) return std::nullopt;
    fw::Rect r = *tab->bounds;
    r.Left += bar->drawingArea()->Left + double(bar->scrollOffset());
    return r;
  }
  QPointF Centre(int64_t index) const {
    const std::optional<fw::Rect> r = Shown(bar->ItemAt(index));
    EXPECT_TRUE(r.has_value()) << "tab " << index << " is not laid out";
    return r ? QPointF(r->Left + r->Width / 2, bar->Height() / 2.0) : QPointF();
  }
  // What is drawn under p: an overflow button laid over the strip, else the
  // last tab whose column holds p's x, as the hit test walks them.
  std::string DrawnAt(QPointF p) const {
    const fw::Point at(p.x(), p.y());
    if (bar->boundsScrollLeft() && bar->boundsScrollLeft()->Contains(at)) return "left button";
    if (bar->boundsScrollRight() && bar->boundsScrollRight()->Contains(at)) return "right button";
    std::string found = "Nil";
    for (int64_t i = 0; i <= bar->LastIndex(); ++i)
      if (const std::optional<fw::Rect> r = Shown(bar->ItemAt(i)); r && r->Left <= p.x() && p.x() <= r->Right())
        found = Str(bar->ItemAt(i)->Text());
    return found;
  }
  // What a click at p acts on as drawn now: a tab selected, the strip
  // scrolled by an overflow button.
  std::string ActAt(QPointF p) const {
    const std::string drawn = DrawnAt(p);
    if (drawn == "left button") return "scroll left";
    if (drawn == "right button") return "scroll right";
    return "select " + drawn;
  }
  // A click at p, the strip's scrolling recorded beside the selections.
  void Click(QPointF p) {
    const int64_t before = bar->scrollOffset();
    realinput::Click(bar, p);
    Settle();
    if (bar->scrollOffset() > before) acts.push_back("scroll left");
    if (bar->scrollOffset() < before) acts.push_back("scroll right");
  }
};

// ---- The tag field: chosen tags "Tag 10" ... of one width.

class TagFieldProbe : public KestovaTagField {
 public:
  // The close icon of the chosen tag with that text, where it is drawn now.
  std::optional<fw::Rect> CloseOf(const QString& text) const {
    for (const Tag& t : layout().tags)
      if (t.item && t.item->Text() == text) return closeBounds(t);
    return std::nullopt;
  }
};

struct TagField {
  TagFieldProbe* field = nullptr;
  Acts acts;

  void Hook() {
    field->TagRemoved.AddHandler([this](const KestovaTagField::Item& item) { acts.push_back("remove " + Str(item->Text())); });
  }
  QPointF CloseCentre(const QString& text) const {
    const std::optional<fw::Rect> r = field->CloseOf(text);
    EXPECT_TRUE(r.has_value()) << Str(text) << " is not chosen";
    return r ? QPointF(r->Left + r->Width / 2, r->Top + r->Height / 2) : QPointF();
  }
  bool CloseUnder(const QString& text, QPointF p) const {
    const std::optional<fw::Rect> r = field->CloseOf(text);
    return r && r->Contains({p.x(), p.y()});
  }
};

// ---- The controls laid out anew by code under a still pointer: each finds
// what is drawn under a point as its own hit test does.

// The pagination: what a release at p moves to.
inline std::string PageAt(const KestovaPagination& pages, QPointF p) {
  const KestovaPagination::Hit hit = pages.partAt(p.x(), p.y());
  return hit.part == KestovaPagination::Part::Page ? "page " + std::to_string(hit.page) : "none";
}
// The middle of the columns where the button of a page is found.
inline QPointF PageCentre(const KestovaPagination& pages, int64_t page) {
  const double y = pages.Height() / 2.0;
  double first = -1, last = -1;
  for (double x = 0; x < pages.Width(); x += 1)
    if (PageAt(pages, {x, y}) == "page " + std::to_string(page)) {
      if (first < 0) first = x;
      last = x;
    }
  EXPECT_GE(first, 0) << "page " << page << " has no button";
  return {(first + last) / 2, y};
}

// The status bar: the cell under p as laid out (pixels of the bar).
inline std::string CellAt(const KestovaStatusBar& bar, QPointF p) {
  const double x = p.x() * bar.ScaleFactor();
  for (int64_t i = 0; i <= bar.LastIndex(); ++i)
    if (const KestovaStatusBar::ItemRef item = bar.Item(i);
        item->BoundsLeft >= 0 && double(item->BoundsLeft) <= x && x < double(item->BoundsRight))
      return Str(item->Text());
  return "none";
}

class AvatarGroupProbe : public KestovaAvatarGroup {
 public:
  using KestovaAvatarGroup::itemFromPoint;
  // The middle of the columns where the named avatar is found at height y.
  QPointF Centre(const QString& name, double y) const {
    double first = -1, last = -1;
    for (double x = 0; x < Width(); x += 1)
      if (const ItemRef item = itemFromPoint(x, y); item && item->Name() == name) {
        if (first < 0) first = x;
        last = x;
      }
    EXPECT_GE(first, 0) << Str(name) << " is not drawn";
    return {(first + last) / 2, y};
  }
  std::string NameAt(QPointF p) const {
    const ItemRef item = itemFromPoint(p.x(), p.y());
    return item ? Str(item->Name()) : "none";
  }
};

class SegButtonProbe : public KestovaSegButton {
 public:
  std::string TextAt(QPointF p) const {
    const double s = ScaleFactor();
    const SegmentRef seg = getItemFromXY(int(p.x() * s), int(p.y() * s));
    return seg ? Str(seg->Text()) : "none";
  }
  // The middle of the columns of the segment with that text.
  QPointF Centre(const QString& text) const {
    double first = -1, last = -1;
    for (double x = 0; x < Width(); x += 1)
      if (TextAt({x, Height() / 2.0}) == Str(text)) {
        if (first < 0) first = x;
        last = x;
      }
    EXPECT_GE(first, 0) << Str(text) << " is not drawn";
    return {(first + last) / 2, Height() / 2.0};
  }
};

inline std::string ButtonAt(const KestovaCommandBar& bar, QPointF p) {
  const KestovaCommandBar::ItemRef item = bar.ItemFromXY(p.x(), p.y());
  const auto* button = dynamic_cast<const KestovaCommandBarButton*>(item.get());
  return button ? Str(button->Tooltip) : "none";
}

// The date-time picker: what a release at p acts on in its view, and where
// a year's cell lies.
class PickerProbe : public KestovaDateTimePicker {
 public:
  std::string At(QPointF p) const {
    const Hit hit = partAt(p.x(), p.y());
    switch (hit.part) {
      case Part::Month: return "month " + std::to_string(hit.value);
      case Part::Year: return "year " + std::to_string(hit.value);
      default: return "none";
    }
  }
  QPointF YearCentre(size_t k) const {
    const fw::Rect& r = layout().years.at(k).rect;
    const double s = ScaleFactor();
    return {(r.Left + r.Width / 2) / s, (r.Top + r.Height / 2) / s};
  }
};

// ---- The font picker, the property list and the framework list box --------

// The fonts the pickers list (the installed ones never: each test pins
// these), with a favourites file of the test's own; undone by the returned
// call. "L" leaves Lato ... Lucida; "Lato" leaves the three Lato faces.
inline std::function<void()> PinPickerFonts() {
  const std::optional<QStringList> before = fw::System::SetFontList(
      QStringList{QStringLiteral("Arial"), QStringLiteral("Bariol"), QStringLiteral("Courier New"),
                  QStringLiteral("DejaVu Sans"), QStringLiteral("Lato"), QStringLiteral("Lato Black"),
                  QStringLiteral("Lato Light"), QStringLiteral("Liberation Mono"), QStringLiteral("Liberation Sans"),
                  QStringLiteral("Lora"), QStringLiteral("Lucida")});
  auto data = std::make_shared<QTemporaryDir>();
  fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, data->path());
  return [before, data] {
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, QString());
    fw::System::SetFontList(before);
  };
}

// What a release at p picks, as a picker lays its rows out now (reached
// through the picker's own members, any picker).
struct FontRows : KestovaFontPicker {
  static std::string At(KestovaFontPicker& picker, QPointF p) {
    const ItemRef item = (picker.*(&FontRows::getItemFromXY))(fw::Point{p.x(), p.y()});
    return item ? Str(item->Name()) : "";
  }
  // The middle of the font's row, 60 points in.
  static QPointF RowOf(KestovaFontPicker& picker, const QString& name) {
    double first = -1, last = -1;
    for (double y = 0; y < picker.Height(); y += 1)
      if (At(picker, {60, y}) == Str(name)) {
        if (first < 0) first = y;
        last = y;
      }
    EXPECT_GE(first, 0) << Str(name) << " is not listed";
    return {60, (first + last) / 2};
  }
  static QPointF SearchBar(KestovaFontPicker& picker) {
    const fw::Rect& r = (picker.*(&FontRows::layout))().searchBounds;
    return {r.Left + r.Width / 2, r.Top + r.Height / 2};
  }
  static fw::DesktopTextField* Field(KestovaFontPicker& picker) { return (picker.*(&FontRows::searchField))(); }
};

// The search field opened by a click on the bar, with the text typed.
inline void SearchFor(KestovaFontPicker& picker, const QString& text) {
  const QPointF bar = FontRows::SearchBar(picker);
  realinput::Move(&picker, bar);
  realinput::Click(&picker, bar);
  fw::DesktopTextField* field = FontRows::Field(picker);
  ASSERT_TRUE(field && kestova::test::WaitFor([field] { return field->Visible() && field->HasFocus(); }, 5000))
      << "the search field did not open";
  realinput::Type(field, text);
  Settle();
  ASSERT_EQ(field->Text(), text);
}

// The pointer onto the font's row.
inline QPointF FontOnto(KestovaFontPicker& picker, const QString& name) {
  const QPointF p = FontRows::RowOf(picker, name);
  MoveOnto(&picker, p);
  return p;
}

// What a click picks: the font drawn under the pointer now, not the one the
// pointer was moved onto.
inline Acts Picks(KestovaFontPicker& picker, QPointF p, const std::string& before) {
  const std::string now = FontRows::At(picker, p);
  EXPECT_NE(now, before) << "the rows did not move";
  return now.empty() ? Acts{} : Acts{"pick " + now};
}

// The searches that lay the rows out anew under a pointer moved onto a
// font row: "L" typed over the whole list (the pointer on DejaVu Sans),
// Escape after "L" (on Lora) and Return after "Lato" (on Lato Light), which
// picks Lato and moves it to the recent fonts above.
enum class Search { Typed, Escaped, Returned };

inline const char* SearchLeaves(Search s) {
  switch (s) {
    case Search::Typed: return "DejaVu Sans";
    case Search::Escaped: return "Lora";
    case Search::Returned: break;
  }
  return "Lato Light";
}

// The steps of a search case on fixture T, whose picker pickerOf names.
template <typename T>
Steps<T> FontSearchSteps(Search search, std::function<KestovaFontPicker&(T&)> pickerOf) {
  Steps<T> steps;
  steps.point = [search, pickerOf](T& t) {
    KestovaFontPicker& picker = pickerOf(t);
    SearchFor(picker, search == Search::Typed      ? QString()
                      : search == Search::Escaped ? QStringLiteral("L")
                                                  : QStringLiteral("Lato"));
    return FontOnto(picker, QString::fromLatin1(SearchLeaves(search)));
  };
  steps.move = [search, pickerOf](T& t, QPointF p) {
    fw::DesktopTextField* field = FontRows::Field(pickerOf(t));
    switch (search) {
      case Search::Typed: realinput::Type(field, QStringLiteral("L")); break;
      case Search::Escaped: realinput::Key(field, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")); break;
      case Search::Returned: realinput::Key(field, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); break;
    }
    Settle();
    if (search == Search::Escaped) {
      EXPECT_EQ(field->Text(), "");
    }
    if (search == Search::Returned) {
      EXPECT_EQ(*t.acts, (Acts{"pick Lato"}));
    }
    return p;
  };
  steps.expect = [search, pickerOf](T& t, QPointF p) { return Picks(pickerOf(t), p, SearchLeaves(search)); };
  return steps;
}

// A list whose press takes the focus from a field whose FocusLost logs a
// row at the top, as the editor windows log their editors' events.
inline void LogFocusLossAtTop(fw::DesktopTextField& field, fw::DesktopListBox& log) {
  field.FocusLost = [&log] { log.AddRowAt(0, QStringLiteral("LostFocus")); };
}
inline QPointF RowCentre(fw::DesktopListBox& list, int64_t row) {
  const fw::Rect r = list.CellBoundsAt(row, 0);
  return {r.Left + r.Width / 2, r.Top + r.Height / 2};
}
inline std::string RowDrawnAt(fw::DesktopListBox& list, QPointF p) {
  const int64_t row = list.RowFromXY(p.x(), p.y());
  return row < 0 ? "none" : Str(list.CellTextAt(row, 0));
}

}  // namespace stillhover
