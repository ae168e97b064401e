#pragma once
// What the task list tests share: a list on the test window, cards without
// texts (whose heights are exact at every scale: 50 points with the default
// switches), pointer moves that make a card's buttons appear and then hit
// them, and the dark appearance.

#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QString>

#include <vector>

namespace tasklisttest {

using ItemRef = fw::Ref<KestovaTaskListItem>;

inline ItemRef Card(const QString& title = {}, const QString& content = {}, bool canClose = true,
                    bool editable = true) {
  return fw::New<KestovaTaskListItem>(title, content, canClose, editable);
}

// A list that records the keys its cards report.
class RecordingList : public KestovaTaskList {
 public:
  void UpdateProperty(const fw::Variant& sender, const QString& key) override {
    keys.push_back(key);
    KestovaTaskList::UpdateProperty(sender, key);
  }
  std::vector<QString> keys;
};

// Qt delivers no pointer events to a disabled widget; tests reach the
// handlers directly through this.
struct ListProbe : KestovaTaskList {
  using KestovaTaskList::onMouseMove;
  using KestovaTaskList::onMouseWheel;
};

class TaskListTest : public kestova::test::ControlTest {
 protected:
  // A 300 x 400 list at (10, 10) with n cards without texts.
  ListProbe* MakeList(int n = 0, int width = 300, int height = 400) {
    list = Add<ListProbe>(10, 10, width, height);
    for (int i = 0; i < n; ++i) list->AddItem(Card());
    return list;
  }
  // Moves the pointer to (x, y) twice: the first move finds the card, whose
  // buttons then appear; the second finds the button.
  void HoverTwice(double x, double y) {
    testinput::Hover(list, {x, y});
    testinput::Hover(list, {x, y});
  }
  void Click(double x, double y) { testinput::Click(list, {x, y}); }
  // The list's pixels at the scale factor in effect (see EffectiveScale).
  QImage Shot() const { return list->grab().toImage(); }
  // The centre of a pixel rectangle of the list, in points.
  QPointF Centre(const fw::Rect& r) const {
    const double s = list->ScaleFactor();
    return {(r.Left + r.Width / 2) / s, (r.Top + r.Height / 2) / s};
  }

  ListProbe* list = nullptr;
};

// The application in dark appearance for its lifetime.
class DarkLook {
 public:
  DarkLook() : saved_(QApplication::palette()) {
    QPalette dark = saved_;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(40, 40, 40));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QApplication::setPalette(dark);
  }
  ~DarkLook() { QApplication::setPalette(saved_); }

 private:
  QPalette saved_;
};

}  // namespace tasklisttest
