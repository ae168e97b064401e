// The product dispatch: a product row opens a new demonstration window of
// its product's class, by name without regard to case; names without an
// entry, and products whose class has no window registered, open nothing
// and report nothing. Card presses and Return in the search field go
// through it.

#include "HomeTestSupport.h"

#include "app/home/HomeSearch.h"
#include "app/home/ProductDispatch.h"
#include "app/shell/windowProductDemo.h"
#include "controls/containers/KestovaWall.h"
#include "framework/core/Exceptions.h"
#include "framework/io/DatabaseRow.h"
#include "framework/ui/DesktopTextField.h"

#include <QApplication>
#include <QStringList>

using hometest::HomeFixture;

namespace {

fw::Ref<fw::DatabaseRow> row(const QString& name) {
  auto r = fw::New<fw::DatabaseRow>();
  r->Column(QStringLiteral("name"), name);
  r->Column(QStringLiteral("icon"), QStringLiteral("fa-solid fa-star"));
  r->Column(QStringLiteral("release_added"), 50.0);
  r->Column(QStringLiteral("release_updated"), 0.0);
  return r;
}

// A demonstration window that records which class it was made as.
class TestDemoWindow : public windowProductDemo {
 public:
  TestDemoWindow(const fw::Ref<fw::DatabaseRow>& product, QString cls)
      : windowProductDemo(product), windowClass(std::move(cls)) {}
  QString windowClass;
};

// Registers test windows for some classes for the length of a test.
class DispatchFixture : public HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    for (const char* cls : {"wndAccordion", "wndTOTP", "wndColorPicker", "wndKestovaMenu", "wndStatus",
                            "windowProDiffVIewer", "wndDiffViewer"}) {
      const QString name = QString::fromLatin1(cls);
      ProductDispatch::RegisterWindowClass(name, [this, name](const fw::Ref<fw::DatabaseRow>& r) {
        auto* w = keep(new TestDemoWindow(r, name));
        opened.push_back(w);
        return w;
      });
      registered << name;
    }
  }
  void TearDown() override {
    for (const QString& cls : registered) ProductDispatch::RegisterWindowClass(cls, nullptr);
    HomeFixture::TearDown();
  }

  QStringList registered;
  std::vector<QPointer<TestDemoWindow>> opened;
};

struct DispatchCase {
  const char* name;
  const char* windowClass;  // empty: nothing opens
};

class DispatchTable : public DispatchFixture, public testing::WithParamInterface<DispatchCase> {};

}  // namespace

TEST_P(DispatchTable, TheProductNameSelectsTheWindowClass) {
  windowMain w;  // not opened: the dispatch needs no wall
  windowProductDemo* shown = w.showProduct(row(QString::fromUtf8(GetParam().name)));
  const QString expected = QString::fromUtf8(GetParam().windowClass);
  EXPECT_TRUE(messages.empty()) << "the dispatch reports nothing";
  if (expected.isEmpty()) {
    EXPECT_EQ(shown, nullptr);
    EXPECT_TRUE(opened.empty());
    return;
  }
  ASSERT_EQ(opened.size(), 1u);
  ASSERT_EQ(shown, opened[0].data());
  EXPECT_EQ(opened[0]->windowClass, expected);
  EXPECT_EQ(opened[0]->Title(), QString::fromUtf8(GetParam().name)) << "titled as the row spells it";
  EXPECT_TRUE(opened[0]->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Names, DispatchTable,
    testing::Values(DispatchCase{"Accordion", "wndAccordion"}, DispatchCase{"accordion", "wndAccordion"},
                    DispatchCase{"ACCORDION", "wndAccordion"}, DispatchCase{"TOTPField", "wndTOTP"},
                    DispatchCase{"TOTPProvider", "wndTOTP"}, DispatchCase{"totpprovider", "wndTOTP"},
                    DispatchCase{"MenuWindow", "wndKestovaMenu"}, DispatchCase{"StatusBar", "wndStatus"},
                    DispatchCase{"ProDiffViewer", "windowProDiffVIewer"},
                    DispatchCase{"DiffViewer", "wndDiffViewer"},
                    DispatchCase{"Accordion ", ""},     // untrimmed
                    DispatchCase{"", ""},
                    DispatchCase{"NoSuchProduct", ""},
                    DispatchCase{"Slider", ""},    // a product of the table whose class is not registered
                    DispatchCase{"ruler", ""}));

TEST(ProductDispatchTable, HoldsNinetyFiveNamesOnNinetyFourClasses) {
  const QStringList names = ProductDispatch::ProductNames();
  EXPECT_EQ(names.size(), 95);
  QStringList classes;
  for (const QString& n : names) {
    const QString cls = ProductDispatch::WindowClassFor(n);
    EXPECT_FALSE(cls.isEmpty()) << n.toStdString();
    if (!classes.contains(cls)) classes << cls;
  }
  EXPECT_EQ(classes.size(), 94);
  EXPECT_EQ(ProductDispatch::WindowClassFor(QStringLiteral("UUID")), "windowUUID");
  EXPECT_EQ(ProductDispatch::WindowClassFor(QStringLiteral("Wall")), "wndWall");
}

TEST_F(DispatchFixture, ANilRowOrARowWithoutANameIsAnError) {
  windowMain w;
  EXPECT_THROW(w.showProduct(nullptr), fw::NilObjectException);
  EXPECT_THROW(w.showProduct(fw::New<fw::DatabaseRow>()), fw::NilObjectException);
  EXPECT_TRUE(opened.empty());
}

TEST_F(DispatchFixture, PressingACardTwiceOpensTwoWindowsOfItsProduct) {
  windowMain* w = openMain();
  HomeCard* accordion = w->visibleCards().front();
  ASSERT_EQ(accordion->ProductName(), "Accordion");
  fw::Point inside(100, 60);  // below the documentation link
  accordion->canvasProductCard()->PointerPress(inside, KestovaUIControl::MouseButtons::Left);
  fw::Point again(100, 60);
  accordion->canvasProductCard()->PointerPress(again, KestovaUIControl::MouseButtons::Right);  // contextual too
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_NE(opened[0].data(), opened[1].data());
  for (auto& win : opened) {
    EXPECT_EQ(win->windowClass, "wndAccordion");
    EXPECT_EQ(win->Title(), "Accordion");
  }
}

TEST_F(DispatchFixture, ReturnOpensTheFirstVisibleCardAndNothingWhenNoneIsVisible) {
  windowMain* w = openMain();
  fw::DesktopTextField* field = w->searchPanel()->fieldSearch();
  const QString ret(QChar(13));

  field->KeyUp(ret);  // before any typing: the first product of the query
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]->Title(), "Accordion");

  w->searchPanel()->SearchText(QStringLiteral("PICKER"));
  field->KeyUp(ret);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1]->Title(), "ColorPicker");

  w->searchPanel()->SearchText(QStringLiteral(" picker"));
  ASSERT_TRUE(w->visibleCards().empty());
  field->KeyUp(ret);
  EXPECT_EQ(opened.size(), 2u);

  w->searchPanel()->SearchText(QStringLiteral("slider"));  // its class is not registered here
  field->KeyUp(ret);
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_TRUE(messages.empty()) << "nothing opened, nothing said";
}

TEST_F(DispatchFixture, ClosingTheMainWindowQuitsAndClosesTheDemonstrations) {
  windowMain* w = openMain();
  w->showProduct(row(QStringLiteral("Accordion")));
  ASSERT_EQ(opened.size(), 1u);
  ASSERT_FALSE(app_->IsQuitting());
  w->Close();
  Advance(20);  // the quit runs once the window has finished closing
  EXPECT_TRUE(app_->IsQuitting());
  EXPECT_TRUE(!opened[0] || opened[0]->IsClosed());
}
