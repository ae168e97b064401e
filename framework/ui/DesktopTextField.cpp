#include "framework/ui/DesktopTextField.h"

#include "framework/ui/MenuLoan.h"
#include "framework/ui/TextDrop.h"
#include "framework/values/Text.h"

#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace fw {

namespace {

// No limit: Qt's line editor keeps only its first 32,767 characters unless
// told otherwise, which would cut longer text set or pasted into the field.
constexpr int kNoLimit = std::numeric_limits<int>::max();

// What typing and pasting may leave in the field: the mask's places, the
// limit in characters, and whole characters only (the half of a pair that
// stands alone, as a clipboard may hold it, is no character, and no file
// can hold it). Qt's own limit counts UTF-16 units and cuts a pair in two,
// so the field keeps Qt's unlimited and holds its own here. Text set in
// code is not checked (the limit cuts it before it is set).
//
// An edit that needs mending, made inside one of the editor's events (a
// key, a paste, a drop, an input method's text), is refused whole, so that
// Qt puts the text, the caret and its undo history back as they were, and
// the editor then makes the mended edit as one of its own (FieldEditor::
// event): one step of the undo, as Qt's own cut was. One made otherwise is
// mended here.
class FieldRule final : public QValidator {
 public:
  struct Cut {
    QString before;
    LimitedEdit edit;
  };

  FieldRule(QLineEdit* editor, const QString& mask, int limit) : QValidator(editor), limit_(limit) {
    if (!mask.isEmpty()) {
      // A validator rather than Qt's input mask, which pads with blanks.
      QString pattern;
      for (const QChar c : mask)
        pattern += c == QLatin1Char('#') ? QStringLiteral("[0-9]?") : QRegularExpression::escape(QString(c));
      mask_ = std::make_unique<QRegularExpressionValidator>(QRegularExpression(pattern));
    }
  }

  // The text the editor held before the edit being checked; whether code
  // sets the text; whether an event of the editor runs.
  std::function<QString()> held;
  std::function<bool()> byCode, inEvent;
  // The mended form of the edit refused last, for the event to make.
  mutable std::optional<Cut> pending;

  State validate(QString& input, int& pos) const override {
    const QString before = held();
    // The held text asked about (Return, a focus loss) is no edit.
    if (input == before || byCode()) return masked(input, pos);
    Cut cut{before, {input, CharacterIndex(input, pos)}};
    if (hasLoneHalf(input)) cut.edit = {WholeCharacters(input), CharacterIndex(input, pos)};
    if (limit_ > 0 && Length(cut.edit.text) > limit_) cut.edit = LimitEdit(before, cut.edit.text, limit_);
    if (cut.edit.text != input) {
      QString shown = before;
      int at = 0;
      // Qt puts a refused edit back only over a text it found valid.
      if (inEvent() && masked(shown, at) != Invalid) {
        pending = std::move(cut);
        return Invalid;
      }
      input = cut.edit.text;
      pos = UnitIndex(input, cut.edit.caret);
    }
    return masked(input, pos);
  }

 private:
  State masked(QString& input, int& pos) const { return mask_ ? mask_->validate(input, pos) : Acceptable; }

  static bool hasLoneHalf(const QString& s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
      if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ++i;
      else if (s[i].isSurrogate()) return true;
    }
    return false;
  }

  std::unique_ptr<QRegularExpressionValidator> mask_;
  int limit_ = 0;
};

// Qt's line editor, showing its text's number through a Format pattern while
// it does not have the focus and the text is a number. Its own text stays
// the one typed (undo, the cursor and the selection with it); what shows is
// a hidden plain editor of the same look holding the formatted text, drawn
// in its place, so that the field looks just as a plain one holding that
// text.
class FieldEditor final : public KeepsEditThroughMenus<QLineEdit> {
 public:
  FieldEditor() {
    // The text before each edit, for the rule; heard before anyone else.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& now) { held_ = now; });
  }

  void Pattern(const QString& pattern) {
    pattern_ = pattern;
    update();
  }

  // The rule for typing and pasting; byCode tells a text set in code.
  void Rule(const QString& mask, int limit, std::function<bool()> byCode) {
    const QValidator* old = validator();
    auto* rule = new FieldRule(this, mask, limit);
    rule->held = [this] { return held_; };
    rule->byCode = std::move(byCode);
    rule->inEvent = [this] { return events_ > 0; };
    setValidator(rule);
    delete old;
  }

 protected:
  // Qt's password echo is one mark per UTF-16 unit, and its cursor steps by
  // them: a character beyond the basic plane shows as two marks, and the
  // arrows or a click could stop between its halves, where typing went in
  // between and the arrows then stepped a character short. The cursor is
  // kept off a pair's middle.
  void keyPressEvent(QKeyEvent* e) override {
    const int before = cursorPosition();
    KeepsEditThroughMenus<QLineEdit>::keyPressEvent(e);
    offPairMiddle(cursorPosition() >= before);
  }
  void mousePressEvent(QMouseEvent* e) override {
    KeepsEditThroughMenus<QLineEdit>::mousePressEvent(e);
    offPairMiddle(true);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    KeepsEditThroughMenus<QLineEdit>::mouseMoveEvent(e);
    offPairMiddle(true);
  }

  bool event(QEvent* e) override {
    const bool drop = e->type() == QEvent::Drop;
    const int before = drop ? Length(text()) : 0;
    ++events_;
    const bool taken = KeepsEditThroughMenus<QLineEdit>::event(e);
    --events_;
    auto* rule = dynamic_cast<const FieldRule*>(validator());
    if (events_ == 0 && rule && rule->pending) {
      const FieldRule::Cut cut = std::move(*rule->pending);
      rule->pending.reset();
      makeCut(cut);
    }
    // Answered once the cut above made what the field keeps of it.
    if (drop) {
      auto* dropped = static_cast<QDropEvent*>(e);
      if (const QMimeData* data = dropped->mimeData())
        AnswerTextDrop(*dropped, this, Length(text()) - before, data->text());
    }
    return taken;
  }

  void paintEvent(QPaintEvent* e) override {
    const QString shown = formattedText();
    if (shown.isNull()) {
      QLineEdit::paintEvent(e);
      return;
    }
    QLineEdit& face = faceShowing(shown);
    // The background is this editor's, painted already; the face draws what
    // a line editor's paint draws over it, on a device of its own: rendered
    // straight into this paint's painter it drew nothing in some windows
    // (one holding a web view).
    const qreal ratio = devicePixelRatioF();
    QImage drawn((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    face.render(&drawn, QPoint(), QRegion(), {});
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), drawn);
  }

 private:
  bool pairStartsAt(int at) const {
    const QString t = text();
    return at >= 0 && at + 1 < t.size() && t[at].isHighSurrogate() && t[at + 1].isLowSurrogate();
  }
  // Steps the cursor (and the end of a selection with it) past the pair's
  // other half, on the side it was moving to.
  void offPairMiddle(bool forward) {
    if (echoMode() != QLineEdit::Password || !pairStartsAt(cursorPosition() - 1)) return;
    if (forward) cursorForward(hasSelectedText(), 1);
    else cursorBackward(hasSelectedText(), 1);
  }

  // A null text while the editor shows its own: with no pattern, while
  // edited, and for a text that is not wholly a number (DesktopTextField.h).
  QString formattedText() const {
    if (pattern_.isEmpty() || hasFocus()) return {};
    const QString typed = text();
    if (!IsNumeric(Variant(typed))) return {};
    return Format(Val(typed), pattern_);
  }

  // The hidden editor, made on first use, set as this one is: a child, so
  // that it has this one's font, palette, style and enabled state.
  QLineEdit& faceShowing(const QString& shown) {
    if (!face_) {
      face_ = new QLineEdit(this);
      face_->setFocusPolicy(Qt::NoFocus);
      face_->setAttribute(Qt::WA_TransparentForMouseEvents);
      face_->hide();
    }
    face_->setGeometry(rect());
    face_->setFrame(hasFrame());
    face_->setAlignment(alignment());
    face_->setTextMargins(textMargins());
    face_->setEchoMode(echoMode());
    face_->setReadOnly(isReadOnly());
    face_->setMaxLength(kNoLimit);
    // Set as code sets a plain field's text: shown from where that shows it.
    face_->setText(shown);
    return *face_;
  }

  // The part of a refused edit that fits: where Qt put the text back, one
  // edit in place of what differs; elsewhere (Qt kept the text) set whole.
  void makeCut(const FieldRule::Cut& cut) {
    const QString& want = cut.edit.text;
    const QString now = text();
    if (now == want) return;
    if (now != cut.before) {
      setText(want);
      setCursorPosition(UnitIndex(want, cut.edit.caret));
      return;
    }
    const auto [prefix, suffix] = SharedEndsOf(now, want);
    const qsizetype replaced = now.size() - prefix - suffix;
    if (replaced > 0) setSelection(int(prefix), int(replaced));
    else setCursorPosition(int(prefix));
    insert(want.mid(prefix, want.size() - prefix - suffix));
  }

  QString pattern_;
  QLineEdit* face_ = nullptr;
  QString held_;
  int events_ = 0;
};

FieldEditor* fieldEditor(QLineEdit* editor) { return static_cast<FieldEditor*>(editor); }

}  // namespace

DesktopTextField::DesktopTextField() : DesktopTextControl(new FieldEditor) {
  Height(22);
  lineEditor()->setMaxLength(kNoLimit);
  applyRule();
}

void DesktopTextField::applyRule() {
  fieldEditor(lineEditor())->Rule(mask_, maxChars_, [this] { return SettingText(); });
}

DesktopTextField::~DesktopTextField() {
  // The editor outlives the field a moment; its rule asks the field no more.
  if (auto* rule = dynamic_cast<const FieldRule*>(lineEditor()->validator()))
    const_cast<FieldRule*>(rule)->byCode = [] { return false; };
}

QString DesktopTextField::Hint() const { return lineEditor()->placeholderText(); }

void DesktopTextField::Hint(const QString& hint) { lineEditor()->setPlaceholderText(hint); }

bool DesktopTextField::Password() const { return lineEditor()->echoMode() == QLineEdit::Password; }

void DesktopTextField::Password(bool on) {
  lineEditor()->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
  // Hidden text is not checked; marks would underline its dots.
  applySpellChecking();
}

void DesktopTextField::MaximumCharactersAllowed(int count) {
  const int limit = std::max(0, count);
  if (limit == maxChars_) return;
  maxChars_ = limit;
  applyRule();
  // A text longer than the new limit keeps its first characters.
  Text(Text());
}

QString DesktopTextField::textToHold(const QString& text) const {
  return maxChars_ > 0 ? fw::Left(text, maxChars_) : text;
}

void DesktopTextField::formatChanged() { fieldEditor(lineEditor())->Pattern(Format()); }

void DesktopTextField::ValidationMask(const QString& mask) {
  if (mask == mask_) return;
  mask_ = mask;
  applyRule();
}

}  // namespace fw
