// The window's controls as designed, in creation order, and their creation:
// each control is made, named and added to its parent (the window, or a page
// of a tab panel), given its colours, its design settings and its class's
// own settings, then the Edit-menu handlers of the two viewers, and last its
// handlers, so that no handler runs for a design value.

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/separator/KestovaSeparator.h"
#include "demos/editor/EditorSample.h"
#include "demos/editor/wndEditor.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSearchField.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"
#include "framework/web/DesktopHTMLViewer.h"

#include <QStringList>
#include <iterator>

using fw::Color;
using fw::Locks;

namespace {

enum class Kind {
  TabPanel,
  HTMLViewer,
  Button,
  Editor,
  Log,
  CheckBox,
  Label,
  TextField,
  TextArea,
  PopupMenu,
  ColorPicker,
  Separator,
  SearchField
};

struct ControlDesign {
  const char* name;
  Kind kind;
  const char* parent;  // nullptr: the window
  int page;            // page of the parent tab panel, from 1; 0 on the window
  int left, top, width, height;
  Locks locks;
  int tabIndex;
  const char* text = nullptr;  // caption, text, page captions or rows ("|" between)
  bool bold = false;
  bool checked = false;
  bool enabled = true;
  int selectedRow = 0;  // popup menus
  const char* hint = nullptr;
  const char* format = nullptr;  // text fields: the display format
};

constexpr Locks kAll = Locks::All;
constexpr Locks kLT = Locks::Left | Locks::Top;

const char* const kLocales = "EN|CKB|DA|DE|ES|FR|HE|IT|JA|KO|LV|NL|PL|PT|RO|RU|SE|UA|ZH";
const char* const kBlocks = "Paragraph|Blockquot|Code|Heading1|Heading2|Heading3|Heading4|Heading5|Heading6";
const char* const kSizes = "8|9|10|11|12|14|16|18|20|22|24|26|28|36|48|72";

// clang-format off
const ControlDesign kControls[wndEditor::kControlCount] = {
  // The main area.
  {"main", Kind::TabPanel, nullptr, 0, 317, 0, 625, 511, kAll, 2, "Edit|Preview"},
  {"previewViewer", Kind::HTMLViewer, "main", 2, 337, 70, 585, 421, kAll, 0},
  {"previewPrint", Kind::Button, "main", 2, 842, 38, 80, 20, Locks::Top | Locks::Right, 1, "Print"},
  {"editorDemo", Kind::Editor, "main", 1, 337, 38, 585, 453, kAll, 0},
  {"events", Kind::Log, nullptr, 0, 317, 523, 626, 159, Locks::Left | Locks::Right | Locks::Bottom, 4},
  {"sidebar", Kind::TabPanel, nullptr, 0, 20, 0, 286, 682, Locks::Left | Locks::Top | Locks::Bottom, 3,
   "Basics|Editing|Selection Format"},
  // "Basics".
  {"basicsEnabled", Kind::CheckBox, "sidebar", 1, 40, 70, 123, 20, kLT, 1, "Enabled", false, true},
  {"basicsReadOnly", Kind::CheckBox, "sidebar", 1, 163, 70, 123, 20, kLT, 2, "ReadOnly"},
  {"basicsVisible", Kind::CheckBox, "sidebar", 1, 40, 102, 123, 20, kLT, 3, "Visible", false, true},
  {"basicsToolbarVisible", Kind::CheckBox, "sidebar", 1, 163, 102, 123, 20, kLT, 4, "Toolbar Visible", false, true},
  {"basicsRTL", Kind::CheckBox, "sidebar", 1, 101, 134, 123, 20, kLT, 5, "Right To Left"},
  {"alertLabel", Kind::Label, "sidebar", 1, 40, 178, 246, 20, kLT, 7, "Alert", true},
  {"alertText", Kind::TextField, "sidebar", 1, 40, 210, 246, 22, kLT, 8, "Test alert text."},
  {"alertShow", Kind::Button, "sidebar", 1, 40, 244, 80, 20, kLT, 9, "Show"},
  {"alertHide", Kind::Button, "sidebar", 1, 206, 244, 80, 20, kLT, 10, "Hide"},
  {"paddingLabel", Kind::Label, "sidebar", 1, 40, 288, 246, 20, kLT, 12, "Editor Padding", true},
  {"paddingValue", Kind::TextField, "sidebar", 1, 40, 320, 154, 22, kLT, 13, "16", false, false, true, 0, nullptr,
   "####0"},
  {"paddingSet", Kind::Button, "sidebar", 1, 206, 321, 80, 20, kLT, 14, "Set"},
  {"localeLabel", Kind::Label, "sidebar", 1, 40, 366, 246, 20, kLT, 16, "Toolbar Locale", true},
  {"localeMenu", Kind::PopupMenu, "sidebar", 1, 40, 398, 154, 20, kLT, 17, kLocales},
  {"localeSet", Kind::Button, "sidebar", 1, 206, 396, 80, 20, kLT, 18, "Set"},
  // "Editing".
  {"historyLabel", Kind::Label, "sidebar", 2, 40, 38, 246, 20, kLT, 1, "History", true},
  {"historyCanUndo", Kind::CheckBox, "sidebar", 2, 40, 70, 123, 20, kLT, 2, "CanUndo", false, false, false},
  {"historyCanRedo", Kind::CheckBox, "sidebar", 2, 163, 70, 123, 20, kLT, 3, "CanRedo", false, false, false},
  {"historyUndo", Kind::Button, "sidebar", 2, 40, 102, 123, 20, kLT, 4, "Undo", false, false, false},
  {"historyRedo", Kind::Button, "sidebar", 2, 163, 102, 123, 20, kLT, 5, "Redo", false, false, false},
  {"historyReset", Kind::Button, "sidebar", 2, 102, 134, 123, 20, kLT, 6, "Reset", false, false, false},
  {"actionsLabel", Kind::Label, "sidebar", 2, 40, 178, 246, 20, kLT, 8, "Actions", true},
  {"actionsCopy", Kind::Button, "sidebar", 2, 40, 210, 123, 20, kLT, 9, "Copy"},
  {"actionsPaste", Kind::Button, "sidebar", 2, 163, 210, 123, 20, kLT, 10, "Paste"},
  {"actionsCut", Kind::Button, "sidebar", 2, 40, 242, 123, 20, kLT, 11, "Cut"},
  {"actionsDelete", Kind::Button, "sidebar", 2, 163, 242, 123, 20, kLT, 12, "Delete"},
  {"actionsSelectAll", Kind::Button, "sidebar", 2, 40, 274, 123, 20, kLT, 13, "Select All"},
  {"actionsDeselectAll", Kind::Button, "sidebar", 2, 163, 274, 123, 20, kLT, 14, "Deselect All"},
  {"insertsLabel", Kind::Label, "sidebar", 2, 40, 318, 246, 20, kLT, 16, "Insert", true},
  {"insertLink", Kind::Button, "sidebar", 2, 40, 350, 123, 20, kLT, 17, "Link"},
  {"insertImage", Kind::Button, "sidebar", 2, 163, 350, 123, 20, kLT, 18, "Image"},
  {"insertAudio", Kind::Button, "sidebar", 2, 40, 382, 123, 20, kLT, 19, "Audio"},
  {"insertVideo", Kind::Button, "sidebar", 2, 163, 382, 123, 20, kLT, 20, "Video"},
  {"insertHR", Kind::Button, "sidebar", 2, 40, 414, 123, 20, kLT, 21, "Horizontal Rule"},
  {"insertHTMLText", Kind::TextArea, "sidebar", 2, 40, 446, 246, 80, kLT, 22, "<strong>Test</strong>"},
  {"insertHTML", Kind::Button, "sidebar", 2, 102, 530, 123, 20, kLT, 23, "HTML"},
  {"insertTable", Kind::Button, "sidebar", 2, 163, 414, 123, 20, kLT, 24, "Table"},
  // "Selection Format".
  {"formatAlignLabel", Kind::Label, "sidebar", 3, 40, 38, 123, 20, kLT, 0, "Alignment"},
  {"formatAlignMenu", Kind::PopupMenu, "sidebar", 3, 163, 38, 123, 20, kLT, 1, "Justify|Left|Center|Right"},
  {"formatBlockLabel", Kind::Label, "sidebar", 3, 40, 70, 123, 20, kLT, 2, "Block"},
  {"formatBlockMenu", Kind::PopupMenu, "sidebar", 3, 163, 70, 123, 20, kLT, 3, kBlocks},
  {"formatBold", Kind::CheckBox, "sidebar", 3, 40, 102, 123, 20, kLT, 4, "Bold"},
  {"formatItalic", Kind::CheckBox, "sidebar", 3, 163, 102, 123, 20, kLT, 5, "Italic"},
  {"formatUnderline", Kind::CheckBox, "sidebar", 3, 40, 134, 123, 20, kLT, 6, "Underline"},
  {"formatStrike", Kind::CheckBox, "sidebar", 3, 163, 134, 123, 20, kLT, 7, "Strikethrough"},
  {"formatSubscript", Kind::CheckBox, "sidebar", 3, 40, 166, 123, 20, kLT, 8, "SubScript"},
  {"formatSuperscript", Kind::CheckBox, "sidebar", 3, 163, 166, 123, 20, kLT, 9, "SuperScript"},
  {"formatFaceLabel", Kind::Label, "sidebar", 3, 40, 198, 123, 20, kLT, 10, "Font Face"},
  {"formatSizeLabel", Kind::Label, "sidebar", 3, 40, 232, 123, 20, kLT, 12, "Font Size"},
  {"formatColorLabel", Kind::Label, "sidebar", 3, 40, 266, 123, 20, kLT, 14, "Font Color"},
  {"formatHighlightLabel", Kind::Label, "sidebar", 3, 40, 298, 123, 20, kLT, 15, "Highlight"},
  {"formatSet", Kind::Button, "sidebar", 3, 102, 330, 123, 20, kLT, 16, "Apply"},
  {"formatColorField", Kind::ColorPicker, "sidebar", 3, 163, 264, 123, 22, kLT, 17},
  {"formatHighlightField", Kind::ColorPicker, "sidebar", 3, 163, 298, 123, 22, kLT, 18},
  {"formatFaceMenu", Kind::PopupMenu, "sidebar", 3, 163, 200, 123, 20, kLT, 19, "", false, false, true, -1},
  {"formatSizeMenu", Kind::PopupMenu, "sidebar", 3, 163, 234, 123, 20, kLT, 20, kSizes},
  // The rest of "Basics", the separators and the find group.
  {"propsLabel", Kind::Label, "sidebar", 1, 40, 38, 246, 20, kLT, 0, "Properties", true},
  {"stateLocale", Kind::Label, "sidebar", 1, 40, 442, 246, 20, kLT, 20, "State", true},
  {"stateDirty", Kind::CheckBox, "sidebar", 1, 40, 474, 123, 20, kLT, 21, "Dirty", false, false, false},
  {"stateReset", Kind::Button, "sidebar", 1, 206, 474, 80, 20, kLT, 22, "Reset"},
  {"decoLine", Kind::Separator, "sidebar", 1, 40, 166, 246, 7, kLT, 6},
  {"decoLine1", Kind::Separator, "sidebar", 1, 40, 276, 246, 7, kLT, 11},
  {"decoLine2", Kind::Separator, "sidebar", 1, 40, 354, 246, 7, kLT, 15},
  {"decoLine3", Kind::Separator, "sidebar", 1, 40, 430, 246, 7, kLT, 19},
  {"decoLine4", Kind::Separator, "sidebar", 2, 40, 166, 246, 7, kLT, 25},
  {"decoLine5", Kind::Separator, "sidebar", 2, 40, 306, 246, 7, kLT, 26},
  {"findLabel", Kind::Label, "sidebar", 1, 40, 518, 246, 20, kLT, 26, "Find", true},
  {"decoLine6", Kind::Separator, "sidebar", 1, 40, 506, 246, 7, kLT, 23},
  {"fieldFind", Kind::SearchField, "sidebar", 1, 40, 550, 246, 22, kLT, 28},
  {"buttonFindReset", Kind::Button, "sidebar", 1, 40, 584, 80, 20, kLT, 29, "Reset"},
  {"buttonFindPrevious", Kind::Button, "sidebar", 1, 123, 584, 80, 20, kLT, 30, "<<", false, false, false},
  {"fieldReplace", Kind::TextField, "sidebar", 1, 40, 616, 246, 22, kLT, 31, "", false, false, true, 0,
   "Replace with..."},
  {"buttonReplace", Kind::Button, "sidebar", 1, 123, 650, 80, 20, kLT, 32, "Replace", false, false, false},
  {"buttonFindNext", Kind::Button, "sidebar", 1, 206, 584, 80, 20, kLT, 33, ">>", false, false, false},
};
// clang-format on

QStringList parts(const char* text) {
  if (!text || !*text) return {};
  return QString::fromUtf8(text).split(QLatin1Char('|'));
}

// The editor as designed: its settings are those a new editor starts with,
// with the sample invoice as its content and 16 px padding.
void designEditor(KestovaEditor& editor) {
  editor.Enabled(true);
  editor.AllowMediaUploads(true);
  editor.AllowStyleChangesOnly(false);
  editor.Autocorrect(true);
  editor.CustomCSS(QString());
  editor.HTML(EditorSample::InvoiceHTML());
  editor.Locale(KestovaEditor::Languages::English);
  editor.Padding(16);
  editor.ReadOnly(false);
  editor.RTL(false);
  editor.ShowLoaderOnEvents(false);
  editor.SpellCheck(true);
  editor.SpellCheckLanguage(QStringLiteral("en_US"));
  editor.View(KestovaEditor::Views::WYSIWYG);
}

// The log: two captioned columns and no row.
void designLog(KestovaListbox& log) {
  log.BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  log.ColumnCount(2);
  log.HasHeading(true);
  log.InitialValue(QStringLiteral("Event\tParameters"));
  log.HeaderHeight(28);
  log.TextFontHeader(QStringLiteral("Calibri"));
  log.TextSizeHeader(12);
  log.DefaultRowHeight(18);
  log.AlternateRowColors(true);
  log.Border(true);
  // No vertical bar: the newest event is on top, and a bar would narrow both
  // columns.
  log.ScrollbarVertical(false);
  log.ColumnsResizable(false);
  log.RequiresSelection(false);
  log.SelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  // The log is only written to: it takes no focus.
  log.AllowFocus(false);
}

// The two colour swatches of the format page (text and highlight): black,
// no hex text, glare, or borders drawn, a white inner border colour and a
// glare level of 150 for whoever turns them on, and the page showing around
// them.
void designSwatch(KestovaColorPicker& swatch) {
  swatch.Brightness(150);
  swatch.InnerBorderColor(Color::RGB(255, 255, 255));
  swatch.Transparent(true);
}

fw::DesktopUIControl* make(const ControlDesign& d) {
  const QString text = QString::fromUtf8(d.text ? d.text : "");
  switch (d.kind) {
    case Kind::TabPanel:
      return new fw::DesktopTabPanel(parts(d.text));
    case Kind::HTMLViewer: {
      auto* viewer = new fw::DesktopHTMLViewer;
      // The preview is a document to look at: its mark-up runs no script.
      viewer->JavaScriptEnabled(false);
      return viewer;
    }
    case Kind::Button:
      return new fw::DesktopButton(text);
    case Kind::Editor: {
      auto* editor = new KestovaEditor;
      designEditor(*editor);
      return editor;
    }
    case Kind::Log: {
      auto* log = new KestovaListbox;
      designLog(*log);
      return log;
    }
    case Kind::CheckBox: {
      auto* box = new fw::DesktopCheckBox(text);
      box->Value(d.checked);
      return box;
    }
    case Kind::Label: {
      auto* label = new fw::DesktopLabel(text);
      label->TextColor(Color::RGB(0, 0, 0));
      label->Bold(d.bold);
      return label;
    }
    case Kind::TextField: {
      auto* field = new fw::DesktopTextField;
      field->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
      field->TextColor(Color::RGB(0, 0, 0));
      field->Text(text);
      if (d.hint) field->Hint(QString::fromUtf8(d.hint));
      if (d.format) field->Format(QString::fromLatin1(d.format));
      return field;
    }
    case Kind::TextArea: {
      auto* area = new fw::DesktopTextArea;
      area->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
      area->TextColor(Color::RGB(0, 0, 0));
      area->AllowStyledText(true);
      area->AllowSpellChecking(true);
      area->Text(text);
      return area;
    }
    case Kind::PopupMenu: {
      auto* menu = new fw::DesktopPopupMenu;
      for (const QString& row : parts(d.text)) menu->AddRow(row);
      menu->SelectedRowIndex(d.selectedRow);
      return menu;
    }
    case Kind::ColorPicker: {
      auto* swatch = new KestovaColorPicker;
      designSwatch(*swatch);
      return swatch;
    }
    case Kind::Separator:
      return new KestovaSeparator;
    case Kind::SearchField:
      return new fw::DesktopSearchField;
  }
  throw fw::InvalidArgumentException(QStringLiteral("Unknown control kind"));
}

}  // namespace

void wndEditor::CreateControls() {
  _CreateControls0();
  _CreateControls1();
  _CreateControls2();
}

void wndEditor::_CreateControls0() { createRange(0, 30); }
void wndEditor::_CreateControls1() { createRange(30, 60); }
void wndEditor::_CreateControls2() { createRange(60, kControlCount); }

void wndEditor::createRange(int first, int last) {
  for (int i = first; i < last; ++i) {
    const ControlDesign& d = kControls[i];
    fw::DesktopUIControl* c =
        fw::Place(make(d), QString::fromLatin1(d.name), d.left, d.top, d.width, d.height, d.locks);
    if (d.parent) {
      auto* panel = dynamic_cast<fw::DesktopTabPanel*>(ControlNamed(QString::fromLatin1(d.parent)));
      if (!panel) throw fw::NilObjectException(QStringLiteral("No tab panel ") + QString::fromLatin1(d.parent));
      panel->AddControlToPanel(d.page - 1, c);
      // Placing moves by the page's origin: the design gives window coordinates.
      c->Left(d.left);
      c->Top(d.top);
    } else {
      AddControl(c);
    }
    c->Enabled(d.enabled);
    c->TabIndex(d.tabIndex);
    if (auto* viewer = dynamic_cast<fw::DesktopHTMLViewer*>(c)) viewer->AddEditMenuHandlers();
    attachHandlers(c);
  }
}

const QStringList& wndEditor::ControlNames() {
  static const QStringList names = [] {
    QStringList list;
    for (const ControlDesign& d : kControls) list << QString::fromLatin1(d.name);
    return list;
  }();
  return names;
}
