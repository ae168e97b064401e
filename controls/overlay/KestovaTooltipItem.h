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
// reads it back with the line breaks, and later measurements keep them. The
// lines the window draws are its layout at the window's width, computed
// outside the paint; when the window takes another size (or shows) and that
// layout needs a different one, the item asks for it 25 ms later.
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
#include <cstdint>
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
  const fw::Ref<fw::ColorGroup>& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(const fw::Ref<fw::ColorGroup>& value) {
    setProperty(backgroundColor_, value);
  }
  bool Bold() const { return bold_; }
  void Bold(bool value) { setProperty(bold_, value); }
  // The container of a container tooltip; Nil for a text tooltip. Assigning
  // changes nothing: the kind is fixed.
  fw::DesktopContainer* Container() const { return container_; }
  void Container(fw::DesktopContainer*) {}
  // "System" is the interface font.
  const QString& FontName() const { return fontName_; }
  void FontName(const QString& value) { setProperty(fontName_, value); }
  // Points; 0 stands for 10 and reads 10 after the first measurement.
  int FontSize() const { return fontSize_; }
  void FontSize(int value) { setProperty(fontSize_, value); }
  bool HasBackgroundColor() const { return hasBackgroundColor_; }
  void HasBackgroundColor(bool value) { setProperty(hasBackgroundColor_, value); }
  bool HasTextColor() const { return hasTextColor_; }
  void HasTextColor(bool value) {
    if (hasTextColor_ != value) hasTextColor_ = value;
  }
  bool Italic() const { return italic_; }
  void Italic(bool value) { setProperty(italic_, value); }
  // The text as wrapped by the last measurement. Setting another text (a
  // change of letter case counts) stores it and re-measures.
  const QString& Text() const { return content_; }
  void Text(const QString& value);
  TextAlignments TextAlignment() const { return textAlignment_; }
  void TextAlignment(TextAlignments value) { setProperty(textAlignment_, value); }
  const fw::Ref<fw::ColorGroup>& TextColor() const { return textColor_; }
  void TextColor(const fw::Ref<fw::ColorGroup>& value) { setProperty(textColor_, value); }
  bool Underline() const { return underline_; }
  void Underline(bool value) { setProperty(underline_, value); }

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
  fw::DesktopUIControl* Control() const { return control_; }
  // The item's window; Nil once closed.
  KestovaTooltipWindow* Window() const { return window_; }
  // The lines of the last measurement.
  const QStringList& TextLines() const { return textLines_; }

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
  // ---- Text: measurement, layout, painting (KestovaTooltipItemText.cpp) ----
  // The lines at the window's width and scale, as the paint draws them, and
  // the window size that holds them.
  struct TextLayout {
    QStringList lines;
    std::vector<double> widths;  // of each line
    double lineHeight = 0;
    double ascent = 0;
    fw::Size fit;
  };
  struct TextLayoutKey {
    uint64_t stamp = 0;
    int width = -1;
    double scale = 0;
    int padding = 0;
    bool operator==(const TextLayoutKey&) const = default;
  };
  fw::Size getTextDimensions(double maximumWidth);
  const TextLayout& textLayout() const;
  TextLayout computeTextLayout() const;
  void onWindowPaint(fw::Graphics& g);
  // Asks for the window size the layout needs, after a short delay, unless
  // the window has it.
  void requestFit();
  void updateDimensions(fw::Size size);
  void setFont(fw::Graphics& g) const;
  fw::Ref<KestovaTooltipItem> self();

  fw::Ref<fw::ColorGroup> backgroundColor_;
  bool bold_ = false;
  QPointer<fw::DesktopContainer> container_;
  // Set for a container tooltip even after its container has gone.
  bool containerTooltip_ = false;
  QString fontName_ = QStringLiteral("System");
  int fontSize_ = 0;
  bool hasBackgroundColor_ = false;
  bool hasTextColor_ = false;
  bool italic_ = false;
  QString content_;
  TextAlignments textAlignment_ = TextAlignments::Default;
  fw::Ref<fw::ColorGroup> textColor_;
  bool underline_ = false;

  QPointer<fw::DesktopUIControl> control_;
  KestovaTooltip* manager_ = nullptr;
  int maximumWidth_ = 200;
  QPointer<KestovaTooltipWindow> window_;
  fw::Size textDimensions_;
  QStringList textLines_;
  // The size of the correction last asked for.
  fw::Size pendingFit_;
  // Changes whenever the text or its font is measured anew.
  uint64_t textStamp_ = 1;
  mutable TextLayoutKey textLayoutKey_;
  mutable TextLayout textLayout_;
};
