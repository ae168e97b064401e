// The application's font changed under a running program (a "larger text"
// setting) or its palette (the desktop switched to dark): every control
// that keeps a measure or a picture of each of its items (the framework
// list box's row height, the styled list box's inner list, the thumbnail
// list's pictures, the panel selector's tiles, the task list's card
// heights, the tree view's rows, the avatar group's renderings, the font
// picker's rows), and every control that measures on a surface it keeps
// (the tag field, the date-time picker, the HTML label), is drawn after
// the change as a fresh one built after it, and its hit tests find what
// the fresh one's find. The guards: no change at all (the pictures kept,
// nothing drawn again where the control counts it), and a fixed row
// height, which the new font leaves as set. Each case also checks that the
// change shows in the fresh control, so that it proves something.

#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaAvatarGroupItem.h"
#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/tagfield/KestovaTagFieldItem.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"
#include "controls/textdisplay/KestovaHTMLLabel.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"
#include "framework/listbox/DesktopListBox.h"
#include "tests/controls/fontpicker/FontPickerSupport.h"
#include "tests/controls/panelselector/PanelSelectorTestSupport.h"
#include "tests/controls/thumblist/ThumbListTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace {

using kestova::test::ControlTest;

enum class Change { None, Font, Palette };

const char* NameOf(Change c) {
  switch (c) {
    case Change::None: return "NoChange";
    case Change::Font: return "LargerFont";
    case Change::Palette: return "DarkPalette";
  }
  return "?";
}

void settle() {
  for (int i = 0; i < 6; ++i) QCoreApplication::processEvents();
}

// ---- Probes that open the hit tests and the drawing counts ------------------------------

class TreeProbe : public KestovaTreeView {
 public:
  using KestovaTreeView::rowsRendered_;
};

class AvatarsProbe : public KestovaAvatarGroup {
 public:
  using KestovaAvatarGroup::itemFromPoint;
};

class PickerProbe : public KestovaDateTimePicker {
 public:
  using KestovaDateTimePicker::Hit;
  using KestovaDateTimePicker::partAt;
};

class AppearanceFixture;

// One control: placed and filled at a place of the window; what its hit
// test finds at points across it; how many item drawings it made so far
// (-1 where it keeps no count).
struct Subject {
  const char* name;
  std::function<QWidget*(AppearanceFixture& t, int left, int top)> make;
  std::function<std::string(QWidget* control)> hits;
  std::function<int64_t(QWidget* control)> drawings = nullptr;
};

void PrintTo(const Subject& s, std::ostream* os) { *os << s.name; }

// What a hit test finds every 7 points down the control at three columns.
std::string Walk(QWidget* w, const std::function<std::string(double x, double y)>& at) {
  std::string out;
  for (double x : {w->width() * 0.2, w->width() * 0.5, w->width() * 0.8})
    for (double y = 1; y < w->height(); y += 7) out += at(x, y) + ",";
  return out;
}

// The test window, the application's font and palette put back after each
// test, the font picker's fonts and files its own.
class AppearanceFixture : public ControlTest {
 public:
  using ControlTest::Add;
  using ControlTest::Advance;

 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ASSERT_TRUE(appData_.isValid());
    font_ = QApplication::font();
    palette_ = QApplication::palette();
    fonts_ = fw::System::SetFontList(fontpickertest::ExampleFonts());
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, appData_.path());
  }
  void TearDown() override {
    QApplication::setFont(font_);
    QApplication::setPalette(palette_);
    ControlTest::TearDown();
    fw::System::SetFontList(fonts_);
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, QString());
  }
  void Apply(Change change) {
    if (change == Change::Font) {
      // Another face, larger: every measure of the system font moves.
      QFont larger(QStringLiteral("Liberation Serif"));
      larger.setPixelSize(19);
      QApplication::setFont(larger);
    } else if (change == Change::Palette) {
      QPalette dark = palette_;
      dark.setColor(QPalette::Window, QColor(40, 40, 40));
      dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
      dark.setColor(QPalette::Base, QColor(30, 30, 30));
      dark.setColor(QPalette::Text, QColor(220, 220, 220));
      dark.setColor(QPalette::Button, QColor(50, 50, 50));
      dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
      dark.setColor(QPalette::Highlight, QColor(200, 90, 20));
      QApplication::setPalette(dark);
    }
    settle();
  }
  // The control as a paint draws it now, its own timers run first; with no
  // focus anywhere, so that the kept and the fresh one show alike (a caret).
  QImage Shot(QWidget* w) {
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    Advance(50);
    return w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  }

 private:
  QTemporaryDir appData_;
  QFont font_;
  QPalette palette_;
  std::optional<QStringList> fonts_;
};

class AppearanceChange : public AppearanceFixture, public ::testing::WithParamInterface<std::tuple<Subject, Change>> {};

// How many pixels differ (images of another size: all of them).
int64_t Differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return int64_t(std::max(a.width() * a.height(), b.width() * b.height()));
  int64_t n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) ++n;
  return n;
}

TEST_P(AppearanceChange, DrawnAndHitAsAFreshOneBuiltAfterIt) {
  const auto& [subject, change] = GetParam();
  QWidget* kept = subject.make(*this, 10, 10);
  Open();
  settle();
  const QImage before = Shot(kept);
  const std::string hitsBefore = subject.hits(kept);
  const int64_t drawnBefore = subject.drawings ? subject.drawings(kept) : -1;

  Apply(change);
  QWidget* fresh = subject.make(*this, 400, 10);
  fresh->show();
  settle();
  const QImage wanted = Shot(fresh);
  const QImage after = Shot(kept);

  EXPECT_EQ(Differing(after, wanted), 0) << "drawn with what the cache kept, " << after.width() << " x "
                                         << after.height() << " against " << wanted.width() << " x "
                                         << wanted.height();
  EXPECT_EQ(subject.hits(kept), subject.hits(fresh));
  if (change == Change::None) {
    EXPECT_EQ(Differing(after, before), 0);
    EXPECT_EQ(subject.hits(kept), hitsBefore);
    if (drawnBefore >= 0) {
      EXPECT_EQ(subject.drawings(kept), drawnBefore) << "items drawn again with nothing changed";
    }
  } else {
    EXPECT_GT(Differing(wanted, before), 0) << "the change shows nowhere in a fresh control";
  }
}

// ---- The subjects -------------------------------------------------------------------------

const char* const kRows[] = {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf",
                             "Hotel", "India", "Juliett", "Kilo", "Lima", "Mike", "November"};

std::string ListRows(const fw::DesktopListBox& l, double x, double y) {
  return std::to_string(l.RowFromXY(x, y));
}

QWidget* FrameworkList(AppearanceFixture& t, int left, int top, int fixedRowHeight) {
  auto* l = t.Add<fw::DesktopListBox>(left, top, 300, 260);
  l->HasHeader(true);
  if (fixedRowHeight > 0) l->DefaultRowHeight(fixedRowHeight);
  for (const char* r : kRows) l->AddRow(QString::fromLatin1(r));
  return l;
}

std::string FrameworkListHits(QWidget* w) {
  auto* l = static_cast<fw::DesktopListBox*>(w);
  return "rows " + std::to_string(l->RowHeight()) + ": " + Walk(w, [l](double x, double y) { return ListRows(*l, x, y); });
}

const Subject kSubjects[] = {
    {"FrameworkListBox", [](AppearanceFixture& t, int left, int top) { return FrameworkList(t, left, top, 0); },
     FrameworkListHits},
    {"FrameworkListBoxFixedRowHeight",
     [](AppearanceFixture& t, int left, int top) { return FrameworkList(t, left, top, 22); }, FrameworkListHits},
    {"StyledListBox",
     [](AppearanceFixture& t, int left, int top) -> QWidget* {
       auto* l = t.Add<KestovaListbox>(left, top, 300, 260);
       for (const char* r : kRows) l->AddRow(QString::fromLatin1(r));
       return l;
     },
     [](QWidget* w) {
       fw::DesktopListBox* body = static_cast<KestovaListbox*>(w)->lbBody();
       const QPoint at = body->mapTo(w, QPoint(0, 0));
       return "rows " + std::to_string(body->RowHeight()) + ": " + Walk(w, [&](double x, double y) {
                return ListRows(*body, x - at.x(), y - at.y());
              });
     }},
    {"ThumbnailList",
     [](AppearanceFixture& t, int left, int top) -> QWidget* {
       auto* l = t.Add<thumbtest::ListProbe>(left, top, 300, 260);
       l->ItemSize(48);
       for (int i = 0; i < 9; ++i) l->Add(thumbtest::Thumb(QStringLiteral("Picture %1").arg(i)));
       l->SelectedItem(l->ItemAt(1));
       return l;
     },
     [](QWidget* w) {
       auto* l = static_cast<thumbtest::ListProbe*>(w);
       return Walk(w, [l](double x, double y) {
         const auto item = l->itemFromPoint(fw::Point(x, y));
         return item ? item->Text().toStdString() : std::string("-");
       });
     }},
    {"PanelSelector",
     [](AppearanceFixture& t, int left, int top) -> QWidget* {
       auto* s = t.Add<panelselectortest::Probe>(left, top, 360, 200);
       for (int i = 0; i < 3; ++i)
         s->Add(fw::New<KestovaPanelSelectorItem>(QStringLiteral("Tile %1").arg(i),
                                                  QStringLiteral("The tile's description, long enough to wrap "
                                                                 "over more than one line of its column")));
       return s;
     },
     [](QWidget* w) {
       auto* s = static_cast<panelselectortest::Probe*>(w);
       return Walk(w, [s](double x, double y) {
         const auto item = s->itemFromPoint(fw::Point(x, y));
         return item ? item->Title().toStdString() : std::string("-");
       });
     }},
    {"TaskList",
     [](AppearanceFixture& t, int left, int top) -> QWidget* {
       auto* l = t.Add<KestovaTaskList>(left, top, 300, 500);
       l->TitlebarTextFont(QStringLiteral("System"));
       for (int i = 0; i < 4; ++i) {
         auto card = fw::New<KestovaTaskListItem>(
             QStringLiteral("Card %1").arg(i),
             QStringLiteral("What the card says, in words enough to wrap over several of its lines"), true, true);
         card->TitleTextFont(QStringLiteral("System"));
         card->ContentTextFont(QStringLiteral("System"));
         card->HasValue(true);
         l->AddItem(card);
       }
       return l;
     },
     [](QWidget* w) {
       auto* l = static_cast<KestovaTaskList*>(w);
       return Walk(w, [l](double x, double y) {
         const KestovaTaskList::Hit hit = l->partAt(x, y);
         return std::to_string(int(hit.part)) + (hit.item ? hit.item->Title().toStdString() : std::string());
       });
     }},
    {"TreeView",
     [](AppearanceFixture& t, int left, int top) -> QWidget* {
       auto* tree = t.Add<TreeProbe>(left, top, 300, 260);
       tree->ColumnCount(1);
       tree->LockUpdate(true);
       for (const char* r : kRows)
         tree->AddNode(fw::New<KestovaTreeViewNode>(QString::fromLatin1(r), true, nullptr, fw::Variant(), false, false,
                                                    false, 0, false, false, false));
       tree->LockUpdate(false);
       return tree;
     },
     [](QWidget* w) {
       auto* tree = static_cast<TreeProbe*>(w);
       return Walk(w, [tree](double x, double y) {
         const KestovaTreeView::NodeRef n = tree->GetNodeFromXY(int64_t(x), int64_t(y));
         return n ? n->Text().toStdString() : std::string("-");
       });
     },
     [](QWidget* w) { return static_cast<TreeProbe*>(w)->rowsRendered_; }},
    {"AvatarGroup",
     [](AppearanceFixture& t, int left, int top) -> QWidget* {
       auto* g = t.Add<AvatarsProbe>(left, top, 300, 60);
       for (const char* name : {"Ada Lovelace", "Bo Diddley", "Cy Twombly", "Di Fong"})
         g->Add(fw::New<KestovaAvatarGroupItem>(QString::fromLatin1(name)));
       return g;
     },
     [](QWidget* w) {
       auto* g = static_cast<AvatarsProbe*>(w);
       return Walk(w, [g](double x, double y) {
         const auto item = g->itemFromPoint(x, y);
         return item ? item->Name().toStdString() : std::string("-");
       });
     }},
    // The tags' places, as the paint writes them on the tags.
    {"TagField",
     [](AppearanceFixture& t, int left, int top) -> QWidget* {
       auto* f = t.Add<KestovaTagField>(left, top, 300, 120);
       for (const char* tag : {"alpha", "bravo charlie", "delta", "echo foxtrot golf", "hotel"})
         f->Add(fw::New<KestovaTagFieldItem>(QString::fromLatin1(tag), true), true);
       return f;
     },
     [](QWidget* w) {
       auto* f = static_cast<KestovaTagField*>(w);
       std::string out;
       for (int i = 0; f->ItemAt(i); ++i)
         if (const auto& b = f->ItemAt(i)->bounds)
           out += std::to_string(int(b->Left)) + " " + std::to_string(int(b->Top)) + " " +
                  std::to_string(int(b->Width)) + " " + std::to_string(int(b->Height)) + ",";
       return out;
     }},
    {"DateTimePicker",
     [](AppearanceFixture& t, int left, int top) -> QWidget* { return t.Add<PickerProbe>(left, top, 280, 260); },
     [](QWidget* w) {
       auto* p = static_cast<PickerProbe*>(w);
       return Walk(w, [p](double x, double y) {
         const PickerProbe::Hit hit = p->partAt(x, y);
         return std::to_string(int(hit.part)) + hit.day.toString(Qt::ISODate).toStdString() + std::to_string(hit.value);
       });
     }},
    {"HTMLLabel",
     [](AppearanceFixture& t, int left, int top) -> QWidget* {
       auto* l = t.Add<KestovaHTMLLabel>(left, top, 300, 120);
       l->Text(QStringLiteral("Some <b>bold</b> and <i>slanted</i> words, enough of them to wrap over the "
                              "width of the label at least once"));
       return l;
     },
     [](QWidget*) { return std::string(); }},
    // The rows draw in the system's text colour; the hit tests walk rows
    // of a fixed height.
    {"FontPicker",
     [](AppearanceFixture& t, int left, int top) -> QWidget* { return t.Add<fontpickertest::Probe>(left, top, 281, 360); },
     [](QWidget*) { return std::string(); },
     [](QWidget* w) { return static_cast<fontpickertest::Probe*>(w)->RowRenders(); }},
};

// A click after the larger font, through the window: the framework list
// box and the styled one's inner list select the row a fresh one selects
// for the same click, drawn under the pointer.
class ClickAfterTheChange : public AppearanceFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ClickAfterTheChange, SelectsTheRowAFreshListSelects) {
  const bool styled = GetParam();
  const auto make = [&](int left) -> fw::DesktopListBox* {
    if (!styled) return static_cast<fw::DesktopListBox*>(FrameworkList(*this, left, 10, 0));
    auto* l = Add<KestovaListbox>(left, 10, 300, 260);
    for (const char* r : kRows) l->AddRow(QString::fromLatin1(r));
    return l->lbBody();
  };
  fw::DesktopListBox* kept = make(10);
  Open();
  settle();
  Shot(kept);  // measured and drawn in the font of the start
  Apply(Change::Font);
  fw::DesktopListBox* fresh = make(400);
  fresh->window()->show();
  settle();
  Shot(kept);
  Shot(fresh);
  for (fw::DesktopListBox* l : {kept, fresh}) {
    realinput::Click(l, QPointF(40, 135));
    settle();
  }
  EXPECT_GE(fresh->SelectedRowIndex(), 0);
  EXPECT_EQ(kept->SelectedRowIndex(), fresh->SelectedRowIndex());
}

INSTANTIATE_TEST_SUITE_P(ListBoxes, ClickAfterTheChange, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Styled" : "Framework");
                         });

INSTANTIATE_TEST_SUITE_P(
    Controls, AppearanceChange,
    ::testing::Combine(::testing::ValuesIn(kSubjects),
                       ::testing::Values(Change::Font, Change::Palette, Change::None)),
    [](const ::testing::TestParamInfo<std::tuple<Subject, Change>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + NameOf(std::get<1>(info.param));
    });

}  // namespace
