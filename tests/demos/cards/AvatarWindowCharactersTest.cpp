// The avatar window's user name typed and pasted with characters beyond
// the basic plane (two UTF-16 units each): the avatar takes the whole name
// and draws it as an avatar given that name draws it, at its own scale.

#include "CardDemoTestSupport.h"

#include "controls/cards/KestovaAvatar.h"
#include "controls/cards/KestovaAvatarText.h"
#include "demos/cards/wndAvatar.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/Text.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"
#include "tests/support/WholeText.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <ostream>
#include <string>

using namespace carddemotest;

namespace {

struct NameRow {
  const char* name;
  QString typed;   // keys, one character each
  QString pasted;  // then pasted by Control+V
  QString userName;
  QString initials;
  friend void PrintTo(const NameRow& r, std::ostream* os) { *os << r.name; }
};

class AvatarWindowCharacters : public CardDemoTest, public ::testing::WithParamInterface<NameRow> {};

TEST_P(AvatarWindowCharacters, TheAvatarTakesAndDrawsTheWholeName) {
  const NameRow& r = GetParam();
  auto* w = OpenFromCard<wndAvatar>(QStringLiteral("Avatar"));
  ASSERT_NE(w, nullptr);
  settle(*w);
  QApplication::setActiveWindow(w);
  fw::DesktopTextField* field = w->usernameValue();
  auto* editor = field->findChild<QLineEdit*>();
  field->SetFocus();
  ASSERT_TRUE(kestova::test::WaitFor([editor] { return QApplication::focusWidget() == editor; }));
  realinput::Key(editor, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
  realinput::Key(editor, Qt::Key_Delete);
  for (const QString& c : fw::Split(r.typed, QString())) {
    int key = Qt::Key_unknown;
    if (c == QLatin1String(" ")) key = Qt::Key_Space;
    else if (c.at(0) >= u'a' && c.at(0) <= u'z') key = Qt::Key_A + (c.at(0).unicode() - u'a');
    realinput::Key(editor, key, Qt::NoModifier, c);
  }
  if (!r.pasted.isEmpty()) {
    QApplication::clipboard()->setText(r.pasted);
    realinput::Key(editor, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
  }
  KestovaAvatar* avatar = w->avatarDemo();
  EXPECT_EQ(avatar->UserName(), r.userName);
  EXPECT_TRUE(testsupport::SavesWhole(avatar->UserName()));
  EXPECT_EQ(KestovaAvatarText::getInitials(avatar->UserName()), r.initials);
  // Drawn as the same avatar given the name in code (whose initials the
  // avatar's own tests check against the text set alone), at the window's
  // scale.
  const double s = avatar->devicePixelRatioF();
  const QImage typedPicture = kestova::test::Render(avatar, s);
  avatar->UserName(r.userName);
  EXPECT_EQ(kestova::test::Render(avatar, s), typedPicture);
}

const QString kGrin = QStringLiteral("\U0001F600");

INSTANTIATE_TEST_SUITE_P(
    Table, AvatarWindowCharacters,
    ::testing::Values(NameRow{"AnEmojiWordTyped", kGrin + " bob", "", kGrin + " bob", kGrin + "B"},
                      NameRow{"MathematicalLettersPasted", "", QStringLiteral("\U0001D5D4da \U0001D5D5yron"),
                              QStringLiteral("\U0001D5D4da \U0001D5D5yron"), QStringLiteral("\U0001D5D4\U0001D5D5")},
                      NameRow{"ALoneHalfPasted", "ada ", QString(QChar(0xD83D)) + "byron", "ada byron", "AB"},
                      NameRow{"Letters", "ada byron", "", "ada byron", "AB"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
