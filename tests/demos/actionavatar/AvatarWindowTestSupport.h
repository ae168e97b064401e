#pragma once
// The avatar window opened from its card, with what its tests read: the
// log's rows, the seven swatches, the status dot's place, the middle of the
// avatar as drawn, and the keyboard order.

#include "tests/demos/cards/CardDemoTestSupport.h"

#include "app/shell/ProjectPictures.h"
#include "controls/cards/KestovaAvatar.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "demos/cards/wndAvatar.h"
#include "framework/listbox/DesktopListBox.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <array>

namespace avatardemotest {

using namespace carddemotest;

// Reaches the avatar's geometry helpers.
struct AvatarGeometry : KestovaAvatar {
  using KestovaAvatar::statusRects;
};

inline fw::Rect dotOf(const KestovaAvatar* avatar) {
  return AvatarGeometry::statusRects(avatar->Width(), avatar->Height()).second;
}

// The middle of an avatar as drawn (inside the border, where the shape is
// filled): two avatars drawing the same initials in the same colours agree
// there pixel for pixel.
inline QImage middleOf(KestovaAvatar* avatar) {
  const QImage image = kestova::test::Render(avatar, 1);
  const double s = image.devicePixelRatio();
  return image.copy(int(20 * s), int(20 * s), int(60 * s), int(60 * s));
}

// The pixel at a point of the control (in points) on an image of it.
inline QColor PixelAt(const QImage& image, double x, double y) {
  const double s = image.devicePixelRatio();
  return image.pixelColor(int(x * s), int(y * s));
}

class AvatarWindow : public CardDemoTest {
 protected:
  void SetUp() override {
    CardDemoTest::SetUp();
    w = OpenFromCard<wndAvatar>(QStringLiteral("Avatar"));
    ASSERT_NE(w, nullptr);
    avatar = w->avatarDemo();
    log = w->eventList();
  }

  // The log's rows, top (newest) first.
  QStringList rows() const { return demotest::RowsAsText(*log); }
  std::array<KestovaColorPicker*, 7> swatches() const {
    return {w->backgroundColorValue(), w->backgroundColorHoverValue(), w->borderColorValue(),
            w->borderColorHoverValue(), w->textColorValue(),           w->textColorHoverValue(),
            w->statusColor()};
  }

  // The middle of a picture-less avatar like the window's, drawn for
  // another user name, on a window of its own.
  QImage middleFor(const QString& userName) {
    auto* other = keep(new fw::DesktopWindow);
    auto* a = new KestovaAvatar;
    a->Width(avatar->Width());
    a->Height(avatar->Height());
    a->BorderRadius(avatar->BorderRadius());
    a->BorderWidth(avatar->BorderWidth());
    a->BackgroundColor(avatar->BackgroundColor());
    a->BorderColor(avatar->BorderColor());
    a->TextColor(avatar->TextColor());
    a->UserName(userName);
    other->AddControl(a);
    return middleOf(a);
  }

  // The names of the window's controls that Tab reaches from the start, in
  // order, count of them.
  QStringList tabOrderFrom(fw::DesktopUIControl* start, int count) const {
    QStringList out;
    QWidget* at = start->focusProxy() ? start->focusProxy() : start;
    auto ownerName = [this](QWidget* widget) {
      for (QWidget* p = widget; p && p != w; p = p->parentWidget())
        if (auto* c = dynamic_cast<fw::DesktopUIControl*>(p); c && c->Parent() == w) return c->Name();
      return QString();
    };
    out << ownerName(at);
    for (int guard = 0; guard < 1000 && out.size() < count; ++guard) {
      at = at->nextInFocusChain();
      if (!(at->focusPolicy() & Qt::TabFocus) || !at->isEnabled() || !at->isVisibleTo(w)) continue;
      const QString name = ownerName(at);
      if (!name.isEmpty() && name != out.last()) out << name;
    }
    return out;
  }

  wndAvatar* w = nullptr;
  KestovaAvatar* avatar = nullptr;
  fw::DesktopListBox* log = nullptr;
};

}  // namespace avatardemotest
