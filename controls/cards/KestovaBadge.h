#pragma once
// KestovaBadge: one short text, centred, on a filled rounded rectangle or
// pill, its font fitted to the control at every paint. With IsButton on it
// looks like a flat button: a ring while the pointer is over it and a
// shifted fill while it is pressed. Pressed, DoublePressed, MouseEnter and
// MouseExit are raised either way while the badge is enabled; Pressed comes
// with the release wherever it happens. No keys.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace fw {
class ColorGroup;
class Graphics;
}  // namespace fw

class KestovaBadge : public KestovaSuite::BaseCanvas {
 public:
  KestovaBadge();
  ~KestovaBadge() override;

  // ---- Properties (each setter repaints) -----------------------------------------
  // Unset colours paint the system's highlight fill and white text.
  const fw::Ref<fw::ColorGroup>& BackgroundColor() const { return mBackgroundColor; }
  void BackgroundColor(fw::Ref<fw::ColorGroup> color);
  bool Bold() const { return mBold; }
  void Bold(bool on);
  // Corner arc in points when the badge is no pill.
  int64_t BorderRadius() const { return mBorderRadius; }
  void BorderRadius(int64_t radius);
  bool IsButton() const { return mIsButton; }
  void IsButton(bool on);
  bool IsPill() const { return mIsPill; }
  void IsPill(bool on);
  bool Italic() const { return mItalic; }
  void Italic(bool on);
  QString Text() const { return mText; }
  void Text(const QString& text);
  const fw::Ref<fw::ColorGroup>& TextColor() const { return mTextColor; }
  void TextColor(fw::Ref<fw::ColorGroup> color);
  QString TextFont() const { return mTextFont; }
  void TextFont(const QString& font);
  // Extra margin for the font fitting, counted twice.
  int64_t TextPadding() const { return mTextPadding; }
  void TextPadding(int64_t padding);
  bool Underline() const { return mUnderline; }
  void Underline(bool on);

  // ---- Events -------------------------------------------------------------------
  fw::Event<void()> DoublePressed;
  fw::Event<void()> MouseEnter;
  fw::Event<void()> MouseExit;
  fw::Event<void()> Pressed;

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onMouseDrag(double, double) override {}
  void onMouseMove(double, double) override {}
  void onMouseEnter() override;
  void onMouseExit() override;
  void onDoublePressed(double x, double y) override;
  bool onKeyDown(const QString&) override { return false; }
  void onKeyUp(const QString&) override {}
  bool onMouseWheel(double, double, int, int) override { return false; }
  void onActivated() override {}
  void onDeactivated() override {}
  void onFocusReceived() override {}
  void onFocusLost() override {}
  void onScaleFactorChanged(double) override { Refresh(); }

 private:
  // Sets g's font size to the first size, in steps of 0.2 from 1, at which
  // the text no longer fits inside the margins.
  void setFontSize(fw::Graphics& g) const;

  bool isMouseDown = false;
  bool isMouseOver = false;
  fw::Ref<fw::ColorGroup> mBackgroundColor;
  bool mBold = false;
  int64_t mBorderRadius = 8;
  bool mIsButton = false;
  bool mIsPill = false;
  bool mItalic = false;
  QString mText = QStringLiteral("Untitled");
  fw::Ref<fw::ColorGroup> mTextColor;
  QString mTextFont;
  int64_t mTextPadding = 0;
  bool mUnderline = false;
};
