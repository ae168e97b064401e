#pragma once
// The X server as a user and the tools around a window see it, for tests on
// the xcb platform (their programs link xcb and xcb-xtest).
//
// Typist types a text as a user does: each key pressed and released through
// the XTest extension, from a connection and a thread of its own, at a
// typist's pace from the moment it is made, so every key goes to whichever
// window holds the server's input focus when it is typed, whatever the
// program's own thread is doing then.
//
//   xserver::Typist typist("calendarxyz", 25);  // a key every 25 ms, from now
//   ...
//   ASSERT_TRUE(typist.Wait());                 // every key has reached the server
//
// Hand is a user's mouse and keyboard on the server: the pointer moved to a
// point of the screen, a button or a key pressed and released, each through
// the XTest extension from a connection of its own, on the calling thread,
// sent and synced (the server has taken it when the call returns), so the
// program gets what the server makes of it: the crossings, and the grab of a
// pop-up. Received() tells whether the program's own connection has since
// read the event the input made (a key's, a button's; for a move, the
// motion or crossing where the pointer is over one of its windows). It
// waits for nothing itself, so it may be driven from timers that run inside
// a menu's own event loop.
//
//   xserver::Hand hand;
//   hand.MoveTo({300, 200});  // server pixels
//   hand.Press(3);            // the right button
//   ASSERT_TRUE(hand.WaitReceived());
//   hand.Release(3);
//   hand.Click(1);            // released at once, as a quick click
//   hand.Key(XK_Escape);      // key symbols (X11/keysym.h)
//
// Viewable(id) asks the server whether a window id is still a window, and
// mapped, as a tool that holds the id (a window manager, a screen reader, a
// test driver) finds it.

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QPoint>

#include "tests/support/Wait.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace xserver {

// The first key code with the key symbol: as its first symbol only, or in
// any of its columns (a shifted one too); 0 when no key has it.
inline xcb_keycode_t KeyCodeWith(xcb_connection_t* c, xcb_keysym_t symbol, bool anyColumn) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  const int first = setup->min_keycode;
  const int count = setup->max_keycode - setup->min_keycode + 1;
  xcb_get_keyboard_mapping_reply_t* map =
      xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, xcb_keycode_t(first), uint8_t(count)), nullptr);
  if (!map) return 0;
  const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map);
  const int perKey = map->keysyms_per_keycode;
  xcb_keycode_t found = 0;
  for (int i = 0; i < count && !found; ++i)
    for (int column = 0; column < (anyColumn ? perKey : 1) && !found; ++column)
      if (symbols[i * perKey + column] == symbol) found = xcb_keycode_t(first + i);
  std::free(map);
  return found;
}

// The key code whose first symbol is the character (lower-case letters and
// digits, whose key symbols are their codes); 0 when no key types it.
inline xcb_keycode_t KeyCodeFor(xcb_connection_t* c, char character) {
  return KeyCodeWith(c, xcb_keysym_t(static_cast<unsigned char>(character)), false);
}

class Typist {
 public:
  Typist(QByteArray text, int gapMilliseconds)
      : thread_([this, text = std::move(text), gapMilliseconds] { type(text, gapMilliseconds); }) {}
  ~Typist() { Wait(); }
  Typist(const Typist&) = delete;
  Typist& operator=(const Typist&) = delete;

  // Waits for the last key; False when the server typed none of them (no
  // display, no XTest) or the keyboard has no key for a character.
  bool Wait() {
    if (thread_.joinable()) thread_.join();
    return typed_;
  }

 private:
  void type(const QByteArray& text, int gapMilliseconds) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    bool typed = false;
    const xcb_query_extension_reply_t* xtest =
        xcb_connection_has_error(c) ? nullptr : xcb_get_extension_data(c, &xcb_test_id);
    if (xtest && xtest->present) {
      typed = true;
      for (const char character : text) {
        const xcb_keycode_t code = KeyCodeFor(c, character);
        if (!code) {
          typed = false;
          break;
        }
        xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
        std::this_thread::sleep_for(std::chrono::milliseconds(gapMilliseconds));
      }
      // A round trip: the server has taken every key.
      std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    xcb_disconnect(c);
    typed_ = typed;
  }

  std::atomic<bool> typed_{false};
  std::thread thread_;
};

// The first key code that types the key symbol; 0 when none does.
inline xcb_keycode_t KeyCodeForSymbol(xcb_connection_t* c, xcb_keysym_t symbol) {
  return KeyCodeWith(c, symbol, true);
}

class Hand final : public QAbstractNativeEventFilter {
 public:
  Hand() : c_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(c_)) return;
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(c_, &xcb_test_id);
    ready_ = xtest && xtest->present;
    // The program may hear the pointer through XInput 2, whose device
    // events number their kinds as the core events do.
    static const char kInput[] = "XInputExtension";
    if (xcb_query_extension_reply_t* input = xcb_query_extension_reply(
            c_, xcb_query_extension(c_, uint16_t(std::strlen(kInput)), kInput), nullptr)) {
      if (input->present) inputOpcode_ = input->major_opcode;
      std::free(input);
    }
    if (ready_) QCoreApplication::instance()->installNativeEventFilter(this);
  }
  // Lets go of what is still held (a test that failed half way).
  ~Hand() override {
    for (const uint8_t button : std::vector<uint8_t>(buttons_)) Release(button);
    for (const xcb_keycode_t code : std::vector<xcb_keycode_t>(keys_)) send(XCB_KEY_RELEASE, code);
    if (ready_) QCoreApplication::instance()->removeNativeEventFilter(this);
    xcb_disconnect(c_);
  }
  Hand(const Hand&) = delete;
  Hand& operator=(const Hand&) = delete;

  // Whether the server has XTest, so that the hand can act at all.
  bool Ready() const { return ready_; }

  void MoveTo(QPoint server) {
    expect({XCB_MOTION_NOTIFY, XCB_ENTER_NOTIFY, XCB_LEAVE_NOTIFY});
    send(XCB_MOTION_NOTIFY, 0, int16_t(server.x()), int16_t(server.y()));
  }
  // Buttons are the server's: 1 left, 2 middle, 3 right.
  void Press(uint8_t button) {
    expect({XCB_BUTTON_PRESS});
    send(XCB_BUTTON_PRESS, button);
    held(buttons_, button, true);
  }
  void Release(uint8_t button) {
    expect({XCB_BUTTON_RELEASE});
    send(XCB_BUTTON_RELEASE, button);
    held(buttons_, button, false);
  }
  // A quick click: the release follows the press at once, so both reach
  // the program before it can answer the press (open a menu, grab).
  void Click(uint8_t button) {
    Press(button);
    Release(button);
  }
  // False when the keyboard has no key for the symbol (nothing is sent).
  bool KeyDown(xcb_keysym_t symbol) { return key(XCB_KEY_PRESS, symbol); }
  bool KeyUp(xcb_keysym_t symbol) { return key(XCB_KEY_RELEASE, symbol); }
  bool Key(xcb_keysym_t symbol) { return KeyDown(symbol) && KeyUp(symbol); }

  // Whether the program has read an event the last input made.
  bool Received() const { return received_; }
  // Waits in the event loop for that; False when the time ran out first.
  bool WaitReceived(int milliseconds = 5000) const {
    return kestova::test::WaitFor([this] { return received_; }, milliseconds);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    int kind = event->response_type & 0x7f;
    if (kind == XCB_GE_GENERIC) {
      const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
      if (!inputOpcode_ || generic->extension != inputOpcode_) return false;
      kind = generic->event_type;
    }
    for (const int k : expected_)
      if (k == kind) received_ = true;
    return false;
  }

 private:
  void expect(std::initializer_list<int> kinds) {
    expected_.fill(-1);
    int i = 0;
    for (const int k : kinds) expected_[size_t(i++)] = k;
    received_ = false;
  }
  bool key(uint8_t type, xcb_keysym_t symbol) {
    const xcb_keycode_t code = ready_ ? KeyCodeForSymbol(c_, symbol) : 0;
    if (!code) return false;
    expect({type});
    send(type, code);
    held(keys_, code, type == XCB_KEY_PRESS);
    return true;
  }
  template <typename T>
  static void held(std::vector<T>& list, T item, bool down) {
    std::erase(list, item);
    if (down) list.push_back(item);
  }
  void send(uint8_t type, uint8_t detail, int16_t x = 0, int16_t y = 0) {
    if (!ready_) return;
    xcb_test_fake_input(c_, type, detail, XCB_CURRENT_TIME, XCB_NONE, x, y, 0);
    xcb_flush(c_);
    // A round trip: the server has taken the input.
    std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
  }

  xcb_connection_t* c_;
  bool ready_ = false;
  uint8_t inputOpcode_ = 0;
  std::array<int, 3> expected_{-1, -1, -1};
  bool received_ = false;
  std::vector<uint8_t> buttons_;     // held down, in the order pressed
  std::vector<xcb_keycode_t> keys_;  // held down, in the order pressed
};

// Whether the window id names a window the server still has, mapped and
// viewable.
inline bool Viewable(xcb_window_t id) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  bool viewable = false;
  if (!xcb_connection_has_error(c)) {
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
  }
  xcb_disconnect(c);
  return viewable;
}

}  // namespace xserver
