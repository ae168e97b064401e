#pragma once
// The demonstration window of the page navigation strip: one strip across
// the top; check boxes for its Enabled and SystemStyle; three number fields,
// each with up/down arrows and a label, for its current page, number of
// pages and visible pages. The title follows the strip's Change only.
//
// A field takes every text it is given (each typed character applies at
// once): the number Val reads, truncated to a whole number, at least 1 (a
// number beyond 64 bits counts as below 1), and for the current and visible
// pages at most the number of pages. Any other form of it is rewritten in
// place; that rewrite is the only sign of a correction. The arrows write the
// field's number plus or minus one and leave the limits to the field.
//
// Nothing writes the strip's state back into the fields: a click on the
// strip leaves "Current Page" as it was, and raising "Number of Pages" shows
// in the title only after the next Change.

#include "app/shell/windowProductDemo.h"

#include <QString>

#include <cstdint>
#include <functional>

class KestovaPagination;

namespace fw {
class DesktopCheckBox;
class DesktopLabel;
class DesktopTextField;
class DesktopUpDownArrows;
}  // namespace fw

class wndPagination : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 172;

  explicit wndPagination(const fw::Ref<fw::DatabaseRow>& product);
  ~wndPagination() override;

  KestovaPagination* gpDemo() const { return gpDemo_; }
  fw::DesktopCheckBox* chkEnabled() const { return chkEnabled_; }
  fw::DesktopTextField* txtCurrent() const { return txtCurrent_; }
  fw::DesktopUpDownArrows* udCurrent() const { return udCurrent_; }
  fw::DesktopLabel* Label1() const { return label1_; }
  fw::DesktopTextField* txtTotal() const { return txtTotal_; }
  fw::DesktopUpDownArrows* udTotal() const { return udTotal_; }
  fw::DesktopLabel* Label2() const { return label2_; }
  fw::DesktopTextField* txtVisible() const { return txtVisible_; }
  fw::DesktopUpDownArrows* udVisible() const { return udVisible_; }
  fw::DesktopLabel* Label3() const { return label3_; }
  fw::DesktopCheckBox* chkStyle() const { return chkStyle_; }

 private:
  // One row of the design: a field at top with its arrows and its label.
  fw::DesktopTextField* addField(const QString& name, int top, const QString& text);
  fw::DesktopUpDownArrows* addArrows(const QString& name, int top, fw::DesktopTextField* field);
  fw::DesktopLabel* addLabel(const QString& name, int top, const QString& text);
  fw::DesktopCheckBox* addCheckBox(const QString& name, int top, const QString& caption);

  // ---- Handlers ---------------------------------------------------------------
  void gpDemoChange();
  // The number entry of a field: the value into the field's text (rewritten
  // only when it differs) and then into the strip through apply. Current and
  // visible pages are held to the number of pages.
  void numberEntry(fw::DesktopTextField* field, bool heldToPages, const std::function<void(int64_t)>& apply);
  // The field's number plus step, written back as text; the field's own
  // entry then applies it.
  static void stepField(fw::DesktopTextField* field, double step);

  KestovaPagination* gpDemo_ = nullptr;
  fw::DesktopCheckBox* chkEnabled_ = nullptr;
  fw::DesktopTextField* txtCurrent_ = nullptr;
  fw::DesktopUpDownArrows* udCurrent_ = nullptr;
  fw::DesktopLabel* label1_ = nullptr;
  fw::DesktopTextField* txtTotal_ = nullptr;
  fw::DesktopUpDownArrows* udTotal_ = nullptr;
  fw::DesktopLabel* label2_ = nullptr;
  fw::DesktopTextField* txtVisible_ = nullptr;
  fw::DesktopUpDownArrows* udVisible_ = nullptr;
  fw::DesktopLabel* label3_ = nullptr;
  fw::DesktopCheckBox* chkStyle_ = nullptr;
};
