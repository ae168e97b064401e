// A paste into a text area from a clipboard that holds nothing: one that
// no program holds, and (on an X server) one that belongs to a program
// that never answers (hung, or stopped in a debugger), which the area asks
// what it holds once. Told nothing, the area takes nothing and the program
// goes on. Styled and plain areas alike. On the offscreen platform there
// is no other program to hold it: that case runs on X only.

#include "UiTestHelpers.h"

#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextEdit>

#include <xcb/xcb.h>

#include <cstring>
#include <optional>
#include <string>

using namespace fw;
using uitest::WindowTest;

namespace textareahungclipboardtest {

// Takes the clipboard on a connection of its own and then reads nothing
// from the server: every request for its data stays unanswered.
class HungOwner {
 public:
  HungOwner() : c_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(c_)) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    window_ = xcb_generate_id(c_);
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
    const char* name = "CLIPBOARD";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr);
    if (!atom) return;
    clipboard_ = atom->atom;
    free(atom);
    xcb_set_selection_owner(c_, window_, clipboard_, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, clipboard_), nullptr);
    owns_ = owner && owner->owner == window_;
    free(owner);
  }
  ~HungOwner() {
    if (!xcb_connection_has_error(c_) && window_) xcb_destroy_window(c_, window_);
    xcb_disconnect(c_);
  }
  HungOwner(const HungOwner&) = delete;
  HungOwner& operator=(const HungOwner&) = delete;
  bool Owns() const { return owns_; }

 private:
  xcb_connection_t* c_;
  xcb_window_t window_ = 0;
  xcb_atom_t clipboard_ = 0;
  bool owns_ = false;
};

enum class Holder { Nobody, HungProgram };

class EmptyClipboard : public WindowTest, public ::testing::WithParamInterface<std::tuple<Holder, bool>> {};

TEST_P(EmptyClipboard, APasteTakesNothingAndTheProgramGoesOn) {
  const auto [holder, styled] = GetParam();
  if (holder == Holder::HungProgram && QGuiApplication::platformName() != QLatin1String("xcb"))
    GTEST_SKIP() << "another program holds a clipboard on X";
  DesktopWindow* w = NewWindow(300, 200);
  auto* area = new DesktopTextArea;
  area->Width(280);
  area->Height(180);
  w->AddControl(area);
  area->AllowStyledText(styled);
  area->Text(QStringLiteral("kept"));
  ASSERT_TRUE(ShowActive(w));
  area->SetFocus();
  QGuiApplication::clipboard()->clear();
  std::optional<HungOwner> owner;
  if (holder == Holder::HungProgram) {
    bool told = false;
    QObject heard;
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, &heard, [&told](QClipboard::Mode mode) {
      if (mode == QClipboard::Clipboard) told = true;
    });
    owner.emplace();
    ASSERT_TRUE(owner->Owns());
    ASSERT_TRUE(uitest::WaitUntil([&told] { return told; })) << "the server never told of the new owner";
  }
  area->findChild<QTextEdit*>()->paste();
  EXPECT_EQ(area->Text(), QStringLiteral("kept"));
  // The program answers its events afterwards.
  area->Text(QStringLiteral("after"));
  EXPECT_EQ(area->Text(), QStringLiteral("after"));
}

INSTANTIATE_TEST_SUITE_P(Areas, EmptyClipboard,
                         ::testing::Combine(::testing::Values(Holder::Nobody, Holder::HungProgram), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == Holder::Nobody ? "HeldByNobody"
                                                                                        : "HeldByAHungProgram") +
                                  (std::get<1>(info.param) ? "_Styled" : "_Plain");
                         });

}  // namespace textareahungclipboardtest
