#pragma once
// A kanban board for tests: its protected page pieces reachable, and every
// bridge message it receives noted (name and content as JSON text) before
// the board handles it; the fixture's marks still reach the fixture.

#include "framework/values/JSONItem.h"
#include "webcontrols/kanban/KestovaKanban.h"
#include "webcontrols/kanban/KestovaKanbanColumn.h"
#include "webcontrols/kanban/KestovaKanbanItem.h"

#include <QString>
#include <QStringList>
#include <ostream>
#include <utility>
#include <vector>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '{';
  for (qsizetype i = 0; i < list.size(); ++i) *os << (i ? ", " : "") << '"' << list[i].toStdString() << '"';
  *os << '}';
}

class TestBoard : public KestovaKanban {
 public:
  using KestovaKanban::columnFromID;
  using KestovaKanban::DarkMode;
  using KestovaKanban::darkThemeBlock;
  using KestovaKanban::dragulaColumnOptionsToString;
  using KestovaKanban::dragulaItemOptionsToString;
  using KestovaKanban::isInitialized_;
  using KestovaKanban::itemFromID;
  using KestovaKanban::lightThemeBlock;
  using KestovaKanban::listItemFromID;
  using KestovaKanban::darkMode_;
  using KestovaKanban::menuItemFromID;
  using KestovaKanban::onSetupHeader;
  using KestovaKanban::onSetupHTML;
  using KestovaKanban::onSetupJavascriptFramework;

  // The board's own ControlReady handler alone.
  void BoardControlReady() { KestovaKanban::onControlReady(); }

  // The board's own messages so far ("name content"), the fixture's marks left out.
  QStringList Messages() const {
    QStringList list;
    for (const auto& [name, content] : messages)
      if (!name.startsWith(QLatin1String("kestova-test-mark-"))) list << name + QLatin1Char(' ') + content;
    return list;
  }
  void ClearMessages() { messages.clear(); }

  std::vector<std::pair<QString, QString>> messages;

 protected:
  // The board keeps ControlReady and ExecuteEvent from its users; the
  // fixture waits for the first and listens for its marks on the second.
  void onControlReady() override {
    KestovaKanban::onControlReady();
    KestovaWebUIControl::onControlReady();
  }
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override {
    messages.emplace_back(name, content ? content->ToString() : QStringLiteral("null"));
    KestovaKanban::onExecuteEvent(name, content);
    KestovaWebUIControl::onExecuteEvent(name, content);
  }
};

// Model objects with what a test names.
inline KestovaKanban::ColumnRef newColumn(const QString& title = QString()) {
  return fw::New<KestovaKanbanColumn>(title, QString(), QStringLiteral("Add"));
}
inline KestovaKanban::ItemRef newCard(const QString& title = QString()) { return fw::New<KestovaKanbanItem>(title); }
inline KestovaKanban::ListItemRef newEntry(const QString& caption = QString()) {
  return fw::New<KestovaKanbanListItem>(caption);
}
