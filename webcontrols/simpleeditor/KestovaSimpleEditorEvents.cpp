// KestovaSimpleEditor: the page's messages.
//
// Every message is handled inside one catch-all: a message the control cannot
// read (wrong shape, a missing element, an embedded JSON text that does not
// parse) is dropped without a report; what it changed before stays changed.

#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"

#include "foundation/htmlexporter/KestovaHTMLExporter.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/ui/Waiting.h"
#include "webcontrols/base/PageMessageValues.h"

#include <QRegularExpression>
#include <exception>
#include <optional>

namespace {

bool isArrayOf(const fw::Ref<fw::JSONItem>& content, int count) {
  return content && content->IsArray() && content->Count() == count;
}

bool isArrayOfAtLeast(const fw::Ref<fw::JSONItem>& content, int count) {
  return content && content->IsArray() && content->Count() >= count;
}

// Elements convert as the framework converts values; an array, an object or
// a missing element reads as none, and the message ends there.
std::optional<QString> text(const fw::Ref<fw::JSONItem>& content, int index) {
  return PageMessageValues(content).ConvertedText(index);
}
std::optional<int64_t> integer(const fw::Ref<fw::JSONItem>& content, int index) {
  return PageMessageValues(content).ConvertedInteger(index);
}
std::optional<bool> boolean(const fw::Ref<fw::JSONItem>& content, int index) {
  return PageMessageValues(content).ConvertedBoolean(index);
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The toolbar's buttons that run the control's own table commands (its
// other insert and colour buttons raise the program's events).
bool editsFromTheToolbar(const QString& name) {
  return same(name, QLatin1String("insertTableColumn")) || same(name, QLatin1String("insertTableRow"));
}

}  // namespace

void KestovaSimpleEditor::onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) {
  fw::System::DebugLog(name);
  try {
    if (same(name, QLatin1String("isReallyReady"))) {
      // The closing message comes back after the ready sequence, which then
      // could not load the document yet: it loads now.
      const bool pending = !isReallyReady_ && isReady();
      isReallyReady_ = true;
      if (pending) HTML(html_);
    } else if (same(name, QLatin1String("blur"))) {
      FocusLost();
    } else if (same(name, QLatin1String("mouseWheel"))) {
      if (!isArrayOf(content, 4) || !IsEventImplemented(MouseWheel)) return;
      const auto x = integer(content, 0), y = integer(content, 1), dx = integer(content, 2), dy = integer(content, 3);
      if (x && y && dx && dy) MouseWheel(*x, *y, *dx, *dy);
    } else if (same(name, QLatin1String("isDirty"))) {
      if (!isArrayOf(content, 1)) return;
      if (const auto dirty = boolean(content, 0)) isDirty_ = *dirty;
    } else if (same(name, QLatin1String("keyPress"))) {
      if (!isArrayOfAtLeast(content, 5)) return;
      const auto key = text(content, 0);
      if (!key) return;
      if (*key == QLatin1String("Tab")) tabReport();
      const auto a = boolean(content, 1), b = boolean(content, 2), c = boolean(content, 3), d = boolean(content, 4);
      if (a && b && c && d && IsEventImplemented(KeyPress)) KeyPress(*key, *a, *b, *c, *d);
    } else if (same(name, QLatin1String("linkPreview"))) {
      linkPreview(content);
    } else if (same(name, QLatin1String("copy"))) {
      Copy();
    } else if (same(name, QLatin1String("copied"))) {
      if (const auto copied = text(content, 0)) clipboardSet(*copied);
    } else if (same(name, QLatin1String("cut"))) {
      Cut();
    } else if (same(name, QLatin1String("paste"))) {
      Paste();
    } else if (same(name, QLatin1String("pasted"))) {
      if (enabled_) pastedReport(content);
    } else if (same(name, QLatin1String("toolbarClick"))) {
      if (const auto button = text(content, 0)) HandleToolbarClick(*button);
    } else if (same(name, QLatin1String("contextClick"))) {
      if (!isArrayOfAtLeast(content, 1) || !IsEventImplemented(ContextClick)) return;
      const auto x = integer(content, 0), y = integer(content, 1);
      if (x && y) ContextClick(*x, *y);
    } else if (same(name, QLatin1String("custom_button"))) {
      if (!isArrayOfAtLeast(content, 1) || !IsEventImplemented(Toolbar_ButtonClick)) return;
      if (const auto button = text(content, 0)) Toolbar_ButtonClick(*button);
    } else if (!enabled_ && editsFromTheToolbar(name)) {
      // A disabled editor's table commands change nothing, as its format
      // buttons change nothing then.
    } else if (same(name, QLatin1String("insertTable"))) {
      if (debounce(lastTableClick_)) Toolbar_InsertTableClick();
    } else if (same(name, QLatin1String("insertTableColumn"))) {
      if (debounce(lastTableColumnClick_)) InsertTableColumn();
    } else if (same(name, QLatin1String("insertTableRow"))) {
      if (debounce(lastTableRowClick_)) InsertTableRow();
    } else if (same(name, QLatin1String("videoClick"))) {
      if (debounce(lastVideoClick_)) Toolbar_VideoClick();
    } else if (same(name, QLatin1String("linkClick"))) {
      if (!debounce(lastLinkClick_)) return;
      bool media = false;
      if (content && content->IsArray() && content->Count() > 0) {
        if (const fw::Ref<fw::JSONItem> delta = PageMessageValues(content).Object(0)) media = hasMedia(delta);
      }
      // The handler may ask its user, and the window may close meanwhile.
      Toolbar_LinkClick(media);
      if (fw::Closed(this)) return;
      lastLinkClick_ = fw::System::Ticks();
    } else if (same(name, QLatin1String("imageClick"))) {
      if (debounce(lastImageClick_)) Toolbar_ImageClick();
    } else if (same(name, QLatin1String("colorClick"))) {
      Toolbar_ColorClick();
    } else if (same(name, QLatin1String("backgroundClick"))) {
      Toolbar_BackgroundClick();
    } else if (same(name, QLatin1String("textChange"))) {
      textReport(content);
    } else if (same(name, QLatin1String("selChange"))) {
      selectionReport(content);
    } else if (same(name, QLatin1String("textChangeDelta"))) {
      // Not sent by this page.
    } else if (same(name, QLatin1String("formatChange"))) {
      formatReport(content);
    } else if (same(name, QLatin1String("mentionHash"))) {
      mentionReport(content);
    } else {
      fw::System::DebugLog(QStringLiteral("KestovaSimpleEditor: unhandled page message ") + name);
    }
  } catch (const std::exception&) {
    // The message could not be read, or an action or the owner's handler
    // failed: the message ends here.
  }
}

bool KestovaSimpleEditor::debounce(int64_t& stamp) {
  if (fw::System::Ticks() - stamp <= 250) return false;
  stamp = fw::System::Ticks();
  return true;
}

void KestovaSimpleEditor::tabReport() {
  if (double(fw::System::Ticks()) - lastGotFocus_ < 100.0) selectionScripts();
  lastTabPress_ = double(fw::System::Ticks());
}

void KestovaSimpleEditor::linkPreview(const fw::Ref<fw::JSONItem>& content) {
  const auto link = text(content, 0);
  if (!link) return;
  QString url = *link;
  if (url.left(7).compare(QLatin1String("file://"), Qt::CaseInsensitive) == 0) url = url.section(QLatin1Char('/'), -1);
  if (IsEventImplemented(LinkPreview) && LinkPreview(url)) return;
  // Opens http, https and mailto only; anything else raises, and the
  // message ends there.
  fw::System::GotoURL(url);
}

void KestovaSimpleEditor::pastedReport(const fw::Ref<fw::JSONItem>& content) {
  if (!isArrayOfAtLeast(content, 1)) return;
  const auto deltaText = text(content, 0);
  const auto length = integer(content, 1);
  if (!deltaText || !length) return;
  auto delta = fw::New<fw::JSONItem>(*deltaText);
  const fw::Ref<fw::JSONItem> ops = delta->Child(QStringLiteral("ops"));
  const fw::Ref<fw::JSONItem> last = ops->ChildAt(ops->Count() - 1);
  const QString insert = last->Value(QStringLiteral("insert")).StringValue();
  last->Value(QStringLiteral("insert"), insert.left(insert.size() - 1));
  InsertDeltas(delta);
  // The page's number may be any integer; the caret stays at the 64-bit end.
  selStart_ = fw::AddSat(selStart_, *length);
  SelLength(0);
}

QString KestovaSimpleEditor::CleanReportHTML(const QString& html) {
  // The mark-up characters and "&" stay encoded between tags: decoded, a
  // typed "<img onerror=...>" would come back as live mark-up. The other
  // references (accents, symbols) are decoded. A private-use character
  // stands in for their "&" meanwhile; one already in the text travels as
  // its own reference, which the decoder turns back.
  const QChar hold(0xE000);
  QString text = html;
  text.replace(QLatin1String("&#160;"), QLatin1String(" "));
  text.replace(hold, QLatin1String("&#57344;"));
  for (const char* entity : {"&amp;", "&lt;", "&gt;", "&quot;"})
    text.replace(QLatin1String(entity), hold + QLatin1String(entity + 1));
  text = KestovaHTMLExporter::HTMLEntityDecodeSkipTags(text);
  text.replace(hold, QLatin1String("&"));
  text.replace(QLatin1String("font-family: &quot;"), QLatin1String("font-family: '"));
  text.replace(QLatin1String("&quot;;"), QLatin1String("';"));
  return linksFixAmps(text);
}

void KestovaSimpleEditor::textReport(const fw::Ref<fw::JSONItem>& content) {
  if (!isReady() || !isReallyReady_) return;
  if (!isArrayOf(content, 4)) return;
  const auto reported = text(content, 0), source = text(content, 2), plain = text(content, 3);
  const auto length = integer(content, 1);
  if (!reported || !length || !source || !plain) return;
  canUndo_ = true;
  const QString html = CleanReportHTML(*reported);
  if (html == html_) return;
  html_ = html;
  plainText_ = *plain;
  length_ = *length;
  isDirty_ = false;
  if (*source == QLatin1String("user")) TextChanged();
}

void KestovaSimpleEditor::selectionReport(const fw::Ref<fw::JSONItem>& content) {
  if (!isReady() || !isArrayOf(content, 4)) return;
  const auto start = integer(content, 0), length = integer(content, 1);
  const auto selected = text(content, 2), source = text(content, 3);
  if (!start || !length || !selected || !source) return;
  if (*start == -1) return;
  if (*start == selStart_ && *length == selLength_ && same(*selected, selText_)) return;
  selStart_ = *start;
  selLength_ = *length;
  selText_ = *selected;
  if (*source == QLatin1String("user")) SelChange();
}

void KestovaSimpleEditor::formatReport(const fw::Ref<fw::JSONItem>& content) {
  if (!content || !content->IsArray() || updatingFormat_) return;
  updatingFormat_ = true;
  // Cleared at every end, unless the editor closed with its window while
  // the handler below asked its user.
  struct Reset {
    KestovaSimpleEditor* editor;
    ~Reset() {
      if (!fw::Closed(editor)) editor->updatingFormat_ = false;
    }
  } reset{this};
  ResetFormat();
  if (content->Count() == 0) return;
  const auto formatText = text(content, 0);
  if (!formatText) return;
  auto format = fw::New<fw::JSONItem>(*formatText);
  for (const QString& key : format->Keys()) {
    try {
      if (same(key, QLatin1String("td")) || same(key, QLatin1String("th")) || same(key, QLatin1String("tr")))
        UpdateFormat(QStringLiteral("table"), QStringLiteral("true"));
      else
        UpdateFormat(key, format->Value(key).StringValue());
    } catch (const fw::TypeMismatchException&) {
      fw::System::DebugLog(QStringLiteral("KestovaSimpleEditor encountered a TypeMismatchException in formatChange: ") +
                           QStringLiteral("\n") + content->ToString());
    }
  }
  const QString rendered = content->ToString();
  if (!same(rendered, lastFormat)) {
    FormatChange();
    if (fw::Closed(this)) return;
    lastFormat = rendered;
  }
}

void KestovaSimpleEditor::mentionReport(const fw::Ref<fw::JSONItem>& content) {
  if (!content || !content->IsArray() || content->Count() == 0) return;
  const auto denotationValue = text(content, 0);
  const auto indexValue = integer(content, 1);
  if (!denotationValue || !indexValue) return;
  const QString& denotation = *denotationValue;
  const int64_t index = *indexValue;
  if (denotation == QLatin1String("#")) {
    if (index >= 0 && index < hashValues_.size()) HashtagAdded(index, hashValues_.at(int(index)));
  } else if (denotation == QLatin1String("@")) {
    if (index >= 0 && index < mentionValues_.size()) MentionAdded(index, mentionValues_.at(int(index)));
  }
}
