// A tile's drawing handler that calls one of the selector's look setters
// (which lay the strip out again and keep every tile picture) leaves every
// tile drawn and the paints settled; one that throws once reaches the
// barrier once, and the next paint has the tile it lacked. On the screen
// the strip is what a selector without the handler shows. The guard: a
// handler that changes its own tile once gets that tile drawn anew.

#include "tests/controls/panelselector/PanelSelectorTestSupport.h"
#include "tests/support/ScreenPixels.h"

#include "framework/core/Exceptions.h"

#include <QCoreApplication>
#include <QThread>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

namespace panelselectortest {
namespace {

struct HandlerCase {
  const char* name;
  // Called inside each tile's title drawing, with the tile drawn.
  std::function<void(KestovaPanelSelector&, const ItemRef&)> act;
};

void PrintTo(const HandlerCase& c, std::ostream* os) { *os << c.name; }

class HandlerStrip : public PanelSelectorTest {
 protected:
  Probe* Strip(int left, int top) {
    auto* s = Add<Probe>(left, top, 300, 110);
    for (const char* title : {"A", "B", "C"}) {
      auto item = fw::New<CountingItem>();
      item->Title(QString::fromLatin1(title));
      item->Description(QStringLiteral("About ") + QString::fromLatin1(title));
      item->SizeType(Item::Sizes::Fixed);
      item->SizeValue(QStringLiteral("90"));
      s->Add(item);
    }
    return s;
  }
  // No paint for sixteen turns of the loop in a row, a millisecond apart
  // (past Qt's own update timer): a repaint asked in every paint keeps one
  // coming at each turn.
  bool Settles(Probe* s) {
    int quiet = 0;
    for (int turn = 0; turn < 3000; ++turn) {
      const int before = s->paints;
      QCoreApplication::processEvents();
      QThread::msleep(1);
      quiet = s->paints == before ? quiet + 1 : 0;
      if (quiet == 16) return true;
    }
    return false;
  }
  static bool EveryTileDrawn(Probe* s) {
    for (int64_t i = 0; i <= s->LastIndex(); ++i)
      if (!s->ItemAt(i)->display || !s->ItemAt(i)->bounds) return false;
    return true;
  }
};

class DrawingHandlerSetter : public HandlerStrip,
                             public ::testing::WithParamInterface<std::tuple<HandlerCase, double>> {};

// The throw and the guard at each scale factor.
class HandlerStripAt : public HandlerStrip, public ::testing::WithParamInterface<double> {};

TEST_P(DrawingHandlerSetter, EveryTileIsDrawnAndThePaintsSettle) {
  const auto& [handler, scale] = GetParam();
  const kestova::test::EffectiveScale at(scale);
  Probe* handled = Strip(10, 10);
  Probe* plain = Strip(10, 200);
  handled->DrawItemTitle = [handled, act = handler.act](fw::Graphics&, const ItemRef& item, fw::Rect&) {
    act(*handled, item);
    return false;
  };
  Open();
  ASSERT_TRUE(Settles(handled)) << "no repaint asked for ever";
  EXPECT_TRUE(EveryTileDrawn(handled));
  for (int64_t i = 0; i <= handled->LastIndex(); ++i)
    EXPECT_GE(fw::As<CountingItem>(handled->ItemAt(i))->draws, 1) << "tile " << i;
  ASSERT_TRUE(Settles(plain));
  const QImage shown = screenpixels::Stored(handled);
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(screenpixels::Apart(shown, screenpixels::Stored(plain)), 0)
      << "the strip shows every tile, as a selector without the handler does";
}

INSTANTIATE_TEST_SUITE_P(
    LookSetters, DrawingHandlerSetter,
    ::testing::Combine(
        ::testing::Values(
            HandlerCase{"TitleColorDefault",
                        [](KestovaPanelSelector& s, const ItemRef&) { s.TitleColorDefault(s.TitleColorDefault()); }},
            HandlerCase{"TitleFontBold",
                        [](KestovaPanelSelector& s, const ItemRef& item) { s.TitleFontBold(item == s.SelectedItem()); }},
            HandlerCase{"UseCustomColors",
                        [](KestovaPanelSelector& s, const ItemRef&) { s.UseCustomColors(s.UseCustomColors()); }},
            HandlerCase{"PanelBorderRadius",
                        [](KestovaPanelSelector& s, const ItemRef&) { s.PanelBorderRadius(s.PanelBorderRadius()); }}),
        ::testing::Values(1.0, 2.0)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_at_" + std::to_string(int(std::get<1>(info.param)));
    });

TEST_P(HandlerStripAt, AHandlerThatThrowsOnceLeavesTheTileForTheNextPaint) {
  const kestova::test::EffectiveScale at(GetParam());
  Probe* handled = Strip(10, 10);
  Probe* plain = Strip(10, 200);
  bool armed = false;
  handled->DrawItemTitle = [&armed](fw::Graphics&, const ItemRef& item, fw::Rect&) {
    if (armed && item->Title() == QStringLiteral("B")) {
      armed = false;
      throw fw::RuntimeException(QStringLiteral("a drawing handler fails once"));
    }
    return false;
  };
  Open();
  ASSERT_TRUE(Settles(handled));
  ASSERT_TRUE(EveryTileDrawn(handled));
  // The strip stands; a tile changed is drawn again, and its handler throws.
  armed = true;
  handled->ItemAt(1)->Description(QStringLiteral("Changed"));
  plain->ItemAt(1)->Description(QStringLiteral("Changed"));
  ASSERT_TRUE(Settles(handled));
  EXPECT_EQ(TakeCaught().size(), 1u) << "the exception reaches the barrier once";
  EXPECT_FALSE(armed);
  handled->Refresh();
  ASSERT_TRUE(Settles(handled));
  EXPECT_TRUE(EveryTileDrawn(handled)) << "the next paint lays the strip out with the tile it lacked";
  ASSERT_TRUE(Settles(plain));
  EXPECT_EQ(screenpixels::Apart(screenpixels::Stored(handled), screenpixels::Stored(plain)), 0)
      << "the changed tile shows, not the strip from before";
  EXPECT_TRUE(TakeCaught().empty()) << "and nothing throws again";
}

TEST_P(HandlerStripAt, ATileTheHandlerChangesIsDrawnAnew) {
  const kestova::test::EffectiveScale at(GetParam());
  Probe* handled = Strip(10, 10);
  Probe* plain = Strip(10, 200);
  plain->ItemAt(1)->Description(QStringLiteral("Changed"));
  bool changed = false;
  handled->DrawItemTitle = [&changed](fw::Graphics&, const ItemRef& item, fw::Rect&) {
    if (!changed && item->Title() == QStringLiteral("B")) {
      changed = true;
      item->Description(QStringLiteral("Changed"));
    }
    return false;
  };
  Open();
  ASSERT_TRUE(Settles(handled));
  EXPECT_TRUE(EveryTileDrawn(handled));
  EXPECT_EQ(fw::As<CountingItem>(handled->ItemAt(1))->draws, 2) << "drawn again with its new description";
  ASSERT_TRUE(Settles(plain));
  EXPECT_EQ(screenpixels::Apart(screenpixels::Stored(handled), screenpixels::Stored(plain)), 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, HandlerStripAt, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return "at_" + std::to_string(int(info.param)); });

}  // namespace
}  // namespace panelselectortest
