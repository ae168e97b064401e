// The demonstration window base and its header: the row and title, the
// header across the top, the content moved down exactly once, the window
// grown, bottom locks kept, the own Opening event, and the header's texts,
// geometry, link and pointer.

#include "AppTestSupport.h"

#include "app/shell/DemoWindowHeader.h"
#include "app/shell/windowProductDemo.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/ControlTest.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

using apptest::ProductRow;

namespace {

// A demonstration window designed 600 x 600 without room for the header.
class wndSample : public windowProductDemo {
 public:
  explicit wndSample(const fw::Ref<fw::DatabaseRow>& row) : windowProductDemo(row) {
    Width(600);
    Height(600);
    label = AddNew<fw::DesktopCanvas>();
    place(label, 20, 10, 100, 20);
    // Locked to all four sides, from top 40 to the bottom edge.
    list = AddNew<fw::DesktopCanvas>();
    place(list, 20, 40, 300, 560);
    list->LockLeft(true);
    list->LockTop(true);
    list->LockRight(true);
    list->LockBottom(true);
    // Locked to the bottom only.
    button = AddNew<fw::DesktopButton>();
    place(button, 500, 560, 80, 24);
    button->LockTop(false);
    button->LockBottom(true);
    // A page panel holding a control and an embedded container.
    panel = AddNew<fw::DesktopPagePanel>();
    place(panel, 340, 40, 240, 200);
    inPanel = new fw::DesktopCanvas;
    place(inPanel, 350, 60, 50, 20);
    panel->AddControlToPanel(0, inPanel);
    container = new fw::DesktopContainer;
    container->Width(100);
    container->Height(50);
    container->EmbedWithinPanel(panel, 0, 20, 60);  // window (360, 100)
    // A control inside the container.
    inContainer = new fw::DesktopCanvas;
    place(inContainer, 5, 5, 20, 20);
    container->AddControl(inContainer);
  }

  int openings = 0;
  int labelTopAtOpening = -1;
  bool headerAtOpening = false;
  // The header among the window's controls; Nil before the window opens.
  DemoWindowHeader* Header() const {
    for (fw::DesktopUIControl* control : Controls())
      if (auto* header = dynamic_cast<DemoWindowHeader*>(control)) return header;
    return nullptr;
  }

  fw::DesktopCanvas* label;
  fw::DesktopCanvas* list;
  fw::DesktopButton* button;
  fw::DesktopPagePanel* panel;
  fw::DesktopCanvas* inPanel;
  fw::DesktopContainer* container;
  fw::DesktopCanvas* inContainer;

 protected:
  void onDemoOpening() override {
    ++openings;
    labelTopAtOpening = label->Top();
    headerAtOpening = Header() != nullptr && Header()->Top() == 0 && Header()->Height() == 74;
    windowProductDemo::onDemoOpening();
  }

 private:
  static void place(fw::DesktopUIControl* c, int left, int top, int width, int height) {
    c->Left(left);
    c->Top(top);
    c->Width(width);
    c->Height(height);
  }
};

class DemoWindow : public ::testing::Test {
 protected:
  wndSample* Open(const fw::Ref<fw::DatabaseRow>& row = ProductRow(QStringLiteral("Accordion"))) {
    auto* w = new wndSample(row);
    windows_.emplace_back(w);
    w->Show();
    return w;
  }
  void TearDown() override {
    for (auto& w : windows_) delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

 private:
  std::vector<QPointer<fw::DesktopWindow>> windows_;
};

void mouse(QWidget* w, QEvent::Type type, QPointF p) {
  QMouseEvent e(type, p, w->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

}  // namespace

// ---- The window base -----------------------------------------------------------

TEST_F(DemoWindow, IsTitledWithTheProductNameAsTheRowSpellsIt) {
  for (const QString& name : {QStringLiteral("Accordion"), QStringLiteral("totpfield"), QString()}) {
    wndSample w(ProductRow(name));
    EXPECT_EQ(w.Title(), name);
    EXPECT_EQ(w.Header(), nullptr);  // no header before opening
  }
}

TEST_F(DemoWindow, ARowThatIsNilOrHasNoNameIsRefused) {
  EXPECT_THROW(wndSample(nullptr), fw::NilObjectException);
  auto row = fw::New<fw::DatabaseRow>();
  row->Column(QStringLiteral("icon"), QStringLiteral("star"));
  EXPECT_THROW(wndSample{row}, fw::InvalidArgumentException);
}

TEST_F(DemoWindow, OpensWithTheHeaderAcrossTheTopAndTheWindowTallerByIt) {
  wndSample* w = Open();
  DemoWindowHeader* header = w->Header();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->Left(), 0);
  EXPECT_EQ(header->Top(), 0);
  EXPECT_EQ(header->Width(), 600);
  EXPECT_EQ(header->Height(), 74);
  EXPECT_TRUE(header->LockLeft());
  EXPECT_TRUE(header->LockRight());
  EXPECT_TRUE(header->LockTop());
  EXPECT_FALSE(header->LockBottom());
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->Height(), 674);
}

TEST_F(DemoWindow, MovesEveryControlDownByTheHeaderHeightExactlyOnce) {
  wndSample* w = Open();
  EXPECT_EQ(w->label->Top(), 84);  // designed at 10
  // Locked to all sides: moved, same height, lock kept.
  EXPECT_EQ(w->list->Top(), 114);
  EXPECT_EQ(w->list->Height(), 560);
  EXPECT_TRUE(w->list->LockBottom());
  // Locked to the bottom only: moved once, not a second time by the growth.
  EXPECT_EQ(w->button->Top(), 560 + 74);
  EXPECT_EQ(w->button->Height(), 24);
  EXPECT_TRUE(w->button->LockBottom());
  // Inside a page panel: moved with the panel, once.
  EXPECT_EQ(w->panel->Top(), 114);
  EXPECT_EQ(w->inPanel->Top(), 60 + 74);
  EXPECT_EQ(w->container->Top(), 100 + 74);
  // Inside a container: its place in the container is unchanged.
  EXPECT_EQ(w->inContainer->Top(), 5);
  // Left edges do not move.
  EXPECT_EQ(w->label->Left(), 20);
  EXPECT_EQ(w->container->Left(), 360);
}

// Height limits the grown window would break grow with it: a window designed
// at a fixed height stays fixed, with its bottom control whole; looser limits
// stay as they were.
struct HeightLimitCase {
  const char* name;
  int minimum, maximum;
  int expectedMinimum, expectedMaximum;
};

class DemoWindowHeightLimits : public DemoWindow, public ::testing::WithParamInterface<HeightLimitCase> {};

TEST_P(DemoWindowHeightLimits, FollowTheHeader) {
  const HeightLimitCase& c = GetParam();
  auto* w = new wndSample(ProductRow(QStringLiteral("TabBar")));
  QPointer<fw::DesktopWindow> guard(w);
  w->MinimumHeight(c.minimum);
  w->MaximumHeight(c.maximum);
  w->Show();
  EXPECT_EQ(w->Height(), 674);
  EXPECT_EQ(w->MinimumHeight(), c.expectedMinimum);
  EXPECT_EQ(w->MaximumHeight(), c.expectedMaximum);
  EXPECT_EQ(w->button->Top() + w->button->Height(), 584 + 74);
  delete guard.data();
}

INSTANTIATE_TEST_SUITE_P(Cases, DemoWindowHeightLimits,
                         ::testing::Values(HeightLimitCase{"Fixed", 600, 600, 674, 674},
                                           HeightLimitCase{"CappedAtTheDesign", 64, 600, 64, 674},
                                           HeightLimitCase{"Loose", 64, 32000, 64, 32000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoWindow, BottomLockedControlsFollowLaterResizes) {
  wndSample* w = Open();
  w->Height(774);
  EXPECT_EQ(w->list->Top(), 114);
  EXPECT_EQ(w->list->Height(), 660);
  EXPECT_EQ(w->button->Top(), 734);
  EXPECT_EQ(w->Header()->Height(), 74);
  w->Width(700);
  EXPECT_EQ(w->Header()->Width(), 700);
}

TEST_F(DemoWindow, RaisesItsOwnOpeningOnceAfterTheHeaderIsInPlace) {
  int events = 0;
  auto* w = new wndSample(ProductRow(QStringLiteral("Badge")));
  w->Opening = [&] { ++events; };
  QPointer<fw::DesktopWindow> guard(w);
  w->Show();
  w->Show();
  EXPECT_EQ(w->openings, 1);
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(w->headerAtOpening);
  EXPECT_EQ(w->labelTopAtOpening, 84);
  delete guard.data();
}

// ---- The header ------------------------------------------------------------------

TEST(DemoHeader, ReleaseNumbersShowWithOneDecimalOrNotAvailable) {
  struct Case {
    double release;
    const char* shown;
  };
  for (const Case& c : {Case{2.5, "2.5"}, Case{3, "3.0"}, Case{0, "Not Available"}, Case{-1, "Not Available"},
                        Case{0.04, "0.0"}, Case{72.5, "72.5"}, Case{73, "73.0"}, Case{1234.56, "1234.6"}}) {
    EXPECT_EQ(DemoWindowHeader::FormatRelease(c.release), QString::fromLatin1(c.shown)) << c.release;
  }
}

TEST(DemoHeader, AppliesTheRowsReleasesAndReplacesThemWhenGivenAnotherRow) {
  DemoWindowHeader header(ProductRow(QStringLiteral("Grid"), 40, 71));
  EXPECT_EQ(header.ReleaseAddedText(), QStringLiteral("40.0"));
  EXPECT_EQ(header.ReleaseUpdatedText(), QStringLiteral("71.0"));
  EXPECT_EQ(header.Width(), 450);
  EXPECT_EQ(header.Height(), 74);
  header.product(ProductRow(QStringLiteral("Grid"), 2.5, 0));
  EXPECT_EQ(header.ReleaseAddedText(), QStringLiteral("2.5"));
  EXPECT_EQ(header.ReleaseUpdatedText(), QStringLiteral("Not Available"));
  EXPECT_THROW(header.product(nullptr), fw::NilObjectException);
  auto partial = fw::New<fw::DatabaseRow>();
  partial->Column(QStringLiteral("name"), QStringLiteral("Grid"));
  EXPECT_THROW(DemoWindowHeader{partial}, fw::InvalidArgumentException);
}

TEST(DemoHeader, IconTextGivesStyleAndName) {
  using T = KestovaFontAwesome::IconTypes;
  struct Case {
    const char* text;
    T type;
    const char* name;
  };
  for (const Case& c : {Case{"fas fa-star", T::Solid, "fa-star"}, Case{"fa-solid star", T::Solid, "star"},
                        Case{"FAB fa-github", T::Brands, "fa-github"}, Case{"fa-brands x", T::Brands, "x"},
                        Case{"far fa-star", T::Regular, "fa-star"}, Case{"star", T::Regular, "star"},
                        Case{"fas fa-star extra", T::Solid, "fa-star"}, Case{"fas  star", T::Solid, ""},
                        Case{"", T::Regular, ""}}) {
    const DemoWindowHeader::IconText icon = DemoWindowHeader::ParseIconText(QString::fromLatin1(c.text));
    EXPECT_EQ(icon.type, c.type) << c.text;
    EXPECT_EQ(icon.name, QString::fromLatin1(c.name)) << c.text;
  }
}

TEST(DemoHeader, BaselinesCentreTheTwoLines) {
  const auto [first, second] = DemoWindowHeader::Baselines(16, 12, 74);
  EXPECT_DOUBLE_EQ(first, 31);
  EXPECT_DOUBLE_EQ(second, 51);
}

TEST(DemoHeader, OnlyWebAddressesMayBeOpened) {
  for (const char* yes : {"https://kestovasuite.com/docs/desktop/grid", "http://example.com/a?b=c"})
    EXPECT_TRUE(DemoWindowHeader::IsWebAddress(QString::fromLatin1(yes))) << yes;
  for (const char* no : {"", "file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "ftp://host/x",
                         "http://", "/usr/bin/xterm", "docs/grid", "smb://server/share"})
    EXPECT_FALSE(DemoWindowHeader::IsWebAddress(QString::fromLatin1(no))) << no;
}

TEST(DemoHeader, ShowsADocumentationLinkOnlyForAWebAddress) {
  DemoWindowHeader web(ProductRow(QStringLiteral("Grid"), 40, 0, QStringLiteral("fas fa-table"),
                                  QStringLiteral("https://kestovasuite.com/docs/desktop/grid")));
  web.Width(650);
  const std::optional<fw::Rect> link = web.DocumentationLinkBounds();
  ASSERT_TRUE(link.has_value());
  EXPECT_NEAR(link->Right(), 650 - 20, 0.01);
  EXPECT_GT(link->Top, 37);  // on the second line
  EXPECT_LT(link->Bottom(), 74);
  for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)"}) {
    DemoWindowHeader other(ProductRow(QStringLiteral("Grid"), 40, 0, QStringLiteral("fas fa-table"),
                                      QString::fromLatin1(address)));
    EXPECT_FALSE(other.DocumentationLinkBounds().has_value()) << address;
  }
}

namespace {

const QString kDocs = QStringLiteral("https://kestovasuite.com/docs/desktop/grid");

// The widest numbers a header shows: "Not Available" on the second line.
fw::Ref<fw::DatabaseRow> DocumentedRow() {
  return ProductRow(QStringLiteral("Grid"), 40, 0, QStringLiteral("fas fa-table"), kDocs);
}

}  // namespace

// From the narrowest window the designs have (181) to the widest: the
// header keeps its 74 points, and the link stands whole on one line,
// beside the numbers or below them, never over them.
TEST(DemoHeader, TheLinkNeverCoversTheReleaseLinesAtAnyWidth) {
  int below = 0, beside = 0;
  for (int width = 180; width <= 700; width += 2) {
    DemoWindowHeader header(DocumentedRow());
    header.Width(width);
    ASSERT_EQ(header.Height(), DemoWindowHeader::kDesignHeight) << width;
    const fw::Rect text = header.ReleaseTextBounds();
    const std::optional<fw::Rect> link = header.DocumentationLinkBounds();
    ASSERT_TRUE(link.has_value()) << width;
    EXPECT_FALSE(link->Intersects(text)) << width;
    // The release lines stay whole: at the designed 20 points where they fit,
    // else moved left as far as 4 points before anything is cut.
    EXPECT_LE(text.Left, 20) << width;
    EXPECT_GE(text.Left, 4) << width;
    EXPECT_TRUE(text.Left == 20 || text.Left == 4 || std::abs(text.Right() - (width - 4)) < 0.01) << width;
    EXPECT_GE(text.Top, 0) << width;
    EXPECT_GE(link->Top, 0) << width;
    EXPECT_LE(link->Bottom(), DemoWindowHeader::kDesignHeight) << width;
    EXPECT_LE(link->Right(), width) << width << ": the link's one line is whole";
    if (link->Top < text.Bottom()) {
      ++beside;
      // As designed: at the right of the second line.
      EXPECT_NEAR(link->Right(), width - 20, 0.01) << width;
      EXPECT_GT(link->Left, text.Right()) << width;
    } else {
      ++below;
      // Below the numbers, at the captions' left edge.
      EXPECT_DOUBLE_EQ(link->Left, text.Left) << width;
    }
  }
  EXPECT_GT(below, 0);
  EXPECT_GT(beside, 0);
}

TEST(DemoHeader, AWindowNarrowedAfterOpeningMovesTheLinkBelowOrDropsIt) {
  // Design height, narrow: three lines still fit, so the link goes below.
  DemoWindowHeader header(DocumentedRow());
  header.Width(200);
  const std::optional<fw::Rect> link = header.DocumentationLinkBounds();
  ASSERT_TRUE(link.has_value());
  EXPECT_GE(link->Top, header.ReleaseTextBounds().Bottom());
  EXPECT_LE(link->Bottom(), header.Height());
  // Too low for three lines: no link rather than one over the numbers.
  header.Height(int(2.5 * link->Height));
  EXPECT_FALSE(header.DocumentationLinkBounds().has_value());
  // A width or height of nothing breaks nothing.
  header.Width(0);
  header.Height(0);
  EXPECT_FALSE(header.DocumentationLinkBounds().has_value());
}

// A window too narrow for the link beside the numbers: its content moves
// down by the designed 74 points as in any other window.
TEST_F(DemoWindow, ANarrowWindowsContentMovesDownByTheDesignedHeight) {
  auto* w = new wndSample(DocumentedRow());
  w->Width(181);
  QPointer<fw::DesktopWindow> guard(w);
  w->Show();
  DemoWindowHeader* header = w->Header();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->Height(), 74);
  ASSERT_TRUE(header->DocumentationLinkBounds().has_value());
  EXPECT_GE(header->DocumentationLinkBounds()->Top, header->ReleaseTextBounds().Bottom()) << "below the numbers";
  EXPECT_EQ(w->label->Top(), 10 + 74);
  EXPECT_EQ(w->button->Top(), 560 + 74);
  EXPECT_EQ(w->Height(), 600 + 74);
  delete guard.data();
}

TEST(DemoHeader, OnlyTheLinksTextTakesThePointerInANarrowHeader) {
  fw::DesktopWindow window;
  window.Width(240);
  window.Height(200);
  auto* header = new DemoWindowHeader(DocumentedRow());
  header->EmbedWithin(&window, 0, 0, -1, -1);
  header->Width(240);
  window.Show();
  const fw::Rect link = *header->DocumentationLinkBounds();
  const fw::Rect text = header->ReleaseTextBounds();
  // Over the numbers at the right, where a link at the right edge would lie.
  mouse(header, QEvent::MouseMove, QPointF(text.Right() - 4, text.Bottom() - 4));
  EXPECT_EQ(header->MouseCursor(), fw::System::Cursors::StandardPointer());
  mouse(header, QEvent::MouseMove, link.Center().ToQPointF());
  EXPECT_EQ(header->MouseCursor(), fw::System::Cursors::FingerPointer());
  // Beside the link's text on its own line.
  mouse(header, QEvent::MouseMove, QPointF(link.Right() + 8, link.Center().Y));
  EXPECT_EQ(header->MouseCursor(), fw::System::Cursors::StandardPointer());
}

class DemoHeaderPixels : public ::testing::TestWithParam<double> {};

// The link's blue ink lies in its own rectangle, below the dark lines and
// within the header's 74 points, at each scale factor.
TEST_P(DemoHeaderPixels, TheLinkIsDrawnBelowTheNumbersWhereTheWindowIsNarrow) {
  const double scale = GetParam();
  fw::DesktopWindow window;
  window.Width(240);
  window.Height(120);
  auto* header = new DemoWindowHeader(DocumentedRow());
  header->EmbedWithin(&window, 0, 0, -1, -1);
  header->Width(240);
  window.Show();
  const QImage image = kestova::test::Render(header, scale);
  ASSERT_EQ(image.width(), int(240 * scale));
  ASSERT_EQ(image.height(), int(74 * scale));
  const fw::Rect link = *header->DocumentationLinkBounds();
  auto blue = [](QColor c) { return c.blue() > 150 && c.red() < 100 && c.blue() - c.green() > 60; };
  int inLink = 0, outside = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (!blue(image.pixelColor(x, y))) continue;
      // The underline may sit a pixel or two below the text's line box.
      const fw::Point p(x / scale, y / scale);
      if (fw::Rect(link.Left, link.Top, link.Width, link.Height + 3).Contains(p))
        ++inLink;
      else
        ++outside;
    }
  EXPECT_GT(inLink, int(20 * scale * scale));
  EXPECT_EQ(outside, 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, DemoHeaderPixels, ::testing::Values(1.0, 2.0));

TEST(DemoHeader, ThePointerIsAFingerOverTheLinkAndStandardElsewhereAndNoPressIsClaimed) {
  fw::DesktopWindow window;
  window.Width(650);
  window.Height(200);
  auto* header = new DemoWindowHeader(ProductRow(QStringLiteral("Grid"), 40, 0, QStringLiteral("fas fa-table"),
                                                 QStringLiteral("javascript:alert(1)")));
  header->EmbedWithin(&window, 0, 0, 650, -1);
  window.Show();
  int presses = 0;
  header->MouseDown = [&](double, double) {
    ++presses;
    return true;  // the header still claims nothing
  };
  mouse(header, QEvent::MouseMove, {600, 60});
  EXPECT_EQ(header->MouseCursor(), fw::System::Cursors::StandardPointer());
  mouse(header, QEvent::MouseButtonPress, {600, 60});
  mouse(header, QEvent::MouseButtonRelease, {600, 60});
  EXPECT_EQ(presses, 1);

  header->product(ProductRow(QStringLiteral("Grid"), 40, 0, QStringLiteral("fas fa-table"),
                             QStringLiteral("https://kestovasuite.com/docs/desktop/grid")));
  const fw::Rect link = *header->DocumentationLinkBounds();
  mouse(header, QEvent::MouseMove, link.Center().ToQPointF());
  EXPECT_EQ(header->MouseCursor(), fw::System::Cursors::FingerPointer());
  mouse(header, QEvent::MouseMove, {10, 10});
  EXPECT_EQ(header->MouseCursor(), fw::System::Cursors::StandardPointer());
}

TEST(DemoHeader, DrawsTheDividerPictureAndBothLinesOfDarkText) {
  fw::DesktopWindow window;
  window.Width(650);
  window.Height(74);
  auto* header = new DemoWindowHeader(ProductRow(QStringLiteral("Grid"), 40, 71));
  header->EmbedWithin(&window, 0, 0, 650, -1);
  window.Show();
  fw::Ref<fw::Picture> shot = fw::Picture::BitmapForCaching(650, 74, 1);
  window.DrawInto(shot->Graphics(), 0, 0);
  const QImage image = shot->ToQImage();
  // The backdrop: the divider's light gradient at the far right, away from text.
  const QColor backdrop = image.pixelColor(640, 5);
  EXPECT_GT(backdrop.lightness(), 200);
  // Dark text pixels in each of the two lines' bands, left of x 220.
  auto darkIn = [&](int top, int bottom) {
    int dark = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 20; x < 220; ++x)
        if (image.pixelColor(x, y).lightness() < 90) ++dark;
    return dark;
  };
  EXPECT_GT(darkIn(10, 37), 20);
  EXPECT_GT(darkIn(37, 66), 20);
  // Left of the text column only the backdrop shows.
  for (int y = 0; y < 74; ++y)
    for (int x = 0; x < 18; ++x) ASSERT_GT(image.pixelColor(x, y).lightness(), 150) << x << "," << y;
}
