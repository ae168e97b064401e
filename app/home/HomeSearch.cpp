// HomeSearch
//
//   1. Construction (child controls and their settings)
//   2. Text field: text changes and Return
//   3. Icons (rendered once the SVG service is ready)
//   4. Painting
//   5. Pointer and focus
//   6. Filter pop-up

#include "app/home/HomeSearch.h"

#include "app/shell/ProjectPictures.h"
#include "foundation/icons/KestovaFontAwesome.h"
#include "foundation/svg/KestovaSVG.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"
#include "framework/ui/Waiting.h"

namespace {

// Baked into the pictures when renderIcon() runs, not applied at paint time. An icon shows another
// colour only after it is rendered again.
const fw::Color kIconColor = fw::Color::RGB(0x21, 0x25, 0x29);
const fw::Color kSeparator = fw::Color::RGB(0xCE, 0xD4, 0xDA);
// The constructor's fixed places are measured against this size. The chevron at 612 is 14 wide and
// ends at 626, inside the white box, whose right edge is 15 + 620 = 635.
constexpr int kPanelWidth = 650;
constexpr int kPanelHeight = 80;

// One runner shared by all panels. As a static inside a function it is built at the first call, so
// it exists whenever it is first asked for. While it is empty, showFilterPopup() uses the
// platform's menu.
HomeSearch::PopupRunner& popupRunner() {
  static HomeSearch::PopupRunner runner;
  return runner;
}

// Tests the first character for 13, the carriage return; a line feed (10) does not count. The
// empty test must come first, because at(0) needs a character.
bool isReturn(const QString& key) { return !key.isEmpty() && key.at(0).unicode() == 13; }

// Makes a square canvas but does not add it to the panel. The caller sets Paint first and then
// calls AddControl.
fw::DesktopCanvas* makeIconCanvas(const QString& name, int left, int top, int size, bool lockRight) {
  auto* canvas = fw::Place(new fw::DesktopCanvas, name, left, top, size, size,
                           fw::Locks::Top | (lockRight ? fw::Locks::Right : fw::Locks::Left));
  canvas->Transparent(true);
  return canvas;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction
// ---------------------------------------------------------------------------

HomeSearch::HomeSearch() {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(0xFF, 0xFF, 0xFF)));
  Width(kPanelWidth);
  Height(kPanelHeight);
  LockLeft(true);
  LockTop(true);
  Transparent(true);
  AllowFocusRing(false);
  Withhold(fw::ControlEvents::FocusLost | fw::ControlEvents::ContextualMenu | fw::ControlEvents::Keys |
           fw::ControlEvents::MouseDrag | fw::ControlEvents::MouseEnter | fw::ControlEvents::MouseUp |
           fw::ControlEvents::MouseWheel | fw::ControlEvents::Resizing | fw::ControlEvents::Resized |
           fw::ControlEvents::ScaleFactorChanged);

  canvasDropdown_ = makeIconCanvas(QStringLiteral("canvasDropdown"), 612, 34, 14, true);
  // Painting may come before the icons exist. paintIcon() then draws nothing, and renderIcon()
  // asks for a new paint later.
  canvasDropdown_->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>&) { paintIcon(Icon::Dropdown, g); };
  AddControl(canvasDropdown_);

  auto* label = fw::Place(new fw::DesktopLabel(QStringLiteral("All")), QStringLiteral("labelFilter"), 468, 30, 143,
                          20, fw::Locks::Top | fw::Locks::Right);
  label->TextColor(fw::Color::RGB(0x00, 0x00, 0x00));
  label->FontSize(18);
  label->Multiline(false);
  // From its opening on, the label has the same colour as kIconColor, in place of the black set
  // above. The lambda holds the label's own pointer and needs nothing from the panel.
  label->Opening = [label] { label->TextColor(fw::Color::RGB(0x21, 0x25, 0x29)); };
  labelFilter_ = label;
  AddControl(label);

  auto* field = fw::Place(new fw::DesktopTextField, QStringLiteral("fieldSearch"), 56, 29, 364, 24,
                          fw::Locks::Left | fw::Locks::Top | fw::Locks::Right);
  // Near-white and near-black, not the platform's, in a dark appearance too.
  field->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(0xFE, 0xFE, 0xFE)));
  field->TextColor(fw::Color::RGB(0x01, 0x01, 0x00));
  field->Hint(QStringLiteral("Search..."));
  field->FontName(QStringLiteral("System"));
  field->FontSize(18);
  field->HasBorder(false);
  field->AllowFocusRing(false);
  field->AllowTabs(false);
  field->AllowFocus(true);
  // The event carries only the panel. A listener reads SearchText() and FilterType() from it, so a
  // typed change and a filter choice can share one handler.
  field->TextChanged = [this] { FilterChanged(this); };
  // Key down and key up work as a pair: the first claims Return by answering true, the second
  // raises the event. Both use isReturn(), so they cannot disagree about which key it is.
  field->KeyDown = [this](const QString& key) { return fieldSearchKeyDown(key); };
  field->KeyUp = [this](const QString& key) { fieldSearchKeyUp(key); };
  fieldSearch_ = field;
  AddControl(field);

  canvasSearchIcon_ = makeIconCanvas(QStringLiteral("canvasSearchIcon"), 20, 28, 24, false);
  canvasSearchIcon_->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>&) { paintIcon(Icon::Search, g); };
  AddControl(canvasSearchIcon_);

  canvasFilterIcon_ = makeIconCanvas(QStringLiteral("canvasFilterIcon"), 432, 28, 24, false);
  canvasFilterIcon_->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>&) { paintIcon(Icon::Filter, g); };
  AddControl(canvasFilterIcon_);
}

HomeSearch::~HomeSearch() = default;

QString HomeSearch::SearchText() const {
  // The QPointer turns null once the field is deleted. Throwing keeps that case apart from an
  // empty field, which returns an empty string.
  if (!fieldSearch_) throw fw::NilObjectException(QStringLiteral("The search field does not exist"));
  return fieldSearch_->Text();
}

void HomeSearch::SearchText(const QString& text) {
  if (!fieldSearch_) throw fw::NilObjectException(QStringLiteral("The search field does not exist"));
  // Raises no event itself; FilterChanged can come from here only through the field's TextChanged.
  fieldSearch_->Text(text);
}

// ---------------------------------------------------------------------------
// 2. Text field
// ---------------------------------------------------------------------------

bool HomeSearch::fieldSearchKeyDown(const QString& key) { return isReturn(key); }

// EnterPressed is raised on release and passes the panel, not the text.
void HomeSearch::fieldSearchKeyUp(const QString& key) {
  if (isReturn(key)) EnterPressed(this);
}

// ---------------------------------------------------------------------------
// 3. Icons
// ---------------------------------------------------------------------------

void HomeSearch::onOpening() {
  // The service may call back after the panel has been deleted. The QPointer is null by then and
  // the callback does nothing; a captured plain pointer would dangle.
  QPointer<HomeSearch> self(this);
  KestovaSVG::Initialize([self] {
    if (self) self->onSVGInitialized();
  });
}

void HomeSearch::onSVGInitialized() {
  isInitialized_ = true;
  renderIcon(Icon::Search);
  renderIcon(Icon::Dropdown);
  renderIcon(Icon::Filter);
}

// Picks the canvas, the member that receives the picture and the glyph's name together, so one
// rendering path serves all three. A new Icon value needs a case here and a branch in paintIcon().
void HomeSearch::renderIcon(Icon which) {
  fw::DesktopCanvas* canvas = nullptr;
  fw::Ref<fw::Picture>* slot = nullptr;
  QString name;
  switch (which) {
    case Icon::Search:
      canvas = canvasSearchIcon_, slot = &iconSearch_, name = QStringLiteral("magnifying-glass");
      break;
    case Icon::Dropdown:
      canvas = canvasDropdown_, slot = &iconDropdown_, name = QStringLiteral("angle-down");
      break;
    case Icon::Filter:
      canvas = canvasFilterIcon_, slot = &iconFilter_, name = QStringLiteral("filter");
      break;
  }
  // The canvas gives the picture its size (24 by 24 for the magnifying glass, 14 by 14 for the
  // chevron), so without it there is nothing to render for.
  if (!canvas) return;
  *slot = KestovaFontAwesome::Render(KestovaFontAwesome::IconTypes::Solid, name, fw::New<fw::ColorGroup>(kIconColor),
                                     canvas->Width(), canvas->Height());
  // The canvas may already have painted while its picture was missing, so it has to be asked to
  // paint again.
  canvas->Refresh();
}

void HomeSearch::paintIcon(Icon which, fw::Graphics& g) const {
  const fw::Ref<fw::Picture>& picture =
      which == Icon::Search ? iconSearch_ : which == Icon::Dropdown ? iconDropdown_ : iconFilter_;
  // One picture pixel per point, as rendered.
  if (picture) g.DrawPicture(picture, 0, 0, picture->Width(), picture->Height(), 0, 0, picture->Width(), picture->Height());
}

// ---------------------------------------------------------------------------
// 4. Painting
// ---------------------------------------------------------------------------

const HomeSearch::Layout& HomeSearch::layout() const {
  // Painting, pointer moves and presses all read their geometry through this cache, so the drawn
  // separator and the press ranges come from one calculation.
  return layout_.Get(*this, [this] { return computeLayout(); });
}

HomeSearch::Layout HomeSearch::computeLayout() const {
  // The parts' places are read here, not fixed: the ones locked right move
  // with the panel's width, and the layout follows the width.
  const double w = Width();
  const double h = Height();
  // With the constructor's places and 650 by 80: the box is 15, 15, 620, 50; the separator stands
  // at 432 - 10 = 422 and runs from 25 to 55; fieldEnd is 56 + 364 + 10 = 430, filterStart 422 and
  // fingerStart 468 - 10 = 458.
  Layout l;
  l.box = fw::Rect(15, 15, w - 30, h - 30);
  l.separatorX = canvasFilterIcon_ ? canvasFilterIcon_->Left() - 10 : 422;
  l.separatorTop = 25;
  l.separatorBottom = h - 25;
  // A missing part gets a limit that no point of the panel meets: -1 for the field, and w + 1 for
  // the starts below.
  l.fieldEnd = fieldSearch_ ? fieldSearch_->Left() + fieldSearch_->Width() + 10 : -1;
  l.filterStart = canvasFilterIcon_ ? canvasFilterIcon_->Left() - 10 : w + 1;
  l.fingerStart = labelFilter_ ? labelFilter_->Left() - 10 : w + 1;
  return l;
}

void HomeSearch::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  // Painted from back to front: the divider picture stretched over the whole panel, then the box,
  // then the separator on top of it.
  const Layout& l = layout();
  if (const fw::Ref<fw::Picture> back = ProjectPictures::divider_bottom())
    g.DrawPicture(back, 0, 0, g.Width(), g.Height(), 0, 0, back->PointWidth(), back->PointHeight());

  g.DrawingColor(fw::Color::RGB(0xFF, 0xFF, 0xFF));
  g.ShadowBrush(fw::New<fw::ShadowBrush>(0, 2, fw::Color::RGB(0, 0, 0, 180), 2));
  g.FillRoundRectangle(l.box.Left, l.box.Top, l.box.Width, l.box.Height, 10, 10);
  // The brush stays in force until it is cleared; without this the separator would get a shadow
  // too.
  g.ShadowBrush(nullptr);

  g.DrawingColor(kSeparator);
  g.DrawLine(l.separatorX, l.separatorTop, l.separatorX, l.separatorBottom);
}

// ---------------------------------------------------------------------------
// 5. Pointer and focus
// ---------------------------------------------------------------------------

void HomeSearch::onMouseMove(double x, double) {
  // Only the pointer's shape follows the pointer: nothing drawn changes.
  const fw::MouseCursor wanted =
      x > layout().fingerStart ? fw::System::Cursors::FingerPointer() : fw::System::Cursors::StandardPointer();
  // Sets the cursor only when it differs, since moves arrive in quick succession. The test is
  // strict and ignores the height: at x = 458 the pointer is still the standard one.
  if (MouseCursor() != wanted) MouseCursor(wanted);
}

// No move arrives once the pointer has left, so the finger has to be taken back here.
void HomeSearch::onMouseExit() { MouseCursor(fw::System::Cursors::StandardPointer()); }

bool HomeSearch::onMouseDown(double x, double) {
  const Layout& l = layout();
  // The field is tested first, which decides where the two ranges meet: with a fieldEnd of 430 and
  // a filterStart of 422, a press at 425 focuses the field.
  if (fieldSearch_ && x <= l.fieldEnd) {
    fieldSearch_->SetFocus();
  } else if (canvasFilterIcon_ && x >= l.filterStart) {
    showFilterPopup();
  }
  // The panel may be gone after showFilterPopup(), closed with its window while the menu was up.
  // Nothing here may read a member or the layout any more.
  return false;
}

void HomeSearch::SetFocus() {
  if (fieldSearch_) fieldSearch_->SetFocus();
}

// Covers focus that reaches the panel by another way than SetFocus(), so typing still lands in the
// field.
void HomeSearch::onFocusReceived() {
  if (fieldSearch_) fieldSearch_->SetFocus();
}

// ---------------------------------------------------------------------------
// 6. Filter pop-up
// ---------------------------------------------------------------------------

QString HomeSearch::FilterName(int64_t index) {
  // These indices are also the values of filterType_ and the tags of the menu entries. A further
  // filter needs a case here and a higher bound in FilterMenu().
  switch (index) {
    case 0:
      return QStringLiteral("All");
    case 1:
      return QStringLiteral("New");
    case 2:
      return QStringLiteral("Updated");
    default:
      throw fw::OutOfBoundsException(QStringLiteral("No filter entry ") + QString::number(index));
  }
}

fw::Ref<fw::DesktopMenuItem> HomeSearch::FilterMenu() const {
  auto root = fw::New<fw::DesktopMenuItem>();
  for (int64_t i = 0; i <= 2; ++i) {
    auto entry = fw::New<fw::DesktopMenuItem>(FilterName(i));
    // FilterType(type) stores its value unchecked; one outside 0-2 matches no entry here and
    // leaves the menu without a check mark.
    if (i == filterType_) entry->HasCheckMark(true);
    entry->Tag(fw::Variant(static_cast<long long>(i)));
    root->AddMenu(entry);
  }
  return root;
}

void HomeSearch::showFilterPopup() {
  const fw::Ref<fw::DesktopMenuItem> root = FilterMenu();
  // The window may close while the menu is up, this panel with it.
  fw::Ref<fw::DesktopMenuItem> chosen;
  if (popupRunner()) {
    const fw::RunningWait running;  // as the menu it stands for
    chosen = popupRunner()(*root);
  } else {
    chosen = root->PopUpOver(this);
  }
  // Closed() comes first, as nothing of the panel may be used once it is closed. An empty result
  // means the menu was dismissed, and the filter stays as it was.
  if (fw::Closed(this) || !chosen) return;
  ChooseFilter(chosen->Tag().IntegerValue());
}

void HomeSearch::ChooseFilter(int64_t index) {
  // Looked up before anything is stored: a bad index throws here and leaves the filter, label and
  // listeners untouched.
  const QString name = FilterName(index);
  setProperty(filterType_, index, KestovaSuite::Dirty::Repaint);
  if (labelFilter_) labelFilter_->Text(name);
  // Raised last, so a listener finds the new filter and label in place. It is raised for the
  // current entry too, as nothing compares the old index with the new.
  FilterChanged(this);
}

HomeSearch::PopupRunner HomeSearch::SetPopupRunner(PopupRunner runner) {
  // Moved out before the new runner is stored, so the caller can hand the old one back later to
  // restore it.
  PopupRunner previous = std::move(popupRunner());
  popupRunner() = std::move(runner);
  return previous;
}
