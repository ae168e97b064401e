// Spell checking of the text inputs: which words are misspelled, which
// dictionary is used for the program's locale, the red wavy marks under a
// misspelled word and none under a correct one (in a field and in an area,
// at scale 1 and 2), the states that mark nothing, and no dictionary at all:
// nothing marked, nothing printed.

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/SpellChecking.h"

#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <tuple>
#include <vector>

#include <unistd.h>

using namespace fw;
using kestova::test::ControlTest;
using SpellChecking::Word;

// Named, as a batch of the unity build shares one anonymous namespace.
namespace spellcheckingtest {

// ---------------------------------------------------------------------------
// Dictionaries of the tests' own, so that what is misspelled does not depend
// on the dictionaries a machine has
// ---------------------------------------------------------------------------

class Dictionaries {
 public:
  // A dictionary <name>.aff and <name>.dic holding the words, written in the
  // character set.
  void Add(const QString& name, const QStringList& words, const char* encoding = "UTF-8") {
    QFile affix(dir_.filePath(name + ".aff"));
    ASSERT_TRUE(affix.open(QIODevice::WriteOnly));
    affix.write(QByteArray("SET ") + encoding + "\n");
    QFile list(dir_.filePath(name + ".dic"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    QStringEncoder encoder(encoding);
    list.write(encoder.encode(QString::number(words.size()) + "\n" + words.join("\n") + "\n"));
  }
  QString Path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

// Puts the program's locale and the dictionary folders back after a test.
class SpellTest : public ControlTest {
 protected:
  void TearDown() override {
    QLocale::setDefault(locale_);
    SpellChecking::SetDictionaryFolders({});
    ControlTest::TearDown();
  }
  // Only the test's dictionaries, for a program in the locale.
  void Use(const Dictionaries& d, const char* locale = "en_US") {
    QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    SpellChecking::SetDictionaryFolders({d.Path()});
  }
  static QStringList Misspelled(const QString& text) {
    QStringList words;
    for (const Word& w : SpellChecking::MisspelledWords(text)) words << text.mid(w.start, w.length);
    return words;
  }

 private:
  QLocale locale_;
};

const QStringList kEnglish{"hello", "world", "quick", "brown", "fox", "don't"};

// ---------------------------------------------------------------------------
// The misspelled words of a text
// ---------------------------------------------------------------------------

struct WordsCase {
  const char* name;
  const char* text;
  QList<Word> misspelled;
};

class MisspelledWords : public SpellTest, public ::testing::WithParamInterface<WordsCase> {};

TEST_P(MisspelledWords, AreFoundWhereTheyStand) {
  Dictionaries d;
  d.Add("en_US", kEnglish);
  Use(d);
  EXPECT_EQ(SpellChecking::MisspelledWords(QString::fromUtf8(GetParam().text)), GetParam().misspelled);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MisspelledWords,
    ::testing::Values(WordsCase{"OneOfTwo", "hello wrold", {{6, 5}}},
                      WordsCase{"EachOfThem", "wrold, hello wrold!", {{0, 5}, {13, 5}}},
                      WordsCase{"NoneInCapitalsOrPunctuation", "Hello, World! The quick brown fox.", {{14, 3}}},
                      WordsCase{"AnApostropheInsideAWord", "don't dont", {{6, 4}}},
                      WordsCase{"NotWordsWithDigits", "x42 2024 abc1 3rd", {}},
                      WordsCase{"Empty", "", {}},
                      WordsCase{"OtherScripts", "hello мир", {{6, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The dictionary for the program's locale
// ---------------------------------------------------------------------------

struct ChoiceCase {
  const char* name;
  const char* locale;
  std::vector<std::pair<QString, QStringList>> dictionaries;
  QStringList misspelled;  // of "Haus house"
};

class DictionaryChoice : public SpellTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(DictionaryChoice, TheLocalesThenItsLanguagesThenAmericanEnglish) {
  Dictionaries d;
  for (const auto& [name, words] : GetParam().dictionaries) d.Add(name, words);
  Use(d, GetParam().locale);
  EXPECT_EQ(Misspelled("Haus house"), GetParam().misspelled);
}

const std::pair<QString, QStringList> kGerman{"de_DE", {"Haus"}};
const std::pair<QString, QStringList> kAmerican{"en_US", {"house"}};

INSTANTIATE_TEST_SUITE_P(
    Locales, DictionaryChoice,
    ::testing::Values(ChoiceCase{"TheLocales", "de_DE", {kAmerican, kGerman}, {"house"}},
                      ChoiceCase{"ItsLanguages", "de_AT", {kAmerican, {"de", {"Haus"}}}, {"house"}},
                      ChoiceCase{"AmericanWithoutTheLocales", "de_DE", {kAmerican}, {"Haus"}},
                      ChoiceCase{"AmericanForTheCLocale", "C", {kAmerican, kGerman}, {"Haus"}},
                      ChoiceCase{"NoneAtAll", "de_DE", {{"fr_FR", {"maison"}}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A dictionary in another character set than UTF-8 gets its words in its
// own; a word that set cannot write cannot be checked, so is not marked.
TEST_F(SpellTest, ADictionaryInLatin1) {
  Dictionaries d;
  d.Add("en_US", {"café", "hello"}, "ISO8859-1");
  Use(d);
  EXPECT_EQ(Misspelled("café cafe hello мир"), QStringList{"cafe"});
}

// What the set-up installs (hunspell-en-us), found where Debian puts it.
TEST_F(SpellTest, TheSystemsAmericanEnglishDictionary) {
  QLocale::setDefault(QLocale(QStringLiteral("en_US")));
  SpellChecking::SetDictionaryFolders({});
  EXPECT_EQ(Misspelled("The wrold is round, isn't it?"), QStringList{"wrold"});
}

// ---------------------------------------------------------------------------
// The marks in a field and in an area, at scale 1 and 2
// ---------------------------------------------------------------------------

enum class Kind { Field, Area };

DesktopTextControl* Make(Kind kind) {
  if (kind == Kind::Field) return new DesktopTextField;
  return new DesktopTextArea;
}

// The native editor and its way of reading a character position's place.
struct Editor {
  QLineEdit* line = nullptr;
  QTextEdit* area = nullptr;
  explicit Editor(DesktopTextControl* c) : line(c->findChild<QLineEdit*>()), area(c->findChild<QTextEdit*>()) {}
  QWidget* widget() const { return line ? static_cast<QWidget*>(line) : area; }
  // The left edge of the character at the position, in points of the control.
  double x(DesktopTextControl* c, int position) const {
    if (line) {
      line->setCursorPosition(position);
      // The line editor's cursor rectangle stands around the cursor.
      const QRect r = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
      return line->mapTo(c, QPoint(r.left() + r.width() / 2, 0)).x();
    }
    QTextCursor cursor(area->document());
    cursor.setPosition(position);
    return area->viewport()->mapTo(c, area->cursorRect(cursor).topLeft()).x();
  }
};

// The pixel columns holding the mark's red.
std::vector<int> RedColumns(const QImage& image) {
  std::vector<int> columns;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 150 && c.green() < 110 && c.blue() < 110) {
        columns.push_back(x);
        break;
      }
    }
  }
  return columns;
}

// An input on the window, with the test's English dictionary.
class MarksTest : public SpellTest {
 protected:
  void Start(Kind kind, double scale) {
    scale_ = scale;
    dictionaries.Add("en_US", kEnglish);
    Use(dictionaries);
    input = Make(kind);
    input->Left(10);
    input->Top(10);
    input->Width(200);
    input->Height(kind == Kind::Field ? 22 : 60);
    window_->AddControl(input);
  }
  // Shows the window; what a highlighter does later has happened.
  void Show() {
    Open();
    QCoreApplication::processEvents();
  }
  std::vector<int> Marks() { return RedColumns(Render(input, scale_)); }
  // The pixel columns from the character at first to the one before last.
  std::pair<double, double> Columns(int first, int last) {
    const Editor e(input);
    return {e.x(input, first) * scale_, e.x(input, last) * scale_};
  }
  // How far in pixels the wave may reach past a word's ends: a point, and a
  // pixel of antialiasing.
  double Slack() const { return scale_ + 1; }
  // Typed by the user, key by key.
  void Type(const QString& text) {
    for (const QChar c : text) {
      const int key = c == QLatin1Char(' ') ? int(Qt::Key_Space) : Qt::Key_A + (c.unicode() - 'a');
      testinput::Key(Editor(input).widget(), key, QString(c));
    }
    QCoreApplication::processEvents();
  }

  double scale_ = 1;
  Dictionaries dictionaries;
  DesktopTextControl* input = nullptr;
};

class SpellMarks : public MarksTest, public ::testing::WithParamInterface<std::tuple<Kind, double>> {
 protected:
  void SetUp() override {
    MarksTest::SetUp();
    Start(std::get<0>(GetParam()), std::get<1>(GetParam()));
  }
};

TEST_P(SpellMarks, UnderTheMisspelledWordAndNotUnderTheCorrectOne) {
  input->AllowSpellChecking(true);
  input->Text("hello wrold");
  Show();
  const std::vector<int> red = Marks();
  ASSERT_FALSE(red.empty()) << "no mark under \"wrold\"";
  const auto [from, to] = Columns(6, 11);
  // Every red column lies under "wrold" (the wave may reach a point past its
  // ends), none under "hello", and the mark spans most of the word.
  EXPECT_GE(red.front(), from - Slack());
  EXPECT_LE(red.back(), to + Slack());
  EXPECT_GT(red.front(), Columns(0, 5).second) << "a mark under \"hello\"";
  EXPECT_GE(red.back() - red.front(), (to - from) * 0.7);
}

TEST_P(SpellMarks, FollowTheEdits) {
  input->AllowSpellChecking(true);
  input->Text("hello wrold");
  Show();
  ASSERT_FALSE(Marks().empty());
  input->Text("hello world");
  EXPECT_TRUE(Marks().empty());
  // Typed by the user: the new word is checked as it comes.
  input->SetFocus();
  input->SelectionStart(0);
  Type("wrold ");
  const std::vector<int> red = Marks();
  ASSERT_FALSE(red.empty());
  EXPECT_LE(red.back(), Columns(0, 5).second + Slack());  // under the typed word only
}

// What marks nothing: spell checking off (the default), a read-only input
// (made so before or after the marks came), a password, and spell checking
// turned off again.
struct QuietCase {
  const char* name;
  std::function<void(DesktopTextControl*)> before;  // before the window shows
  std::function<void(DesktopTextControl*)> after;   // once it shows the marks
  bool fieldOnly;
};

const QuietCase kQuiet[] = {
    {"OffByDefault", [](DesktopTextControl*) {}, nullptr, false},
    {"ReadOnly",
     [](DesktopTextControl* c) {
       c->ReadOnly(true);
       c->AllowSpellChecking(true);
     },
     nullptr, false},
    {"MadeReadOnly", [](DesktopTextControl* c) { c->AllowSpellChecking(true); },
     [](DesktopTextControl* c) { c->ReadOnly(true); }, false},
    {"TurnedOff", [](DesktopTextControl* c) { c->AllowSpellChecking(true); },
     [](DesktopTextControl* c) { c->AllowSpellChecking(false); }, false},
    {"Password",
     [](DesktopTextControl* c) {
       c->AllowSpellChecking(true);
       static_cast<DesktopTextField*>(c)->Password(true);
     },
     nullptr, true},
    {"MadeAPassword", [](DesktopTextControl* c) { c->AllowSpellChecking(true); },
     [](DesktopTextControl* c) { static_cast<DesktopTextField*>(c)->Password(true); }, true},
};

class QuietMarks : public MarksTest, public ::testing::WithParamInterface<std::tuple<Kind, double, QuietCase>> {
 protected:
  void SetUp() override {
    MarksTest::SetUp();
    Start(std::get<0>(GetParam()), std::get<1>(GetParam()));
  }
};

TEST_P(QuietMarks, NoneWhereNothingIsChecked) {
  const QuietCase& q = std::get<2>(GetParam());
  input->Text("wrold wrold");
  q.before(input);
  Show();
  if (q.after) {
    ASSERT_FALSE(Marks().empty());
    q.after(input);
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(Marks().empty());
}

// Each case for each input it applies to (a text area has no password), at
// scale 1 and 2.
std::vector<std::tuple<Kind, double, QuietCase>> QuietCases() {
  std::vector<std::tuple<Kind, double, QuietCase>> cases;
  for (const Kind kind : {Kind::Field, Kind::Area})
    for (const double scale : {1.0, 2.0})
      for (const QuietCase& q : kQuiet)
        if (!q.fieldOnly || kind == Kind::Field) cases.emplace_back(kind, scale, q);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(FieldAndArea, QuietMarks, ::testing::ValuesIn(QuietCases()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == Kind::Field ? "Field" : "Area") + "_at_" +
                                  std::to_string(int(std::get<1>(info.param))) + "_" + std::get<2>(info.param).name;
                         });

// Editable again, the words are marked again.
TEST_P(SpellMarks, BackWhenEditableAgain) {
  input->AllowSpellChecking(true);
  input->ReadOnly(true);
  input->Text("wrold");
  Show();
  ASSERT_TRUE(Marks().empty());
  input->ReadOnly(false);
  QCoreApplication::processEvents();
  EXPECT_FALSE(Marks().empty());
}

// Standard error to a file while it lives.
class StandardErrorCapture {
 public:
  StandardErrorCapture() {
    file_.open();
    std::fflush(stderr);
    saved_ = dup(2);
    dup2(file_.handle(), 2);
  }
  ~StandardErrorCapture() { Take(); }
  QByteArray Take() {
    if (saved_ >= 0) {
      std::fflush(stderr);
      dup2(saved_, 2);
      close(saved_);
      saved_ = -1;
    }
    file_.seek(0);
    return file_.readAll();
  }

 private:
  QTemporaryFile file_;
  int saved_ = -1;
};

TEST_P(SpellMarks, NoDictionaryMarksNothingAndSaysNothing) {
  const QTemporaryDir empty;
  SpellChecking::SetDictionaryFolders({empty.path()});
  Show();
  StandardErrorCapture standardError;
  input->AllowSpellChecking(true);
  input->Text("hello wrold");
  QCoreApplication::processEvents();
  input->SetFocus();
  Type("x");
  EXPECT_TRUE(Marks().empty());
  EXPECT_EQ(standardError.Take(), QByteArray());
}

INSTANTIATE_TEST_SUITE_P(FieldAndArea, SpellMarks,
                         ::testing::Combine(::testing::Values(Kind::Field, Kind::Area), ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == Kind::Field ? "Field" : "Area") + "_at_" +
                                  std::to_string(int(std::get<1>(info.param)));
                         });

}  // namespace spellcheckingtest
