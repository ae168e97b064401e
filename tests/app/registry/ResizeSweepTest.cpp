// Every demonstration window, opened as the program opens it, is resized
// the way a user tries a layout: very small, wide but low, then back to its
// size. Back at its size every widget in it must be where and as large as it
// was, every scroll area with the viewport it had, so no scroll bar stays
// that was not there.

#include "app/registry/DemoRegistry.h"
#include "app/shell/Startup.h"
#include "framework/ui/DesktopPagePanel.h"
#include "tests/app/home/HomeTestSupport.h"
#include "tests/app/registry/ProductWindows.h"
#include "tests/support/Wait.h"
#include "webcontrols/base/KestovaWebUIControl.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QPointer>
#include <QScrollBar>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the sweep compares of one widget.
struct Shape {
  QString path;
  QRect geometry;
  bool shown = false;
  // Of a scroll area only.
  QSize viewport;
  bool verticalBar = false, horizontalBar = false;

  // A widget hidden before and after is compared by that alone: Qt lays
  // hidden parts out when they show (a tab bar's scroll buttons), and a
  // control parks its hidden pages where it likes.
  bool operator==(const Shape& o) const {
    if (!shown && !o.shown) return true;
    return geometry == o.geometry && shown == o.shown && viewport == o.viewport && verticalBar == o.verticalBar &&
           horizontalBar == o.horizontalBar;
  }
};

std::string describe(const Shape& s) {
  const QRect& g = s.geometry;
  QString text = QStringLiteral("(%1, %2) %3 x %4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
  if (!s.shown) text += QStringLiteral(" hidden");
  if (s.viewport.isValid()) {
    text += QStringLiteral(", viewport %1 x %2").arg(s.viewport.width()).arg(s.viewport.height());
    if (s.verticalBar) text += QStringLiteral(", vertical bar");
    if (s.horizontalBar) text += QStringLiteral(", horizontal bar");
  }
  return text.toStdString();
}

// The widget's names from the window down; a widget without a name goes by
// its class.
QString pathOf(const QWidget* widget, const QWidget* window) {
  QStringList names;
  for (const QWidget* w = widget; w && w != window; w = w->parentWidget())
    names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
  return names.join(QLatin1Char('/'));
}

// The widgets in the window's tree order, each with its shape.
using Layout = std::vector<std::pair<QPointer<QWidget>, Shape>>;

// Every widget inside the window (pop-ups and other windows of their own
// left out: they do not follow the window).
Layout layoutOf(QWidget* window) {
  Layout layout;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->isWindow()) continue;
    Shape s;
    s.path = pathOf(w, window);
    s.geometry = w->geometry();
    s.shown = w->isVisibleTo(window);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
      s.viewport = area->viewport()->size();
      s.verticalBar = area->verticalScrollBar()->isVisibleTo(window);
      s.horizontalBar = area->horizontalScrollBar()->isVisibleTo(window);
    }
    layout.emplace_back(w, s);
  }
  return layout;
}

// The first few widgets that differ, one per line, in tree order.
std::string drift(const Layout& before, const Layout& after) {
  constexpr int kReported = 6;
  std::map<const QWidget*, const Shape*> now;
  for (const auto& [widget, shape] : after) now.emplace(widget.data(), &shape);
  std::string report;
  int found = 0;
  for (const auto& [widget, was] : before) {
    if (widget.isNull()) continue;  // went away for its own reasons (a closed editor)
    const auto it = now.find(widget.data());
    if (it != now.end() && *it->second == was) continue;
    if (++found <= kReported)
      report += was.path.toStdString() + ": " + describe(was) + " became " +
                (it == now.end() ? std::string("no part of the window") : describe(*it->second)) + "\n";
  }
  if (found > kReported) report += "... and " + std::to_string(found - kReported) + " more\n";
  return report;
}

// A web control's page is loaded before the window is measured: a page
// that becomes ready in the middle of the sweep would move what it shows.
bool pagesReady(const QWidget* window) {
  for (QObject* o : window->findChildren<QObject*>())
    if (auto* web = dynamic_cast<KestovaWebUIControl*>(o); web && !web->isReady()) return false;
  return true;
}

// The slideshow turns from its loading page to its pictures once its
// loader has run, on a thread and at the loader's pace: that turn is the
// window's content arriving, like a web page, not drift.
bool picturesLoaded(const QString& name, const QWidget* window) {
  if (name != QLatin1String("Slideshow")) return true;
  const auto* pages = window->findChild<fw::DesktopPagePanel*>(QStringLiteral("pages"));
  return pages && pages->SelectedPanelIndex() == 1;
}

class ResizeSweepTest : public hometest::HomeFixture {
 protected:
  // The windows in the program's own font: where a text only just fits
  // (a text area without its scroll bar) depends on it.
  void SetUp() override {
    HomeFixture::SetUp();
    // The slideshow's pictures come from a loopback port nothing answers:
    // each request is refused at once and the loader draws its pictures.
    qputenv("KESTOVA_PICTURE_SERVICE_ADDRESS", "http://127.0.0.1:9");
    testFont_ = QApplication::font();
    KestovaStartup::UseSystemFont();
  }
  void TearDown() override {
    HomeFixture::TearDown();
    qunsetenv("KESTOVA_PICTURE_SERVICE_ADDRESS");
    QApplication::setFont(testFont_);
  }

  // Lets the window do what it does after a change, as it would on the
  // program's clock: every resize, post and paint, and the work controls
  // put off for a moment (a wall re-places its items a little later).
  void settle() { Advance(kSettleMs); }

  // Resizes the window as its frame does, then lets it settle.
  void resizeTo(QWidget* window, int width, int height) {
    window->resize(width, height);
    settle();
  }

  static constexpr double kSettleMs = 600;
  // What a window shows for a while after it opened has gone by then (the
  // scheduling calendar's scroll bar hides 1.2 s after it last showed).
  static constexpr double kOpeningMs = 1500;
  QFont testFont_;
};

TEST_F(ResizeSweepTest, EveryWindowEndsAsItBeganAfterASmallAndAWideSize) {
  DemoRegistry::RegisterAll();
  registrytest::Walked walked;
  registrytest::ForEachProductWindow(db(), walked, [this](const QString& name, QPointer<windowProductDemo>& window) {
    ASSERT_FALSE(window.isNull()) << "closed itself while opening";
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(kestova::test::WaitFor([&] { return window.isNull() || pagesReady(window); }))
        << "a page never became ready";
    ASSERT_FALSE(window.isNull()) << "closed itself while its pages loaded";
    EXPECT_TRUE(kestova::test::WaitFor([&] { return window.isNull() || picturesLoaded(name, window); }))
        << "the pictures never came";
    ASSERT_FALSE(window.isNull()) << "closed itself while its pictures loaded";
    Advance(kOpeningMs);

    const QSize size = window->size();
    const Layout before = layoutOf(window);
    resizeTo(window, 100, 100);
    resizeTo(window, 300, 100);
    resizeTo(window, size.width(), size.height());
    ASSERT_FALSE(window.isNull()) << "closed itself while resized";
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(drift(before, layoutOf(window)), "") << name.toStdString() << " did not come back";
  });
  EXPECT_EQ(walked.windows, ProductDispatch::ProductNames().size());
}

}  // namespace
