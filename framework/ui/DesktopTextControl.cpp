#include "framework/ui/DesktopTextControl.h"

#include "framework/core/Barrier.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/SpellChecking.h"
#include "framework/values/Text.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include <algorithm>

namespace fw {

// ---------------------------------------------------------------------------
// 1. Hosting the editor
// ---------------------------------------------------------------------------

DesktopTextControl::DesktopTextControl(QLineEdit* line) : line_(line) { connectEditor(); }

DesktopTextControl::DesktopTextControl(QTextEdit* area) : area_(area) { connectEditor(); }

DesktopTextControl::~DesktopTextControl() {
  QObject::disconnect(textLink_);
  QObject::disconnect(selectionLink_);
}

void DesktopTextControl::connectEditor() {
  if (line_) {
    HostWidget(line_);
    textLink_ = QObject::connect(line_, &QLineEdit::textChanged, line_, [this] { editorTextChanged(); });
    selectionLink_ = QObject::connect(line_, &QLineEdit::selectionChanged, line_,
                                      [this] { Barrier::Guard([this] { onSelectionChanged(); }); });
  } else {
    HostWidget(area_);
    // The contextual menu is asked of the viewport.
    area_->viewport()->installEventFilter(this);
    textLink_ = QObject::connect(area_, &QTextEdit::textChanged, area_, [this] { editorTextChanged(); });
    selectionLink_ = QObject::connect(area_, &QTextEdit::selectionChanged, area_,
                                      [this] { Barrier::Guard([this] { onSelectionChanged(); }); });
  }
  AllowFocus(true);
}

// ---------------------------------------------------------------------------
// 2. Text and its changes
// ---------------------------------------------------------------------------

QString DesktopTextControl::Text() const {
  if (line_) return line_->text();
  // The document's own characters: its plain text would turn a no-break
  // space into a space. Only its marks of paragraph, line and frame become
  // line ends, as the plain text has them.
  QString text = area_->document()->toRawText();
  for (QChar& c : text) {
    switch (c.unicode()) {
      case QChar::ParagraphSeparator:
      case QChar::LineSeparator:
      case 0xFDD0:  // a frame's start (a table's, say)
      case 0xFDD1:  // its end
        c = QLatin1Char('\n');
        break;
      default:
        break;
    }
  }
  return text;
}

void DesktopTextControl::Text(const QString& given) {
  const QString text = textToHold(given);
  const QString old = Text();
  if (text == old) return;
  const bool outer = settingText_;
  settingText_ = true;
  // Set from the control's own TextChanged while the user types (a handler
  // that corrects what was typed), the caret and the selection keep their
  // places, in characters, cut to the new text, so that typing goes on where
  // it was (never between the halves of a pair); set otherwise, the editor
  // puts the caret where it puts it (a field's at the end, an area's at the
  // start).
  const bool keepCaret = changedByUser_;
  int anchor = 0, position = 0;
  if (keepCaret && line_) {
    position = line_->cursorPosition();
    anchor = position;
    // The selection's other end is the anchor.
    if (line_->hasSelectedText())
      anchor = position == line_->selectionStart() ? line_->selectionEnd() : line_->selectionStart();
  } else if (keepCaret) {
    const QTextCursor c = area_->textCursor();
    anchor = c.anchor();
    position = c.position();
  }
  anchor = CharacterIndex(old, anchor);
  position = CharacterIndex(old, position);
  if (line_) {
    line_->setText(text);
    if (keepCaret) {
      const QString now = line_->text();
      anchor = UnitIndex(now, anchor);
      position = UnitIndex(now, position);
      if (anchor == position) line_->setCursorPosition(position);
      else line_->setSelection(anchor, position - anchor);
    }
  } else {
    // Text set in code is plain: no style of text pasted before carries over
    // (the editor gives its new text the format at its cursor).
    area_->setCurrentCharFormat(QTextCharFormat());
    area_->setPlainText(text);
    if (keepCaret) {
      const QString now = Text();
      QTextCursor c(area_->document());
      c.setPosition(UnitIndex(now, anchor));
      c.setPosition(UnitIndex(now, position), QTextCursor::KeepAnchor);
      area_->setTextCursor(c);
    }
  }
  // The text area sends no signal for a text set while it reports a change
  // (a handler completing the text): the held text tells whether one is due.
  editorTextChanged();
  settingText_ = outer;
}

void DesktopTextControl::appendText(const QString& text) {
  if (text.isEmpty() || !area_) return;
  const bool outer = settingText_;
  settingText_ = true;
  // No step of the user's undo history, as text set through Text is none:
  // the document records nothing while its history is off, and turning it
  // off drops what it held.
  QTextDocument* document = area_->document();
  const bool history = document->isUndoRedoEnabled();
  document->setUndoRedoEnabled(false);
  // The area's own caret and selection stay where they were: Qt carries an
  // end standing where the text goes in over the new text.
  const QTextCursor own = area_->textCursor();
  const int anchor = own.anchor(), position = own.position();
  QTextCursor end(document);
  end.movePosition(QTextCursor::End);
  end.insertText(text, QTextCharFormat());
  document->setUndoRedoEnabled(history);
  if (area_->textCursor().anchor() != anchor || area_->textCursor().position() != position) {
    // Put back without scrolling: the view stays where it was, as it does
    // for text added below it.
    QScrollBar* across = area_->horizontalScrollBar();
    QScrollBar* down = area_->verticalScrollBar();
    const int x = across->value(), y = down->value();
    QTextCursor kept(document);
    kept.setPosition(anchor);
    kept.setPosition(position, QTextCursor::KeepAnchor);
    area_->setTextCursor(kept);
    across->setValue(x);
    down->setValue(y);
  }
  editorTextChanged();
  settingText_ = outer;
}

void DesktopTextControl::editorTextChanged() {
  // The text area reports format and layout changes as text changes too;
  // only a text different from the one held is a change.
  const QString now = Text();
  if (now == held_) return;
  held_ = now;
  const bool outer = changedByUser_;
  changedByUser_ = !settingText_;
  Barrier::Guard([this] { onTextChanged(); });
  changedByUser_ = outer;
}

void DesktopTextControl::Format(const QString& pattern) {
  if (pattern == format_) return;
  format_ = pattern;
  formatChanged();
}

QString DesktopTextControl::FormattedText() const {
  if (format_.isEmpty()) return Text();
  return fw::Format(Val(Text()), format_);
}

// ---------------------------------------------------------------------------
// 3. Selection (characters)
// ---------------------------------------------------------------------------

// The editors count UTF-16 units; a selection here counts characters, and
// an end set here never stands between the halves of a pair.
int DesktopTextControl::SelectionStart() const {
  const int unit = line_ ? (line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition())
                         : area_->textCursor().selectionStart();
  return CharacterIndex(Text(), unit);
}

void DesktopTextControl::SelectionStart(int start) {
  const int pos = UnitIndex(Text(), start);
  if (line_) {
    line_->setCursorPosition(pos);
    return;
  }
  QTextCursor c = area_->textCursor();
  c.setPosition(pos);
  area_->setTextCursor(c);
}

int DesktopTextControl::SelectionLength() const {
  const QString text = Text();
  if (line_) {
    if (!line_->hasSelectedText()) return 0;
    const int from = line_->selectionStart();
    return CharacterIndex(text, from + line_->selectionLength()) - CharacterIndex(text, from);
  }
  const QTextCursor c = area_->textCursor();
  return CharacterIndex(text, c.selectionEnd()) - CharacterIndex(text, c.selectionStart());
}

void DesktopTextControl::SelectionLength(int length) {
  const QString text = Text();
  const int start = SelectionStart();
  const int from = UnitIndex(text, start);
  const int to = UnitIndex(text, start + std::max(0, length));
  if (line_) {
    if (to == from) line_->setCursorPosition(from);
    else line_->setSelection(from, to - from);
    return;
  }
  QTextCursor c = area_->textCursor();
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  area_->setTextCursor(c);
}

QString DesktopTextControl::SelectedText() const {
  if (line_) return line_->selectedText();
  // The document's positions are the text's, character for character.
  const QTextCursor c = area_->textCursor();
  return Text().mid(c.selectionStart(), c.selectionEnd() - c.selectionStart());
}

void DesktopTextControl::TypeText(const QString& text) {
  if (text.isEmpty() || ReadOnly()) return;
  if (line_) {
    line_->insert(text);
    return;
  }
  // Through the editor's own cursor, whose edits its undo keeps.
  QTextCursor c = area_->textCursor();
  c.insertText(text);
  area_->setTextCursor(c);
  area_->ensureCursorVisible();
}

void DesktopTextControl::SelectAll() {
  if (line_) line_->selectAll();
  else area_->selectAll();
}

// ---------------------------------------------------------------------------
// 4. Look: border, alignment, font, colours
// ---------------------------------------------------------------------------

bool DesktopTextControl::ReadOnly() const {
  return line_ ? line_->isReadOnly() : area_->isReadOnly();
}

void DesktopTextControl::ReadOnly(bool on) {
  if (line_) line_->setReadOnly(on);
  else area_->setReadOnly(on);
  applySpellChecking();
}

void DesktopTextControl::AllowSpellChecking(bool on) {
  if (on == allowSpellChecking_) return;
  allowSpellChecking_ = on;
  applySpellChecking();
}

void DesktopTextControl::applySpellChecking() {
  const bool mark = allowSpellChecking_ && !ReadOnly() && (!line_ || line_->echoMode() == QLineEdit::Normal);
  if (mark == !spellMarks_.isNull()) return;
  if (!mark) dropSpellMarks();
  else if (line_) spellMarks_ = SpellChecking::MarkMisspelledWords(*line_);
  else spellMarks_ = SpellChecking::MarkMisspelledWords(*area_);
}

void DesktopTextControl::dropSpellMarks() {
  SpellChecking::StopMarking(spellMarks_);
  spellMarks_ = nullptr;
}

void DesktopTextControl::HasBorder(bool on) {
  if (on == hasBorder_) return;
  hasBorder_ = on;
  if (line_) line_->setFrame(on);
  else area_->setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
}

void DesktopTextControl::TextAlignment(TextAlignments alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  applyAlignment();
}

void DesktopTextControl::applyAlignment() {
  Qt::Alignment a = Qt::AlignLeft;
  if (alignment_ == TextAlignments::Center) a = Qt::AlignHCenter;
  else if (alignment_ == TextAlignments::Right) a = Qt::AlignRight;
  if (line_) {
    line_->setAlignment(a | Qt::AlignVCenter);
    return;
  }
  QTextOption option = area_->document()->defaultTextOption();
  option.setAlignment(a);
  area_->document()->setDefaultTextOption(option);
}

void DesktopTextControl::TextColor(Ref<ColorGroup> color) {
  textColor_ = std::move(color);
  applyColors();
}

void DesktopTextControl::TextColor(Color color) { TextColor(New<ColorGroup>(color)); }

void DesktopTextControl::BackgroundColor(Ref<ColorGroup> color) {
  backgroundColor_ = std::move(color);
  applyColors();
}

void DesktopTextControl::applyColors() {
  // Only the roles given are set, so the rest follow the application.
  QPalette p;
  if (textColor_) p.setColor(QPalette::Text, textColor_->Value().ToQColor());
  bool clear = false;
  if (backgroundColor_) {
    const QColor base = backgroundColor_->Value().ToQColor();
    p.setColor(QPalette::Base, base);
    clear = base.alpha() == 0;
  }
  applyingColors_ = true;
  QWidget* editor = HostedWidget();
  editor->setPalette(p);
  if (area_) {
    // The viewport fills itself with Base unless told not to.
    area_->viewport()->setAutoFillBackground(!clear);
    area_->setAutoFillBackground(false);
  }
  applyingColors_ = false;
}

void DesktopTextControl::changeEvent(QEvent* e) {
  DesktopUIControl::changeEvent(e);
  // A switch between light and dark resolves the colour groups again.
  const auto type = e->type();
  if (!applyingColors_ && (textColor_ || backgroundColor_) &&
      (type == QEvent::PaletteChange || type == QEvent::ApplicationPaletteChange ||
       type == QEvent::ThemeChange))
    applyColors();
}

// ---------------------------------------------------------------------------
// 5. The contextual menu
// ---------------------------------------------------------------------------

bool DesktopTextControl::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::ContextMenu && (watched == HostedWidget() ||
                                           (area_ && watched == area_->viewport())))
    return contextMenu(static_cast<QWidget*>(watched), static_cast<QContextMenuEvent*>(e));
  return DesktopUIControl::eventFilter(watched, e);
}

bool DesktopTextControl::contextMenu(QWidget* from, QContextMenuEvent* e) {
  Ref<DesktopMenuItem> base = New<DesktopMenuItem>();
  const QPoint local = from->mapTo(this, e->pos());
  // The handler may ask its user while the window closes: no menu then,
  // not even the editor's own.
  const bool offered =
      Barrier::GuardValue(false, [&] { return onConstructContextualMenu(*base, local.x(), local.y()); });
  if (fw::Closed(this)) {
    e->accept();
    return true;
  }
  // Not taken: the editor shows its own edit menu.
  if (!offered || base->Count() == 0) return false;
  e->accept();
  Ref<DesktopMenuItem> chosen;
  Barrier::Guard([&] { chosen = base->PopUpOver(this, e->globalPos().x(), e->globalPos().y()); });
  if (fw::Closed(this)) return true;
  if (chosen) Barrier::Guard([&] { onContextualMenuItemSelected(*chosen); });
  return true;
}

}  // namespace fw
