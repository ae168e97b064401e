/*
 * Builds a nested layout with two splitter bars and forwards the style menu and the two minimum
 * fields to both bars. The file's local helpers only create and place a control, leaving the
 * caller to add it to a parent, while addList also adds its list. The controls touch without gaps,
 * so one position or size cannot change without its neighbours. The handlers are attached at the
 * end of the constructor, and the file rows come later, at opening.
 */
#include "demos/containers/wndSplitter.h"

#include "controls/splitter/KestovaSplitter.h"
#include "demos/shared/DemoFileListing.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/io/SpecialFolder.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/Text.h"

#include <QStringList>

using fw::Color;
using fw::Locks;

namespace {
// The index of the menu's fourth row, which is also the style number given to the bars. It must
// follow if the menu rows are reordered.
constexpr int kDarkStyle = 3;

// Locked to the top and right, so the label keeps its place beside the menu and fields, which are
// locked the same way.
fw::DesktopLabel* newLabel(const QString& name, const QString& text, int left, int top, int width, int tabIndex) {
  auto* label = fw::Place(new fw::DesktopLabel(text), name, left, top, width, 20, Locks::Top | Locks::Right);
  label->TabIndex(tabIndex);
  label->TextColor(Color::RGB(0, 0, 0));
  return label;
}

// The text "50" repeats the minimums set in newBar. No handler is attached yet to pass it on, so
// the two must be changed together.
fw::DesktopTextField* newField(const QString& name, int top) {
  auto* field = fw::Place(new fw::DesktopTextField, name, 485, top, 80, 22, Locks::Top | Locks::Right);
  field->TextColor(Color::RGB(0, 0, 0));
  field->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  field->Text(QStringLiteral("50"));
  return field;
}

// Makes a canvas that serves as parent for other controls. It is locked on all sides, so it grows
// with its own parent, and the controls in it can then follow.
fw::DesktopCanvas* newHolder(const QString& name, int left, int top, int width, int height) {
  auto* canvas = fw::Place(new fw::DesktopCanvas, name, left, top, width, height, Locks::All);
  canvas->Transparent(true);
  canvas->AllowFocus(false);
  return canvas;
}

// The caller's locks decide along which edge the bar stretches: top and bottom for the vertical
// bar, left and right for the horizontal one.
KestovaSplitter* newBar(const QString& name, int left, int top, int width, int height, Locks locks) {
  auto* bar = fw::Place(new KestovaSplitter, name, left, top, width, height, locks);
  // The minimums are raised to the bar's thickness when set: after the size.
  bar->MinimumLeftTop(50);
  bar->MinimumRightBottom(50);
  bar->Style(0);
  bar->Transparent(false);
  bar->AllowFocus(false);
  return bar;
}
}  // namespace

wndSplitter::wndSplitter(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(0x1F, 0x1F, 0x1F)));
  // The dark colour above is stored but switched off. The menu handler turns it on and off without
  // setting the colour again.
  HasBackgroundColor(false);
  Width(kDesignWidth);
  Height(kDesignHeight);
  MinimumWidth(64);
  MinimumHeight(64);
  HasMaximizeButton(false);
  DefaultLocation(Locations::Default);

  popupMenu1_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("PopupMenu1"), 485, 14, 152, 20,
                          Locks::Top | Locks::Right);
  // The row order is the style number, as the handler passes the selected index on unchanged.
  popupMenu1_->InitialValue(QStringList{QStringLiteral("0 - Plain/System"), QStringLiteral("1 - Leopard"),
                                        QStringLiteral("2 - Blue/Office"), QStringLiteral("3 - Linux/Transparent")}
                                .join(QLatin1Char('\n')));
  popupMenu1_->SelectedRowIndex(0);
  popupMenu1_->TabIndex(5);
  AddControl(popupMenu1_);

  AddControl(newLabel(QStringLiteral("Label1"), QStringLiteral("Style"), 409, 15, 64, 6));
  AddControl(newLabel(QStringLiteral("Label2"), QStringLiteral("MinimumLeftTop"), 355, 47, 127, 7));
  AddControl(newLabel(QStringLiteral("Label3"), QStringLiteral("MinimumRightBot"), 355, 73, 127, 8));
  fldMinLeft_ = newField(QStringLiteral("fldMinLeft"), 45);
  fldMinLeft_->TabIndex(9);
  AddControl(fldMinLeft_);
  fldMinRight_ = newField(QStringLiteral("fldMinRight"), 72);
  fldMinRight_->TabIndex(10);
  AddControl(fldMinRight_);

  // The nested layout, in window coordinates; each canvas only holds.
  canvas2_ = newHolder(QStringLiteral("Canvas2"), 20, 14, 323, 185);
  canvas2_->TabIndex(11);
  AddControl(canvas2_);
  // From left to right Canvas2 is filled exactly: the text area runs from 20 to 120, the bar to
  // 132 and Canvas1 to 132 + 211 = 343, which is also 20 + 323.
  textArea1_ = fw::Place(new fw::DesktopTextArea, QStringLiteral("TextArea1"), 20, 14, 100, 185,
                         Locks::Left | Locks::Top | Locks::Bottom);
  textArea1_->TextColor(Color::RGB(0, 0, 0));
  textArea1_->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  textArea1_->AllowStyledText(true);
  textArea1_->AllowSpellChecking(true);
  textArea1_->Text(QStringLiteral(
      "All of these elements are layered logically in Canvas objects. This TextField, the vertical splitter to "
      "the right, and the Canvas containing the list, horizontal splitter, and "));
  canvas2_->AddControl(textArea1_);
  splitter1_ = newBar(QStringLiteral("KestovaSplitter1"), 120, 14, 12, 185, Locks::Left | Locks::Top | Locks::Bottom);
  splitter1_->TabIndex(1);
  canvas2_->AddControl(splitter1_);
  canvas1_ = newHolder(QStringLiteral("Canvas1"), 132, 14, 211, 185);
  canvas1_->TabIndex(2);
  canvas2_->AddControl(canvas1_);

  // From top to bottom Canvas1 is filled exactly: the upper list runs from 14 to 127, the bar to
  // 139 and the lower list to 139 + 60 = 199, which is also 14 + 185.
  splitter2_ = newBar(QStringLiteral("KestovaSplitter2"), 132, 127, 211, 12, Locks::Left | Locks::Top | Locks::Right);
  canvas1_->AddControl(splitter2_);
  listbox1_ = addList(QStringLiteral("Listbox1"), 132, 14, 211, 113, 5, canvas1_,
                      Locks::Left | Locks::Top | Locks::Right);
  for (int i = 0; i < 5; ++i)
    listbox1_->AddRow(QStringList{QStringLiteral("This"), QStringLiteral("is"), QStringLiteral("for"),
                                  QStringLiteral("testing"), QStringLiteral("only")});
  // Four columns to match the titles below. Locked on all sides, this list takes up the height
  // when the canvas grows, while the upper one keeps its own.
  listbox2_ = addList(QStringLiteral("Listbox2"), 132, 139, 211, 60, 4, canvas1_, Locks::All);
  // The titles are an ordinary row, row 0, because addList turns the header off. The file rows
  // added at opening come after it.
  listbox2_->AddRow(
      QStringList{QStringLiteral("Name"), QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Size")});
  // In Canvas1 Tab goes from the upper list over its splitter to the lower
  // one, though the splitter was placed first.
  listbox1_->TabIndex(0);
  splitter2_->TabIndex(1);
  listbox2_->TabIndex(2);

  // Handlers after the initial values, so setting those raises nothing.
  popupMenu1_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    const int style = popupMenu1_->SelectedRowIndex();
    splitter1_->Style(style);
    splitter2_->Style(style);
    // A comparison rather than a plain switch-on, so leaving row 3 for another style also removes
    // the dark background.
    HasBackgroundColor(style == kDarkStyle);
  };
  // One field drives both bars, with a different meaning for each: the least width of the text
  // area for the vertical bar, and the least height of the upper list for the horizontal one. The
  // text is read again at each change and its fraction cut off, so "72.9" sets 72.
  fldMinLeft_->TextChanged = [this] {
    splitter1_->MinimumLeftTop(fw::TruncToInt64(fw::Val(fldMinLeft_->Text())));
    splitter2_->MinimumLeftTop(fw::TruncToInt64(fw::Val(fldMinLeft_->Text())));
  };
  // The same for the other side of each bar: the width of Canvas1 and the height of the lower
  // list.
  fldMinRight_->TextChanged = [this] {
    splitter1_->MinimumRightBottom(fw::TruncToInt64(fw::Val(fldMinRight_->Text())));
    splitter2_->MinimumRightBottom(fw::TruncToInt64(fw::Val(fldMinRight_->Text())));
  };
}

wndSplitter::~wndSplitter() = default;

// Adds the list to the given parent, which must already exist. The column count is set here,
// before the caller adds rows with that many cells.
fw::DesktopListBox* wndSplitter::addList(const QString& name, int left, int top, int width, int height, int columns,
                                         fw::DesktopCanvas* parent, fw::Locks locks) {
  auto* list = fw::Place(new fw::DesktopListBox, name, left, top, width, height, locks);
  list->ColumnCount(columns);
  list->HasHeader(false);
  list->HasBorder(true);
  list->HasVerticalScrollbar(true);
  list->HasHorizontalScrollbar(false);
  list->AllowAutoHideScrollbars(true);
  list->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  parent->AddControl(list);
  return list;
}

// Uses the same "b" suffix that onDemoOpening passes for the rows, so both must change together. A
// length of 1234567 gives "1,234,567b".
QString wndSplitter::SizeText(int64_t length) { return FileSizeText(length, QStringLiteral("b")); }

// The rows are added before the base class does its own opening work.
void wndSplitter::onDemoOpening() {
  AddFileRows(*listbox2_, fw::SpecialFolder::Desktop(), QStringLiteral("b"));
  windowProductDemo::onDemoOpening();
}
