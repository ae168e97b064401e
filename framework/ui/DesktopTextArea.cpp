#include "framework/ui/DesktopTextArea.h"

#include "framework/ui/TextDrop.h"
#include "framework/values/Text.h"

#include <QAbstractTextDocumentLayout>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace fw {

namespace {

const QString kMarkdown = QStringLiteral("text/markdown");

// Qt's editor, taking styled text only while it accepts rich text. Without,
// Qt's own would still take a clipboard whose first form is Markdown as
// styled text, and nothing from one that holds only HTML; this one takes the
// plain text of both (the plain form offered beside them first).
class AreaEditor final : public QTextEdit {
 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override {
    // Asked at every drag move: HTML and Markdown are converted only when
    // they are dropped.
    // Qt's own pastes Markdown alone but refuses it dropped.
    if (acceptRichText()) return QTextEdit::canInsertFromMimeData(source) || source->hasFormat(kMarkdown);
    return source->hasText() ? !source->text().isEmpty() : source->hasHtml() || source->hasFormat(kMarkdown);
  }
  // What comes in loses the halves of pairs that stand alone (a clipboard
  // may hold them; no file can).
  void insertFromMimeData(const QMimeData* source) override {
    if (!acceptRichText()) {
      QMimeData plain;
      plain.setText(WholeCharacters(plainText(source)));
      QTextEdit::insertFromMimeData(&plain);
      return;
    }
    const QString text = source->text(), html = source->html();
    if (WholeCharacters(text) == text && WholeCharacters(html) == html) {
      QTextEdit::insertFromMimeData(source);
      return;
    }
    QMimeData whole;
    for (const QString& format : source->formats()) whole.setData(format, source->data(format));
    if (source->hasHtml()) whole.setHtml(WholeCharacters(html));
    if (source->hasText()) whole.setText(WholeCharacters(text));
    QTextEdit::insertFromMimeData(&whole);
  }

  // Answered by what the area kept of it, in characters of its plain text:
  // a TextChanged handler may cut it.
  void dropEvent(QDropEvent* e) override {
    const int before = Length(toPlainText());
    const QMimeData* data = e->mimeData();
    const QString dropped = data ? plainText(data) : QString();
    QTextEdit::dropEvent(e);
    if (data) AnswerTextDrop(*e, this, Length(toPlainText()) - before, dropped);
  }

 private:
  static QString plainText(const QMimeData* source) {
    if (source->hasText()) return source->text();
    if (source->hasHtml()) return QTextDocumentFragment::fromHtml(source->html()).toPlainText();
    if (source->hasFormat(kMarkdown))
      return QTextDocumentFragment::fromMarkdown(QString::fromUtf8(source->data(kMarkdown))).toPlainText();
    return {};
  }
};

Qt::ScrollBarPolicy policy(bool allowed) { return allowed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; }

}  // namespace

DesktopTextArea::DesktopTextArea() : DesktopTextControl(new AreaEditor) {
  Height(100);
  areaEditor()->setAcceptRichText(false);
  areaEditor()->setVerticalScrollBarPolicy(policy(hasVerticalScrollbar_));
  areaEditor()->setHorizontalScrollBarPolicy(policy(hasHorizontalScrollbar_));
  allowTabsChanged();
}

DesktopTextArea::~DesktopTextArea() = default;

void DesktopTextArea::MultiLine(bool on) {
  if (on == multiLine_) return;
  multiLine_ = on;
  areaEditor()->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

bool DesktopTextArea::AllowStyledText() const { return areaEditor()->acceptRichText(); }

void DesktopTextArea::AllowStyledText(bool on) { areaEditor()->setAcceptRichText(on); }

void DesktopTextArea::HasVerticalScrollbar(bool on) {
  if (on == hasVerticalScrollbar_) return;
  hasVerticalScrollbar_ = on;
  areaEditor()->setVerticalScrollBarPolicy(policy(on));
}

void DesktopTextArea::HasHorizontalScrollbar(bool on) {
  if (on == hasHorizontalScrollbar_) return;
  hasHorizontalScrollbar_ = on;
  areaEditor()->setHorizontalScrollBarPolicy(policy(on));
}

void DesktopTextArea::AddText(const QString& text) { appendText(text); }

namespace {

// The line ends before a UTF-16 unit of the text.
int linesBefore(const QString& text, int unit) {
  return int(QStringView(text).left(std::clamp(unit, 0, int(text.size()))).count(QLatin1Char('\n')));
}

}  // namespace

int DesktopTextArea::LineNumber(int position) const {
  const QString text = Text();
  return linesBefore(text, UnitIndex(text, position));
}

// The editor scrolls in pixels. Lines are counted as LineNumber counts them,
// so a line separator (Shift+Return in styled text) or a table cell starts
// one too: the text's positions are the document's.
int DesktopTextArea::VerticalScrollPosition() const {
  const QTextDocument* document = areaEditor()->document();
  QAbstractTextDocumentLayout* layout = document->documentLayout();
  const int top = areaEditor()->verticalScrollBar()->value();
  // The first paragraph that reaches below the top of the view, then its
  // first row that does.
  int first = 0, last = document->blockCount() - 1;
  while (first < last) {
    const int mid = (first + last) / 2;
    if (layout->blockBoundingRect(document->findBlockByNumber(mid)).bottom() > top) last = mid;
    else first = mid + 1;
  }
  const QTextBlock block = document->findBlockByNumber(first);
  int position = block.position();
  if (const QTextLayout* rows = block.layout()) {
    const double blockTop = layout->blockBoundingRect(block).top();
    for (int i = 0; i < rows->lineCount(); ++i) {
      const QTextLine row = rows->lineAt(i);
      if (blockTop + row.y() + row.height() > top) {
        position += row.textStart();
        break;
      }
    }
  }
  // The document's position, in units.
  return linesBefore(Text(), position);
}

void DesktopTextArea::VerticalScrollPosition(int line) {
  if (line <= 0) {
    areaEditor()->verticalScrollBar()->setValue(0);
    return;
  }
  // Where the line starts: just after its line ending, or the last line's
  // start for a line past the end.
  const QString text = Text();
  int start = 0;
  for (int n = 0; n < line; ++n) {
    const int end = int(text.indexOf(QLatin1Char('\n'), start));
    if (end < 0) break;
    start = end + 1;
  }
  const QTextDocument* document = areaEditor()->document();
  const QTextBlock block = document->findBlock(start);
  double top = document->documentLayout()->blockBoundingRect(block).top();
  if (const QTextLayout* rows = block.layout(); rows && rows->lineCount() > 0)
    top += rows->lineForTextPosition(start - block.position()).y();
  // Rounded up, so that the line above ends at the top of the view, not in it.
  areaEditor()->verticalScrollBar()->setValue(int(std::ceil(top)));
}

void DesktopTextArea::allowTabsChanged() { areaEditor()->setTabChangesFocus(!AllowTabs()); }

void DesktopTextArea::sizeChanged(QSize oldSize) {
  DesktopTextControl::sizeChanged(oldSize);
  // Qt decides the vertical bar from the view it has: a bar shown while the
  // area was small narrows the text, and text that fits only without the
  // bar then keeps it at any height. Grown, the area decides afresh from
  // the view without the bar; the bar comes back where the text needs it
  // (a second layout of the text per growing step while the bar shows).
  QTextEdit* editor = areaEditor();
  QScrollBar* bar = editor->verticalScrollBar();
  const bool grown = width() > oldSize.width() || height() > oldSize.height();
  if (!grown || editor->verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded || !bar->isVisibleTo(editor)) return;
  const int top = bar->value();
  editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  editor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  bar->setValue(top);
}

}  // namespace fw
