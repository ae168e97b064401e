// The toolbar's three table buttons of a simple editor alone on its window,
// on its real page with real clicks and keys: they are off while the
// selection covers characters, and on again once only a caret is left,
// however the characters went (typed over, Backspace, Delete, new content
// from the program), so that a click sends its message once. Guards: a
// caret placed by a click, and a click while two characters are selected,
// which sends nothing.

#include "tests/support/RealInput.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/simpleeditor/SimpleEditorTestSupport.h"
#include "tests/webcontrols/simpleeditor/TableButtonSteps.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace {

using kestova::test::WebPageTest;
using simpleeditortest::TestEditor;
using tablebuttonsteps::Before;

struct Button {
  const char* name;
  const char* selector;
  const char* message;
  friend void PrintTo(const Button& b, std::ostream* os) { *os << b.name; }
};

const Button kButtons[] = {
    {"InsertTable", ".ql-tableinsert", "insertTable"},
    {"InsertRow", ".ql-tableinsertrow", "insertTableRow"},
    {"InsertColumn", ".ql-tableinsertcolumn", "insertTableColumn"},
};

class SimpleEditorTableButtons : public WebPageTest, public ::testing::WithParamInterface<std::tuple<Button, Before>> {
 protected:
  tablebuttonsteps::Page page() {
    return {[this](const QString& script) { return Eval(script).ToString(); }, editor, editor,
            [this](const QString& html) { editor->HTML(html); }};
  }
  int sent(const char* message) {
    return int(editor->Messages().filter(QRegularExpression(QStringLiteral("^%1 ").arg(message))).size());
  }

  TestEditor* editor = nullptr;
};

TEST_P(SimpleEditorTableButtons, OnceOnlyACaretIsLeft) {
  // Named copies: a lambda may not capture a structured binding (clang 14).
  const Button button = std::get<0>(GetParam());
  const Before before = std::get<1>(GetParam());
  editor = Add<TestEditor>(800, 400);
  int raised = 0;
  editor->Toolbar_InsertTableClick = [&] { ++raised; };
  WaitReady();
  ASSERT_TRUE(WaitUntil([&] { return editor->isReallyReady_; }));
  ASSERT_NO_FATAL_FAILURE(tablebuttonsteps::LeaveBefore(page(), before));
  editor->ClearMessages();
  ASSERT_NO_FATAL_FAILURE(tablebuttonsteps::ClickAndWait(page(), QString::fromLatin1(button.selector)));
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  const int want = before == Before::Selected ? 0 : 1;
  EXPECT_EQ(sent(button.message), want) << editor->Messages().join(QStringLiteral(" | ")).toStdString();
  if (QLatin1String(button.message) == QLatin1String("insertTable")) {
    EXPECT_EQ(raised, want);
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, SimpleEditorTableButtons,
                         ::testing::Combine(::testing::ValuesIn(kButtons),
                                            ::testing::ValuesIn(tablebuttonsteps::kAllBefore)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + NameOf(std::get<1>(info.param));
                         });

}  // namespace
