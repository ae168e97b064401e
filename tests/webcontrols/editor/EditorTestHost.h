#pragma once
// The editor models' host until the editor control exists: a web control
// whose page loads the pinned SunEditor and creates the page global
// `editor` from the models, as the editor's own page does, and whose update
// members send the rebuilt options through the control's buffered path.
// It also notes every host call in order (`calls`) and handles the page's
// save reports as the editor does, with the state's save mark.
//
// Header-only: the benchmarks use it too.

#include "framework/values/JSONItem.h"
#include "webcontrols/assets/Assets.h"
#include "webcontrols/base/HTMLCleaner.h"
#include "webcontrols/base/KestovaWebUIControl.h"
#include "webcontrols/editor/KestovaEditorAlert.h"
#include "webcontrols/editor/KestovaEditorFonts.h"
#include "webcontrols/editor/KestovaEditorHistory.h"
#include "webcontrols/editor/KestovaEditorHost.h"
#include "webcontrols/editor/KestovaEditorSelection.h"
#include "webcontrols/editor/KestovaEditorState.h"
#include "webcontrols/editor/KestovaEditorStyles.h"
#include "webcontrols/editor/KestovaEditorTemplates.h"
#include "webcontrols/editor/KestovaEditorToolbar.h"
#include "webcontrols/editor/KestovaEditorToolbarButton.h"

#include <QString>
#include <QStringList>
#include <ostream>

// Readable failure messages for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace kestova::test {

class EditorTestHost : public KestovaWebUIControl, public KestovaEditorHost {
 public:
  EditorTestHost() {
    // Created and linked in the editor's order; nothing reaches the page.
    toolbar = fw::New<KestovaEditorToolbar>();
    toolbar->mParent(this);
    history = fw::New<KestovaEditorHistory>();
    history->mParent(this);
    fonts = fw::New<KestovaEditorFonts>();
    fonts->mParent(this);
    fonts->LineHeights()->mParent(this);
    alert = fw::New<KestovaEditorAlert>();
    alert->mParent(this);
    templates = fw::New<KestovaEditorTemplates>();
    templates->mParent(this);
    styles = fw::New<KestovaEditorStyles>();
    styles->mParent(this);
    selection = fw::New<KestovaEditorSelection>();
    selection->mParent(this);
    selection->Format()->mParent(this);
    state = fw::New<KestovaEditorState>();
    state->mParent(this);
  }

  fw::Ref<KestovaEditorToolbar> toolbar;
  fw::Ref<KestovaEditorSelection> selection;
  fw::Ref<KestovaEditorHistory> history;
  fw::Ref<KestovaEditorFonts> fonts;
  fw::Ref<KestovaEditorAlert> alert;
  fw::Ref<KestovaEditorTemplates> templates;
  fw::Ref<KestovaEditorStyles> styles;
  fw::Ref<KestovaEditorState> state;

  // Every host call in order: "run", "ask" or the update member's name.
  QStringList calls;
  // The HTML of every Insert, in order.
  QStringList inserted;
  // Every page event the control handed on: name, a blank, content JSON.
  QStringList events;
  // Changed flags of the save reports the state did not mark as its own
  // (the editor raises SaveButtonPressed for each), and of those it did.
  QList<bool> savesReported;
  QList<bool> savesTakenByReset;

  // ---- KestovaEditorHost
  void RunScript(const QString& script) override {
    calls << QStringLiteral("run");
    ExecuteJavaScript(script);
  }
  fw::Variant AskScript(const QString& script) override {
    calls << QStringLiteral("ask");
    return ExecuteJavaScriptSyncValue(script);
  }
  void updateFonts() override {
    calls << QStringLiteral("updateFonts");
    ExecuteJS(QStringLiteral("editor.setOptions({font: ") + fonts->namesToJSON()->ToString() +
                  QStringLiteral(", fontSize: ") + fonts->sizesToJSON()->ToString() + QStringLiteral("});"),
              false);
  }
  void updateLineHeights() override {
    calls << QStringLiteral("updateLineHeights");
    ExecuteJS(QStringLiteral("editor.setOptions({lineHeights: ") + fonts->LineHeights()->toJSON()->ToString() +
                  QStringLiteral("});"),
              false);
  }
  void updateParagraphStyles() override {
    calls << QStringLiteral("updateParagraphStyles");
    ExecuteJS(QStringLiteral("editor.setOptions({paragraphStyles: ") +
                  styles->toJSON(KestovaEditorStyle::Types::Paragraph)->ToString() + QStringLiteral("});"),
              false);
  }
  void updateTextStyles() override {
    calls << QStringLiteral("updateTextStyles");
    ExecuteJS(QStringLiteral("editor.setOptions({textStyles: ") +
                  styles->toJSON(KestovaEditorStyle::Types::Text)->ToString() + QStringLiteral("});"),
              false);
  }
  void updateTemplates() override {
    calls << QStringLiteral("updateTemplates");
    ExecuteJS(
        QStringLiteral("editor.setOptions({templates: ") + templates->toJSON()->ToString() + QStringLiteral("});"),
        false);
  }

  void updateToolbar() override {
    calls << QStringLiteral("updateToolbar");
    const QStringList plugins = loadCustomButtons();
    ExecuteJavaScript(QStringLiteral("editor.setOptions({") + QStringLiteral("  plugins: [") +
                      plugins.join(QStringLiteral(", ")) + QStringLiteral("],") + QStringLiteral("  buttonList: ") +
                      toolbar->toJSON()->ToString() + QStringLiteral("});"));
  }
  void Insert(const QString& html, bool selectInserted) override {
    calls << QStringLiteral("Insert");
    inserted << html;
    QString text = KestovaWebUIControl::EscapeString(html);
    text.replace(QLatin1String("<p><br></p>"), QLatin1String("<p><br>\\n</p>"));
    ExecuteJS(QStringLiteral("editor.core.nativeFocus();editor.insertHTML('") + text +
                  QStringLiteral("', true, false, ") +
                  (selectInserted ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(");"),
              false);
  }
  void SetFocus() override {
    calls << QStringLiteral("SetFocus");
    KestovaWebUIControl::SetFocus();
    ExecuteJavaScript(QStringLiteral("editor.core.focus();"));
  }
  KestovaEditorFonts* Fonts() override { return fonts.get(); }

  // Runs each custom item's plug-in script, in section and item order, and
  // gives their plug-in names.
  QStringList loadCustomButtons() {
    QStringList names;
    for (int64_t s = 0; s <= toolbar->LastIndex(); ++s) {
      const fw::Ref<KestovaEditorToolbarSection> section = toolbar->Item(s);
      if (!section) continue;
      for (int64_t i = 0; i <= section->LastIndex(); ++i) {
        if (const auto custom = fw::As<KestovaEditorCustomItem>(section->Item(i))) {
          names << custom->toPluginString();
          ExecuteJavaScript(custom->toJavaScript());
        }
      }
    }
    return names;
  }

  using KestovaWebUIControl::ExecuteJS;

 protected:
  QString onSetupHeader() override {
    return QStringLiteral("<script>") + kestova::assets::Text(QStringLiteral("suneditor/suneditor.min.js")) +
           QStringLiteral("</script>") + kestova::web::HTMLCleaner::Tag();
  }
  QString onSetupHTML() override { return QStringLiteral("<textarea id='editorText'></textarea>"); }
  QString onSetupJavascriptFramework() override {
    const QStringList plugins = loadCustomButtons();
    QString script = QStringLiteral("var options = {buttonList: ") + toolbar->toJSON()->ToString();
    script += QStringLiteral(", font: ") + fonts->namesToJSON()->ToString();
    script += QStringLiteral(", fontSize: ") + fonts->sizesToJSON()->ToString();
    script += QStringLiteral(", lineHeights: ") + fonts->LineHeights()->toJSON()->ToString();
    script += QStringLiteral(", paragraphStyles: ") + styles->toJSON(KestovaEditorStyle::Types::Paragraph)->ToString();
    script += QStringLiteral(", textStyles: ") + styles->toJSON(KestovaEditorStyle::Types::Text)->ToString();
    script += QStringLiteral(", templates: ") + templates->toJSON()->ToString() + QStringLiteral("};");
    script += QStringLiteral("options.plugins = [") + plugins.join(QStringLiteral(", ")) + QStringLiteral("];");
    script += QStringLiteral("options.callBackSave = function (contents, isChanged) {");
    script += QStringLiteral("  triggerServerEvent('onSave', [isChanged]);");
    script += QStringLiteral("};");
    script += QStringLiteral("var element = document.getElementById('editorText');");
    script += QStringLiteral("  window.editor = SUNEDITOR.create((element || 'editorText'), options);");
    return script;
  }
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override {
    events << name + QStringLiteral(" ") + (content ? content->ToString() : QStringLiteral("null"));
    if (name.compare(QLatin1String("onSave"), Qt::CaseInsensitive) == 0 && content && content->IsArray() &&
        content->Count() > 0) {
      const bool changed = content->ValueAt(0).BooleanValue();
      (state->TakeSaveMark() ? savesTakenByReset : savesReported) << changed;
    }
    KestovaWebUIControl::onExecuteEvent(name, content);
  }
};

}  // namespace kestova::test
