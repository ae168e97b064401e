#include "controls/layout/KestovaLayoutObject.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSearchField.h"
#include "framework/ui/DesktopWindow.h"

namespace {

template <typename T>
bool is(const fw::DesktopUIControl* c) {
  return dynamic_cast<const T*>(c) != nullptr;
}

const QString kFontSize = QStringLiteral("FontSize");

}  // namespace

// ---------------------------------------------------------------------------
// Capture
// ---------------------------------------------------------------------------

KestovaLayoutObject::KestovaLayoutObject(fw::DesktopUIControl* control)
    : segmentWidths_(fw::New<fw::Dictionary>()) {
  if (!control) throw fw::NilObjectException(QStringLiteral("Nil control"));
  control_ = control;
  lockFontSize_ = !CanResizeFont() || is<fw::DesktopPopupMenu>(control) ||
                  is<fw::DesktopComboBox>(control);
  capture(control);
  if (auto* canvas = dynamic_cast<fw::DesktopCanvas*>(control)) originalBackdrop_ = canvas->Backdrop();
  if (auto* segmented = dynamic_cast<fw::DesktopSegmentedButton*>(control)) {
    for (int i = 0; i < segmented->SegmentCount(); ++i) {
      fw::Ref<fw::Segment> segment = segmented->SegmentAt(i);
      segmentWidths_->Value(segment, segment->Width());
    }
  }
}

KestovaLayoutObject::KestovaLayoutObject(fw::DesktopContainer* container)
    : segmentWidths_(fw::New<fw::Dictionary>()) {
  if (!container) throw fw::NilObjectException(QStringLiteral("Nil container"));
  container_ = container;
  capture(container);
}

void KestovaLayoutObject::capture(fw::DesktopUIControl* item) {
  const double l = item->Left(), t = item->Top(), w = item->Width(), h = item->Height();
  originalBounds_ = {l, t, w, h};
  fw::ControlParent* parent = item->Parent();
  // A container is a coordinate root like a window: its width is its right
  // edge. A control that holds controls shares its children's origin.
  if (auto* window = dynamic_cast<fw::DesktopWindow*>(parent)) {
    originalRelativeBounds_ = fw::Rect(l, t, window->Width() - (l + w), window->Height() - (t + h));
  } else if (auto* box = dynamic_cast<fw::DesktopContainer*>(parent)) {
    originalRelativeBounds_ = fw::Rect(l, t, box->Width() - (l + w), box->Height() - (t + h));
  } else if (auto* holder = dynamic_cast<fw::DesktopUIControl*>(parent)) {
    originalRelativeBounds_ =
        fw::Rect(l - holder->Left(), t - holder->Top(),
                 (holder->Left() + holder->Width()) - (l + w),
                 (holder->Top() + holder->Height()) - (t + h));
  }
  originalFontSize_ = FontSize();
}

void KestovaLayoutObject::Destroy() {
  control_ = nullptr;
  originalBackdrop_ = nullptr;
  originalBounds_ = {};
  originalRelativeBounds_.reset();
}

// ---------------------------------------------------------------------------
// Capabilities
// ---------------------------------------------------------------------------

bool KestovaLayoutObject::CanResizeWidth() const {
  const fw::DesktopUIControl* c = control_;
  if (!c) return true;
  return !is<fw::DesktopPopupArrow>(c) && !is<fw::DesktopDisclosureTriangle>(c);
}

bool KestovaLayoutObject::CanResizeHeight() const {
  const fw::DesktopUIControl* c = control_;
  if (!c) return true;
  if (is<fw::DesktopButton>(c)) return true;
  return !is<fw::DesktopComboBox>(c) && !is<fw::DesktopPopupMenu>(c) &&
         !is<fw::DesktopDateTimePicker>(c);
}

bool KestovaLayoutObject::CanResizeFont() const {
  const fw::DesktopUIControl* c = control_;
  if (!c) return true;
  return !is<fw::DesktopDateTimePicker>(c) && !is<fw::DesktopSearchField>(c) &&
         !is<fw::DesktopSegmentedButton>(c);
}

// ---------------------------------------------------------------------------
// Font size by name, and redrawing
// ---------------------------------------------------------------------------

fw::DesktopUIControl* KestovaLayoutObject::tracked() const {
  if (control_) return control_;
  return container_;
}

int64_t KestovaLayoutObject::FontSize() const {
  const fw::DesktopUIControl* item = tracked();
  if (!item) return -1;
  fw::Variant value;
  if (!item->ReadProperty(kFontSize, value)) return -1;
  return fw::TruncToInt64(value.DoubleValue());
}

void KestovaLayoutObject::FontSize(int64_t value) {
  if (fw::DesktopUIControl* control = control_) control->AssignProperty(kFontSize, fw::Variant(value));
}

void KestovaLayoutObject::Refresh() {
  if (fw::DesktopUIControl* item = tracked()) item->Refresh();
}
