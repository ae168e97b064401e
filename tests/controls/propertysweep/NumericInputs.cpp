/*
 * Describes the toolkit's controls as data for a sweep of numeric arguments. Each entry holds a
 * name, a factory that makes a filled control, the properties and calls that take a number, and
 * sometimes hit tests at a point. The macros turn a member name or a call into such a description
 * and read the control's class from a local alias C, so each block sets C before using them.
 * Building the lists creates no control: the prepare functions run later, when a factory is
 * called. Two accessors build one list each on first use and return the same one afterwards.
 */
#include "tests/controls/propertysweep/NumericInputs.h"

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
#include "controls/panelselector/KestovaPanelSelectorItem.h"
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
#include "controls/switch/KestovaSwitch.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/textdisplay/KestovaFade.h"
#include "controls/textdisplay/KestovaHTMLLabel.h"
#include "controls/textfield/KestovaTextField.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "controls/tour/KestovaTourCard.h"
#include "controls/treeview/KestovaTreeView.h"
#include "framework/core/Color.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopOval.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopRadioButton.h"
#include "framework/ui/DesktopRectangle.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Line.h"
#include "framework/values/DateTime.h"

#include <iterator>
#include <memory>

namespace kestova::test {

namespace {

// Inside a control's block, where C names the control's class: NUMBER(Name)
// is the property Name (NUMBER_AS(type, Name) where a setter of an
// enumeration shares the name); CALL(type, expression) an operation and
// ASK(type, expression) a query on the control c, with v the value given;
// HIT(expression) a hit test on c at the point (x, y).
#define NUMBER(Name) Property<C>(#Name, &C::Name, &C::Name)
// C::Name stands for an overloaded getter and setter. Naming V tells the compiler which setter
// overload to take, where a numeric one and one for an enumeration would otherwise both be
// candidates.
#define NUMBER_AS(V, Name) Property<C, V>(#Name, &C::Name, &C::Name)
// Variadic because the expression contains commas of its own. The text is pasted after "c.", so it
// has to start with a member of C, and it also becomes the label. For example, CALL(int64_t,
// RemoveItem(v)) gives the label "RemoveItem(v)" and a lambda that runs c.RemoveItem(v). The
// lambda captures nothing: it can use c, v and names at namespace scope such as text and picture.
// Objects built inside the expression are made anew on each run.
#define CALL(V, ...) Call<C, V>(NumericInput::Kinds::Operation, #__VA_ARGS__, [](C& c, V v) { c.__VA_ARGS__; })
// Differs from CALL in the kind it records and in dropping the result; the cast to void keeps the
// compiler quiet about a value that is not used. V should match the parameter: a double for a
// coordinate such as ButtonIndexFromX, an integer for an index.
#define ASK(V, ...) Call<C, V>(NumericInput::Kinds::Query, #__VA_ARGS__, [](C& c, V v) { (void)c.__VA_ARGS__; })
// Expands to a braced HitTest, so it can stand directly in an initialiser list. The static_cast
// does no check at run time: the control passed in has to be a C, which holds as long as the test
// stays with the entry whose factory makes that class. The casts of x and y to void are there
// because many expressions use one coordinate, such as GetItemFromY(y).
#define HIT(...)                                                            \
  HitTest {                                                                 \
    #__VA_ARGS__, [](fw::DesktopUIControl& control, double x, double y) {   \
      C& c = static_cast<C&>(control);                                      \
      (void)x;                                                              \
      (void)y;                                                              \
      (void)c.__VA_ARGS__;                                                  \
    }                                                                       \
  }

// How many items a control with items is given: enough for a first, a
// middle and a last one, and a scroll.
constexpr int kItems = 5;

// Returns a new picture on each call, so items built in a loop do not share one. The colour has to
// be set before the fill, which draws with the current one. Callers that want a picture that is
// not square pass a size, such as 40 x 30.
fw::Ref<fw::Picture> picture(int width = 16, int height = 16) {
  auto p = fw::New<fw::Picture>(width, height);
  p->Graphics().DrawingColor(fw::Color::RGB(40, 90, 160));
  p->Graphics().FillRectangle(0, 0, width, height);
  return p;
}

// The prepared items of the controls with kItems entries read "Item 0" to "Item 4". The inserted
// ones use text(9), "Item 9", so a new item can be told from those that were there before.
QString text(int i) { return QStringLiteral("Item %1").arg(i); }

// A fresh control of the kind, given its items by prepare.
template <typename T>
SweptControl control(const char* name, std::function<void(T&)> prepare, std::vector<NumericInput> inputs,
                     std::vector<HitTest> hitTests = {}) {
  // The closure keeps its own copy of prepare, so the factory can be called many times and gives a
  // separate control each time. The control is allocated with new and returned as a raw pointer
  // that nothing here keeps, so its lifetime is up to the caller. The inputs and hit tests are
  // moved, as they were taken by value.
  return {name,
          [prepare] {
            T* c = new T;
            // Entries that pass {} have an empty function here; calling it would throw
            // std::bad_function_call. Otherwise prepare runs directly after the constructor,
            // before the caller has had a chance to place or show the control.
            if (prepare) prepare(*c);
            return c;
          },
          std::move(inputs), std::move(hitTests)};
}

// Each block is a scope of its own so that the alias C can be declared again for the next control.
// The type given to control<C> and the alias the macros read have to agree, which is why both come
// from the same line. Adding a control means adding a block here, with its header among the
// includes.
std::vector<SweptControl> all() {
  std::vector<SweptControl> list;
  {
    using C = KestovaAccordion;
    // InsertItem builds its item and container within the lambda, so each value of v inserts a
    // fresh pair. GetItemFromY appears twice: as a query given a swept number, and as a hit test
    // given the y of a point.
    list.push_back(control<C>(
        "Accordion",
        [](C& a) {
          // Set before the first AddItem so that the setting is in force while the items go in.
          // AnimationTime is still swept as a number.
          a.Animated(false);
          for (int i = 0; i < kItems; ++i) a.AddItem(fw::New<KestovaAccordionItem>(text(i), new fw::DesktopContainer));
        },
        {NUMBER(AnimationTime), NUMBER(HeaderHeight), NUMBER(ScrollMax), NUMBER(ScrollPosition), NUMBER(TextSize),
         CALL(int64_t, InsertItem(v, fw::New<KestovaAccordionItem>(text(9), new fw::DesktopContainer))),
         ASK(int64_t, Item(v)), CALL(int64_t, RemoveItem(v)), ASK(double, GetItemFromY(v))},
        {HIT(GetItemFromY(y))}));
  }
  {
    using C = KestovaActionBar;
    // Indexes are swept as int64_t and x positions as double. ButtonIndexFromX and InHandleZone
    // take a position, so they are queries and hit tests alike, while ButtonBounds takes an index
    // and is a query alone.
    list.push_back(control<C>(
        "ActionBar",
        [](C& b) {
          for (int i = 0; i < kItems; ++i) b.AddButton(picture());
        },
        {NUMBER(HandlePosition), NUMBER(MinimumLeft), NUMBER(MinimumRight), NUMBER(Style), ASK(int64_t, GetButton(v)),
         CALL(int64_t, RemoveButton(v)), CALL(int64_t, InsertButton(v, picture())),
         ASK(double, ButtonIndexFromX(v)), ASK(int64_t, ButtonBounds(v)), ASK(double, InHandleZone(v))},
        {HIT(ButtonIndexFromX(x)), HIT(InHandleZone(x))}));
  }
  {
    using C = KestovaAvatar;
    // With an empty prepare the factory hands over the control just as its constructor left it.
    // Entries do this where the swept members need no items or text to work on.
    list.push_back(control<C>("Avatar", {}, {NUMBER(BorderRadius), NUMBER(BorderWidth)}));
  }
  {
    using C = KestovaAvatarGroup;
    list.push_back(control<C>(
        "AvatarGroup",
        [](C& g) {
          for (int i = 0; i < kItems; ++i) g.Add(fw::New<KestovaAvatarGroupItem>(text(i)));
        },
        {ASK(int64_t, Item(v)), CALL(int64_t, RemoveAt(v))}));
  }
  {
    using C = KestovaBadge;
    list.push_back(control<C>("Badge", {}, {NUMBER(BorderRadius), NUMBER(TextPadding)}));
  }
  {
    using C = KestovaButton;
    list.push_back(control<C>("Button", {}, {NUMBER(FontSize), NUMBER(IconPosition), CALL(int64_t, Push(v)),
                                             ASK(int64_t, StyleName(v))}));
  }
  {
    using C = KestovaCard;
    list.push_back(control<C>("Card", {},
                              {NUMBER(ButtonBorderRadius), NUMBER(ButtonFontSize), NUMBER(ContentFontSize),
                               NUMBER(CornerRadius), NUMBER(HeaderFontSize), NUMBER(SubheaderFontSize),
                               NUMBER(TitleFontSize)}));
  }
  {
    using C = KestovaColorPicker;
    list.push_back(control<C>("ColorPicker", {}, {NUMBER(Brightness)}));
  }
  // These entries have neither inputs nor hit tests, yet they still give a name and a factory, so
  // the list holds these classes too. The class is named in the template argument directly, as no
  // macro needs the alias C.
  list.push_back(control<KestovaColorPickerTabBar>("ColorPickerTabBar", {}, {}));
  list.push_back(control<KestovaColorSpectrum>("ColorSpectrum", {}, {}));
  list.push_back(control<KestovaColorWheel>("ColorWheel", {}, {}));
  {
    using C = KestovaCommandBar;
    // ItemFromXY is swept one coordinate at a time with the other held at 5, so an odd result can
    // be traced to one argument. The hit test then varies both together.
    list.push_back(control<C>(
        "CommandBar",
        [](C& b) {
          for (int i = 0; i < kItems; ++i) b.Add(fw::New<KestovaCommandBarButton>(picture(), text(i), nullptr));
        },
        {CALL(int64_t, AddAt(v, fw::New<KestovaCommandBarButton>(picture(), text(9), nullptr))),
         CALL(int64_t, Remove(v)), ASK(int64_t, Item(v)), ASK(double, ItemFromXY(v, 5)),
         ASK(double, ItemFromXY(5, v)), ASK(int64_t, ItemBounds(v))},
        {HIT(ItemFromXY(x, y))}));
  }
  {
    using C = KestovaDateTimePicker;
    // SetTime has two numeric arguments and gets one entry for each: v with 0 as the second, then
    // 12 with v as the second. The fixed value stays the same, so only the swept argument changes
    // between runs.
    list.push_back(control<C>("DateTimePicker", {},
                              {NUMBER(BorderSize), NUMBER(DaysFontSize), NUMBER(HeaderCornerRadius),
                               NUMBER(HeaderFontSize), NUMBER(TimeTextSize), CALL(int64_t, SetTime(v, 0)),
                               CALL(int64_t, SetTime(12, v))}));
  }
  {
    using C = KestovaProDiffViewer;
    // ScrollTo and SelectLine are listed once for each value of their flag. The label holds the
    // whole expression, so "ScrollTo(v, false)" and "ScrollTo(v, true)" stay distinct in a report.
    list.push_back(control<C>(
        "DiffViewer",
        [](C& d) {
          // Both texts have six lines and differ in the second ("two" against "2") and the sixth
          // ("six" against "seven"). Three equal lines lie between the two changes, so
          // ChangeContextLines and ToggleHunkAt have more than one difference to work with.
          d.TextBase(QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix"));
          d.TextCompare(QStringLiteral("one\n2\nthree\nfour\nfive\nseven"));
        },
        {CALL(int64_t, ChangeContextLines(v)), CALL(int64_t, ScrollTo(v, false)), CALL(int64_t, ScrollTo(v, true)),
         CALL(int64_t, SelectLine(v, false)), CALL(int64_t, SelectLine(v, true)), ASK(double, LineIndexAtY(v)),
         CALL(int64_t, ToggleHunkAt(v))},
        {HIT(LineIndexAtY(y)), HitTest{"diffRangeFromPoint(x, y, position)", [](fw::DesktopUIControl& c, double x, double y) {
           // Written out by hand because the call needs a variable for its third argument, and HIT
           // pastes its expression after "c." with no place for a declaration. Here c is the base
           // class, so the cast to C is made at the call.
           int64_t position = 0;
           (void)static_cast<C&>(c).diffRangeFromPoint(x, y, position);
         }}}));
  }
  {
    using C = KestovaDrillMenu;
    // RowBounds is swept as size_t, unlike the other index calls here, which use int64_t. With an
    // unsigned type v cannot be negative when it reaches the lambda.
    list.push_back(control<C>(
        "DrillMenu",
        [](C& m) {
          for (int i = 0; i < kItems; ++i) m.AddItem(fw::New<KestovaDrillMenuItem>(text(i), nullptr, i));
        },
        {NUMBER(BackItemTextSize), NUMBER(BackItemTextSizeHover), NUMBER(BorderRadius), NUMBER(TextSize),
         NUMBER(TextSizeHover), NUMBER(TextSizeSelected), NUMBER(RowHeight), NUMBER(AnimDirection),
         ASK(int64_t, Item(v)), CALL(int64_t, InsertItem(v, fw::New<KestovaDrillMenuItem>(text(9), nullptr, 0))),
         CALL(int64_t, RemoveItem(v)), ASK(size_t, RowBounds(v))},
        {HIT(itemFromXY(x, y))}));
  }
  {
    using C = KestovaDropzone;
    // This control's indexes are swept as int. The fixed path in the swept AddFile differs from
    // the prepared ones, "/sweep/0.txt" to "/sweep/4.txt", so an added entry can be recognised.
    list.push_back(control<C>(
        "Dropzone",
        [](C& z) {
          for (int i = 0; i < kItems; ++i) z.AddFile(fw::New<fw::FolderItem>(QStringLiteral("/sweep/%1.txt").arg(i)), -1);
        },
        {NUMBER(TextSize), CALL(int, AddFile(fw::New<fw::FolderItem>(QStringLiteral("/sweep/added.txt")), v)),
         ASK(int, File(v)), CALL(int, RemoveFile(v))}));
  }
  // The class is given as a template argument, so the alias for the macros is declared inside a
  // lambda that is called on the spot and returns the inputs. The prepare function is a separate
  // lambda and does not see that alias, so it spells out the class.
  list.push_back(control<KestovaFadeLabel>(
      "FadeLabel",
      [](KestovaFadeLabel& l) {
        l.Text(QStringLiteral("Fade"));
        // The red part takes the values 0, 80 and 160, which gives three different colours. The
        // cast to uint8_t loses nothing for these; from i = 4 on the product, 320, would no longer
        // fit and would wrap to 64.
        for (int i = 0; i < 3; ++i) l.AddColor(fw::Color::RGB(uint8_t(80 * i), 100, 200));
      },
      [] {
        using C = KestovaFadeLabel;
        return std::vector<NumericInput>{NUMBER(Alignment), NUMBER(TextSize), NUMBER(Transparency),
                                         CALL(int64_t, RemoveColor(v))};
      }()));
  // Built in the same way as the label above: three colours, so that RemoveColor has a first, a
  // middle and a last one to take away.
  list.push_back(control<KestovaFadePanel>(
      "FadePanel",
      [](KestovaFadePanel& p) {
        for (int i = 0; i < 3; ++i) p.AddColor(fw::Color::RGB(uint8_t(80 * i), 100, 200));
      },
      [] {
        using C = KestovaFadePanel;
        return std::vector<NumericInput>{NUMBER(Rotation), CALL(int64_t, RemoveColor(v))};
      }()));
  {
    using C = KestovaFieldLabel;
    list.push_back(control<C>("FieldLabel", {},
                              {NUMBER(AutoCompleteMode), NUMBER(BorderRadius), NUMBER(FieldTextSize),
                               NUMBER(LabelTextSize), NUMBER(LabelWidth)}));
  }
  {
    using C = KestovaFieldLabelContainer;
    list.push_back(control<C>("FieldLabelContainer", {},
                              {NUMBER(BorderRadius), NUMBER(FieldTextSize), NUMBER(LabelTextSize),
                               NUMBER(LabelWidth)}));
  }
  {
    using C = KestovaFontPicker;
    list.push_back(control<C>("FontPicker", {}, {NUMBER(MaxRecents), NUMBER(RowHeight), ASK(int, Item(v))}));
  }
  {
    using C = KestovaGradientSelector;
    // Each numeric position of an overload gets an entry of its own, with the other positions held
    // fixed. UpdateValue alone has five: the index in its three forms, (v, colour), (v, colour,
    // 40) and (v, 60), and then the number with index 0, (0, colour, v) and (0, v). The number and
    // type of the arguments choose the overload, so changing a constant's type here could sweep
    // another one.
    list.push_back(control<C>(
        "GradientSelector", {},
        {NUMBER(Angle), CALL(int64_t, AddValue(fw::Color::RGB(200, 0, 0), v, 100)),
         CALL(int64_t, AddValue(fw::Color::RGB(200, 0, 0), 50, v)), CALL(int64_t, DeleteValue(v)),
         ASK(int64_t, FindMarker(fw::Color::RGB(200, 0, 0), v)),
         CALL(int64_t, InsertValue(v, fw::Color::RGB(0, 200, 0), 30)),
         CALL(int64_t, InsertValue(0, fw::Color::RGB(0, 200, 0), v)),
         CALL(int64_t, UpdateValue(v, fw::Color::RGB(0, 0, 200))),
         CALL(int64_t, UpdateValue(v, fw::Color::RGB(0, 0, 200), 40)),
         CALL(int64_t, UpdateValue(0, fw::Color::RGB(0, 0, 200), v)), CALL(int64_t, UpdateValue(v, 60)),
         CALL(int64_t, UpdateValue(0, v))}));
  }
  list.push_back(control<KestovaGradientSlider>("GradientSlider", {}, [] {
    using C = KestovaGradientSlider;
    return std::vector<NumericInput>{NUMBER(Value)};
  }()));
  {
    using C = KestovaGrid;
    // ScrollTo is swept on each argument alone and then on both with the same v, as the two axes
    // may limit each other. MoveRow puts v in the first and then the second place, with row 1 as
    // the other end. CursorIndex and the two scroll positions are properties, so they go through
    // NUMBER, while row and column indexes go through the calls.
    list.push_back(control<C>(
        "Grid",
        [](C& g) {
          g.HasScrollbars(true);
          // The columns go in before the rows, which store their values under the column names.
          // The two widths are given as strings, "100" and "*", so a fixed number and the star
          // form are both present; the column inserted by the sweep gives its width as the integer
          // 50.
          g.AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("100")));
          g.AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("*")));
          std::vector<KestovaGrid::RowRef> rows;
          // Forty rows instead of kItems, so that there is much more to scroll and to select:
          // indexes 0 to 39 exist and 40 is the first past the end.
          for (int i = 0; i < 40; ++i) {
            rows.push_back(fw::New<KestovaGridRow>());
            // rows.back() is the row made on the line before. Column "b" gets no value, so the
            // grid also has cells without one.
            rows.back()->Value(QStringLiteral("a"), text(i));
          }
          // The rows are collected first and handed over in one call, so the grid takes them in as
          // a block instead of one by one.
          g.AddRows(rows);
        },
        {NUMBER(HeaderDividerLineSize), NUMBER(HeaderHeight), NUMBER(HeaderTextSize), NUMBER(RowDividerLineSize),
         NUMBER(RowHeight), NUMBER(RowTextSize), NUMBER(CursorIndex), NUMBER(MinimumColumnWidth),
         NUMBER(ScrollPositionX), NUMBER(ScrollPositionY), ASK(int64_t, Column(v)),
         CALL(int64_t, InsertColumn(v, fw::New<KestovaGridColumn>(QStringLiteral("c"), QStringLiteral("C"), 50))),
         CALL(int64_t, RemoveColumn(v)), ASK(int64_t, GetColumnLeft(v)), ASK(int64_t, GetColumnWidth(v)),
         CALL(int64_t, InsertRow(v, fw::New<KestovaGridRow>())), CALL(int64_t, MoveRow(v, 1)),
         CALL(int64_t, MoveRow(1, v)), CALL(int64_t, RemoveRow(v)), ASK(int64_t, GetRow(v)),
         ASK(int64_t, GetRowTop(v)), ASK(int64_t, RowTag(v)), CALL(int64_t, RowTag(v, fw::Variant(1))),
         CALL(int64_t, ScrollTo(v, 0)), CALL(int64_t, ScrollTo(0, v)), CALL(int64_t, ScrollTo(v, v)),
         CALL(int64_t, ScrollIntoView(v)), CALL(int64_t, DeselectRow(v)), ASK(int64_t, IsRowSelected(v)),
         CALL(int64_t, SelectRow(v)), CALL(int64_t, InvalidateRow(v)), CALL(int64_t, EditCell(v, 0)),
         CALL(int64_t, EditCell(0, v))},
        {HIT(partAt(x, y))}));
  }
  {
    using C = KestovaHTMLLabel;
    // The text has a bold run, a link and a second line, so LinkFromXY can meet a link, plain text
    // or another line, depending on the point. The two GetHTMLText calls measure a string of their
    // own and sweep the number passed with it, not the label's text.
    list.push_back(control<C>(
        "HTMLLabel",
        [](C& l) { l.Text(QStringLiteral("<b>Bold</b> and <a href=\"https://example.org\">a link</a><br>Line two")); },
        {NUMBER(LineSpacing), NUMBER(CharacterSpacing), ASK(double, LinkFromXY(v, 5)), ASK(double, LinkFromXY(5, v)),
         ASK(double, GetHTMLTextHeight(QStringLiteral("<b>row</b>"), v)),
         ASK(double, GetHTMLTextWidth2(QStringLiteral("<b>row</b>"), v))},
        {HIT(LinkFromXY(x, y))}));
  }
  {
    using C = KestovaImageWell;
    list.push_back(control<C>(
        "ImageWell",
        [](C& w) {
          // The image is set before the numbers are swept, so that ImageX, ImageY and ZoomLevel
          // have a picture to act on. At 40 x 30 it is not square, which makes a mix-up of width
          // and height show.
          w.Image(picture(40, 30));
          // Switches on the features whose numbers are swept below: the large and small keyboard
          // movement, and the caption that CaptionOpacity belongs to.
          w.EnableKeyboardMovement(true);
          w.ShowCaption(true);
          w.ShowZoomInCaption(true);
        },
        {NUMBER(CaptionOpacity), NUMBER(GridOpacity), NUMBER(GridSize), NUMBER(ImageX), NUMBER(ImageY),
         NUMBER(LargeKeyboardMovement), NUMBER(SmallKeyboardMovement), NUMBER(ZoomLevel)}));
  }
  list.push_back(control<KestovaLayoutCanvas>("LayoutCanvas", {}, {}));
  {
    using C = KestovaLink;
    list.push_back(control<C>("Link", [](C& l) { l.Text(QStringLiteral("A link")); },
                              {NUMBER(FontSize), NUMBER(IconSize), NUMBER(Padding)}));
  }
  {
    using C = KestovaListbox;
    // Rows are swept as int64_t and columns as int. Several cell attributes are swept on one index
    // only, in turn: CellBold by row, CellItalic by column, CellUnderline by row, CellCheck by
    // column. A new cell attribute can follow that pattern, while Cell itself is covered on both
    // indexes for reading and writing. The cast in InsertRow(0, ..., int(v)) brings the 64-bit v
    // to the int that is passed as the third argument.
    list.push_back(control<C>(
        "Listbox",
        [](C& l) {
          // Two columns are set before the rows are added, since each row brings two strings.
          l.ColumnCount(2);
          for (int i = 0; i < 40; ++i) l.AddRow(QStringList{text(i), QStringLiteral("second")});
          // Adds a folder to the forty plain rows, so that RowIsFolder, Expanded and RowDepth are
          // asked about rows of both kinds.
          l.AddFolder(QStringLiteral("Folder"));
        },
        {NUMBER(HeaderHeight), NUMBER(TextSizeHeader), NUMBER(SortedColumn), NUMBER(HeadingIndex),
         NUMBER(ColumnCount), NUMBER(DefaultRowHeight), NUMBER(ListIndex), NUMBER(ScrollPosition),
         NUMBER(ScrollPositionX), NUMBER(TextSize), CALL(int, BodyColumnCount(v)), CALL(int, PressHeader(v)),
         CALL(int64_t, InsertRow(v, QStringLiteral("inserted"))), CALL(int64_t, InsertRow(0, QStringLiteral("x"), int(v))),
         CALL(int64_t, InsertFolder(v, QStringLiteral("folder"))), CALL(int64_t, RemoveRow(v)),
         ASK(int64_t, List(v)), CALL(int64_t, List(v, QStringLiteral("changed"))), ASK(int64_t, RowDepth(v)),
         ASK(int64_t, RowIsFolder(v)), ASK(int64_t, Expanded(v)), CALL(int64_t, Expanded(v, true)),
         ASK(int64_t, RowPicture(v)), CALL(int64_t, RowPicture(v, picture())), ASK(int64_t, RowTag(v)),
         CALL(int64_t, RowTag(v, fw::Variant(1))), ASK(int64_t, Selected(v)), CALL(int64_t, Selected(v, true)),
         ASK(int, RowFromXY(v, 5)), ASK(int, RowFromXY(5, v)), ASK(int, ColumnFromXY(v, 5)),
         ASK(int, ColumnFromXY(5, v)),
         // A cell by row, then by column.
         ASK(int64_t, Cell(v, 0)), ASK(int, Cell(0, v)), CALL(int64_t, Cell(v, 0, QStringLiteral("c"))),
         CALL(int, Cell(0, v, QStringLiteral("c"))), ASK(int64_t, CellAlignment(v, 0)),
         CALL(int, CellAlignment(0, v, KestovaListbox::Alignments::Right)), ASK(int64_t, CellAlignmentOffset(v, 0)),
         CALL(int, CellAlignmentOffset(0, 0, v)), CALL(int, CellAlignmentOffset(0, v, 3)),
         CALL(int64_t, CellBold(v, 0, true)), CALL(int, CellItalic(0, v, true)),
         CALL(int64_t, CellUnderline(v, 0, true)), CALL(int, CellCheck(0, v, true)), ASK(int64_t, CellState(v, 0)),
         ASK(int, CellHelpTag(0, v)), CALL(int64_t, CellType(v, 0, KestovaListbox::CellTypes::CheckBox)),
         CALL(int64_t, EditCell(v, 0)), CALL(int, EditCell(0, v)), CALL(int64_t, InvalidateCell(v, 0)),
         CALL(int, InvalidateCell(0, v)), ASK(int64_t, CellBounds(v, 0)), ASK(int, CellBounds(0, v)),
         CALL(int64_t, CellBackgroundColor(v, 0, fw::Color::RGB(255, 0, 0))),
         CALL(int, CellTextColor(0, v, fw::Color::RGB(255, 0, 0))),
         CALL(int64_t, CellBorderColor(v, 0, fw::Color::RGB(255, 0, 0))),
         CALL(int, CellBorderTop(0, v, KestovaListbox::Borders::Thin)),
         CALL(int64_t, CellBorderBottom(v, 0, KestovaListbox::Borders::Thin)),
         ASK(int64_t, CellHasBackgroundColor(v, 0)), ASK(int, CellHasTextColor(0, v)),
         CALL(int64_t, CellClearBackgroundColor(v, 0)), CALL(int, CellClearTextColor(0, v)),
         ASK(int64_t, CellTag(v, 0)), CALL(int, CellTag(0, v, fw::Variant(1))),
         // A column.
         ASK(int, Column(v)), CALL(int, ColumnAlignment(v, KestovaListbox::Alignments::Center)),
         CALL(int, ColumnAlignmentOffset(v, 4)), CALL(int, ColumnAlignmentOffset(0, v)),
         CALL(int, ColumnTag(v, fw::Variant(1))), CALL(int, ColumnType(v, KestovaListbox::CellTypes::CheckBox)),
         ASK(int, ColumnIsHovered(v)), CALL(int, HeaderBackgroundColorAt(v, fw::Color::RGB(0, 255, 0))),
         CALL(int, HeaderTextColorHoverAt(v, fw::Color::RGB(0, 255, 0))), CALL(int, HeaderBoldAt(v, true)),
         ASK(int, HeaderBoldSetAt(v)), CALL(int, HeaderBackgroundColorClearAt(v)),
         CALL(int, HeaderBackgroundColorHoverClearAt(v)), CALL(int, HeaderTextColorClearAt(v)),
         CALL(int, HeaderTextColorHoverClearAt(v)), CALL(int, HeaderAlignmentAt(v, KestovaListbox::Alignments::Right)),
         ASK(int, HeaderMenu(v)), CALL(int, Heading(v, QStringLiteral("H"))), CALL(int, ColumnSortable(v, true)),
         CALL(int, ColumnSortDirection(v, KestovaListbox::SortDirections::Descending)),
         CALL(int, HeaderType(v, KestovaListbox::SortTypes::NotSortable))},
        {HIT(RowFromXY(int(x), int(y))), HIT(ColumnFromXY(int(x), int(y)))}));
  }
  {
    using C = KestovaNote;
    list.push_back(control<C>(
        "Note", [](C& n) { n.Content(QStringLiteral("A note with a few words.")); },
        {NUMBER(AnimationTime), NUMBER(BarSize), NUMBER(BorderRadius), NUMBER(BorderSize), NUMBER(ButtonFontSize),
         NUMBER(CloseSize), NUMBER(ContentSize), NUMBER(IconSize), NUMBER(Margin), NUMBER(MaxHeight),
         NUMBER(TitleSize)}));
  }
  {
    using C = KestovaOptionBox;
    list.push_back(control<C>("OptionBox", [](C& o) { o.Caption(QStringLiteral("Option")); }, {NUMBER(TextSize)}));
  }
  {
    using C = KestovaPagePanel;
    // A page needs a container, so AddAt builds one with its item on each run of the lambda; a
    // container made once outside it would end up in several pages.
    list.push_back(control<C>(
        "PagePanel",
        [](C& p) {
          for (int i = 0; i < kItems; ++i) p.Add(fw::New<KestovaPagePanelItem>(new fw::DesktopContainer));
        },
        {NUMBER(SelectedIndex), NUMBER(AnimationSpeed),
         CALL(int64_t, AddAt(v, fw::New<KestovaPagePanelItem>(new fw::DesktopContainer))), ASK(int64_t, ItemAt(v)),
         CALL(int64_t, RemoveAt(v))}));
  }
  {
    using C = KestovaPagination;
    // The page count is set to 20 first, so CurrentPage starts with a range that has an inside and
    // an outside. NumberOfPages is swept as well and can then shrink that range. The hit test on
    // stepFromX passes a whole number, while partAt takes the point as it is.
    list.push_back(control<C>("Pagination", [](C& p) { p.NumberOfPages(20); },
                              {NUMBER(CurrentPage), NUMBER(NumberOfPages), NUMBER(VisiblePages), NUMBER(BorderRadius),
                               NUMBER(PageTextSize), NUMBER(PageTextSizeHover), NUMBER(PageTextSizeSelected)},
                              {HIT(stepFromX(int(x))), HIT(partAt(x, y))}));
  }
  {
    using C = KestovaPanelSelector;
    list.push_back(control<C>(
        "PanelSelector",
        [](C& s) {
          for (int i = 0; i < kItems; ++i) s.Add(fw::New<KestovaPanelSelectorItem>(text(i), QStringLiteral("About it")));
        },
        {NUMBER(AnimationLength), NUMBER(BorderSize), NUMBER(DescriptionFontSize), NUMBER(Padding),
         NUMBER(PanelBorderRadius), NUMBER(PanelBorderSize), NUMBER(PanelPadding), NUMBER(ScrollPosition),
         NUMBER(TitleFontSize), CALL(int64_t, AddAt(v, fw::New<KestovaPanelSelectorItem>(text(9), QString()))),
         ASK(int64_t, ItemAt(v)), CALL(int64_t, RemoveAt(v))}));
  }
  {
    using C = KestovaPopupMenu;
    // The rows hold a single string each, so a second column, once ColumnCount has been raised,
    // starts out without text. The cell calls sweep row and column apart, as for the list box.
    list.push_back(control<C>(
        "PopupMenu",
        [](C& m) {
          for (int i = 0; i < kItems; ++i) m.AddRow(QStringList{text(i)});
        },
        {NUMBER(TextSize), NUMBER(ColumnCount), NUMBER(HeaderHeight), NUMBER(RowHeight), NUMBER(ListIndex),
         NUMBER(ListIndexHover), NUMBER(MenuWidth), NUMBER(MenuHeight), NUMBER(MenuHeightMax),
         CALL(int64_t, InsertRow(v, QStringLiteral("inserted"))), CALL(int64_t, RemoveRow(v)), ASK(int64_t, Cell(v, 0)),
         ASK(int, Cell(0, v)), CALL(int64_t, Cell(v, 0, QStringLiteral("c"))), CALL(int, Cell(0, v, QStringLiteral("c"))),
         ASK(int64_t, Row(v)), CALL(int64_t, Row(v, QStringLiteral("r"))), ASK(int64_t, CellTag(v, 0)),
         CALL(int, CellTag(0, v, fw::Variant(1))), CALL(int64_t, RowTag(v, fw::Variant(1))), ASK(int, Heading(v)),
         CALL(int, Heading(v, QStringLiteral("H"))), ASK(int64_t, IsSeparator(v))}));
  }
  {
    using C = KestovaProgress;
    // Direction, ProgressStyle and Style use NUMBER_AS with int64_t, because their names are
    // shared with a setter that takes an enumeration. The remaining properties have one setter and
    // need no such choice.
    list.push_back(control<C>("Progress", {},
                              {NUMBER(BorderRadius), NUMBER_AS(int64_t, Direction), NUMBER(MaximumValue), NUMBER(MinimumValue),
                               NUMBER_AS(int64_t, ProgressStyle), NUMBER(ProgressTextSize), NUMBER_AS(int64_t, Style), NUMBER(Value),
                               ASK(int64_t, StyleName(v))}));
  }
  {
    using C = KestovaPropertyList;
    // Rows and columns are found by the same RowFromXY and ColumnFromXY as in the plain list box.
    // CustomClickPlace is swept twice with two types: its first argument as an int64_t index, its
    // second as a double.
    list.push_back(control<C>(
        "PropertyList",
        [](C& l) {
          // The section is created for this list first, and its children are then pushed straight
          // into its Children vector.
          auto section = PropertyListHeader::Create(QStringLiteral("Section"), &l, true);
          // The type of each child is cast from i, so the five rows carry the enumeration values 0
          // to 4 and the sweep meets five kinds of row. Raising kItems would move on to further
          // values of that enumeration, which then have to exist.
          for (int i = 0; i < kItems; ++i)
            section->Children.push_back(fw::New<PropertyListChild>(text(i), QStringLiteral("%1").arg(i),
                                                                   PropertyListChild::Types(i), true));
          // Has to come last: the children went into the vector without a call on the list, and
          // the reload is what makes rows out of them.
          l.Reload();
        },
        {NUMBER(HeaderTextSize), NUMBER(NameTextSize), NUMBER(RowHeight), NUMBER(ValueTextSize),
         // The list box's own, which the property list keeps.
         NUMBER(HeaderHeight), NUMBER(ListIndex), NUMBER(ScrollPosition), NUMBER(ScrollPositionX),
         CALL(int64_t, Do_EditCell(v)), ASK(int64_t, EditorPlace(v)), ASK(int64_t, CustomClickPlace(v, 1)),
         ASK(double, CustomClickPlace(0, v))},
        {HIT(RowFromXY(int(x), int(y))), HIT(ColumnFromXY(int(x), int(y)))}));
  }
  {
    using C = KestovaRadialProgress;
    list.push_back(control<C>("RadialProgress", {},
                              {NUMBER(Maximum), NUMBER(Minimum), NUMBER_AS(int64_t, Style), NUMBER(TextSize),
                               NUMBER(TextSizeConstraint), NUMBER(Value), ASK(int64_t, StyleName(v))}));
  }
  {
    using C = KestovaRating;
    list.push_back(control<C>("Rating", {}, {NUMBER(TextSize), NUMBER(Value), ASK(int, ValueFromX(v))},
                              {HIT(ValueFromX(int(x)))}));
  }
  {
    using C = KestovaResponsive;
    list.push_back(control<C>(
        "Responsive",
        [](C& r) {
          // The initializer_list type is spelled out because a bare braced list cannot be deduced
          // when it is passed through the function template fw::New. Each row gets one cell with a
          // container of its own, while the row inserted by AddAt has no cell.
          for (int i = 0; i < kItems; ++i)
            r.Add(fw::New<KestovaResponsiveRow>(std::initializer_list<fw::Ref<KestovaResponsiveCell>>{
                fw::New<KestovaResponsiveCell>(new fw::DesktopContainer, fw::Variant(i))}));
        },
        {NUMBER(CellPadding), NUMBER(RowPadding), NUMBER(PositionX), NUMBER(PositionY), NUMBER(ScrollbarSize),
         CALL(int64_t, AddAt(v, fw::New<KestovaResponsiveRow>())), ASK(int64_t, ItemAt(v)),
         CALL(int64_t, RemoveAt(v))}));
  }
  {
    using C = KestovaRibbon;
    list.push_back(control<C>(
        "Ribbon",
        [](C& r) {
          for (int i = 0; i < kItems; ++i) r.AddTab(fw::New<KestovaRibbonTab>(text(i)));
        },
        {ASK(int64_t, Tab(v)), ASK(int64_t, Child(v)), CALL(int64_t, Remove(v))}));
  }
  {
    using C = KestovaRuler;
    list.push_back(control<C>("Ruler", {},
                              {NUMBER(ImageResolution), NUMBER(ImageScale), NUMBER(MarkerTextSize),
                               NUMBER(ScrollOffset), NUMBER(XYPosition)}));
  }
  {
    using C = KestovaVuvOzodorav;
    // RemoveEventAt is listed for both values of its flag. The hit test builds an fw::Point from x
    // and y, because EventAtPoint takes one object and not two numbers.
    list.push_back(control<C>(
        "SchedulingCalendar",
        [](C& cal) {
          // The day number runs from 6 to 10, so the five events fall on consecutive days of one
          // month, each from 9:00 to 10:30. Here kItems also limits the day: 6 + i has to remain a
          // valid day of that month.
          for (int i = 0; i < kItems; ++i)
            cal.AddEvent(fw::New<KestovaVuvOzodoravEvent>(text(i), QString(), fw::New<fw::DateTime>(2024, 5, 6 + i, 9, 0, 0),
                                                          fw::New<fw::DateTime>(2024, 5, 6 + i, 10, 30, 0)));
        },
        {NUMBER(FirstDayOfWeek), NUMBER(HeaderHeight), NUMBER(MonthDayHeight), NUMBER(TimeSlotHeight),
         ASK(int64_t, EventAt(v)), ASK(int64_t, RestrictionAt(v)), ASK(int64_t, SelectedEventAt(v)),
         ASK(int64_t, ViewButtonAt(v)), CALL(int64_t, AddViewButtonAt(v, KestovaVuvOzodorav::CalendarViews::DayAgenda)),
         CALL(int64_t, RemoveViewButtonAt(v)), CALL(int64_t, RemoveEventAt(v, false)),
         CALL(int64_t, RemoveEventAt(v, true))},
        {HIT(EventAtPoint(fw::Point(x, y)))}));
  }
  {
    using C = KestovaScrollableArea;
    list.push_back(control<C>(
        "ScrollableArea",
        [](C& a) {
          // The area takes its content once it is open.
          a.Opening = [&a] {
            // Runs when the area opens, long after prepare has returned. The captured reference
            // stays valid because it names the control on the heap, which holds this handler
            // itself. The content is created here and not in prepare, so a control that never
            // opens leaves no container behind.
            auto* content = new fw::DesktopContainer;
            // Both sides are set to 2000 before the content is handed over, so the area sees the
            // final size from the start and PositionX and PositionY have a distance to move in.
            content->Width(2000);
            content->Height(2000);
            a.Container(content);
          };
        },
        {NUMBER(PositionX), NUMBER(PositionY), NUMBER(ScrollbarSize)}));
  }
  {
    using C = KestovaSearchCanvas;
    list.push_back(control<C>("SearchCanvas", {}, {NUMBER(AutoCompleteMode)}));
  }
  {
    using C = KestovaSearchField;
    list.push_back(control<C>("SearchField", {}, {NUMBER(BorderRadius), NUMBER(TextSize)}));
  }
  {
    using C = KestovaSegButton;
    list.push_back(control<C>(
        "SegButton",
        [](C& b) {
          for (int i = 0; i < kItems; ++i) b.AddItem(text(i));
        },
        {NUMBER(TextSize), CALL(int64_t, InsertItem(v, fw::New<KestovaSegButtonItem>(text(9), nullptr, fw::Variant()))),
         ASK(int64_t, Item(v)), CALL(int64_t, RemoveItem(v))}));
  }
  {
    using C = KestovaSelectGroup;
    // Two hit tests cover the same lookup. ItemFromXY takes whole numbers, and the cast cuts
    // towards zero: x = -0.5 becomes 0, so a point just outside the left edge is asked as one on
    // it. ItemFromPoint gets the point unrounded and keeps that difference.
    list.push_back(control<C>(
        "SelectGroup",
        [](C& g) {
          for (int i = 0; i < kItems; ++i) g.Add(fw::New<KestovaSelectGroupItem>(text(i)));
        },
        {NUMBER(BorderRadius), NUMBER(BorderSize), NUMBER(ItemBorderRadius), NUMBER(ItemBorderSize),
         NUMBER(ItemFontSize), NUMBER(MaximumHeight), NUMBER(SubtitleFontSize), NUMBER(TitleFontSize),
         CALL(int64_t, AddAt(v, fw::New<KestovaSelectGroupItem>(text(9)))), CALL(int64_t, RemoveAt(v)),
         ASK(int64_t, ItemAt(v)), ASK(int64_t, ItemFromXY(v, 5)), ASK(int64_t, ItemFromXY(5, v))},
        {HIT(ItemFromXY(int64_t(x), int64_t(y))), HIT(ItemFromPoint(fw::Point(x, y)))}));
  }
  {
    using C = KestovaSeparator;
    // ChangeColor and RemoveColor take an index into the three colours added by prepare, so 0 to 2
    // exist at first. Orientation and Style go through NUMBER_AS because each shares its name with
    // a setter of an enumeration.
    list.push_back(control<C>(
        "Separator",
        [](C& s) {
          for (int i = 0; i < 3; ++i) s.AddColor(fw::Color::RGB(uint8_t(80 * i), 100, 200));
        },
        {NUMBER(BorderWidth), NUMBER_AS(int64_t, Orientation), NUMBER_AS(int64_t, Style), CALL(int64_t, ChangeColor(v, fw::Color::RGB(1, 2, 3))),
         CALL(int64_t, RemoveColor(v))}));
  }
  {
    using C = KestovaSignature;
    list.push_back(control<C>("Signature", {}, {NUMBER(PenSize)}));
  }
  {
    using C = KestovaSlider;
    list.push_back(control<C>("Slider", {},
                              {NUMBER(Minimum), NUMBER(Maximum), NUMBER(Value), NUMBER(ValueLow), NUMBER(ValueHigh),
                               NUMBER(SmallChange), NUMBER(LargeChange), ASK(int64_t, StyleName(v))}));
  }
  {
    using C = KestovaSlideshow;
    list.push_back(control<C>(
        "Slideshow",
        [](C& s) {
          for (int i = 0; i < kItems; ++i) s.Add(fw::New<KestovaSlideshowItem>(picture(40, 30), text(i), QStringLiteral("About it")));
        },
        {NUMBER(ContentFontSize), NUMBER(ImageInterval), NUMBER(SelectedItemIndex), NUMBER(TitleFontSize),
         NUMBER(TransitionLength), CALL(int64_t, AddAt(v, fw::New<KestovaSlideshowItem>(picture()))),
         ASK(int64_t, ItemAt(v)), CALL(int64_t, RemoveAt(v))}));
  }
  {
    using C = KestovaSpinner;
    list.push_back(control<C>("Spinner", {},
                              {NUMBER(AnimationLength), NUMBER_AS(int64_t, AnimationType), NUMBER(BorderRadius), NUMBER(BorderSize),
                               NUMBER(IconSize)}));
  }
  {
    using C = KestovaSplitView;
    list.push_back(control<C>("SplitView", {}, {NUMBER(Position), NUMBER(HandleSize), NUMBER(SnapDistance)}));
  }
  {
    using C = KestovaSplitter;
    // SplitH and SplitV are operations and not properties, so they are swept through CALL: they
    // have no value to read back under the same name.
    list.push_back(control<C>("Splitter", {},
                              {NUMBER(Style), NUMBER(MinimumLeftTop), NUMBER(MinimumRightBottom), CALL(int64_t, SplitH(v)),
                               CALL(int64_t, SplitV(v))}));
  }
  {
    using C = KestovaStatusBar;
    list.push_back(control<C>(
        "StatusBar",
        [](C& b) {
          for (int i = 0; i < kItems; ++i) {
            // The item is made without arguments and given its text afterwards. The one inserted
            // by the sweep is left without text, so the bar also meets an empty item.
            auto item = fw::New<KestovaStatusBarItem>();
            item->Text(text(i));
            b.AddItem(item);
          }
        },
        {ASK(int64_t, StyleName(v)), CALL(int64_t, InsertItem(v, fw::New<KestovaStatusBarItem>())),
         ASK(int64_t, Item(v)), CALL(int64_t, RemoveItem(v))}));
  }
  {
    using C = KestovaStepBar;
    list.push_back(control<C>(
        "StepBar",
        [](C& b) {
          for (int i = 0; i < kItems; ++i) b.Add(fw::New<KestovaStepBarItem>(text(i), QStringLiteral("About it")));
        },
        {NUMBER(BorderRadius), NUMBER(DescriptionTextSize), NUMBER(PointWidth), NUMBER(SelectedItem),
         NUMBER(TitleTextSize), CALL(int64_t, AddAt(v, fw::New<KestovaStepBarItem>(text(9), QString()))),
         ASK(int64_t, ItemAt(v)), CALL(int64_t, RemoveAt(v))}));
  }
  {
    using C = KestovaSwitch;
    list.push_back(control<C>("Switch", {}, {NUMBER(TextSize)}));
  }
  {
    using C = KestovaTabBar;
    list.push_back(control<C>(
        "TabBar",
        [](C& b) {
          for (int i = 0; i < kItems; ++i) b.Add(fw::New<KestovaTabBarItem>(text(i), nullptr));
        },
        {NUMBER(SelectedIndex), CALL(int64_t, AddAt(v, fw::New<KestovaTabBarItem>(text(9), nullptr))),
         ASK(int64_t, ItemAt(v)), CALL(int64_t, RemoveAt(v))}));
  }
  {
    using C = KestovaTagField;
    list.push_back(control<C>(
        "TagField",
        [](C& t) {
          for (int i = 0; i < kItems; ++i) t.Add(fw::New<KestovaTagFieldItem>(text(i), false), true);
        },
        {NUMBER(BorderRadius), NUMBER(ItemBorderRadius), NUMBER(ItemTextSize), NUMBER(Padding), NUMBER(ScrollPosition),
         NUMBER(SearchThreshold), ASK(int, ItemAt(v)), CALL(int, RemoveAt(v))}));
  }
  {
    using C = KestovaTaskList;
    // Both partAt and itemFromXY are hit-tested with the same points. The prepared items have
    // details of two lines and true as their last argument, while the inserted one has empty
    // details and false, so the sweep mixes two shapes of item.
    list.push_back(control<C>(
        "TaskList",
        [](C& l) {
          for (int i = 0; i < kItems; ++i)
            l.AddItem(fw::New<KestovaTaskListItem>(text(i), QStringLiteral("Details\nof it"), true, true));
        },
        {NUMBER(ScrollPosition), NUMBER(TitlebarTextSize),
         CALL(int64_t, InsertItem(v, fw::New<KestovaTaskListItem>(text(9), QString(), true, false))),
         ASK(int64_t, Item(v)), CALL(int64_t, RemoveItem(v))},
        {HIT(itemFromXY(x, y)), HIT(partAt(x, y))}));
  }
  {
    using C = KestovaTextField;
    list.push_back(control<C>("TextField", [](C& f) { f.Text(QStringLiteral("Some text")); },
                              {NUMBER(MaximumCharactersAllowed), NUMBER(BorderRadius), NUMBER(BorderSize),
                               NUMBER(ClearButtonSize), NUMBER(IconSize), NUMBER(MenuIconSize), NUMBER(FontSize)}));
  }
  {
    using C = KestovaThumbList;
    list.push_back(control<C>(
        "ThumbList",
        [](C& l) {
          // The prepared pictures are 40 x 30 and the inserted one has the default 16 x 16, so the
          // list holds pictures of different sizes and proportions while ItemSize is swept.
          for (int i = 0; i < kItems; ++i) l.Add(fw::New<KestovaThumbListItem>(picture(40, 30), text(i)));
        },
        {NUMBER(ItemSize), NUMBER(ItemTextFontSize),
         CALL(int64_t, AddAt(v, fw::New<KestovaThumbListItem>(picture(), text(9)))), ASK(int64_t, ItemAt(v)),
         CALL(int64_t, RemoveAt(v))}));
  }
  {
    using C = KestovaTourCard;
    list.push_back(control<C>("TourCard", {},
                              {NUMBER(BorderRadius), NUMBER(Margin), NUMBER(TitleFontSize), NUMBER(MessageFontSize),
                               NUMBER(StepFontSize)}));
  }
  {
    using C = KestovaTreeView;
    // ColumnWidth is overloaded: with one argument it is asked for the width of column v, with two
    // it sets one. The setter is swept twice, on the column with a width of 100 and on the width
    // of column 0. The three hit tests cast the point to int64_t, which drops the fraction.
    list.push_back(control<C>(
        "TreeView",
        [](C& t) {
          for (int i = 0; i < 40; ++i)
            t.AddNode(fw::New<KestovaTreeViewNode>(text(i), false, nullptr, fw::Variant(), false, false, true, 0, false,
                                                   false, false));
          // Set after the nodes have been added. ColumnCount is swept as well, so the count given
          // here is a starting value that the sweep replaces.
          t.ColumnCount(2);
        },
        {NUMBER(ListIndex), NUMBER(RowHeight), NUMBER(ColumnCount), NUMBER(ColumnWidthMinimum),
         NUMBER(ColumnWidthMaximum), NUMBER(HeaderHeight), NUMBER(HeaderTextSize), NUMBER(RowTextSize),
         NUMBER(ScrollPosition), NUMBER(ScrollMax), NUMBER(ScrollPositionH), NUMBER(ScrollMaxH),
         ASK(int64_t, ColumnWidth(v)), CALL(int64_t, ColumnWidth(v, 100)), CALL(int64_t, ColumnWidth(0, v)),
         ASK(int64_t, GetColumnFromX(v)), ASK(int64_t, GetNodeFromXY(v, 5)), ASK(int64_t, GetNodeFromXY(5, v)),
         ASK(int64_t, GetNodeFromY(v)), CALL(int64_t, SetNodeNotifications(v, 3)),
         CALL(int64_t, SetNodeNotifications(0, v))},
        {HIT(GetColumnFromX(int64_t(x))), HIT(GetNodeFromXY(int64_t(x), int64_t(y))), HIT(GetNodeFromY(int64_t(y)))}));
  }
  {
    using C = KestovaWall;
    list.push_back(control<C>(
        "Wall",
        [](C& w) {
          for (int i = 0; i < kItems; ++i) {
            auto* tile = new fw::DesktopContainer;
            tile->Width(120);
            // The heights are 60, 80, 100, 120 and 140 at one width of 120, so the tiles do not
            // line up in even rows and the placing in columns shows.
            tile->Height(60 + 20 * i);
            w.AddItem(tile, true);
          }
        },
        {NUMBER(ColumnCount), NUMBER(GutterHeight), NUMBER(GutterWidth), NUMBER(MinColumns),
         Call<C, int64_t>(NumericInput::Kinds::Operation, "InsertItem(v, tile, true)",
                          [](C& c, int64_t v) {
                            // A tile the wall refuses stays the caller's.
                            std::unique_ptr<fw::DesktopContainer> tile(new fw::DesktopContainer);
                            // The wall gets the bare pointer while the unique_ptr still owns the
                            // tile, so the tile is freed if the wall turns the index down or the
                            // call throws. This needs a local variable, hence a Call written out
                            // instead of the macro.
                            c.InsertItem(v, tile.get(), true);
                            // A parent means that the wall has taken the tile, and in Qt a parent
                            // deletes its children. Without this release the tile would be deleted
                            // twice; without the test, a refused tile would leak.
                            if (tile->parent()) tile.release();
                          }),
         ASK(int64_t, Item(v)),
         CALL(int64_t, RemoveItem(v))}));
  }
  return list;
}

// ---- The platform layer's controls ---------------------------------------------

// A platform control's own sizes: its Width and Height, one at a time (the
// other kept as placed) and both at once, its font size where it has one,
// then the widths and thicknesses that are its alone.
template <typename C>
std::vector<NumericInput> sizes(std::vector<NumericInput> own = {}) {
  // The sizes come first and the control's own inputs last, so the entries shared by the platform
  // controls stand in the same order in each list.
  std::vector<NumericInput> in;
  // Taken from the base class and not from C, since Width and Height are called through
  // DesktopUIControl here. The type int picks the setter from the overloads of that name.
  in.push_back(Property<fw::DesktopUIControl, int>("Width", &fw::DesktopUIControl::Width,
                                                   &fw::DesktopUIControl::Width));
  in.push_back(Property<fw::DesktopUIControl, int>("Height", &fw::DesktopUIControl::Height,
                                                   &fw::DesktopUIControl::Height));
  // Puts the same v on both sides, so v = 0 asks for a control of 0 x 0, a case the two single
  // properties never reach because they leave the other side as it was. The label is written by
  // hand, as two calls do not fit into CALL.
  in.push_back(Call<fw::DesktopUIControl, int>(NumericInput::Kinds::Operation, "Width(v), Height(v)",
                                               [](fw::DesktopUIControl& c, int v) {
                                                 c.Width(v);
                                                 c.Height(v);
                                               }));
  // Decided at compile time for each C: the branch is dropped where FontSize cannot be called with
  // a double, so classes without it still compile. NUMBER works here because the template
  // parameter is named C.
  if constexpr (requires(C& c) { c.FontSize(1.0); }) in.push_back(NUMBER(FontSize));
  // Moves the elements instead of copying them, which is fine because own was taken by value and
  // is not used again. With an empty own nothing is appended.
  in.insert(in.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
  return in;
}

// Puts the common sizes in front of what the caller lists, then builds the entry like any other.
// Both prepare and own may be left out: control skips an empty prepare, and the entry then has
// just the sizes. There are no hit tests for these controls, as none are passed on.
template <typename C>
SweptControl platform(const char* name, std::function<void(C&)> prepare = {}, std::vector<NumericInput> own = {}) {
  return control<C>(name, std::move(prepare), sizes<C>(std::move(own)));
}

// Captions, texts and rows are given where the control shows them, so that the sizes are swept
// with content to lay out. The alias C is set only in blocks that use the macros; the other
// entries name their class in the call.
std::vector<SweptControl> platformControls() {
  std::vector<SweptControl> list;
  list.push_back(platform<fw::DesktopBevelButton>("DesktopBevelButton",
                                                  [](fw::DesktopBevelButton& b) { b.Caption(text(0)); }));
  list.push_back(platform<fw::DesktopButton>("DesktopButton", [](fw::DesktopButton& b) { b.Caption(text(0)); }));
  list.push_back(platform<fw::DesktopCheckBox>("DesktopCheckBox", [](fw::DesktopCheckBox& b) { b.Caption(text(0)); }));
  list.push_back(platform<fw::DesktopGroupBox>("DesktopGroupBox", [](fw::DesktopGroupBox& b) { b.Caption(text(0)); }));
  list.push_back(platform<fw::DesktopLabel>("DesktopLabel", [](fw::DesktopLabel& l) { l.Text(text(0)); }));
  {
    using C = fw::Line;
    // Points takes four numbers, and v goes into the last two, then the first two, then the first
    // and the last. With v = 100 the calls are (0, 0, 100, 100), (100, 100, 0, 0) and (100, 0, 0,
    // 100), so the line runs from the origin, towards it and across.
    list.push_back(platform<C>("Line", {},
                               {NUMBER(BorderThickness), CALL(int, Points(0, 0, v, v)), CALL(int, Points(v, v, 0, 0)),
                                CALL(int, Points(v, 0, 0, v))}));
  }
  {
    using C = fw::DesktopOval;
    list.push_back(platform<C>("DesktopOval", {}, {NUMBER(BorderThickness)}));
  }
  list.push_back(platform<fw::DesktopPopupMenu>("DesktopPopupMenu", [](fw::DesktopPopupMenu& m) {
    for (int i = 0; i < kItems; ++i) m.AddRow(text(i));
  }));
  list.push_back(platform<fw::DesktopRadioButton>("DesktopRadioButton",
                                                  [](fw::DesktopRadioButton& b) { b.Caption(text(0)); }));
  {
    using C = fw::DesktopRectangle;
    list.push_back(platform<C>("DesktopRectangle", {}, {NUMBER(BorderThickness), NUMBER(CornerSize)}));
  }
  {
    using C = fw::DesktopSegmentedButton;
    // The expression given to CALL may go on past the first member: SegmentAt(0)->Width(v) is
    // pasted after "c." and sets the width of a segment, not of the control.
    list.push_back(platform<C>(
        "DesktopSegmentedButton",
        [](C& b) {
          // The sweep asks for SegmentAt(2), so at least three segments have to be made here. Each
          // starts with a width of 52.
          for (int i = 0; i < 3; ++i) b.AddSegment(fw::New<fw::Segment>(text(i), 52));
        },
        {CALL(int, SegmentAt(0)->Width(v)), CALL(int, SegmentAt(2)->Width(v)),
         CALL(int, AddSegment(fw::New<fw::Segment>(text(9), v))),
         // The control's own width shared out: the segments take the
         // widths of the largest control Qt makes.
         Call<C, int>(NumericInput::Kinds::Operation, "Width(v), SizeToFit()", [](C& c, int v) {
           // The order counts: the width has to be in place before the segments are fitted to it.
           // The other way round, SizeToFit would work with the previous width.
           c.Width(v);
           c.SizeToFit();
         })}));
  }
  // Three panels give the control tabs to lay out at each size; like the other entries without
  // inputs of their own, it is swept on its sizes alone.
  list.push_back(platform<fw::DesktopTabPanel>("DesktopTabPanel", [](fw::DesktopTabPanel& p) {
    for (int i = 0; i < 3; ++i) p.AddPanel(text(i));
  }));
  list.push_back(platform<fw::DesktopTextArea>("DesktopTextArea",
                                               [](fw::DesktopTextArea& a) { a.Text(QStringLiteral("Some\ntext")); }));
  list.push_back(platform<fw::DesktopTextField>("DesktopTextField",
                                                [](fw::DesktopTextField& f) { f.Text(QStringLiteral("Some text")); }));
  return list;
}

#undef NUMBER
#undef NUMBER_AS
#undef CALL
#undef ASK
#undef HIT

}  // namespace

// The list is built on the first call and kept until the program ends, so references to it and its
// entries remain valid. A static inside the function also lets other initialisers call this before
// main, in whatever order they run. The list is shared by its callers and const; the controls
// themselves are made separately by each factory call.
const std::vector<SweptControl>& SweptControls() {
  static const std::vector<SweptControl> list = all();
  return list;
}

// Kept apart from the list above and built on its own first call, so a test that needs just one of
// the two groups does not build the other.
const std::vector<SweptControl>& SweptPlatformControls() {
  static const std::vector<SweptControl> list = platformControls();
  return list;
}

}  // namespace kestova::test
