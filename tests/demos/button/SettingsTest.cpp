// The settings pages of the button window: each control copies its state
// into KestovaButton1 (the check boxes that start clear over a state that
// is on change nothing at their first tick), the size field's numbers,
// the toggle's two boxes, the swatches, the "Frames Enabled" box, and the
// default and cancel buttons' message boxes from Return and Escape.

#include "ButtonDemoTestSupport.h"

#include "app/shell/ProjectPictures.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/Input.h"

#include <QKeyEvent>

using namespace buttondemotest;

namespace {

class ButtonWindowSettings : public OpenButtonWindowTest {
 protected:
  // Runs before the base class tears down, while the window can still receive the releases. The
  // null check covers a test whose window did not open.
  void TearDown() override {
    // Lets go of any key a test held.
    for (auto [key, mods] : {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Escape, Qt::NoModifier}}) {
      QKeyEvent up(QEvent::KeyRelease, key, mods);
      if (w) QApplication::sendEvent(w, &up);
    }
    OpenButtonWindowTest::TearDown();
  }
};

}  // namespace

// On the General page the style menu follows "Enabled", before the
// check-box behaviour and the system colours, though it was placed after
// them.
TEST_F(ButtonWindowSettings, GeneralPageTabsInTheDesignedOrder) {
  ASSERT_TRUE(demotest::ShowActive(w));
  w->chkFocusRect()->SetFocus();
  // Four steps forward from "Show Focus Rect" and four back from "Use System Colors" cover the
  // same controls, so the second list is the first one reversed.
  EXPECT_EQ(demotest::TabWalk(w, 4).join(' ').toStdString(), "chkEnable pmStyle chkBehavior chkValue");
  w->chkColors()->SetFocus();
  EXPECT_EQ(demotest::TabWalk(w, 4, true).join(' ').toStdString(), "chkValue chkBehavior pmStyle chkEnable");
}

// The cases run in order on one button, and a text that is no number is expected to leave the size
// of the case before. "abc" therefore gives 12 after "12.9", and "12pt" gives 400 after "400.9",
// which also shows that leading digits alone are not accepted. Reordering the rows changes the
// expected sizes.
TEST_F(ButtonWindowSettings, TheSizeFieldPassesNumbersTruncatedWithinBounds) {
  const struct {
    const char* text;
    int64_t size;
  } cases[] = {
      {"12.9", 12}, {"abc", 12},  // letters leave the size as it was
      {"", 12},     {"-3.5", 0},  // at or below 0: the default size
      {"17", 17},   {"1e9", 400}, {"400.9", 400}, {"12pt", 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    w->fldSize()->Text(QString::fromUtf8(c.text));
    EXPECT_EQ(button->FontSize(), c.size);
  }
}

TEST_F(ButtonWindowSettings, StartClearBoxesOverOnStatesChangeNothingUntilCleared) {
  using Read = std::function<bool()>;
  const struct {
    const char* name;
    fw::DesktopCheckBox* box;
    // Kept as a function so that the button is asked again after each change of the box, not once
    // when the table is built.
    Read state;
  } cases[] = {
      {"Enabled", w->chkEnable(), [this] { return button->Enabled(); }},
      {"Use System Colors", w->chkColors(), [this] { return button->UseSystemColors(); }},
      {"Show Focus Rect", w->chkFocusRect(), [this] { return button->ShowFocusRect(); }},
      {"Show Picture", w->chkPic(),
       [this] { return button->PictureNormal() && button->PictureNormal2X() && button->PictureDisabled2X(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.box->Value());
    EXPECT_TRUE(c.state());
    // The box is clear while the state is on, so this first tick brings the two into line without
    // a visible change. Only the untick that follows switches the state off.
    c.box->Value(true);
    EXPECT_TRUE(c.state());
    c.box->Value(false);
    EXPECT_FALSE(c.state());
    c.box->Value(true);
    EXPECT_TRUE(c.state());
  }
}

TEST_F(ButtonWindowSettings, ShowPictureSetsAndClearsAllEightPictures) {
  // The box starts clear, so it is ticked first to make the untick a real change from on to off.
  w->chkPic()->Value(true);
  w->chkPic()->Value(false);
  for (const fw::Ref<fw::Picture>* p :
       {&button->PictureNormal(), &button->PictureOver(), &button->PictureDown(), &button->PictureDisabled(),
        &button->PictureNormal2X(), &button->PictureOver2X(), &button->PictureDown2X(), &button->PictureDisabled2X()})
    EXPECT_FALSE(*p);
  w->chkPic()->Value(true);
  // Addresses are compared, so the button has to hold the very picture object that ProjectPictures
  // answers, not an equal copy.
  EXPECT_EQ(button->PictureOver().get(), ProjectPictures::cut().get());
  EXPECT_EQ(button->PictureOver2X().get(), ProjectPictures::cut2x().get());
  EXPECT_EQ(button->PictureDisabled2X().get(), ProjectPictures::cut2x().get());
}

// Follows the two boxes through both orders: "Value" ticked before the behaviour is on, and
// changed while it is on. Switching the behaviour off clears the button's toggle but not the box,
// so switching it on again brings the tick back.
TEST_F(ButtonWindowSettings, TheToggleTakesValueOnlyWhileCheckBoxBehaviorIsOn) {
  w->chkValue()->Value(true);
  EXPECT_FALSE(button->CheckBoxBehavior());
  w->chkBehavior()->Value(true);
  EXPECT_TRUE(button->CheckBoxBehavior());
  EXPECT_TRUE(button->CheckValue()) << "the toggle takes what \"Value\" shows";
  w->chkBehavior()->Value(false);
  EXPECT_FALSE(button->CheckValue());
  EXPECT_TRUE(w->chkValue()->Value()) << "\"Value\" itself stays";
  w->chkBehavior()->Value(true);
  EXPECT_TRUE(button->CheckValue());
  w->chkValue()->Value(false);
  EXPECT_FALSE(button->CheckValue());
}

TEST_F(ButtonWindowSettings, TextPageControlsSetTheCaptionAndItsFont) {
  w->chkBold()->Value(true);
  w->chkItalic()->Value(true);
  w->chkUnderline()->Value(true);
  EXPECT_TRUE(button->Bold());
  EXPECT_TRUE(button->Italic());
  EXPECT_TRUE(button->Underline());
  w->chkItalic()->Value(false);
  EXPECT_FALSE(button->Italic());
  w->fldText()->Text(QStringLiteral("One\n&Two"));
  EXPECT_EQ(button->Text(), "One\n&Two");
  // Rows count from 0 with "System" first, so row 3 is the fourth entry of the font menu.
  w->pmFont()->SelectedRowIndex(3);
  EXPECT_EQ(button->FontName(), "DejaVu Sans");
  w->pmFont()->SelectedRowIndex(0);
  EXPECT_EQ(button->FontName(), "System");
}

TEST_F(ButtonWindowSettings, EachMenuRowSetsItsProperty) {
  // The button opens in style 0, so 0 comes last: returning to it is then a real change and not
  // the state the test began with. The position menus below are walked down to 0 for the same
  // reason.
  for (int k : {64, 53, 7, 0}) {
    w->pmStyle()->SelectedRowIndex(k);
    EXPECT_EQ(int64_t(button->Style()), k);
  }
  for (int k : {2, 1, 0}) {
    w->pmTextPos()->SelectedRowIndex(k);
    EXPECT_EQ(int64_t(button->TextPosition()), k);
    w->pmIconPos()->SelectedRowIndex(k);
    EXPECT_EQ(button->IconPosition(), k);
  }
}

TEST_F(ButtonWindowSettings, ASwatchSetsItsColourOnTheButton) {
  using Get = fw::Color (KestovaButton::*)() const;
  const std::pair<KestovaColorPicker*, Get> rows[] = {
      {w->cpBG(), &KestovaButton::BackColor},
      {w->cgBGOver(), &KestovaButton::BackOver},
      {w->cpBGDown(), &KestovaButton::BackDown},
      {w->cpTextN(), &KestovaButton::TextColorNormal},
      {w->cpTextO(), &KestovaButton::TextColorOver},
      {w->cpTextD(), &KestovaButton::TextColorDown},
      {w->cpTextDis(), &KestovaButton::TextColorDisabled},
      {w->cpBorderL(), &KestovaButton::BorderColorLight},
      {w->cpBorderD(), &KestovaButton::BorderColorDark},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].first->Name().toStdString());
    // Green stays at 90, so no test colour equals the black that untouched properties are compared
    // with. The range runs from (0, 90, 255) for row 0 to (240, 90, 95) for row 8.
    const fw::Color colour = fw::Color::RGB(int(30 * i), 90, int(255 - 20 * i));
    rows[i].first->ColorValue(colour);
    EXPECT_EQ((button->*rows[i].second)(), colour);
    // The others keep theirs.
    for (size_t j = i + 1; j < std::size(rows); ++j) EXPECT_EQ((button->*rows[j].second)(), fw::Color::RGB(0, 0, 0));
  }
}

TEST_F(ButtonWindowSettings, FramesEnabledDrivesTheNineToolbarFramesOnly) {
  const auto toolbarFrames = [this] {
    return std::vector<fw::DesktopGroupBox*>{w->GroupBox1(), w->GroupBox2(), w->GroupBox3(),
                                             w->GroupBox4(), w->GroupBox5(), w->GroupBox6(),
                                             w->GroupBox7(), w->GroupBox8(), w->GroupBox9()};
  };
  // Frames are asked for their own Enabled property, buttons for Qt's isEnabled, which is also
  // false while a parent widget is disabled.
  const auto expectToolbars = [&](bool enabled) {
    for (fw::DesktopGroupBox* box : toolbarFrames()) EXPECT_EQ(box->Enabled(), enabled) << box->Name().toStdString();
    for (int n = 2; n <= 28; ++n) EXPECT_EQ(w->PresetButton(n)->isEnabled(), enabled) << n;
    // The groupable bars never follow.
    EXPECT_TRUE(w->GroupBox10()->Enabled());
    EXPECT_TRUE(w->GroupBox11()->Enabled());
    for (int n = 29; n <= 34; ++n) EXPECT_TRUE(w->PresetButton(n)->isEnabled()) << n;
  };
  expectToolbars(true);
  // The frames start enabled under a clear box, so the first tick changes nothing and the untick
  // after it is what disables them.
  w->chkDisable()->Value(true);
  expectToolbars(true);
  w->chkDisable()->Value(false);
  expectToolbars(false);
  w->chkDisable()->Value(true);
  expectToolbars(true);
}

TEST_F(ButtonWindowSettings, ReturnAndEscapeShowDefaultAndCancelOncePerPress) {
  w->chkPic()->SetFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(w->chkPic()->HasFocus());
  // The key is pressed without its release, so the ticks that follow see it held down and must not
  // show the box again.
  testinput::Key(w->chkPic(), Qt::Key_Return, "\r", Qt::NoModifier, /*release=*/false);
  Advance(100);  // held for ten ticks: one press
  EXPECT_EQ(messages, (std::vector<QString>{"Default"}));
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(w->chkPic(), &up);
  testinput::Key(w->chkPic(), Qt::Key_Escape, "\x1b");
  // Lets some ticks pass before the messages are read, as the key is answered on a tick.
  Advance(30);
  EXPECT_EQ(messages, (std::vector<QString>{"Default", "Cancel"}));
  // A click shows its box too.
  testinput::Click(w->btnCancel(), {10, 10});
  EXPECT_EQ(messages.back(), "Cancel");
  // The last message was already "Cancel" before the click, so only the count proves that the
  // click added one.
  EXPECT_EQ(messages.size(), 3u);
}
