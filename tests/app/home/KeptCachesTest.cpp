// The main window over caches kept between runs that are no files: a pipe,
// a folder or a device where the icons or the badges' fits are cached. The
// window opens and draws at once, the pictures made anew, as over a broken
// cache file; before, a pipe held the first look at the cache for good.

#include "HomeTestSupport.h"

#include "framework/core/PersistentCache.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/Wait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <memory>
#include <string>

using hometest::HomeFixture;
using kestova::test::SpecialItem;

namespace {

class MainWindowOverSpecialCaches : public HomeFixture, public ::testing::WithParamInterface<SpecialItem::Kind> {
 protected:
  void TearDown() override {
    items_.clear();
    fw::PersistentCache::SaveAndForgetAll();
    for (const QString& path : paths_) {
      QDir(path).removeRecursively();
      QFile::remove(path);
    }
    HomeFixture::TearDown();
  }
  std::vector<std::unique_ptr<SpecialItem>> items_;
  QStringList paths_;
};

TEST_P(MainWindowOverSpecialCaches, OpensAndDrawsAtOnce) {
  // What this process read of the caches is forgotten: the window's first
  // looks read the files.
  fw::PersistentCache::SaveAndForgetAll();
  for (const char* name : {"icons", "badge-fits"}) {
    const QString path = fw::PersistentCache::FilePath(QString::fromLatin1(name));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    paths_ << path;
    items_.push_back(std::make_unique<SpecialItem>(GetParam(), path));
    ASSERT_TRUE(items_.back()->Made());
  }
  fw::PersistentCache& icons = fw::PersistentCache::Named(QStringLiteral("icons"));
  const int lookups = icons.Lookups();
  QElapsedTimer timer;
  timer.start();
  windowMain* w = openMain();
  w->Show();
  EXPECT_TRUE(kestova::test::WaitFor([&] { return icons.Lookups() > lookups; }, 8000)) << "the icons were looked up";
  (void)draw(*w);
  EXPECT_LT(timer.elapsed(), 4000);
  for (const auto& item : items_) EXPECT_FALSE(item->Released()) << "the window waited on a pipe";
  EXPECT_TRUE(w->Visible());
}

INSTANTIATE_TEST_SUITE_P(Kinds, MainWindowOverSpecialCaches,
                         ::testing::Values(SpecialItem::Kind::Pipe, SpecialItem::Kind::Folder,
                                           SpecialItem::Kind::ZeroDevice, SpecialItem::Kind::Terabyte),
                         [](const auto& info) { return std::string(SpecialItem::Name(info.param)); });

}  // namespace
