#pragma once
// The content of each cell of the responsive-layout demonstration: one
// centred caption filling the container at any size the layout gives it,
// over the cell's own background colour when it has one.

#include "framework/core/Ref.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopLabel.h"

#include <QPointer>
#include <QString>

namespace fw {
class ColorGroup;
}  // namespace fw

class containerResponsiveCell : public fw::DesktopContainer {
 public:
  static constexpr int kDesignWidth = 300;
  static constexpr int kDesignHeight = 68;

  // The caption and the text colour go to the label as given; a background
  // colour turns the container's own background on, Nil leaves it off.
  containerResponsiveCell(const QString& caption, fw::Ref<fw::ColorGroup> textColor,
                          fw::Ref<fw::ColorGroup> backgroundColor);
  ~containerResponsiveCell() override;

  // Read and written through the label.
  QString Text() const;
  void Text(const QString& text);
  fw::Ref<fw::ColorGroup> TextColor() const;
  void TextColor(fw::Ref<fw::ColorGroup> color);

  fw::DesktopLabel* labelInner() const { return labelInner_; }

 private:
  QPointer<fw::DesktopLabel> labelInner_;
};
