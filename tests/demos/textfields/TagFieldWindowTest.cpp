// The tag field window opened from its card: the fourteen preset tags in
// complementary colours, the scroll bar handed to the field, the add row,
// and the log that gets every event of the field at its top.

#include "TextFieldDemoTestSupport.h"

#include "controls/listbox/KestovaListbox.h"
#include "controls/tagfield/KestovaTagContainer.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/tagfield/KestovaTagPopup.h"
#include "demos/textfields/wndTagField.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/controls/tagfield/EarlyKeys.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QPointer>

#include <cstdlib>
#include <map>

using namespace textfielddemotest;
using Item = KestovaTagField::Item;

namespace {

const QStringList kChosen{"Zero", "Three", "Six", "Nine", "Ten", "Eleven", "Twelve", "Thirteen"};

// The field's suggestion container, which the field keeps to itself.
struct PopupAccess : KestovaTagField {
  static KestovaTagContainer* ContainerOf(const KestovaTagField& field) {
    constexpr auto get = &PopupAccess::popupContainer;
    return (field.*get)();
  }
  static KestovaTagPopup* PopupOf(const KestovaTagField& field) {
    constexpr auto get = &PopupAccess::popup;
    return (field.*get)();
  }
};

QString selectionRow(const QStringList& chosen) {
  QString row = QStringLiteral("SelectionChanged: ");
  for (const QString& text : chosen) row += text + QLatin1Char(',');
  return row;
}

class TagFieldWindow : public TextFieldDemoTest {
 protected:
  void SetUp() override {
    TextFieldDemoTest::SetUp();
    w = OpenFromCard<wndTagField>(QStringLiteral("TagField"));
    ASSERT_NE(w, nullptr);
    settle(*w);
    field = w->gtfMain();
    log = w->lstEvents();
  }
  QStringList chips() const {
    QStringList texts;
    for (const Item& item : field->SelectedItems()) texts << item->Text();
    return texts;
  }
  Item itemNamed(const QString& text) const {
    for (const Item& item : field->Items)
      if (item->Text() == text) return item;
    ADD_FAILURE() << "no tag " << text.toStdString();
    return nullptr;
  }
  void press(fw::DesktopButton* button) {
    auto* native = button->findChild<QAbstractButton*>();
    ASSERT_NE(native, nullptr);
    testinput::Click(native, QPointF(native->width() / 2.0, native->height() / 2.0));
  }
  // Types the text into the field's search and presses Return where the
  // typing then is: the suggestion pop-up's field once it shows.
  void searchAndReturn(const QString& text) {
    field->SearchField()->Text(text);
    KestovaTagContainer* container = PopupAccess::ContainerOf(*field);
    fw::DesktopTextField* typing =
        container && container->txtSearch()->Text() == text ? container->txtSearch() : field->SearchField();
    Press(typing, Qt::Key_Return, "\r");
  }
  static QPointF middle(const fw::Rect& r) { return {r.Left + r.Width / 2, r.Top + r.Height / 2}; }

  wndTagField* w = nullptr;
  KestovaTagField* field = nullptr;
  fw::DesktopListBox* log = nullptr;
};

TEST_F(TagFieldWindow, OpensWithTheEightChosenPresetsAndAnEmptyLog) {
  EXPECT_EQ(w->Title(), "TagField");
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->Height(), 474);
  EXPECT_EQ(field->Items.size(), 14u);
  EXPECT_EQ(chips(), kChosen);
  EXPECT_TRUE(RowsAsText(*log).isEmpty());
  EXPECT_TRUE(w->checkSelect()->Value());
  EXPECT_TRUE(field->ExactMatchesOnly);
  EXPECT_EQ(field->SearchThreshold(), 1);
}

// The user shrinks the window to 100 x 200 and drags it back: every control
// (those inside the field and the list included) is where it was, none runs
// past the window's edge.
TEST_F(TagFieldWindow, ShrinkingTheWindowAndBackPutsEveryControlWhereItWas) {
  std::vector<std::pair<QPointer<fw::DesktopUIControl>, QRect>> before;
  for (auto* control : testsupport::ChildrenOf<fw::DesktopUIControl>(w)) before.emplace_back(control, control->geometry());
  const QSize start = w->size();
  w->resize(100, 200);
  settle(*w);
  EXPECT_EQ(w->fldAdd()->Width(), 0);
  w->resize(start);
  settle(*w);
  ASSERT_EQ(w->size(), start);
  for (const auto& [control, geometry] : before) {
    ASSERT_FALSE(control.isNull());
    EXPECT_EQ(control->geometry(), geometry) << control->Name().toStdString();
  }
  demotest::ExpectContentFits(w);
}

// Each preset's text is the opaque complement of its background; only
// "Zero" draws its close icon in its text colour.
TEST_F(TagFieldWindow, EachPresetsTextIsTheOpaqueComplementOfItsBackground) {
  for (const Item& item : field->Items) {
    SCOPED_TRACE(item->Text().toStdString());
    const fw::Color back = item->BackColor(), text = item->TextColor();
    EXPECT_EQ(text.Red(), 255 - back.Red());
    EXPECT_EQ(text.Green(), 255 - back.Green());
    EXPECT_EQ(text.Blue(), 255 - back.Blue());
    EXPECT_EQ(text.Alpha(), 0);
    EXPECT_LE(back.Alpha(), 200);
    EXPECT_LE(item->BorderColor().Alpha(), 200);
    EXPECT_EQ(item->HasCloseIconColor(), item->Text() == "Zero");
  }
  EXPECT_EQ(itemNamed("Zero")->CloseIconColor(), itemNamed("Zero")->TextColor());
}

TEST_F(TagFieldWindow, AddAppendsTheTypedTagLogsItAndEmptiesTheField) {
  press(w->btnAdd());  // nothing typed: nothing happens
  EXPECT_TRUE(RowsAsText(*log).isEmpty());
  EXPECT_EQ(field->Items.size(), 14u);

  w->fldAdd()->Text(QStringLiteral("Red"));
  press(w->btnAdd());
  EXPECT_EQ(RowsAsText(*log), QStringList{"Item 'Red' added. Click within the TagField to search."});
  EXPECT_EQ(w->fldAdd()->Text(), "");
  EXPECT_EQ(chips(), kChosen + QStringList{"Red"});

  // Unchecked "Select": known, not shown.
  w->checkSelect()->Value(false);
  w->fldAdd()->Text(QStringLiteral("Blue"));
  press(w->btnAdd());
  EXPECT_EQ(field->Items.back()->Text(), "Blue");
  EXPECT_FALSE(field->Items.back()->Selected());
  EXPECT_EQ(log->CellTextAt(0, 0), "Item 'Blue' added. Click within the TagField to search.");
  EXPECT_EQ(log->RowCount(), 2);
}

TEST_F(TagFieldWindow, ClosingThreeLogsTheRemovalAboveTheNewSelection) {
  Item three = itemNamed("Three");
  ASSERT_TRUE(three && three->boundsClose);
  // The pointer comes onto the tag before its close icon is pressed.
  testinput::Hover(field, middle(*three->boundsClose));
  testinput::Click(field, middle(*three->boundsClose));
  EXPECT_EQ(RowsAsText(*log),
            (QStringList{"TagRemoved(Three)",
                         selectionRow({"Zero", "Six", "Nine", "Ten", "Eleven", "Twelve", "Thirteen"}),
                         "TagMouseEnter(Three)"}));
  EXPECT_FALSE(three->Selected());
  EXPECT_EQ(field->Items.size(), 14u) << "the tag stays known";
}

// The window logs every choice as it happens; that must not move the field's
// one iteration cursor under code that loops over the field.
TEST_F(TagFieldWindow, ALoopChoosingEveryTagVisitsEachOnceAndLogsEachChoice) {
  size_t visits = 0;
  for (const Item& item : *field) {
    item->Selected(true);
    if (++visits > 2 * field->Items.size()) break;  // the loop started over
  }
  EXPECT_EQ(visits, field->Items.size());
  EXPECT_EQ(log->RowCount(), int(field->Items.size()));
  EXPECT_EQ(chips().size(), field->Items.size());
}

TEST_F(TagFieldWindow, PickingTwoLogsSelectionAddedSelectionInListOrder) {
  field->SearchField()->Text(QStringLiteral("Tw"));
  KestovaTagContainer* container = PopupAccess::ContainerOf(*field);
  ASSERT_NE(container, nullptr);
  KestovaListbox* suggestions = container->lstTags();
  ASSERT_EQ(suggestions->ListCount(), 1);
  ASSERT_EQ(suggestions->List(0), "Two");
  suggestions->ListIndex(0);
  const QString row = selectionRow({"Zero", "Two", "Three", "Six", "Nine", "Ten", "Eleven", "Twelve", "Thirteen"});
  EXPECT_EQ(RowsAsText(*log), (QStringList{row, "TagAdded(Two)", row}));
}

// Two keys typed at once into the field as its pop-up first opens: the
// second lands in the field before the pop-up's window takes the keys. The
// field and the pop-up's field hold one text: Return fails on "zz", the
// whole text, and the next key follows on it in both.
TEST_F(TagFieldWindow, KeysTypedAsThePopUpOpensAreOneTextInTheFieldAndThePopUp) {
  w->Show();
  w->activateWindow();
  ASSERT_TRUE(kestova::test::WaitFor([this] { return w->isActiveWindow(); }, 10000));
  ASSERT_TRUE(earlykeys::FocusTheSearch(*field));
  earlykeys::Keys(field->SearchField(), "zz");
  KestovaTagContainer* container = PopupAccess::ContainerOf(*field);
  KestovaTagPopup* popup = PopupAccess::PopupOf(*field);
  ASSERT_TRUE(container && popup && popup->IsShown);
  fw::DesktopTextField* typed = container->txtSearch();
  EXPECT_EQ(field->SearchField()->Text(), "zz");
  EXPECT_EQ(typed->Text(), "zz");
  Advance(200);  // the pop-up slides open
  ASSERT_TRUE(earlykeys::ThePopUpTakesTheKeys(popup, typed));
  realinput::Key(typed, Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_EQ(RowsAsText(*log), QStringList{"SearchFailed(zz)"});
  EXPECT_EQ(field->SearchField()->Text(), "zz");
  earlykeys::Keys(typed, "a");
  EXPECT_EQ(typed->Text(), "zza");
  EXPECT_EQ(field->SearchField()->Text(), "zza");
}

TEST_F(TagFieldWindow, ReturnOnAnUnknownTextFailsAndOnAKnownOneChoosesIt) {
  searchAndReturn(QStringLiteral("xyz"));
  EXPECT_EQ(RowsAsText(*log), QStringList{"SearchFailed(xyz)"});
  EXPECT_EQ(field->Items.size(), 14u);

  // Exact matches ignore case: "one" chooses the known tag "One" (which
  // reports its choice) rather than making a second tag.
  log->RemoveAllRows();
  searchAndReturn(QStringLiteral("one"));
  EXPECT_EQ(RowsAsText(*log),
            (QStringList{"TagAdded(One)", selectionRow({"Zero", "One", "Three", "Six", "Nine", "Ten", "Eleven",
                                                        "Twelve", "Thirteen"})}));
  EXPECT_EQ(field->Items.size(), 14u);
  EXPECT_TRUE(itemNamed("One")->Selected());
}

TEST_F(TagFieldWindow, MovingFromZeroOntoThreeLogsTheExitThenTheEnter) {
  Item zero = itemNamed("Zero"), three = itemNamed("Three");
  ASSERT_TRUE(zero && zero->bounds && three && three->bounds);
  testinput::Hover(field, middle(*zero->bounds));
  EXPECT_EQ(RowsAsText(*log), QStringList{"TagMouseEnter(Zero)"});
  testinput::Hover(field, middle(*three->bounds));
  EXPECT_EQ(RowsAsText(*log), (QStringList{"TagMouseEnter(Three)", "TagMouseExit(Zero)", "TagMouseEnter(Zero)"}));
}

// At opening, drawn at scale factors 1 and 2: each chip shows its
// background (over the field's white) with text in the complement, and the
// scroll bar lies directly under the field.
TEST_F(TagFieldWindow, ScreenshotChipsInComplementaryColoursAndTheScrollBarUnderTheField) {
  fw::DesktopScrollbar* bar = w->scrollHorz();
  EXPECT_EQ(field->Scroller(), bar);
  EXPECT_EQ(bar->Left(), 20);
  EXPECT_EQ(bar->Top(), 123);
  EXPECT_EQ(bar->Width(), 560);
  EXPECT_EQ(bar->Height(), 15);
  EXPECT_EQ(bar->Top(), field->Top() + field->Height());

  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    const QImage image = demotest::RenderWindow(w, scale);
    const double dpr = image.devicePixelRatio();  // the program's own factor times scale
    int checked = 0;
    for (const Item& item : field->SelectedItems()) {
      SCOPED_TRACE(item->Text().toStdString());
      ASSERT_TRUE(item->bounds);
      const fw::Rect r = *item->bounds;
      if (r.Left < 0 || r.Left + r.Width > field->Width()) continue;  // scrolled out of view
      ++checked;
      // The colours expected: the fill over white, and the opaque text.
      const fw::Color back = item->BackColor(), text = item->TextColor();
      const double cover = 1 - back.Alpha() / 255.0;
      auto over = [&](int c) { return int(c * cover + 255 * (1 - cover) + 0.5); };
      const QColor fill(over(back.Red()), over(back.Green()), over(back.Blue()));
      const QColor ink(text.Red(), text.Green(), text.Blue());
      auto near = [](QColor a, QColor b, int tolerance) {
        return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
               std::abs(a.blue() - b.blue()) <= tolerance;
      };
      // The chip's inside, clear of its rounded border and its close icon.
      const int x0 = int((field->Left() + r.Left + 4) * dpr);
      const int x1 = int((field->Left() + r.Left + r.Width - 4) * dpr);
      const int y0 = int((field->Top() + r.Top + 3) * dpr);
      const int y1 = int((field->Top() + r.Top + r.Height - 3) * dpr);
      // Smoothed text lies between the fill and the text colour: count the
      // pixels more than half way along that line and close to it.
      const double dr = ink.red() - fill.red(), dg = ink.green() - fill.green(), db = ink.blue() - fill.blue();
      const double span = dr * dr + dg * dg + db * db;
      int fillPixels = 0, inkPixels = 0, all = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const QColor p = image.pixelColor(x, y);
          ++all;
          if (near(p, fill, 3)) {
            ++fillPixels;
            continue;
          }
          const double pr = p.red() - fill.red(), pg = p.green() - fill.green(), pb = p.blue() - fill.blue();
          const double t = (pr * dr + pg * dg + pb * db) / span;
          const double er = pr - t * dr, eg = pg - t * dg, eb = pb - t * db;
          if (t > 0.5 && er * er + eg * eg + eb * eb < 25 * 25) ++inkPixels;
        }
      EXPECT_GT(fillPixels, all / 3) << "the background";
      // Where the fill and the complement look alike the text cannot be told apart.
      if (!near(fill, ink, 60)) {
        EXPECT_GT(inkPixels, 3) << "the text";
      }
    }
    EXPECT_GE(checked, 5);
  }
}

}  // namespace
