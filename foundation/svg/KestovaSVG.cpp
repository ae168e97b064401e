// The SVG service: readiness with queued callbacks, and the three ways to
// turn SVG text into pixels.

#include "foundation/svg/KestovaSVG.h"

#include "framework/core/Truncate.h"

#include "foundation/svg/KestovaSVGTolmar.h"

#include "framework/core/System.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Shared state, one copy for the program, kept until it ends.
std::unique_ptr<KestovaSVG> instance;
double initTime = 0;  // when initialisation was first asked for; only "not 0" counts
bool mIsInitialized = false;
std::vector<KestovaSVG::InitializedCallback> onInitialized;
bool invoking = false;

}  // namespace

// ---------------------------------------------------------------------------
// Readiness
// ---------------------------------------------------------------------------

void KestovaSVG::makeInstance() {
  // Stored before it is marked ready, so a callback that renders finds the
  // instance and does not make a second one.
  instance = std::make_unique<KestovaSVG>(Key{});
  IsInitialized(true);
}

void KestovaSVG::Initialize(const InitializedCallback& callback) {
  if (!mIsInitialized && initTime == 0) {
    initTime = std::max(1.0, fw::System::Microseconds());
    if (callback) onInitialized.push_back(callback);
    if (!instance) makeInstance();
  } else if (!mIsInitialized) {
    if (callback) onInitialized.push_back(callback);
  } else if (callback) {
    callback();
  }
}

bool KestovaSVG::IsInitialized() { return mIsInitialized; }

void KestovaSVG::IsInitialized(bool value) {
  mIsInitialized = value;
  if (value) invokeDelegates();
}

void KestovaSVG::invokeDelegates() {
  // A callback that sets the flag again must not start the queue over: the
  // running pass reads the length afresh and reaches what it added.
  if (invoking) return;
  invoking = true;
  try {
    for (size_t i = 0; i < onInitialized.size(); ++i)
      if (onInitialized[i]) {
        const InitializedCallback callback = onInitialized[i];
        callback();
      }
  } catch (...) {
    // The callbacks after the failing one stay queued.
    invoking = false;
    throw;
  }
  invoking = false;
  onInitialized.clear();
}

// ---------------------------------------------------------------------------
// Rendering
// ---------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaSVG::Render(const QString& svg, int64_t width, int64_t height) {
  if (!instance) makeInstance();
  if (!mIsInitialized) return nullptr;
  if (svg.isEmpty() || width <= 0 || height <= 0) return nullptr;
  return instance->renderSVG(svg, width, height);
}

fw::Ref<fw::Picture> KestovaSVG::renderSVG(const QString& svg, int64_t width, int64_t height) {
  if (!fw::Picture::Fits(double(width), double(height))) return nullptr;
  // The renderer hands back exactly width x height; copying it onto a new
  // transparent picture of that size would change no pixel.
  return KestovaSVGTolmar::ToPicture(svg, width, height);
}

fw::Ref<fw::Picture> KestovaSVG::ToPicture(const QString& svg, int64_t width, int64_t height) {
  fw::Ref<fw::Picture> rendered = KestovaSVGTolmar::ToPicture(svg, width, height);
  if (!rendered) return nullptr;
  if (width < 0 && height < 0) return rendered;
  if (!fw::Picture::Fits(double(width), double(height))) return nullptr;
  return rendered;  // already width x height, as above
}

void KestovaSVG::DrawSVG(fw::Graphics& g, const QString& svg, double x, double y, double w, double h, double sx,
                         double sy, double sw, double sh) {
  const fw::Ref<fw::Picture> picture =
      KestovaSVGTolmar::ToPicture(svg, fw::TruncToInt64(w), fw::TruncToInt64(h));
  if (!picture) return;
  const double pw = picture->Width();
  const double ph = picture->Height();
  if (w < 0) w = pw;
  if (h < 0) h = ph;
  if (sw < 0) sw = pw;
  if (sh < 0) sh = ph;
  if (x > g.Width() || y > g.Height() || sx > pw || sy > ph) return;
  g.DrawPicture(picture, x, y, w, h, sx, sy, sw, sh);
}
