#pragma once
// KestovaTooltipItem: one tooltip, belonging to one control. It shows either
// a text, measured, wrapped and painted in a font of its own, or a container
// built by its owner, in a KestovaTooltipWindow that it creates when it is
// made and keeps for its life. The kind is fixed by the constructor.
//
// A KestovaTooltip lists items and shows and hides them as the pointer moves
// over their controls; an owner may also Show and Hide an item itself (a
// static tooltip from a button press). Every Show and Hide is reported to the
// item's manager, which raises ItemShown and ItemHidden.
//
// A text tooltip wraps its text greedily at word boundaries to fit
// MaximumWidth less twice the padding, and stores the text as wrapped: Text
// reads it back with the line breaks, and later measurements keep them.
//
// Items are reference objects: make them with fw::New<KestovaTooltipItem>.

#include "controls/overlay/KestovaTooltipWindow.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopContainer.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

namespace fw {
class DesktopUIControl;
class Graphics;
}  // namespace fw

class KestovaTooltip;

class KestovaTooltipItem : public fw::Object {
 public:
  enum class TextAlignments { Default = 0, Left = 1, Center = 2, Right = 3 };

  // A container tooltip for `control`: the window shows `container` at its
  // own size.
  KestovaTooltipItem(fw::DesktopUIControl* control, fw::DesktopContainer* container);
  // A text tooltip for `control`, at most `maximumWidth` points wide with its
  // padding.
  KestovaTooltipItem(fw::DesktopUIControl* control, const QString& text, int maximumWidth);
  ~KestovaTooltipItem() override;
  KestovaTooltipItem(const KestovaTooltipItem&) = delete;
  KestovaTooltipItem& operator=(const KestovaTooltipItem&) = delete;

  // ---- Properties -------------------------------------------------------------
  // Every setter returns at once on an unchanged value. A text tooltip
  // re-measures and resizes its window when one of these changes
  // (HasTextColor shows at the next paint); a container tooltip only stores
  // them.
  const fw::Ref<fw::ColorGroup>& BackgroundColor() const { return mBackgroundColor; }
  void BackgroundColor(const fw::Ref<fw::ColorGroup>& value) {
    setProperty(mBackgroundColor, value);
  }
  bool Bold() const { return mBold; }
  void Bold(bool value) { setProperty(mBold, value); }
  // The container of a container tooltip; Nil for a text tooltip. Assigning
  // changes nothing: the kind is fixed.
  fw::DesktopContainer* Container() const { return mContainer; }
  void Container(fw::DesktopContainer*) {}
  // "System" is the interface font.
  const QString& FontName() const { return mFontName; }
  void FontName(const QString& value) { setProperty(mFontName, value); }
  // Points; 0 stands for 10 and reads 10 after the first measurement.
  int FontSize() const { return mFontSize; }
  void FontSize(int value) { setProperty(mFontSize, value); }
  bool HasBackgroundColor() const { return mHasBackgroundColor; }
  void HasBackgroundColor(bool value) { setProperty(mHasBackgroundColor, value); }
  bool HasTextColor() const { return mHasTextColor; }
  void HasTextColor(bool value) {
    if (mHasTextColor != value) mHasTextColor = value;
  }
  bool Italic() const { return mItalic; }
  void Italic(bool value) { setProperty(mItalic, value); }
  // The text as wrapped by the last measurement. Setting another text (a
  // change of letter case counts) stores it and re-measures.
  const QString& Text() const { return mContent; }
  void Text(const QString& value);
  TextAlignments TextAlignment() const { return mTextAlignment; }
  void TextAlignment(TextAlignments value) { setProperty(mTextAlignment, value); }
  const fw::Ref<fw::ColorGroup>& TextColor() const { return mTextColor; }
  void TextColor(const fw::Ref<fw::ColorGroup>& value) { setProperty(mTextColor, value); }
  bool Underline() const { return mUnderline; }
  void Underline(bool value) { setProperty(mUnderline, value); }

  // ---- Fields -----------------------------------------------------------------
  // True after Show, False after Hide.
  bool IsShown = false;
  // A static tooltip stays until it is hidden or its window loses activation.
  bool IsStatic = false;
  // The owner's own value; never read by the item.
  fw::Variant Tag;
  // Points between each edge of the window and the text.
  int padding = 5;

  // ---- Operations ---------------------------------------------------------------
  // Places the window next to the pointer (showing it if hidden), marks the
  // item shown and reports "show" to the manager. Every call does all three.
  // NilObjectException for a closed item.
  virtual void Show();
  // Hides the window, marks the item hidden and reports "hide".
  virtual void Hide();
  // Hides (reported), closes the container and the window and forgets the
  // control and the manager. The item is not used again.
  virtual void Close();

  // The control the tooltip belongs to; Nil once closed.
  fw::DesktopUIControl* Control() const { return parent; }
  // The item's window; Nil once closed.
  KestovaTooltipWindow* Window() const { return menuWindow; }
  // The lines of the last measurement.
  const QStringList& TextLines() const { return textLines; }

 private:
  friend class KestovaTooltip;
  friend class KestovaTooltipWindow;

  // Stores a changed value; a text tooltip then re-measures.
  template <typename T, typename V>
  void setProperty(T& field, const V& value) {
    if (field == value) return;
    field = value;
    if (isTextTooltip()) updateContent();
  }
  void buildWindow();
  void updateContent();
  bool isTextTooltip() const { return !containerTooltip_; }
  // Text layout and painting.
  fw::Size getTextDimensions(double maximumWidth);
  void onWindowPaint(fw::Graphics& g);
  void updateDimensions(fw::Size size);
  void setFont(fw::Graphics& g) const;
  fw::Ref<KestovaTooltipItem> self();

  fw::Ref<fw::ColorGroup> mBackgroundColor;
  bool mBold = false;
  QPointer<fw::DesktopContainer> mContainer;
  // Set for a container tooltip even after its container has gone.
  bool containerTooltip_ = false;
  QString mFontName = QStringLiteral("System");
  int mFontSize = 0;
  bool mHasBackgroundColor = false;
  bool mHasTextColor = false;
  bool mItalic = false;
  QString mContent;
  TextAlignments mTextAlignment = TextAlignments::Default;
  fw::Ref<fw::ColorGroup> mTextColor;
  bool mUnderline = false;

  QPointer<fw::DesktopUIControl> parent;
  KestovaTooltip* mParent = nullptr;
  int maximumWidth = 200;
  QPointer<KestovaTooltipWindow> menuWindow;
  fw::Size textDimensions;
  QStringList textLines;
  // The size of the correction last asked for by a paint.
  fw::Size pendingFit_;
};
