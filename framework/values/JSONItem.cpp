// JSONItem: storage and access, the reader, the writer.

#include "framework/values/JSONItem.h"

#include "framework/core/Exceptions.h"
#include "framework/values/DecimalText.h"
#include "framework/values/PageScript.h"

#include <charconv>
#include <cmath>

namespace fw {

namespace {

// Objects up to this size are searched linearly; larger ones get a hash.
constexpr int kIndexThreshold = 16;

// The ErrorCodes value travels as the exception's plain int, and [[noreturn]] lets callers end a
// branch with raise and no return.
[[noreturn]] void raise(JSONItem::ErrorCodes code, const QString& message) {
  throw JSONException(message, int(code));
}

// Only what JSON can hold may be stored.
void checkStorable(const Variant& v, const JSONItem* self) {
  using T = Variant::Types;
  // Every value stored through the public methods passes here first. The reader skips it, because
  // readValue builds only kinds that are accepted here.
  switch (v.Type()) {
    case T::Nil:
    case T::Boolean:
    case T::Integer:
    case T::Double:
    case T::String: return;
    case T::Color: raise(JSONItem::ErrorCodes::UnsupportedValue, QStringLiteral("A Color cannot be stored in a JSONItem"));
    case T::Object: {
      const Ref<JSONItem> item = v.As<JSONItem>();
      if (!item) raise(JSONItem::ErrorCodes::UnsupportedValue, QStringLiteral("Only a JSONItem can be stored as an object in a JSONItem"));
      // Only direct self-containment is caught. If a holds b and a is then stored in b, the store
      // succeeds and the loop shows up as Cycle when JSONWriter::writeItem meets a again.
      if (item.get() == self) raise(JSONItem::ErrorCodes::Cycle, QStringLiteral("A JSONItem cannot contain itself"));
      return;
    }
  }
}

// Nil becomes a null Ref, so callers of Child and ChildAt must test the result before using it.
// `where` only completes the error message.
Ref<JSONItem> asChild(const Variant& v, const QString& where) {
  if (v.IsNil()) return nullptr;
  if (v.Type() == Variant::Types::Object) {
    if (Ref<JSONItem> item = v.As<JSONItem>()) return item;
  }
  throw TypeMismatchException(QStringLiteral("The value %1 is not a JSON object or array").arg(where));
}

}  // namespace

// ===========================================================================
// Reader
// ===========================================================================
class JSONReader {
 public:
  // The reader keeps bare pointers into the text's buffer, so the string must outlive it and stay
  // unchanged while parsing.
  explicit JSONReader(const QString& text)
      : begin_(text.constData()), p_(begin_), end_(begin_ + text.size()) {}

  // The text must hold exactly one object or array.
  void ReadInto(JSONItem& item) {
    // The target should be a fresh item, as Load passes: readContainer appends to whatever members
    // are there.
    skipSpace();
    if (p_ == end_) fail(JSONItem::ErrorCodes::UnexpectedEnd, QStringLiteral("Empty JSON text"));
    if (*p_ != u'{' && *p_ != u'[') fail(JSONItem::ErrorCodes::Syntax, QStringLiteral("Expected '{' or '['"));
    // The root counts as level 1, so 512 nested containers are accepted and the 513th raises
    // TooDeep.
    readContainer(item, 1);
    skipSpace();
    if (p_ != end_) fail(JSONItem::ErrorCodes::Syntax, QStringLiteral("Unexpected text after the JSON value"));
  }

 private:
  [[noreturn]] void fail(JSONItem::ErrorCodes code, const QString& what) const {
    int line = 1, column = 1;
    for (const QChar* q = begin_; q < p_ && q < end_; ++q) {
      if (*q == u'\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    raise(code, QStringLiteral("%1 at line %2, column %3").arg(what).arg(line).arg(column));
  }

  void skipSpace() {
    while (p_ < end_ && (*p_ == u' ' || *p_ == u'\n' || *p_ == u'\r' || *p_ == u'\t')) ++p_;
  }

  // Skips white space before the wanted character but not after it; the next read step does that
  // itself.
  void expect(char16_t c, const char* what) {
    skipSpace();
    if (p_ == end_) fail(JSONItem::ErrorCodes::UnexpectedEnd, QStringLiteral("Unexpected end of text, expected %1").arg(QLatin1String(what)));
    if (*p_ != c) fail(JSONItem::ErrorCodes::Syntax, QStringLiteral("Expected %1").arg(QLatin1String(what)));
    ++p_;
  }

  // Must be entered with p_ on the opening bracket, and leaves p_ just past the closing one. It
  // and readValue call each other, so the depth test has to come before any content is read to
  // bound the call stack.
  void readContainer(JSONItem& item, int depth) {
    if (depth > JSONItem::MaxDepth) fail(JSONItem::ErrorCodes::TooDeep, QStringLiteral("JSON nested too deeply"));
    const bool object = *p_ == u'{';
    item.kind_ = object ? JSONItem::Kind::Object : JSONItem::Kind::Array;
    const char16_t close = object ? u'}' : u']';
    ++p_;
    skipSpace();
    // The empty container is settled before the loop, because the loop demands an entry on each
    // pass. That is also what rejects a trailing comma: in "[1,]" readValue meets the "]" and
    // fails.
    if (p_ < end_ && *p_ == close) {
      ++p_;
      return;
    }
    for (;;) {
      skipSpace();
      if (object) {
        if (p_ == end_) fail(JSONItem::ErrorCodes::UnexpectedEnd, QStringLiteral("Unexpected end of text in an object"));
        if (*p_ != u'"') fail(JSONItem::ErrorCodes::Syntax, QStringLiteral("Expected a member name in double quotes"));
        QString key = readString();
        expect(u':', "':'");
        Variant value = readValue(depth);
        // A repeated name overwrites the earlier value but keeps its place: {"a":1,"b":2,"a":3}
        // yields a = 3, then b = 2.
        item.appendMember(std::move(key), std::move(value));
      } else {
        item.values_.push_back(readValue(depth));
      }
      skipSpace();
      if (p_ == end_) fail(JSONItem::ErrorCodes::UnexpectedEnd, QStringLiteral("Unexpected end of text, expected ',' or '%1'").arg(QChar(close)));
      if (*p_ == u',') {
        ++p_;
        continue;
      }
      if (*p_ == close) {
        ++p_;
        return;
      }
      fail(JSONItem::ErrorCodes::Syntax, QStringLiteral("Expected ',' or '%1'").arg(QChar(close)));
    }
  }

  // The first character alone decides the kind of value. `depth` is the level of the container
  // holding the value, so a nested container is read at depth + 1.
  Variant readValue(int depth) {
    skipSpace();
    if (p_ == end_) fail(JSONItem::ErrorCodes::UnexpectedEnd, QStringLiteral("Unexpected end of text, expected a value"));
    switch (p_->unicode()) {
      case '{':
      case '[': {
        Ref<JSONItem> child = New<JSONItem>();
        readContainer(*child, depth + 1);
        return child;
      }
      case '"': return readString();
      // Only the word itself is consumed. In "[truex]" the x is left for readContainer, which then
      // reports the missing ',' or ']'.
      case 't': readWord(u"true"); return true;
      case 'f': readWord(u"false"); return false;
      case 'n': readWord(u"null"); return Variant();
      default:
        if (*p_ == u'-' || (*p_ >= u'0' && *p_ <= u'9')) return readNumber();
        fail(JSONItem::ErrorCodes::Syntax, QStringLiteral("Unexpected character '%1'").arg(*p_));
    }
  }

  // Advances one character at a time so that a failure is reported at the first character that
  // differs, not at the start of the word.
  void readWord(QStringView word) {
    for (QChar c : word) {
      if (p_ == end_) fail(JSONItem::ErrorCodes::UnexpectedEnd, QStringLiteral("Unexpected end of text in '%1'").arg(word));
      if (*p_ != c) fail(JSONItem::ErrorCodes::Syntax, QStringLiteral("Unexpected character '%1'").arg(*p_));
      ++p_;
    }
  }

  static int hexValue(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - '0';
    if (c >= u'a' && c <= u'f') return c.unicode() - 'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - 'A' + 10;
    return -1;
  }

  // Plain characters are not copied one by one: runStart marks the first one not yet copied, and a
  // whole run is appended when a quote or a backslash ends it. For ab\ncd that means "ab", the
  // line feed, then "cd".
  QString readString() {
    ++p_;  // opening quote
    const QChar* runStart = p_;
    QString out;
    for (;;) {
      if (p_ == end_) fail(JSONItem::ErrorCodes::UnexpectedEnd, QStringLiteral("Unterminated string"));
      const QChar c = *p_;
      if (c == u'"') {
        out.append(runStart, p_ - runStart);
        ++p_;
        return out;
      }
      if (c.unicode() < 0x20) fail(JSONItem::ErrorCodes::InvalidString, QStringLiteral("Control character in a string"));
      if (c != u'\\') {
        ++p_;
        continue;
      }
      // The run before the backslash must go out first, or the escaped character would land ahead
      // of it.
      out.append(runStart, p_ - runStart);
      ++p_;
      if (p_ == end_) fail(JSONItem::ErrorCodes::UnexpectedEnd, QStringLiteral("Unterminated string"));
      switch (p_->unicode()) {
        case '"': out += u'"'; break;
        case '\\': out += u'\\'; break;
        case '/': out += u'/'; break;
        case 'b': out += u'\b'; break;
        case 'f': out += u'\f'; break;
        case 'n': out += u'\n'; break;
        case 'r': out += u'\r'; break;
        case 't': out += u'\t'; break;
        case 'u': {
          char16_t code = 0;
          for (int i = 0; i < 4; ++i) {
            ++p_;
            const int h = p_ < end_ ? hexValue(*p_) : -1;
            if (h < 0) fail(JSONItem::ErrorCodes::InvalidString, QStringLiteral("Invalid \\u escape"));
            code = char16_t(code * 16 + h);
          }
          // One UTF-16 unit is added per escape, so a character outside the basic plane arrives as
          // two escapes whose units end up side by side.
          out += QChar(code);
          break;
        }
        default: fail(JSONItem::ErrorCodes::InvalidString, QStringLiteral("Invalid escape '\\%1'").arg(*p_));
      }
      ++p_;
      // The next run starts after the escape; otherwise its raw letters would be copied too.
      runStart = p_;
    }
  }

  // The JSON grammar is checked by hand first, because std::from_chars is more lenient: it would
  // take "007", for example. Conversion starts only once the extent of the number is known.
  Variant readNumber() {
    const QChar* start = p_;
    auto digits = [&] {
      const QChar* s = p_;
      while (p_ < end_ && *p_ >= u'0' && *p_ <= u'9') ++p_;
      return p_ - s;
    };
    if (*p_ == u'-') ++p_;
    // A leading zero must be the whole integer part: "0" and "-0.5" pass, "01" fails.
    if (p_ < end_ && *p_ == u'0') {
      ++p_;
      if (p_ < end_ && *p_ >= u'0' && *p_ <= u'9') fail(JSONItem::ErrorCodes::InvalidNumber, QStringLiteral("Leading zero in a number"));
    } else if (digits() == 0) {
      fail(JSONItem::ErrorCodes::InvalidNumber, QStringLiteral("Invalid number"));
    }
    // A point or an exponent makes the value a Double even when it is whole, so 3.0 and 1e2 do not
    // become Integers.
    bool integral = true;
    if (p_ < end_ && *p_ == u'.') {
      ++p_;
      integral = false;
      if (digits() == 0) fail(JSONItem::ErrorCodes::InvalidNumber, QStringLiteral("Digits expected after the decimal point"));
    }
    if (p_ < end_ && (*p_ == u'e' || *p_ == u'E')) {
      ++p_;
      integral = false;
      if (p_ < end_ && (*p_ == u'+' || *p_ == u'-')) ++p_;
      if (digits() == 0) fail(JSONItem::ErrorCodes::InvalidNumber, QStringLiteral("Digits expected in the exponent"));
    }
    char buf[400];
    const qsizetype n = p_ - start;
    std::string big;
    char* ascii = buf;
    // Ordinary numbers fit the stack buffer; one of 400 characters or more gets a string of its
    // exact length. `big` has to stay in scope as long as `ascii` points into it.
    if (n >= qsizetype(sizeof buf)) {
      big.resize(size_t(n));
      ascii = big.data();
    }
    // Narrowing loses nothing, since the checks above let through only ASCII digits, signs, the
    // point and the exponent letter.
    for (qsizetype i = 0; i < n; ++i) ascii[i] = char(start[i].unicode());
    // A whole number beyond 64 bits fails this conversion and falls through to Double:
    // 9223372036854775807 stays an Integer, 9223372036854775808 does not.
    if (integral) {
      int64_t v = 0;
      const auto r = std::from_chars(ascii, ascii + n, v);
      if (r.ec == std::errc()) return Variant(static_cast<long long>(v));
    }
    double d = 0;
    const auto r = std::from_chars(ascii, ascii + n, d);
    if (r.ec == std::errc::result_out_of_range) {
      // Too large for a Double is infinite; too small is zero.
      const bool negative = ascii[0] == '-';
      const std::string_view sv(ascii, size_t(n));
      const size_t e = sv.find_first_of("eE");
      const bool tiny = e != std::string_view::npos && sv.find('-', e) != std::string_view::npos;
      d = tiny ? (negative ? -0.0 : 0.0) : (negative ? -HUGE_VAL : HUGE_VAL);
    }
    return d;
  }

  const QChar* begin_;
  const QChar* p_;
  const QChar* end_;
};

// ===========================================================================
// Writer
// ===========================================================================
class JSONWriter {
 public:
  JSONWriter(bool compact, int indent) : compact_(compact), indent_(indent) {}

  // Moves the text out, so a writer serves for one call; ToString creates a new one each time.
  QString Write(const JSONItem& item) {
    writeItem(item, 0);
    return std::move(out_);
  }

 private:
  // With an indent of 2, depth 2 gives a line break and four blanks. An indent of 0 still breaks
  // lines.
  void newline(int depth) {
    if (compact_) return;
    out_ += u'\n';
    out_ += QString(depth * indent_, u' ');
  }

  void writeItem(const JSONItem& item, int depth) {
    // Only the items still open, from the root down to here, are compared. The same child may
    // therefore appear twice side by side, while one nested inside itself raises Cycle instead of
    // recursing forever.
    for (const JSONItem* open : stack_)
      if (open == &item) raise(JSONItem::ErrorCodes::Cycle, QStringLiteral("A JSONItem contains itself and cannot be written"));
    stack_.push_back(&item);
    // An item whose kind is still undecided counts as an object here and is written as {}.
    const bool object = item.kind_ != JSONItem::Kind::Array;
    out_ += object ? u'{' : u'[';
    for (size_t i = 0; i < item.values_.size(); ++i) {
      if (i > 0) out_ += u',';
      newline(depth + 1);
      if (object) {
        writeString(item.keys_[i]);
        out_ += compact_ ? QStringLiteral(":") : QStringLiteral(": ");
      }
      writeValue(item.values_[i], depth + 1);
    }
    // Skipped for an empty item, so it stays {} or [] on one line even in indented output.
    if (!item.values_.empty()) newline(depth);
    out_ += object ? u'}' : u']';
    stack_.pop_back();
  }

  // `depth` is the level the value stands on; writeItem indents a nested item's members one level
  // further.
  void writeValue(const Variant& v, int depth) {
    using T = Variant::Types;
    switch (v.Type()) {
      case T::Nil: out_ += QStringLiteral("null"); return;
      case T::Boolean: out_ += v.BooleanValue() ? QStringLiteral("true") : QStringLiteral("false"); return;
      case T::Integer: out_ += QString::number(v.IntegerValue()); return;
      case T::Double: {
        const double d = v.DoubleValue();
        if (std::isfinite(d)) detail::AppendJSONDouble(out_, d);
        else out_ += QStringLiteral("null");
        return;
      }
      case T::String: writeString(v.ToString()); return;
      case T::Object:
        if (const Ref<JSONItem> item = v.As<JSONItem>()) {
          writeItem(*item, depth);
          return;
        }
        break;
      case T::Color: break;
    }
    // Reached for a Color or an object that is not a JSONItem. checkStorable already refuses both
    // when they are stored, so this is a second barrier.
    raise(JSONItem::ErrorCodes::UnsupportedValue, QStringLiteral("A value of this type cannot be written as JSON"));
  }

  // Works in runs like JSONReader::readString: characters that need no escape are skipped over and
  // appended in one piece before the next escape.
  void writeString(const QString& s) {
    static const char16_t hex[] = u"0123456789abcdef";
    out_ += u'"';
    const QChar* run = s.constData();
    const QChar* end = run + s.size();
    for (const QChar* q = run; q < end; ++q) {
      const char16_t c = q->unicode();
      // Script-breaking characters too, so the text can go into page script.
      if (c >= 0x20 && c != u'"' && c != u'\\' && !IsScriptBreaking(c)) continue;
      out_.append(run, q - run);
      // The escaped character itself is left out of the next run, since its replacement is written
      // below.
      run = q + 1;
      switch (c) {
        case u'"': out_ += QStringLiteral("\\\""); break;
        case u'\\': out_ += QStringLiteral("\\\\"); break;
        case u'\b': out_ += QStringLiteral("\\b"); break;
        case u'\f': out_ += QStringLiteral("\\f"); break;
        case u'\n': out_ += QStringLiteral("\\n"); break;
        case u'\r': out_ += QStringLiteral("\\r"); break;
        case u'\t': out_ += QStringLiteral("\\t"); break;
        default: {
          const char16_t esc[6] = {u'\\', u'u', hex[(c >> 12) & 15], hex[(c >> 8) & 15], hex[(c >> 4) & 15], hex[c & 15]};
          out_.append(reinterpret_cast<const QChar*>(esc), 6);
        }
      }
    }
    // Writes what follows the last escape, or the whole string when there was none.
    out_.append(run, end - run);
    out_ += u'"';
  }

  bool compact_;
  int indent_;
  QString out_;
  // The items being written, outermost first. The pointers own nothing; each item is kept alive by
  // its parent, and the root by the caller.
  std::vector<const JSONItem*> stack_;
};

// ===========================================================================
// JSONItem
// ===========================================================================
JSONItem::JSONItem() = default;

JSONItem::JSONItem(const QString& json) { Load(json); }

JSONItem::~JSONItem() {
  // The nested items go one level at a time, not from each one's own
  // destructor in turn: an item built in code (a deep tree view saved, say)
  // may nest far deeper than the reader allows, and the call stack must
  // not grow with it. An item still held elsewhere keeps its members.
  std::vector<Ref<JSONItem>> work;
  // Empties an item of its nested items and queues those nobody else holds. Other values stay for
  // the vector to destroy.
  auto takeMembers = [&work](JSONItem& item) {
    for (Variant& value : item.values_) {
      if (value.Type() != Variant::Types::Object) continue;
      Ref<JSONItem> child = value.As<JSONItem>();
      if (!child) continue;
      // The member's own reference must go before the count is read, or it would never be 1. If an
      // item holds the same child twice, the first pass sees 2 and merely lets go; the second sees
      // 1 and queues it.
      value = Variant();
      if (child.shared().use_count() == 1) work.push_back(std::move(child));
    }
  };
  takeMembers(*this);
  while (!work.empty()) {
    // Moved into a local, because takeMembers may grow `work` and relocate its elements. When the
    // local dies at the end of the pass, that item has no nested items left, so its destructor
    // does not descend.
    Ref<JSONItem> item = std::move(work.back());
    work.pop_back();
    takeMembers(*item);
  }
}

// Parsing goes into a separate item, and this one is touched only after ReadInto has returned, so
// a thrown error changes nothing. Compact and Indent keep their settings. The index moves along
// with the keys because its positions refer to them.
void JSONItem::Load(const QString& json) {
  JSONItem parsed;
  JSONReader(json).ReadInto(parsed);
  kind_ = parsed.kind_;
  keys_ = std::move(parsed.keys_);
  values_ = std::move(parsed.values_);
  index_ = std::move(parsed.index_);
}

QString JSONItem::ToString() const { return JSONWriter(compact_, indent_).Write(*this); }

void JSONItem::Indent(int spaces) {
  if (spaces < 0 || spaces > 16)
    throw InvalidArgumentException(QStringLiteral("An indent of %1 spaces is outside 0 to 16").arg(spaces), 0);
  indent_ = spaces;
}

// The kind is kept: an emptied array is still an array and refuses a keyed Value.
void JSONItem::RemoveAll() {
  keys_.clear();
  values_.clear();
  index_.reset();
}

// The changing form settles an undecided item as an object. The cast selects the const overload
// for the actual test; without it this function would call itself endlessly.
void JSONItem::requireObject(const char* operation) {
  if (kind_ == Kind::Undecided) kind_ = Kind::Object;
  static_cast<const JSONItem*>(this)->requireObject(operation);
}

// The const form lets an undecided item through, so on a new item Keys returns an empty list and
// Value raises KeyNotFoundException rather than NotAnObject.
void JSONItem::requireObject(const char* operation) const {
  if (kind_ == Kind::Array)
    raise(ErrorCodes::NotAnObject, QStringLiteral("%1 needs a JSON object, the item is an array").arg(QLatin1String(operation)));
}

// The counterpart for arrays: Add, Insert or RemoveAt on an undecided item makes it an array
// before the test.
void JSONItem::requireArray(const char* operation) {
  if (kind_ == Kind::Undecided) kind_ = Kind::Array;
  static_cast<const JSONItem*>(this)->requireArray(operation);
}

void JSONItem::requireArray(const char* operation) const {
  if (kind_ == Kind::Object)
    raise(ErrorCodes::NotAnArray, QStringLiteral("%1 needs a JSON array, the item is an object").arg(QLatin1String(operation)));
}

// The limit is passed in because Insert allows one position more than the other callers.
void JSONItem::checkIndex(int index, int size) const {
  if (index < 0 || index >= size)
    throw OutOfBoundsException(QStringLiteral("Index %1 is outside the JSON item (count %2)").arg(index).arg(size));
}

// Returns the member's position, or -1. Up to 16 keys are compared in turn; from 17 on the hash is
// used, built here if absent, so even a const look-up may write index_.
int JSONItem::find(const QString& key) const {
  const int n = int(keys_.size());
  if (n <= kIndexThreshold) {
    for (int i = 0; i < n; ++i)
      if (keys_[size_t(i)] == key) return i;
    return -1;
  }
  if (!index_) {
    index_ = std::make_unique<QHash<QString, int>>();
    index_->reserve(n);
    for (int i = 0; i < n; ++i) index_->insert(keys_[size_t(i)], i);
  }
  return index_->value(key, -1);
}

// Replaces the value of an existing key in place, otherwise appends. keys_ and values_ must grow
// together, since a position in one is used in the other.
void JSONItem::appendMember(QString key, Variant value) {
  const int at = find(key);
  if (at >= 0) {
    values_[size_t(at)] = std::move(value);
    return;
  }
  // An existing index has to learn the new key, or find would miss it. This comes before the push
  // because keys_.size() is still the new member's position and `key` has not been moved away yet.
  if (index_) index_->insert(key, int(keys_.size()));
  keys_.push_back(std::move(key));
  values_.push_back(std::move(value));
}

bool JSONItem::HasKey(const QString& key) const { return kind_ == Kind::Object && find(key) >= 0; }

Variant JSONItem::Value(const QString& key) const {
  requireObject("Value");
  const int at = find(key);
  if (at < 0) throw KeyNotFoundException(QStringLiteral("Key not found: %1").arg(key));
  return values_[size_t(at)];
}

void JSONItem::Value(const QString& key, const Variant& value) {
  requireObject("Value");
  checkStorable(value, this);
  // Both arguments are copied into by-value parameters before values_ can grow, so `value` may
  // refer to one of this item's own members.
  appendMember(key, value);
}

// Never raises for a missing key or an array; both give the default. A member stored as null gives
// Nil, not the default.
Variant JSONItem::Lookup(const QString& key, const Variant& defaultValue) const {
  if (kind_ != Kind::Object) return defaultValue;
  const int at = find(key);
  return at < 0 ? defaultValue : values_[size_t(at)];
}

void JSONItem::Remove(const QString& key) {
  requireObject("Remove");
  const int at = find(key);
  if (at < 0) throw KeyNotFoundException(QStringLiteral("Key not found: %1").arg(key));
  keys_.erase(keys_.begin() + at);
  values_.erase(values_.begin() + at);
  // Later members have moved down by one, so the stored positions no longer hold. The next look-up
  // among more than 16 keys builds a new index.
  index_.reset();
}

QString JSONItem::KeyAt(int index) const {
  requireObject("KeyAt");
  checkIndex(index, Count());
  return keys_[size_t(index)];
}

QStringList JSONItem::Keys() const {
  requireObject("Keys");
  QStringList keys;
  keys.reserve(qsizetype(keys_.size()));
  for (const QString& k : keys_) keys << k;
  return keys;
}

// A missing key raises KeyNotFoundException in Value before asChild is reached; only a stored null
// gives a null Ref.
Ref<JSONItem> JSONItem::Child(const QString& key) const {
  return asChild(Value(key), QStringLiteral("of \"%1\"").arg(key));
}

void JSONItem::Add(const Variant& value) {
  requireArray("Add");
  checkStorable(value, this);
  values_.push_back(value);
}

Variant JSONItem::ValueAt(int index) const {
  checkIndex(index, Count());
  return values_[size_t(index)];
}

// Works on objects too: the member's value changes while its key and position stay, so index_
// remains valid.
void JSONItem::ValueAt(int index, const Variant& value) {
  checkIndex(index, Count());
  checkStorable(value, this);
  values_[size_t(index)] = value;
}

void JSONItem::Insert(int index, const Variant& value) {
  requireArray("Insert");
  // The extra position permits appending: with three elements, index 3 is accepted and 4 raises.
  checkIndex(index, Count() + 1);
  checkStorable(value, this);
  // A copy moved in: the value may be one of this array's own elements.
  Variant copy = value;
  values_.insert(values_.begin() + index, std::move(copy));
}

// Arrays have no keys, so unlike Remove there is no index to drop.
void JSONItem::RemoveAt(int index) {
  requireArray("RemoveAt");
  checkIndex(index, Count());
  values_.erase(values_.begin() + index);
}

// ValueAt checks the index first, so a bad one raises OutOfBoundsException and not a type
// mismatch.
Ref<JSONItem> JSONItem::ChildAt(int index) const {
  return asChild(ValueAt(index), QStringLiteral("at index %1").arg(index));
}

}  // namespace fw
