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
// names pass on as the base passes them. The window's Edit > Undo and Redo
// (menu items "EditUndo", "EditRedo") run the editor's own history.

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

#include "framework/core/Thread.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTemporaryDir;

namespace fw {
class FolderItem;
class Pair;
}  // namespace fw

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

  // ---- Model objects (fixed for the control's life; assigning one is accepted
  // and changes nothing) ---------------------------------------------------------------
  fw::Ref<KestovaEditorToolbar> Toolbar() const { return toolbar_; }
  void Toolbar(const fw::Ref<KestovaEditorToolbar>&) {}
  fw::Ref<KestovaEditorHistory> History() const { return history_; }
  void History(const fw::Ref<KestovaEditorHistory>&) {}
  KestovaEditorFonts* Fonts() override { return fonts_.get(); }
  void Fonts(const fw::Ref<KestovaEditorFonts>&) {}
  fw::Ref<KestovaEditorAlert> Alert() const { return alert_; }
  void Alert(const fw::Ref<KestovaEditorAlert>&) {}
  fw::Ref<KestovaEditorTemplates> Templates() const { return templates_; }
  void Templates(const fw::Ref<KestovaEditorTemplates>&) {}
  fw::Ref<KestovaEditorStyles> Styles() const { return styles_; }
  void Styles(const fw::Ref<KestovaEditorStyles>&) {}
  fw::Ref<KestovaEditorSelection> Selection() const { return selection_; }
  void Selection(const fw::Ref<KestovaEditorSelection>&) {}
  fw::Ref<KestovaEditorState> State() const { return state_; }
  void State(const fw::Ref<KestovaEditorState>&) {}

  // ---- Settings ------------------------------------------------------------------------
  // Each setter sends its script every time, also for an unchanged value.
  bool AllowMediaUploads() const { return allowMediaUploads_; }
  virtual void AllowMediaUploads(bool value);
  bool AllowStyleChangesOnly() const { return allowStyleChangesOnly_; }
  virtual void AllowStyleChangesOnly(bool value);
  bool Autocorrect() const { return autocorrect_; }
  virtual void Autocorrect(bool value);
  // Style rules added to the page's head after the editor's own.
  QString CustomCSS() const { return additionalCSS_; }
  virtual void CustomCSS(const QString& value);
  bool Enabled() const { return enabled_; }
  virtual void Enabled(bool value);
  // Before the page is ready: the stored initial content; afterwards the page's.
  QString HTML();
  virtual void HTML(const QString& value);
  Languages Locale() const { return locale_; }
  virtual void Locale(Languages value);
  int64_t Padding() const { return padding_; }
  virtual void Padding(int64_t value);
  bool ReadOnly() const { return readOnly_; }
  virtual void ReadOnly(bool value);
  bool RTL() const { return rtl_; }
  virtual void RTL(bool value);
  bool SpellCheck() const { return spellCheck_; }
  virtual void SpellCheck(bool value);
  QString SpellCheckLanguage() const { return spellCheckLanguage_; }
  virtual void SpellCheckLanguage(const QString& value);
  // The page's own view (WYSIWYG before the page editor exists). Setting a
  // view other than the page's, or than a switch still on its way, switches.
  Views View();
  virtual void View(Views value);

  // ---- Tags and shortcuts ----------------------------------------------------------------
  // The stored lists themselves, entries as given (case, duplicates): what a
  // caller removes from them is gone from the control too, and reaches the
  // page with the next assignment. Assigning appends, then sends both lists.
  QStringList& AllowedTags() { return tagsAllowed_; }
  const QStringList& AllowedTags() const { return tagsAllowed_; }
  void AllowedTags(const QStringList& tags);
  QStringList& DisallowedTags() { return tagsBlocked_; }
  const QStringList& DisallowedTags() const { return tagsBlocked_; }
  void DisallowedTags(const QStringList& tags);
  // Registered in order (twice when given twice); the page learns of
  // shortcuts registered before it is ready. InvalidArgumentException for Nil.
  void RegisterShortcut(const fw::Ref<KestovaEditorShortcut>& shortcut);
  // Both tag lists, lower-cased, to the page at once.
  void updateTags();

  // ---- Content ------------------------------------------------------------------------------
  // Adds html at the end of the document; nothing for an empty text.
  void Append(const QString& html);
  // Fragments put in place of the selection (through Insert); every value
  // that goes into an attribute is escaped for it, so an address or text can
  // never add attributes or mark-up. Empty addresses insert nothing.
  void InsertAudio(const QString& address);
  void InsertHorizontalRule(HorizontalRuleStyles style);
  // A data attribute's name must be letters, digits, "_", "." or "-";
  // otherwise nothing is inserted. width and height above 0 are written.
  void InsertImage(const QString& address, const QString& alternativeText, int64_t width, int64_t height,
                   const fw::Ref<fw::Pair>& data = nullptr);
  // The picture as an inline PNG, its file name as the alternative text;
  // nothing for a missing or unreadable file. The file is read and encoded
  // on a worker (a camera's photograph takes seconds), which makes the
  // address form's fragment and Insert's script for it; once made, the
  // address form is called with the picture's address and so Insert with
  // that fragment, on the main thread, as for any other fragment. Every
  // queued script the editor sends meanwhile waits behind it, so the page
  // takes them in the order sent. A file that holds no picture is told
  // through DebugMessage in its turn; nothing of a picture still being made
  // reaches the page once the editor closed.
  void InsertImage(const fw::Ref<fw::FolderItem>& file, const fw::Ref<fw::Pair>& data = nullptr);
  // The link text is shown as text, never read as mark-up.
  void InsertLink(const QString& address, const QString& text, bool newWindow, const QString& relation);
  // InvalidArgumentException for more than kMaximumTableCells cells (a
  // count below 1 counting as 1, the header row as a row).
  void InsertTable(int64_t rows, int64_t columns, bool header);
  static constexpr int64_t kMaximumTableCells = 100000;
  // YouTube and Vimeo addresses become their players' frames, any other a video element.
  void InsertVideo(const QString& address);
  // Outside mark-up (typed or pasted HTML) put in place of the selection
  // after the page's sanitiser has taken out scripts, event attributes and
  // script addresses; held like Insert until the page is ready.
  void InsertCleaned(const QString& html, bool selectInserted);
  // The page editor's own focus (through the buffer before the page is ready).
  void Focus();
  // Closes the page editor's open sub-menu and controllers.
  void HideHelpers();
  void ShowAudioModal();
  void ShowImageModal();
  void ShowLinkModal();
  void ShowVideoModal();
  // The embed hosts of the two video services.
  static QString YouTubeEmbedHost() { return QStringLiteral("www.youtube.com"); }
  static QString VimeoPlayerHost() { return QStringLiteral("player.vimeo.com"); }

  // The zooms are gone: each raises UnsupportedOperationException.
  [[deprecated]] void ZoomReset();
  [[deprecated]] void ZoomText(int64_t size);
  [[deprecated]] virtual void ZoomTextIn();
  [[deprecated]] virtual void ZoomTextOut();

  // ---- Output ----------------------------------------------------------------------------------
  // The content re-indented for reading (two spaces a level).
  QString FormattedHTML();
  // The content with the page's matching style rules written into each
  // element's style attribute (the editing area element itself left out).
  QString HTMLInline();
  // A stand-alone page of the content: fonts, optionally the contents style
  // sheet, the custom, extra and styles' CSS.
  QString ToPage(const QString& title, bool includeStylesheet, const QString& extraCSS);
  // Prints the content (not the editor page) through the hidden print
  // viewer. A call while a print is under way is ignored. The print page
  // lives in a private folder of its own until the print ends; the print
  // viewer runs no script and loads nothing from the network.
  void Print(bool showDialog) override;
  // How long a print page may take to load before the print is given up.
  static constexpr int kPrintLoadMilliseconds = 30000;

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
  // Handed the very text a picture file's worker made (not a copy changed
  // since), it sends the script the worker made for it, the same one.
  void Insert(const QString& html, bool selectInserted) override;
  void SetFocus() override;
  bool takesEdits() const override { return enabled_ && !readOnly_; }

  // The second viewer that prints, placed unseen off the window's corner and
  // taking no focus (no Tab stop); Nil until opening and after closing.
  fw::DesktopHTMLViewer* PrintViewer() const { return printViewer_; }

 protected:
  // Behind a picture still being made, a queued script waits its turn.
  void ExecuteJS(const QString& script, bool force) override;
  using KestovaWebUIControl::ExecuteJS;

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
  // Runs one of the page editor's commands (undo, redo, selectAll ...).
  void ExecuteCommand(const QString& name);
  // The second half of the start-up script: selection, resize, controller
  // placement and the one-line page settings.
  QStringList selectionAndLayoutLines() const;
  // The page head's contents sheet for the editing area.
  static QString editingStylesheet();
  // A sheet as the text of a style element it cannot end: every "</style"
  // (any case) written "<\/style", which is no end tag there.
  static QString styleElementText(const QString& css);
  // For a quoted attribute value or element text: it can end neither the
  // attribute nor the tag, and reads back as given.
  static QString attributeValue(const QString& value);
  // InsertImage's fragment (data: the attribute's name, already checked,
  // and its value), and Insert's script for a fragment: pure, for any
  // thread.
  static QString imageFragment(const QString& address, const QString& alternativeText, int64_t width,
                               int64_t height, const std::optional<std::pair<QString, QString>>& data);
  static QString insertScript(const QString& html, bool selectInserted);
  // A list for the page editor's menus with its shown texts made safe: the
  // library joins them into mark-up of its own (entries, titles, the values
  // it reads back from attributes), so each goes attribute-escaped, which
  // shows and reads back as given. With no keys the entries are the texts.
  static fw::Ref<fw::JSONItem> shownAsText(const fw::Ref<fw::JSONItem>& list, std::initializer_list<const char*> keys = {});

  // ---- Printing steps (seams for the tests) --------------------------------------------------
  // From the print page's load until the printer took it (or gave up).
  bool IsPrinting() const { return isPrinting_; }
  // The print page's text.
  virtual QString printSource() { return HTMLInline(); }
  // Hands the loaded print page to the printer.
  virtual void printLoaded(bool showDialog);
  virtual void onPrintDocumentComplete(fw::DesktopHTMLViewer* viewer, const QString& address);
  // The private folder of the print under way; Nil when none.
  QString printFolder() const;
  // Ends the print under way: removes its page and folder, clears isPrinting_.
  void endPrint();
  int printLoadMilliseconds_ = kPrintLoadMilliseconds;

  // ---- Pictures from files (seams for the tests) ---------------------------------------------
  // The longest Base64 text of a picture that goes to the page in one
  // script; a longer one goes in slices of this length.
  static constexpr qsizetype kPictureSlice = qsizetype(1) << 20;
  qsizetype pictureSlice_ = kPictureSlice;
  // The pictures whose worker still runs, of every editor (gone ones too).
  static int PicturesBeingMade();

 private:
  void appearanceChanged();
  void setThemeDark(bool dark);
  // Runs one ready-sequence step; a failure is reported and the next step runs.
  void readyStep(const char* what, const std::function<void()>& step);
  // The Edit menu's Undo or Redo (command a script literal) on the page
  // editor's history; handled.
  bool historyCommand(const QString& command);

  fw::Ref<KestovaEditorToolbar> toolbar_;
  fw::Ref<KestovaEditorHistory> history_;
  fw::Ref<KestovaEditorFonts> fonts_;
  fw::Ref<KestovaEditorAlert> alert_;
  fw::Ref<KestovaEditorTemplates> templates_;
  fw::Ref<KestovaEditorStyles> styles_;
  fw::Ref<KestovaEditorSelection> selection_;
  fw::Ref<KestovaEditorState> state_;

  bool allowMediaUploads_ = true;
  bool allowStyleChangesOnly_ = false;
  bool autocorrect_ = true;
  QString additionalCSS_;
  bool enabled_ = true;
  QString html_;
  Languages locale_ = Languages::English;
  int64_t padding_ = 16;
  bool readOnly_ = false;
  bool rtl_ = false;
  bool spellCheck_ = true;
  QString spellCheckLanguage_ = QStringLiteral("en_US");
  Views view_ = Views::WYSIWYG;

  int64_t lastSelStart_ = 0;
  int64_t lastSelLength_ = 0;
  std::vector<fw::Ref<KestovaEditorShortcut>> shortcuts_;
  QStringList tagsAllowed_;
  QStringList tagsBlocked_;
  QPointer<fw::DesktopHTMLViewer> printViewer_;
  // A view switch sent and not yet reported back by the page.
  std::optional<Views> pendingView_;

  bool isPrinting_ = false;
  bool showPrintDialog_ = true;
  std::unique_ptr<QTemporaryDir> printDir_;

  // The pictures being made and the queued scripts sent after the first of
  // them, in the order sent; the first picture's worker runs, the next
  // starts when it is done. A made picture's insert takes its place there.
  struct PictureJob;
  struct Queued {
    enum class Kinds { Script, Picture, PictureInsert };
    Kinds kind = Kinds::Script;
    QString script;                   // a Script's
    std::shared_ptr<PictureJob> job;  // a Picture's, and the PictureInsert's made script
    fw::Ref<fw::Thread> worker;       // a Picture's, until it is made
    bool started = false;
    bool selectInserted = false;  // a PictureInsert's
    qsizetype sent = 0;           // of a PictureInsert's Base64 text
  };
  std::deque<Queued> queued_;
  // While a made picture goes through the address form and Insert: where
  // what they (or a subclass's Insert) send takes its place in queued_, and
  // the picture whose script Insert may use.
  std::optional<qsizetype> insertAt_;
  std::shared_ptr<PictureJob> made_;
  bool resumePosted_ = false;
  void enqueue(Queued queued);
  bool fitsOneScript(const Queued& queued) const;
  bool sendAtOnce(const Queued& queued);
  void startPicture();
  void pictureMade(const std::shared_ptr<PictureJob>& job);
  void sendQueued();
  void deliverPicture(const std::shared_ptr<PictureJob>& job);
  void resumeLater();
  // The made picture's own fragment (not a changed copy); the fragment for
  // its own address; its insert, with the script made for it.
  bool isMadeFragment(const QString& html) const;
  const QString* madeFragmentFor(const QString& address, const QString& alternativeText, int64_t width, int64_t height,
                                 const std::optional<std::pair<QString, QString>>& data) const;
  void insertMade(bool selectInserted);
  // Stops the workers; those still running finish off the main thread.
  void letPicturesGo();

 public:
  // The view the page last reported.
  Views LastView() const { return view_; }
};
