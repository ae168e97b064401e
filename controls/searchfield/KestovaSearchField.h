#pragma once
// KestovaSearchField: a rounded search box with a history of searches. It
// draws the box, a magnifier at the left (a history icon with a small caret
// once there is a history), a clear button at the right and, while it does
// not have the focus, the text or the hint; over its text area it hosts one
// DesktopTextField that it creates at opening and shows only while it has the
// keyboard focus.
//
// Input:
//   press on the clear button   empties the text, focuses, TextCleared
//   press on the history icon   the history as a menu (newest first, a
//                               separator, HistoryClearText); a chosen entry
//                               moves to the front and fills the field
//   press elsewhere             focuses: the hosted field shows and types
//   Return                      EnterPressed (the text first goes to the
//                               front of the history with AddSearchesToHistory)
//   typing with Autocomplete    the first history entry beginning with the
//                               text fills in, its rest selected; Tab accepts
//                               it (the caret to its end), Backspace drops it
//
// The history is a plain list of strings, newest at index 0: entries are kept
// as given (empty ones and duplicates too), except that the text form
// (History assigned "a, b") trims each piece.

#include "foundation/base/KestovaUIControl.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopTextField.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace fw {
class ColorGroup;
class ControlParent;
class Graphics;
class Picture;
}  // namespace fw

class KestovaSearchField : public KestovaUIControl {
 public:
  KestovaSearchField();
  ~KestovaSearchField() override;

  // ---- History ------------------------------------------------------------
  // Each value, first to last, goes to the front (adding "a" then "b" reads
  // back "b,a"). Neither trims, skips or removes duplicates.
  virtual void AddHistory(const QStringList& values);
  template <typename... More>
  void AddHistory(const QString& first, const More&... more) {
    AddHistory(QStringList{first, QString(more)...});
  }
  // The array form: hands the elements one by one to the list form above.
  virtual void AddHistory(const std::vector<QString>& values);
  // Empties the history and repaints; raises nothing.
  virtual void ClearHistory();
  // The entries, newest first, joined with ",".
  virtual QString History() const;
  // Adds the comma-separated pieces, each trimmed, on top of the history.
  virtual void History(const QString& text);
  // Removes every entry equal to the value, ignoring case.
  virtual void RemoveHistory(const QString& value);

  // ---- Properties ---------------------------------------------------------
  bool AddSearchesToHistory() const { return addSearchesToHistory_; }
  void AddSearchesToHistory(bool on) { addSearchesToHistory_ = on; }
  bool Autocomplete() const { return autocomplete_; }
  void Autocomplete(bool on);
  // Taken with UseCustomColors. Pure white becomes (254,254,254) and pure
  // black (1,1,1). Nil raises NilObjectException and stores nothing.
  const fw::Ref<fw::ColorGroup>& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(const fw::Ref<fw::ColorGroup>& color);
  int64_t BorderRadius() const { return borderRadius_; }
  void BorderRadius(int64_t radius) { setProperty(borderRadius_, radius, KestovaSuite::Dirty::Repaint); }
  const fw::Ref<fw::ColorGroup>& ClearButtonColor() const { return clearButtonColor_; }
  void ClearButtonColor(const fw::Ref<fw::ColorGroup>& color) {
    setProperty(clearButtonColor_, color, KestovaSuite::Dirty::Repaint);
  }
  bool HasClearButton() const { return hasClearButton_; }
  void HasClearButton(bool on) { setProperty(hasClearButton_, on, KestovaSuite::Dirty::Layout); }
  bool HasHistory() const { return hasHistory_; }
  void HasHistory(bool on) { setProperty(hasHistory_, on, KestovaSuite::Dirty::Layout); }
  QString Hint() const { return hint_; }
  void Hint(const QString& hint) { setProperty(hint_, hint, KestovaSuite::Dirty::Repaint); }
  // The text of the history menu's last row, which clears the history.
  QString HistoryClearText() const { return historyClearText_; }
  void HistoryClearText(const QString& text) { historyClearText_ = text; }
  // Assigning adds its entries to History (again at each assignment).
  QString InitialHistory() const { return initialHistory_; }
  void InitialHistory(const QString& text);
  const fw::Ref<fw::ColorGroup>& MagnifierColor() const { return magnifierColor_; }
  void MagnifierColor(const fw::Ref<fw::ColorGroup>& color) {
    setProperty(magnifierColor_, color, KestovaSuite::Dirty::Repaint);
  }
  // The hosted field's text once it exists.
  QString Text() const;
  void Text(const QString& text);
  bool TextBold() const { return textBold_; }
  void TextBold(bool on) { setProperty(textBold_, on, KestovaSuite::Dirty::Layout); }
  // As BackgroundColor.
  const fw::Ref<fw::ColorGroup>& TextColor() const { return textColor_; }
  void TextColor(const fw::Ref<fw::ColorGroup>& color);
  QString TextFont() const { return textFont_; }
  void TextFont(const QString& name) { setProperty(textFont_, name, KestovaSuite::Dirty::Layout); }
  bool TextItalic() const { return textItalic_; }
  void TextItalic(bool on) { setProperty(textItalic_, on, KestovaSuite::Dirty::Layout); }
  int64_t TextSize() const { return textSize_; }
  void TextSize(int64_t size) { setProperty(textSize_, size, KestovaSuite::Dirty::Layout); }
  bool TextUnderline() const { return textUnderline_; }
  void TextUnderline(bool on) { setProperty(textUnderline_, on, KestovaSuite::Dirty::Layout); }
  bool UseCustomColors() const { return useCustomColors_; }
  void UseCustomColors(bool on);

  // ---- Events -------------------------------------------------------------
  fw::Event<void()> Closing;
  fw::Event<void()> EnterPressed;
  fw::Event<void()> FocusLost;
  fw::Event<void()> FocusReceived;
  fw::Event<void()> HistoryCleared;
  // Once the hosted field exists and is wired.
  fw::Event<void()> Opening;
  // One per change of the text: a completion the change set off is part of it.
  fw::Event<void()> TextChanged;
  fw::Event<void()> TextCleared;

 protected:
  // Where the parts lie, in control points (field: left and width in control
  // points, top and height in the coordinates of the field's parent).
  struct Layout {
    double iconSize = 1;  // S
    std::optional<fw::Rect> magnifier;  // hit area: icon, widened over half the caret
    fw::Rect magnifierIcon;             // where the icon is drawn
    std::optional<fw::Rect> caret;
    std::optional<fw::Rect> clear;      // drawn now; Nil when not drawn
    std::optional<fw::Rect> clearHit;   // boundsClear: the last clear button drawn
    double fieldInset = 4, fieldWidth = 0;
    int fieldHeight = 0;
    double fieldTextHeight = 0;  // the text line, centred in the box
  };
  const Layout& layout() const;
  std::optional<fw::Rect> boundsMagnifier() const { return layout().magnifier; }
  std::optional<fw::Rect> boundsClear() const { return layout().clearHit; }
  fw::DesktopTextField* field() const { return field_; }

  // Icons at size x ScaleFactor pixels; Nil until the SVG service is ready.
  virtual fw::Ref<fw::Picture> drawClearIcon(double size, const fw::Ref<fw::ColorGroup>& color) const;
  virtual fw::Ref<fw::Picture> drawMaginifierIcon(double size, const fw::Ref<fw::ColorGroup>& color) const;
  virtual fw::Ref<fw::Picture> drawSuggestionIcon(double size, const fw::Ref<fw::ColorGroup>& color) const;
  // The first history entry that begins with the text (ignoring case).
  QString findValue(const QString& text) const;
  // The window or container the hosted field is placed on.
  fw::ControlParent* getTrueParent() const;
  void positionField();

  // Taken over from the bases.
  void onControlOpening() override;
  void onControlPaint(fw::Graphics& g) override;
  bool onPointerDown(fw::Point& position, MouseButtons button) override;
  void onResized() override { Refresh(); }
  void onClosing() override;
  void onFocusReceived() override;
  void onMouseMove(double x, double y) override;
  void onScaleFactorChanged(double) override { Refresh(); }

 private:
  Layout computeLayout() const;
  double textHeight() const;
  int calculateFieldHeight() const;
  bool clearActiveAt(const fw::Point& p) const;
  fw::Ref<fw::Picture> icon(const QString& name, double size, const fw::Ref<fw::ColorGroup>& color) const;
  fw::Ref<fw::ColorGroup> iconColor() const;
  fw::Ref<fw::ColorGroup> clearColor() const;
  fw::Color backgroundColorNow() const;
  fw::Color textColorNow() const;
  bool historyShown() const { return hasHistory_ && !historyArray_.isEmpty(); }
  void showHistoryMenu();
  void initializeField();
  void applyCustomColors();
  static fw::Ref<fw::ColorGroup> mapped(const fw::Ref<fw::ColorGroup>& color);

  // Handlers of the hosted field.
  void onFieldFocusLost();
  void onFieldFocusReceived();
  void onFieldTextChanged();
  bool onFieldKeyDown(const QString& key);
  void onFieldKeyUp(const QString& key);
  void onSVGReady();

  bool autocompleteActive_ = false;
  // True while the completion writes the field's text.
  bool completing_ = false;
  QPointer<fw::DesktopTextField> field_;
  QStringList historyArray_;
  int lastKey_ = 0;
  // Set by Shift+Tab in the field until the focus has passed this control.
  bool shiftingFocus_ = false;
  bool addSearchesToHistory_ = false;
  bool autocomplete_ = false;
  fw::Ref<fw::ColorGroup> backgroundColor_;
  int64_t borderRadius_ = 8;
  fw::Ref<fw::ColorGroup> clearButtonColor_;
  bool hasClearButton_ = true;
  bool hasHistory_ = true;
  QString hint_;
  QString historyClearText_ = QStringLiteral("Clear...");
  QString initialHistory_;
  fw::Ref<fw::ColorGroup> magnifierColor_;
  QString text_;
  bool textBold_ = false;
  fw::Ref<fw::ColorGroup> textColor_;
  QString textFont_ = QStringLiteral("System");
  bool textItalic_ = false;
  int64_t textSize_ = 0;
  bool textUnderline_ = false;
  bool useCustomColors_ = false;

  mutable KestovaSuite::LayoutCache<Layout> layout_;
  // boundsClear outlives the button: the rectangle of the last one drawn.
  mutable std::optional<fw::Rect> lastClear_;
  // The icons last rendered, by name, pixels and colour, so a paint renders
  // an icon only when one of those changed.
  struct CachedIcon {
    QString name;
    int pixels = 0;
    uint32_t color = 0;
    fw::Ref<fw::Picture> picture;
  };
  mutable std::vector<CachedIcon> icons_;
};
