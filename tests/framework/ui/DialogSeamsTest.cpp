// The open, folder and colour dialogs through their answerers (no modal
// loop), the real file dialogs' prompt and first folder, and the clipboard's
// text.

#include "framework/core/Color.h"
#include "framework/io/FileType.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/MessageDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <tuple>

using namespace fw;

namespace {

// Extensions are written with a leading dot and separated by semicolons, so ".jpg;.jpeg" gives one
// type with two patterns. The caller has to hold the returned Ref while a filter looks the type
// up.
Ref<FileType> RegisterType(const QString& name, const QString& extensions) {
  auto type = New<FileType>();
  type->Name(name);
  type->Extensions(extensions);
  (void)type->ToString();
  return type;
}

// ---- Open dialog -------------------------------------------------------------------------

struct OpenCase {
  const char* name;
  // nullptr means Filter is not called at all, so the dialog's default is what gets tested.
  const char* filter;
  // The expected result of NameFilters, in the order in which the filter names its parts.
  QStringList nameFilters;
  const char* chosen;  // nullptr: the user cancels
};

class OpenDialogAnswers : public ::testing::TestWithParam<OpenCase> {
 protected:
  // The answerer is static, shared by all OpenDialog objects, and the test's lambda refers to its
  // own locals. Left in place, it would outlive them and answer the next test's dialog too.
  void TearDown() override { OpenDialog::SetAnswerer(nullptr); }
};

// The answerer runs inside ShowModal, with no window shown. It copies what it sees into locals,
// and the checks come after ShowModal has returned.
TEST_P(OpenDialogAnswers, TheAnswererGetsTheFilterAndItsChoiceIsReturned) {
  const OpenCase& c = GetParam();
  // Types live only while the test holds them (the registry keeps none).
  const Ref<FileType> png = RegisterType("PNG Files", ".png");
  // The upper-case .JPG is deliberate input: the filter expected for this type is "*.jpeg *.jpg",
  // in lower case.
  const Ref<FileType> jpeg = RegisterType("JPEG Files", ".jpeg;.JPG");
  QString seenFilter;
  QStringList seenNameFilters;
  int asked = 0;
  OpenDialog::SetAnswerer([&](const OpenDialog& dialog) -> Ref<FolderItem> {
    ++asked;
    seenFilter = dialog.Filter();
    seenNameFilters = dialog.NameFilters();
    // A null answer stands for the user's cancel, and ShowModal must pass it on as Nil.
    return c.chosen ? FolderItem::FromPath(QString::fromLatin1(c.chosen)) : nullptr;
  });
  OpenDialog dialog;
  if (c.filter) dialog.Filter(QString::fromLatin1(c.filter));
  const Ref<FolderItem> file = dialog.ShowModal();
  // One ShowModal asks the answerer exactly once.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(seenFilter, QString::fromLatin1(c.filter ? c.filter : ""));
  EXPECT_EQ(seenNameFilters, c.nameFilters);
  if (c.chosen) {
    // ASSERT rather than EXPECT, because the next line dereferences the file.
    ASSERT_TRUE(file);
    EXPECT_EQ(file->NativePath(), QString::fromLatin1(c.chosen));
  } else {
    EXPECT_FALSE(file) << "Nil on cancel";
  }
}

// "PNG Files;jpeg files" finds both types, the second in spite of its different case.
// "special/any;.txt" mixes the any-file type, shown as "All Files (*)", with a bare extension that
// belongs to no type registered here and is offered as "*.txt".
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenDialogAnswers,
    ::testing::Values(OpenCase{"NoFilterChosen", nullptr, {}, "/tmp/any.txt"},
                      OpenCase{"NoFilterCancelled", nullptr, {}, nullptr},
                      OpenCase{"TypesChosen", "PNG Files;jpeg files",
                               {"PNG Files (*.png)", "JPEG Files (*.jpeg *.jpg)"}, "/tmp/a.png"},
                      OpenCase{"TypesCancelled", "PNG Files", {"PNG Files (*.png)"}, nullptr},
                      OpenCase{"AnyAndAnExtension", "special/any;.txt", {"All Files (*)", "*.txt"},
                               "/tmp/b.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpenDialogAnswerer, ReplacingReturnsTheOneInPlace) {
  auto first = [](const OpenDialog&) { return FolderItem::FromPath(QStringLiteral("/tmp/1")); };
  // This holds because the fixture above clears its answerer in TearDown; one left behind by an
  // earlier test would be returned here.
  EXPECT_FALSE(OpenDialog::SetAnswerer(first)) << "none at first: the real dialog";
  // Removing the answerer hands it back to the caller and also cleans up, as this test has no
  // fixture to do so.
  auto previous = OpenDialog::SetAnswerer(nullptr);
  ASSERT_TRUE(previous);
  // What comes back is the callable itself, so a caller can put it in place for a while and then
  // restore the previous one.
  EXPECT_EQ(previous(OpenDialog())->NativePath(), "/tmp/1");
}

// ---- Colour dialog -----------------------------------------------------------------------

struct ColorCase {
  const char* name;
  bool allowAlpha;
  // nullopt is the user's cancel; a value is the colour chosen.
  std::optional<Color> answer;
};

class ColorDialogAnswers : public ::testing::TestWithParam<ColorCase> {
 protected:
  // SetColorDialogAnswerer is a free function with state that lasts beyond a test, so the lambda
  // has to be taken out before the locals it refers to are gone from the next test's view.
  void TearDown() override { SetColorDialogAnswerer(nullptr); }
};

// The colour is passed in and out: its value on entry is the one the dialog starts from, and a
// choice overwrites it. The bool tells a choice from a cancel.
TEST_P(ColorDialogAnswers, AChoiceFillsTheColourAndACancelLeavesIt) {
  const ColorCase& c = GetParam();
  const Color start = Color::RGB(1, 2, 3);
  // An optional, so that an answerer that was not called can be told from one that was given some
  // colour.
  std::optional<Color> seenStart;
  QString seenPrompt;
  // Starts as the opposite of the expected value, so the last check fails if the answerer does not
  // run.
  bool seenAlpha = !c.allowAlpha;
  SetColorDialogAnswerer([&](Color from, const QString& prompt, bool allowAlpha) {
    seenStart = from;
    seenPrompt = prompt;
    seenAlpha = allowAlpha;
    return c.answer;
  });
  Color colour = start;
  const bool chosen = Color::SelectedFromDialog(colour, QStringLiteral("Select a Color"), c.allowAlpha);
  EXPECT_EQ(chosen, c.answer.has_value());
  // Chosen gives (200, 100, 50). Cancelled has no value, so value_or expects the untouched start,
  // (1, 2, 3).
  EXPECT_EQ(colour, c.answer.value_or(start));
  ASSERT_TRUE(seenStart);
  EXPECT_EQ(*seenStart, start);
  EXPECT_EQ(seenPrompt, "Select a Color");
  EXPECT_EQ(seenAlpha, c.allowAlpha);
}

// ChosenWithAlpha carries a fourth component of 128, which must come back unchanged along with the
// other three.
INSTANTIATE_TEST_SUITE_P(Cases, ColorDialogAnswers,
                         ::testing::Values(ColorCase{"Chosen", false, Color::RGB(200, 100, 50)},
                                           ColorCase{"ChosenWithAlpha", true, Color::RGB(9, 8, 7, 128)},
                                           ColorCase{"Cancelled", false, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Message dialog ---------------------------------------------------------------------

class MessageDialogAnswers : public ::testing::Test {
 protected:
  void TearDown() override { MessageDialog::SetAnswerer(nullptr); }
};

// Checks the defaults first, then that the answerer is shown each text set and that the button it
// returns is ShowModal's result.
TEST_F(MessageDialogAnswers, TheAnswererSeesTheQuestionAndPicksAButton) {
  MessageDialog dialog;
  EXPECT_EQ(dialog.ActionButton().Caption(), "OK");
  EXPECT_TRUE(dialog.ActionButton().Visible());
  EXPECT_EQ(dialog.CancelButton().Caption(), "Cancel");
  // A new dialog shows just the action button; the cancel button has its caption ready but must be
  // made visible.
  EXPECT_FALSE(dialog.CancelButton().Visible());

  dialog.Title(QStringLiteral("Close Tab"));
  dialog.Message(QStringLiteral("Are you sure?"));
  dialog.ActionButton().Caption(QStringLiteral("Yes"));
  dialog.CancelButton().Caption(QStringLiteral("No"));
  dialog.CancelButton().Visible(true);
  QStringList seen;
  MessageDialog::SetAnswerer([&](const MessageDialog& d) {
    seen << d.Title() << d.Message() << d.ActionButton().Caption() << d.CancelButton().Caption();
    return &d.CancelButton();
  });
  // The answer is compared by address: it is the dialog's own button object, so callers can tell
  // the answers apart whatever the captions say.
  EXPECT_EQ(dialog.ShowModal(), &dialog.CancelButton());
  // The extra parentheses keep the commas of the braced list from splitting the macro's arguments.
  EXPECT_EQ(seen, (QStringList{"Close Tab", "Are you sure?", "Yes", "No"}));

  // Putting back the previous answerer (none) is what the tests rely on.
  EXPECT_TRUE(MessageDialog::SetAnswerer(nullptr));
  // The call before has just removed the answerer, so there is none left to return.
  EXPECT_FALSE(MessageDialog::SetAnswerer(nullptr));
}

// The real dialog, answered by pressing its buttons once it is shown.
struct RealDialogCase {
  const char* name;
  bool cancelVisible;
  const char* press;  // a button caption, or nullptr for Escape
  int expected;       // 0 action, 1 cancel
};

class RealMessageDialog : public ::testing::TestWithParam<RealDialogCase> {};

// ShowModal blocks until the box closes, so the press has to be arranged beforehand. The lambda
// notes what the box looks like, then ends it, and the checks follow once ShowModal returns.
TEST_P(RealMessageDialog, AnswersTheButtonThatEndedIt) {
  const RealDialogCase& c = GetParam();
  MessageDialog dialog;
  dialog.Title(QStringLiteral("Confirmation"));
  dialog.Message(QStringLiteral("Do you wish to change to tab 'Item 3'?"));
  dialog.ActionButton().Caption(QStringLiteral("Yes"));
  dialog.CancelButton().Caption(QStringLiteral("No"));
  dialog.CancelButton().Visible(c.cancelVisible);
  QStringList captions;
  bool modal = false;
  // A zero timer fires on the next pass of the event loop, which here is the loop that ShowModal
  // runs. It must be queued before that call. Capturing by reference works because the locals live
  // until ShowModal is back.
  QTimer::singleShot(0, [&] {
    // The cast gives null if there is no modal widget or it is not a message box.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // Read while the box is open; after ShowModal there may be no box left to ask.
    modal = box->windowModality() == Qt::ApplicationModal && box->windowTitle() == "Confirmation";
    for (QAbstractButton* b : box->buttons()) captions << b->text();
    if (!c.press) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      // sendEvent delivers the key to the box at once, without needing the keyboard focus.
      QApplication::sendEvent(box, &escape);
      return;
    }
    for (QAbstractButton* b : box->buttons())
      if (b->text() == c.press) b->click();
  });
  const MessageDialogButton* answer = dialog.ShowModal();
  EXPECT_TRUE(modal);
  // An invisible cancel button is left out of the box altogether, so one caption is found instead
  // of two.
  EXPECT_EQ(captions.size(), c.cancelVisible ? 2 : 1);
  EXPECT_EQ(answer, c.expected == 0 ? &dialog.ActionButton() : &dialog.CancelButton());
}

// Escape answers the cancel button when it is visible. With the action button alone, Escape still
// closes the box, and the answer is then the action button.
INSTANTIATE_TEST_SUITE_P(Cases, RealMessageDialog,
                         ::testing::Values(RealDialogCase{"Yes", true, "Yes", 0}, RealDialogCase{"No", true, "No", 1},
                                           RealDialogCase{"EscapeIsCancel", true, nullptr, 1},
                                           RealDialogCase{"EscapeWithoutCancel", false, nullptr, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The icon beside the question: the desktop's standard one for each type.
struct IconCase {
  const char* name;
  MessageDialog::IconTypes type;
  QMessageBox::Icon shown;
};

class MessageDialogIcon : public ::testing::TestWithParam<IconCase> {};

// Opens the real box for each type and reads its icon from inside the modal loop.
TEST_P(MessageDialogIcon, IsTheDesktopsStandardIcon) {
  const IconCase& c = GetParam();
  MessageDialog dialog;
  // Note is the type of a dialog on which none has been set.
  EXPECT_EQ(dialog.IconType(), MessageDialog::IconTypes::Note);
  dialog.IconType(c.type);
  dialog.Message(QStringLiteral("Are you sure you wish to remove this row?"));
  QMessageBox::Icon shown = QMessageBox::NoIcon;
  bool pictured = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->icon();
    // Looks at the picture as well as the icon's enum value: each type but None must have a pixmap
    // to draw.
    pictured = !box->iconPixmap().isNull();
    // No other button was made visible, so the first is the action button, and clicking it ends
    // the loop.
    box->buttons().front()->click();
  });
  dialog.ShowModal();
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(pictured, c.shown != QMessageBox::NoIcon);
}

// The names differ between the two sides: Note is shown as Information, Caution as Warning and
// Stop as Critical.
INSTANTIATE_TEST_SUITE_P(
    Types, MessageDialogIcon,
    ::testing::Values(IconCase{"None", MessageDialog::IconTypes::None, QMessageBox::NoIcon},
                      IconCase{"Note", MessageDialog::IconTypes::Note, QMessageBox::Information},
                      IconCase{"Caution", MessageDialog::IconTypes::Caution, QMessageBox::Warning},
                      IconCase{"Stop", MessageDialog::IconTypes::Stop, QMessageBox::Critical},
                      IconCase{"Question", MessageDialog::IconTypes::Question, QMessageBox::Question}),
    [](const auto& info) { return std::string(info.param.name); });

// Three buttons and an explanation: the alternate button answers itself.
class RealThreeButtonDialog : public ::testing::TestWithParam<const char*> {};

// The parameter is the caption to press. Each of the three must give back its own button object.
TEST_P(RealThreeButtonDialog, AnswersTheAlternateButtonToo) {
  MessageDialog dialog;
  EXPECT_FALSE(dialog.AlternateActionButton().Visible());
  EXPECT_TRUE(dialog.Explanation().isEmpty());
  dialog.Title(QStringLiteral("Event Moved"));
  dialog.Message(QStringLiteral("This event is part of a recurring series."));
  dialog.Explanation(QStringLiteral("Do you wish to offset the entire series?"));
  dialog.ActionButton().Caption(QStringLiteral("Yes"));
  dialog.AlternateActionButton().Caption(QStringLiteral("No"));
  dialog.AlternateActionButton().Visible(true);
  // The caption is not set here, so it stays the default "Cancel", which the third parameter
  // relies on.
  dialog.CancelButton().Visible(true);
  const QString press = QString::fromLatin1(GetParam());
  QStringList captions;
  QString explanation;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    explanation = box->informativeText();
    // All captions are collected before the second loop clicks, as a click ends the dialog.
    for (QAbstractButton* b : box->buttons()) captions << b->text();
    for (QAbstractButton* b : box->buttons())
      if (b->text() == press) b->click();
  });
  const MessageDialogButton* answer = dialog.ShowModal();
  // Qt orders a message box's buttons by the platform's convention, so the captions are sorted
  // before they are compared.
  captions.sort();
  EXPECT_EQ(captions, (QStringList{"Cancel", "No", "Yes"}));
  EXPECT_EQ(explanation, "Do you wish to offset the entire series?");
  const MessageDialogButton* expected = press == "Yes"  ? &dialog.ActionButton()
                                        : press == "No" ? &dialog.AlternateActionButton()
                                                        : &dialog.CancelButton();
  EXPECT_EQ(answer, expected);
}

// With no name generator, GoogleTest numbers these cases 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Cases, RealThreeButtonDialog, ::testing::Values("Yes", "No", "Cancel"));

// ---- Clipboard ---------------------------------------------------------------------------

// ---- Prompt, first folder and the folder dialog ---------------------------------------------

class FileDialogs : public ::testing::Test {
 protected:
  // Each dialog class has its own static answerer, so all three are cleared whichever the test
  // used.
  void TearDown() override {
    OpenDialog::SetAnswerer(nullptr);
    SelectFolderDialog::SetAnswerer(nullptr);
    SaveFileDialog::SetAnswerer(nullptr);
  }
};

// The save dialog: title and filter reach the answerer, its file comes back
// as named (existing or not), Nil on cancel.
TEST_F(FileDialogs, TheSaveDialogAnswersTheNamedFileOrNil) {
  const Ref<FileType> type = RegisterType(QStringLiteral("SaveTestDocument"), QStringLiteral(".sdoc"));
  QString title;
  QStringList filters;
  // The answerer reads this local each time it is asked, so assigning to it later changes the next
  // answer without installing a new answerer.
  Ref<FolderItem> answer = FolderItem::FromPath(QStringLiteral("/tmp/not-there-yet.sdoc"));
  // The answerer is installed inside the macro, which evaluates its argument once; the result
  // checked is the one it replaced.
  EXPECT_FALSE(SaveFileDialog::SetAnswerer([&](const SaveFileDialog& d) {
    title = d.Title();
    filters = d.NameFilters();
    return answer;
  })) << "none at first: the real dialog";
  SaveFileDialog dialog;
  EXPECT_TRUE(dialog.Title().isEmpty());
  dialog.Title(QStringLiteral("Save As PDF"));
  dialog.Filter(QStringLiteral("SaveTestDocument"));
  const Ref<FolderItem> chosen = dialog.ShowModal();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->NativePath(), QStringLiteral("/tmp/not-there-yet.sdoc"));
  EXPECT_EQ(title, QStringLiteral("Save As PDF"));
  EXPECT_EQ(filters, QStringList{QStringLiteral("SaveTestDocument (*.sdoc)")});
  // Same dialog and same answerer, now with nothing to return: the cancel.
  answer = nullptr;
  EXPECT_FALSE(dialog.ShowModal()) << "Nil on cancel";
}

TEST_F(FileDialogs, TheAnswerersSeeThePromptAndTheFirstFolder) {
  // Both answerers below write to these two, so the folder dialog's checks also show that the file
  // dialog's values were replaced.
  QString prompt, first;
  OpenDialog::SetAnswerer([&](const OpenDialog& d) -> Ref<FolderItem> {
    prompt = d.PromptText();
    // The first folder may be Nil, as it is on a new dialog, so it is tested before its path is
    // read.
    first = d.InitialDirectory() ? d.InitialDirectory()->NativePath() : QString();
    return FolderItem::FromPath("/tmp/a.txt");
  });
  OpenDialog open;
  EXPECT_TRUE(open.PromptText().isEmpty());
  EXPECT_FALSE(open.InitialDirectory());
  open.PromptText("Select File...");
  open.InitialDirectory(FolderItem::FromPath("/tmp"));
  ASSERT_TRUE(open.ShowModal());
  EXPECT_EQ(prompt, "Select File...");
  EXPECT_EQ(first, "/tmp");

  int asked = 0;
  SelectFolderDialog::SetAnswerer([&](const SelectFolderDialog& d) -> Ref<FolderItem> {
    ++asked;
    prompt = d.PromptText();
    first = d.InitialDirectory() ? d.InitialDirectory()->NativePath() : QString();
    // The first call chooses a folder and the second cancels, which is why the calls are counted.
    return asked == 1 ? FolderItem::FromPath("/tmp") : nullptr;
  });
  SelectFolderDialog folder;
  folder.PromptText("Select Folder...");
  folder.InitialDirectory(FolderItem::FromPath("/usr"));
  const Ref<FolderItem> chosen = folder.ShowModal();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->NativePath(), "/tmp");
  EXPECT_EQ(prompt, "Select Folder...");
  EXPECT_EQ(first, "/usr");
  EXPECT_FALSE(folder.ShowModal()) << "Nil on cancel";
  const auto previous = SelectFolderDialog::SetAnswerer(nullptr);
  EXPECT_TRUE(previous) << "replacing returns the one in place";
}

// ---- What the file dialogs offer --------------------------------------------------------

// The program registers types without a name (pictures known by their MIME
// type alone, listed as ";"); no filter, or a blank one, must still leave
// every file to the dialog rather than become those types.
struct FilterCase {
  const char* name;
  const char* filter;   // nullptr: none set
  QStringList offered;  // the dialog's name filters; none: every file
};
// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// FilterCase. Without it, a parameter would be printed as its raw bytes, pointers included.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

// The bool picks the dialog: true for save, false for open.
class FileDialogFilters : public ::testing::TestWithParam<std::tuple<FilterCase, bool>> {};

// Compares two lists with the expected one: what NameFilters reports, and what the Qt dialog on
// screen was really given.
TEST_P(FileDialogFilters, TheRealDialogIsGivenWhatTheFilterNames) {
  const auto& [c, save] = GetParam();
  const Ref<FileType> png = RegisterType("PNG Files", ".png");
  // With no name, the MIME type set next becomes the label: "image/jpeg (*.jpg *.jpeg)". The ";"
  // case expects this type before the GIF one, the order in which they are made here.
  const Ref<FileType> jpeg = RegisterType("", ".jpg;.jpeg");
  jpeg->MIMEType("image/jpeg");
  const Ref<FileType> gif = RegisterType("", ".gif");
  gif->MIMEType("image/gif");
  bool shown = false;
  QStringList given;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown = true;
    given = dialog->nameFilters();
    // Rejecting ends the modal loop, so ShowModal returns Nil in either branch below.
    dialog->reject();
  });
  QStringList listed;
  if (save) {
    SaveFileDialog d;
    if (c.filter) d.Filter(QString::fromLatin1(c.filter));
    listed = d.NameFilters();
    EXPECT_FALSE(d.ShowModal());
  } else {
    OpenDialog d;
    if (c.filter) d.Filter(QString::fromLatin1(c.filter));
    listed = d.NameFilters();
    EXPECT_FALSE(d.ShowModal());
  }
  // If the timer found no file dialog, the list given to it was not read and comparing it would
  // say nothing.
  ASSERT_TRUE(shown);
  EXPECT_EQ(listed, c.offered) << "listed \"" << listed.join(QStringLiteral("\", \"")).toStdString() << '"';
  // Given no name filter, Qt's dialog keeps its own, every file.
  EXPECT_EQ(given, c.offered.isEmpty() ? QStringList{"All Files (*)"} : c.offered)
      << "given \"" << given.join(QStringLiteral("\", \"")).toStdString() << '"';
}

// Combine runs each of the six filters with both dialogs, twelve tests in all.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileDialogFilters,
    ::testing::Combine(
        ::testing::Values(FilterCase{"NoFilter", nullptr, {}}, FilterCase{"Blank", "  ", {}},
                          FilterCase{"NamedType", "PNG Files", {"PNG Files (*.png)"}},
                          FilterCase{"NamelessTypes", ";", {"image/jpeg (*.jpg *.jpeg)", "image/gif (*.gif)"}},
                          FilterCase{"AnyAndAType", "special/any;png files", {"All Files (*)", "PNG Files (*.png)"}},
                          FilterCase{"Extension", ".TXT", {"*.txt"}}),
        ::testing::Bool()),
    [](const auto& info) {
      // Both parts are needed for unique test names, such as Blank_Open and Blank_Save.
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_Save" : "_Open");
    });

struct RealFileDialogCase {
  const char* name;
  bool folder;
};

class RealFileDialog : public ::testing::TestWithParam<RealFileDialogCase> {};

// The prompt must become the window's title and the first folder the one listed. Both are read
// inside the modal loop, before the dialog is rejected.
TEST_P(RealFileDialog, ShowsThePromptInTheFirstFolderAndEscapeCancels) {
  const QString first = QDir::tempPath();
  QString title, shownIn;
  bool foldersOnly = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    shownIn = dialog->directory().absolutePath();
    // This is what sets the folder dialog apart: it is the same Qt class, in the mode that picks
    // directories.
    foldersOnly = dialog->fileMode() == QFileDialog::Directory;
    dialog->reject();
  });
  Ref<FolderItem> chosen;
  if (GetParam().folder) {
    SelectFolderDialog d;
    d.PromptText("Select Folder...");
    d.InitialDirectory(FolderItem::FromPath(first));
    chosen = d.ShowModal();
  } else {
    OpenDialog d;
    d.PromptText("Select File...");
    d.InitialDirectory(FolderItem::FromPath(first));
    chosen = d.ShowModal();
  }
  EXPECT_FALSE(chosen);
  EXPECT_EQ(title, GetParam().folder ? "Select Folder..." : "Select File...");
  // Both sides go through QDir, so a difference in how the path is written, such as a trailing
  // slash, does not matter.
  EXPECT_EQ(shownIn, QDir(first).absolutePath());
  EXPECT_EQ(foldersOnly, GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(Cases, RealFileDialog,
                         ::testing::Values(RealFileDialogCase{"File", false}, RealFileDialogCase{"Folder", true}),
                         [](const auto& info) { return info.param.name; });

// The text is held by the clipboard and not by the object: each check reads it through a new
// temporary instance.
TEST(ClipboardText, WhatIsSetIsReadBackByAnyInstance) {
  Clipboard writer;
  // A letter outside ASCII and a line break, both of which must come back unchanged.
  writer.Text(QStringLiteral("Ä line\nand another"));
  EXPECT_EQ(Clipboard().Text(), "Ä line\nand another");
  writer.Text(QString());
  EXPECT_EQ(Clipboard().Text(), "");
}

// Goes through three states: text, text set to an empty string, and a picture in place of text.
TEST(ClipboardText, IsAvailableOnlyWhenTheClipboardHoldsText) {
  Clipboard writer;
  writer.Text(QStringLiteral("x"));
  EXPECT_TRUE(Clipboard().TextAvailable());
  writer.Text(QString());
  EXPECT_FALSE(Clipboard().TextAvailable());
  QImage picture(4, 4, QImage::Format_ARGB32);
  // A new QImage of a given size has uninitialised pixels, so it is filled before use.
  picture.fill(Qt::red);
  // Set through Qt directly, so the answer must come from the clipboard's present content and not
  // from what the writer last did.
  QGuiApplication::clipboard()->setImage(picture);
  EXPECT_FALSE(Clipboard().TextAvailable());
}

// AddRawData adds to what is there: a second type must not push out the first, and adding a type
// again replaces just that type's data.
TEST(ClipboardRawData, TypesAddedThroughOneClipboardAreAllReadBack) {
  Clipboard writer;
  writer.AddRawData(QByteArray("<b>bold</b>"), QStringLiteral("text/html"));
  // The length is given because the data starts with a zero byte; without it QByteArray would stop
  // there and be empty.
  writer.AddRawData(QByteArray("\x00\x01\xff", 3), QStringLiteral("application/x-kestova"));
  Clipboard reader;
  EXPECT_TRUE(reader.RawDataAvailable(QStringLiteral("text/html")));
  EXPECT_EQ(reader.RawData(QStringLiteral("text/html")), QByteArray("<b>bold</b>"));
  EXPECT_EQ(reader.RawData(QStringLiteral("application/x-kestova")), QByteArray("\x00\x01\xff", 3));
  EXPECT_FALSE(reader.RawDataAvailable(QStringLiteral("image/png")));
  // A type that is absent reads as an empty array, so RawDataAvailable is the way to ask whether
  // it is there.
  EXPECT_EQ(reader.RawData(QStringLiteral("image/png")), QByteArray());

  writer.AddRawData(QByteArray("<i>again</i>"), QStringLiteral("text/html"));
  // The reader was made before this change and still sees it, so it keeps no copy from its
  // construction.
  EXPECT_EQ(reader.RawData(QStringLiteral("text/html")), QByteArray("<i>again</i>"));
  EXPECT_TRUE(reader.RawDataAvailable(QStringLiteral("application/x-kestova")));
}

TEST(ClipboardRawData, AnEmptyTypeIsNeverAvailableAndAddsNothing) {
  Clipboard writer;
  writer.Text(QStringLiteral("kept"));
  // With no type to file it under, the data is dropped, and the text set before must survive the
  // call.
  writer.AddRawData(QByteArray("lost"), QString());
  EXPECT_FALSE(Clipboard().RawDataAvailable(QString()));
  EXPECT_EQ(Clipboard().RawData(QString()), QByteArray());
  EXPECT_EQ(Clipboard().Text(), "kept");
}

}  // namespace
