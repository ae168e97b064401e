#include "framework/core/Thread.h"

#include "framework/core/Clock.h"
#include "framework/core/System.h"

namespace fw {

void Thread::SleepCurrent(double milliseconds) { System::CurrentClock()->Sleep(milliseconds); }

}  // namespace fw
