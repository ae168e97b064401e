// The six-box entry field: its layout and plates at scale factors 1 and 2,
// Value both ways, the key table, focus moving as boxes fill, CodeComplete,
// ValueChanged and Reset.

#include "services/totp/KestovaTOTPField.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/ColorGroup.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/OverrideRoutes.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <gtest/gtest.h>

using States = KestovaTOTPField::States;

namespace {

class TOTPFieldTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    field = Add<KestovaTOTPField>(10, 10, KestovaTOTPField::kWidth, KestovaTOTPField::kHeight);
    field->CodeComplete = [this] { ++completes; };
    field->ValueChanged = [this] { ++changes; };
    Open();
  }
  KestovaTOTPField::Box* box(int i) { return field->fields(i); }
  // Types a key into box i as the keyboard does; whether the editor took it.
  void type(int i, int key, const QString& text = {}) {
    testinput::Key(box(i)->findChild<QLineEdit*>(), key, text);
  }
  int focused() {
    for (int i = 0; i < KestovaTOTPField::kBoxes; ++i)
      if (box(i)->findChild<QLineEdit*>()->hasFocus()) return i;
    return -1;
  }
  QStringList texts() {
    QStringList t;
    for (int i = 0; i < KestovaTOTPField::kBoxes; ++i) t << box(i)->Text();
    return t;
  }

  KestovaTOTPField* field = nullptr;
  int completes = 0;
  int changes = 0;
};

QRgb rgb(fw::Color c) { return qRgb(c.Red(), c.Green(), c.Blue()); }

bool holds(const QImage& image, QRect area, QRgb colour) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
  return false;
}

}  // namespace

TEST_F(TOTPFieldTest, LaysOutSixBoxesWithMarginsOfFifteen) {
  EXPECT_EQ(field->Width(), 297);
  EXPECT_EQ(field->Height(), 62);
  EXPECT_FALSE(field->AllowFocus());
  for (int i = 0; i < 6; ++i) {
    ASSERT_NE(box(i), nullptr);
    EXPECT_EQ(box(i)->Name(), QStringLiteral("fields"));
    EXPECT_EQ(box(i)->Index(), i);
    EXPECT_EQ(box(i)->Left(), 15 + 47 * i);
    EXPECT_EQ(box(i)->Top(), 15);
    EXPECT_EQ(box(i)->Width(), 32);
    EXPECT_EQ(box(i)->Height(), 32);
    EXPECT_EQ(box(i)->FontSize(), 22);
    EXPECT_EQ(box(i)->MaximumCharactersAllowed(), 1);
    EXPECT_FALSE(box(i)->HasBorder());
    // Opened: fully transparent, so the plate shows.
    EXPECT_EQ(box(i)->BackgroundColor()->Value().Alpha(), 255);
    const fw::Rect plate = field->PlateBounds(i);
    EXPECT_EQ(plate.Left, 11 + 47 * i);
    EXPECT_EQ(plate.Top, 11);
    EXPECT_EQ(plate.Width, 36);
    EXPECT_EQ(plate.Height, 36);
  }
  EXPECT_EQ(box(6), nullptr);
  EXPECT_EQ(box(-1), nullptr);
}

// Each state's plate and digit colours, on the pixels at scale factors 1
// and 2: a pixel of the plate left of box 0 (outside the box, inside the
// plate), a pixel right of the last plate (no plate there: the plates end
// with their boxes) and the digit's colour inside a box.
TEST_F(TOTPFieldTest, PlatesAndDigitsTakeTheStateColours) {
  struct Case {
    int64_t state;
    fw::Color plate, digit;
  };
  const Case cases[] = {
      {0, KestovaColors::Darken(KestovaColors::SystemAware::BackgroundControl(), 10), fw::Color::RGB(0, 0, 0)},
      {1, fw::Color::RGB(0x19, 0x87, 0x54), fw::Color::RGB(0x21, 0x25, 0x29)},
      {2, fw::Color::RGB(0xDC, 0x35, 0x45), fw::Color::RGB(0xF8, 0xF9, 0xFA)},
      {7, fw::Color::RGB(0, 0, 0), fw::Color::RGB(0, 0, 0)},
  };
  field->Value(888888);
  for (const Case& c : cases) {
    field->State(States(c.state));
    EXPECT_EQ(int64_t(field->State()), c.state);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(box(i)->TextColor()->Value(), c.digit) << c.state;
    for (double scale : {1.0, 2.0}) {
      const QImage image = Render(field, scale);
      ASSERT_EQ(image.width(), int(297 * scale));
      ASSERT_EQ(image.height(), int(62 * scale));
      const auto px = [&](double x, double y) { return image.pixel(int(x * scale), int(y * scale)); };
      EXPECT_EQ(px(12.5, 30), rgb(c.plate)) << c.state << " at " << scale;
      if (c.state != 0) {
        EXPECT_NE(px(47 * 5 + 15 + 32 + 3, 30) & 0xFFFFFF, rgb(c.plate) & 0xFFFFFF)
            << "right of the last plate " << c.state << " at " << scale;
      }
      const QRect inBox(int((15 + 47 * 2) * scale), int(15 * scale), int(32 * scale), int(32 * scale));
      EXPECT_TRUE(holds(image, inBox, rgb(c.digit))) << c.state << " at " << scale;
      if (c.state == 7) {
        // Black on black: nothing else inside the box (but for its lower
        // right corner, which the plate's rounded corner leaves uncovered).
        const QRect inner = inBox.adjusted(0, 0, int(-4 * scale), int(-4 * scale));
        for (int y = inner.top(); y <= inner.bottom(); ++y)
          for (int x = inner.left(); x <= inner.right(); ++x)
            ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, 0u) << x << "," << y << " at " << scale;
      }
    }
  }
}

// An empty field on its window: the plates stand out from the window's own
// fill (the controls' fill colour), in a light and in a dark appearance.
TEST_F(TOTPFieldTest, EmptyPlatesStandOutFromTheWindowsFill) {
  const QPalette saved = QApplication::palette();
  for (bool dark : {false, true}) {
    QPalette pal = saved;
    pal.setColor(QPalette::Window, dark ? QColor(0x20, 0x20, 0x20) : QColor(0xEF, 0xEF, 0xEF));
    pal.setColor(QPalette::WindowText, dark ? QColor(0xEE, 0xEE, 0xEE) : QColor(Qt::black));
    QApplication::setPalette(pal);
    const fw::Color window = KestovaColors::SystemAware::BackgroundWindow();
    const fw::Color plate = KestovaTOTPField::PlateColor(States::Unvalidated);
    EXPECT_GE(std::abs(qGray(rgb(plate)) - qGray(rgb(window))), 12) << (dark ? "dark" : "light");
  }
  QApplication::setPalette(saved);
}

TEST_F(TOTPFieldTest, ValueReadsAndWritesTheBoxes) {
  field->Value(12345);
  EXPECT_EQ(texts(), (QStringList{"0", "1", "2", "3", "4", "5"}));
  EXPECT_EQ(field->Value(), 12345);
  field->Value(1234567);
  EXPECT_EQ(texts(), (QStringList{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(field->Value(), 123456);
  // 0 leaves every box and raises nothing.
  changes = completes = 0;
  field->Value(0);
  EXPECT_EQ(texts(), (QStringList{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(completes, 0);
  field->Reset();
  box(0)->Text("1");
  box(2)->Text("3");
  EXPECT_EQ(field->Value(), 13);
  field->Reset();
  EXPECT_EQ(field->Value(), 0);
  // The 64-bit ends: the first six characters, read back as a number.
  field->Value(INT64_MAX);
  EXPECT_EQ(texts(), (QStringList{"9", "2", "2", "3", "3", "7"}));
  field->Value(INT64_MIN);
  EXPECT_EQ(field->Value(), -92233);
}

TEST_F(TOTPFieldTest, KeysFollowTheTable) {
  // Letters and other keys are swallowed and change nothing.
  box(0)->SetFocus();
  for (auto [key, text] : {std::pair{Qt::Key_A, QStringLiteral("a")}, {Qt::Key_Space, QStringLiteral(" ")},
                           {Qt::Key_Return, QStringLiteral("\r")}, {Qt::Key_Escape, QString()},
                           {Qt::Key_Delete, QString()}, {Qt::Key_Minus, QStringLiteral("-")}})
    type(0, key, text);
  EXPECT_EQ(texts(), QStringList(6, QString()));
  EXPECT_EQ(changes, 0);
  // A digit passes and the focus moves on.
  type(0, Qt::Key_4, "4");
  EXPECT_EQ(box(0)->Text(), "4");
  EXPECT_EQ(focused(), 1);
  // Left in box 0 and Right in box 5 are swallowed and the focus stays.
  box(0)->SetFocus();
  type(0, Qt::Key_Left);
  EXPECT_EQ(focused(), 0);
  type(0, Qt::Key_Up);
  EXPECT_EQ(focused(), 0);
  type(0, Qt::Key_Right);
  EXPECT_EQ(focused(), 1);
  type(1, Qt::Key_Down);
  EXPECT_EQ(focused(), 2);
  type(2, Qt::Key_Left);
  EXPECT_EQ(focused(), 1);
  box(5)->SetFocus();
  type(5, Qt::Key_Right);
  EXPECT_EQ(focused(), 5);
  // Arrowing into a filled box selects its character, so a digit replaces it.
  box(1)->SetFocus();
  type(1, Qt::Key_Left);
  EXPECT_EQ(focused(), 0);
  EXPECT_EQ(box(0)->SelectedText(), "4");
  type(0, Qt::Key_7, "7");
  EXPECT_EQ(box(0)->Text(), "7");
  // Backspace in an empty box goes back and selects; in a filled box it
  // deletes; in the empty box 0 it does nothing.
  box(2)->SetFocus();
  type(2, Qt::Key_Backspace);
  EXPECT_EQ(focused(), 1);
  box(0)->SetFocus();
  box(0)->SelectAll();
  type(0, Qt::Key_Backspace);
  EXPECT_EQ(box(0)->Text(), "");
  EXPECT_EQ(focused(), 0);
  type(0, Qt::Key_Backspace);
  EXPECT_EQ(focused(), 0);
  // Tab passes and moves the focus as usual.
  type(0, Qt::Key_Tab);
  EXPECT_EQ(focused(), 1);
}

TEST_F(TOTPFieldTest, CompletingTheCodeMovesOnAndRaisesCodeComplete) {
  for (int i : {0, 1, 3, 4, 5}) box(i)->Text(QString::number(i));
  EXPECT_EQ(completes, 0);
  // Box 5 last while box 2 is empty: no CodeComplete, focus stays in 5.
  box(5)->SetFocus();
  box(5)->SelectAll();
  type(5, Qt::Key_9, "9");
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(field->State(), States::Unvalidated);
  EXPECT_EQ(focused(), 5);
  // Filling box 2 last moves the focus to box 3 and completes.
  box(2)->SetFocus();
  type(2, Qt::Key_2, "2");
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(focused(), 3);
  EXPECT_EQ(field->Value(), 12349);
  // The owner decides; replacing a digit completes again and keeps it.
  field->State(States::Valid);
  box(3)->SelectAll();
  type(3, Qt::Key_8, "8");
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(field->State(), States::Valid);
  // Emptying a box goes back to Unvalidated.
  box(4)->Text("");
  EXPECT_EQ(field->State(), States::Unvalidated);
}

TEST_F(TOTPFieldTest, ResetEmptiesTheBoxesOneChangeEach) {
  field->Value(123456);
  field->State(States::Valid);
  box(3)->SetFocus();
  changes = 0;
  field->Reset();
  EXPECT_EQ(texts(), QStringList(6, QString()));
  EXPECT_EQ(changes, 6);
  EXPECT_EQ(field->State(), States::Unvalidated);
  EXPECT_EQ(focused(), 0);
  field->State(States::Invalid);
  field->SetFocus();
  EXPECT_EQ(focused(), 0);
}

// ---- Overrides --------------------------------------------------------------------
// The field's methods and box handlers may be overridden, and the field's own
// paths reach the overrides: the boxes' events, Reset's focus and the
// window's Focus. The subclass overrides every one, so it compiles only while
// each is virtual.

namespace totpoverride {

class Overriding : public KestovaTOTPField {
 public:
  kestova::test::OverrideCalls calls;
  QString refused;  // keys the subclass keeps from the boxes

  void Reset() override {
    note("Reset");
    KestovaTOTPField::Reset();
  }
  void SetFocus() override {
    note("SetFocus");
    KestovaTOTPField::SetFocus();
  }
  Box* fields(int index) const override {
    note("fields");
    return KestovaTOTPField::fields(index);
  }

 protected:
  void fieldsTextChanged(Box* box) override {
    note("fieldsTextChanged");
    KestovaTOTPField::fieldsTextChanged(box);
  }
  bool fieldsKeyDown(Box* box, const QString& key) override {
    note("fieldsKeyDown");
    return refused.contains(key) || KestovaTOTPField::fieldsKeyDown(box, key);
  }
  void fieldsOpening(Box* box) override {
    note("fieldsOpening");
    KestovaTOTPField::fieldsOpening(box);
  }

 private:
  void note(const char* name) const { calls.Count(name); }
};

class Shown;
using Route = kestova::test::OverrideRoute<Shown>;

class Shown : public kestova::test::ControlTest {
 public:
  void SetUp() override {
    ControlTest::SetUp();
    field = Add<Overriding>(10, 10, KestovaTOTPField::kWidth, KestovaTOTPField::kHeight);
    Open();
    opened = field->calls.Of("fieldsOpening");
    field->calls.Forget();
  }
  void type(int i, int key, const QString& text) {
    field->KestovaTOTPField::fields(i)->SetFocus();
    testinput::Key(field->KestovaTOTPField::fields(i)->findChild<QLineEdit*>(), key, text);
  }
  QString text(int i) const { return field->KestovaTOTPField::fields(i)->Text(); }
  bool focused(int i) const { return field->KestovaTOTPField::fields(i)->findChild<QLineEdit*>()->hasFocus(); }
  fw::DesktopWindow* window() const { return window_; }

  Overriding* field = nullptr;
  int opened = 0;
};

class TOTPFieldOverrides : public Shown, public ::testing::WithParamInterface<Route> {};

const Route kRoutes[] = {
    {"ADigitPassesTheKeyHandlerAndChangesTheText", "fieldsTextChanged",
     [](Shown& t) { t.type(0, Qt::Key_4, QStringLiteral("4")); },
     [](Shown& t) {
       EXPECT_EQ(t.field->calls.Of("fieldsKeyDown"), 1);
       EXPECT_EQ(t.text(0), QStringLiteral("4"));
     }},
    {"TheKeyHandlersAnswerKeepsTheKey", "fieldsKeyDown",
     [](Shown& t) {
       t.field->refused = QStringLiteral("5");
       t.type(0, Qt::Key_5, QStringLiteral("5"));
     },
     [](Shown& t) {
       EXPECT_EQ(t.text(0), QString());
       EXPECT_EQ(t.field->calls.Of("fieldsTextChanged"), 0);
     }},
    {"ResetFocusesThroughSetFocus", "SetFocus", [](Shown& t) { t.field->Reset(); }, [](Shown&) {}},
    {"TheWindowsFocusGoesThroughSetFocus", "SetFocus", [](Shown& t) { t.window()->Focus(t.field); },
     [](Shown& t) { EXPECT_TRUE(t.focused(0)); }},
    {"ValueReadsTheBoxesThroughFields", "fields", [](Shown& t) { t.field->Value(); }, [](Shown&) {}},
};

TEST_P(TOTPFieldOverrides, TheFieldsOwnPathReachesTheOverride) {
  const Route& route = GetParam();
  route.drive(*this);
  route.check(*this);
  EXPECT_GT(field->calls.Of(route.op), 0) << route.op << " was not called";
}

INSTANTIATE_TEST_SUITE_P(Field, TOTPFieldOverrides, ::testing::ValuesIn(kRoutes), kestova::test::RouteName());

TEST_F(Shown, OpeningTheWindowOpensEveryBoxThroughTheHandler) { EXPECT_EQ(opened, KestovaTOTPField::kBoxes); }

}  // namespace totpoverride
