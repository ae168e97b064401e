// The kanban window without its page: the frame and layout, the sample board
// the board's opening builds (three seeds of the shared generator), and what
// the page's messages, the button and the theme box do to the board and the
// log.

#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "tests/demos/webboards/KanbanWindowSupport.h"

using kanbanwindowtest::KanbanWindow;
using Indicators = KestovaKanban::Indicators;

namespace {

// Packs left, top, width and height into one string such as "0,74 1042x441", so a single
// comparison covers the whole placement and a failure prints all four numbers.
QString geometry(fw::DesktopUIControl* c) {
  return QStringLiteral("%1,%2 %3x%4").arg(c->Left()).arg(c->Top()).arg(c->Width()).arg(c->Height());
}

// Checks the placement at the design size and again with the window 200 wider and 200 taller. The
// second half reveals which edges each control is tied to.
TEST_F(KanbanWindow, FrameControlsAndLocks) {
  EXPECT_EQ(w->Title(), QStringLiteral("Kanban"));
  EXPECT_EQ(w->Width(), 1042);
  EXPECT_EQ(w->Height(), 708);
  auto* add = demotest::ControlOf<fw::DesktopButton>(w, QStringLiteral("btnAddCol"));
  auto* theme = demotest::ControlOf<fw::DesktopCheckBox>(w, QStringLiteral("checkTheme"));
  // The numbers hang together: the board ends at 74 + 441 = 515, the list starts 12 below and ends
  // at 656, and the button starts another 12 below and ends at 688, 20 above the window's bottom
  // of 708.
  EXPECT_EQ(geometry(board), QStringLiteral("0,74 1042x441"));
  EXPECT_EQ(geometry(log), QStringLiteral("0,527 1042x129"));
  EXPECT_EQ(geometry(add), QStringLiteral("20,668 145x20"));
  EXPECT_EQ(geometry(theme), QStringLiteral("874,668 148x20"));
  EXPECT_EQ(add->Caption(), QStringLiteral("Add Column"));
  EXPECT_EQ(theme->Caption(), QStringLiteral("CustomTheme"));
  EXPECT_FALSE(theme->Value());
  EXPECT_EQ(log->HeaderAt(0), QStringLiteral("Event"));
  EXPECT_EQ(log->HeaderAt(1), QStringLiteral("Info"));
  EXPECT_EQ(log->RowCount(), 0);
  // Tab order differs from the order on screen: the list, which stands above the button, comes
  // after it, and the check box is last.
  EXPECT_EQ(board->TabIndex(), 0);
  EXPECT_EQ(add->TabIndex(), 1);
  EXPECT_EQ(log->TabIndex(), 2);
  EXPECT_EQ(theme->TabIndex(), 3);
  EXPECT_EQ(board->CustomTheme(), QString());
  // Nothing dropped outside is removed and no column can be dragged, so the
  // sample board never reports a removal or a column move.
  EXPECT_EQ(board->DropBehavior(), KestovaKanban::DropBehaviors::Revert);
  EXPECT_EQ(board->ColumnDropBehavior(), KestovaKanban::DropBehaviors::Revert);
  EXPECT_EQ(board->DragBehavior(), KestovaKanban::DragBehaviors::Anywhere);
  EXPECT_FALSE(board->ShowDragHandles());
  // Joined into one string, the five widths are compared in one go, from extra small to extra
  // large; a swapped pair would show at once.
  EXPECT_EQ(QStringLiteral("%1 %2 %3 %4 %5")
                .arg(board->ColumnsWidthExtraSmall())
                .arg(board->ColumnsWidthSmall())
                .arg(board->ColumnsWidthMedium())
                .arg(board->ColumnsWidthLarge())
                .arg(board->ColumnsWidthExtraLarge()),
            QStringLiteral("100 50 50 33 20"));

  // Taller and wider: the board stretches, the list and the button follow
  // the bottom, the check box keeps its top-left place (the list comes over it).
  w->Width(1242);
  w->Height(908);
  // Both extra amounts of 200 go into the board: 1042 + 200 = 1242 wide and 441 + 200 = 641 high.
  // The list takes the extra width but keeps its height of 129 and moves from 527 to 727.
  EXPECT_EQ(geometry(board), QStringLiteral("0,74 1242x641"));
  EXPECT_EQ(geometry(log), QStringLiteral("0,727 1242x129"));
  EXPECT_EQ(geometry(add), QStringLiteral("20,868 145x20"));
  // Unchanged in both directions. The board now reaches from 74 to 715, so a top of 668 falls
  // within the board's area.
  EXPECT_EQ(geometry(theme), QStringLiteral("874,668 148x20"));
}

// Runs the board checks once for each seed, with the test parameter as the seed.
class KanbanSampleBoard : public KanbanWindow, public ::testing::WithParamInterface<uint64_t> {
 protected:
  // The base fixture asks for the seed in SetUp, not in its constructor, so this override is
  // already in force when the generator is seeded ahead of the card's press.
  uint64_t Seed() const override { return GetParam(); }
};

// Only the number of cards in a column may depend on the seed. Titles, locks, menus and indicators
// are fixed by position, so they are compared exactly, while the count is held to a range.
TEST_P(KanbanSampleBoard, SixColumnsOfTwoToSixCards) {
  // The index counts from zero, so 5 means six columns. The test stops here on any other number,
  // because the loop below reads columns 0 to 5.
  ASSERT_EQ(board->LastColumnIndex(), 5);
  for (int c = 1; c <= 6; ++c) {
    SCOPED_TRACE(c);
    // The loop counts from one to match the titles: "Column 1" is at index 0.
    const auto column = Column(c - 1);
    EXPECT_EQ(column->Title(), QStringLiteral("Column %1").arg(c));
    EXPECT_EQ(column->Subtitle(), QStringLiteral("A column"));
    EXPECT_EQ(column->ButtonCaption(), QStringLiteral("Add Card"));
    EXPECT_TRUE(column->HasButton());
    EXPECT_TRUE(column->HasMenuButton());
    EXPECT_FALSE(column->CanDrag());
    // The first column stands out: its title and subtitle can be edited and its border size is 3,
    // where the other five have -1.
    EXPECT_EQ(column->CanEditTitle(), c == 1);
    EXPECT_EQ(column->CanEditSubtitle(), c == 1);
    EXPECT_EQ(column->BorderSize(), c == 1 ? 3 : -1);
    // This test never calls Record, so the flag is already set without the fixture marking the
    // page as ready.
    EXPECT_TRUE(column->isSent);

    // Each menu entry becomes caption|header|separator|enabled, with the flags as 1 or 0. A header
    // thus reads "Menu Header|1|0|1", and the separator, which has no caption, "|0|1|1".
    QStringList menu;
    for (const auto& entry : column->MenuItems)
      menu << QStringLiteral("%1|%2|%3|%4")
                  .arg(entry->Caption())
                  .arg(entry->IsHeader)
                  .arg(entry->IsSeparator)
                  .arg(entry->Enabled());
    // The order matters beyond this test: the menu message in MessagesWriteTheirRowsAtTheTop takes
    // the entry at index 2, which is "Menu Item 1" after the header and the separator.
    EXPECT_EQ(menu, (QStringList{"Menu Header|1|0|1", "|0|1|1", "Menu Item 1|0|0|1", "Menu Item 2|0|0|1",
                                 "Menu Item 3 (Disabled)|0|0|0", "Menu Item 4|0|0|1", "Menu Item 5|0|0|1"}));

    const int64_t cards = int64_t(column->Items.size());
    // The lower bound of 2 guarantees each column a static first card and at least one ordinary
    // card. Other tests take Items[1] without checking the size and depend on it.
    ASSERT_GE(cards, 2);
    ASSERT_LE(cards, 6);
    for (int64_t k = 1; k <= cards; ++k) {
      const auto card = column->Items[size_t(k - 1)];
      EXPECT_EQ(card->Title(), QStringLiteral("Column %1 Item %2").arg(c).arg(k));
      EXPECT_EQ(card->CanDrag(), k != 1);
      // The ordinary cards are alike in all columns, so they are finished here; the checks after
      // this block are for the first card.
      if (k > 1) {
        EXPECT_EQ(card->Content(), QStringLiteral("Item <strong>content</strong>"));
        EXPECT_TRUE(card->HasButton());
        EXPECT_TRUE(card->ButtonOutline());
        EXPECT_EQ(card->Indicator(), Indicators::None);
        EXPECT_TRUE(card->ListItems.empty());
        continue;
      }
      EXPECT_EQ(card->Content(),
                QStringLiteral("This item is <strong>static</strong>. It cannot be dragged between columns."));
      EXPECT_TRUE(card->CanEditTitle());
      EXPECT_TRUE(card->CanEditContent());
      EXPECT_FALSE(card->ButtonOutline());
      // Leaving the column is allowed even for the static card. What holds it in place is CanDrag,
      // checked above as false for the first card.
      EXPECT_TRUE(card->CanLeaveColumn());
      EXPECT_EQ(card->ButtonCaption(), QStringLiteral("View"));
      EXPECT_EQ(card->IndicatorTitle(), Indicators::Light);
      EXPECT_EQ(card->IndicatorContent(), Indicators::Light);
      EXPECT_EQ(card->IndicatorButton(), Indicators::Light);
      EXPECT_EQ(card->IndicatorButtonCaption(), Indicators::Primary);
      // The first card alternates by column number. In columns 1, 3 and 5 it has a check box and
      // no pictures; in 2, 4 and 6 it has a button, an avatar and an image. Tests that press a
      // button or an avatar therefore use Column(1)->Items[0], the first card of column 2.
      const bool odd = c % 2 == 1;
      EXPECT_EQ(card->HasCheckbox(), odd);
      EXPECT_EQ(card->HasButton(), !odd);
      EXPECT_EQ(card->Indicator(), odd ? Indicators::Primary : Indicators::Danger);
      EXPECT_EQ(card->AvatarURL().isEmpty(), odd);
      EXPECT_EQ(card->ImageURL().isEmpty(), odd);
      if (!odd) {
        // Checks the kind of data by its prefix and leaves the picture itself open.
        EXPECT_TRUE(card->AvatarURL().startsWith(QLatin1String("data:image/jpeg;base64,")));
        EXPECT_TRUE(card->ImageURL().startsWith(QLatin1String("data:image/jpeg;base64,")));
      }
      // Entries read caption|indicator|can press|can edit. The header can be edited but not
      // pressed, and the three items the reverse, so the later tests edit entry 0 and click entry
      // 1.
      QStringList list;
      for (const auto& entry : card->ListItems)
        list << QStringLiteral("%1|%2|%3|%4")
                    .arg(entry->Caption())
                    .arg(int64_t(entry->Indicator()))
                    .arg(entry->CanPress())
                    .arg(entry->CanEdit());
      EXPECT_EQ(list, (QStringList{"<div style='text-align:center;width:100%;font-weight: 600;font-size: "
                                   "1.1rem;'>List Header</div>|2|0|1",
                                   "List Item 1|1|1|0", "List Item 2|1|1|0", "List Item 3|1|1|0"}));
    }
  }
}

// None of the three is the fixture's default seed of 20240517, so together with the plain tests
// four different boards are built.
INSTANTIATE_TEST_SUITE_P(Seeds, KanbanSampleBoard, ::testing::Values(1u, 77u, 4242u));

// The counts come from the shared generator, which the window never seeds:
// the test's seed decides the board.
TEST_F(KanbanWindow, CardCountsFollowTheSharedGenerator) {
  // Gives the number of cards in each column from left to right, which is the part of the board
  // that the generator decides.
  auto counts = [](KestovaKanban& b) {
    QList<int> n;
    for (int64_t c = 0; c <= b.LastColumnIndex(); ++c) n << int(b.Column(c)->Items.size());
    return n;
  };
  // The counts of the board that SetUp opened right after seeding with Seed().
  const QList<int> first = counts(*board);
  QList<QList<int>> boards;
  // The other seed sits in the middle: the third board can match the first only if seeding starts
  // the sequence anew, and the second shows that the counts do change.
  for (uint64_t seed : {Seed(), uint64_t(77), Seed()}) {
    // Must come before the press, since the board draws its counts while the window opens.
    fw::Random::Shared()->Seed(seed);
    auto* again = OpenFromCard<wndKanban>(QStringLiteral("Kanban"));
    ASSERT_NE(again, nullptr);
    boards << counts(*again->kkbDemo());
  }
  EXPECT_EQ(boards[0], first);
  EXPECT_EQ(boards[2], first);
  // Six counts from 2 to 6 allow 5^6 = 15625 boards, so two seeds may happen to give the same one.
  // A replacement for 77 has to be a seed whose counts differ from the default's.
  EXPECT_NE(boards[1], first);
}

// Sends one message after another and reads row 0 each time, as the newest row goes on top. The
// steps build on each other: titles changed early on appear in later rows, so their order cannot
// be changed freely.
TEST_F(KanbanWindow, MessagesWriteTheirRowsAtTheTop) {
  Record();
  // The cards are held by reference from before the drop, because the drop changes their indexes:
  // afterwards the card called second is at index 0.
  const auto c1 = Column(0);
  const auto second = c1->Items[1];
  const auto first = c1->Items[0];
  // Dropped before the static card: moved within column 1.
  Message(QStringLiteral("dropItem"), {second->ID(), c1->ID(), c1->ID(), first->ID()});
  // The last value of the message names the card in front of which the dropped one lands.
  EXPECT_EQ(c1->Items[0], second);
  ASSERT_EQ(Rows().value(0), QStringLiteral("ItemMoved\tColumn 1 Item 2(Column 1 -> Column 1)"));

  Message(QStringLiteral("itemCheckChange"), {first->ID(), QStringLiteral("true")});
  // The page sends "true" in lower case, while the row has "True". The tab separates the Event
  // cell from the Info cell.
  EXPECT_EQ(Rows().value(0), QStringLiteral("ItemValueChanged\tColumn 1 Item 1 = True"));
  Message(QStringLiteral("itemCheckChange"), {first->ID(), QStringLiteral("false")});
  EXPECT_EQ(Rows().value(0), QStringLiteral("ItemValueChanged\tColumn 1 Item 1 = False"));

  // An empty card title: the details start with the separator.
  Message(QStringLiteral("itemTitleChange"), {first->ID(), QString()});
  EXPECT_EQ(Rows().value(0), QStringLiteral("ItemTitleChanged\t"));
  const auto header = first->ListItems[0];
  Message(QStringLiteral("listItemChange"), {header->ID(), QStringLiteral("<b>Head</b>")});
  // The part before the comma is the title of the card that owns the entry, emptied just above.
  // The mark-up goes into the row as it was sent.
  EXPECT_EQ(Rows().value(0), QStringLiteral("ListItemChanged\t, <b>Head</b>"));

  // Column 3 is odd and untouched so far, so its titles are still the original ones in the rows
  // that follow.
  const auto c3 = Column(2);
  Message(QStringLiteral("listItemClick"), {c3->ID(), c3->Items[0]->ID(), c3->Items[0]->ListItems[1]->ID()});
  EXPECT_EQ(Rows().value(0), QStringLiteral("ListItemPressed\tList Item 1"));
  Message(QStringLiteral("itemContentChange"), {c3->Items[1]->ID(), QStringLiteral("x <i>y</i>")});
  EXPECT_EQ(Rows().value(0), QStringLiteral("ItemContentChanged\tColumn 3 Item 2 = x <i>y</i>"));
  Message(QStringLiteral("columnTitleChange"), {c1->ID(), QStringLiteral("Todo")});
  EXPECT_EQ(Rows().value(0), QStringLiteral("ColumnTitleChanged\tTodo"));
  Message(QStringLiteral("columnSubtitleChange"), {c1->ID(), QStringLiteral("Soon")});
  EXPECT_EQ(Rows().value(0), QStringLiteral("ColumnSubtitleChanged\tTodo = Soon"));
  Message(QStringLiteral("colDropdownPressed"), {c3->ID(), c3->MenuItems[2]->ID()});
  EXPECT_EQ(Rows().value(0), QStringLiteral("ColumnMenuItemPressed\tColumn 3, Menu Item 1"));
  Message(QStringLiteral("itemAvatarPress"), {Column(1)->Items[0]->ID()});
  EXPECT_EQ(Rows().value(0), QStringLiteral("ItemAvatarPressed\tColumn 2 Item 1"));

  // A click on a column writes nothing; nothing is ever trimmed.
  const int64_t rows = log->RowCount();
  // The row count is taken just before the click, so the comparison after it covers this message
  // alone.
  Message(QStringLiteral("columnClick"), {c3->ID()});
  EXPECT_EQ(log->RowCount(), rows);
  // One row for each message from the drop to the avatar press: a move, two check changes, two
  // card edits, a list press, a content change, two column edits, a menu press and an avatar
  // press.
  EXPECT_EQ(rows, 11);
  EXPECT_EQ(Rows().last(), QStringLiteral("ItemMoved\tColumn 1 Item 2(Column 1 -> Column 1)"));
}

// The click compares the border with Primary, not with None: Primary goes to None, and anything
// else goes to Primary.
TEST_F(KanbanWindow, CardClickTogglesThePrimaryBorderWithoutARow) {
  Record();
  const auto card = Column(1)->Items[1];
  Message(QStringLiteral("itemClick"), {card->ID()});
  EXPECT_EQ(card->IndicatorBorder(), Indicators::Primary);
  // Record emptied the recorder, so this single script is the result of the one click so far.
  ASSERT_EQ(recorder.Texts().size(), 1);
  EXPECT_TRUE(recorder.Texts()[0].contains(QLatin1String("border-primary"))) << recorder.Texts()[0].toStdString();
  Message(QStringLiteral("itemClick"), {card->ID()});
  EXPECT_EQ(card->IndicatorBorder(), Indicators::None);
  // Another colour becomes primary.
  card->IndicatorBorder(Indicators::Danger);
  // Starting from Danger, a click that merely cleared any coloured border would give None here.
  Message(QStringLiteral("itemClick"), {card->ID()});
  EXPECT_EQ(card->IndicatorBorder(), Indicators::Primary);
  EXPECT_EQ(log->RowCount(), 0);
}

TEST_F(KanbanWindow, ButtonPressEnablesTheButtonAgain) {
  Record();
  // The first card of an even column, which is one that has a button.
  const auto card = Column(1)->Items[0];
  Message(QStringLiteral("itemButtonPress"), {card->ID()});
  EXPECT_TRUE(card->ButtonEnabled());
  EXPECT_EQ(Rows(), QStringList{QStringLiteral("ItemButtonPressed\tColumn 2 Item 1")});
  // The enabled flag alone does not tell whether the page heard about the press, so at least one
  // script must have gone out; its text is left open.
  ASSERT_FALSE(recorder.Texts().isEmpty());
}

TEST_F(KanbanWindow, AddPressPutsAStampedCardLastAndEnablesTheButton) {
  Record();
  const auto c4 = Column(3);
  // New cards go to the end, so the old size is also the index of the first one: with 4 cards
  // before, the new ones are at 4 and 5.
  const size_t before = c4->Items.size();
  Message(QStringLiteral("columnAddPress"), {c4->ID()});
  Message(QStringLiteral("columnAddPress"), {c4->ID()});
  ASSERT_EQ(c4->Items.size(), before + 2);
  for (size_t i : {before, before + 1}) {
    EXPECT_EQ(c4->Items[i]->Title(), QStringLiteral("New Card"));
    // Two presses in one second share their content.
    EXPECT_EQ(c4->Items[i]->Content(), QStringLiteral("Card added at 2024-05-17 09:05:07"));
  }
  EXPECT_TRUE(c4->ButtonEnabled());
  EXPECT_EQ(Rows(), (QStringList{"ColumnAddPressed\tColumn 4", "ColumnAddPressed\tColumn 4"}));
  // Card appended on the page, then the button enabled, each time.
  const QStringList scripts = recorder.Texts();
  // Two scripts for each press, and a failure prints them all with a dashed line between. The
  // checks below look at the first press's pair.
  ASSERT_EQ(scripts.size(), 4) << scripts.join(QLatin1String("\n----\n")).toStdString();
  EXPECT_TRUE(scripts[0].contains(QLatin1String("Card added at 2024-05-17 09:05:07")));
  // Either way of writing the button's state in the script is accepted.
  EXPECT_TRUE(scripts[1].contains(QLatin1String("disabled")) || scripts[1].contains(QLatin1String("prop(")))
      << scripts[1].toStdString();
}

TEST_F(KanbanWindow, AddColumnAppendsAnEmptyColumnWithoutARow) {
  Record();
  w->btnAddCol()->Press();
  // The sample columns take indexes 0 to 5, so the first added one is 6 and the next press gives
  // 7.
  ASSERT_EQ(board->LastColumnIndex(), 6);
  const auto added = Column(6);
  EXPECT_EQ(added->Title(), QStringLiteral("New Column"));
  EXPECT_EQ(added->Subtitle(), QStringLiteral("Dynamically Added"));
  EXPECT_EQ(added->ButtonCaption(), QStringLiteral("Hi!"));
  EXPECT_TRUE(added->HasButton());
  EXPECT_FALSE(added->HasMenuButton());
  EXPECT_TRUE(added->Items.empty());
  EXPECT_TRUE(added->MenuItems.empty());
  EXPECT_EQ(log->RowCount(), 0);
  w->btnAddCol()->Press();
  EXPECT_EQ(board->LastColumnIndex(), 7);
  EXPECT_EQ(log->RowCount(), 0);

  // An added column answers page messages by its ID just as the sample ones do, and it still does
  // so after another column was added behind it.
  Message(QStringLiteral("columnAddPress"), {added->ID()});
  ASSERT_EQ(added->Items.size(), 1u);
  EXPECT_EQ(added->Items[0]->Title(), QStringLiteral("New Card"));
  // Comparing the whole log shows that this message wrote its one row and the two button presses
  // before it wrote none.
  EXPECT_EQ(Rows(), QStringList{QStringLiteral("ColumnAddPressed\tNew Column")});
}

TEST_F(KanbanWindow, ThemeBoxSendsTheWholeSheetEachTime) {
  Record();
  const QString& sheet = wndKanban::ThemeSheet();
  // Counts UTF-8 bytes, not characters. The number belongs to this exact sheet and has to change
  // with it, while the checks of its start and end notice one that was cut off.
  ASSERT_EQ(sheet.toUtf8().size(), 164205);
  EXPECT_TRUE(sheet.startsWith(QLatin1String("/*!\n * Bootswatch")));
  EXPECT_TRUE(sheet.trimmed().endsWith(QLatin1String("}")));
  EXPECT_TRUE(sheet.contains(QLatin1String("--primary:#2fa4e7")));
  auto* theme = w->checkTheme();
  // The second round shows that switching the box on again sends the sheet again, rather than
  // counting on what the page got before.
  for (int round = 0; round < 2; ++round) {
    theme->Value(true);
    EXPECT_EQ(board->CustomTheme(), sheet);
    theme->Value(false);
    EXPECT_EQ(board->CustomTheme(), QString());
  }
  const QStringList scripts = recorder.Texts();
  ASSERT_EQ(scripts.size(), 4);
  for (int i = 0; i < 4; ++i) {
    // The scripts alternate on, off, on, off, so numbers 0 and 2 carry this theme's primary colour
    // and 1 and 3 do not.
    EXPECT_EQ(scripts[i].contains(QLatin1String("--primary:#2fa4e7")), i % 2 == 0) << i;
    // Holds for switching off as well: the page then gets another full-size sheet, not just a
    // short command.
    EXPECT_GT(scripts[i].size(), 100000) << i;
  }
  EXPECT_EQ(log->RowCount(), 0);
}

}  // namespace
