#pragma once
// The item kit: the setter rule of the item objects a control holds (a step,
// a segment, a tag, a row of choices, an avatar, a task card, a bar button),
// the control kit's rule for items.
//
// - A setter is one line: setProperty(field, value, "key"). It returns at
//   once on an unchanged value; otherwise it stores and reports the change
//   once through the item's report(key) to the control that holds it, which
//   repaints or raises an event before the setter returns.
// - A setter that reports on every call, the current value included, says
//   so where it is declared: setProperty(field, value, "key", Always).
// - A program's picture is a changed value when it was drawn into since the
//   item took it in, though the object is the same (HeldPictures): given
//   again, it reports.
// - reportTo hands a change to a KestovaUpdateInterface observer as
//   UpdateProperty(this item, key).

#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Ref.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace fw {
class Picture;
}  // namespace fw

namespace KestovaSuite {

// The latest Generation of the pictures (0 for none): the key of a drawing
// made from them. No two pictures share a generation and each only grows,
// so it moves whenever one of them is drawn into; a list whose pictures are
// replaced keeps its key only where an older picture comes in, which is why
// the setters that replace them drop the drawing themselves.
uint64_t LatestGeneration(std::initializer_list<const fw::Picture*> pictures);
inline uint64_t LatestGeneration(const fw::Ref<fw::Picture>& picture) { return LatestGeneration({picture.get()}); }

// The program's pictures a control or an item holds, each as it was when
// the holder last took it in (at its setter, or when it last drew from it):
// the object and its Generation. The same object drawn into since is a
// changed value, so a setter given it again acts, and a cache of a drawing
// made from it is made again.
class HeldPictures {
 public:
  // The notes name the fields of the object they were made for: a copy
  // (of a copied item) starts without any, and so takes every picture in
  // anew.
  HeldPictures() = default;
  HeldPictures(const HeldPictures&) {}
  HeldPictures& operator=(const HeldPictures&) {
    Clear();
    return *this;
  }
  // Whether field holds what was last noted there: the same object, not
  // drawn into since. A field never noted is current only while it holds
  // Nil (a picture stored by a constructor counts as new once).
  bool IsCurrent(const fw::Ref<fw::Picture>& field) const;
  // Notes what field holds now; what tells the holder what a change of it
  // drops (the control kit's Dirty bits; 0 for an item).
  void Note(const fw::Ref<fw::Picture>& field, uint8_t what = 0);
  // Notes every field noted before afresh; the union of the what of those
  // that changed since (0: none did).
  uint8_t TakeIn();
  // Notes a list of pictures as a whole (an owner's items' pictures, in
  // the order it draws them); whether it differs from the last list noted.
  bool TakeIn(const std::vector<const fw::Picture*>& pictures);
  // Moves at every Note anywhere, and at no other time: while it and
  // Picture::ChangeCount stand, and the holder changed nothing of its own,
  // a list of its pictures is what it was.
  static uint64_t NoteCount();
  // Forgets every note (a copied item holds fields of its own).
  void Clear() {
    fields_.clear();
    list_.clear();
  }

 private:
  struct Field {
    const fw::Ref<fw::Picture>* field;
    const fw::Picture* picture;
    uint64_t generation;
    uint8_t what;
  };
  std::vector<Field> fields_;
  std::vector<std::pair<const fw::Picture*, uint64_t>> list_;
};

// When a setter acts: only on a changed value (the default), or on every
// call (it raises its event or does its work for the current value too).
enum class Acts : uint8_t { OnChange, Always };
inline constexpr Acts Always = Acts::Always;

class ItemKit : public fw::Object {
 public:
  ~ItemKit() override;

 protected:
  ItemKit() = default;
  ItemKit(const ItemKit&) = default;
  ItemKit& operator=(const ItemKit&) = default;

  // Stores value in field unless equal (Acts::OnChange, the default), then
  // reports key. Returns whether the setter goes on: the value changed, or
  // it acts Always.
  template <typename T, typename V>
  bool setProperty(T& field, V&& value, const char* key = nullptr, Acts acts = Acts::OnChange) {
    if (acts == Acts::OnChange && field == value) return false;
    field = std::forward<V>(value);
    report(key);
    return true;
  }
  // A program's picture: unchanged only while it is the same object and
  // was not drawn into since the item took it in.
  template <typename V>
  bool setProperty(fw::Ref<fw::Picture>& field, V&& value, const char* key = nullptr, Acts acts = Acts::OnChange) {
    if (acts == Acts::OnChange && samePicture(field, value)) return false;
    field = std::forward<V>(value);
    held_.Note(field);
    report(key);
    return true;
  }
  // For a setter of a picture written by hand: whether value is what field
  // holds, not drawn into since; and the note of what it holds once stored.
  bool samePicture(const fw::Ref<fw::Picture>& field, const fw::Ref<fw::Picture>& value) const {
    return field == value && held_.IsCurrent(field);
  }
  void notePicture(const fw::Ref<fw::Picture>& field) { held_.Note(field); }
  // Tells the control holding the item that the property key (null: some
  // property) changed.
  virtual void report(const char* key) = 0;
  // UpdateProperty(this item, key) on observer, when there is one. An item
  // that no Ref holds (being made or destroyed) goes as Nil.
  void reportTo(KestovaUpdateInterface* observer, const char* key);

 private:
  HeldPictures held_;
};

}  // namespace KestovaSuite
