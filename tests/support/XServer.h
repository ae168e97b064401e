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
// Viewable(id) asks the server whether a window id is still a window, and
// mapped, as a tool that holds the id (a window manager, a screen reader, a
// test driver) finds it.

#include <QByteArray>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace xserver {

// The key code whose first symbol is the character (lower-case letters and
// digits, whose key symbols are their codes); 0 when no key types it.
inline xcb_keycode_t KeyCodeFor(xcb_connection_t* c, char character) {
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
    if (symbols[i * perKey] == xcb_keysym_t(static_cast<unsigned char>(character))) found = xcb_keycode_t(first + i);
  std::free(map);
  return found;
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
