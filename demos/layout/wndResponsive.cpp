/*
 * Puts a responsive grid inside the demonstration window and fills it with sample cells when the
 * grid opens. The constructor sets up an empty grid and stores a callback; the rows come later, in
 * the opening handler. There a local helper makes the text cells, rows collect cells and the grid
 * collects rows, all while the grid's updates are locked.
 */
#include "demos/layout/wndResponsive.h"

#include "controls/layout/KestovaResponsive.h"
#include "controls/layout/KestovaResponsiveRow.h"
#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/containerResponsiveCell.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"
#include "framework/values/Text.h"

using fw::Color;
using Cell = fw::Ref<KestovaResponsiveCell>;

namespace {

// The spans a label cell sets, 0 for one it leaves unset.
struct Spans {
  int64_t extraSmall = 0;
  int64_t small = 0;
  int64_t medium = 0;
  int64_t large = 0;
};

}  // namespace

wndResponsive::wndResponsive(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  ApplyWindowDesign(*this, {.width = kDesignWidth, .height = kDesignHeight});
  HasBackgroundColor(false);

  // The margin gives the size: 600 - 2 * 20 = 560 and 400 - 2 * 20 = 360. EmbedWithin below
  // repeats these four numbers, so change both together.
  auto* grid = fw::Place(new KestovaResponsive, QStringLiteral("responsive"), 20, 20, 560, 360, fw::Locks::All);
  grid->CellPadding(3);
  grid->RowPadding(10);
  grid->LockUpdate(false);
  grid->ScrollbarSize(15);
  grid->ScrollbarVisibility(KestovaScrollableArea::ScrollbarVisibilities::Auto);
  grid->LiveScrolling(true);
  grid->EnableDragScrolling(false);
  grid->ContainerSize(KestovaScrollableArea::ContainerSizes::None);
  grid->PositionX(0);
  grid->PositionY(0);
  grid->Transparent(true);
  grid->HasBackgroundColor(false);
  grid->AllowFocus(false);
  grid->AllowFocusRing(false);
  grid->AllowTabs(false);
  grid->TabIndex(0);
  grid->Opening = [this, grid] { responsive_Opening(grid); };
  grid->EmbedWithin(this, 20, 20, 560, 360);
  responsive_ = grid;
}

wndResponsive::~wndResponsive() = default;

void wndResponsive::responsive_Opening(KestovaResponsive* sender) {
  const Color textColor = Color::RGB(255, 255, 255, 0);
  const Color backColor = Color::RGB(0, 0, 0, 150);
  // Returns the cell without adding it to a row, so a caller can still change it first, as row 5
  // does.
  auto label = [&](const QString& text, const fw::Variant& tag, Spans spans = {}) {
    auto* content =
        new containerResponsiveCell(text, fw::New<fw::ColorGroup>(textColor), fw::New<fw::ColorGroup>(backColor));
    Cell cell = fw::New<KestovaResponsiveCell>(static_cast<fw::DesktopContainer*>(content), tag);
    // In the order each row of the design lists them.
    if (spans.extraSmall) cell->SizeExtraSmall(spans.extraSmall);
    // A span of 0 skips its setter: the first cell of row 3 gets 12, 12 and 8, and its medium span
    // is left untouched.
    if (spans.small) cell->SizeSmall(spans.small);
    if (spans.medium) cell->SizeMedium(spans.medium);
    if (spans.large) cell->SizeLarge(spans.large);
    return cell;
  };

  // Paired with the unlock on the last line; a return added in between would leave the grid
  // locked.
  sender->LockUpdate(true);

  auto row1 = fw::New<KestovaResponsiveRow>();
  row1->Add(label(QStringLiteral("Resize this window to preview.") + fw::EndOfLine() +
                      QStringLiteral("Supports Containers or Controls"),
                  fw::Variant()));
  sender->Add(row1);

  auto row2 = fw::New<KestovaResponsiveRow>();
  row2->Add(label(QStringLiteral("Controls"), fw::Variant()));
  // Eleven controls join the label to make twelve cells: even numbers give six buttons, odd ones
  // five text fields.
  for (int i = 2; i <= 12; ++i) {
    fw::DesktopUIControl* control = nullptr;
    if (i % 2 == 0) {
      auto* button = new fw::DesktopButton;
      button->Caption(QStringLiteral("Button"));
      control = button;
    } else {
      auto* field = new fw::DesktopTextField;
      field->Hint(QStringLiteral("TextField"));
      control = field;
    }
    row2->Add(fw::New<KestovaResponsiveCell>(control, fw::Variant()));
  }
  sender->Add(row2);

  auto row3 = fw::New<KestovaResponsiveRow>();
  // At large the two spans share one width, 8 + 4 = 12; at extra small and small each cell takes
  // 12 by itself.
  row3->Add(label(QStringLiteral("3/4 Cell that becomes max-width at Medium"), fw::Variant(),
                  {.extraSmall = 12, .small = 12, .large = 8}));
  row3->Add(label(QStringLiteral("1/4 Cell that becomes max-width at Medium"), fw::Variant(),
                  {.extraSmall = 12, .small = 12, .large = 4}));
  sender->Add(row3);

  auto row4 = fw::New<KestovaResponsiveRow>();
  row4->HeightMode(KestovaResponsiveRow::HeightModes::Percentage);
  row4->Height(35);
  row4->Add(label(QStringLiteral("Max-width Row with 35% height"), fw::Variant(3.1)));
  sender->Add(row4);

  // Row 5's cells set their medium span before the extra-small one.
  auto row5 = fw::New<KestovaResponsiveRow>();
  for (double tag : {4.1, 4.2}) {
    Cell cell = label(QStringLiteral("1/2 Cell that becomes max-width at ExtraSmall"), fw::Variant(tag));
    // Set here because the helper would set extra small first. At medium the pair makes 6 + 6 =
    // 12.
    cell->SizeMedium(6);
    cell->SizeExtraSmall(12);
    row5->Add(cell);
  }
  sender->Add(row5);

  sender->LockUpdate(false);
}
