// The standard controls: scroll bar ranges and notifications, page panel
// pages, text field selection, button presses, label text, and menu items
// as a tree and as a pop-up menu.

#include "UiTestHelpers.h"
#include "tests/support/ControlTest.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Timer.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>

#include <tuple>
#include <memory>

using namespace fw;
using uitest::WindowTest;

using StandardControls = WindowTest;

TEST_F(StandardControls, AScrollbarKeepsItsValueInRangeAndReportsEveryChange) {
  auto* bar = NewWindow()->AddNew<DesktopScrollbar>();
  std::vector<int> changes;
  // The handler reads the value back from the bar, so the list records what a listener would see:
  // the new value must be in place before the event is raised.
  bar->ValueChanged = [&] { changes.push_back(bar->Value()); };
  bar->MinimumValue(0);
  bar->MaximumValue(209);
  bar->LineStep(8);
  bar->PageStep(16);
  bar->Value(300);  // held at the maximum
  EXPECT_EQ(bar->Value(), 209);
  bar->Value(209);  // no change, no event
  bar->MaximumValue(100);  // the value follows the smaller range
  EXPECT_EQ(bar->Value(), 100);
  // Below the minimum the value is held at 0, just as 300 was held at 209.
  bar->Value(-4);
  // Five steps could move the value, but only three do: 300 is stored as 209, setting 209 again
  // adds nothing, the smaller maximum pulls it to 100, and -4 becomes 0.
  EXPECT_EQ(changes, (std::vector<int>{209, 100, 0}));
  EXPECT_EQ(bar->LineStep(), 8);
  EXPECT_EQ(bar->PageStep(), 16);
  bar->AllowLiveScrolling(false);
  EXPECT_FALSE(bar->AllowLiveScrolling());
}

TEST_F(StandardControls, AScrollbarIsHorizontalWhenWiderThanHigh) {
  auto* bar = NewWindow()->AddNew<DesktopScrollbar>();
  auto* qt = bar->findChild<QScrollBar*>();
  ASSERT_NE(qt, nullptr);
  // Before any size is set here the bar is vertical. The orientation must then follow the
  // control's width and height, and it is read again only after both have been set.
  EXPECT_EQ(qt->orientation(), Qt::Vertical);
  bar->Width(200);
  bar->Height(15);
  EXPECT_EQ(qt->orientation(), Qt::Horizontal);
}

TEST_F(StandardControls, APagePanelShowsOnePageOfControlsAtATime) {
  DesktopWindow* w = NewWindow();
  auto* panel = w->AddNew<DesktopPagePanel>();
  panel->AddPanel();
  panel->AddPanel();
  // The panel starts with one page of its own, so two calls of AddPanel make three, with indexes 0
  // to 2.
  ASSERT_EQ(panel->PanelCount(), 3);
  // AddNew names no page, and the control lands on page 0 even though more pages have been added
  // since. AddControlToPanel is the way to reach another one.
  auto* first = panel->AddNew<DesktopCanvas>();
  auto* third = new DesktopCanvas;
  panel->AddControlToPanel(2, third);
  int changed = 0;
  panel->PanelChanged = [&] { ++changed; };
  w->Show();

  EXPECT_EQ(panel->Controls(), (std::vector<DesktopUIControl*>{first, third}));
  EXPECT_EQ(first->PanelIndex(), 0);
  EXPECT_EQ(third->PanelIndex(), 2);
  // PanelIndex tells which page a control sits on. The panel itself stands directly on the window,
  // so its answer is -1; the page it shows is SelectedPanelIndex.
  EXPECT_EQ(panel->PanelIndex(), -1);
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(third->isVisible());
  panel->SelectedPanelIndex(2);
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(third->isVisible());
  EXPECT_EQ(changed, 1);
  // Selecting the page already shown is no change, so the count stays at 1.
  panel->SelectedPanelIndex(2);
  EXPECT_EQ(changed, 1);
  EXPECT_THROW(panel->SelectedPanelIndex(3), OutOfBoundsException);
  const std::unique_ptr<DesktopCanvas> refused(new DesktopCanvas);  // a refused control stays ours
  EXPECT_THROW(panel->AddControlToPanel(-1, refused.get()), OutOfBoundsException);

  // Removing the page before the selected one keeps the same page selected.
  panel->RemovePanelAt(0);
  // With page 0 gone, the old page 2 becomes page 1, both as the selection and as the index its
  // control reports. The removed page's control is closed, yet it is still read below, so closing
  // must not delete it at once.
  EXPECT_EQ(panel->PanelCount(), 2);
  EXPECT_EQ(panel->SelectedPanelIndex(), 1);
  EXPECT_EQ(third->PanelIndex(), 1);
  EXPECT_TRUE(first->IsClosed());
}

TEST_F(StandardControls, ATextFieldSelectsByCharacters) {
  auto* field = NewWindow()->AddNew<DesktopTextField>();
  field->Text(QStringLiteral("hello world"));
  // Positions count from 0, so 6 is the "w" of "hello world", and a length of 5 reaches the end of
  // its 11 characters.
  field->SelectionStart(6);
  field->SelectionLength(5);
  EXPECT_EQ(field->SelectedText(), "world");
  EXPECT_EQ(field->SelectionStart(), 6);
  // From position 6 only 11 - 6 = 5 characters are left, so 99 is cut to 5 and the start does not
  // move.
  field->SelectionLength(99);  // held at the end of the text
  EXPECT_EQ(field->SelectionLength(), 5);
  field->SelectAll();
  EXPECT_EQ(field->SelectionLength(), 11);
  field->Hint(QStringLiteral("Search"));
  EXPECT_EQ(field->Hint(), "Search");
  // The limit also applies to text set by code, not only to typing: of "abcdef" the first three
  // characters are kept and no error is raised.
  field->MaximumCharactersAllowed(3);
  field->Text(QStringLiteral("abcdef"));
  EXPECT_EQ(field->Text(), "abc");
}

TEST_F(StandardControls, AButtonRaisesPressedOnClickAndPress) {
  auto* button = NewWindow()->AddNew<DesktopButton>(QStringLiteral("Go"));
  int pressed = 0;
  button->Pressed = [&] { ++pressed; };
  // A click on the native button and a call of Press must each raise the event exactly once, which
  // makes 2 in all.
  button->findChild<QPushButton*>()->click();
  button->Press();
  EXPECT_EQ(pressed, 2);
  EXPECT_EQ(button->Caption(), "Go");
  button->Pressed = [] { throw InvalidArgumentException("from Press"); };
  EXPECT_THROW(button->Press(), InvalidArgumentException) << "code that presses sees the error";
}

TEST_F(StandardControls, ALabelPassesPressesToItsOwnMouseEvents) {
  auto* label = NewWindow()->AddNew<DesktopLabel>(QStringLiteral("Release Added:"));
  EXPECT_EQ(label->Text(), "Release Added:");
  int downs = 0;
  label->MouseDown = [&](double, double) {
    ++downs;
    return false;
  };
  uitest::Press(label, {3, 3});
  uitest::Release(label, {3, 3});
  // The press counts once; the release that follows must not count as another press.
  EXPECT_EQ(downs, 1);
}

// A multiline label shows its text from the top: a text taller than the
// label loses its last lines, and its first line stands where it stands
// alone, whatever the horizontal alignment, at scale factors 1 and 2.
class MultilineLabel : public WindowTest,
                       public ::testing::WithParamInterface<std::tuple<DesktopLabel::TextAlignments, double>> {};

TEST_P(MultilineLabel, KeepsItsFirstLineWhenTheTextIsTallerThanTheLabel) {
  const auto [alignment, scale] = GetParam();
  DesktopWindow* window = NewWindow();
  // The init capture copies the structured binding, which a lambda could not capture directly
  // before C++20. The lambda gives both labels the same size and settings, so their images can
  // differ only through their text.
  const auto make = [&, alignment = alignment](const QString& text) {
    auto* label = window->AddNew<DesktopLabel>(text);
    label->Width(150);
    label->Height(40);
    label->Transparent(false);
    label->Multiline(true);
    label->TextAlignment(alignment);
    return label;
  };
  QString lines;
  // Ten lines in a label 40 high would leave 4 points for each, so the text is sure to be too
  // tall.
  for (int i = 0; i < 10; ++i) lines += QStringLiteral("Line %1\n").arg(i);
  const QImage tall = kestova::test::Render(make(lines), scale);
  const QImage first = kestova::test::Render(make(QStringLiteral("Line 0")), scale);
  // Less than one line's height: the first line's ink, and nothing else.
  const QRect top(0, 0, tall.width(), int(10 * scale));
  // The strip is 10 pixels high at scale 1 and 20 at scale 2, the same part of the label both
  // times. Text centred vertically, or pushed up by its overflow, would put other ink here than
  // the one-line label has.
  const QImage shown = tall.copy(top);
  EXPECT_EQ(shown, first.copy(top));
  // Two blank strips would be equal as well, so at least one pixel darker than middle grey must be
  // found. Both loops stop at the first.
  bool inked = false;
  for (int y = 0; y < shown.height() && !inked; ++y)
    for (int x = 0; x < shown.width() && !inked; ++x) inked = qGray(shown.pixel(x, y)) < 128;
  EXPECT_TRUE(inked) << "the first line is drawn at the top";
}

INSTANTIATE_TEST_SUITE_P(AlignmentsAndScales, MultilineLabel,
                         ::testing::Combine(::testing::Values(DesktopLabel::TextAlignments::Left,
                                                              DesktopLabel::TextAlignments::Center,
                                                              DesktopLabel::TextAlignments::Right),
                                            ::testing::Values(1.0, 2.0)));

// A label's and a text field's font size is in the framework's points, the
// device-independent pixels of drawn text: at one size both measure a text
// as a canvas does, rather than a third wider in Qt's own points.
class HostedFontSize : public WindowTest, public ::testing::WithParamInterface<double> {};

TEST_P(HostedFontSize, MeasuresAsDrawnTextOfTheSameSize) {
  const double size = GetParam();
  const QString text = QStringLiteral("Sample Icons Courtesy of");
  // The picture is needed only for its Graphics, which measures the text; nothing is drawn, so its
  // size of 10 by 10 does not matter.
  auto drawn = New<Picture>(10, 10);
  Graphics& g = drawn->Graphics();
  g.FontName(QStringLiteral("DejaVu Sans"));
  g.FontSize(size);
  const double expected = g.TextWidth(text);
  DesktopWindow* window = NewWindow();
  auto* label = window->AddNew<DesktopLabel>(text);
  label->FontName(QStringLiteral("DejaVu Sans"));
  label->FontSize(size);
  auto* field = window->AddNew<DesktopTextField>();
  field->FontName(QStringLiteral("DejaVu Sans"));
  field->FontSize(size);
  // The fonts are taken from the native widgets inside the controls, as those are what draw the
  // text. The sizes the controls report would not show a wrong conversion.
  for (const QWidget* shown : {static_cast<const QWidget*>(label->findChild<QLabel*>()),
                               static_cast<const QWidget*>(field->findChild<QLineEdit*>())}) {
    ASSERT_NE(shown, nullptr);
    const double width = QFontMetricsF(shown->font()).horizontalAdvance(text);
    // The 3 percent allows for small differences in measuring: an expected width of 150 may be off
    // by 4.5, while text a third wider would measure 200 and fail.
    EXPECT_NEAR(width, expected, expected * 0.03) << "size " << size;
  }
}

// The size 10.5 shows that the fraction is kept: rounded to 10 or 11 the size would be off by
// nearly 5 percent, more than the tolerance allows.
INSTANTIATE_TEST_SUITE_P(WholeAndFractionalSizes, HostedFontSize, ::testing::Values(12.0, 18.0, 10.5));

// ---------------------------------------------------------------------------
// Menu items
// ---------------------------------------------------------------------------

TEST(MenuItems, FormATreeOfItems) {
  auto bar = New<DesktopMenuBar>();
  auto edit = New<DesktopMenuItem>("&Edit");
  edit->Name("EditMenu");
  bar->AddMenu(edit);
  auto cut = New<DesktopMenuItem>("Cu&t", Variant(7));
  cut->Name("EditCut");
  auto copy = New<DesktopMenuItem>("&Copy");
  copy->Name("EditCopy");
  edit->AddMenu(copy);
  // Inserted at row 0, Cut goes before the Copy already there, so the rows are Cut, Copy,
  // separator.
  edit->AddMenuAt(0, cut);
  edit->AddMenu(New<DesktopMenuItem>(DesktopMenuItem::kSeparator));

  // Child finds an item by its name without regard to case, and answers null for an unknown name
  // instead of throwing.
  EXPECT_EQ(bar->Child("editmenu"), edit);
  EXPECT_EQ(bar->Child("nothing"), nullptr);
  ASSERT_EQ(edit->Count(), 3);
  EXPECT_EQ(edit->MenuAt(0), cut);
  EXPECT_EQ(edit->LastRowIndex(), 2);
  EXPECT_TRUE(edit->MenuAt(2)->IsSeparator());
  EXPECT_EQ(cut->Tag(), Variant(7));
  EXPECT_EQ(cut->Parent(), edit.get());

  EXPECT_THROW(edit->MenuAt(3), OutOfBoundsException);
  // With three items the last row to read is 2, and an insertion at 4 would leave a gap after the
  // end.
  EXPECT_THROW(edit->AddMenuAt(4, New<DesktopMenuItem>("x")), OutOfBoundsException);
  EXPECT_THROW(edit->AddMenu(nullptr), NilObjectException);
  // The bar holds Edit and Edit holds Cut, so putting the bar under Cut would close a loop in the
  // tree. An item under itself, as in the next check, is the shortest such loop.
  EXPECT_THROW(cut->AddMenu(bar), InvalidArgumentException);
  EXPECT_THROW(edit->AddMenu(edit), InvalidArgumentException);

  // An item added elsewhere moves.
  bar->AddMenu(copy);
  // An item has one parent at a time, so adding Copy to the bar takes it out of Edit: 3 - 1 = 2.
  // The count also shows that none of the refused additions above left anything behind.
  EXPECT_EQ(edit->Count(), 2);
  EXPECT_EQ(copy->Parent(), bar.get());
  edit->RemoveMenuAt(0);
  // Removal clears the parent link. The item itself lives on, as the test still holds a reference
  // to it.
  EXPECT_EQ(cut->Parent(), nullptr);
  edit->RemoveAllMenus();
  EXPECT_EQ(edit->Count(), 0);
}

TEST(MenuItems, PopUpReturnsTheChosenItemWithoutRaisingItsEvent) {
  auto base = New<DesktopMenuItem>();
  auto first = New<DesktopMenuItem>("First");
  auto second = New<DesktopMenuItem>("Second", Variant("two"));
  bool raised = false;
  // The assignment is also the handler's result, so it would answer true if it were ever called.
  second->MenuItemSelected = [&] { return raised = true; };
  base->AddMenu(first);
  base->AddMenu(second);

  // Choose the second entry with the keyboard once the menu is up; a bound
  // closes the menu whatever happens.
  QTimer::singleShot(0, [] {
    // PopUp does not return until the menu is done, so the keys have to be queued before it is
    // called. This runs from the event loop and waits until a pop-up is really active.
    uitest::WaitUntil([] { return QApplication::activePopupWidget() != nullptr; });
    if (QWidget* menu = QApplication::activePopupWidget()) {
      // The menu opens with no entry highlighted: the first Down goes to First, the second to
      // Second, and Return chooses it.
      uitest::Key(menu, Qt::Key_Down);
      uitest::Key(menu, Qt::Key_Down);
      uitest::Key(menu, Qt::Key_Return, "\r");
    }
  });
  QTimer::singleShot(5000, [] {
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  });
  Ref<DesktopMenuItem> chosen = base->PopUp(10, 10);
  EXPECT_EQ(chosen, second);
  EXPECT_FALSE(raised);
  EXPECT_EQ(New<DesktopMenuItem>()->PopUp(0, 0), nullptr) << "an empty menu shows nothing";
}

TEST_F(StandardControls, AContextualMenuIsBuiltByTheControlAndReportsTheChoice) {
  DesktopWindow* w = NewWindow();
  auto* canvas = w->AddNew<DesktopCanvas>();
  w->Show();
  std::vector<std::string> log;
  // The control hands over a base item for the handler to fill, with the position of the click;
  // answering true lets the menu be shown.
  canvas->ConstructContextualMenu = [&](DesktopMenuItem& base, double x, double y) {
    log.push_back("construct " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    base.AddMenu(New<DesktopMenuItem>("Copy", Variant("copy")));
    base.AddMenu(New<DesktopMenuItem>("Paste", Variant("paste")));
    return true;
  };
  canvas->ContextualMenuItemSelected = [&](DesktopMenuItem& item) {
    log.push_back("selected " + item.Tag().StringValue().toStdString());
    return true;
  };
  QTimer::singleShot(0, [] {
    uitest::WaitUntil([] { return QApplication::activePopupWidget() != nullptr; });
    if (QWidget* menu = QApplication::activePopupWidget()) {
      // One Down highlights Copy, the first entry added, and Return chooses it.
      uitest::Key(menu, Qt::Key_Down);
      uitest::Key(menu, Qt::Key_Return, "\r");
    }
  });
  QTimer::singleShot(5000, [] {
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(7, 8), canvas->mapToGlobal(QPoint(7, 8)));
  // sendEvent delivers at once and the menu runs inside it, so the log is complete when the call
  // returns. The logged 7,8 is the position within the canvas, not the one on the screen.
  QApplication::sendEvent(canvas, &event);
  EXPECT_EQ(log, (std::vector<std::string>{"construct 7,8", "selected copy"}));

  // Answering False shows nothing and leaves the event to others.
  canvas->ConstructContextualMenu = [](DesktopMenuItem&, double, double) { return false; };
  QContextMenuEvent again(QContextMenuEvent::Mouse, QPoint(7, 8), canvas->mapToGlobal(QPoint(7, 8)));
  QApplication::sendEvent(canvas, &again);
  // Qt offers an ignored context menu event to the parent widgets too, so the flag stays false
  // only if none of them took it either.
  EXPECT_FALSE(again.isAccepted());
}

TEST_F(StandardControls, TheMouseCursorIsSetOnlyByValue) {
  auto* canvas = NewWindow()->AddNew<DesktopCanvas>();
  EXPECT_TRUE(canvas->MouseCursor().IsNil());
  canvas->MouseCursor(System::Cursors::FingerPointer());
  EXPECT_EQ(canvas->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(canvas->MouseCursor(), System::Cursors::FingerPointer());
  // An empty cursor takes the setting away rather than setting an arrow: without Qt's attribute
  // the widget shows its parent's cursor again.
  canvas->MouseCursor(MouseCursor());
  EXPECT_FALSE(canvas->testAttribute(Qt::WA_SetCursor));
}

TEST_F(StandardControls, ActivationReachesTheWindowAndItsControls) {
  DesktopWindow* first = NewWindow();
  DesktopWindow* second = NewWindow();
  auto* canvas = first->AddNew<DesktopCanvas>();
  QStringList log;
  first->Activated = [&] { log << QStringLiteral("window activated"); };
  first->Deactivated = [&] { log << QStringLiteral("window deactivated"); };
  canvas->Activated = [&] { log << QStringLiteral("canvas activated"); };
  canvas->Deactivated = [&] { log << QStringLiteral("canvas deactivated"); };
  // The log depends on real activation, so the test stops here if the window does not become
  // active.
  ASSERT_TRUE(ShowActive(first));
  ASSERT_TRUE(ShowActive(second));
  // Showing the second window deactivates the first. In both directions the window's event comes
  // before its control's, and each is raised once.
  EXPECT_EQ(log, (QStringList{"window activated", "canvas activated", "window deactivated", "canvas deactivated"}));
}

TEST_F(StandardControls, ShowModalReturnsWhenTheWindowCloses) {
  DesktopWindow* dialog = NewWindow();
  dialog->Type(DesktopWindow::Types::ModalDialog);
  bool opened = false;
  dialog->Opening = [&] {
    opened = true;
    // Closing is put off to the event loop, so it happens once ShowModal is waiting and not in the
    // middle of Opening.
    Timer::CallLater(0, [dialog] { dialog->Close(); });
  };
  // The dialog is the timer's context object, so Qt drops the call if the dialog is destroyed
  // before the time is up.
  QTimer::singleShot(5000, dialog, [dialog] { dialog->Hide(); });  // bound
  dialog->ShowModal();
  EXPECT_TRUE(opened);
  EXPECT_TRUE(dialog->IsClosed());
}
