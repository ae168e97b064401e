#pragma once
// A text dragged onto a canvas through the shown window, as the platform
// sends a drag from another program, raising the drop events of target
// (the canvas itself, or a drop target over it): the step under test asks
// the first time it comes, the others follow it. The exit's drag leaves the
// canvas instead of dropping, and comes back.

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DragItem.h"

#include "tests/support/Drops.h"
#include "tests/support/RaiseClosed.h"

#include <QMimeData>
#include <QPointer>
#include <QString>

namespace raisesclosed {

enum class DropStep { Enter, Over, Drop, Exit };

template <typename Target>
Rig DropSteps(RaiseClosed& t, fw::DesktopCanvas* c, Target* target, DropStep which) {
  target->AcceptTextDrop();
  const auto step = [&t, which](DropStep s) { s == which ? FirstAsks(t) : t.After(); };
  target->DragEnter = [step](fw::DragItem&, fw::DragItem::Types) {
    step(DropStep::Enter);
    return false;
  };
  target->DragOver = [step](double, double, fw::DragItem&, fw::DragItem::Types) {
    step(DropStep::Over);
    return false;
  };
  target->DragExit = [step](fw::DragItem&, fw::DragItem::Types) { step(DropStep::Exit); };
  target->DropObject = [step](fw::DragItem&, fw::DragItem::Types) { step(DropStep::Drop); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c, which] {
            QMimeData data;
            data.setText(QStringLiteral("dropped"));
            QPointer<QWidget> held(c);
            testdrop::Enter(c, data, {20, 20});
            if (held && held->isVisible()) testdrop::Move(c, data, {40, 30});
            if (held && held->isVisible()) testdrop::Move(c, data, {60, 40});
            if (!held || !held->isVisible()) return;
            if (which == DropStep::Exit) {
              testdrop::Leave(c);
              if (held && held->isVisible()) testdrop::Enter(c, data, {20, 20});
            } else {
              testdrop::Drop(c, data, {60, 40});
            }
          }};
}

// The drop events of a list (the framework's or the drawn one), each
// telling its step: the step under test asks the first time it comes, the
// others follow it.
enum class ListDropStep { Enter, Over, OverRow, Exit, Drop, DropOnRow };

template <typename List>
void ArmListDrop(RaiseClosed& t, List* c, ListDropStep which) {
  using Locations = typename List::DropLocations;
  const auto step = [&t, which](ListDropStep s) { s == which ? FirstAsks(t) : t.After(); };
  c->DragEnter = [step](fw::DragItem&, fw::DragItem::Types) {
    step(ListDropStep::Enter);
    return false;
  };
  c->DragOver = [step](double, double, fw::DragItem&, fw::DragItem::Types) {
    step(ListDropStep::Over);
    return false;
  };
  c->DragOverRow = [step](double, double, fw::DragItem&, fw::DragItem::Types, int64_t&, int64_t&, Locations&) {
    step(ListDropStep::OverRow);
    return false;
  };
  c->DragExit = [step](fw::DragItem&, fw::DragItem::Types) { step(ListDropStep::Exit); };
  c->DropObject = [step](fw::DragItem&, fw::DragItem::Types) { step(ListDropStep::Drop); };
  c->DropObjectOnRow = [step](double, double, fw::DragItem&, fw::DragItem::Types, int64_t, int64_t, Locations) {
    step(ListDropStep::DropOnRow);
  };
}

}  // namespace raisesclosed
