#pragma once
// KestovaSVG: the one door through which the suite turns SVG text into
// pictures (icon stores, product cards, window headers, the SVG demo).
// Everything is shared and synchronous: a picture is complete when Render,
// ToPicture or DrawSVG returns, and nothing is cached, so callers that show a
// drawing repeatedly keep the picture themselves.
//
// Readiness: the first Initialize or Render makes the service, which is
// ready at once; a callback given to Initialize runs before Initialize
// returns when the service is (or becomes) ready, else waits until
// IsInitialized is set True again. A failed rendering is always Nil, never
// an exception.
//
// Main thread only.

#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaSVG {
 public:
  using InitializedCallback = std::function<void()>;

  // Starts the service if it has not been started; runs the callback now
  // when the service is ready, else queues it. An exception from the
  // callback reaches the caller.
  static void Initialize(const InitializedCallback& callback = nullptr);
  static bool IsInitialized();
  // Setting True runs the queued callbacks once each, in the order given.
  static void IsInitialized(bool value);

  // A new picture of exactly width x height showing the whole drawing; Nil
  // when the service is not ready, the text is empty or cannot be drawn, or
  // a side lies outside 1-32767.
  static fw::Ref<fw::Picture> Render(const QString& svg, int64_t width, int64_t height);
  // Like Render without the readiness check; width and height both negative
  // give the drawing at its viewBox size. Nil for any failure.
  static fw::Ref<fw::Picture> ToPicture(const QString& svg, int64_t width, int64_t height);
  // Draws the source rectangle (sx, sy, sw, sh) of the drawing, rendered at
  // w x h, into the destination (x, y, w, h) of g. A negative w, h, sw or sh
  // stands for the rendered picture's side. Draws nothing for a drawing that
  // fails or an origin beyond g or the picture.
  static void DrawSVG(fw::Graphics& g, const QString& svg, double x, double y, double w, double h, double sx,
                      double sy, double sw, double sh);

 private:
  // Only the service makes its instance (std::make_unique needs a public
  // constructor, so it takes a key no one else can make).
  struct Key {
    explicit Key() = default;
  };

 public:
  explicit KestovaSVG(Key) {}

 private:
  fw::Ref<fw::Picture> renderSVG(const QString& svg, int64_t width, int64_t height);
  static void makeInstance();
  static void invokeDelegates();
};
