// The three modal contents on their own: the dictionary each button, key
// and the form's close mark hands over, and the close mark's colours.

#include "demos/notes/modalContainers.h"
#include "framework/core/Dictionary.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace {

// Every entry of each result, "key = value", in order.
class Results {
 public:
  // Installs itself as the content's Action. The closure holds this, so the object must stay in
  // scope while the content can still answer. Each call adds one string, so a dictionary with
  // button set to No becomes "button = No", and several entries are joined by commas in key order.
  explicit Results(KestovaModalContainer& content) {
    content.Action = [this](const fw::Ref<fw::Dictionary>& d) {
      QStringList entries;
      for (int i = 0; i < d->KeyCount(); ++i) entries << d->Key(i).ToString() + " = " + d->Value(d->Key(i)).ToString();
      all << entries.join(", ");
    };
  }
  QStringList all;
};

// One act on a fresh content. The flag picks the Yes/No/Cancel class or the OK/Cancel class;
// expected holds one string per result, so an empty list means that Action was not called.
struct ConfirmCase {
  const char* name;
  bool yesNoCancel;
  std::function<void(modalContainerConfirmation&)> act;
  QStringList expected;
};

class Confirmations : public ::testing::TestWithParam<ConfirmCase> {};

TEST_P(Confirmations, HandTheCaptionOfTheButtonPressed) {
  std::unique_ptr<modalContainerConfirmation> content;
  if (GetParam().yesNoCancel)
    content = std::make_unique<modalContainerYesNoCancel>();
  else
    content = std::make_unique<modalContainerOKCancel>();
  Results results(*content);
  // The results are read straight after the act: a content on its own answers at once, with no
  // tween to wait for.
  GetParam().act(*content);
  EXPECT_EQ(results.all, GetParam().expected);
}

// onKeyUp takes the typed character, not a key code: 13 for Return and 27 for Escape. The keypad's
// Enter arrives as 3 and is written out where it is used.
const QString kContentEnter = QString(QChar(13)), kContentEscape = QString(QChar(27));

INSTANTIATE_TEST_SUITE_P(
    Keys, Confirmations,
    ::testing::Values(
        ConfirmCase{"YesNoCancelEnter", true, [](auto& c) { c.onKeyUp(kContentEnter); }, {"button = No"}},
        ConfirmCase{"YesNoCancelKeypadEnter", true, [](auto& c) { c.onKeyUp(QString(QChar(3))); }, {"button = No"}},
        ConfirmCase{"YesNoCancelEscape", true, [](auto& c) { c.onKeyUp(kContentEscape); }, {"button = Cancel"}},
        ConfirmCase{"YesNoCancelOtherKey", true, [](auto& c) { c.onKeyUp("y"); }, {}},
        ConfirmCase{"Yes", true, [](auto& c) { c.buttonAction(0)->Press(); }, {"button = Yes"}},
        ConfirmCase{"RenamedCaption", true,
                    [](auto& c) {
                      // The result carries the caption as it stands at the press. Renaming the
                      // third button first turns Escape's answer from Cancel into Later.
                      c.buttonAction(2)->Caption("Later");
                      c.onKeyUp(kContentEscape);
                    },
                    {"button = Later"}},
        ConfirmCase{"OKCancelEnter", false, [](auto& c) { c.onKeyUp(kContentEnter); }, {"button = OK"}},
        ConfirmCase{"OKCancelEscape", false, [](auto& c) { c.onKeyUp(kContentEscape); }, {"button = Cancel"}},
        ConfirmCase{"TwoPressesTwoResults", false,
                    [](auto& c) {
                      // The content does not lock itself after an answer; two presses call Action
                      // twice.
                      c.buttonAction(0)->Press();
                      c.buttonAction(0)->Press();
                    },
                    {"button = OK", "button = OK"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfirmationDesign, SizesAndRowsOfTheTwins) {
  modalContainerYesNoCancel ync;
  modalContainerOKCancel okc;
  EXPECT_EQ(QSize(ync.Width(), ync.Height()), QSize(304, 167));
  EXPECT_EQ(QSize(okc.Width(), okc.Height()), QSize(300, 217));
  EXPECT_EQ(ync.buttonAction(2)->Left(), 204);
  // Asking past the end of the row gives null: this content has members 0 to 2, the OK/Cancel one
  // only 0 and 1.
  EXPECT_EQ(ync.buttonAction(3), nullptr);
  EXPECT_EQ(okc.buttonAction(0)->Left(), 64);
  EXPECT_EQ(okc.buttonAction(2), nullptr);
  EXPECT_TRUE(okc.Label1()->Text().endsWith("\n\nClick outside the container to dismiss this modal."));
  EXPECT_TRUE(ync.Label1()->Text().startsWith("This is a simple demo modal.\n\n"));
}

class FormContent : public kestova::test::ControlTest {};

TEST_F(FormContent, TheCloseMarkGoesGreyUnderThePointerAndAntiqueWhiteAfter) {
  auto* form = new modalContainerForm;
  form->EmbedWithin(window_);
  Open();
  fw::DesktopLabel* mark = form->Label2();
  EXPECT_EQ(mark->Text(), QString(QChar(0x00D7)));
  EXPECT_EQ(mark->TextColor(), fw::Color::RGB(0, 0, 0));
  testinput::Enter(mark);
  // Leaving does not bring back the black the mark started with; it ends in a third colour.
  EXPECT_EQ(mark->TextColor(), fw::Color::RGB(0x80, 0x80, 0x80));
  testinput::Leave(mark);
  EXPECT_EQ(mark->TextColor(), fw::Color::RGB(250, 235, 215));
}

// The fields are read when the answer is given. The first button answers True with the designed
// texts; after the food is changed, Escape answers False with Soup, while the first result keeps
// the old food.
TEST_F(FormContent, EveryAnswerIsADictionaryOfItsMoment) {
  auto* form = new modalContainerForm;
  form->EmbedWithin(window_);
  Open();
  Results results(*form);
  form->buttonAction(0)->Press();
  form->fieldFood()->Text("Soup");
  form->onKeyUp(kContentEscape);
  EXPECT_EQ(results.all,
            (QStringList{"button = True, firstName = Jane, lastName = Doe, email = jane.doe@example.com, food = "
                         "TAAACCCCOOOOOSSSSSSS",
                         "button = False, firstName = Jane, lastName = Doe, email = jane.doe@example.com, food = Soup"}));
  EXPECT_EQ(form->fieldLabels(3)->Text(), "Favorite Food");
  EXPECT_EQ(form->Label1()->Text(), "Form in a Modal");
}

}  // namespace
