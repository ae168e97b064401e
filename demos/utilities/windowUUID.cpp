/*
 * Shows batches of generated UUID texts in a read-only area. The constructor lays out the area and
 * the button, and each press builds one batch, appends it and scrolls to the end.
 */
#include "demos/utilities/windowUUID.h"

#include "demos/shared/DemoWindowDesign.h"
#include "demos/utilities/UtilityDemos.h"
#include "foundation/base/KestovaUUID.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/Place.h"
#include "framework/values/Text.h"

#include <QStringList>

using fw::Color;
using fw::Locks;

windowUUID::windowUUID(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  ApplyWindowDesign(*this, {.width = kDesignWidth, .height = kDesignHeight});
  DefaultLocation(fw::DesktopWindow::Locations::MainScreen);

  textArea1_ = fw::Place(new fw::DesktopTextArea, QStringLiteral("TextArea1"), 20, 20, 395, 212, Locks::All);
  textArea1_->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  textArea1_->TextColor(Color::RGB(0, 0, 0));
  textArea1_->ReadOnly(true);
  textArea1_->AllowStyledText(true);
  textArea1_->AllowSpellChecking(true);
  AddControl(textArea1_);

  buttonGenerate_ = fw::Place(new fw::DesktopButton(QStringLiteral("Next 10")), QStringLiteral("buttonGenerate"), 165,
                              244, 105, 20, Locks::Left | Locks::Right | Locks::Bottom);
  // The default button, and first in the tab order below, since the text area takes no typing.
  buttonGenerate_->Default(true);
  AddControl(buttonGenerate_);
  buttonGenerate_->Pressed = [this] { buttonGeneratePressed(); };

  ApplyTabOrder(*this, {"buttonGenerate", "TextArea1"});
}

windowUUID::~windowUUID() = default;

void windowUUID::buttonGeneratePressed() {
  // The whole batch first: a failing Get adds nothing.
  QStringList batch;
  for (int i = 0; i < kBatch; ++i) batch << KestovaUUID::Get();
  // The closing newline makes the next batch start on a line of its own.
  textArea1_->AddText(batch.join(QLatin1Char('\n')) + QLatin1Char('\n'));
  // Measured after the append, so the position is the new end of the text; its line number then
  // becomes the scroll position.
  const int length = fw::Length(textArea1_->Text());
  textArea1_->VerticalScrollPosition(textArea1_->LineNumber(length));
}
