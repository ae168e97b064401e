#include "demos/icons/IconBrowser.h"

#include "framework/core/Variant.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/values/Text.h"

#include <algorithm>

namespace IconBrowser {

bool Matches(const QString& name, const QString& search) {
  return !search.isEmpty() && fw::Contains(name, search, Qt::CaseInsensitive);
}

int RowIconSide(const fw::DesktopListBox& list) { return std::max(list.DefaultRowHeight(), 16); }

fw::Ref<fw::Picture> CellPicture(const fw::DesktopListBox& list, int64_t row, int column) {
  const fw::Variant tag = list.CellTagAt(row, column);
  if (tag.Type() != fw::Variant::Types::Object) return nullptr;
  return tag.As<fw::Picture>();
}

void DrawScaled(fw::Graphics& g, const fw::Ref<fw::Picture>& picture, double x, double y,
                double side) {
  if (!picture) return;
  g.DrawPicture(picture, x, y, side, side, 0, 0, picture->Width(), picture->Height());
}

}  // namespace IconBrowser
