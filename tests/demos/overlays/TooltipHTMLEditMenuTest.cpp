// The HTML tooltip's viewer takes the Edit menu: on a document window with
// the application's Edit menu, with the viewer focused by a click into its
// page, Select All and then Copy chosen through the menu bar by their
// letters act on the page. (In the tooltip demonstration the container lies
// in a tooltip window that never takes the keyboard and carries no bar of
// its own, so there the menu bar serves the demonstration window's focus.)

#include "demos/overlays/tooltipContainers.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "tests/support/ControlTest.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/MenuBar.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>

#include <string>
#include <tuple>

namespace {

constexpr const char* kPageText = "Tooltip page words";

class TooltipHTMLEditMenu : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    hadSite_ = qEnvironmentVariableIsSet("KESTOVA_SITE_ADDRESS");
    previousSite_ = qgetenv("KESTOVA_SITE_ADDRESS");
    server_.Route("GET", "/", QByteArray("<!DOCTYPE html><html><body><p>") + kPageText + "</p></body></html>",
                  "text/html; charset=utf-8");
    qputenv("KESTOVA_SITE_ADDRESS", server_.Url(QStringLiteral("/")).toUtf8());
    // The application's Edit menu, as on every document window.
    auto bar = fw::New<fw::DesktopMenuBar>();
    auto edit = fw::New<fw::DesktopMenuItem>(QStringLiteral("&Edit"));
    for (const auto& [name, text, shortcut] :
         {std::tuple{"EditCut", "Cu&t", "Ctrl+X"}, std::tuple{"EditCopy", "&Copy", "Ctrl+C"},
          std::tuple{"EditPaste", "&Paste", "Ctrl+V"}, std::tuple{"EditClear", "&Delete", ""},
          std::tuple{"EditSelectAll", "Select &All", "Ctrl+A"}}) {
      auto item = fw::New<fw::DesktopMenuItem>(QString::fromLatin1(text));
      item->Name(QString::fromLatin1(name));
      item->Shortcut(QString::fromLatin1(shortcut));
      edit->AddMenu(item);
    }
    bar->AddMenu(edit);
    window_->MenuBar(bar);
  }
  void TearDown() override {
    if (hadSite_) qputenv("KESTOVA_SITE_ADDRESS", previousSite_);
    else qunsetenv("KESTOVA_SITE_ADDRESS");
    ControlTest::TearDown();
  }
  QString Selection(fw::DesktopHTMLViewer* viewer) {
    return viewer->ExecuteJavaScriptSyncValue(QStringLiteral("window.getSelection().toString();")).StringValue();
  }

  kestova::test::HttpTestServer server_;

 private:
  bool hadSite_ = false;
  QByteArray previousSite_;
};

TEST_F(TooltipHTMLEditMenu, SelectAllAndCopyThroughTheMenuBarActOnThePage) {
  ASSERT_NE(server_.Port(), 0);
  auto* container = new tooltipContainerHTML;
  container->EmbedWithin(window_, 10, 10, container->Width(), container->Height());
  Open();
  fw::DesktopHTMLViewer* viewer = container->HTMLViewer1();
  const QString text = QString::fromLatin1(kPageText);
  ASSERT_TRUE(kestova::test::WaitFor(
      [&] {
        return !viewer->IsLoading() &&
               viewer->ExecuteJavaScriptSyncValue(QStringLiteral("document.body ? document.body.innerText : '';"))
                       .StringValue()
                       .trimmed() == text;
      }))
      << "the home page loaded";

  // Below the words: the click focuses the page and selects nothing.
  realinput::Click(viewer, {150, 250});
  ASSERT_TRUE(kestova::test::WaitFor([&] { return window_->Focus() == viewer; }));
  ASSERT_EQ(Selection(viewer), QString());

  EXPECT_EQ(menubar::Take(viewer, menubar::Way::AltLetterThenEntry, QStringLiteral("Edit"), QStringLiteral("Select All")),
            "");
  EXPECT_TRUE(kestova::test::WaitFor([&] { return Selection(viewer).trimmed() == text; }))
      << "selected: " << Selection(viewer).toStdString();

  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  EXPECT_EQ(menubar::Take(viewer, menubar::Way::AltLetterThenEntry, QStringLiteral("Edit"), QStringLiteral("Copy")), "");
  EXPECT_TRUE(
      kestova::test::WaitFor([] { return QGuiApplication::clipboard()->text().trimmed() == QString::fromLatin1(kPageText); }))
      << "copied: " << QGuiApplication::clipboard()->text().toStdString();
}

}  // namespace
