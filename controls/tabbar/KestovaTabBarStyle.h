#pragma once
// KestovaTabBarStyle: the look of a tab bar as one plain record: the colours
// of the bar, of its tabs, of their close buttons and of the two overflow
// buttons in each state, the border metrics and the caption font. A bar
// reads it through its renderer (KestovaTabBarRenderer::Style); a tab may
// carry one of its own. It is shared by reference and has no side effects:
// a change shows at the next paint of every bar that uses it.
//
// A Nil colour group leaves the renderer's built-in colour in force. The
// overflow metrics take -1 (any negative value) for "the renderer's own".
// ForSystem makes an adaptive style: filled from the system's colours, and
// refilled by the bar before each paint (IsSystemAdaptive).

#include "framework/core/Ref.h"
#include "framework/graphics/ColorGroup.h"

#include <QString>

#include <cstdint>

class KestovaTabBarStyle : public fw::Object {
 public:
  using Group = fw::Ref<fw::ColorGroup>;

  KestovaTabBarStyle() = default;
  ~KestovaTabBarStyle() override;

  // A new adaptive style with the system's colours (through the overridable
  // loadSystemValues).
  static fw::Ref<KestovaTabBarStyle> ForSystem();
  // A new style with the same values (the colour groups shared: every
  // writer replaces a group rather than changing it).
  virtual fw::Ref<KestovaTabBarStyle> Clone() const;
  // Fills the colours and the bar's border metrics (both 0) from the
  // system's colours, whatever IsSystemAdaptive says; the overflow metrics
  // and the text settings stay.
  virtual void loadSystemValues();

  // ---- The record, in alphabetical order -------------------------------------------
  Group BackgroundColor;
  Group BorderColor;
  int64_t BorderRadius = 0;
  double BorderWidth = 1.0;
  Group DropIndicatorColor;
  bool IsSystemAdaptive = false;
  Group ItemBackgroundColor;
  Group ItemBackgroundColorHover;
  Group ItemBackgroundColorSelected;
  Group ItemBorderColor;
  Group ItemBorderColorHover;
  Group ItemBorderColorSelected;
  Group ItemCloseButtonBackgroundColor;
  Group ItemCloseButtonBackgroundColorHover;
  Group ItemCloseButtonBackgroundColorSelected;
  Group ItemCloseButtonForegroundColor;
  Group ItemCloseButtonForegroundColorHover;
  Group ItemCloseButtonForegroundColorSelected;
  Group ItemForegroundColor;
  Group ItemForegroundColorHover;
  Group ItemForegroundColorSelected;
  Group OverflowBackgroundColor;
  Group OverflowBackgroundColorHover;
  Group OverflowBackgroundColorPressed;
  Group OverflowBorderColor;
  Group OverflowBorderColorHover;
  Group OverflowBorderColorPressed;
  int64_t OverflowBorderRadius = -1;
  int64_t OverflowBorderWidth = -1;
  Group OverflowForegroundColor;
  Group OverflowForegroundColorHover;
  Group OverflowForegroundColorPressed;
  bool TextBold = false;
  QString TextFont = QStringLiteral("System");
  bool TextItalic = false;
  int64_t TextSize = 0;
  bool TextUnderline = false;

 protected:
  KestovaTabBarStyle(const KestovaTabBarStyle&) = default;
  KestovaTabBarStyle& operator=(const KestovaTabBarStyle&) = default;
};
