#pragma once
// KestovaEditor: the rich-text (WYSIWYG HTML) editor control. Its page runs
// SunEditor with CodeMirror as the HTML code view and Rangy; the control
// writes that page, creates the page editor from options built out of its
// model objects, and turns the page's reports into its own events.
//
// The model objects (toolbar, history, fonts, notices, templates, styles,
// selection, state) are made once by the constructor and live as long as
// the control; each talks to the page through the control (KestovaEditorHost).
//
// Page messages the control handles itself never reach ExecuteEvent; other
// names pass on as the base passes them.

#include "webcontrols/base/KestovaWebUIControl.h"
#include "webcontrols/editor/KestovaEditorAlert.h"
#include "webcontrols/editor/KestovaEditorFonts.h"
#include "webcontrols/editor/KestovaEditorHistory.h"
#include "webcontrols/editor/KestovaEditorHost.h"
#include "webcontrols/editor/KestovaEditorSelection.h"
#include "webcontrols/editor/KestovaEditorShortcut.h"
#include "webcontrols/editor/KestovaEditorState.h"
#include "webcontrols/editor/KestovaEditorStyles.h"
#include "webcontrols/editor/KestovaEditorTemplates.h"
#include "webcontrols/editor/KestovaEditorToolbar.h"
#include "webcontrols/editor/KestovaEditorToolbarButton.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class KestovaEditor : public KestovaWebUIControl, public KestovaEditorHost {
 public:
  enum class Views : int64_t { WYSIWYG = 0, Code = 1 };
  enum class HorizontalRuleStyles : int64_t { Solid = 0, Dotted = 1, Dashed = 2 };
  enum class Languages : int64_t {
    English = 0,
    Kurdish = 1,
    Danish = 2,
    German = 3,
    Spanish = 4,
    French = 5,
    Hebrew = 6,
    Italian = 7,
    Japanese = 8,
    Korean = 9,
    Latvian = 10,
    Dutch = 11,
    Polish = 12,
    PortugueseBrazil = 13,
    Romanian = 14,
    Russian = 15,
    Swedish = 16,
    Ukrainian = 17,
    ChineseSimplified = 18,
  };

  KestovaEditor();
  ~KestovaEditor() override;

  // ---- Events (Opening, Closing, FocusReceived and FocusLost are the framework's)
  fw::Event<void()> Changed;
  fw::Event<void(const fw::Ref<KestovaEditorToolbarButton>& button)> CustomButtonPressed;
  fw::Event<void(const fw::Ref<KestovaEditorToolbarMenu>& menu, const QString& value)> CustomMenuSelected;
  // The page is ready and the stored settings reached it.
  fw::Event<void()> Ready;
  fw::Event<void()> SaveButtonPressed;
  fw::Event<void()> SelectionChanged;
  fw::Event<void(const fw::Ref<KestovaEditorShortcut>& shortcut)> ShortcutPressed;
  fw::Event<void()> ViewChanged;

  // ---- Model objects (fixed for the control's life) --------------------------------
  fw::Ref<KestovaEditorToolbar> Toolbar() const { return mToolbar; }
  fw::Ref<KestovaEditorHistory> History() const { return mHistory; }
  KestovaEditorFonts* Fonts() override { return mFonts.get(); }
  fw::Ref<KestovaEditorAlert> Alert() const { return mAlert; }
  fw::Ref<KestovaEditorTemplates> Templates() const { return mTemplates; }
  fw::Ref<KestovaEditorStyles> Styles() const { return mStyles; }
  fw::Ref<KestovaEditorSelection> Selection() const { return mSelection; }
  fw::Ref<KestovaEditorState> State() const { return mState; }

  // ---- Settings ------------------------------------------------------------------------
  // Each setter sends its script every time, also for an unchanged value.
  bool AllowMediaUploads() const { return mAllowMediaUploads; }
  virtual void AllowMediaUploads(bool value);
  bool AllowStyleChangesOnly() const { return mAllowStyleChangesOnly; }
  virtual void AllowStyleChangesOnly(bool value);
  bool Autocorrect() const { return mAutocorrect; }
  virtual void Autocorrect(bool value);
  // Style rules added to the page's head after the editor's own.
  QString CustomCSS() const { return mAdditionalCSS; }
  virtual void CustomCSS(const QString& value);
  bool Enabled() const { return mEnabled; }
  virtual void Enabled(bool value);
  // Before the page is ready: the stored initial content; afterwards the page's.
  QString HTML();
  virtual void HTML(const QString& value);
  Languages Locale() const { return mLocale; }
  virtual void Locale(Languages value);
  int64_t Padding() const { return mPadding; }
  virtual void Padding(int64_t value);
  bool ReadOnly() const { return mReadOnly; }
  virtual void ReadOnly(bool value);
  bool RTL() const { return mRTL; }
  virtual void RTL(bool value);
  bool SpellCheck() const { return mSpellCheck; }
  virtual void SpellCheck(bool value);
  QString SpellCheckLanguage() const { return mSpellCheckLanguage; }
  virtual void SpellCheckLanguage(const QString& value);

  // ---- Tags and shortcuts ----------------------------------------------------------------
  QStringList AllowedTags() const { return tagsAllowed; }
  QStringList DisallowedTags() const { return tagsBlocked; }
  // Registered in order; the page learns of shortcuts registered before it is ready.
  void RegisterShortcut(const fw::Ref<KestovaEditorShortcut>& shortcut);

  // The contents style sheet a document exported as a whole page carries.
  QString Stylesheet() const;

  // ---- KestovaEditorHost -------------------------------------------------------------------
  void RunScript(const QString& script) override;
  fw::Variant AskScript(const QString& script) override;
  void updateFonts() override;
  void updateLineHeights() override;
  void updateParagraphStyles() override;
  void updateTextStyles() override;
  void updateTemplates() override;
  void updateToolbar() override;
  void Insert(const QString& html, bool selectInserted) override;
  void SetFocus() override;

  // The second viewer that prints; Nil until opening and after closing.
  fw::DesktopHTMLViewer* PrintViewer() const { return printViewer; }

 protected:
  // ---- The base's hooks -------------------------------------------------------------------
  QString onSetupHeader() override;
  QString onSetupHTML() override;
  QString onSetupJavascriptFramework() override;
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override;
  void onUIReady() override;
  void onControlOpening() override;
  void onControlFocusReceived() override;
  void onControlFocusLost() override;
  void onClosing() override;
  // Every key goes on to the page; the owner learns of keys only through
  // ShortcutPressed.
  bool onKeyDown(const QString&) override { return false; }
  void onKeyUp(const QString&) override {}

  // ---- Script builders (protected for the tests' recorder) ---------------------------------
  // The code of the interface language's pack; "en" outside the table.
  QString localeToString() const;
  // The shortcuts' entries as a JSON array, or an empty object when none.
  fw::Ref<fw::JSONItem> getShortcuts() const;
  // "$('head').append('<tags>');" for the fonts' head mark-up; empty without fonts.
  QString getFontTags() const;
  // Defines each custom item's plug-in in the page; their page globals in toolbar order.
  QStringList loadCustomButtons();
  // The page's button list: one array per section, an empty one as [].
  QString buttonListJSON() const;
  fw::Ref<KestovaEditorToolbarButton> getCustomButton(const QString& id) const;
  fw::Ref<KestovaEditorToolbarMenu> getCustomMenu(const QString& id) const;

 private:
  void appearanceChanged();
  void setThemeDark(bool dark);
  // Runs one ready-sequence step; a failure is reported and the next step runs.
  void readyStep(const char* what, const std::function<void()>& step);

  fw::Ref<KestovaEditorToolbar> mToolbar;
  fw::Ref<KestovaEditorHistory> mHistory;
  fw::Ref<KestovaEditorFonts> mFonts;
  fw::Ref<KestovaEditorAlert> mAlert;
  fw::Ref<KestovaEditorTemplates> mTemplates;
  fw::Ref<KestovaEditorStyles> mStyles;
  fw::Ref<KestovaEditorSelection> mSelection;
  fw::Ref<KestovaEditorState> mState;

  bool mAllowMediaUploads = true;
  bool mAllowStyleChangesOnly = false;
  bool mAutocorrect = true;
  QString mAdditionalCSS;
  bool mEnabled = true;
  QString mHTML;
  Languages mLocale = Languages::English;
  int64_t mPadding = 16;
  bool mReadOnly = false;
  bool mRTL = false;
  bool mSpellCheck = true;
  QString mSpellCheckLanguage = QStringLiteral("en_US");
  Views mView = Views::WYSIWYG;

  int64_t lastSelStart = 0;
  int64_t lastSelLength = 0;
  std::vector<fw::Ref<KestovaEditorShortcut>> shortcuts;
  QStringList tagsAllowed;
  QStringList tagsBlocked;
  QPointer<fw::DesktopHTMLViewer> printViewer;

 public:
  // The view the page last reported.
  Views LastView() const { return mView; }
};
