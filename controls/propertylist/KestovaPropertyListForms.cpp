// KestovaPropertyList: the JSON and XML forms of the model. Both readers
// build a new model aside and put it in place only once the whole document
// has been read, so a failure leaves Headers and the rows as they were.
//
//  1. JSON
//  2. XML
//  3. Putting a model in place

#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/propertylist/PropertyListShared.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ImageDecode.h"
#include "framework/graphics/Picture.h"
#include "framework/values/DateTime.h"
#include "framework/values/Encodings.h"
#include "framework/values/JSONItem.h"
#include "framework/values/Pair.h"
#include "framework/values/Text.h"
#include "framework/values/XML.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace {

using Types = PropertyListChild::Types;

bool hasList(Types t) { return t == Types::PopupMenu || t == Types::List; }
bool isDateType(Types t) { return t == Types::Date || t == Types::Time || t == Types::DateTime; }

fw::Ref<fw::JSONItem> jsonArray() { return fw::New<fw::JSONItem>(QStringLiteral("[]")); }

// A section, row or list item of the document: an object; anything else
// (a text, a number, a list, null) is no part the form knows.
fw::Ref<fw::JSONItem> asObject(const fw::Variant& value, const QString& what) {
  const fw::Ref<fw::JSONItem> item =
      value.Type() == fw::Variant::Types::Object ? value.As<fw::JSONItem>() : fw::Ref<fw::JSONItem>();
  if (!item || item->IsArray())
    throw fw::JSONException(QStringLiteral("%1 is not an object").arg(what), int(fw::JSONItem::ErrorCodes::NotAnObject));
  return item;
}

// The elements of "items" or "values": an array, or an empty object (or a
// missing key, or null) for none. Anything else is no collection.
std::vector<fw::Ref<fw::JSONItem>> elementsOf(const fw::JSONItem& owner, const QString& key) {
  std::vector<fw::Ref<fw::JSONItem>> out;
  const fw::Variant value = owner.Lookup(key, fw::Variant());
  if (value.IsNil()) return out;
  const fw::Ref<fw::JSONItem> list =
      value.Type() == fw::Variant::Types::Object ? value.As<fw::JSONItem>() : fw::Ref<fw::JSONItem>();
  if (list && list->Count() == 0) return out;
  if (!list || !list->IsArray())
    throw fw::JSONException(QStringLiteral("\"%1\" is neither an array nor empty").arg(key),
                            int(fw::JSONItem::ErrorCodes::NotAnArray));
  for (int i = 0; i < list->Count(); ++i)
    out.push_back(asObject(list->ValueAt(i), QStringLiteral("An element of \"%1\"").arg(key)));
  return out;
}

// A text, flag or number of the document (missing: the default). The form
// holds none of them as a list or an object.
fw::Variant scalarOf(const fw::JSONItem& owner, const QString& key, const fw::Variant& missing) {
  fw::Variant value = owner.Lookup(key, missing);
  if (value.Type() == fw::Variant::Types::Object)
    throw fw::JSONException(QStringLiteral("\"%1\" holds a list or an object").arg(key),
                            int(fw::JSONItem::ErrorCodes::UnsupportedValue));
  return value;
}

// A picture from Base64 text, decoded under the list's bounds; Nil when the
// bytes hold no picture or one beyond them.
fw::Ref<fw::Picture> pictureFromBase64(const QString& text) {
  if (text.size() / 4 * 3 > KestovaPropertyList::kMaxPictureBytes) return nullptr;
  QImage image = fw::DecodeImage(fw::DecodeBase64(text), KestovaPropertyList::kMaxPicturePixels);
  if (image.isNull()) return nullptr;
  return fw::Picture::FromQImage(std::move(image));
}

using propertylist::isRead;
using propertylist::kEndReadMs;
using propertylist::kFirstReadMs;
using propertylist::kMsPerHour;
using propertylist::kMsPerSecond;
using propertylist::kYear10000Ms;
using propertylist::kYear1Ms;

[[noreturn]] void throwNoDate(const QString& text) {
  throw fw::UnsupportedFormatException(QStringLiteral("\"%1\" is no date").arg(text), 0);
}

// A moment as seconds since 1970, exactly: every digit down to the
// nanosecond it holds, none a double would round away.
QString secondsText(const fw::DateTime& date) {
  const int64_t ms = date.MillisecondsFrom1970();
  int64_t seconds = fw::DateTime::FloorDiv(ms, kMsPerSecond);
  int64_t nanos = (ms - seconds * kMsPerSecond) * 1000000 + date.Nanosecond() % 1000000;
  QString sign;
  if (seconds < 0) {
    sign = QStringLiteral("-");
    if (nanos != 0) {
      seconds += 1;
      nanos = 1000000000 - nanos;
    }
    seconds = -seconds;  // the least held second is far from the least int64_t
  }
  QString text = sign + QString::number(seconds);
  if (nanos != 0) {
    QString fraction = QStringLiteral("%1").arg(nanos, 9, 10, QLatin1Char('0'));
    while (fraction.endsWith(u'0')) fraction.chop(1);
    text += u'.' + fraction;
  }
  return text;
}

// The moment a seconds text names, shown in the local zone;
// UnsupportedFormatException for text that is no number or a moment the
// forms do not read. Plain decimals are read exactly, to the nanosecond
// (rounded there); other numbers Val reads ("2.5e11") through a double.
fw::Ref<fw::DateTime> dateFromSeconds(const QString& text) {
  static const QRegularExpression decimal(QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?$"));
  const QRegularExpressionMatch m = decimal.match(text.trimmed());
  if (m.hasMatch() && m.capturedLength(2) + m.capturedLength(3) > 0) {
    QString whole = m.captured(2);
    while (whole.startsWith(u'0')) whole.remove(0, 1);
    // More than twelve digits of whole seconds lie beyond the years read.
    if (whole.size() > 12) throwNoDate(text);
    int64_t seconds = whole.toLongLong();
    const QString digits = m.captured(3);
    int64_t nanos = (digits.left(9) + QString(9 - std::min<qsizetype>(digits.size(), 9), u'0')).toLongLong();
    if (digits.size() > 9 && digits[9] >= u'5' && ++nanos == 1000000000) {
      ++seconds;
      nanos = 0;
    }
    if (m.captured(1) == QLatin1String("-")) {
      seconds = -seconds;
      if (nanos != 0) {
        seconds -= 1;
        nanos = 1000000000 - nanos;
      }
    }
    const int64_t ms = seconds * kMsPerSecond + nanos / 1000000;
    if (!isRead(ms)) throwNoDate(text);
    return fw::DateTime::FromMilliseconds(ms, int(nanos % 1000000));
  }
  const double seconds = fw::Val(text);
  if (!fw::IsNumeric(fw::Variant(text)) ||
      !(seconds >= double(kFirstReadMs / kMsPerSecond) && seconds < double(kEndReadMs / kMsPerSecond)))
    throwNoDate(text);
  return fw::New<fw::DateTime>(seconds);
}

// "+01:00": an offset of whole minutes.
QString offsetText(int64_t minutes) {
  const int64_t size = minutes < 0 ? -minutes : minutes;
  return QStringLiteral("%1%2:%3")
      .arg(QChar(minutes < 0 ? u'-' : u'+'))
      .arg(size / 60, 2, 10, QLatin1Char('0'))
      .arg(size % 60, 2, 10, QLatin1Char('0'));
}

// A moment as the JSON form writes it: "YYYY-MM-DD HH:MM:SS" as its zone's
// clock shows it, with the fraction of a second when there is one. Where
// that wall time read back names another moment (the later pass of a
// repeated hour, or a zone other than the local one) its offset follows,
// "+01:00". Where the offset is no whole minute, or that clock shows a
// year outside 1 to 9999 (the SQL form has four digits), the time is UTC's
// with a "Z"; where UTC's clock shows such a year too (a moment the readers
// take lies at most a day outside them), it is the wall time at the offset
// of whole hours nearest UTC's that brings it into year 1 or 9999:
// "9999-12-31 23:00:00-01:00" for 10000-01-01 00:00 UTC. Readers of the
// plain form meet none of these on any other value.
QString jsonDateText(const fw::DateTime& date) {
  const auto withFraction = [](const fw::DateTime& d) {
    QString text = d.SQLDateTime();
    if (d.Nanosecond() != 0) {
      QString fraction = QStringLiteral("%1").arg(d.Nanosecond(), 9, 10, QLatin1Char('0'));
      while (fraction.endsWith(u'0')) fraction.chop(1);
      text += u'.' + fraction;
    }
    return text;
  };
  const int64_t ms = date.MillisecondsFrom1970();
  const int extraNanos = date.Nanosecond() % 1000000;
  const bool fourDigits = date.Year() >= 1 && date.Year() <= 9999;
  const QString text = withFraction(date);
  if (fourDigits) {
    try {
      if (*fw::DateTime::FromString(text) == date) return text;
    } catch (const fw::UnsupportedFormatException&) {
    }
  }
  const QDateTime wall(QDate(date.Year(), date.Month(), date.Day()),
                       QTime(date.Hour(), date.Minute(), date.Second(), date.Nanosecond() / 1000000), Qt::UTC);
  const int64_t offset = (wall.toMSecsSinceEpoch() - ms) / 1000;
  // A moment no reader takes keeps the form it always had.
  if (offset % 60 == 0 && (fourDigits || !isRead(ms))) return text + offsetText(offset / 60);
  int64_t hours = 0;
  if (isRead(ms) && ms < kYear1Ms) hours = (kYear1Ms - ms + kMsPerHour - 1) / kMsPerHour;
  if (isRead(ms) && ms >= kYear10000Ms) hours = -((ms - kYear10000Ms) / kMsPerHour + 1);
  const QString shown =
      withFraction(*fw::DateTime::FromMilliseconds(ms + hours * kMsPerHour, extraNanos, QTimeZone::utc()));
  return shown + (hours == 0 ? QStringLiteral("Z") : offsetText(hours * 60));
}

// What jsonDateText writes, as the moment it names, shown in the local
// zone; the plain form is a local wall time. UnsupportedFormatException for
// any other text, an offset beyond a day, and a moment the forms do not
// read.
fw::Ref<fw::DateTime> dateFromJson(const QString& value) {
  static const QRegularExpression offsetForm(QStringLiteral("^(.*\\d)(?:(Z)|([+-])(\\d{2}):(\\d{2}))$"));
  const QString text = value.trimmed();
  const QRegularExpressionMatch m = offsetForm.match(text);
  fw::Ref<fw::DateTime> read;
  if (!m.hasMatch()) {
    read = fw::DateTime::FromString(text);
  } else {
    int64_t minutes = 0;
    if (m.captured(2).isEmpty()) {
      minutes = m.captured(4).toInt() * 60 + m.captured(5).toInt();
      if (m.captured(5).toInt() > 59 || minutes > 24 * 60) throwNoDate(value);
      if (m.captured(3) == QLatin1String("-")) minutes = -minutes;
    }
    const fw::Ref<fw::DateTime> wall = fw::DateTime::FromString(m.captured(1), QTimeZone::utc());
    read = fw::DateTime::FromMilliseconds(wall->MillisecondsFrom1970() - minutes * 60 * kMsPerSecond,
                                          wall->Nanosecond() % 1000000);
  }
  if (!isRead(read->MillisecondsFrom1970())) throwNoDate(value);
  return read;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. JSON
// ---------------------------------------------------------------------------

QString KestovaPropertyList::ToJSON(bool compact) const {
  const fw::Ref<fw::JSONItem> document = jsonArray();
  for (const auto& header : Headers) {
    auto section = fw::New<fw::JSONItem>();
    section->Value(QStringLiteral("text"), header->Text);
    section->Value(QStringLiteral("visible"), header->Visible);
    const fw::Ref<fw::JSONItem> items = jsonArray();
    for (const auto& child : header->Children) {
      const PropertyListChild& c = *child;
      auto row = fw::New<fw::JSONItem>();
      row->Value(QStringLiteral("text"), c.Name);
      row->Value(QStringLiteral("type"), int64_t(c.Type));
      // A row without a tag writes the empty text, as it reads one back.
      row->Value(QStringLiteral("tag"), c.Tag.IsNil() ? fw::Variant(QString()) : c.Tag);
      row->Value(QStringLiteral("visible"), c.Visible());
      row->Value(QStringLiteral("readonly"), c.ReadOnly);
      row->Value(QStringLiteral("editorFormat"), c.EditorFormat);
      row->Value(QStringLiteral("editorMask"), c.EditorMask);
      row->Value(QStringLiteral("selListTag"), c.SelListTag);
      fw::Variant value = c.Value;
      switch (c.Type) {
        case Types::Color: value = KestovaColors::toHex8(c.ValueColor()); break;
        case Types::Boolean: value = c.ValueBoolean(); break;
        case Types::Integer: value = c.ValueInteger(); break;
        case Types::Picture:
          value = c.ValuePicture() ? fw::EncodeBase64(c.ValuePicture()->ToData(fw::Picture::Formats::PNG))
                                   : QString();
          break;
        case Types::Date:
        case Types::Time:
        case Types::DateTime:
          value = c.ValueDateTime ? jsonDateText(*c.ValueDateTime) : QString();
          break;
        default: break;
      }
      row->Value(QStringLiteral("value"), value);
      if (hasList(c.Type)) {
        // "tag" carries the text shown and "text" the item's tag.
        const fw::Ref<fw::JSONItem> values = jsonArray();
        for (const auto& item : c.ListItems) {
          auto entry = fw::New<fw::JSONItem>();
          entry->Value(QStringLiteral("tag"), item->Left());
          entry->Value(QStringLiteral("text"), item->Right());
          values->Add(entry);
        }
        row->Value(QStringLiteral("values"), values);
      }
      items->Add(row);
    }
    section->Value(QStringLiteral("items"), items);
    document->Add(section);
  }
  document->Compact(compact);
  document->Indent(4);
  return document->ToString();
}

std::vector<fw::Ref<PropertyListHeader>> KestovaPropertyList::readJSON(const QString& json) const {
  const QString text = json.trimmed();
  const auto notAnArray = [] {
    return fw::RuntimeException(QStringLiteral("Invalid JSON supplied to KestovaPropertyList.FromJSON: IsArray = False"),
                                0);
  };
  if (text.isEmpty()) throw notAnArray();
  const fw::JSONItem document(text);
  if (!document.IsArray()) throw notAnArray();

  std::vector<fw::Ref<PropertyListHeader>> model;
  for (int i = 0; i < document.Count(); ++i) {
    const fw::Ref<fw::JSONItem> s = asObject(document.ValueAt(i), QStringLiteral("A section"));
    const fw::Ref<PropertyListHeader> header =
        PropertyListHeader::Unlisted(scalarOf(*s, QStringLiteral("text"), QStringLiteral("Unknown")).ToString(),
                                     scalarOf(*s, QStringLiteral("visible"), true).BooleanValue());
    for (const fw::Ref<fw::JSONItem>& r : elementsOf(*s, QStringLiteral("items"))) {
      const auto type = Types(scalarOf(*r, QStringLiteral("type"), 0).IntegerValue());
      const QString value = scalarOf(*r, QStringLiteral("value"), QString()).ToString();
      auto child = fw::New<PropertyListChild>(scalarOf(*r, QStringLiteral("text"), QStringLiteral("Unknown")).ToString(),
                                              value, type, scalarOf(*r, QStringLiteral("visible"), true).BooleanValue());
      switch (type) {
        case Types::Boolean:
          child->ValueBoolean(value == QLatin1String("1") || value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
          break;
        case Types::Color: child->ValueColor(KestovaColors::FromHex(value)); break;
        case Types::Date:
        case Types::Time:
        case Types::DateTime:
          // The empty text is a row without a moment, as written.
          if (!value.isEmpty()) child->ValueDateTime = dateFromJson(value);
          break;
        case Types::Integer:
          child->ValueInteger(fw::IsNumeric(fw::Variant(value)) ? fw::TruncToInt64(fw::Val(value)) : 0);
          break;
        case Types::PopupMenu:
        case Types::List:
          child->SelListTag = scalarOf(*r, QStringLiteral("selListTag"), QString()).ToString();
          for (const fw::Ref<fw::JSONItem>& v : elementsOf(*r, QStringLiteral("values"))) {
            const fw::Variant tag = v->Lookup(QStringLiteral("tag"), QString());
            const fw::Variant text = v->Lookup(QStringLiteral("text"), QString());
            child->ListItems.push_back(fw::New<fw::Pair>(tag, text));
          }
          break;
        case Types::Picture:
          if (!value.isEmpty()) child->ValuePicture(pictureFromBase64(value));
          break;
        default: break;
      }
      child->ReadOnly = scalarOf(*r, QStringLiteral("readonly"), false).BooleanValue();
      // Any JSON value, a list or an object too, kept as it came.
      child->Tag = r->Lookup(QStringLiteral("tag"), QString());
      child->EditorFormat = scalarOf(*r, QStringLiteral("editorFormat"), QString()).ToString();
      child->EditorMask = scalarOf(*r, QStringLiteral("editorMask"), QString()).ToString();
      header->Children.push_back(child);
    }
    model.push_back(header);
  }
  return model;
}

void KestovaPropertyList::FromJSON(const QString& json) { swapModel(readJSON(json), true); }

// ---------------------------------------------------------------------------
// 2. XML
// ---------------------------------------------------------------------------

namespace {

// The attributes that carry a section's text and a row's name when the
// element's name cannot.
const QString kSectionText = QStringLiteral("Text");
const QString kRowName = QStringLiteral("Name");

// An element name of plain characters standing in for one the reader would
// refuse: each other character becomes "_", "_" leads unless a letter does,
// and it is cut short (the reader takes no name of more than 4096).
QString standInName(const QString& name) {
  constexpr qsizetype kLongest = 64;
  QString out;
  for (const char32_t c : name.toStdU32String()) {
    if (out.size() == kLongest) break;
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_';
    out += plain ? QChar(char16_t(c)) : QChar(u'_');
  }
  if (out.isEmpty() || !(out[0].isLetter() || out[0] == u'_')) out.prepend(u'_');
  return out;
}

// A section's text or a row's name as the reader reads it: the attribute
// when the element has it, else the element's name with "_" as spaces.
QString nameOf(const fw::Ref<fw::XMLNode>& node, const QString& attribute) {
  if (const fw::Ref<fw::XMLNode> exact = node->GetAttributeNode(attribute)) return exact->Value();
  return node->Name().replace(u'_', u' ');
}

// A text node of XML white space alone, where sections or rows stand.
bool isLayoutSpace(const fw::Ref<fw::XMLNode>& node) {
  if (node->Type() != fw::XMLNode::Types::Text) return false;
  const QString text = node->Value();
  return std::all_of(text.begin(), text.end(),
                     [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; });
}

}  // namespace

QString KestovaPropertyList::ToXML() const {
  fw::XMLDocument document;
  document.PreserveWhitespace(true);
  // Spaces become "_". A name that the XML reader would not read back even
  // then ("Font (pt)", "Colour 😀", ":a") goes into an attribute, under a
  // stand-in element name, so that a saved list always reads back. So does
  // one holding "_" ("a_b"), beside its usual element name: read from the
  // element name alone, each "_" would come back a space. Only a name
  // holding characters XML cannot carry at all is refused, by the name it
  // had, before any text is written.
  const auto element = [&document](const QString& name, const QString& attribute) {
    const QString form = QString(name).replace(u' ', u'_');
    try {
      const fw::Ref<fw::XMLNode> node = document.CreateElement(form);
      if (name.contains(u'_')) node->SetAttribute(attribute, name);
      return node;
    } catch (const fw::XMLException& e) {
      if (e.ErrorNumber() != int(fw::XMLDocument::ErrorCodes::InvalidName)) throw;
    }
    const fw::Ref<fw::XMLNode> node = document.CreateElement(standInName(form));
    try {
      node->SetAttribute(attribute, name);
    } catch (const fw::XMLException& e) {
      throw fw::XMLException(QStringLiteral("\"%1\" cannot be written in XML").arg(name), e.ErrorNumber());
    }
    return node;
  };
  // A tag or list item holding a list or an object from the JSON form is
  // written as its JSON text; one holding a value with no text form at all
  // (a picture set by code) is refused, by the row's name.
  const auto valueText = [](const PropertyListChild& row, const std::function<QString()>& text) {
    try {
      return text();
    } catch (const fw::TypeMismatchException&) {
    } catch (const fw::JSONException&) {
    }
    throw fw::XMLException(QStringLiteral("A value of \"%1\" has no text to write in XML").arg(row.Name), 0);
  };
  const fw::Ref<fw::XMLNode> root = document.AppendChild(document.CreateElement(QStringLiteral("root")));
  const auto flag = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
  for (const auto& header : Headers) {
    const fw::Ref<fw::XMLNode> section = element(header->Text, kSectionText);
    section->SetAttribute(QStringLiteral("Visible"), flag(header->Visible));
    root->AppendChild(section);
    for (const auto& child : header->Children) {
      const PropertyListChild& c = *child;
      const fw::Ref<fw::XMLNode> row = element(c.Name, kRowName);
      row->SetAttribute(QStringLiteral("Type"), QString::number(int64_t(c.Type)));
      row->SetAttribute(QStringLiteral("Tag"), valueText(c, [&c] { return TagText(c.Tag); }));
      row->SetAttribute(QStringLiteral("Visible"), flag(c.Visible()));
      QString text;
      switch (c.Type) {
        case Types::Color: text = KestovaColors::toHex8(c.ValueColor()); break;
        case Types::Boolean: text = flag(c.ValueBoolean()); break;
        case Types::Integer: text = QString::number(c.ValueInteger()); break;
        case Types::PopupMenu:
        case Types::List:
          row->SetAttribute(QStringLiteral("ListItems"), valueText(c, [&c] { return ListItems_ToString(c.ListItems); }));
          text = c.Value;
          break;
        case Types::Date:
        case Types::Time:
        case Types::DateTime:
          if (c.ValueDateTime) text = secondsText(*c.ValueDateTime);
          break;
        case Types::Normal:
        case Types::SingleLine:
        case Types::LongText:
        case Types::File:
        case Types::Folder:
        case Types::Picture: text = c.Value; break;
        default: break;  // Password, Custom and unknown codes carry no value
      }
      if (!text.isEmpty()) row->AppendChild(document.CreateTextNode(text));
      section->AppendChild(row);
    }
  }
  return document.ToString();
}

std::vector<fw::Ref<PropertyListHeader>> KestovaPropertyList::readXML(const QString& xml) const {
  fw::XMLDocument document;
  // A value of spaces alone is a row's text; the white space that lays out
  // a document by hand, between the elements, is passed over below.
  document.PreserveWhitespace(true);
  document.LoadXML(xml);
  const fw::Ref<fw::XMLNode> root = document.DocumentElement();
  std::vector<fw::Ref<PropertyListHeader>> model;
  for (int i = 0; root && i < root->ChildCount(); ++i) {
    const fw::Ref<fw::XMLNode> s = root->Child(i);
    if (isLayoutSpace(s)) continue;
    const fw::Ref<PropertyListHeader> header =
        PropertyListHeader::Unlisted(nameOf(s, kSectionText), CBool(s->GetAttribute(QStringLiteral("Visible"))));
    for (int j = 0; j < s->ChildCount(); ++j) {
      const fw::Ref<fw::XMLNode> r = s->Child(j);
      if (isLayoutSpace(r)) continue;
      const auto type = Types(fw::TruncToInt64(fw::Val(r->GetAttribute(QStringLiteral("Type")))));
      const QString value = r->ChildCount() > 0 ? r->Child(0)->Value() : QString();
      auto child = fw::New<PropertyListChild>(nameOf(r, kRowName), value, type,
                                              CBool(r->GetAttribute(QStringLiteral("Visible"))));
      const QString items = r->GetAttribute(QStringLiteral("ListItems"));
      if (!items.isEmpty()) {
        for (const QString& piece : items.split(u',')) {
          const QStringList fields = piece.split(u'|');
          child->ListItems.push_back(fw::New<fw::Pair>(fields.value(0), fields.value(1)));
        }
      }
      // The empty text is a row without a moment, as written.
      if (isDateType(type) && !value.isEmpty()) child->ValueDateTime = dateFromSeconds(value);
      child->Tag = r->GetAttribute(QStringLiteral("Tag"));
      header->Children.push_back(child);
    }
    model.push_back(header);
  }
  return model;
}

void KestovaPropertyList::FromXML(const QString& xml) { swapModel(readXML(xml), false); }

// ---------------------------------------------------------------------------
// 3. Putting a model in place
// ---------------------------------------------------------------------------

void KestovaPropertyList::swapModel(std::vector<fw::Ref<PropertyListHeader>> model, bool resetRows) {
  if (resetRows) {
    // What Reset does, with the new model in place of an empty one.
    setUpColumns();
    DeleteAllRows();
  }
  Headers = std::move(model);
  Reload();
}
