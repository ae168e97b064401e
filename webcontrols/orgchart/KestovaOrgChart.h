#pragma once
// KestovaOrgChart: the organisation chart. A web control whose page draws a
// root node and below it a tree of KestovaOrgChartItem nodes with the pinned
// jQuery OrgChart plug-in; the user adds, removes, retitles and edits nodes
// and selects them in the page, and pans and zooms the chart.
//
// The root node is no item: its texts are RootNodeTitle and
// RootNodeContent, its element id rootUUID_ (new with every page build).
// Items report their changes through KestovaUpdateInterface; page messages
// come back as the chart's Item... and SelectionChanged events, after the
// tree has been changed (nothing is echoed to the page).
//
// Texts are mark-up: what the program sets passes the web kit's HTML
// sanitiser on its way into the page (mark-up stays, script does not); what
// the user types in the page is stored HTML-escaped.
//
// The chart takes over its base's ControlReady, ExecuteEvent, FileDropped,
// Resized and Setup events and the viewer's Closing: its users get none of
// them. It is its own iterator over its top-level items (one cursor).

#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/values/JSONItem.h"
#include "webcontrols/base/KestovaWebUIControl.h"
#include "webcontrols/orgchart/KestovaOrgChartItem.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class KestovaOrgChart : public KestovaWebUIControl, public KestovaUpdateInterface {
 public:
  using ItemRef = fw::Ref<KestovaOrgChartItem>;

  enum class Directions : int64_t { TopToBottom = 0, BottomToTop = 1, LeftToRight = 2, RightToLeft = 3 };

  KestovaOrgChart();
  ~KestovaOrgChart() override;

  // ---- Events ---------------------------------------------------------------------------
  fw::Event<void(const ItemRef& item)> ItemAdded;
  // Nil: the root node's content.
  fw::Event<void(const ItemRef& item)> ItemContentChanged;
  // target Nil: dropped on the root node.
  fw::Event<void(const ItemRef& item, const ItemRef& target)> ItemDragged;
  fw::Event<void(const ItemRef& item)> ItemRemoved;
  // Nil: the root node's title.
  fw::Event<void(const ItemRef& item)> ItemTitleChanged;
  // Declared for the placing program; the chart never raises them.
  fw::Event<void()> MouseEnter;
  fw::Event<void()> MouseExit;
  fw::Event<void()> Shown;
  // The page's selection moved to another node or to none (see SelectedItem).
  fw::Event<void()> SelectionChanged;

  // ---- Properties -------------------------------------------------------------------------
  // The theme sheet: Bootstrap 4.6.0 light, the kit's dark sheet when True.
  // Each assignment sends the whole sheet.
  bool DarkMode() const { return darkMode_; }
  void DarkMode(bool value);
  // Read when the start-up script is built; later changes reach no page.
  Directions DisplayDirection() const { return displayDirection_; }
  void DisplayDirection(Directions value) { displayDirection_ = value; }
  int64_t VerticalLevel() const { return verticalLevel_; }
  void VerticalLevel(int64_t value) { verticalLevel_ = value; }
  // The root node's texts. Before the page is ready they are only stored
  // (ControlReady shows them).
  const QString& RootNodeContent() const { return rootNodeContent_; }
  void RootNodeContent(const QString& value);
  const QString& RootNodeTitle() const { return rootNodeTitle_; }
  void RootNodeTitle(const QString& value);
  // An item: stored, and its node clicked in the page (the "select" that
  // comes back raises nothing). Nil: stored, nothing sent.
  const ItemRef& SelectedItem() const { return selectedItem_; }
  void SelectedItem(const ItemRef& item);

  // The page text of DisplayDirection: "t2b", "b2t", "l2r", "r2l"; "" for
  // other values.
  QString directionToString() const;
  // DarkMode from the system's appearance (also on the kit's appearance
  // signal).
  void AppearanceChanged();

  // ---- View ------------------------------------------------------------------------------
  // Each sends its script through ExecuteJS (kept until the page is ready);
  // Zoom and ScrollTo first read the chart's transform synchronously (an
  // empty text, or anything but a six-number matrix, counts as none).
  //
  // Centres the root node.
  virtual void ResetView() { ScrollTo(ItemRef()); }
  // Centres the item's node (Nil: the root's), keeping scale and skew;
  // without a transform the scale becomes 1. An item not in the page: the
  // page's exception report, the view unchanged.
  virtual void ScrollTo(const ItemRef& item);
  // Both scale terms become factor (any value, no limits), then the root is
  // centred. Nothing without a transform.
  virtual void Zoom(double factor);
  // The page script's scaling by 1.2 or 0.8 within its limits, then the
  // root is centred.
  virtual void ZoomIn() { zoomBy(QStringLiteral("1.2")); }
  virtual void ZoomOut() { zoomBy(QStringLiteral("0.8")); }

  // ---- Top-level items ----------------------------------------------------------------
  // Nil is ignored. The chart becomes the owner, the item goes last and its
  // node (with its subtree) is drawn below the root once the page is ready.
  virtual void AddItem(const ItemRef& item);
  virtual ItemRef Item(int64_t index) const;
  virtual int64_t LastIndex() const { return int64_t(items_.size()) - 1; }
  virtual void RemoveAll();
  // At any depth: a child through its Parent's RemoveItem, a top-level item
  // through the index form. Nil or a stranger: nothing.
  virtual void RemoveItem(const ItemRef& item);
  // Outside 0 .. LastIndex nothing; else out of the list and its node out of
  // the page. The item keeps its owner and children.
  virtual void RemoveItem(int64_t index);

  // ---- Node JSON -----------------------------------------------------------------------
  // The root node object with the whole tree.
  virtual fw::Ref<fw::JSONItem> toJSON();
  // Reads a root node object: root texts from "name" and "title" when
  // present, the tree from "children" with new ids, every item owned by the
  // chart. All or nothing: Nil raises NilObjectException, a "children" value
  // or element that is null raises NilObjectException and one of another
  // kind TypeMismatchException, and then the tree and root texts stay as
  // they were. On a ready page the chart is drawn again from the new tree.
  virtual void fromJSON(const fw::Ref<fw::JSONItem>& json);

  // ---- Page scripts for one node ----------------------------------------------------------
  // Draws the item's node below its parent's (the root for a top-level
  // item); sends nothing before the page is ready, whose start-up script
  // draws every item.
  void exec_addItem(const ItemRef& item);
  // Takes the item's node out of the page; Nil or before ready: nothing.
  void exec_removeItem(const ItemRef& item);

  // ---- Iteration over the top-level items ---------------------------------------------------
  KestovaOrgChart& Iterator() { return *this; }
  bool MoveNext();
  fw::Variant Value() const;
  KestovaSelfIterator<KestovaOrgChart, fw::Variant> begin() {
    return KestovaSelfIterator<KestovaOrgChart, fw::Variant>(this);
  }
  KestovaSelfIterator<KestovaOrgChart, fw::Variant> end() { return {}; }

  // ---- KestovaUpdateInterface ---------------------------------------------------------------
  // An item's notice (value: the item). "add", "remove" and "scrollTo" pass
  // Nil on; the other keys raise NilObjectException for Nil and
  // TypeMismatchException for another object, before anything is sent; an
  // unknown key does nothing. Keys ignore case.
  void UpdateProperty(const fw::Variant& item, const QString& key) override;
  void UpdatePropertyMultiple(const QString& key, const fw::Variant& item, const fw::Variant& value) override;

 protected:
  QString onSetupHeader() override;
  QString onSetupHTML() override;
  QString onSetupJavascriptFramework() override;
  void onControlOpening() override;
  void onControlReady() override;
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override;
  void onFileDropped(const QString&) override {}
  void onResized() override {}
  void onClosing() override {}
  void onAppearanceChanged() override { AppearanceChanged(); }

  // The root node object (the page's chart data).
  fw::Ref<fw::JSONItem> itemsToJSON();
  // Depth first, pre-order, ignoring case; Nil when none has the id.
  static ItemRef findItem(const QString& id, const std::vector<ItemRef>& items);
  // The chart's pieces of the page: its script element (plug-in, our
  // changes to it, the HTML sanitiser) and its style element.
  static QString chartScript();
  // The theme sheet: the kit's dark Bootstrap 4 sheet, or Bootstrap 4.6.0.
  static QString themeSheet(bool dark);
  static QString chartStyle();

  QString rootUUID_;
  bool darkMode_ = false;

 private:
  // Reads the "children" of json into list below parent (Nil: top level).
  void loadChildJSON(const fw::Ref<fw::JSONItem>& json, const ItemRef& parent, std::vector<ItemRef>& list);
  void handleMessage(const QString& name, const fw::Ref<fw::JSONItem>& content);
  std::vector<ItemRef>& listHolding(const ItemRef& item);
  // The chart's computed transform as the page gives it.
  QString readTransform();
  void zoomBy(const QString& factor);
  void sendRootText(const char* field, const char* element, const QString& text, bool whenReady);

  std::vector<ItemRef> items_;
  int64_t iterationIndex_ = -1;
  Directions displayDirection_ = Directions::TopToBottom;
  QString rootNodeContent_;
  QString rootNodeTitle_ = QStringLiteral("Root");
  ItemRef selectedItem_;
  int64_t verticalLevel_ = 2;
  // What items hold as their owner: ends with the chart, so items that
  // outlive it report to nobody.
  std::shared_ptr<KestovaUpdateInterface> self_;
};
