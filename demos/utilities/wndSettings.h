#pragma once
// The demonstration window of the settings store. Write stores the value
// field's text under the name field's text, Read logs the stored value (a
// missing name reads, and is stored, as "Nil"); every report of the store's
// Log and Error events becomes a "LOG" or "ERROR" row of the log list,
// newest last and scrolled into view. Two presets made at opening show value
// by value; Load copies the selected preset into the store, but for the
// rows ticked "Ignore". At opening the window assigns "Test" to "Name" and
// shows what "Name" reads in a message box.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Ref.h"

#include <QPointer>

class KestovaSettings;

namespace fw {
class DesktopButton;
class DesktopLabel;
class DesktopListBox;
class DesktopTextField;
}  // namespace fw

class wndSettings : public windowProductDemo {
 public:
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 578;

  explicit wndSettings(const fw::Ref<fw::DatabaseRow>& product);
  ~wndSettings() override;

  // Nil until the window opens.
  const fw::Ref<KestovaSettings>& mySettings() const { return mySettings_; }

  fw::DesktopListBox* lstLog() const { return lstLog_; }
  fw::DesktopTextField* fldSetting() const { return fldSetting_; }
  fw::DesktopTextField* fldValue() const { return fldValue_; }
  fw::DesktopButton* btnWrite() const { return btnWrite_; }
  fw::DesktopButton* btnRead() const { return btnRead_; }
  fw::DesktopLabel* Label1() const { return label1_; }
  fw::DesktopListBox* lstPresets() const { return lstPresets_; }
  fw::DesktopListBox* lstPresetValues() const { return lstPresetValues_; }
  fw::DesktopButton* btnPresetLoad() const { return btnPresetLoad_; }

 protected:
  void onDemoOpening() override;

 private:
  void btnWritePressed();
  void btnReadPressed();
  void lstPresetsSelectionChanged();
  void lstPresetValuesOpening();
  void btnPresetLoadPressed();
  void addLogRow(const QString& kind, const QString& message);

  fw::Ref<KestovaSettings> mySettings_;
  QPointer<fw::DesktopListBox> lstLog_;
  QPointer<fw::DesktopTextField> fldSetting_;
  QPointer<fw::DesktopTextField> fldValue_;
  QPointer<fw::DesktopButton> btnWrite_;
  QPointer<fw::DesktopButton> btnRead_;
  QPointer<fw::DesktopLabel> label1_;
  QPointer<fw::DesktopListBox> lstPresets_;
  QPointer<fw::DesktopListBox> lstPresetValues_;
  QPointer<fw::DesktopButton> btnPresetLoad_;
};
