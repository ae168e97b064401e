// The program's demonstration windows: every class of the product table is
// registered at start without loading a demo library; the first window
// opened from a card loads them, and from then on each class opens through
// its own library's factory.

#include "app/home/HomeCard.h"
#include "app/home/ProductDispatch.h"
#include "app/home/windowMain.h"
#include "app/registry/DemoRegistry.h"
#include "app/shell/windowProductDemo.h"
#include "tests/app/home/HomeTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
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
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
  program.setProcessEnvironment(env);
  program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/KestovaSuiteDemo"), {});
  ASSERT_TRUE(program.waitForFinished(60000));
  const QString loaded = QString::fromLocal8Bit(program.readAllStandardOutput());
  ASSERT_TRUE(loaded.contains(QLatin1String("libQt6Widgets"))) << loaded.toStdString();
  ASSERT_TRUE(loaded.contains(QLatin1String("libkestova_start"))) << "the library that checks signatures";
  EXPECT_FALSE(loaded.contains(QLatin1String("libcrypto"))) << loaded.toStdString();
  EXPECT_FALSE(loaded.contains(QLatin1String("libQt6PrintSupport"))) << loaded.toStdString();
  EXPECT_FALSE(loaded.contains(QLatin1String("libhunspell"))) << loaded.toStdString();
}

// A card of a product no library has a window for opens nothing but says so,
// through the placeholder that loads the libraries as after it.
TEST_F(DemoRegistryTest, ACardWithoutAWindowSaysSo) {
  DemoRegistry::RegisterAll();
  windowMain* main = openMain();
  const QString said = QStringLiteral("Ruler has no demonstration window yet.");
  EXPECT_EQ(openFromCard(main, QStringLiteral("Ruler")), nullptr);
  EXPECT_EQ(messages, std::vector<QString>{said});
  EXPECT_EQ(openFromCard(main, QStringLiteral("Ruler")), nullptr);
  EXPECT_EQ(messages, (std::vector<QString>{said, said}));
}

}  // namespace
