// A text field's Format as the field shows it: without the focus the field
// looks just as a plain field holding the formatted text, with it as one
// holding the text as typed, at scale factors 1 and 2; the text itself and
// its TextChanged are untouched by the focus moving.

#include "tests/support/ControlTest.h"

#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"

#include <QApplication>
#include <QLineEdit>

#include <string>
#include <tuple>

using namespace fw;

namespace textfieldformattest {

struct Shown {
  const char* name;
  const char* text;
  const char* pattern;
  const char* unfocused;  // what a plain field would hold to look the same
};

const Shown kShown[] = {
    {"WholeNumber", "12.4", "####0", "12"},
    {"Grouped", "1234.5", "#,##0.00", "1,234.50"},
    // Nothing typed shows nothing, not a formatted 0.
    {"Empty", "", "####0", ""},
    {"NoPattern", "12.4", "", "12.4"},
    // Only a text that is wholly a number shows through the pattern; any
    // other shows as typed, not as the 0 or leading number read from it.
    {"Word", "Cleared", "#", "Cleared"},
    {"NumberThenWord", "12 apples", "####0", "12 apples"},
    {"Blanks", "   ", "####0", "   "},
    {"NumberInBlanks", " 7.6 ", "0", "8"},
    {"Exponent", "-3.5e1", "0", "-35"},
    {"Hexadecimal", "&hFF", "0", "255"},
};

class FieldFormat : public kestova::test::ControlTest,
                    public ::testing::WithParamInterface<std::tuple<Shown, double>> {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // A steady caret, so that two focused fields draw the same.
    flashTime_ = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
  }
  void TearDown() override {
    QApplication::setCursorFlashTime(flashTime_);
    ControlTest::TearDown();
  }
  DesktopTextField* field(int top, const QString& text, const QString& pattern) {
    // On a group box on a tab page, as forms hold fields.
    if (!group_) {
      auto* panel = Add<DesktopTabPanel>(300, 200, 400, 300);
      group_ = new DesktopGroupBox(QStringLiteral("Group"));
      group_->Left(320);
      group_->Top(240);
      group_->Width(300);
      group_->Height(200);
      panel->AddControlToPanel(0, group_);
    }
    auto* f = new DesktopTextField;
    f->Left(340);
    f->Top(250 + top);
    f->Width(120);
    f->Height(22);
    group_->AddControl(f);
    f->TextAlignment(DesktopTextControl::TextAlignments::Center);
    f->Hint(QStringLiteral("Hint"));
    f->Format(pattern);
    f->Text(text);
    return f;
  }
  // The field's pixels with the focus in it, the caret at the text's end.
  QImage focused(DesktopTextField* f, double scale) {
    f->SetFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->findChild<QLineEdit*>()->hasFocus());
    return Render(f, scale);
  }

  int flashTime_ = 0;
  DesktopGroupBox* group_ = nullptr;
};

TEST_P(FieldFormat, ShowsTheFormattedTextUnlessEdited) {
  const auto& [c, scale] = GetParam();
  auto* formatted = field(10, QString::fromUtf8(c.text), QString::fromLatin1(c.pattern));
  auto* asShown = field(40, QString::fromUtf8(c.unfocused), QString());
  auto* asTyped = field(70, QString::fromUtf8(c.text), QString());
  auto* elsewhere = field(100, QString(), QString());
  int changes = 0;
  formatted->TextChanged = [&] { ++changes; };
  Open();
  elsewhere->SetFocus();
  QCoreApplication::processEvents();

  EXPECT_EQ(Render(formatted, scale), Render(asShown, scale));
  if (QString::fromUtf8(c.text) != QString::fromUtf8(c.unfocused)) {
    EXPECT_NE(Render(formatted, scale), Render(asTyped, scale)) << "the formatted text must show";
  }

  EXPECT_EQ(focused(formatted, scale), focused(asTyped, scale));

  // Out of the field again: formatted once more.
  elsewhere->SetFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(Render(formatted, scale), Render(asShown, scale));
  EXPECT_EQ(formatted->Text().toStdString(), c.text);
  EXPECT_EQ(changes, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, FieldFormat, ::testing::Combine(::testing::ValuesIn(kShown), ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_at" +
                                  std::to_string(int(std::get<1>(info.param)));
                         });

class FieldFormatChange : public kestova::test::ControlTest {};

// A pattern set, changed or taken away on a field out of focus shows at once.
TEST_F(FieldFormatChange, APatternChangeShowsWithoutTheFocus) {
  auto* f = Add<DesktopTextField>(10, 10, 120, 22);
  auto* plain = Add<DesktopTextField>(10, 40, 120, 22);
  auto* elsewhere = Add<DesktopTextField>(10, 70, 120, 22);
  f->Text(QStringLiteral("7.26"));
  Open();
  elsewhere->SetFocus();
  const auto looksLike = [&](const char* text) {
    plain->Text(QString::fromLatin1(text));
    QCoreApplication::processEvents();
    return Render(f, 1) == Render(plain, 1);
  };
  EXPECT_TRUE(looksLike("7.26"));
  f->Format(QStringLiteral("0.0"));
  EXPECT_TRUE(looksLike("7.3"));
  f->Format(QStringLiteral("000"));
  EXPECT_TRUE(looksLike("007"));
  f->Text(QStringLiteral("12"));
  EXPECT_TRUE(looksLike("012"));
  f->Format(QString());
  EXPECT_TRUE(looksLike("12"));
}

}  // namespace textfieldformattest
