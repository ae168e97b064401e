// Where the focus goes when what holds it hides, with real clicks and keys on
// a shown window: to the control the user was working in (an editor's
// owner, the field a note took the focus from, the strip pressed to change
// the page), with no text selected for it, or to no control; never on to
// the next control of the focus chain as Tab would.

#include "UiTestHelpers.h"

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/RealInput.h"

#include <string>
#include <vector>

using namespace fw;
using uitest::WindowTest;

namespace {

enum class Goes { Owner, Title, Strip, None };

struct HideCase {
  const char* name;
  // What the user does; the last step hides what holds the focus.
  enum class Steps {
    EditorReturn, EditorEscape, EditorAfterAPressOnAHolder, EditorOwnerDisabled, EditorOwnerTakesNoFocus,
    NoteTimesOut, NoteClosedByItsMark, PageByFocusableStrip, PageByPlainStrip
  } steps;
  Goes expected;
};

// In placing (and so Tab) order: a title field, a drawn owner with its
// in-place editor beside it, a field after the editor, a page strip, the
// page with its field, and a note with a field and a close mark.
class FocusReturn : public WindowTest, public ::testing::WithParamInterface<HideCase> {
 protected:
  void SetUp() override {
    window = NewWindow(400, 400);
    title = field(window, "Title", 10, 10);
    owner = window->AddNew<DesktopCanvas>();
    owner->setGeometry(10, 40, 150, 60);
    owner->AllowFocus(true);
    owner->MouseDown = [this](double, double) {
      owner->SetFocus();
      return true;
    };
    owner->DoublePressed = [this](double, double) {
      editor->Visible(true);
      editor->SetFocus();
    };
    owner->KeyDown = [this](const QString& key) {
      ownerKeys += key;
      return true;
    };
    editor = field(window, "", 20, 50);
    editor->Visible(false);
    editor->KeyDown = [this](const QString& key) {
      if (key != QStringLiteral("\r") && key != QString(QChar(27))) return false;
      editor->Visible(false);
      return true;
    };
    next = field(window, "Next", 10, 110);
    strip = window->AddNew<DesktopCanvas>();
    strip->setGeometry(10, 140, 150, 20);
    strip->MouseDown = [this](double, double) {
      page->Visible(false);
      return true;
    };
    strip->KeyDown = [this](const QString& key) {
      stripKeys += key;
      return true;
    };
    page = window->AddNew<DesktopContainer>();
    page->setGeometry(10, 170, 200, 40);
    pageField = field(page, "Days", 5, 5);
    note = window->AddNew<DesktopContainer>();
    note->setGeometry(10, 220, 200, 60);
    noteField = field(note, "", 5, 5);
    closeMark = note->AddNew<DesktopCanvas>();
    closeMark->setGeometry(170, 5, 20, 20);
    closeMark->MouseDown = [](double, double) { return true; };
    closeMark->MouseUp = [this](double, double) { note->Visible(false); };
    note->Visible(false);
    ASSERT_TRUE(ShowActive(window));
  }

  static DesktopTextField* field(ControlParent* parent, const char* text, int x, int y) {
    auto* f = parent->AddNew<DesktopTextField>();
    f->setGeometry(x, y, 120, 22);
    f->Text(QString::fromLatin1(text));
    return f;
  }
  void type(int key, const QString& text) { realinput::Key(window, key, Qt::NoModifier, text); }
  // Clicks the title field at its end, as a user about to type on.
  void workInTitle() {
    realinput::Click(title, {110, 11});
    ASSERT_TRUE(title->HasFocus());
    title->SelectionStart(int(title->Text().size()));
  }

  DesktopWindow* window = nullptr;
  DesktopTextField *title = nullptr, *editor = nullptr, *next = nullptr, *pageField = nullptr, *noteField = nullptr;
  DesktopCanvas *owner = nullptr, *strip = nullptr, *closeMark = nullptr;
  DesktopContainer *page = nullptr, *note = nullptr;
  QString ownerKeys, stripKeys;
};

TEST_P(FocusReturn, GoesWhereTheUserWasWorking) {
  using Steps = HideCase::Steps;
  const HideCase& c = GetParam();
  switch (c.steps) {
    case Steps::EditorReturn:
    case Steps::EditorEscape:
    case Steps::EditorAfterAPressOnAHolder:
    case Steps::EditorOwnerDisabled:
    case Steps::EditorOwnerTakesNoFocus:
      if (c.steps == Steps::EditorOwnerTakesNoFocus) {
        // The keys went to the title until the owner's double click.
        workInTitle();
        owner->AllowFocus(false);
      }
      realinput::DoubleClick(owner, {30, 30});
      ASSERT_TRUE(editor->HasFocus());
      type(Qt::Key_X, QStringLiteral("x"));
      if (c.steps == Steps::EditorOwnerDisabled) owner->Enabled(false);
      // The empty part of the page: the user is still at the edit.
      if (c.steps == Steps::EditorAfterAPressOnAHolder) realinput::Click(page, {180, 30});
      if (c.steps == Steps::EditorEscape) type(Qt::Key_Escape, QString(QChar(27)));
      else type(Qt::Key_Return, QStringLiteral("\r"));
      break;
    case Steps::NoteTimesOut:
    case Steps::NoteClosedByItsMark:
      workInTitle();
      note->Visible(true);
      noteField->SetFocus();
      ASSERT_TRUE(noteField->HasFocus());
      // A time-out hides the note with no input at all.
      if (c.steps == Steps::NoteTimesOut) note->Visible(false);
      else realinput::Click(closeMark, {10, 10});
      break;
    case Steps::PageByFocusableStrip:
    case Steps::PageByPlainStrip:
      strip->AllowFocus(c.steps == Steps::PageByFocusableStrip);
      realinput::Click(pageField, {20, 11});
      ASSERT_TRUE(pageField->HasFocus());
      realinput::Click(strip, {20, 10});
      break;
  }
  const bool pageCase = c.steps == Steps::PageByFocusableStrip || c.steps == Steps::PageByPlainStrip;
  ASSERT_FALSE(editor->isVisible() || note->isVisible() || page->isVisible() == pageCase)
      << "what held the focus hid";

  DesktopUIControl* const places[] = {owner, title, strip, nullptr};
  EXPECT_EQ(window->Focus(), places[int(c.expected)]);
  // Nothing selected for the keys to replace.
  for (DesktopTextField* f : {title, next})
    EXPECT_EQ(f->SelectionLength(), 0) << f->Text().toStdString();

  type(Qt::Key_A, QStringLiteral("a"));
  type(Qt::Key_Space, QStringLiteral(" "));
  type(Qt::Key_Down, QString());
  const QString typed = QStringLiteral("a ") + QChar(31);
  EXPECT_EQ(ownerKeys, c.expected == Goes::Owner ? typed : QString());
  EXPECT_EQ(stripKeys, c.expected == Goes::Strip ? typed : QString());
  EXPECT_EQ(title->Text(), c.expected == Goes::Title ? QStringLiteral("Titlea ") : QStringLiteral("Title"));
  EXPECT_EQ(next->Text(), "Next");
}

INSTANTIATE_TEST_SUITE_P(
    Hides, FocusReturn,
    ::testing::Values(HideCase{"EditorEndedByReturn", HideCase::Steps::EditorReturn, Goes::Owner},
                      HideCase{"EditorEndedByEscape", HideCase::Steps::EditorEscape, Goes::Owner},
                      HideCase{"EditorAfterAClickOnAnEmptyPage", HideCase::Steps::EditorAfterAPressOnAHolder,
                               Goes::Owner},
                      HideCase{"EditorOfADisabledOwner", HideCase::Steps::EditorOwnerDisabled, Goes::None},
                      HideCase{"EditorOfAnOwnerThatTakesNoFocus", HideCase::Steps::EditorOwnerTakesNoFocus,
                               Goes::None},
                      HideCase{"NoteTimesOut", HideCase::Steps::NoteTimesOut, Goes::Title},
                      HideCase{"NoteClosedByItsMark", HideCase::Steps::NoteClosedByItsMark, Goes::Title},
                      HideCase{"PageByAStripThatTakesTheFocus", HideCase::Steps::PageByFocusableStrip,
                               Goes::Strip},
                      HideCase{"PageByAStripThatTakesNone", HideCase::Steps::PageByPlainStrip, Goes::None}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
