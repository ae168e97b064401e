// The tag field's hover as the pointer moves over a shown window, the
// input handed to the window as the window system hands it: TagMouseExit is
// raised while hoverItem still holds the tag the pointer leaves (for
// another tag, for the field's empty space, off the field, off the window),
// TagMouseEnter once hoverItem holds the tag it comes onto, and hoverItem is
// nil once the pointer is off every tag; the pointer leaving the field asks
// for a repaint. The field alone in a window and in the tag field window.

#include "TextFieldDemoTestSupport.h"

#include "controls/tagfield/KestovaTagField.h"
#include "controls/tagfield/KestovaTagFieldItem.h"
#include "demos/textfields/wndTagField.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPointF>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>
#include <vector>

using namespace textfielddemotest;
// Named apart from the crossings tables, which share a batch with this file.
namespace tagfieldhover {
namespace {

using Item = KestovaTagField::Item;

class TagFieldHover;

struct Host {
  const char* name;
  std::function<KestovaTagField*(TagFieldHover&)> place;
};

// Where the pointer goes, each a point the window hands a move to.
enum class Spot {
  FirstTag,   // the middle of the first tag
  SecondTag,  // the middle of the second
  AboveTag,   // over the first tag's column on the field's top edge: the field, no tag
  Below,      // just under the field, in the window
  OffWindow,  // right of the window
};

struct Path {
  const char* name;
  std::vector<Spot> moves;
  QStringList events;   // "exit:1 hover:1": the event, its tag, and hoverItem as it was raised
  int hoverAfter;       // the tag hoverItem holds at the end; -1 for nil
  bool leavesTheField;  // the last move takes the pointer off the field
};

struct Case {
  Host host;
  Path path;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.host.name << "_" << c.path.name; }

// Counts the paints of a widget's whole face, as a repaint of the control
// asks for (the caret of the hosted search field repaints a sliver of it).
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint &&
        QRegion(static_cast<QWidget*>(watched)->rect()).subtracted(static_cast<QPaintEvent*>(e)->region()).isEmpty())
      ++paints;
    return false;
  }
};

class TagFieldHover : public TextFieldDemoTest, public ::testing::WithParamInterface<Case> {
 public:
  KestovaTagField* Alone() {
    auto* field = Add<KestovaTagField>(20, 30, 400, 40);
    for (const char* text : {"Alpha", "Beta", "Gamma"}) field->Add(fw::New<KestovaTagFieldItem>(text, true), true);
    Open();
    return field;
  }
  KestovaTagField* InTagFieldWindow() {
    auto* w = OpenFromCard<wndTagField>(QStringLiteral("TagField"));
    if (!w) return nullptr;
    w->Show();
    settle(*w);
    return w->gtfMain();
  }
};

TEST_P(TagFieldHover, TheExitSeesTheTagItLeaves) {
  const Case& c = GetParam();
  KestovaTagField* field = c.host.place(*this);
  ASSERT_NE(field, nullptr);
  QWidget* window = field->window();
  ASSERT_TRUE(kestova::test::WaitFor([field] {
    const std::vector<Item> chosen = field->SelectedItems();
    return chosen.size() >= 2 && chosen[0]->bounds && chosen[1]->bounds;
  }, 5000)) << "the tags laid out";
  const std::vector<Item> chosen = field->SelectedItems();
  const auto indexOf = [&chosen](const Item& item) -> int {
    for (size_t i = 0; i < chosen.size(); ++i)
      if (chosen[i] == item) return int(i);
    return -1;
  };
  QStringList events;
  field->TagMouseEnter.AddHandler([&](const Item& item) {
    events << QStringLiteral("enter:%1 hover:%2").arg(indexOf(item)).arg(indexOf(field->hoverItem));
  });
  field->TagMouseExit.AddHandler([&](const Item& item) {
    events << QStringLiteral("exit:%1 hover:%2").arg(indexOf(item)).arg(indexOf(field->hoverItem));
  });
  PaintCounter painted;
  field->installEventFilter(&painted);

  const auto middle = [](const Item& item) { return QPointF(item->bounds->Center().X, item->bounds->Center().Y); };
  const auto point = [&](Spot spot) -> QPointF {
    switch (spot) {
      case Spot::FirstTag: return middle(chosen[0]);
      case Spot::SecondTag: return middle(chosen[1]);
      case Spot::AboveTag: return {middle(chosen[0]).x(), 0};
      case Spot::Below: return {middle(chosen[0]).x(), field->Height() + 4.0};
      case Spot::OffWindow: break;
    }
    return QPointF(field->mapFrom(window, QPoint(window->width() + 20, 0)).x(), middle(chosen[0]).y());
  };
  ASSERT_TRUE(chosen[0]->bounds->Top > 0) << "the field's top edge lies above its tags";
  for (size_t i = 0; i < c.path.moves.size(); ++i) {
    // What the moves before asked for is painted before the last.
    if (i + 1 == c.path.moves.size()) {
      for (int n = 0; n < 10; ++n) QCoreApplication::processEvents();
      painted.paints = 0;
    }
    realinput::Move(field, point(c.path.moves[i]));
  }
  EXPECT_EQ(events.join(QStringLiteral(", ")).toStdString(), c.path.events.join(QStringLiteral(", ")).toStdString());
  EXPECT_EQ(indexOf(field->hoverItem), c.path.hoverAfter);
  if (c.path.leavesTheField) {
    EXPECT_TRUE(kestova::test::WaitFor([&painted] { return painted.paints > 0; }, 2000))
        << "the pointer leaving the field asked for no repaint";
  }
  field->removeEventFilter(&painted);
}

const Host kHosts[] = {
    {"Alone", [](TagFieldHover& t) { return t.Alone(); }},
    {"TagFieldWindow", [](TagFieldHover& t) { return t.InTagFieldWindow(); }},
};

const Path kPaths[] = {
    {"OntoAnotherTag", {Spot::FirstTag, Spot::SecondTag}, {"enter:0 hover:0", "exit:0 hover:0", "enter:1 hover:1"}, 1,
     false},
    {"OffEveryTag", {Spot::FirstTag, Spot::AboveTag}, {"enter:0 hover:0", "exit:0 hover:0"}, -1, false},
    {"OffTheField", {Spot::FirstTag, Spot::Below}, {"enter:0 hover:0", "exit:0 hover:0"}, -1, true},
    {"OffTheWindow", {Spot::FirstTag, Spot::OffWindow}, {"enter:0 hover:0", "exit:0 hover:0"}, -1, true},
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Host& host : kHosts)
    for (const Path& path : kPaths) cases.push_back({host, path});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Pointer, TagFieldHover, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::string(info.param.host.name) + "_" + info.param.path.name;
});

}  // namespace
}  // namespace tagfieldhover
