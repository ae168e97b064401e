// The toolbar commands, the Inserts page and the window's answers to the
// editor's toolbar requests, with the editor's scripts recorded and every
// dialog answered by a hook.

#include "app/shell/AppSettings.h"
#include "demos/simpleeditor/SimpleEditorDialogs.h"
#include "framework/core/System.h"
#include "framework/core/Color.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Dialogs.h"
#include "tests/demos/simpleeditor/SimpleEditorWindowSupport.h"
#include "tests/support/CaughtExceptions.h"
#include "tests/support/Photographs.h"

#include <QFile>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <optional>
#include <QRect>
#include <string_view>
#include <QTemporaryDir>

using simpleeditorwindowtest::Peek;
using simpleeditorwindowtest::SimpleEditorWindow;

namespace {

// Reaches protected members of the editor without an Inner object being made here. Naming a member
// as &Inner::x satisfies the access check through the derived class, while the pointer still has
// the declaring class's type, so .* can apply it to any KestovaSimpleEditor.
struct Inner : KestovaSimpleEditor {
  static std::vector<ToolbarItems> Hidden(KestovaSimpleEditor& e) { return e.*(&Inner::hiddenToolbarItems_); }
  // Puts the selection's link state straight into the editor, with no page message needed. A
  // following linkClick request then proposes this address in its dialog.
  static void Link(KestovaSimpleEditor& e, bool on, const QString& url) {
    e.*(&Inner::selLink_) = on;
    e.*(&Inner::selLinkURL_) = url;
  }
};

// Fixture that lets a test drive dialogs without a user. SetUp puts hooks in place of modal
// windows and the colour chooser. A test stores its reaction in answer or colourAnswer, triggers
// the request with press() or message(), and then reads the recorded titles, prompts and scripts.
class ToolbarInserts : public SimpleEditorWindow {
 protected:
  void SetUp() override {
    SimpleEditorWindow::SetUp();
    Record();
    // The title is noted before the answer runs, so shown lists a dialog even when no answer is
    // set. The hook looks answer up at each call, which lets a test replace it between two
    // dialogs.
    previousModal_ = fw::DesktopWindow::SetModalHook([this](fw::DesktopWindow& window) {
      shown << window.Title();
      if (answer) answer(window);
    });
    // The editor's enabled state has to be read in here, while the chooser counts as open, because
    // the request enables the editor again before message() returns. The value returned stands for
    // the user's choice; an empty optional is a chooser dismissed without one.
    previousColour_ = fw::SetColorDialogAnswerer([this](fw::Color start, const QString& prompt, bool) {
      colourPrompts << prompt;
      colourStarts.push_back(start);
      enabledWhileChoosing = editor->Enabled();
      return colourAnswer;
    });
  }
  // Both hooks capture this, so the earlier ones go back before the base class takes the window
  // down and before the fixture itself is destroyed.
  void TearDown() override {
    fw::SetColorDialogAnswerer(std::move(previousColour_));
    fw::DesktopWindow::SetModalHook(std::move(previousModal_));
    SimpleEditorWindow::TearDown();
  }
  void press(const char* name) { w->control<fw::DesktopButton>(QString::fromLatin1(name))->Press(); }
  // Joins the scripts recorded since the last look and uses them up. Two checks on the scripts of
  // one action therefore need one saved copy, as a second call would find nothing.
  QString sent() { return Take().join(QLatin1Char('\n')); }
  // Acts as the editor's page sending a message. The second argument is the JSON array of the
  // message's arguments, empty for requests that carry none.
  void message(const char* name, const char* json = "[]") {
    Peek::Message(*editor, QString::fromLatin1(name), QString::fromLatin1(json));
  }

  // Usually a lambda that captures locals of the test by reference, so it must be set anew before
  // a dialog opens once those locals are out of scope.
  std::function<void(fw::DesktopWindow&)> answer;
  QStringList shown;
  QStringList colourPrompts;
  std::vector<fw::Color> colourStarts;
  std::optional<fw::Color> colourAnswer;
  // Starts as true so that a test expecting false also fails when the chooser was never opened.
  bool enabledWhileChoosing = true;

 private:
  // Kept only to be handed back in TearDown, so that a hook installed before this test is in force
  // again after it.
  fw::DesktopWindow::ModalHook previousModal_;
  fw::ColorDialogAnswerFunction previousColour_;
};

// Finds a dialog's control by name and gives nullptr when it is not a T. The helpers and most
// tests use the result unchecked, so the name and the type must both match the dialog.
template <typename T>
T* field(fw::DesktopWindow& w, const char* name) {
  return dynamic_cast<T*>(w.ControlNamed(QString::fromLatin1(name)));
}
void set(fw::DesktopWindow& w, const char* name, const QString& text) {
  field<fw::DesktopTextField>(w, name)->Text(text);
}
void ok(fw::DesktopWindow& w) { field<fw::DesktopButton>(w, "btnOK")->Press(); }

TEST_F(ToolbarInserts, ToggleToolbarAndButtons) {
  press("btnToggleToolbar");
  EXPECT_FALSE(editor->ToolbarVisible());
  press("btnToggleToolbar");
  EXPECT_TRUE(editor->ToolbarVisible());
  // Drops the scripts of the two toggles, so that the display check below can only be met by what
  // btnHideButtons sends.
  Take();

  press("btnHideButtons");
  using Item = KestovaSimpleEditor::ToolbarItems;
  const std::vector<Item> hidden = Inner::Hidden(*editor);
  std::vector<int64_t> values;
  // Compared as plain numbers and in order, so both the choice of items and their sequence in the
  // window's code are pinned.
  for (Item i : hidden) values.push_back(int64_t(i));
  EXPECT_EQ(values, (std::vector<int64_t>{17, 9, 6, 13, 42, 44, 43}));
  EXPECT_FALSE(w->buttonsVisible);
  EXPECT_TRUE(sent().contains(QStringLiteral("css('display','none')")));
  press("btnHideButtons");
  EXPECT_TRUE(Inner::Hidden(*editor).empty());
  EXPECT_TRUE(w->buttonsVisible);
  EXPECT_TRUE(sent().contains(QStringLiteral("css('display','inline-block')")));
}

// The list keeps the order of adding, and removal works from its end: after ids 0, 1 and 2 are
// added, the presses take out 2, then 1, then 0.
TEST_F(ToolbarInserts, AddedButtonsGoNewestFirst) {
  QStringList ids;
  for (int i = 0; i < 3; ++i) {
    // The id is built from the tick count, so each press needs its own tick; without the advance
    // all three buttons would share one id.
    clock.Advance(1000.0 * (i + 1));
    press("btnAddButton");
    // Rebuilds the expected id after the press. This works because the test's clock has not moved
    // since the button was added.
    ids << QStringLiteral("new_button_") + QString::number(fw::System::Ticks());
  }
  EXPECT_EQ(w->AddedButtons, ids);
  const QString added = sent();
  EXPECT_EQ(added.count(QStringLiteral("newButton.appendTo(theToolbar);")), 3);
  EXPECT_EQ(added.count(QStringLiteral("nc-icon glyph")), 3);
  EXPECT_TRUE(windowSimpleEditor::ToolbarButtonIcon().size() == 781);
  for (int i = 2; i >= 0; --i) {
    press("btnRemButton");
    // As sent() uses up what it returns, each round sees the script of its own removal alone and
    // cannot be satisfied by an earlier one.
    EXPECT_TRUE(sent().contains(QStringLiteral("$('#") + ids[i] + QStringLiteral("');"))) << i;
  }
  EXPECT_TRUE(w->AddedButtons.isEmpty());
  // With no added button left, a further press must send no script at all.
  press("btnRemButton");
  EXPECT_TRUE(Take().isEmpty());
}

// The clock is not advanced here, so both buttons get the same id. The list still holds two
// entries, and each removal takes one entry and sends its own detach script, hence the count of
// two.
TEST_F(ToolbarInserts, TwoPressesInOneTickGiveOneIdTwice) {
  press("btnAddButton");
  press("btnAddButton");
  ASSERT_EQ(w->AddedButtons.size(), 2);
  EXPECT_EQ(w->AddedButtons[0], w->AddedButtons[1]);
  Take();
  press("btnRemButton");
  press("btnRemButton");
  EXPECT_EQ(sent().count(QStringLiteral("theButton.detach();")), 2);
}

TEST_F(ToolbarInserts, CustomButtonClickLogsAndTells) {
  // The single argument is the button's id. It must arrive both as the log row's value, after the
  // bar, and inside quotes in the message to the user.
  message("custom_button", "[\"new_button_77\"]");
  ASSERT_FALSE(LogRows().isEmpty());
  EXPECT_EQ(LogRows().first(), QStringLiteral("Toolbar_ButtonClick|new_button_77"));
  EXPECT_EQ(messages, QStringList{QStringLiteral("Clicked button with ID: 'new_button_77'")});
}

// One colour request: the page message, the chooser's prompt and the log row's name, then whether
// a colour is chosen and whether the editor was enabled when the request came.
struct ColourCase {
  const char* message;
  const char* prompt;
  const char* row;
  bool confirm;
  bool enabledBefore;
};

class ColourRequests : public ToolbarInserts, public ::testing::WithParamInterface<ColourCase> {};

// The editor is disabled while the chooser is open and enabled afterwards, whatever it was before.
// A case that starts disabled thus ends enabled: the request does not restore the earlier state.
TEST_P(ColourRequests, ChooserOpensAndEditorStaysEditable) {
  const ColourCase c = GetParam();
  editor->Enabled(c.enabledBefore);
  if (c.confirm) colourAnswer = fw::Color::RGB(10, 20, 30);
  Take();
  message(c.message);
  EXPECT_EQ(colourPrompts, QStringList{QString::fromLatin1(c.prompt)});
  EXPECT_FALSE(enabledWhileChoosing);
  EXPECT_TRUE(editor->Enabled());
  EXPECT_EQ(LogRows().first(), QString::fromLatin1(c.row) + QLatin1Char('|'));
}

// The four rows cover each pairing of confirm and enabledBefore once, split over the two messages:
// true/true and false/false for the text colour, true/false and false/true for the background.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourRequests,
    ::testing::Values(ColourCase{"colorClick", "Select Text Color", "Toolbar_ColorClick", true, true},
                      ColourCase{"colorClick", "Select Text Color", "Toolbar_ColorClick", false, false},
                      ColourCase{"backgroundClick", "Select Background Color", "Toolbar_BackgroundClick", true, false},
                      ColourCase{"backgroundClick", "Select Background Color", "Toolbar_BackgroundClick", false,
                                 true}));

// Each check calls sent() after its own press, so a script can only match the button just pressed.
TEST_F(ToolbarInserts, InsertsPageCommands) {
  press("btnInsertHTMLTextArea");
  EXPECT_TRUE(sent().contains(QStringLiteral("[InsertHTML]")));
  press("btnInsertHTML");
  EXPECT_TRUE(sent().contains(QStringLiteral("An Ordered HTML List")));
  press("btnInsertAudio");
  EXPECT_TRUE(sent().contains(QStringLiteral("'audio', 'http://")));
  press("btnInsertVideo");
  EXPECT_TRUE(sent().contains(QStringLiteral("'video', 'https://")));
  press("btnInsertImage");
  EXPECT_TRUE(sent().contains(QStringLiteral("KestovaSuite Logo")));
  press("btnInsertLink");
  EXPECT_TRUE(sent().contains(QStringLiteral("KestovaSuite")));
  press("btnInsertDelta");
  EXPECT_TRUE(sent().contains(QStringLiteral("Bilbo")));
  // Toolbar rows belong to requests that come from the editor's page; the commands of this page
  // insert directly and must not write any.
  EXPECT_TRUE(LogRows().filter(QStringLiteral("Toolbar")).isEmpty());
}

// ---- Requests through dialogs ----

TEST_F(ToolbarInserts, ImageRequestSizesAndAddresses) {
  // A missing, zero or negative size does not stop an insertion. The address decides: the third
  // case has valid sizes but no scheme in front of its host, and is refused.
  const struct {
    QString address, width, height;
    bool inserted;
  } cases[] = {
      {QStringLiteral("https://x.test/a.png"), QString(), QStringLiteral("0"), true},
      {QStringLiteral("https://x.test/b.png"), QStringLiteral("-5"), QStringLiteral("30"), true},
      {QStringLiteral("x.test/c.png"), QStringLiteral("10"), QStringLiteral("10"), false},
  };
  for (const auto& c : cases) {
    answer = [&](fw::DesktopWindow& d) {
      set(d, "fldURL", c.address);
      set(d, "fldWidth", c.width);
      set(d, "fldHeight", c.height);
      ok(d);
    };
    clock.Advance(10'000.0);
    Take();
    message("imageClick");
    const QString scripts = sent();
    EXPECT_EQ(scripts.contains(c.address), c.inserted) << c.address.toStdString();
    // A refused address is dropped silently, so the user is told nothing in the third case either.
    EXPECT_TRUE(messages.isEmpty());
  }
  EXPECT_EQ(shown.count(QStringLiteral("Insert Image")), 3);
  EXPECT_EQ(LogRows().first(), QStringLiteral("Toolbar_ImageClick|"));

  // A browsed picture fills the fields, but its file address is not a web
  // address: nothing is inserted.
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("local.png"));
  // Only the picture's measurements matter here: Browse reads 64 by 48 from the file and puts the
  // 64 in the width field. The pixels are never set.
  QImage(64, 48, QImage::Format_ARGB32).save(png);
  auto previous = fw::OpenDialog::SetAnswerer([&](const fw::OpenDialog&) { return fw::New<fw::FolderItem>(png); });
  answer = [](fw::DesktopWindow& d) {
    field<fw::DesktopButton>(d, "btnBrowse")->Press();
    EXPECT_EQ(field<fw::DesktopTextField>(d, "fldWidth")->Text(), QStringLiteral("64"));
    ok(d);
  };
  clock.Advance(10'000.0);
  Take();
  message("imageClick");
  // Put back before the checks, as the answerer refers to png, a local of this test.
  fw::OpenDialog::SetAnswerer(std::move(previous));
  EXPECT_FALSE(sent().contains(QStringLiteral("local.png")));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ToolbarInserts, LinkRequestProposalsAndRemove) {
  QString proposedText, proposedURL;
  bool textShown = true;
  answer = [&](fw::DesktopWindow& d) {
    proposedURL = field<fw::DesktopTextField>(d, "fldURL")->Text();
    textShown = field<fw::DesktopTextField>(d, "fldText")->Visible();
    ok(d);
  };
  // The argument false means that no selected content came with the request. The dialog then
  // proposes the site's own address and shows the text field.
  message("linkClick", "[false]");
  EXPECT_EQ(proposedURL, AppSettings::SiteAddress());
  EXPECT_TRUE(textShown);
  EXPECT_TRUE(LogRows().contains(QStringLiteral("Toolbar_LinkClick|")));

  Inner::Link(*editor, true, QStringLiteral("https://other.test/"));
  clock.Advance(10'000.0);
  // The selected content is a picture and lies in a link already. The dialog proposes that link's
  // address and hides the text field, and OK formats the selection in place instead of inserting
  // new text.
  message("linkClick", "[{\"ops\":[{\"insert\":{\"image\":\"https://p.test/i.png\"}}]}]");
  EXPECT_EQ(proposedURL, QStringLiteral("https://other.test/"));
  EXPECT_FALSE(textShown);
  EXPECT_TRUE(sent().contains(QStringLiteral("quill.format('link', 'https://other.test/', 'user');")));

  // Remove is answered like a confirmed dialog with an empty address, so the same format call goes
  // out with '' and takes the link off the selection.
  answer = [](fw::DesktopWindow& d) { field<fw::DesktopButton>(d, "btnRemove")->Press(); };
  clock.Advance(10'000.0);
  message("linkClick", "[{\"ops\":[{\"insert\":{\"image\":\"https://p.test/i.png\"}}]}]");
  EXPECT_TRUE(sent().contains(QStringLiteral("quill.format('link', '', 'user');")));
}

TEST_F(ToolbarInserts, VideoRequestPassesTheAddressAsTyped) {
  answer = [](fw::DesktopWindow& d) {
    set(d, "fldURL", QStringLiteral("https://v.test/embed/abc"));
    ok(d);
  };
  message("videoClick");
  // The video prompt carries the title Insert Link too, so the title alone does not tell the two
  // dialogs apart.
  EXPECT_EQ(shown, QStringList{QStringLiteral("Insert Link")});
  EXPECT_TRUE(sent().contains(QStringLiteral("'video', 'https://v.test/embed/abc'")));
  EXPECT_EQ(LogRows().first(), QStringLiteral("Toolbar_VideoClick|"));
}

// Unlike the link, video, image and colour requests, insertTable leaves the log untouched. The
// count of one also shows that the table is inserted once, not by both the dialog and the window.
TEST_F(ToolbarInserts, TableRequestWritesNoRow) {
  const QStringList before = LogRows();
  answer = [](fw::DesktopWindow& d) {
    set(d, "fldRows", QStringLiteral("3"));
    set(d, "fldCols", QStringLiteral("4"));
    ok(d);
  };
  message("insertTable");
  EXPECT_EQ(shown, QStringList{QStringLiteral("Insert Table")});
  EXPECT_EQ(sent().count(QStringLiteral("'newtable_3_4'")), 1);
  EXPECT_EQ(LogRows(), before);
}

// Each toolbar request's dialog opens where it is designed to: the link,
// video and image prompts centred over the editor window (not on the main
// screen), the table dialog where the system puts a new window shown for
// the editor window.
TEST_F(ToolbarInserts, DialogsOpenWhereTheyAreDesignedTo) {
  using Locations = fw::DesktopWindow::Locations;
  const struct {
    const char* message;
    Locations location;
  } cases[] = {{"linkClick", Locations::ParentWindow},
               {"videoClick", Locations::ParentWindow},
               {"imageClick", Locations::ParentWindow},
               {"insertTable", Locations::Default}};
  // Moves the editor window to a known place, against which the dialogs' positions are then
  // measured.
  w->Left(40);
  w->Top(30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Declared anew in each round, so the assertion after the message proves that this request
    // opened a dialog.
    std::optional<Locations> location;
    QRect placed;
    // Position and size are copied while the dialog is up, because it is closed in the same call
    // and must not be consulted afterwards.
    answer = [&](fw::DesktopWindow& d) {
      location = d.DefaultLocation();
      placed = QRect(d.Left(), d.Top(), d.Width(), d.Height());
      d.Close();
    };
    clock.Advance(10'000.0);
    // The comparison goes through string_view because == on two const char pointers would compare
    // addresses, not text.
    message(c.message, c.message == std::string_view("linkClick") ? "[false]" : "[]");
    ASSERT_TRUE(location);
    EXPECT_EQ(*location, c.location);
    if (c.location == Locations::ParentWindow) {
      // Centring is measured against the window with its frame, and the halves are whole numbers:
      // a dialog 335 wide over a frame 900 wide starts 282 to the right of the frame's left edge
      // (565 / 2, rounded down).
      const QRect over = w->frameGeometry();
      EXPECT_EQ(placed.left(), over.left() + (over.width() - placed.width()) / 2);
      EXPECT_EQ(placed.top(), over.top() + (over.height() - placed.height()) / 2);
    } else {
      // A bare window of the same size, shown for the same parent, supplies the expected position,
      // so the test needs no knowledge of the system's own placement rule.
      fw::DesktopWindow plain;
      plain.Width(placed.width());
      plain.Height(placed.height());
      plain.Show(w);
      EXPECT_EQ(placed.topLeft(), QPoint(plain.Left(), plain.Top()));
    }
  }
}

// ---- The dialogs on their own ----

class Dialogs : public ToolbarInserts {};

TEST_F(Dialogs, LinkDialogLayoutAndOutcomes) {
  auto* d = new windowSimpleEditorAddLink(w);
  QString text = QStringLiteral("t"), url = QStringLiteral("u");
  answer = [&](fw::DesktopWindow& win) {
    EXPECT_EQ(win.Width(), 335);
    EXPECT_EQ(win.Height(), 128);
    EXPECT_FALSE(win.Resizeable());
    auto* f = field<fw::DesktopTextField>(win, "fldText");
    EXPECT_EQ(QRect(f->Left(), f->Top(), f->Width(), f->Height()), QRect(73, 20, 242, 22));
    EXPECT_EQ(field<fw::DesktopLabel>(win, "lblText")->Top(), 20);
    EXPECT_EQ(field<fw::DesktopLabel>(win, "lblURL")->Top(), 54);
    // The window's focus widget, whether or not the window is active.
    QWidget* focus = win.focusWidget();
    // The focus may sit on an inner widget of the text field, so a descendant counts as well as
    // the field itself.
    EXPECT_TRUE(focus && (focus == f || f->isAncestorOf(focus)));
    EXPECT_EQ(field<fw::DesktopLabel>(win, "lblURL")->Left(), 20);
    auto* okButton = field<fw::DesktopButton>(win, "btnOK");
    EXPECT_EQ(QPoint(okButton->Left(), okButton->Top()), QPoint(235, 86));
    EXPECT_TRUE(okButton->Default());
    EXPECT_EQ(field<fw::DesktopButton>(win, "btnRemove")->Top(), 88);
    // The dialog's font is Calibri 12, but for Remove's system font.
    for (const char* name : {"btnOK", "PushButton1", "btnRemove"}) {
      const bool remove = QLatin1String(name) == QLatin1String("btnRemove");
      auto* button = field<fw::DesktopButton>(win, name);
      EXPECT_EQ(button->FontName(), remove ? QStringLiteral("System") : QStringLiteral("Calibri")) << name;
      EXPECT_EQ(button->FontSize(), remove ? 0 : 12) << name;
    }
    win.Close();
  };
  // Closing the window without pressing a button counts as cancelling: Prompt gives false and
  // leaves both strings as they were passed in.
  EXPECT_FALSE(d->Prompt(text, url, false));
  EXPECT_EQ(text, QStringLiteral("t"));
  EXPECT_EQ(url, QStringLiteral("u"));

  // Outcomes by mode and button. OK and Remove both give true; Remove empties the address, and
  // media mode empties the text with either of them. PushButton1 and Escape give false and change
  // neither string.
  struct Case {
    bool media;
    const char* button;
    bool result;
    const char* text;
    const char* url;
  } cases[] = {
      {false, "btnOK", true, "t", "u"},  {true, "btnOK", true, "", "u"},          {false, "btnRemove", true, "t", ""},
      {true, "btnRemove", true, "", ""}, {false, "PushButton1", false, "t", "u"}, {false, "escape", false, "t", "u"},
  };
  for (const Case& c : cases) {
    auto* dialog = new windowSimpleEditorAddLink(w);
    QString t = QStringLiteral("t"), u = QStringLiteral("u");
    answer = [&](fw::DesktopWindow& win) {
      // Without the text row the window is 36 lower in height (128 to 92) and OK moves up by the
      // same 36 (86 to 50). Remove keeps its place at 88.
      if (c.media) {
        EXPECT_EQ(win.Height(), 92);
        EXPECT_EQ(field<fw::DesktopTextField>(win, "fldURL")->Top(), 18);
        EXPECT_EQ(field<fw::DesktopButton>(win, "btnOK")->Top(), 50);
        EXPECT_EQ(field<fw::DesktopButton>(win, "btnRemove")->Top(), 88);
      }
      // "escape" is no control's name but a mark for the key, so the character 27 is sent to the
      // window and the button lookup below must be skipped.
      if (QLatin1String(c.button) == QLatin1String("escape")) {
        (void)win.KeyDown(QString(QChar(27)));
        return;
      }
      field<fw::DesktopButton>(win, c.button)->Press();
    };
    EXPECT_EQ(dialog->Prompt(t, u, c.media), c.result) << c.button;
    EXPECT_EQ(t, QString::fromLatin1(c.text)) << c.button;
    EXPECT_EQ(u, QString::fromLatin1(c.url)) << c.button;
  }
}

// OK hands back exactly what the field holds, with blanks kept and an empty address accepted.
// Closing after typing "y" gives false and leaves the caller's "v".
TEST_F(Dialogs, VideoDialogOutcomes) {
  struct Case {
    const char* typed;  // nullptr: unchanged
    bool close;
    bool result;
    const char* url;
  } cases[] = {
      {nullptr, false, true, "v"}, {"", false, true, ""}, {"  x  ", false, true, "  x  "}, {"y", true, false, "v"}};
  for (const Case& c : cases) {
    auto* d = new windowSimpleEditorAddVideo(w);
    QString url = QStringLiteral("v");
    answer = [&](fw::DesktopWindow& win) {
      EXPECT_EQ(win.Title(), QStringLiteral("Insert Link"));
      EXPECT_EQ(QSize(win.Width(), win.Height()), QSize(335, 94));
      EXPECT_EQ(field<fw::DesktopTextField>(win, "fldURL")->Text(), QStringLiteral("v"));
      // nullptr leaves the proposed address in the field, whereas an empty string is really typed
      // and clears it.
      if (c.typed) set(win, "fldURL", QString::fromLatin1(c.typed));
      if (c.close)
        win.Close();
      else
        ok(win);
    };
    EXPECT_EQ(d->Prompt(url), c.result);
    EXPECT_EQ(url, QString::fromLatin1(c.url));
  }
}

TEST_F(Dialogs, ImageDialogSizesAndBrowse) {
  // Sizes are read from the front of the text and lose their fraction towards zero: 12.9 gives 12,
  // -3.7 gives -3, 300px gives 300. Text with no leading number gives 0, but an empty field gives
  // -1, meaning no size.
  const struct {
    QString w, h;
    int64_t ew, eh;
  } sizes[] = {{QStringLiteral("640"), QStringLiteral("480"), 640, 480},
               {QStringLiteral("12.9"), QStringLiteral("-3.7"), 12, -3},
               {QStringLiteral("300px"), QStringLiteral("abc"), 300, 0},
               {QString(), QString(), -1, -1}};
  for (const auto& s : sizes) {
    auto* d = new windowSimpleEditorAddImage(w);
    QString address, alt;
    // The two starting values show the reverse direction: 0 appears in its field as "0", while -1
    // leaves the field empty.
    int64_t width = 0, height = -1;
    answer = [&](fw::DesktopWindow& win) {
      EXPECT_EQ(win.Title(), QStringLiteral("Insert Image"));
      EXPECT_EQ(QSize(win.Width(), win.Height()), QSize(335, 168));
      EXPECT_EQ(field<fw::DesktopTextField>(win, "fldWidth")->Text(), QStringLiteral("0"));
      EXPECT_EQ(field<fw::DesktopTextField>(win, "fldHeight")->Text(), QString());
      EXPECT_EQ(field<fw::DesktopTextField>(win, "fldAlt")->Hint(), QStringLiteral("Alternate Text"));
      set(win, "fldWidth", s.w);
      set(win, "fldHeight", s.h);
      ok(win);
    };
    EXPECT_TRUE(d->Prompt(address, alt, width, height));
    EXPECT_EQ(width, s.ew) << s.w.toStdString();
    EXPECT_EQ(height, s.eh) << s.h.toStdString();
  }

  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("p.png"));
  QImage(640, 480, QImage::Format_ARGB32).save(png);
  const QString txt = dir.filePath(QStringLiteral("t.txt"));
  {
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
  }
  // The file the next Browse will get; empty stands for a file dialog that was cancelled, answered
  // with a nil reference.
  QString chosen;
  auto previous = fw::OpenDialog::SetAnswerer([&](const fw::OpenDialog&) {
    return chosen.isEmpty() ? fw::Ref<fw::FolderItem>() : fw::New<fw::FolderItem>(chosen);
  });
  // Cancelling, a text file and a real picture in turn. In the first two the fields keep their
  // values, and OK still succeeds with the address and sizes passed in.
  for (const QString& file : {QString(), txt, png}) {
    chosen = file;
    auto* d = new windowSimpleEditorAddImage(w);
    QString address = QStringLiteral("a"), alt = QStringLiteral("alt");
    int64_t width = 1, height = 2;
    answer = [&](fw::DesktopWindow& win) {
      field<fw::DesktopButton>(win, "btnBrowse")->Press();
      ok(win);
    };
    EXPECT_TRUE(d->Prompt(address, alt, width, height));
    EXPECT_EQ(alt, QStringLiteral("alt"));
    if (file == png) {
      EXPECT_EQ(width, 640);
      EXPECT_EQ(height, 480);
      EXPECT_TRUE(address.startsWith(QStringLiteral("file://")));
    } else {
      EXPECT_EQ(address, QStringLiteral("a"));
      EXPECT_EQ(width, 1);
      EXPECT_EQ(height, 2);
    }
  }
  // The answerer holds a reference to the local variable chosen, so it must not stay installed
  // beyond this test.
  fw::OpenDialog::SetAnswerer(std::move(previous));

  auto* d = new windowSimpleEditorAddImage(w);
  QString address = QStringLiteral("a"), alt = QStringLiteral("b");
  int64_t width = 3, height = 4;
  answer = [](fw::DesktopWindow& win) { (void)win.KeyDown(QString(QChar(27))); };
  EXPECT_FALSE(d->Prompt(address, alt, width, height));
  // Joins all four values into one text, so a single comparison shows that Escape changed none of
  // them.
  EXPECT_EQ(address + alt + QString::number(width) + QString::number(height), QStringLiteral("ab34"));
}

// Browse on a camera's photograph fills the sizes; on a picture past the
// bound or a file that is no picture, the fields stay and the user is told.
struct BrowseCase {
  // Also becomes the end of the test's name, so it must be unique and made of letters, digits and
  // underscores only.
  const char* name;
  // Writes the case's file into the given folder and returns its path, or an empty string on
  // failure, which stops the test before the dialog is made.
  std::function<QString(const QString& folder)> make;
  int64_t width, height;  // -1: the fields stay
  const char* said;       // nullptr: nothing said
};

class ImageDialogBrowse : public Dialogs, public ::testing::WithParamInterface<BrowseCase> {};

TEST_P(ImageDialogBrowse, FillsTheSizesOrSaysWhyNot) {
  const BrowseCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString chosen = c.make(dir.path());
  ASSERT_FALSE(chosen.isEmpty());
  auto previous = fw::OpenDialog::SetAnswerer([&](const fw::OpenDialog&) { return fw::New<fw::FolderItem>(chosen); });
  // Starts the list afresh, since the last check compares it as a whole: a case with nothing to
  // say must leave it empty, and the others must add exactly one message.
  messages.clear();
  auto* d = new windowSimpleEditorAddImage(w);
  QString address = QStringLiteral("a"), alt = QStringLiteral("alt");
  int64_t width = 1, height = 2;
  answer = [&](fw::DesktopWindow& win) {
    field<fw::DesktopButton>(win, "btnBrowse")->Press();
    ok(win);
  };
  EXPECT_TRUE(d->Prompt(address, alt, width, height));
  fw::OpenDialog::SetAnswerer(std::move(previous));
  // A negative width marks a refused file. The starting values "a", 1 and 2 must then come back
  // unchanged, which joined read "a12".
  if (c.width < 0) {
    EXPECT_EQ(address + QString::number(width) + QString::number(height), QStringLiteral("a12"));
  } else {
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
    EXPECT_EQ(address, fw::New<fw::FolderItem>(chosen)->URLPath());
  }
  EXPECT_EQ(messages, c.said ? QStringList{QString::fromUtf8(c.said)} : QStringList());
}

QString photograph(const QString& folder, kestova::test::PhotographSize size) {
  return kestova::test::WritePhotograph(folder, size.width, size.height);
}

// The largest accepted photograph has 8256 x 5504, about 45 million pixels; the refused picture
// claims 16000 x 9000, which is 144 million. A refused size and a file that is no picture give the
// same wording, with the file's name in it.
INSTANTIATE_TEST_SUITE_P(
    Files, ImageDialogBrowse,
    ::testing::Values(
        BrowseCase{"Photo4000x3000", [](const QString& f) { return photograph(f, {4000, 3000}); }, 4000, 3000, nullptr},
        BrowseCase{"Photo6720x4480", [](const QString& f) { return photograph(f, {6720, 4480}); }, 6720, 4480, nullptr},
        BrowseCase{"Photo8256x5504", [](const QString& f) { return photograph(f, {8256, 5504}); }, 8256, 5504, nullptr},
        BrowseCase{"PastTheBound",
                   [](const QString& f) { return kestova::test::WriteHeaderOnlyPNG(f, 16000, 9000); }, -1, -1,
                   "\"huge-16000x9000.png\" could not be opened as a picture."},
        BrowseCase{"NoPicture",
                   [](const QString& f) {
                     QFile file(f + QStringLiteral("/t.txt"));
                     // The path is returned only when the file was opened and written. The local
                     // QFile closes on return, so the content is on disk before Browse reads it.
                     return file.open(QIODevice::WriteOnly) && file.write("not a picture") > 0 ? file.fileName()
                                                                                               : QString();
                   },
                   -1, -1, "\"t.txt\" could not be opened as a picture."}),
    [](const ::testing::TestParamInfo<BrowseCase>& info) { return std::string(info.param.name); });

TEST_F(Dialogs, TableDialogCounts) {
  // The test for a positive count sees the number before its fraction is dropped: 0.5 passes and
  // gives newtable_0_3, while 0 and -2 are refused. Texts without a number are refused as well,
  // and one bad count is enough.
  const struct {
    const char* rows;
    const char* cols;
    const char* table;  // nullptr: nothing inserted, stays open
  } cases[] = {{"3", "4", "newtable_3_4"},   {"2.9", "1.99", "newtable_2_1"},
               {"0.5", "3", "newtable_0_3"}, {"", "3", nullptr},
               {"0", "3", nullptr},          {"-2", "3", nullptr},
               {"abc", "3", nullptr},        {"3", "0", nullptr}};
  for (const auto& c : cases) {
    // A QPointer turns null if the dialog is destroyed, so it cannot be left pointing at a window
    // that is gone.
    QPointer<windowSimpleEditorInsertTable> d = new windowSimpleEditorInsertTable(w);
    EXPECT_EQ(d->Title(), QStringLiteral("Insert Table"));
    EXPECT_EQ(QSize(d->Width(), d->Height()), QSize(181, 130));
    EXPECT_EQ(d->fldRows()->Hint(), QStringLiteral("Rows"));
    EXPECT_EQ(d->fldCols()->Hint(), QStringLiteral("Cols"));
    bool stillOpen = false;
    answer = [&](fw::DesktopWindow& win) {
      set(win, "fldRows", QString::fromLatin1(c.rows));
      set(win, "fldCols", QString::fromLatin1(c.cols));
      ok(win);
      // Read inside the hook, straight after OK, to tell a dialog that refused its counts from one
      // that accepted them. One that is still open is then closed here, so it does not outlast its
      // case.
      stillOpen = !static_cast<windowSimpleEditorInsertTable&>(win).IsClosed();
      if (stillOpen) win.Close();
    };
    Take();
    d->ShowModal(w);
    const QString scripts = sent();
    if (c.table) {
      EXPECT_EQ(scripts.count(QString::fromLatin1(c.table)), 1) << c.rows;
      EXPECT_FALSE(stillOpen);
    } else {
      EXPECT_FALSE(scripts.contains(QStringLiteral("newtable_"))) << c.rows;
      EXPECT_TRUE(stillOpen) << c.rows;
    }
  }
}

// Made without a window, the dialog has no editor to insert into: OK with
// two valid counts raises NilObjectException, to its caller and, from a
// click, to the barrier; nothing is inserted and the dialog stays open.
TEST_F(Dialogs, TableDialogWithoutAWindowRaisesNilObjectAndStaysOpen) {
  QPointer<windowSimpleEditorInsertTable> d = new windowSimpleEditorInsertTable(nullptr);
  std::vector<QString> reported;
  bool stillOpen = false;
  answer = [&](fw::DesktopWindow& win) {
    set(win, "fldRows", QStringLiteral("3"));
    set(win, "fldCols", QStringLiteral("4"));
    // Press() runs the button's handler as a direct call, so the exception comes back to the
    // caller and can be expected here.
    EXPECT_THROW(ok(win), fw::NilObjectException);
    {
      // Collects what the barrier reports while it is in scope. The direct press above lies
      // outside it, so only the click can account for the single report.
      testsupport::CaughtExceptions caught;
      // Clicks the Qt button inside the control, so the handler runs from Qt's signal as it does
      // for a user; an exception then ends at the barrier and does not reach this code.
      field<fw::DesktopButton>(win, "btnOK")->findChild<QPushButton*>()->click();
      reported = caught.messages;
    }
    // A count that fails its test stops before the window is wanted.
    set(win, "fldRows", QStringLiteral("0"));
    EXPECT_NO_THROW(ok(win));
    stillOpen = !win.IsClosed();
    if (stillOpen) win.Close();
  };
  Take();
  d->ShowModal(nullptr);
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_TRUE(stillOpen);
  EXPECT_FALSE(sent().contains(QStringLiteral("newtable_")));
}

}  // namespace
