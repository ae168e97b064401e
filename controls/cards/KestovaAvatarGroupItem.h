#pragma once
// KestovaAvatarGroupItem: one person in a KestovaAvatarGroup: a name, an
// optional picture, colours, an optional status dot, a visibility flag and a
// free Tag. Once a group holds it, the item renders itself into two square
// pictures as high as the group, the picture rendering (only while it has an
// Image) and the initials rendering, and every change of a drawing property
// renders both again and asks the group to repaint. Alone it only stores.

#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QPointer>
#include <QString>

#include <optional>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaAvatarGroup;

class KestovaAvatarGroupItem : public fw::Object {
 public:
  explicit KestovaAvatarGroupItem(const QString& name = QString(), fw::Ref<fw::Picture> image = nullptr);
  ~KestovaAvatarGroupItem() override;

  // ---- Properties (each setter renders again) ---------------------------------------
  fw::Color BackgroundColor() const { return mBackgroundColor; }
  void BackgroundColor(fw::Color color);
  fw::Color BorderColor() const { return mBorderColor; }
  void BorderColor(fw::Color color);
  bool HasStatus() const { return mHasStatus; }
  void HasStatus(bool on);
  const fw::Ref<fw::Picture>& Image() const { return mImage; }
  void Image(fw::Ref<fw::Picture> picture);
  QString Name() const { return mName; }
  void Name(const QString& name);
  fw::Color StatusColor() const { return mStatusColor; }
  void StatusColor(fw::Color color);
  fw::Color TextColor() const { return mTextColor; }
  void TextColor(fw::Color color);

  // Plain fields: changing them renders nothing.
  fw::Variant Tag;
  bool Visible = true;

  // Renders both pictures again at the group's height and asks the group to
  // repaint; nothing while no group holds the item.
  virtual void invalidate();

 private:
  friend class KestovaAvatarGroup;
  friend struct KestovaAvatarGroupTestAccess;

  fw::Ref<fw::Picture> renderingPicture(const fw::Ref<fw::Picture>& cache) const;
  void drawAvatar();
  void drawInitials();
  void drawStatus(fw::Graphics& g) const;
  fw::Ref<fw::Picture> getImage(double width, double height) const;

  fw::Color mBackgroundColor = fw::Color::RGB(0x58, 0x3E, 0xFF);
  fw::Color mBorderColor = fw::Color::RGB(255, 255, 255);
  bool mHasStatus = false;
  fw::Ref<fw::Picture> mImage;
  QString mName;
  fw::Color mStatusColor = fw::Color::RGB(0, 0, 0);
  fw::Color mTextColor = fw::Color::RGB(255, 255, 255);

  // Written by the group.
  std::optional<fw::Rect> Bounds;         // the square of the last paint
  QPointer<KestovaAvatarGroup> mParent;  // the owning group (not owned)
  fw::Ref<fw::Picture> value;            // picture rendering
  fw::Ref<fw::Picture> valueInitials;    // initials rendering
};
