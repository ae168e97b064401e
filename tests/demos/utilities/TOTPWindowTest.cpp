// The one-time password window opened from its cards: what it shows at
// first, what typing a secret renews at once and what waits for the
// 15-second tick or Refresh, the verdicts on a typed code, and a current
// code of 0 shown as six zeros. The wall clock is pinned on the fixture's
// fake clock.

#include "UtilityDemoTestSupport.h"

#include "demos/utilities/wndTOTP.h"
#include "framework/core/Timer.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/values/DateTime.h"
#include "services/totp/KestovaTOTPField.h"
#include "services/totp/KestovaTOTPProvider.h"
#include "tests/support/Input.h"

#include <QLineEdit>
#include <QRegularExpression>

using States = KestovaTOTPField::States;

namespace {

const QString kKey = QStringLiteral("12345678901234567890");
constexpr int64_t kStepStart = 1111111080;  // a step's first second: 81804 for kKey

int64_t ns(int64_t seconds) { return seconds * 1000000000; }

uint64_t codeOf(const QString& secret, int64_t seconds) {
  KestovaTOTPProvider p;
  p.Secret(secret);
  return p.Generate(fw::New<fw::DateTime>(double(seconds)));
}

QImage pixels(const fw::Ref<fw::Picture>& p) { return p ? p->ToQImage() : QImage(); }

class TOTPWindow : public utilitydemotest::UtilityDemoTest {
 protected:
  wndTOTP* open(const QString& product = QStringLiteral("TOTPField")) {
    clock_.Clock().UnixNanoseconds(ns(kStepStart));
    return OpenFromCard<wndTOTP>(product);
  }
  // Types the six digits of the code into the field's boxes, as keys.
  static void typeCode(KestovaTOTPField* field, const QString& digits) {
    for (int i = 0; i < 6; ++i) {
      field->fields(i)->SelectAll();
      testinput::Key(field->fields(i)->findChild<QLineEdit*>(), Qt::Key_0 + digits.at(i).digitValue(),
                     digits.mid(i, 1));
    }
  }
};

}  // namespace

TEST_F(TOTPWindow, BothCardsOpenItWithCodesPictureAndCurrentCode) {
  for (const QString& product : {QStringLiteral("TOTPProvider"), QStringLiteral("TOTPField")}) {
    wndTOTP* w = open(product);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Title(), product);
    EXPECT_EQ(w->fieldSecret()->Text(), wndTOTP::kSampleSecret);
    const QStringList lines = w->fieldBackupCodes()->Text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5) << w->fieldBackupCodes()->Text().toStdString();  // each code ends its line
    EXPECT_TRUE(lines[4].isEmpty());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(QRegularExpression("^[0-9]{1,6}$").match(lines[i]).hasMatch()) << lines[i].toStdString();
    EXPECT_EQ(pixels(w->viewerQR()->Image()),
              pixels(w->provider().ToQRCode(QStringLiteral("someuser"), QStringLiteral("someservice"), 150, 150)));
    EXPECT_TRUE(w->viewerQR()->Image());
    EXPECT_EQ(uint64_t(w->totpCurrent()->Value()), codeOf(wndTOTP::kSampleSecret, kStepStart));
    EXPECT_FALSE(w->totpCurrent()->Enabled());
    EXPECT_EQ(w->totpValidate()->State(), States::Unvalidated);
  }
}

TEST_F(TOTPWindow, TypingRenewsCodesAndPictureTheCurrentCodeWaitsForTickOrRefresh) {
  wndTOTP* w = open();
  ASSERT_NE(w, nullptr);
  const QImage firstQR = pixels(w->viewerQR()->Image());
  const int64_t firstCode = w->totpCurrent()->Value();
  w->fieldSecret()->Text(kKey);
  EXPECT_EQ(w->provider().Secret(), kKey);
  EXPECT_NE(pixels(w->viewerQR()->Image()), firstQR);
  EXPECT_EQ(w->fieldBackupCodes()->Text().count(QLatin1Char('\n')), 4);
  EXPECT_EQ(w->totpCurrent()->Value(), firstCode);  // not yet
  Advance(14900);
  EXPECT_EQ(w->totpCurrent()->Value(), firstCode);
  Advance(100);  // the 15-second tick, still in the same step
  EXPECT_EQ(w->totpCurrent()->Value(), 81804);
  // Refresh at once, for another secret.
  w->fieldSecret()->Text(QStringLiteral("another"));
  w->buttonRefresh()->Press();
  EXPECT_EQ(uint64_t(w->totpCurrent()->Value()), codeOf(QStringLiteral("another"), kStepStart + 15));
  // Reset touches only the verify field.
  w->totpValidate()->Value(123456);
  w->buttonReset()->Press();
  EXPECT_EQ(w->totpValidate()->Value(), 0);
  EXPECT_NE(w->totpCurrent()->Value(), 0);
}

TEST_F(TOTPWindow, TypedCodesAreJudged) {
  wndTOTP* w = open();
  ASSERT_NE(w, nullptr);
  w->fieldSecret()->Text(kKey);
  KestovaTOTPField* verify = w->totpValidate();
  typeCode(verify, QStringLiteral("081804"));
  EXPECT_EQ(verify->State(), States::Valid);
  // The next step's code is still inside the window; a wrong one is not.
  typeCode(verify, QString::number(codeOf(kKey, kStepStart + 30)).rightJustified(6, QLatin1Char('0')));
  EXPECT_EQ(verify->State(), States::Valid);
  typeCode(verify, QStringLiteral("081805"));
  EXPECT_EQ(verify->State(), States::Invalid);
  // Six zeros read 0: nothing is verified.
  typeCode(verify, QStringLiteral("000000"));
  EXPECT_EQ(verify->State(), States::Unvalidated);
}

TEST_F(TOTPWindow, ACurrentCodeOfZeroShowsAsSixZeros) {
  wndTOTP* w = open();
  ASSERT_NE(w, nullptr);
  // Counter 349495 of the reference key gives the code 0.
  clock_.Clock().UnixNanoseconds(ns(int64_t(349495) * 30));
  w->fieldSecret()->Text(kKey);
  w->buttonRefresh()->Press();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(w->totpCurrent()->fields(i)->Text(), QStringLiteral("0")) << i;
}

TEST_F(TOTPWindow, RendersAtScaleFactorsOneAndTwo) {
  wndTOTP* w = open();
  ASSERT_NE(w, nullptr);
  w->fieldSecret()->Text(kKey);
  w->buttonRefresh()->Press();
  for (double factor : {1.0, 2.0}) {
    const QImage image = demotest::RenderWindow(w, factor);
    // Pixels per point, whatever scale factor the program runs under.
    const double scale = double(image.width()) / w->Width();
    const auto px = [&](QWidget* c, double x, double y) {
      const QPoint p = c->mapTo(w, QPoint(0, 0));
      return image.pixel(int((p.x() + x) * scale), int((p.y() + y) * scale)) & 0xFFFFFF;
    };
    // The QR picture's quiet zone is white.
    EXPECT_EQ(px(w->viewerQR(), 2, 2), 0xFFFFFFu) << factor;
    // The current code sits on the field's plates, in the system's control
    // fill: a pixel of the first plate left of its box.
    const fw::Color fill = KestovaTOTPField::PlateColor(States::Unvalidated);
    EXPECT_EQ(px(w->totpCurrent(), 12.5, 30), qRgb(fill.Red(), fill.Green(), fill.Blue()) & 0xFFFFFFu) << factor;
  }
}
