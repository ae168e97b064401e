#pragma once
// KestovaSimpleEditor: the suite's lighter rich-text editor, a Quill 1.3.4
// page (toolbar, mention list, table module, picture, audio, rule and soft
// break blots) hosted in a KestovaWebUIControl.
//
// The control keeps a cached copy of the page's document (HTML, plain text,
// length), of its selection and of the selection's formatting, kept up to
// date by the page's reports (textChange, selChange, formatChange, ...).
// Before the ready handshake the document only waits in html_; once the page
// is ready (and its start-up script has reported its end) it is pasted in.
//
// Tab round trip: the page loses its caret when the keyboard focus leaves the
// view with Tab. A Tab report and a focus arrival less than 100 ticks apart
// put the cached selection back into the page.
//
// Toolbar dialog buttons are debounced: a message of the same kind within
// 250 ticks of the last accepted one is dropped.

#include "framework/core/Color.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Event.h"
#include "framework/core/Variant.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/values/JSONItem.h"
#include "webcontrols/base/KestovaWebUIControl.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class KestovaSimpleEditor : public KestovaWebUIControl {
 public:
  enum class Alignments : int64_t { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };
  enum class Headers : int64_t { HeaderNone = 0, Header1 = 1, Header2 = 2, Header3 = 3, Header4 = 4 };
  enum class ListTypes : int64_t { None = 0, Checked = 1, Ordered = 2, Unordered = 3 };
  // Page elements the toolbar operations address (Selector); 41 names none.
  enum class ToolbarItems : int64_t {
    GroupFont = 0,
    GroupDecoration = 1,
    GroupColors = 2,
    GroupScript = 3,
    GroupBlock = 4,
    GroupList = 5,
    GroupIndent = 6,
    GroupPosition = 7,
    GroupInsert = 8,
    GroupClean = 9,
    GroupTable = 10,
    GroupCustom = 11,
    FontList = 12,
    SizeList = 13,
    LineHeightList = 14,
    TextColorList = 15,
    BackgroundColorList = 16,
    Bold = 17,
    Italic = 18,
    Underline = 19,
    Strike = 20,
    Subscript = 21,
    Superscript = 22,
    Heading1 = 23,
    Heading2 = 24,
    Quote = 25,
    CodeBlock = 26,
    OrderedList = 27,
    UnorderedList = 28,
    CheckList = 29,
    Indent = 30,
    Outdent = 31,
    TextDirection = 32,
    AlignLeft = 33,
    AlignRight = 34,
    AlignCenter = 35,
    HorizontalRule = 36,
    Link = 37,
    Image = 38,
    Video = 39,
    RemoveFormatting = 40,
    InsertTable = 42,
    InsertRow = 43,
    InsertColumn = 44,
  };
  // The jQuery selector of an item; empty for a value that names no element.
  static QString Selector(ToolbarItems item);

  struct OSVersionInfo {
    int64_t Major = 0;
    int64_t Minor = 0;
    int64_t Patch = 0;
    // Reverses the bytes of each field in place.
    void EndianSwap();
  };

  KestovaSimpleEditor();
  ~KestovaSimpleEditor() override;

  // ---- Events -------------------------------------------------------------------
  fw::Event<void(int64_t x, int64_t y)> ContextClick;
  fw::Event<void(QString& fontFace, int64_t& fontSize, bool& nesting, double& lineHeight)> EditorDefaults;
  fw::Event<void()> FocusLost;
  fw::Event<void()> FocusReceived;
  fw::Event<QString()> FontsImport;
  fw::Event<void(QStringList& fonts, std::vector<double>& lineHeights)> FontsInitialize;
  fw::Event<void()> FormatChange;
  // Declared for owners; nothing raises it.
  fw::Event<QString()> GetLanguage;
  fw::Event<void(int64_t index, const QString& value)> HashtagAdded;
  fw::Event<void(const QString& key, bool altKey, bool ctrlKey, bool metaKey, bool shiftKey)> KeyPress;
  // True keeps the control from opening the address itself.
  fw::Event<bool(const QString& url)> LinkPreview;
  fw::Event<void(int64_t index, const QString& value)> MentionAdded;
  // Edit-menu commands: True when the owner carried the command out.
  fw::Event<bool()> MenuClear;
  fw::Event<bool()> MenuCopy;
  fw::Event<bool()> MenuCut;
  fw::Event<bool()> MenuPaste;
  fw::Event<bool()> MenuRedo;
  fw::Event<bool()> MenuSelectAll;
  fw::Event<bool()> MenuUndo;
  fw::Event<void(int64_t x, int64_t y, int64_t deltaX, int64_t deltaY)> MouseWheel;
  fw::Event<void()> Opening;
  fw::Event<void()> SelChange;
  fw::Event<void()> TextChanged;
  fw::Event<void()> Toolbar_BackgroundClick;
  fw::Event<void(const QString& buttonID)> Toolbar_ButtonClick;
  fw::Event<void()> Toolbar_ColorClick;
  fw::Event<void()> Toolbar_ImageClick;
  fw::Event<void()> Toolbar_InsertTableClick;
  fw::Event<void(bool selectionHasMedia)> Toolbar_LinkClick;
  fw::Event<void()> Toolbar_VideoClick;

  // ---- Properties -----------------------------------------------------------------
  // Whether a picture given as a local file may be inserted (dropped files too).
  bool AllowLocalImageDrops = false;

  bool CanRedo() const { return canRedo_; }
  bool CanUndo() const { return canUndo_; }
  // Always 0: the page's height reports are not followed.
  int64_t CalculatedHeight() const { return contentHeight_; }
  void CalculatedHeight(int64_t) {}
  // Sent on every assignment.
  bool CustomContextMenu() const { return customContextMenu_; }
  void CustomContextMenu(bool value);
  // Padding of the editing area in px; a negative side keeps the style sheet's.
  int64_t EditorMarginTop() const { return editorMargin_; }
  void EditorMarginTop(int64_t value);
  int64_t EditorMarginRight() const { return editorMarginRight_; }
  void EditorMarginRight(int64_t value);
  int64_t EditorMarginBottom() const { return editorMarginBottom_; }
  void EditorMarginBottom(int64_t value);
  int64_t EditorMarginLeft() const { return editorMarginLeft_; }
  void EditorMarginLeft(int64_t value);
  // False makes the editor read-only (the page's editor, not the view):
  // Cut, Delete, Paste, Undo and Redo then change nothing, by whatever
  // route they come, nor do the toolbar's table commands.
  bool Enabled() const { return enabled_; }
  void Enabled(bool value);
  // Media addresses become https addresses while True.
  bool EnforceHTTPS() const { return enforceHTTPS_; }
  void EnforceHTTPS(bool value) { enforceHTTPS_ = value; }

  // ---- Content --------------------------------------------------------------------
  // Reading asks the page (at any time) and cleans its mark-up; setting
  // before the page has ended its start-up only keeps the value for then.
  QString HTML();
  void HTML(const QString& value);
  // Assigning does nothing: the page's reports keep it.
  bool isDirty() const { return isDirty_; }
  void isDirty(bool) {}
  // The page's length without the closing line break (0 for an empty editor).
  int64_t Length();
  void Length(int64_t) {}
  QString PlainText();
  void PlainText(const QString& value);
  // The caret's line, from the plain text and selection last reported; 1 at
  // the start of the document.
  virtual int64_t CurrentLine() const;

  // ---- Selection range ------------------------------------------------------------
  // Reading asks the page; without a selection the last stored values stay.
  int64_t SelStart();
  void SelStart(int64_t value);
  int64_t SelLength();
  void SelLength(int64_t value);
  QString SelText();
  void SelText(const QString& value);
  // From the last format report; assigning does nothing.
  bool SelLink() const { return selLink_; }
  void SelLink(bool) {}
  QString SelLinkURL() const { return selLinkURL_; }
  void SelLinkURL(const QString&) {}
  bool SelTable() const { return selTable_; }
  void SelTable(bool) {}
  // True clears the selection's character formats; stays True once set.
  bool SelPlain() const { return selPlain_; }
  void SelPlain(bool value);

  // ---- Selection formatting -------------------------------------------------------
  // Reading asks the page (one round trip each). Setting formats the stored
  // selection once the page is ready (before, only the value is kept) and
  // never while a format report is being applied.
  bool SelBold();
  void SelBold(bool value);
  bool SelItalic();
  void SelItalic(bool value);
  bool SelStrike();
  void SelStrike(bool value);
  bool SelUnderline();
  void SelUnderline(bool value);
  bool SelSubscript();
  void SelSubscript(bool value);
  bool SelSuperscript();
  void SelSuperscript(bool value);
  // The font's name when the font table knows the page's value.
  QString SelFont();
  void SelFont(const QString& value);
  int64_t SelTextSize();
  void SelTextSize(int64_t value);
  fw::Color SelTextColor();
  void SelTextColor(fw::Color value);
  fw::Color SelTextBackgroundColor();
  void SelTextBackgroundColor(fw::Color value);
  fw::Color SelTextBackground() { return SelTextBackgroundColor(); }
  void SelTextBackground(fw::Color value) { SelTextBackgroundColor(value); }
  Alignments SelAlign();
  void SelAlign(Alignments value);
  // Levels the page reports above 4 pass through.
  Headers SelHeader();
  void SelHeader(Headers value);
  ListTypes SelList();
  // OutOfBoundsException for a value outside the enumeration.
  void SelList(ListTypes value);
  double SelLineHeight();
  void SelLineHeight(double value);
  bool SpellCheck() const { return spellCheck_; }
  void SpellCheck(bool value);
  bool ToolbarVisible() const { return toolbarVisible_; }
  void ToolbarVisible(bool value);
  bool WordWrap() const { return wordWrap_; }
  void WordWrap(bool value);

  // ---- Methods ----------------------------------------------------------------------
  // Suggestion lists: the page offers "@" mentions and "#" hashtags; a
  // removal declares the page's list anew so that ids stay the indexes.
  // Before the page is ready only the list changes: the start-up script
  // declares it whole.
  virtual void AddHashTag(const QString& text);
  virtual void AddHashTags(const QStringList& texts);
  virtual QString HashTag(int64_t index) const;
  virtual int64_t HashTagCount() const { return hashValues_.size(); }
  virtual void RemoveHashTag(int64_t index);
  virtual void RemoveAllHashTags();
  virtual void AddMention(const QString& text);
  virtual void AddMentions(const QStringList& texts);
  virtual QString Mention(int64_t index) const;
  virtual int64_t MentionCount() const { return mentionValues_.size(); }
  virtual void RemoveMention(int64_t index);
  virtual void RemoveAllMentions();
  virtual void ClearUndoHistory();
  virtual void Copy();
  virtual void Cut();
  virtual void Delete();
  // Inserts the clipboard at the selection: "public.KestovaHTML" data as
  // mark-up, else the text as text.
  virtual void Paste();
  virtual void Redo();
  virtual void SelectAll();
  virtual void Undo();
  // Replaces the selection with the mark-up (cleaned in the page first) and
  // puts the caret behind it.
  virtual void InsertHTML(const QString& html);
  // A Delta object (or an array whose first element is one) at the stored
  // selection start, replacing a stored selection. NilObjectException,
  // OutOfBoundsException (empty array), TypeMismatchException.
  virtual void InsertDeltas(const fw::Ref<fw::JSONItem>& delta);
  // The selection, or new text, as a link; 0 for start or length means the
  // stored value.
  virtual void InsertLink(const QString& url, const QString& text, int64_t start, int64_t length);
  virtual void InsertHorizontalRule();
  virtual void InsertLineBreak();
  // A picture file (jpg, jpeg, png, gif, apng, bmp) as an image at position
  // (below 1: the stored selection start); anything else inserts nothing.
  virtual void InsertFile(const fw::Ref<fw::FolderItem>& file, int64_t position);
  // A picture by address (a "file" address goes to the file form); width or
  // height below 1 keeps the picture's own.
  virtual void InsertImage(const QString& address, const QString& alt, int64_t position, int64_t width, int64_t height,
                           bool hasAlt);
  // A local picture embedded as a data address, only while
  // AllowLocalImageDrops is True. NilObjectException for a Nil file.
  virtual void InsertImage(const fw::Ref<fw::FolderItem>& file, const QString& alt, int64_t position, int64_t width,
                           int64_t height, bool hasAlt);
  // An audio player or a video at the selection, replacing it.
  virtual void InsertAudio(const QString& address);
  virtual void InsertVideo(const QString& address);
  // True when the text contains a web address.
  virtual bool IsURL(const QString& text) const;
  // Asks the page for its content and selection, then re-measures.
  virtual void ForceUpdate();
  // 25 random letters a-z and A-Z; the table rewrite takes its identifiers
  // from the kit's own generator, not from here.
  virtual QString GenerateUUID();
  // The content as a stand-alone page; the style sheet of ExportCSS with the
  // default font filled in when style is True.
  virtual QString toPage(const QString& title, bool style, const QString& extraStyle);
  // Quill's content rules with the placeholders #FONTFACE#, #FONTSIZE# and
  // #LINEHEIGHT#, then the font rules and the default font.
  virtual QString ExportCSS();
  // The table commands send nothing before the page is ready, now or later.
  virtual void InsertTable(int64_t rows, int64_t columns);
  virtual void InsertTableColumn();
  virtual void InsertTableRow();
  // The font key of a name: lower case, only a-z, 0-9 and "_" kept.
  virtual QString SanitizeFont(const QString& name) const;
  // Toolbar changes after the page is built (buffered before it is ready).
  virtual void ToolbarItemVisible(const std::vector<ToolbarItems>& items, bool value);
  virtual void ToolbarItemVisible_Custom(const QString& name, bool visible);
  // Nothing for a blank name or content; the content is mark-up.
  virtual void ToolbarAddButton(const QString& name, const QString& content, const QString& tooltip);
  virtual void ToolbarRemoveButton(const QString& name);
  virtual void ToolbarTooltip(ToolbarItems item, const QString& tooltip);

 protected:
  // ---- The base's hooks ---------------------------------------------------------------
  void onControlOpening() override;
  void onControlReady() override;
  void onControlFocusReceived() override;
  void onControlFocusLost() override;
  void onResized() override;
  void onFileDropped(const QString& address) override;
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override;
  QString onSetupHeader() override;
  QString onSetupHTML() override;
  QString onSetupJavascriptFramework() override;

  // Edit-menu commands (handled whatever the owner answers).
  bool EditClear();
  bool EditCopy();
  bool EditCut();
  bool EditPaste();
  bool EditRedo();
  bool EditSelectAll();
  bool EditUndo();

  // Text for a CSS string: every character other than letters, digits,
  // space, "-" and "_" as a hexadecimal escape, so a name can end neither
  // the string nor the style element.
  static QString CSSString(const QString& text);

  // ---- Page texts ---------------------------------------------------------------------
  // A file this library carries for the page: its own scripts, sheets and
  // toolbar (page/), and the pinned Quill packages' files.
  static QString PageAsset(const QString& name);
  void DoResize();
  void UpdateMargins();
  QString FontsToHTML() const;
  // The system's font names, sorted (kept for the next ask). Raises
  // FontsInitialize: a control closed there gets them neither sorted nor
  // kept, and its caller asks.
  QStringList GetSortedFonts();
  // The font texts of the page; raises FontsInitialize (the caller asks
  // whether the control closed meanwhile).
  void InitFonts();
  QString LineHeightsToCSS() const;
  QString LineHeightsToJS() const;
  QString LineHeightsToHTML() const;
  static QString SizesToJS();
  QString SizesToHTML() const;
  static QString ColorsToHTML(const QString& className);
  QString HashtagsToString() const;
  QString MentionsToString() const;
  QString ToolbarToString() const;
  // The ready script's first line: the indent attributor of nesting off.
  static QString IndentAttributorScript();
  // The ready script's second line: Tab indents block quotes only.
  static const QString kNestingTabScript;
  static OSVersionInfo OSXVersion() { return {}; }
  static bool osxES6() { return true; }
  static QString GetLanguageCode() { return {}; }

  // ---- Content helpers ------------------------------------------------------------------
  // A page query's answer; "" (Nil) when the page cannot answer.
  QString pageText(const QString& script);
  fw::Variant pageValue(const QString& script);
  // The script lines that put the page's selection (or, when the editor has
  // none, the stored one) into the page global range.
  QStringList SelectionPrelude() const;
  static int64_t CountLines(const QString& text);
  static int64_t GetLength(const QString& html);
  static QString StripTags(const QString& html);
  static QString StripDIVTags(const QString& html);
  static QString SafifyHTML(const QString& html);
  // Clipboard mark-up for the editor: the fragment or the body, tables
  // rewritten, div and font wrapped into spans.
  static QString ParseClipboardHTML(const QString& html);
  // Table mark-up in the form the page's table module reads (fresh ids);
  // tabs and line breaks go inside tables only.
  static QString ParseClipboardHTMLWithTable(const QString& html);

  // ---- Formatting helpers -----------------------------------------------------------------
  static bool CBool(const QString& text);
  static fw::Color HexToRGB(const QString& text);
  void SetSelFormat(const QString& key, const fw::Variant& value);
  void SetSelFormatLine(const QString& key, const fw::Variant& value);
  void SetSelFormatPlain();
  void sendSelFormat(const QString& call, const QString& key, const fw::Variant& value);

  // ---- Page reports -------------------------------------------------------------------
  // Text report HTML as the control keeps it.
  static QString CleanReportHTML(const QString& html);
  static QString linksFixAmps(const QString& html);
  static bool hasMedia(const fw::Ref<fw::JSONItem>& delta);

  // ---- Insertion helpers ----------------------------------------------------------------
  QString EnforceProtocol(const QString& url) const;
  // The data address of a local picture; the address itself when the file
  // holds no picture, empty for a picture type without a data address.
  QString ImageURLConvert(const QString& address);
  static fw::Ref<fw::Picture> DataToPicture(const QString& dataAddress);
  static QString JSONToDelta(const fw::Ref<fw::JSONItem>& delta);
  // The object a Delta argument names; Nil for a null first element.
  static fw::Ref<fw::JSONItem> deltaObject(const fw::Ref<fw::JSONItem>& delta);
  static QStringList imageAltLines(const QString& alt, bool hasAlt);
  void insertMedia(const QString& embed, const QString& address);
  void clipboardSet(const QString& html);
  void HandleToolbarClick(const QString& name);
  void ResetFormat();
  void UpdateFormat(const QString& key, const QString& value);
  // True when the toolbar message passes its debounce; stamps it then.
  bool debounce(int64_t& stamp);
  void textReport(const fw::Ref<fw::JSONItem>& content);
  void selectionReport(const fw::Ref<fw::JSONItem>& content);
  void formatReport(const fw::Ref<fw::JSONItem>& content);
  void mentionReport(const fw::Ref<fw::JSONItem>& content);
  void tabReport();
  void linkPreview(const fw::Ref<fw::JSONItem>& content);
  void pastedReport(const fw::Ref<fw::JSONItem>& content);
  void selectionScripts();

  // ---- State --------------------------------------------------------------------------
  std::vector<double> allowedLineHeights_;
  QString defaultFontFace_;
  int64_t defaultFontSize_ = 0;
  bool defaultNesting_ = false;
  double defaultLineHeight_ = 1.5;
  fw::Ref<fw::Dictionary> fonts_;
  QString fontsCSS_, fontsHTML_, fontsJS_, fontsToolbarCSS_;
  QStringList hashValues_;
  QStringList mentionValues_;
  std::vector<ToolbarItems> hiddenToolbarItems_;
  QString importedFonts_;
  bool isReallyReady_ = false;
  QString lastFormat = QStringLiteral("[\"{}\"]");
  double lastGotFocus_ = 0;
  double lastTabPress_ = 0;
  int64_t lastImageClick_ = 0, lastLinkClick_ = 0, lastTableClick_ = 0, lastTableColumnClick_ = 0, lastTableRowClick_ = 0,
          lastVideoClick_ = 0;
  bool canRedo_ = false, canUndo_ = false;
  int64_t contentHeight_ = 0;
  bool customContextMenu_ = false;
  int64_t editorMargin_ = 0, editorMarginBottom_ = 0, editorMarginLeft_ = 0, editorMarginRight_ = 0;
  bool enabled_ = true;
  bool enforceHTTPS_ = true;
  QString html_ = QStringLiteral("<h1>Test</h1>");
  bool isDirty_ = false;
  int64_t length_ = 0;
  QString plainText_;
  int64_t selStart_ = 0, selLength_ = 0;
  QString selText_;
  Alignments selAlign_ = Alignments::AlignLeft;
  bool selBold_ = false, selItalic_ = false, selUnderline_ = false, selStrike_ = false;
  bool selSubscript_ = false, selSuperscript_ = false, selTable_ = false, selLink_ = false, selPlain_ = false;
  QString selFont_;
  Headers selHeader_ = Headers::HeaderNone;
  double selLineHeight_ = 0;
  QString selLinkURL_;
  ListTypes selList_ = ListTypes::None;
  fw::Color selTextColor_;
  int64_t selTextSize_ = 0;
  fw::Color selTextBackground_;
  bool spellCheck_ = true;
  bool toolbarVisible_ = true;
  bool wordWrap_ = true;
  QStringList sortedFonts_;
  bool updatingFormat_ = false;
  int64_t customButtonCount_ = 0;
};
