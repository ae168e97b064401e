#pragma once
// KestovaSyntaxEditor: a source-code editor on a web view, hosting Ace 1.2.8
// in its page with its language modes, colour themes, extensions and
// syntax-check workers, plus one mode of our own ("xojo").
//
// Settings are kept in the control and sent to the page as Ace calls; before
// the page is ready most wait in the script buffer, Enabled, WordWrap, Text
// and SelText only store. At ready the page script creates the editor from
// the stored settings, the buffer runs, and the control writes Text,
// Enabled, Mode, the selection, TabSize, Theme and WordWrap again.
//
// The page reports back by messages (text as Base64 of UTF-8 one second
// after the last edit, selection 100 ms after the last move, undo state,
// folds, gutter breakpoints, drops); the control keeps its copy of that
// state and raises its events. A message it cannot read (too few values,
// the wrong kind) is dropped with DebugMessage(HostError, ...).
//
// Files dropped on the page are read there as text and handed to the owner
// by FileDropped; a file over kMaximumDropFileBytes is refused by the page.
//
// Text and selection are read from the page on every read (as UTF-16
// offsets, each line end counting as the page's line-end sequence: CR LF
// after Text was assigned, LF for typed text); reads before the page is
// ready give the empty value.
//
// Menu commands (while the editor holds the focus): EditCopy, EditCut,
// EditDelete and EditClear, EditFind, EditGotoLine, EditPaste, EditRedo,
// EditReplace, EditSelectAll, EditUndo; each answers handled.

#include "framework/core/Dictionary.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/core/Timer.h"
#include "framework/io/FolderItem.h"
#include "webcontrols/base/KestovaWebUIControl.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class KestovaSyntaxEditor : public KestovaWebUIControl {
 public:
  enum class AnnotationTypes : int64_t { Info = 0, Warning = 1, Error = 2 };

  // The members in rows, as the page names run.
  // clang-format off
  enum class Themes : int64_t {
    Ambiance, Chaos, Chrome, Clouds, CloudsMidnight, Cobalt, CrimsonEditor, Dawn, Dreamweaver, Eclipse,
    GitHub, IdleFingers, iPlastic, Katzenmilch, KRTheme, Kuroir, Merbivore, MerbivoreSoft, MonoIndustrial,
    Monokai, PastelOnDark, SolarizedDark, SolarizedLight, SQLServer, Terminal, TextMate, Tomorrow,
    TomorrowNight, TomorrowNightBlue, TomorrowNightBright, TomorrowNightEighties, Twilight, VibrantInk, XCode,
    Custom  // 34: the theme named by ThemeName
  };

  enum class Modes : int64_t {
    ABAP, ABC, ActionScript, ADA, ApacheConf, AppleScript, ASCIIDoc, AssemblyX86, AutoHotKey, BatchFile,
    Bro, C_CPP, C9Search, Cirru, Clojure, Cobol, CoffeeScript, ColdFusion, CSharp, CSS,
    Curly, D, Dart, Diff, Django, DockerFile, Dot, Drools, Eiffel, EJS,
    Elixir, Elm, ERLang, Forth, Fortran, FTL, GCode, Gherkin, GitIgnore, GLSL,
    Gobstones, GOLang, Groovy, HAML, Handlebars, Haskell, HaskellCabal, Haxe, HJSON, HTML,
    HTMLElixir, HTMLRuby, INI, IO, Jack, Jade, Java, JavaScript, JSON, JSONIQ,
    JSP, JSX, Julia, Kotlin, LaTeX, Lean, LESS, Liquid, LISP, Live_Script,
    LiveScript, LogIQL, LSL, LUA, LUAPage, Lucene, MakeFile, Markdown, Mask, MatLab,
    Maze, Mel, MIPS_Assembler, MIPSAssembler, MushCode, MySQL, Nix, NSIS, ObjectiveC, OCAML,
    Pascal, Perl, PGSQL, PHP, PlainText, PowerShell, Praat, Prolog, Properties, Protobuf,
    Python, R, Razor, RDoc, RHTML, RST, Ruby, Rust, SASS, SCAD,
    Scala, Scheme, SCSS, SH, SJS, Smarty, Snippets, SoyTemplate, Space, SQL,
    SQLServer, Stylus, SVG, Swift, Swig, TCL, Tex, Text, Textile, TOML,
    TSX, Twig, TypeScript, Vala, VBScript, Velocity, Verilog, VHDL, Wollok, XML,
    Xojo, XQuery, YAML,
    Custom  // 143: the mode named by ModeName
  };
  // clang-format on

  // The page refuses dropped files larger than this (they would go over the
  // bridge whole).
  static constexpr int64_t kMaximumDropFileBytes = 10 * 1024 * 1024;

  KestovaSyntaxEditor();
  ~KestovaSyntaxEditor() override;

  // ---- Events (Opening, FocusReceived and FocusLost come from the bases) -------
  fw::Event<void(int64_t row)> BreakpointAdded;
  fw::Event<void(int64_t row)> BreakpointRemoved;
  fw::Event<void()> Change;
  // A dropped file read as text (the base's one-address FileDropped is
  // taken over and never raised).
  fw::Event<void(const QString& fileName, const QString& contents)> FileDropped;
  fw::Event<void(int64_t startRow, int64_t endRow)> FoldAdded;
  fw::Event<void(int64_t startRow, int64_t endRow)> FoldRemoved;
  fw::Event<void()> SelChange;
  // Answer False to keep the dropped text out; without a handler it is
  // inserted at the caret.
  fw::Event<bool(const QString& text)> TextDropped;

  // ---- Properties --------------------------------------------------------------------
  bool Autocomplete() const { return autoComplete_; }
  void Autocomplete(bool value);
  bool AutoMatching() const { return enableBehaviours_; }
  void AutoMatching(bool value);
  bool CanRedo() const;
  bool CanUndo() const;
  int64_t CurrentColumn() const;
  int64_t CurrentLine() const;
  bool DisplayIndentGuides() const { return displayIndentGuides_; }
  void DisplayIndentGuides(bool value);
  // The editor's own: False makes it read-only (the viewer stays enabled).
  bool Enabled() const { return enabled_; }
  void Enabled(bool value);
  bool FadeFoldWidgets() const { return fadeFoldWidgets_; }
  void FadeFoldWidgets(bool value);
  bool FileDropAllowed() const { return allowFileDrop_; }
  void FileDropAllowed(bool value);
  QString FileDropCaption() const { return fileDropCaption_; }
  void FileDropCaption(const QString& value);
  QString FileDropCaptionWorking() const { return fileDropCaptionWorking_; }
  void FileDropCaptionWorking(const QString& value);
  QString FontFamily() const { return fontFamily_; }
  void FontFamily(const QString& value);
  // Page set-up takes it as points; the setter sends pixels (Ace's unit).
  int64_t FontSize() const { return fontSize_; }
  void FontSize(int64_t value);
  bool IsDirty() const { return CanUndo(); }
  void IsDirty(bool) {}
  Modes Mode() const { return mode_; }
  void Mode(Modes value);
  QString ModeName() const { return modeName_; }
  void ModeName(const QString& value);
  int64_t PrintMarginColumn() const { return printMarginColumn_; }
  void PrintMarginColumn(int64_t value);
  int64_t SelLength();
  void SelLength(int64_t value);
  int64_t SelStart();
  void SelStart(int64_t value);
  QString SelText();
  void SelText(const QString& value);
  bool ShowFoldWidgets() const { return showFoldWidgets_; }
  void ShowFoldWidgets(bool value);
  bool ShowGutter() const { return showGutter_; }
  void ShowGutter(bool value);
  bool ShowInvisibles() const { return showInvisibles_; }
  void ShowInvisibles(bool value);
  bool ShowPrintMargin() const { return showPrintMargin_; }
  void ShowPrintMargin(bool value);
  // Sent to the page held to kMaximumTabSize; the getter keeps the value set.
  static constexpr int64_t kMaximumTabSize = 1000;
  int64_t TabSize() const { return tabSize_; }
  void TabSize(int64_t value);
  QString Text();
  void Text(const QString& value);
  Themes Theme() const { return theme_; }
  void Theme(Themes value);
  QString ThemeName() const { return themeName_; }
  void ThemeName(const QString& value);
  bool UseSoftTabs() const { return useSoftTabs_; }
  void UseSoftTabs(bool value);
  bool WordWrap() const { return wordWrap_; }
  void WordWrap(bool value);

  // ---- Operations ---------------------------------------------------------------------
  // Rows count from 0 (the first line is row 0) everywhere except GotoLine,
  // which takes a line number from 1. Commands marked "ready only" do
  // nothing at all before the page is ready; the others wait for it. Every
  // operation may be overridden; the edit-menu commands call them.

  // Annotations: the control's list is the master copy, sent whole. Added
  // before the page is ready, they are shown with the next add or remove.
  virtual void AddAnnotation(int64_t row, const QString& text, AnnotationTypes type);
  // Empties the list at once; the page is cleared when it is ready.
  virtual void ClearAnnotations();
  // Removes the first annotation of the row (only one) and resends the list.
  virtual void RemoveAnnotation(int64_t row);
  // Breakpoints set, removed and cleared by the program (ready only) raise
  // no event; BreakpointAdded and BreakpointRemoved report the user's
  // gutter clicks.
  virtual void AddBreakpoint(int64_t row);
  virtual void ClearBreakpoints();
  virtual bool IsBreakpoint(int64_t row) const;
  virtual void RemoveBreakpoint(int64_t row);

  // Custom modes and themes: a script that defines "ace/mode/<name>" or
  // "ace/theme/<name>". The script runs in the page as it is: arbitrary page
  // script, meant for the developer's own modes and themes, never for text
  // from outside the program. The first script of a name (letter case
  // ignored) stays; a theme registered while the page loads reaches the
  // next page only.
  virtual void AddMode(const QString& name, const QString& script);
  virtual void AddTheme(const QString& name, const QString& script);

  // Search (ready only): the search is never a regular expression.
  virtual void Find(const QString& text, bool backwards, bool wrap, bool caseSensitive, bool wholeWord);
  virtual void FindAll(const QString& text);
  virtual void FindNext();
  virtual void FindPrev();
  // Replace the next match, or every match, of the last Find (ready only).
  virtual void Replace(const QString& text);
  virtual void ReplaceAll(const QString& text);
  virtual void ShowFind();
  virtual void ShowReplace();

  // Folds: Fold, FoldAll, Unfold and UnfoldAll wait for the page.
  virtual void Fold();
  virtual void FoldAll();
  virtual void Unfold();
  virtual void UnfoldAll();
  // The page's folds as {"start": first row, "end": last row + 1}; an empty
  // list before the page is ready, no list at all when the page has no
  // folds or its answer cannot be read.
  virtual std::optional<std::vector<fw::Ref<fw::Dictionary>>> GetFolds();
  // Whether the row lies in a folded range (False before the page is
  // ready). Selection reports that arrive while it waits are ignored, so it
  // may be called from a SelChange handler.
  virtual bool IsRowFolded(int64_t row);

  // Lines and text (ready only).
  // A line of the last known text (written, read, or reported by the page
  // a second after the user's last edit), without its line end; "" outside
  // it.
  virtual QString GetLine(int64_t row) const;
  virtual void GotoLine(int64_t line);
  virtual void InsertText(const QString& text);
  // Whole lines before the row on which the selection starts.
  virtual void InsertLines(const QStringList& lines);
  // Asks for a line number in the page's prompt; an answer with leading
  // digits goes to that line.
  virtual void ShowGotoLine(const QString& prompt);

  // Clipboard: Copy and Cut act on the search box's field while it has the
  // focus, on the editor's selection otherwise; Delete always on the editor.
  // While Enabled is False the editor's text takes none of Cut, Delete,
  // Paste, Undo and Redo (the search box's field still does), nor a drop.
  virtual void Copy();
  virtual void Cut();
  virtual void Delete();
  virtual void Paste();

  // History: Undo and Redo of the editor, or of the search box's field
  // while it has the focus (ready only). ClearHistory forgets both.
  virtual void ClearHistory();
  virtual void Redo();
  virtual void Undo();

  // Editing and selection commands. Ready only: the Goto*, Indent, Outdent,
  // Navigate* and SelectLine/SelectWord* ones; the others wait for the page.
  virtual void CenterSelection();
  virtual void CommentBlockToggle();
  virtual void CommentToggle();
  virtual void DeselectAll();
  virtual void GotoPageDown();
  virtual void GotoPageUp();
  virtual void Indent();
  virtual void MatchingExpandTo();
  virtual void MatchingJumpTo();
  virtual void NavigateDown(int64_t count);
  virtual void NavigateEnd();
  virtual void NavigateLeft(int64_t count);
  virtual void NavigateLineEnd();
  virtual void NavigateLineStart();
  virtual void NavigateRight(int64_t count);
  virtual void NavigateStart();
  virtual void NavigateTo(int64_t row, int64_t column);
  virtual void NavigateUp(int64_t count);
  virtual void NavigateWordLeft();
  virtual void NavigateWordRight();
  virtual void Outdent();
  // The whole text, or the search box field's while it has the focus.
  virtual void SelectAll();
  virtual void SelectDown();
  virtual void SelectionCopyLinesDown();
  virtual void SelectionCopyLinesUp();
  virtual void SelectionDuplicate();
  virtual void SelectionLowercase();
  virtual void SelectionModifyNumber(int64_t amount);
  virtual void SelectionMoveLines();
  virtual void SelectionMoveLinesUp();
  virtual void SelectionSplitLine();
  virtual void SelectionTranspose();
  virtual void SelectionTransposeLetters();
  virtual void SelectionUppercase();
  virtual void SelectLine();
  virtual void SelectPageDown();
  virtual void SelectPageUp();
  virtual void SelectToEnd();
  virtual void SelectToStart();
  virtual void SelectUp();
  virtual void SelectWord();
  virtual void SelectWordLeft();
  virtual void SelectWordRight();
  virtual void ShowSettingsMenu();
  virtual void ShowShortcutsMenu();
  // Gives the control the focus and, once the page is ready, the editor the
  // keyboard.
  void SetFocus() override;

  // Printing and export.
  // Writes the text as a page that shows it highlighted in a read-only
  // editor with the given theme and prints itself, and opens it with the
  // desktop's application for HTML files. Each call writes a new file in a
  // folder of this control's own, removed with the control. Wrapping gives
  // the editor an A4 page width (landscape or portrait). Raises IOException
  // when the file cannot be written.
  virtual fw::Ref<fw::FolderItem> PrintDocument(const QString& title, Themes theme, bool wrap, bool landscape);
  // The text as static highlighted HTML, after its style element when
  // withStyle is True; "" before the page is ready or when the page gives
  // nothing readable.
  virtual QString toHTML(bool withStyle);

  // The Ace page name of the current Mode ("" for Custom and unknown values).
  QString ModeToString() const;
  static QString ModeToString(Modes mode);
  static QString ThemeToString(Themes theme);

 protected:
  // ---- Base events taken over -------------------------------------------------
  void onControlOpening() override { Opening(); }
  void onControlReady() override;
  // Dropped: the owner gets no DebugMessage of the page (script errors and
  // console lines); the editor's own reports of unreadable messages go out.
  void onDebugMessage(MessageLevels, const QString&) override {}
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override;
  void onFileDropped(const QString&) override {}
  void onControlFocusLost() override;
  void onControlFocusReceived() override;
  void onResized() override {}
  QString onSetupHeader() override;
  QString onSetupHTML() override;
  QString onSetupJavascriptFramework() override;
  bool onKeyDown(const QString&) override { return false; }
  void onKeyUp(const QString&) override {}

  // The page-script array of the annotations, in list order.
  QString AnnotationsToString() const;
  static QString AnnotationTypeToString(AnnotationTypes type);
  void UpdateAnnotations();
  void setFocus();
  void InternalAddBreakpoint(int64_t row);
  void InternalClearBreakpoints() { breakpoints_.clear(); }
  void InternalRemoveBreakpoint(int64_t row);
  void dragTimerAction();
  void updateCustomMode();
  void updateCustomTheme();
  void UpdateSelPos();

  // {"row", "text", "type"} each, in the order added.
  std::vector<fw::Ref<fw::Dictionary>> annotations_;
  std::vector<int64_t> breakpoints_;
  fw::Ref<fw::Timer> dragTimer_;
  bool focusOnSearch_ = false;
  bool hasFocus_ = false;
  bool isCheckingFold_ = false;
  QStringList lines_;
  bool loadingFile_ = false;
  bool canRedo_ = false;
  bool canUndo_ = false;
  int64_t currentColumn_ = 0;
  int64_t currentLine_ = 0;
  bool isDirty_ = false;
  fw::Ref<fw::Dictionary> modeCustomScripts_;
  fw::Ref<fw::Dictionary> themeCustomScripts_;

  bool autoComplete_ = true;
  bool enableBehaviours_ = true;
  bool displayIndentGuides_ = true;
  bool enabled_ = true;
  bool fadeFoldWidgets_ = false;
  bool allowFileDrop_ = true;
  QString fileDropCaption_;
  QString fileDropCaptionWorking_;
  QString fontFamily_ = QStringLiteral("Monospace");
  int64_t fontSize_ = 12;
  Modes mode_ = Modes::ABAP;
  QString modeName_;
  int64_t printMarginColumn_ = 80;
  int64_t selLength_ = 0;
  int64_t selStart_ = 0;
  QString selText_;
  bool showFoldWidgets_ = true;
  bool showGutter_ = true;
  bool showInvisibles_ = false;
  bool showPrintMargin_ = false;
  int64_t tabSize_ = 4;
  QString content_;
  Themes theme_ = Themes::Ambiance;
  QString themeName_;
  bool useSoftTabs_ = true;
  bool wordWrap_ = false;

 private:
  // The page message handling: false when the content is not what the
  // message needs (the caller reports it). A handler it raises may close
  // the control: the caller asks.
  bool dispatch(const QString& name, const fw::Ref<fw::JSONItem>& content);
  void addMenuHandlers();
  // Stores the text and, from it, the lines GetLine answers from: every
  // path that brings a new text (the page's change report, a read of
  // Text, Text written, the page's set-up) goes through here, so the two
  // never part.
  void storeText(const QString& text);
  // One command script: sent only when the page is ready (guarded), or
  // always, waiting for the page before it is (queued).
  void guarded(const QString& script);
  void queued(const QString& script);

  // The private folder of this control's print pages; made by the first
  // print, removed with the control.
  std::unique_ptr<QTemporaryDir> printFolder_;
};
