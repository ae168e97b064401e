// Where each demonstration window opens, as the program opens it from its
// product row: one row per window class, with the placement it is designed
// with and where that puts it on one pinned display. A window at the
// default placement stands where the system puts a new window of its size;
// one centred on the main screen stands in the middle of the display's free
// area, as designed (before its header grew it downwards).

#include "app/home/ProductDispatch.h"
#include "app/shell/DemoWindowHeader.h"
#include "app/shell/windowProductDemo.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/app/home/HomeTestSupport.h"
#include "tests/app/registry/OpenedWindows.h"

#include <QCoreApplication>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Locations = fw::DesktopWindow::Locations;

// Where the shown window stands.
enum class Lands {
  // Judged by comparison, not by a formula: a plain window of the same size is shown and its
  // position taken as the expected one.
  WhereTheSystemPutsIt,
  // Centred in the free area, below the panel, using the height without the header.
  CentredOnTheMainScreen,
  // At the default placement, and then centred on the first display's whole
  // area by its own opening.
  CentredByItsOpening,
};

// One row, filled by position. The location is what DefaultLocation must return; where the window
// must stand is worked out from it by landingOf.
struct Placed {
  const char* product;  // the product whose row opens the class
  const char* windowClass;
  Locations location;
};

constexpr Locations kDefault = Locations::Default;
constexpr Locations kMainScreen = Locations::MainScreen;

// Each row becomes a test named after its class. HoldsEveryWindowClassOnce below fails when a
// product window is added without a row, or when a class is entered twice.
const Placed kPlaced[] = {
    {"Accordion", "wndAccordion", kDefault},
    {"ActionBar", "wndActionBar", kDefault},
    {"Animator", "wndAnimator", kDefault},
    {"Avatar", "wndAvatar", kMainScreen},
    {"AvatarGroup", "wndAvatarGroup", kMainScreen},
    {"Badge", "wndBadge", kMainScreen},
    {"BootstrapIcons", "wndBootstrapIcons", kMainScreen},
    {"BootstrapIconsButton", "wndBootstrapIconsButton", kMainScreen},
    {"Button", "wndButton", kMainScreen},
    {"Calendar", "wndCalendar", kDefault},
    {"Card", "wndCard", kDefault},
    {"Chart", "wndChart", kDefault},
    {"ColorPicker", "wndColorPicker", kDefault},
    {"Colors", "wndColors", kDefault},
    {"CommandBar", "wndCommandBar", kDefault},
    {"DateTimePicker", "wndDateTimePicker", kDefault},
    {"DiffViewer", "wndDiffViewer", kMainScreen},
    {"DrillMenu", "wndDrillMenu", kDefault},
    {"Dropzone", "wndDropzone", kDefault},
    {"Editor", "wndEditor", kDefault},
    {"FadeLabel", "wndFadeLabel", kDefault},
    {"FadePanel", "wndFadePanel", kDefault},
    {"FieldLabel", "wndFieldLabel", kDefault},
    {"FontAwesome", "wndFontAwesome", kMainScreen},
    {"FontAwesomeButton", "wndFontAwesomeButton", kMainScreen},
    {"FontPicker", "wndFontPicker", kDefault},
    {"GradientSelector", "wndGradientSelector", kDefault},
    {"Grid", "wndGrid", kDefault},
    {"HTMLLabel", "wndHTMLLabel", kDefault},
    {"HTMLtoPDF", "wndHTMLtoPDF", kMainScreen},
    {"ImageWell", "wndImageWell", kDefault},
    {"Kanban", "wndKanban", kDefault},
    {"Layout", "wndLayout", kMainScreen},
    {"Lineicons", "wndLineicons", kMainScreen},
    {"LineiconsButton", "wndLineiconsButton", kMainScreen},
    {"Link", "windowLink", kMainScreen},
    {"Listbox", "wndListbox", kDefault},
    {"MapViewer", "wndMapViewer", kMainScreen},
    {"MaterialIcons", "wndMaterialIcons", kMainScreen},
    {"MaterialIconsButton", "wndMaterialIconsButton", kMainScreen},
    {"MenuWindow", "wndKestovaMenu", kDefault},
    {"Modal", "wndModal", kMainScreen},
    {"Note", "wndNote", kDefault},
    {"NSImages", "wndNSImages", kDefault},
    {"OptionBox", "wndOptionBox", kDefault},
    {"OrgChart", "wndOrgChart", kDefault},
    {"PagePanel", "wndPagePanel", kMainScreen},
    {"Pagination", "wndPagination", kDefault},
    {"PanelSelector", "wndPanelSelector", kMainScreen},
    {"PDF", "windowPDF", kMainScreen},
    {"PDFViewer", "wndPDFViewer", kMainScreen},
    {"PopupMenu", "wndPopupMenu", kDefault},
    {"ProDiffViewer", "windowProDiffVIewer", kMainScreen},
    {"Progress", "wndProgress", kDefault},
    {"PropertyList", "wndPropertyList", kDefault},
    {"RadialProgress", "wndRadialProgress", kDefault},
    {"Rating", "wndRating", kDefault},
    {"Responsive", "wndResponsive", kMainScreen},
    {"Ribbon", "wndRibbon", kDefault},
    {"Ruler", "wndRuler", kMainScreen},
    {"ScrollableArea", "windowScrollableArea", kMainScreen},
    {"SearchCanvas", "wndSearchCanvas", kDefault},
    {"SearchField", "wndSearchField", kMainScreen},
    {"SegButton", "wndSegButton", kMainScreen},
    {"SelectGroup", "windowSelectGroup", kMainScreen},
    {"Separator", "wndSeparator", kDefault},
    {"Settings", "wndSettings", kMainScreen},
    {"Signature", "wndSignature", kDefault},
    {"SimpleEditor", "windowSimpleEditor", kDefault},
    {"Slider", "wndSlider", kDefault},
    {"Slideshow", "windowSlideshow", kMainScreen},
    {"Spinner", "windowSpinner", kMainScreen},
    {"Splitter", "wndSplitter", kDefault},
    {"SplitView", "wndSplitView", kMainScreen},
    {"StatusBar", "wndStatus", kDefault},
    {"StepBar", "wndStepBar", kDefault},
    {"SVG", "wndSVG", kDefault},
    {"Switch", "wndSwitch", kMainScreen},
    {"SyntaxEditor", "wndSyntax", kDefault},
    {"TabBar", "wndTabBar", kMainScreen},
    {"TagField", "wndTagField", kDefault},
    {"TaskList", "wndTaskList", kDefault},
    {"TextField", "wndTextField", kMainScreen},
    {"ThumbList", "windowThumbList", kMainScreen},
    {"Timeline", "wndTimeline", kDefault},
    {"Tooltip", "wndTooltip", kMainScreen},
    {"TOTPField", "wndTOTP", kMainScreen},
    {"Tour", "wndTour", kMainScreen},
    {"TreeView", "wndTreeView", kDefault},
    {"Updater", "windowUpdater", kMainScreen},
    {"UUID", "windowUUID", kMainScreen},
    {"VuvOzodorav", "windowVuvOzodorav", kMainScreen},
    {"Wall", "wndWall", kDefault},
    {"WindowNotifier", "wndWindowNotifier", kMainScreen},
};

// The class is looked at before the location because wndWall is listed with kDefault and would
// otherwise be expected at the system's place. Its DefaultLocation is still checked against the
// table.
Lands landingOf(const Placed& p) {
  if (QLatin1String(p.windowClass) == QLatin1String("wndWall")) return Lands::CentredByItsOpening;
  return p.location == kMainScreen ? Lands::CentredOnTheMainScreen : Lands::WhereTheSystemPutsIt;
}

// One display of 1800 x 1200 whose top 40 points are a panel: no size the
// system's own screen has, so no placement lands here by chance.
constexpr int kDisplayWidth = 1800, kDisplayHeight = 1200, kPanel = 40;

// Replaces the display source for as long as the object lives, so the expected positions can be
// computed from the constants above whatever screen the tests run on.
class PinnedDisplay {
 public:
  // SetDisplaySource hands back the source it replaces, which is kept for the destructor.
  PinnedDisplay()
      : previous_(fw::DesktopDisplay::SetDisplaySource([] {
          // The first rectangle is the whole display, the second its free area: it starts at y =
          // 40 and is 1200 - 40 = 1160 high.
          return std::vector<fw::DesktopDisplay::Description>{
              {{0, 0, kDisplayWidth, kDisplayHeight}, {0, kPanel, kDisplayWidth, kDisplayHeight - kPanel}, 1.0}};
        })) {}
  // Puts the earlier source back, so that later tests don't see the pinned display.
  ~PinnedDisplay() { fw::DesktopDisplay::SetDisplaySource(std::move(previous_)); }

 private:
  fw::DesktopDisplay::Source previous_;
};

// Returns the height of the first demonstration header among the window's controls. Without one it
// records a failure and returns 0, so the caller goes on with the full window height.
int headerHeight(const fw::DesktopWindow& window) {
  for (fw::DesktopUIControl* control : window.Controls())
    if (auto* header = dynamic_cast<DemoWindowHeader*>(control)) return header->Height();
  // ADD_FAILURE lets the function go on to its return; a fatal assertion can't be used in a
  // function that returns a value.
  ADD_FAILURE() << "no demonstration header";
  return 0;
}

// Where the system shows a plain new window of this size, shown for the
// parent (Nil: on its own).
QPoint systemPlaceFor(int width, int height, QWidget* parent = nullptr) {
  // Owned here, so the plain window is destroyed on return and doesn't stay open beside the window
  // being tested.
  auto plain = std::make_unique<fw::DesktopWindow>();
  plain->Width(width);
  plain->Height(height);
  // The cast gives null for a null parent, and also for a parent that is no DesktopWindow; the
  // plain window is then shown on its own.
  plain->Show(dynamic_cast<fw::DesktopWindow*>(parent));
  // Lets pending window events run before the position is read.
  QCoreApplication::processEvents();
  return {plain->Left(), plain->Top()};
}

void PrintTo(const Placed& p, std::ostream* os) { *os << p.windowClass; }

// Opens the product's window as the program does, on the pinned display.
class PlacementFixture : public registrytest::ProductWindowFixture {
 protected:
  // As a member it is built before the test body runs, so the display is already pinned when a
  // window opens and works out its place.
  PinnedDisplay display_;
};

class WindowPlacement : public PlacementFixture, public ::testing::WithParamInterface<Placed> {};

TEST_P(WindowPlacement, OpensWhereItsDesignPlacesIt) {
  const Placed& p = GetParam();
  ASSERT_EQ(ProductDispatch::WindowClassFor(QString::fromLatin1(p.product)), QString::fromLatin1(p.windowClass));
  QPointer<windowProductDemo> window = openProduct(p.product);
  ASSERT_FALSE(window.isNull());

  // The declared placement and the actual position are checked separately, so a window that
  // declares the right one but lands elsewhere still fails.
  EXPECT_EQ(window->DefaultLocation(), p.location);
  // Taken from the opened window, so the height includes the header.
  const int width = window->Width(), height = window->Height();
  switch (landingOf(p)) {
    case Lands::WhereTheSystemPutsIt: {
      const QPoint system = systemPlaceFor(width, height);
      EXPECT_EQ(window->Left(), system.x());
      EXPECT_EQ(window->Top(), system.y());
      break;
    }
    case Lands::CentredOnTheMainScreen: {
      // The window was centred at its design height and then grew downwards, so its top still fits
      // the smaller height. With a height of 660 and a header of 60, the design height is 600 and
      // the top is 40 + (1160 - 600) / 2 = 320; the full height would give 290.
      const int designHeight = height - headerHeight(*window);
      EXPECT_EQ(window->Left(), (kDisplayWidth - width) / 2);
      EXPECT_EQ(window->Top(), kPanel + (kDisplayHeight - kPanel - designHeight) / 2);
      break;
    }
    case Lands::CentredByItsOpening:
      // Measured on the whole display, panel included, and with the full height. A height of 661
      // gives 600 - 330.5 = 269.5, cut to 269.
      EXPECT_EQ(window->Left(), int(std::trunc(kDisplayWidth / 2.0 - width / 2.0)));
      EXPECT_EQ(window->Top(), int(std::trunc(kDisplayHeight / 2.0 - height / 2.0)));
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryClass, WindowPlacement, ::testing::ValuesIn(kPlaced),
                         [](const auto& info) { return std::string(info.param.windowClass); });

// The table holds every class the product table opens, each once.
TEST(WindowPlacementTable, HoldsEveryWindowClassOnce) {
  QSet<QString> listed;
  for (const Placed& p : kPlaced) {
    // Looked up before the insert, since a set would swallow the repeat and the comparison below
    // would not show it.
    EXPECT_FALSE(listed.contains(QString::fromLatin1(p.windowClass))) << p.windowClass;
    listed.insert(QString::fromLatin1(p.windowClass));
  }
  QSet<QString> classes;
  for (const QString& product : ProductDispatch::ProductNames()) classes.insert(ProductDispatch::WindowClassFor(product));
  EXPECT_EQ(listed, classes);
}

// The windows a demonstration window opens from one of its buttons, as a
// press opens them: modal dialogs over their opener, and windows of their
// own.
struct Opened {
  registrytest::OpenedBy by;
  Locations location;
};

// The button is the name of the control pressed in the product's window. These classes are not
// part of the table check above, so a new opener has to be added by hand.
const Opened kOpened[] = {
    {{"StatusBar", "PushButton1", "wndStatusAdd"}, kDefault},
    {{"StepBar", "btnAdd", "wndStepBar_Add"}, kDefault},
    {{"SyntaxEditor", "btnAllFolds", "wndSyntaxFolds"}, kDefault},
    {{"Progress", "btnAll", "wndProgressOverview"}, kDefault},
    {{"Layout", "buttonContainer", "wndLayoutContainer"}, kMainScreen},
    {{"SimpleEditor", "btnPreview", "windowSimpleEditorPreview"}, kDefault},
};

void PrintTo(const Opened& o, std::ostream* os) { *os << o.by.windowClass; }

class OpenedWindowPlacement : public PlacementFixture, public ::testing::WithParamInterface<Opened> {};

TEST_P(OpenedWindowPlacement, OpensWhereItsDesignPlacesIt) {
  const Opened& o = GetParam();
  // Holds copied values instead of the window, so the checks after openFrom don't depend on the
  // window still being open.
  struct Seen {
    fw::DesktopWindow::Locations location;
    QRect placed;
    QPoint system;
  };
  // Stays empty when the callback never runs, which a zero position could not tell apart from a
  // window at the top left corner.
  std::optional<Seen> seen;
  openFrom(o.by, [&](fw::DesktopWindow& w) {
    // The comparison window is shown from inside the callback, while the opened window and its
    // parent exist, and for that same parent, because the parent can affect where the system puts
    // a window.
    seen = Seen{w.DefaultLocation(), QRect(w.Left(), w.Top(), w.Width(), w.Height()),
                systemPlaceFor(w.Width(), w.Height(), w.parentWidget())};
  });
  // Fatal, because the lines below read through the optional.
  ASSERT_TRUE(seen) << "the press opened no window";

  EXPECT_EQ(seen->location, o.location);
  if (o.location == kMainScreen) {
    EXPECT_EQ(seen->placed.left(), (kDisplayWidth - seen->placed.width()) / 2);
    // No header is subtracted here, unlike for the product windows: a height of 660 gives 40 +
    // (1160 - 660) / 2 = 290.
    EXPECT_EQ(seen->placed.top(), kPanel + (kDisplayHeight - kPanel - seen->placed.height()) / 2);
  } else {
    EXPECT_EQ(seen->placed.topLeft(), seen->system);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryOpener, OpenedWindowPlacement, ::testing::ValuesIn(kOpened),
                         [](const auto& info) { return std::string(info.param.by.windowClass); });

}  // namespace
