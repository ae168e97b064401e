// The drop zone window opened from its card: its design, the links of the
// opening message, the states that choices, cancels, drops and clears lead
// to (list rows and message), a file name that holds mark-up, and widening.

#include "DropTargetDemoTestSupport.h"
#include "DropzoneLinks.h"

#include "controls/dropzone/KestovaDropzone.h"
#include "demos/droptargets/wndDropzone.h"
#include "framework/listbox/DesktopListBox.h"
#include "tests/support/Drops.h"
#include "tests/support/Input.h"

#include <QRegularExpression>

#include <ostream>

using namespace droptargettest;
using dropzonetest::LinkPoints;

namespace {

const QString kClear = QStringLiteral("\n<link>Clear</link>");

int LinkTags(const QString& caption) {
  return int(caption.count(QRegularExpression(QStringLiteral("<link>"),
                                              QRegularExpression::CaseInsensitiveOption)));
}

class DropzoneWindow : public DropTargetDemoTest {
 protected:
  void SetUp() override {
    DropTargetDemoTest::SetUp();
    w = OpenFromCard<wndDropzone>(QStringLiteral("Dropzone"));
    ASSERT_NE(w, nullptr);
    settle();
    zone = w->KestovaDropzone1();
    list = w->lstFiles();
  }
  // Clicks a link of the message as the user does: the pointer moves onto
  // it, presses and releases.
  void ClickLink(QPointF at) {
    testinput::Hover(zone, at);
    testinput::Click(zone, at);
    settle();
  }
  void ClickOnlyLink() {
    const std::vector<QPointF> links = LinkPoints(zone);
    ASSERT_EQ(links.size(), 1u) << zone->Caption().toStdString();
    ClickLink(links[0]);
  }
  void DropFiles(const QStringList& names) {
    QStringList paths;
    for (const QString& n : names) paths << MakeFile(n)->NativePath();
    auto data = testdrop::Files(paths);
    EXPECT_TRUE(testdrop::Drop(zone, *data));
    settle();
  }
  wndDropzone* w = nullptr;
  KestovaDropzone* zone = nullptr;
  fw::DesktopListBox* list = nullptr;
};

TEST_F(DropzoneWindow, DesignBelowTheHeader) {
  EXPECT_EQ(w->Title(), "Dropzone");
  EXPECT_EQ(w->Width(), 694);
  EXPECT_EQ(w->Height(), 474);
  EXPECT_EQ(w->MinimumWidth(), 250);
  EXPECT_EQ(w->MinimumHeight(), 250);
  EXPECT_TRUE(w->Resizeable());
  EXPECT_FALSE(w->HasBackgroundColor());
  EXPECT_EQ(zone->Left(), 20);
  EXPECT_EQ(zone->Top(), 94);
  EXPECT_EQ(zone->Width(), 438);
  EXPECT_EQ(zone->Height(), 360);
  EXPECT_EQ(zone->TextSize(), 22);
  EXPECT_FALSE(zone->CustomColors());
  EXPECT_EQ(zone->Caption(),
            "Click <link>Here</link> to select a file, or drop a file directly on the icon above.\n"
            "Or click <link>here</link>!");
  EXPECT_EQ(zone->LastFileIndex(), -1);
  EXPECT_EQ(list->Left(), 470);
  EXPECT_EQ(list->Top(), 94);
  EXPECT_EQ(list->Width(), 204);
  EXPECT_EQ(list->Height(), 360);
  EXPECT_EQ(demotest::RowsAsText(*list), QStringList{"Selected Files"});
}

TEST_F(DropzoneWindow, BothOpeningLinksOpenTheSameDialog) {
  const std::vector<QPointF> links = LinkPoints(zone);
  ASSERT_EQ(links.size(), 2u) << "the links \"Here\" and \"here\" stand on separate lines";
  answers = {nullptr, nullptr};
  ClickLink(links[0]);
  ClickLink(links[1]);
  ASSERT_EQ(filters.size(), 2u);
  EXPECT_EQ(filters[0], QString()) << "no filter: every file type";
  EXPECT_EQ(filters[1], QString());
  // Cancelled both times: nothing changed.
  EXPECT_EQ(zone->Caption(), wndDropzone::OpeningCaption());
  EXPECT_EQ(demotest::RowsAsText(*list), QStringList{"Selected Files"});
  EXPECT_EQ(zone->LastFileIndex(), -1);
}

// A sequence of user actions and the state it ends in.
struct StateCase {
  const char* name;
  // "choose:a" (the dialog answers the file a), "cancel", "drop:a,b" (one
  // drop of both), "link" (a click on the message's only link).
  std::vector<const char*> steps;
  QStringList rows;
  QString caption;  // with the "Clear" link below it unless the opening one
  int lastFileIndex;
};
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class DropzoneStates : public DropzoneWindow, public ::testing::WithParamInterface<StateCase> {};

TEST_P(DropzoneStates, ListAndMessageFollowTheFilesHeld) {
  const StateCase& c = GetParam();
  for (const char* step : c.steps) {
    const QString s = QString::fromUtf8(step);
    if (s.startsWith("choose:")) {
      answers = {MakeFile(s.mid(7))};
      const std::vector<QPointF> links = LinkPoints(zone);
      ASSERT_FALSE(links.empty());
      ClickLink(links.front());
      EXPECT_TRUE(answers.empty()) << "the dialog was not shown";
    } else if (s == "cancel") {
      answers = {nullptr};
      ClickLink(LinkPoints(zone).back());
      EXPECT_TRUE(answers.empty()) << "the dialog was not shown";
    } else if (s.startsWith("drop:")) {
      DropFiles(s.mid(5).split(','));
    } else if (s == "link") {
      ClickOnlyLink();
    }
  }
  EXPECT_EQ(demotest::RowsAsText(*list), c.rows);
  EXPECT_EQ(zone->Caption(), c.caption);
  EXPECT_EQ(zone->LastFileIndex(), c.lastFileIndex);
  EXPECT_EQ(int(LinkPoints(zone).size()), c.lastFileIndex < 0 ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DropzoneStates,
    ::testing::Values(
        StateCase{"DialogChoice", {"choose:a.txt"}, {"Selected Files", "a.txt"}, "Selected: a.txt" + kClear, 0},
        StateCase{"Cancel", {"cancel"}, {"Selected Files"}, wndDropzone::OpeningCaption(), -1},
        // As designed: the single file shows only in the message.
        StateCase{"OneDropOnEmpty", {"drop:a.txt"}, {}, "Selected: a.txt" + kClear, 0},
        StateCase{"TwoAtOnce", {"drop:a.txt,b.xyz"}, {"a.txt", "b.xyz"}, "Selected: 2 files." + kClear, 1},
        StateCase{"DropAfterChoice", {"choose:a.txt", "drop:b.png"}, {"a.txt", "b.png"},
                  "Selected: 2 files." + kClear, 1},
        StateCase{"SameFileTwice", {"drop:a.txt", "drop:a.txt"}, {"a.txt", "a.txt"},
                  "Selected: 2 files." + kClear, 1},
        StateCase{"ThreeThenClear", {"drop:a.txt,b,c.pdf", "link"}, {}, wndDropzone::OpeningCaption(), -1},
        StateCase{"ChoiceThenClear", {"choose:a.txt", "link"}, {}, wndDropzone::OpeningCaption(), -1},
        StateCase{"ChoiceAfterClear", {"drop:a.txt", "link", "choose:b.txt"}, {"b.txt"},
                  "Selected: b.txt" + kClear, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A name is outside input: its mark-up and line breaks stay out of the
// message's mark-up, whichever way the file came in.
TEST_F(DropzoneWindow, AFileNameAddsNoLinkAndNoLine) {
  EXPECT_EQ(wndDropzone::SafeCaptionName(QStringLiteral("a<link>b</link>\n")),
            QString::fromUtf8("a\u2039link>b\u2039/link> "));
  EXPECT_EQ(wndDropzone::SafeCaptionName(QStringLiteral("x\r\ny\u2028z")), QStringLiteral("x  y z"));

  // A slash cannot stand in a file's name here: the same mark-up without it.
  const QString name = QStringLiteral("a<link>b<LINK>c\n.txt");
  answers = {MakeFile(name)};
  ClickLink(LinkPoints(zone).front());
  EXPECT_EQ(demotest::RowsAsText(*list), (QStringList{"Selected Files", name})) << "the list shows the true name";
  EXPECT_EQ(LinkTags(zone->Caption()), 1);
  EXPECT_EQ(zone->Caption().count('\n'), 1);
  EXPECT_EQ(LinkPoints(zone).size(), 1u) << "only \"Clear\" is drawn as a link";

  ClickOnlyLink();
  DropFiles({name});
  EXPECT_EQ(LinkTags(zone->Caption()), 1);
  EXPECT_EQ(zone->Caption().count('\n'), 1);
  EXPECT_EQ(LinkPoints(zone).size(), 1u);
}

TEST_F(DropzoneWindow, WideningWidensTheZoneOnly) {
  w->Width(894);
  w->Height(574);
  settle();
  EXPECT_EQ(zone->Width(), 638);
  EXPECT_EQ(zone->Height(), 460);
  EXPECT_EQ(list->Width(), 204);
  EXPECT_EQ(list->Left(), 894 - 20 - 204);
  EXPECT_EQ(list->Height(), 460);
}

}  // namespace
