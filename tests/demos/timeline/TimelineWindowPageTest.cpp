// The timeline window on its real page (one load): the sample data on the
// page with group 1's label styled, a scale with step 0 stepping by 1, a
// style text that tries to close the style element kept as text, the Edit
// menu on the focused page changing no timeline data, and the window's
// picture at scale 1 and 2.

#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/demos/timeline/TimelineWindowSupport.h"
#include "tests/support/Wait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>

using demotest::RowsAsText;
using timelinewindowtest::TimelineWindow;

using kestova::test::WaitFor;

namespace {

class TimelineWindowPage : public TimelineWindow {
 protected:
  fw::Variant eval(const QString& script, int timeout = kestova::test::TestWaitMilliseconds()) {
    return kwt->ExecuteJavaScriptSyncValue(script, timeout);
  }
  int64_t number(const QString& script) { return eval(script).IntegerValue(); }
  QString text(const QString& script) { return eval(script).StringValue(); }
};

TEST_F(TimelineWindowPage, TheSampleTimelineOnItsPageAndTheSettingsThatReachIt) {
  QStringList names;
  kwt->ExecuteEvent.AddHandler([&names](const QString& name, const fw::Ref<fw::JSONItem>&) { names << name; });
  // The timeline stands once the page has built it from the stored data.
  ASSERT_TRUE(WaitFor(
      [&] {
        // A busy page may take seconds to answer: the wait, not the script's
        // own time limit, bounds this.
        return number(QStringLiteral("window.timeline && timeline.itemsData ? timeline.itemsData.length : 0;")) == 80;
      }));
  EXPECT_EQ(number(QStringLiteral("timeline.groupsData.length;")), 20);
  EXPECT_EQ(text(QStringLiteral("$('#inner .vis-labelset .vis-label.orange').text();")).trimmed(),
            QStringLiteral("Group 1"));
  EXPECT_EQ(number(QStringLiteral("$('#inner .vis-labelset .vis-label.orange').length;")), 1);
  // The sheet's gold applies to that label.
  EXPECT_EQ(text(QStringLiteral("$('#inner .vis-labelset .vis-label.orange').css('background-color');")),
            QStringLiteral("rgb(255, 215, 0)"));

  // The window's picture, as the product shots take it.
  WaitFor([] { return false; }, 1500);
  int widthAtOne = 0;
  for (double scale : {1.0, 2.0}) {
    const QImage picture = demotest::RenderWindow(w, scale);
    if (scale == 1.0) widthAtOne = picture.width();
    EXPECT_EQ(picture.width(), int(widthAtOne * scale));
    picture.save(QStringLiteral("%1/timeline-window-%2.png").arg(QDir::tempPath()).arg(scale));
  }

  // A scale chosen while the step is 0: the library steps by 1.
  w->fldTimeAxisStep()->Text(QStringLiteral("0"));
  w->pmTimeAxisScale()->SelectedRowIndex(5);  // "Day"
  ASSERT_TRUE(WaitFor(
      [&] { return text(QStringLiteral("timeline.timeAxis.options.timeAxis.scale;")) == QLatin1String("day"); }));
  EXPECT_EQ(number(QStringLiteral("timeline.timeAxis.options.timeAxis.step;")), 0);
  EXPECT_EQ(number(QStringLiteral("timeline.timeAxis.step.step;")), 1);
  EXPECT_GT(number(QStringLiteral("$('#inner .vis-time-axis .vis-text').length;")), 0);
  EXPECT_EQ(number(QStringLiteral("timeline.itemsData.length;")), 80);

  // A style text that closes the style element stays text in it.
  const QString hostile = QStringLiteral("</style><script>triggerServerEvent('x',[])</script>");
  w->txtCustomStyle()->Text(hostile);
  ASSERT_TRUE(WaitFor([&] { return text(QStringLiteral("$('#customCSS').text();")) == hostile; }));
  EXPECT_EQ(number(QStringLiteral("$('#customCSS').children().length + $('body script').length;")), 0);
  WaitFor([] { return false; }, 500);
  EXPECT_FALSE(names.contains(QStringLiteral("x")));

  // The Edit menu reaches the focused page and changes no timeline data.
  ASSERT_TRUE(demotest::ShowActive(w));
  w->Focus(kwt);
  ASSERT_TRUE(WaitFor([&] { return w->Focus() == kwt; }));
  const QStringList rows = RowsAsText(*w->lstEvents());
  for (const char* name : {"EditSelectAll", "EditCopy", "EditCut", "EditPaste", "EditClear"}) {
    auto item = fw::New<fw::DesktopMenuItem>(QString::fromLatin1(name));
    item->Name(QString::fromLatin1(name));
    w->HandleMenuItem(*item);
  }
  WaitFor([] { return false; }, 500);
  EXPECT_EQ(number(QStringLiteral("timeline.itemsData.length;")), 80);
  EXPECT_EQ(number(QStringLiteral("timeline.groupsData.length;")), 20);
  EXPECT_EQ(kwt->LastItemIndex(), 79);
  EXPECT_EQ(kwt->LastGroupIndex(), 19);
  EXPECT_EQ(RowsAsText(*w->lstEvents()), rows);
}

}  // namespace
