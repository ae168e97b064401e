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
  using KestovaSimpleEditor::allowedLineHeights_;
  using KestovaSimpleEditor::CBool;
  using KestovaSimpleEditor::CleanReportHTML;
  using KestovaSimpleEditor::ColorsToHTML;
  using KestovaSimpleEditor::CountLines;
  using KestovaSimpleEditor::customButtonCount_;
  using KestovaSimpleEditor::DataToPicture;
  using KestovaSimpleEditor::defaultFontFace_;
  using KestovaSimpleEditor::defaultFontSize_;
  using KestovaSimpleEditor::defaultLineHeight_;
  using KestovaSimpleEditor::defaultNesting_;
  using KestovaSimpleEditor::DoResize;
  using KestovaSimpleEditor::EditClear;
  using KestovaSimpleEditor::EditCopy;
  using KestovaSimpleEditor::EnforceProtocol;
  using KestovaSimpleEditor::fonts_;
  using KestovaSimpleEditor::fontsCSS_;
  using KestovaSimpleEditor::fontsHTML_;
  using KestovaSimpleEditor::fontsJS_;
  using KestovaSimpleEditor::fontsToolbarCSS_;
  using KestovaSimpleEditor::GetLength;
  using KestovaSimpleEditor::HashtagsToString;
  using KestovaSimpleEditor::hashValues_;
  using KestovaSimpleEditor::hasMedia;
  using KestovaSimpleEditor::HexToRGB;
  using KestovaSimpleEditor::hiddenToolbarItems_;
  using KestovaSimpleEditor::ImageURLConvert;
  using KestovaSimpleEditor::IndentAttributorScript;
  using KestovaSimpleEditor::InitFonts;
  using KestovaSimpleEditor::isReallyReady_;
  using KestovaSimpleEditor::kNestingTabScript;
  using KestovaSimpleEditor::lastFormat;
  using KestovaSimpleEditor::lastGotFocus_;
  using KestovaSimpleEditor::lastTableClick_;
  using KestovaSimpleEditor::lastTabPress_;
  using KestovaSimpleEditor::LineHeightsToCSS;
  using KestovaSimpleEditor::LineHeightsToHTML;
  using KestovaSimpleEditor::LineHeightsToJS;
  using KestovaSimpleEditor::linksFixAmps;
  using KestovaSimpleEditor::canRedo_;
  using KestovaSimpleEditor::canUndo_;
  using KestovaSimpleEditor::MentionsToString;
  using KestovaSimpleEditor::mentionValues_;
  using KestovaSimpleEditor::html_;
  using KestovaSimpleEditor::isDirty_;
  using KestovaSimpleEditor::length_;
  using KestovaSimpleEditor::plainText_;
  using KestovaSimpleEditor::selAlign_;
  using KestovaSimpleEditor::selBold_;
  using KestovaSimpleEditor::selFont_;
  using KestovaSimpleEditor::selHeader_;
  using KestovaSimpleEditor::selItalic_;
  using KestovaSimpleEditor::selLength_;
  using KestovaSimpleEditor::selLineHeight_;
  using KestovaSimpleEditor::selLink_;
  using KestovaSimpleEditor::selLinkURL_;
  using KestovaSimpleEditor::selList_;
  using KestovaSimpleEditor::selPlain_;
  using KestovaSimpleEditor::selStart_;
  using KestovaSimpleEditor::selStrike_;
  using KestovaSimpleEditor::selSubscript_;
  using KestovaSimpleEditor::selSuperscript_;
  using KestovaSimpleEditor::selTable_;
  using KestovaSimpleEditor::selText_;
  using KestovaSimpleEditor::selTextBackground_;
  using KestovaSimpleEditor::selTextColor_;
  using KestovaSimpleEditor::selTextSize_;
  using KestovaSimpleEditor::selUnderline_;
  using KestovaSimpleEditor::onSetupHeader;
  using KestovaSimpleEditor::onSetupHTML;
  using KestovaSimpleEditor::onSetupJavascriptFramework;
  using KestovaSimpleEditor::ParseClipboardHTML;
  using KestovaSimpleEditor::ParseClipboardHTMLWithTable;
  using KestovaSimpleEditor::SafifyHTML;
  using KestovaSimpleEditor::SelectionPrelude;
  using KestovaSimpleEditor::SizesToHTML;
  using KestovaSimpleEditor::SizesToJS;
  using KestovaSimpleEditor::sortedFonts_;
  using KestovaSimpleEditor::StripDIVTags;
  using KestovaSimpleEditor::StripTags;
  using KestovaSimpleEditor::ToolbarToString;
  using KestovaSimpleEditor::UpdateFormat;
  using KestovaSimpleEditor::updatingFormat_;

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
    editor->isReallyReady_ = reallyReady;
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
