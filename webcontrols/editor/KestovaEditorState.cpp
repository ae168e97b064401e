#include "webcontrols/editor/KestovaEditorState.h"

#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/web/DesktopHTMLViewer.h"

#include <utility>

bool KestovaEditorState::IsDirty() {
  KestovaEditorHost* host = mParent();
  if (!host) return false;
  return fw::DesktopHTMLViewer::PageBoolean(host->AskScript(
      QStringLiteral("console.log('getting state');editor.core._variable.isChanged == true ? '1' : '0';")));
}

void KestovaEditorState::Reset() {
  KestovaEditorHost* host = mParent();
  if (!host) return;
  lastReset_ = fw::TruncToInt64(fw::System::Microseconds());
  // Marked before the script runs: the report may arrive while it runs.
  saveMarkPending_ = true;
  host->RunScript(QStringLiteral("editor.core.actionCall('save');"));
}

bool KestovaEditorState::TakeSaveMark() { return std::exchange(saveMarkPending_, false); }
