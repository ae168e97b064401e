// Sections:
//   1. Construction and properties
//   2. Stops
//   3. Brushes
//   4. Iteration
//   5. Geometry (one source for paint and hit tests)
//   6. Paint
//   7. Input

#include "controls/gradientselector/KestovaGradientSelector.h"

#include "controls/gradientselector/KestovaGradientRenderers.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Waiting.h"

#include <QString>

#include <algorithm>
#include <utility>

using namespace KestovaGradient;

// ---------------------------------------------------------------------------
// 1. Construction and properties
// ---------------------------------------------------------------------------

KestovaGradientSelector::KestovaGradientSelector() {
  // The pointer events are the control's own (overridden below); these it
  // keeps from its owner without doing anything with them.
  Withhold(fw::ControlEvents::ContextualMenu | fw::ControlEvents::DoublePressed |
           fw::ControlEvents::Keys | fw::ControlEvents::MouseWheel);
}

KestovaGradientSelector::~KestovaGradientSelector() = default;

namespace {
// Stores v unless equal; answers whether it changed.
template <typename T>
bool store(T& field, const T& v) {
  if (field == v) return false;
  field = v;
  return true;
}
}  // namespace

void KestovaGradientSelector::Angle(int64_t v) {
  if (store(angle_, v) && !noUpdate_) refresh();
}
void KestovaGradientSelector::AntiAliasRadial(bool v) {
  if (store(antiAliasRadial_, v)) refresh();
}
void KestovaGradientSelector::BGColor(fw::Color v) {
  if (store(bgColor_, v) && !noUpdate_) refresh();
}
void KestovaGradientSelector::BorderColor(fw::Color v) {
  if (store(borderColor_, v)) refresh();
}
void KestovaGradientSelector::FillBackground(bool v) {
  if (store(fillBackground_, v)) refresh(!v);
}
void KestovaGradientSelector::FillBackgroundColor(fw::Color v) {
  if (store(fillBackgroundColor_, v) && fillBackground_) refresh();
}
void KestovaGradientSelector::MarkerBGColor(fw::Color v) {
  if (store(markerBGColor_, v)) refresh();
}
void KestovaGradientSelector::MarkerBorderColor(fw::Color v) {
  if (store(markerBorderColor_, v)) refresh();
}
void KestovaGradientSelector::NoUpdate(bool v) {
  const bool release = noUpdate_ && !v;
  noUpdate_ = v;
  if (release) refresh();
}
void KestovaGradientSelector::ScaleMarkerBGColor(fw::Color v) { scaleMarkerBGColor_ = v; }
void KestovaGradientSelector::ShowControls(bool v) {
  if (store(showControls_, v)) refresh(true);
}
void KestovaGradientSelector::Style(Styles v) {
  if (store(style_, v)) refresh();
}

// ---------------------------------------------------------------------------
// 2. Stops
// ---------------------------------------------------------------------------

void KestovaGradientSelector::AddValue(fw::Color value, int64_t position, int64_t scale) {
  values_.push_back(fw::New<KSColor>(value, position, scale));
  changed();
}

void KestovaGradientSelector::AddValue(const fw::Ref<KSColor>& stop) {
  if (!stop) return;
  values_.push_back(stop);
  changed();
}

void KestovaGradientSelector::DeleteAll() {
  values_.clear();
  changed();
}

void KestovaGradientSelector::DeleteValue(const fw::Ref<KSColor>& stop) {
  for (int64_t i = int64_t(values_.size()) - 1; i >= 0; --i) {
    if (i < int64_t(values_.size()) && values_[size_t(i)] == stop) DeleteValue(i);
  }
}

void KestovaGradientSelector::DeleteValue(int64_t index) {
  if (index < 0 || index >= int64_t(values_.size())) return;
  values_.erase(values_.begin() + index);
  changed();
}

int64_t KestovaGradientSelector::FindMarker(fw::Color value, int64_t position) const {
  for (size_t i = 0; i < values_.size(); ++i) {
    if (values_[i]->Value == value && values_[i]->Position == position) return int64_t(i);
  }
  return -1;
}

int64_t KestovaGradientSelector::FindMarker(const fw::Ref<KSColor>& stop) const {
  for (size_t i = 0; i < values_.size(); ++i) {
    if (values_[i] == stop) return int64_t(i);
  }
  return -1;
}

void KestovaGradientSelector::InsertValue(int64_t index, fw::Color value, int64_t position) {
  InsertValue(index, fw::New<KSColor>(value, position, 50));
}

void KestovaGradientSelector::InsertValue(int64_t index, const fw::Ref<KSColor>& stop) {
  if (!stop) return;
  if (index < 0 || index > int64_t(values_.size()))
    throw fw::OutOfBoundsException(
        QStringLiteral("InsertValue: index %1 outside 0-%2").arg(index).arg(values_.size()));
  values_.insert(values_.begin() + index, stop);
  changed();
}

void KestovaGradientSelector::UpdateValue(int64_t index, fw::Color value) {
  if (index < 0 || index >= int64_t(values_.size())) return;
  values_[size_t(index)]->Value = value;
  changed();
}

void KestovaGradientSelector::UpdateValue(int64_t index, fw::Color value, int64_t position) {
  if (index < 0 || index >= int64_t(values_.size())) return;
  values_[size_t(index)]->Value = value;
  values_[size_t(index)]->Position = position;
  changed();
}

void KestovaGradientSelector::UpdateValue(int64_t index, int64_t position) {
  if (index < 0 || index >= int64_t(values_.size())) return;
  values_[size_t(index)]->Position = position;
  changed();
}

Stops KestovaGradientSelector::SortValues() const { return KestovaGradient::SortValues(values_, ExcludeMarker); }

Stops KestovaGradientSelector::CopyValues() const { return KestovaGradient::CopyColorsArray(values_); }

// ---------------------------------------------------------------------------
// 3. Brushes
// ---------------------------------------------------------------------------

fw::Ref<fw::GraphicsBrush> KestovaGradientSelector::ToBrush(bool previewStops) const {
  Stops stops = SortValues();
  if (stops.empty()) return nullptr;
  if (previewStops) {
    stops = InsertScaleValues(stops);
    if (stops.front()->Position > 0) stops.insert(stops.begin(), fw::New<KSColor>(stops.front()->Value, 0, 50));
    if (stops.back()->Position < 100) stops.push_back(fw::New<KSColor>(stops.back()->Value, 100, 50));
  }
  std::vector<fw::GradientStop> brushStops;
  brushStops.reserve(stops.size());
  for (const auto& s : stops) brushStops.push_back({double(s->Position) / 100.0, s->Value});
  if (style_ == Styles::Radial) {
    auto brush = fw::New<fw::RadialGradientBrush>();
    brush->GradientStops(std::move(brushStops));
    return brush;
  }
  if (style_ == Styles::Linear) {
    auto brush = fw::New<fw::LinearGradientBrush>();
    brush->GradientStops(std::move(brushStops));
    return brush;
  }
  return nullptr;
}

void KestovaGradientSelector::FromBrush(const fw::Ref<fw::GraphicsBrush>& brush) {
  NoUpdate(true);
  // NoUpdate ends False, with its one repaint, whatever happens below; the
  // list is replaced only once the new one is whole.
  struct Release {
    KestovaGradientSelector* self;
    ~Release() { self->NoUpdate(false); }
  } release{this};
  const std::vector<fw::GradientStop>* source = nullptr;
  if (auto linear = fw::As<fw::LinearGradientBrush>(brush)) source = &linear->GradientStops();
  else if (auto radial = fw::As<fw::RadialGradientBrush>(brush)) source = &radial->GradientStops();
  Stops stops;
  if (source) {
    stops.reserve(source->size());
    for (const auto& [at, color] : *source) stops.push_back(fw::New<KSColor>(color, fw::TruncToInt64(at * 100), 50));
  }
  values_ = std::move(stops);
}

// ---------------------------------------------------------------------------
// 4. Iteration
// ---------------------------------------------------------------------------

bool KestovaGradientSelector::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ > int64_t(values_.size()) - 1) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

fw::Ref<KSColor> KestovaGradientSelector::Value() const {
  if (iterationIndex_ < 0)
    throw fw::OutOfBoundsException(QStringLiteral("KestovaGradientSelector.Value: no current stop; call MoveNext first"));
  if (iterationIndex_ > int64_t(values_.size()) - 1) return nullptr;
  return values_[size_t(iterationIndex_)];
}

// ---------------------------------------------------------------------------
// 5. Geometry
// ---------------------------------------------------------------------------
// In points. The span over which Position runs from 0 to 100 is the width
// less one marker, so a marker whose left edge is at the stop's place is
// centred on the preview's point for it.

double KestovaGradientSelector::markerCentre(const KSColor& stop) const {
  return double(fw::TruncToInt64(span() / 100 * double(stop.Position) + kMarkerWidth / 2.0));
}

double KestovaGradientSelector::scaleMarkerLeft(size_t index) const {
  const int64_t x1 = fw::TruncToInt64(span() / 100 * double(values_[index]->Position));
  const int64_t x2 = fw::TruncToInt64(span() / 100 * double(values_[index + 1]->Position));
  // Stops set by code may stand at either end of an Integer: the distance
  // between them is taken in real numbers.
  return double(fw::TruncToInt64(double(x1) + (double(x2) - double(x1)) / 100 * double(values_[index]->Scale)));
}

KestovaGradientSelector::Face KestovaGradientSelector::Layout() const {
  Face face;
  const double w = Width(), h = Height();
  if (!showControls_) {
    face.hasPreview = w >= 1 && h >= 1;
    face.preview = {0, 0, w, h};
    return face;
  }
  const double pw = double(fw::TruncToInt64(w - kMarkerWidth));
  const double ph = double(fw::TruncToInt64(h - kMarkerHeight / 3.0 * 2 - kScaleMarkerHeight / 2.0));
  if (pw < 1 || ph < 1) return face;  // too small: no preview and no markers
  face.hasPreview = true;
  face.preview = {kMarkerWidth / 2.0, kScaleMarkerHeight / 2.0, pw, ph};
  for (size_t i = 0; i < values_.size(); ++i) {
    face.markers.push_back(double(fw::TruncToInt64(pw / 100 * double(values_[i]->Position))));
    if (i + 1 < values_.size()) face.scaleMarkers.push_back(scaleMarkerLeft(i));
  }
  return face;
}

fw::Ref<KSColor> KestovaGradientSelector::GetMarkerFromXY(double x, double y, double& offset) const {
  if (!showControls_ || y < Height() - kMarkerHeight) return nullptr;
  for (const auto& stop : values_) {
    const double c = markerCentre(*stop);
    if (c - kMarkerWidth / 2.0 <= x && x <= c + kMarkerWidth / 2.0) {
      offset = x - c;
      return stop;
    }
  }
  return nullptr;
}

fw::Ref<KSColor> KestovaGradientSelector::GetScaleMarkerFromXY(double x, double y, double& offset) const {
  if (!showControls_ || y > kScaleMarkerHeight) return nullptr;
  for (size_t i = 0; i + 1 < values_.size(); ++i) {
    const double d = scaleMarkerLeft(i);
    if (d <= x && x <= d + kScaleMarkerWidth) {
      offset = x - d;
      return values_[i];
    }
  }
  return nullptr;
}

bool KestovaGradientSelector::outside(double x, double y) const {
  return x < 0 || x > Width() || y < 0 || y > Height();
}

// ---------------------------------------------------------------------------
// 6. Paint
// ---------------------------------------------------------------------------

void KestovaGradientSelector::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const double w = Width(), h = Height();
  // The whole face, or the part in view of one too large for a picture.
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  if (area.IsEmpty()) return;
  // Cost: the face is composed anew at every paint. Stops are shared
  // objects their holders change without telling the control, so no cached
  // picture could know it is stale; only the buffer is kept.
  if (!buffer_ || bufferArea_ != area) {
    buffer_ = area.NewScaledPicture();
    bufferArea_ = area;
  }
  fw::Graphics& bg = buffer_->Graphics();
  bg.ClearRectangle(0, 0, w, h);
  Repaint(bg, w, h, area);
  area.Draw(g, buffer_);
}

void KestovaGradientSelector::Repaint(fw::Graphics& g, double w, double h, const KestovaSuite::PictureArea& area) {
  const double scale = area.scale;
  const fw::Color white = fw::Color::RGB(255, 255, 255);
  if (fillBackground_) {
    g.DrawingColor(fillBackgroundColor_);
    g.FillRectangle(0, 0, w, h);
  }
  const Face face = Layout();
  if (face.hasPreview && HasPixels(face.preview.Width, face.preview.Height, scale)) {
    const double pw = face.preview.Width, ph = face.preview.Height;
    // The preview's pixels in view (all of them unless the face is a part),
    // drawn on in the preview's own points.
    const KestovaSuite::PictureArea part = area.PartOf(face.preview.Left * scale, face.preview.Top * scale,
                                                       fw::TruncToInt(pw * scale), fw::TruncToInt(ph * scale));
    if (auto preview = part.NewScaledPicture()) {
      fw::Graphics& pg = preview->Graphics();
      // An opaque ground, so a translucent stop shows over white.
      pg.DrawingColor(white);
      pg.FillRectangle(0, 0, pw, ph);
      const Stops sorted = SortValues();
      if (style_ == Styles::Linear) {
        // Made at the whole face's pixel size and stretched over the
        // preview; of it, the part that lands on the preview's part.
        const int lw = fw::TruncToInt(w * scale), lh = fw::TruncToInt(h * scale);
        const double fx = lw / pw, fy = lh / ph;  // face pixels per preview point
        const KestovaSuite::PictureArea on =
            KestovaSuite::PictureArea{int(part.x / scale * fx), int(part.y / scale * fy),
                                      fw::TruncToInt(part.width / scale * fx) + 2,
                                      fw::TruncToInt(part.height / scale * fy) + 2, 1}
                .PartOf(0, 0, lw, lh);
        if (auto linear = DrawLinearGradient_New(sorted, angle_, bgColor_, lw, lh, on.x, on.y, on.width, on.height))
          pg.DrawPicture(linear, on.x / fx, on.y / fy, on.width / fx, on.height / fy, 0, 0, linear->Width(),
                         linear->Height());
      } else {
        DrawRadialGradient_New(pg, pw, ph, sorted, bgColor_);
      }
      pg.DrawingColor(borderColor_);
      pg.DrawRectangle(0, 0, pw, ph);
      g.DrawPicture(preview, face.preview.Left + part.x / scale, face.preview.Top + part.y / scale);
    }

    if (showControls_) {
      const auto scaleMarker = DrawScaleMarker(kScaleMarkerWidth, kScaleMarkerHeight, scale, scaleMarkerBGColor_);
      const MarkerColors colors{markerBGColor_, markerBorderColor_};
      for (size_t i = 0; i < values_.size(); ++i) {
        const fw::Ref<KSColor>& stop = values_[i];
        if (ExcludeMarker && stop == ExcludeMarker) continue;
        if (auto marker = DrawMarker(kMarkerWidth, kMarkerHeight, scale, colors, stop->Value))
          g.DrawPicture(marker, face.markers[i], h - kMarkerHeight);
        if (i < face.scaleMarkers.size() && scaleMarker) g.DrawPicture(scaleMarker, face.scaleMarkers[i], 0);
      }
    }
  }
  if (!Enabled()) {
    // A white wash at 155/255 over what is drawn; transparent parts stay so.
    const auto mask = buffer_->CopyMask();
    g.DrawingColor(white);
    g.Transparency(100.0 * 100.0 / 255.0);
    g.FillRectangle(0, 0, w, h);
    g.Transparency(0);
    buffer_->ApplyMask(mask);
  }
}

// ---------------------------------------------------------------------------
// 7. Input
// ---------------------------------------------------------------------------

bool KestovaGradientSelector::onMouseDown(double x, double y) {
  if (!showControls_) return false;
  gestureEnded_ = false;
  if (y >= Height() - kMarkerHeight) {
    markerDown_ = GetMarkerFromXY(x, y, xOffset_);
    if (markerDown_) {
      lastX_ = x;
      lastY_ = y;
      prevMarkerPosition_ = markerDown_->Position;
      downTicks_ = fw::System::Ticks();
    }
  } else if (y <= kScaleMarkerHeight) {
    scaleMarkerDown_ = GetScaleMarkerFromXY(x, y, xOffset_);
    if (scaleMarkerDown_) {
      lastX_ = x;
      lastY_ = y;
      prevMarkerPosition_ = scaleMarkerDown_->Scale;
      downTicks_ = fw::System::Ticks();
    }
  }
  return true;
}

void KestovaGradientSelector::endGesture() {
  markerDown_ = nullptr;
  scaleMarkerDown_ = nullptr;
  ExcludeMarker = nullptr;
  lastX_ = -1;
}

void KestovaGradientSelector::onMouseDrag(double x, double y) {
  if (!showControls_) return;
  const fw::Ref<KSColor> held = markerDown_ ? markerDown_ : scaleMarkerDown_;
  if (held && FindMarker(held) < 0) {
    // The owner removed the held stop: the gesture is over.
    endGesture();
    gestureEnded_ = true;
    refresh();
    return;
  }
  if (markerDown_ && fw::System::Ticks() - downTicks_ <= 10) return;
  if (held) MouseCursor(fw::System::Cursors::HandClosed());
  if (held && x == lastX_ && y == lastY_) return;  // the pointer has not moved
  if (markerDown_) {
    if (outside(x, y)) {
      if (!ExcludeMarker) ExcludeMarker = markerDown_;
    } else {
      // Where it was gripped: the offset was taken from the marker's centre.
      const double s = span();
      const double p = s == 0 ? 0.0 : (x - xOffset_ - kMarkerWidth / 2.0) / s * 100;
      markerDown_->Position = std::clamp<int64_t>(fw::TruncToInt64(p), 0, 100);
      // The handlers may ask their user, and the window may close meanwhile.
      MarkerDrag(markerDown_, prevMarkerPosition_);
      if (fw::Closed(this)) return;
      lastX_ = x;
      lastY_ = y;
      ExcludeMarker = nullptr;
    }
  } else if (scaleMarkerDown_) {
    const int64_t v = FindMarker(scaleMarkerDown_);
    if (v + 1 >= int64_t(values_.size())) return;  // no stop after it
    const double s = double(Width()) - kScaleMarkerWidth;
    const int64_t x1 = fw::TruncToInt64(s / 100 * double(values_[size_t(v)]->Position));
    const int64_t x2 = fw::TruncToInt64(s / 100 * double(values_[size_t(v) + 1]->Position));
    const double q = x2 == x1 ? 0.0 : (x - double(x1) - xOffset_) / double(x2 - x1) * 100;
    scaleMarkerDown_->Scale = std::clamp<int64_t>(fw::TruncToInt64(q), 0, 100);
    MarkerScaleChanged(scaleMarkerDown_, prevMarkerPosition_);
    if (fw::Closed(this)) return;
    lastX_ = x;
    lastY_ = y;
  }
  refresh();
}

// The stop stays where the drag left it (each step was told by MarkerDrag);
// none is added, removed, clicked or reported moved, and one dragged off
// the bar stays.
void KestovaGradientSelector::onPressLost() {
  gestureEnded_ = false;
  endGesture();
  refresh();
}

void KestovaGradientSelector::onMouseUp(double x, double y) {
  if (!showControls_) return;
  const fw::Ref<KSColor> held = markerDown_ ? markerDown_ : scaleMarkerDown_;
  if (gestureEnded_ || (held && FindMarker(held) < 0)) {
    // The gesture ended when its stop left the list: nothing to report.
    gestureEnded_ = false;
    endGesture();
    return;
  }
  // Handlers run before the reset; whatever they raise, the gesture ends,
  // unless the selector closed with its window while one asked its user.
  struct Reset {
    KestovaGradientSelector* self;
    ~Reset() {
      if (!fw::Closed(self)) self->endGesture();
    }
  } reset{this};
  if (!held) {
    if (y > kScaleMarkerHeight && !outside(x, y)) {
      const double w = Width();
      const int64_t position = w == 0 ? 0 : fw::TruncToInt64(x / w * 100);
      fw::Color value;
      const bool added = AddMarker(position, value);
      if (!fw::Closed(this) && added) AddValue(fw::New<KSColor>(value, position, 50));
    }
    return;
  }
  const fw::Ref<KSColor> marker = markerDown_;
  if (marker && outside(x, y)) {
    DeleteValue(marker);
    MarkerRemoved(marker, prevMarkerPosition_);
  } else if (marker && fw::System::Ticks() - downTicks_ <= 10) {
    MarkerClick(marker);
  } else if (marker) {
    MarkerMoved(marker, prevMarkerPosition_);
  } else {
    MarkerScaleChanged(scaleMarkerDown_, prevMarkerPosition_);
  }
}

void KestovaGradientSelector::onMouseMove(double x, double y) {
  if (!showControls_ || !Enabled()) return;
  double scratch = 0;
  if (GetMarkerFromXY(x, y, scratch) || GetScaleMarkerFromXY(x, y, scratch)) {
    MouseCursor(fw::System::Cursors::HandOpen());
  } else if (y >= Height() - kMarkerHeight) {
    MouseCursor(fw::System::Cursors::FingerPointer());
  } else {
    MouseCursor(fw::System::Cursors::StandardPointer());
  }
}
