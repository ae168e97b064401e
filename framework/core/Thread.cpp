#include "framework/core/Thread.h"

#include "framework/core/Barrier.h"
#include "framework/core/Clock.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <utility>

namespace fw {

void Thread::SleepCurrent(double milliseconds) { System::CurrentClock()->Sleep(milliseconds); }

// What the worker and the main thread share: the queued messages, and the
// owner, which the main thread clears when the Thread goes. One delivery is
// posted at a time; it takes everything queued by then.
struct Thread::Mailbox {
  std::mutex mutex;
  std::vector<Ref<Dictionary>> queue;
  bool posted = false;
  bool stopped = false;
  Thread* owner = nullptr;  // read and written on the main thread only

  // Main thread.
  void deliver() {
    std::vector<Ref<Dictionary>> batch;
    {
      std::lock_guard lock(mutex);
      posted = false;
      if (stopped) return;
      batch.swap(queue);
    }
    if (owner && !batch.empty()) {
      Thread* t = owner;
      Barrier::Guard([&] { t->UserInterfaceUpdate(*t, batch); });
    }
  }
};

// What a Sleep waits on, so a Stop can end it.
struct Thread::Wake {
  std::mutex mutex;
  std::condition_variable stopped;
};

namespace {
// Runs fn on the main thread's event loop; dropped without an application.
void postToMainThread(std::function<void()> fn) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}
}  // namespace

Thread::Thread() : mailbox_(std::make_shared<Mailbox>()), wake_(std::make_unique<Wake>()) { mailbox_->owner = this; }

Thread::~Thread() {
  Stop();
  Join();
  mailbox_->owner = nullptr;
}

void Thread::Start() {
  if (started_) throw UnsupportedOperationException(QStringLiteral("A Thread runs once"));
  started_ = true;
  state_ = ThreadStates::Running;
  thread_ = std::thread([this] { runOnWorker(); });
}

void Thread::runOnWorker() {
  std::exception_ptr failure;
  try {
    Run(*this);
  } catch (...) {
    failure = std::current_exception();
  }
  state_ = ThreadStates::NotRunning;
  if (failure) postToMainThread([failure] { Barrier::Guard([&] { std::rethrow_exception(failure); }); });
}

void Thread::Stop() {
  {
    // Under the sleep's lock, so a Sleep that has just checked the flag is
    // already waiting when the wake-up comes.
    std::lock_guard lock(wake_->mutex);
    stopRequested_->store(true);
  }
  wake_->stopped.notify_all();
  std::lock_guard lock(mailbox_->mutex);
  mailbox_->stopped = true;
  mailbox_->queue.clear();
}

void Thread::Join() {
  if (thread_.joinable()) thread_.join();
}

void Thread::Sleep(double milliseconds, bool wakeEarly) {
  if (!(milliseconds > 0)) return;
  // A worker never moves a test's fake clock: only the main thread does.
  if (dynamic_cast<FakeClock*>(System::CurrentClock().get())) return;
  const auto span = std::chrono::duration<double, std::milli>(std::min(milliseconds, 1e9));
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(span);
  const ThreadStates before = state_.exchange(ThreadStates::Sleeping);
  {
    std::unique_lock lock(wake_->mutex);
    if (wakeEarly)
      wake_->stopped.wait_until(lock, until, [this] { return stopRequested_->load(); });
    else
      while (std::chrono::steady_clock::now() < until) wake_->stopped.wait_until(lock, until);
  }
  state_ = before;
}

Thread::ThreadStates Thread::ThreadState() const { return state_; }

void Thread::AddUserInterfaceUpdate(const Ref<Dictionary>& message) {
  if (!message) return;
  bool post = false;
  {
    std::lock_guard lock(mailbox_->mutex);
    if (mailbox_->stopped) return;
    mailbox_->queue.push_back(message);
    post = !std::exchange(mailbox_->posted, true);
  }
  if (post) postToMainThread([weak = std::weak_ptr<Mailbox>(mailbox_)] {
      if (auto box = weak.lock()) box->deliver();
    });
}

}  // namespace fw
