// Key filters: objects beside the owner that see a control's keys first,
// on a drawn control and on a hosted native editor.

#include "UiTestHelpers.h"

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"

#include <QLineEdit>

#include <string>

using namespace fw;
using uitest::WindowTest;

namespace {

class KeyFilterTest : public WindowTest {
 protected:
  void SetUp() override {
    window = NewWindow();
    field = new DesktopTextField;
    window->AddControl(field);
    canvas = new DesktopCanvas;
    canvas->AllowFocus(true);
    canvas->Top(40);
    window->AddControl(canvas);
    ASSERT_TRUE(ShowActive(window));
  }
  DesktopWindow* window = nullptr;
  DesktopTextField* field = nullptr;
  DesktopCanvas* canvas = nullptr;
};

// In the order added; the first True keeps the key from the rest, from
// KeyDown and from the editor.
TEST_F(KeyFilterTest, FiltersRunFirstAndOneCanKeepTheKey) {
  std::string log;
  bool keep = false;
  field->AddKeyFilter([&](const QString& k) { log += "1" + k.toStdString(); return keep; });
  field->AddKeyFilter([&](const QString& k) { log += "2" + k.toStdString(); return false; });
  field->KeyDown = [&](const QString& k) { log += "K" + k.toStdString(); return false; };
  QWidget* editor = field->findChild<QLineEdit*>();
  uitest::Key(editor, Qt::Key_A, "a");
  EXPECT_EQ(log, "1a2aKa");
  EXPECT_EQ(field->Text(), "a");
  log.clear();
  keep = true;
  uitest::Key(editor, Qt::Key_B, "b");
  EXPECT_EQ(log, "1b");
  EXPECT_EQ(field->Text(), "a");
}

TEST_F(KeyFilterTest, ARemovedFilterSeesNoMoreKeysAlsoWhenRemovedDuringAKey) {
  std::string log;
  uint64_t second = 0;
  const uint64_t first = canvas->AddKeyFilter([&](const QString&) {
    log += "1";
    canvas->RemoveKeyFilter(second);
    return false;
  });
  second = canvas->AddKeyFilter([&](const QString&) {
    log += "2";
    return false;
  });
  EXPECT_NE(first, 0u);
  canvas->KeyDown = [&](const QString&) {
    log += "K";
    return true;
  };
  canvas->SetFocus();
  uitest::Key(canvas, Qt::Key_A, "a");
  EXPECT_EQ(log, "1K");
  canvas->RemoveKeyFilter(first);
  canvas->RemoveKeyFilter(12345);  // unknown: nothing
  log.clear();
  uitest::Key(canvas, Qt::Key_A, "a");
  EXPECT_EQ(log, "K");
}

}  // namespace
