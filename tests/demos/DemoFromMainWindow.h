#pragma once
// The fixture of the demonstration window tests that open their windows the
// way a user does: the main window on the product database, a demo
// library's window classes registered with the product dispatch, and a
// press on a product's card that opens its window. The windows opened are
// kept and deleted after the test; the classes are unregistered again.
//
//   class BadgeWindow : public demotest::DemoFromMainWindow {
//    protected:
//     void SetUp() override { SetUpWith(CardDemos::WindowClasses()); }
//   };
//   TEST_F(BadgeWindow, Opens) {
//     auto* w = OpenFromCard<wndBadge>("Badge");
//     ASSERT_NE(w, nullptr);
//     auto* list = ControlOf<fw::DesktopListBox>(w, "eventList");
//     EXPECT_EQ(RowsAsText(*list), QStringList{});
//     auto* swatch = ControlOf<KestovaColorPicker>(w, "cpOne", 2);
//     QImage at2 = RenderWindow(w, 2);
//   }
//
// The helpers for the window once open (controls by name and set index,
// list rows as text, offscreen rendering, timer ticks) are those of
// DemoWindowSupport.h.

#include "app/home/HomeCard.h"
#include "app/home/ProductDispatch.h"
#include "app/home/windowMain.h"
#include "app/shell/MainMenuBar.h"
#include "app/shell/windowProductDemo.h"
#include "tests/app/home/HomeTestSupport.h"
#include "tests/demos/DemoWindowSupport.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace demotest {

using WindowClassList = std::vector<std::pair<QString, ProductDispatch::Factory>>;

class DemoFromMainWindow : public hometest::HomeFixture {
 protected:
  // Sets the fixture up and registers the classes, each through a factory
  // that records the window it makes.
  void SetUpWith(const WindowClassList& classes) {
    HomeFixture::SetUp();
    for (const auto& [cls, factory] : classes) {
      previous_.emplace_back(cls, ProductDispatch::RegisterWindowClass(
                                      cls, [this, f = factory](const fw::Ref<fw::DatabaseRow>& row) {
                                        windowProductDemo* w = keep(f(row));
                                        opened.emplace_back(w);
                                        return w;
                                      }));
    }
  }
  void TearDown() override {
    for (auto& [cls, factory] : previous_) ProductDispatch::RegisterWindowClass(cls, factory);
    HomeFixture::TearDown();
  }

  // The main window, opened once per test.
  windowMain* Main() {
    if (!main_) main_ = openMain();
    return main_;
  }

  // The product's card on the main window; Nil (with a failure) when the
  // wall shows none.
  HomeCard* CardOf(const QString& product) {
    for (HomeCard* c : Main()->visibleCards())
      if (c && c->ProductName() == product) return c;
    ADD_FAILURE() << "no card for " << product.toStdString();
    return nullptr;
  }

  // Presses the product's card as a user does and answers the one window
  // that press opened, as W; Nil (with a failure) when none or another
  // class opened.
  template <typename W = windowProductDemo>
  W* OpenFromCard(const QString& product) {
    HomeCard* card = CardOf(product);
    if (!card) return nullptr;
    const size_t before = opened.size();
    fw::Point inside(100, 60);  // below the documentation link
    card->canvasProductCard()->PointerPress(inside, KestovaUIControl::MouseButtons::Left);
    if (opened.size() != before + 1 || !opened.back()) {
      ADD_FAILURE() << "pressing the card of " << product.toStdString() << " opened " << opened.size() - before
                    << " windows";
      return nullptr;
    }
    W* window = dynamic_cast<W*>(opened.back().data());
    if (!window) ADD_FAILURE() << product.toStdString() << " opened a window of another class";
    return window;
  }

  // Shows the window under the application's menu bar, which the program
  // gives every document window, and makes it active; False when it did
  // not become active.
  static bool ShowUnderTheBar(fw::DesktopWindow* w) {
    w->MenuBar(MainMenuBar::Instance());
    w->Show();
    QApplication::setActiveWindow(w);
    return kestova::test::WaitFor([w] { return w->isActiveWindow(); }, 3000);
  }

  std::vector<QPointer<windowProductDemo>> opened;

 public:
  // The test's own window under the application's bar, shown and active.
  QWidget* OpenAlone() {
    window_->MenuBar(MainMenuBar::Instance());
    Open();
    return window_;
  }
  // The product's demonstration window, opened from its card, under the
  // application's bar, shown and active.
  template <typename W>
  W* OpenDemo(const QString& product) {
    W* w = OpenFromCard<W>(product);
    return w && ShowUnderTheBar(w) ? w : nullptr;
  }

 private:
  windowMain* main_ = nullptr;
  std::vector<std::pair<QString, ProductDispatch::Factory>> previous_;
};

}  // namespace demotest
