// A text dragged from a text area onto the field, single-line and
// multi-line, each with a limit of 5 characters: a drop kept whole is
// answered moved (the source deletes it), one the limit cuts is answered
// copied and one the full field keeps nothing of is refused (the source
// keeps it either way), so no text is in neither.

#include "tests/controls/textfield/TextFieldTestSupport.h"
#include "tests/support/Drops.h"

#include "framework/values/Text.h"

#include <QMimeData>

#include <string>

namespace textfieldtest {
namespace {

struct DropCase {
  const char* name;
  bool multiline;
  const char* held;
  const char* sourceAfter;
  const char* fieldAfter;
};

class FieldDrops : public TextFieldTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(FieldDrops, TheSourceKeepsWhatTheFieldDidNotTake) {
  const DropCase& c = GetParam();
  auto* source = Add<fw::DesktopTextArea>(20, 100, 250, 60);
  MakeField();
  field->Multiline(c.multiline);
  field->MaximumCharactersAllowed(5);
  Open();
  Focus();
  field->Text(QString::fromUtf8(c.held));
  source->Text(QStringLiteral("hello world"));
  fw::DesktopTextControl* input = field->InputControl();
  ASSERT_TRUE(input && input->Visible());
  QWidget* editor = Editor(input);
  if (c.multiline) editor = static_cast<QTextEdit*>(editor)->viewport();
  QMimeData data;
  data.setText(QStringLiteral("hello"));
  // Past the end of the field's text: the drop goes after it.
  if (testdrop::DropMoving(editor, data, {editor->width() - 6, editor->height() / 2}) == Qt::MoveAction)
    source->Text(fw::Middle(source->Text(), 5));
  EXPECT_EQ(source->Text(), QString::fromUtf8(c.sourceAfter));
  EXPECT_EQ(field->Text(), QString::fromUtf8(c.fieldAfter));
}

INSTANTIATE_TEST_SUITE_P(Table, FieldDrops,
                         ::testing::Values(DropCase{"LineKeptWhole", false, "", " world", "hello"},
                                           DropCase{"LineCut", false, "ab", "hello world", "abhel"},
                                           DropCase{"LineFull", false, "abcde", "hello world", "abcde"},
                                           DropCase{"AreaKeptWhole", true, "", " world", "hello"},
                                           DropCase{"AreaCut", true, "ab", "hello world", "abhel"},
                                           DropCase{"AreaFull", true, "abcde", "hello world", "abcde"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace textfieldtest
