// The HTML label window opened from its card: the label showing the text
// area's mark-up from the start and at every change, the two alignment
// menus, and a link press shown in a message box.

#include "NoteDemoTestSupport.h"

#include "app/home/HomeLinks.h"
#include "controls/textdisplay/KestovaHTMLLabel.h"
#include "demos/notes/wndHTMLLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/MessageBox.h"
#include "tests/support/Input.h"

#include <QAbstractScrollArea>
#include <QTextEdit>

using namespace notedemotest;
using HAlign = KestovaHTMLLabel::TextAlignments;
using VAlign = KestovaHTMLLabel::VerticalAlignments;

namespace {

// Fixture that opens the label window from its card and borrows w and label from it. Message boxes
// are diverted into messages before the window exists, so a link press can be checked without a
// dialog running.
class HTMLLabelWindow : public NoteDemoTest {
 protected:
  void SetUp() override {
    NoteDemoTest::SetUp();
    // The call returns the handler it replaces, which TearDown puts back. The lambda captures
    // this, so it must not stay installed once the fixture is gone.
    previous_ = fw::SetMessageBoxHandler([this](const QString& m) { messages.push_back(m); });
    w = OpenFromCard<wndHTMLLabel>(QStringLiteral("HTMLLabel"));
    ASSERT_NE(w, nullptr);
    label = w->KestovaHTMLLabel1();
  }
  void TearDown() override {
    fw::SetMessageBoxHandler(std::move(previous_));
    NoteDemoTest::TearDown();
  }
  // Finds a link by its exact address, or returns null when the label has none. The tests look the
  // link up again after each text or alignment change instead of keeping the pointer.
  const KestovaHTMLLabel::LinkRecord* linkTo(const QString& url) const {
    for (const auto& link : label->Links())
      if (link.URL == url) return &link;
    return nullptr;
  }
  // Types text at the start of the text area, one key per character.
  void typeAtStart(const std::vector<std::pair<int, QString>>& keys) {
    // An empty selection at 0 puts the keys in front of the existing text, so a second call types
    // ahead of what the first one typed.
    w->TextArea1()->SelectionStart(0);
    w->TextArea1()->SelectionLength(0);
    QWidget* editor = w->TextArea1()->findChild<QAbstractScrollArea*>();
    ASSERT_NE(editor, nullptr);
    for (const auto& [key, text] : keys) testinput::Key(editor, key, text);
  }

  wndHTMLLabel* w = nullptr;
  KestovaHTMLLabel* label = nullptr;
  std::vector<QString> messages;

 private:
  fw::MessageBoxHandler previous_;
};

TEST_F(HTMLLabelWindow, OpensShowingTheTextAreasMarkup) {
  EXPECT_EQ(w->Title(), "HTMLLabel");
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->Height(), 430);
  EXPECT_FALSE(w->HasMaximizeButton());
  EXPECT_EQ(label->Text(), w->TextArea1()->Text());
  EXPECT_FALSE(label->Text().contains("and stuff"));
  EXPECT_FALSE(label->Text().contains("long line."));
  EXPECT_EQ(label->TextAlign(), HAlign::Center);
  EXPECT_EQ(label->TextAlignVertical(), VAlign::Middle);
  EXPECT_EQ(label->LineSpacing(), 1.0);
  EXPECT_EQ(w->pmAlign()->SelectedRowText(), "Center");
  EXPECT_EQ(w->pmAlign1()->SelectedRowText(), "Middle");
  // The web link names the main window's site setting.
  EXPECT_NE(linkTo(HomeLinks::SiteAddress()), nullptr);
  EXPECT_NE(linkTo("doCoolAppMethod()"), nullptr);
  EXPECT_EQ(label->Links().size(), 2u);
}

TEST_F(HTMLLabelWindow, EachMenuRowSetsItsAlignmentAndDefaultPlacesAsLeft) {
  const QStringList rows = {"Default", "Left", "Center", "Right"};
  std::vector<double> starts;
  // The row index doubles as the enum value, so the menu's row order must match TextAlignments,
  // and VerticalAlignments in the second loop.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w->pmAlign()->RowTextAt(i), rows[i]);
    w->pmAlign()->SelectedRowIndex(i);
    EXPECT_EQ(label->TextAlign(), HAlign(i));
    starts.push_back(linkTo("doCoolAppMethod()")->X1);
  }
  // Positions are compared with each other, not with fixed pixels, so the check does not depend on
  // font metrics.
  EXPECT_EQ(starts[0], starts[1]);
  EXPECT_LT(starts[1], starts[2]);
  EXPECT_LT(starts[2], starts[3]);
  std::vector<double> tops;
  for (int i = 0; i < 3; ++i) {
    w->pmAlign1()->SelectedRowIndex(i);
    EXPECT_EQ(label->TextAlignVertical(), VAlign(i));
    tops.push_back(linkTo("doCoolAppMethod()")->Y1);
  }
  EXPECT_LT(tops[0], tops[1]);
  EXPECT_LT(tops[1], tops[2]);
}

TEST_F(HTMLLabelWindow, APressOnALinkShowsItsAddressAndOutsideNothing) {
  const auto* here = linkTo("doCoolAppMethod()");
  ASSERT_NE(here, nullptr);
  // The middle of the link's rectangle, taken from its recorded corners.
  testinput::Press(label, {(here->X1 + here->X2) / 2, (here->Y1 + here->Y2) / 2});
  EXPECT_EQ(messages, std::vector<QString>{"Link for URL \"doCoolAppMethod()\" clicked."});
  testinput::Press(label, {2, 2});
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(HTMLLabelWindow, TypedBreakTagsAddARowAndEnterDoesNot) {
  // The row is copied as a number before typing, because the link is looked up afresh afterwards.
  const int64_t row = linkTo("doCoolAppMethod()")->Row;
  typeAtStart({{Qt::Key_Return, "\r"}});
  EXPECT_EQ(label->Text(), w->TextArea1()->Text());
  EXPECT_TRUE(label->Text().startsWith("\n")) << label->Text().left(20).toStdString();
  EXPECT_EQ(linkTo("doCoolAppMethod()")->Row, row);
  // The line break typed before is plain white space in the mark-up and left the row alone; the
  // tag moves the link down by exactly one.
  typeAtStart({{Qt::Key_Less, "<"}, {Qt::Key_B, "b"}, {Qt::Key_R, "r"}, {Qt::Key_Space, " "},
               {Qt::Key_Slash, "/"}, {Qt::Key_Greater, ">"}});
  EXPECT_TRUE(label->Text().startsWith("<br />"));
  EXPECT_EQ(label->Text(), w->TextArea1()->Text());
  EXPECT_EQ(linkTo("doCoolAppMethod()")->Row, row + 1);
}

}  // namespace
