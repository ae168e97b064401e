// Sections:
//   1. DragItem
//   2. DropTypes
//   3. DropTarget

#include "framework/ui/DragItem.h"

#include "framework/core/Barrier.h"
#include "framework/core/FreeAfterWaits.h"
#include "framework/graphics/ImageDecode.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FileType.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/Waiting.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <QWindow>
#include <atomic>
#include <cmath>
#include <memory>
#include <utility>

namespace fw {

// ---------------------------------------------------------------------------
// 1. DragItem
// ---------------------------------------------------------------------------

// What a drag carries as its picture until it is decoded: the bytes of
// each image format, in the drag's order, or the image a drag of this
// program carries. A picture another program drops comes as such bytes,
// which Qt would decode under its own 128 MB limit, refusing a camera's
// photograph: they are decoded within the handed pictures' bound.
// The bytes and the image stay (they are shared with the item's raw data
// and the drag's own): they tell the same drag's drop.
struct DragItem::DraggedPicture {
  std::vector<QByteArray> encoded;
  QImage image;
  bool decoded = false;
  Ref<fw::Picture> picture;

  bool operator==(const DraggedPicture& other) const {
    return encoded == other.encoded && image.cacheKey() == other.image.cacheKey();
  }
};

namespace {
std::atomic<int64_t> picturesDecoded{0};
}  // namespace

DragItem::DragItem() = default;

DragItem::DragItem(const QMimeData& data, const DragItem* sameDrag) {
  if (data.hasText()) Text(data.text());
  if (data.hasImage()) {
    auto dragged = std::make_shared<DraggedPicture>();
    for (const QString& format : data.formats())
      if (format.startsWith(QLatin1String("image/"))) dragged->encoded.push_back(data.data(format));
    // Asked of a drag of another program, the image would be decoded here.
    if (dragged->encoded.empty()) dragged->image = qvariant_cast<QImage>(data.imageData());
    // The entry's picture serves the drop of the same drag.
    const bool same = sameDrag && sameDrag->dragged_ && *sameDrag->dragged_ == *dragged;
    dragged_ = same ? sameDrag->dragged_ : std::move(dragged);
  }
  for (const QUrl& url : data.urls())
    if (url.isLocalFile()) files_.push_back(url.toLocalFile());
  for (const QString& format : data.formats())
    if (format != QLatin1String("text/plain") && format != QLatin1String("text/uri-list"))
      raw_[format] = data.data(format);
}

const Ref<fw::Picture>& DragItem::Picture() const {
  if (dragged_) {
    DraggedPicture& d = *dragged_;
    if (!d.decoded) {
      d.decoded = true;
      ++picturesDecoded;
      QImage image;
      for (const QByteArray& bytes : d.encoded) {
        image = DecodeImage(bytes, fw::Picture::kHandedMaxPixels);
        if (!image.isNull()) break;
      }
      if (image.isNull()) image = d.image;
      d.picture = fw::Picture::FromQImage(std::move(image));
    }
    picture_ = d.picture;
  }
  return picture_;
}

void DragItem::Picture(Ref<fw::Picture> picture) {
  dragged_ = nullptr;
  picture_ = std::move(picture);
}

int64_t DragItem::PicturesDecoded() { return picturesDecoded.load(); }

DragItem::~DragItem() = default;

void DragItem::Text(const QString& text) {
  hasText_ = true;
  text_ = text;
}

Ref<FolderItem> DragItem::FolderItem() const {
  return FolderItemAvailable() ? fw::FolderItem::FromPath(files_[fileIndex_]) : nullptr;
}

bool DragItem::NextItem() {
  if (fileIndex_ < files_.size()) ++fileIndex_;
  return FolderItemAvailable();
}

bool DragItem::RawDataAvailable(const QString& type) const { return raw_.count(type) > 0; }

QByteArray DragItem::RawData(const QString& type) const {
  auto it = raw_.find(type);
  return it == raw_.end() ? QByteArray() : it->second;
}

void DragItem::RawData(const QString& type, const QByteArray& data) { raw_[type] = data; }

QMimeData* DragItem::ToMimeData() const {
  auto* data = new QMimeData;
  for (const auto& [type, bytes] : raw_) data->setData(type, bytes);
  if (hasText_) data->setText(text_);
  if (const Ref<fw::Picture>& picture = Picture()) data->setImageData(picture->ToQImage());
  if (!files_.isEmpty()) {
    QList<QUrl> urls;
    for (const QString& path : files_) urls.push_back(QUrl::fromLocalFile(path));
    data->setUrls(urls);
  }
  return data;
}

namespace {
Qt::DropActions allowedActions(DragItem::Types allowed) {
  switch (allowed) {
    case DragItem::Types::Copy: return Qt::CopyAction;
    case DragItem::Types::Move: return Qt::MoveAction;
    case DragItem::Types::Link: return Qt::LinkAction;
    case DragItem::Types::Default: break;
  }
  return Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
}
}  // namespace

namespace {
DragItem::DragHook& dragHook() {
  static DragItem::DragHook hook;
  return hook;
}
}  // namespace

DragItem::DragHook DragItem::SetDragHook(DragHook hook) {
  DragHook previous = std::move(dragHook());
  dragHook() = std::move(hook);
  return previous;
}

DragItem::Types DragItem::Drag(DesktopUIControl* source, Types allowed) {
  if (!source) throw NilObjectException(QStringLiteral("DragItem.Drag: the source is Nil"));
  if (dragHook()) return dragHook()(*this, source, allowed);
  auto* drag = new QDrag(source);
  drag->setMimeData(ToMimeData());
  // exec runs its own event loop, and nothing is freed under it; the drag
  // object goes with its source. A source that closes (its window closed by
  // a timer or by the drop's handler) ends the drag there: the platform's
  // loop would otherwise wait on for a release its hidden window never gets.
  const ClosingWatch watch(source, drag, [] { QDrag::cancel(); });
  const RunningWait running;
  const Qt::DropAction done = drag->exec(allowedActions(allowed), Qt::CopyAction);
  return DragActionOf(int(done));
}

DragItem::Types DragActionOf(int qtDropAction) {
  switch (Qt::DropAction(qtDropAction)) {
    case Qt::CopyAction: return DragItem::Types::Copy;
    case Qt::MoveAction: return DragItem::Types::Move;
    case Qt::LinkAction: return DragItem::Types::Link;
    default: return DragItem::Types::Default;
  }
}

// ---------------------------------------------------------------------------
// 2. DropTypes
// ---------------------------------------------------------------------------

void DropTypes::AcceptFileDrop(const QString& fileType) {
  const std::vector<FileType::ListPart> parts = FileType::ReadList(fileType);
  // A blank list: every file.
  if (parts.empty()) {
    anyFile_ = true;
    return;
  }
  for (const FileType::ListPart& part : parts) {
    switch (part.Kind) {
      case FileType::ListPart::Kinds::AnyFile:
        anyFile_ = true;
        break;
      case FileType::ListPart::Kinds::Types:
        for (const Ref<FileType>& type : part.Types)
          for (const QString& ext : type->ExtensionList())
            if (!extensions_.contains(ext)) extensions_.push_back(ext);
        break;
      case FileType::ListPart::Kinds::Extension:
        if (part.Extension.isEmpty() || part.Extension == QLatin1String("*")) anyFile_ = true;
        else if (!extensions_.contains(part.Extension)) extensions_.push_back(part.Extension);
        break;
    }
  }
}

void DropTypes::AcceptRawDataDrop(const QString& type) {
  if (!type.isEmpty() && !raw_.contains(type)) raw_.push_back(type);
}

bool DropTypes::Accepts(const QMimeData& data) const {
  if (text_ && data.hasText()) return true;
  if (pictures_ && data.hasImage()) return true;
  for (const QString& type : raw_)
    if (data.hasFormat(type)) return true;
  if ((anyFile_ || !extensions_.isEmpty()) && data.hasUrls()) {
    for (const QUrl& url : data.urls()) {
      if (!url.isLocalFile()) continue;
      if (anyFile_) return true;
      if (extensions_.contains(QFileInfo(url.toLocalFile()).suffix().toLower())) return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// 3. DropTarget
// ---------------------------------------------------------------------------

DropTarget::DropTarget(DesktopUIControl* control) : QObject(control), widget_(control) {
  if (!control) throw NilObjectException(QStringLiteral("DropTarget: the control is Nil"));
  control->installEventFilter(this);
}

DropTarget::~DropTarget() = default;

void DropTarget::accepting() {
  widget_->setAcceptDrops(types_.Any());
  watchWindow();
}

void DropTarget::watchWindow() {
  QWindow* handle = widget_->window()->windowHandle();
  if (handle == window_) return;
  if (window_) window_->removeEventFilter(this);
  window_ = handle;
  if (handle) handle->installEventFilter(this);
}

void DropTarget::AcceptFileDrop(const QString& fileType) {
  types_.AcceptFileDrop(fileType);
  accepting();
}
void DropTarget::AcceptPictureDrop() {
  types_.AcceptPictureDrop();
  accepting();
}
void DropTarget::AcceptRawDataDrop(const QString& type) {
  types_.AcceptRawDataDrop(type);
  accepting();
}
void DropTarget::AcceptTextDrop() {
  types_.AcceptTextDrop();
  accepting();
}

bool DropTarget::eventFilter(QObject* watched, QEvent* e) {
  if (watched && watched == window_) {
    bool taken = false;
    Barrier::Guard([&] {
      // The exit's handler may ask its user, and the window may close meanwhile.
      if (reportsPassing_) {
        passingDrag(e);
        if (fw::Closed(this)) {
          taken = true;
          return;
        }
      }
      taken = windowDrag(e);
    });
    return taken;
  }
  if (watched != widget_) return false;
  switch (e->type()) {
    case QEvent::Show:
    case QEvent::ParentChange:
    case QEvent::WinIdChange:
      watchWindow();
      return false;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
      break;
    default:
      return false;
  }
  e->ignore();
  Barrier::Guard([&] { dispatch(e); });
  return true;
}

void DropTarget::leave() {
  refusedHere_ = false;
  Ref<DragItem> item = current_;
  current_ = nullptr;
  if (item) DragExit(*item, action_);
}

// A drag over the window, in the window's coordinates. Enabled controls
// get theirs from Qt; this takes the drags over the control while it is
// disabled, and answers whether it took the event.
bool DropTarget::windowDrag(QEvent* e) {
  switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      break;
    case QEvent::DragLeave:
      if (!widget_->isEnabled()) leave();
      return false;
    default:
      return false;
  }
  if (widget_->isEnabled() || !widget_->acceptDrops()) return false;
  auto* drag = static_cast<QDropEvent*>(e);
  QWidget* top = widget_->window();
  const QPoint inTop = drag->position().toPoint();
  if (!shownAt(inTop) || !drag->mimeData() || !types_.Accepts(*drag->mimeData())) {
    leave();
    return false;
  }
  action_ = DragActionOf(int(drag->proposedAction()));
  // A drag entering the window is a new one: no refusal of an earlier holds.
  if (e->type() == QEvent::DragEnter) refusedHere_ = false;
  if (e->type() == QEvent::Drop) {
    const Ref<DragItem> entered = std::exchange(current_, nullptr);
    refusedHere_ = false;
    auto item = New<DragItem>(*drag->mimeData(), entered.get());
    drag->acceptProposedAction();
    DropObject(*item, action_);
    return true;
  }
  if (refusedHere_) {
    drag->ignore();
    return true;
  }
  if (!current_) {
    current_ = New<DragItem>(*drag->mimeData());
    Ref<DragItem> item = current_;
    // The handlers may ask their user, and the window may close meanwhile.
    const bool refused = DragEnter(*item, action_);
    if (fw::Closed(this)) return true;
    if (refused) {
      current_ = nullptr;
      refusedHere_ = true;
      drag->ignore();
      return true;
    }
  } else {
    Ref<DragItem> item = current_;
    const QPoint local = widget_->mapFrom(top, inTop);
    const bool refused = DragOver(local.x(), local.y(), *item, action_);
    if (fw::Closed(this)) return true;
    if (refused) {
      drag->ignore();
      return true;
    }
  }
  drag->acceptProposedAction();
  return true;
}

bool DropTarget::shownAt(const QPoint& inWindow) const {
  QWidget* under = widget_->window()->childAt(inWindow);
  return widget_->isVisible() && (under == widget_ || widget_->isAncestorOf(under));
}

void DropTarget::ReportPassingDrags() {
  reportsPassing_ = true;
  watchWindow();
}

// Seen on the window, before Qt hands the event to the widget under the
// pointer: the control is no drop target for these drags, so Qt never
// tells it of them. Its caller asks whether the control closed (by the
// exit's handler or before): the window's event is then taken and goes no
// further.
void DropTarget::passingDrag(QEvent* e) {
  switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(e);
      const QMimeData* data = drag->mimeData();
      // A kind the control takes has its own DragEnter to DragExit.
      if (data && types_.Accepts(*data)) return;
      if (shownAt(drag->position().toPoint())) {
        if (!passing_) {
          passing_ = data ? New<DragItem>(*data) : New<DragItem>();
          passingAction_ = DragActionOf(int(drag->proposedAction()));
        }
        return;
      }
      break;
    }
    case QEvent::DragLeave:
    case QEvent::Drop:
      break;
    default:
      return;
  }
  Ref<DragItem> item = passing_;
  passing_ = nullptr;
  if (item) DragExit(*item, passingAction_);
}

DragItem::Types DropTarget::Receive(const DragItem& item, DragItem::Types action) {
  const std::unique_ptr<QMimeData> data(item.ToMimeData());
  if (!types_.Accepts(*data)) return DragItem::Types::Default;
  auto entering = New<DragItem>(*data);
  if (const bool refused = DragEnter(*entering, action); fw::Closed(this) || refused) return DragItem::Types::Default;
  auto dropped = New<DragItem>(*data, entering.get());
  DropObject(*dropped, action);
  return action;
}

void DropTarget::dispatch(QEvent* e) {
  switch (e->type()) {
    case QEvent::DragEnter: {
      auto* drag = static_cast<QDragEnterEvent*>(e);
      if (!drag->mimeData() || !types_.Accepts(*drag->mimeData())) return;
      current_ = New<DragItem>(*drag->mimeData());
      action_ = DragActionOf(int(drag->proposedAction()));
      Ref<DragItem> item = current_;
      const bool refused = DragEnter(*item, action_);
      if (fw::Closed(this)) return;
      if (refused) {
        current_ = nullptr;
        return;
      }
      drag->acceptProposedAction();
      return;
    }
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(e);
      if (!current_) return;
      Ref<DragItem> item = current_;
      action_ = DragActionOf(int(drag->proposedAction()));
      const QPointF p = drag->position();
      const bool refused = DragOver(std::floor(p.x()), std::floor(p.y()), *item, action_);
      if (fw::Closed(this)) return;
      if (!refused) drag->acceptProposedAction();
      return;
    }
    case QEvent::DragLeave: {
      Ref<DragItem> item = current_;
      current_ = nullptr;
      if (item) DragExit(*item, action_);
      return;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(e);
      const Ref<DragItem> entered = std::exchange(current_, nullptr);
      if (!drop->mimeData() || !types_.Accepts(*drop->mimeData())) return;
      auto item = New<DragItem>(*drop->mimeData(), entered.get());
      const DragItem::Types action = DragActionOf(int(drop->proposedAction()));
      drop->acceptProposedAction();
      DropObject(*item, action);
      return;
    }
    default:
      return;
  }
}

}  // namespace fw
