// What the title bar of each demonstration window offers, as the built
// window carries it: whether the user may resize it, its close, minimise and
// maximise buttons, and that it has no full-screen button and does not open
// full screen. One row per window the program opens from a product, or a
// press of one of their buttons opens.

#include "app/home/ProductDispatch.h"
#include "app/shell/windowProductDemo.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/app/registry/OpenedWindows.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Checks the title bar of each window in a table against the window as it is built. A row with no
// button is first matched against ProductDispatch and then opened as its product's own window; a
// row with a button is opened through openFrom. Both routes run the same check, which reads the
// window flags and the size limits and compares them with the row. A second test compares the
// product rows, together with kUndesigned, with the classes ProductDispatch gives, so a new
// product window has to be entered in one of the two lists.
enum Buttons : unsigned { Close = 1, Minimize = 2, Maximize = 4 };
// The values are single bits, so they combine into a mask: Close | Minimize is 3 and all three are
// 7.
constexpr unsigned kAllButtons = Close | Minimize | Maximize;
// Named so that a row reads as words instead of a bare true or false.
constexpr bool kResizable = true, kFixed = false;

// One row, filled by position: first the braces for product, button and window class, then the
// resizable flag, then the button mask.
struct TitleBar {
  registrytest::OpenedBy window;  // no button: the product's own window
  // Whether the window's smallest and largest sizes must differ.
  bool resizable;
  // A mask of Buttons. A bit left out is a demand too: with Close alone, the minimise and maximise
  // buttons must be absent.
  unsigned buttons;
};

// Each row becomes a test named after its window class, so a class may stand here only once, while
// a product may come back with a button. The class can't be derived from the product name:
// StatusBar opens wndStatus and MenuWindow opens wndKestovaMenu.
const TitleBar kTitleBars[] = {
    {{"Accordion", nullptr, "wndAccordion"}, kResizable, Close | Minimize},
    {{"ActionBar", nullptr, "wndActionBar"}, kResizable, Close | Minimize},
    {{"Animator", nullptr, "wndAnimator"}, kResizable, kAllButtons},
    {{"Avatar", nullptr, "wndAvatar"}, kFixed, Close},
    {{"AvatarGroup", nullptr, "wndAvatarGroup"}, kResizable, kAllButtons},
    {{"Badge", nullptr, "wndBadge"}, kFixed, Close},
    {{"BootstrapIcons", nullptr, "wndBootstrapIcons"}, kResizable, kAllButtons},
    {{"BootstrapIconsButton", nullptr, "wndBootstrapIconsButton"}, kFixed, Close},
    {{"Button", nullptr, "wndButton"}, kResizable, kAllButtons},
    {{"Calendar", nullptr, "wndCalendar"}, kResizable, kAllButtons},
    {{"Card", nullptr, "wndCard"}, kResizable, kAllButtons},
    {{"Chart", nullptr, "wndChart"}, kFixed, kAllButtons},
    {{"ColorPicker", nullptr, "wndColorPicker"}, kFixed, Close | Minimize},
    {{"Colors", nullptr, "wndColors"}, kResizable, kAllButtons},
    {{"CommandBar", nullptr, "wndCommandBar"}, kResizable, kAllButtons},
    {{"DateTimePicker", nullptr, "wndDateTimePicker"}, kResizable, kAllButtons},
    {{"DiffViewer", nullptr, "wndDiffViewer"}, kResizable, kAllButtons},
    {{"DrillMenu", nullptr, "wndDrillMenu"}, kResizable, kAllButtons},
    {{"Dropzone", nullptr, "wndDropzone"}, kResizable, kAllButtons},
    {{"Editor", nullptr, "wndEditor"}, kResizable, kAllButtons},
    {{"FadeLabel", nullptr, "wndFadeLabel"}, kFixed, Close | Minimize},
    {{"FadePanel", nullptr, "wndFadePanel"}, kResizable, kAllButtons},
    {{"FieldLabel", nullptr, "wndFieldLabel"}, kResizable, Close | Minimize},
    {{"FontAwesome", nullptr, "wndFontAwesome"}, kResizable, kAllButtons},
    {{"FontAwesomeButton", nullptr, "wndFontAwesomeButton"}, kFixed, Close},
    {{"FontPicker", nullptr, "wndFontPicker"}, kResizable, kAllButtons},
    {{"GradientSelector", nullptr, "wndGradientSelector"}, kResizable, Close | Minimize},
    {{"Grid", nullptr, "wndGrid"}, kResizable, kAllButtons},
    {{"HTMLLabel", nullptr, "wndHTMLLabel"}, kResizable, Close | Minimize},
    {{"ImageWell", nullptr, "wndImageWell"}, kResizable, Close | Minimize},
    {{"Kanban", nullptr, "wndKanban"}, kResizable, kAllButtons},
    {{"Layout", nullptr, "wndLayout"}, kResizable, kAllButtons},
    {{"Lineicons", nullptr, "wndLineicons"}, kResizable, kAllButtons},
    {{"LineiconsButton", nullptr, "wndLineiconsButton"}, kFixed, Close},
    {{"Link", nullptr, "windowLink"}, kFixed, kAllButtons},
    {{"Listbox", nullptr, "wndListbox"}, kResizable, kAllButtons},
    {{"MapViewer", nullptr, "wndMapViewer"}, kResizable, kAllButtons},
    {{"MaterialIcons", nullptr, "wndMaterialIcons"}, kResizable, kAllButtons},
    {{"MaterialIconsButton", nullptr, "wndMaterialIconsButton"}, kFixed, Close},
    {{"MenuWindow", nullptr, "wndKestovaMenu"}, kResizable, kAllButtons},
    {{"Modal", nullptr, "wndModal"}, kResizable, kAllButtons},
    {{"Note", nullptr, "wndNote"}, kResizable, kAllButtons},
    {{"NSImages", nullptr, "wndNSImages"}, kResizable, kAllButtons},
    {{"OptionBox", nullptr, "wndOptionBox"}, kResizable, kAllButtons},
    {{"OrgChart", nullptr, "wndOrgChart"}, kResizable, kAllButtons},
    {{"PagePanel", nullptr, "wndPagePanel"}, kResizable, kAllButtons},
    {{"Pagination", nullptr, "wndPagination"}, kResizable, kAllButtons},
    {{"PanelSelector", nullptr, "wndPanelSelector"}, kResizable, kAllButtons},
    {{"PopupMenu", nullptr, "wndPopupMenu"}, kResizable, kAllButtons},
    {{"ProDiffViewer", nullptr, "windowProDiffVIewer"}, kResizable, kAllButtons},
    {{"Progress", nullptr, "wndProgress"}, kResizable, Close | Minimize},
    {{"PropertyList", nullptr, "wndPropertyList"}, kResizable, kAllButtons},
    {{"RadialProgress", nullptr, "wndRadialProgress"}, kResizable, Close | Minimize},
    {{"Rating", nullptr, "wndRating"}, kFixed, Close},
    {{"Responsive", nullptr, "wndResponsive"}, kResizable, kAllButtons},
    {{"Ribbon", nullptr, "wndRibbon"}, kResizable, kAllButtons},
    {{"SearchCanvas", nullptr, "wndSearchCanvas"}, kResizable, Close | Minimize},
    {{"SearchField", nullptr, "wndSearchField"}, kResizable, kAllButtons},
    {{"Separator", nullptr, "wndSeparator"}, kResizable, kAllButtons},
    {{"Settings", nullptr, "wndSettings"}, kResizable, kAllButtons},
    {{"Signature", nullptr, "wndSignature"}, kResizable, kAllButtons},
    {{"SimpleEditor", nullptr, "windowSimpleEditor"}, kResizable, kAllButtons},
    {{"Slider", nullptr, "wndSlider"}, kResizable, Close | Minimize},
    {{"Slideshow", nullptr, "windowSlideshow"}, kFixed, Close},
    {{"Spinner", nullptr, "windowSpinner"}, kFixed, Close},
    {{"Splitter", nullptr, "wndSplitter"}, kResizable, Close | Minimize},
    {{"SplitView", nullptr, "wndSplitView"}, kResizable, kAllButtons},
    {{"StatusBar", nullptr, "wndStatus"}, kResizable, kAllButtons},
    {{"StepBar", nullptr, "wndStepBar"}, kResizable, Close | Minimize},
    {{"SVG", nullptr, "wndSVG"}, kResizable, kAllButtons},
    {{"SyntaxEditor", nullptr, "wndSyntax"}, kResizable, kAllButtons},
    {{"TabBar", nullptr, "wndTabBar"}, kResizable, kAllButtons},
    {{"TagField", nullptr, "wndTagField"}, kResizable, kAllButtons},
    {{"TaskList", nullptr, "wndTaskList"}, kResizable, kAllButtons},
    {{"TextField", nullptr, "wndTextField"}, kFixed, Close | Minimize},
    {{"ThumbList", nullptr, "windowThumbList"}, kResizable, kAllButtons},
    {{"Timeline", nullptr, "wndTimeline"}, kResizable, kAllButtons},
    {{"Tooltip", nullptr, "wndTooltip"}, kFixed, Close},
    {{"TOTPField", nullptr, "wndTOTP"}, kFixed, Close},
    {{"Tour", nullptr, "wndTour"}, kResizable, kAllButtons},
    {{"TreeView", nullptr, "wndTreeView"}, kResizable, kAllButtons},
    {{"Updater", nullptr, "windowUpdater"}, kResizable, kAllButtons},
    {{"UUID", nullptr, "windowUUID"}, kResizable, kAllButtons},
    {{"VuvOzodorav", nullptr, "windowVuvOzodorav"}, kResizable, kAllButtons},
    {{"Wall", nullptr, "wndWall"}, kResizable, kAllButtons},
    {{"WindowNotifier", nullptr, "wndWindowNotifier"}, kResizable, kAllButtons},
    // Opened by a press in their product's window.
    {{"StatusBar", "PushButton1", "wndStatusAdd"}, kFixed, Close | Minimize},
    {{"StepBar", "btnAdd", "wndStepBar_Add"}, kResizable, Close | Minimize},
    {{"SyntaxEditor", "btnAllFolds", "wndSyntaxFolds"}, kResizable, kAllButtons},
    {{"Progress", "btnAll", "wndProgressOverview"}, kFixed, Close | Minimize},
    {{"Layout", "buttonContainer", "wndLayoutContainer"}, kResizable, kAllButtons},
    {{"SimpleEditor", "btnPreview", "windowSimpleEditorPreview"}, kResizable, kAllButtons},
};

// The product windows whose design names no title bar of their own.
const char* const kUndesigned[] = {"windowPDF",         "wndHTMLtoPDF", "wndPDFViewer", "windowSelectGroup",
                                   "wndSegButton",      "wndSwitch",    "wndRuler",     "windowScrollableArea"};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TitleBar. Without it a failing row would be printed as raw bytes.
void PrintTo(const TitleBar& t, std::ostream* os) { *os << t.window.windowClass; }

// The parameter comes in through WithParamInterface because the fixture already brings the
// GoogleTest base class; TestWithParam would bring it a second time.
class TitleBarTest : public registrytest::ProductWindowFixture, public ::testing::WithParamInterface<TitleBar> {};

TEST_P(TitleBarTest, OffersWhatItsDesignNames) {
  const TitleBar& t = GetParam();
  // Takes the base window type so that both branches below can use it. It holds only EXPECT
  // checks, so one wrong button doesn't hide the others, and a fatal check would leave just the
  // lambda, not the test.
  const auto check = [&](fw::DesktopWindow& window) {
    const Qt::WindowFlags flags = window.windowFlags();
    // A window is fixed when both limits are the same size. A difference in one direction is
    // enough to count as resizable: limits of 400 x 300 and 400 x 900 differ, although the width
    // can't change.
    EXPECT_EQ(window.minimumSize() != window.maximumSize(), t.resizable) << "resizable";
    // The mask test gives a number, and != 0 turns it into the bool that testFlag returns. For
    // Close | Minimize, 3 & 1 is 1, so the close button must be there, and 3 & 4 is 0, so the
    // maximise button must not.
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), (t.buttons & Close) != 0) << "close button";
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), (t.buttons & Minimize) != 0) << "minimise button";
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), (t.buttons & Maximize) != 0) << "maximise button";
    EXPECT_FALSE(flags.testFlag(Qt::WindowFullscreenButtonHint)) << "full-screen button";
    // A frameless window has no title bar at all, whatever its button hints say, so the hints
    // above count only when this flag is off.
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint)) << "title bar";
    EXPECT_FALSE(window.isFullScreen());
  };
  // A null button marks the product's own window; otherwise it names the control to press in that
  // window.
  if (!t.window.button) {
    // Fatal, and done before anything opens: if the row names another class than the product
    // gives, the check would judge the wrong window.
    ASSERT_EQ(ProductDispatch::WindowClassFor(QString::fromLatin1(t.window.product)),
              QString::fromLatin1(t.window.windowClass));
    // QPointer turns null when the window is destroyed, so a window that closed itself while
    // opening stops the test below instead of being dereferenced.
    QPointer<windowProductDemo> window = openProduct(t.window.product);
    ASSERT_FALSE(window.isNull());
    check(*window);
  } else {
    openFrom(t.window, check);
  }
}

// The class name becomes the end of the test's name, as in OffersWhatItsDesignNames/wndAccordion.
// GoogleTest needs these endings to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryWindow, TitleBarTest, ::testing::ValuesIn(kTitleBars),
                         [](const auto& info) { return std::string(info.param.window.windowClass); });

// Every product's window is in the table, or named as one without a design
// of its title bar.
TEST(TitleBarTable, HoldsEveryProductWindow) {
  // Sets on both sides, so the order of the rows doesn't matter, and products that share a class
  // count once.
  QSet<QString> listed;
  // Rows with a button are passed over: they name windows reached from inside a product's window,
  // not the one ProductDispatch gives for the product.
  for (const TitleBar& t : kTitleBars)
    if (!t.window.button) listed.insert(QString::fromLatin1(t.window.windowClass));
  for (const char* name : kUndesigned) listed.insert(QString::fromLatin1(name));
  QSet<QString> classes;
  for (const QString& product : ProductDispatch::ProductNames()) classes.insert(ProductDispatch::WindowClassFor(product));
  // Equality works both ways: a product window missing from the lists fails, and so does a listed
  // class that no product opens any more.
  EXPECT_EQ(listed, classes);
}

}  // namespace
