/*
 * Builds rows of a caption and a control, and ties each control to one property of the wall. A
 * change runs the control's handler, which reads the new value, turns text into a number with
 * WholeNumber where needed, and writes it through wall(). Nothing is stored here besides the
 * pointers, and nothing is read back from the wall, so a value set on it elsewhere does not show
 * in the panel.
 */
#include "demos/shared/ccWallSettings.h"

#include "controls/containers/KestovaWall.h"
#include "demos/shared/DemoContentDesign.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/Text.h"

using fw::Color;
using fw::Locks;

namespace {
// Captions on the left, the controls on the right, one row each.
constexpr int kCaptionLeft = 20;
// The captions end at 20 + 100 = 120, 10 short of the controls, and the controls end at 130 + 170
// = 300, which leaves a margin of 20 in the design width of 320.
constexpr int kCaptionWidth = 100;
constexpr int kControlLeft = 130;
constexpr int kControlWidth = 170;
}  // namespace

ccWallSettings::ccWallSettings() {
  DemoContentDesign::Apply(*this, {kDesignWidth, kDesignHeight, Locks::Left | Locks::Top,
                                   /*transparent=*/false, /*composited=*/false});

  addCaption(QStringLiteral("lblAnimated"), QStringLiteral("Animated"), 20);
  checkBox1_ = fw::Place(new fw::DesktopCheckBox, QStringLiteral("CheckBox1"), kControlLeft, 20,
                         kControlWidth, 20, Locks::Left | Locks::Top);
  // Set before the handler is attached, so this first value does not reach wall(), which would
  // throw while myWall is not set.
  checkBox1_->Value(false);
  AddControl(checkBox1_);
  checkBox1_->ValueChanged = [this] { wall().Animated(checkBox1_->Value()); };

  addCaption(QStringLiteral("lblColumns"), QStringLiteral("Columns"), 52);
  popupMenu1_ = addColumnsMenu(QStringLiteral("PopupMenu1"), 52);
  popupMenu1_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>& item) {
    // A change that comes without an item sends nothing. The row's text is the value itself: "-1"
    // sends -1 and "4" sends 4.
    if (item) wall().ColumnCount(WholeNumber(item->Text()));
  };

  addCaption(QStringLiteral("lblMinColumns"), QStringLiteral("MinColumns"), 84);
  popupMenu2_ = addColumnsMenu(QStringLiteral("PopupMenu2"), 84);
  popupMenu2_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>& item) {
    if (item) wall().MinColumns(WholeNumber(item->Text()));
  };

  addCaption(QStringLiteral("lblGutterWidth"), QStringLiteral("GutterWidth"), 116);
  txtGutterWidth_ = addGutterField(QStringLiteral("txtGutterWidth"), 116);
  // Runs at each edit, not at the end of the entry: typing 25 into an emptied field sends 2 and
  // then 25, and the emptied field itself sends 0.
  txtGutterWidth_->TextChanged = [this] {
    wall().GutterWidth(WholeNumber(txtGutterWidth_->Text()));
  };

  addCaption(QStringLiteral("lblGutterHeight"), QStringLiteral("GutterHeight"), 150);
  txtGutterHeight_ = addGutterField(QStringLiteral("txtGutterHeight"), 150);
  txtGutterHeight_->TextChanged = [this] {
    wall().GutterHeight(WholeNumber(txtGutterHeight_->Text()));
  };
}

ccWallSettings::~ccWallSettings() = default;

// "12.9" gives 12, "-3.7" gives -3 and "abc" gives 0. No range is applied, so negative numbers
// pass through to the wall.
int64_t ccWallSettings::WholeNumber(const QString& text) { return fw::TruncToInt64(fw::Val(text)); }

// Checked at each use rather than once, because the QPointer turns null when the wall is
// destroyed, even after it was set.
KestovaWall& ccWallSettings::wall() const {
  if (!myWall_) throw fw::NilObjectException(QStringLiteral("ccWallSettings: myWall is not set"));
  return *myWall_;
}

fw::DesktopLabel* ccWallSettings::addCaption(const QString& name, const QString& text, int top) {
  auto* label = fw::Place(new fw::DesktopLabel(text), name, kCaptionLeft, top, kCaptionWidth, 20,
                          Locks::Left | Locks::Top);
  label->Bold(true);
  label->Transparent(true);
  AddControl(label);
  return label;
}

// Makes the eleven rows as one text with a line per row and selects the first, "-1". The caller
// attaches SelectionChanged after this returns, so the selection made here is not sent.
fw::DesktopPopupMenu* ccWallSettings::addColumnsMenu(const QString& name, int top) {
  auto* menu = fw::Place(new fw::DesktopPopupMenu, name, kControlLeft, top, kControlWidth, 20,
                         Locks::Left | Locks::Top);
  QStringList rows{QStringLiteral("-1")};
  for (int n = 1; n <= 10; ++n) rows << QString::number(n);
  menu->InitialValue(rows.join(QLatin1Char('\n')));
  menu->SelectedRowIndex(0);
  AddControl(menu);
  return menu;
}

// The starting "10" is written before the caller attaches TextChanged; setting it later would send
// it to the wall.
fw::DesktopTextField* ccWallSettings::addGutterField(const QString& name, int top) {
  auto* field = fw::Place(new fw::DesktopTextField, name, kControlLeft, top, kControlWidth, 22,
                          Locks::Left | Locks::Top);
  field->Text(QStringLiteral("10"));
  AddControl(field);
  return field;
}

void ccWallSettings::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  g.DrawingColor(Color::RGB(0x34, 0x98, 0xDB));
  g.FillRectangle(0, 0, g.Width(), g.Height());
}
