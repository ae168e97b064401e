// The tooltip window opened from its card: its five buttons, the bound
// single-line tooltip, the styled multiline one, the two container
// tooltips, the HTML one destroyed by a press, and the static form's round
// trip through the manager's ItemHidden.

#include "OverlayDemoTestSupport.h"

#include "controls/overlay/KestovaTooltip.h"
#include "controls/overlay/KestovaTooltipItem.h"
#include "demos/overlays/tooltipContainers.h"
#include "demos/overlays/wndTooltip.h"
#include "framework/core/Dictionary.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopRectangle.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/DateTime.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "tests/support/RealInput.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QImage>
#include <QWindow>
#include <QLineEdit>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

#include <memory>

using namespace overlaydemotest;

// Records the addresses handed to the desktop instead of opening them.
class TooltipUrlRecorder : public QObject {
  Q_OBJECT
 public:
  // Addresses are kept in the order they arrive, so a test compares the whole list at once and a
  // missing, repeated or misplaced address shows up.
  QStringList urls;
 public slots:
  // QDesktopServices finds this slot by its name at run time, so the string passed to
  // setUrlHandler must change along with the name here. The class needs Q_OBJECT, and the .moc
  // include at the end of the file, for the same reason.
  void open(const QUrl& url) { urls << url.toString(); }
};

namespace {

// Every test gets a freshly opened window, and the base fixture records message boxes in
// `messages` instead of showing them.
class TooltipWindow : public OverlayDemoTest {
 protected:
  void SetUp() override {
    OverlayDemoTest::SetUp();
    // Taken before the window opens, so it is a lower bound for the time printed in the
    // single-line tooltip. The test takes the upper bound itself when it checks the text.
    openedAt = fw::DateTime::Now()->SecondsFrom1970();
    w = OpenFromCard<wndTooltip>(QStringLiteral("Tooltip"));
    // A fatal failure in SetUp keeps GoogleTest from running the test body, which is why the tests
    // use `w` without checking it.
    ASSERT_NE(w, nullptr);
    // Counts the showings that the controller reports. A test that wants to prove nothing was
    // shown sets `shown` to zero first and reads it again afterwards.
    w->tooltipController().ItemShown = [this](const fw::Ref<KestovaTooltipItem>&) { ++shown; };
    // A known starting point for the cursor: the multiline test derives its expected positions
    // from this 300.
    Pointer(300, 300);
  }
  // Looks the item up afresh on each call. After a press on the HTMLViewer button the result is
  // empty for that button, so it must be checked before use there.
  fw::Ref<KestovaTooltipItem> itemOf(fw::DesktopButton* button) const {
    return w->tooltipController().Item(button);
  }
  // A missing item, an item without a window and a hidden window all count as not showing. A false
  // result therefore does not tell a destroyed tooltip from a hidden one; a test that cares checks
  // itemOf as well.
  bool showing(fw::DesktopButton* button) const {
    const fw::Ref<KestovaTooltipItem> item = itemOf(button);
    return item && item->Window() && item->Window()->IsVisible();
  }
  // Presses "Static Form": its tooltip comes up with the form.
  tooltipContainerFocus* openStaticForm() {
    // The form needs a press, because hovering over this button shows nothing.
    w->staticButton()->Press();
    const fw::Ref<KestovaTooltipItem> item = itemOf(w->staticButton());
    EXPECT_TRUE(showing(w->staticButton()));
    // Null when there is no item or its container is of another type. The expectation above is not
    // fatal and does not stop the caller, so callers that use the form assert on the pointer they
    // get.
    return item ? dynamic_cast<tooltipContainerFocus*>(item->Container()) : nullptr;
  }

  wndTooltip* w = nullptr;
  double openedAt = 0;
  int shown = 0;
};

TEST_F(TooltipWindow, OpensWithFiveButtonsUnderTheHeader) {
  EXPECT_EQ(w->Title(), "Tooltip");
  EXPECT_EQ(w->Width(), 186);
  EXPECT_EQ(w->Height(), 262);  // the header keeps its 74 points in this narrow window
  EXPECT_FALSE(w->Resizeable());
  EXPECT_FALSE(w->HasMaximizeButton());
  // The list runs from top to bottom, and its order matters: the loop below works out each
  // expected position from the one before.
  const std::vector<std::pair<fw::DesktopButton*, QString>> buttons = {
      {w->singleLineButton(), "Single Line Text"}, {w->multilineButton(), "Multiline Text"},
      {w->containerButton(), "Container"},          {w->htmlviewerButton(), "HTMLViewer"},
      {w->staticButton(), "Static Form"}};
  // The header's 74 points plus a margin of 20 give 94. With 32 added per button the expected tops
  // are 94, 126, 158, 190 and 222.
  int top = 94;
  for (const auto& [button, caption] : buttons) {
    EXPECT_EQ(button->Caption(), caption);
    EXPECT_EQ(button->Top(), top) << caption.toStdString();
    EXPECT_EQ(button->Left(), 20);
    EXPECT_EQ(button->Width(), 146);
    top += 32;
  }
  // The index counts from zero, so 4 stands for five items.
  EXPECT_EQ(w->tooltipController().LastIndex(), 4) << "one item per button";
}

TEST_F(TooltipWindow, SingleLineTextRepeatsTheSecondsOfTheOpening) {
  fw::DesktopButton* button = w->singleLineButton();
  overlay_test::Enter(button);
  ASSERT_TRUE(showing(button)) << "bound: the manager shows it itself";
  const QString first = itemOf(button)->Text();
  // The pattern is anchored at both ends and wants digits on both sides of the point: "Test
  // [12.5]" matches and captures 12.5, while "Test [12]" fails.
  const QRegularExpressionMatch match = QRegularExpression(R"(^Test \[(\d+\.\d+)\]$)").match(first);
  ASSERT_TRUE(match.hasMatch()) << first.toStdString();
  const double seconds = match.captured(1).toDouble();
  // The millisecond of slack covers a time that lost some of its decimals when it was turned into
  // text and so reads slightly lower than openedAt.
  EXPECT_GE(seconds, openedAt - 0.001);
  EXPECT_LE(seconds, fw::DateTime::Now()->SecondsFrom1970());
  overlay_test::Leave(button);
  EXPECT_FALSE(showing(button));
  // Lets the clock move on between the two showings. Without the pause, a text built anew at the
  // second showing could carry the same time and pass the comparison below.
  QThread::msleep(20);
  overlay_test::Enter(button);
  EXPECT_TRUE(showing(button));
  EXPECT_EQ(itemOf(button)->Text(), first);
}

TEST_F(TooltipWindow, MultilineTextIsStyledAndFollowsThePointer) {
  fw::DesktopButton* button = w->multilineButton();
  const fw::Ref<KestovaTooltipItem> item = itemOf(button);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->FontName(), "Arial");
  EXPECT_EQ(item->FontSize(), 24);
  EXPECT_TRUE(item->Bold());
  EXPECT_TRUE(item->Italic());
  EXPECT_TRUE(item->Underline());
  EXPECT_EQ(item->TextAlignment(), KestovaTooltipItem::TextAlignments::Center);
  ASSERT_TRUE(item->HasBackgroundColor());
  EXPECT_EQ(item->BackgroundColor()->Value(), fw::Color::RGB(0x42, 0x87, 0xF5));
  ASSERT_TRUE(item->HasTextColor());
  EXPECT_EQ(item->TextColor()->Value(), fw::Color::RGB(255, 255, 255));
  // The item's text contains line breaks, so they are turned back into spaces before the
  // comparison. The replacement works on a copy because QString::replace changes the string it is
  // called on.
  EXPECT_EQ(QString(item->Text()).replace('\n', ' '), OverlayDemos::LoremParagraph());
  EXPECT_GT(item->TextLines().size(), 1);

  overlay_test::Enter(button);
  ASSERT_TRUE(showing(button));
  EXPECT_LE(item->Window()->Width(), wndTooltip::kMultilineMaximumWidth);
  // The cursor stands at 300 since SetUp, and the tooltip's left edge lies ten to the right of it.
  EXPECT_EQ(item->Window()->Left(), 310);
  // The cursor has to move before the hover event is sent, because the tooltip takes its place
  // from the cursor: 340 plus ten gives the 350 expected below. The event's own point {5, 5} plays
  // no part in that number.
  Pointer(340, 300);
  overlay_test::Hover(button, {5, 5});
  EXPECT_EQ(item->Window()->Left(), 350) << "each move shows it at the pointer again";
  overlay_test::Leave(button);
  EXPECT_FALSE(showing(button));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TooltipWindow, ContainerTooltipsShowTheirContentAtItsSize) {
  overlay_test::Enter(w->containerButton());
  ASSERT_TRUE(showing(w->containerButton()));
  auto* controls = dynamic_cast<tooltipContainerControls*>(itemOf(w->containerButton())->Container());
  ASSERT_NE(controls, nullptr);
  EXPECT_EQ(itemOf(w->containerButton())->Window()->Width(), 300);
  EXPECT_EQ(itemOf(w->containerButton())->Window()->Height(), 272);
  EXPECT_EQ(controls->Label1()->Text(), "Test Container");
  EXPECT_EQ(controls->Label2()->Text(), OverlayDemos::LoremParagraph());
  EXPECT_EQ(controls->Rectangle1()->Height(), 50);
  overlay_test::Leave(w->containerButton());

  // The container is fetched before the pointer enters the button, so the single request counted
  // below cannot come from showing the tooltip.
  auto* html = dynamic_cast<tooltipContainerHTML*>(itemOf(w->htmlviewerButton())->Container());
  ASSERT_NE(html, nullptr);
  EXPECT_EQ(html->HomePageRequests(), 1) << "asked for when the window opened";
  overlay_test::Enter(w->htmlviewerButton());
  ASSERT_TRUE(showing(w->htmlviewerButton()));
  EXPECT_EQ(itemOf(w->htmlviewerButton())->Window()->Width(), 300);
  EXPECT_EQ(itemOf(w->htmlviewerButton())->Window()->Height(), 300);
  EXPECT_EQ(html->HTMLViewer1()->Width(), 300);
  EXPECT_EQ(html->HTMLViewer1()->Height(), 300);
  overlay_test::Leave(w->htmlviewerButton());
  overlay_test::Enter(w->htmlviewerButton());
  // By now the tooltip has been shown, hidden and shown again, and the count from the opening
  // still stands.
  EXPECT_EQ(html->HomePageRequests(), 1) << "showing again loads nothing";
}

TEST_F(TooltipWindow, ALinkInTheHomePageOpensInTheBrowser) {
  auto* html = dynamic_cast<tooltipContainerHTML*>(itemOf(w->htmlviewerButton())->Container());
  ASSERT_NE(html, nullptr);
  fw::DesktopHTMLViewer* viewer = html->HTMLViewer1();
  TooltipUrlRecorder recorder;
  // The handler applies to the whole process, so it is removed again below; otherwise later tests
  // would find https addresses still routed here. The checks in between are non-fatal, so a
  // failing one still reaches the removal.
  QDesktopServices::setUrlHandler("https", &recorder, "open");
  // False lets the viewer go on loading, true stops it. The home address is asked about and
  // reported complete before the links are tried, the order in which a user would meet them.
  EXPECT_FALSE(viewer->CancelLoad(QString::fromLatin1(kTestSiteAddress))) << "the home page itself loads";
  viewer->DocumentComplete(QString::fromLatin1(kTestSiteAddress));
  EXPECT_TRUE(viewer->CancelLoad(QStringLiteral("https://example.com/news")));
  EXPECT_TRUE(viewer->CancelLoad(QStringLiteral("file:///etc/passwd"))) << "never shown, never opened";
  // A null result means no second viewer is made for the link. Its address must still reach the
  // recorder, just as the ordinary link's does.
  EXPECT_EQ(viewer->NewWindow(QStringLiteral("https://example.com/other")), nullptr);
  QDesktopServices::unsetUrlHandler("https");
  EXPECT_EQ(recorder.urls, (QStringList{"https://example.com/news", "https://example.com/other"}));
}

TEST_F(TooltipWindow, PressingHTMLViewerDestroysItsTooltipForGood) {
  // A QPointer turns null by itself if the press deletes the container, so it can be tested
  // afterwards without touching freed memory.
  QPointer<fw::DesktopContainer> html = itemOf(w->htmlviewerButton())->Container();
  w->htmlviewerButton()->Press();
  EXPECT_EQ(messages, QStringList{"This tooltip has been destroyed."});
  EXPECT_FALSE(itemOf(w->htmlviewerButton()));
  // Gives events posted by the press a chance to run. Afterwards the container may be deleted or
  // merely closed, and the check below accepts both.
  QApplication::processEvents();
  EXPECT_TRUE(!html || html->IsClosed());
  shown = 0;
  overlay_test::Enter(w->htmlviewerButton());
  EXPECT_EQ(shown, 0);
  // The item is already gone at this second press, yet the button must still answer with its
  // message.
  w->htmlviewerButton()->Press();
  EXPECT_EQ(messages.size(), 2);
  EXPECT_EQ(messages.last(), "This tooltip has been destroyed.");
  overlay_test::Enter(w->containerButton());
  EXPECT_TRUE(showing(w->containerButton())) << "the other tooltips are unaffected";
}

TEST_F(TooltipWindow, StaticFormHoversNothingAndOthersHideSilently) {
  overlay_test::Enter(w->staticButton());
  EXPECT_FALSE(showing(w->staticButton()));
  overlay_test::Enter(w->multilineButton());
  overlay_test::Leave(w->multilineButton());
  // The multiline tooltip is shown and hidden by the same controller that serves the form, so the
  // empty list proves that its hiding is not reported as a cancelled input.
  EXPECT_TRUE(messages.isEmpty());
}

// One way to end the form: the text in its field, the action that closes it and the one message
// that must follow.
struct StaticCase {
  const char* name;
  QString typed;
  enum Ending { Return, Escape, ClickOutside } ending;
  QString message;
};

// Deriving from TooltipWindow gives each case its own window and an empty message list, which the
// exact comparison in the test depends on.
class StaticFormEnding : public TooltipWindow, public ::testing::WithParamInterface<StaticCase> {};

TEST_P(StaticFormEnding, ReportsTheOutcomeOnce) {
  tooltipContainerFocus* form = openStaticForm();
  ASSERT_NE(form, nullptr);
  const fw::Ref<KestovaTooltipItem> item = itemOf(w->staticButton());
  form->valueField()->Text(GetParam().typed);
  // The field wraps a QLineEdit, and the keys go to that inner editor when there is one. The field
  // itself is the fallback.
  QWidget* editor = form->valueField()->findChild<QLineEdit*>();
  if (!editor) editor = form->valueField();
  switch (GetParam().ending) {
    case StaticCase::Return: overlay_test::Key(editor, Qt::Key_Return, QStringLiteral("\r")); break;
    case StaticCase::Escape: overlay_test::Key(editor, Qt::Key_Escape, QString(QChar(27))); break;
    case StaticCase::ClickOutside:
      // The tooltip's window has to be active first, so that activating the main window takes the
      // activation away from it. That loss stands in for the click outside.
      QApplication::setActiveWindow(item->Window());
      QApplication::setActiveWindow(w);
      break;
  }
  // Comparing the whole list also catches a second report, for instance if both the key and the
  // hiding that follows it produced a message.
  EXPECT_EQ(messages, QStringList{GetParam().message});
  EXPECT_FALSE(showing(w->staticButton()));
  EXPECT_EQ(form->valueField()->Text(), GetParam().typed) << "the field keeps its text";
}

// An empty field confirmed by Return is still a confirmation and reports two quotes with nothing
// between them. The case names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Endings, StaticFormEnding,
    ::testing::Values(StaticCase{"ReturnConfirms", "abc", StaticCase::Return, "Field value: 'abc'"},
                      StaticCase{"EmptyConfirms", "", StaticCase::Return, "Field value: ''"},
                      StaticCase{"EscapeCancels", "abc", StaticCase::Escape, "Cancelled input"},
                      StaticCase{"ClickOutsideCancels", "abc", StaticCase::ClickOutside, "Cancelled input"}),
    [](const ::testing::TestParamInfo<StaticCase>& info) { return std::string(info.param.name); });

TEST_F(TooltipWindow, AnEarlierConfirmationNeverCountsForALaterClosing) {
  tooltipContainerFocus* form = openStaticForm();
  ASSERT_NE(form, nullptr);
  form->valueField()->Text(QStringLiteral("first"));
  form->okButton()->Press();
  ASSERT_EQ(messages, QStringList{"Field value: 'first'"});
  // The result is not needed, since `form` from the first opening is still the one shown. The next
  // check relies on that.
  openStaticForm();
  EXPECT_EQ(form->valueField()->Text(), "first") << "the same form shows again";
  const fw::Ref<KestovaTooltipItem> item = itemOf(w->staticButton());
  QApplication::setActiveWindow(item->Window());
  QApplication::setActiveWindow(w);
  EXPECT_EQ(messages, (QStringList{"Field value: 'first'", "Cancelled input"}));
  // The dictionary in the item's Tag still holds the confirmed "first" after the cancelled round.
  // A stored value alone therefore does not mean that the latest closing was a confirmation.
  EXPECT_EQ(item->Tag.As<fw::Dictionary>()->Value(QStringLiteral("value")).ToString(), "first");
}

TEST_F(TooltipWindow, AFormWithoutItsItemIgnoresOKAndCancel) {
  // This form is built on its own and never handed to a tooltip item, so its buttons have nothing
  // to hide or report to. Pressing them must leave the field and the message list alone.
  auto form = std::make_unique<tooltipContainerFocus>();
  form->valueField()->Text(QStringLiteral("kept"));
  form->okButton()->Press();
  form->cancelButton()->Press();
  EXPECT_EQ(form->valueField()->Text(), "kept");
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(form->cancelButton()->Left(), -135) << "outside the visible area";
}

TEST_F(TooltipWindow, MultilineTooltipPaintsWhiteCentredTextOnBlue) {
  const fw::Ref<KestovaTooltipItem> item = itemOf(w->multilineButton());
  overlay_test::Enter(w->multilineButton());
  ASSERT_TRUE(showing(w->multilineButton()));
  for (double scale : {1.0, 2.0}) {
    const QImage image = Render(item->Window(), scale);
    ASSERT_FALSE(image.isNull());
    const QColor blue(0x42, 0x87, 0xF5);
    EXPECT_TRUE(Near(image.pixelColor(2, 2), blue)) << "the corner at scale " << scale;
    // White text: count the white pixels left and right of the middle of
    // each band of lines; centred lines share them evenly.
    int left = 0, right = 0, white = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        if (!Near(image.pixelColor(x, y), QColor(255, 255, 255), 40)) continue;
        ++white;
        (x < image.width() / 2 ? left : right) += 1;
      }
    // The number of pixels grows with the square of the scale, and so does the minimum: 200 at
    // scale 1 and 800 at scale 2.
    EXPECT_GT(white, 200 * scale * scale) << "scale " << scale;
    // The left half may hold between 42 and 58 percent of the white pixels. For example, 460 of
    // 1000 gives 0.46 and passes, while 600 of 1000 fails.
    EXPECT_NEAR(double(left) / white, 0.5, 0.08) << "scale " << scale;
  }
}

// A hidden tooltip leaves the window as it was, after the HTML viewer's
// tooltip too: showing that tooltip, a window holding a web view, once
// marked this window as drawing web content itself, and from then on it no
// longer redrew what a hidden tooltip uncovered. The fault shows on an X
// server (the tests test_demo_overlays_on_x*); the offscreen platform's
// screen is its windows' own buffers.
TEST_F(TooltipWindow, HiddenTooltipsLeaveTheWindowAsItWas) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "the screen is an X server's";
  // A user hovers once the viewer's page is there (offline, its error page).
  auto* html = dynamic_cast<tooltipContainerHTML*>(itemOf(w->htmlviewerButton())->Container());
  ASSERT_NE(html, nullptr);
  ASSERT_TRUE(kestova::test::WaitFor([&] { return !html->HTMLViewer1()->IsLoading(); }));
  // Wholly on the screen at every scale factor, where the pointer reaches
  // and the screen can be read.
  w->Left(20);
  w->Top(20);
  w->raise();
  // An X server maps and moves windows asynchronously. Taking the reference picture before the
  // window is exposed at its new place would capture something else.
  ASSERT_TRUE(kestova::test::WaitFor(
      [&] { return w->windowHandle() && w->windowHandle()->isExposed() && w->mapToGlobal(QPoint(0, 0)) == QPoint(20, 20); }));
  // All three tooltips are compared with this one picture, so nothing else in the window may
  // change during the loop.
  const QImage before = screenpixels::Over(w);
  ASSERT_FALSE(before.isNull());
  // The HTML viewer comes first because the other two must also be checked after a web view has
  // been shown.
  for (fw::DesktopButton* button : {w->htmlviewerButton(), w->containerButton(), w->multilineButton()}) {
    const QString caption = button->Caption();
    const QPoint on = button->mapToGlobal(QPoint(20, 10));
    Pointer(on.x(), on.y());
    realinput::Move(button, QPointF(20, 10));
    ASSERT_TRUE(kestova::test::WaitFor([&] { return showing(button); })) << caption.toStdString();
    // On the screen, over the window, as a user sees it.
    ASSERT_TRUE(kestova::test::WaitFor([&] { return screenpixels::Apart(screenpixels::Over(w), before) > 0; }))
        << caption.toStdString();
    // Off the button, to the window's left margin, which no tooltip covers.
    const QPoint off = w->mapToGlobal(QPoint(5, button->Top() + 10));
    Pointer(off.x(), off.y());
    realinput::Move(w, QPointF(5, button->Top() + 10));
    ASSERT_TRUE(kestova::test::WaitFor([&] { return !showing(button); })) << caption.toStdString();
    EXPECT_FALSE(itemOf(button)->Window()->isVisible()) << "hidden, not moved away";
    // The result is ignored here: the wait just allows up to three seconds for the repaint. The
    // next line decides, and on failure it reports how many pixels differ.
    kestova::test::WaitFor([&] { return screenpixels::Over(w) == before; }, 3000);
    EXPECT_EQ(screenpixels::Apart(screenpixels::Over(w), before), 0)
        << "pixels left after the " << caption.toStdString() << " tooltip";
  }
}

}  // namespace

#include "TooltipWindowTest.moc"
