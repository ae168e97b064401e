// The program's demonstration windows: every class of the product table is
// registered at start without loading a demo library; the first window
// opened from a card loads them, and from then on each class opens through
// its own library's factory.

#include "app/home/HomeCard.h"
#include "app/home/ProductDispatch.h"
#include "app/home/windowMain.h"
#include "app/registry/DemoRegistry.h"
#include "app/shell/windowProductDemo.h"
#include "framework/io/DatabaseRow.h"
#include "tests/app/home/HomeTestSupport.h"
#include "tests/app/registry/ProductWindows.h"
#include "tests/support/ProgramRun.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include <link.h>

#include <typeinfo>

namespace {

// The file names of the libraries loaded in this process whose names start
// with prefix.
QSet<QString> loadedLibraries(const QString& prefix) {
  struct Search {
    QString prefix;
    QSet<QString> names;
  } search{QLatin1Char('/') + prefix, {}};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto* s = static_cast<Search*>(data);
        const QString path = QString::fromLocal8Bit(info->dlpi_name);
        const qsizetype at = path.lastIndexOf(s->prefix);
        if (at >= 0) s->names.insert(path.mid(at + 1));
        return 0;
      },
      &search);
  return search.names;
}

QSet<QString> loadedDemoLibraries() {
  QSet<QString> names = loadedLibraries(QStringLiteral("libkestova_demo_"));
  names.remove(QStringLiteral("libkestova_demo_registry.so"));
  return names;
}

QStringList tableClasses() {
  QStringList classes;
  for (const QString& product : ProductDispatch::ProductNames()) {
    const QString cls = ProductDispatch::WindowClassFor(product);
    if (!cls.isEmpty() && !classes.contains(cls)) classes << cls;
  }
  return classes;
}

class DemoRegistryTest : public hometest::HomeFixture {
 protected:
  // Presses the product's card and answers the demonstration window it opened.
  windowProductDemo* openFromCard(windowMain* main, const QString& product) {
    const QWidgetList before = QApplication::topLevelWidgets();
    fw::Point inside(100, 60);  // below the documentation link
    for (const QPointer<HomeCard>& card : main->visibleCards())
      if (card && card->ProductName() == product)
        card->canvasProductCard()->PointerPress(inside, KestovaUIControl::MouseButtons::Left);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!before.contains(w))
        if (auto* demo = dynamic_cast<windowProductDemo*>(w)) return keep(demo);
    return nullptr;
  }
};

TEST_F(DemoRegistryTest, LoadsTheDemoLibrariesWithTheFirstWindowOpened) {
  DemoRegistry::RegisterAll();
  for (const QString& cls : tableClasses()) EXPECT_TRUE(ProductDispatch::HasWindowClass(cls)) << cls.toStdString();
  EXPECT_EQ(loadedDemoLibraries(), QSet<QString>{}) << "no demo library at start";

  windowMain* main = openMain();
  EXPECT_EQ(loadedDemoLibraries(), QSet<QString>{}) << "nor for the main window";
  // Nor the network module: the main window's start sends no request.
  EXPECT_EQ(loadedLibraries(QStringLiteral("libkestova_fw_network")), QSet<QString>{});

  windowProductDemo* button = openFromCard(main, QStringLiteral("Button"));
  ASSERT_NE(button, nullptr);
  EXPECT_NE(QString::fromLatin1(typeid(*button).name()).indexOf(QLatin1String("wndButton")), -1)
      << typeid(*button).name();
  EXPECT_GE(loadedDemoLibraries().size(), 13);  // each demo library, and what they share

  // Now each library's own factory: a second window of another library.
  windowProductDemo* wall = openFromCard(main, QStringLiteral("Wall"));
  ASSERT_NE(wall, nullptr);
  EXPECT_NE(QString::fromLatin1(typeid(*wall).name()).indexOf(QLatin1String("wndWall")), -1)
      << typeid(*wall).name();

  DemoRegistry::LoadLibraries();  // a second call changes nothing
  EXPECT_GE(loadedDemoLibraries().size(), 13);  // each demo library, and what they share
}

// The libraries the program itself loads before main (the loader's own list,
// as ldd shows it): neither OpenSSL's, Qt's print support nor hunspell, which
// their modules load with the first signature check, the first print job and
// the first dictionary. Each one linked cost every start the binding of its
// symbols.
TEST(ProgramLibraries, NeitherCryptoPrintSupportNorHunspellIsLoadedAtStart) {
  kestova::test::RunOptions options;
  options.environment.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
  options.seconds = 60;
  const kestova::test::ProgramRun program =
      kestova::test::RunProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/KestovaSuiteDemo"), {}, options);
  ASSERT_TRUE(program.EndedWell());
  const QString loaded = program.output;
  ASSERT_TRUE(loaded.contains(QLatin1String("libQt6Widgets"))) << loaded.toStdString();
  ASSERT_TRUE(loaded.contains(QLatin1String("libkestova_start"))) << "the library that checks signatures";
  EXPECT_FALSE(loaded.contains(QLatin1String("libcrypto"))) << loaded.toStdString();
  EXPECT_FALSE(loaded.contains(QLatin1String("libQt6PrintSupport"))) << loaded.toStdString();
  EXPECT_FALSE(loaded.contains(QLatin1String("libhunspell"))) << loaded.toStdString();
}

// Every class of the product table comes from a library: loading them drops
// the placeholder of any class none provides, and none goes. The windows
// added last open from their cards as their own classes, titled by their
// products, shown beside the main window (no parent, not modal), a new one
// at each press, with nothing said.
TEST_F(DemoRegistryTest, EveryProductOpensAWindowOfItsOwnClass) {
  DemoRegistry::RegisterAll();
  DemoRegistry::LoadLibraries();
  for (const QString& cls : tableClasses()) EXPECT_TRUE(ProductDispatch::HasWindowClass(cls)) << cls.toStdString();

  windowMain* main = openMain();
  for (const char* product : {"PDF", "HTMLtoPDF", "PDFViewer", "Ruler", "SegButton", "SelectGroup", "Switch"}) {
    const QString name = QString::fromLatin1(product);
    windowProductDemo* window = openFromCard(main, name);
    ASSERT_NE(window, nullptr) << product;
    const QString cls = ProductDispatch::WindowClassFor(name);
    EXPECT_NE(QString::fromLatin1(typeid(*window).name()).indexOf(cls), -1) << typeid(*window).name();
    EXPECT_EQ(window->Title(), name);
    EXPECT_EQ(window->parentWidget(), nullptr) << product;
    EXPECT_TRUE(window->isVisible()) << product;
    EXPECT_FALSE(window->isModal()) << product;
    windowProductDemo* again = openFromCard(main, name);
    EXPECT_NE(again, nullptr) << product;
    EXPECT_NE(again, window) << product;
  }
  EXPECT_TRUE(messages.empty());
}

// Every product the dispatch can open, as the program opens it: once the
// window has opened, its title is the product row's name, whatever title
// its own design or start-up set after the base had set it.
TEST_F(DemoRegistryTest, EveryWindowIsTitledWithItsProductsName) {
  DemoRegistry::RegisterAll();
  registrytest::Walked walked;
  registrytest::ForEachProductWindow(db(), walked, [](const QString& name, QPointer<windowProductDemo>& window) {
    ASSERT_FALSE(window.isNull()) << "closed itself while opening";
    EXPECT_EQ(window->Title().toStdString(), name.toStdString());
  });
  EXPECT_EQ(walked.products, ProductDispatch::ProductNames().size());
  EXPECT_EQ(walked.windows, walked.products);
}

}  // namespace
