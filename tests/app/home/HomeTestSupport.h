#pragma once
// Shared set-up of the main window tests: a copy of the built resources
// folder (product database and pictures) in a temporary folder of the
// test's own, an application object opened on it with version "73", and
// helpers to open and draw the main window.

#include "app/home/HomeCard.h"
#include "app/home/windowMain.h"
#include "app/shell/App.h"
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

// The application object with its opening reachable.
class TestApp : public App {
 public:
  void Open() { onOpening(); }
};

class HomeFixture : public testing::Test {
 protected:
  void SetUp() override {
    const QString built = fw::SpecialFolder::Resources()->NativePath();
    ASSERT_TRUE(dir_.isValid());
    for (const QString& name : QDir(built).entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(QDir(built).absoluteFilePath(name), dir_.filePath(name))) << name.toStdString();
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::Resources, dir_.path());
    previousBox_ = fw::SetMessageBoxHandler([this](const QString& m) { messages.push_back(m); });
    HomeCard::ResetSharedIcons();
    app_ = std::make_unique<TestApp>();
    app_->Version(QStringLiteral("73"));
    app_->Open();
    ASSERT_TRUE(app_->products());
    // Every test starts from an empty icon cache, whatever a run of the
    // program left in the built database.
    app_->products()->ExecuteSQL(QStringLiteral("DELETE FROM icons;"));
  }

  void TearDown() override {
    for (QPointer<fw::DesktopWindow>& w : windows_)
      if (w) delete w.data();
    QApplication::processEvents();
    app_.reset();
    HomeCard::ResetSharedIcons();
    fw::SetMessageBoxHandler(std::move(previousBox_));
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::Resources, QString());
  }

  fw::SQLiteDatabase& db() { return *app_->products(); }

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

  std::unique_ptr<TestApp> app_;
  std::vector<QString> messages;

 private:
  QTemporaryDir dir_;
  fw::MessageBoxHandler previousBox_;
  std::vector<QPointer<fw::DesktopWindow>> windows_;
};

}  // namespace hometest
