// The accordion window opened from its card: its frame and sections, the
// switches, expand and collapse all with the bar kept in step and the log,
// the swatch's colour dialog, the drawn header parts at scale 1 and 2, and
// the files page on a folder of the test's own.

#include "app/shell/ProjectPictures.h"
#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "demos/panels/PanelDemos.h"
#include "demos/panels/ccSecond.h"
#include "demos/panels/wndAccordion.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/io/SpecialFolder.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/Dialogs.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/Input.h"
#include "tests/support/RealInput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <optional>

using demotest::RowsAsText;
using fw::Color;

namespace accordionwindow {

using ItemRef = fw::Ref<KestovaAccordionItem>;

class AccordionWindow : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    // The program's folder is one of the test's own: the files page lists it.
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ExecutableFile, folder.filePath(QStringLiteral("program")));
    previousAnswerer_ = fw::SetColorDialogAnswerer([this](Color start, const QString& prompt, bool alpha) {
      asked.push_back({start, prompt, alpha});
      return answer;
    });
    SetUpWith(PanelDemos::WindowClasses());
  }
  void TearDown() override {
    DemoFromMainWindow::TearDown();
    fw::SetColorDialogAnswerer(previousAnswerer_);
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ExecutableFile, QString());
  }

  // Opens the window from its card and lets the first section's opening end.
  wndAccordion* open() {
    w = OpenFromCard<wndAccordion>(QStringLiteral("Accordion"));
    if (!w) return nullptr;
    w->Show();
    Advance(400);
    return w;
  }

  KestovaAccordion& acc() const { return *w->gaMain(); }
  ItemRef item(int i) const { return acc().Item(i); }
  QStringList rows() const { return RowsAsText(*w->lstEvents()); }
  // A click on a header, x in the accordion, y below the header's top.
  void clickHeader(int i, double x, double y) {
    testinput::Hover(w->gaMain(), QPointF(x, double(item(i)->Y) / acc().ScaleFactor() + y));
    testinput::Click(w->gaMain(), QPointF(x, double(item(i)->Y) / acc().ScaleFactor() + y));
  }
  // Label clicks as a user makes them: the press on the label, the release
  // wherever.
  static void toggleWith(fw::DesktopLabel* label, QPointF release = {5, 5}) {
    testinput::Press(label, QPointF(5, 5));
    testinput::Release(label, release);
  }

  struct Asked {
    Color start;
    QString prompt;
    bool alpha;
  };
  QTemporaryDir folder;
  std::vector<Asked> asked;
  std::optional<Color> answer;
  wndAccordion* w = nullptr;

 private:
  fw::ColorDialogAnswerFunction previousAnswerer_;
};

TEST_F(AccordionWindow, OpensWithTheFirstSectionExpandedInColoursOfItsOwn) {
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(w->Title(), QStringLiteral("Accordion"));
  EXPECT_EQ(w->Width(), 425);
  EXPECT_EQ(w->Height(), 663 + 74);
  ASSERT_EQ(acc().ItemCount(), 4);
  const QStringList captions = {QStringLiteral("Custom Drawing and Positioning"), QStringLiteral("Files"),
                                QStringLiteral("Text Properties"), QStringLiteral("Color Properties")};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(item(i)->Caption(), captions[i]);
    EXPECT_EQ(item(i)->Expanded(), i == 0) << i;
    EXPECT_EQ(item(i)->Tag.IsNil(), i != 0) << i;
  }
  EXPECT_EQ(item(0)->ChildContainer()->Height(), 300);
  const ItemRef first = item(0);
  EXPECT_TRUE(first->CustomColors());
  EXPECT_EQ(first->TextColor(), KestovaColors::ComplementReadable(first->BackgroundColor()));
  EXPECT_EQ(first->TextColorExpanded(), KestovaColors::ComplementReadable(first->BackgroundColorExpanded()));
  EXPECT_EQ(first->TextColorOver(), KestovaColors::ComplementReadable(first->BackgroundColorOver()));
  for (Color text : {first->TextColor(), first->TextColorExpanded(), first->TextColorOver()})
    EXPECT_TRUE(text == Color::RGB(0, 0, 0) || text == Color::RGB(255, 255, 255));
  // Both switches start clear although the accordion is enabled and animated.
  EXPECT_FALSE(w->chkEnabled()->Value());
  EXPECT_FALSE(w->chkAnim()->Value());
  EXPECT_TRUE(acc().Enabled());
  EXPECT_TRUE(acc().Animated());
  // The first section's opening slides, and its end is the first
  // ScrollUpdate; "Events" is the list's first row until then.
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("ScrollUpdate"), QStringLiteral("Events")}));
  EXPECT_EQ(w->btnExpand()->TabIndex(), 5);
  EXPECT_EQ(acc().TabIndex(), 9);
}

TEST_F(AccordionWindow, ExpandAllLogsOneScrollUpdateWhenTheAnimationsEnd) {
  ASSERT_NE(open(), nullptr);
  const QStringList before = rows();
  w->btnExpand()->Press();
  Advance(200);
  EXPECT_EQ(rows(), before);
  Advance(100);
  ASSERT_EQ(rows().size(), before.size() + 1);
  EXPECT_EQ(rows().first(), QStringLiteral("ScrollUpdate"));
  EXPECT_EQ(rows().last(), QStringLiteral("Events"));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(item(i)->Expanded());
  ASSERT_GT(acc().ScrollMax(), 0);
  EXPECT_EQ(w->scroller()->MaximumValue(), acc().ScrollMax());
  EXPECT_EQ(w->scroller()->Value(), acc().ScrollPosition());
  Advance(500);  // the bar's echo moves nothing and logs nothing
  EXPECT_EQ(rows().size(), before.size() + 1);

  // The bar drives the accordion back.
  w->scroller()->Value(50);
  EXPECT_EQ(acc().ScrollPosition(), 50);
}

// By the keys alone, on the shown window: every Tab stop the focus reaches
// inside the accordion shows whole, scrolled in where it lay out of view,
// and the window's bar follows the scroll; a stop in view leaves the scroll
// as it was; a closed section's controls take no focus.
class AccordionWindowKeys : public AccordionWindow {
 protected:
  // Where the widget stands in the accordion, in points.
  fw::Rect placeOf(QWidget* widget) const {
    const QPoint p = widget->mapTo(w->gaMain(), QPoint(0, 0));
    return fw::Rect(p.x(), p.y(), widget->width(), widget->height());
  }
  bool inView(const fw::Rect& r) const { return r.Top >= 0 && r.Bottom() <= acc().Height(); }
  // Tab or Shift+Tab once, checked; the control the focus reached.
  fw::DesktopUIControl* step(bool back) {
    const int64_t position = acc().ScrollPosition();
    realinput::Key(w, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    fw::DesktopUIControl* now = w->Focus();
    if (!now || !w->gaMain()->isAncestorOf(now)) {
      EXPECT_EQ(acc().ScrollPosition(), position);
      return now;
    }
    for (int i = 0; i < acc().ItemCount(); ++i) {
      if (!item(i)->Expanded()) {
        EXPECT_FALSE(item(i)->ChildContainer()->isAncestorOf(now)) << now->Name().toStdString();
      }
    }
    const fw::Rect r = placeOf(now);
    EXPECT_TRUE(inView(r)) << now->Name().toStdString() << " at " << r.Top << " to " << r.Bottom();
    const int64_t moved = acc().ScrollPosition() - position;
    if (moved != 0) {
      const fw::Rect was(r.Left, r.Top + double(moved) / acc().ScaleFactor(), r.Width, r.Height);
      EXPECT_FALSE(inView(was)) << now->Name().toStdString() << " was in view";
    }
    EXPECT_EQ(w->scroller()->Value(), acc().ScrollPosition()) << "the bar follows";
    return now;
  }
  // Tab around the whole window once, from the focused control; the names
  // reached inside the accordion.
  QStringList round() {
    QStringList inside;
    fw::DesktopUIControl* first = nullptr;
    for (int i = 0; i < 200; ++i) {
      fw::DesktopUIControl* now = step(false);
      if (!now || now == first) break;
      if (!first) first = now;
      if (w->gaMain()->isAncestorOf(now)) inside << now->Name();
    }
    return inside;
  }
};

TEST_F(AccordionWindowKeys, EachStopShowsAndTheBarFollows) {
  ASSERT_NE(open(), nullptr);
  ASSERT_TRUE(ShowUnderTheBar(w));
  // Only the first section is open, and all of it shows.
  EXPECT_FALSE(round().isEmpty());
  EXPECT_EQ(acc().ScrollPosition(), 0);

  // To ExpandAll, and Space.
  for (int i = 0; i < 100 && !w->btnExpand()->hasFocus(); ++i) step(false);
  ASSERT_TRUE(w->btnExpand()->hasFocus());
  realinput::Key(w, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  Advance(400);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(item(i)->Expanded());
  // Back from ExpandAll into the last section, far below the view: it comes
  // into view, and Space checks what shows.
  fw::DesktopUIControl* reached = nullptr;
  for (int i = 0; i < 3; ++i) reached = step(true);
  ASSERT_TRUE(reached && w->gaMain()->isAncestorOf(reached));
  EXPECT_TRUE(item(3)->ChildContainer()->isAncestorOf(reached)) << reached->Name().toStdString();
  EXPECT_GT(acc().ScrollPosition(), 0);
  EXPECT_EQ(reached->Name(), QStringLiteral("chkCustomColors"));
  realinput::Key(w, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  EXPECT_TRUE(acc().UseCustomColors()) << "checked where it shows";
  EXPECT_TRUE(inView(placeOf(reached)));
  // The whole window: every section's stops.
  const QStringList inside = round();
  EXPECT_TRUE(inside.contains(QStringLiteral("chkCustomColors")));
}

// Every section open and the window's bar at its end: the last section's
// panel ends within the accordion, at fractional scale factors too.
class AccordionWindowScrollEnd : public AccordionWindow, public ::testing::WithParamInterface<double> {
 protected:
  kestova::test::EffectiveScale at_{GetParam()};
};

TEST_P(AccordionWindowScrollEnd, ShowsTheLastPanelsBottom) {
  ASSERT_NE(open(), nullptr);
  ASSERT_NEAR(acc().ScaleFactor(), GetParam(), 1e-9);
  w->btnExpand()->Press();
  Advance(400);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(item(i)->Expanded());
  ASSERT_GT(acc().ScrollMax(), 0);
  w->scroller()->Value(w->scroller()->MaximumValue());
  ASSERT_EQ(acc().ScrollPosition(), acc().ScrollMax());
  const fw::DesktopContainer* last = item(3)->ChildContainer();
  const int bottom = last->Top() + last->Height(), edge = acc().Top() + acc().Height();
  EXPECT_LE(bottom, edge) << "the last panel's bottom is in view";
  EXPECT_GE(bottom, edge - 1) << "and the bar goes no further than it needs";
}

INSTANTIATE_TEST_SUITE_P(Ratios, AccordionWindowScrollEnd, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0));

TEST_F(AccordionWindow, WithAnimatedOffTheBarKeepsItsRangeAndNothingIsLogged) {
  ASSERT_NE(open(), nullptr);
  toggleWith(w->lblAnimated());  // set: as it already was
  EXPECT_TRUE(acc().Animated());
  toggleWith(w->lblAnimated(), QPointF(-300, 400));  // a release far off the label toggles too
  EXPECT_FALSE(w->chkAnim()->Value());
  EXPECT_FALSE(acc().Animated());
  const QStringList before = rows();
  const int range = w->scroller()->MaximumValue();
  const int64_t scrollMax = acc().ScrollMax();
  w->btnExpand()->Press();
  Advance(500);
  EXPECT_EQ(rows(), before);
  EXPECT_NE(acc().ScrollMax(), scrollMax);
  EXPECT_EQ(w->scroller()->MaximumValue(), range);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(item(i)->Expanded());
}

TEST_F(AccordionWindow, DisabledItTakesNoClicksButTheButtonsAndTheBarStillAct) {
  ASSERT_NE(open(), nullptr);
  w->chkEnabled()->Value(true);
  toggleWith(w->lblEnabled());
  EXPECT_FALSE(acc().Enabled());
  clickHeader(1, 100, 10);
  Advance(400);
  EXPECT_FALSE(item(1)->Expanded());
  clickHeader(0, acc().Width() - 5, 10);
  EXPECT_TRUE(asked.empty());
  w->btnExpand()->Press();
  Advance(400);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(item(i)->Expanded());
  w->scroller()->Value(40);
  EXPECT_EQ(acc().ScrollPosition(), 40);
  w->btnCollapse()->Press();
  Advance(400);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(item(i)->Expanded());
}

TEST_F(AccordionWindow, TheSwatchStripOpensTheDialogOnBlackAndKeepsTheSectionAsItWas) {
  ASSERT_NE(open(), nullptr);
  const double strip = acc().Width() - 22;
  const Color before = item(0)->Tag.ColorValue();
  clickHeader(0, strip, 24);  // cancelled
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].prompt, QStringLiteral("Select a new color value"));
  EXPECT_EQ(asked[0].start, Color::RGB(0, 0, 0));
  EXPECT_FALSE(asked[0].alpha);
  EXPECT_EQ(item(0)->Tag.ColorValue(), before);
  Advance(400);
  EXPECT_TRUE(item(0)->Expanded());

  answer = Color::RGB(12, 200, 34);
  clickHeader(0, acc().Width() - 1, 1);
  Advance(400);
  EXPECT_EQ(item(0)->Tag.ColorValue(), Color::RGB(12, 200, 34));
  EXPECT_TRUE(item(0)->Expanded());
  clickHeader(0, strip, 3);
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[2].start, Color::RGB(0, 0, 0));  // black again, not the swatch

  // Left of the strip the section toggles; the other sections have no swatch.
  clickHeader(0, strip - 1, 10);
  Advance(400);
  EXPECT_FALSE(item(0)->Expanded());
  clickHeader(1, acc().Width() - 2, 10);
  Advance(400);
  EXPECT_TRUE(item(1)->Expanded());
  EXPECT_EQ(asked.size(), 3u);
}

// ---- Drawing, at scale 1 and 2 ---------------------------------------------------------

class AccordionWindowDrawing : public AccordionWindow, public testing::WithParamInterface<double> {};

int distance(QColor a, Color b) {
  return std::abs(a.red() - b.Red()) + std::abs(a.green() - b.Green()) + std::abs(a.blue() - b.Blue());
}

TEST_P(AccordionWindowDrawing, SwatchCaptionArrowAndHeaderPicture) {
  ASSERT_NE(open(), nullptr);
  // Fixed colours for the probes; the window draws its own at random.
  item(0)->Tag = Color::RGB(20, 220, 60);
  item(0)->BackgroundColorExpanded(Color::RGB(40, 40, 160));
  item(0)->TextColorExpanded(Color::RGB(255, 255, 255));
  const QImage shot = Render(w->gaMain(), GetParam());
  const double s = shot.devicePixelRatio();  // QT_SCALE_FACTOR multiplies the parameter
  const int W = int(std::trunc(acc().Width() * s));
  const int side = int(20 * s);
  const int x0 = W - side - int(2 * s), y0 = int(2 * s);
  const Color back = item(0)->BackgroundColorExpanded();
  const Color text = item(0)->TextColorExpanded();

  // The swatch: side x side pixels, 2 points from the right and the top.
  EXPECT_LT(distance(shot.pixelColor(x0 + side / 2, y0 + side / 2), Color::RGB(20, 220, 60)), 8);
  EXPECT_LT(distance(shot.pixelColor(x0 + side / 2, y0 + side - 1 - int(2 * s)), Color::RGB(20, 220, 60)), 8);
  EXPECT_LT(distance(shot.pixelColor(x0 - 1, y0 + side / 2), back), 8);
  EXPECT_LT(distance(shot.pixelColor(x0 + side, y0 + side / 2), back), 8);
  // Arcs 8 points wide: the very corner stays the header's.
  EXPECT_LT(distance(shot.pixelColor(x0, y0), back), 8);
  EXPECT_GT(distance(shot.pixelColor(x0 + int(4 * s), y0 + int(4 * s)), back), 40);

  // The caption and the arrow: ink of the caption's colour in the header.
  const int header = int(24 * s);
  int lastInk = -1;
  bool arrowInk = false;
  for (int x = 0; x < x0; ++x) {
    for (int y = int(2 * s); y < header - 1; ++y) {
      const QColor c = shot.pixelColor(x, y);
      if (distance(c, text) < 120 && distance(c, back) > 120) {
        if (x > W / 2) lastInk = std::max(lastInk, x);
        if (x >= W / 4 && x < W / 4 + 12 * s) arrowInk = true;
      }
    }
  }
  EXPECT_LE(lastInk, x0 - int(8 * s));
  EXPECT_GE(lastInk, x0 - int(12 * s));
  EXPECT_TRUE(arrowInk);

  // The "Color Properties" header shows the light picture stretched over
  // it (the caption's half left aside).
  const fw::Ref<fw::Picture> light = ProjectPictures::demo_header_bg_light();
  const fw::Ref<fw::Picture> dark = ProjectPictures::demo_header_bg_dark();
  ASSERT_TRUE(light && dark);
  const auto stretched = [&](const fw::Ref<fw::Picture>& picture) {
    auto p = fw::New<fw::Picture>(W, header);
    p->Graphics().DrawPicture(picture, 0, 0, W, header, 0, 0, picture->Width(), picture->Height());
    return p;
  };
  const QImage lightHeader = stretched(light)->ToQImage(), darkHeader = stretched(dark)->ToQImage();
  const int top = int(item(3)->Y);
  int nearLight = 0, samples = 0;
  for (int x = W / 2; x < W - 4; x += 4, ++samples) {
    const QColor c = shot.pixelColor(x, top + header / 2);
    const QColor l = lightHeader.pixelColor(x, header / 2), d = darkHeader.pixelColor(x, header / 2);
    const Color lc = Color::RGB(l.red(), l.green(), l.blue()), dc = Color::RGB(d.red(), d.green(), d.blue());
    if (distance(c, lc) < 16 && distance(c, dc) > distance(c, lc)) ++nearLight;
  }
  EXPECT_GT(nearLight, samples * 3 / 4);
}

INSTANTIATE_TEST_SUITE_P(Scales, AccordionWindowDrawing, testing::Values(1.0, 2.0));

// ---- The files page --------------------------------------------------------------------

TEST_F(AccordionWindow, FilesPageListsTheProgramFolderSkippingWhatItCannotRead) {
  QFile big(folder.filePath(QStringLiteral("big")));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  ASSERT_TRUE(big.resize(1234567));
  big.close();
  QFile empty(folder.filePath(QStringLiteral("empty")));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
  // Sorted first: a link to nothing, skipped without ending the listing.
  ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("missing")), folder.filePath(QStringLiteral("alink"))));

  ASSERT_NE(open(), nullptr);
  auto* list = demotest::ControlOf<fw::DesktopListBox>(w, QStringLiteral("Listbox1"));
  ASSERT_NE(list, nullptr);
  const QStringList listed = RowsAsText(*list);
  ASSERT_EQ(listed.size(), 3) << listed.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(listed[0], QStringLiteral("Name\tDate\tTime\tSize"));
  const QStringList bigRow = listed[1].split(QLatin1Char('\t'));
  const QStringList emptyRow = listed[2].split(QLatin1Char('\t'));
  ASSERT_EQ(bigRow.size(), 4);
  ASSERT_EQ(emptyRow.size(), 4);
  EXPECT_EQ(bigRow[0], QStringLiteral("big"));
  EXPECT_EQ(bigRow[3], QStringLiteral("1,234,567 b"));
  EXPECT_EQ(emptyRow[0], QStringLiteral("empty"));
  EXPECT_EQ(emptyRow[3], QStringLiteral("0 b"));
  EXPECT_FALSE(bigRow[1].isEmpty());
  EXPECT_FALSE(bigRow[2].isEmpty());
  EXPECT_NE(bigRow[1], bigRow[2]);
}

}  // namespace accordionwindow
