// Start of the main window: from making the window to its first complete
// paint with all 95 product cards on the wall (opening, the cards, the
// wall's layout, the paint with the icons of the cards in view, the cards
// fitting their heights and the paint after that).
//
//   Cold  the icon cache is empty: every painted card renders its icons
//         through the SVG renderer and writes the documentation row.
//   Warm  the cache holds every product's icons and the documentation row:
//         the cards decode PNG pictures instead.
//
// Warm over cold is what the cache saves, a ratio that means the same on any
// machine; both counters per_card give the time per card on the wall.

#include "bench/support/BenchMain.h"
#include "app/home/HomeCard.h"
#include "app/home/windowMain.h"
#include "app/shell/App.h"
#include "foundation/icons/KestovaFontAwesome.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/io/DatabaseRow.h"
#include "framework/io/FolderItem.h"
#include "framework/io/SQLiteDatabase.h"
#include "framework/io/SpecialFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

class BenchApp : public App {
 public:
  void Open() { onOpening(); }
};

BenchApp* gApp = nullptr;
QString gBuiltResources;

// A fresh copy of the shipped resources; with warm, its icon cache filled.
std::unique_ptr<QTemporaryDir> prepareResources(bool warm) {
  auto dir = std::make_unique<QTemporaryDir>();
  for (const QString& name : QDir(gBuiltResources).entryList(QDir::Files))
    QFile::copy(QDir(gBuiltResources).absoluteFilePath(name), dir->filePath(name));
  fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::Resources, dir->path());
  gApp->Open();  // connects the copy
  HomeCard::ResetSharedIcons();
  if (warm) {
    fw::SQLiteDatabase& db = *gApp->products();
    auto write = [&](const QString& id, const fw::Ref<fw::Picture>& idle, const fw::Ref<fw::Picture>& hover) {
      db.ExecuteSQL(QStringLiteral("INSERT OR REPLACE INTO icons (identifier, idle, hover) VALUES (?,?,?);"),
                    {fw::SQLValue(id), fw::SQLValue(idle->ToData()), fw::SQLValue(hover->ToData())});
    };
    const auto blue = fw::New<fw::ColorGroup>(fw::Color::RGB(0x00, 0x7C, 0xFB));
    const auto white = fw::New<fw::ColorGroup>(fw::Color::RGB(0xFF, 0xFF, 0xFF));
    db.BeginTransaction();
    const fw::Ref<fw::RowSet> products = db.SelectSQL(QStringLiteral("SELECT * FROM desktop_products;"));
    for (const fw::Ref<fw::DatabaseRow>& row : *products) {
      int64_t style = 0;
      QString name;
      if (!HomeCard::ParseIconText(row->Column(QStringLiteral("icon"))->StringValue(), style, name)) continue;
      const auto type = KestovaFontAwesome::IconTypes(style);
      write(row->Column(QStringLiteral("name"))->StringValue(), KestovaFontAwesome::Render(type, name, blue, 32, 32),
            KestovaFontAwesome::Render(type, name, white, 32, 32));
    }
    const auto docs = KestovaFontAwesome::Render(KestovaFontAwesome::IconTypes::Solid,
                                                 QStringLiteral("arrow-up-right-from-square"),
                                                 fw::New<fw::ColorGroup>(fw::Color::RGB(0x49, 0x50, 0x57)), 14, 14);
    write(QString::fromLatin1(HomeCard::kDocumentationIconKey), docs, docs);
    db.CommitTransaction();
  }
  return dir;
}

void startMainWindow(benchmark::State& state, bool warm) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<QTemporaryDir> resources = prepareResources(warm);
    auto picture = fw::New<fw::Picture>(windowMain::kWidth, windowMain::kHeight);
    state.ResumeTiming();

    auto* window = new windowMain;
    window->DrawInto(picture->Graphics(), 0, 0);  // opens the window: 95 cards, then the first paint
    QApplication::processEvents();                // the painted cards fit their heights
    window->DrawInto(picture->Graphics(), 0, 0);

    state.PauseTiming();
    if (window->visibleCards().size() != 95) state.SkipWithError("the wall does not hold 95 cards");
    delete window;
    QApplication::processEvents();
    resources.reset();
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::Resources, QString());
    state.ResumeTiming();
  }
  state.counters["per_card"] = benchmark::Counter(double(state.iterations()) * 95,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_MainWindowFirstPaint_Cold(benchmark::State& state) { startMainWindow(state, false); }

void BM_MainWindowFirstPaint_Warm(benchmark::State& state) { startMainWindow(state, true); }

}  // namespace

BENCHMARK(BM_MainWindowFirstPaint_Cold)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MainWindowFirstPaint_Warm)->Unit(benchmark::kMillisecond)->Iterations(5);

namespace {

// The shared main (bench/support/BenchMain.h) runs these around the benchmarks.
std::unique_ptr<BenchApp> gOwnedApp;
const kestova::bench::Setup setup(
    [] {
      gBuiltResources = fw::SpecialFolder::Resources()->NativePath();
      gOwnedApp = std::make_unique<BenchApp>();
      gOwnedApp->Version(QStringLiteral("73"));
      gApp = gOwnedApp.get();
    },
    [] {
      gApp = nullptr;
      gOwnedApp.reset();
    });

}  // namespace
