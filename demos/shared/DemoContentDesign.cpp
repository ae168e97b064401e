/*
 * Applies a shared set of properties to content containers and builds labels and text fields with
 * common defaults. Both public label functions pass through one template, so a default changed
 * there reaches labels of either colour type. Labels and fields are created with new and returned
 * without a parent, which the caller has to give them. The number reader stands apart and keeps no
 * state.
 */
#include "demos/shared/DemoContentDesign.h"

#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/values/Text.h"

namespace DemoContentDesign {

void Apply(fw::DesktopContainer& container, const ContainerSettings& settings) {
  container.BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  container.HasBackgroundColor(false);
  container.Width(settings.width);
  container.Height(settings.height);
  // Each side is tested as one bit of the mask: Left | Top locks the left and top edges and
  // unlocks the other two.
  container.LockLeft(settings.locks & fw::Locks::Left);
  container.LockTop(settings.locks & fw::Locks::Top);
  container.LockRight(settings.locks & fw::Locks::Right);
  container.LockBottom(settings.locks & fw::Locks::Bottom);
  container.Transparent(settings.transparent);
  container.Composited(settings.composited);
  container.AllowFocus(false);
  container.AllowFocusRing(false);
  container.AllowTabs(true);
}

namespace {
// The colour keeps its own type down to the TextColor call, so a single colour and a colour group
// share one body.
template <typename ColorValue>
fw::DesktopLabel* newLabel(const QString& name, const QString& text, const ColorValue& color,
                           int left, int top, int width, int height, fw::Locks locks) {
  auto* label = new fw::DesktopLabel;
  label->TextColor(color);
  fw::Place(label, name, left, top, width, height, locks);
  label->Text(text);
  label->FontName(QStringLiteral("System"));
  label->FontSize(0);
  label->Multiline(false);
  label->Selectable(false);
  return label;
}
}  // namespace

fw::DesktopLabel* NewLabel(const QString& name, const QString& text, fw::Color color, int left,
                           int top, int width, int height, fw::Locks locks) {
  return newLabel(name, text, color, left, top, width, height, locks);
}

fw::DesktopLabel* NewLabel(const QString& name, const QString& text,
                           const fw::Ref<fw::ColorGroup>& color, int left, int top, int width,
                           int height, fw::Locks locks) {
  return newLabel(name, text, color, left, top, width, height, locks);
}

fw::DesktopTextField* NewField(const QString& name, const QString& text, int left, int top, int width, int height,
                               fw::Locks locks) {
  auto* field = new fw::DesktopTextField;
  field->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  field->TextColor(fw::New<fw::ColorGroup>(fw::Color::RGB(0, 0, 0)));
  fw::Place(field, name, left, top, width, height, locks);
  field->Text(text);
  return field;
}

// Truncation does not round: "12.9" gives 12 and "-3.7" gives -3.
int64_t WholeNumber(const QString& text) { return fw::TruncToInt64(fw::Val(text)); }

}  // namespace DemoContentDesign
