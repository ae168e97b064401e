#pragma once
// The pages of the editors, the page-hosting base and the HTML viewer for the
// raise table's rows: a page loaded once in the shown window, the page's
// focus taken, and a key or a click sent through the window into it until
// the page's message raises the handler under test.

#include "framework/web/DesktopHTMLViewer.h"
#include "webcontrols/base/KestovaWebUIControl.h"
#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"

#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace raisesclosed::editors {

// A page script's truth, as the control's page answers it.
inline bool Truth(fw::DesktopHTMLViewer* view, const QString& script) {
  return fw::DesktopHTMLViewer::PageBoolean(view->ExecuteJavaScriptSyncValue(script));
}

// The middle of the element a page selector names (or the point fromLeft
// points into it, half its height down), in the view's points, once a press
// there would reach it; none while the page has no such box.
inline std::optional<QPointF> Middle(fw::DesktopHTMLViewer* view, const QString& selector, double fromLeft = -1) {
  const QString found = view->ExecuteJavaScriptSync(
      QStringLiteral("(function () { var e = document.querySelector('%1'); if (!e) return '';"
                     " var r = e.getBoundingClientRect(); if (r.width < 1 || r.height < 1) return '';"
                     " var x = %2 < 0 ? r.left + r.width / 2 : r.left + %2, y = r.top + r.height / 2;"
                     " var top = document.elementFromPoint(x, y);"
                     " return top && (top === e || e.contains(top)) ? x + ',' + y : ''; })();")
          .arg(selector)
          .arg(fromLeft));
  const QStringList xy = found.split(QLatin1Char(','));
  if (xy.size() != 2) return std::nullopt;
  return QPointF(xy[0].toDouble(), xy[1].toDouble());
}

// A web control whose page calls are followed: one after the close counts.
template <typename T>
class Watched : public T {
 public:
  std::function<void()> scripted;
  using T::ExecuteJS;
  void ExecuteJS(const QString& script, bool force) override {
    if (scripted) scripted();
    T::ExecuteJS(script, force);
  }
};

// The control placed, its pointer, keys, paints, focus loss and page calls
// followed, the window shown and the page through its ready handshake.
template <typename T>
Watched<T>* Loaded(RaiseClosed& t, const std::function<void(Watched<T>*)>& handlers) {
  auto* c = t.Place<Watched<T>>(10, 10, 560, 360);
  c->scripted = [&t] { t.After(); };
  c->FocusLost = [&t] { t.After(); };
  handlers(c);
  t.Follow(c);
  t.OpenWindow();
  EXPECT_TRUE(kestova::test::WaitFor([c] { return c->isReady(); })) << "the page never got ready";
  return c;
}

// The page's focus in the control, as the control takes it.
inline void FocusedPage(fw::DesktopHTMLViewer* c, const QString& focused) {
  c->SetFocus();
  EXPECT_TRUE(kestova::test::WaitFor([&] { return Truth(c, focused); }))
      << "the page never had the focus";
}

// A click into the page's element, and its focus there.
inline void ClickedInto(fw::DesktopHTMLViewer* c, const QString& selector, const QString& focused) {
  std::optional<QPointF> at;
  ASSERT_TRUE(kestova::test::WaitFor([&] { return (at = Middle(c, selector)).has_value(); }))
      << "the page shows no " << selector.toStdString();
  PressAt(c, *at);
  EXPECT_TRUE(kestova::test::WaitFor([&] { return Truth(c, focused); }))
      << "the click gave the page no focus";
  // Keys go to the window's focus widget, which the view takes as the page
  // has the press: on a loaded machine the page may tell its focus first.
  EXPECT_TRUE(kestova::test::WaitFor(
      [c] {
        QWidget* f = QApplication::focusWidget();
        return f && (f == c || c->isAncestorOf(f));
      }))
      << "the view never took the keys";
}

// The input, then the page's message through to the handler.
inline std::function<void()> Raising(RaiseClosed& t, std::function<void()> input) {
  return [&t, input = std::move(input)] {
    input();
    EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }))
        << "the page's message never raised the handler";
  };
}

// The handler under test given its body only as the act begins, where the
// page's own start-up may raise the event too (its first report of the
// text): no question comes up before the row's user is there to answer it.
inline std::function<void()> Armed(std::function<void()> arm, std::function<void()> act) {
  return [arm = std::move(arm), act = std::move(act)] {
    arm();
    act();
  };
}

// A key typed into the page's focused element (a letter unless told).
inline std::function<void()> Typed(RaiseClosed& t, QWidget* c, int key = Qt::Key_X,
                                   QString text = QStringLiteral("x")) {
  return Raising(t, [c, key, text] { realinput::Key(c, key, Qt::NoModifier, text); });
}

// A click at the middle of the page's element, once it can be clicked.
inline std::function<void()> ClickedIn(RaiseClosed& t, fw::DesktopHTMLViewer* c, const QString& selector,
                                double fromLeft = -1) {
  std::optional<QPointF> at;
  EXPECT_TRUE(kestova::test::WaitFor([&] { return (at = Middle(c, selector, fromLeft)).has_value(); }))
      << "the page shows no " << selector.toStdString();
  return Raising(t, ClickAt(c, at.value_or(QPointF(-1, -1))));
}

inline const QString kEditorFocused =
    QStringLiteral("document.activeElement === editor.core.context.element.wysiwyg;");
inline const QString kSimpleFocused =
    QStringLiteral("!!document.activeElement && document.activeElement.classList.contains('ql-editor');");
inline const QString kSyntaxFocused = QStringLiteral("!!window.editor && window.editor.isFocused();");

// The simple editor, telling when its page has its document.
class SimpleEditorHost : public KestovaSimpleEditor {
 public:
  bool ReallyReady() const { return isReallyReady_; }
};

// A page with one button that sends the program a message.
inline void ButtonPage(KestovaWebUIControl* c) {
  c->SetupHTML = [] {
    return QStringLiteral(
        "<button id='send' style='position:absolute;left:20px;top:20px;width:120px;height:40px'"
        " onclick=\"triggerServerEvent('pressed', {})\">Send</button>");
  };
}

// The viewer placed and followed, showing a page with one button whose
// click runs script.
inline fw::DesktopHTMLViewer* ViewerWith(RaiseClosed& t, const QString& script,
                                  const std::function<void(fw::DesktopHTMLViewer*)>& handlers) {
  auto* c = t.Place<fw::DesktopHTMLViewer>(10, 10, 560, 360);
  c->FocusLost = [&t] { t.After(); };
  handlers(c);
  t.Follow(c);
  t.OpenWindow();
  bool complete = false;
  c->DocumentComplete = [&t, &complete](const QString&) {
    complete = true;
    t.After();
  };
  c->LoadPage(QStringLiteral("<html><body><button id='go' style='position:absolute;left:20px;top:20px;"
                             "width:120px;height:40px' onclick=\"%1\">Go</button></body></html>")
                  .arg(script));
  EXPECT_TRUE(kestova::test::WaitFor([&complete] { return complete; })) << "the page never loaded";
  c->DocumentComplete = [&t](const QString&) { t.After(); };
  return c;
}

}  // namespace raisesclosed::editors
