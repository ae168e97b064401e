// The bar's styles, defaults, properties and what asks for a repaint.

#include "tests/controls/statusbar/StatusBarFixture.h"

namespace {

using Styles = KestovaStatusBar::Styles;

TEST_F(StatusBarTest, StyleTable) {
  auto* b = MakeBar(200, 22, Styles::DarkMode);
  EXPECT_EQ(b->StyleCount(), 11);
  const char* names[] = {"Mac OSX", "Win32", "WinXP", "WinVista", "KDE", "WinXP Silver Taskbar",
                         "WinXP Blue Taskbar", "Leopard Reflection", "Leopard Graphite", "Dark Mode", "Gradient"};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(b->StyleName(i), QString::fromLatin1(names[i])) << i;
  EXPECT_EQ(b->StyleName(11), QString());
  EXPECT_EQ(b->StyleName(-1), QString());
  EXPECT_EQ(b->StyleName(INT64_MIN), QString());
}

TEST_F(StatusBarTest, Defaults) {
  auto* b = Add<StatusBarProbe>(10, 10, 200, 22);
  EXPECT_EQ(b->Style(), Styles::MacOSX);
  EXPECT_EQ(Rgb(b->BarColor()), RGB(0, 0, 0));
  EXPECT_EQ(b->BarColor().Alpha(), 0);
  EXPECT_EQ(Rgb(b->BarBorderColor()), RGB(0, 0, 0));
  EXPECT_FALSE(b->UseCustomColors());
  EXPECT_TRUE(b->UseDefaultSystemStyle());
  EXPECT_EQ(b->LastIndex(), -1);
}

// A Style outside the table keeps its value and paints nothing at all.
TEST_F(StatusBarTest, StyleOutsideTheTableIsAClearedPicture) {
  MakeBar(200, 22, Styles(11));
  bar->AddItem(TextItem("Ready", "100"));
  EXPECT_EQ(int64_t(bar->Style()), 11);
  for (double scale : {1.0, 2.0}) {
    const QImage image = Picture(scale);
    ASSERT_EQ(image.width(), int(200 * scale));
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
    EXPECT_TRUE(LayoutAt(scale).cells.empty());
  }
}

// Following the system draws the KDE look whatever Style holds: the white
// fill and a cell's grey frame.
TEST_F(StatusBarTest, SystemStyleDrawsKDE) {
  MakeBar(200, 22, Styles::DarkMode);
  bar->UseDefaultSystemStyle(true);
  bar->AddItem(TextItem("", "100"));
  for (double scale : {1.0, 2.0}) {
    const QImage image = Picture(scale);
    EXPECT_EQ(PixelOf(image, 150, 10 * scale), RGB(255, 255, 255));  // past the cell
    EXPECT_EQ(PixelOf(image, 50, 10 * scale), RGB(233, 233, 233));   // the frame's fill
    EXPECT_EQ(LayoutAt(scale).cells[0].right, 112);
  }
}

// A bar without pixels has no picture, and its cells are laid out all the same.
TEST_F(StatusBarTest, ZeroPixelsDrawNothing) {
  MakeBar(0, 0, Styles::DarkMode);
  bar->AddItem(TextItem("Ready", "100"));
  EXPECT_TRUE(Picture(1).isNull());
  EXPECT_EQ(LayoutAt(1).cells[0].right, 106);
}

// Every look paints at the edges of size, with cells of every kind, at
// both scale factors; a bar wider than a picture shows its left end.
TEST_F(StatusBarTest, EveryLookAtEverySize) {
  MakeBar(780, 22, Styles::MacOSX);
  auto icon = TextItem("Icon", "60");
  icon->Icon(SolidIcon(16, 16, 0, 0, 255));
  auto hidden = TextItem("Hidden", "20");
  hidden->Visible(false);
  for (const Item& i : {TextItem("Ready", "100"), Separator("10"), icon, hidden, TextItem("Rest", "", KestovaStatusBarItem::Sizes::Contents), TextItem("Half", "50%")})
    bar->AddItem(i);
  Open();
  const int sizes[][2] = {{0, 0}, {1, 1}, {1, 300}, {300, 1}, {40000, 22}};
  for (int64_t style = 0; style < 11; ++style) {
    bar->Style(Styles(style));
    for (double scale : {1.0, 2.0}) {
      for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << bar->StyleName(style).toStdString() << " " << size[0] << " x " << size[1] << " at " << scale);
        bar->Width(size[0]);
        bar->Height(size[1]);
        const QImage image = Render(window_, scale);
        EXPECT_TRUE(TakeCaught().empty());
        const double s = image.devicePixelRatio();  // the scale it was drawn at
        const StatusBarLook::Layout l = LayoutAt(s);
        if (size[0] == 40000 && l.rules) {  // the blue icon of the third cell
          const StatusBarLook::Cell& c = l.cells[2];
          EXPECT_EQ(image.pixel(int(10 * s + c.iconX) + 2, int(10 * s + c.iconY) + 2) & 0xFFFFFF, 0x0000FFu);
        }
      }
    }
  }
}

class PaintCountProbe : public StatusBarProbe {
 public:
  int paints = 0;

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override {
    ++paints;
    StatusBarProbe::onPaint(g, areas);
  }
};

class StatusBarRepaintTest : public StatusBarTest {
 protected:
  PaintCountProbe* Open(KestovaStatusBar::Styles style) {
    counted = Add<PaintCountProbe>(10, 10, 300, 22);
    counted->UseDefaultSystemStyle(false);
    counted->Style(style);
    item = TextItem("Ready", "100");
    counted->AddItem(item);
    ControlTest::Open();
    Settle();
    return counted;
  }
  // Lets every queued paint happen; how many there were.
  int Settle() {
    const int before = counted->paints;
    Advance(100);
    return counted->paints - before;
  }
  PaintCountProbe* counted = nullptr;
  Item item;
};

// Every assignment repaints, the current value included.
TEST_F(StatusBarRepaintTest, BarSettersRepaintOnEveryCall) {
  Open(Styles::DarkMode);
  counted->BarColor(counted->BarColor());
  EXPECT_GT(Settle(), 0);
  counted->Style(counted->Style());
  EXPECT_GT(Settle(), 0);
  counted->UseCustomColors(false);
  EXPECT_GT(Settle(), 0);
  EXPECT_EQ(Settle(), 0);  // and nothing after that
}

// Type and Index store only; every other item setter repaints its bar, the
// current value included, also after the item left the bar.
TEST_F(StatusBarRepaintTest, ItemSetters) {
  Open(StatusBarProbe::Styles::DarkMode);
  item->Type(KestovaStatusBarItem::ItemTypes::Separator);
  item->Index(7);
  EXPECT_EQ(Settle(), 0);
  item->Text(item->Text());
  EXPECT_GT(Settle(), 0);
  counted->RemoveItem(0);
  EXPECT_GT(Settle(), 0);
  item->Bold(false);
  EXPECT_GT(Settle(), 0);
  EXPECT_EQ(item->myOwner, counted);
}

// A painter that fills in FontSize asks for one paint more, never a loop.
TEST_F(StatusBarRepaintTest, FontSizeFilledInOnce) {
  Open(Styles::DarkMode);
  EXPECT_EQ(item->FontSize(), 12);
  auto second = TextItem("More", "50");
  counted->AddItem(second);
  EXPECT_LE(Settle(), 2);
  EXPECT_EQ(second->FontSize(), 12);
  EXPECT_EQ(Settle(), 0);
}

}  // namespace
