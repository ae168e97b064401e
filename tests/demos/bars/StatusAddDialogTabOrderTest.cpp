// "Add StatusBar Item" shown over the status bar window: Tab pressed in each
// control that takes the focus goes on to the next one of the designed
// order (the fields, the text style in its group box, the two buttons),
// and from the last back to the first.

#include "tests/demos/bars/BarsTestSupport.h"

#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/RealInput.h"

#include <QApplication>

#include <string>

namespace statusaddtabs {

using barstest::StatusWindow;

struct TabCase {
  const char* from;
  const char* to;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// TabCase. With it a failing case prints as "pmSize -> fldWidth".
void PrintTo(const TabCase& c, std::ostream* os) { *os << c.from << " -> " << c.to; }

class StatusAddDialogTab : public StatusWindow, public ::testing::WithParamInterface<TabCase> {};

fw::DesktopUIControl* control(wndStatusAdd& d, const QString& name) {
  // The list type is spelled out because the accessors return pointers to different control
  // classes, from which a bare braced list could not deduce one element type.
  for (fw::DesktopUIControl* c :
       std::initializer_list<fw::DesktopUIControl*>{d.fldText(), d.pmSize(), d.fldWidth(), d.pmWidth(), d.chkIcon(),
                                                     d.chkSep(), d.chkBold(), d.chkItalic(), d.chkUnderline(),
                                                     d.btnOK(), d.btnCancel()})
    if (c->Name() == name) return c;
  return nullptr;
}

TEST_P(StatusAddDialogTab, GoesOnInTheDesignedOrder) {
  const TabCase& c = GetParam();
  bool ran = false;
  // Set before the press on Add, since that press opens the dialog and hands it to this function.
  // A failed ASSERT in here leaves just the lambda, not the test.
  modal = [&](fw::DesktopWindow& window) {
    auto* d = dynamic_cast<wndStatusAdd*>(&window);
    ASSERT_NE(d, nullptr);
    ran = true;
    d->Show();
    QApplication::setActiveWindow(d);
    // Activation arrives through the event loop, so events are pumped until it shows, for at most
    // 200 rounds. The bound keeps a window that never activates from hanging the test.
    for (int i = 0; i < 200 && !d->isActiveWindow(); ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(d->isActiveWindow());
    fw::DesktopUIControl* from = control(*d, QString::fromLatin1(c.from));
    ASSERT_NE(from, nullptr);
    from->SetFocus();
    QCoreApplication::processEvents();
    // Checked before the key is sent, so a control that refuses the focus is not mistaken for a
    // wrong Tab order.
    ASSERT_EQ(d->Focus(), from);
    realinput::Key(d, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::processEvents();
    fw::DesktopUIControl* focus = d->Focus();
    EXPECT_EQ(focus ? focus->Name().toStdString() : std::string("none"), std::string(c.to));
    d->btnCancel()->Press();
  };
  w->PushButton1()->Press();
  EXPECT_TRUE(ran);
}

// The cases form a ring: each target is the next case's start, and btnCancel leads back to
// fldText. A start also serves as the test's name, so it must be unique, and control() must know
// it.
INSTANTIATE_TEST_SUITE_P(
    Controls, StatusAddDialogTab,
    ::testing::Values(TabCase{"fldText", "pmSize"}, TabCase{"pmSize", "fldWidth"}, TabCase{"fldWidth", "pmWidth"},
                      TabCase{"pmWidth", "chkIcon"}, TabCase{"chkIcon", "chkSep"}, TabCase{"chkSep", "chkBold"},
                      TabCase{"chkBold", "chkItalic"}, TabCase{"chkItalic", "chkUnderline"},
                      TabCase{"chkUnderline", "btnOK"}, TabCase{"btnOK", "btnCancel"},
                      TabCase{"btnCancel", "fldText"}),
    [](const auto& info) { return std::string(info.param.from); });

}  // namespace statusaddtabs
