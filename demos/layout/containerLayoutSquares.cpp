/*
 * Builds four squares from a table and lets a proportional layout hold each in its own corner. The
 * constructor configures the layout and creates the squares; opening hands the container over, and
 * the layout then asks for each control's locks through the handler set earlier. Handler and
 * squares must therefore exist before View is called.
 */
#include "demos/layout/containerLayoutSquares.h"

#include "controls/layout/KestovaLayout.h"
#include "controls/layout/KestovaLayoutObject.h"
#include "demos/shared/DemoContentDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/Place.h"

using fw::Color;
using fw::Locks;

namespace {

struct Square {
  const char* name;
  int left;
  int top;
  Color color;
  int tabIndex;
};

constexpr int kSide = containerLayoutSquares::kSquareSide;

// In the order of the holders array in the constructor, which is filled by the same index.
const Square kSquares[] = {
    {"Rectangle1", 0, 0, Color::RGB(148, 17, 0), 0},
    {"Rectangle2", 200, 0, Color::RGB(0, 143, 0), 1},
    {"Rectangle3", 200, 200, Color::RGB(148, 23, 81), 2},
    {"Rectangle4", 0, 200, Color::RGB(1, 25, 147), 3},
};

}  // namespace

containerLayoutSquares::containerLayoutSquares() : layout_(std::make_unique<KestovaLayout>()) {
  DemoContentDesign::Apply(*this, {kDesignWidth, kDesignHeight, Locks::Left | Locks::Top,
                                   /*transparent=*/true, /*composited=*/false});

  layout_->BaseFontSize(12);
  layout_->ConstrainProportions(true);
  layout_->ConstrainToContent(true);
  // The squares reach 200 + 100 = 300 points, so the content measures 320 with this margin.
  layout_->ContentMargin(20);
  layout_->FontSizing(KestovaLayout::FontSizings::ByHeight);
  layout_->InitializingObject = [this](const fw::Ref<KestovaLayoutObject>& obj) {
    return kestovaLayout1InitializingObject(obj);
  };

  QPointer<fw::DesktopRectangle>* holders[] = {&rectangle1_, &rectangle2_, &rectangle3_, &rectangle4_};
  for (size_t i = 0; i < std::size(kSquares); ++i) {
    const Square& s = kSquares[i];
    auto* square = fw::Place(new fw::DesktopRectangle, QString::fromLatin1(s.name), s.left, s.top, kSide, kSide,
                             Locks::Left | Locks::Top);
    square->BorderColor(s.color);
    square->FillColor(fw::New<fw::ColorGroup>(s.color));
    square->BorderThickness(1.0);
    square->CornerSize(0.0);
    square->TabIndex(s.tabIndex);
    AddControl(square);
    *holders[i] = square;
  }
}

containerLayoutSquares::~containerLayoutSquares() = default;

void containerLayoutSquares::onOpening() {
  layout_->View(this);
  fw::DesktopContainer::onOpening();
}

bool containerLayoutSquares::kestovaLayout1InitializingObject(const fw::Ref<KestovaLayoutObject>& obj) {
  const fw::DesktopUIControl* control = obj->Control();
  // The test for null matters: a QPointer is null once its square is gone, and a missing control
  // would equal it.
  if (control && control == rectangle1_) {
    obj->LockLeft(true);
    obj->LockTop(true);
  } else if (control && control == rectangle2_) {
    obj->LockRight(true);
    obj->LockTop(true);
  } else if (control && control == rectangle3_) {
    obj->LockRight(true);
    obj->LockBottom(true);
  } else if (control && control == rectangle4_) {
    obj->LockLeft(true);
    obj->LockBottom(true);
  }
  // False lets the layout take the control, with the locks set above.
  return false;
}
