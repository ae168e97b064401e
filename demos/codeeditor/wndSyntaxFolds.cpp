/*
 * Builds a floating window with one two-column list and fills it from the folds of a code editor
 * window's editor. The public constructor runs the private one, which sets up the window and its
 * list, then records the editor window. Constructing does not fill the list: load does, finding
 * the list by name and asking the editor for its folds anew at each call.
 */
#include "demos/codeeditor/wndSyntaxFolds.h"

#include "controls/listbox/KestovaListbox.h"
#include "demos/codeeditor/wndSyntax.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/Place.h"

using fw::Color;

wndSyntaxFolds::wndSyntaxFolds() {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  MinimumWidth(64);
  MinimumHeight(64);
  MaximumWidth(32000);
  MaximumHeight(32000);
  Type(Types::Floating);
  Title(QStringLiteral("Current Folds"));
  HasCloseButton(true);
  HasMaximizeButton(true);
  HasMinimizeButton(true);
  Resizeable(true);
  DefaultLocation(Locations::Default);
  HasBackgroundColor(false);
  createControls();
}

// The delegated constructor finishes first, so createControls runs while parent_ is still null and
// must not use it.
wndSyntaxFolds::wndSyntaxFolds(wndSyntax* parent) : wndSyntaxFolds() { parent_ = parent; }

void wndSyntaxFolds::createControls() {
  auto* list =
      fw::Place(new KestovaListbox, QStringLiteral("lstFolds"), 0, 0, kDesignWidth, kDesignHeight, fw::Locks::All);
  list->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  list->ColumnCount(2);
  list->HasHeading(true);
  list->InitialValue(QStringLiteral("Start\tEnd"));
  list->HeaderHeight(28);
  list->TextFontHeader(QStringLiteral("Calibri"));
  list->TextSizeHeader(12);
  list->AlternateRowColors(true);
  list->Border(true);
  list->GridLines(fw::DesktopListBox::GridLineStyles::None);
  list->DefaultRowHeight(-1);
  list->HoverEffect = KestovaListbox::HoverEffects::None;
  list->SelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  list->HasBackgroundColor(false);
  list->AutoHideScrollBars(true);
  list->ScrollbarHorizontal(false);
  list->ScrollbarVertical(false);
  list->ColumnsResizable(false);
  list->AllowFocus(false);
  AddControl(list);
}

// Takes the first fold list window in the application's window order, whichever code editor it
// belongs to, and does not load it.
wndSyntaxFolds* wndSyntaxFolds::Implicit() {
  if (fw::DesktopApplication* app = fw::DesktopApplication::Current()) {
    for (fw::DesktopWindow* window : app->Windows()) {
      if (auto* folds = dynamic_cast<wndSyntaxFolds*>(window)) return folds;
    }
  }
  return new wndSyntaxFolds;
}

// The name must match the one given in createControls; otherwise this yields null and load raises.
KestovaListbox* wndSyntaxFolds::lstFolds() const {
  return dynamic_cast<KestovaListbox*>(ControlNamed(QStringLiteral("lstFolds")));
}

void wndSyntaxFolds::load() {
  KestovaListbox* list = lstFolds();
  if (!list) throw fw::NilObjectException(QStringLiteral("The fold list window has no list"));
  // Without this, a second load would append the same folds again.
  list->DeleteAllRows();
  if (!parent_) throw fw::NilObjectException(QStringLiteral("The fold list window has no code editor window"));
  const auto folds = parent_->kseMain()->GetFolds();
  // A null result is not an error: the list just stays empty.
  if (!folds) return;
  for (const fw::Ref<fw::Dictionary>& fold : *folds) {
    // Raises partway through: if the third of five folds is Nil, the first two rows stay in the
    // list.
    if (!fold) throw fw::NilObjectException(QStringLiteral("A fold is Nil"));
    list->AddRow(QStringList{fold->Value(QStringLiteral("start")).StringValue(),
                             fold->Value(QStringLiteral("end")).StringValue()});
  }
}
