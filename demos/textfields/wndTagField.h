#pragma once
// The demonstration window of the tag field: one field across the top,
// filled when it opens with fourteen tags in random colours (eight of them
// chosen), its scroll bar handed to it and kept directly below it, a row
// that adds a tag of the user's own ("Item Text:", "Select", "Add"), and a
// log that gets one row at its top for every event the field raises, so the
// newest row is always first. The window reads and writes nothing else: the
// search, the suggestions, typing new tags, closing and hovering over tags
// all happen inside the field.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Color.h"

#include <QString>

class KestovaTagField;

namespace fw {
class DesktopButton;
class DesktopCheckBox;
class DesktopLabel;
class DesktopListBox;
class DesktopScrollbar;
class DesktopTextField;
}  // namespace fw

class wndTagField : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 400;

  explicit wndTagField(const fw::Ref<fw::DatabaseRow>& product);
  ~wndTagField() override;

  KestovaTagField* gtfMain() const { return gtfMain_; }
  fw::DesktopScrollbar* scrollHorz() const { return scrollHorz_; }
  fw::DesktopListBox* lstEvents() const { return lstEvents_; }
  fw::DesktopButton* btnAdd() const { return btnAdd_; }
  fw::DesktopTextField* fldAdd() const { return fldAdd_; }
  fw::DesktopLabel* Label1() const { return label1_; }
  fw::DesktopCheckBox* checkSelect() const { return checkSelect_; }

  // A colour from a new generator: red, green and blue 0-255, then a
  // transparency of 0-200, so never invisible.
  static fw::Color RandomColor();
  // The opaque colour whose red, green and blue are 255 minus the colour's.
  static fw::Color InvertColor(fw::Color colour);

 private:
  void gtfMainOpening();
  void gtfMainSelectionChanged();
  void btnAddPressed();
  // Inserts the row at the top of the log.
  void log(const QString& row);

  KestovaTagField* gtfMain_ = nullptr;
  fw::DesktopScrollbar* scrollHorz_ = nullptr;
  fw::DesktopListBox* lstEvents_ = nullptr;
  fw::DesktopButton* btnAdd_ = nullptr;
  fw::DesktopTextField* fldAdd_ = nullptr;
  fw::DesktopLabel* label1_ = nullptr;
  fw::DesktopCheckBox* checkSelect_ = nullptr;
};
