#pragma once
// Shared set-up of the main window tests: a copy of the resources as the
// build made them (product database and pictures) in a temporary folder of
// the test's own, an application object opened on it with version "73", and
// helpers to open and draw the main window, over the control test fixture.

#include "app/home/HomeCard.h"
#include "app/home/windowMain.h"
#include "app/shell/App.h"
#include "tests/support/BuiltResources.h"
#include "tests/support/ControlTest.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/io/SQLiteDatabase.h"
#include "framework/io/SpecialFolder.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace hometest {

// The application object with its opening reachable. It answers an
// exception that escapes into the event loop as the program does (handled),
// and hands it to the test's collection too: the program's own answer would
// otherwise hide it from the test, whose fixture then fails on it.
class TestApp : public App {
 public:
  explicit TestApp(testsupport::CaughtExceptions& caught) : caught_(caught) {}
  void Open() { onOpening(); }

 protected:
  bool onUnhandledException(const fw::RuntimeException& e) override {
    caught_.Record(e);
    return App::onUnhandledException(e);
  }

 private:
  testsupport::CaughtExceptions& caught_;
};

// The resources copy and the application object, for the life of a test;
// the exceptions that reach the application go to `caught`.
class HomeEnvironment {
 public:
  // Returns false (with a failure recorded) when the set-up failed.
  bool SetUp(testsupport::CaughtExceptions& caught) {
    EXPECT_TRUE(dir_.isValid());
    if (!dir_.isValid()) return false;
    const QStringList failed = kestova::test::CopyBuiltResources(dir_.path());
    EXPECT_EQ(failed, QStringList());
    if (!failed.isEmpty()) return false;
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::Resources, dir_.path());
    previousBox_ = fw::SetMessageBoxHandler([this](const QString& m) { messages.push_back(m); });
    HomeCard::ResetSharedIcons();
    app_ = std::make_unique<TestApp>(caught);
    app_->Version(QStringLiteral("73"));
    app_->Open();
    EXPECT_TRUE(app_->products());
    return bool(app_->products());
  }

  void TearDown() {
    app_.reset();
    HomeCard::ResetSharedIcons();
    fw::SetMessageBoxHandler(std::move(previousBox_));
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::Resources, QString());
  }

  std::unique_ptr<TestApp> app_;
  std::vector<QString> messages;

 private:
  QTemporaryDir dir_;
  fw::MessageBoxHandler previousBox_;
};

// The main window's tests: the control test fixture (fake clock, exceptions
// that reach the barrier or the application expected to be none) with the
// product database, and windows of their own deleted at the end.
class HomeFixture : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ASSERT_TRUE(env_.SetUp(caught_));
  }

  void TearDown() override {
    for (QPointer<fw::DesktopWindow>& w : windows_)
      if (w) delete w.data();
    QApplication::processEvents();
    ControlTest::TearDown();
    env_.TearDown();
  }

  fw::SQLiteDatabase& db() { return *env_.app_->products(); }

  // Keeps a window to delete at the end of the test.
  template <typename W>
  W* keep(W* window) {
    windows_.emplace_back(window);
    return window;
  }

  // A main window, opened (its wall filled) but not shown on screen.
  windowMain* openMain() {
    windowMain* w = keep(new windowMain);
    draw(*w);  // drawing opens the window
    return w;
  }

  // The window as it looks now, at scale 1.
  static fw::Ref<fw::Picture> draw(fw::DesktopWindow& w) {
    auto picture = fw::New<fw::Picture>(w.Width(), w.Height());
    w.DrawInto(picture->Graphics(), 0, 0);
    return picture;
  }

  int iconRows(const QString& identifier) {
    return int(db().SelectSQL(QStringLiteral("SELECT * FROM icons WHERE identifier = ?;"), identifier)->RowCount());
  }

  HomeEnvironment env_;
  std::unique_ptr<TestApp>& app_ = env_.app_;
  std::vector<QString>& messages = env_.messages;

 private:
  std::vector<QPointer<fw::DesktopWindow>> windows_;
};

// A drawn part of the main window on the control test window, with the
// product database of HomeEnvironment.
class HomeControlTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ASSERT_TRUE(env_.SetUp(caught_));
  }
  void TearDown() override {
    ControlTest::TearDown();
    env_.TearDown();
  }
  HomeEnvironment env_;
};

}  // namespace hometest
