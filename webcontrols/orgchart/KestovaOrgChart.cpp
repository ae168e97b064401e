// KestovaOrgChart: the control, its tree and its page messages
//
//   1. Construction, life cycle and properties
//   2. Top-level items and iteration
//   3. Node JSON
//   4. Page messages and node scripts
//   5. Item notices
//   6. View

#include "webcontrols/orgchart/KestovaOrgChart.h"

#include "foundation/colors/KestovaColors.h"
#include "foundation/htmlexporter/KestovaHTMLExporter.h"
#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/values/Text.h"
#include "webcontrols/base/PageMessageValues.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The identifiers the page makes for nodes its add button draws.
bool isPageNodeId(const QString& id) {
  // Lower-case UUID text in groups of 8, 4, 4, 4 and 12 digits, where the third group starts with
  // 4 and the fourth with 8, 9, a or b. Upper-case digits are refused. The expression is static,
  // so it is compiled once and then used again.
  static const QRegularExpression form(
      QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
  return form.match(id).hasMatch();
}

// A transform the view methods can keep: matrix(a, b, c, d, e, f) with six
// plain numbers.
bool isPlainMatrix(const QString& transform) {
  // Five numbers, each followed by a comma, and then a sixth without one. "matrix(1, 0, 0, 1, 30,
  // 40)" passes, while "none", an empty answer and a matrix3d do not. ScrollTo and Zoom rely on
  // this when they split the text at its commas and use fixed positions.
  static const QRegularExpression form(
      QStringLiteral("^matrix\\((\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?\\s*,){5}"
                     "\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?\\s*\\)$"));
  return form.match(transform).hasMatch();
}

// The walk starts at the item itself, so an item counts as being below itself. A nil item is below
// nothing.
bool isBelow(const KestovaOrgChart::ItemRef& item, const KestovaOrgChart::ItemRef& ancestor) {
  for (auto p = item; p; p = p->Parent())
    if (p == ancestor) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction, life cycle and properties
// ---------------------------------------------------------------------------

KestovaOrgChart::KestovaOrgChart()
    : self_(static_cast<KestovaUpdateInterface*>(this), [](KestovaUpdateInterface*) {}) {}

KestovaOrgChart::~KestovaOrgChart() = default;

// The mode is stored before the base class opens, and onControlReady later hands the stored value
// to the page.
void KestovaOrgChart::onControlOpening() {
  darkMode_ = KestovaColors::SystemAware::IsDarkMode(false);
  KestovaWebUIControl::onControlOpening();
}

// Values set before the page was ready exist only in their fields. Running each setter with its
// own field sends them now.
void KestovaOrgChart::onControlReady() {
  DarkMode(darkMode_);
  RootNodeContent(rootNodeContent_);
  RootNodeTitle(rootNodeTitle_);
  SelectedItem(selectedItem_);
  ResetView();
}

// The system's mode replaces whatever was last set through DarkMode.
void KestovaOrgChart::AppearanceChanged() { DarkMode(KestovaColors::SystemAware::IsDarkMode(false)); }

// The style sheet is replaced whole inside the page's theme element, so no rule of the former mode
// remains. The text passes through EscapeString because it stands inside a quoted JavaScript
// string.
void KestovaOrgChart::DarkMode(bool value) {
  darkMode_ = value;
  const QString sheet = themeSheet(value);
  ExecuteJS(QStringList{
      QStringLiteral("(function() {"),
      QStringLiteral("  $( document ).ready(function() {"),
      QStringLiteral("    console.log('Setting theme to ") +
          (value ? QStringLiteral("Dark") : QStringLiteral("Light")) + QStringLiteral(" Mode');"),
      QStringLiteral("    var theme = $('style#theme').html('") + EscapeString(sheet) + QStringLiteral("');"),
      QStringLiteral("    console.log(theme.length);"),
      QStringLiteral("  });"),
      QStringLiteral("})();"),
  });
}

// Before the page is ready the root node does not exist yet (nor, while a
// window applies design settings, its id): ControlReady sends the text then.
void KestovaOrgChart::sendRootText(const char* field, const char* element, const QString& text, bool whenReady) {
  if (!isReady()) return;
  QStringList lines{QStringLiteral("(function() {")};
  if (whenReady) lines << QStringLiteral("$( document ).ready(function() {");
  // The node data receives the text as it was set, and the element shows a sanitised copy of it.
  // Both are changed in one script so that they stay in step.
  lines << QStringLiteral("var element = $('#") + rootUUID_ + QStringLiteral("'),")
        << QStringLiteral("    data = element.data('nodeData');")
        << QStringLiteral("data.") + QLatin1String(field) + QStringLiteral(" = '") + EscapeString(text) +
               QStringLiteral("';")
        << QStringLiteral("element.find('.") + QLatin1String(element) + QStringLiteral("').html(kestovaSanitizeNodes(data.") +
               QLatin1String(field) + QStringLiteral("));");
  if (whenReady) lines << QStringLiteral("});");
  lines << QStringLiteral("})();");
  ExecuteJS(lines);
}

// The names in the node data are shifted against those of the control: its "title" holds the
// content and its "name" holds the title. The same pairing is used for items, in itemsToJSON and
// in fromJSON, so a change in one place must be made in all of them.
void KestovaOrgChart::RootNodeContent(const QString& value) {
  rootNodeContent_ = value;
  sendRootText("title", "content", value, false);
}

void KestovaOrgChart::RootNodeTitle(const QString& value) {
  rootNodeTitle_ = value;
  sendRootText("name", "title", value, true);
}

void KestovaOrgChart::SelectedItem(const ItemRef& item) {
  // Stored before the click is sent. If the page then reports the click as a "select" message,
  // handleMessage finds the same item already selected and raises no second event.
  selectedItem_ = item;
  if (!item) return;
  ExecuteJS(QStringList{QStringLiteral("(function() {$('#") + EscapeSelectorID(item->ID) + QStringLiteral("').click();})();")});
}

QString KestovaOrgChart::directionToString() const {
  switch (displayDirection_) {
    case Directions::TopToBottom:
      return QStringLiteral("t2b");
    case Directions::BottomToTop:
      return QStringLiteral("b2t");
    case Directions::LeftToRight:
      return QStringLiteral("l2r");
    case Directions::RightToLeft:
      return QStringLiteral("r2l");
  }
  // Reached only by a value outside the enumeration, which gives an empty text.
  return {};
}

// ---------------------------------------------------------------------------
// 2. Top-level items and iteration
// ---------------------------------------------------------------------------

void KestovaOrgChart::AddItem(const ItemRef& item) {
  if (!item) return;
  // self_ was made with a deleter that does nothing, so an item that refers to its owner neither
  // keeps the chart alive nor destroys it.
  item->owner_ = self_;
  // In the list first, then drawn: while the page is not ready the drawing step does nothing, and
  // the list is what keeps the item.
  items_.push_back(item);
  exec_addItem(item);
}

KestovaOrgChart::ItemRef KestovaOrgChart::Item(int64_t index) const {
  return fw::ElementOrNil(items_, index);
}

void KestovaOrgChart::RemoveAll() {
  while (!items_.empty()) {
    const size_t before = items_.size();
    RemoveItem(items_.front());
    // An item in this list that has a parent would be passed on to that parent and stay here.
    // Without this test the loop would then never end.
    if (items_.size() == before) break;
  }
}

void KestovaOrgChart::RemoveItem(const ItemRef& item) {
  if (!item) return;
  // A nested item is held by its parent's list and not by items_, so the parent has to remove it.
  if (const ItemRef parent = item->Parent()) {
    parent->RemoveItem(item);
    return;
  }
  const auto it = std::find(items_.begin(), items_.end(), item);
  // An item that is not found becomes index -1, which the overload below turns away.
  RemoveItem(it == items_.end() ? int64_t(-1) : int64_t(it - items_.begin()));
}

void KestovaOrgChart::RemoveItem(int64_t index) {
  if (!fw::InList(items_, index)) return;
  // Copied before the erase, because the list's own reference goes away with the entry and the
  // script still needs the item's ID. A caller such as RemoveAll may even have passed a reference
  // to that very entry.
  const ItemRef item = items_[size_t(index)];
  items_.erase(items_.begin() + index);
  exec_removeItem(item);
}

// Starting from -1 with two items, the index becomes 0 and 1 with true. The third call finds no
// more items, returns false and goes back to -1, so that the next loop starts from the beginning.
bool KestovaOrgChart::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ <= LastIndex()) return true;
  iterationIndex_ = -1;
  return false;
}

fw::Variant KestovaOrgChart::Value() const {
  // The index is -1 again once MoveNext has returned false, so reading a value after the end of a
  // loop throws as well.
  if (iterationIndex_ < 0) throw fw::OutOfBoundsException(QStringLiteral("Value before MoveNext"));
  return fw::ElementOrNil(items_, iterationIndex_);
}

// ---------------------------------------------------------------------------
// 3. Node JSON
// ---------------------------------------------------------------------------

fw::Ref<fw::JSONItem> KestovaOrgChart::itemsToJSON() {
  // The root node is no item. It is put together from the chart's own fields, and the top-level
  // items become its children.
  auto root = fw::New<fw::JSONItem>();
  root->Value(QStringLiteral("id"), rootUUID_);
  root->Value(QStringLiteral("collapsed"), false);
  root->Value(QStringLiteral("name"), rootNodeTitle_);
  root->Value(QStringLiteral("isRoot"), true);
  root->Value(QStringLiteral("parentNodeSymbol"), QStringLiteral("fas fa-angle-down"));
  if (!rootNodeContent_.isEmpty()) root->Value(QStringLiteral("title"), rootNodeContent_);
  // A chart without items has no "children" key at all, which fromJSON reads back as an empty
  // list.
  if (items_.empty()) return root;
  auto children = fw::New<fw::JSONItem>(QStringLiteral("[]"));
  for (const ItemRef& item : items_) children->Add(fw::Variant(item->toJSON()));
  root->Value(QStringLiteral("children"), fw::Variant(children));
  return root;
}

fw::Ref<fw::JSONItem> KestovaOrgChart::toJSON() { return itemsToJSON(); }

void KestovaOrgChart::fromJSON(const fw::Ref<fw::JSONItem>& json) {
  if (!json) throw fw::NilObjectException(QStringLiteral("fromJSON: no JSON object"));
  // Read whole before anything changes, so a fault leaves the chart as it was.
  std::vector<ItemRef> loaded;
  // Only the nodes' texts, flags and children are read. Ids in the JSON are passed over, and the
  // root keeps its rootUUID_.
  if (json->HasKey(QStringLiteral("children"))) loadChildJSON(json, ItemRef(), loaded);
  // After the swap the former items sit in the local list and are released on return. JSON without
  // "children" therefore empties the chart.
  items_.swap(loaded);
  // A missing key leaves the present root text as it is. When the key exists, the setter stores
  // the text and also sends it to a page that is ready.
  if (json->HasKey(QStringLiteral("name"))) RootNodeTitle(json->Value(QStringLiteral("name")).ToString());
  if (json->HasKey(QStringLiteral("title"))) RootNodeContent(json->Value(QStringLiteral("title")).ToString());
  // The items were put into their lists without a script for each one, so a page that is ready
  // gets the setup script again.
  if (isReady()) ExecuteJS(onSetupJavascriptFramework(), false);
}

void KestovaOrgChart::loadChildJSON(const fw::Ref<fw::JSONItem>& json, const ItemRef& parent,
                                    std::vector<ItemRef>& list) {
  // Accepts nothing but a JSON object or array. Nil and any other kind throw different exceptions,
  // and both pass through every level of the recursion up to the caller of fromJSON.
  const auto node = [](const fw::Variant& value) {
    if (value.IsNil()) throw fw::NilObjectException(QStringLiteral("fromJSON: a null node or children list"));
    const auto item = value.Type() == fw::Variant::Types::Object ? value.As<fw::JSONItem>() : fw::Ref<fw::JSONItem>();
    if (!item) throw fw::TypeMismatchException(QStringLiteral("fromJSON: a node or children list of another kind"));
    return item;
  };
  const auto children = node(json->Value(QStringLiteral("children")));
  // Texts are read more leniently than nodes: a missing key or a nested object gives an empty text
  // instead of an exception.
  const auto text = [](const fw::Ref<fw::JSONItem>& element, const char* key) {
    const QString name = QString::fromLatin1(key);
    if (!element->HasKey(name)) return QString();
    const fw::Variant value = element->Value(name);
    return value.Type() == fw::Variant::Types::Object ? QString() : value.ToString();
  };
  for (int i = 0; i < children->Count(); ++i) {
    // The children may come as an array or as an object. For an object only the values matter, and
    // its keys are dropped.
    const auto element = node(children->IsArray() ? children->ValueAt(i) : children->Value(children->KeyAt(i)));
    const auto item = fw::New<KestovaOrgChartItem>(text(element, "name"), text(element, "title"));
    // Each flag is set only if its key is there, so a node without it keeps the item's default.
    if (element->HasKey(QStringLiteral("titleEditable")))
      item->TitleEditable(element->Value(QStringLiteral("titleEditable")).BooleanValue());
    if (element->HasKey(QStringLiteral("contentEditable")))
      item->ContentEditable(element->Value(QStringLiteral("contentEditable")).BooleanValue());
    if (element->HasKey(QStringLiteral("hasAddButton")))
      item->HasAddButton(element->Value(QStringLiteral("hasAddButton")).BooleanValue());
    if (element->HasKey(QStringLiteral("hasRemoveButton")))
      item->HasRemoveButton(element->Value(QStringLiteral("hasRemoveButton")).BooleanValue());
    // Owned only now: the flags above would be sent to nodes not drawn yet.
    item->owner_ = self_;
    // The recursion fills the new item's own list and passes the item as the parent of everything
    // in it.
    if (element->HasKey(QStringLiteral("children"))) loadChildJSON(element, item, item->Items);
    // A top-level item is left without a parent. RemoveItem and listHolding use just this to tell
    // which list holds an item.
    if (parent) item->parent_ = parent.shared();
    list.push_back(item);
  }
}

// Searches depth first, each item before its children, and compares ids without regard to case.
// The root node is not an item, so its id gives nil here and callers that accept the root must
// compare with rootUUID_ themselves.
KestovaOrgChart::ItemRef KestovaOrgChart::findItem(const QString& id, const std::vector<ItemRef>& items) {
  for (const ItemRef& item : items) {
    if (item->ID.compare(id, Qt::CaseInsensitive) == 0) return item;
    if (ItemRef found = findItem(id, item->Items)) return found;
  }
  return {};
}

// ---------------------------------------------------------------------------
// 4. Page messages and node scripts
// ---------------------------------------------------------------------------

void KestovaOrgChart::onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) {
  handleMessage(name, content);
}

// Returns the list itself and not a copy, so that the caller can erase from it. The answer follows
// the item's parent, so it must be asked for before the parent is changed.
std::vector<KestovaOrgChart::ItemRef>& KestovaOrgChart::listHolding(const ItemRef& item) {
  if (const ItemRef parent = item->Parent()) return parent->Items;
  return items_;
}

void KestovaOrgChart::handleMessage(const QString& name, const fw::Ref<fw::JSONItem>& content) {
  const auto is = [&](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
  const PageMessageValues values(content);
  const auto has = [&](int count) { return values.HasAtLeast(count); };
  // An element as text: null, a missing element and anything that is no
  // plain value give the empty text, which names no node.
  const auto text = [&](int index) { return values.ConvertedText(index).value_or(QString()); };
  // Changes the list only: the item's parent stays set and no script is sent, unlike with
  // RemoveItem, because the message already comes from the page.
  const auto takeOut = [&](const ItemRef& item) {
    auto& list = listHolding(item);
    const auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
  };

  if (is("add")) {
    if (!has(2)) return;
    // The message carries the new node's id first and its parent's id second.
    const ItemRef parent = findItem(text(1), items_);
    if (!parent) return;
    const QString id = text(0);
    // Tested before the item is made, because this text becomes the item's ID and is later written
    // into selectors and scripts.
    if (!isPageNodeId(id)) {
      onDebugMessage(MessageLevels::HostError, QStringLiteral("Organisation chart: \"add\" with an id not of the "
                                                              "page's form was dropped"));
      return;
    }
    // The item goes straight into its parent's list and not through AddItem, which would send a
    // script and draw a second node beside the one the page made.
    const auto item = fw::New<KestovaOrgChartItem>(QStringLiteral("New Item"), QStringLiteral("New Item"));
    item->ID = id;
    item->parent_ = parent.shared();
    item->owner_ = self_;
    parent->Items.push_back(item);
    ItemAdded(item);
  } else if (is("remove")) {
    if (!has(1)) return;
    const ItemRef item = findItem(text(0), items_);
    if (!item) return;
    // Taken out before the event, so a handler already sees the tree without the item. The local
    // reference keeps it alive until the handler is done.
    takeOut(item);
    ItemRemoved(item);
  } else if (is("titleChange") || is("contentChange")) {
    if (!has(2)) return;
    const bool title = is("titleChange");
    const QString id = text(0);
    // Typed in the page as plain text: kept as mark-up that shows it.
    const QString typed = KestovaHTMLExporter::HTMLEscape(text(1), KestovaHTMLExporter::Escapes::Text);
    const ItemRef item = findItem(id, items_);
    // Without an item the change can only belong to the root. An empty rootUUID_ is ruled out
    // first, since an empty id from the message would otherwise equal it and overwrite the root's
    // text.
    if (!item && (rootUUID_.isEmpty() || id.compare(rootUUID_, Qt::CaseInsensitive) != 0)) return;
    // Written into the fields directly, since the root's setters would send the text to the page
    // again. For the root the event below is raised with a nil item.
    if (item)
      (title ? item->title_ : item->content_) = typed;
    else
      (title ? rootNodeTitle_ : rootNodeContent_) = typed;
    if (title)
      ItemTitleChanged(item);
    else
      ItemContentChanged(item);
  } else if (is("select")) {
    if (!values.IsArray()) return;
    // An empty array means that nothing is selected any more, while content that is no array is
    // ignored. An id that matches no item, the root's included, also ends in a nil selection.
    if (values.Count() >= 1) {
      const QString id = text(0);
      const ItemRef item = id.isEmpty() ? ItemRef() : findItem(id, items_);
      // The event is raised only for a real change, so repeated reports of the same item stay
      // silent.
      if (item == selectedItem_) return;
      selectedItem_ = item;
      SelectionChanged();
    } else if (selectedItem_) {
      selectedItem_ = nullptr;
      SelectionChanged();
    }
  } else if (is("dragDrop")) {
    if (!has(2)) return;
    const ItemRef item = findItem(text(0), items_);
    if (!item) return;
    // The message names the moved node first and the drop target second. A target that is no item
    // gives nil, and the node then moves to the top level.
    const ItemRef target = findItem(text(1), items_);
    // Onto itself or into its own subtree the tree would close on itself.
    if (target && isBelow(target, item)) return;
    // Must come before parent_ is changed: listHolding goes by the present parent and would
    // otherwise search the new parent's list and leave the item in the old one.
    takeOut(item);
    if (target) {
      target->Items.push_back(item);
      item->parent_ = target.shared();
    } else {
      items_.push_back(item);
      // Clearing the parent is what makes the item top-level. The list that holds an item and its
      // parent_ always have to change together.
      item->parent_.reset();
    }
    ItemDragged(item, target);
  }
}

void KestovaOrgChart::exec_addItem(const ItemRef& item) {
  // Before the page is ready there is nothing to draw into. The item waits in its list, from which
  // itemsToJSON writes it.
  if (!item || !isReady()) return;
  const auto node = item->toJSON();
  const ItemRef parent = item->Parent();
  // A top-level item has no parent item, so the root node's element is the one it hangs from.
  const QString anchor = parent ? parent->ID : rootUUID_;
  // The page holds a node's children in a ".nodes" element beside it. If there is none, this is
  // the first child and addChildren is used; otherwise the new node is added as a sibling of the
  // first child found there.
  ExecuteJS(QStringList{
      QStringLiteral("(function() {"),
      QStringLiteral("var chart = $('#") + PageName() + QStringLiteral("_inner').data('orgChart'),"),
      QStringLiteral("    $node = $('#") + EscapeSelectorID(anchor) + QStringLiteral("'),"),
      QStringLiteral("    newNode = ") + node->ToString() + QStringLiteral(";"),
      QStringLiteral("if (!$node.siblings('.nodes').length) {"),
      QStringLiteral("  newNode.relationship = '100';"),
      QStringLiteral("  chart.addChildren($node, [newNode]);"),
      QStringLiteral("} else {"),
      QStringLiteral("  newNode.relationship = '110';"),
      QStringLiteral("  chart.addSiblings($node.siblings('.nodes').find('.node:first'), [newNode]);"),
      QStringLiteral("}"),
      QStringLiteral("})();"),
  });
}

void KestovaOrgChart::exec_removeItem(const ItemRef& item) {
  if (!item || !isReady()) return;
  // Needs nothing but the item's ID, so it also works once the item has left its list, which is
  // the order RemoveItem uses.
  ExecuteJS(QStringList{
      QStringLiteral("(function() {"),
      QStringLiteral("var chart = $('#") + PageName() + QStringLiteral("_inner').data('orgChart'),"),
      QStringLiteral("    $node = $('#") + EscapeSelectorID(item->ID) + QStringLiteral("');"),
      QStringLiteral("chart.removeNodes($node);"),
      QStringLiteral("})();"),
  });
}

// ---------------------------------------------------------------------------
// 5. Item notices
// ---------------------------------------------------------------------------

void KestovaOrgChart::UpdateProperty(const fw::Variant& value, const QString& key) {
  const ItemRef item = value.As<KestovaOrgChartItem>();
  // Nil is let through here because "scrollTo" without an item means the root node. An object of
  // another class is refused for every key.
  if (!value.IsNil() && !item)
    throw fw::TypeMismatchException(QStringLiteral("UpdateProperty: the value is no organisation chart item"));
  const auto is = [&](const char* k) { return key.compare(QLatin1String(k), Qt::CaseInsensitive) == 0; };
  // These first three keys are actions and return at once. The property keys that follow share one
  // script frame.
  if (is("add")) {
    exec_addItem(item);
    return;
  }
  if (is("remove")) {
    exec_removeItem(item);
    return;
  }
  if (is("scrollTo")) {
    ScrollTo(item);
    return;
  }
  const bool content = is("content"), title = is("title"), contentEditable = is("contentEditable"),
             titleEditable = is("titleEditable"), addButton = is("hasAddButton"), removeButton = is("hasRemoveButton");
  // Comes before the test for nil, so an unknown key is ignored quietly even without an item. Past
  // this point exactly one of the six flags is true.
  if (!(content || title || contentEditable || titleEditable || addButton || removeButton)) return;
  if (!item) throw fw::NilObjectException(QStringLiteral("UpdateProperty: no item for \"") + key + QLatin1Char('"'));

  const auto flag = [](bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); };
  QStringList lines{QStringLiteral("(function() {"),
                    QStringLiteral("var element = $('#") + EscapeSelectorID(item->ID) + QStringLiteral("'),"),
                    QStringLiteral("    data = element.data('nodeData');")};
  // The node data keeps the text as set; what is shown is sanitised of
  // script, as nodes, like every text the program puts into the page.
  if (content) {
    lines << QStringLiteral("data.title = '") + EscapeString(item->Content()) + QStringLiteral("';")
          << QStringLiteral("element.find('.content').html(kestovaSanitizeNodes(data.title));");
  } else if (title) {
    lines << QStringLiteral("data.name = '") + EscapeString(item->Title()) + QStringLiteral("';")
          << QStringLiteral("element.find('.title').html(kestovaSanitizeNodes(data.name));");
  } else if (contentEditable) {
    // Only the node data is changed here, as for the next key; nothing drawn in the node is
    // touched.
    lines << QStringLiteral("data.contentEditable = ") + flag(item->ContentEditable()) + QStringLiteral(";");
  } else if (titleEditable) {
    lines << QStringLiteral("data.titleEditable = ") + flag(item->TitleEditable()) + QStringLiteral(";");
  } else {
    // The other four keys are dealt with above, so if it is not the add button it is the remove
    // button.
    const bool shown = addButton ? item->HasAddButton() : item->HasRemoveButton();
    // An empty display value takes the inline setting away and lets the style sheet decide again.
    // The group around the buttons is hidden only when both are off: with the add button off and
    // the remove button on, it stays visible.
    lines << (addButton ? QStringLiteral("data.hasAddButton = ") : QStringLiteral("data.hasRemoveButton = ")) +
                 flag(shown) + QStringLiteral(";")
          << (addButton ? QStringLiteral("element.find('.button-add').css('display', '")
                        : QStringLiteral("element.find('.button-remove').css('display', '")) +
                 (shown ? QString() : QStringLiteral("none")) + QStringLiteral("');")
          << QStringLiteral("element.find('.btn-group').css('display', '") +
                 (item->HasAddButton() || item->HasRemoveButton() ? QString() : QStringLiteral("none")) +
                 QStringLiteral("');");
  }
  lines << QStringLiteral("})();");
  ExecuteJS(lines);
}

void KestovaOrgChart::UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) {}

// ---------------------------------------------------------------------------
// 6. View
// ---------------------------------------------------------------------------

// Never buffered: before the page is ready there is no chart, and the answer
// is empty.
QString KestovaOrgChart::readTransform() {
  // jQuery answers with the computed style, so a flat transform arrives as a matrix with six
  // numbers, however it was set, and a missing one as "none".
  return ExecuteJavaScriptSync(QStringLiteral("$('.orgchart').css('transform');"));
}

void KestovaOrgChart::ScrollTo(const ItemRef& item) {
  const QString id = item ? item->ID : rootUUID_;
  // The page works out the shift that brings the node's middle to the chart's middle. With a chart
  // 800 wide and a node 100 wide whose left edge is 500 from the chart's, newX is 400 - 500 - 50 =
  // -150. The height is treated in the same way.
  QStringList lines{
      QStringLiteral("(function() {"),
      QStringLiteral("var $node = $('#") + EscapeSelectorID(id) + QStringLiteral("'),"),
      QStringLiteral("    $chart = $('#") + PageName() + QStringLiteral(" .orgchart'),"),
      QStringLiteral("    offset = $node.offset(),"),
      QStringLiteral("    newX = window.parseInt(($chart.outerWidth(true)/2) - (offset.left - $chart.offset().left) - "
                     "($node.outerWidth(true)/2)),"),
      QStringLiteral("    newY = window.parseInt(($chart.outerHeight(true)/2) - (offset.top - $chart.offset().top) - "
                     "($node.outerHeight(true)/2));"),
  };
  const QString transform = readTransform();
  if (isPlainMatrix(transform)) {
    QStringList parts = transform.split(QLatin1Char(','));
    // Splitting "matrix(2, 0, 0, 2, 30, 40)" leaves "matrix(2" in the first part, and this cuts it
    // down to "2".
    parts[0] = parts[0].mid(parts[0].lastIndexOf(QLatin1Char('(')) + 1);
    // The last two parts are the old shift, and the later one goes first because removing part 4
    // would move part 5 down. The four that remain keep the present zoom.
    parts.removeAt(5);
    parts.removeAt(4);
    const QString matrix =
        QStringLiteral("'matrix(") + parts.join(QLatin1Char(',')) + QStringLiteral(", ' + newX + ', ' + newY + ')'");
    // The text in matrix is a JavaScript expression with its own quotes, since newX and newY get
    // their values only in the page. It is therefore put in without further quoting.
    lines << QStringLiteral("var matrixString = ") + matrix + QStringLiteral(";")
          << QStringLiteral("console.log('setting transform to: ' + matrixString);")
          << QStringLiteral("$chart.css('transform', ") + matrix + QStringLiteral(");");
  } else {
    // With no usable matrix to build on, the chart is shown at scale 1 and only shifted.
    lines << QStringLiteral("$chart.css('transform', 'matrix(1, 0, 0, 1, ' + newX + ', ' + newY + ')');");
  }
  lines << QStringLiteral("})();");
  ExecuteJS(lines);
}

void KestovaOrgChart::Zoom(double factor) {
  const QString transform = readTransform();
  // Without a readable matrix there is no shift to carry over, so the view stays as it is.
  if (!isPlainMatrix(transform)) return;
  QStringList parts = transform.split(QLatin1Char(','));
  // The last part still ends in the closing bracket, which the script below adds again. The
  // "matrix(" before the first number needs no such step, because that part is replaced whole.
  parts[5].chop(1);
  // Parts 0 and 3 are the horizontal and vertical scale. The factor replaces them and is not
  // multiplied in: Zoom(1.5) gives 1.5 whether the scale was 1 or 2.
  parts[0] = parts[3] = fw::DoubleToString(factor);
  ExecuteJS(QStringList{
      QStringLiteral("(function() {"),
      QStringLiteral("var chart = $('.orgchart');"),
      QStringLiteral("chart.css('transform', 'matrix(") + parts.join(QLatin1Char(',')) + QStringLiteral(")');"),
      QStringLiteral("})();"),
  });
  // Brings the root node back to the middle. ScrollTo reads the transform afresh, so it has to run
  // after the script above and then keeps the new scale.
  ScrollTo(ItemRef());
}

// The factor is written into the script as it stands, so it must be the text of a JavaScript
// number. The scaling itself is left to the chart's own setChartScale, and no matrix is read or
// checked here as it is in Zoom.
void KestovaOrgChart::zoomBy(const QString& factor) {
  const QString name = PageName();
  ExecuteJS(QStringList{
      QStringLiteral("(function() {"),
      QStringLiteral("var chart = $('#") + name + QStringLiteral("_inner').data('orgChart');"),
      QStringLiteral("chart.setChartScale($('#") + name + QStringLiteral(" .orgchart'), ") + factor +
          QStringLiteral(");"),
      QStringLiteral("})();"),
  });
  ScrollTo(ItemRef());
}
