// PropertyListChild and PropertyListHeader: the property list's model.

#include "controls/propertylist/PropertyListChild.h"

#include "controls/propertylist/KestovaPropertyList.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Picture.h"
#include "framework/values/DateTime.h"
#include "framework/values/Pair.h"
#include "framework/values/Text.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// PropertyListChild
// ---------------------------------------------------------------------------

PropertyListChild::PropertyListChild(const QString& name, const QString& value, Types type, bool visible,
                                     const std::vector<fw::Ref<fw::Pair>>& items)
    : ListItems(items), Name(name), Type(type), Value(value), visible_(visible) {}

PropertyListChild::~PropertyListChild() = default;

bool PropertyListChild::ValueBoolean() const {
  // The whole text has to be the word: "TRUE" reads as true, while "1", "yes" or "true " with a
  // trailing space read as false.
  valueBoolean_ = Value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
  return valueBoolean_;
}

fw::Color PropertyListChild::ValueColor() const {
  valueColor_ = KestovaColors::FromHex(Value);
  return valueColor_;
}

int64_t PropertyListChild::ValueInteger() const {
  // The numeric test runs before Val, so text that fails it gives 0 and is not parsed at all.
  valueInteger_ = fw::IsNumeric(fw::Variant(Value)) ? fw::TruncToInt64(fw::Val(Value)) : 0;
  return valueInteger_;
}

fw::Ref<fw::Picture> PropertyListChild::filePicture() {
  if (Value.isEmpty()) return nullptr;
  // The cache is keyed by the exact path text, case included. A file whose content changes under
  // the same path is not read again until Value has named another file.
  if (Value == readPath_) return readPicture_;
  // The path is recorded and the old picture dropped before the read, so a failed read is
  // remembered as Nil too. Expanding the section again then does not retry the same bad path.
  readPath_ = Value;
  readPicture_ = nullptr;
  try {
    // Only a regular file, and only a picture within the bounds, is read.
    readPicture_ = fw::Picture::OpenWithin(Value, KestovaPropertyList::kMaxPictureBytes,
                                           KestovaPropertyList::kMaxPicturePixels);
  } catch (const fw::RuntimeException&) {
    // A file that vanished or refused the read leaves the row its text.
  }
  return readPicture_;
}

// ---------------------------------------------------------------------------
// PropertyListHeader
// ---------------------------------------------------------------------------

PropertyListHeader::PropertyListHeader(const QString& text, bool visible) : Text(text), Visible(visible) {}

PropertyListHeader::~PropertyListHeader() = default;

fw::Ref<PropertyListHeader> PropertyListHeader::Unlisted(const QString& text, bool visible) {
  // The constructor is private, so std::make_shared could not reach it; the object is made with
  // new inside a member instead.
  return fw::Ref<PropertyListHeader>(std::shared_ptr<PropertyListHeader>(new PropertyListHeader(text, visible)));
}

fw::Ref<PropertyListHeader> PropertyListHeader::Create(const QString& text, KestovaPropertyList* list,
                                                       bool visible) {
  // Checked before anything is made, so a Nil list leaves no half-registered section behind.
  if (!list) throw fw::NilObjectException(QStringLiteral("A section needs a property list"));
  fw::Ref<PropertyListHeader> header = Unlisted(text, visible);
  list->Headers.push_back(header);
  return header;
}

fw::Ref<PropertyListChild> PropertyListHeader::Child(int64_t index) const {
  // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
  if (index < 0 || index >= int64_t(Children.size())) return nullptr;
  return Children[size_t(index)];
}

fw::Ref<PropertyListChild> PropertyListHeader::Child(const QString& name) const {
  for (const auto& c : Children)
    if (c && c->Name.compare(name, Qt::CaseInsensitive) == 0) return c;
  return nullptr;
}

bool PropertyListHeader::RemoveChild(const QString& name, const QString& value) {
  // Nil entries are skipped, and of several equal rows only the first goes. With rows Size/10 and
  // size/12, removing SIZE/12 takes the second.
  const auto it = std::find_if(Children.begin(), Children.end(), [&](const fw::Ref<PropertyListChild>& c) {
    return c && c->Name.compare(name, Qt::CaseInsensitive) == 0 &&
           c->Value.compare(value, Qt::CaseInsensitive) == 0;
  });
  if (it == Children.end()) return false;
  // Later rows move down one place but iterationIndex_ stays. Removing row 1 while the cursor is
  // on it makes the next MoveNext land on what was row 3.
  Children.erase(it);
  return true;
}

bool PropertyListHeader::MoveNext() {
  ++iterationIndex_;
  // The size is cast to signed before 1 is taken off, so an empty section compares 0 with -1 and
  // ends at once. With two rows the calls give 0, 1, then false with the cursor back at -1, ready
  // for another pass.
  if (iterationIndex_ > int64_t(Children.size()) - 1) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

fw::Ref<PropertyListChild> PropertyListHeader::Value() const {
  // A finished pass has put the cursor back to -1, so reading after MoveNext answered false raises
  // as well.
  if (iterationIndex_ < 0) throw fw::OutOfBoundsException(QStringLiteral("The iteration has not started"));
  return Child(iterationIndex_);
}
