#pragma once
// The fixture of the page tests that drive the editor alone on a shown
// window through a runner's surface (EditorReadOnlyEdits.h,
// EditorUndoSteps.h, EditorEditMenuHistory.h): the page ready and laid out
// before the runner acts, and the surface's hands on the editor and its page.

#include "framework/web/DesktopHTMLViewer.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/editor/EditorReadOnlyEdits.h"
#include "tests/webcontrols/editor/EditorTestHost.h"

#include <QString>

#include <gtest/gtest.h>

namespace kestova::test {

template <class Param>
class EditorAlonePage : public WebPageTest, public ::testing::WithParamInterface<Param> {
 protected:
  // Waits for the page of `host` to be ready and laid out (a fatal failure
  // where it never is), then gives `surface` the window, the editor, its
  // page and the program's setters; what the owner heard is the test's.
  void SurfaceOn(EditorTestHost* host, editoredits::Surface& surface) {
    WaitReady();
    ASSERT_TRUE(WaitUntil([&] { return fw::DesktopHTMLViewer::PageBoolean(Eval(EditorLaidOutScript())); }));
    surface.window = Window();
    surface.editor = host;
    surface.eval = [this](const QString& script) { return Eval(script); };
    surface.settle = [this] { Send(QStringLiteral("flush"), QStringLiteral("[]")); };
    surface.readOnly = [host](bool value) { host->ReadOnly(value); };
    surface.html = [host](const QString& html) { host->HTML(html); };
    surface.styleOnly = [host](bool value) { host->AllowStyleChangesOnly(value); };
  }
};

}  // namespace kestova::test
