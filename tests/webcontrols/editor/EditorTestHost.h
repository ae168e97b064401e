#pragma once
// The editor control as the models' host in their tests: KestovaEditor with
// every host call noted in order (`calls`), every Insert's HTML, every page
// event it received, and the save reports split by the state's save mark.
//
// Header-only: the benchmarks use it too.

#include "framework/values/JSONItem.h"
#include "webcontrols/editor/KestovaEditor.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>

// Readable failure messages for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace kestova::test {

// A page script, true once the page's layout pass has given the editing area
// the height below the toolbar.
inline QString EditorLaidOutScript() {
  return QStringLiteral(
      "(function () { var $toolbar = $('.se-toolbar').first();"
      " var toolbarHeight = $toolbar.css('display') == 'none' ? 0 : $toolbar.outerHeight();"
      " return editor.core.options.height === ($(editorContainer).outerHeight() - toolbarHeight) + 'px'; })();");
}

class EditorTestHost : public KestovaEditor {
 public:
  EditorTestHost()
      : toolbar(Toolbar()),
        selection(Selection()),
        history(History()),
        fonts(KestovaEditor::Fonts()),
        alert(Alert()),
        templates(Templates()),
        styles(Styles()),
        state(State()) {}

  fw::Ref<KestovaEditorToolbar> toolbar;
  fw::Ref<KestovaEditorSelection> selection;
  fw::Ref<KestovaEditorHistory> history;
  KestovaEditorFonts* fonts;
  fw::Ref<KestovaEditorAlert> alert;
  fw::Ref<KestovaEditorTemplates> templates;
  fw::Ref<KestovaEditorStyles> styles;
  fw::Ref<KestovaEditorState> state;

  // Every host call in order: "run", "ask" or the update member's name.
  QStringList calls;
  // The HTML of every Insert, in order.
  QStringList inserted;
  // Every page event the control received: name, a blank, content JSON.
  QStringList events;
  // Changed flags of the save reports the state did not mark as its own
  // (the editor raises SaveButtonPressed for each), and of those it did.
  QList<bool> savesReported;
  QList<bool> savesTakenByReset;

  void RunScript(const QString& script) override {
    calls << QStringLiteral("run");
    KestovaEditor::RunScript(script);
  }
  fw::Variant AskScript(const QString& script) override {
    calls << QStringLiteral("ask");
    return KestovaEditor::AskScript(script);
  }
  void updateFonts() override {
    calls << QStringLiteral("updateFonts");
    KestovaEditor::updateFonts();
  }
  void updateLineHeights() override {
    calls << QStringLiteral("updateLineHeights");
    KestovaEditor::updateLineHeights();
  }
  void updateParagraphStyles() override {
    calls << QStringLiteral("updateParagraphStyles");
    KestovaEditor::updateParagraphStyles();
  }
  void updateTextStyles() override {
    calls << QStringLiteral("updateTextStyles");
    KestovaEditor::updateTextStyles();
  }
  void updateTemplates() override {
    calls << QStringLiteral("updateTemplates");
    KestovaEditor::updateTemplates();
  }
  void updateToolbar() override {
    calls << QStringLiteral("updateToolbar");
    KestovaEditor::updateToolbar();
  }
  // Run in place of the editor's own Insert when set, as a subclass's
  // override (which passes a fragment on through KestovaEditor::Insert).
  std::function<void(const QString& html, bool selectInserted)> insertInstead;
  void Insert(const QString& html, bool selectInserted) override {
    calls << QStringLiteral("Insert");
    inserted << html;
    if (insertInstead) return insertInstead(html, selectInserted);
    KestovaEditor::Insert(html, selectInserted);
  }
  void SetFocus() override {
    calls << QStringLiteral("SetFocus");
    KestovaEditor::SetFocus();
  }

  using KestovaEditor::onSetupJavascriptFramework;
  using KestovaWebUIControl::ExecuteJS;
  // The longest Base64 text of a picture file sent in one script.
  void PictureSlice(qsizetype characters) { pictureSlice_ = characters; }
  using KestovaEditor::PicturesBeingMade;
  // A page message as the bridge hands it over.
  void PageEvent(const QString& name, const QString& contentJSON) {
    onExecuteEvent(name, fw::New<fw::JSONItem>(contentJSON));
  }

 protected:
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override {
    events << name + QStringLiteral(" ") + (content ? content->ToString() : QStringLiteral("null"));
    if (name.compare(QLatin1String("onSave"), Qt::CaseInsensitive) == 0 && content && content->IsArray() &&
        content->Count() > 0) {
      const bool changed = content->ValueAt(0).BooleanValue();
      (state->SaveMarkPending() ? savesTakenByReset : savesReported) << changed;
    }
    KestovaEditor::onExecuteEvent(name, content);
  }
};

}  // namespace kestova::test
