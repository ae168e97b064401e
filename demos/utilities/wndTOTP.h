#pragma once
// The demonstration window of the one-time password provider and the
// six-box entry field. The secret typed in fieldSecret feeds the provider:
// every change of it renews the four backup codes and the QR picture of the
// enrolment address of a sample account at once; the current code
// (totpCurrent, disabled) is renewed at opening, every 15 seconds and by
// Refresh. A code typed into totpValidate is verified when its six boxes are
// full and shown Valid or Invalid; six zeros read as 0 and stay Unvalidated.
// Reset empties totpValidate.

#include "app/shell/windowProductDemo.h"

#include <QPointer>
#include <memory>

class KestovaTOTPField;
class KestovaTOTPProvider;

namespace fw {
class DesktopButton;
class DesktopImageViewer;
class DesktopLabel;
class DesktopTextArea;
class Timer;
}  // namespace fw

class wndTOTP : public windowProductDemo {
 public:
  static constexpr int kDesignWidth = 454;
  static constexpr int kDesignHeight = 539;
  static constexpr int kRefreshPeriod = 15000;  // milliseconds
  // The sample secret fieldSecret starts with.
  static const QString kSampleSecret;

  explicit wndTOTP(const fw::Ref<fw::DatabaseRow>& product);
  ~wndTOTP() override;

  KestovaTOTPField* totpCurrent() const { return totpCurrent_; }
  KestovaTOTPProvider& provider() const { return *provider_; }
  fw::DesktopLabel* labelSecret() const { return labelSecret_; }
  fw::DesktopTextArea* fieldSecret() const { return fieldSecret_; }
  fw::DesktopLabel* labelBackupCodes() const { return labelBackupCodes_; }
  fw::DesktopTextArea* fieldBackupCodes() const { return fieldBackupCodes_; }
  fw::DesktopLabel* labelCurrent() const { return labelCurrent_; }
  KestovaTOTPField* totpValidate() const { return totpValidate_; }
  fw::DesktopLabel* labelVerify() const { return labelVerify_; }
  fw::DesktopButton* buttonRefresh() const { return buttonRefresh_; }
  fw::DesktopButton* buttonReset() const { return buttonReset_; }
  fw::Timer& timerRefresh() const { return *timerRefresh_; }
  fw::DesktopImageViewer* viewerQR() const { return viewerQR_; }

  // Renews the provider's secret and the current code.
  void doRefresh();
  // Renews the provider's secret, the backup codes and the QR picture.
  void generateBackupCodes();

 protected:
  void onDemoOpening() override;
  void onClosing() override;

 private:
  void fieldSecretTextChanged();
  void totpValidateCodeComplete(KestovaTOTPField* field);

  QPointer<KestovaTOTPField> totpCurrent_;
  std::unique_ptr<KestovaTOTPProvider> provider_;
  QPointer<fw::DesktopLabel> labelSecret_;
  QPointer<fw::DesktopTextArea> fieldSecret_;
  QPointer<fw::DesktopLabel> labelBackupCodes_;
  QPointer<fw::DesktopTextArea> fieldBackupCodes_;
  QPointer<fw::DesktopLabel> labelCurrent_;
  QPointer<KestovaTOTPField> totpValidate_;
  QPointer<fw::DesktopLabel> labelVerify_;
  QPointer<fw::DesktopButton> buttonRefresh_;
  QPointer<fw::DesktopButton> buttonReset_;
  fw::Ref<fw::Timer> timerRefresh_;
  QPointer<fw::DesktopImageViewer> viewerQR_;
};
