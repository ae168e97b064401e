#pragma once
// KestovaAvatarGroupItem: one person in a KestovaAvatarGroup: a name, an
// optional picture, colours, an optional status dot, a visibility flag and a
// free Tag. Once a group holds it, the item renders itself into two square
// pictures as high as the group, the picture rendering (only while it has an
// Image) and the initials rendering. Both are rendered when the group first
// draws them and again after a change of a drawing property or of the
// group's height or scale factor; a change asks the group to repaint. Alone
// it only stores.

#include "foundation/base/KestovaItemKit.h"
#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <utility>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaAvatarGroup;

class KestovaAvatarGroupItem : public KestovaSuite::ItemKit {
 public:
  explicit KestovaAvatarGroupItem(const QString& name = QString(), fw::Ref<fw::Picture> image = nullptr);
  ~KestovaAvatarGroupItem() override;

  // ---- Properties (a change renders again) ------------------------------------------
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color color) { setProperty(backgroundColor_, color); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color color) { setProperty(borderColor_, color); }
  bool HasStatus() const { return hasStatus_; }
  void HasStatus(bool on) { setProperty(hasStatus_, on); }
  const fw::Ref<fw::Picture>& Image() const { return image_; }
  void Image(fw::Ref<fw::Picture> picture) { setProperty(image_, std::move(picture)); }
  QString Name() const { return name_; }
  void Name(const QString& name) { setProperty(name_, name); }
  fw::Color StatusColor() const { return statusColor_; }
  void StatusColor(fw::Color color) { setProperty(statusColor_, color); }
  fw::Color TextColor() const { return textColor_; }
  void TextColor(fw::Color color) { setProperty(textColor_, color); }

  // Plain fields: changing them renders nothing. The group sees a change of
  // Visible at its next paint.
  fw::Variant Tag;
  bool Visible = true;

  // Drops both renderings and asks the group to repaint; nothing while no
  // group holds the item.
  virtual void invalidate();

 private:
  friend class KestovaAvatarGroup;
  friend struct KestovaAvatarGroupTestAccess;

  void report(const char*) override { invalidate(); }

  // A rendering and what it was rendered for.
  struct Rendering {
    uint64_t stamp = 0;
    uint64_t appearance = 0;  // the group's: the initials are in the system font
    int height = -1;
    double scale = 0;
    fw::Ref<fw::Picture> picture;
  };
  // The picture rendering (Nil without an Image) or the initials rendering
  // at the group's height and scale factor, rendered when stale. Nil while no
  // group holds the item or the group is under one point high.
  const fw::Ref<fw::Picture>& rendering(bool initials) const;
  fw::Ref<fw::Picture> newRendering() const;
  fw::Ref<fw::Picture> drawAvatar() const;
  fw::Ref<fw::Picture> drawInitials() const;
  void drawStatus(fw::Graphics& g) const;
  fw::Ref<fw::Picture> getImage(double width, double height) const;

  fw::Color backgroundColor_ = fw::Color::RGB(0x58, 0x3E, 0xFF);
  fw::Color borderColor_ = fw::Color::RGB(255, 255, 255);
  bool hasStatus_ = false;
  fw::Ref<fw::Picture> image_;
  QString name_;
  fw::Color statusColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color textColor_ = fw::Color::RGB(255, 255, 255);

  QPointer<KestovaAvatarGroup> group_;  // the owning group (not owned); written by the group
  uint64_t stamp_ = 1;                  // moves on at every change
  mutable Rendering picture_;
  mutable Rendering initials_;
};
