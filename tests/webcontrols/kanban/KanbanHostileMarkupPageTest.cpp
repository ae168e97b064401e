// Every text of the board that takes mark-up (card titles, contents and
// button captions, list entries, menu entries and headers, column titles,
// subtitles and button captions), built into the page and changed there
// afterwards, and the text an in-place edit brings back: hostile mark-up of
// every known kind runs nothing, while the allowed mark-up still shows.

#include "tests/support/HostileMarkup.h"
#include "tests/webcontrols/kanban/KanbanTestBoard.h"

#include <gtest/gtest.h>

namespace {

struct Objects {
  KestovaKanban::ColumnRef column;
  KestovaKanban::ItemRef card;
  KestovaKanban::ListItemRef entry;
  KestovaKanban::MenuItemRef menuItem;
  KestovaKanban::MenuItemRef header;
};

// A column with one card, one list entry, one menu entry and one header,
// every text the given one.
Objects build(const QString& text) {
  Objects o;
  o.column = fw::New<KestovaKanbanColumn>(text, text, text);
  o.card = fw::New<KestovaKanbanItem>(text);
  o.card->Content(text);
  o.card->ButtonCaption(text);
  o.card->CanEditTitle(true);
  o.entry = fw::New<KestovaKanbanListItem>(text);
  o.card->AddListItem(o.entry);
  o.menuItem = fw::New<KestovaKanbanMenuItem>(text);
  o.header = fw::New<KestovaKanbanMenuItem>(true, text);
  o.column->AddMenuItem(o.menuItem);
  o.column->AddMenuItem(o.header);
  o.column->AddItem(o.card);
  return o;
}

// The page elements that show each text, as selectors.
std::vector<std::string> shownAt(const Objects& o) {
  const std::string column = "#" + o.column->ID().toStdString(), card = "#" + o.card->ID().toStdString();
  return {card + " h5",
          card + " p",
          card + " .card-body:last-child > button",
          "#" + o.entry->ID().toStdString(),
          "#" + o.menuItem->ID().toStdString(),
          "#" + o.header->ID().toStdString(),
          column + " h5.card-title",
          column + " h6.card-subtitle",
          column + " .kestovakanban-column-button"};
}

class KanbanHostileMarkup : public kestova::test::HostileMarkupTest {};

TEST_P(KanbanHostileMarkup, RunsInNoTextPathAndAllowedMarkupShows) {
  auto* board = Add<TestBoard>(900, 600);
  WaitReady();
  const QString payload = Payload();
  const QString allowed = Allowed();

  // Built with the payload.
  const Objects hostile = build(payload);
  board->AddColumn(hostile.column);
  // Built with allowed mark-up, which shows ...
  const Objects later = build(allowed);
  board->AddColumn(later.column);
  for (const std::string& at : shownAt(later)) ExpectAllowedAt(at);
  // ... then changed to the payload.
  later.column->Title(payload);
  later.column->Subtitle(payload);
  later.column->ButtonCaption(payload);
  later.card->Title(payload);
  later.card->Content(payload);
  later.card->ButtonCaption(payload);
  later.entry->Caption(payload);
  later.menuItem->Caption(payload);
  later.header->Caption(payload);
  // An edit left with Escape brings the text from before it back.
  const QString title = QStringLiteral("#") + hostile.card->ID() + QStringLiteral(" h5");
  Dispatch(title, QStringLiteral("dblclick"));
  Eval(QStringLiteral("$('") + title + QStringLiteral("').trigger($.Event('keydown', {which: 27})); true;"));
  ExpectNothingRan();
}

INSTANTIATE_TEST_SUITE_P(Kanban, KanbanHostileMarkup, ::testing::ValuesIn(kestova::test::HostileMarkup()),
                         kestova::test::PayloadName);

}  // namespace
