// The Editor window's sample invoice on its real page (network blocked):
// whatever is put at the end of a line in a table cell stays in that cell,
// an image by each of the four ways the window gives (the Editing page's
// Image button, InsertImage, Insert of an <img>, the HTML box), a rule and
// bold text beside them; every row keeps its cell count. An image outside
// any table is wrapped as the library wraps it.

#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopTextArea.h"
#include "tests/demos/editor/EditorWindowSupport.h"
#include "tests/support/Wait.h"

#include <QString>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

using editorwindowtest::EditorWindow;
using kestova::test::WaitFor;

namespace {

// A small picture of its own, so that nothing is fetched.
const char* const kPicture =
    "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";

enum class Way { ImageButton, InsertImage, InsertHTML, HTMLBox, Rule, Bold };

struct PutCase {
  const char* name;
  Way way;
  const char* selector;  // script: what was put, found in the page
};

struct LineCase {
  const char* name;
  const char* text;  // the line whose end takes the caret
};

void PrintTo(const PutCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

const PutCase kPuts[] = {
    {"ImageButton", Way::ImageButton, "img"},
    {"InsertImage", Way::InsertImage, "img"},
    {"InsertOfAnImg", Way::InsertHTML, "img"},
    {"HTMLBox", Way::HTMLBox, "img"},
    {"Rule", Way::Rule, "hr"},
    {"Bold", Way::Bold, "strong.kestova-put"},
};

const LineCase kLines[] = {
    {"StreetInBillTo", "1234 Any St"},
    {"CompanyInBillTo", "Company Name"},
    {"ItemDescription", "Item Number One"},
};

class EditorImageInCell : public EditorWindow,
                          public ::testing::WithParamInterface<std::tuple<PutCase, LineCase>> {
 protected:
  void SetUp() override {
    EditorWindow::SetUp();
    if (HasFatalFailure()) return;
    editor->ControlReady = [this] { ready = true; };
    ASSERT_TRUE(WaitFor([this] { return ready; }));
    // Past the page's first resize timer (500 ms), which rebuilds the editing area.
    eval(QStringLiteral("window.kestovaSettled = false;"
                        "setTimeout(function () { window.kestovaSettled = true; }, 600); true;"));
    ASSERT_TRUE(WaitFor([this] { return eval(QStringLiteral("window.kestovaSettled;")).BooleanValue(); }));
  }
  fw::Variant eval(const QString& script) { return editor->ExecuteJavaScriptSyncValue(script,
      kestova::test::TestWaitMilliseconds()); }
  QString text(const QString& script) { return eval(script).StringValue(); }
  // Each table row's cell count, row after row.
  QString cellCounts() {
    return text(QStringLiteral("Array.prototype.map.call(document.querySelectorAll('.sun-editor-editable tr'),"
                               " function (r) { return r.children.length + ':' + Array.prototype.filter.call("
                               "r.children, function (c) { return /^T[DH]$/.test(c.nodeName); }).length; })"
                               ".join(' ');"));
  }
  int count(const QString& selector) {
    return int(eval(QStringLiteral("document.querySelectorAll('.sun-editor-editable %1').length;").arg(selector))
                   .IntegerValue());
  }
  // How many of what the selector finds stand in a table cell holding the text.
  int inCellOf(const QString& selector, const QString& line) {
    return int(eval(QStringLiteral("Array.prototype.filter.call(document.querySelectorAll("
                                   "'.sun-editor-editable %1'), function (e) { var c = e.closest('td, th');"
                                   " return !!c && c.textContent.indexOf('%2') >= 0; }).length;")
                        .arg(selector, line))
                   .IntegerValue());
  }
  // The caret at the end of the line holding that text, in the editor that
  // holds the focus.
  bool caretAtEndOf(const QString& line) {
    return eval(QStringLiteral(
                    "(function () { var w = document.createTreeWalker(document.querySelector('.sun-editor-editable'),"
                    " NodeFilter.SHOW_TEXT); var n; while ((n = w.nextNode()))"
                    "  if (n.nodeValue.indexOf('%1') >= 0) break;"
                    " if (!n) return false; editor.core.focus();"
                    " var at = n.nodeValue.indexOf('%1') + '%1'.length;"
                    " editor.core.setRange(n, at, n, at); return true; })();")
                    .arg(line))
        .BooleanValue();
  }
  void put(Way way) {
    const QString picture = QString::fromLatin1(kPicture);
    const QString img = QStringLiteral("<img src=\"%1\" alt=\"put\">").arg(picture);
    switch (way) {
      case Way::ImageButton:
        w->insertImage()->Press();
        break;
      case Way::InsertImage:
        editor->InsertImage(picture, QStringLiteral("put"), 8, 8, nullptr);
        break;
      case Way::InsertHTML:
        editor->Insert(img, false);
        break;
      case Way::HTMLBox:
        w->insertHTMLText()->Text(img);
        w->insertHTML()->Press();
        break;
      case Way::Rule:
        w->insertHR()->Press();
        break;
      case Way::Bold:
        editor->Insert(QStringLiteral("<strong class=\"kestova-put\">bold</strong>"), false);
        break;
    }
  }
  // The history step the insert makes has run once the page's change has
  // come to the program (the image plug-in places its wrapper there).
  int changes() { return changed; }

  bool ready = false;
  int changed = 0;
};

TEST_P(EditorImageInCell, StaysInTheCellAndEveryRowKeepsItsCells) {
  // Named references, not a structured binding: clang 14 refuses a binding
  // captured by the lambda below.
  const PutCase& p = std::get<0>(GetParam());
  const LineCase& l = std::get<1>(GetParam());
  const QString counts = cellCounts();
  ASSERT_FALSE(counts.isEmpty()) << "the sample shows its tables";
  const QString line = QString::fromLatin1(l.text);
  const int before = count(QString::fromLatin1(p.selector));
  const int inCell = inCellOf(QString::fromLatin1(p.selector), line);
  editor->Changed.AddHandler([this] { ++changed; });
  ASSERT_TRUE(caretAtEndOf(line)) << "the sample holds " << l.text;
  put(p.way);
  ASSERT_TRUE(WaitFor([&] { return count(QString::fromLatin1(p.selector)) > before && changes() > 0; }))
      << "nothing was put";
  EXPECT_EQ(cellCounts(), counts);
  // The new piece stands in the cell whose line took the caret.
  EXPECT_EQ(inCellOf(QString::fromLatin1(p.selector), line), inCell + 1) << editor->HTML().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachWay, EditorImageInCell,
                         ::testing::Combine(::testing::ValuesIn(kPuts), ::testing::ValuesIn(kLines)),
                         [](const ::testing::TestParamInfo<std::tuple<PutCase, LineCase>>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// Guard: an image at the end of a line outside every table goes where the
// library puts it, in its own wrapper, and no table changes.
class EditorImageOutsideTables : public EditorImageInCell {};

TEST_F(EditorImageOutsideTables, IsWrappedAsTheLibraryWrapsIt) {
  const QString counts = cellCounts();
  editor->Changed.AddHandler([this] { ++changed; });
  ASSERT_TRUE(eval(QStringLiteral("(function () { var p = document.createElement('p'); p.textContent = 'Outside';"
                                  " document.querySelector('.sun-editor-editable').appendChild(p); return true; })();"))
                  .BooleanValue());
  ASSERT_TRUE(caretAtEndOf(QStringLiteral("Outside")));
  const int before = count(QStringLiteral("img"));
  editor->InsertImage(QString::fromLatin1(kPicture), QStringLiteral("put"), 8, 8, nullptr);
  ASSERT_TRUE(WaitFor([&] { return count(QStringLiteral("img")) > before && changes() > 0; }));
  EXPECT_EQ(cellCounts(), counts);
  EXPECT_TRUE(eval(QStringLiteral("(function () { var all = document.querySelectorAll('.sun-editor-editable img');"
                                  " var e = all[all.length - 1]; return !e.closest('td, th, table') &&"
                                  " !!e.closest('.se-component'); })();"))
                  .BooleanValue())
      << editor->HTML().toStdString();
}

}  // namespace
