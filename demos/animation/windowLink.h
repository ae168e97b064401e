#pragma once
// The demonstration window of the link control: eleven links in two columns
// (the four text alignments without an icon on the left, the same texts with
// an icon in its three positions on the right, two pulsing, two disabled and
// an icon without text), members 0 to 9 and 11 of the control set
// "demoLink" (there is no member 10). Every press of an enabled link, and
// every entry and exit of the pointer, inserts a row at the top of the event
// list: the event's name, a blank and the link's text ("Pressed Default").
// The window cannot be resized.

#include "app/shell/windowProductDemo.h"
#include "controls/link/KestovaLink.h"

#include <QPointer>
#include <QString>

namespace fw {
class DesktopListBox;
}  // namespace fw

class windowLink : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 266;
  static constexpr int kDesignHeight = 512;

  // A member of the control set "demoLink", made with its index.
  class demoLink : public KestovaLink {
   public:
    explicit demoLink(int index) { Index(index); }
  };

  explicit windowLink(const fw::Ref<fw::DatabaseRow>& product);
  ~windowLink() override;

  fw::DesktopListBox* events() const;
  // NilObjectException when the set has no member with the index.
  KestovaLink* link(int index) const;

 private:
  // The row "<eventName> <the link's text>" at the top of the list.
  void logEvent(const KestovaLink& link, const QString& eventName);
};
