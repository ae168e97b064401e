#include "demos/choices/wndPagination.h"

#include "controls/pagination/KestovaPagination.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopUpDownArrows.h"
#include "framework/ui/Place.h"
#include "framework/values/Text.h"

#include <algorithm>
#include <limits>

using fw::Locks;

namespace {

fw::Color rgb(int r, int g, int b) { return fw::Color::RGB(r, g, b); }

// The strip's own colours and page texts, which show once SystemStyle is off
// (it starts on); the fonts and the corner radius keep the control's own.
void designColours(KestovaPagination& p) {
  p.BackgroundColor(rgb(255, 255, 255));
  p.BorderColor(rgb(192, 192, 192));
  const fw::Color navFill = rgb(128, 128, 255), navFillHover = rgb(128, 0, 64);
  const fw::Color navArrow = rgb(128, 255, 255), navArrowHover = rgb(255, 255, 255);
  p.ButtonFirstBGColor(navFill);
  p.ButtonPreviousBGColor(navFill);
  p.ButtonNextBGColor(navFill);
  p.ButtonLastBGColor(navFill);
  p.ButtonFirstBGColorHover(navFillHover);
  p.ButtonPreviousBGColorHover(navFillHover);
  p.ButtonNextBGColorHover(navFillHover);
  p.ButtonLastBGColorHover(navFillHover);
  p.ButtonFirstForeColor(navArrow);
  p.ButtonPreviousForeColor(navArrow);
  p.ButtonNextForeColor(navArrow);
  p.ButtonLastForeColor(navArrow);
  p.ButtonFirstForeColorHover(navArrowHover);
  p.ButtonPreviousForeColorHover(navArrowHover);
  p.ButtonNextForeColorHover(navArrowHover);
  p.ButtonLastForeColorHover(navArrowHover);
  p.PageBGColor(rgb(130, 192, 255));
  p.PageBGColorHover(rgb(0, 128, 255));
  p.PageBGColorSelected(rgb(0, 0, 255));
  p.PageTextColor(rgb(255, 255, 255));
  p.PageTextColorHover(rgb(255, 255, 255));
  p.PageTextColorSelected(rgb(255, 255, 255));
  p.PageTextBoldHover(true);
  // 0 draws at 12 points.
  p.PageTextSize(0);
  p.PageTextSizeHover(0);
  p.PageTextSizeSelected(0);
}

// What a field makes of its text: Val's number truncated toward zero, at
// least 1 (out of the 64-bit range counts as below 1), at most limit.
int64_t fieldValue(const QString& text, int64_t limit) {
  const double v = fw::Val(text);
  // 2^63 is the first double above the range; -2^63 the last inside it.
  constexpr double kBeyond = 9223372036854775808.0;
  int64_t n = v < kBeyond && v >= -kBeyond ? fw::TruncToInt64(v) : 0;
  if (n < 1) n = 1;
  return std::min(n, limit);
}

}  // namespace

wndPagination::wndPagination(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);

  gpDemo_ = fw::Place(new KestovaPagination, QStringLiteral("gpDemo"), 20, 13, 560, 35,
                      Locks::Left | Locks::Top | Locks::Right);
  designColours(*gpDemo_);
  // Width first: VisiblePages is cut to the width it is set at.
  gpDemo_->CurrentPage(1);
  gpDemo_->NumberOfPages(10);
  gpDemo_->VisiblePages(5);
  AddControl(gpDemo_);
  gpDemo_->Change = [this] { gpDemoChange(); };

  chkEnabled_ = addCheckBox(QStringLiteral("chkEnabled"), 60, QStringLiteral("Enabled"));
  chkEnabled_->TabIndex(1);
  chkEnabled_->ValueChanged = [this] { gpDemo_->Enabled(chkEnabled_->Value()); };

  txtCurrent_ = addField(QStringLiteral("txtCurrent"), 60, QStringLiteral("1"));
  txtCurrent_->TabIndex(2);
  txtCurrent_->TextChanged = [this] {
    numberEntry(txtCurrent_, true, [this](int64_t v) { gpDemo_->CurrentPage(v); });
  };
  udCurrent_ = addArrows(QStringLiteral("udCurrent"), 60, txtCurrent_);
  udCurrent_->TabIndex(3);
  label1_ = addLabel(QStringLiteral("Label1"), 60, QStringLiteral("Current Page"));
  label1_->TabIndex(4);

  txtTotal_ = addField(QStringLiteral("txtTotal"), 94, QStringLiteral("10"));
  txtTotal_->TabIndex(5);
  txtTotal_->TextChanged = [this] {
    numberEntry(txtTotal_, false, [this](int64_t v) { gpDemo_->NumberOfPages(v); });
  };
  udTotal_ = addArrows(QStringLiteral("udTotal"), 94, txtTotal_);
  udTotal_->TabIndex(6);
  label2_ = addLabel(QStringLiteral("Label2"), 94, QStringLiteral("Number of Pages"));
  label2_->TabIndex(7);

  txtVisible_ = addField(QStringLiteral("txtVisible"), 129, QStringLiteral("5"));
  txtVisible_->TabIndex(8);
  txtVisible_->TextChanged = [this] {
    numberEntry(txtVisible_, true, [this](int64_t v) { gpDemo_->VisiblePages(v); });
  };
  udVisible_ = addArrows(QStringLiteral("udVisible"), 129, txtVisible_);
  udVisible_->TabIndex(9);
  label3_ = addLabel(QStringLiteral("Label3"), 129, QStringLiteral("Visible Pages"));
  label3_->TabIndex(10);

  chkStyle_ = addCheckBox(QStringLiteral("chkStyle"), 94, QStringLiteral("SystemStyle"));
  chkStyle_->TabIndex(11);
  chkStyle_->ValueChanged = [this] { gpDemo_->SystemStyle(chkStyle_->Value()); };
}

wndPagination::~wndPagination() = default;

fw::DesktopTextField* wndPagination::addField(const QString& name, int top, const QString& text) {
  auto* field = fw::Place(new fw::DesktopTextField, name, 488, top, 80, 22, Locks::Left | Locks::Top);
  field->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  field->TextColor(fw::New<fw::ColorGroup>(fw::Color::RGB(0, 0, 0)));
  field->Text(text);
  AddControl(field);
  return field;
}

fw::DesktopUpDownArrows* wndPagination::addArrows(const QString& name, int top, fw::DesktopTextField* field) {
  // Against the field's right edge, overlapping it by one point.
  auto* arrows = fw::Place(new fw::DesktopUpDownArrows, name, 567, top, 13, 23, Locks::Left | Locks::Top);
  AddControl(arrows);
  arrows->UpPressed = [field] { stepField(field, 1); };
  arrows->DownPressed = [field] { stepField(field, -1); };
  return arrows;
}

fw::DesktopLabel* wndPagination::addLabel(const QString& name, int top, const QString& text) {
  auto* label = new fw::DesktopLabel(text);
  label->TextColor(fw::Color::RGB(0, 0, 0));
  fw::Place(label, name, 356, top, 120, 20, Locks::Left | Locks::Top);
  AddControl(label);
  return label;
}

fw::DesktopCheckBox* wndPagination::addCheckBox(const QString& name, int top, const QString& caption) {
  auto* box = fw::Place(new fw::DesktopCheckBox(caption), name, 20, top, 100, 20, Locks::Left | Locks::Top);
  box->Value(true);
  AddControl(box);
  return box;
}

// ---- Handlers ---------------------------------------------------------------------

void wndPagination::gpDemoChange() {
  Title(QStringLiteral("KestovaPagination Demo [Page %1 of %2]")
            .arg(gpDemo_->CurrentPage())
            .arg(gpDemo_->NumberOfPages()));
}

void wndPagination::numberEntry(fw::DesktopTextField* field, bool heldToPages,
                                const std::function<void(int64_t)>& apply) {
  // The number of pages is never below 1 once the field has set it; the
  // strip's own 0-as-1 rule covers a value set elsewhere.
  const int64_t pages = gpDemo_->NumberOfPages();
  const int64_t value =
      fieldValue(field->Text(), heldToPages ? std::max<int64_t>(1, pages) : std::numeric_limits<int64_t>::max());
  const QString text = QString::number(value);
  // The rewrite raises this entry once more, for the text already in form;
  // an equal text raises nothing, so the chain ends there.
  if (field->Text() != text) field->Text(text);
  apply(value);
}

void wndPagination::stepField(fw::DesktopTextField* field, double step) {
  // The shortest text that reads back as the same number, so a many-digit
  // number of pages steps by exactly one.
  field->Text(fw::DoubleToString(fw::Val(field->Text()) + step));
}
