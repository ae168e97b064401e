#pragma once
// Drag and drop for any control: the list box, the canvas and the controls
// built on them.
//
// DragItem is what travels in a drag: text, a picture, file paths and raw
// data by type. A drop hands the receiver a snapshot of the dragged data; a
// control that starts a drag fills a new item and calls Drag.
//
// DropTypes is the set of kinds a control accepts (AcceptTextDrop and
// friends); a drag that carries none of them is refused before any event.
// Files are accepted by registered FileType names, by extension, or all of
// them (see AcceptFileDrop); a picture drop carries picture data, which
// DragItem::Picture holds.
//
// DropTarget gives any control the framework's drop events (DragEnter,
// DragOver, DragExit, DropObject) and the Accept...Drop registration. It is
// a Qt child of the control and lives as long as the control. The list box
// has its own drop handling with rows (see DesktopListBox). As in the
// framework, a disabled control still receives drags: Qt hands drags to
// enabled widgets only, so those over a disabled control are taken from
// its window on their way in.
//
// Answers follow the framework: True from DragEnter or DragOver refuses the
// drag at that point.

#include "framework/core/Event.h"
#include "framework/core/Ref.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class QMimeData;
class QWidget;
class QWindow;

namespace fw {

class DesktopUIControl;
class FolderItem;
class Picture;

class DragItem : public Object {
 public:
  // The action of a drag, as the user's modifier keys choose it.
  enum class Types { Default = 0, Copy = 1, Move = 2, Link = 3 };

  DragItem();
  // A snapshot of a drag's data (copied: it outlives the drag). The
  // picture it carries is decoded when it is first asked for, once for
  // every item made of the same drag after sameDrag (the one its entry
  // made, for the drop): they share the decoded picture.
  explicit DragItem(const QMimeData& data, const DragItem* sameDrag = nullptr);
  ~DragItem() override;

  bool TextAvailable() const { return hasText_; }
  QString Text() const { return text_; }
  void Text(const QString& text);
  bool PictureAvailable() const { return bool(Picture()); }
  const Ref<fw::Picture>& Picture() const;
  void Picture(Ref<fw::Picture> picture);
  // Local files, as absolute native paths.
  const QStringList& FilePaths() const { return files_; }
  void FilePaths(const QStringList& paths) {
    files_ = paths;
    fileIndex_ = 0;
  }
  // The files one at a time, in drag order: FolderItem is the current one
  // (Nil when none is left), NextItem moves to the next and answers whether
  // there is one. FolderItemAvailable is about the current file only.
  bool FolderItemAvailable() const { return fileIndex_ < files_.size(); }
  Ref<fw::FolderItem> FolderItem() const;
  bool NextItem();
  // Raw data by type (a MIME type such as "application/x-kestova-row").
  bool RawDataAvailable(const QString& type) const;
  QByteArray RawData(const QString& type) const;
  void RawData(const QString& type, const QByteArray& data);

  // The item as Qt drag data (for the platform layer).
  QMimeData* ToMimeData() const;
  // Runs the drag from the source control until the drop or its cancel and
  // answers the action the receiver chose; Default when it was refused.
  Types Drag(DesktopUIControl* source, Types allowed = Types::Default);
  // For tests: while set, Drag hands the item to the hook instead of running
  // the platform's drag loop (which needs a real pointer), and answers what
  // the hook answers (the hook plays the receiver: a web view's page takes a
  // drop through its own "drop" listeners). Nil restores the drag loop.
  // Returns the hook that was set.
  using DragHook = std::function<Types(DragItem& item, DesktopUIControl* source, Types allowed)>;
  static DragHook SetDragHook(DragHook hook);

  // For tests: the pictures decoded from drags' data so far.
  static int64_t PicturesDecoded();

 private:
  struct DraggedPicture;
  bool hasText_ = false;
  QString text_;
  // The drag's picture, decoded at the first ask; none once one was set.
  std::shared_ptr<DraggedPicture> dragged_;
  mutable Ref<fw::Picture> picture_;
  QStringList files_;
  qsizetype fileIndex_ = 0;
  std::map<QString, QByteArray> raw_;
};

// The kinds of drops a control accepts.
class DropTypes {
 public:
  // File types separated by ";", each the Name of a registered FileType
  // ("PNG Files", any case; an empty name picks the types registered
  // without one), "special/any" or "*" for every file, or else a file name
  // extension ("png" or ".png", any case). "" alone accepts every file. A
  // name is looked up when it is registered here.
  void AcceptFileDrop(const QString& fileType);
  void AcceptPictureDrop() { pictures_ = true; }
  void AcceptRawDataDrop(const QString& type);
  void AcceptTextDrop() { text_ = true; }
  bool Any() const { return anyFile_ || !extensions_.isEmpty() || pictures_ || text_ || !raw_.isEmpty(); }
  bool Accepts(const QMimeData& data) const;

 private:
  bool anyFile_ = false;
  QStringList extensions_;
  bool pictures_ = false;
  bool text_ = false;
  QStringList raw_;
};

DragItem::Types DragActionOf(int qtDropAction);

class DropTarget : public QObject {
 public:
  // Attaches to the control (its Qt child).
  explicit DropTarget(DesktopUIControl* control);
  ~DropTarget() override;

  void AcceptFileDrop(const QString& fileType);
  void AcceptPictureDrop();
  void AcceptRawDataDrop(const QString& type);
  void AcceptTextDrop();
  const DropTypes& Accepted() const { return types_; }
  // A drop of the item without the platform's drag loop (a drag hook's
  // target): refused, answering Default, when the control accepts none of
  // its kinds or DragEnter refuses it; else DropObject gets a copy of it.
  DragItem::Types Receive(const DragItem& item, DragItem::Types action);
  // Drags of kinds the control does not take pass over it to whatever lies
  // below. From this call on such a drag still raises DragExit when it
  // leaves the control (the pointer moves off it or out of the window, or
  // the drag ends over it), also while the control is disabled; nothing
  // else of it reaches the control.
  void ReportPassingDrags();

  Event<bool(DragItem& item, DragItem::Types action)> DragEnter;
  Event<bool(double x, double y, DragItem& item, DragItem::Types action)> DragOver;
  Event<void(DragItem& item, DragItem::Types action)> DragExit;
  Event<void(DragItem& item, DragItem::Types action)> DropObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void accepting();
  void dispatch(QEvent* e);
  // Follows the control's window, whose drags reach a disabled control.
  void watchWindow();
  bool windowDrag(QEvent* e);
  // Follows a passing drag (see ReportPassingDrags) through the window's events.
  void passingDrag(QEvent* e);
  // Whether the control shows at that point of its window.
  bool shownAt(const QPoint& inWindow) const;
  void leave();
  QWidget* widget_;
  QPointer<QWindow> window_;
  DropTypes types_;
  Ref<DragItem> current_;  // the drag over the control, for DragExit
  // A disabled control's DragEnter refused the drag over it: held until the
  // drag leaves the control, as Qt holds an enabled one's.
  bool refusedHere_ = false;
  DragItem::Types action_ = DragItem::Types::Default;
  bool reportsPassing_ = false;
  Ref<DragItem> passing_;  // a passing drag over the control
  DragItem::Types passingAction_ = DragItem::Types::Default;
};

}  // namespace fw
