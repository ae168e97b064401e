#include "app/shell/windowProductDemo.h"

#include "app/shell/DemoWindowHeader.h"
#include "framework/core/Exceptions.h"
#include "framework/io/DatabaseRow.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopUIControl.h"

#include <vector>

windowProductDemo::windowProductDemo(const fw::Ref<fw::DatabaseRow>& product) : product_(product) {
  if (!product) throw fw::NilObjectException(QStringLiteral("The product row is Nil"));
  fw::Ref<fw::DatabaseColumn> name = product->Column(QStringLiteral("name"));
  if (!name) throw fw::InvalidArgumentException(QStringLiteral("The product row has no column \"name\""));
  Title(name->StringValue());
}

windowProductDemo::~windowProductDemo() = default;

void windowProductDemo::ShiftAsItsHolder(fw::DesktopUIControl* control) const {
  control->Top(control->Top() + shift_);
}

void windowProductDemo::onOpening() {
  auto* header = new DemoWindowHeader(product_);
  headerContainer_ = header;
  header->EmbedWithin(this, 0, 0, -1, -1);
  header->Width(Width());
  header->LockLeft(true);
  header->LockRight(true);
  header->LockTop(true);
  header->Top(0);
  const int shift = header->Height();
  shift_ = shift;

  // Only what sits directly on the window moves: controls inside a group,
  // a page panel or a container move with their holder, so each control ends
  // up exactly `shift` lower, once. A bottom lock would stretch or move the
  // control again when the window grows below, so it is lifted meanwhile.
  std::vector<fw::DesktopUIControl*> unlocked;
  for (fw::DesktopUIControl* control : Controls()) {
    if (control == header || control->Parent() != this) continue;
    control->Top(control->Top() + shift);
    if (control->LockBottom()) {
      unlocked.push_back(control);
      control->LockBottom(false);
    }
  }
  // A height limit the grown window would break grows with it, so a window
  // designed at a fixed height keeps its whole content at a fixed height.
  const int grown = Height() + shift;
  if (MaximumHeight() < grown) {
    if (MinimumHeight() == MaximumHeight()) MinimumHeight(MinimumHeight() + shift);
    MaximumHeight(MaximumHeight() + shift);
  }
  Height(grown);
  for (fw::DesktopUIControl* control : unlocked) control->LockBottom(true);

  onDemoOpening();
}
