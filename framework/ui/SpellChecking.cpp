#include "framework/ui/SpellChecking.h"

#include "framework/core/Barrier.h"
#include "framework/core/LibraryBeside.h"
#include "framework/ui/SpellEngine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QSyntaxHighlighter>
#include <QTextBoundaryFinder>
#include <QTextEdit>

#include <memory>
#include <optional>

// Sections:
//   1. The dictionary: where it is, loading it
//   2. Checking words
//   3. Marking a text editor
//   4. Marking a line editor

namespace fw::SpellChecking {

namespace {

// ---------------------------------------------------------------------------
// 1. The dictionary: where it is, loading it
// ---------------------------------------------------------------------------

// Answers kept per dictionary: words repeat, and hunspell takes microseconds
// a word. Past the bound the answers are dropped and gathered again.
constexpr int kKnownWordsKept = 100000;

struct Dictionary {
  std::unique_ptr<SpellEngine> engine;
  // Empty for UTF-8, which needs no encoder.
  std::optional<QStringEncoder> encoder;
  QHash<QString, bool> known;
};

struct State {
  QStringList folders;  // the test seam's; empty: the system's
  bool looked = false;
  std::unique_ptr<Dictionary> dictionary;  // null: none found
};

State& state() {
  static State s;
  return s;
}

QStringList dictionaryFolders() {
  if (!state().folders.isEmpty()) return state().folders;
  return QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("hunspell"),
                                   QStandardPaths::LocateDirectory);
}

// The dictionaries to try, best first: the locale's own, its language's,
// then American English.
QStringList dictionaryNames() {
  const QLocale locale;
  QStringList names{locale.name(), QLocale::languageToCode(locale.language()), QStringLiteral("en_US")};
  names.removeDuplicates();
  return names;
}

SpellEngineFactory engineFactory() {
  static const SpellEngineFactory factory = reinterpret_cast<SpellEngineFactory>(ResolveBeside(
      reinterpret_cast<const void*>(&dictionaryFolders), QStringLiteral(KESTOVA_SPELL_MODULE), kSpellEngineFactoryName));
  return factory;
}

// The dictionary of the files, or null when its words' character set is one
// this program cannot write.
std::unique_ptr<Dictionary> openDictionary(const QString& affixFile, const QString& wordFile) {
  auto d = std::make_unique<Dictionary>();
  d->engine.reset(engineFactory()(QFile::encodeName(affixFile).constData(), QFile::encodeName(wordFile).constData()));
  const QByteArray encoding = d->engine->Encoding();
  if (encoding.compare("UTF-8", Qt::CaseInsensitive) == 0) return d;
  d->encoder.emplace(encoding.constData());
  if (!d->encoder->isValid()) return nullptr;
  return d;
}

Dictionary* dictionary() {
  State& s = state();
  if (s.looked) return s.dictionary.get();
  // Looked at once, even if the module fails to load: that is reported once.
  s.looked = true;
  const QStringList folders = dictionaryFolders();
  for (const QString& name : dictionaryNames()) {
    for (const QString& folder : folders) {
      const QString base = folder + QLatin1Char('/') + name;
      const QString affix = base + QStringLiteral(".aff"), words = base + QStringLiteral(".dic");
      if (!QFileInfo(affix).isFile() || !QFileInfo(words).isFile()) continue;
      s.dictionary = openDictionary(affix, words);
      if (s.dictionary) return s.dictionary.get();
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// 2. Checking words
// ---------------------------------------------------------------------------

bool correct(Dictionary& d, const QString& word) {
  const auto known = d.known.constFind(word);
  if (known != d.known.constEnd()) return *known;
  bool right = true;
  if (!d.encoder) {
    right = d.engine->Correct(word.toUtf8());
  } else {
    d.encoder->resetState();
    const QByteArray bytes = d.encoder->encode(word);
    // A word the dictionary's character set cannot hold cannot be checked.
    if (!d.encoder->hasError()) right = d.engine->Correct(bytes);
  }
  if (d.known.size() >= kKnownWordsKept) d.known.clear();
  d.known.insert(word, right);
  return right;
}

bool checkable(QStringView word) {
  bool letter = false;
  for (const QChar c : word) {
    if (c.isDigit()) return false;
    letter = letter || c.isLetter();
  }
  return letter;
}

// ---------------------------------------------------------------------------
// 3. Marking a text editor
// ---------------------------------------------------------------------------

QTextCharFormat markFormat() {
  // The desktop's mark of a misspelled word; the platform theme picks the
  // line (a wave unless it says otherwise).
  QTextCharFormat format;
  format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
  format.setUnderlineColor(Qt::red);
  return format;
}

// The highlighter checks a paragraph when the document changes it, and only
// that one (and those after it whose state it changed: none here).
class TextMarks final : public QSyntaxHighlighter {
 public:
  explicit TextMarks(QTextDocument* document) : QSyntaxHighlighter(document) {}

 protected:
  void highlightBlock(const QString& text) override {
    Barrier::Guard([&] {
      const QTextCharFormat mark = markFormat();
      for (const Word& w : MisspelledWords(text)) setFormat(w.start, w.length, mark);
    });
  }
};

// ---------------------------------------------------------------------------
// 4. Marking a line editor
// ---------------------------------------------------------------------------

// A QLineEdit draws formats only for the input method's text: an input
// method event with no text of its own and a format per misspelled word
// (placed from the cursor, as the event counts) marks the words, and the
// next such event replaces them. Sent while the user composes text with an
// input method, it would end the composition, so marking waits until it is
// committed or given up.
class LineMarks final : public QObject {
 public:
  explicit LineMarks(QLineEdit& editor) : QObject(&editor), editor_(editor) {
    editor.installEventFilter(this);
    QObject::connect(&editor, &QLineEdit::textChanged, this, [this] { Barrier::Guard([this] { mark(); }); });
    // A dictionary that cannot be loaded is reported as the text area's is,
    // not thrown out of the setter that turned checking on.
    Barrier::Guard([this] { mark(); });
  }

  void Clear() { apply({}); }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == &editor_ && e->type() == QEvent::InputMethod && !applying_) {
      composing_ = !static_cast<QInputMethodEvent*>(e)->preeditString().isEmpty();
      // The input method's own formats replace the marks: mark again once it
      // has done, also when it commits nothing.
      if (!composing_)
        QMetaObject::invokeMethod(this, [this] { Barrier::Guard([this] { mark(); }); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void mark() {
    if (!composing_) apply(MisspelledWords(editor_.text()));
  }

  void apply(const QList<Word>& words) {
    const int cursor = editor_.cursorPosition();
    const QTextCharFormat mark = markFormat();
    QList<QInputMethodEvent::Attribute> formats;
    formats.reserve(words.size());
    for (const Word& w : words)
      formats.append(QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, w.start - cursor, w.length, mark));
    QInputMethodEvent e(QString(), formats);
    applying_ = true;
    QCoreApplication::sendEvent(&editor_, &e);
    applying_ = false;
  }

  QLineEdit& editor_;
  bool composing_ = false;
  bool applying_ = false;
};

}  // namespace

QList<Word> MisspelledWords(QStringView text) {
  QList<Word> words;
  Dictionary* d = text.isEmpty() ? nullptr : dictionary();
  if (!d) return words;
  // Unicode's word boundaries: "don't" and "e.g" are one word each.
  QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text.data(), text.size());
  qsizetype start = 0;
  for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
    if (finder.boundaryReasons() & QTextBoundaryFinder::EndOfItem) {
      const QStringView word = text.sliced(start, end - start);
      if (checkable(word) && !correct(*d, word.toString())) words.append({int(start), int(end - start)});
    }
    start = end;
  }
  return words;
}

QObject* MarkMisspelledWords(QTextEdit& editor) { return new TextMarks(editor.document()); }

QObject* MarkMisspelledWords(QLineEdit& editor) { return new LineMarks(editor); }

void StopMarking(QObject* marker) {
  if (auto* line = dynamic_cast<LineMarks*>(marker)) line->Clear();
  // A highlighter takes its formats away as it goes.
  delete marker;
}

void SetDictionaryFolders(const QStringList& folders) {
  State& s = state();
  s.folders = folders;
  s.looked = false;
  s.dictionary.reset();
}

}  // namespace fw::SpellChecking
