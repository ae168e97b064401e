// A text dragged out of a text area and dropped on a text input (a field,
// an area, a search field): the input answers a drop it kept whole as moved
// (its source then deletes the text), one it kept in part as copied and one
// it kept none of as refused, so that no text is in neither. Each case runs as the platform delivers a drop
// (sent to the shown window, answered to the drag) and, on an X server, as
// a real drag out of the area (its own drag loop, real moves and release).

#include "tests/framework/ui/UiTestHelpers.h"
#include "tests/support/Drops.h"
#include "tests/support/RealInput.h"

#include "framework/ui/DesktopSearchField.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/Text.h"

#include <QDrag>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTextEdit>
#include <QTimer>

#include <string>
#include <tuple>

namespace textdrops {
namespace {

using namespace fw;
using uitest::WindowTest;

enum class Target { Field, MaskedField, Area, CuttingArea, CuttingSearchField };

struct DropCase {
  const char* name;
  Target target;
  const char* held;    // the target's text before
  const char* source;  // the area dragged from; its first `dragged` characters go
  int dragged;
  const char* sourceAfter;
  const char* targetAfter;
};

enum class Way { Sent, RealDrag };

// A limit of 5 characters, on the field itself or (the area has none) kept
// by the program's TextChanged, as a program that cuts what comes in does.
constexpr int kLimit = 5;

class TextDrops : public WindowTest, public ::testing::WithParamInterface<std::tuple<DropCase, Way>> {
 protected:
  DesktopUIControl* MakeTarget(DesktopWindow* w, const DropCase& c) {
    if (c.target == Target::Field || c.target == Target::MaskedField) {
      auto* field = new DesktopTextField;
      field->Left(10);
      field->Top(120);
      field->Width(200);
      if (c.target == Target::Field) field->MaximumCharactersAllowed(kLimit);
      else field->ValidationMask(QStringLiteral("####"));
      w->AddControl(field);
      field->Text(QString::fromUtf8(c.held));
      return field;
    }
    if (c.target == Target::CuttingSearchField) {
      auto* search = new DesktopSearchField;
      search->Left(10);
      search->Top(120);
      search->Width(200);
      w->AddControl(search);
      search->Text(QString::fromUtf8(c.held));
      search->TextChanged = [search] {
        if (Length(search->Text()) > kLimit) search->Text(Left(search->Text(), kLimit));
      };
      return search;
    }
    auto* area = new DesktopTextArea;
    area->Left(10);
    area->Top(120);
    area->Width(200);
    area->Height(60);
    w->AddControl(area);
    area->Text(QString::fromUtf8(c.held));
    if (c.target == Target::CuttingArea)
      area->TextChanged = [area] {
        if (area->ChangedByUser() && Length(area->Text()) > kLimit) area->Text(Left(area->Text(), kLimit));
      };
    return area;
  }
};

QWidget* EditorOf(DesktopUIControl* c) {
  if (auto* line = c->findChild<QLineEdit*>()) return line;
  return c->findChild<QTextEdit*>()->viewport();
}

TEST_P(TextDrops, TheSourceKeepsWhatTheTargetDidNotTake) {
  const auto& [c, way] = GetParam();
  if (way == Way::RealDrag && QGuiApplication::platformName() != QLatin1String("xcb"))
    GTEST_SKIP() << "a drag loop runs on X";
  DesktopWindow* w = NewWindow(260, 220);
  auto* source = new DesktopTextArea;
  source->Left(10);
  source->Top(10);
  source->Width(200);
  source->Height(60);
  w->AddControl(source);
  source->Text(QString::fromUtf8(c.source));
  DesktopUIControl* target = MakeTarget(w, c);
  ASSERT_TRUE(ShowActive(w));
  QWidget* to = EditorOf(target);
  // Past the end of what the target holds: the drop goes after its text.
  const QPoint end(to->width() - 8, 10);

  if (way == Way::Sent) {
    QMimeData data;
    data.setText(Left(source->Text(), c.dragged));
    // The source deletes the text when, and only when, it is told moved.
    if (testdrop::DropMoving(to, data, end) == Qt::MoveAction) source->Text(Middle(source->Text(), c.dragged));
  } else {
    source->SelectionStart(0);
    source->SelectionLength(c.dragged);
    QWidget* from = EditorOf(source);
    auto* timers = new QObject;
    bool inLoop = false;
    QTimer::singleShot(50, timers, [&] {
      inLoop = true;
      realinput::Move(to, QPointF(10, 10));
      realinput::Move(to, end);
      realinput::Release(to, end);
    });
    QTimer::singleShot(3000, timers, [] { QDrag::cancel(); });
    realinput::Press(from, QPointF(8, 10));
    realinput::Move(from, QPointF(30, 14));  // past the drag distance: the loop runs here
    QCoreApplication::processEvents();
    EXPECT_TRUE(inLoop) << "the drag ran its loop";
    delete timers;
  }
  EXPECT_EQ(source->Text(), QString::fromUtf8(c.sourceAfter));
  const QString held = c.target == Target::CuttingSearchField ? static_cast<DesktopSearchField*>(target)->Text()
                                                               : static_cast<DesktopTextControl*>(target)->Text();
  EXPECT_EQ(held, QString::fromUtf8(c.targetAfter));
}

const DropCase kDrops[] = {
    {"FieldKeptWhole", Target::Field, "", "hello world", 5, " world", "hello"},
    {"FieldAtItsLimit", Target::Field, "ab", "hello world", 5, "hello world", "abhel"},
    {"FieldFull", Target::Field, "abcde", "hello world", 5, "hello world", "abcde"},
    {"MaskKeptWhole", Target::MaskedField, "12", "34 world", 2, " world", "1234"},
    {"MaskRefused", Target::MaskedField, "12", "hello world", 5, "hello world", "12"},
    {"MaskPastItsPlaces", Target::MaskedField, "12", "345 world", 3, "345 world", "12"},
    {"AreaKeptWhole", Target::Area, "ab", "hello world", 5, " world", "abhello"},
    {"AreaCutByItsProgram", Target::CuttingArea, "ab", "hello world", 5, "hello world", "abhel"},
    {"AreaFullForItsProgram", Target::CuttingArea, "abcde", "hello world", 5, "hello world", "abcde"},
    {"SearchKeptWhole", Target::CuttingSearchField, "", "hello world", 5, " world", "hello"},
    {"SearchCutByItsProgram", Target::CuttingSearchField, "ab", "hello world", 5, "hello world", "abhel"},
};

INSTANTIATE_TEST_SUITE_P(Table, TextDrops,
                         ::testing::Combine(::testing::ValuesIn(kDrops), ::testing::Values(Way::Sent, Way::RealDrag)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Way::Sent ? "_Sent" : "_RealDrag");
                         });

}  // namespace
}  // namespace textdrops
