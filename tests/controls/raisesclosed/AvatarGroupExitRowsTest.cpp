// The avatar group's raise as the pointer leaves an avatar, a handler that
// asks its user while a timer closes the window: nothing of the group acts
// after the close (no entry on the next avatar, no paint), and the window is
// freed once the event is through.

#include "tests/support/RaiseClosed.h"

#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaAvatarGroupItem.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace raisesclosed::avatarexit {

// The pointer goes from the first avatar to the second: the exit from the
// first asks; the entry on the second comes only while the group stands.
raisesclosed::Rig MouseExitItemClosing(raisesclosed::RaiseClosed& t) {
  auto* group = t.Place<KestovaAvatarGroup>(20, 20, 300, 60);
  std::vector<KestovaAvatarGroup::ItemRef> items;
  for (const char* name : {"Ann", "Bob", "Cy"}) {
    items.push_back(fw::New<KestovaAvatarGroupItem>(QString::fromLatin1(name)));
    group->Add(items.back());
  }
  t.Follow(group);
  t.OpenWindow();
  // Where the drawing put the first two: the first point whose move enters each.
  KestovaAvatarGroup::ItemRef entered;
  group->MouseEnterItem = [&entered](const KestovaAvatarGroup::ItemRef& i) { entered = i; };
  std::optional<QPointF> first, second;
  for (int x = 1; x < 300 && !second; x += 2) {
    realinput::Move(group, QPointF(x, 30));
    if (!first && entered == items[0]) first = QPointF(x, 30);
    if (first && entered == items[1]) second = QPointF(x, 30);
  }
  EXPECT_TRUE(first && second) << "the avatars are drawn";
  realinput::Move(group, QPointF(-5, 30));
  QCoreApplication::processEvents();
  // The first exit asks; any later one (the pointer going on) only counts.
  group->MouseExitItem = [&t, first = std::make_shared<bool>(true)](const KestovaAvatarGroup::ItemRef&) {
    if (std::exchange(*first, false)) t.Raised();
    else t.After();
  };
  group->MouseEnterItem = [&t](const KestovaAvatarGroup::ItemRef&) { t.After(); };
  const QPointF from = first.value_or(QPointF()), to = second.value_or(QPointF());
  return {group, [group, from, to] {
            QPointer<QWidget> held(group);
            realinput::Move(group, from);
            QCoreApplication::processEvents();
            if (held) realinput::Move(group, to);
          }};
}

const raisesclosed::Case kCases[] = {
    {"KestovaAvatarGroup_MouseExitItem", MouseExitItemClosing},
};

}  // namespace raisesclosed::avatarexit

namespace raisesclosed {

INSTANTIATE_TEST_SUITE_P(Cards, RaiseClosed, ::testing::ValuesIn(Rows(avatarexit::kCases)), RowName);

}  // namespace raisesclosed
