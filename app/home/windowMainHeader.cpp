// windowMain: the header and footer pictures, the version text and the tour
// badge's hover animation. The links of the badges and icon buttons are
// attached in the layout (windowMain.cpp) and go through HomeLinks.

#include "app/home/windowMain.h"

#include "app/shell/App.h"
#include "app/shell/ProjectPictures.h"
#include "controls/cards/KestovaBadge.h"
#include "foundation/base/KestovaAnimatorControl.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/values/DateTime.h"

#include <QStringList>

#include <algorithm>

namespace {

fw::Ref<fw::Picture> required(fw::Ref<fw::Picture> picture, const char* name) {
  if (!picture) throw fw::NilObjectException(QStringLiteral("Missing picture ") + QLatin1String(name));
  return picture;
}

// The whole picture into the destination rectangle.
void drawWhole(fw::Graphics& g, const fw::Ref<fw::Picture>& p, double x, double y, double w, double h) {
  g.DrawPicture(p, x, y, w, h, 0, 0, p->Width(), p->Height());
}

}  // namespace

// ---------------------------------------------------------------------------
// Header and footer
// ---------------------------------------------------------------------------

void windowMain::canvasHeaderPaint(fw::Graphics& g) {
  const double gw = g.Width();
  const double gh = g.Height();

  const fw::Ref<fw::Picture> back = required(ProjectPictures::v4_bg(), "v4_bg");
  double rw = canvasHeader_ ? canvasHeader_->Width() / back->PointWidth() : 1;
  double rh = canvasHeader_ ? canvasHeader_->Height() / back->PointHeight() : 1;
  if (rw == 0) rw = 1;
  if (rh == 0) rh = 1;
  const double scale = std::max(rw, rh);
  const double sw = back->PointWidth() * scale;
  const double sh = back->PointHeight() * scale;
  drawWhole(g, back, (gw - sw) / 2, gh - sh, sw, sh);

  const fw::Ref<fw::Picture> logo = required(ProjectPictures::logo_light_full400(), "logo_light_full400");
  const double lw = logo->PointWidth();
  const double lh = logo->PointHeight();
  drawWhole(g, logo, std::max((gw - lw) / 2, 0.0), std::max((gh - lh) / 2, 0.0), lw, lh);

  const fw::Ref<fw::Picture> award = required(ProjectPictures::award_badge(), "award_badge");
  drawWhole(g, award, gw - 180 - 10, gh - 55, 180, 55);
}

void windowMain::canvasDividerBottomPaint(fw::Graphics& g) {
  const fw::Ref<fw::Picture> divider = required(ProjectPictures::divider_top(), "divider_top");
  drawWhole(g, divider, 0, 0, g.Width(), g.Height());
}

QString windowMain::VersionText() {
  fw::DesktopApplication* app = fw::DesktopApplication::Current();
  const QStringList lines{QStringLiteral("Version: ") + (app ? app->Version() : QString()),
                          QStringLiteral("Build Date: ") + App::BuildDateTime()->SQLDate(),
                          // The Qt the program runs with, which may be newer than the one it was built with.
                          QStringLiteral("Qt Version: ") + QString::fromLatin1(qVersion())};
  return lines.join(QLatin1Char('\n'));
}

void windowMain::labelVersionOpening() {
  if (labelVersion_) labelVersion_->Text(VersionText());
}

// ---------------------------------------------------------------------------
// Tour badge
// ---------------------------------------------------------------------------

void windowMain::buttonTourHover(bool entering) {
  if (!buttonTour_ || !canvasHeader_) return;
  buttonTour_->MouseCursor(entering ? fw::System::Cursors::FingerPointer() : fw::System::Cursors::StandardPointer());
  if (!tourOp_) tourOp_ = fw::New<KestovaAnimatorControl>(static_cast<fw::DesktopUIControl*>(buttonTour_.data()));
  // One animation at a time: a hover change while it plays only sets the cursor.
  if (tourOp_->State() == KestovaAnimator::States::Playing) return;
  const int headerWidth = canvasHeader_->Width();
  const double top = buttonTour_->Top();
  if (entering) {
    tourOp_->Resize(120, 30, 100, KestovaAnimator::Easings::QuadOut)
        .Move((headerWidth - 120) / 2.0, top, 100, KestovaAnimator::Easings::QuadOut)
        .OnComplete([](KestovaAnimatorControl&) {})
        .Play(true);
  } else {
    tourOp_->Resize(100, 24, 100, KestovaAnimator::Easings::QuadIn)
        .Move((headerWidth - 100) / 2.0, top, 100, KestovaAnimator::Easings::QuadIn)
        .Play(true);
  }
}
