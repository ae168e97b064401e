/*
 * Pairs the name of a drawn control with a function that makes one and, for a control that can
 * hold much content, a function that overfills it. The table keeps the making and filling for
 * later: building it creates no control. entry() hides the concrete type behind
 * fw::DesktopUIControl, so a caller walks the table without knowing the classes: it calls make,
 * then fillHuge on that same control if fillHuge is set. The fillers draw on the same line count
 * and, for controls that take one long text, on the same text builder.
 */
#include "tests/support/drawn/DrawnControls.h"

#include "controls/accordion/KestovaAccordion.h"
#include "controls/actionbar/KestovaActionBar.h"
#include "controls/button/KestovaButton.h"
#include "controls/cards/KestovaAvatar.h"
#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaBadge.h"
#include "controls/cards/KestovaCard.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/colorpicker/KestovaColorPickerTabBar.h"
#include "controls/colorpicker/KestovaColorSpectrum.h"
#include "controls/colorpicker/KestovaColorWheel.h"
#include "controls/colorpicker/KestovaGradientSlider.h"
#include "controls/commandbar/KestovaCommandBar.h"
#include "controls/containers/KestovaPagePanel.h"
#include "controls/containers/KestovaScrollableArea.h"
#include "controls/containers/KestovaSplitView.h"
#include "controls/containers/KestovaWall.h"
#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "controls/diffviewer/KestovaProDiffViewer.h"
#include "controls/dropzone/KestovaDropzone.h"
#include "controls/fieldlabel/KestovaFieldLabel.h"
#include "controls/fieldlabel/KestovaFieldLabelContainer.h"
#include "controls/fontpicker/KestovaFontPicker.h"
#include "controls/gradientselector/KestovaGradientSelector.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/imagewell/KestovaImageWell.h"
#include "controls/layout/KestovaLayoutCanvas.h"
#include "controls/layout/KestovaResponsive.h"
#include "controls/link/KestovaLink.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaPopupMenu.h"
#include "controls/note/KestovaNote.h"
#include "controls/optionbox/KestovaOptionBox.h"
#include "controls/pagination/KestovaPagination.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/progress/KestovaProgress.h"
#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/radialprogress/KestovaRadialProgress.h"
#include "controls/radialprogress/KestovaSpinner.h"
#include "controls/rating/KestovaRating.h"
#include "controls/ribbon/KestovaRibbon.h"
#include "controls/ruler/KestovaRuler.h"
#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/searchfield/KestovaSearchCanvas.h"
#include "controls/searchfield/KestovaSearchField.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "controls/selectgroup/KestovaSelectGroup.h"
#include "controls/separator/KestovaSeparator.h"
#include "controls/signature/KestovaSignature.h"
#include "controls/slider/KestovaSlider.h"
#include "controls/slideshow/KestovaSlideshow.h"
#include "controls/splitter/KestovaSplitter.h"
#include "controls/statusbar/KestovaStatusBar.h"
#include "controls/stepbar/KestovaStepBar.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/switch/KestovaSwitch.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/textdisplay/KestovaFade.h"
#include "controls/textdisplay/KestovaHTMLLabel.h"
#include "controls/textfield/KestovaTextField.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "controls/treeview/KestovaTreeView.h"
#include "framework/ui/DesktopContainer.h"
#include "controls/tour/KestovaTourCard.h"

namespace kestova::test {

namespace {

// Enough lines to pass 32,767 pixels at scale factor 2 (about 15 points a line).
constexpr int kHugeCount = 3000;

QString hugeText(const QString& separator) {
  // The numbers make the lines differ from one another, so a line drawn at the wrong place can be
  // told from its neighbours.
  QStringList lines;
  for (int i = 0; i < kHugeCount; ++i) lines << QStringLiteral("Line %1").arg(i);
  return lines.join(separator);
}

// Makes the table's line for the control type T. The filler is written against T itself and
// wrapped here, so the table's lambdas need no casts of their own. T must derive from
// fw::DesktopUIControl and have a constructor that takes no arguments.
template <typename T>
DrawnControl entry(const char* name, std::function<void(T&)> fill = {}) {
  // A call of make gives a new control and keeps no pointer to it, so two calls share nothing and
  // the caller sees to its lifetime.
  DrawnControl c{name, [] { return new T; }, {}};
  // Wrapped only when there is a filler, so that fillHuge stays empty otherwise and a caller can
  // test it. A wrapper around an empty function would look set and throw std::bad_function_call
  // when called. The cast is unchecked: the control passed in must be one that this same entry
  // made.
  if (fill) c.fillHuge = [fill](fw::DesktopUIControl& control) { fill(static_cast<T&>(control)); };
  return c;
}

}  // namespace

// The table is built at the first call and kept until the program ends, so a caller that runs
// before main, during static initialisation, still finds it complete.
const std::vector<DrawnControl>& DrawnControls() {
  // The names are plain text literals, so the pointers in the table stay valid. A control whose
  // line has no second argument gets an empty fillHuge.
  static const std::vector<DrawnControl> all = {
      entry<KestovaAccordion>("Accordion",
                              [](KestovaAccordion& a) {
                                // Set before the first item goes in, so the 3,000 additions run
                                // with animation off.
                                a.Animated(false);
                                for (int i = 0; i < kHugeCount; ++i)
                                  a.AddItem(fw::New<KestovaAccordionItem>(QStringLiteral("Item %1").arg(i),
                                                                          new fw::DesktopContainer));
                              }),
      entry<KestovaActionBar>("ActionBar"),
      entry<KestovaAvatar>("Avatar"),
      entry<KestovaAvatarGroup>("AvatarGroup"),
      entry<KestovaBadge>("Badge"),
      entry<KestovaButton>("Button"),
      entry<KestovaCard>("Card"),
      entry<KestovaColorPicker>("ColorPicker"),
      entry<KestovaColorPickerTabBar>("ColorPickerTabBar"),
      entry<KestovaColorSpectrum>("ColorSpectrum"),
      entry<KestovaColorWheel>("ColorWheel"),
      entry<KestovaCommandBar>("CommandBar"),
      entry<KestovaDateTimePicker>("DateTimePicker"),
      entry<KestovaProDiffViewer>("DiffViewer", [](KestovaProDiffViewer& v) { v.TextBase(hugeText(QStringLiteral("\n"))); }),
      entry<KestovaDrillMenu>("DrillMenu",
                              [](KestovaDrillMenu& m) {
                                // One item a turn, "Item 0" to "Item 2999"; the height comes from
                                // the number of items, not from a long text.
                                for (int i = 0; i < kHugeCount; ++i)
                                  m.AddItem(fw::New<KestovaDrillMenuItem>(QStringLiteral("Item %1").arg(i), nullptr, 0));
                              }),
      entry<KestovaDropzone>("Dropzone"),
      entry<KestovaFadeLabel>("FadeLabel"),
      entry<KestovaFadePanel>("FadePanel"),
      entry<KestovaFieldLabel>("FieldLabel"),
      entry<KestovaFieldLabelContainer>("FieldLabelContainer"),
      entry<KestovaFontPicker>("FontPicker"),
      entry<KestovaGradientSelector>("GradientSelector"),
      entry<KestovaGradientSlider>("GradientSlider"),
      entry<KestovaGrid>("Grid",
                         [](KestovaGrid& g) {
                           // The column's first text, "a", is also the key under which the rows
                           // below store their value. The two must change together, or the rows
                           // have no value for this column.
                           g.AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("a"), QStringLiteral("A"),
                                                                  QStringLiteral("100")));
                           // The rows are gathered first and handed over in one AddRows, instead
                           // of 3,000 separate additions to the grid.
                           std::vector<KestovaGrid::RowRef> rows;
                           for (int i = 0; i < kHugeCount; ++i) {
                             // The row goes into the vector before its value is set; back() on the
                             // next line then reaches this very row.
                             rows.push_back(fw::New<KestovaGridRow>());
                             rows.back()->Value(QStringLiteral("a"), QStringLiteral("Row %1").arg(i));
                           }
                           // Comes last because the rows already carry their values here, so the
                           // grid takes them over complete.
                           g.AddRows(rows);
                         }),
      entry<KestovaHTMLLabel>("HTMLLabel",
                              [](KestovaHTMLLabel& l) { l.Text(hugeText(QStringLiteral("<br>"))); }),
      entry<KestovaImageWell>("ImageWell"),
      entry<KestovaLayoutCanvas>("LayoutCanvas"),
      entry<KestovaLink>("Link"),
      entry<KestovaListbox>("Listbox",
                            [](KestovaListbox& l) {
                              // Rows of one line of text each, added directly; this list takes the
                              // text itself, without a row object.
                              for (int i = 0; i < kHugeCount; ++i) l.AddRow(QStringLiteral("Row %1").arg(i));
                            }),
      entry<KestovaNote>("Note", [](KestovaNote& n) { n.Content(hugeText(QStringLiteral("\n"))); }),
      entry<KestovaOptionBox>("OptionBox"),
      entry<KestovaPagePanel>("PagePanel"),
      entry<KestovaPagination>("Pagination"),
      entry<KestovaPanelSelector>("PanelSelector"),
      entry<KestovaPopupMenu>("PopupMenu"),
      entry<KestovaProgress>("Progress"),
      entry<KestovaPropertyList>("PropertyList",
                                 [](KestovaPropertyList& l) {
                                   // The section is created with the list as an argument, and its
                                   // rows are added to the section afterwards, not to the list.
                                   auto section = PropertyListHeader::Create(QStringLiteral("Section"), &l, true);
                                   // The third value walks through the row types 0 to 15 and
                                   // starts again: row 15 gets type 15, row 16 type 0, and the
                                   // last row, 2999, type 7. So the long list also mixes the kinds
                                   // of rows. The cast is unchecked, so the divisor has to fit the
                                   // number of types there are.
                                   for (int i = 0; i < kHugeCount; ++i)
                                     section->Children.push_back(fw::New<PropertyListChild>(
                                         QStringLiteral("Row %1").arg(i), QStringLiteral("%1").arg(i),
                                         PropertyListChild::Types(i % 16), true));
                                   // The rows went straight into the section's Children, with no
                                   // call on the list, so it is reloaded once after the last of
                                   // them.
                                   l.Reload();
                                 }),
      entry<KestovaRadialProgress>("RadialProgress"),
      entry<KestovaRating>("Rating"),
      entry<KestovaResponsive>("Responsive"),
      entry<KestovaRibbon>("Ribbon",
                           [](KestovaRibbon& r) {
                             // A tenth of the count, 300 tabs, since tabs in a row add up by
                             // width, not by line height. They pass 32,767 pixels at scale factor
                             // 2 once a tab takes about 55 points on average: 300 × 55 × 2 =
                             // 33,000.
                             for (int i = 0; i < kHugeCount / 10; ++i)
                               r.AddTab(fw::New<KestovaRibbonTab>(QStringLiteral("Tab %1").arg(i)));
                           }),
      entry<KestovaRuler>("Ruler"),
      entry<KestovaVuvOzodorav>("SchedulingCalendar"),
      entry<KestovaScrollableArea>("ScrollableArea"),
      entry<KestovaSearchCanvas>("SearchCanvas"),
      entry<KestovaSearchField>("SearchField"),
      entry<KestovaSegButton>("SegButton"),
      entry<KestovaSelectGroup>("SelectGroup",
                                [](KestovaSelectGroup& g) {
                                  // One choice a turn, so the group grows with their number.
                                  for (int i = 0; i < kHugeCount; ++i)
                                    g.Add(fw::New<KestovaSelectGroupItem>(QStringLiteral("Choice %1").arg(i)));
                                }),
      entry<KestovaSeparator>("Separator"),
      entry<KestovaSignature>("Signature"),
      entry<KestovaSlider>("Slider"),
      entry<KestovaSlideshow>("Slideshow"),
      entry<KestovaSpinner>("Spinner"),
      entry<KestovaSplitView>("SplitView"),
      entry<KestovaSplitter>("Splitter"),
      entry<KestovaStatusBar>("StatusBar"),
      entry<KestovaStepBar>("StepBar"),
      entry<KestovaSwitch>("Switch"),
      entry<KestovaTabBar>("TabBar",
                           [](KestovaTabBar& b) {
                             // A strip past 32,767 pixels at scale 2 (tabs ask the
                             // renderer anew at every paint, so no more than that).
                             for (int i = 0; i < kHugeCount / 10; ++i)
                               b.Add(fw::New<KestovaTabBarItem>(QStringLiteral("Tab %1").arg(i), nullptr));
                           }),
      entry<KestovaTagField>("TagField",
                             [](KestovaTagField& t) {
                               // Add gets false as its last argument for each tag, and a single
                               // Refresh follows the loop; the two belong together.
                               for (int i = 0; i < kHugeCount; ++i)
                                 t.Add(fw::New<KestovaTagFieldItem>(QStringLiteral("Tag %1").arg(i), false), false);
                               // Must stay after the loop, so that it takes in the last tag too.
                               t.Refresh();
                             }),
      entry<KestovaTaskList>("TaskList",
                             [](KestovaTaskList& l) {
                               // A single item is enough here: its second text holds the 3,000
                               // lines, so this tests one very tall item where the other lists
                               // test many short ones.
                               l.AddItem(fw::New<KestovaTaskListItem>(QStringLiteral("Title"),
                                                                      hugeText(QStringLiteral("\n")), true, false));
                             }),
      entry<KestovaTextField>("TextField"),
      entry<KestovaThumbList>("ThumbList",
                              [](KestovaThumbList& l) {
                                // Gathered first and added in one call, like the grid's rows.
                                std::vector<fw::Ref<KestovaThumbListItem>> items;
                                // The pictures are null references, so the items differ by their
                                // text alone and no image data is made 3,000 times over.
                                for (int i = 0; i < kHugeCount; ++i)
                                  items.push_back(fw::New<KestovaThumbListItem>(fw::Ref<fw::Picture>(),
                                                                                QStringLiteral("Item %1").arg(i)));
                                // The list sees the items for the first time here, complete and in
                                // order.
                                l.AddItems(items);
                              }),
      entry<KestovaTourCard>("TourCard"),
      entry<KestovaTreeView>("TreeView",
                             [](KestovaTreeView& t) {
                               // The nodes all go to the tree itself and none under another, so
                               // the height does not depend on what is expanded.
                               for (int i = 0; i < kHugeCount; ++i)
                                 t.AddNode(fw::New<KestovaTreeViewNode>(QStringLiteral("Node %1").arg(i), false, nullptr,
                                                                        fw::Variant(), false, false, true, 0, false,
                                                                        false, false));
                               // One column across the tree, so the rows draw.
                               t.ColumnCount(1);
                             }),
      entry<KestovaWall>("Wall"),
  };
  // A reference to the static table, not a copy; callers can keep it or pointers into it, as the
  // table is const and does not change.
  return all;
}

}  // namespace kestova::test
