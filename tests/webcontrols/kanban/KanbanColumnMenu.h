#pragma once
// A column's menu on the board's real page, used as a user uses it on the
// shown window: its button clicked, then an entry chosen with the pointer
// or with the keys (Down to it, Return). The entry is reported once and the
// menu closes, as every menu of the program does; Escape closes it
// unchosen, reporting nothing.
//
// One table for the board alone (KanbanMarkupPageTest.cpp) and inside its
// demonstration window (tests/demos/webboards); each gives the runner the
// surface it drives.

#include "framework/core/Variant.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace kestova::test::kanbanmenu {

enum class Way { Pointer, Keys, Escape };

struct Choice {
  const char* name;
  Way way;
};

inline void PrintTo(const Choice& c, std::ostream* os) { *os << c.name; }

inline const Choice kChoices[] = {
    {"ByThePointer", Way::Pointer},
    {"ByTheKeys", Way::Keys},
    // Guard: a menu left unchosen.
    {"EscapeChoosesNothing", Way::Escape},
};

inline std::string Name(const ::testing::TestParamInfo<Choice>& info) { return info.param.name; }

struct Surface {
  QWidget* window = nullptr;
  QWidget* board = nullptr;
  std::function<fw::Variant(const QString&)> eval;
  // Returns once every page message sent so far has been handled.
  std::function<void()> settle;
  // ColumnMenuItemPressed raised so far.
  std::function<int()> chosen;
  // The column whose menu is used and its entry chosen (their ids).
  QString column, entry;
};

namespace detail {
inline QPointF Middle(const Surface& s, const QString& id) {
  const QStringList at =
      s.eval(QStringLiteral("(function () { var e = document.getElementById('%1'); if (!e) return '';"
                            " e.scrollIntoView({block: 'nearest', inline: 'nearest'});"
                            " var b = e.getBoundingClientRect(); return (b.left + b.width / 2) + ',' +"
                            " (b.top + b.height / 2); })();")
                 .arg(id))
          .ToString()
          .split(QLatin1Char(','));
  return at.size() == 2 ? QPointF(at[0].toDouble(), at[1].toDouble()) : QPointF(-1, -1);
}
inline bool Open(const Surface& s) {
  return fw::DesktopHTMLViewer::PageBoolean(
      s.eval(QStringLiteral("$('#%1 .dropdown-menu').hasClass('show');").arg(s.column)));
}
}  // namespace detail

inline void Run(const Surface& s, const Choice& c) {
  using namespace detail;
  const QPointF button = Middle(s, s.column + QStringLiteral("_dropdown"));
  ASSERT_GE(button.x(), 0) << "the column shows no menu button";
  realinput::Click(s.board, button);
  ASSERT_TRUE(WaitFor([&] { return Open(s); })) << "the menu never opened";
  s.settle();
  const int before = s.chosen();
  switch (c.way) {
    case Way::Pointer: {
      const QPointF entry = Middle(s, s.entry);
      ASSERT_GE(entry.x(), 0) << "the entry has no box";
      realinput::Click(s.board, entry);
      break;
    }
    case Way::Keys:
      s.eval(QStringLiteral("window.kestovaKeysUp = 0; document.addEventListener('keyup', function () {"
                            " ++window.kestovaKeysUp; }, true); true;"));
      for (int i = 0; i < 10; ++i) {
        if (s.eval(QStringLiteral("document.activeElement.id;")).ToString() == s.entry) break;
        const int64_t up = s.eval(QStringLiteral("window.kestovaKeysUp;")).IntegerValue();
        realinput::Key(s.window, Qt::Key_Down);
        ASSERT_TRUE(WaitFor([&] { return s.eval(QStringLiteral("window.kestovaKeysUp;")).IntegerValue() > up; }))
            << "Down never reached the page";
      }
      ASSERT_EQ(s.eval(QStringLiteral("document.activeElement.id;")).ToString(), s.entry)
          << "Down never reached the entry";
      realinput::Key(s.window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      break;
    case Way::Escape:
      realinput::Key(s.window, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
      break;
  }
  const int expected = c.way == Way::Escape ? 0 : 1;
  if (expected > 0) {
    ASSERT_TRUE(WaitFor([&] {
      s.settle();
      return s.chosen() > before;
    })) << "the entry was never reported";
  }
  EXPECT_TRUE(WaitFor([&] { return !Open(s); })) << "the menu stayed open";
  s.settle();
  EXPECT_EQ(s.chosen() - before, expected);
  EXPECT_EQ(s.eval(QStringLiteral("$('#%1_dropdown').attr('aria-expanded');").arg(s.column)).ToString(),
            QStringLiteral("false"));
}

}  // namespace kestova::test::kanbanmenu
