#pragma once
// The demonstration window of the self-updater: "Check for Update" runs an
// update check against the deployment's feed (KESTOVA_UPDATE_FEED_ADDRESS,
// with its identifier and pinned key, see app/shell/AppSettings.h); three
// tabs show a sample feed, a sample release-notes page and a sample digest
// routine; the "Digest File" box computes the MD5 digest of a chosen file on
// a worker thread, with its progress. Closing the window stops the worker;
// nothing it posts later reaches the window.

#include "app/shell/windowProductDemo.h"
#include "framework/ui/DesktopGroupBox.h"

#include <QPointer>

namespace fw {
class DesktopButton;
class DesktopLabel;
class DesktopProgressBar;
class DesktopTabPanel;
class DesktopTextArea;
class DesktopTextField;
class Dictionary;
class FolderItem;
class Thread;
}  // namespace fw

class windowUpdater : public windowProductDemo {
 public:
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 602;
  static const QString kNoFile;
  static const QString kMissingFile;
  static const QString kUnreadableFile;

  explicit windowUpdater(const fw::Ref<fw::DatabaseRow>& product);
  ~windowUpdater() override;

  // The sample feed of the first tab, for the application identifier.
  static QString SampleFeed(const QString& applicationId, const QString& host);

  fw::DesktopButton* buttonUpdate() const { return buttonUpdate_; }
  fw::DesktopTabPanel* TabPanel1() const { return tabPanel1_; }
  fw::DesktopTextArea* TextArea1() const { return textArea1_; }
  fw::DesktopTextArea* TextArea2() const { return textArea2_; }
  fw::DesktopTextArea* TextArea3() const { return textArea3_; }
  fw::DesktopGroupBox* GroupBox1() const { return groupBox1_; }
  fw::DesktopLabel* digestSelectedLabel() const { return digestSelectedLabel_; }
  fw::DesktopButton* digestSelectButton() const { return digestSelectButton_; }
  fw::DesktopProgressBar* digestProgress() const { return digestProgress_; }
  fw::DesktopTextField* digestResult() const { return digestResult_; }
  const fw::Ref<fw::FolderItem>& digestFile() const { return digestFile_; }
  // The running digest's thread; Nil before the first.
  fw::Thread* threadDigest() const { return threadDigest_.get(); }

 protected:
  void onClosing() override;
  void onResized() override;

 private:
  void buttonUpdatePressed();
  void digestSelectButtonPressed();
  void threadDigestUserInterfaceUpdate(const std::vector<fw::Ref<fw::Dictionary>>& records);
  void centreUpdateButton();

  fw::Ref<fw::FolderItem> digestFile_;
  fw::Ref<fw::Thread> threadDigest_;
  QPointer<fw::DesktopButton> buttonUpdate_;
  QPointer<fw::DesktopTabPanel> tabPanel1_;
  QPointer<fw::DesktopTextArea> textArea1_;
  QPointer<fw::DesktopTextArea> textArea2_;
  QPointer<fw::DesktopTextArea> textArea3_;
  QPointer<fw::DesktopGroupBox> groupBox1_;
  QPointer<fw::DesktopLabel> digestSelectedLabel_;
  QPointer<fw::DesktopButton> digestSelectButton_;
  QPointer<fw::DesktopProgressBar> digestProgress_;
  QPointer<fw::DesktopTextField> digestResult_;
};
