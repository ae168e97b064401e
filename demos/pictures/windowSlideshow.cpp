/*
 * Gathers three pictures on a worker thread and plays them as a slideshow once the last is in. The
 * constructor builds both pages and the idle thread; opening fixes the picture size and starts the
 * run. The run and the window meet in two places: the dictionaries the run posts, read on the main
 * thread, and the locked holder of the current request, through which closing cancels it. Stopping
 * follows a fixed order: flag the thread, cancel the request, release the lock, then join.
 */
#include "demos/pictures/windowSlideshow.h"

#include "app/shell/AppSettings.h"
#include "controls/slideshow/KestovaSlideshow.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Thread.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageDecode.h"
#include "framework/graphics/Picture.h"
#include "framework/io/URLConnection.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopProgressBar.h"
#include "framework/ui/Place.h"
#include "framework/values/Random.h"

#include <mutex>

using fw::Color;
using fw::Locks;

const QString windowSlideshow::kPlaceholder = QStringLiteral(
    "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Sed vitae arcu in magna tempor ultrices mattis. "
    "Curabitur non justo at felis commodo varius. Vivamus sed lectus quis nisl posuere dictum. Aenean ut orci vel "
    "massa suscipit aliquet. Morbi vel nunc eget risus placerat viverra. Integer at quam non sapien tincidunt "
    "blandit nec mi. Nulla consequat dolor non ullamcorper suscipit.");

// What the loader's run and the window share: the request in flight, so that
// closing can end it instead of waiting for its answer.
struct windowSlideshow::Fetch {
  // Guards current, which the worker sets and clears while the main thread may be cancelling
  // through it.
  std::mutex lock;
  fw::Ref<fw::URLConnection> current;  // set and cleared by the run
};

namespace {

const QString kState = QStringLiteral("state");
constexpr int kTotal = 3;
constexpr double kPauseMilliseconds = 10;

fw::Ref<fw::ColorGroup> group(Color c) { return fw::New<fw::ColorGroup>(c); }

// Each post gets a new dictionary, so the worker does not write to one that the main thread may
// already be reading. The keys here must match those that loaderUserInterfaceUpdate looks up.
fw::Ref<fw::Dictionary> message(std::initializer_list<std::pair<const char*, fw::Variant>> entries) {
  auto m = fw::New<fw::Dictionary>();
  for (const auto& [key, value] : entries) m->Value(QString::fromLatin1(key), value);
  return m;
}

// One picture from the service; Nil for an answer other than 200 or a body
// that holds no picture within the bounds. Raises for a request that got no
// answer (refused, cut, cancelled, too long, timed out).
fw::Ref<fw::Picture> download(fw::Thread& thread, windowSlideshow::Fetch& fetch, const QString& address) {
  auto connection = fw::New<fw::URLConnection>();
  connection->MaximumBodyBytes(windowSlideshow::kMaxBodyBytes);
  {
    std::lock_guard guard(fetch.lock);
    // Tested under the same lock that stopLoader takes after it has flagged the stop. So either
    // the stop is seen here and no request is made, or the connection is already in current for
    // stopLoader to cancel. Tested outside the lock, a request could slip in between and the join
    // would wait for it.
    if (thread.StopRequested()) return nullptr;
    fetch.current = connection;
  }
  // A destructor does the clearing, so current is emptied when SendSyncData raises as well as on a
  // normal return. It takes the lock itself, so the guard above must already have ended its scope.
  struct Clear {
    windowSlideshow::Fetch& fetch;
    ~Clear() {
      std::lock_guard guard(fetch.lock);
      fetch.current = nullptr;
    }
  } clear{fetch};
  // Time-out 0: the connection's finite default, never an endless wait.
  const QByteArray body = connection->SendSyncData(QStringLiteral("GET"), address, 0);
  // Nil and a raise mean different things to loaderRun: Nil has this one picture drawn and lets
  // the next be asked for, while a raise ends the downloads.
  if (connection->HTTPStatusCode() != 200) return nullptr;
  return fw::Picture::FromQImage(fw::DecodeImage(body, windowSlideshow::kMaxPixels));
}

// The loader's run: three pictures, each asked for while downloads are
// allowed and drawn when none came; the first request that fails ends the
// downloads. A stop ends the run at the next step.
void loaderRun(fw::Thread& thread, windowSlideshow::Fetch& fetch, const QString& service, int64_t width,
               int64_t height) {
  // Goes false at the first raise and stays so. If picture 1 arrives and the request for 2 raises,
  // 2 and 3 are both drawn and no request is made for 3, so a service that does not answer is
  // waited for once, not three times.
  bool downloadsAllowed = true;
  // One address serves all three requests; for a stage of 600 by 222 it ends in "/600/222".
  const QString address = QStringLiteral("%1/%2/%3").arg(service).arg(width).arg(height);
  for (int n = 1; n <= kTotal; ++n) {
    if (thread.StopRequested()) return;
    thread.AddUserInterfaceUpdate(message({{"state", QStringLiteral("Loading")}, {"step", n}, {"of", kTotal}}));
    thread.Sleep(kPauseMilliseconds, false);
    fw::Ref<fw::Picture> picture;
    if (downloadsAllowed) {
      try {
        picture = download(thread, fetch, address);
      } catch (...) {
        // Any failure, reported or not: the remaining pictures are drawn.
        downloadsAllowed = false;
        picture = nullptr;
      }
    }
    // Needed after the download too: a request cancelled by stopLoader raises, and the catch above
    // treats that like any other failure. Without this test the run would go on to draw and post a
    // picture for a closing window.
    if (thread.StopRequested()) return;
    if (!picture) picture = windowSlideshow::randomImage(width, height);
    thread.AddUserInterfaceUpdate(message({{"state", QStringLiteral("Item")}, {"number", n}, {"image", picture}}));
    thread.Sleep(kPauseMilliseconds, false);
  }
  // Reached only by a run that was not stopped, and after the last "Item", so the slides have all
  // been posted before the show page appears.
  thread.AddUserInterfaceUpdate(message({{"state", QStringLiteral("Complete")}}));
}

}  // namespace

windowSlideshow::windowSlideshow(const fw::Ref<fw::DatabaseRow>& product)
    : windowProductDemo(product), fetch_(std::make_shared<Fetch>()) {
  ApplyWindowDesign(*this, {.width = kDesignWidth,
                            .height = kDesignHeight,
                            .resizeable = false,
                            .minimizeButton = false,
                            .maximizeButton = false});

  pages_ = fw::Place(new fw::DesktopPagePanel, QStringLiteral("pages"), 0, 0, 600, 273, Locks::All);
  // Panel 0 is the loading page and panel 1 the show page; the "Complete" message switches from
  // one to the other.
  pages_->AddPanel();
  pages_->SelectedPanelIndex(0);
  pages_->Transparent(true);
  pages_->AllowTabStop(false);
  pages_->TabIndex(2);
  AddControl(pages_);

  status_ = fw::Place(new fw::DesktopLabel(QStringLiteral("Loading Images")), QStringLiteral("status"), 159, 118, 282,
                      20, Locks::Left | Locks::Top);
  status_->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  status_->TextColor(Color::RGB(0, 0, 0));
  status_->Transparent(true);
  status_->TabIndex(0);
  pages_->AddControlToPanel(0, status_);

  progress_ =
      fw::Place(new fw::DesktopProgressBar, QStringLiteral("progress"), 159, 142, 282, 20, Locks::Left | Locks::Top);
  progress_->Maximum(100);
  progress_->Value(0);
  progress_->Transparent(true);
  progress_->TabIndex(1);
  pages_->AddControlToPanel(0, progress_);

  stage_ = fw::Place(new KestovaSlideshow, QStringLiteral("stage"), 0, 41, 600, 222, Locks::All);
  stage_->BackgroundColor(group(Color::RGB(0, 0, 0)));
  stage_->BorderColor(group(Color::RGB(0, 0, 0)));
  stage_->ContentBackgroundColor(group(Color::RGB(0, 0, 0, 128)));
  stage_->ContentColor(group(Color::RGB(0, 0, 0)));
  stage_->TitleColor(group(Color::RGB(0, 0, 0)));
  stage_->ImageInterval(2500);
  stage_->TransitionLength(1000);
  stage_->Transition(KestovaSlideshow::Transitions::Fade);
  stage_->SelectedItemIndex(0);
  stage_->PauseOnHover(true);
  stage_->PauseOnFocus(false);
  stage_->ShowSelectionIndicator(true);
  stage_->HasBackground(false);
  stage_->HasBorder(false);
  stage_->AllowKeyboardNavigation(true);
  stage_->AllowFocus(true);
  stage_->AllowFocusRing(true);
  stage_->AllowTabs(false);
  stage_->Transparent(false);
  stage_->TitleFontName(QStringLiteral("System"));
  stage_->TitleFontSize(16);
  stage_->TitleFontBold(true);
  stage_->ContentFontName(QStringLiteral("System"));
  stage_->ContentFontSize(12);
  stage_->TabIndex(0);
  pages_->AddControlToPanel(1, stage_);
  stage_->Pressed = [this](fw::Point position) { stagePressed(position); };

  labelTransition_ = fw::Place(new fw::DesktopLabel(QStringLiteral("Transition")), QStringLiteral("labelTransition"), 9,
                               9, 100, 20, Locks::Left | Locks::Top);
  labelTransition_->TextColor(Color::RGB(0, 0, 0));
  labelTransition_->TabIndex(1);
  pages_->AddControlToPanel(1, labelTransition_);

  valueTransition_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("valueTransition"), 121, 11, 154, 20,
                               Locks::Left | Locks::Top);
  // The rows must stand in the order of KestovaSlideshow::Transitions, because the handler casts
  // the row index straight to that type. A row inserted or moved here alone would select the wrong
  // transition. Row 0, "Fade", agrees with the transition set on the stage above.
  valueTransition_->InitialValue(QStringLiteral(
      "Fade\nCrossFade\nSlideLeft\nSlideRight\nSlideUp\nSlideDown\nSlidingDoorsHorizontal\nSlidingDoorsVertical\n"
      "BlindsVertical\nBlindsHorizontal\nScaleIn\nScaleOut\nWipeLeft\nWipeRight\nWipeDown\nWipeUp"));
  valueTransition_->SelectedRowIndex(0);
  valueTransition_->TabIndex(2);
  pages_->AddControlToPanel(1, valueTransition_);
  valueTransition_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    valueTransitionSelectionChanged();
  };

  buttonPrevious_ = fw::Place(new fw::DesktopButton(QStringLiteral("Previous")), QStringLiteral("buttonPrevious"), 408,
                              10, 80, 20, Locks::Left | Locks::Top);
  buttonPrevious_->TabIndex(3);
  pages_->AddControlToPanel(1, buttonPrevious_);
  buttonPrevious_->Pressed = [this] { buttonPreviousPressed(); };

  buttonNext_ = fw::Place(new fw::DesktopButton(QStringLiteral("Next")), QStringLiteral("buttonNext"), 500, 10, 80, 20,
                          Locks::Left | Locks::Top);
  buttonNext_->TabIndex(4);
  pages_->AddControlToPanel(1, buttonNext_);
  buttonNext_->Pressed = [this] { buttonNextPressed(); };

  // Only created here. It starts in onDemoOpening, when the stage's size can be read, and with the
  // message handler already in place.
  loader_ = fw::New<fw::Thread>();
  loader_->UserInterfaceUpdate = [this](fw::Thread&, const std::vector<fw::Ref<fw::Dictionary>>& messages) {
    loaderUserInterfaceUpdate(messages);
  };
}

// Covers a window destroyed without passing through onCancelClosing. The thread's message handler
// holds this, so the run has to be over before the members go.
windowSlideshow::~windowSlideshow() { stopLoader(); }

// ============================================================================
// Opening and closing
// ============================================================================

void windowSlideshow::onDemoOpening() {
  // Read once: resizing the stage later does not change the size of the pictures asked for.
  imageSize_ = fw::Size(stage_->Width(), stage_->Height());
  // The run gets copies and the shared request holder, never the window.
  const auto width = int64_t(imageSize_->Width), height = int64_t(imageSize_->Height);
  QString service = AppSettings::PictureServiceAddress();
  while (service.endsWith(QLatin1Char('/'))) service.chop(1);  // the path brings its own
  loader_->Run = [fetch = fetch_, service, width, height](fw::Thread& thread) {
    loaderRun(thread, *fetch, service, width, height);
  };
  loader_->Start();
  windowProductDemo::onDemoOpening();
}

// A loader that has finished needs no cancelling or joining. The result is false in every case, so
// this handler does not ask for the closing to be called off.
bool windowSlideshow::onCancelClosing(bool /*appQuitting*/) {
  if (loader_->ThreadState() != fw::Thread::ThreadStates::NotRunning) stopLoader();
  if (stage_ && stage_->IsOpen()) stage_->Stop();
  return false;
}

void windowSlideshow::stopLoader() {
  if (!loader_) return;
  // The stop must be flagged before the lock is taken: download tests the flag under that lock
  // before it publishes a request. The inner scope matters as well, since download takes the same
  // lock to clear current; joining while still holding it would leave each thread waiting for the
  // other.
  loader_->Stop();
  {
    std::lock_guard guard(fetch_->lock);
    if (fetch_->current) fetch_->current->CancelSync();
  }
  // Bounded: the request is ended and the run's pauses are short.
  loader_->Join();
}

// ============================================================================
// Handlers
// ============================================================================

void windowSlideshow::stagePressed(fw::Point position) {
  // The stage starts at the window's left edge and has its width, so the window's middle serves
  // for both. At a width of 600, X = 299 goes back and X = 300 goes on.
  if (position.X < Width() / 2.0)
    stage_->MovePrevious(false);
  else
    stage_->MoveNext(false);
}

void windowSlideshow::valueTransitionSelectionChanged() {
  // Relies on the menu's row order matching the enumeration, as set up in the constructor.
  stage_->Transition(KestovaSlideshow::Transitions(valueTransition_->SelectedRowIndex()));
}

void windowSlideshow::buttonPreviousPressed() { stage_->MovePrevious(false); }

void windowSlideshow::buttonNextPressed() { stage_->MoveNext(false); }

void windowSlideshow::loaderUserInterfaceUpdate(const std::vector<fw::Ref<fw::Dictionary>>& messages) {
  // Several posts can arrive in one call and are handled in the order of the vector. An entry that
  // is Nil or has no state is passed over, as is an unknown state.
  for (const fw::Ref<fw::Dictionary>& m : messages) {
    if (!m || !m->HasKey(kState)) continue;
    const QString state = m->Value(kState).StringValue();
    // A key that is missing counts as 0.
    auto number = [&](const char* key) {
      const QString k = QString::fromLatin1(key);
      return m->HasKey(k) ? m->Value(k).IntegerValue() : int64_t(0);
    };
    if (state.compare(QLatin1String("Loading"), Qt::CaseInsensitive) == 0) {
      // The step is posted before its picture is fetched, so the bar counts pictures begun: 1 of 3
      // gives about 33, and 3 of 3 gives 100 while the third is still on its way.
      const int64_t step = number("step"), of = number("of");
      status_->Text(QStringLiteral("Loading Images (%1 of %2)").arg(step).arg(of));
      // A count of none gives an empty bar rather than a share of nothing.
      progress_->Value(of != 0 ? double(step) / double(of) * 100.0 : 0.0);
    } else if (state.compare(QLatin1String("Item"), Qt::CaseInsensitive) == 0) {
      const int64_t n = number("number");
      const fw::Ref<fw::Picture> image =
          m->HasKey(QStringLiteral("image")) ? m->Value(QStringLiteral("image")).As<fw::Picture>() : nullptr;
      // Slide 2 is made from the picture alone; slides 1 and 3 also get a title, such as "Slide
      // 1", and the filler text.
      stage_->Add(n == 2 ? fw::New<KestovaSlideshowItem>(image)
                         : fw::New<KestovaSlideshowItem>(image, QStringLiteral("Slide %1").arg(n), kPlaceholder));
    } else if (state.compare(QLatin1String("Complete"), Qt::CaseInsensitive) == 0) {
      pages_->SelectedPanelIndex(1);
      stage_->Start();
    }
  }
  stage_->SetFocus();
}

// ============================================================================
// Pictures
// ============================================================================

fw::Ref<fw::Picture> windowSlideshow::randomImage(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) return nullptr;
  auto picture = fw::New<fw::Picture>(fw::Picture::LimitSide(width), fw::Picture::LimitSide(height));
  // A generator per picture: the shared one is the main thread's.
  auto random = fw::New<fw::Random>();
  const int64_t red = random->InRange(100, 200), green = random->InRange(100, 200), blue = random->InRange(100, 200);
  fw::Graphics& g = picture->Graphics();
  g.DrawingColor(Color::RGB(int(red), int(green), int(blue)));
  // Filled by the size of the picture's own graphics, not by width and height, because the sides
  // went through LimitSide first.
  g.FillRectangle(0, 0, g.Width(), g.Height());
  return picture;
}
