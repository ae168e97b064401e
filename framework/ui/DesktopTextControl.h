#pragma once
// The common base of the standard text inputs: the single-line
// DesktopTextField and the multi-line DesktopTextArea. Each shows a native
// editor that fills the control.
//
// TextChanged is raised synchronously, before the change that caused it
// returns, once for each real change of the text, and never for a text
// equal to the one held: a handler that writes Text again (completion)
// raises one nested TextChanged, and writing the same text stops the chain.
// While it runs, ChangedByUser tells a change the user made (typing, paste,
// cut, drop, undo) from one made by code through Text. Text set from there,
// for a change the user made (a handler correcting what was typed), keeps
// the caret and the selection in their places, cut to the new text;
// elsewhere a field's caret goes to the end, an area's to the start.
//
// Keys: KeyDown sees each key before the editor, Tab and Shift+Tab included
// (both Chr(9), Keyboard::ShiftKey True for the latter) before the focus
// moves; True keeps the key and the focus. Contextual menu: a
// ConstructContextualMenu answering True with items shows that menu and
// reports the choice to ContextualMenuItemSelected; otherwise the editor's
// own edit menu shows.
//
// Colours are ColorGroups, resolved again when the appearance changes. A
// background whose alpha is 255 (fully transparent) shows what is drawn
// under the input.
//
// AllowSpellChecking (off by default) marks misspelled words with the
// desktop's red wavy underline while the input is editable and shows its
// text (not a password); see SpellChecking.h for the dictionary.

#include "framework/core/Color.h"
#include "framework/ui/ControlFont.h"
#include "framework/ui/DesktopUIControl.h"

#include <QPointer>
#include <QString>

class QLineEdit;
class QTextEdit;

namespace fw {

class ColorGroup;

class DesktopTextControl : public WithFont<DesktopUIControl> {
 public:
  enum class TextAlignments { Default = 0, Left = 1, Center = 2, Right = 3 };

  ~DesktopTextControl() override;

  QString Text() const;
  void Text(const QString& text);
  // True while TextChanged runs for a change the user made; False for one
  // made through Text (and outside TextChanged).
  bool ChangedByUser() const { return changedByUser_; }

  // Selection, in characters (a pair of UTF-16 surrogates is one).
  int SelectionStart() const;
  void SelectionStart(int start);
  int SelectionLength() const;
  void SelectionLength(int length);
  QString SelectedText() const;
  void SelectAll();
  // Types text in place of the selection (at the caret without one), as the
  // user's typing does: one step of the editor's undo, a change the user
  // made (ChangedByUser), the caret after it. For a control that turns a
  // key the editor types nothing for into text (the grid's Control+Return).
  // A read-only input takes nothing.
  void TypeText(const QString& text);

  bool ReadOnly() const;
  void ReadOnly(bool on);
  bool AllowSpellChecking() const { return allowSpellChecking_; }
  void AllowSpellChecking(bool on);
  bool HasBorder() const { return hasBorder_; }
  void HasBorder(bool on);
  TextAlignments TextAlignment() const { return alignment_; }
  void TextAlignment(TextAlignments alignment);

  // FontName, FontSize, Bold, Italic and Underline: see ControlFont.h.

  // Nil is the platform's colour.
  const Ref<ColorGroup>& TextColor() const { return textColor_; }
  void TextColor(Ref<ColorGroup> color);
  void TextColor(Color color);
  const Ref<ColorGroup>& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(Ref<ColorGroup> color);

  // A Format pattern for FormattedText; empty for none. A text field shows
  // its text through it while it is not being edited (DesktopTextField.h).
  QString Format() const { return format_; }
  void Format(const QString& pattern);
  // The text's number through Format; the text itself for an empty pattern.
  QString FormattedText() const;

  Event<void()> TextChanged;
  Event<void()> SelectionChanged;

 protected:
  // Hosts the editor: exactly one of them.
  explicit DesktopTextControl(QLineEdit* line);
  explicit DesktopTextControl(QTextEdit* area);

  virtual void onTextChanged() { TextChanged(); }
  virtual void onSelectionChanged() { SelectionChanged(); }
  // After Format changed.
  virtual void formatChanged() {}
  // What the editor holds of a text set through Text (a field's limit cuts
  // it).
  virtual QString textToHold(const QString& text) const { return text; }

  // True while Text writes into the editor.
  bool SettingText() const { return settingText_; }
  QLineEdit* lineEditor() const { return line_; }
  QTextEdit* areaEditor() const { return area_; }

  // Adds plain text at the end of the area's, keeping its styles; a change
  // by code, as through Text: no step of the user's undo history (the
  // history before it goes, as with Text).
  void appendText(const QString& text);
  // Marks misspelled words, or takes the marks away, as AllowSpellChecking,
  // ReadOnly and a field's echo mode now say.
  void applySpellChecking();

  bool eventFilter(QObject* watched, QEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void connectEditor();
  void dropSpellMarks();
  void editorTextChanged();
  void applyColors();
  void applyAlignment();
  bool contextMenu(QWidget* from, QContextMenuEvent* e);

  QLineEdit* line_ = nullptr;
  QTextEdit* area_ = nullptr;
  // The editor's signals to this control, cut when it goes: the editor
  // outlives it a moment (a focused one drops its selection as it goes).
  QMetaObject::Connection textLink_, selectionLink_;
  // The text last reported: a native change that leaves it equal is none.
  QString held_;
  // True while Text writes into the editor.
  bool settingText_ = false;
  bool changedByUser_ = false;
  bool hasBorder_ = true;
  TextAlignments alignment_ = TextAlignments::Default;
  Ref<ColorGroup> textColor_, backgroundColor_;
  QString format_;
  // Guards against the palette change that applyColors itself causes.
  bool applyingColors_ = false;
  bool allowSpellChecking_ = false;
  // The marker while words are marked (SpellChecking.h); it belongs to the
  // editor.
  QPointer<QObject> spellMarks_;
};

}  // namespace fw
