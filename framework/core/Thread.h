#pragma once
// A worker thread, and the calling thread's sleep.
//
// A Thread runs its Run handler on a thread of its own once Start is called.
// The run talks to the main thread only through AddUserInterfaceUpdate: the
// messages it queues reach UserInterfaceUpdate on the main thread, in the
// order queued, several at once when they pile up. Stop asks the run to end
// (the run polls StopRequested at its own pace) and drops every message not
// yet delivered and every later one, so nothing of a stopped worker reaches
// its owner. The destructor stops the run and waits for it: a Thread never
// outlives the object that holds it.
//
// The run shares nothing with the main thread but what it is handed before
// Start; it must measure no text (Qt's font system serialises its look-ups
// behind one lock, so a worker that measures stalls the main thread's paints).
//
// SleepCurrent goes through the clock in use (System's), so under a test's
// fake clock a sleep moves time on and waits for nothing. Sleep is the run's
// own pause: Stop can cut it short, and under a fake clock it returns at once
// without moving time (only the main thread moves a test's clock).

#include "framework/core/Dictionary.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace fw {

class Thread : public Object {
 public:
  enum class ThreadStates { Running = 0, Waiting = 1, Paused = 2, Sleeping = 3, NotRunning = 4 };

  Thread();
  ~Thread() override;
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  // Blocks the calling thread for the milliseconds; 0 or less returns at
  // once. Events and scheduled calls wait until it returns.
  static void SleepCurrent(double milliseconds);

  // Starts the run. A Thread runs once: starting one that was started
  // before raises UnsupportedOperationException.
  void Start();
  // Asks the run to end and drops its undelivered and later messages.
  // Returns at once; nothing happens when the run is over or never started.
  void Stop();
  // Waits until the run has ended (at once when it never started).
  void Join();
  // For the run, on its own thread: pauses it for the milliseconds (0 or
  // less returns at once). With wakeEarly, a Stop ends the pause at once,
  // and a sleep begun after a Stop returns at once; without it the pause
  // lasts its whole time, so keep such pauses short.
  void Sleep(double milliseconds, bool wakeEarly = false);
  // Running from Start until the run returns (Sleeping while it sleeps in
  // Sleep), NotRunning before and after.
  ThreadStates ThreadState() const;
  // For the run: True once Stop was called.
  bool StopRequested() const { return stopRequested_->load(); }

  // Queues a message for UserInterfaceUpdate; from any thread. A Nil
  // message is dropped.
  void AddUserInterfaceUpdate(const Ref<Dictionary>& message);

  // Runs on the worker thread. An exception escaping it is handed to the
  // main thread's barrier (the application's UnhandledException).
  Event<void(Thread& thread)> Run;
  // On the main thread: the queued messages, oldest first.
  Event<void(Thread& thread, const std::vector<Ref<Dictionary>>& messages)> UserInterfaceUpdate;

 private:
  struct Mailbox;
  struct Wake;
  void runOnWorker();

  std::shared_ptr<Mailbox> mailbox_;
  std::unique_ptr<Wake> wake_;
  std::shared_ptr<std::atomic<bool>> stopRequested_ = std::make_shared<std::atomic<bool>>(false);
  std::atomic<ThreadStates> state_{ThreadStates::NotRunning};
  bool started_ = false;
  std::thread thread_;
};

}  // namespace fw
