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

namespace {

const fw::Color kIconColor = fw::Color::RGB(0x21, 0x25, 0x29);
const fw::Color kSeparator = fw::Color::RGB(0xCE, 0xD4, 0xDA);
constexpr int kPanelWidth = 650;
constexpr int kPanelHeight = 80;

HomeSearch::PopupRunner& popupRunner() {
  static HomeSearch::PopupRunner runner;
  return runner;
}

bool isReturn(const QString& key) { return !key.isEmpty() && key.at(0).unicode() == 13; }

fw::DesktopCanvas* makeIconCanvas(const QString& name, int left, int top, int size, bool lockRight) {
  auto* canvas = new fw::DesktopCanvas;
  canvas->Name(name);
  canvas->Left(left);
  canvas->Top(top);
  canvas->Width(size);
  canvas->Height(size);
  canvas->LockLeft(!lockRight);
  canvas->LockTop(true);
  canvas->LockRight(lockRight);
  canvas->Transparent(true);
  canvas->AllowFocus(false);
  return canvas;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction
// ---------------------------------------------------------------------------

HomeSearch::HomeSearch() {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(0xFF, 0xFF, 0xFF)));
  HasBackgroundColor(false);
  Width(kPanelWidth);
  Height(kPanelHeight);
  LockLeft(true);
  LockTop(true);
  Transparent(true);
  AllowFocus(false);
  AllowFocusRing(false);
  Composited(false);

  canvasDropdown_ = makeIconCanvas(QStringLiteral("canvasDropdown"), 612, 34, 14, true);
  canvasDropdown_->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>&) { paintIcon(Icon::Dropdown, g); };
  AddControl(canvasDropdown_);

  auto* label = new fw::DesktopLabel(QStringLiteral("All"));
  label->Name(QStringLiteral("labelFilter"));
  label->TextColor(fw::Color::RGB(0x00, 0x00, 0x00));
  label->Left(468);
  label->Top(30);
  label->Width(143);
  label->Height(20);
  label->LockTop(true);
  label->LockRight(true);
  label->FontName(QStringLiteral("System"));
  label->FontSize(18);
  label->Multiline(false);
  label->Transparent(true);
  label->Opening = [label] { label->TextColor(fw::Color::RGB(0x21, 0x25, 0x29)); };
  labelFilter_ = label;
  AddControl(label);

  auto* field = new fw::DesktopTextField;
  field->Name(QStringLiteral("fieldSearch"));
  field->TextColor(fw::Color::RGB(0x01, 0x01, 0x00));
  field->Left(56);
  field->Top(29);
  field->Width(364);
  field->Height(24);
  field->LockLeft(true);
  field->LockTop(true);
  field->LockRight(true);
  field->Hint(QStringLiteral("Search..."));
  field->FontName(QStringLiteral("System"));
  field->FontSize(18);
  field->HasBorder(false);
  field->AllowFocusRing(false);
  field->AllowTabs(false);
  field->AllowFocus(true);
  field->TextChanged = [this] { FilterChanged(this); };
  field->KeyDown = [this](const QString& key) { return fieldSearch_KeyDown(key); };
  field->KeyUp = [this](const QString& key) { fieldSearch_KeyUp(key); };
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
  if (!fieldSearch_) throw fw::NilObjectException(QStringLiteral("The search field does not exist"));
  return fieldSearch_->Text();
}

void HomeSearch::SearchText(const QString& text) {
  if (!fieldSearch_) throw fw::NilObjectException(QStringLiteral("The search field does not exist"));
  fieldSearch_->Text(text);
}

// ---------------------------------------------------------------------------
// 2. Text field
// ---------------------------------------------------------------------------

bool HomeSearch::fieldSearch_KeyDown(const QString& key) { return isReturn(key); }

void HomeSearch::fieldSearch_KeyUp(const QString& key) {
  if (isReturn(key)) EnterPressed(this);
}

// ---------------------------------------------------------------------------
// 3. Icons
// ---------------------------------------------------------------------------

void HomeSearch::onOpening() {
  QPointer<HomeSearch> self(this);
  KestovaSVG::Initialize([self] {
    if (self) self->onSVGInitialized();
  });
}

void HomeSearch::onSVGInitialized() {
  isInitialized = true;
  renderIcon(Icon::Search);
  renderIcon(Icon::Dropdown);
  renderIcon(Icon::Filter);
}

void HomeSearch::renderIcon(Icon which) {
  fw::DesktopCanvas* canvas = nullptr;
  fw::Ref<fw::Picture>* slot = nullptr;
  QString name;
  switch (which) {
    case Icon::Search:
      canvas = canvasSearchIcon_, slot = &iconSearch, name = QStringLiteral("magnifying-glass");
      break;
    case Icon::Dropdown:
      canvas = canvasDropdown_, slot = &iconDropdown, name = QStringLiteral("angle-down");
      break;
    case Icon::Filter:
      canvas = canvasFilterIcon_, slot = &iconFilter, name = QStringLiteral("filter");
      break;
  }
  if (!canvas) return;
  *slot = KestovaFontAwesome::Render(KestovaFontAwesome::IconTypes::Solid, name, fw::New<fw::ColorGroup>(kIconColor),
                                     canvas->Width(), canvas->Height());
  canvas->Refresh();
}

void HomeSearch::paintIcon(Icon which, fw::Graphics& g) {
  const fw::Ref<fw::Picture>& picture =
      which == Icon::Search ? iconSearch : which == Icon::Dropdown ? iconDropdown : iconFilter;
  if (isInitialized && !picture) renderIcon(which);
  // One picture pixel per point, as rendered.
  if (picture) g.DrawPicture(picture, 0, 0, picture->Width(), picture->Height(), 0, 0, picture->Width(), picture->Height());
}

// ---------------------------------------------------------------------------
// 4. Painting
// ---------------------------------------------------------------------------

void HomeSearch::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const double w = Width();
  const double h = Height();
  if (const fw::Ref<fw::Picture> back = ProjectPictures::divider_bottom())
    g.DrawPicture(back, 0, 0, g.Width(), g.Height(), 0, 0, back->PointWidth(), back->PointHeight());

  g.DrawingColor(fw::Color::RGB(0xFF, 0xFF, 0xFF));
  g.ShadowBrush(fw::New<fw::ShadowBrush>(0, 2, fw::Color::RGB(0, 0, 0, 180), 2));
  g.FillRoundRectangle(15, 15, w - 30, h - 30, 10, 10);
  g.ShadowBrush(nullptr);

  g.DrawingColor(kSeparator);
  const double x = canvasFilterIcon_ ? canvasFilterIcon_->Left() - 10 : 422;
  g.DrawLine(x, 25, x, h - 25);
}

// ---------------------------------------------------------------------------
// 5. Pointer and focus
// ---------------------------------------------------------------------------

void HomeSearch::onMouseMove(double x, double) {
  if (labelFilter_ && x > labelFilter_->Left() - 10) {
    if (MouseCursor() != fw::System::Cursors::FingerPointer()) MouseCursor(fw::System::Cursors::FingerPointer());
  } else {
    MouseCursor(fw::System::Cursors::StandardPointer());
  }
}

void HomeSearch::onMouseExit() { MouseCursor(fw::System::Cursors::StandardPointer()); }

bool HomeSearch::onMouseDown(double x, double) {
  if (fieldSearch_ && x <= fieldSearch_->Left() + fieldSearch_->Width() + 10) {
    fieldSearch_->SetFocus();
  } else if (canvasFilterIcon_ && x >= canvasFilterIcon_->Left() - 10) {
    showFilterPopup();
  }
  return false;
}

void HomeSearch::SetFocus() {
  if (fieldSearch_) fieldSearch_->SetFocus();
}

void HomeSearch::onFocusReceived() {
  if (fieldSearch_) fieldSearch_->SetFocus();
}

// ---------------------------------------------------------------------------
// 6. Filter pop-up
// ---------------------------------------------------------------------------

QString HomeSearch::FilterName(int64_t index) {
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
    if (i == mFilterType) entry->HasCheckMark(true);
    entry->Tag(fw::Variant(static_cast<long long>(i)));
    root->AddMenu(entry);
  }
  return root;
}

void HomeSearch::showFilterPopup() {
  const fw::Ref<fw::DesktopMenuItem> root = FilterMenu();
  const fw::Ref<fw::DesktopMenuItem> chosen = popupRunner() ? popupRunner()(*root) : root->PopUp();
  if (!chosen) return;
  ChooseFilter(chosen->Tag().IntegerValue());
}

void HomeSearch::ChooseFilter(int64_t index) {
  const QString name = FilterName(index);
  mFilterType = index;
  if (labelFilter_) labelFilter_->Text(name);
  FilterChanged(this);
}

HomeSearch::PopupRunner HomeSearch::SetPopupRunner(PopupRunner runner) {
  PopupRunner previous = std::move(popupRunner());
  popupRunner() = std::move(runner);
  return previous;
}
