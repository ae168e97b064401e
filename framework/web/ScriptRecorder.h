#pragma once
// Takes over a viewer's script runner (DesktopHTMLViewer::Recorder): every
// script the viewer would run is noted in send order instead, and sync calls
// are answered from a table. For exact-text checks of generated scripts
// without a page.

#include "framework/core/Variant.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace fw {

class ScriptRecorder {
 public:
  struct Script {
    QString text;          // as the caller gave it
    bool wrapped = false;  // sent inside the web control's script wrapper
    bool sync = false;     // an ExecuteJavaScriptSync call
  };

  const std::vector<Script>& Scripts() const { return scripts_; }
  // The texts alone, in send order.
  QStringList Texts() const {
    QStringList texts;
    for (const Script& s : scripts_) texts << s.text;
    return texts;
  }
  void Clear() { scripts_.clear(); }

  // The value a sync call of exactly this script gets; others get Nil.
  void Answer(const QString& script, const Variant& value) { answers_.insert(script, value); }

  // For the viewer.
  void Note(const QString& text, bool wrapped, bool sync) { scripts_.push_back({text, wrapped, sync}); }
  Variant AnswerFor(const QString& script) const { return answers_.value(script); }

 private:
  std::vector<Script> scripts_;
  QHash<QString, Variant> answers_;
};

}  // namespace fw
