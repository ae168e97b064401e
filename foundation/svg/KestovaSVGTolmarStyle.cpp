// Style sheets and style items: reading CSS into the class store, building an
// element's own style item, copying items and reading values from them.
//
// Sections:
//   1. Style sheets (process_defs, process_style, loadCSS)
//   2. Style items (buildStyleItem, ApplyValues, lookups)
//   3. Element set-up shared by every renderer

#include "foundation/svg/KestovaSVGTolmar.h"
#include "foundation/svg/KestovaSVGTolmarInternal.h"

#include "framework/values/JSONItem.h"
#include "framework/values/Text.h"
#include "framework/values/XML.h"

namespace KestovaSVGTolmar {

using fw::JSONItem;
using fw::Ref;
using namespace detail;

// ===========================================================================
// 1. Style sheets
// ===========================================================================

void process_defs(const fw::Ref<fw::XMLNode>& node) { processDefs(*documentOf(*node)->root.children.front()); }

void process_style(const fw::Ref<fw::XMLNode>& node) { processStyle(*documentOf(*node)->root.children.front()); }

namespace detail {

void processDefs(const Node& node) {
  for (const Node* child : node.children)
    if (child->isElement() && isNamed(child->name, QLatin1String("style"))) processStyle(*child);
}

void processStyle(const Node& node) {
  const QString type = node.attribute(u"type");
  if (!type.isEmpty() && !isNamed(type, QLatin1String("text/css"))) return;
  // A style element without content has no first child: the nil-object
  // error ends the document, as a broken style sheet should.
  if (node.children.empty()) throw fw::NilObjectException(QStringLiteral("A style element without content"));
  loadCSS(node.children.front()->value);
}

}  // namespace detail

void loadCSS(const QString& css) {
  enum Mode { SelectorStart, Selector, Name, Value };
  Mode mode = SelectorStart;
  QString selector;
  QString name;
  QString value;
  Ref<JSONItem> rule;
  auto store = [&] {
    // A declaration before the first rule of the text has nowhere to go.
    if (!rule) throw fw::NilObjectException(QStringLiteral("A CSS declaration outside a rule"));
    rule->Value(name.toLower(), value);
  };
  Ref<JSONItem>& classes = mClasses;
  for (const QChar c : css) {
    if (c.unicode() <= 32) continue;
    switch (c.unicode()) {
      case u'{':
        rule = newItem();
        name.clear();
        mode = Name;
        break;
      case u'}':
        if (!name.isEmpty()) store();
        // Before any "{" there is no rule: a null member is filed, which
        // fails the element that finds it.
        classes->Value(fw::Trim(selector).toLower(), rule ? fw::Variant(rule) : fw::Variant());
        mode = SelectorStart;
        break;
      case u';':
        store();
        name.clear();
        value.clear();
        mode = Name;
        break;
      case u':':
        value.clear();
        mode = Value;
        break;
      default:
        switch (mode) {
          case SelectorStart:
            selector = c;
            mode = Selector;
            break;
          case Selector: selector += c; break;
          case Name: name += c; break;
          case Value: value += c; break;
        }
    }
  }
}

// ===========================================================================
// 2. Style items
// ===========================================================================

namespace {

void applyRule(const Ref<JSONItem>& item, const QString& key) {
  if (mClasses->HasKey(key)) ApplyValues(item, mClasses->Value(key).As<JSONItem>());
}

}  // namespace

fw::Ref<fw::JSONItem> buildStyleItem(const fw::Ref<fw::XMLNode>& node) {
  return ownStyle(*documentOf(*node)->root.children.front());
}

namespace detail {

fw::Ref<fw::JSONItem> ownStyle(const Node& node) {
  Ref<JSONItem> item = newItem();
  if (mClasses->Count() > 0) applyRule(item, node.name.toLower());
  for (const auto& [name, value] : node.attributes) {
    if (isNamed(name, QLatin1String("class"))) {
      applyRule(item, QLatin1Char('.') + fw::Trim(value.toLower()));
    } else if (isNamed(name, QLatin1String("style"))) {
      for (const QString& piece : value.split(QLatin1Char(';'))) {
        const qsizetype colon = piece.indexOf(QLatin1Char(':'));
        if (colon < 0 || piece.indexOf(QLatin1Char(':'), colon + 1) >= 0) continue;
        // The value is trimmed as the name is: "fill: none" means none.
        item->Value(fw::Trim(piece.left(colon)).toLower(), fw::Trim(piece.mid(colon + 1)));
      }
    } else if (!name.contains(QLatin1Char(':'))) {
      item->Value(name.toLower(), value);
    }
  }
  return item;
}

}  // namespace detail

void ApplyValues(const fw::Ref<fw::JSONItem>& target, const fw::Ref<fw::JSONItem>& source) {
  const JSONItem& from = *source;
  const int n = from.Count();
  if (n == 0) return;
  chargeStyleCopies(n);
  JSONItem& to = *target;
  for (int i = 0; i < from.Count(); ++i) to.Value(from.KeyAt(i), from.ValueAt(i));
}

double LookupDouble(const fw::Ref<fw::JSONItem>& item, const QString& key, double defaultValue) {
  return item->Lookup(key, defaultValue).DoubleValue();
}

QString LookupString(const fw::Ref<fw::JSONItem>& item, const QString& key, const QString& defaultValue) {
  return item->Lookup(key, defaultValue).ToString();
}

// ===========================================================================
// 3. Element set-up
// ===========================================================================

namespace detail {

Element setUp(const Node& node, const Matrix& incoming, const fw::Ref<fw::JSONItem>& inherited) {
  Element e;
  e.own = ownStyle(node);
  e.merged = newItem();
  ApplyValues(e.merged, inherited);
  ApplyValues(e.merged, e.own);
  // From the own item only: an enclosing transform is already in incoming.
  const QString transform = e.own->Lookup(QStringLiteral("transform"), QString()).ToString();
  e.matrix = transform.isEmpty() ? incoming : matrixMultiply(incoming, buildTransformationMatrix(transform));
  return e;
}

}  // namespace detail

}  // namespace KestovaSVGTolmar
