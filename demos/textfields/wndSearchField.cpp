/*
 * Shows four search fields built from one table of designs, with a log of their events below. The
 * constructor walks the table and addField turns each row into a field with its handlers; the log
 * list is created after them. The handlers all end in logMessage, which writes to that list, so no
 * field event may arrive before the constructor has made it.
 */
#include "demos/textfields/wndSearchField.h"

#include "controls/searchfield/KestovaSearchField.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/Place.h"

using fw::Locks;

namespace {
// Makes a new group at each call, so no two colour properties share one object.
fw::Ref<fw::ColorGroup> colourGroup(fw::Color colour) { return fw::New<fw::ColorGroup>(colour); }
}  // namespace

// What sets one field apart from the others.
struct wndSearchField::FieldDesign {
  // The rows are filled by position, so the order of the members matters. For
  // fieldSearchAutocomplete the flags false, false, true, true, true, false mean no history menu
  // and no clear button, but completion, recorded searches and a starting history, without the
  // custom scheme.
  const char* name;
  int top;
  const char* hint;
  bool hasHistory, hasClearButton, autocomplete, addSearchesToHistory, initialHistory, customColors;
  fw::Color background, clearButton, magnifier, text;
};

wndSearchField::wndSearchField(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(colourGroup(fw::Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  DefaultLocation(Locations::MainScreen);

  const fw::Color black = fw::Color::RGB(0, 0, 0);
  // The order is fixed by the header's accessors, which read fields_ by index, and the loop below
  // needs one row for each element of fields_. The tops are 51 apart, a height of 39 and a gap of
  // 12; the last field ends at 212, again 12 above the log at 224.
  const FieldDesign designs[] = {
      {"fieldSearchFull", 20, "Has History, Autocomplete and Clear Button", true, true, true, true, true, false,
       black, black, black, black},
      {"fieldSearchLimited", 71, "No Clear Button, History or Autocomplete", false, false, false, false, false,
       false, black, black, black, black},
      {"fieldSearchAutocomplete", 122, "No History, has Autocomplete", false, false, true, true, true, false, black,
       black, black, black},
      {"fieldSearchCustom", 173, "Custom Scheme with All Features", true, true, true, true, true, true,
       fw::Color::RGB(0, 90, 214), fw::Color::RGB(92, 0, 0), fw::Color::RGB(51, 51, 51),
       fw::Color::RGB(0, 255, 86)},
  };
  for (size_t i = 0; i < fields_.size(); ++i) {
    fields_[i] = addField(designs[i]);
    fields_[i]->TabIndex(int(i));
  }

  // With no Top lock the log keeps its height of 190 and follows the bottom edge of the window.
  listEvents_ = fw::Place(new fw::DesktopListBox, QStringLiteral("listEvents"), 0, 224, 448, 190,
                          Locks::Left | Locks::Right | Locks::Bottom);
  listEvents_->ColumnCount(2);
  listEvents_->ColumnWidths(QStringLiteral("175,*"));
  listEvents_->HasHeader(true);
  listEvents_->InitialValue(QStringLiteral("Event\tData"));
  listEvents_->HasBorder(true);
  listEvents_->HasVerticalScrollbar(true);
  listEvents_->HasHorizontalScrollbar(false);
  listEvents_->AllowAutoHideScrollbars(true);
  listEvents_->TabIndex(4);
  AddControl(listEvents_);
}

wndSearchField::~wndSearchField() = default;

KestovaSearchField* wndSearchField::addField(const FieldDesign& d) {
  auto* field = fw::Place(new KestovaSearchField, QString::fromLatin1(d.name), 20, d.top, 408, 39,
                          Locks::Left | Locks::Top | Locks::Right);
  AddControl(field);
  field->BackgroundColor(colourGroup(d.background));
  field->ClearButtonColor(colourGroup(d.clearButton));
  field->MagnifierColor(colourGroup(d.magnifier));
  field->TextColor(colourGroup(d.text));
  field->AddSearchesToHistory(d.addSearchesToHistory);
  field->Autocomplete(d.autocomplete);
  field->BorderRadius(8);
  field->HasClearButton(d.hasClearButton);
  field->HasHistory(d.hasHistory);
  field->Hint(QString::fromLatin1(d.hint));
  field->HistoryClearText(QStringLiteral("Clear..."));
  // Fields without the flag are left with no starting history.
  if (d.initialHistory) field->InitialHistory(InitialHistoryText());
  field->TextFont(QStringLiteral("System"));
  field->TextSize(0);
  field->Transparent(true);
  field->AllowFocus(true);
  field->AllowTabs(false);
  field->AllowFocusRing(false);
  // After the colours: switching the scheme on applies them again.
  field->UseCustomColors(d.customColors);

  // Handlers last, so the design above logs nothing. Each reads the text
  // when it runs: after a completion, or after the clear button emptied it.
  field->EnterPressed = [this, field] { logMessage(QStringLiteral("EnterPressed"), field->Text()); };
  // The pointer is captured by value, because the local variable is gone by the time a handler
  // runs.
  field->TextChanged = [this, field] { logMessage(QStringLiteral("TextChanged"), field->Text()); };
  field->TextCleared = [this, field] { logMessage(QStringLiteral("TextCleared"), field->Text()); };
  // No text belongs to this event, so its data column stays empty.
  field->HistoryCleared = [this] { logMessage(QStringLiteral("HistoryCleared"), QString()); };
  return field;
}

// The row index is asked for after the add, so it is that of the new row.
void wndSearchField::logMessage(const QString& eventName, const QString& data) {
  listEvents_->AddRow(QStringList{eventName, data});
  listEvents_->ScrollPosition(listEvents_->LastAddedRowIndex());
}
