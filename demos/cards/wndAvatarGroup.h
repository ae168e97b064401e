#pragma once
// The demonstration window of the avatar group: ten people "User 1" to
// "User 10", all with the sample avatar picture, each on a random dark
// background with a status dot of another random dark colour, and a log of
// every item and more-item event of the group, newest on top. The log keeps
// every row for the window's life.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Color.h"

#include <QString>

class KestovaAvatarGroup;

namespace fw {
class DesktopListBox;
}  // namespace fw

class wndAvatarGroup : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 305;
  static constexpr int kItemCount = 10;
  // Every colour channel of randomColor lies within 0 .. kMaxChannel.
  static constexpr int kMaxChannel = 100;

  explicit wndAvatarGroup(const fw::Ref<fw::DatabaseRow>& product);
  ~wndAvatarGroup() override;

  KestovaAvatarGroup* avatarGroup() const { return avatarGroup_; }
  fw::DesktopListBox* eventsList() const { return eventsList_; }

  // A dark opaque colour: red, green and blue each drawn from 0 to 100.
  static fw::Color randomColor();

 protected:
  // Puts a row on top of the log: the last "."-field of the qualified
  // event name, then the details.
  void logMessage(const QString& qualifiedName, const QString& details);

 private:
  void avatarGroupOpening();

  KestovaAvatarGroup* avatarGroup_ = nullptr;
  fw::DesktopListBox* eventsList_ = nullptr;
};
