#include "demos/textfields/wndTextField.h"

#include "app/shell/ProjectPictures.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/Place.h"

#include <functional>
#include <vector>

using fw::Locks;
using States = KestovaTextField::States;
using IconPositions = KestovaTextField::IconPositions;

namespace {

const QString kBordered = QStringLiteral("bordered");
const QString kSolid = QStringLiteral("solid");
const QString kMultiline = QStringLiteral("multiline");

// The currency format of the fifth fields, a backslash before each "$".
constexpr const char* kCurrency = "\\$###,###,##0.00;(\\$###,###,##0.00);";

// The roster in creation order: the columns fill row by row, the log comes
// after the disabled fields, the icon fields last.
const wndTextField::MemberDesign kRoster[] = {
    {.set = "bordered", .index = 0, .hint = "Unvalidated Border", .state = States::Unvalidated},
    {.set = "bordered", .index = 1, .hint = "Valid Border", .state = States::Valid},
    {.set = "bordered", .index = 2, .hint = "Invalid Border", .state = States::Invalid},
    {.set = "bordered", .index = 3, .hint = "Pulsing Border", .state = States::Invalid, .pulsing = true},
    {.set = "solid", .index = 0, .hint = "Unvalidated Solid", .state = States::Unvalidated},
    {.set = "solid", .index = 1, .hint = "Valid Solid", .state = States::Valid},
    {.set = "solid", .index = 2, .hint = "Invalid Solid", .state = States::Invalid},
    {.set = "solid", .index = 3, .hint = "Pulsing Solid", .state = States::Invalid, .pulsing = true},
    {.set = "bordered", .index = 4, .hint = "Unvalidated Border", .state = States::Unvalidated,
     .autocomplete = true, .autocompleteValues = "One,Two,Three"},
    {.set = "solid", .index = 4, .hint = "Unvalidated Solid", .state = States::Unvalidated, .autocomplete = true,
     .autocompleteValues = "One,Two,Three"},
    {.set = "bordered", .index = 5, .hint = "Unvalidated Border", .state = States::Unvalidated,
     .autocomplete = true, .autocompleteValues = "1000,2000,3000", .format = kCurrency},
    {.set = "solid", .index = 5, .hint = "Unvalidated Solid", .state = States::Unvalidated, .autocomplete = true,
     .autocompleteValues = "1000,2000,3000", .format = kCurrency},
    {.set = "bordered", .index = 6, .hint = "Disabled Border", .state = States::Unvalidated, .enabled = false,
     .autocomplete = true},
    {.set = "solid", .index = 6, .hint = "Disabled Solid", .state = States::Unvalidated, .enabled = false,
     .hasBorder = true, .autocomplete = true},
    // listEvents is made here.
    {.set = "bordered", .index = 7, .hint = "Icon Bordered", .state = States::Invalid, .icon = true},
    {.set = "solid", .index = 7, .hint = "Icon Solid", .state = States::Invalid, .icon = true,
     .iconPosition = IconPositions::Right},
    {.set = "bordered", .index = 8, .hint = "Icon Colorized Bordered", .state = States::Invalid, .icon = true,
     .iconColorized = true},
    {.set = "solid", .index = 8, .hint = "Icon Colorized Solid", .state = States::Invalid, .icon = true,
     .iconPosition = IconPositions::Right, .iconColorized = true},
    {.set = "multiline", .index = 0, .hint = "Unvalidated Multiline", .state = States::Unvalidated, .icon = true,
     .hasClearButton = false},
    {.set = "multiline", .index = 1, .hint = "Valid Multiline", .state = States::Valid, .icon = true,
     .iconPosition = IconPositions::Right, .hasClearButton = false},
    {.set = "multiline", .index = 2, .hint = "Invalid Multiline", .state = States::Invalid, .icon = true,
     .iconColorized = true, .autocompleteValues = "One,Two,Three"},
};
constexpr int kLogAfter = 14;  // listEvents follows the fourteenth field

bool isSet(const wndTextField::MemberDesign& d, const QString& set) { return set == QLatin1String(d.set); }

// The key's first character as a code point: a whole one beyond the basic
// plane, 0 for a key text without a character (a modifier alone).
QString keyCode(const QString& key) {
  const QList<uint> points = key.toUcs4();
  return QString::number(points.isEmpty() ? 0u : points.front());
}

}  // namespace

// ---------------------------------------------------------------------------
// The set classes
// ---------------------------------------------------------------------------

namespace {
// A member made without an index: a further member of its window's set,
// complete as member 0.
void addFurther(KestovaTextField* field, wndTextField* window, const QString& set) {
  fw::ControlSet::AddFurther(field, window, [field, window, &set]() -> fw::ControlSet& {
    const wndTextField::MemberDesign& design = wndTextField::FirstMemberDesign(set);
    wndTextField::ApplyColours(field, design.icon);
    wndTextField::ApplyDesign(field, design);
    // Joining the set binds its handlers, before an open window opens the
    // field.
    return *window->Set(set);
  });
}
}  // namespace

wndTextField::bordered::bordered(int index) { Index(index); }
wndTextField::bordered::bordered(wndTextField* window) { addFurther(this, window, kBordered); }
wndTextField::solid::solid(int index) { Index(index); }
wndTextField::solid::solid(wndTextField* window) { addFurther(this, window, kSolid); }
wndTextField::multiline::multiline(int index) { Index(index); }
wndTextField::multiline::multiline(wndTextField* window) { addFurther(this, window, kMultiline); }

// ---------------------------------------------------------------------------
// The window
// ---------------------------------------------------------------------------

wndTextField::wndTextField(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  HasMaximizeButton(false);
  Resizeable(false);
  DefaultLocation(Locations::MainScreen);

  bindHandlers();
  int made = 0;
  for (const MemberDesign& design : kRoster) {
    addMember(design);
    if (++made != kLogAfter) continue;
    listEvents_ = fw::Place(new fw::DesktopListBox, QStringLiteral("listEvents"), 0, 476, 864, 200,
                            Locks::Left | Locks::Right | Locks::Bottom);
    listEvents_->AllowAutoHideScrollbars(true);
    listEvents_->AllowExpandableRows(false);
    listEvents_->AllowResizableColumns(false);
    listEvents_->AllowRowDragging(false);
    listEvents_->AllowRowReordering(false);
    listEvents_->ColumnCount(3);
    listEvents_->HasBorder(true);
    listEvents_->HasHeader(true);
    listEvents_->HasHorizontalScrollbar(false);
    listEvents_->HasVerticalScrollbar(true);
    listEvents_->InitialValue(QStringLiteral("Source\tEvent\tData"));
    listEvents_->RequiresSelection(false);
    listEvents_->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
    AddControl(listEvents_);
  }
}

wndTextField::~wndTextField() = default;

fw::ControlSet* wndTextField::Set(const QString& name) {
  if (name == kBordered) return &borderedSet_;
  if (name == kSolid) return &solidSet_;
  if (name == kMultiline) return &multilineSet_;
  return nullptr;
}

void wndTextField::addMember(const MemberDesign& design) {
  const QString set = QString::fromLatin1(design.set);
  KestovaTextField* field = nullptr;
  if (set == kBordered) field = new class bordered(design.index);
  else if (set == kSolid) field = new class solid(design.index);
  else field = new class multiline(design.index);
  AddControl(field);
  ApplyColours(field, design.icon);
  ApplyDesign(field, design);
  Set(set)->Add(field);
}

void wndTextField::ApplyColours(KestovaTextField* field, bool icon) {
  auto black = [] { return fw::New<fw::ColorGroup>(fw::Color::RGB(0, 0, 0)); };
  field->BackgroundColor(black());
  field->BorderColor(black());
  field->ClearButtonColor(black());
  field->HintColor(black());
  if (icon) field->Icon(ProjectPictures::imgHelp2018());
  field->IconColor(black());
  field->StateInvalidColor(black());
  field->StateUnvalidatedColor(black());
  field->StateValidColor(black());
  field->TextColor(black());
}

void wndTextField::ApplyDesign(KestovaTextField* field, const MemberDesign& d) {
  const QString set = QString::fromLatin1(d.set);
  const bool multi = set == kMultiline;
  const int left = set == kBordered ? 20 : set == kSolid ? 279 : 538;
  // In the order of the design record: Multiline comes late, so the
  // settings before it reach the single-line input.
  field->Enabled(d.enabled);
  field->Visible(true);
  field->Alignment(fw::DesktopTextControl::TextAlignments::Default);
  field->AllowFocus(true);
  field->AllowFocusRing(!multi);
  field->AllowTabs(false);
  field->Autocomplete(d.autocomplete);
  field->AutocompleteValues(QString::fromLatin1(d.autocompleteValues));
  field->BorderRadius(8);
  field->BorderSize(1);
  field->ClearButtonSize(12);
  field->FontFace(QStringLiteral("System"));
  field->FontSize(0);
  field->Format(QString::fromLatin1(d.format));
  field->HasBorder(d.hasBorder);
  field->HasClearButton(d.hasClearButton);
  field->Height(multi ? 138 : 38);
  field->Hint(QString::fromLatin1(d.hint));
  field->IconColorized(d.iconColorized);
  field->IconPosition(d.iconPosition);
  field->IconSize(16);
  field->isActivated(false);
  field->IsPulsing(d.pulsing);
  field->Left(left);
  field->LockBottom(false);
  field->LockLeft(true);
  field->LockRight(false);
  field->LockTop(true);
  field->MaximumCharactersAllowed(0);
  field->MenuIconSize(12);
  field->Multiline(multi);
  field->ReadOnly(false);
  field->State(d.state);
  // The columns in turn: the log first, then bordered, solid, multiline.
  field->TabIndex(d.index + (set == kBordered ? 1 : set == kSolid ? 10 : 19));
  field->AllowTabStop(true);
  field->Text(QString());
  field->Tooltip(QString());
  field->Top(20 + (multi ? 150 : 50) * d.index);
  field->Transparent(true);
  field->Type(set == kSolid ? KestovaTextField::Types::Solid : KestovaTextField::Types::Bordered);
  field->UseCustomColors(false);
  field->Width(multi ? 306 : 247);
}

const wndTextField::MemberDesign& wndTextField::FirstMemberDesign(const QString& set) {
  for (const MemberDesign& d : kRoster)
    if (isSet(d, set) && d.index == 0) return d;
  throw fw::InvalidArgumentException(QStringLiteral("There is no control set named %1").arg(set));
}

KestovaTextField* wndTextField::member(const QString& set, int index) const {
  fw::DesktopUIControl* control = ControlNamed(set, index);
  if (!control) throw fw::NilObjectException(QStringLiteral("The window has no %1(%2)").arg(set).arg(index));
  auto* field = dynamic_cast<KestovaTextField*>(control);
  if (!field) throw fw::TypeMismatchException(QStringLiteral("%1(%2) is no text field").arg(set).arg(index));
  return field;
}

KestovaTextField* wndTextField::bordered(int index) const { return member(kBordered, index); }
KestovaTextField* wndTextField::solid(int index) const { return member(kSolid, index); }
KestovaTextField* wndTextField::multiline(int index) const { return member(kMultiline, index); }

bool wndTextField::IsEventImplemented(const QString&) const { return false; }

void wndTextField::logMessage(KestovaTextField* field, const QString& eventName, const QString& data) {
  if (!field) fw::ThrowNilObject("KestovaTextField");
  const QString source = QStringLiteral("%1(%2)").arg(field->Name()).arg(field->Index());
  listEvents_->AddRow(QStringList{source, eventName, data});
  // Also after the user scrolled back: the newest row comes into view.
  listEvents_->ScrollPosition(listEvents_->LastRowIndex());
}

void wndTextField::giveMenu(KestovaTextField* field) {
  const QString values = field->AutocompleteValues();
  if (values.isEmpty()) return;
  // Handed over only once complete.
  auto root = fw::New<fw::DesktopMenuItem>();
  for (const QString& value : values.split(QLatin1Char(','))) root->AddMenu(fw::New<fw::DesktopMenuItem>(value));
  field->Menu(root);
}

void wndTextField::takeEntry(KestovaTextField* field, const fw::Ref<fw::DesktopMenuItem>& item) {
  const QString text = item->Text();
  field->Text(text);
  logMessage(field, QStringLiteral("MenuItemSelected"), text);
}

// ---------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------

namespace {
// The events a set binds, in the order it binds them.
enum class Ev { Opening, MenuItemSelected, FocusLost, FocusReceived, TextChanged, MouseEnter, MouseExit, KeyDown, KeyUp,
                IconPressed, ClearPressed };

// The handlers of one set, as the set's class sees them.
template <typename M>
struct SetHandlers {
  std::function<void(M*)> opening, focusLost, focusReceived, textChanged, mouseEnter, mouseExit, iconPressed;
  std::function<void(M*, const fw::Ref<fw::DesktopMenuItem>&)> menuItemSelected;
  std::function<bool(M*, const QString&)> keyDown;
  std::function<void(M*, const QString&)> keyUp;
  std::function<bool(M*)> clearPressed;
};

template <typename M>
void bindInOrder(fw::ControlSet& set, const SetHandlers<M>& h, std::initializer_list<Ev> order) {
  for (Ev e : order) {
    switch (e) {
      case Ev::Opening: set.Handle<M>(&fw::DesktopUIControl::Opening, h.opening); break;
      case Ev::MenuItemSelected: set.Handle<M>(&KestovaTextField::MenuItemSelected, h.menuItemSelected); break;
      case Ev::FocusLost: set.Handle<M>(&fw::DesktopUIControl::FocusLost, h.focusLost); break;
      case Ev::FocusReceived: set.Handle<M>(&fw::DesktopUIControl::FocusReceived, h.focusReceived); break;
      case Ev::TextChanged: set.Handle<M>(&KestovaTextField::TextChanged, h.textChanged); break;
      case Ev::MouseEnter: set.Handle<M>(&fw::DesktopUIControl::MouseEnter, h.mouseEnter); break;
      case Ev::MouseExit: set.Handle<M>(&fw::DesktopUIControl::MouseExit, h.mouseExit); break;
      case Ev::KeyDown: set.Handle<M>(&fw::DesktopUIControl::KeyDown, h.keyDown); break;
      case Ev::KeyUp: set.Handle<M>(&fw::DesktopUIControl::KeyUp, h.keyUp); break;
      case Ev::IconPressed: set.Handle<M>(&KestovaTextField::IconPressed, h.iconPressed); break;
      case Ev::ClearPressed: set.Handle<M>(&KestovaTextField::ClearPressed, h.clearPressed); break;
    }
  }
}
}  // namespace

void wndTextField::bindHandlers() {
  using B = class bordered;
  using S = class solid;
  using L = class multiline;
  SetHandlers<B> b{
      [this](B* f) { bordered_Opening(f); },       [this](B* f) { bordered_FocusLost(f); },
      [this](B* f) { bordered_FocusReceived(f); }, [this](B* f) { bordered_TextChanged(f); },
      [this](B* f) { bordered_MouseEnter(f); },    [this](B* f) { bordered_MouseExit(f); },
      [this](B* f) { bordered_IconPressed(f); },
      [this](B* f, const fw::Ref<fw::DesktopMenuItem>& item) { bordered_MenuItemSelected(f, item); },
      [this](B* f, const QString& key) { return bordered_KeyDown(f, key); },
      [this](B* f, const QString& key) { bordered_KeyUp(f, key); },
      [this](B* f) { return bordered_ClearPressed(f); }};
  bindInOrder(borderedSet_, b,
              {Ev::Opening, Ev::MenuItemSelected, Ev::FocusLost, Ev::FocusReceived, Ev::TextChanged, Ev::MouseEnter,
               Ev::MouseExit, Ev::KeyDown, Ev::KeyUp, Ev::IconPressed, Ev::ClearPressed});
  SetHandlers<S> s{
      [this](S* f) { solid_Opening(f); },       [this](S* f) { solid_FocusLost(f); },
      [this](S* f) { solid_FocusReceived(f); }, [this](S* f) { solid_TextChanged(f); },
      [this](S* f) { solid_MouseEnter(f); },    [this](S* f) { solid_MouseExit(f); },
      [this](S* f) { solid_IconPressed(f); },
      [this](S* f, const fw::Ref<fw::DesktopMenuItem>& item) { solid_MenuItemSelected(f, item); },
      [this](S* f, const QString& key) { return solid_KeyDown(f, key); },
      [this](S* f, const QString& key) { solid_KeyUp(f, key); },
      [this](S* f) { return solid_ClearPressed(f); }};
  bindInOrder(solidSet_, s,
              {Ev::Opening, Ev::MenuItemSelected, Ev::FocusLost, Ev::FocusReceived, Ev::MouseEnter, Ev::MouseExit,
               Ev::TextChanged, Ev::KeyDown, Ev::KeyUp, Ev::IconPressed, Ev::ClearPressed});
  SetHandlers<L> l{
      [this](L* f) { multiline_Opening(f); },       [this](L* f) { multiline_FocusLost(f); },
      [this](L* f) { multiline_FocusReceived(f); }, [this](L* f) { multiline_TextChanged(f); },
      [this](L* f) { multiline_MouseEnter(f); },    [this](L* f) { multiline_MouseExit(f); },
      [this](L* f) { multiline_IconPressed(f); },
      [this](L* f, const fw::Ref<fw::DesktopMenuItem>& item) { multiline_MenuItemSelected(f, item); },
      [this](L* f, const QString& key) { return multiline_KeyDown(f, key); },
      [this](L* f, const QString& key) { multiline_KeyUp(f, key); },
      [this](L* f) { return multiline_ClearPressed(f); }};
  bindInOrder(multilineSet_, l,
              {Ev::Opening, Ev::ClearPressed, Ev::FocusLost, Ev::FocusReceived, Ev::IconPressed, Ev::MouseEnter,
               Ev::MouseExit, Ev::TextChanged, Ev::MenuItemSelected, Ev::KeyDown, Ev::KeyUp});
}

// The handlers log their event; the three sets differ only in TextChanged,
// which the solid set logs without data.

void wndTextField::bordered_Opening(KestovaTextField* f) { giveMenu(f); }
void wndTextField::bordered_MenuItemSelected(KestovaTextField* f, const fw::Ref<fw::DesktopMenuItem>& item) {
  takeEntry(f, item);
}
void wndTextField::bordered_FocusLost(KestovaTextField* f) { logMessage(f, QStringLiteral("FocusLost"), {}); }
void wndTextField::bordered_FocusReceived(KestovaTextField* f) { logMessage(f, QStringLiteral("FocusReceived"), {}); }
void wndTextField::bordered_TextChanged(KestovaTextField* f) {
  logMessage(f, QStringLiteral("TextChanged"), f->Text());
}
void wndTextField::bordered_MouseEnter(KestovaTextField* f) { logMessage(f, QStringLiteral("MouseEnter"), {}); }
void wndTextField::bordered_MouseExit(KestovaTextField* f) { logMessage(f, QStringLiteral("MouseExit"), {}); }
bool wndTextField::bordered_KeyDown(KestovaTextField* f, const QString& key) {
  logMessage(f, QStringLiteral("KeyDown"), keyCode(key));
  return false;
}
void wndTextField::bordered_KeyUp(KestovaTextField* f, const QString& key) {
  logMessage(f, QStringLiteral("KeyUp"), keyCode(key));
}
void wndTextField::bordered_IconPressed(KestovaTextField* f) { logMessage(f, QStringLiteral("IconPressed"), {}); }
bool wndTextField::bordered_ClearPressed(KestovaTextField* f) {
  logMessage(f, QStringLiteral("ClearPressed"), {});
  return false;
}

void wndTextField::solid_Opening(KestovaTextField* f) { giveMenu(f); }
void wndTextField::solid_MenuItemSelected(KestovaTextField* f, const fw::Ref<fw::DesktopMenuItem>& item) {
  takeEntry(f, item);
}
void wndTextField::solid_FocusLost(KestovaTextField* f) { bordered_FocusLost(f); }
void wndTextField::solid_FocusReceived(KestovaTextField* f) { bordered_FocusReceived(f); }
void wndTextField::solid_MouseEnter(KestovaTextField* f) { bordered_MouseEnter(f); }
void wndTextField::solid_MouseExit(KestovaTextField* f) { bordered_MouseExit(f); }
void wndTextField::solid_TextChanged(KestovaTextField* f) { logMessage(f, QStringLiteral("TextChanged"), {}); }
bool wndTextField::solid_KeyDown(KestovaTextField* f, const QString& key) { return bordered_KeyDown(f, key); }
void wndTextField::solid_KeyUp(KestovaTextField* f, const QString& key) { bordered_KeyUp(f, key); }
void wndTextField::solid_IconPressed(KestovaTextField* f) { bordered_IconPressed(f); }
bool wndTextField::solid_ClearPressed(KestovaTextField* f) { return bordered_ClearPressed(f); }

void wndTextField::multiline_Opening(KestovaTextField* f) { giveMenu(f); }
bool wndTextField::multiline_ClearPressed(KestovaTextField* f) { return bordered_ClearPressed(f); }
void wndTextField::multiline_FocusLost(KestovaTextField* f) { bordered_FocusLost(f); }
void wndTextField::multiline_FocusReceived(KestovaTextField* f) { bordered_FocusReceived(f); }
void wndTextField::multiline_IconPressed(KestovaTextField* f) { bordered_IconPressed(f); }
void wndTextField::multiline_MouseEnter(KestovaTextField* f) { bordered_MouseEnter(f); }
void wndTextField::multiline_MouseExit(KestovaTextField* f) { bordered_MouseExit(f); }
void wndTextField::multiline_TextChanged(KestovaTextField* f) { bordered_TextChanged(f); }
void wndTextField::multiline_MenuItemSelected(KestovaTextField* f, const fw::Ref<fw::DesktopMenuItem>& item) {
  takeEntry(f, item);
}
bool wndTextField::multiline_KeyDown(KestovaTextField* f, const QString& key) { return bordered_KeyDown(f, key); }
void wndTextField::multiline_KeyUp(KestovaTextField* f, const QString& key) { bordered_KeyUp(f, key); }
