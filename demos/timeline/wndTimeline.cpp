/*
 * Builds the timeline demonstration window and wires its controls to each other. The constructor
 * applies the window design, then runs three build steps in order: the first adds the timeline,
 * the event log and the tab panel, and the rest of the settings rows go onto that panel. A
 * settings handler reads its control and writes the value straight into the timeline, which it
 * looks up by name at that moment. The timeline's own events are forwarded to member handlers.
 * Window and timeline each note their opening in a flag, and the one that opens last starts the
 * filling.
 */
#include "demos/timeline/wndTimeline.h"

#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/NamedControl.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"
#include "framework/values/Text.h"


using fw::Color;
using fw::Locks;

namespace {

// The settings panel's pages, numbered from 1 as the rows name them.
constexpr int kAppearance = 1;
// The page numbers follow the order of the titles given to TabPanel1, whose own pages count from
// 0. The make functions therefore subtract 1: kEditing is 3 and goes in as page 2, the third
// title.
constexpr int kBehavior = 2;
constexpr int kEditing = 3;
constexpr int kInteraction = 4;

// Both are measured from the window's edge, not the panel's. The panel starts at 807, so captions
// stand 20 inside it; a caption 152 wide ends at 979 and leaves 12 before the controls at 991.
constexpr int kLabelLeft = 827;
constexpr int kControlLeft = 991;

// The colour properties are given a colour group, so a plain colour is wrapped in a new group of
// one at each call.
fw::Ref<fw::ColorGroup> single(Color color) { return fw::New<fw::ColorGroup>(color); }

// A settings row's caption: black text at the left of the panel.
void designCaption(fw::DesktopLabel& label, const QString& text, int top) {
  // Shared by the captions built with the window and those added at run time, so both kinds get
  // the same name, size and colour.
  fw::Place(&label, QStringLiteral("propertyLabel"), kLabelLeft, top, 152, 20, Locks::Left | Locks::Top);
  label.TextColor(single(Color::RGB(0, 0, 0)));
  label.Text(text);
}

// The first caption's top and text are named because two places need them: createControls0 makes
// the original, and the propertyLabel constructor that takes a window repeats it.
constexpr int kFirstCaptionTop = 57;
const char* const kFirstCaption = "Alignment";

// Keeps the order of the texts, which matters for menus: a row's position becomes the number its
// handler converts to an enumeration value. The texts are read as Latin-1, so other characters
// can't be written here.
QStringList rows(std::initializer_list<const char*> texts) {
  QStringList list;
  for (const char* t : texts) list << QString::fromLatin1(t);
  return list;
}

}  // namespace

const QString& wndTimeline::DesignStyleSheet() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid. The timeline and the style area both start from this one text and therefore agree at
  // the beginning.
  static const QString sheet = QStringLiteral(
      "/* alternating column backgrounds */\n"
      ".vis-time-axis .vis-grid.vis-odd {\n"
      "  background: #f5f5f5;\n"
      "}\n"
      "\n"
      "/* gray background in weekends, white text color */\n"
      ".vis-time-axis .vis-grid.vis-saturday,\n"
      ".vis-time-axis .vis-grid.vis-sunday {\n"
      "  background: #f5f5f5;\n"
      "}\n"
      ".vis-time-axis .vis-text.vis-saturday,\n"
      ".vis-time-axis .vis-text.vis-sunday {\n"
      "  color: #000;\n"
      "}\n"
      "\n"
      "/* create a custom sized dot at the bottom of the red item */\n"
      ".vis-item.red {\n"
      "  background-color: red;\n"
      "  border-color: darkred;\n"
      "  color: white;\n"
      "  font-family: monospace;\n"
      "  box-shadow: 0 0 10px gray;\n"
      "}\n"
      ".vis-item.vis-dot.red {\n"
      "  border-radius: 10px;\n"
      "  border-width: 10px;\n"
      "}\n"
      ".vis-item.vis-line.red {\n"
      "  border-width: 5px;\n"
      "}\n"
      ".vis-item.vis-box.red {\n"
      "  border-radius: 0;\n"
      "  border-width: 2px;\n"
      "  font-size: 24pt;\n"
      "  font-weight: bold;\n"
      "}\n"
      "\n"
      "/* Custom group label style */\n"
      ".vis-labelset .vis-label.orange {\n"
      "  background-color: gold;\n"
      "  border-color: orange;\n"
      "}");
  return sheet;
}

// Val reads the number at the start of the text and the fraction is then cut off, not rounded:
// "12.9" gives 12 and "-3.7" gives -3. A negative number is passed on as it is.
int64_t wndTimeline::TruncatedNumber(const QString& text) { return fw::TruncToInt64(fw::Val(text)); }

wndTimeline::wndTimeline(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(single(Color::RGB(255, 255, 255)));
  // The size is applied before the controls are made because their places are written for this
  // size: the panel ends at 807 + 346 = 1153 of the 1160 width, and at 11 + 681 = 692 of the 700
  // height.
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);
  CreateControls();
}

wndTimeline::~wndTimeline() = default;

wndTimeline::propertyLabel::propertyLabel(wndTimeline* window) {
  // The test for null keeps TabPanel1() from being called without a window. The function passed
  // last uses the window unchecked, so it must run only when there is one.
  fw::ControlSet::AddFurther(this, window ? window->TabPanel1() : nullptr, kAppearance - 1,
                             [this, window]() -> fw::ControlSet& {
                               // The design place comes first and the shift second, since placing
                               // sets the position anew and would undo an earlier shift. The shift
                               // is needed because the panel is locked to the right edge and may
                               // no longer stand where the design put it.
                               designCaption(*this, QString::fromLatin1(kFirstCaption), kFirstCaptionTop);
                               window->ShiftAsItsHolder(this);
                               return window->propertyLabels_;
                             });
}

// These accessors store no pointer; each call searches the window by name. The name must be
// spelled exactly as where the control is made, and a control can be found only after its build
// step has added it.
KestovaTimeline* wndTimeline::kwtDemo() const { return demos::NamedControl<KestovaTimeline>(*this, "kwtDemo"); }
fw::DesktopListBox* wndTimeline::lstEvents() const { return demos::NamedControl<fw::DesktopListBox>(*this, "lstEvents"); }
fw::DesktopTabPanel* wndTimeline::TabPanel1() const { return demos::NamedControl<fw::DesktopTabPanel>(*this, "TabPanel1"); }
// The index is the one given to makeLabel, 0 to 29 for the captions built with the window. All
// captions share one name, so the index alone tells them apart.
fw::DesktopLabel* wndTimeline::propertyLabel(int index) const {
  return demos::NamedControl<fw::DesktopLabel>(*this, "propertyLabel", index);
}
fw::DesktopPopupMenu* wndTimeline::pmAlign() const { return demos::NamedControl<fw::DesktopPopupMenu>(*this, "pmAlign"); }
fw::DesktopPopupMenu* wndTimeline::pmLocale() const { return demos::NamedControl<fw::DesktopPopupMenu>(*this, "pmLocale"); }
fw::DesktopPopupMenu* wndTimeline::pmHeightMode() const { return demos::NamedControl<fw::DesktopPopupMenu>(*this, "pmHeightMode"); }
fw::DesktopTextField* wndTimeline::fldMarginAxis() const { return demos::NamedControl<fw::DesktopTextField>(*this, "fldMarginAxis"); }
fw::DesktopTextField* wndTimeline::fldMarginItemH() const { return demos::NamedControl<fw::DesktopTextField>(*this, "fldMarginItemH"); }
fw::DesktopTextField* wndTimeline::fldMarginItemV() const { return demos::NamedControl<fw::DesktopTextField>(*this, "fldMarginItemV"); }
fw::DesktopPopupMenu* wndTimeline::pmOrientationAxis() const {
  return demos::NamedControl<fw::DesktopPopupMenu>(*this, "pmOrientationAxis");
}
fw::DesktopPopupMenu* wndTimeline::pmOrientationItem() const {
  return demos::NamedControl<fw::DesktopPopupMenu>(*this, "pmOrientationItem");
}
fw::DesktopCheckBox* wndTimeline::chkCurrentTime() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkCurrentTime"); }
fw::DesktopCheckBox* wndTimeline::chkHelpTags() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkHelpTags"); }
fw::DesktopCheckBox* wndTimeline::chkMajorLabels() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkMajorLabels"); }
fw::DesktopCheckBox* wndTimeline::chkMinorLabels() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkMinorLabels"); }
fw::DesktopTextArea* wndTimeline::txtCustomStyle() const { return demos::NamedControl<fw::DesktopTextArea>(*this, "txtCustomStyle"); }
fw::DesktopCheckBox* wndTimeline::chkRollingMode() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkRollingMode"); }
fw::DesktopTextField* wndTimeline::fldRollingModeOffset() const {
  return demos::NamedControl<fw::DesktopTextField>(*this, "fldRollingModeOffset");
}
fw::DesktopPopupMenu* wndTimeline::pmTimeAxisScale() const { return demos::NamedControl<fw::DesktopPopupMenu>(*this, "pmTimeAxisScale"); }
fw::DesktopTextField* wndTimeline::fldTimeAxisStep() const { return demos::NamedControl<fw::DesktopTextField>(*this, "fldTimeAxisStep"); }
fw::DesktopCheckBox* wndTimeline::chkOverrideItemEdit() const {
  return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkOverrideItemEdit");
}
fw::DesktopCheckBox* wndTimeline::chkCanAddItem() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkCanAddItem"); }
fw::DesktopCheckBox* wndTimeline::chkCanRemItem() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkCanRemItem"); }
fw::DesktopCheckBox* wndTimeline::chkCanChangeItemGroup() const {
  return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkCanChangeItemGroup");
}
fw::DesktopCheckBox* wndTimeline::chkCanChangeItemTime() const {
  return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkCanChangeItemTime");
}
fw::DesktopCheckBox* wndTimeline::chkCanOrderGroups() const {
  return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkCanOrderGroups");
}
fw::DesktopCheckBox* wndTimeline::chkCanRemoveGroups() const {
  return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkCanRemoveGroups");
}
fw::DesktopCheckBox* wndTimeline::chkCanMove() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkCanMove"); }
fw::DesktopCheckBox* wndTimeline::chkCanSelect() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkCanSelect"); }
fw::DesktopCheckBox* wndTimeline::chkCanMultiselect() const {
  return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkCanMultiselect");
}
fw::DesktopCheckBox* wndTimeline::chkCanMultiselectGroup() const {
  return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkCanMultiselectGroup");
}
fw::DesktopCheckBox* wndTimeline::chkCanZoom() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkCanZoom"); }
fw::DesktopCheckBox* wndTimeline::chkCanZoomMouse() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkCanZoomMouse"); }

void wndTimeline::onDemoOpening() {
  // The base class finishes its own opening before the timeline is filled.
  windowProductDemo::onDemoOpening();
  windowOpened_ = true;
  // If the timeline opened earlier, its Opening handler found windowOpened_ still false and only
  // set its flag, so the filling is started here. Otherwise nothing happens yet and that handler
  // starts it later.
  if (timelineOpened_) kwtDemoOpening();
}

void wndTimeline::CreateControls() {
  // Must run first, because it adds the tab panel on which the make functions place their
  // controls. The steps don't end at page borders: the box for RollingMode closes this one and its
  // caption opens the next.
  createControls0();
  createControls1();
  createControls2();
}

// Every settings control gets its design values before its handler, so no
// handler runs for a design value and building writes no timeline property.

void wndTimeline::makeLabel(int index, const char* text, int top, int panel, int tabIndex) {
  // The word class is needed here: the member function propertyLabel hides the nested class of the
  // same name, so the bare name would mean the function.
  auto* label = new class propertyLabel(index);
  designCaption(*label, QString::fromLatin1(text), top);
  label->TabIndex(tabIndex);
  TabPanel1()->AddControlToPanel(panel - 1, label);
  // Joining the set is what makes the index count as taken, so a caption added at run time gets
  // another one.
  propertyLabels_.Add(label);
}

fw::DesktopPopupMenu* wndTimeline::makeMenu(const char* name, const QStringList& choices, int top, int panel,
                                            int tabIndex) {
  // The menu is returned so that the caller can attach its handler after the rows and the first
  // selection are in place.
  auto* menu = fw::Place(new fw::DesktopPopupMenu, QString::fromLatin1(name), kControlLeft, top, 142, 20,
                         Locks::Left | Locks::Top);
  for (const QString& row : choices) menu->AddRow(row);
  // Row 0 is the starting choice of every menu, so the first text in a caller's list is also its
  // design value.
  menu->SelectedRowIndex(0);
  menu->TabIndex(tabIndex);
  TabPanel1()->AddControlToPanel(panel - 1, menu);
  return menu;
}

fw::DesktopTextField* wndTimeline::makeField(const char* name, const char* text, int top, int panel, int tabIndex) {
  // A field is 22 high and a caption 20, so callers pass a top one less than the caption's to line
  // up their middles: 154 + 11 and 155 + 10 are both 165.
  auto* field = fw::Place(new fw::DesktopTextField, QString::fromLatin1(name), kControlLeft, top, 142, 22,
                          Locks::Left | Locks::Top);
  field->BackgroundColor(single(Color::RGB(255, 255, 255)));
  field->TextColor(single(Color::RGB(0, 0, 0)));
  field->HasBorder(true);
  field->Text(QString::fromLatin1(text));
  field->TabIndex(tabIndex);
  TabPanel1()->AddControlToPanel(panel - 1, field);
  return field;
}

fw::DesktopCheckBox* wndTimeline::makeBox(const char* name, int top, int panel, int tabIndex) {
  // Only the box itself is made, 22 wide and without text, as its caption is a separate label. No
  // value is set, so it starts clear whatever the timeline's property holds.
  auto* box = fw::Place(new fw::DesktopCheckBox, QString::fromLatin1(name), kControlLeft, top, 22, 20,
                        Locks::Left | Locks::Top);
  box->TabIndex(tabIndex);
  TabPanel1()->AddControlToPanel(panel - 1, box);
  return box;
}

void wndTimeline::createControls0() {
  // Locked on all sides, the timeline takes up the change when the window is resized. It ends at
  // 795 and 526, which leaves 12 to the panel at 807 and 12 to the log at 538.
  auto* kwt = fw::Place(new KestovaTimeline, QStringLiteral("kwtDemo"), 10, 11, 785, 515, Locks::All);
  AddControl(kwt);
  // The design's values where they differ from the timeline's own.
  kwt->CanMultiselect(false);
  kwt->CanOrderGroups(true);
  kwt->CanZoomMouse(true);
  // Set directly, because the style area below gets the same text before its handler is attached
  // and so doesn't pass it on.
  kwt->CustomStyling(DesignStyleSheet());
  // A major label names the larger unit around the steps of a scale: days stand under month and
  // year, hours under their day, seconds under their minute.
  kwt->FormatMajorDay(QStringLiteral("MMMM YYYY"));
  kwt->FormatMajorHour(QStringLiteral("ddd D MMMM"));
  kwt->FormatMajorMillisecond(QStringLiteral("HH:mm:ss"));
  kwt->FormatMajorMinute(QStringLiteral("ddd D MMMM"));
  kwt->FormatMajorMonth(QStringLiteral("YYYY"));
  kwt->FormatMajorSecond(QStringLiteral("D MMMM HH:mm"));
  kwt->FormatMajorWeek(QStringLiteral("MMMM YYYY"));
  kwt->FormatMajorWeekday(QStringLiteral("MMMM YYYY"));
  kwt->FormatMajorYear(QStringLiteral("YYY"));
  kwt->FormatMinorWeek(QStringLiteral("w"));
  kwt->TabIndex(0);
  // The page's own Edit actions; they answer not handled, so the menu item
  // goes on to its other handlers.
  kwt->AddEditMenuHandlers();
  // Counterpart of onDemoOpening. When the timeline opens before the window, this only sets the
  // flag; when the window is already open, it starts the filling itself.
  kwt->Opening = [this] {
    timelineOpened_ = true;
    if (windowOpened_) kwtDemoOpening();
  };
  // From here on the handlers only forward to member functions. They hold a plain pointer to the
  // window, so they must not run after the window is gone.
  kwt->AxisRightClick = [this](const KestovaTimeline::DateRef& d, int64_t x, int64_t y) {
    kwtDemoAxisRightClick(d, x, y);
  };
  kwt->BarMoved = [this](const KestovaTimeline::BarRef& b) { kwtDemoBarMoved(b); };
  kwt->GroupBackgroundRightClick = [this](const KestovaTimeline::GroupRef& g, const KestovaTimeline::DateRef& d,
                                          int64_t x, int64_t y) { kwtDemoGroupBackgroundRightClick(g, d, x, y); };
  kwt->GroupLabelRightClick = [this](const KestovaTimeline::GroupRef& g, int64_t x, int64_t y) {
    kwtDemoGroupLabelRightClick(g, x, y);
  };
  kwt->GroupsOrderChange = [this] { kwtDemoGroupsOrderChange(); };
  kwt->ItemAction = [this](const KestovaTimeline::ItemRef& i) { kwtDemoItemAction(i); };
  kwt->ItemMoved = [this](const KestovaTimeline::ItemRef& i) { kwtDemoItemMoved(i); };
  kwt->ItemRemoved = [this](const KestovaTimeline::ItemRef& i) { kwtDemoItemRemoved(i); };
  kwt->ItemRightClick = [this](const KestovaTimeline::ItemRef& i, int64_t x, int64_t y) {
    kwtDemoItemRightClick(i, x, y);
  };
  kwt->ItemSelectionChange = [this](const std::vector<KestovaTimeline::ItemRef>& items) {
    kwtDemoItemSelectionChange(items);
  };
  kwt->RightClick = [this](const KestovaTimeline::DateRef& d, int64_t x, int64_t y) { kwtDemoRightClick(d, x, y); };
  kwt->TimeAction = [this](const KestovaTimeline::DateRef& d, const KestovaTimeline::GroupRef& g) {
    kwtDemoTimeAction(d, g);
  };
  kwt->ViewChanged = [this] { kwtDemoViewChanged(); };

  // Without a lock at the top, the log keeps its height of 154 and moves with the bottom edge,
  // while its width follows the window.
  auto* log = fw::Place(new fw::DesktopListBox, QStringLiteral("lstEvents"), 10, 538, 785, 154,
                        Locks::Left | Locks::Right | Locks::Bottom);
  log->ColumnCount(2);
  log->HasHeader(false);
  // With the header hidden the line is the log's first row; logged rows go
  // above it.
  log->InitialValue(QStringLiteral("Event\tParameters"));
  log->HasBorder(true);
  log->HasVerticalScrollbar(true);
  log->HasHorizontalScrollbar(false);
  log->AllowAutoHideScrollbars(true);
  log->TabIndex(1);
  AddControl(log);

  // The titles must stay in the order of the page constants. Without a lock on the left, the panel
  // keeps its width and moves with the window's right edge.
  auto* panel = fw::Place(new fw::DesktopTabPanel(rows({"Appearance", "Behavior", "Editing", "Interaction"})),
                          QStringLiteral("TabPanel1"), 807, 11, 346, 681, Locks::Top | Locks::Right | Locks::Bottom);
  panel->TabIndex(2);
  AddControl(panel);

  using Alignments = KestovaTimeline::Alignments;
  makeLabel(0, kFirstCaption, kFirstCaptionTop, kAppearance, 0);
  // The row number is converted straight to the enumeration, so the rows must stand in the order
  // of its values: choosing "Left", row 2, writes Alignments(2).
  makeMenu("pmAlign", rows({"Default", "Center", "Left", "Right"}), 56, kAppearance, 1)->SelectionChanged =
      [this](const fw::Ref<fw::DesktopMenuItem>&) { kwtDemo()->Alignment(Alignments(pmAlign()->SelectedRowIndex())); };
  makeLabel(1, "DisplayLocale", 89, kAppearance, 2);
  // The position counts here, not the text: "nl" is row 6 and is written as SupportedLocales(6). A
  // locale inserted in the middle would shift every row after it, so the list and the enumeration
  // must change together.
  makeMenu("pmLocale", rows({"en", "en_US", "en_GB", "it",    "it_IT", "it_CH", "nl", "nl_NL", "nl_BE", "de",   "de_DE",
                             "fr", "fr_FR", "fr_CA", "fr_BE", "uk",    "uk_UA", "ru", "ru_RU", "pl",    "pl_PL"}),
           88, kAppearance, 3)
      ->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    kwtDemo()->DisplayLocale(KestovaTimeline::SupportedLocales(pmLocale()->SelectedRowIndex()));
  };
  makeLabel(2, "HeightMode", 122, kAppearance, 4);
  makeMenu("pmHeightMode", rows({"Auto", "Fixed", "FitItems"}), 121, kAppearance, 5)->SelectionChanged =
      [this](const fw::Ref<fw::DesktopMenuItem>&) {
        kwtDemo()->HeightMode(KestovaTimeline::HeightModes(pmHeightMode()->SelectedRowIndex()));
      };
  makeLabel(3, "MarginAxis", 155, kAppearance, 6);
  // The handler runs at each change of the text, not when the entry is finished. Typing 25 into an
  // empty field writes 2 and then 25, and emptying the field writes 0.
  makeField("fldMarginAxis", "20", 154, kAppearance, 7)->TextChanged = [this] {
    kwtDemo()->MarginAxis(TruncatedNumber(fldMarginAxis()->Text()));
  };
  makeLabel(4, "MarginItemHorizontal", 188, kAppearance, 8);
  makeField("fldMarginItemH", "10", 187, kAppearance, 9)->TextChanged = [this] {
    kwtDemo()->MarginItemHorizontal(TruncatedNumber(fldMarginItemH()->Text()));
  };
  makeLabel(5, "MarginItemVertical", 221, kAppearance, 10);
  makeField("fldMarginItemV", "10", 220, kAppearance, 11)->TextChanged = [this] {
    kwtDemo()->MarginItemVertical(TruncatedNumber(fldMarginItemV()->Text()));
  };
  makeLabel(6, "OrientationAxis", 254, kAppearance, 12);
  makeMenu("pmOrientationAxis", rows({"Bottom", "Top", "Both", "None"}), 253, kAppearance, 13)->SelectionChanged =
      [this](const fw::Ref<fw::DesktopMenuItem>&) {
        kwtDemo()->OrientationAxis(KestovaTimeline::AxisOrientations(pmOrientationAxis()->SelectedRowIndex()));
      };
  makeLabel(7, "OrientationItem", 286, kAppearance, 14);
  // Items have their own orientation type, apart from the axis, and only the first two choices of
  // the menu above.
  makeMenu("pmOrientationItem", rows({"Bottom", "Top"}), 285, kAppearance, 15)->SelectionChanged =
      [this](const fw::Ref<fw::DesktopMenuItem>&) {
        kwtDemo()->OrientationItem(KestovaTimeline::ItemOrientations(pmOrientationItem()->SelectedRowIndex()));
      };
  // In the check-box rows the box comes before its caption.
  makeBox("chkCurrentTime", 318, kAppearance, 16)->ValueChanged = [this] {
    kwtDemo()->ShowCurrentTime(chkCurrentTime()->Value());
  };
  makeLabel(8, "ShowCurrentTime", 318, kAppearance, 17);
  makeBox("chkHelpTags", 350, kAppearance, 18)->ValueChanged = [this] {
    kwtDemo()->ShowHelpTags(chkHelpTags()->Value());
  };
  makeLabel(9, "ShowHelpTags", 350, kAppearance, 19);
  makeBox("chkMajorLabels", 382, kAppearance, 20)->ValueChanged = [this] {
    kwtDemo()->ShowMajorLabels(chkMajorLabels()->Value());
  };
  makeLabel(10, "ShowMajorLabels", 382, kAppearance, 21);
  makeBox("chkMinorLabels", 414, kAppearance, 22)->ValueChanged = [this] {
    kwtDemo()->ShowMinorLabels(chkMinorLabels()->Value());
  };
  makeLabel(11, "ShowMinorLabels", 414, kAppearance, 23);
  makeLabel(12, "CustomStyling", 446, kAppearance, 24);
  // Made by hand because no make function builds a text area; the colours and border repeat those
  // of makeField. It uses the rest of the page, ending at 446 + 226 = 672 where the panel ends at
  // 692.
  auto* style = fw::Place(new fw::DesktopTextArea, QStringLiteral("txtCustomStyle"), kControlLeft, 446, 142, 226,
                          Locks::Left | Locks::Top);
  style->BackgroundColor(single(Color::RGB(255, 255, 255)));
  style->TextColor(single(Color::RGB(0, 0, 0)));
  style->HasBorder(true);
  style->AllowStyledText(true);
  style->AllowSpellChecking(true);
  style->Text(DesignStyleSheet());
  style->TabIndex(25);
  TabPanel1()->AddControlToPanel(kAppearance - 1, style);
  // Attached last, after the design text is in. From then on each edit sends the whole sheet to
  // the timeline, half-typed rules included.
  style->TextChanged = [this] { kwtDemo()->CustomStyling(txtCustomStyle()->Text()); };

  // Tab indexes start again at 0 on each page. This is the first control of the "Behavior" page.
  makeBox("chkRollingMode", 49, kBehavior, 0)->ValueChanged = [this] {
    kwtDemo()->RollingMode(chkRollingMode()->Value());
  };
}

void wndTimeline::createControls1() {
  // Caption of the box made at the end of createControls0, at the same top of 49. Caption indexes
  // run on across pages and build steps, so this one is 13.
  makeLabel(13, "RollingMode", 49, kBehavior, 1);
  makeLabel(14, "RollingModeOffset", 81, kBehavior, 2);
  makeField("fldRollingModeOffset", "50", 80, kBehavior, 3)->TextChanged = [this] {
    kwtDemo()->RollingModeOffset(TruncatedNumber(fldRollingModeOffset()->Text()));
  };
  makeLabel(15, "TimeAxisScale", 113, kBehavior, 4);
  // "None" is row 0, so the scales count from 1: choosing "Hour" writes TimeScales(6).
  makeMenu("pmTimeAxisScale", rows({"None", "Year", "Month", "Week", "Weekday", "Day", "Hour", "Minute", "Second"}),
           112, kBehavior, 5)
      ->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    kwtDemo()->TimeAxisScale(KestovaTimeline::TimeScales(pmTimeAxisScale()->SelectedRowIndex()));
  };
  makeLabel(16, "TimeAxisStep", 146, kBehavior, 6);
  // Fractions are cut off here too, so "1.5" writes a step of 1.
  makeField("fldTimeAxisStep", "1", 145, kBehavior, 7)->TextChanged = [this] {
    kwtDemo()->TimeAxisStep(TruncatedNumber(fldTimeAxisStep()->Text()));
  };

  // The permission boxes copy their value as it is, never inverted.
  const auto permission = [this](const char* name, int top, int panel, int tabIndex,
                                 void (KestovaTimeline::*setter)(bool)) {
    // The setter comes in as a pointer to a member function taking a bool, so one helper serves
    // all these rows and only the name, place and property differ.
    auto* box = makeBox(name, top, panel, tabIndex);
    // Box and setter are captured by value because the handler runs long after this function has
    // returned. Holding the box by pointer is enough, since the handler belongs to that same box.
    box->ValueChanged = [this, box, setter] { (kwtDemo()->*setter)(box->Value()); };
  };
  permission("chkOverrideItemEdit", 49, kEditing, 0, &KestovaTimeline::OverrideItemEdit);
  makeLabel(17, "OverrideItemEdit", 49, kEditing, 1);
  // Rows stand 32 apart, so the seventh box of this page is at 49 + 6 * 32 = 241.
  permission("chkCanAddItem", 81, kEditing, 2, &KestovaTimeline::CanAddItem);
  makeLabel(18, "CanAddItem", 81, kEditing, 3);
  // Box and property names differ in places: chkCanRemItem sets CanRemoveItem, and
  // chkCanRemoveGroups below sets CanRemoveGroup. The accessors use the box's name.
  permission("chkCanRemItem", 113, kEditing, 4, &KestovaTimeline::CanRemoveItem);
  makeLabel(19, "CanRemoveItem", 113, kEditing, 5);
  permission("chkCanChangeItemGroup", 145, kEditing, 6, &KestovaTimeline::CanChangeItemGroup);
  makeLabel(20, "CanChangeItemGroup", 145, kEditing, 7);
  permission("chkCanChangeItemTime", 177, kEditing, 8, &KestovaTimeline::CanChangeItemTime);
  makeLabel(21, "CanChangeItemTime", 177, kEditing, 9);
  // The design turned this property on while its box starts clear. The first click therefore
  // writes true again, and only the second one writes false.
  permission("chkCanOrderGroups", 209, kEditing, 10, &KestovaTimeline::CanOrderGroups);
  makeLabel(22, "CanOrderGroups", 209, kEditing, 11);
  permission("chkCanRemoveGroups", 241, kEditing, 12, &KestovaTimeline::CanRemoveGroup);
  makeLabel(23, "CanRemoveGroup", 241, kEditing, 13);
  // On this page the caption comes before its box in the tab order, here 0 and 1, the reverse of
  // the "Editing" page.
  makeLabel(24, "CanMove", 49, kInteraction, 0);
  permission("chkCanMove", 49, kInteraction, 1, &KestovaTimeline::CanMove);
  makeLabel(25, "CanSelect", 81, kInteraction, 2);
  permission("chkCanSelect", 81, kInteraction, 3, &KestovaTimeline::CanSelect);
  makeLabel(26, "CanMultiselect", 113, kInteraction, 4);
  // Here box and property agree from the start, as createControls0 set CanMultiselect to false;
  // the first click turns it on.
  permission("chkCanMultiselect", 113, kInteraction, 5, &KestovaTimeline::CanMultiselect);
  makeLabel(27, "CanMultiselectGroup", 145, kInteraction, 6);
  permission("chkCanMultiselectGroup", 145, kInteraction, 7, &KestovaTimeline::CanMultiselectGroup);
  // Its box follows as the first control of createControls2.
  makeLabel(28, "CanZoom", 177, kInteraction, 8);
}

void wndTimeline::createControls2() {
  // The last two boxes are wired by hand, because the permission helper is local to
  // createControls1. The effect is the same, except that these handlers find their box by name
  // instead of holding its pointer.
  auto* zoom = makeBox("chkCanZoom", 177, kInteraction, 9);
  zoom->ValueChanged = [this] { kwtDemo()->CanZoom(chkCanZoom()->Value()); };
  // The last caption built with the window. With 0 to 29 taken, the first caption added at run
  // time gets index 30.
  makeLabel(29, "CanZoomMouse", 209, kInteraction, 10);
  auto* zoomMouse = makeBox("chkCanZoomMouse", 209, kInteraction, 11);
  // CanZoomMouse was also turned on by the design, so this clear box needs two clicks before the
  // property becomes false.
  zoomMouse->ValueChanged = [this] { kwtDemo()->CanZoomMouse(chkCanZoomMouse()->Value()); };
}
