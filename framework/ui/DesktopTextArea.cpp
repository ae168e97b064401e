#include "framework/ui/DesktopTextArea.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/TextDrop.h"
#include "framework/values/Text.h"

#include <QAbstractTextDocumentLayout>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace fw {

namespace {

const QString kMarkdown = QStringLiteral("text/markdown");
// Qt's own form of styled text, which its editors copy.
const QString kRichText = QStringLiteral("application/x-qrichtext");
const QString kHtml = QStringLiteral("text/html");
const QString kPlain = QStringLiteral("text/plain");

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
  // may hold them; no file can). It is read once into a data object of the
  // area's own, which Qt's editor then asks: the clipboard's own object
  // asks the program that holds the clipboard at each question (on X, one
  // that never answers costs seconds a question). Qt's editor is handed
  // nothing when nothing came: a styled one fails on a data object of no
  // form (it reads the first of none).
  void insertFromMimeData(const QMimeData* source) override {
    const QStringList formats = source->formats();
    QMimeData own;
    if (!acceptRichText()) {
      if (formats.isEmpty()) return;
      own.setText(WholeCharacters(plainText(*source, formats)));
      QTextEdit::insertFromMimeData(&own);
      return;
    }
    // The forms Qt's editor takes, in its order of preference; Markdown
    // only where it is offered first, as Qt takes it.
    if (!formats.isEmpty() && formats.first() == kMarkdown) own.setData(kMarkdown, source->data(kMarkdown));
    if (formats.contains(kRichText)) own.setData(kRichText, source->data(kRichText));
    if (formats.contains(kHtml)) own.setHtml(WholeCharacters(source->html()));
    if (hasText(formats)) own.setText(WholeCharacters(source->text()));
    if (own.formats().isEmpty()) return;
    QTextEdit::insertFromMimeData(&own);
  }

 public:
  // Pictures that styled text names by file: only a regular file is read,
  // and only within the bounds of a picture handed in (a named pipe would
  // hold the program for good, /dev/zero fill its memory). Another item
  // shows as Qt shows a missing file; no empty picture is answered, as Qt
  // then opens the file itself. Other addresses go to Qt's own reader
  // (data: addresses, Qt's resources; it reads no others).
  QVariant loadResource(int type, const QUrl& name) override {
    if (type != QTextDocument::ImageResource) return QTextEdit::loadResource(type, name);
    QString path;
    if (name.isLocalFile()) path = name.toLocalFile();
    else if (name.scheme().isEmpty()) path = name.path(QUrl::FullyDecoded);
    if (path.isEmpty() || path.startsWith(QLatin1Char(':'))) return QTextEdit::loadResource(type, name);
    try {
      if (const Ref<Picture> picture = Picture::OpenWithin(path, Picture::kHandedMaxBytes, Picture::kHandedMaxPixels))
        return picture->ToQImage();
    } catch (const RuntimeException&) {
      // Unreadable: missing, as the rest.
    }
    return missingPicture();
  }

 protected:
  // Answered by what the area kept of it, in characters of its plain text:
  // a TextChanged handler may cut it.
  void dropEvent(QDropEvent* e) override {
    const int before = Length(toPlainText());
    const QMimeData* data = e->mimeData();
    const QString dropped = data ? plainText(*data, data->formats()) : QString();
    QTextEdit::dropEvent(e);
    if (data) AnswerTextDrop(*e, this, Length(toPlainText()) - before, dropped);
  }

 private:
  static QImage missingPicture() {
    static const QImage missing = [] {
      QImage image(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
      if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
      }
      return image;
    }();
    return missing;
  }
  // As QMimeData::hasText() answers, from the forms asked for once.
  static bool hasText(const QStringList& formats) {
    return formats.contains(kPlain) || formats.contains(QStringLiteral("text/uri-list"));
  }
  static QString plainText(const QMimeData& source, const QStringList& formats) {
    if (hasText(formats)) return source.text();
    if (formats.contains(kHtml)) return withoutObjects(QTextDocumentFragment::fromHtml(source.html()));
    if (formats.contains(kMarkdown))
      return withoutObjects(QTextDocumentFragment::fromMarkdown(QString::fromUtf8(source.data(kMarkdown))));
    return {};
  }
  // The fragment's plain text without the mark that stands for each of its
  // pictures (and any other object) in a document: plain text shows none.
  static QString withoutObjects(const QTextDocumentFragment& fragment) {
    QTextDocument document;
    QTextCursor(&document).insertFragment(fragment);
    const QString text = document.toPlainText();
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i] == QChar::ObjectReplacementCharacter) {
        QTextCursor at(&document);
        at.setPosition(int(i) + 1);  // the format of the character before
        if (at.charFormat().isImageFormat() || at.charFormat().objectType() != QTextFormat::NoObject) continue;
      }
      kept += text[i];
    }
    return kept;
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
