#pragma once
// KestovaProDiffViewer: compares a base text with a compared text line by
// line and shows added, deleted and moved lines, either as one listing with
// a gutter of line numbers and markers (Inline) or as two columns side by
// side (SideBySide). Unchanged lines farther than ChangeContextLines from a
// change fold into hunk headers that open and close.
//
// The comparison runs on a worker (fw::Thread) over a snapshot of the
// inputs taken when it starts; every change of what is compared restarts
// it, and only the last worker's result is installed. While it runs the
// control shows a loading panel with its progress.
//
// Input, gesture by gesture:
// - Press on a line selects it alone; Shift extends from the anchor;
//   Control toggles the line. Dragging extends from the anchor and scrolls
//   while the pointer is held within 20 points of the top or bottom edge.
// - Press on a hunk header opens or closes it. The lines after it move:
//   the selection and its anchor stay on their lines once the new result
//   is in.
// - Contextual click: a menu with "Copy" and "Select All".
// - Up and Down move the selection (Shift adds the line); Right opens and
//   Left closes a selected hunk header; Control+C copies, Control+A
//   selects everything.
// - Wheel scrolls both axes, 18 points a step down, 20 across.
// The scroll bars are overlays: shown on scrolling, hidden 1.5 s after (a
// thumb held still is scrolling yet: they hide 1.5 s after its release).
//
// Sections of the source: life, properties and the comparison pipeline
// (KestovaProDiffViewer.cpp); layout and paint (KestovaProDiffViewerPaint.cpp);
// input, selection and scrolling (KestovaProDiffViewerInput.cpp); printing
// (KestovaProDiffViewerPrint.cpp).

#include "controls/diffviewer/KestovaProDiffViewerRange.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopScrollbar.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace fw {
class Graphics;
class FolderItem;
class PagedGraphics;
class PrinterSetup;
class Thread;
class Timer;
}  // namespace fw

class KestovaProDiffViewer : public KestovaSuite::BaseCanvas {
 public:
  using ColorRef = fw::Ref<fw::ColorGroup>;
  using ChangeTypes = KestovaProDiffViewerRange::ChangeTypes;

  enum class Modes : int64_t { Inline = 0, SideBySide = 1 };

  // Fixed measures.
  static constexpr int kBarThickness = 14;
  static constexpr double kFontSize = 11;
  static constexpr double kHideSeconds = 1.5;
  static constexpr double kScrollSeconds = 0.25;

  KestovaProDiffViewer();
  ~KestovaProDiffViewer() override;

  // ---- Behaviour properties ----------------------------------------------------
  // Each of these three restarts the comparison on every call, the current
  // value included.
  const QString& TextBase() const { return baseText_; }
  void TextBase(const QString& v);
  const QString& TextCompare() const { return compareText_; }
  void TextCompare(const QString& v);
  // Unchanged lines kept around each change; negative: no folding.
  int64_t ChangeContextLines() const { return changeContextLines_; }
  void ChangeContextLines(int64_t v);
  // Restarts only on a change.
  Modes Mode() const { return mode_; }
  void Mode(Modes v);

  // ---- Colours (Nil: the built-in light or dark default) -------------------------
  // Each setter repaints on every call and compares nothing.
  const ColorRef& AccentAdditionColor() const { return accentAdditionColor_; }
  void AccentAdditionColor(ColorRef v) { setColor(accentAdditionColor_, std::move(v)); }
  const ColorRef& AccentDeletionColor() const { return accentDeletionColor_; }
  void AccentDeletionColor(ColorRef v) { setColor(accentDeletionColor_, std::move(v)); }
  const ColorRef& AccentMoveColor() const { return accentMoveColor_; }
  void AccentMoveColor(ColorRef v) { setColor(accentMoveColor_, std::move(v)); }
  const ColorRef& BackgroundAdditionColor() const { return backgroundAdditionColor_; }
  void BackgroundAdditionColor(ColorRef v) { setColor(backgroundAdditionColor_, std::move(v)); }
  const ColorRef& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(ColorRef v) { setColor(backgroundColor_, std::move(v)); }
  const ColorRef& BackgroundDeletionColor() const { return backgroundDeletionColor_; }
  void BackgroundDeletionColor(ColorRef v) { setColor(backgroundDeletionColor_, std::move(v)); }
  const ColorRef& BackgroundGutterColor() const { return backgroundGutterColor_; }
  void BackgroundGutterColor(ColorRef v) { setColor(backgroundGutterColor_, std::move(v)); }
  const ColorRef& BackgroundHunkColor() const { return backgroundHunkColor_; }
  void BackgroundHunkColor(ColorRef v) { setColor(backgroundHunkColor_, std::move(v)); }
  const ColorRef& BackgroundMoveColor() const { return backgroundMoveColor_; }
  void BackgroundMoveColor(ColorRef v) { setColor(backgroundMoveColor_, std::move(v)); }
  const ColorRef& BackgroundSelectionColor() const { return backgroundSelectionColor_; }
  void BackgroundSelectionColor(ColorRef v) { setColor(backgroundSelectionColor_, std::move(v)); }
  const ColorRef& BorderColor() const { return borderColor_; }
  void BorderColor(ColorRef v) { setColor(borderColor_, std::move(v)); }
  const ColorRef& TextAdditionColor() const { return textAdditionColor_; }
  void TextAdditionColor(ColorRef v) { setColor(textAdditionColor_, std::move(v)); }
  const ColorRef& TextColor() const { return textColor_; }
  void TextColor(ColorRef v) { setColor(textColor_, std::move(v)); }
  const ColorRef& TextDeletionColor() const { return textDeletionColor_; }
  void TextDeletionColor(ColorRef v) { setColor(textDeletionColor_, std::move(v)); }
  const ColorRef& TextLineNumberColor() const { return textLineNumberColor_; }
  void TextLineNumberColor(ColorRef v) { setColor(textLineNumberColor_, std::move(v)); }
  const ColorRef& TextMoveColor() const { return textMoveColor_; }
  void TextMoveColor(ColorRef v) { setColor(textMoveColor_, std::move(v)); }

  // ---- Methods -------------------------------------------------------------------
  // A subclass may replace these; the viewer's keys and its contextual menu
  // call them through the class, so the replacement serves those paths too.
  // Writes the selected lines to the clipboard, in display order, each with
  // its marker; nothing selected leaves the clipboard alone.
  virtual void Copy();
  // Prints the listing through the print dialog (Nil: default settings);
  // nothing without a result. IOException when the printer or the file
  // printed to does not take it (the old file is then as it was).
  virtual void Print(const fw::Ref<fw::PrinterSetup>& setup);
  // Writes the listing as a PDF file, whole; nothing for Nil or without a
  // result. IOException when it cannot be written.
  virtual void PrintToPDF(const fw::Ref<fw::FolderItem>& file);
  // Scrolls the display line at the position fully into view; animated
  // over 0.25 s when it moves three lines or more.
  virtual void ScrollTo(int64_t position, bool animated);
  virtual void SelectAll();
  // Positions outside the display are ignored; the caller repaints.
  virtual void SelectLine(int64_t position, bool extend);

  // ---- State, for tests and the demonstration --------------------------------------
  const std::vector<DiffRangeRef>& diffs() const { return diffs_; }
  const std::vector<DiffRowRef>& sideBySideRows() const { return sideBySideRows_; }
  double loadingProgress() const { return loadingProgress_; }
  // A comparison runs (or its result is on its way), or an empty display
  // shows a progress between 0 and 1: the loading panel shows.
  bool isLoading() const;
  // The current worker (Nil before opening).
  const fw::Ref<fw::Thread>& loadingThread() const { return loadingThread_; }
  std::vector<int64_t> selectedPositions() const { return {selectedIndexes_.begin(), selectedIndexes_.end()}; }
  int64_t selectionAnchor() const { return selectionAnchorIndex_; }
  fw::DesktopScrollbar* scrollbarX() const { return scrollbarX_.data(); }
  fw::DesktopScrollbar* scrollbarY() const { return scrollbarY_.data(); }
  // Height of one display line, in points.
  double lineHeight() const { return layout().lineHeight; }
  // The display position under y (control coordinates); -1 over none.
  int64_t LineIndexAtY(double y) const;
  // The range drawn at the point in Inline mode, with its position; Nil
  // and -1 over none. Read from the layout, like every hit test: ranges
  // keep no rectangle of their own.
  DiffRangeRef diffRangeFromPoint(double x, double y, int64_t& position) const;
  // Opens or closes the hunk whose header is at the display position.
  void ToggleHunkAt(int64_t position);
  // Draws the paged listing into g.
  void drawSimple(fw::PagedGraphics& g) const;
  // Where each range of the listing goes: its page (from 0), its top and
  // its height, for g's page size.
  struct PrintRow {
    size_t index;
    int page;
    double y, height;
  };
  std::vector<PrintRow> printPlan(fw::Graphics& g) const;
  // The listing's marker: "+", "-", "m" for either side of a move, "" else.
  static QString PrintMarker(const KestovaProDiffViewerRange& r);
  // The gutter's line number of a range (0: none) and its marker ("+",
  // "-", "←" where a moved line left, "→" where it arrived; "" for
  // unchanged lines and headers).
  static int64_t GutterNumber(const KestovaProDiffViewerRange& r);
  static QString Marker(const KestovaProDiffViewerRange& r);
  // The face of the screen listing: "Monaco" where the system has it, else
  // the system's monospaced face.
  static QString FontName();

 protected:
  struct Layout {
    double lineHeight = 0;  // L
    double ascent = 0;      // A
    double numberWidth = 42;  // N
    double gutter = 68;       // G
    double widest = 0;        // the widest content of the current mode, margins included
    int64_t count = 0;        // display lines of the current mode
    double contentHeight() const { return double(count) * lineHeight; }
  };
  const Layout& layout() const;
  // What a result costs to measure, kept until the next result, mode or
  // scale: the line metrics, the widths and the two ends of each move.
  struct Measures {
    uint64_t stamp = ~uint64_t(0);
    Modes mode = Modes::Inline;
    double scale = 0;
    double lineHeight = 0, ascent = 0, numberWidth = 42, widest = 0;
    std::vector<std::pair<int64_t, int64_t>> movePairs;  // lower position first
  };
  const Measures& measures() const;

  // Framework hooks.
  void onOpening() override;
  void onClosing() override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onKeyDown(const QString& key) override;
  // Control with "c" or "a" is the viewer's, not the Edit menu's.
  bool takesControlKey(const QString& key) const override;
  bool onMouseDown(double x, double y) override;
  void onMouseDrag(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onPressLost() override;
  // The drag selection and its scrolling at the edges stop.
  void endDragSelection();
  bool onMouseWheel(double x, double y, int deltaX, int deltaY) override;

  // Steps of the timers, for tests on the fake clock.
  void autoScrollTimerAction();
  void autoHideTimerAction();
  void animateScrollStep();
  void installMessages(const std::vector<fw::Ref<fw::Dictionary>>& messages);

 private:
  // ---- Pipeline ----
  void updateTexts();
  void setColor(ColorRef& field, ColorRef v);
  // ---- Layout and paint ----
  Layout computeLayout() const;
  void paintLoading(fw::Graphics& g) const;
  void paintSideBySide(fw::Graphics& g, const Layout& L) const;
  void paintInline(fw::Graphics& g, const Layout& L) const;
  void paintConnectors(fw::Graphics& g, const Layout& L) const;
  void syncScrollbars();
  void hideScrollbars();
  // ---- Selection, input, scrolling ----
  bool isLineSelected(int64_t position) const { return selectedIndexes_.count(position) != 0; }
  int64_t lastPosition() const { return int64_t(diffs_.size()) - 1; }
  void selectRange(int64_t from, int64_t to);
  bool isHunkExpanded(int64_t hunk) const;
  // The hunk index of the header at a display position, in either mode.
  std::optional<int64_t> hunkAt(int64_t position) const;
  // A display line of the installed result by what it shows (its place on
  // each side, or its hunk), so that it is found again in the next result.
  using LineKey = std::tuple<int64_t, int64_t, int64_t, int64_t>;
  std::optional<LineKey> lineKey(int64_t position) const;
  void showContextMenu();
  void registerScrollActivity();
  void layoutScrollBars();
  void onScroll();
  double now() const;
  void setScrollY(double value);

  // Inputs.
  QString baseText_ = QStringLiteral("\"\"");
  QString compareText_;
  int64_t changeContextLines_ = 1;
  Modes mode_ = Modes::Inline;
  // Hunk indexes whose flag is set, and the flags themselves (key: the
  // index as decimal text). Entries are never removed.
  fw::Ref<fw::Dictionary> expandedHunks_;

  // The result.
  std::vector<DiffRangeRef> diffs_;
  std::vector<DiffRowRef> sideBySideRows_;
  bool hasResult_ = false;       // a result was installed: an empty one stays shown
  bool comparing_ = false;       // a comparison started and not yet installed
  uint64_t resultStamp_ = 0;     // one per installed result
  double loadingProgress_ = 0;
  double savedScrollY_ = 0;
  fw::Ref<fw::Thread> loadingThread_;

  // Selection and pointer.
  std::set<int64_t> selectedIndexes_;
  int64_t selectionAnchorIndex_ = -1;
  // A hunk opened or closed since the result shown was installed: the next
  // result moves the lines, and the selection follows them.
  bool hunkToggled_ = false;
  Modes installedMode_ = Modes::Inline;  // the mode the installed result was laid out in
  bool isDraggingSelection_ = false;
  double lastMouseY_ = 0;

  // Scrolling.
  QPointer<fw::DesktopScrollbar> scrollbarX_;
  QPointer<fw::DesktopScrollbar> scrollbarY_;
  fw::Ref<fw::Timer> autoHideTimer_;
  fw::Ref<fw::Timer> autoScrollTimer_;
  fw::Ref<fw::Timer> smoothScrollTimer_;
  double lastScrollActivity_ = 0;
  double scrollAnimationStartTime_ = 0;
  double startScrollY_ = 0;
  double targetScrollY_ = 0;

  // Colours.
  ColorRef accentAdditionColor_, accentDeletionColor_, accentMoveColor_;
  ColorRef backgroundAdditionColor_, backgroundColor_, backgroundDeletionColor_, backgroundGutterColor_;
  ColorRef backgroundHunkColor_, backgroundMoveColor_, backgroundSelectionColor_, borderColor_;
  ColorRef textAdditionColor_, textColor_, textDeletionColor_, textLineNumberColor_, textMoveColor_;

  mutable KestovaSuite::LayoutCache<Layout> layout_;
  mutable Measures measures_;
};
