#pragma once
// The steps the simple editor's table-button tables (the editor alone, and
// in its demonstration window) take on the real page before the click: the
// text "alpha beta gamma" with the caret at its end by a click past it, the
// last two characters selected by the keys unless the row keeps the caret,
// and what the row does with them.

#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QLatin1String>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

namespace tablebuttonsteps {

// What happens to the two characters selected at the end of the text before
// the click.
enum class Before { Caret, Selected, TypedOver, Backspace, Delete, ProgramsContent };

inline const char* NameOf(Before b) {
  switch (b) {
    case Before::Caret: return "Caret";
    case Before::Selected: return "Selected";
    case Before::TypedOver: return "TypedOver";
    case Before::Backspace: return "Backspace";
    case Before::Delete: return "Delete";
    case Before::ProgramsContent: break;
  }
  return "ProgramsContent";
}

inline void PrintTo(Before b, std::ostream* os) { *os << NameOf(b); }

inline const Before kAllBefore[] = {Before::Caret,     Before::Selected, Before::TypedOver,
                                    Before::Backspace, Before::Delete,   Before::ProgramsContent};

// The editor's page as the steps reach it.
struct Page {
  std::function<QString(const QString&)> eval;     // a script's answer, as text
  QWidget* view = nullptr;                         // the editor, which the clicks reach
  QWidget* keys = nullptr;                         // what the keys are sent to
  std::function<void(const QString&)> setContent;  // the program's HTML
};

// The middle of the first element the selector finds, in the view's
// coordinates; none while it is not laid out.
inline std::optional<QPointF> CentreOf(const Page& page, const QString& selector) {
  const QStringList at = page.eval(QStringLiteral("(function () { var e = document.querySelector('%1'); if (!e) return '';"
                                                  " var b = e.getBoundingClientRect(); if (!b.width) return '';"
                                                  " return (b.left + b.width / 2) + ',' + (b.top + b.height / 2); })();")
                                       .arg(selector))
                             .split(QLatin1Char(','));
  if (at.size() != 2) return std::nullopt;
  return QPointF(at[0].toDouble(), at[1].toDouble());
}

inline QString PageText(const Page& page) { return page.eval(QStringLiteral("quill.getText();")); }

// The page's selection as "index,length", or "none".
inline QString Selection(const Page& page) {
  return page.eval(QStringLiteral("(function () { var r = quill.getSelection();"
                                  " return r ? r.index + ',' + r.length : 'none'; })();"));
}

// Leaves the page as the row names, each state waited for before the next
// step acts on it; then counts the clicks the page's document hears (the
// button's own handler has run by then and sent its message). Call through
// ASSERT_NO_FATAL_FAILURE.
inline void LeaveBefore(const Page& page, Before before) {
  using kestova::test::WaitFor;
  page.setContent(QStringLiteral("<p>alpha beta gamma</p>"));
  ASSERT_TRUE(WaitFor([&] { return PageText(page) == QLatin1String("alpha beta gamma\n"); }))
      << PageText(page).toStdString();

  const std::optional<QPointF> paragraph = CentreOf(page, QStringLiteral(".ql-editor p"));
  ASSERT_TRUE(paragraph.has_value());
  realinput::Click(page.view, {paragraph->x() + 300, paragraph->y()});
  ASSERT_TRUE(WaitFor([&] { return Selection(page) == QLatin1String("16,0"); })) << Selection(page).toStdString();

  if (before != Before::Caret) {
    for (int i = 0; i < 2; ++i) realinput::Chord(page.keys, Qt::Key_Shift, Qt::Key_Left);
    ASSERT_TRUE(WaitFor([&] { return Selection(page) == QLatin1String("14,2"); })) << Selection(page).toStdString();
  }
  QString left = QStringLiteral("alpha beta gamma\n");
  switch (before) {
    case Before::Caret:
    case Before::Selected:
      break;
    case Before::TypedOver:
      realinput::Key(page.keys, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
      left = QStringLiteral("alpha beta gamx\n");
      break;
    case Before::Backspace:
      realinput::Key(page.keys, Qt::Key_Backspace);
      left = QStringLiteral("alpha beta gam\n");
      break;
    case Before::Delete:
      realinput::Key(page.keys, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
      left = QStringLiteral("alpha beta gam\n");
      break;
    case Before::ProgramsContent:
      page.setContent(QStringLiteral("<p>other text</p>"));
      left = QStringLiteral("other text\n");
      break;
  }
  ASSERT_TRUE(WaitFor([&] { return PageText(page) == left; })) << PageText(page).toStdString();
  if (before != Before::Caret && before != Before::Selected) {
    ASSERT_TRUE(WaitFor([&] { return Selection(page).endsWith(QLatin1String(",0")); }))
        << Selection(page).toStdString();
  }
  page.eval(QStringLiteral("window.kestovaClicks = 0;"
                           " document.addEventListener('click', function () { ++window.kestovaClicks; }, true); 1;"));
}

// Clicks the element the selector finds and waits until the page's document
// heard the click.
inline void ClickAndWait(const Page& page, const QString& selector) {
  const std::optional<QPointF> at = CentreOf(page, selector);
  ASSERT_TRUE(at.has_value()) << "no " << selector.toStdString();
  realinput::Click(page.view, *at);
  ASSERT_TRUE(kestova::test::WaitFor([&] { return page.eval(QStringLiteral("window.kestovaClicks;")).toInt() >= 1; }));
}

}  // namespace tablebuttonsteps
