// The timeline window opened from its card: its frame, design places and
// resize rules, what building leaves in the timeline and the settings rows,
// the sample data, the event log fed by the timeline's page messages, the
// log's value texts, every settings row's effect on the timeline (counted
// rebuilds) and the date helpers on three weekdays.

#include "framework/io/DatabaseRow.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/demos/timeline/TimelineWindowSupport.h"

#include <QFile>
#include <QSet>

#include <functional>

using demotest::RowsAsText;
using timelinewindowtest::BerlinNanoseconds;
using timelinewindowtest::Peek;
using timelinewindowtest::TimelineWindow;

namespace {

// Packs a control's place into one text, "left,top widthxheight", so a single comparison checks
// four numbers and a failed one prints the whole place.
QString rect(const fw::DesktopUIControl* c) {
  return QStringLiteral("%1,%2 %3x%4").arg(c->Left()).arg(c->Top()).arg(c->Width()).arg(c->Height());
}

// Opened without the text flag, so line ends come through untranslated and the bytes can be
// compared exactly. A file that can't be opened gives an empty array instead of an error; the size
// check in the style area's test is what stops on that.
QByteArray fixtureSheet() {
  QFile file(QStringLiteral(KESTOVA_TIMELINE_DEMO_FIXTURES "/custom-style.css"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Turns a date into a plain number so that the interval tests can compare with LE and GE and shift
// the bounds by hours counted in seconds.
double seconds(const fw::Ref<fw::DateTime>& d) { return d->SecondsFrom1970(); }

// That is 83 hours or 298800 seconds, the furthest a sample date may lie from the clock on either
// side. The test of a thousand draws reaches the same number as 82 hours plus 60 minutes.
constexpr double kWidest = (3 * 24 + 11) * 3600.0;  // 3 days 11 hours

// ---- Frame ----------------------------------------------------------------------------

TEST_F(TimelineWindow, TheFrameTakesTheProductsNameAndTheDesignedPlaces) {
  EXPECT_EQ(w->Title(), QStringLiteral("Timeline"));
  EXPECT_EQ(w->Width(), 1160);
  EXPECT_EQ(w->Height(), 774);
  // The designed rows sit lower in the real window by the height of its header, so their expected
  // tops are written as design top plus this difference. With the header of 74 checked below, the
  // Alignment menu designed at 56 stands at 56 + 74 = 130.
  const int header = w->Height() - wndTimeline::kDesignHeight;
  EXPECT_TRUE(w->Resizeable());
  EXPECT_EQ(w->MinimumWidth(), 64);
  // The three areas fit together: the timeline ends at 85 + 515 = 600 and the log starts at 612,
  // and its right edge at 10 + 785 = 795 leaves the same 12 pixels before the tab panel at 807.
  // The log and the panel both end at 766.
  EXPECT_EQ(rect(kwt), QStringLiteral("10,85 785x515"));
  EXPECT_TRUE(kwt->LockLeft() && kwt->LockTop() && kwt->LockRight() && kwt->LockBottom());
  EXPECT_EQ(rect(w->lstEvents()), QStringLiteral("10,612 785x154"));
  EXPECT_EQ(rect(w->TabPanel1()), QStringLiteral("807,85 346x681"));
  EXPECT_EQ(w->TabPanel1()->SelectedPanelIndex(), 0);
  EXPECT_EQ(w->TabPanel1()->TabDefinition(), QStringLiteral("Appearance\nBehavior\nEditing\nInteraction"));
  EXPECT_EQ(header, 74);
  // Rows stand at their design places, on their pages.
  EXPECT_EQ(rect(w->pmAlign()), QStringLiteral("991,%1 142x20").arg(56 + header));
  EXPECT_EQ(rect(w->txtCustomStyle()), QStringLiteral("991,%1 142x226").arg(446 + header));
  EXPECT_EQ(rect(w->propertyLabel(3)), QStringLiteral("827,%1 152x20").arg(155 + header));
  // PanelIndex counts from 0 in the order of the tab definition above, so 3 is Interaction, 1 is
  // Behavior and 2 is Editing.
  EXPECT_EQ(w->chkCanZoomMouse()->PanelIndex(), 3);
  EXPECT_EQ(w->fldTimeAxisStep()->PanelIndex(), 1);
  EXPECT_EQ(w->chkRollingMode()->PanelIndex(), 1);
  EXPECT_EQ(w->chkCanRemoveGroups()->PanelIndex(), 2);
  // Design tab order: the window's three, then per page.
  EXPECT_EQ(kwt->TabIndex(), 0);
  EXPECT_EQ(w->lstEvents()->TabIndex(), 1);
  EXPECT_EQ(w->TabPanel1()->TabIndex(), 2);
  EXPECT_EQ(w->chkCurrentTime()->TabIndex(), 16);
  EXPECT_EQ(w->propertyLabel(8)->TabIndex(), 17);
  EXPECT_EQ(w->txtCustomStyle()->TabIndex(), 25);
  // Tab indexes start again on each page, so this 0 doesn't clash with the timeline's own 0 in the
  // window.
  EXPECT_EQ(w->chkRollingMode()->TabIndex(), 0);
  EXPECT_EQ(w->chkCanZoomMouse()->TabIndex(), 11);
}

TEST_F(TimelineWindow, ResizingKeepsTheGapsAndTheLogAndPanelSizes) {
  // The window grows by 200 across and 100 down. The timeline takes both, the log gets wider and
  // moves down but stays 154 high, and the panel moves right and gets taller but stays 346 wide.
  w->Width(1360);
  w->Height(w->Height() + 100);
  // Lets queued events run before the places are read, since layout work still waiting in the
  // queue would leave the old numbers.
  QCoreApplication::processEvents();
  EXPECT_EQ(rect(kwt), QStringLiteral("10,85 985x615"));
  EXPECT_EQ(rect(w->lstEvents()), QStringLiteral("10,712 985x154"));
  EXPECT_EQ(rect(w->TabPanel1()), QStringLiteral("1007,85 346x781"));
}

// ---- Building ------------------------------------------------------------------------

TEST_F(TimelineWindow, BuildingLogsNothingAndCopiesNoSettingIntoTheTimeline) {
  // The line "Event, Parameters" is in the list from the start, and later tests expect logged rows
  // above it. A list of exactly one line therefore means that nothing has been logged, which is
  // what the checks for size 1 further down rely on.
  EXPECT_EQ(RowsAsText(*w->lstEvents()), QStringList{QStringLiteral("Event\tParameters")});
  // The boxes start clear while their properties keep the design values.
  EXPECT_FALSE(w->chkCurrentTime()->Value());
  // The box above is clear while this property is true, so box and timeline disagree until the
  // first click. That click sets the box and writes true again; it takes a second one to turn the
  // property off.
  EXPECT_TRUE(kwt->ShowCurrentTime());
  EXPECT_TRUE(kwt->CanMove());
  EXPECT_FALSE(kwt->CanMultiselect());
  EXPECT_TRUE(kwt->CanOrderGroups());
  EXPECT_TRUE(kwt->CanZoomMouse());
  EXPECT_FALSE(kwt->RollingMode());
  EXPECT_EQ(kwt->RollingModeOffset(), 50);
  EXPECT_EQ(kwt->MarginAxis(), 20);
  EXPECT_EQ(kwt->TimeAxisStep(), 1);
  EXPECT_EQ(kwt->FormatMajorYear(), QStringLiteral("YYY"));
  EXPECT_EQ(kwt->FormatMinorYear(), QStringLiteral("YYYY"));
  EXPECT_EQ(kwt->FormatMinorWeek(), QStringLiteral("w"));
  EXPECT_EQ(kwt->FormatMajorSecond(), QStringLiteral("D MMMM HH:mm"));
  EXPECT_EQ(kwt->FormatMajorMillisecond(), QStringLiteral("HH:mm:ss"));
}

TEST_F(TimelineWindow, TheCaptionsNameTheirPropertiesByIndex) {
  const char* const texts[] = {
      "Alignment",          "DisplayLocale",     "HeightMode",          "MarginAxis",      "MarginItemHorizontal",
      "MarginItemVertical", "OrientationAxis",   "OrientationItem",     "ShowCurrentTime", "ShowHelpTags",
      "ShowMajorLabels",    "ShowMinorLabels",   "CustomStyling",       "RollingMode",     "RollingModeOffset",
      "TimeAxisScale",      "TimeAxisStep",      "OverrideItemEdit",    "CanAddItem",      "CanRemoveItem",
      "CanChangeItemGroup", "CanChangeItemTime", "CanOrderGroups",      "CanRemoveGroup",  "CanMove",
      "CanSelect",          "CanMultiselect",    "CanMultiselectGroup", "CanZoom",         "CanZoomMouse"};
  for (int i = 0; i < 30; ++i) {
    auto* label = w->propertyLabel(i);
    EXPECT_EQ(label->Text(), QString::fromLatin1(texts[i])) << i;
    EXPECT_EQ(label->Index(), i);
    // The captions are numbered straight through the pages: 0 to 12 on the first, 13 to 16 on the
    // second, 17 to 23 on the third and 24 to 29 on the last. Index 16, TimeAxisStep, is thus the
    // last one on page 1. A caption inserted in the middle shifts the later numbers and these
    // limits.
    EXPECT_EQ(label->PanelIndex(), i <= 12 ? 0 : i <= 16 ? 1 : i <= 23 ? 2 : 3) << i;
    // The word class is needed because wndTimeline has both a method and a nested class called
    // propertyLabel, and in C++ the method's name hides the class unless the type is asked for
    // this way.
    EXPECT_NE(dynamic_cast<class wndTimeline::propertyLabel*>(label), nullptr);
  }
  // One past the last index throws instead of returning null, so a caller can't test the result
  // for null to find the end.
  EXPECT_THROW(w->propertyLabel(30), fw::NilObjectException);
}

TEST_F(TimelineWindow, ACaptionMadeWithoutAnIndexIsTheFirstCaptionAsDesigned) {
  // A caption needs its window: without one the constructor throws before there is an object to
  // use. The cast to void only drops the unused result.
  EXPECT_THROW((void)new class wndTimeline::propertyLabel(nullptr), fw::NilObjectException);
  const fw::DesktopLabel* first = w->propertyLabel(0);
  // On the first caption's page, whichever page shows.
  w->TabPanel1()->SelectedPanelIndex(2);
  auto* made = new class wndTimeline::propertyLabel(w);
  EXPECT_EQ(made->PanelIndex(), 0);
  EXPECT_EQ(made->Name(), QStringLiteral("propertyLabel"));
  // The designed captions use 0 to 29, so the new one gets the next free index and doesn't
  // displace number 0, as the following lookup shows.
  EXPECT_EQ(made->Index(), 30) << "beside the thirty designed captions";
  EXPECT_EQ(w->propertyLabel(0), first);
  EXPECT_EQ(made->Text(), first->Text());
  // The design place on the page, which the window's header moved down.
  EXPECT_EQ(rect(first), QStringLiteral("827,%1 152x20").arg(57 + w->Height() - wndTimeline::kDesignHeight));
  EXPECT_EQ(rect(made), rect(first));
  EXPECT_TRUE(made->LockLeft() && made->LockTop() && !made->LockRight() && !made->LockBottom());
  EXPECT_EQ(made->TextColor(), fw::Color::RGB(0, 0, 0));
  EXPECT_EQ(made->TextColor(), first->TextColor());
}

TEST_F(TimelineWindow, TheStyleAreaHoldsTheTimelinesSheetByteForByte) {
  const QByteArray sheet = fixtureSheet();
  // An assertion that ends the test, because an unreadable fixture gives zero bytes and comparing
  // the texts with an empty sheet would say little about the timeline.
  ASSERT_EQ(sheet.size(), 891);
  EXPECT_EQ(sheet.count('\n'), 41);
  EXPECT_EQ(kwt->CustomStyling().toUtf8(), sheet);
  EXPECT_EQ(w->txtCustomStyle()->Text().toUtf8(), sheet);
}

TEST_F(TimelineWindow, TheSettingsRowsStartFromTheirOwnDesignValues) {
  EXPECT_EQ(w->pmAlign()->SelectedRowText(), QStringLiteral("Default"));
  EXPECT_EQ(w->pmLocale()->SelectedRowText(), QStringLiteral("en"));
  EXPECT_EQ(w->pmHeightMode()->RowTextAt(0), QStringLiteral("Auto"));
  EXPECT_EQ(w->fldMarginAxis()->Text(), QStringLiteral("20"));
  EXPECT_EQ(w->fldMarginItemH()->Text(), QStringLiteral("10"));
  EXPECT_EQ(w->fldMarginItemV()->Text(), QStringLiteral("10"));
  EXPECT_EQ(w->pmOrientationAxis()->SelectedRowText(), QStringLiteral("Bottom"));
  EXPECT_EQ(w->pmOrientationItem()->SelectedRowText(), QStringLiteral("Bottom"));
  // With 21 locales the last row is 20, and with 9 scales the last is 8. The settings test picks
  // exactly these end rows, so a row added to or taken from either menu affects both tests.
  EXPECT_EQ(w->pmLocale()->RowCount(), 21);
  EXPECT_EQ(w->pmTimeAxisScale()->RowCount(), 9);
  EXPECT_EQ(w->pmTimeAxisScale()->SelectedRowIndex(), 0);
  EXPECT_EQ(w->fldRollingModeOffset()->Text(), QStringLiteral("50"));
  EXPECT_EQ(w->fldTimeAxisStep()->Text(), QStringLiteral("1"));
  for (auto* box :
       {w->chkCurrentTime(), w->chkHelpTags(), w->chkMajorLabels(), w->chkMinorLabels(), w->chkRollingMode(),
        w->chkOverrideItemEdit(), w->chkCanAddItem(), w->chkCanRemItem(), w->chkCanChangeItemGroup(),
        w->chkCanChangeItemTime(), w->chkCanOrderGroups(), w->chkCanRemoveGroups(), w->chkCanMove(), w->chkCanSelect(),
        w->chkCanMultiselect(), w->chkCanMultiselectGroup(), w->chkCanZoom(), w->chkCanZoomMouse()})
    EXPECT_FALSE(box->Value()) << box->Name().toStdString();
}

TEST_F(TimelineWindow, TheEditMenuPassesTheFocusedTimelineByAndChangesNothing) {
  Record();
  // The window has to be active before the focus can really go to the timeline. The test ends here
  // if it isn't, since the commands below would then not meet a focused timeline.
  ASSERT_TRUE(demotest::ShowActive(w));
  w->Focus(kwt);
  const auto groups = kwt->LastGroupIndex(), items = kwt->LastItemIndex();
  const QString options = kwt->CustomStyling();
  for (const char* name : {"EditCopy", "EditCut", "EditPaste", "EditClear", "EditSelectAll"}) {
    // Each command is tried on two routes: straight at the timeline, which must answer false for
    // not handled, and then as a menu item through the window. Neither may change groups, items or
    // style, cause a rebuild or write a log row.
    EXPECT_FALSE(kwt->HandleMenuCommand(QString::fromLatin1(name))) << name;
    auto item = fw::New<fw::DesktopMenuItem>(QString::fromLatin1(name));
    item->Name(QString::fromLatin1(name));
    w->HandleMenuItem(*item);
  }
  EXPECT_EQ(kwt->LastGroupIndex(), groups);
  EXPECT_EQ(kwt->LastItemIndex(), items);
  EXPECT_EQ(kwt->CustomStyling(), options);
  EXPECT_EQ(Rebuilds(), 0);
  EXPECT_EQ(RowsAsText(*w->lstEvents()).size(), 1);
}

// ---- Sample data ---------------------------------------------------------------------

TEST_F(TimelineWindow, TheWindowsOpeningRunsBeforeTheTimelineIsFilled) {
  auto row = fw::New<fw::DatabaseRow>();
  row->Column(QStringLiteral("name"), QStringLiteral("Timeline"));
  row->Column(QStringLiteral("release_added"), 50.0);
  row->Column(QStringLiteral("release_updated"), 72.0);
  row->Column(QStringLiteral("icon"), QStringLiteral("fa-solid fa-timeline"));
  row->Column(QStringLiteral("documentation_url"), QStringLiteral("timeline"));
  QPointer<wndTimeline> other = new wndTimeline(row);
  // Starts at -2 because neither an empty timeline (-1) nor a filled one (79) gives that index. If
  // the handler never ran, the check for -1 would fail instead of passing by accident.
  int64_t itemsAtOpening = -2;
  // Has to be set before Show, which runs the handler. It reads the item index at that moment, and
  // reading the index again after Show proves that the filling comes later.
  other->Opening = [&] { itemsAtOpening = other->kwtDemo()->LastItemIndex(); };
  other->Show();
  EXPECT_EQ(itemsAtOpening, -1);
  EXPECT_EQ(other->kwtDemo()->LastItemIndex(), 79);
  other->Close();
}

TEST_F(TimelineWindow, TheSampleDataHasTwentyGroupsOfFourItemsAndTwoBars) {
  using Types = KestovaTimelineItem::ItemTypes;
  // These are last indexes, not counts: 19 means 20 groups, 79 means 80 items and 1 means two
  // bars. They end the test on a mismatch because the loop below reads groups, items and bars by
  // fixed index.
  ASSERT_EQ(kwt->LastGroupIndex(), 19);
  ASSERT_EQ(kwt->LastItemIndex(), 79);
  ASSERT_EQ(kwt->LastBarIndex(), 1);
  const double now = seconds(fw::DateTime::Now());
  for (int n = 1; n <= 20; ++n) {
    const auto group = kwt->GroupAt(n - 1);
    const QString number = QString::number(n);
    EXPECT_EQ(group->Content(), QStringLiteral("<fas fa-layer-group> Group ") + number);
    EXPECT_EQ(group->CSSClassName(), n == 1 ? QStringLiteral("orange") : QString());
    EXPECT_EQ(group->HelpTag(), QString());
    // Items are stored group after group, four at a time, in the order range, background, point,
    // box. Group 3 owns 4 * 2 = 8 up to 11. Changing the order in which the sample data is added
    // breaks this arithmetic and the fixed item index in the page message test.
    const auto range = kwt->ItemAt(4 * (n - 1)), background = kwt->ItemAt(4 * (n - 1) + 1),
               point = kwt->ItemAt(4 * (n - 1) + 2), box = kwt->ItemAt(4 * (n - 1) + 3);
    EXPECT_EQ(range->Content(), QStringLiteral("<strong><fas fa-exchange-alt> Range Item ") + number +
                                    QStringLiteral("</strong><br />All items support HTML"));
    EXPECT_EQ(range->Type(), Types::Range);
    EXPECT_EQ(range->HelpTag(), range->Content() + QStringLiteral(" HelpTag"));
    EXPECT_EQ(background->Content(), QStringLiteral("<fas fa-border-none> Background Item ") + number);
    EXPECT_EQ(background->Type(), Types::Background);
    EXPECT_EQ(point->Content(), QStringLiteral("<fas fa-map-marker-alt> Point Item ") + number);
    EXPECT_EQ(point->Type(), Types::Point);
    EXPECT_EQ(point->CSSClassName(), QStringLiteral("red"));
    EXPECT_EQ(box->Content(), QStringLiteral("<fas fa-box> Box Item ") + number);
    EXPECT_EQ(box->Type(), Types::Box);
    // The box items are the ones that may not be removed; the range item next to it shows that the
    // flag isn't simply off throughout.
    EXPECT_FALSE(box->EditRemove());
    EXPECT_TRUE(range->EditRemove());
    for (const auto& item : {range, background, point, box}) {
      EXPECT_EQ(item->Group(), group);
      if (item != range) {
        EXPECT_EQ(item->HelpTag(), QString());
      }
      if (item != point) {
        EXPECT_EQ(item->CSSClassName(), QString());
      }
      // The clock stands still, so every draw is at `now`.
      EXPECT_LE(seconds(item->StartDate()), now);
      // Starts are drawn backwards from now and ends forwards, both at most 83 hours away. A start
      // can therefore equal its end but never come after it.
      EXPECT_GE(seconds(item->StartDate()), now - kWidest);
      EXPECT_GE(seconds(item->EndDate()), now);
      EXPECT_LE(seconds(item->EndDate()), now + kWidest);
    }
  }
  const auto draggable = kwt->BarAt(0), fixed = kwt->BarAt(1);
  EXPECT_EQ(draggable->Title(), QStringLiteral("<far fa-clock> Draggable Time Bar"));
  EXPECT_TRUE(draggable->Editable());
  EXPECT_EQ(fixed->Title(), QStringLiteral("<fas fa-times-circle> Static Time Bar"));
  EXPECT_FALSE(fixed->Editable());
  for (const auto& bar : {draggable, fixed}) {
    EXPECT_LE(seconds(bar->Position()), now);
    EXPECT_GE(seconds(bar->Position()), now - kWidest);
  }
}

// ---- The event log -------------------------------------------------------------------

TEST_F(TimelineWindow, PageMessagesBecomeLogRowsNewestFirst) {
  Record();
  const auto item = kwt->ItemAt(2);  // the point item of group 1
  const auto group = kwt->GroupAt(0);
  const auto bar = kwt->BarAt(0);
  // 2022-04-27 12:30:00 Berlin, and a day later.
  const QString t1 = QString::number(BerlinNanoseconds(2022, 4, 27, 12, 30) / 1000000000LL);
  const QString t2 = QString::number(BerlinNanoseconds(2022, 4, 28, 12, 30) / 1000000000LL);
  // Puts quotes around an ID so that it stands in the JSON array as a string; the times and the
  // mouse places go in bare, as numbers.
  const auto id = [](const QString& s) { return QStringLiteral("\"%1\"").arg(s); };

  struct Case {
    QString name;
    QString json;
    QString row;  // empty: no row
  };
  // The rows show how unknown IDs are treated: onAdd with an unknown group and onUpdate with an
  // unknown item log nothing, while a background click outside the groups becomes RightClick
  // without a group name. A moved item logs its start but not its end, though both arrive in the
  // message.
  const Case cases[] = {
      {QStringLiteral("onSelect"), QStringLiteral("[]"), QStringLiteral("ItemSelectionChange\t0 Items")},
      {QStringLiteral("onSelect"), QStringLiteral("[%1]").arg(id(item->ID)),
       QStringLiteral("ItemSelectionChange\t1 Items")},
      {QStringLiteral("onMoveGroup"), QStringLiteral("[\"[]\"]"), QStringLiteral("GroupsOrderChange\t")},
      {QStringLiteral("onContextMenuItem"), QStringLiteral("[%1, 412, 95]").arg(id(item->ID)),
       QStringLiteral("ItemRightClick\t<fas fa-map-marker-alt> Point Item 1, 412, 95")},
      {QStringLiteral("onMove"), QStringLiteral("[%1, %2, %3, %4]").arg(id(group->ID), id(item->ID), t1, t2),
       QStringLiteral("ItemMoved\t<fas fa-map-marker-alt> Point Item 1, 2022-04-27 12:30:00")},
      {QStringLiteral("onTimeChanged"), QStringLiteral("[%1, %2]").arg(id(bar->ID), t2),
       QStringLiteral("BarMoved\t<far fa-clock> Draggable Time Bar, 2022-04-28 12:30:00")},
      {QStringLiteral("onRangeChanged"), QStringLiteral("[%1, %2]").arg(t1, t2),
       QStringLiteral("ViewChanged\t2022-04-27 12:30:00, 2022-04-28 12:30:00")},
      {QStringLiteral("onAdd"), QStringLiteral("[%1, %2]").arg(id(group->ID), t1),
       QStringLiteral("TimeAction\t2022-04-27 12:30:00, <fas fa-layer-group> Group 1")},
      {QStringLiteral("onAdd"), QStringLiteral("[\"no-such-group\", %1]").arg(t1), QString()},
      {QStringLiteral("onUpdate"), QStringLiteral("[\"no-such-item\"]"), QString()},
      {QStringLiteral("onUpdate"), QStringLiteral("[%1]").arg(id(item->ID)),
       QStringLiteral("ItemAction\t<fas fa-map-marker-alt> Point Item 1")},
      {QStringLiteral("onContextMenuBackground"), QStringLiteral("[%1, 5, 6, %2]").arg(id(group->ID), t1),
       QStringLiteral("GroupBackgroundRightClick\t<fas fa-layer-group> Group 1, 2022-04-27 12:30:00, 5, 6")},
      {QStringLiteral("onContextMenuBackground"), QStringLiteral("[\"outside\", 7, 8, %1]").arg(t1),
       QStringLiteral("RightClick\t2022-04-27 12:30:00, 7, 8")},
      {QStringLiteral("onContextMenuGroup"), QStringLiteral("[%1, 9, 10]").arg(id(group->ID)),
       QStringLiteral("GroupLabelRightClick\t<fas fa-layer-group> Group 1, 9, 10")},
      {QStringLiteral("onContextMenuAxis"), QStringLiteral("[11, 12, %1]").arg(t2),
       QStringLiteral("AxisRightClick\t2022-04-28 12:30:00, 11, 12")},
      {QStringLiteral("onRemove"), QStringLiteral("[%1]").arg(id(item->ID)),
       QStringLiteral("ItemRemoved\t<fas fa-map-marker-alt> Point Item 1")},
  };
  QStringList expected{QStringLiteral("Event\tParameters")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString() + " " + c.json.toStdString());
    EXPECT_NO_THROW(Peek::Message(*kwt, c.name, c.json));
    // Expected rows pile up from case to case, newest on top, and the whole log is compared each
    // time. A case without a row leaves the list alone, so the comparison also proves that its
    // message added nothing.
    if (!c.row.isEmpty()) expected.prepend(c.row);
    EXPECT_EQ(RowsAsText(*w->lstEvents()), expected);
  }
  // Logging touches nothing in the timeline.
  EXPECT_EQ(Rebuilds(), 0);
}

struct LogCase {
  const char* name;
  std::vector<fw::Variant> values;
  const char* row;
};

TEST_F(TimelineWindow, LogMessageWritesTheNameTailAndTheValuesWithATextForm) {
  const auto date = fw::New<fw::Date>(2022, 4, 27, 9, 5, 7);
  const auto moment = fw::New<fw::DateTime>(2021, 12, 31, 23, 59, 58);
  // The name is cut after its last dot: "NoDot" stays whole and "ends." leaves nothing before the
  // tab. Doubles get one decimal, so 0.04 becomes 0.0 and 1234.56 becomes 1234.6. Empty values,
  // booleans, colours, objects and single-precision floats are left out with their separator.
  // Texts aren't escaped, so the single value "a, b" looks like two.
  const LogCase cases[] = {
      {"wndTimeline.kwtDemo.GroupsOrderChange", {}, "GroupsOrderChange\t"},
      {"wndTimeline.kwtDemo.ItemMoved",
       {fw::Variant("abc"), fw::Variant(42), fw::Variant(3.14159), fw::Variant(true)},
       "ItemMoved\tabc, 42, 3.1"},
      {"x.y", {fw::Variant(0.04), fw::Variant(1234.56), fw::Variant(int64_t(-7))}, "y\t0.0, 1234.6, -7"},
      {"x.Dates", {fw::Variant(date), fw::Variant(moment)}, "Dates\t2022-04-27 09:05:07, 2021-12-31 23:59:58"},
      {"x.Skipped",
       {fw::Variant(), fw::Variant("a"), fw::Variant(false), fw::Variant(true), fw::Variant(fw::Color::RGB(1, 2, 3)),
        fw::Variant(fw::Ref<KestovaTimelineGroup>(fw::New<KestovaTimelineGroup>(QStringLiteral("g"), QString()))),
        fw::Variant(1.5f), fw::Variant("b")},
       "Skipped\ta, b"},
      {"NoDot", {fw::Variant("a, b")}, "NoDot\ta, b"},
      {"ends.", {fw::Variant(1)}, "\t1"},
      {"", {}, "\t"},
  };
  QStringList expected = RowsAsText(*w->lstEvents());
  for (const LogCase& c : cases) {
    SCOPED_TRACE(c.name);
    w->LogMessage(QString::fromUtf8(c.name), c.values);
    expected.prepend(QString::fromUtf8(c.row));
    EXPECT_EQ(RowsAsText(*w->lstEvents()), expected);
  }
  // A decimal comma locale leaves the point.
  fw::Locale::SetCurrent(fw::New<fw::Locale>(QStringLiteral("de_DE")));
  w->LogMessage(QStringLiteral("x.German"), {fw::Variant(3.14159)});
  EXPECT_EQ(RowsAsText(*w->lstEvents()).first(), QStringLiteral("German\t3.1"));
}

// ---- Settings ------------------------------------------------------------------------

TEST_F(TimelineWindow, EverySettingsChangeSetsItsPropertyAndRebuildsOnce) {
  Record();
  // One step of the settings run: change works the control, read fetches the timeline's property
  // afterwards. Expected is a 64-bit integer so that booleans, menu rows and whole numbers fit one
  // table, and so that the limits at its end can be written.
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<int64_t()> read;
    int64_t expected;
  };
  // Returns the typing as a function to be run later. Nothing is typed while the table is being
  // built; each field changes only when the loop reaches its case.
  const auto typed = [](fw::DesktopTextControl* field, const char* text) {
    return [field, text] { field->Text(QString::fromUtf8(text)); };
  };
  const auto chosen = [](fw::DesktopPopupMenu* menu, int row) { return [menu, row] { menu->SelectedRowIndex(row); }; };
  // Reads the box when it runs, not when the table is built, so two cases on the same box give
  // true and then false.
  const auto clicked = [](fw::DesktopCheckBox* box) { return [box] { box->Value(!box->Value()); }; };
  // A local copy of the pointer, because the small read functions capture by name and a class
  // member can't be captured that way.
  KestovaTimeline* t = kwt;
  // The order matters, since cases build on earlier ones: "next" needs the first click, and "step
  // kept" needs the 2 left by "2.9" to survive three scale changes. Typed numbers are cut towards
  // zero, so 12.9 gives 12 and -3.7 gives -3. Empty or unreadable text gives 0, and 1e30 stops at
  // the largest 64-bit value instead of wrapping round.
  const Case cases[] = {
      {"current time first click", clicked(w->chkCurrentTime()), [t] { return int64_t(t->ShowCurrentTime()); }, 1},
      {"current time next click", clicked(w->chkCurrentTime()), [t] { return int64_t(t->ShowCurrentTime()); }, 0},
      {"help tags first", clicked(w->chkHelpTags()), [t] { return int64_t(t->ShowHelpTags()); }, 1},
      {"help tags next", clicked(w->chkHelpTags()), [t] { return int64_t(t->ShowHelpTags()); }, 0},
      {"major first", clicked(w->chkMajorLabels()), [t] { return int64_t(t->ShowMajorLabels()); }, 1},
      {"major next", clicked(w->chkMajorLabels()), [t] { return int64_t(t->ShowMajorLabels()); }, 0},
      {"minor first", clicked(w->chkMinorLabels()), [t] { return int64_t(t->ShowMinorLabels()); }, 1},
      {"minor next", clicked(w->chkMinorLabels()), [t] { return int64_t(t->ShowMinorLabels()); }, 0},
      {"move first", clicked(w->chkCanMove()), [t] { return int64_t(t->CanMove()); }, 1},
      {"move next", clicked(w->chkCanMove()), [t] { return int64_t(t->CanMove()); }, 0},
      {"add first", clicked(w->chkCanAddItem()), [t] { return int64_t(t->CanAddItem()); }, 1},
      {"add next", clicked(w->chkCanAddItem()), [t] { return int64_t(t->CanAddItem()); }, 0},
      {"rolling first", clicked(w->chkRollingMode()), [t] { return int64_t(t->RollingMode()); }, 1},
      {"multiselect first", clicked(w->chkCanMultiselect()), [t] { return int64_t(t->CanMultiselect()); }, 1},
      {"override", clicked(w->chkOverrideItemEdit()), [t] { return int64_t(t->OverrideItemEdit()); }, 1},
      {"remove item", clicked(w->chkCanRemItem()), [t] { return int64_t(t->CanRemoveItem()); }, 1},
      {"change group", clicked(w->chkCanChangeItemGroup()), [t] { return int64_t(t->CanChangeItemGroup()); }, 1},
      {"change time", clicked(w->chkCanChangeItemTime()), [t] { return int64_t(t->CanChangeItemTime()); }, 1},
      {"order groups", clicked(w->chkCanOrderGroups()), [t] { return int64_t(t->CanOrderGroups()); }, 1},
      {"remove group", clicked(w->chkCanRemoveGroups()), [t] { return int64_t(t->CanRemoveGroup()); }, 1},
      {"select", clicked(w->chkCanSelect()), [t] { return int64_t(t->CanSelect()); }, 1},
      {"multiselect group", clicked(w->chkCanMultiselectGroup()), [t] { return int64_t(t->CanMultiselectGroup()); }, 1},
      {"zoom", clicked(w->chkCanZoom()), [t] { return int64_t(t->CanZoom()); }, 1},
      {"zoom mouse", clicked(w->chkCanZoomMouse()), [t] { return int64_t(t->CanZoomMouse()); }, 1},
      {"align Right", chosen(w->pmAlign(), 3), [t] { return int64_t(t->Alignment()); }, 3},
      {"locale en_GB", chosen(w->pmLocale(), 2), [t] { return int64_t(t->DisplayLocale()); }, 2},
      {"locale pl_PL", chosen(w->pmLocale(), 20), [t] { return int64_t(t->DisplayLocale()); }, 20},
      {"height FitItems", chosen(w->pmHeightMode(), 2), [t] { return int64_t(t->HeightMode()); }, 2},
      {"axis None", chosen(w->pmOrientationAxis(), 3), [t] { return int64_t(t->OrientationAxis()); }, 3},
      {"item Top", chosen(w->pmOrientationItem(), 1), [t] { return int64_t(t->OrientationItem()); }, 1},
      {"step 2.9", typed(w->fldTimeAxisStep(), "2.9"), [t] { return t->TimeAxisStep(); }, 2},
      {"scale Second", chosen(w->pmTimeAxisScale(), 8), [t] { return int64_t(t->TimeAxisScale()); }, 8},
      {"scale Weekday", chosen(w->pmTimeAxisScale(), 4), [t] { return int64_t(t->TimeAxisScale()); }, 4},
      {"scale None", chosen(w->pmTimeAxisScale(), 0), [t] { return int64_t(t->TimeAxisScale()); }, 0},
      {"step kept", [] {}, [t] { return t->TimeAxisStep(); }, 2},
      {"step -2.9", typed(w->fldTimeAxisStep(), "-2.9"), [t] { return t->TimeAxisStep(); }, -2},
      {"step empty", typed(w->fldTimeAxisStep(), ""), [t] { return t->TimeAxisStep(); }, 0},
      {"step abc", typed(w->fldTimeAxisStep(), "abc"), [t] { return t->TimeAxisStep(); }, 0},
      {"margin 12.9", typed(w->fldMarginAxis(), "12.9"), [t] { return t->MarginAxis(); }, 12},
      {"margin -3.7", typed(w->fldMarginAxis(), "-3.7"), [t] { return t->MarginAxis(); }, -3},
      {"margin 25", typed(w->fldMarginAxis(), "25"), [t] { return t->MarginAxis(); }, 25},
      {"item h", typed(w->fldMarginItemH(), "7"), [t] { return t->MarginItemHorizontal(); }, 7},
      {"item v", typed(w->fldMarginItemV(), "8.5"), [t] { return t->MarginItemVertical(); }, 8},
      {"offset -3.7", typed(w->fldRollingModeOffset(), "-3.7"), [t] { return t->RollingModeOffset(); }, -3},
      {"offset 75", typed(w->fldRollingModeOffset(), "75"), [t] { return t->RollingModeOffset(); }, 75},
      {"offset huge", typed(w->fldRollingModeOffset(), "1e30"), [t] { return t->RollingModeOffset(); },
       std::numeric_limits<int64_t>::max()},
      {"offset -huge", typed(w->fldRollingModeOffset(), "-1e30"), [t] { return t->RollingModeOffset(); },
       std::numeric_limits<int64_t>::min()},
  };
  int rebuilds = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_EQ(c.read(), c.expected);
    // "step kept" touches no control and so may not add a rebuild. The conversion to std::string
    // makes this compare the letters and not two pointers.
    if (std::string(c.what) != "step kept") ++rebuilds;
    // Compares the running total, so a missing rebuild and a surplus one are both caught at the
    // case that caused them.
    EXPECT_EQ(Rebuilds(), rebuilds);
  }
  // The scale's step is the stored one, as given (0 included).
  EXPECT_EQ(RowsAsText(*w->lstEvents()).size(), 1);
}

TEST_F(TimelineWindow, AnUnchangedValueStillRebuildsAndTheStyleAreaPassesItsTextAsItIs) {
  Record();
  // Typing ".5" after the design "20": two keystrokes, both giving 20.
  w->fldMarginAxis()->Text(QStringLiteral("20."));
  w->fldMarginAxis()->Text(QStringLiteral("20.5"));
  EXPECT_EQ(kwt->MarginAxis(), 20);
  EXPECT_EQ(Rebuilds(), 2);
  const QString hostile = QStringLiteral("</style><script>triggerServerEvent('x',[])</script>");
  w->txtCustomStyle()->Text(hostile);
  EXPECT_EQ(kwt->CustomStyling(), hostile);
  EXPECT_EQ(Rebuilds(), 3);
  // It reaches the page only inside an escaped text literal.
  EXPECT_FALSE(LastRebuild().contains(QLatin1String("</script>")));
  w->txtCustomStyle()->Text(QString());
  EXPECT_EQ(kwt->CustomStyling(), QString());
  // A scale with step 0 sends the step as given.
  w->fldTimeAxisStep()->Text(QStringLiteral("0"));
  // Chosen after the step is typed, so the last rebuild carries the scale together with the step
  // of 0.
  w->pmTimeAxisScale()->SelectedRowIndex(8);
  EXPECT_TRUE(LastRebuild().contains(QLatin1String("step: 0,"))) << LastRebuild().toStdString();
  EXPECT_EQ(RowsAsText(*w->lstEvents()).size(), 1);
}

// ---- Dates ---------------------------------------------------------------------------

TEST_F(TimelineWindow, RandomDateStaysWithinItsIntervalOverAThousandDraws) {
  const double now = seconds(fw::DateTime::Now());
  const double widest = (3 * 24 + 10) * 3600.0 + 60 * 60.0;
  // Collects the past draws as whole seconds. The bounds alone would accept a generator that
  // returns one fixed date; more than 100 different seconds among 1000 draws rules that out.
  QSet<qint64> seen;
  for (int i = 0; i < 1000; ++i) {
    const double past = seconds(wndTimeline::RandomDate(true)->ToDateTime());
    const double future = seconds(wndTimeline::RandomDate(false)->ToDateTime());
    ASSERT_LE(past, now);
    ASSERT_GE(past, now - widest);
    ASSERT_GE(future, now);
    ASSERT_LE(future, now + widest);
    seen.insert(qint64(past));
  }
  // Each draw comes from a generator of its own, seeded afresh.
  EXPECT_GT(seen.size(), 100);
}

TEST_F(TimelineWindow, GetFridayAndGetMondayOnEachKindOfDay) {
  // The fixture's Wednesday: Friday falls back to the Sunday before Monday.
  EXPECT_EQ(wndTimeline::getFriday()->SQLDateTime(), QStringLiteral("2022-04-24 10:00:00"));
  EXPECT_EQ(wndTimeline::getMonday()->SQLDateTime(), QStringLiteral("2022-04-25 10:00:00"));
  const struct {
    int day;
    const char* friday;
    const char* monday;
  } days[] = {
      {29, "2022-04-29 10:00:00", "2022-04-25 10:00:00"},  // Friday
      {30, "2022-04-29 10:00:00", "2022-04-25 10:00:00"},  // Saturday
      {1, "2022-04-29 10:00:00", "2022-04-25 10:00:00"},   // Sunday 1 May
      {2, "2022-05-01 10:00:00", "2022-05-02 10:00:00"},   // Monday
      {5, "2022-05-01 10:00:00", "2022-05-02 10:00:00"},   // Thursday
  };
  for (const auto& d : days) {
    // The table gives only the day of the month: numbers below 10 belong to May and the rest to
    // April. The clock is set to 10:00 on each day, and both helpers keep that time of day while
    // moving the date.
    clock.Clock().UnixNanoseconds(BerlinNanoseconds(2022, d.day < 10 ? 5 : 4, d.day, 10, 0));
    // From Friday to Sunday the result is the latest Friday, so Sunday 1 May gives 29 April. From
    // Monday to Thursday it is the day before that week's Monday: Thursday 5 May gives 1 May, next
    // to a Monday of 2 May.
    EXPECT_EQ(wndTimeline::getFriday()->SQLDateTime(), QString::fromLatin1(d.friday)) << d.day;
    EXPECT_EQ(wndTimeline::getMonday()->SQLDateTime(), QString::fromLatin1(d.monday)) << d.day;
  }
}

// The window opened on a Monday.
class TimelineWindowOnMonday : public TimelineWindow {
 protected:
  // Moves the clock's starting time to a Monday before the window opens, so the sample data is
  // drawn on that day too. Setting the clock inside the test would come too late for the items.
  int64_t OpeningNanoseconds() const override { return BerlinNanoseconds(2022, 4, 25, 8, 15); }
};

TEST_F(TimelineWindowOnMonday, GetMondayIsTodayAndTheSampleDatesFollowTheClock) {
  // On a Monday the helper doesn't go back a week; it returns the day itself with the clock's
  // 08:15.
  EXPECT_EQ(wndTimeline::getMonday()->SQLDateTime(), QStringLiteral("2022-04-25 08:15:00"));
  const double now = seconds(fw::DateTime::Now());
  // Runs up to and including LastItemIndex, which is the last valid index and not a count. An
  // empty timeline gives -1 and the loop would check nothing.
  for (int64_t i = 0; i <= kwt->LastItemIndex(); ++i) {
    EXPECT_LE(seconds(kwt->ItemAt(i)->StartDate()), now);
    EXPECT_GE(seconds(kwt->ItemAt(i)->EndDate()), now);
  }
}

}  // namespace
