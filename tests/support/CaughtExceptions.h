#pragma once
// Collects the exceptions that reach the barrier during a test (an event
// handler or a timer tick threw), instead of ending the run: their messages
// and their kinds ("TypeMismatchException"). An application object a test
// makes (it installs its own reporter over this one) hands what reaches it
// to Record, so that nothing escapes the test unseen.

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"

#include <QString>

#include <utility>
#include <vector>

namespace testsupport {

class CaughtExceptions {
 public:
  CaughtExceptions()
      : old_(fw::Barrier::SetReporter([this](const fw::RuntimeException& e) { return Record(e); })) {}
  ~CaughtExceptions() { fw::Barrier::SetReporter(std::move(old_)); }
  CaughtExceptions(const CaughtExceptions&) = delete;
  CaughtExceptions& operator=(const CaughtExceptions&) = delete;
  // Keeps the exception's message and kind; answers True (handled).
  bool Record(const fw::RuntimeException& e) {
    messages.push_back(e.Message());
    types.push_back(QString::fromLatin1(e.TypeName()));
    return true;
  }
  std::vector<QString> messages;
  std::vector<QString> types;

 private:
  fw::Barrier::Reporter old_;
};

}  // namespace testsupport
