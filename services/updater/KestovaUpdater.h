#pragma once
// The self-updater: Check probes an update feed (a JSON document over
// https), reads it and, when it announces a newer build with a package for
// this platform, shows the updater window with the running and the new
// version and the release notes. Download fetches the package into the
// user's downloads folder while the window shrinks to its progress form; a
// worker digests the file, and only a verified package is opened with the
// desktop's default application before the application quits.
//
//   KestovaUpdater::Check("com.example.app", "https://updates.example.com/versions.json",
//                         false, logo);
//
// Feed: {"<application identifier>": {"buildNumber": 8, "versionString": "1.2",
//   "notes": "https://...", "platforms": {"lin-x86-64": {"url": "https://...",
//   "digest": "<MD5 hex>", "sha256": "<hex>", "signature": "<Base64>"}}}}
// "buildNumber" is compared with the application's BugVersion; it may be a
// number or a decimal text. "sha256" and "signature" are optional; a
// signature is the Ed25519 signature of the package's 32-byte SHA-256 digest
// and is required when PinnedPublicKey is set.
//
// Safety: every address (feed, notes, package) must be https, and redirects
// never leave https; anything else ends as "server unavailable" without a
// request. A package is opened only when it arrived with status 200 and its
// MD5 digest (and SHA-256 and signature, where given or required) match; an
// unverified, cancelled or failed package is removed. The notes page gets no
// handler for page calls. Its file name is the address's last path segment
// without the query, reduced to safe characters, never over an existing
// file.
//
// At most one updater window exists; while it does, Check does nothing.
// Main thread only, except the digest, which runs on a worker and reports
// by messages.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopProgressBar.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/web/DesktopHTMLViewer.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <vector>

namespace fw {
class Dictionary;
class FolderItem;
class Graphics;
class Picture;
class Thread;
class Timer;
class URLConnection;
struct Rect;
}  // namespace fw

class KestovaUpdater : public fw::DesktopWindow {
 public:
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 482;
  static constexpr int kShrunkHeight = 172;
  static constexpr int kChunkSize = 1000000;
  static constexpr int kAnimationPeriod = 20;  // milliseconds
  static inline const QString kUserAgent = QStringLiteral("KestovaUpdater 73");
  static inline const QString kCancelQuestion = QStringLiteral("Are you sure you wish to cancel the update process?");

  // ---- Words, read at each use
  static inline QString TextCancel = QStringLiteral("Cancel");
  static inline QString TextComparingDigests = QStringLiteral("Comparing file digests...");
  static inline QString TextCurrentVersion = QStringLiteral("Current Version: %1");
  static inline QString TextDigestingFile = QStringLiteral("Computing file hash... (%1%)");
  static inline QString TextDigestMismatch = QStringLiteral("File digest mismatch, cancelling...");
  static inline QString TextDownload = QStringLiteral("Download");
  static inline QString TextDownloading = QStringLiteral("Downloading Update (%1%)...");
  static inline QString TextDownloadingTitle = QStringLiteral("Downloading...");
  static inline QString TextLaunchingUpdate = QStringLiteral("Launching update...");
  static inline QString TextNewVersion = QStringLiteral("New Version: %1");
  static inline QString TextNo = QStringLiteral("No");
  static inline QString TextServerUnavailable =
      QStringLiteral("The update server is currently unavailable. Please try again later.");
  static inline QString TextUpdateAvailable = QStringLiteral("A new version is available");
  static inline QString TextUpdateUnavailable = QStringLiteral("You have the most recent version installed.");
  static inline QString TextYes = QStringLiteral("Yes");

  // Starts a check unless an updater window exists.
  static void Check(const QString& bundleId, const QString& url, bool silent, const fw::Ref<fw::Picture>& logo);
  // The updater window in existence, or nullptr.
  static KestovaUpdater* Instance();

  // The deployment's Ed25519 public key (32 raw bytes); empty (the default)
  // asks no signature. InvalidArgumentException for another length.
  static QByteArray PinnedPublicKey();
  static void PinnedPublicKey(const QByteArray& key);

  // How long the address probe before a check waits, in seconds (1). Tests
  // on a loaded machine give it longer: a handshake can take more than one.
  static int ProbeTimeout();
  static void ProbeTimeout(int seconds);

  // ---- Pure helpers (public for tests)
  // The platform keys looked up, most specific first.
  static std::vector<QString> PlatformKeys();
  // The file name a package address is saved under (see above).
  static QString PackageFileName(const QString& url);
  // The percentage text of the progress words: "#0.00" with a full stop.
  static QString PercentText(double percent);
  // Where the logo goes in a canvas of that size: aspect kept, centred.
  static fw::Rect LogoPlacement(double canvasWidth, double canvasHeight, double logoWidth, double logoHeight);
  // The digest run of a worker thread: reads the file in blocks of
  // kChunkSize and posts one record {"%": percent read} per block, then
  // {"complete": true, "md5": hex, "sha256": hex (when asked, else empty)}.
  // A file that cannot be opened or read posts the completion record with
  // empty digests. Ends early, posting nothing more, once Stop is asked.
  static void DigestRun(fw::Thread& thread, const QString& path, bool withSHA256);
  // The downloads folder named by "xdg-user-dir DOWNLOAD", else the
  // temporary folder; created when missing.
  static fw::Ref<fw::FolderItem> getUserDownloadsFolder();

  ~KestovaUpdater() override;

  // ---- State (read by tests and the demo)
  const QString& bundleId() const { return bundleId_; }
  const QString& url() const { return url_; }
  bool canceled() const { return canceled_; }
  const QString& description() const { return mdescription_; }
  const QString& digest() const { return digest_; }
  const QString& digestComputed() const { return digestComputed_; }
  const QString& downloadUrl() const { return downloadUrl_; }
  const fw::Ref<fw::FolderItem>& downloadPath() const { return downloadPath_; }
  bool quitOnComplete() const { return quitOnComplete_; }
  bool silent() const { return silent_; }
  const fw::Ref<fw::Picture>& logo() const { return logo_; }
  fw::Timer* timerAnimation() const { return timerAnimation_.get(); }

  KestovaSuite::BaseCanvas* canvasLogo() const { return canvasLogo_; }
  fw::DesktopLabel* labelUpdate() const { return labelUpdate_; }
  fw::DesktopLabel* labelCurrentVersion() const { return labelCurrentVersion_; }
  fw::DesktopLabel* labelNewVersion() const { return labelNewVersion_; }
  fw::DesktopPagePanel* pages() const { return pages_; }
  fw::DesktopHTMLViewer* viewerChanges() const { return viewerChanges_; }
  fw::DesktopLabel* labelProgress() const { return labelProgress_; }
  fw::DesktopProgressBar* progress() const { return progress_; }
  fw::DesktopButton* buttonCancel() const { return buttonCancel_; }
  fw::DesktopButton* buttonDownload() const { return buttonDownload_; }

  // ---- Handlers (public so tests can drive them as the events would)
  // The window's handlers are virtual, as its other overridable operations
  // below; only Check makes an updater, so no subclass is made today.
  virtual void buttonDownload_Pressed();
  virtual void buttonCancel_Pressed();
  void onDownloadProgress(int64_t bytesReceived, int64_t totalBytes);
  void updateProgress(double percent);
  void onAnimation();
  void centerOnCurrentDisplay();
  void moveToNearestDisplay();

 protected:
  void onOpening() override;
  // The logo canvas's Paint, and the digest worker's records on the main
  // thread. The worker's run itself is DigestRun: it runs on the worker,
  // which holds the window only weakly, so it is no operation of the window.
  virtual void canvasLogoPaint(fw::Graphics& g);
  virtual void threadDigestUserInterfaceUpdate(const std::vector<fw::Ref<fw::Dictionary>>& records);

 private:
  KestovaUpdater(const QString& bundleId, const QString& url, bool quitOnComplete, bool silent,
                 const fw::Ref<fw::Picture>& logo);

  void buildControls();
  void description(const QString& value);
  void onContentReceived(int httpStatus, const QString& content);
  // Shows the text unless silent, then drops the window.
  void stopWith(const QString& text);
  void destroy();
  void onDownloadComplete(int httpStatus);
  void downloadFailed();
  void startDigest();
  bool packageVerified(const QString& md5, const QByteArray& sha256) const;
  void removePackage();

  QString bundleId_;
  bool canceled_ = false;
  QString digest_;
  QString sha256_;
  QString signature_;
  QString digestComputed_;
  fw::Ref<fw::FolderItem> downloadPath_;
  QString downloadUrl_;
  fw::Ref<fw::Picture> logo_;
  QString mdescription_;
  bool quitOnComplete_ = true;
  bool silent_ = false;
  bool downloadDone_ = false;  // the body arrived and is being (or was) digested
  bool ending_ = false;        // a stop is under way; later events are dropped
  std::shared_ptr<fw::URLConnection> socket_;
  std::shared_ptr<fw::URLConnection> socketDownload_;
  fw::Ref<fw::Timer> timerAnimation_;
  fw::Ref<fw::Thread> threadDigest_;
  QString url_;

  QPointer<KestovaSuite::BaseCanvas> canvasLogo_;
  QPointer<fw::DesktopLabel> labelUpdate_;
  QPointer<fw::DesktopLabel> labelCurrentVersion_;
  QPointer<fw::DesktopLabel> labelNewVersion_;
  QPointer<fw::DesktopPagePanel> pages_;
  QPointer<fw::DesktopHTMLViewer> viewerChanges_;
  QPointer<fw::DesktopLabel> labelProgress_;
  QPointer<fw::DesktopProgressBar> progress_;
  QPointer<fw::DesktopButton> buttonCancel_;
  QPointer<fw::DesktopButton> buttonDownload_;
};
