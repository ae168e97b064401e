#pragma once
// Shared set-up of the drop zone, image well and signature window tests:
// the library's window classes registered with the product dispatch, each
// window opened by pressing its card on the main window; the open-file
// dialog answered by a function of the test (none installed: the test
// fails on the dialog), put back to the real dialog after each test; files
// made in a folder of the test's own; the program's file types registered.

#include "app/shell/Startup.h"
#include "demos/droptargets/DropTargetDemos.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/Dialogs.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <vector>

namespace droptargettest {

class DropTargetDemoTest : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    // The file types the program registers at start, once per process.
    static const bool registered = (KestovaStartup::InitFileTypes(), true);
    (void)registered;
    SetUpWith(DropTargetDemos::WindowClasses());
    fw::OpenDialog::SetAnswerer([this](const fw::OpenDialog& dialog) -> fw::Ref<fw::FolderItem> {
      filters.push_back(dialog.Filter());
      if (answers.empty()) {
        ADD_FAILURE() << "the open-file dialog was shown unexpectedly";
        return nullptr;
      }
      fw::Ref<fw::FolderItem> answer = answers.front();
      answers.erase(answers.begin());
      return answer;
    });
  }
  void TearDown() override {
    fw::OpenDialog::SetAnswerer(nullptr);
    DemoFromMainWindow::TearDown();
  }

  // Lets what the opening posted (deferred layouts, repaints) run.
  static void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }

  // A file of the test's folder, with the bytes given (none: empty).
  fw::Ref<fw::FolderItem> MakeFile(const QString& name, const QByteArray& bytes = {}) {
    const QString path = dir_.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
    return fw::FolderItem::FromPath(path);
  }
  // A PNG file of one colour.
  fw::Ref<fw::FolderItem> MakePNG(const QString& name, int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir_.filePath(name);
    EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
    return fw::FolderItem::FromPath(path);
  }

  // What the dialog answers, one per showing (Nil: cancelled), and the
  // filter of each showing.
  std::vector<fw::Ref<fw::FolderItem>> answers;
  std::vector<QString> filters;

 private:
  QTemporaryDir dir_;
};

}  // namespace droptargettest
