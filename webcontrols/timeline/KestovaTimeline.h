#pragma once
// KestovaTimeline: a horizontal time axis with items (boxes, points, ranges,
// background spans), groups (labelled rows), custom time bars and hidden-date
// restrictions, drawn in its page by the pinned vis-timeline library.
//
// The control holds the model: four ordered lists and 52 option
// properties. The page's `timeline` object mirrors it:
//   - the set-up script (UpdateOptionsText) builds the whole page timeline
//     from the model: options, groups, items, bars, style;
//   - every option assignment, the current value included, destroys and
//     rebuilds the page timeline at once through the viewer's own script
//     call (UpdateOptionsNow: unwrapped, never buffered; before the page
//     has a timeline it fails at its first statement and changes nothing);
//   - once initialised (at ControlReady, after the second build), adding,
//     removing, showing, zooming and every change of a held object send one
//     script each through ExecuteJS.
//
// Objects (KestovaTimelineItem, KestovaTimelineGroup, KestovaTimelineBar,
// KestovaTimelineRestriction) live in Refs; the timeline holds them and they
// hold the timeline only as a weak owner link, which ends when the timeline
// goes or the object is removed: a removed object's later edits send nothing.
//
// Dates cross into the page as "moment.unix(<seconds since 1970>)", one
// fractional digit at most. Ids may be any text: they enter scripts through
// EscapeID, so the page holds the exact id; texts between quotes pass
// EscapeString, contents and bar titles ParseForIcon first.
//
// The timeline takes over its base's ControlReady, ExecuteEvent,
// FileDropped, Resized and Setup events and the viewer's key and print
// events: its users get none of them (a key is never consumed).

#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/values/DateTime.h"
#include "framework/values/JSONItem.h"
#include "webcontrols/base/KestovaWebUIControl.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class KestovaTimelineItem;
class KestovaTimelineGroup;
class KestovaTimelineBar;
class KestovaTimelineRestriction;

class KestovaTimeline : public KestovaWebUIControl, public KestovaUpdateInterface {
 public:
  using DateRef = fw::Ref<fw::DateTime>;
  using ItemRef = fw::Ref<KestovaTimelineItem>;
  using GroupRef = fw::Ref<KestovaTimelineGroup>;
  using BarRef = fw::Ref<KestovaTimelineBar>;
  using RestrictionRef = fw::Ref<KestovaTimelineRestriction>;

  // Default is an alias of Auto.
  enum class Alignments : int64_t { Auto = 0, Default = 0, Center = 1, Left = 2, Right = 3 };
  enum class AxisOrientations : int64_t { Bottom = 0, Top = 1, Both = 2, None = 3 };
  enum class HeightModes : int64_t { Auto = 0, Fixed = 1, FitItems = 2 };
  enum class ItemOrientations : int64_t { Bottom = 0, Top = 1 };
  enum class SupportedLocales : int64_t {
    en = 0,
    en_US,
    en_EN,
    it,
    it_IT,
    it_CH,
    nl,
    nl_NL,
    nl_BE,
    de,
    de_DE,
    fr,
    fr_FR,
    fr_CA,
    fr_BE,
    uk,
    uk_UA,
    ru,
    ru_RU,
    pl,
    pl_PL
  };
  // None is an alias of Auto: the library picks the scale, and the view is
  // fitted to the items after every build.
  enum class TimeScales : int64_t {
    Auto = 0,
    None = 0,
    Year = 1,
    Month,
    Week,
    Weekday,
    Day,
    Hour,
    Minute,
    Second,
    Millisecond
  };

  KestovaTimeline();
  ~KestovaTimeline() override;

  // ---- Events (raised from the page's messages) -----------------------------------------
  fw::Event<void(const DateRef& time, int64_t x, int64_t y)> AxisRightClick;
  fw::Event<void(const BarRef& bar)> BarMoved;
  fw::Event<void(const GroupRef& group, const DateRef& time, int64_t x, int64_t y)> GroupBackgroundRightClick;
  fw::Event<void(const GroupRef& group, int64_t x, int64_t y)> GroupLabelRightClick;
  fw::Event<void()> GroupsOrderChange;
  fw::Event<void(const ItemRef& item)> ItemAction;
  fw::Event<void(const ItemRef& item)> ItemMoved;
  fw::Event<void(const ItemRef& item)> ItemRemoved;
  fw::Event<void(const ItemRef& item, int64_t x, int64_t y)> ItemRightClick;
  fw::Event<void(const std::vector<ItemRef>& selected)> ItemSelectionChange;
  fw::Event<void(const DateRef& time, int64_t x, int64_t y)> RightClick;
  fw::Event<void(const DateRef& time, const GroupRef& group)> TimeAction;
  fw::Event<void()> ViewChanged;
  // Declared for the placing program; the timeline never raises it.
  fw::Event<void()> Shown;

  // ---- Options ---------------------------------------------------------------------------
  // Every setter stores and rebuilds the page timeline (see above); none
  // checks or clamps its value. Dates: Nil for none.
#define KESTOVA_TIMELINE_OPTION(Type, Name, field) \
  Type Name() const { return field; }              \
  void Name(Type value) {                          \
    field = value;                                 \
    UpdateOptionsNow();                            \
  }
  KESTOVA_TIMELINE_OPTION(Alignments, Alignment, alignment_)
  KESTOVA_TIMELINE_OPTION(bool, CanAddItem, canAddItem_)
  KESTOVA_TIMELINE_OPTION(bool, CanChangeItemGroup, canChangeItemGroup_)
  KESTOVA_TIMELINE_OPTION(bool, CanChangeItemTime, canChangeItemTime_)
  KESTOVA_TIMELINE_OPTION(bool, CanMove, canMove_)
  KESTOVA_TIMELINE_OPTION(bool, CanMultiselect, canMultiselect_)
  KESTOVA_TIMELINE_OPTION(bool, CanMultiselectGroup, multiselectGroup_)
  KESTOVA_TIMELINE_OPTION(bool, CanOrderGroups, canOrderGroups_)
  KESTOVA_TIMELINE_OPTION(bool, CanRemoveGroup, canRemoveGroup_)
  KESTOVA_TIMELINE_OPTION(bool, CanRemoveItem, canRemoveItem_)
  KESTOVA_TIMELINE_OPTION(bool, CanSelect, canSelect_)
  KESTOVA_TIMELINE_OPTION(bool, CanZoom, canZoom_)
  KESTOVA_TIMELINE_OPTION(bool, CanZoomMouse, mouseZoom_)
  // The text of the page's style element "customCSS".
  KESTOVA_TIMELINE_OPTION(QString, CustomStyling, customStyling_)
  KESTOVA_TIMELINE_OPTION(DateRef, DateMaximum, dateMaximum_)
  KESTOVA_TIMELINE_OPTION(DateRef, DateMinimum, dateMinimum_)
  KESTOVA_TIMELINE_OPTION(SupportedLocales, DisplayLocale, displayLocale_)
  // moment.js label formats, handed to the page unchanged.
  KESTOVA_TIMELINE_OPTION(QString, FormatMajorDay, formatMajorDay_)
  KESTOVA_TIMELINE_OPTION(QString, FormatMajorHour, formatMajorHour_)
  KESTOVA_TIMELINE_OPTION(QString, FormatMajorMillisecond, formatMajorMilliseconds_)
  KESTOVA_TIMELINE_OPTION(QString, FormatMajorMinute, formatMajorMinutes_)
  KESTOVA_TIMELINE_OPTION(QString, FormatMajorMonth, formatMajorMonth_)
  KESTOVA_TIMELINE_OPTION(QString, FormatMajorSecond, formatMajorSeconds_)
  KESTOVA_TIMELINE_OPTION(QString, FormatMajorWeek, formatMajorWeek_)
  KESTOVA_TIMELINE_OPTION(QString, FormatMajorWeekday, formatMajorWeekday_)
  KESTOVA_TIMELINE_OPTION(QString, FormatMajorYear, formatMajorYear_)
  KESTOVA_TIMELINE_OPTION(QString, FormatMinorDay, formatMinorDay_)
  KESTOVA_TIMELINE_OPTION(QString, FormatMinorHour, formatMinorHour_)
  KESTOVA_TIMELINE_OPTION(QString, FormatMinorMillisecond, formatMinorMilliseconds_)
  KESTOVA_TIMELINE_OPTION(QString, FormatMinorMinute, formatMinorMinutes_)
  KESTOVA_TIMELINE_OPTION(QString, FormatMinorMonth, formatMinorMonth_)
  KESTOVA_TIMELINE_OPTION(QString, FormatMinorSecond, formatMinorSeconds_)
  KESTOVA_TIMELINE_OPTION(QString, FormatMinorWeek, formatMinorWeek_)
  KESTOVA_TIMELINE_OPTION(QString, FormatMinorWeekday, formatMinorWeekday_)
  KESTOVA_TIMELINE_OPTION(QString, FormatMinorYear, formatMinorYear_)
  KESTOVA_TIMELINE_OPTION(HeightModes, HeightMode, heightMode_)
  KESTOVA_TIMELINE_OPTION(int64_t, MarginAxis, marginAxis_)
  KESTOVA_TIMELINE_OPTION(int64_t, MarginItemHorizontal, marginItemHorizontal_)
  KESTOVA_TIMELINE_OPTION(int64_t, MarginItemVertical, marginItemVertical_)
  KESTOVA_TIMELINE_OPTION(AxisOrientations, OrientationAxis, orientationAxis_)
  KESTOVA_TIMELINE_OPTION(ItemOrientations, OrientationItem, orientationItem_)
  // Stored and rebuilds; nothing in the page reads it (items carry their
  // own edit permissions).
  KESTOVA_TIMELINE_OPTION(bool, OverrideItemEdit, overrideItemEdit_)
  KESTOVA_TIMELINE_OPTION(bool, RollingMode, rollingMode_)
  // Percent of the view width; the page gets it divided by 100.
  KESTOVA_TIMELINE_OPTION(int64_t, RollingModeOffset, rollingModeOffset_)
  KESTOVA_TIMELINE_OPTION(bool, ShowCurrentTime, showCurrentTime_)
  KESTOVA_TIMELINE_OPTION(bool, ShowHelpTags, showHelpTags_)
  KESTOVA_TIMELINE_OPTION(bool, ShowMajorLabels, showMajorLabels_)
  KESTOVA_TIMELINE_OPTION(bool, ShowMinorLabels, showMinorLabels_)
  KESTOVA_TIMELINE_OPTION(TimeScales, TimeAxisScale, timeAxisScale_)
  // Written as given with a scale (the library steps by 1 for 0 or less).
  KESTOVA_TIMELINE_OPTION(int64_t, TimeAxisStep, timeAxisStep_)
  // The visible range the next build opens on; the page's range changes
  // store into them without a rebuild.
  KESTOVA_TIMELINE_OPTION(DateRef, ViewEnd, viewEnd_)
  KESTOVA_TIMELINE_OPTION(DateRef, ViewStart, viewStart_)
#undef KESTOVA_TIMELINE_OPTION

  // ---- Objects ------------------------------------------------------------------------------
  // Nil, an object this timeline holds already and a bar without a
  // position are refused; an item without a start or an end date raises
  // NilObjectException, nothing changed. Otherwise the
  // timeline becomes the owner, the object goes last and, once
  // initialised, one script adds it to the page (a restriction: the whole
  // hidden-date list again). Before that the next set-up draws it.
  virtual void AddBar(const BarRef& bar);
  virtual void AddGroup(const GroupRef& group);
  virtual void AddItem(const ItemRef& item);
  virtual void AddRestriction(const RestrictionRef& restriction);
  // Nil outside 0 .. Last*Index.
  virtual BarRef BarAt(int64_t index) const;
  virtual GroupRef GroupAt(int64_t index) const;
  virtual ItemRef ItemAt(int64_t index) const;
  virtual RestrictionRef RestrictionAt(int64_t index) const;
  virtual int64_t LastBarIndex() const { return int64_t(bars_.size()) - 1; }
  virtual int64_t LastGroupIndex() const { return int64_t(groups_.size()) - 1; }
  virtual int64_t LastItemIndex() const { return int64_t(items_.size()) - 1; }
  virtual int64_t LastRestrictionIndex() const { return int64_t(restrictions_.size()) - 1; }
  // Clears every item's selected flag (no notice) and, once initialised,
  // the page's selection. The name is the established one.
  virtual void DeslectAll();

  // Removals take the object out of its list and end its owner link; once
  // initialised they take it off the page. Nil or an object not held:
  // nothing. RemoveGroup with removeItems takes the group's items along
  // (one script for the group); without, its items keep pointing at it.
  virtual void RemoveAllBars();
  virtual void RemoveAllGroups();
  virtual void RemoveAllItems();
  virtual void RemoveAllRestrictions();
  virtual void RemoveBar(const BarRef& bar);
  virtual void RemoveGroup(const GroupRef& group, bool removeItems);
  virtual void RemoveItem(const ItemRef& item);
  virtual void RemoveRestriction(const RestrictionRef& restriction);

  // ---- View (each sends nothing before initialisation) ----------------------------------
  virtual void Redraw();
  virtual void ShowAll();
  // Nil raises NilObjectException once initialised.
  virtual void ShowItem(const ItemRef& item);
  virtual void ShowTime(const DateRef& time);
  // The percentage as a fraction ("0.0#"), unbounded.
  virtual void ZoomIn(int64_t percent);
  virtual void ZoomOut(int64_t percent);

  // ---- KestovaUpdateInterface -------------------------------------------------------------
  // Once initialised: re-sends the bar, group or item given (written at its
  // list position for a group), or rebuilds for a restriction. The key is
  // not read. A bar without a position, or an item without both dates,
  // raises NilObjectException to the code that changed it (the value stays
  // stored, nothing is sent); set-ups leave such objects out.
  void UpdateProperty(const fw::Variant& value, const QString& key) override;
  // Does nothing.
  void UpdatePropertyMultiple(const QString& key, const fw::Variant& value1, const fw::Variant& value2) override;

 protected:
  // ---- The base's and the viewer's events, taken over -------------------------------------
  QString onSetupHeader() override;
  QString onSetupHTML() override;
  QString onSetupJavascriptFramework() override;
  void onControlReady() override;
  // The page's messages: see handlersItems, handlersGroups and
  // handlersRightClick; range and bar changes are handled here.
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override;
  void onFileDropped(const QString&) override {}
  void onResized() override { UpdateDimensions(); }
  bool onKeyDown(const QString&) override { return false; }
  void onKeyUp(const QString&) override {}
  void onPrintComplete() override {}
  void onPrintError(const QString&) override {}

  // ---- Page building ------------------------------------------------------------------------
  // The one constant header text (built once per process).
  static const QString& HeaderText();
  // The whole set-up script: with the destroy statement for a rebuild.
  QString CreationScript(bool destroyFirst);
  // Not yet initialised: the set-up script. Afterwards: rebuilds at once
  // and gives "".
  QString UpdateOptionsText();
  // Destroys and rebuilds the page timeline at once (never buffered).
  void UpdateOptionsNow();
  // Runs a rebuild script unwrapped, straight through the viewer.
  virtual void RunNow(const QString& script) { ExecuteJavaScript(script); }
  // Fits the page timeline to the inner element (buffered before ready).
  void UpdateDimensions();
  // Every item's selected flag off; no notice, no script.
  void ResetSelection();

  // ---- Option words ---------------------------------------------------------------------------
  static QString AlignmentToString(Alignments value);
  static QString AxisOrientationToString(AxisOrientations value);
  static QString HeightModeToString(HeightModes value);
  static QString ItemOrientationToString(ItemOrientations value);
  static QString LocaleToString(SupportedLocales value);
  static QString TimeScaleToString(TimeScales value);
  // The label formats as compact JSON: minorLabels then majorLabels.
  QString formatToString() const;
  // The redraw hook's class-name fragment for class name and option key.
  static QString BuildClassString(const QString& className, const QString& optionKey);
  // A file of the timeline's own page code (webcontrols/timeline/page).
  static QString PageCode(const QString& name);
  static QString CustomOptionsToString();
  // The options object "var options = {...};".
  QString OptionsToString() const;
  // The one-line hook script: class names on every redraw, and the
  // selection, double-click, right-click, range and bar-drag messages.
  QString EventsToString() const;

  // ---- Object scripts ----------------------------------------------------------------------------
  // "moment.unix(<seconds, one fractional digit at most>)"; Nil raises
  // NilObjectException.
  static QString DateToString(const DateRef& date);
  QString ItemToString(const ItemRef& item) const;
  // Items and bars whose date was cleared after adding are left out; every
  // other object is written.
  QString ItemsToString() const;
  static QString GroupToString(const GroupRef& group, int64_t order);
  // Numbers the groups 0 .. n-1 (maxOrder_ ends at n-1).
  QString GroupsToString();
  static QString BarToString(const BarRef& bar);
  static QString RestrictionToString(const RestrictionRef& restriction);
  QString RestrictionsToString() const;
  // First id match ignoring case; Nil for none.
  BarRef FindBar(const QString& id) const;
  GroupRef FindGroup(const QString& id) const;
  ItemRef FindItem(const QString& id) const;

  // The fraction percent / 100 as "0.0#".
  static QString PercentFraction(int64_t percent);

  std::vector<ItemRef> items_;
  std::vector<GroupRef> groups_;
  std::vector<BarRef> bars_;
  std::vector<RestrictionRef> restrictions_;
  // The last order value given to a group in the page.
  int64_t maxOrder_ = -1;
  // Set at ControlReady after the second build; never reset.
  bool isInitialized_ = false;

 private:
  Alignments alignment_ = Alignments::Auto;
  bool canAddItem_ = true;
  bool canChangeItemGroup_ = true;
  bool canChangeItemTime_ = true;
  bool canMove_ = true;
  bool canMultiselect_ = true;
  bool multiselectGroup_ = false;
  bool canOrderGroups_ = false;
  bool canRemoveGroup_ = false;
  bool canRemoveItem_ = true;
  bool canSelect_ = true;
  bool canZoom_ = true;
  bool mouseZoom_ = false;
  QString customStyling_;
  DateRef dateMaximum_;
  DateRef dateMinimum_;
  SupportedLocales displayLocale_ = SupportedLocales::en;
  QString formatMajorDay_ = QStringLiteral("D");
  QString formatMajorHour_ = QStringLiteral("HH:mm");
  QString formatMajorMilliseconds_ = QStringLiteral("SSS");
  QString formatMajorMinutes_ = QStringLiteral("HH:mm");
  QString formatMajorMonth_ = QStringLiteral("MMM");
  QString formatMajorSeconds_ = QStringLiteral("s");
  QString formatMajorWeek_ = QStringLiteral("W");
  QString formatMajorWeekday_ = QStringLiteral("ddd D");
  QString formatMajorYear_ = QStringLiteral("YYYY");
  QString formatMinorDay_ = QStringLiteral("D");
  QString formatMinorHour_ = QStringLiteral("HH:mm");
  QString formatMinorMilliseconds_ = QStringLiteral("SSS");
  QString formatMinorMinutes_ = QStringLiteral("HH:mm");
  QString formatMinorMonth_ = QStringLiteral("MMM");
  QString formatMinorSeconds_ = QStringLiteral("s");
  QString formatMinorWeek_ = QStringLiteral("W");
  QString formatMinorWeekday_ = QStringLiteral("ddd D");
  QString formatMinorYear_ = QStringLiteral("YYYY");
  HeightModes heightMode_ = HeightModes::Auto;
  int64_t marginAxis_ = 20;
  int64_t marginItemHorizontal_ = 10;
  int64_t marginItemVertical_ = 10;
  AxisOrientations orientationAxis_ = AxisOrientations::Bottom;
  ItemOrientations orientationItem_ = ItemOrientations::Bottom;
  bool overrideItemEdit_ = false;
  bool rollingMode_ = false;
  int64_t rollingModeOffset_ = 50;
  bool showCurrentTime_ = true;
  bool showHelpTags_ = true;
  bool showMajorLabels_ = true;
  bool showMinorLabels_ = true;
  TimeScales timeAxisScale_ = TimeScales::Auto;
  int64_t timeAxisStep_ = 1;
  DateRef viewEnd_;
  DateRef viewStart_;

  // A page message's values, by name (letter case ignored). Each ignores a
  // message with too few values or a value of the wrong kind; the result
  // tells whether the message was applied.
  bool handlersItems(const QString& name, const std::vector<fw::Variant>& values);
  bool handlersGroups(const QString& name, const std::vector<fw::Variant>& values);
  bool handlersRightClick(const QString& name, const std::vector<fw::Variant>& values);

  template <typename T>
  bool holds(const std::vector<T>& list, const T& object) const;
  void send(const QString& script) { ExecuteJS(script, false); }
  // The script that writes a held item into the page as it is.
  QString itemUpdateScript(const ItemRef& item) const;
  // After a move of the item that is not taken: the page's item as the
  // timeline holds it (nothing for one it cannot write).
  void putBack(const ItemRef& item);

  // What the objects hold as their owner: ends with the timeline, so objects
  // that outlive it report to nobody.
  std::shared_ptr<KestovaUpdateInterface> self_;
};
