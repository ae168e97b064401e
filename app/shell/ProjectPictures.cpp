#include "app/shell/ProjectPictures.h"

#include "framework/core/Color.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/ImageDecode.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/io/SpecialFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QString>
#include <QThreadPool>

#include <future>
#include <map>
#include <memory>
#include <vector>

namespace ProjectPictures {

namespace {

// Images being decoded on worker threads, by the native path of their file.
std::map<QString, std::future<QImage>>& prefetched() {
  static std::map<QString, std::future<QImage>> images;
  return images;
}

// The picture of one file of the resources folder; Nil when it is missing.
PictureRef openResource(const QString& fileName) {
  fw::Ref<fw::FolderItem> resources = fw::SpecialFolder::Resources();
  if (!resources) return nullptr;
  fw::Ref<fw::FolderItem> file = resources->Child(fileName);
  if (!file->Exists() || file->IsFolder()) return nullptr;
  const QString path = file->NativePath();
  if (const auto found = prefetched().find(path); found != prefetched().end()) {
    QImage image = found->second.get();
    prefetched().erase(found);
    // Decoded as Picture::Open decodes; an unreadable file or one that is no
    // picture goes the usual way, which says so. Handed over, not copied.
    if (!image.isNull()) return fw::Picture::FromQImage(std::move(image));
  }
  return fw::Picture::Open(path);
}

// The files of an image set, base first, joined into one picture whose
// point size is the base file's. Nil without the base file; missing higher
// scales are left out.
PictureRef openImageSet(const QString& name, int files) {
  static const char* const suffixes[] = {".png", "@2x.png", "@3x.png"};
  std::vector<PictureRef> bitmaps;
  for (int i = 0; i < files; ++i) {
    PictureRef bitmap = openResource(name + QString::fromLatin1(suffixes[i]));
    if (!bitmap) {
      if (i == 0) return nullptr;
      continue;
    }
    bitmaps.push_back(bitmap);
  }
  return fw::New<fw::Picture>(bitmaps.front()->Width(), bitmaps.front()->Height(), bitmaps);
}

// A slot that keeps the first picture its load yields.
PictureRef cached(PictureRef& slot, const auto& load) {
  if (!slot) slot = load();
  return slot;
}

}  // namespace

#define KESTOVA_IMAGE_SET(accessor, files)                                                     \
  PictureRef accessor() {                                                                      \
    static PictureRef slot;                                                                    \
    return cached(slot, [] { return openImageSet(QStringLiteral(#accessor), files); });        \
  }
#define KESTOVA_SINGLE_FILE(accessor, file)                                                    \
  PictureRef accessor() {                                                                      \
    static PictureRef slot;                                                                    \
    return cached(slot, [] { return openResource(QStringLiteral(file)); });                    \
  }

KESTOVA_IMAGE_SET(imgArrowLeft2018, 3)
KESTOVA_IMAGE_SET(imgNoteRocket1, 3)
KESTOVA_IMAGE_SET(imgHelp2018, 3)
KESTOVA_IMAGE_SET(imgNew2018, 3)
KESTOVA_IMAGE_SET(imgOpen2018, 3)
KESTOVA_IMAGE_SET(imgSave2018, 3)
KESTOVA_IMAGE_SET(imgEmail2018, 3)
KESTOVA_IMAGE_SET(imgPaste2018, 3)
KESTOVA_IMAGE_SET(imgCopy2018, 3)
KESTOVA_IMAGE_SET(imgHome2018, 3)
KESTOVA_IMAGE_SET(imgBookmark2018, 3)
KESTOVA_IMAGE_SET(imgCog2018, 3)
KESTOVA_IMAGE_SET(imgArrowRight2018, 3)
KESTOVA_IMAGE_SET(imgNoteRocket, 3)
KESTOVA_IMAGE_SET(logo_150, 3)

KESTOVA_IMAGE_SET(demo_header_bg_light, 2)
KESTOVA_IMAGE_SET(demo_header_bg_dark, 2)
KESTOVA_IMAGE_SET(icon_add_light, 2)
KESTOVA_IMAGE_SET(icon_clear_light, 2)
KESTOVA_IMAGE_SET(icon_subtract_light, 2)
KESTOVA_IMAGE_SET(icon_add, 2)
KESTOVA_IMAGE_SET(icon_clear, 2)
KESTOVA_IMAGE_SET(icon_subtract, 2)

KESTOVA_IMAGE_SET(quilmdawinner, 1)
KESTOVA_IMAGE_SET(blue, 1)
KESTOVA_IMAGE_SET(dark, 1)
KESTOVA_IMAGE_SET(green, 1)
KESTOVA_IMAGE_SET(vexlin, 1)
KESTOVA_IMAGE_SET(light, 1)
KESTOVA_IMAGE_SET(red, 1)
KESTOVA_IMAGE_SET(tipped, 1)
KESTOVA_IMAGE_SET(tipsy, 1)
KESTOVA_IMAGE_SET(yellow, 1)
KESTOVA_IMAGE_SET(youtube, 1)
KESTOVA_IMAGE_SET(avatar, 1)
KESTOVA_IMAGE_SET(layout_bg, 1)

KESTOVA_SINGLE_FILE(cut, "cut.png")
KESTOVA_SINGLE_FILE(cut2x, "cut2x.png")
KESTOVA_SINGLE_FILE(open, "open.png")
KESTOVA_SINGLE_FILE(open2x, "open2x.png")
KESTOVA_SINGLE_FILE(save, "save.png")
KESTOVA_SINGLE_FILE(save2x, "save2x.png")
KESTOVA_SINGLE_FILE(alert, "alert.png")
KESTOVA_SINGLE_FILE(down, "down.png")
KESTOVA_SINGLE_FILE(divider_top, "divider_top.png")
KESTOVA_SINGLE_FILE(divider_bottom, "divider_bottom.png")
KESTOVA_SINGLE_FILE(v4_bg, "v4_bg.png")
KESTOVA_SINGLE_FILE(logo_light_full400, "logo_light_full-400.png")

void Prefetch(const std::vector<QString>& fileNames) {
  fw::Ref<fw::FolderItem> resources = fw::SpecialFolder::Resources();
  if (!resources) return;
  // A decoding still running when the application ends finishes first: the
  // image readers it uses end with the application.
  static const bool joinsAtExit = [] {
    qAddPostRoutine([] {
      QThreadPool::globalInstance()->waitForDone();
      prefetched().clear();
    });
    return true;
  }();
  (void)joinsAtExit;
  for (const QString& fileName : fileNames) {
    fw::Ref<fw::FolderItem> file = resources->Child(fileName);
    if (!file->Exists() || file->IsFolder()) continue;
    const QString path = file->NativePath();
    if (prefetched().count(path)) continue;
    // On the shared pool's threads, which the start-up's own tasks have
    // already made: a new thread would wait while a library is being loaded.
    auto decoded = std::make_shared<std::promise<QImage>>();
    prefetched().emplace(path, decoded->get_future());
    QThreadPool::globalInstance()->start([decoded, path] {
      QImage image;
      QFile f(path);
      if (f.open(QIODevice::ReadOnly)) {
        const QByteArray data = f.readAll();
        if (!data.isEmpty()) image = fw::DecodeImage(data);
      }
      // The form Picture keeps, converted here rather than on the main thread.
      if (!image.isNull()) image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
      decoded->set_value(std::move(image));
    });
  }
}

#undef KESTOVA_IMAGE_SET
#undef KESTOVA_SINGLE_FILE

PictureRef award_badge() { return quilmdawinner(); }

fw::Ref<fw::ColorGroup> colorModalCustomOverlay() {
  static fw::Ref<fw::ColorGroup> slot;
  if (!slot)
    slot = fw::New<fw::ColorGroup>(fw::Color::FromWord(0xC0FF0000u), fw::Color::FromWord(0xBF0000FFu));
  return slot;
}

}  // namespace ProjectPictures
