#pragma once
// A control without a face: it sits on a window (and goes with it) but
// draws nothing and takes no input. Services that act on their window's
// controls derive from it.
//
// It is owned by its window once placed there (Window(window)) and is
// destroyed with it; Close() raises Closing and removes it at the next turn
// of the event loop. Make it with `new`.

#include "framework/core/Event.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace fw {

class DesktopWindow;

class DesktopControl : public QObject {
 public:
  DesktopControl();
  ~DesktopControl() override;

  QString Name() const { return objectName(); }
  void Name(const QString& name) { setObjectName(name); }

  // The window the control sits on; Nil when none. Setting it moves the
  // control there (Nil takes it off its window, the caller then owns it).
  DesktopWindow* Window() const { return window_; }
  void Window(DesktopWindow* window);

  // Raises Closing and removes the control; it is destroyed at the next
  // turn of the event loop. A second call does nothing.
  void Close();
  bool IsClosed() const { return closed_; }

  Event<void()> Closing;

 protected:
  virtual void onClosing() { Closing(); }

 private:
  QPointer<DesktopWindow> window_;
  bool closed_ = false;
};

}  // namespace fw
