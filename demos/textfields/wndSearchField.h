#pragma once
// The demonstration window of the search field: four search fields set up
// differently at design time (history menu, clear button, completion,
// recording of searches, colour scheme) above one event log. Every field
// logs its EnterPressed, TextChanged, TextCleared and HistoryCleared into
// the log, appended at the bottom and scrolled into view; the first column
// names the event only, never the field. The window has no settings and no
// opening work of its own; the log keeps every row for the window's life.

#include "app/shell/windowProductDemo.h"

#include <QString>

#include <array>

class KestovaSearchField;

namespace fw {
class DesktopListBox;
}  // namespace fw

class wndSearchField : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 448;
  static constexpr int kDesignHeight = 414;
  // The history the recording fields start with, oldest first: the platform
  // word, then the suite, then the newest entry.
  static QString InitialHistoryText() { return QStringLiteral("Qt, KestovaSuite, Tacos"); }

  explicit wndSearchField(const fw::Ref<fw::DatabaseRow>& product);
  ~wndSearchField() override;

  KestovaSearchField* fieldSearchFull() const { return fields_[0]; }
  KestovaSearchField* fieldSearchLimited() const { return fields_[1]; }
  KestovaSearchField* fieldSearchAutocomplete() const { return fields_[2]; }
  KestovaSearchField* fieldSearchCustom() const { return fields_[3]; }
  fw::DesktopListBox* listEvents() const { return listEvents_; }

 protected:
  // Appends a row (event name, data) and scrolls it to the top of the view,
  // as far as the list scrolls.
  void logMessage(const QString& eventName, const QString& data);

 private:
  struct FieldDesign;
  KestovaSearchField* addField(const FieldDesign& design);

  std::array<KestovaSearchField*, 4> fields_{};
  fw::DesktopListBox* listEvents_ = nullptr;
};
