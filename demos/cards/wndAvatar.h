#pragma once
// The demonstration window of the avatar: one avatar at the top, a setting
// for each of its properties below it (four check boxes, the user name, the
// shape, the border radius and width as two-digit fields with up/down
// arrows, seven colour swatches) and, at the bottom, a log of the avatar's
// events, newest on top, holding each event's name alone.
//
// Every setting writes its property the moment it changes. The number
// fields are clamped: a value above the bound (50 for the radius, 10 for
// the width) is written back as the bound, which the field's own change then
// applies. The swatches start black while the avatar keeps its design
// colours until a swatch is changed. The avatar takes file and text drags,
// so its drag events arrive and log; it refuses none. The log keeps every
// row for the window's life.

#include "app/shell/windowProductDemo.h"

#include <QString>

#include <cstdint>

class KestovaAvatar;
class KestovaColorPicker;

namespace fw {
class DesktopCheckBox;
class DesktopLabel;
class DesktopListBox;
class DesktopPopupMenu;
class DesktopTextField;
class DesktopUpDownArrows;
}  // namespace fw

class wndAvatar : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 363;
  static constexpr int kDesignHeight = 770;
  static constexpr int64_t kMaxBorderRadius = 50;
  static constexpr int64_t kMaxBorderWidth = 10;

  explicit wndAvatar(const fw::Ref<fw::DatabaseRow>& product);
  ~wndAvatar() override;

  KestovaAvatar* avatarDemo() const { return avatarDemo_; }
  fw::DesktopCheckBox* enabledCheck() const { return enabledCheck_; }
  fw::DesktopLabel* shapeLabel() const { return shapeLabel_; }
  fw::DesktopPopupMenu* shapeValue() const { return shapeValue_; }
  fw::DesktopCheckBox* initialsCheck() const { return initialsCheck_; }
  fw::DesktopLabel* borderRadiusLabel() const { return borderRadiusLabel_; }
  fw::DesktopTextField* borderRadiusValue() const { return borderRadiusValue_; }
  fw::DesktopUpDownArrows* borderRadiusArrows() const { return borderRadiusArrows_; }
  fw::DesktopLabel* borderWidthLabel() const { return borderWidthLabel_; }
  fw::DesktopTextField* borderWidthValue() const { return borderWidthValue_; }
  fw::DesktopUpDownArrows* borderWidthArrows() const { return borderWidthArrows_; }
  KestovaColorPicker* backgroundColorValue() const { return backgroundColorValue_; }
  fw::DesktopLabel* backgroundColorLabel() const { return backgroundColorLabel_; }
  fw::DesktopCheckBox* imageCheck() const { return imageCheck_; }
  KestovaColorPicker* backgroundColorHoverValue() const { return backgroundColorHoverValue_; }
  fw::DesktopLabel* backgroundColorHoverLabel() const { return backgroundColorHoverLabel_; }
  KestovaColorPicker* borderColorValue() const { return borderColorValue_; }
  fw::DesktopLabel* borderColorLabel() const { return borderColorLabel_; }
  KestovaColorPicker* borderColorHoverValue() const { return borderColorHoverValue_; }
  fw::DesktopLabel* borderColorHoverLabel() const { return borderColorHoverLabel_; }
  KestovaColorPicker* textColorValue() const { return textColorValue_; }
  fw::DesktopLabel* textColorLabel() const { return textColorLabel_; }
  KestovaColorPicker* textColorHoverValue() const { return textColorHoverValue_; }
  fw::DesktopLabel* textColorHoverLabel() const { return textColorHoverLabel_; }
  fw::DesktopLabel* usernameLabel() const { return usernameLabel_; }
  fw::DesktopTextField* usernameValue() const { return usernameValue_; }
  fw::DesktopListBox* eventList() const { return eventList_; }
  fw::DesktopCheckBox* statusCheck() const { return statusCheck_; }
  fw::DesktopLabel* textColorLabel1() const { return textColorLabel1_; }
  KestovaColorPicker* statusColor() const { return statusColor_; }

  // Whether the window handles the event of that name (any case): its own
  // Opening only while a handler is attached.
  bool IsEventImplemented(const QString& name) const;

 protected:
  // Puts a row holding the text at the top of the log.
  virtual void logMessage(const QString& text);

 private:
  fw::DesktopLabel* addLabel(const QString& name, int top, int width, const QString& text);
  fw::DesktopCheckBox* addCheckBox(const QString& name, int top, const QString& caption, bool checked);
  fw::DesktopTextField* addNumberField(const QString& name, int top, const QString& text);
  fw::DesktopUpDownArrows* addArrows(const QString& name, int top);
  KestovaColorPicker* addSwatch(const QString& name, int top);
  void connectAvatar();

  // The last "."-field of the qualified name, logged.
  void logEvent(const char* qualifiedName);
  // Applies the field's whole number, or writes the nearer bound back into
  // the field (whose own change then applies it).
  void numberChanged(fw::DesktopTextField* field, int64_t upper, bool radius);
  // Writes the field's number stepped by one, kept within 0 .. upper.
  static void step(fw::DesktopTextField* field, int64_t delta, int64_t upper);
  static int64_t wholeNumber(const QString& text);

  void statusColorColorChange(KestovaColorPicker& swatch);

  KestovaAvatar* avatarDemo_ = nullptr;
  fw::DesktopCheckBox* enabledCheck_ = nullptr;
  fw::DesktopLabel* shapeLabel_ = nullptr;
  fw::DesktopPopupMenu* shapeValue_ = nullptr;
  fw::DesktopCheckBox* initialsCheck_ = nullptr;
  fw::DesktopLabel* borderRadiusLabel_ = nullptr;
  fw::DesktopTextField* borderRadiusValue_ = nullptr;
  fw::DesktopUpDownArrows* borderRadiusArrows_ = nullptr;
  fw::DesktopLabel* borderWidthLabel_ = nullptr;
  fw::DesktopTextField* borderWidthValue_ = nullptr;
  fw::DesktopUpDownArrows* borderWidthArrows_ = nullptr;
  KestovaColorPicker* backgroundColorValue_ = nullptr;
  fw::DesktopLabel* backgroundColorLabel_ = nullptr;
  fw::DesktopCheckBox* imageCheck_ = nullptr;
  KestovaColorPicker* backgroundColorHoverValue_ = nullptr;
  fw::DesktopLabel* backgroundColorHoverLabel_ = nullptr;
  KestovaColorPicker* borderColorValue_ = nullptr;
  fw::DesktopLabel* borderColorLabel_ = nullptr;
  KestovaColorPicker* borderColorHoverValue_ = nullptr;
  fw::DesktopLabel* borderColorHoverLabel_ = nullptr;
  KestovaColorPicker* textColorValue_ = nullptr;
  fw::DesktopLabel* textColorLabel_ = nullptr;
  KestovaColorPicker* textColorHoverValue_ = nullptr;
  fw::DesktopLabel* textColorHoverLabel_ = nullptr;
  fw::DesktopLabel* usernameLabel_ = nullptr;
  fw::DesktopTextField* usernameValue_ = nullptr;
  fw::DesktopListBox* eventList_ = nullptr;
  fw::DesktopCheckBox* statusCheck_ = nullptr;
  fw::DesktopLabel* textColorLabel1_ = nullptr;
  KestovaColorPicker* statusColor_ = nullptr;
};
