#include "demos/shared/ccRibbonRadio.h"

#include "demos/shared/DemoContentDesign.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopRadioButton.h"
#include "framework/ui/MessageBox.h"

using fw::Color;
using fw::Locks;

namespace {
fw::DesktopRadioButton* newRadio(const QString& name, const QString& caption, int top, bool value) {
  auto* radio = fw::Place(new fw::DesktopRadioButton(caption), name, 6, top, 100, 20,
                          Locks::Left | Locks::Right | Locks::Bottom);
  radio->Value(value);
  radio->Transparent(true);
  return radio;
}
}  // namespace

ccRibbonRadio::ccRibbonRadio() {
  DemoContentDesign::Apply(*this, {kDesignWidth, kDesignHeight, Locks::None,
                                   /*transparent=*/true, /*composited=*/false});
  // "One" is selected before its handler is attached: construction shows
  // no message.
  radTest_ = newRadio(QStringLiteral("radTest"), QStringLiteral("One"), 31, true);
  AddControl(radTest_);
  radTest_->ValueChanged = [this] { radTestValueChanged(radTest_); };
  radTest1_ = newRadio(QStringLiteral("radTest1"), QStringLiteral("Two"), 53, false);
  radTest1_->TabIndex(1);
  AddControl(radTest1_);
  radTest2_ = newRadio(QStringLiteral("radTest2"), QStringLiteral("Three"), 76, false);
  radTest2_->TabIndex(2);
  AddControl(radTest2_);

  label1_ = DemoContentDesign::NewLabel(
      QStringLiteral("Label1"), QStringLiteral("DesktopContainer"), Color::RGB(255, 255, 255), 0, 2,
      112, 20, Locks::Left | Locks::Top);
  label1_->TabIndex(3);
  label1_->Transparent(true);
  AddControl(label1_);
}

ccRibbonRadio::~ccRibbonRadio() = default;

void ccRibbonRadio::radTestValueChanged(fw::DesktopRadioButton* sender) {
  // Cleared as well as selected: the message does not look at the value.
  fw::MessageBox(sender->Name());
}

void ccRibbonRadio::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  // Black at transparency 100: it covers at 155/255, twice where the band
  // and the frame meet.
  g.DrawingColor(Color::RGB(0, 0, 0, 100));
  g.FillRectangle(0, 0, g.Width(), label1_ ? label1_->Height() : 0);
  g.DrawRectangle(0, 0, g.Width(), g.Height());
}
