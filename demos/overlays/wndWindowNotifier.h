#pragma once
// The demonstration window of the window notifier. A form composes a note
// (a title and a content with <link> spans, or the fixed containerNote; a
// type; an action button's text; full width; automatic height; no icon, a
// picture or a rendered icon; timed for ten seconds or not) and "Show" hands
// it to the notifier, which slides it into this window at the chosen corner
// or edge. Every note carries its running number; every event the notifier
// raises goes on top of the three-column log (number, title, event).
//
// The "Event" column holds the event's name and, for a link, its details
// in parentheses, whatever dots the title or link text hold. Closing the
// window lets the shown notes slide out, silently: from then on no event
// reaches the log.

#include "app/shell/windowProductDemo.h"

#include <QString>

#include <cstdint>

class KestovaNote;
class KestovaWindowNotifier;

namespace fw {
class DesktopButton;
class DesktopCheckBox;
class DesktopLabel;
class DesktopListBox;
class DesktopPopupMenu;
class DesktopRadioGroup;
class DesktopTextArea;
class DesktopTextField;
}  // namespace fw

class wndWindowNotifier : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 560;
  static constexpr int kNoteWidth = 275;
  static constexpr int64_t kTimeout = 10000;

  explicit wndWindowNotifier(const fw::Ref<fw::DatabaseRow>& product);
  ~wndWindowNotifier() override;

  fw::DesktopLabel* titleLabel() const { return titleLabel_; }
  fw::DesktopTextField* titleValue() const { return titleValue_; }
  fw::DesktopLabel* contentLabel() const { return contentLabel_; }
  fw::DesktopTextArea* contentValue() const { return contentValue_; }
  fw::DesktopLabel* buttonLabel() const { return buttonLabel_; }
  fw::DesktopTextField* buttonValue() const { return buttonValue_; }
  fw::DesktopLabel* typeLabel() const { return typeLabel_; }
  fw::DesktopPopupMenu* typeValue() const { return typeValue_; }
  fw::DesktopLabel* positionLabel() const { return positionLabel_; }
  fw::DesktopPopupMenu* positionValue() const { return positionValue_; }
  fw::DesktopCheckBox* checkWidth() const { return checkWidth_; }
  fw::DesktopCheckBox* checkHeight() const { return checkHeight_; }
  fw::DesktopCheckBox* checkContainer() const { return checkContainer_; }
  fw::DesktopCheckBox* checkTimed() const { return checkTimed_; }
  fw::DesktopRadioGroup* radioIcon() const { return radioIcon_; }
  fw::DesktopButton* showButton() const { return showButton_; }
  fw::DesktopListBox* eventList() const { return eventList_; }
  KestovaWindowNotifier* controller() const { return controller_; }
  int64_t noteIndex() const { return noteIndex_; }

  // Writes one row on top of the log: the note's number, its title and the
  // event (the message's name after its last "." with any details that
  // follow it). Nothing for a Nil note or once the window is closing.
  void logMessage(KestovaNote* note, const QString& message);
  // The "Event" column for a message.
  static QString EventText(const QString& message);

 protected:
  void onDemoOpening() override;

 private:
  void showButtonPressed();
  void positionValueSelectionChanged();
  void eventClosing();
  void attachController();

  fw::DesktopLabel* titleLabel_ = nullptr;
  fw::DesktopTextField* titleValue_ = nullptr;
  fw::DesktopLabel* contentLabel_ = nullptr;
  fw::DesktopTextArea* contentValue_ = nullptr;
  fw::DesktopLabel* buttonLabel_ = nullptr;
  fw::DesktopTextField* buttonValue_ = nullptr;
  fw::DesktopLabel* typeLabel_ = nullptr;
  fw::DesktopPopupMenu* typeValue_ = nullptr;
  fw::DesktopLabel* positionLabel_ = nullptr;
  fw::DesktopPopupMenu* positionValue_ = nullptr;
  fw::DesktopCheckBox* checkWidth_ = nullptr;
  fw::DesktopCheckBox* checkHeight_ = nullptr;
  fw::DesktopCheckBox* checkContainer_ = nullptr;
  fw::DesktopCheckBox* checkTimed_ = nullptr;
  fw::DesktopRadioGroup* radioIcon_ = nullptr;
  fw::DesktopButton* showButton_ = nullptr;
  fw::DesktopListBox* eventList_ = nullptr;
  KestovaWindowNotifier* controller_ = nullptr;
  int64_t noteIndex_ = 0;
  bool closing_ = false;
};
