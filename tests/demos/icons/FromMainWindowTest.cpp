// The road of a product click: the card of each icon browser on the main
// window opens that browser through the dispatch, as the program wires it.

#include "app/home/HomeCard.h"
#include "app/home/ProductDispatch.h"
#include "app/home/windowMain.h"
#include "app/shell/windowProductDemo.h"
#include "demos/icons/IconDemos.h"
#include "tests/app/home/HomeTestSupport.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Wraps every icon window factory in a callback that records what it builds, so a test can press a
// card and then inspect the window that the dispatch opened.
class FromMainWindow : public hometest::HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    for (auto& [cls, factory] : IconDemos::WindowClasses()) {
      // The callback runs long after this loop, so it holds its own copy of the factory; it also
      // holds this fixture's pointer, which is why TearDown must replace each entry.
      ProductDispatch::RegisterWindowClass(cls, [this, f = factory](const fw::Ref<fw::DatabaseRow>& row) {
        windowProductDemo* w = keep(f(row));
        opened.emplace_back(w);
        return w;
      });
      registered.push_back(cls);
    }
  }
  void TearDown() override {
    for (const QString& cls : registered) ProductDispatch::RegisterWindowClass(cls, nullptr);
    HomeFixture::TearDown();
  }

  std::vector<QString> registered;
  // A QPointer turns null when its window is destroyed, so an entry here can be counted yet no
  // longer point to a window.
  std::vector<QPointer<windowProductDemo>> opened;
};

TEST_F(FromMainWindow, EachIconBrowserCardOpensItsWindow) {
  windowMain* main = openMain();
  for (const char* product : {"BootstrapIcons", "FontAwesome", "Lineicons", "MaterialIcons"}) {
    SCOPED_TRACE(product);
    HomeCard* card = nullptr;
    for (HomeCard* c : main->visibleCards())
      if (c->ProductName() == QLatin1String(product)) card = c;
    ASSERT_NE(card, nullptr);
    const size_t before = opened.size();
    fw::Point inside(100, 60);  // below the documentation link
    card->canvasProductCard()->PointerPress(inside, KestovaUIControl::MouseButtons::Left);
    // Checked before back(), which is undefined on an empty vector; the first product takes the
    // size from 0 to 1.
    ASSERT_EQ(opened.size(), before + 1);
    ASSERT_TRUE(opened.back());
    EXPECT_EQ(opened.back()->Title(), QLatin1String(product));
  }
}

}  // namespace
