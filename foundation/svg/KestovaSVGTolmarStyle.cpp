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

// Copies the rule filed under key, charged as ApplyValues; a null rule (a
// declaration before any "{") fails as a copy from Nil does.
void applyRule(Style& item, const QString& key) {
  if (!mClasses->HasKey(key)) return;
  const Ref<JSONItem> rule = mClasses->Value(key).As<JSONItem>();
  if (!rule) throw fw::NilObjectException(QStringLiteral("A style rule without declarations"));
  const int n = rule->Count();
  if (n == 0) return;
  chargeStyleCopies(n);
  for (int i = 0; i < n; ++i) item.Set(rule->KeyAt(i), rule->ValueAt(i).ToString());
}

}  // namespace

fw::Ref<fw::JSONItem> buildStyleItem(const fw::Ref<fw::XMLNode>& node) {
  const Style style = ownStyle(*documentOf(*node)->root.children.front());
  Ref<JSONItem> item = newItem();
  for (const auto& [key, value] : style.members()) item->Value(key, value);
  return item;
}

QString Style::Value(QStringView key) const {
  const QString* v = find(key);
  if (!v) throw fw::KeyNotFoundException(QStringLiteral("Key not found: %1").arg(key));
  return *v;
}

void Style::Set(const QString& key, const QString& value) {
  const qsizetype at = indexOf(key);
  if (at >= 0) {
    members_[size_t(at)].second = value;
    return;
  }
  members_.emplace_back(key, value);
  if (!index_.isEmpty()) {
    index_.insert(key, qsizetype(members_.size() - 1));
  } else if (members_.size() > kIndexThreshold) {
    index_.reserve(qsizetype(members_.size()));
    for (size_t i = 0; i < members_.size(); ++i) index_.insert(members_[i].first, qsizetype(i));
  }
}

void Style::apply(const Style& source) {
  const int n = source.Count();
  if (n == 0) return;
  chargeStyleCopies(n);
  if (members_.empty()) {
    *this = source;
    return;
  }
  for (const auto& [key, value] : source.members_) Set(key, value);
}

double LookupDouble(const Style& item, QStringView key, double defaultValue) {
  const QString* v = item.find(key);
  return v ? fw::Variant(*v).DoubleValue() : defaultValue;
}

QString LookupString(const Style& item, QStringView key, const QString& defaultValue) {
  return item.Lookup(key, defaultValue);
}

namespace detail {

Style ownStyle(const Node& node) {
  Style item;
  if (mClasses->Count() > 0) applyRule(item, node.name.toLower());
  for (const auto& [name, value] : node.attributes) {
    if (isNamed(name, QLatin1String("class"))) {
      applyRule(item, QLatin1Char('.') + fw::Trim(value.toLower()));
    } else if (isNamed(name, QLatin1String("style"))) {
      for (const QString& piece : value.split(QLatin1Char(';'))) {
        const qsizetype colon = piece.indexOf(QLatin1Char(':'));
        if (colon < 0 || piece.indexOf(QLatin1Char(':'), colon + 1) >= 0) continue;
        // The value is trimmed as the name is: "fill: none" means none.
        item.Set(fw::Trim(piece.left(colon)).toLower(), fw::Trim(piece.mid(colon + 1)));
      }
    } else if (!name.contains(QLatin1Char(':'))) {
      item.Set(name.toLower(), value);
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

Element setUp(const Node& node, const Matrix& incoming, const Style& inherited) {
  Element e;
  e.own = ownStyle(node);
  e.merged.apply(inherited);
  e.merged.apply(e.own);
  // From the own item only: an enclosing transform is already in incoming.
  const QString transform = e.own.Lookup(QStringLiteral("transform"), QString());
  e.matrix = transform.isEmpty() ? incoming : matrixMultiply(incoming, buildTransformationMatrix(transform));
  return e;
}

}  // namespace detail

}  // namespace KestovaSVGTolmar
