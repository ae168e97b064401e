#pragma once
// The demonstration window of the file drop zone: the zone on the left and,
// to its right, a list of file names. Files come in through a link of the
// zone's message, which opens the open-file dialog, or by dropping them on
// the zone (files of every type). The message then names the one file held
// or counts the files and offers "Clear", which empties zone and list.
//
// Designed states kept as they are: a file chosen in the dialog is added
// below the rows already listed (the opening row "Selected Files" too); one
// file dropped on an empty zone empties the list and shows only in the
// message; a drop always adds to what the zone holds.
//
// A file's name is outside input: before it goes into the message, its "<"
// and line breaks are replaced (SafeCaptionName), so no name adds links or
// lines to the message's mark-up. The list shows names as they are.

#include "app/shell/windowProductDemo.h"

#include <QString>

class KestovaDropzone;

namespace fw {
class DesktopListBox;
}  // namespace fw

class wndDropzone : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 694;
  static constexpr int kDesignHeight = 400;

  explicit wndDropzone(const fw::Ref<fw::DatabaseRow>& product);
  ~wndDropzone() override;

  KestovaDropzone* KestovaDropzone1() const { return kestovaDropzone1_; }
  fw::DesktopListBox* lstFiles() const { return lstFiles_; }

  // The message with no file held: two links, "Here" and "here".
  static QString OpeningCaption();
  // The name as it may stand in the message: "<" becomes "‹" and every
  // line break a space.
  static QString SafeCaptionName(const QString& name);

 private:
  void kestovaDropzone1LinkClick(KestovaDropzone& zone, int index);
  void kestovaDropzone1Opening(KestovaDropzone& zone);
  void kestovaDropzone1FilesDropped(KestovaDropzone& zone);

  KestovaDropzone* kestovaDropzone1_ = nullptr;
  fw::DesktopListBox* lstFiles_ = nullptr;
};
