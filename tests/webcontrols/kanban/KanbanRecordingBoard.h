#pragma once
// A test board on a real page that also notes every script it sends, in
// send order, before the page gets it (a script that waited for the page is
// noted again when it runs). Tests add their own lines (events) to the log.

#include "tests/webcontrols/kanban/KanbanTestBoard.h"

#include <QStringList>

class RecordingBoard : public TestBoard {
 public:
  using TestBoard::ExecuteJS;
  void ExecuteJS(const QString& script, bool force) override {
    log << script;
    TestBoard::ExecuteJS(script, force);
  }

  QStringList log;
};
