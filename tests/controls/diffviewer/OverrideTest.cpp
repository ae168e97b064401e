// A subclass's versions of the viewer's operations are the ones its own keys
// and contextual menu call: real keys and presses on the shown window.

#include "tests/controls/diffviewer/DiffViewerTestSupport.h"
#include "tests/support/RealInput.h"

#include "framework/ui/DesktopMenuItem.h"

#include <functional>
#include <gtest/gtest.h>

namespace difftest {
namespace {

// Notes every call of the replaceable operations, then does the viewer's own work.
class NotingViewer : public KestovaProDiffViewer {
 public:
  QStringList calls;

  void Copy() override {
    calls << QStringLiteral("Copy");
    KestovaProDiffViewer::Copy();
  }
  void SelectAll() override {
    calls << QStringLiteral("SelectAll");
    KestovaProDiffViewer::SelectAll();
  }
  void SelectLine(int64_t position, bool extend) override {
    calls << QStringLiteral("SelectLine %1 %2").arg(position).arg(extend);
    KestovaProDiffViewer::SelectLine(position, extend);
  }
  void ScrollTo(int64_t position, bool animated) override {
    calls << QStringLiteral("ScrollTo %1 %2").arg(position).arg(animated);
    KestovaProDiffViewer::ScrollTo(position, animated);
  }
};

struct PathCase {
  const char* name;
  std::function<void(NotingViewer&)> act;
  QStringList expected;
};

class DiffViewerOverrides : public kestova::test::ControlTest, public ::testing::WithParamInterface<PathCase> {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // Placed away from the window's corner, so window and control places differ.
    viewer = Add<NotingViewer>(30, 20, 400, 300);
    viewer->AllowFocus(true);
    Open();
    viewer->ChangeContextLines(-1);
    viewer->TextBase(Lines(40));
    viewer->TextCompare(Lines(40));
    Settle(*viewer);
    viewer->SetFocus();
    viewer->SelectLine(2, false);
    viewer->calls.clear();
  }
  void TearDown() override {
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
    ControlTest::TearDown();
  }

  NotingViewer* viewer = nullptr;
};

// A right press on line 6 whose menu answers with its entry at `index`.
void chooseFromMenu(NotingViewer& v, int index) {
  fw::DesktopMenuItem::SetPopUpHook([index](fw::DesktopMenuItem& menu, int, int) { return menu.MenuAt(index); });
  const QPointF at(100, (6.5) * v.lineHeight() - v.scrollbarY()->Value());
  realinput::Click(&v, at, Qt::RightButton);
}

TEST_P(DiffViewerOverrides, TheViewersOwnPathCallsTheSubclass) {
  GetParam().act(*viewer);
  EXPECT_EQ(viewer->calls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DiffViewerOverrides,
    ::testing::Values(
        PathCase{"ControlC", [](NotingViewer& v) { realinput::Key(&v, Qt::Key_C, Qt::ControlModifier, "\x03"); },
                 {"Copy"}},
        PathCase{"ControlA", [](NotingViewer& v) { realinput::Key(&v, Qt::Key_A, Qt::ControlModifier, "\x01"); },
                 {"SelectAll"}},
        PathCase{"Down", [](NotingViewer& v) { realinput::Key(&v, Qt::Key_Down); }, {"SelectLine 3 0", "ScrollTo 3 1"}},
        PathCase{"ShiftUp", [](NotingViewer& v) { realinput::Key(&v, Qt::Key_Up, Qt::ShiftModifier); },
                 {"SelectLine 1 1", "ScrollTo 1 1"}},
        PathCase{"MenuCopy", [](NotingViewer& v) { chooseFromMenu(v, 0); }, {"Copy"}},
        PathCase{"MenuSelectAll", [](NotingViewer& v) { chooseFromMenu(v, 1); }, {"SelectAll"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace difftest
