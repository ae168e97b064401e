/*
 * Builds the property list window, fills it with sample rows and answers its events. The
 * constructor places and wires the controls, while the rows wait for the Opening event. List
 * events run through small lambdas into handlers that log, show a message or paint. A changed
 * value goes on to a table of setters keyed by row name, so the names in that table and in the
 * sample rows have to agree. Import and export share one function each, with a flag choosing XML
 * or JSON, and work on the same list.
 */
#include "demos/trees/wndPropertyList.h"

#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/propertylist/PropertyListChild.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/io/SpecialFolder.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Place.h"
#include "framework/values/DateTime.h"
#include "framework/values/Pair.h"
#include "framework/values/Text.h"

#include <cmath>
#include <functional>
#include <vector>

using fw::Color;
using fw::Locks;
using Kind = PropertyListChild::Types;

namespace {

// Ignores case, so "question" matches "Question" and a style row is found whatever the case of its
// name.
bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// An imported tag can be any JSON value; the list's own text of it reads a
// list or an object as its JSON text, which is never "Question".
bool isQuestion(const PropertyListChild& child) {
  return sameText(KestovaPropertyList::TagText(child.Tag), QStringLiteral("Question"));
}

fw::Ref<fw::Pair> item(const QString& text, const QString& tag) { return fw::New<fw::Pair>(text, tag); }

// Makes a new group at each call, so the window and the text areas do not share one object.
fw::Ref<fw::ColorGroup> white() { return fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)); }

// Makes an input or output area, two to a page. At top 71 it ends at 282, just above the Import
// button at 292; at top 329 it ends at 540, above the Export button at 552.
fw::DesktopTextArea* textArea(const QString& name, int top) {
  auto* area = fw::Place(new fw::DesktopTextArea, name, 343, top, 477, 211, Locks::Top | Locks::Right);
  area->BackgroundColor(white());
  area->TextColor(Color::RGB(0, 0, 0));
  area->AllowStyledText(true);
  area->AllowSpellChecking(true);
  return area;
}

// A label ends at x 443 and a page button starts at 541. That is why the "Output" label (305 to
// 325) and the Import button (292 to 312) can overlap in height without touching.
fw::DesktopLabel* label(const QString& name, const QString& text, int top) {
  auto* l = fw::Place(new fw::DesktopLabel(text), name, 343, top, 100, 20, Locks::Top | Locks::Right);
  l->TextColor(Color::RGB(0, 0, 0));
  return l;
}

fw::DesktopButton* pageButton(const QString& name, const QString& caption, int top) {
  return fw::Place(new fw::DesktopButton(caption), name, 541, top, 80, 20, Locks::Top | Locks::Right);
}

// The style rows by name, each with how its value is applied to the list.
using StyleSetter = std::function<void(KestovaPropertyList&, const PropertyListChild&)>;
// Ties a row name to the call that carries the row's value into the list. The name is a string
// literal, so the pointer stays valid for the whole run.
struct StyleItem {
  const char* name;
  StyleSetter apply;
};

// Wraps a setter as a StyleSetter that reads the row's value as a boolean. With T given explicitly
// the parameter type is fixed, so an overloaded member name resolves to the form taking one bool,
// and a member inherited from a base class converts. The member pointer is captured by value and
// outlives this call.
template <typename T>
StyleSetter boolean(void (T::*setter)(bool)) {
  return [setter](KestovaPropertyList& l, const PropertyListChild& c) { (l.*setter)(c.ValueBoolean()); };
}
// Same pattern for colours: the row's value is read through ValueColor at the time of the change,
// not when the table is built.
template <typename T>
StyleSetter colour(void (T::*setter)(Color)) {
  return [setter](KestovaPropertyList& l, const PropertyListChild& c) { (l.*setter)(c.ValueColor()); };
}
// The font name is passed on as the row's text, with no conversion and no check here that such a
// font exists.
template <typename T>
StyleSetter font(void (T::*setter)(const QString&)) {
  return [setter](KestovaPropertyList& l, const PropertyListChild& c) { (l.*setter)(c.Value); };
}
// Sizes are read as whole numbers; a size row is therefore of the Integer kind in the sample
// content.
template <typename T>
StyleSetter size(void (T::*setter)(int64_t)) {
  return [setter](KestovaPropertyList& l, const PropertyListChild& c) { (l.*setter)(c.ValueInteger()); };
}

// Built once, on the first call, and shared from then on; the reference stays valid until the
// program ends. A row name missing here is still logged when it changes but restyles nothing, so a
// new style row needs an entry both here and in styleRows.
const std::vector<StyleItem>& styleItems() {
  using L = KestovaPropertyList;
  static const std::vector<StyleItem> items{
      {"CustomStyle", boolean<L>(&L::CustomStyle)},
      {"UnusedBGColor", colour<L>(&L::UnusedBGColor)},
      {"HeaderBGColor", colour<L>(&L::HeaderBGColor)},
      {"HeaderTextColor", colour<L>(&L::HeaderTextColor)},
      {"HeaderTextFont", font<L>(&L::HeaderTextFont)},
      {"HeaderTextSize", size<L>(&L::HeaderTextSize)},
      {"HeaderBold", boolean<L>(&L::HeaderBold)},
      {"HeaderItalic", boolean<L>(&L::HeaderItalic)},
      {"HeaderUnderline", boolean<L>(&L::HeaderUnderline)},
      {"NameBGColor", colour<L>(&L::NameBGColor)},
      {"NameBGHighlight", colour<L>(&L::NameBGHighlight)},
      {"NameTextColor", colour<L>(&L::NameTextColor)},
      {"NameTextFont", font<L>(&L::NameTextFont)},
      {"NameTextSize", size<L>(&L::NameTextSize)},
      {"NameBold", boolean<L>(&L::NameBold)},
      {"NameItalic", boolean<L>(&L::NameItalic)},
      {"NameUnderline", boolean<L>(&L::NameUnderline)},
      {"ValueBGColor", colour<L>(&L::ValueBGColor)},
      {"ValueBGHighlight", colour<L>(&L::ValueBGHighlight)},
      {"ValueTextColor", colour<L>(&L::ValueTextColor)},
      {"ValueTextFont", font<L>(&L::ValueTextFont)},
      {"ValueTextSize", size<L>(&L::ValueTextSize)},
      {"ValueBold", boolean<L>(&L::ValueBold)},
      {"ValueItalic", boolean<L>(&L::ValueItalic)},
      {"ValueUnderline", boolean<L>(&L::ValueUnderline)},
      {"ResizeColumns", boolean<L>(&L::ResizeColumns)},
  };
  return items;
}

}  // namespace

// Creates the controls, connects their events and sets the tab order. The handlers capture this
// and reach the controls through its members when an event fires.
wndPropertyList::wndPropertyList(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(white());
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);

  // The log starts where the list ends, at 507, and 507 + 131 gives the design height of 638. It
  // is not locked to the top, so it keeps its height and follows the bottom edge while the list
  // above stretches.
  lstEvents_ = fw::Place(new fw::DesktopListBox, QStringLiteral("lstEvents"), 0, 507, 318, 131,
                         Locks::Left | Locks::Right | Locks::Bottom);
  lstEvents_->ColumnCount(1);
  lstEvents_->HasHeader(false);
  lstEvents_->HasBorder(true);
  lstEvents_->HasVerticalScrollbar(true);
  lstEvents_->HasHorizontalScrollbar(false);
  lstEvents_->AllowAutoHideScrollbars(true);
  AddControl(lstEvents_);
  // list_ is not placed yet when this handler is set; it is read through this when a cell is
  // pressed, by which time the constructor has filled it.
  lstEvents_->CellPressed = [this](int64_t, int, double, double) {
    // The whole model, the masked row's clear text included.
    fw::MessageBox(list_->ToXML());
    return false;
  };

  list_ = fw::Place(new KestovaPropertyList, QStringLiteral("KestovaPropertyList1"), 0, 0, 318, 507, Locks::All);
  KestovaPropertyList& l = *list_;
  l.AutoEdit(true);
  l.Border(true);
  l.ColumnsResizable(true);
  // These are starting settings. The Style rows added later carry values of their own, such as
  // #aaaaff for HeaderBGColor against 0x0000FF here, and this window passes a row's value to the
  // list from the ValueChange handler.
  l.CustomStyle(false);
  l.ExpanderColor(Color::RGB(0xFF, 0xFF, 0xFF));
  l.HasHeading(true);
  l.HeaderBGColor(Color::RGB(0x00, 0x00, 0xFF));
  l.HeaderBold(true);
  l.HeaderHeight(28);
  l.HeaderTextColor(Color::RGB(0, 0, 0));
  l.HeaderTextFont(QStringLiteral("System"));
  l.HeaderTextSize(0);
  l.HeadingName(QStringLiteral("Name"));
  l.HeadingValue(QStringLiteral("Value"));
  l.IconColor(Color::RGB(0x00, 0x80, 0xFF));
  l.NameBGColor(Color::RGB(0xC0, 0xC0, 0xC0));
  l.NameBGHighlight(Color::RGB(0xFF, 0xFF, 0xFF));
  l.NameBold(true);
  l.NameTextColor(Color::RGB(0xFF, 0xFF, 0xFF));
  l.NameTextFont(QStringLiteral("System"));
  l.NameTextSize(0);
  l.ResizeColumns(true);
  l.RowHeight(32);
  l.TextFontHeader(QStringLiteral("Calibri"));
  l.TextSizeHeader(12);
  l.UnusedBGColor(Color::RGB(0xFF, 0xFF, 0xFF));
  l.ValueBGColor(Color::RGB(0xFF, 0xFF, 0xFF));
  l.ValueBGHighlight(Color::RGB(0x00, 0x00, 0xFF));
  l.ValueTextColor(Color::RGB(0, 0, 0));
  l.ValueTextFont(QStringLiteral("System"));
  l.ValueTextSize(0);
  l.AlternateRowColors(true);
  l.ScrollbarHorizontal(false);
  l.ScrollbarVertical(false);
  l.AutoHideScrollBars(false);
  AddControl(list_);
  // Shared by the two header events; they hold copies of it, since this local is gone when the
  // constructor returns. For the section "Test" it logs "ExpandHeader( Test )", and without a
  // header it logs nothing.
  const auto logHeader = [this](const char* event, const fw::Ref<PropertyListHeader>& header) {
    if (header) log(QString::fromLatin1(event) + QStringLiteral("( ") + header->Text + QStringLiteral(" )"));
  };
  l.ExpandHeader = [logHeader](const fw::Ref<PropertyListHeader>& h) { logHeader("ExpandHeader", h); };
  l.CollapseHeader = [logHeader](const fw::Ref<PropertyListHeader>& h) { logHeader("CollapseHeader", h); };
  l.ValueChange = [this](const fw::Ref<PropertyListChild>& child, const QString& tag) {
    kestovaPropertyList1ValueChange(child, tag);
  };
  l.MouseOver = [this](const fw::Ref<PropertyListHeader>& header, const fw::Ref<PropertyListChild>& child) {
    kestovaPropertyList1MouseOver(header, child);
  };
  // The two numbers that come with the event are dropped; the handler decides by the row's tag
  // alone.
  l.CustomCellClick = [this](const fw::Ref<PropertyListChild>& child, int, int) {
    kestovaPropertyList1CustomCellClick(child);
  };
  l.CustomIconPaint = [this](fw::Graphics& g, const fw::Ref<PropertyListChild>& child) {
    kestovaPropertyList1CustomIconPaint(g, child);
  };

  btnReset_ = fw::Place(new fw::DesktopButton(QStringLiteral("Reset")), QStringLiteral("btnReset"), 330, 596, 80, 22,
                        Locks::Left | Locks::Top);
  AddControl(btnReset_);
  // The sample rows are added on Opening, so nothing here brings them back after a reset; an
  // import can fill the list again.
  btnReset_->Pressed = [this] { list_->Reset(); };

  tabPanel1_ = fw::Place(new fw::DesktopTabPanel({QStringLiteral("XML"), QStringLiteral("JSON")}),
                         QStringLiteral("TabPanel1"), 330, 9, 510, 575, Locks::Left | Locks::Top);
  AddControl(tabPanel1_);
  // Puts a control on a page and hands it back with its own type, so one line can create, assign
  // to a page and store in a typed member. Page 0 is "XML" and page 1 "JSON", the order of the
  // captions above.
  const auto onPage = [this](int page, auto* control) {
    tabPanel1_->AddControlToPanel(page, control);
    return control;
  };
  staticText2_ = onPage(0, label(QStringLiteral("StaticText2"), QStringLiteral("Output"), 305));
  buttonXMLImport_ = onPage(0, pageButton(QStringLiteral("buttonXMLImport"), QStringLiteral("Import"), 292));
  fldXMLIn_ = onPage(0, textArea(QStringLiteral("fldXMLIn"), 71));
  staticText1_ = onPage(0, label(QStringLiteral("StaticText1"), QStringLiteral("Input"), 47));
  fldXMLOut_ = onPage(0, textArea(QStringLiteral("fldXMLOut"), 329));
  buttonJSONImport_ = onPage(1, pageButton(QStringLiteral("buttonJSONImport"), QStringLiteral("Import"), 292));
  fieldJSONOutput_ = onPage(1, textArea(QStringLiteral("fieldJSONOutput"), 329));
  label2_ = onPage(1, label(QStringLiteral("Label2"), QStringLiteral("Output"), 305));
  fieldJSONInput_ = onPage(1, textArea(QStringLiteral("fieldJSONInput"), 71));
  label1_ = onPage(1, label(QStringLiteral("Label1"), QStringLiteral("Input"), 47));
  buttonJSONExport_ = onPage(1, pageButton(QStringLiteral("buttonJSONExport"), QStringLiteral("Export"), 552));
  buttonXMLExport_ = onPage(0, pageButton(QStringLiteral("buttonXMLExport"), QStringLiteral("Export"), 552));
  // The flag picks the format: true for XML, false for JSON. It has to match the page of the text
  // area passed with it.
  buttonXMLImport_->Pressed = [this] { importText(fldXMLIn_, true); };
  buttonJSONImport_->Pressed = [this] { importText(fieldJSONInput_, false); };
  buttonJSONExport_->Pressed = [this] { exportText(fieldJSONOutput_, false); };
  buttonXMLExport_->Pressed = [this] { exportText(fldXMLOut_, true); };

  // The numbers restart for each container. The window's own controls use 0, 1, 3 and 4, with the
  // list first and the log second, and each page counts from 0 to 5. A control moved to another
  // page needs a number that is free there.
  const std::pair<fw::DesktopUIControl*, int> tabOrder[] = {
      {lstEvents_, 1},       {list_, 0},     {btnReset_, 3},       {tabPanel1_, 4}, {staticText2_, 0},
      {buttonXMLImport_, 1}, {fldXMLIn_, 2}, {staticText1_, 3},    {fldXMLOut_, 4}, {buttonJSONImport_, 0},
      {fieldJSONOutput_, 1}, {label2_, 2},   {fieldJSONInput_, 3}, {label1_, 4},    {buttonJSONExport_, 5},
      {buttonXMLExport_, 5}};
  for (const auto& [control, index] : tabOrder) control->TabIndex(index);

  Opening = [this] { eventOpening(); };
}

// Defaulted here, where the control classes that the header merely forward-declares are complete.
wndPropertyList::~wndPropertyList() = default;

// ---- The sample content --------------------------------------------------------------------

void wndPropertyList::eventOpening() { fillSampleContent(); }

// Builds three sections, one hidden, and their rows. Rows are pushed straight into a header's
// Children without a call on the list, so Reload comes last, when everything is in place.
void wndPropertyList::fillSampleContent() {
  KestovaPropertyList* l = list_;
  // Adds a visible row to a header and returns it, so the caller can still set fields the
  // constructor does not take, such as ValueDateTime, Tag or EditorFormat. Header and caller refer
  // to the same child.
  const auto row = [](const fw::Ref<PropertyListHeader>& header, const QString& name, const QString& value, Kind type,
                      const std::vector<fw::Ref<fw::Pair>>& items = {}) {
    auto child = fw::New<PropertyListChild>(name, value, type, true, items);
    header->Children.push_back(child);
    return child;
  };

  // Both the header and its one row are created with their visibility flag false.
  auto hidden = PropertyListHeader::Create(QStringLiteral("Invisible Header"), l, false);
  hidden->Children.push_back(
      fw::New<PropertyListChild>(QStringLiteral("Invisible Normal"), QStringLiteral("Nil"), Kind::Normal, false));

  // With no Documents folder, or an empty one, the path rows stay empty.
  QString documentsPath;
  QString firstEntryPath;
  const fw::Ref<fw::FolderItem> documents = fw::SpecialFolder::Documents();
  if (documents && documents->Exists() && documents->IsFolder()) {
    documentsPath = documents->NativePath();
    if (documents->Count() > 0) firstEntryPath = documents->ChildAt(0)->NativePath();
  }

  auto test = PropertyListHeader::Create(QStringLiteral("Test"), l, true);
  row(test, QStringLiteral("Normal"), QStringLiteral("Nil"), Kind::Normal);
  row(test, QStringLiteral("Color"), QStringLiteral("#000000"), Kind::Color);
  row(test, QStringLiteral("Integer"), QStringLiteral("0"), Kind::Integer);
  row(test, QStringLiteral("Long Text"), QStringLiteral("This is long text\nJust a test, of course"), Kind::LongText);
  row(test, QStringLiteral("Select File"), firstEntryPath, Kind::File);
  row(test, QStringLiteral("Select Folder"), documentsPath, Kind::Folder);
  row(test, QStringLiteral("Single Line"), QStringLiteral("This is single line text"), Kind::SingleLine,
      {item(QStringLiteral("This"), QStringLiteral("0")), item(QStringLiteral("This is"), QStringLiteral("1")),
       item(QStringLiteral("This is a test"), QStringLiteral("2")),
       item(QStringLiteral("this is a test of autocomplete"), QStringLiteral("3"))});
  row(test, QStringLiteral("Boolean"), QStringLiteral("False"), Kind::Boolean);
  row(test, QStringLiteral("Picture"), QString(), Kind::Picture);
  row(test, QStringLiteral("Password"), QStringLiteral("RiverStone88"), Kind::Password);
  // One moment for the three date rows.
  const fw::Ref<fw::DateTime> now = fw::DateTime::Now();
  // The moment goes into ValueDateTime, while the row's text value is left empty.
  row(test, QStringLiteral("Date"), QString(), Kind::Date)->ValueDateTime = now;
  row(test, QStringLiteral("Date And Time"), QString(), Kind::DateTime)->ValueDateTime = now;
  row(test, QStringLiteral("Time"), QString(), Kind::Time)->ValueDateTime = now;
  auto currency = row(test, QStringLiteral("Currency"), QStringLiteral("$12345.6789"), Kind::SingleLine);
  // The doubled backslash is C++ escaping; the format text itself is \$#####.00##, with a single
  // backslash before the dollar sign.
  currency->EditorFormat = QStringLiteral("\\$#####.00##");
  currency->EditorMask = QStringLiteral("#####.####");
  // This tag is what isQuestion looks for: it makes the row draw the badge and answer a click.
  // Another text here would switch both off, except for a difference in case.
  row(test, QStringLiteral("Custom"), QStringLiteral("Custom Value"), Kind::Custom)->Tag =
      fw::Variant(QStringLiteral("Question"));
  // Built without the row helper, because its items are collected in a loop before it joins the
  // section. Each font's tag is its index as text, so the first font has "0".
  auto fonts = fw::New<PropertyListChild>(QStringLiteral("List"), QString(), Kind::List, true);
  for (int i = 0; i < fw::System::FontCount(); ++i)
    fonts->ListItems.push_back(item(fw::System::FontAt(i), QString::number(i)));
  test->Children.push_back(fonts);
  auto popup = fw::New<PropertyListChild>(QStringLiteral("PopupMenu"), QStringLiteral("Red"), Kind::PopupMenu, true);
  popup->ListItems = {item(QStringLiteral("Red"), QStringLiteral("0")),
                      item(QStringLiteral("Blue"), QStringLiteral("1")),
                      item(QStringLiteral("Green"), QStringLiteral("2"))};
  test->Children.push_back(popup);

  auto style = PropertyListHeader::Create(QStringLiteral("Style"), l, true);
  // The names must match those in styleItems, and the kind must suit the setter found there:
  // "HeaderBold" is a Boolean row because its entry reads ValueBoolean. Names and values are plain
  // ASCII, which fromLatin1 carries over unchanged.
  const struct {
    const char* name;
    Kind type;
    const char* value;
  } styleRows[] = {
      {"CustomStyle", Kind::Boolean, "False"},
      {"UnusedBGColor", Kind::Color, "#FFFFFF"},
      {"HeaderBGColor", Kind::Color, "#aaaaff"},
      {"HeaderTextColor", Kind::Color, "#000000"},
      {"HeaderTextFont", Kind::SingleLine, "System"},
      {"HeaderTextSize", Kind::Integer, "0"},
      {"HeaderBold", Kind::Boolean, "True"},
      {"HeaderItalic", Kind::Boolean, "False"},
      {"HeaderUnderline", Kind::Boolean, "False"},
      {"NameBGColor", Kind::Color, "#ededed"},
      {"NameBGHighlight", Kind::Color, "#ededed"},
      {"NameTextColor", Kind::Color, "#000000"},
      {"NameTextFont", Kind::SingleLine, "System"},
      {"NameTextSize", Kind::Integer, "0"},
      {"NameBold", Kind::Boolean, "True"},
      {"NameItalic", Kind::Boolean, "False"},
      {"NameUnderline", Kind::Boolean, "False"},
      {"ValueBGColor", Kind::Color, "#FFFFFF"},
      {"ValueBGHighlight", Kind::Color, "#5555aa"},
      {"ValueTextColor", Kind::Color, "#000000"},
      {"ValueTextFont", Kind::SingleLine, "System"},
      {"ValueTextSize", Kind::Integer, "0"},
      {"ValueBold", Kind::Boolean, "False"},
      {"ValueItalic", Kind::Boolean, "False"},
      {"ValueUnderline", Kind::Boolean, "False"},
      {"ResizeColumns", Kind::Boolean, "True"},
  };
  for (const auto& r : styleRows) row(style, QString::fromLatin1(r.name), QString::fromLatin1(r.value), r.type);

  l->Reload();
}

// ---- Handlers ------------------------------------------------------------------------------

void wndPropertyList::log(const QString& text) {
  lstEvents_->AddRow(QStringList{text});
  lstEvents_->ScrollPosition(lstEvents_->LastRowIndex());
}

// Logs the change first, then offers the row to the style table. Rows of other sections go the
// same way and simply find no entry. Setting "HeaderBold" to False with the tag t would log
// "ValueChange( HeaderBold = False [t] )".
void wndPropertyList::kestovaPropertyList1ValueChange(const fw::Ref<PropertyListChild>& child, const QString& tag) {
  if (!child) return;
  // One mark for each character, as the list's own cell shows them.
  const QString value =
      child->Type == Kind::Password ? QString(fw::Length(child->Value), QChar(0x25CF)) : child->Value;
  log(QStringLiteral("ValueChange( ") + child->Name + QStringLiteral(" = ") + value + QStringLiteral(" [") + tag +
      QStringLiteral("] )"));
  applyStyleItem(*child);
}

// Searches by name alone and stops at the first match; the section is not looked at, so a row
// called "HeaderBold" restyles the list wherever it stands. That name matches the seventh entry,
// which calls HeaderBold with the row's boolean. An unknown name falls through without effect.
void wndPropertyList::applyStyleItem(const PropertyListChild& child) {
  for (const StyleItem& s : styleItems()) {
    if (!sameText(child.Name, QString::fromLatin1(s.name))) continue;
    s.apply(*list_, child);
    return;
  }
}

// Needs both a section and a row, so the pointer resting on a section heading alone logs nothing.
void wndPropertyList::kestovaPropertyList1MouseOver(const fw::Ref<PropertyListHeader>& header,
                                                     const fw::Ref<PropertyListChild>& child) {
  if (!header || !child) return;
  log(QStringLiteral("MouseOver( ") + header->Text + QStringLiteral(", ") + child->Name + QStringLiteral(")"));
  const bool path = child->Type == Kind::File || child->Type == Kind::Folder;
  // Paths are often wider than their cell, so file and folder rows show theirs in full as the
  // tooltip. Other rows set an empty text, or the last path would stay up over them.
  list_->Tooltip(path ? child->Value : QString());
}

void wndPropertyList::kestovaPropertyList1CustomCellClick(const fw::Ref<PropertyListChild>& child) {
  if (child && isQuestion(*child)) fw::MessageBox(QStringLiteral("I have no answers."));
}

// Rows without the tag are left unpainted. The scale comes from the cell's own graphics, so the
// badge is made at the resolution it is drawn in.
void wndPropertyList::kestovaPropertyList1CustomIconPaint(fw::Graphics& g, const fw::Ref<PropertyListChild>& child) {
  if (child && isQuestion(*child)) DrawQuestionBadge(g, g.ScaleX());
}

void wndPropertyList::DrawQuestionBadge(fw::Graphics& g, double scale) {
  // 16 points a side, so 16 x scale pixels: the cell's graphics is in
  // points, and a badge of 16 x scale points would double at scale 2.
  const fw::Ref<fw::Picture> badge = fw::Picture::BitmapForCaching(16, 16, scale);
  fw::Graphics& b = badge->Graphics();
  // Size and weight are set before measuring, because the width, height and ascent read below
  // depend on them.
  b.FontSize(14);
  b.Bold(true);
  const QString mark = QStringLiteral("?");
  const double w = b.TextWidth(mark);
  const double h = b.TextHeight();
  const double a = b.FontAscent();
  // These are in points, 16 by 16 at any scale, while the picture's own Width and Height, used in
  // the last call, are in pixels: 32 by 32 at scale 2.
  const double W = b.Width();
  const double H = b.Height();
  b.DrawingColor(Color::RGB(0, 0, 0));
  b.FillRoundRectangle(0, 0, W, H, 4, 4);
  b.DrawingColor(Color::RGB(0xFF, 0xFF, 0xFF));
  // Text is placed by its baseline, so the ascent is added to the top of the centred line. With a
  // text height of 18 and an ascent of 14, y is 8 - 9 + 14 = 13; a mark 8 wide starts at x 8 - 4 =
  // 4. The black square has to be filled first, or it would cover the mark.
  b.DrawText(mark, W / 2 - w / 2, H / 2 - h / 2 + a, w);
  // The whole picture: its source rectangle is in pixels.
  g.DrawPicture(badge, g.Width() / 2 - W / 2, g.Height() / 2 - H / 2, W, H, 0, 0, badge->Width(), badge->Height());
}

// Loads the text of an input area into the list. Empty text returns at once and leaves the list
// alone; text of blanks is not empty and goes on to the parser.
void wndPropertyList::importText(fw::DesktopTextArea* from, bool xml) {
  const QString text = from->Text();
  if (text.isEmpty()) return;
  try {
    if (xml)
      list_->FromXML(text);
    else
      list_->FromJSON(text);
  } catch (const fw::RuntimeException& e) {
    // The list refused the text and kept what it had; say why.
    fw::MessageBox(e.Message());
  }
}

// Writes the whole list into an output area in the chosen format.
void wndPropertyList::exportText(fw::DesktopTextArea* into, bool xml) {
  try {
    // The conversion finishes before Text is called with its result, so an exception from it
    // leaves the area unwritten.
    into->Text(xml ? list_->ToXML() : list_->ToJSON(true));
  } catch (const fw::RuntimeException& e) {
    // A name that XML cannot carry: the output area keeps its text.
    fw::MessageBox(e.Message());
  }
}
