/*
 * Answers questions about the screens from a list built anew for each call, by the installed
 * source or else by Qt. Nothing is cached, so an index holds only as long as the list stays the
 * same. A DesktopDisplay keeps its own copy of one description and does not follow later changes.
 */
#include "framework/ui/DesktopDisplay.h"

#include "framework/core/Exceptions.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>

namespace fw {

namespace {

DesktopDisplay::Source& source() {
  static DesktopDisplay::Source s;
  return s;
}

std::vector<DesktopDisplay::Description> systemDisplays() {
  std::vector<DesktopDisplay::Description> out;
  if (!qGuiApp) return out;
  QList<QScreen*> screens = QGuiApplication::screens();
  // The primary screen is display 0, the others follow in the system's order.
  QScreen* primary = QGuiApplication::primaryScreen();
  // With screens A, B, C and B primary, the list becomes B, A, C.
  if (primary && screens.removeOne(primary)) screens.prepend(primary);
  for (QScreen* screen : screens) {
    out.push_back({Rect::FromQRectF(QRectF(screen->geometry())),
                   Rect::FromQRectF(QRectF(screen->availableGeometry())),
                   screen->devicePixelRatio(), screen->depth()});
  }
  return out;
}

std::vector<DesktopDisplay::Description> displays() {
  return source() ? source()() : systemDisplays();
}

}  // namespace

int DesktopDisplay::DisplayCount() { return int(displays().size()); }

Ref<DesktopDisplay> DesktopDisplay::DisplayAt(int index) {
  // One list serves both the range check and the read, so the two cannot disagree.
  const auto all = displays();
  if (index < 0 || index >= int(all.size()))
    throw OutOfBoundsException(QStringLiteral("No display at index %1").arg(index));
  return New<DesktopDisplay>(all[size_t(index)]);
}

int DesktopDisplay::MainColorDepth() {
  const auto all = displays();
  return all.empty() ? 32 : all.front().colorDepth;
}

DesktopDisplay::Source DesktopDisplay::SetDisplaySource(Source s) {
  Source previous = std::move(source());
  source() = std::move(s);
  return previous;
}

}  // namespace fw
