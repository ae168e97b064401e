#pragma once
// Shared set-up of the picture demonstration tests: the library's window
// classes registered with the product dispatch, each window opened by
// pressing its card on the main window; the event loop run until a
// condition holds (the slideshow's loader answers through it).

#include "app/shell/Startup.h"
#include "demos/pictures/PictureDemos.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <QStringList>

#include <functional>
#include <ostream>

// Readable failures for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '{' << ('"' + texts.join(QStringLiteral("\", \"")) + '"').toStdString() << '}';
}

namespace picturedemotest {

inline bool WaitUntil(const std::function<bool()>& cond, int milliseconds = 20000) {
  return kestova::test::WaitFor(cond, milliseconds);
}

class PictureDemoTest : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    // The program's start registers the file types the grid's drops name.
    static const bool registered = (KestovaStartup::InitFileTypes(), true);
    (void)registered;
    SetUpWith(PictureDemos::WindowClasses());
  }
};

}  // namespace picturedemotest
