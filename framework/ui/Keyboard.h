#pragma once
// Keyboard state and the framework's key texts.
//
// Key events reach controls as text: the typed character, or one control
// character per special key (see KeyText). Keyboard::ShiftKey and friends
// give the modifiers of the event being handled; the Async forms give the
// state right now. AsyncKeyDown answers whether a key is down at this moment,
// by the framework's key codes (the macOS virtual key codes: 0x24 Return,
// 0x4C Enter, 0x35 Escape ...). The key state is followed from the moment
// the first window or the application object exists.

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class QKeyEvent;
class QWidget;

namespace fw {

class Keyboard {
 public:
  Keyboard() = delete;

  // Framework key codes for AsyncKeyDown.
  enum KeyCodes : int {
    KeyA = 0x00, KeyS = 0x01, KeyD = 0x02, KeyF = 0x03, KeyH = 0x04, KeyG = 0x05, KeyZ = 0x06,
    KeyX = 0x07, KeyC = 0x08, KeyV = 0x09, KeyB = 0x0B, KeyQ = 0x0C, KeyW = 0x0D, KeyE = 0x0E,
    KeyR = 0x0F, KeyY = 0x10, KeyT = 0x11, KeyO = 0x1F, KeyU = 0x20, KeyI = 0x22, KeyP = 0x23,
    KeyL = 0x25, KeyJ = 0x26, KeyK = 0x28, KeyN = 0x2D, KeyM = 0x2E,
    Key1 = 0x12, Key2 = 0x13, Key3 = 0x14, Key4 = 0x15, Key5 = 0x17, Key6 = 0x16, Key7 = 0x1A,
    Key8 = 0x1C, Key9 = 0x19, Key0 = 0x1D,
    KeyReturn = 0x24, KeyTab = 0x30, KeySpace = 0x31, KeyBackspace = 0x33, KeyEscape = 0x35,
    KeyCommand = 0x37, KeyShift = 0x38, KeyCapsLock = 0x39, KeyOption = 0x3A, KeyControl = 0x3B,
    KeyEnter = 0x4C, KeyHome = 0x73, KeyPageUp = 0x74, KeyDelete = 0x75, KeyEnd = 0x77,
    KeyPageDown = 0x79, KeyLeft = 0x7B, KeyRight = 0x7C, KeyDown = 0x7D, KeyUp = 0x7E,
    KeyF1 = 0x7A, KeyF2 = 0x78, KeyF3 = 0x63, KeyF4 = 0x76, KeyF5 = 0x60, KeyF6 = 0x61,
    KeyF7 = 0x62, KeyF8 = 0x64, KeyF9 = 0x65, KeyF10 = 0x6D, KeyF11 = 0x67, KeyF12 = 0x6F,
  };

  // Whether the key is down right now. Unknown codes answer False.
  static bool AsyncKeyDown(int keyCode);
  // How many times the key went down since the key state is followed: one
  // per key-down (a held key's auto-repeat adds nothing, see IsAutoRepeat),
  // so a poller can act once per press, and see a press released before it
  // polled.
  static int64_t AsyncKeyPressCount(int keyCode);
  // The window (a top-level widget: a document, a dialog, a pop-up list)
  // that received the key's latest key-down; Nil before any, or once that
  // window is gone.
  static QWidget* AsyncKeyPressWindow(int keyCode);
  // Whether a control took the key's latest key-down for what it does (an
  // in-place editor's Return or Escape): such a key presses no window's
  // default or cancel button. A control that acts on a key marks it with
  // TakeHandledKey, in its key handler; TakeKeyDown marks a key's latest
  // key-down wherever the key is known otherwise.
  static bool AsyncKeyDownTaken(int keyCode);
  static void TakeHandledKey();
  static void TakeKeyDown(int keyCode);
  static bool AsyncShiftKey();
  static bool AsyncControlKey();
  static bool AsyncAltKey();  // the Option key
  static bool AsyncOptionKey() { return AsyncAltKey(); }
  // The platform's menu-shortcut key: Control on Linux and Windows.
  static bool AsyncCommandKey() { return AsyncControlKey(); }

  // Modifiers of the input event being handled. Shift+Tab may arrive as a
  // Backtab without the Shift modifier; ShiftKey is True for it all the same.
  static bool ShiftKey();
  static bool ControlKey();
  static bool AltKey();
  static bool OptionKey() { return AltKey(); }
  static bool CommandKey() { return ControlKey(); }

  // The framework's text for a key event: the typed text, or for special keys
  // Chr(13) Return, Chr(3) Enter (keypad), Chr(27) Escape, Chr(8) Backspace,
  // Chr(127) Delete, Chr(9) Tab (also Shift+Tab), Chr(28) left, Chr(29) right,
  // Chr(30) up, Chr(31) down, Chr(1) Home, Chr(4) End, Chr(11) Page Up,
  // Chr(12) Page Down. A letter typed with Control gives the letter. Keys
  // that type nothing (modifiers alone, function keys) give empty text.
  static QString KeyText(const QKeyEvent& event);
  // The framework key code of a Qt key (see AsyncKeyDown); -1 when none.
  static int KeyCodeOf(const QKeyEvent& event);

  // Held by the framework while it hands a key event to a handler: ShiftKey
  // and the others then answer that event's modifiers, and TakeHandledKey
  // marks its key-down.
  class EventModifiers {
   public:
    explicit EventModifiers(const QKeyEvent& event);
    ~EventModifiers();
    EventModifiers(const EventModifiers&) = delete;
    EventModifiers& operator=(const EventModifiers&) = delete;

   private:
    int previous_;
    const QKeyEvent* previousKey_;
  };

  // Starts following the key state (idempotent). The application object and
  // every window call it; call it yourself only without either.
  static void StartTracking();

  // Which key-down a key event belongs to: one number per key-down anywhere
  // in the application, the same for its propagation, its auto-repeats and
  // its release. A key-down that a menu shortcut took, or that went to a
  // dialog of Qt's own, has its number too, though no control saw it.
  static int64_t KeyDownSerial(const QKeyEvent& event);
  // Whether a key-down repeats a key held down: flagged as auto-repeated,
  // or, as X repeats a held key, a press at the very moment of the key's
  // release (which Qt flags only when it saw both together). That release
  // is not known for a repeat as it comes.
  static bool IsAutoRepeat(const QKeyEvent& event);
};

// The key-downs a receiver had, so that a release acts only where its press
// went: a release whose press went to a message box, a pop-up, a menu
// shortcut or another control is not this receiver's. A press is a key's
// first key-down; its auto-repeats, which reach whoever has the focus as the
// key is held, make no receiver the key's owner.
class KeyPresses {
 public:
  // Notes a key-down; an auto-repeated one changes nothing.
  void Pressed(const QKeyEvent& press);
  // Whether this receiver had the release's key-down; forgets it.
  bool Released(const QKeyEvent& release);

 private:
  // (Qt key, key-down serial), one entry per key held.
  std::vector<std::pair<int, int64_t>> had_;
};

// Presses that came up from a control to a control it sits in (a dialog's
// field to the dialog) and were taken there: the release comes up to the
// taker too, through the controls below that had the press and raised their
// key-up, also past a line editor, which would stop every release.
class TakenPresses {
 public:
  // The press came up to taker from one of its controls, which holds the
  // focus, and taker took it; a press the taker had itself, an
  // auto-repeat or a press without a key-down is not noted.
  static void Taken(const QKeyEvent& press, QWidget* taker);
  // Whether the release's press was taken by a control that receiver sits
  // in, so the release goes on up to it. At the taker itself the press is
  // forgotten (False: the taker keeps its release).
  static bool TakenAbove(const QKeyEvent& release, const QWidget* receiver);
};

}  // namespace fw
