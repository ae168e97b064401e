#pragma once
// The demonstration window of the slideshow. It opens on a loading page
// (status line and progress bar) while its worker thread `loader` fetches
// three pictures of the slideshow's size from the random-picture service
// (KESTOVA_PICTURE_SERVICE_ADDRESS, app/shell/AppSettings.h), drawing a flat
// random colour for any it cannot get; then it shows its show page and starts
// the slideshow. The show page has a transition menu, Previous and Next; a
// press on the left half of the slideshow goes back, on the right half on.
//
// The loader runs on its own thread and touches no control: it posts
// messages ("Loading", "Item", "Complete") that loaderUserInterfaceUpdate
// turns into the status line, the bar and the slides on the main thread.
// Requests are bounded: the connection's finite default time-out, at most
// kMaxBodyBytes of body, certificates checked, no redirect down from https,
// and the picture decoded within kMaxPixels. Closing the window ends the
// request in flight, stops the thread and waits for it, so nothing it does
// later reaches the closed window.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/graphics/Picture.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace fw {
class DesktopButton;
class DesktopLabel;
class DesktopMenuItem;
class DesktopPagePanel;
class DesktopPopupMenu;
class DesktopProgressBar;
class Dictionary;
class Picture;
class Thread;
}  // namespace fw

class KestovaSlideshow;

class windowSlideshow : public windowProductDemo {
 public:
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 262;
  // Bounds on a downloaded picture.
  static constexpr int64_t kMaxBodyBytes = int64_t(10) << 20;
  static constexpr int64_t kMaxPixels = fw::Picture::kHandedMaxPixels;
  // The caption of slides 1 and 3: one line of filler text.
  static const QString kPlaceholder;

  // What the loader's run shares with the window: the request in flight.
  struct Fetch;

  explicit windowSlideshow(const fw::Ref<fw::DatabaseRow>& product);
  ~windowSlideshow() override;

  // The size of the pictures asked for: the stage's size when the window
  // opened; none before.
  const std::optional<fw::Size>& imageSize() const { return imageSize_; }

  fw::DesktopPagePanel* pages() const { return pages_; }
  fw::DesktopLabel* status() const { return status_; }
  fw::DesktopProgressBar* progress() const { return progress_; }
  KestovaSlideshow* stage() const { return stage_; }
  fw::DesktopLabel* labelTransition() const { return labelTransition_; }
  fw::DesktopPopupMenu* valueTransition() const { return valueTransition_; }
  fw::DesktopButton* buttonPrevious() const { return buttonPrevious_; }
  fw::DesktopButton* buttonNext() const { return buttonNext_; }
  fw::Thread* loader() const { return loader_.get(); }

  // A flat picture of width x height in one random colour (each channel 100
  // to 200, opaque); Nil for a side of 0 or less. Safe on any thread.
  static fw::Ref<fw::Picture> randomImage(int64_t width, int64_t height);

 protected:
  void onDemoOpening() override;
  bool onCancelClosing(bool appQuitting) override;

 private:
  void stagePressed(fw::Point position);
  void valueTransitionSelectionChanged();
  void buttonPreviousPressed();
  void buttonNextPressed();
  void loaderUserInterfaceUpdate(const std::vector<fw::Ref<fw::Dictionary>>& messages);
  // Ends the request in flight, stops the loader and waits for it.
  void stopLoader();

  std::optional<fw::Size> imageSize_;
  std::shared_ptr<Fetch> fetch_;
  fw::Ref<fw::Thread> loader_;
  QPointer<fw::DesktopPagePanel> pages_;
  QPointer<fw::DesktopLabel> status_;
  QPointer<fw::DesktopProgressBar> progress_;
  QPointer<KestovaSlideshow> stage_;
  QPointer<fw::DesktopLabel> labelTransition_;
  QPointer<fw::DesktopPopupMenu> valueTransition_;
  QPointer<fw::DesktopButton> buttonPrevious_;
  QPointer<fw::DesktopButton> buttonNext_;
};
