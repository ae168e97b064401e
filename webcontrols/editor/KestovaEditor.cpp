/*
 * Runs a SunEditor instance inside a web page, keeping its settings in fields and sending them to
 * the page as scripts. The start-up script is built from those fields and from the toolbar, font,
 * template and style models; once the page is ready, several settings are sent again through their
 * own setters, and later changes go out as option updates. The page answers with named messages,
 * whose values are checked before an event is raised. Several setters only store while the page is
 * not ready, so the field must be written first. A separate tiny viewer serves printing.
 */
#include "webcontrols/editor/KestovaEditor.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/core/HeldWalk.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Waiting.h"
#include "webcontrols/base/PageMessageValues.h"
#include "webcontrols/editor/KestovaEditorKept.h"

#include <QTemporaryDir>
#include <cmath>
#include <exception>

using kestova::editor::KeptStateScript;

namespace {

// Put into a script without quotes, the word is a JavaScript boolean.
QString flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// The page messages the control handles, in the order they are matched.
bool is(const QString& name, const char* expected) {
  // Letter case is ignored, so "onsave" and "onSave" are the same message.
  return name.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

}  // namespace

KestovaEditor::KestovaEditor() {
  // Each model is given its editor through mParent. The line heights inside the fonts and the
  // format inside the selection are models of their own and need the call separately.
  toolbar_ = fw::New<KestovaEditorToolbar>();
  toolbar_->mParent(this);
  history_ = fw::New<KestovaEditorHistory>();
  history_->mParent(this);
  fonts_ = fw::New<KestovaEditorFonts>();
  fonts_->mParent(this);
  fonts_->LineHeights()->mParent(this);
  alert_ = fw::New<KestovaEditorAlert>();
  alert_->mParent(this);
  templates_ = fw::New<KestovaEditorTemplates>();
  templates_->mParent(this);
  styles_ = fw::New<KestovaEditorStyles>();
  styles_->mParent(this);
  selection_ = fw::New<KestovaEditorSelection>();
  selection_->mParent(this);
  selection_->Format()->mParent(this);
  state_ = fw::New<KestovaEditorState>();
  state_->mParent(this);
  // AllowedTags appends to this list, so the star stays in front: after adding b and i the page
  // receives "*|b|i".
  tagsAllowed_ << QStringLiteral("*");
  // The Edit menu's Undo and Redo go through the editor's own history, as
  // its keys and toolbar buttons do (and are refused with them while
  // read-only or disabled): the page's own undo knows nothing of that
  // history. Handled also when there is no page yet to act on.
  AddMenuHandler(QStringLiteral("EditRedo"), [this] { return historyCommand(QStringLiteral("'redo'")); });
  AddMenuHandler(QStringLiteral("EditUndo"), [this] { return historyCommand(QStringLiteral("'undo'")); });
}

// The command arrives as a finished JavaScript literal with its own quotes and is pasted in
// unescaped, so pass only fixed texts such as 'undo'.
bool KestovaEditor::historyCommand(const QString& command) {
  // The page's editor refuses the steps while read-only, not while
  // disabled: its keys and toolbar are out of reach then, this is not.
  if (isReady() && takesEdits())
    RunScript(QStringLiteral("kestovaEditorHistoryCommand(") + command + QStringLiteral(");"));
  return true;
}

// A picture still being made finishes off the main thread.
KestovaEditor::~KestovaEditor() { letPicturesGo(); }

// ---------------------------------------------------------------------------
// Lifecycle
// ---------------------------------------------------------------------------

void KestovaEditor::onControlOpening() {
  // A tiny viewer just off the window's corner: printing needs a live view.
  auto* viewer = new fw::DesktopHTMLViewer;
  // Ten wide and high from -9, the viewer ends at 1, so a strip of one unit each way still lies
  // inside the window and keeps it live.
  viewer->Width(10);
  viewer->Height(10);
  viewer->Left(-9);
  viewer->Top(-9);
  // Never seen, so never a Tab stop.
  viewer->AllowFocus(false);
  // The print page is the document alone: none of its scripts run, nothing
  // of it loads from the network.
  viewer->JavaScriptEnabled(false);
  viewer->AllowRemoteAccess(false);
  // The three handlers hold plain pointers to the editor and the viewer, so onClosing must clear
  // them before either goes away.
  viewer->DocumentComplete = [this, viewer](const QString& url) { onPrintDocumentComplete(viewer, url); };
  viewer->PrintComplete = [this] { endPrint(); };
  viewer->PrintError = [this](const QString& reason) {
    endPrint();
    onDebugMessage(MessageLevels::Error, QStringLiteral("Printing failed: ") + reason);
  };
  printViewer_ = viewer;
  // Without a window the viewer is still remembered in printViewer_, only not added anywhere.
  if (fw::DesktopWindow* window = Window()) window->AddControl(viewer);
  KestovaWebUIControl::onControlOpening();
}

void KestovaEditor::onClosing() {
  // Nothing of a picture still being made reaches the page.
  letPicturesGo();
  // A print under way is ended while the viewer still exists. The handlers are then cleared before
  // Close, so that nothing the viewer reports while closing comes back into an editor that is
  // being taken down, and the base closes last.
  endPrint();
  if (printViewer_) {
    printViewer_->DocumentComplete = nullptr;
    printViewer_->PrintComplete = nullptr;
    printViewer_->PrintError = nullptr;
    printViewer_->Close();
    printViewer_ = nullptr;
  }
  KestovaWebUIControl::onClosing();
}

// Runs one step and turns its failure into a debug message led by the step's name, as in "Padding:
// reason". Only the two exception types below are caught; one of another type would still leave
// onUIReady.
void KestovaEditor::readyStep(const char* what, const std::function<void()>& step) {
  try {
    step();
  } catch (const fw::RuntimeException& e) {
    onDebugMessage(MessageLevels::Exception, QLatin1String(what) + QStringLiteral(": ") + e.Message());
  } catch (const std::exception& e) {
    onDebugMessage(MessageLevels::Exception, QLatin1String(what) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
  }
}

void KestovaEditor::onUIReady() {
  // Each step on its own: one failure must not leave the page half set up,
  // the loader up and ControlReady unraised.
  readyStep("appearance", [this] { appearanceChanged(); });
  // Calling a setter with its own field changes nothing here but sends the stored value to the
  // page, which can take it now. This is how values set before the page was ready arrive.
  readyStep("ReadOnly", [this] { ReadOnly(readOnly_); });
  readyStep("Padding", [this] { Padding(padding_); });
  readyStep("SectionPadding", [this] { toolbar_->SectionPadding(toolbar_->SectionPadding()); });
  readyStep("SpellCheck", [this] { SpellCheck(spellCheck_); });
  readyStep("SpellCheckLanguage", [this] { SpellCheckLanguage(spellCheckLanguage_); });
  readyStep("Autocorrect", [this] { Autocorrect(autocorrect_); });
  // Focus goes into the page only if the window already counts this control as focused; otherwise
  // an editor that finishes loading would pull the caret away from another field.
  readyStep("SetFocus", [this] {
    fw::DesktopWindow* window = Window();
    if (window && window->Focus() == this) SetFocus();
  });
  // The event runs inside a step as well, so an exception in the owner's handler is reported and
  // the base's own ready work still follows.
  readyStep("Ready", [this] { Ready(); });
  KestovaWebUIControl::onUIReady();
  // A large picture made before the page was ready goes now.
  if (fw::Closed(this) || queued_.empty()) return;
  // Reached only if the editor is still open: handlers raised above may have closed it, which is
  // why the test for that comes before the queue is looked at.
  sendQueued();
}

void KestovaEditor::onControlFocusReceived() {
  SetFocus();
  KestovaWebUIControl::onControlFocusReceived();
}

void KestovaEditor::onControlFocusLost() {
  // Open drop-downs and floating controllers of the page editor do not close by themselves when
  // focus moves to another control of the window.
  if (isReady()) ExecuteJavaScript(QStringLiteral("editor.core.submenuOff();editor.core.controllersOff();"));
  try {
    KestovaWebUIControl::onControlFocusLost();
  } catch (const std::exception&) {
    // The owner's failure on losing focus changes nothing for the editor.
  }
}

// Two things follow the system's mode: the code view's theme, set through the editor's options,
// and the "dark-mode" class on the body for the page's own styles.
void KestovaEditor::appearanceChanged() {
  const bool dark = KestovaColors::SystemAware::IsDarkMode(false);
  setThemeDark(dark);
  ExecuteJavaScript(dark ? QStringLiteral("$('body').addClass('dark-mode');")
                         : QStringLiteral("$('body').removeClass('dark-mode');"));
}

void KestovaEditor::setThemeDark(bool dark) {
  const QStringList lines{
      QStringLiteral("var options = {"),
      QStringLiteral("  codeMirror: {"),
      QStringLiteral("    src: CodeMirror,"),
      QStringLiteral("    options: {"),
      dark ? QStringLiteral("      theme: 'lesser-dark'") : QStringLiteral("      theme: 'default'"),
      QStringLiteral("    }"),
      QStringLiteral("  }"),
      QStringLiteral("};"),
      QStringLiteral("editor.setOptions(options);")};
  // The pieces are joined with nothing between them, so none may contain a line comment or count
  // on a line break to end a statement.
  ExecuteJavaScript(lines.join(QString()));
}

// ---------------------------------------------------------------------------
// Page messages
// ---------------------------------------------------------------------------

void KestovaEditor::onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) {
  // Elements convert as the framework converts values; an array or object
  // where a text, number or flag stands ends the message like a wrong shape.
  const PageMessageValues values(content);
  // Messages are told apart by name, and each branch checks the number and the type of its values
  // before using them. A message of the wrong shape is dropped without an event, so handlers never
  // see half-read values.
  if (is(name, "onShortcutKey")) {
    if (!values.HasAtLeast(1)) return;
    const auto id = values.ConvertedText(0);
    if (!id) return;
    // A handler may register more shortcuts, or take the editor out of its
    // window: the shortcuts that stood are raised until it goes.
    fw::ForEachHeld(shortcuts_, [&](const fw::Ref<KestovaEditorShortcut>& shortcut) {
      // The walk goes on after a match, so if two shortcuts share an id both are raised, in the
      // order they were registered.
      if (shortcut && shortcut->id().compare(*id, Qt::CaseInsensitive) == 0) ShortcutPressed(shortcut);
      return !fw::Closed(this);
    });
  } else if (is(name, "customButtonAction")) {
    if (!values.HasAtLeast(1)) return;
    const auto id = values.ConvertedText(0);
    if (!id) return;
    // An id that no button carries raises nothing.
    if (const auto button = getCustomButton(*id)) CustomButtonPressed(button);
  } else if (is(name, "customSubmenu")) {
    if (!values.HasAtLeast(2)) return;
    const auto id = values.ConvertedText(0);
    if (!id) return;
    // The message holds the menu's id and then the chosen entry. The entry is converted last, once
    // the menu is found and a handler is there to receive it.
    const auto menu = getCustomMenu(*id);
    if (!menu || !IsEventImplemented(CustomMenuSelected)) return;
    if (const auto entry = values.ConvertedText(1)) CustomMenuSelected(menu, *entry);
  } else if (is(name, "onChange")) {
    Changed();
  } else if (is(name, "onViewChange")) {
    if (!values.HasAtLeast(1)) return;
    const auto code = values.ConvertedBoolean(0);
    if (!code) return;
    // The page's report is what settles the view. It also ends any pending switch, so the next
    // View request compares with the page's real state again.
    view_ = *code ? Views::Code : Views::WYSIWYG;
    pendingView_.reset();
    ViewChanged();
  } else if (is(name, "onSelChange")) {
    if (!values.HasAtLeast(2)) return;
    const auto start = values.ConvertedInteger(0);
    const auto length = values.ConvertedInteger(1);
    if (!start || !length) return;
    // The page may report the same selection repeatedly. Start 5 with length 3 sent twice raises
    // one event; 5 with length 4 after it raises another.
    if (*start == lastSelStart_ && *length == lastSelLength_) return;
    lastSelStart_ = *start;
    lastSelLength_ = *length;
    SelectionChanged();
  } else if (is(name, "onSave")) {
    // The report of the state's own reset raises nothing; every other save does.
    if (state_->TakeSaveMark()) return;
    SaveButtonPressed();
  } else if (is(name, "onTabPressed")) {
    if (!values.HasAtLeast(1)) return;
    const auto backwards = values.ConvertedBoolean(0);
    fw::DesktopWindow* window = Window();
    if (!backwards || !window) return;
    // The page holds the Tab key's focus, so leaving it is done here: true, for backwards, goes to
    // the window's previous control and false to the next.
    if (*backwards)
      window->FocusPrevious();
    else
      window->FocusNext();
  } else {
    // Names not matched above belong to the base, which receives the message unconverted.
    KestovaWebUIControl::onExecuteEvent(name, content);
  }
}

// ---------------------------------------------------------------------------
// Start-up script
// ---------------------------------------------------------------------------

QString KestovaEditor::localeToString() const {
  static const char* const codes[] = {"ckb", "da", "de", "es",    "fr", "he", "it", "ja", "ko",
                                      "lv",  "nl", "pl", "pt_br", "ro", "ru", "se", "ua", "zh_cn"};
  // The table follows the enumeration's values from 1 to 18: 1 gives "ckb", 13 gives "pt_br" and
  // 18 gives "zh_cn". 0 and values outside the range give "en". A new language needs its code at
  // the matching place and the upper bound raised.
  const int64_t value = int64_t(locale_);
  if (value >= 1 && value <= 18) return QLatin1String(codes[value - 1]);
  return QStringLiteral("en");
}

fw::Ref<fw::JSONItem> KestovaEditor::getShortcuts() const {
  auto item = fw::New<fw::JSONItem>();
  // Nil entries are passed over, and the rest keep the order of registration.
  for (const auto& shortcut : shortcuts_)
    if (shortcut) item->Add(shortcut->toJSON());
  return item;
}

QString KestovaEditor::getFontTags() const {
  if (!fonts_ || fonts_->LastIndex() < 0) return {};
  // The tags are mark-up full of quotes and travel inside a quoted literal, hence the escaping.
  // With no fonts the whole script is empty, so nothing is appended.
  return QStringLiteral("$('head').append('") + EscapeString(fonts_->getFontTags()) + QStringLiteral("');");
}

// Builds the script that creates the page's editor from the current fields. Values that JSON can
// carry go into one options object; references to objects of the page are added to it afterwards
// as plain script. Some settings are passed on through their own methods at the end, since they
// are not creation options.
QString KestovaEditor::onSetupJavascriptFramework() {
  // Besides returning the plugin references used further down, this call sends each custom item's
  // own script to the page.
  const QStringList plugins = loadCustomButtons();

  auto options = fw::New<fw::JSONItem>();
  options->Value(QStringLiteral("width"), QStringLiteral("100%"));
  // A control 400 high gives the editor 335.
  options->Value(QStringLiteral("height"), int64_t(Height()) - 65);
  options->Value(QStringLiteral("resizingBar"), false);
  options->Value(QStringLiteral("showPathLabel"), false);
  options->Value(QStringLiteral("imageFileInput"), false);
  options->Value(QStringLiteral("rtl"), rtl_);
  // An empty document starts as one empty paragraph.
  options->Value(QStringLiteral("value"), html_.isEmpty() ? QStringLiteral("<p></p>") : html_);
  options->Value(QStringLiteral("popupDisplay"), QStringLiteral("local"));
  options->Value(QStringLiteral("defaultStyle"), QStringLiteral("font-family: ") + EscapeString(fonts_->DefaultFace()) +
                                                     QStringLiteral("; font-size: ") +
                                                     QString::number(fonts_->DefaultSize()) + QStringLiteral("px"));
  options->Value(QStringLiteral("shortcuts"), getShortcuts());
  options->Value(QStringLiteral("linkNoPrefix"), true);
  // The list is made as text and parsed back, because a section without buttons has to be an array
  // and the models would write an object.
  options->Value(QStringLiteral("buttonList"), fw::New<fw::JSONItem>(buttonListJSON()));
  options->Value(QStringLiteral("font"), shownAsText(fonts_->namesToJSON()));
  options->Value(QStringLiteral("fontSize"), fonts_->sizesToJSON());
  options->Value(QStringLiteral("lineHeights"), shownAsText(fonts_->LineHeights()->toJSON(), {"text"}));
  options->Value(QStringLiteral("templates"), shownAsText(templates_->toJSON(), {"name"}));
  options->Value(QStringLiteral("paragraphStyles"),
                 shownAsText(styles_->toJSON(KestovaEditorStyle::Types::Paragraph), {"name"}));
  options->Value(QStringLiteral("textStyles"),
                 shownAsText(styles_->toJSON(KestovaEditorStyle::Types::Text), {"name"}));

  // Sizes in rem for the keyword font sizes, scaled to the default size.
  const double size = double(fonts_->DefaultSize());
  auto map = fw::New<fw::JSONItem>();
  map->Value(QStringLiteral("xx-small"), size * 0.5625 / 10 * 0.625);
  map->Value(QStringLiteral("x-small"), size * 0.625 / 10 * 0.625);
  map->Value(QStringLiteral("small"), size * 0.8333 / 10 * 0.625);
  // With a default size of 16 the factors cancel out, 16 / 10 * 0.625 = 1, so medium is 1, small
  // 0.8333 and xx-large 2. With 20, medium becomes 1.25 and the others grow in step.
  map->Value(QStringLiteral("medium"), size / 10 * 0.625);
  map->Value(QStringLiteral("large"), size * 1.125 / 10 * 0.625);
  map->Value(QStringLiteral("x-large"), size * 1.5 / 10 * 0.625);
  map->Value(QStringLiteral("xx-large"), double(fonts_->DefaultSize() * 2) / 10 * 0.625);
  map->Value(QStringLiteral("xxx-large"), size * 2.5 / 10 * 0.625);
  options->Value(QStringLiteral("fontValueMap"), map);
  // One joined text serves both typing and pasting, so the two lists cannot drift apart.
  // updateTags fills the same four options after a change.
  const QString allowed = tagsAllowed_.join(QLatin1Char('|'));
  const QString blocked = tagsBlocked_.join(QLatin1Char('|'));
  options->Value(QStringLiteral("addTagsWhitelist"), allowed);
  options->Value(QStringLiteral("pasteTagsWhitelist"), allowed);
  options->Value(QStringLiteral("tagsBlacklist"), blocked);
  options->Value(QStringLiteral("pasteTagsBlacklist"), blocked);
  options->Value(QStringLiteral("allowMediaUploads"), allowMediaUploads_);

  auto codeView = fw::New<fw::JSONItem>();
  // Only the starting theme: appearanceChanged, the first step of onUIReady, replaces it with the
  // one for the current mode.
  codeView->Value(QStringLiteral("theme"), QStringLiteral("lesser-dark"));
  codeView->Value(QStringLiteral("direction"), rtl_ ? QStringLiteral("rtl") : QStringLiteral("ltr"));
  codeView->Value(QStringLiteral("spellcheck"), false);
  codeView->Value(QStringLiteral("autocorrect"), false);
  codeView->Value(QStringLiteral("autocapitalize"), false);

  const QString name = PageName();
  QStringList lines;
  lines << QStringLiteral("var options = ") + options->ToString() + QStringLiteral(";");
  // CodeMirror, the plugins and the language table are objects of the page, not data, so they
  // cannot pass through the JSON above and are assigned by name.
  lines << QStringLiteral("options.codeMirror = {");
  lines << QStringLiteral("  src: CodeMirror,");
  lines << QStringLiteral("  options: ") + codeView->ToString();
  lines << QStringLiteral("};");
  lines << QStringLiteral("options.plugins = [") + plugins.join(QStringLiteral(", ")) + QStringLiteral("];");
  lines << QStringLiteral("options.lang = SUNEDITOR_LANG['") + localeToString() + QStringLiteral("'];");
  lines << QStringLiteral("options.callBackSave = function (contents, isChanged) {");
  // Comes back as the "onSave" message in onExecuteEvent.
  lines << QStringLiteral("  triggerServerEvent('onSave', [isChanged]);");
  lines << QStringLiteral("};");
  // If the element is not found its id is passed instead, since the library accepts either.
  lines << QStringLiteral("var element = document.getElementById('") + name + QStringLiteral("_editor');");
  lines << QStringLiteral("  window.editor = SUNEDITOR.create((element || '") + name +
               QStringLiteral("_editor'), options);");
  lines << QStringLiteral("editor.util.fontValueMap = options.fontValueMap;");
  // The states every remaking keeps go on through the page's table of them.
  lines << KeptStateScript("SpellCheck", flag(spellCheck_));
  lines << KeptStateScript("SpellCheckLanguage", spellCheckLanguage_);
  lines << KeptStateScript("Toolbar.Visible", toolbar_->Visible());

  // Callbacks: paste filter, change, upload and drop gates, keys, code view
  // (the page file handlers.js).
  lines << QStringLiteral("kestovaEditorHandlers(editor);");

  lines << selectionAndLayoutLines();

  // Each style's rule into the page, then the custom sheet again.
  const int64_t lastStyle = styles_->LastIndex();
  // Rules go in before the custom sheet, which is sent after the loop.
  for (int64_t i = 0; i <= lastStyle; ++i) styles_->load(styles_->Item(i));
  CustomCSS(additionalCSS_);
  // The flag goes through the buffer, which runs after this script made `editor`.
  AllowStyleChangesOnly(allowStyleChangesOnly_);
  // Joined without line breaks, so each line must end in a way that lets the next follow directly:
  // a missing semicolon or a line comment would spoil the whole script.
  return lines.join(QString());
}

// ---------------------------------------------------------------------------
// Toolbar
// ---------------------------------------------------------------------------

QStringList KestovaEditor::loadCustomButtons() {
  // Collects the plugin references of the custom buttons and menus, section by section. It is not
  // a plain query: each item found also has its script sent to the page, so every call sends them
  // again.
  QStringList references;
  for (int64_t s = 0; s <= toolbar_->LastIndex(); ++s) {
    const auto section = toolbar_->Item(s);
    if (!section || section->LastIndex() < 0) continue;
    for (int64_t i = 0; i <= section->LastIndex(); ++i) {
      const auto item = section->Item(i);
      if (fw::As<KestovaEditorToolbarButton>(item) || fw::As<KestovaEditorToolbarMenu>(item)) {
        // Both kinds are expected to be custom items as well; the result is used without a check,
        // so a new kind added to the condition must share that base.
        const auto custom = fw::As<KestovaEditorCustomItem>(item);
        references << custom->toPluginString();
        ExecuteJavaScript(custom->toJavaScript());
      }
    }
  }
  return references;
}

QString KestovaEditor::buttonListJSON() const {
  // The models write an empty list as {}; the page editor needs arrays.
  QStringList sections;
  // Empty and nil sections are written as [] instead of being skipped, so the sections keep their
  // places: a filled, an empty and a filled one give [[...],[],[...]].
  for (int64_t s = 0; s <= toolbar_->LastIndex(); ++s) {
    const auto section = toolbar_->Item(s);
    if (!section || section->LastIndex() < 0)
      sections << QStringLiteral("[]");
    else
      sections << section->toJSON()->ToString();
  }
  return QStringLiteral("[") + sections.join(QLatin1Char(',')) + QStringLiteral("]");
}

void KestovaEditor::updateToolbar() {
  // The items' scripts are sent first, then plugins and buttons together in one update, because
  // the new button list may name a plugin that the page editor did not have before.
  const QStringList references = loadCustomButtons();
  ExecuteJavaScript(QStringLiteral("editor.setOptions({") + QStringLiteral("  plugins: [") +
                    references.join(QStringLiteral(", ")) + QStringLiteral("],") + QStringLiteral("  buttonList: ") +
                    buttonListJSON() + QStringLiteral("});"));
}

// Searches the sections in order and returns the first button whose id matches, ignoring case, so
// of two equal ids the later one is never found. Only custom buttons are considered; a menu with
// the same id is passed over.
fw::Ref<KestovaEditorToolbarButton> KestovaEditor::getCustomButton(const QString& id) const {
  for (int64_t s = 0; s <= toolbar_->LastIndex(); ++s) {
    const auto section = toolbar_->Item(s);
    if (!section) continue;
    for (int64_t i = 0; i <= section->LastIndex(); ++i)
      if (const auto button = fw::As<KestovaEditorToolbarButton>(section->Item(i)))
        if (button->ID().compare(id, Qt::CaseInsensitive) == 0) return button;
  }
  return nullptr;
}

// The counterpart of getCustomButton for menus, with the same first-match rule.
fw::Ref<KestovaEditorToolbarMenu> KestovaEditor::getCustomMenu(const QString& id) const {
  for (int64_t s = 0; s <= toolbar_->LastIndex(); ++s) {
    const auto section = toolbar_->Item(s);
    if (!section) continue;
    for (int64_t i = 0; i <= section->LastIndex(); ++i)
      if (const auto menu = fw::As<KestovaEditorToolbarMenu>(section->Item(i)))
        if (menu->ID().compare(id, Qt::CaseInsensitive) == 0) return menu;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Host members and option updates
// ---------------------------------------------------------------------------

void KestovaEditor::RunScript(const QString& script) { ExecuteJavaScript(script); }

// Unlike RunScript, this waits for the page and returns the script's value.
fw::Variant KestovaEditor::AskScript(const QString& script) { return ExecuteJavaScriptSyncValue(script); }

void KestovaEditor::updateFonts() {
  // The library's preview and print pages get the fonts and the contents sheet too.
  const QString pageTemplate =
      fonts_->getFontTags() + QStringLiteral("<style>") + editingStylesheet() + QStringLiteral("</style>{{contents}}");
  auto options = fw::New<fw::JSONItem>();
  // The same text as in the start-up script; a change to one has to be made in the other, or the
  // default style would shift at the first font update.
  options->Value(QStringLiteral("defaultStyle"), QStringLiteral("font-family: ") + EscapeString(fonts_->DefaultFace()) +
                                                     QStringLiteral("; font-size: ") +
                                                     QString::number(fonts_->DefaultSize()) + QStringLiteral("px"));
  options->Value(QStringLiteral("font"), shownAsText(fonts_->namesToJSON()));
  options->Value(QStringLiteral("fontSize"), fonts_->sizesToJSON());
  options->Value(QStringLiteral("previewTemplate"), pageTemplate);
  options->Value(QStringLiteral("printTemplate"), pageTemplate);
  ExecuteJS(QStringList{QStringLiteral("editor.setOptions("), options->ToString(), QStringLiteral(");")});
}

// Names a single option, so the page editor keeps its others as they are. The methods for styles
// and templates below work the same way.
void KestovaEditor::updateLineHeights() {
  ExecuteJS(QStringLiteral("editor.setOptions({lineHeights: ") +
                shownAsText(fonts_->LineHeights()->toJSON(), {"text"})->ToString() +
                QStringLiteral("});"),
            false);
}

// Paragraph and text styles live in one model and are picked out by type here, so a change to a
// style only needs the update for its own type.
void KestovaEditor::updateParagraphStyles() {
  ExecuteJS(QStringLiteral("editor.setOptions({paragraphStyles: ") +
                shownAsText(styles_->toJSON(KestovaEditorStyle::Types::Paragraph), {"name"})->ToString() +
                QStringLiteral("});"),
            false);
}

void KestovaEditor::updateTextStyles() {
  ExecuteJS(QStringLiteral("editor.setOptions({textStyles: ") +
                shownAsText(styles_->toJSON(KestovaEditorStyle::Types::Text), {"name"})->ToString() +
                QStringLiteral("});"),
            false);
}

void KestovaEditor::updateTemplates() {
  ExecuteJS(QStringLiteral("editor.setOptions({templates: ") + shownAsText(templates_->toJSON(), {"name"})->ToString() +
                QStringLiteral("});"),
            false);
}

void KestovaEditor::RegisterShortcut(const fw::Ref<KestovaEditorShortcut>& shortcut) {
  // Refused at the door, so the caller learns of it at once instead of finding a shortcut that
  // never fires.
  if (!shortcut) throw fw::InvalidArgumentException(QStringLiteral("Shortcut instance cannot be nil."));
  // Stored only: the page gets the list with the start-up script, through getShortcuts, while
  // onExecuteEvent looks ids up in it at each key message.
  shortcuts_.push_back(shortcut);
}

void KestovaEditor::AllowedTags(const QStringList& tags) {
  // Adds to the earlier tags and does not replace them; calling with b and then with i allows
  // both.
  tagsAllowed_ << tags;
  updateTags();
}

void KestovaEditor::DisallowedTags(const QStringList& tags) {
  tagsBlocked_ << tags;
  updateTags();
}

void KestovaEditor::updateTags() {
  // The page receives the names in lower case, so "IMG" goes out as "img"; the stored lists keep
  // their spelling.
  const QString allowed = tagsAllowed_.join(QLatin1Char('|')).toLower();
  const QString blocked = tagsBlocked_.join(QLatin1Char('|')).toLower();
  auto options = fw::New<fw::JSONItem>();
  options->Value(QStringLiteral("addTagsWhitelist"), allowed);
  options->Value(QStringLiteral("pasteTagsWhitelist"), allowed);
  options->Value(QStringLiteral("tagsBlacklist"), blocked);
  options->Value(QStringLiteral("pasteTagsBlacklist"), blocked);
  ExecuteJavaScript(QStringLiteral("editor.setOptions(") + options->ToString() + QStringLiteral(");"));
}

// ---------------------------------------------------------------------------
// Settings
// ---------------------------------------------------------------------------

void KestovaEditor::AllowMediaUploads(bool value) {
  allowMediaUploads_ = value;
  auto options = fw::New<fw::JSONItem>();
  options->Value(QStringLiteral("allowMediaUploads"), value);
  // Before the handshake there is no page editor; the set-up carries the value.
  if (isReady()) ExecuteJavaScript(QStringLiteral("editor.setOptions(") + options->ToString() + QStringLiteral(");"));
}

// The flag is a property on the editor object and not one of its options, which is why the
// start-up calls this method instead of listing it there.
void KestovaEditor::AllowStyleChangesOnly(bool value) {
  allowStyleChangesOnly_ = value;
  auto options = fw::New<fw::JSONItem>();
  options->Value(QStringLiteral("value"), value);
  ExecuteJS(QStringList{QStringLiteral("(function() {"), QStringLiteral("  let options = ") + options->ToString() + ";",
                        QStringLiteral("  if (editor) {"),
                        QStringLiteral("    editor.allowStyleChangesOnly = options.value;"), QStringLiteral("  }"),
                        QStringLiteral("})();")});
}

void KestovaEditor::Autocorrect(bool value) {
  autocorrect_ = value;
  // The stored value is sent by onUIReady, which calls this setter again.
  if (!isReady()) return;
  // Both the autocorrect and the autocomplete attribute.
  ExecuteJavaScript(KeptStateScript("Autocorrect", value ? QStringLiteral("on") : QStringLiteral("off")));
}

void KestovaEditor::CustomCSS(const QString& value) {
  // Kept because the start-up passes it through here again for a newly made page.
  additionalCSS_ = value;
  // As text, never as mark-up: the value cannot close the element or add scripts.
  ExecuteJavaScript(QStringLiteral("(function() {var css = document.getElementById('additionalCss');"
                                   "if (css) css.textContent = '") +
                    EscapeString(value) + QStringLiteral("';})();"));
}

void KestovaEditor::Enabled(bool value) {
  enabled_ = value;
  ExecuteJS(KeptStateScript("Enabled", value), false);
}

// Once the page is ready it alone holds the document, edits included; html_ is then only the text
// the editor was started with.
QString KestovaEditor::HTML() {
  if (!isReady()) return html_;
  return ExecuteJavaScriptSyncValue(QStringLiteral("editor.getContents(true);")).StringValue();
}

void KestovaEditor::HTML(const QString& value) {
  // A ready page gets the text directly and html_ is left alone. Before that the text is stored,
  // and the start-up script carries it as the editor's first content.
  if (isReady())
    ExecuteJS(QStringLiteral("editor.setContents('") + EscapeString(value) + QStringLiteral("');"), false);
  else
    html_ = value;
}

void KestovaEditor::Locale(Languages value) {
  locale_ = value;
  // Earlier than this the stored value is enough, since the start-up script looks the language up
  // itself.
  if (isReady())
    ExecuteJavaScript(QStringLiteral("editor.setOptions({lang: SUNEDITOR_LANG['") + localeToString() +
                      QStringLiteral("']});"));
}

void KestovaEditor::Padding(int64_t value) {
  padding_ = value;
  // Also kept on the hidden text area for the layout pass.
  if (isReady()) ExecuteJavaScript(KeptStateScript("Padding", QString::number(value) + QStringLiteral("px")));
}

void KestovaEditor::ReadOnly(bool value) {
  readOnly_ = value;
  // Not held back by a ready test, unlike Padding: ExecuteJS is left to deal with a page that is
  // not there yet.
  ExecuteJS(KeptStateScript("ReadOnly", value), false);
}

void KestovaEditor::RTL(bool value) {
  rtl_ = value;
  ExecuteJS(QStringLiteral("editor.setOptions({rtl: ") + flag(value) + QStringLiteral("});"), false);
}

// Switches checking for the body and for the editing area, and sends the language along, so
// SpellCheckLanguage can rely on this method for its own change. Before the page is ready only the
// field changes.
void KestovaEditor::SpellCheck(bool value) {
  spellCheck_ = value;
  const QString text = flag(value);
  // The area's two attributes, then a focus and a blur there, which check
  // its text again.
  if (isReady())
    ExecuteJavaScript(QStringLiteral("document.body.setAttribute('spellcheck', ") + text + QStringLiteral(");") +
                      KeptStateScript("SpellCheck", text) + KeptStateScript("SpellCheckLanguage", spellCheckLanguage_) +
                      QStringLiteral("var $editor = $(editor.getContext().element.wysiwyg);") +
                      QStringLiteral("$editor.focus();") + QStringLiteral("$editor.blur();"));
}

void KestovaEditor::SpellCheckLanguage(const QString& value) {
  spellCheckLanguage_ = value;
  // Setting the same flag again resends both attributes and repeats the focus and blur, so the
  // existing text is checked in the new language.
  SpellCheck(spellCheck_);
}

// Asks the page itself instead of returning view_, which changes only when the page's report
// arrives. If the question fails the answer is WYSIWYG, so callers need not handle an exception of
// that type.
KestovaEditor::Views KestovaEditor::View() {
  // Before the handshake the page has no editor to ask.
  if (!isReady()) return Views::WYSIWYG;
  try {
    const fw::Variant answer =
        ExecuteJavaScriptSyncValue(QStringLiteral("editor.core._variable.isCodeView == false ? '0' : '1';"));
    return answer.StringValue() == QLatin1String("1") ? Views::Code : Views::WYSIWYG;
  } catch (const fw::RuntimeException&) {
    return Views::WYSIWYG;
  }
}

// The page only offers a toggle, so the current view must be known before switching. A request
// made before the page is ready is dropped, not stored.
void KestovaEditor::View(Views value) {
  if (!isReady()) return;
  // A switch on its way counts as done: a second request for the same view
  // must not switch back.
  const Views current = pendingView_ ? *pendingView_ : View();
  if (value == current) return;
  // Set before the toggle is sent and cleared by "onViewChange". Asking for Code twice in a row
  // from WYSIWYG toggles once: the second call finds Code pending and returns, even if the page
  // has not switched yet.
  pendingView_ = value;
  ExecuteJavaScript(QStringLiteral("editor.core.toggleCodeView();"));
}
