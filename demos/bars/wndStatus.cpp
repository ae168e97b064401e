/*
 * Lets the user change a live status bar and see the effect at once. The constructor builds the
 * controls and connects their events; onDemoOpening then fills the style pop-up from the bar and
 * adds the first item. The list and the bar hold the same items in the same order, so a row's
 * index is also its item's index, and code that adds or removes on one side must do so on the
 * other. Style, colours and the system style switch go straight from their controls to the bar.
 */
#include "demos/bars/wndStatus.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/statusbar/KestovaStatusBarItem.h"
#include "demos/bars/BarDemoDesign.h"
#include "demos/bars/wndStatusAdd.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Place.h"
#include "framework/ui/Waiting.h"

using BarDemoDesign::NewLabel;
using BarDemoDesign::NewSwatch;
using fw::Color;
using fw::Locks;

wndStatus::wndStatus(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);

  // ---- Colors -------------------------------------------------------------------------
  groupBox2_ = fw::Place(new fw::DesktopGroupBox(QStringLiteral("Colors")), QStringLiteral("GroupBox2"), 12, 307, 308,
                         100, Locks::Left | Locks::Right | Locks::Bottom);
  // The controls inside each group box number their tab order from 0 again, apart from the
  // window's own order.
  groupBox2_->TabIndex(0);
  AddControl(groupBox2_);

  chkColors_ = fw::Place(new fw::DesktopCheckBox(QStringLiteral("UseCustomColors")), QStringLiteral("chkColors"), 20,
                         327, 260, 20, Locks::Bottom);
  chkColors_->TabIndex(0);
  groupBox2_->AddControl(chkColors_);
  // The handler reads cpBar_, cpBorder_ and the status bar without null checks, and all three are
  // made further down. The box must keep its value until they exist.
  chkColors_->ValueChanged = [this] { chkColors_ValueChanged(chkColors_); };

  // Locked to the bottom like the group box around it, so the two move together when the window's
  // height changes.
  cpBar_ = NewSwatch(QStringLiteral("cpBar"), 84, 355, Locks::Bottom);
  cpBar_->TabIndex(1);
  groupBox2_->AddControl(cpBar_);
  cpBar_->ColorChange = [this] { cpBar_ColorChange(cpBar_); };

  cpBorder_ = NewSwatch(QStringLiteral("cpBorder"), 84, 378, Locks::Bottom);
  cpBorder_->TabIndex(2);
  groupBox2_->AddControl(cpBorder_);
  cpBorder_->ColorChange = [this] { cpBorder_ColorChange(cpBorder_); };

  staticText2_ = NewLabel(QStringLiteral("StaticText2"), QStringLiteral("BarColor"), 116, 355, 100, 20, Locks::Bottom);
  staticText2_->TabIndex(3);
  groupBox2_->AddControl(staticText2_);
  staticText3_ =
      NewLabel(QStringLiteral("StaticText3"), QStringLiteral("BarBorderColor"), 116, 378, 100, 20, Locks::Bottom);
  staticText3_->TabIndex(4);
  groupBox2_->AddControl(staticText3_);

  // ---- Items --------------------------------------------------------------------------
  groupBox1_ = fw::Place(new fw::DesktopGroupBox(QStringLiteral("Items")), QStringLiteral("GroupBox1"), 12, 78, 308,
                         217, Locks::All);
  groupBox1_->TabIndex(1);
  AddControl(groupBox1_);

  listBox1_ = fw::Place(new fw::DesktopListBox, QStringLiteral("ListBox1"), 20, 99, 188, 186, Locks::All);
  listBox1_->ColumnCount(1);
  listBox1_->HasHeader(false);
  // The row that stands for the bar's first item, which onDemoOpening adds with the same text.
  // Removing one of the two without the other would shift the indexes PushButton3_Pressed relies
  // on.
  listBox1_->InitialValue(QStringLiteral("Click Me"));
  listBox1_->HasBorder(true);
  listBox1_->HasVerticalScrollbar(true);
  listBox1_->AllowAutoHideScrollbars(true);
  listBox1_->HasHorizontalScrollbar(false);
  // The list may have no row selected, so PushButton3_Pressed checks the index before using it.
  listBox1_->RequiresSelection(false);
  listBox1_->TabIndex(0);
  groupBox1_->AddControl(listBox1_);

  // Makes one of the three buttons in the column right of the list and adds it to the group box.
  // The caller attaches the Pressed handler.
  auto button = [this](const char* name, const QString& caption, int top, int tabIndex) {
    auto* b = fw::Place(new fw::DesktopButton(caption), QLatin1String(name), 220, top, 92, 22, Locks::Right);
    b->TabIndex(tabIndex);
    groupBox1_->AddControl(b);
    return b;
  };
  pushButton1_ = button("PushButton1", QStringLiteral("Add"), 99, 1);
  pushButton1_->Pressed = [this] { PushButton1_Pressed(); };
  pushButton3_ = button("PushButton3", QStringLiteral("Delete"), 128, 2);
  pushButton3_->Pressed = [this] { PushButton3_Pressed(); };
  pushButton4_ = button("PushButton4", QStringLiteral("Delete All"), 156, 3);
  pushButton4_->Pressed = [this] { PushButton4_Pressed(); };

  // ---- Style and bar ------------------------------------------------------------------
  popupMenu1_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("PopupMenu1"), 72, 38, 248, 20,
                          Locks::Left | Locks::Right | Locks::Top);
  popupMenu1_->TabIndex(2);
  AddControl(popupMenu1_);
  // The pop-up is still empty here. Its rows are added and selected in onDemoOpening, by which
  // time the bar that the handler changes exists.
  popupMenu1_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    PopupMenu1_SelectionChanged(popupMenu1_);
  };

  kestovaStatusBar1_ = fw::Place(new KestovaStatusBar, QStringLiteral("KestovaStatusBar1"), 0, 418, 332, 22,
                                 Locks::Left | Locks::Right | Locks::Bottom);
  // A starting value only: onDemoOpening selects row 0 of the pop-up, and that replaces this
  // style.
  kestovaStatusBar1_->Style(KestovaStatusBar::Styles::MacOSX);
  kestovaStatusBar1_->BarColor(Color::RGB(0, 0, 0));
  kestovaStatusBar1_->BarBorderColor(Color::RGB(0, 0, 0));
  kestovaStatusBar1_->UseCustomColors(false);
  kestovaStatusBar1_->UseDefaultSystemStyle(false);
  kestovaStatusBar1_->Transparent(true);
  kestovaStatusBar1_->AllowFocus(false);
  kestovaStatusBar1_->TabIndex(3);
  AddControl(kestovaStatusBar1_);
  kestovaStatusBar1_->ItemPressed = [this](KestovaStatusBar::ItemRef item, int64_t contextual) {
    KestovaStatusBar1_ItemPressed(item, contextual);
  };
  kestovaStatusBar1_->ItemDoublePressed = [this](KestovaStatusBar::ItemRef item) {
    KestovaStatusBar1_ItemDoublePressed(item);
  };

  staticText1_ =
      NewLabel(QStringLiteral("StaticText1"), QStringLiteral("Style:"), 12, 38, 56, 20, Locks::Left | Locks::Top);
  staticText1_->TabIndex(4);
  AddControl(staticText1_);

  checkBox1_ = fw::Place(new fw::DesktopCheckBox(QStringLiteral("Use Default System Style")),
                         QStringLiteral("CheckBox1"), 12, 6, 276, 20, Locks::None);
  checkBox1_->TabIndex(5);
  AddControl(checkBox1_);
  checkBox1_->ValueChanged = [this] { CheckBox1_ValueChanged(checkBox1_); };
}

wndStatus::~wndStatus() = default;

void wndStatus::onDemoOpening() {
  KestovaStatusBar* bar = kestovaStatusBar1_;
  const int64_t n = bar->StyleCount();
  // Row i must stand for style i, because PopupMenu1_SelectionChanged turns the row's index
  // straight into a style. The number is put in front of the name, so the first row starts with "0
  // - ".
  for (int64_t i = 0; i < n; ++i) popupMenu1_->AddRow(QString::number(i) + QStringLiteral(" - ") + bar->StyleName(i));
  // Raises SelectionChanged, whose handler gives the bar style 0.
  popupMenu1_->SelectedRowIndex(0);

  auto item = fw::New<KestovaStatusBarItem>();
  // The text matches the list's first row, and it is also what KestovaStatusBar1_ItemPressed looks
  // for when it decides whether to open a menu.
  item->Text(QStringLiteral("Click Me"));
  item->Visible(true);
  item->Size(KestovaStatusBarItem::Sizes::Contents);
  bar->AddItem(item);
  windowProductDemo::onDemoOpening();
}

// ---- Handlers ------------------------------------------------------------------------

void wndStatus::chkColors_ValueChanged(fw::DesktopCheckBox* sender) {
  // Both swatch colours are copied before the switch is set, so the bar already has the current
  // ones when custom colours come on. They are copied when the box is cleared, too.
  kestovaStatusBar1_->BarColor(cpBar_->ColorValue());
  kestovaStatusBar1_->BarBorderColor(cpBorder_->ColorValue());
  kestovaStatusBar1_->UseCustomColors(sender->Value());
}

// The bar keeps the colour whether or not custom colours are on; it shows
// once they are.
void wndStatus::cpBar_ColorChange(KestovaColorPicker* sender) { kestovaStatusBar1_->BarColor(sender->ColorValue()); }

void wndStatus::cpBorder_ColorChange(KestovaColorPicker* sender) {
  kestovaStatusBar1_->BarBorderColor(sender->ColorValue());
}

void wndStatus::PushButton1_Pressed() {
  // The dialog adds to the bar and the list itself; it closes before
  // ShowModal returns, unless something only hid it.
  auto* dialog = new wndStatusAdd(this);
  dialog->ShowModal(this);
  // Asks first whether the dialog has closed, so a dialog that closed itself is not closed a
  // second time.
  if (!fw::Closed(dialog)) dialog->Close();
}

void wndStatus::PushButton3_Pressed() {
  const int64_t i = listBox1_->SelectedRowIndex();
  // A negative index means no row is selected; Delete then does nothing.
  if (i < 0 || i > listBox1_->LastRowIndex()) return;
  // The index is read once and used for both, before removing the row can change the selection.
  // With items A, B and C and row 1 selected, bar and list are both left with A and C.
  kestovaStatusBar1_->RemoveItem(i);
  listBox1_->RemoveRowAt(i);
}

void wndStatus::PushButton4_Pressed() {
  // Bar and list are emptied together, so the next item added is index 0 in both.
  kestovaStatusBar1_->RemoveAll();
  listBox1_->RemoveAllRows();
}

void wndStatus::PopupMenu1_SelectionChanged(fw::DesktopPopupMenu* sender) {
  // The cast relies on the pop-up's rows being in style order: row 2 selects the style whose value
  // is 2.
  kestovaStatusBar1_->Style(KestovaStatusBar::Styles(sender->SelectedRowIndex()));
}

void wndStatus::KestovaStatusBar1_ItemPressed(const KestovaStatusBar::ItemRef& item, int64_t) {
  // Both kinds of click alike. Pressing custom colours off leaves the
  // text colour as it is.
  if (item->CustomColors()) {
    // Clicks alternate: a plain item turns red on the first and goes back on the second. An item
    // that already had custom colours loses them on the first click and comes back in red, not in
    // its earlier text colour, on the second.
    item->CustomColors(false);
  } else {
    item->CustomColors(true);
    item->TextColor(Color::RGB(255, 0, 0));
  }
  // compare returns 0 for equal texts, and case is ignored, so an item called "CLICK ME" opens the
  // menu as well. The colour has already been switched by then.
  if (item->Text().compare(QStringLiteral("Click Me"), Qt::CaseInsensitive) == 0) {
    auto menu = fw::New<fw::DesktopMenuItem>();
    menu->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Hi")));
    menu->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Users.")));
    menu->PopUpOver(this);  // the choice is only shown, never acted on
  }
}

void wndStatus::KestovaStatusBar1_ItemDoublePressed(const KestovaStatusBar::ItemRef& item) {
  fw::MessageBox(QStringLiteral("Item Double Pressed: ") + item->Text());
}

void wndStatus::CheckBox1_ValueChanged(fw::DesktopCheckBox* sender) {
  // The bar keeps its Style and the pop-up its row: clearing the box brings
  // the chosen style back.
  popupMenu1_->Enabled(!sender->Value());
  kestovaStatusBar1_->UseDefaultSystemStyle(sender->Value());
}
