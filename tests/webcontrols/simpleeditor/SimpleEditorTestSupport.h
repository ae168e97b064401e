#pragma once
// What the simple editor tests share: an editor that opens its inner state
// to the tests and notes the page messages it handles, and a recorded editor
// whose scripts a recorder takes instead of a page.

#include "framework/core/System.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/web/ScriptRecorder.h"
#include "tests/support/FakeClock.h"
#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"

#include <QStringList>
#include <cmath>
#include <memory>

namespace simpleeditortest {

class TestEditor : public KestovaSimpleEditor {
 public:
  using KestovaSimpleEditor::allowedLineHeights;
  using KestovaSimpleEditor::CBool;
  using KestovaSimpleEditor::CleanReportHTML;
  using KestovaSimpleEditor::ColorsToHTML;
  using KestovaSimpleEditor::CountLines;
  using KestovaSimpleEditor::CustomButtonCount;
  using KestovaSimpleEditor::DataToPicture;
  using KestovaSimpleEditor::defaultFontFace;
  using KestovaSimpleEditor::defaultFontSize;
  using KestovaSimpleEditor::defaultLineHeight;
  using KestovaSimpleEditor::defaultNesting;
  using KestovaSimpleEditor::DoResize;
  using KestovaSimpleEditor::EditClear;
  using KestovaSimpleEditor::EditCopy;
  using KestovaSimpleEditor::EnforceProtocol;
  using KestovaSimpleEditor::Fonts;
  using KestovaSimpleEditor::FontsCSS;
  using KestovaSimpleEditor::FontsHTML;
  using KestovaSimpleEditor::FontsJS;
  using KestovaSimpleEditor::FontsToolbarCSS;
  using KestovaSimpleEditor::GetLength;
  using KestovaSimpleEditor::HashtagsToString;
  using KestovaSimpleEditor::hashValues;
  using KestovaSimpleEditor::hasMedia;
  using KestovaSimpleEditor::HexToRGB;
  using KestovaSimpleEditor::HiddenToolbarItems;
  using KestovaSimpleEditor::ImageURLConvert;
  using KestovaSimpleEditor::IndentAttributorScript;
  using KestovaSimpleEditor::InitFonts;
  using KestovaSimpleEditor::isReallyReady;
  using KestovaSimpleEditor::kNestingTabScript;
  using KestovaSimpleEditor::lastFormat;
  using KestovaSimpleEditor::lastGotFocus;
  using KestovaSimpleEditor::lastTableClick;
  using KestovaSimpleEditor::lastTabPress;
  using KestovaSimpleEditor::LineHeightsToCSS;
  using KestovaSimpleEditor::LineHeightsToHTML;
  using KestovaSimpleEditor::LineHeightsToJS;
  using KestovaSimpleEditor::linksFixAmps;
  using KestovaSimpleEditor::mCanRedo;
  using KestovaSimpleEditor::mCanUndo;
  using KestovaSimpleEditor::MentionsToString;
  using KestovaSimpleEditor::mentionValues;
  using KestovaSimpleEditor::mHTML;
  using KestovaSimpleEditor::misDirty;
  using KestovaSimpleEditor::mLength;
  using KestovaSimpleEditor::mPlainText;
  using KestovaSimpleEditor::mSelAlign;
  using KestovaSimpleEditor::mSelBold;
  using KestovaSimpleEditor::mSelFont;
  using KestovaSimpleEditor::mSelHeader;
  using KestovaSimpleEditor::mSelItalic;
  using KestovaSimpleEditor::mSelLength;
  using KestovaSimpleEditor::mSelLineHeight;
  using KestovaSimpleEditor::mSelLink;
  using KestovaSimpleEditor::mSelLinkURL;
  using KestovaSimpleEditor::mSelList;
  using KestovaSimpleEditor::mSelPlain;
  using KestovaSimpleEditor::mSelStart;
  using KestovaSimpleEditor::mSelStrike;
  using KestovaSimpleEditor::mSelSubscript;
  using KestovaSimpleEditor::mSelSuperscript;
  using KestovaSimpleEditor::mSelTable;
  using KestovaSimpleEditor::mSelText;
  using KestovaSimpleEditor::mSelTextBackground;
  using KestovaSimpleEditor::mSelTextColor;
  using KestovaSimpleEditor::mSelTextSize;
  using KestovaSimpleEditor::mSelUnderline;
  using KestovaSimpleEditor::onSetupHeader;
  using KestovaSimpleEditor::onSetupHTML;
  using KestovaSimpleEditor::onSetupJavascriptFramework;
  using KestovaSimpleEditor::ParseClipboardHTML;
  using KestovaSimpleEditor::ParseClipboardHTMLWithTable;
  using KestovaSimpleEditor::SafifyHTML;
  using KestovaSimpleEditor::SelectionPrelude;
  using KestovaSimpleEditor::SizesToHTML;
  using KestovaSimpleEditor::SizesToJS;
  using KestovaSimpleEditor::SortedFonts;
  using KestovaSimpleEditor::StripDIVTags;
  using KestovaSimpleEditor::StripTags;
  using KestovaSimpleEditor::ToolbarToString;
  using KestovaSimpleEditor::UpdateFormat;
  using KestovaSimpleEditor::updatingFormat;

  void ready() { onControlReady(); }
  void toolbarClick(const QString& name) { HandleToolbarClick(name); }
  // Every script handed to the kit, buffered or run, in order.
  QStringList Handed() const { return handed_; }
  void ClearHanded() { handed_.clear(); }
  void opening() { onControlOpening(); }
  void focusIn() { onControlFocusReceived(); }
  void focusOut() { onControlFocusLost(); }
  void resize() { onResized(); }
  void drop(const QString& address) { onFileDropped(address); }
  // A page message as the base hands it over.
  void message(const QString& name, const QString& json) { onExecuteEvent(name, fw::New<fw::JSONItem>(json)); }
  // The page messages handled so far, "name json" each.
  QStringList Messages() const { return messages_; }
  void ClearMessages() { messages_.clear(); }

 protected:
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override {
    messages_ << name + QLatin1Char(' ') + (content ? content->ToString() : QStringLiteral("null"));
    KestovaSimpleEditor::onExecuteEvent(name, content);
    // The page fixture's marks arrive through the base event.
    ExecuteEvent(name, content);
  }
  void ExecuteJS(const QString& script, bool force) override {
    handed_ << script;
    KestovaSimpleEditor::ExecuteJS(script, force);
  }
  using KestovaSimpleEditor::ExecuteJS;

 private:
  QStringList messages_;
  QStringList handed_;
};

// An editor on a window that is never shown: its scripts go to a recorder.
// Ready() marks the base ready (as the handshake would) without a page.
struct Recorded {
  Recorded() {
    window = std::make_unique<fw::DesktopWindow>();
    editor = new TestEditor;
    editor->Recorder(&recorder);
    window->AddControl(editor);
  }
  ~Recorded() { window.reset(); }
  QStringList Take() {
    const QStringList texts = recorder.Texts();
    recorder.Clear();
    return texts;
  }
  void Ready(bool reallyReady = true) {
    editor->isReady(true);
    editor->isReallyReady = reallyReady;
    recorder.Clear();
  }

  fw::ScriptRecorder recorder;
  std::unique_ptr<fw::DesktopWindow> window;
  TestEditor* editor = nullptr;
};

// The tick clock starts at 600 ticks: past the debounce window of the
// stamps that start at 0.
inline constexpr double kClockStart = 10'000'000.0;
// Milliseconds of n ticks, rounded up to the microsecond so that the tick
// counter has moved by n whole ticks.
inline double ticks(double n) { return std::ceil(n * 1'000'000.0 / 60.0) / 1000.0; }

}  // namespace simpleeditortest
