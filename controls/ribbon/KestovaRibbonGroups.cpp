// The ribbon's content area: a tab's groups side by side, each group's
// items left to right, a column's items top to bottom. The renderers lay
// out while they draw; what they lay out is written into the items'
// bounds, the groups' and columns' hiddenItems, rectChildren and
// unplaced, which the pointer and the placing of hosted controls read
// after the paint. The renderers never touch a hosted control: moving,
// showing or hiding one may run the program's handlers (a focused field's
// FocusLost), which have no place inside a paint.
//
//   Columns        stacking, hiding what has no room, the tick
//   Groups         caption, divider, items in a row, the overflow mark
//   Tab content    the groups' widths and places

#include "controls/ribbon/KestovaRibbon.h"

#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/values/Text.h"

#include <algorithm>
#include <cmath>

namespace {

// The least width in points of a control or container item.
int64_t hostedMinWidth(const KestovaRibbonItem& item) {
  if (auto* control = dynamic_cast<const KestovaRibbonControl*>(&item)) return control->MinWidth();
  if (auto* container = dynamic_cast<const KestovaRibbonContainer*>(&item)) return container->MinWidth();
  return 0;
}

}  // namespace

// ---- Columns ------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaRibbon::drawItemColumn(const fw::Ref<KestovaRibbonColumn>& column, int64_t available,
                                                    int64_t height, int64_t left, int64_t top) {
  if (!column) return nullptr;
  column->hiddenItems.clear();
  const double sf = ScaleFactor();
  const double p = double(px(4, sf));

  // Content width in points: the widest natural button or hosted minimum.
  // A Width other than −1 measures nothing; the limits alone decide.
  double w = 0;
  if (column->Width() == -1) {
    for (int64_t k = 0; k < column->Count(); ++k) {
      const ItemRef item = column->Child(k);
      if (!item) continue;
      if (const auto button = fw::As<KestovaRibbonButton>(item)) {
        if (const fw::Ref<fw::Picture> natural = drawItemButton(button.get(), -1))
          w = std::max(w, natural->Width() / sf);
      } else if (hostedChild(item.get())) {
        w = std::max(w, double(hostedMinWidth(*item)));
      }
    }
  }
  if (column->MinWidth() > -1 && double(column->MinWidth()) > w) w = double(column->MinWidth());
  if (column->MaxWidth() > -1 && w > double(column->MaxWidth())) w = double(column->MaxWidth());
  w = std::min(w, double(available));

  const bool collapsed = available < column->MinWidth();
  const fw::Ref<fw::Picture> picture =
      w > 0 ? newPicture(double(collapsed ? px(24, sf) : px(w, sf)), double(height)) : nullptr;
  if (!picture) {
    // No room (or no height): the hosted controls go out of view at their
    // own size (moved and hidden after the paint). The column stacks them
    // by their heights, so a size given here would stay with them when
    // they have room again.
    for (int64_t k = 0; k < column->Count(); ++k) {
      const ItemRef item = column->Child(k);
      fw::DesktopUIControl* control = item ? hostedChild(item.get()) : nullptr;
      if (!control) continue;
      item->bounds = fw::Rect(0, kOutOfView, control->Width(), control->Height());
      rectChildren_.push_back(item);
    }
    return nullptr;
  }

  fw::Graphics& g = picture->Graphics();
  const double W = picture->Width(), H = picture->Height();
  const int64_t request = px(w, sf);
  double y = p;
  bool hidden = false;
  int64_t counted = 0;
  for (int64_t k = 0; k < column->Count(); ++k) {
    const ItemRef item = column->Child(k);
    if (!item) continue;
    if (const auto button = fw::As<KestovaRibbonButton>(item)) {
      // Too wide at the column's width (or a collapsed column): compact.
      const fw::Ref<fw::Picture> probe = drawItemButton(button.get(), request);
      const bool compact = probe && (collapsed || double(probe->Width()) > w * sf);
      const fw::Ref<fw::Picture> drawn = drawItemButton(button.get(), compact ? 0 : request);
      if (!drawn) continue;
      if (hidden || y + drawn->Height() >= H) {
        column->hiddenItems.push_back(item);
        hidden = true;
        item->bounds = fw::Rect();
        continue;
      }
      g.DrawPicture(drawn, 0, y);
      item->bounds = fw::Rect(0, y / sf, drawn->Width() / sf, drawn->Height() / sf);
      y += drawn->Height();
      ++counted;
    } else if (const auto separator = fw::As<KestovaRibbonSeparator>(item)) {
      if (hidden) continue;
      const fw::Ref<fw::Picture> line = drawItemSeparator(separator.get(), fw::TruncToInt64(W), 1);
      if (!line) continue;
      y += p;
      g.DrawPicture(line, 0, y);
      item->bounds = fw::Rect(0, y / sf, W / sf, 1);
      y += p;
    } else if (fw::DesktopUIControl* control = hostedChild(item.get())) {
      const double minWidth = double(hostedMinWidth(*item));
      const double controlHeight = control->Height();
      if (w >= minWidth) {
        item->bounds = fw::Rect(double(left) + 2 * sf, double(top) + y / sf, std::max(W / sf, minWidth) - 4 * sf,
                                controlHeight);
        rectChildren_.push_back(item);
        y = double(fw::TruncToInt64(y + controlHeight * sf));
        ++counted;
      } else {
        item->bounds = fw::Rect(0, kOutOfView, W / sf, controlHeight);
        rectChildren_.push_back(item);
        hidden = true;
      }
    }
  }
  if (!column->hiddenItems.empty()) {
    const int64_t t = px(4, sf);
    drawMark(g, iconDropdownTick_, getTickColor(column.get()), t, W - double(t) - 2, H - double(t) - 2);
  }
  return counted ? picture : nullptr;
}

// ---- Groups -------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaRibbon::drawItemGroup(const fw::Ref<KestovaRibbonGroup>& group, int64_t width,
                                                   int64_t left, int64_t top) {
  if (!group) return nullptr;
  group->hiddenItems.clear();
  const double sf = ScaleFactor();
  const double p = double(px(4, sf));
  const double areaHeight = layout().tabArea.Height;
  if (width <= 0 || !(areaHeight > 0)) return nullptr;
  const fw::Ref<fw::Picture> picture = newPicture(double(width), areaHeight);
  if (!picture) return nullptr;
  fw::Graphics& g = picture->Graphics();
  const double W = picture->Width(), H = picture->Height();

  g.DrawingColor(getGroupBackgroundColor(*group));
  g.FillRectangle(0, 0, W, H);

  // The caption centred along the bottom, on one line, cut by the edges
  // when wider than the group.
  const QString& caption = group->Caption();
  applyTextProperties(group.get(), g);
  const double cw = double(fw::TruncToInt64(std::ceil(g.TextWidth(caption))));
  const double ch = double(fw::TruncToInt64(g.TextHeight(caption, cw)));
  const double cx = double(fw::TruncToInt64(W / 2 - cw / 2));
  double ct = double(fw::TruncToInt64(H - ch - 4 * sf));
  g.DrawingColor(getGroupTextColor(*group));
  g.DrawText(caption, cx, ct + g.FontAscent(), cw);

  if (const TabRef tab = shownTab(); tab && group->SeparatorVertical()) {
    g.DrawingColor(getTabBorderColor(*tab));
    g.DrawLine(W - 1, 1, W - 1, H - 2);
  }

  // The band the items are centred in: above the caption, or all of it.
  double b = ct - 2 * p;
  if (caption.isEmpty()) b = ct = H;

  double x = p;
  bool overflow = false;
  const auto hide = [&](const ItemRef& item) {
    group->hiddenItems.push_back(item);
    overflow = true;
    item->bounds = fw::Rect();
  };
  for (int64_t k = 0; k < group->Count(); ++k) {
    const ItemRef item = group->Child(k);
    if (!item) continue;
    bool inWindow = false;
    if (const auto separator = fw::As<KestovaRibbonSeparator>(item)) {
      if (overflow) continue;
      if (const fw::Ref<fw::Picture> line = drawItemSeparator(separator.get(), 1, fw::TruncToInt64(b - 2))) {
        g.DrawPicture(line, x, 1);
        item->bounds = fw::Rect(x / sf, 0, 1, b / sf);
      }
    } else if (const auto button = fw::As<KestovaRibbonButton>(item)) {
      // Natural size, with p kept free at the right edge.
      const fw::Ref<fw::Picture> drawn = drawItemButton(button.get(), -1);
      if (overflow || (drawn && drawn->Width() + x + p > W)) {
        hide(item);
        continue;
      }
      item->bounds = fw::Rect();
      if (drawn) {
        const double y = b / 2 - drawn->Height() / 2.0;
        g.DrawPicture(drawn, x, y);
        item->bounds = fw::Rect(x / sf, y / sf, drawn->Width() / sf, drawn->Height() / sf);
      }
    } else if (const auto column = fw::As<KestovaRibbonColumn>(item)) {
      const fw::Ref<fw::Picture> drawn =
          drawItemColumn(column, fw::TruncToInt64((W - x) / sf), fw::TruncToInt64(ct - p),
                          fw::TruncToInt64(double(left) + x / sf), top);
      if (overflow || !drawn || drawn->Width() + x > W) {
        hide(item);
        // What the column placed would stand where it is not drawn: out of
        // view instead (the column listed each of them).
        for (int64_t n = 0; n < column->Count(); ++n) {
          const ItemRef inner = column->Child(n);
          fw::DesktopUIControl* control = inner ? hostedChild(inner.get()) : nullptr;
          if (!control || !inner->bounds) continue;
          inner->bounds = fw::Rect(0, kOutOfView, inner->bounds->Width, inner->bounds->Height);
        }
        continue;
      }
      g.DrawPicture(drawn, x, 0);
      item->bounds = fw::Rect(x / sf, 0, drawn->Width() / sf, drawn->Height() / sf);
    } else if (fw::DesktopUIControl* control = hostedChild(item.get())) {
      inWindow = true;
      double w = 0;
      if (const auto hosted = fw::As<KestovaRibbonControl>(item)) {
        const QString& text = hosted->Width();
        if (fw::IsNumeric(fw::Variant(text)))
          w = double(fw::TruncToInt64(fw::Val(text) * sf));
        else if (text.compare(QLatin1String("flex"), Qt::CaseInsensitive) == 0)
          w = W;
      } else if (const auto container = fw::As<KestovaRibbonContainer>(item)) {
        w = double(px(double(container->Width()), sf));
      }
      // Ends at least p before the right edge (a flex item exactly there).
      w = std::min(w, W - x - 2 * p);
      if (!overflow && w >= double(hostedMinWidth(*item)) * sf) {
        const double hc = double(fw::TruncToInt64(std::min(control->Height() * 1.0, (H - 2 * p) / sf)));
        const double t = double(fw::TruncToInt64(b / sf / 2 - hc / 2));
        item->bounds = fw::Rect(x / sf, t, w / sf + p / sf, hc);
        rectChildren_.push_back(item);
      } else {
        // Not placed, and hidden after the paint.
        item->bounds = fw::Rect();
        unplaced_.push_back(item);
        overflow = true;
      }
    } else {
      continue;
    }
    if (item->bounds) x = double(fw::TruncToInt64(x + item->bounds->Width * sf + p));
    // Hosted controls are placed in the window, not in the picture.
    if (inWindow) item->bounds = item->bounds->Offset(double(left), double(top));
  }

  if (!group->hiddenItems.empty() && hasHiddenItems(group)) {
    // A caret beside the caption; without one a tick in the corner.
    const bool captioned = !caption.isEmpty();
    const int64_t m = captioned ? px(7, sf) : px(4, sf);
    const double mx = captioned ? cx + cw + p : double(fw::TruncToInt64(W - double(m) - 2 * sf));
    const double my = double(fw::TruncToInt64(std::min(ct + double(m) / 2, H - double(m) - 2 * sf)));
    drawMark(g, captioned ? iconDropdownCaret_ : iconDropdownTick_, getTickColor(group.get()), m, mx, my);
  }
  return picture;
}

// ---- Tab content --------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaRibbon::drawTabContent(const TabRef& tab) {
  if (!tab) return nullptr;
  const fw::Rect& area = layout().tabArea;
  const fw::Ref<fw::Picture> picture = newPicture(area.Width, area.Height);
  if (!picture) return nullptr;
  fw::Graphics& g = picture->Graphics();
  const double sf = ScaleFactor();
  const auto isFlex = [](const KestovaRibbonGroup& group) {
    return group.Width().compare(QLatin1String("flex"), Qt::CaseInsensitive) == 0;
  };

  // What the fixed groups leave is shared by the flex groups; it may be
  // negative (real numbers: widths may be huge).
  double remaining = picture->Width();
  int64_t flexCount = 0;
  for (int64_t k = 0; k < tab->Count(); ++k) {
    const fw::Ref<KestovaRibbonGroup> group = tab->Child(k);
    if (!group) continue;
    if (isFlex(*group))
      ++flexCount;
    else
      remaining -= double(getGroupWidth(group));
  }

  // Edge to edge; groups past the right edge are cut there but keep their
  // frames.
  double x = 0;
  for (int64_t k = 0; k < tab->Count(); ++k) {
    const fw::Ref<KestovaRibbonGroup> group = tab->Child(k);
    if (!group) continue;
    double w = double(getGroupWidth(group));
    if (isFlex(*group))
      w = double(fw::TruncToInt64(std::max(remaining / double(flexCount), double(group->MinWidth()) * sf)));
    if (group->MaxWidth() >= 0) w = std::min(w, double(fw::TruncToInt64(double(group->MaxWidth()) * sf)));
    const fw::Ref<fw::Picture> drawn = drawItemGroup(group, fw::TruncToInt64(w), fw::TruncToInt64(Left() + x / sf),
                                                      fw::TruncToInt64(area.Top / sf + Top()));
    if (!drawn) continue;
    g.DrawPicture(drawn, x, 0);
    group->bounds = fw::Rect(x / sf, 0, drawn->Width() / sf, (area.Top + area.Height) / sf);
    x += drawn->Width();
  }
  return picture;
}
