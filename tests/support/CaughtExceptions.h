#pragma once
// Collects the exceptions that reach the barrier during a test (an event
// handler or a timer tick threw), instead of ending the run: their messages
// and their kinds ("TypeMismatchException").

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"

#include <QString>

#include <utility>
#include <vector>

namespace testsupport {

class CaughtExceptions {
 public:
  CaughtExceptions()
      : old_(fw::Barrier::SetReporter([this](const fw::RuntimeException& e) {
          messages.push_back(e.Message());
          types.push_back(QString::fromLatin1(e.TypeName()));
          return true;
        })) {}
  ~CaughtExceptions() { fw::Barrier::SetReporter(std::move(old_)); }
  CaughtExceptions(const CaughtExceptions&) = delete;
  CaughtExceptions& operator=(const CaughtExceptions&) = delete;
  std::vector<QString> messages;
  std::vector<QString> types;

 private:
  fw::Barrier::Reporter old_;
};

}  // namespace testsupport
