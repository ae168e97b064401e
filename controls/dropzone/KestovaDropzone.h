#pragma once
// KestovaDropzone: a surface that files are dropped on. It keeps every
// dropped file in an ordered list (FilesDropped once per drop) and shows a
// drop icon, an outlined tile with a downward arrow, above a message whose
// marked words are links (LinkClick with the link's number).
//
// The message is Caption with "<link>" and "</link>" in any letter case;
// links are numbered from 0 by their opening tags. Words wrap at the
// control's width into lines centred across it, at the bottom edge; the
// icon stands above them, 20 pixels from the top.
//
// Drops: the owner registers the kinds it accepts (AcceptFileDrop); a drop
// is listed whether or not the control is enabled (files are only listed,
// never opened). The pointer over a link shows the finger; a release
// reports the link under the pointer's last move. No keys.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>

#include <vector>

class QEvent;

namespace fw {
class DragItem;
class DropTarget;
class FolderItem;
class Graphics;
class Picture;
}  // namespace fw

class KestovaDropzone : public KestovaSuite::BaseCanvas {
 public:
  KestovaDropzone();
  ~KestovaDropzone() override;

  // ---- Properties -----------------------------------------------------------------
  // The message, with its link mark-up.
  QString Caption() const { return caption_; }
  void Caption(const QString& text) { setProperty(caption_, text, KestovaSuite::Dirty::Layout); }
  // Whether IconColor, LinkColor and TextColor are used; otherwise the
  // default colours (black text, the system's link colours).
  bool CustomColors() const { return customColors_; }
  void CustomColors(bool on) { setProperty(customColors_, on); }
  fw::Color IconColor() const { return iconColor_; }
  void IconColor(fw::Color c) { setProperty(iconColor_, c); }
  fw::Color LinkColor() const { return linkColor_; }
  void LinkColor(fw::Color c) { setProperty(linkColor_, c); }
  fw::Color TextColor() const { return textColor_; }
  void TextColor(fw::Color c) { setProperty(textColor_, c); }
  QString TextFont() const { return textFont_; }
  void TextFont(const QString& name) { setProperty(textFont_, name, KestovaSuite::Dirty::Layout); }
  // Points; 0 is the framework's default size.
  int TextSize() const { return textSize_; }
  void TextSize(int size) { setProperty(textSize_, size, KestovaSuite::Dirty::Layout); }

  // ---- The file list (none of these repaints or raises an event) ----------------
  // Inserts at index (later entries move back); a negative index appends.
  // OutOfBoundsException when index passes the end of the list.
  virtual void AddFile(fw::Ref<fw::FolderItem> file, int index);
  // Nil outside 0 .. LastFileIndex.
  virtual fw::Ref<fw::FolderItem> File(int index) const;
  // The number of entries minus one.
  virtual int LastFileIndex() const { return int(selectedFiles_.size()) - 1; }
  // Nothing outside 0 .. LastFileIndex.
  virtual void RemoveFile(int index);
  virtual void RemoveAllFiles() { selectedFiles_.clear(); }

  // The kinds of file drops accepted (extensions separated by ";", "*" all).
  void AcceptFileDrop(const QString& fileType);

  // ---- Events ---------------------------------------------------------------------
  // Once per drop, after all its files were appended.
  fw::Event<void()> FilesDropped;
  fw::Event<void(int index)> LinkClick;

 protected:
  // One word of the message, in buffer pixels: x after centring its line.
  struct Token {
    QString content;
    double x = 0, y = 0, width = 0, height = 0;
    int line = 0;
    bool inLink = false;
    int linkIndex = -1;
  };
  // Everything painting and hit testing need, in buffer pixels (the
  // control's size times the scale factor).
  struct Layout {
    int bufferWidth = 0, bufferHeight = 0;
    std::vector<Token> tokens;
    int messageWidth = 0, messageHeight = 0;  // 0: no message
    double contentOffsetX = 0, contentOffsetY = 0;
    double ascent = 0;
    int iconWidth = 0, iconHeight = 0;  // 0: no icon
    double iconX = 0, iconY = 0;
  };
  const Layout& layout() const;
  // The link at a point in control points, -1 for none; edges included,
  // the earlier word winning at a shared edge.
  int getLinkFromXY(double x, double y) const;

  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onMouseMove(double x, double y) override;
  void onMouseExit() override;

 private:
  Layout computeLayout() const;
  std::vector<Token> tokenize(fw::Graphics& ruler, double width) const;
  fw::Ref<fw::Picture> drawBuffer() const;
  fw::Ref<fw::Picture> drawDropIcon(int width, int height) const;
  fw::Color getTextColor() const;
  fw::Color getLinkColor(bool hover) const;
  fw::Color getIconColor() const;

  void dropped(fw::DragItem& item);

  QString caption_;
  bool customColors_ = false;
  fw::Color iconColor_;
  fw::Color linkColor_;
  fw::Color textColor_;
  QString textFont_ = QStringLiteral("System");
  int textSize_ = 0;

  std::vector<fw::Ref<fw::FolderItem>> selectedFiles_;
  bool isDragOver_ = false;
  int hoverLink_ = -1;
  fw::DropTarget* drop_ = nullptr;
  mutable KestovaSuite::LayoutCache<Layout> layout_;
  KestovaSuite::PictureCache picture_;
};
