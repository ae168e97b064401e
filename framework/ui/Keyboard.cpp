#include "framework/ui/Keyboard.h"

#include "framework/graphics/Graphics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <map>
#include <set>

namespace fw {

namespace {

// Follows key presses and releases anywhere in the application.
class KeyTracker : public QObject {
 public:
  // Its application goes: the application font is no longer heard here.
  ~KeyTracker() override { Graphics::ApplicationFontUnheard(); }
  std::set<int> down;
  // Times each key went down; a press seen again as it propagates, or an
  // auto-repeat, is the same key-down and not counted.
  std::map<int, int64_t> presses;
  // The window whose widget first received each key's latest key-down: a
  // press typed into a pop-up list or a dialog belongs to that window, not
  // to the one behind it.
  std::map<int, QPointer<QWidget>> pressWindows;
  // The key-down, by its count, that a control took for each key.
  std::map<int, int64_t> taken;
  Qt::KeyboardModifiers modifiers;
  // Each Qt key's latest key-down, numbered; the keys down by Qt's key.
  // A shortcut that takes a press sees only its ShortcutOverride, which
  // comes first and counts as the key-down.
  std::map<int, int64_t> keyDowns;
  std::set<int> qtDown;
  int64_t lastKeyDown = 0;
  // The moment of each Qt key's latest release. X repeats a held key as a
  // release and a press at one moment, and Qt flags the pair as
  // auto-repeated only when it finds the press already queued as it
  // handles the release: a press at the moment of the key's release is a
  // repeat all the same. (No hand lets go and presses again within the
  // moment; events made in code without a moment are never repeats.)
  std::map<int, quint64> releasedAt;

  bool repeats(const QKeyEvent& key) const {
    if (key.isAutoRepeat()) return true;
    if (key.type() == QEvent::KeyRelease || key.timestamp() == 0) return false;
    const auto it = releasedAt.find(QtKeyOf(key));
    return it != releasedAt.end() && it->second == key.timestamp();
  }

 protected:
  // Sees every object of the process, some from libraries built without type
  // information (Qt WebEngine), which the sanitizer's type check cannot read.
  __attribute__((no_sanitize("vptr"))) bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) noteKeyDown(*key);
        break;
      }
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        // A key event is seen again at each widget it propagates through;
        // recording it again changes nothing.
        auto* key = static_cast<QKeyEvent*>(event);
        modifiers = key->modifiers();
        if (key->isAutoRepeat()) break;
        const int code = Keyboard::KeyCodeOf(*key);
        if (event->type() == QEvent::KeyRelease) {
          qtDown.erase(QtKeyOf(*key));
          releasedAt[QtKeyOf(*key)] = key->timestamp();
        } else if (repeats(*key)) {
          // The key is still down since the key-down it repeats.
          qtDown.insert(QtKeyOf(*key));
          if (code >= 0) down.insert(code);
          break;
        } else {
          noteKeyDown(*key);
        }
        if (code < 0) break;
        if (event->type() == QEvent::KeyPress) {
          if (down.insert(code).second) {
            ++presses[code];
            pressWindows.erase(code);
          }
          // The platform window sees the press before the widget it goes to.
          if (watched->isWidgetType() && !pressWindows.count(code))
            pressWindows[code] = static_cast<QWidget*>(watched)->window();
        } else {
          down.erase(code);
        }
        break;
      }
      case QEvent::ApplicationFontChange:
        // Heard for every Graphics, which then keeps no filter of its own.
        if (watched == QCoreApplication::instance()) Graphics::ApplicationFontChanged();
        break;
      case QEvent::ApplicationDeactivate:
        // Releases are not seen while another program has the keyboard.
        down.clear();
        qtDown.clear();
        modifiers = Qt::NoModifier;
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 public:
  static int QtKeyOf(const QKeyEvent& key) { return key.key() == Qt::Key_Backtab ? Qt::Key_Tab : key.key(); }

 private:
  void noteKeyDown(const QKeyEvent& key) {
    if (repeats(key)) {
      qtDown.insert(QtKeyOf(key));
      return;
    }
    if (qtDown.insert(QtKeyOf(key)).second) keyDowns[QtKeyOf(key)] = ++lastKeyDown;
  }
};

QPointer<KeyTracker>& tracker() {
  static QPointer<KeyTracker> t;
  return t;
}

Qt::KeyboardModifiers asyncModifiers() {
  Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
  if (tracker()) m |= tracker()->modifiers;
  return m;
}

}  // namespace

void Keyboard::StartTracking() {
  auto* app = QCoreApplication::instance();
  if (!app || tracker()) return;
  auto* t = new KeyTracker;
  t->setParent(app);
  app->installEventFilter(t);
  tracker() = t;
  Graphics::ApplicationFontHeard();
}

bool Keyboard::AsyncKeyDown(int keyCode) {
  if (!tracker()) return false;
  const auto& down = tracker()->down;
  if (down.count(keyCode)) return true;
  switch (keyCode) {
    case KeyShift: return AsyncShiftKey();
    case KeyControl: return AsyncControlKey();
    case KeyOption: return AsyncAltKey();
    default: return false;
  }
}

int64_t Keyboard::AsyncKeyPressCount(int keyCode) {
  if (!tracker()) return 0;
  const auto it = tracker()->presses.find(keyCode);
  return it == tracker()->presses.end() ? 0 : it->second;
}

QWidget* Keyboard::AsyncKeyPressWindow(int keyCode) {
  if (!tracker()) return nullptr;
  const auto it = tracker()->pressWindows.find(keyCode);
  return it == tracker()->pressWindows.end() ? nullptr : it->second.data();
}

bool Keyboard::AsyncKeyDownTaken(int keyCode) {
  if (!tracker()) return false;
  const auto it = tracker()->taken.find(keyCode);
  return it != tracker()->taken.end() && it->second == AsyncKeyPressCount(keyCode);
}

void Keyboard::TakeKeyDown(int keyCode) {
  if (tracker()) tracker()->taken[keyCode] = AsyncKeyPressCount(keyCode);
}

bool Keyboard::AsyncShiftKey() { return asyncModifiers() & Qt::ShiftModifier; }
bool Keyboard::AsyncControlKey() { return asyncModifiers() & Qt::ControlModifier; }
bool Keyboard::AsyncAltKey() { return asyncModifiers() & Qt::AltModifier; }

namespace {
// The modifiers of the key event being handed to a handler; -1 when none.
int& handledModifiers() {
  static int m = -1;
  return m;
}

// The key-down being handed to a handler; Nil when none, or for a release.
// Its code is worked out only when a handler takes it (every key passes).
const QKeyEvent*& handledKeyDown() {
  static const QKeyEvent* press = nullptr;
  return press;
}

Qt::KeyboardModifiers eventModifiers() {
  const int m = handledModifiers();
  return m >= 0 ? Qt::KeyboardModifiers(m) : QGuiApplication::keyboardModifiers();
}
}  // namespace

Keyboard::EventModifiers::EventModifiers(const QKeyEvent& event)
    : previous_(handledModifiers()), previousKey_(handledKeyDown()) {
  handledKeyDown() = event.type() == QEvent::KeyPress ? &event : nullptr;
  Qt::KeyboardModifiers m = event.modifiers();
  if (event.key() == Qt::Key_Backtab) m |= Qt::ShiftModifier;
  handledModifiers() = int(m.toInt());
}

Keyboard::EventModifiers::~EventModifiers() {
  handledModifiers() = previous_;
  handledKeyDown() = previousKey_;
}

void Keyboard::TakeHandledKey() {
  // An auto-repeat belongs to the key-down it repeats, which is the one noted.
  const QKeyEvent* press = handledKeyDown();
  const int code = press ? KeyCodeOf(*press) : -1;
  if (code >= 0) TakeKeyDown(code);
}

bool Keyboard::ShiftKey() { return eventModifiers() & Qt::ShiftModifier; }
bool Keyboard::ControlKey() { return eventModifiers() & Qt::ControlModifier; }
bool Keyboard::AltKey() { return eventModifiers() & Qt::AltModifier; }

QString Keyboard::KeyText(const QKeyEvent& event) {
  auto chr = [](int code) { return QString(QChar(code)); };
  switch (event.key()) {
    case Qt::Key_Return: return chr(13);
    case Qt::Key_Enter: return chr(3);
    case Qt::Key_Escape: return chr(27);
    case Qt::Key_Backspace: return chr(8);
    case Qt::Key_Delete: return chr(127);
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return chr(9);
    case Qt::Key_Left: return chr(28);
    case Qt::Key_Right: return chr(29);
    case Qt::Key_Up: return chr(30);
    case Qt::Key_Down: return chr(31);
    case Qt::Key_Home: return chr(1);
    case Qt::Key_End: return chr(4);
    case Qt::Key_PageUp: return chr(11);
    case Qt::Key_PageDown: return chr(12);
    case Qt::Key_Space: return QStringLiteral(" ");
    default: break;
  }
  const QString text = event.text();
  if (!text.isEmpty() && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127) return text;
  // Control+letter types a control character; the framework reports the key.
  if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
    const QChar letter(u'a' + (event.key() - Qt::Key_A));
    return event.modifiers() & Qt::ShiftModifier ? QString(letter.toUpper()) : QString(letter);
  }
  if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9) return QString(QChar(event.key()));
  return {};
}

int Keyboard::KeyCodeOf(const QKeyEvent& event) {
  static const int letters[26] = {KeyA, KeyB, KeyC, KeyD, KeyE, KeyF, KeyG, KeyH, KeyI,
                                  KeyJ, KeyK, KeyL, KeyM, KeyN, KeyO, KeyP, KeyQ, KeyR,
                                  KeyS, KeyT, KeyU, KeyV, KeyW, KeyX, KeyY, KeyZ};
  static const int digits[10] = {Key0, Key1, Key2, Key3, Key4, Key5, Key6, Key7, Key8, Key9};
  const int key = event.key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return letters[key - Qt::Key_A];
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return digits[key - Qt::Key_0];
  switch (key) {
    case Qt::Key_Return: return KeyReturn;
    case Qt::Key_Enter: return KeyEnter;
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return KeyTab;
    case Qt::Key_Space: return KeySpace;
    case Qt::Key_Backspace: return KeyBackspace;
    case Qt::Key_Delete: return KeyDelete;
    case Qt::Key_Home: return KeyHome;
    case Qt::Key_End: return KeyEnd;
    case Qt::Key_PageUp: return KeyPageUp;
    case Qt::Key_PageDown: return KeyPageDown;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Shift: return KeyShift;
    case Qt::Key_Control: return KeyControl;
    case Qt::Key_Alt: return KeyOption;
    case Qt::Key_Meta: return KeyCommand;
    case Qt::Key_CapsLock: return KeyCapsLock;
    case Qt::Key_F1: return KeyF1;
    case Qt::Key_F2: return KeyF2;
    case Qt::Key_F3: return KeyF3;
    case Qt::Key_F4: return KeyF4;
    case Qt::Key_F5: return KeyF5;
    case Qt::Key_F6: return KeyF6;
    case Qt::Key_F7: return KeyF7;
    case Qt::Key_F8: return KeyF8;
    case Qt::Key_F9: return KeyF9;
    case Qt::Key_F10: return KeyF10;
    case Qt::Key_F11: return KeyF11;
    case Qt::Key_F12: return KeyF12;
    default: return -1;
  }
}

bool Keyboard::IsAutoRepeat(const QKeyEvent& event) { return tracker() ? tracker()->repeats(event) : event.isAutoRepeat(); }

int64_t Keyboard::KeyDownSerial(const QKeyEvent& event) {
  if (!tracker()) return 0;
  const auto it = tracker()->keyDowns.find(KeyTracker::QtKeyOf(event));
  return it == tracker()->keyDowns.end() ? 0 : it->second;
}

void KeyPresses::Pressed(const QKeyEvent& press) {
  // A key's press is its first key-down: the repeats of a key held since
  // it went down elsewhere (in a box it closed, in a control the focus
  // left) do not make its release this receiver's.
  if (Keyboard::IsAutoRepeat(press)) return;
  const int key = KeyTracker::QtKeyOf(press);
  const int64_t serial = Keyboard::KeyDownSerial(press);
  for (auto& entry : had_)
    if (entry.first == key) {
      entry.second = serial;
      return;
    }
  had_.emplace_back(key, serial);
}

bool KeyPresses::Released(const QKeyEvent& release) {
  const int key = KeyTracker::QtKeyOf(release);
  for (auto it = had_.begin(); it != had_.end(); ++it)
    if (it->first == key) {
      const bool same = it->second == Keyboard::KeyDownSerial(release);
      had_.erase(it);
      return same;
    }
  return false;
}

namespace {
struct TakenPress {
  int64_t serial;
  QPointer<QWidget> taker;
};
std::vector<TakenPress>& takenPresses() {
  static std::vector<TakenPress> taken;
  return taken;
}
}  // namespace

void TakenPresses::Taken(const QKeyEvent& press, QWidget* taker) {
  const QWidget* focus = QApplication::focusWidget();
  const int64_t serial = Keyboard::KeyDownSerial(press);
  if (!taker || !focus || focus == taker || !taker->isAncestorOf(focus) || serial == 0 ||
      Keyboard::IsAutoRepeat(press))
    return;
  auto& taken = takenPresses();
  // Releases that never came (the focus moved off) leave a record behind:
  // only the presses of keys that may still be down are kept.
  taken.erase(std::remove_if(taken.begin(), taken.end(), [](const TakenPress& t) { return !t.taker; }),
              taken.end());
  if (taken.size() >= 16) taken.erase(taken.begin());
  taken.push_back({serial, taker});
}

bool TakenPresses::TakenAbove(const QKeyEvent& release, const QWidget* receiver) {
  auto& taken = takenPresses();
  const int64_t serial = Keyboard::KeyDownSerial(release);
  for (auto it = taken.begin(); it != taken.end(); ++it) {
    if (it->serial != serial || serial == 0) continue;
    if (it->taker == receiver) {
      taken.erase(it);
      return false;
    }
    return it->taker && it->taker->isAncestorOf(receiver);
  }
  return false;
}

}  // namespace fw
