// The toolbar of a disabled simple editor in its real page, clicked as a
// user clicks it: its buttons that insert into the document or colour it
// through the program (a picture, a video, a link, a custom text or
// background colour) raise nothing, as the editor's own format buttons
// change nothing then. The guard: the same click on the enabled editor
// raises its event once.

#include "tests/support/RealInput.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/simpleeditor/SimpleEditorTestSupport.h"

#include <QPointF>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using kestova::test::WebPageTest;
using simpleeditortest::TestEditor;

struct Button {
  const char* name;
  const char* opens;  // a picker opened first, or nullptr
  const char* selector;
  friend void PrintTo(const Button& b, std::ostream* os) { *os << b.name; }
};

const Button kButtons[] = {
    {"Image", nullptr, ".ql-image"},
    {"Video", nullptr, ".ql-video"},
    {"Link", nullptr, ".ql-link"},
    {"TextColour", ".ql-color .ql-picker-label", ".ql-color .ql-picker-custom"},
    {"BackgroundColour", ".ql-background .ql-picker-label", ".ql-background .ql-picker-custom"},
};

class SimpleEditorDisabledToolbar : public WebPageTest,
                                    public ::testing::WithParamInterface<std::tuple<Button, bool>> {
 protected:
  std::optional<QPointF> centreOf(const char* selector) {
    const QStringList at =
        Eval(QStringLiteral("(function () { var e = document.querySelector('%1'); if (!e) return '';"
                            " var b = e.getBoundingClientRect(); if (!b.width) return '';"
                            " return (b.left + b.width / 2) + ',' + (b.top + b.height / 2); })();")
                 .arg(QString::fromLatin1(selector)))
            .ToString()
            .split(QLatin1Char(','));
    if (at.size() != 2) return std::nullopt;
    return QPointF(at[0].toDouble(), at[1].toDouble());
  }
};

TEST_P(SimpleEditorDisabledToolbar, RaisesNothingWhileDisabled) {
  // Named copies: a lambda may not capture a structured binding (clang 14).
  const Button button = std::get<0>(GetParam());
  const bool enabled = std::get<1>(GetParam());
  auto* editor = Add<TestEditor>(800, 500);
  int raised = 0;
  editor->Toolbar_ImageClick = [&] { ++raised; };
  editor->Toolbar_VideoClick = [&] { ++raised; };
  editor->Toolbar_LinkClick = [&](bool) { ++raised; };
  editor->Toolbar_ColorClick = [&] { ++raised; };
  editor->Toolbar_BackgroundClick = [&] { ++raised; };
  WaitReady();
  ASSERT_TRUE(WaitUntil([&] { return editor->isReallyReady_; }));
  // A word selected, which the link button needs.
  Eval(QStringLiteral("quill.setText('alpha beta\\n', 'api'); quill.setSelection(0, 5, 'api'); 1;"));
  editor->Enabled(enabled);
  ASSERT_TRUE(WaitUntil([&] {
    return fw::DesktopHTMLViewer::PageBoolean(Eval(QStringLiteral("quill.isEnabled();"))) == enabled;
  }));
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  // Clicks counted as the page's document hears them: the button's own
  // handler has run by then, and reported at once.
  Eval(QStringLiteral("window.kestovaClicks = 0;"
                      " document.addEventListener('click', function () { ++window.kestovaClicks; }, true); 1;"));
  int clicks = 0;
  const auto click = [&](const char* selector) {
    const auto at = centreOf(selector);
    if (!at) return false;
    realinput::Click(editor, *at);
    ++clicks;
    return WaitUntil([&] { return Eval(QStringLiteral("window.kestovaClicks;")).IntegerValue() >= clicks; });
  };
  if (button.opens) {
    ASSERT_TRUE(click(button.opens)) << "no " << button.opens;
    ASSERT_TRUE(WaitUntil([&] { return centreOf(button.selector).has_value(); })) << "the picker never opened";
  }
  ASSERT_TRUE(click(button.selector)) << "no " << button.selector;
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  EXPECT_EQ(raised, enabled ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, SimpleEditorDisabledToolbar,
                         ::testing::Combine(::testing::ValuesIn(kButtons), ::testing::Bool()), [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_Enabled" : "_Disabled");
                         });

}  // namespace
