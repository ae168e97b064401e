// The updater window: the check and the feed, the window and its logo, the
// download and its verification, the shrink animation.
// Index:
//   Check and the feed
//   The window
//   Download and verification
//   Animation and placement

#include "services/updater/KestovaUpdater.h"

#include "framework/core/Dictionary.h"
#include "framework/core/Exceptions.h"
#include "framework/core/KeptFiles.h"
#include "framework/core/Process.h"
#include "framework/core/Thread.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/io/SpecialFolder.h"
#include "framework/io/URLConnection.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopProgressBar.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/MessageDialog.h"
#include "framework/ui/Waiting.h"
#include "framework/ui/Place.h"
#include "framework/values/Crypto.h"
#include "framework/web/DesktopHTMLViewer.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>

using fw::Locks;

namespace {

// The one window alive, or null. A QPointer clears itself when its object is destroyed, so a
// window that goes without passing through destroy does not block later checks.
QPointer<KestovaUpdater>& instance() {
  static QPointer<KestovaUpdater> window;
  return window;
}

// Kept for the whole process, not per window. While it is empty, packageVerified asks for no
// signature.
QByteArray& pinnedKey() {
  static QByteArray key;
  return key;
}

int& probeTimeout() {
  static int seconds = 1;
  return seconds;
}

bool isHttps(const QString& address) {
  // Trimming serves this test alone; callers pass on the address as they got it. Strict parsing
  // refuses malformed text instead of repairing it, and an address without a host fails even with
  // the right scheme.
  const QUrl url(address.trimmed(), QUrl::StrictMode);
  return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
         !url.host().isEmpty();
}

QString runningVersion() {
  const fw::DesktopApplication* app = fw::App();
  if (!app) return QStringLiteral("0.0.0");
  return QStringLiteral("%1.%2.%3").arg(app->MajorVersion()).arg(app->MinorVersion()).arg(app->BugVersion());
}

int64_t runningBuild() {
  // The bug version alone stands for the build: an application at 2.1.45 is build 45. Major and
  // minor appear in the window's text but play no part in deciding whether a feed is newer.
  const fw::DesktopApplication* app = fw::App();
  return app ? app->BugVersion() : 0;
}

// A feed whose structure the reader cannot take.
struct UnreadableFeed {};

QString optionalString(const QJsonObject& object, const char* member) {
  // A missing member and a null one both read as empty, so callers need one test for "not given".
  // A value of another type throws, and onContentReceived turns that into the server message.
  const QJsonValue value = object.value(QLatin1String(member));
  if (value.isUndefined() || value.isNull()) return {};
  if (!value.isString()) throw UnreadableFeed();
  return value.toString();
}

// A whole number, or its decimal text; the running build when absent.
int64_t buildNumberOf(const QJsonObject& entry) {
  const QJsonValue value = entry.value(QLatin1String("buildNumber"));
  // Falling back to the running build makes an entry without a number end as "no update", since
  // only a greater build counts as one.
  if (value.isUndefined() || value.isNull()) return runningBuild();
  if (value.isString()) {
    bool ok = false;
    // Text such as " 46 " reads as 46, while "46.0" and an empty text make the feed unreadable.
    const qlonglong n = value.toString().trimmed().toLongLong(&ok);
    if (!ok) throw UnreadableFeed();
    return n;
  }
  if (!value.isDouble()) throw UnreadableFeed();
  const double d = value.toDouble();
  // JSON numbers arrive as doubles. Up to 2^53 a double holds whole numbers exactly, so the cast
  // below neither rounds nor overflows; 46.5 is refused here.
  if (d != std::floor(d) || std::fabs(d) > 9007199254740992.0) throw UnreadableFeed();
  return int64_t(d);
}

QString hexOf(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()); }

}  // namespace

// ============================================================================
// Check and the feed
// ============================================================================

void KestovaUpdater::Check(const QString& bundleId, const QString& url, bool silent,
                           const fw::Ref<fw::Picture>& logo) {
  // One window at a time: while an earlier check lives, a new one ends at once and without a
  // message, even when it is not silent.
  if (instance()) return;
  // Only https: any other address ends here, without a request.
  if (!isHttps(url)) {
    if (!silent) fw::MessageBox(TextServerUnavailable);
    return;
  }
  try {
    fw::URLConnection probe;
    // This request blocks the caller, which is why its timeout is short and adjustable. It asks
    // for headers only; the feed itself is fetched later by the window's own socket. Only a failed
    // connection can show a message here: a status other than 200 ends the check quietly.
    probe.SendSync(QStringLiteral("HEAD"), url, probeTimeout());
    if (probe.HTTPStatusCode() != 200) return;
  } catch (const fw::NetworkException&) {
    if (!silent) fw::MessageBox(TextServerUnavailable);
    return;
  }
  // The window exists from here on but stays hidden; onContentReceived shows it once the feed
  // offers a newer package. Until then it already counts as the running check.
  auto* window = new KestovaUpdater(bundleId, url, true, silent, logo);
  instance() = window;
}

KestovaUpdater* KestovaUpdater::Instance() { return instance(); }

QByteArray KestovaUpdater::PinnedPublicKey() { return pinnedKey(); }

int KestovaUpdater::ProbeTimeout() { return probeTimeout(); }

// Zero and negative values become 1, so the probe keeps a real limit.
void KestovaUpdater::ProbeTimeout(int seconds) { probeTimeout() = std::max(1, seconds); }

void KestovaUpdater::PinnedPublicKey(const QByteArray& key) {
  // An empty key is accepted and takes the pin away again; any other length is refused before the
  // old key is touched.
  if (!key.isEmpty() && key.size() != 32)
    throw fw::InvalidArgumentException(QStringLiteral("An Ed25519 public key has 32 bytes"));
  pinnedKey() = key;
}

KestovaUpdater::KestovaUpdater(const QString& bundleId, const QString& url, bool quitOnComplete, bool silent,
                               const fw::Ref<fw::Picture>& logo)
    : bundleId_(bundleId), logo_(logo), quitOnComplete_(quitOnComplete), silent_(silent), url_(url) {
  socket_ = std::make_shared<fw::URLConnection>();
  // Both handlers are in place before Send, so no outcome of the request can be missed.
  // onContentReceived writes to the labels, so buildControls must have run by the time an answer
  // is handled.
  socket_->ContentReceived = [this](const QString&, int status, const QString& content) {
    onContentReceived(status, content);
  };
  // A feed that never arrives drops the window, so later checks can start.
  socket_->Error = [this](const fw::RuntimeException&) { stopWith(TextServerUnavailable); };
  socket_->Send(QStringLiteral("GET"), url_, 60);
  buildControls();
}

KestovaUpdater::~KestovaUpdater() {
  // The handlers of the sockets, the timer and the worker hold a bare pointer to this window, so
  // all four sources are shut off before the members go.
  if (socket_) socket_->Disconnect();
  if (socketDownload_) socketDownload_->Disconnect();
  if (timerAnimation_) timerAnimation_->Enabled(false);
  if (threadDigest_) threadDigest_->Stop();
}

void KestovaUpdater::onContentReceived(int httpStatus, const QString& content) {
  // An ending window may still get an answer that was on its way; without this test it could be
  // shown again or report a second result.
  if (ending_) return;
  if (httpStatus != 200) return stopWith(TextServerUnavailable);
  const int64_t running = runningBuild();
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(content.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return stopWith(TextServerUnavailable);
  const QJsonObject top = document.object();
  // The feed is one object with an entry per bundle identifier. A missing entry means there is no
  // update, whereas an entry of the wrong shape counts as an unreadable feed; the two end with
  // different messages.
  if (!top.contains(bundleId_)) return stopWith(TextUpdateUnavailable);
  try {
    if (!top.value(bundleId_).isObject()) throw UnreadableFeed();
    const QJsonObject entry = top.value(bundleId_).toObject();
    const int64_t build = buildNumberOf(entry);
    // An equal build is no update: running 45, a feed with 45 or 44 stops here and 46 goes on.
    if (build <= running) return stopWith(TextUpdateUnavailable);
    labelCurrentVersion_->Text(QString(TextCurrentVersion).replace(QLatin1String("%1"), runningVersion()));
    QString version = optionalString(entry, "versionString");
    // Only a member that is absent is replaced by the build number; one that is present but null
    // leaves the version blank.
    if (!entry.contains(QLatin1String("versionString"))) version = QString::number(build);
    labelNewVersion_->Text(QString(TextNewVersion).replace(QLatin1String("%1"), version));
    const QString notes = optionalString(entry, "notes");
    // Notes are optional, but an address that is given and is not https ends the whole check
    // rather than just leaving the notes out.
    if (!notes.isEmpty() && !isHttps(notes)) return stopWith(TextServerUnavailable);
    description(notes);
    const QJsonValue platforms = entry.value(QLatin1String("platforms"));
    if (!platforms.isObject()) throw UnreadableFeed();
    QJsonValue package;
    // The keys run from the most specific to the most general and the first one present wins: a
    // feed with both "lin-x86-64" and "lin" uses the former. A key present with null also ends the
    // search and then fails the object test below.
    for (const QString& key : PlatformKeys()) {
      package = platforms.toObject().value(key);
      if (!package.isUndefined()) break;
    }
    if (package.isUndefined()) return stopWith(TextUpdateUnavailable);
    if (!package.isObject()) throw UnreadableFeed();
    const QJsonObject p = package.toObject();
    // The digests and the signature may be missing at this point without a complaint;
    // packageVerified judges them after the download. Only the address is needed to go on.
    downloadUrl_ = optionalString(p, "url");
    digest_ = optionalString(p, "digest");
    sha256_ = optionalString(p, "sha256");
    signature_ = optionalString(p, "signature");
    if (downloadUrl_.isEmpty()) return stopWith(TextUpdateUnavailable);
    if (!isHttps(downloadUrl_)) return stopWith(TextServerUnavailable);
  } catch (const UnreadableFeed&) {
    return stopWith(TextServerUnavailable);
  }
  // Application-modal without a nested loop: the download and the digest run
  // through the caller's event loop meanwhile.
  setWindowModality(Qt::ApplicationModal);
  // Shown after the modality is set, because Qt applies a change of modality only when a window is
  // next shown.
  Show();
}

void KestovaUpdater::stopWith(const QString& text) {
  if (ending_) return;
  // Set before the message box, which lets events run while it is up: a second failure arriving
  // meanwhile then returns at the top instead of opening another box.
  ending_ = true;
  if (!silent_) fw::MessageBox(text);
  destroy();
}

void KestovaUpdater::destroy() {
  ending_ = true;
  if (socket_) socket_->Disconnect();
  // The entry is given up only if it is still this window's, so a newer check is never
  // unregistered by an older one. It happens before Close, so a check started during the close
  // finds the place free.
  if (instance() == this) instance() = nullptr;
  Close();
}

// The order is the order of preference in onContentReceived, so a more general key must stay
// behind the more specific ones.
std::vector<QString> KestovaUpdater::PlatformKeys() {
  return {QStringLiteral("lin-x86-64"), QStringLiteral("lin-x86"), QStringLiteral("lin")};
}

// ============================================================================
// The window
// ============================================================================

void KestovaUpdater::buildControls() {
  Type(Types::ModalDialog);
  HasCloseButton(false);
  HasMinimizeButton(false);
  HasMaximizeButton(false);
  Resizeable(false);
  MinimumWidth(64);
  MinimumHeight(64);
  Width(kWidth);
  Height(kHeight);
  Title(QStringLiteral("Update Available"));
  DefaultLocation(Locations::MainScreen);

  // The logo and the three labels beside it are locked to the bottom edge and not to the top, so
  // they travel upwards as onAnimation shrinks the window. The panel is locked to the top and is
  // moved by onAnimation itself.
  canvasLogo_ = fw::Place(new KestovaSuite::BaseCanvas, QStringLiteral("canvasLogo"), 20, 20, 84, 84,
                          Locks::Left | Locks::Bottom);
  canvasLogo_->AllowFocus(false);
  AddControl(canvasLogo_);
  canvasLogo_->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>&) { canvasLogoPaint(g); };

  // The texts given here are placeholders: the headline is replaced below, the two versions by
  // onContentReceived and the progress line by updateProgress, all before they are seen.
  auto label = [](const char* name, const char* text, int left, int top, int width, int height, Locks locks) {
    auto* l = fw::Place(new fw::DesktopLabel(QString::fromLatin1(text)), QString::fromLatin1(name), left, top, width,
                        height, locks);
    l->TextColor(fw::Color::RGB(0, 0, 0));
    return l;
  };
  labelUpdate_ = label("labelUpdate", "UpdateMessage", 116, 20, 464, 20, Locks::Left | Locks::Bottom);
  labelUpdate_->Bold(true);
  labelUpdate_->Text(TextUpdateAvailable);
  AddControl(labelUpdate_);
  labelCurrentVersion_ = label("labelCurrentVersion", "CurrentVersion", 140, 52, 440, 20, Locks::Left | Locks::Bottom);
  AddControl(labelCurrentVersion_);
  labelNewVersion_ = label("labelNewVersion", "NewVersion", 140, 84, 440, 20, Locks::Left | Locks::Bottom);
  AddControl(labelNewVersion_);

  pages_ = fw::Place(new fw::DesktopPagePanel, QStringLiteral("pages"), 0, 116, 600, 314,
                     Locks::Left | Locks::Top | Locks::Right);
  pages_->AddPanel();
  pages_->AddPanel();
  // Panel 0 holds the release notes and panel 1 the progress controls; buttonDownload_Pressed
  // switches to 1 once the download has been sent.
  pages_->SelectedPanelIndex(0);
  AddControl(pages_);
  viewerChanges_ = fw::Place(new fw::DesktopHTMLViewer, QStringLiteral("viewerChanges"), 0, 116, 600, 310,
                             Locks::Left | Locks::Top | Locks::Right);
  // The notes never lead off https; page calls and new windows get no answer.
  viewerChanges_->CancelLoad = [](const QString& address) { return !isHttps(address); };
  pages_->AddControlToPanel(0, viewerChanges_);
  labelProgress_ = label("labelProgress", "#kUpdateStatus", 22, 136, 560, 43, Locks::Left | Locks::Top | Locks::Right);
  labelProgress_->Multiline(true);
  labelProgress_->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  pages_->AddControlToPanel(1, labelProgress_);
  progress_ = fw::Place(new fw::DesktopProgressBar, QStringLiteral("progress"), 20, 176, 560, 20,
                        Locks::Left | Locks::Top | Locks::Right);
  // With a maximum of 100 the handlers can pass their percentages straight to the bar.
  progress_->Maximum(100);
  progress_->Value(0);
  pages_->AddControlToPanel(1, progress_);

  buttonCancel_ = fw::Place(new fw::DesktopButton(QStringLiteral("Cancel")), QStringLiteral("buttonCancel"), 368, 442,
                            100, 20, Locks::Right | Locks::Bottom);
  buttonCancel_->Cancel(true);
  AddControl(buttonCancel_);
  buttonCancel_->Pressed = [this] { buttonCancel_Pressed(); };
  buttonDownload_ = fw::Place(new fw::DesktopButton(QStringLiteral("Download")), QStringLiteral("buttonDownload"), 480,
                              442, 100, 20, Locks::Right | Locks::Bottom);
  // Download is the default button only until it is pressed; then it is hidden and Cancel takes
  // over that role.
  buttonDownload_->Default(true);
  AddControl(buttonDownload_);
  buttonDownload_->Pressed = [this] { buttonDownload_Pressed(); };
}

void KestovaUpdater::onOpening() {
  labelUpdate_->Text(TextUpdateAvailable);
  Title(TextUpdateAvailable);
  // Runs on opening rather than in the constructor, when the window has its size and a place to
  // measure from.
  moveToNearestDisplay();
  DesktopWindow::onOpening();
}

void KestovaUpdater::description(const QString& value) {
  mdescription_ = value;
  // Without notes the viewer stays blank and nothing is requested.
  if (value.isEmpty()) return;
  // The page gets no handler for its calls: it is shown, never listened to.
  viewerChanges_->UserAgent(kUserAgent);
  // Loaded after the user agent is set, so that the first request already carries it.
  viewerChanges_->LoadURL(value);
}

fw::Rect KestovaUpdater::LogoPlacement(double canvasWidth, double canvasHeight, double logoWidth, double logoHeight) {
  // Returned empty before the divisions below, which a logo without an area would break;
  // canvasLogoPaint then draws nothing.
  if (logoWidth <= 0 || logoHeight <= 0) return {};
  double horizontal = canvasWidth / logoWidth;
  if (horizontal == 0) horizontal = 1;
  double vertical = canvasHeight / logoHeight;
  if (vertical == 0) vertical = 1;
  // The smaller factor keeps the whole logo visible and its shape unchanged. A 200 x 100 logo on
  // the 84 x 84 canvas gets min(0.42, 0.84) = 0.42, so it is drawn 84 x 42 at left 0, top 21. A
  // smaller logo is enlarged in the same way: 42 x 42 fills the canvas.
  const double scale = std::min(horizontal, vertical);
  const double width = logoWidth * scale, height = logoHeight * scale;
  return {(canvasWidth - width) / 2, (canvasHeight - height) / 2, width, height};
}

void KestovaUpdater::canvasLogoPaint(fw::Graphics& g) {
  if (!logo_) return;
  const double w = logo_->Width(), h = logo_->Height();
  const fw::Rect place = LogoPlacement(g.Width(), g.Height(), w, h);
  if (place.Width <= 0 || place.Height <= 0) return;
  g.DrawPicture(logo_, place.Left, place.Top, place.Width, place.Height, 0, 0, w, h);
}

// ============================================================================
// Download and verification
// ============================================================================

QString KestovaUpdater::PercentText(double percent) { return QString::number(percent, 'f', 2); }

QString KestovaUpdater::PackageFileName(const QString& address) {
  const QUrl url(address.trimmed());
  // Decoding comes before the cut at the last slash, so an encoded slash separates too and cannot
  // end up in the name. A path ending in "My%20App-1.2.run" gives "My_App-1.2.run"; one ending in
  // a slash gives the fixed name below.
  QString name = url.path(QUrl::FullyDecoded);
  name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
  static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._+-]"));
  name.replace(unsafe, QStringLiteral("_"));
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
    return QStringLiteral("update-package");
  return name;
}

fw::Ref<fw::FolderItem> KestovaUpdater::getUserDownloadsFolder() {
  fw::Ref<fw::FolderItem> folder;
  const fw::ProcessResult r = fw::RunProgram(QStringLiteral("xdg-user-dir"), {QStringLiteral("DOWNLOAD")});
  if (r.Ran && r.ExitCode == 0) {
    QString path = r.Output;
    // The tool ends its answer with a line break, which would otherwise become part of the
    // folder's name.
    path.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    // An empty or relative answer names no folder of the user's.
    if (path.startsWith(QLatin1Char('/'))) folder = fw::FolderItem::FromPath(path);
  }
  // The temporary folder stands in when the tool cannot run, fails or gives no absolute path, so
  // callers always have a folder to work with.
  if (!folder) folder = fw::SpecialFolder::Temporary();
  if (!folder->Exists()) folder->CreateFolder();
  return folder;
}

void KestovaUpdater::buttonDownload_Pressed() {
  canceled_ = false;
  buttonDownload_->Visible(false);
  buttonDownload_->Enabled(false);
  buttonDownload_->Default(false);
  buttonCancel_->Default(true);
  Title(TextDownloadingTitle);
  // One timer per window: it starts the shrinking, and onAnimation switches it off at the final
  // height.
  if (!timerAnimation_) {
    timerAnimation_ = fw::New<fw::Timer>(this);
    timerAnimation_->Action = [this] { onAnimation(); };
    timerAnimation_->Period(kAnimationPeriod);
    timerAnimation_->RunMode(fw::Timer::RunModes::Multiple);
  }
  // A socket that exists means the download was already started, so a second press cannot begin
  // another one over the same file.
  if (socketDownload_) return;
  socketDownload_ = std::make_shared<fw::URLConnection>();
  socketDownload_->ReceivingProgressed = [this](int64_t received, int64_t total, const QByteArray&) {
    onDownloadProgress(received, total);
  };
  socketDownload_->FileReceived = [this](const QString&, int status, const fw::Ref<fw::FolderItem>&) {
    onDownloadComplete(status);
  };
  socketDownload_->Error = [this](const fw::RuntimeException&) { downloadFailed(); };

  // A fresh name in the downloads folder, made exclusively so that nothing
  // already there is written over.
  const fw::Ref<fw::FolderItem> folder = getUserDownloadsFolder();
  const QString name = PackageFileName(downloadUrl_);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  // A dot in first place starts no extension. "app-1.2.run" splits into "app-1.2" and ".run", so
  // its second candidate is "app-1.2 (2).run", while ".config" would become ".config (2)".
  const QString stem = dot > 0 ? name.left(dot) : name, extension = dot > 0 ? name.mid(dot) : QString();
  for (int n = 1; n < 1000 && !downloadPath_; ++n) {
    const fw::Ref<fw::FolderItem> candidate =
        folder->Child(n == 1 ? name : QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(extension));
    QFile file(candidate->NativePath());
    // NewOnly makes the open fail if the name exists, so the test and the creation are one step.
    // The empty file left behind when the QFile goes out of scope reserves the name until the
    // download fills it.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) downloadPath_ = candidate;
  }
  // After 999 taken or unwritable names the path is still empty, so downloadFailed has no file to
  // delete and only reports.
  if (!downloadPath_) return downloadFailed();
  socketDownload_->Send(QStringLiteral("GET"), downloadUrl_, downloadPath_, 0);
  pages_->SelectedPanelIndex(1);
}

void KestovaUpdater::onDownloadProgress(int64_t bytesReceived, int64_t totalBytes) {
  if (canceled_ || ending_) return;
  // A total of 0 or less means the size is unknown; the bar then stays at 0 instead of dividing by
  // it. 512 of 2048 bytes give 25, shown as "25.00".
  updateProgress(totalBytes <= 0 ? 0.0 : double(bytesReceived) / double(totalBytes) * 100.0);
}

void KestovaUpdater::updateProgress(double percent) {
  Title(TextDownloadingTitle);
  labelProgress_->Text(QString(TextDownloading).replace(QLatin1String("%1"), PercentText(percent)));
  progress_->Value(percent);
}

void KestovaUpdater::onDownloadComplete(int httpStatus) {
  if (canceled_ || ending_) return;
  if (httpStatus != 200) return downloadFailed();
  // Set explicitly, because without a known total the progress handler has shown 0 up to now. The
  // bar starts over when the digest reports its first block.
  updateProgress(100);
  downloadDone_ = true;
  startDigest();
}

void KestovaUpdater::downloadFailed() {
  // Cancelling disconnects the socket, and a failure reported after that is no news to the user,
  // so it ends here without a message.
  if (canceled_ || ending_) return;
  removePackage();
  Hide();
  stopWith(TextServerUnavailable);
}

void KestovaUpdater::DigestRun(fw::Thread& thread, const QString& path, bool withSHA256) {
  // Runs on the worker and touches no control: all it has to say goes out as dictionary records,
  // which threadDigestUserInterfaceUpdate reads on the window's side. Both digests are fed from
  // the same pass over the file, block by block, so a large package is never held in memory whole.
  fw::Crypto::MD5Digest md5;
  fw::Crypto::SHA256Digest sha256;
  QFile file;
  QString why;
  // A pipe or a device would hold the open or the reads for good, and the
  // close of the window with them (it waits for the worker).
  bool ok = fw::OpenRegularFile(file, path, why);
  const double length = ok ? double(file.size()) : 0;
  while (ok && !file.atEnd()) {
    // A stopped run sends no "complete" record, and without one nothing is verified or launched.
    if (thread.StopRequested()) return;
    const QByteArray block = file.read(kChunkSize);
    // An empty block before the end of the file is a failed read; going on would loop without
    // moving forward.
    if (block.isEmpty()) {
      ok = false;
      break;
    }
    md5.Process(block);
    if (withSHA256) sha256.Process(block);
    auto record = fw::New<fw::Dictionary>();
    // The length cannot be 0 here, because an empty file is at its end before the first round.
    record->Value(QStringLiteral("%"), double(file.pos()) / length * 100.0);
    thread.AddUserInterfaceUpdate(record);
  }
  if (file.error() != QFileDevice::NoError) ok = false;
  auto record = fw::New<fw::Dictionary>();
  record->Value(QStringLiteral("complete"), true);
  // An empty digest is the sign of failure: packageVerified refuses it, so a file that could not
  // be opened or fully read takes the same way out as one that does not match.
  record->Value(QStringLiteral("md5"), ok ? hexOf(md5.Value()) : QString());
  record->Value(QStringLiteral("sha256"), ok && withSHA256 ? hexOf(sha256.Value()) : QString());
  thread.AddUserInterfaceUpdate(record);
}

void KestovaUpdater::startDigest() {
  threadDigest_ = fw::New<fw::Thread>();
  // The path is read here and captured as text, so the worker never reaches into the window's
  // members.
  const QString path = downloadPath_->NativePath();
  threadDigest_->Run = [path](fw::Thread& thread) { DigestRun(thread, path, true); };
  threadDigest_->UserInterfaceUpdate = [this](fw::Thread&, const std::vector<fw::Ref<fw::Dictionary>>& records) {
    threadDigestUserInterfaceUpdate(records);
  };
  threadDigest_->Start();
}

void KestovaUpdater::threadDigestUserInterfaceUpdate(const std::vector<fw::Ref<fw::Dictionary>>& records) {
  for (const fw::Ref<fw::Dictionary>& record : records) {
    // Tested for every record, since records may have been queued before the user cancelled or the
    // window began to end.
    if (canceled_ || ending_) return;
    if (record->HasKey(QStringLiteral("%"))) {
      const double percent = record->Value(QStringLiteral("%")).DoubleValue();
      labelProgress_->Text(QString(TextDigestingFile).replace(QLatin1String("%1"), PercentText(percent)));
      progress_->Value(percent);
    } else if (record->HasKey(QStringLiteral("complete"))) {
      digestComputed_ = record->Value(QStringLiteral("md5")).StringValue();
      const QString sha = record->Value(QStringLiteral("sha256")).StringValue();
      // The SHA-256 goes on as its 32 raw bytes, the form the signature is checked against; an
      // empty text becomes an empty array and is refused by its size.
      if (!packageVerified(digestComputed_, QByteArray::fromHex(sha.toLatin1()))) {
        // Marked as ending before the message box appears, so that Cancel and late records do
        // nothing while it is up. The package is already deleted by then.
        ending_ = true;
        removePackage();
        Hide();
        fw::MessageBox(TextDigestMismatch);
        destroy();
        return;
      }
      labelProgress_->Text(TextLaunchingUpdate);
      // Set before the launch, so a cancel question still open finds the update over and leaves
      // alone the package that is being started.
      ending_ = true;
      try {
        downloadPath_->Launch();
      } catch (...) {
        destroy();  // a later check can start; the error goes on to the application
        throw;
      }
      fw::DesktopApplication* app = fw::App();
      if (quitOnComplete_ && app) {
        // On this path destroy is not called: the entry is cleared by hand and the window is left
        // to the quitting application.
        if (instance() == this) instance() = nullptr;
        app->Quit(0);
      } else {
        destroy();
      }
      return;
    }
  }
}

bool KestovaUpdater::packageVerified(const QString& md5, const QByteArray& sha256) const {
  // The feed must name an MD5, and the file must have produced one; either missing refuses the
  // package.
  if (digest_.isEmpty() || md5.isEmpty()) return false;
  if (digest_.compare(md5, Qt::CaseInsensitive) != 0) return false;
  if (sha256.size() != 32) return false;
  // The feed's own SHA-256 is optional, but once given it has to match. The computed one was
  // required above in any case, because the signature check needs it.
  if (!sha256_.isEmpty() && sha256_.compare(hexOf(sha256), Qt::CaseInsensitive) != 0) return false;
  const QByteArray key = pinnedKey();
  // Without a pinned key the digests decide alone. With one, the signature must fit as well, and
  // it covers the 32 digest bytes, not the file and not the hex text.
  if (key.isEmpty()) return true;
  // With this option damaged Base64 yields a false result, where the default would skip bad
  // characters and decode the rest.
  const auto signature = QByteArray::fromBase64Encoding(signature_.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  return signature && fw::Crypto::Ed25519Verify(key, sha256, signature.decoded);
}

void KestovaUpdater::removePackage() {
  // The order matters: first the socket stops writing, then the worker is stopped and waited for
  // so that it no longer reads, and only then is the file deleted. DigestRun looks for the stop
  // request before each block, so the wait is about one block long.
  if (socketDownload_) socketDownload_->Disconnect();
  if (threadDigest_) {
    threadDigest_->Stop();
    threadDigest_->Join();
  }
  if (downloadPath_ && downloadPath_->Exists()) QFile::remove(downloadPath_->NativePath());
}

void KestovaUpdater::buttonCancel_Pressed() {
  fw::MessageDialog dialog;
  dialog.Title(Title());
  dialog.Message(kCancelQuestion);
  dialog.ActionButton().Caption(TextYes);
  dialog.CancelButton().Caption(TextNo);
  dialog.CancelButton().Visible(true);
  // The download and the digest go on while the question is up: an update
  // that ended meanwhile (launched, failed, its window closed) has nothing
  // left to cancel, and its package must stay.
  const auto answer = dialog.ShowModal();
  // Whether the window has closed is asked first, since ending_ may be read only while the window
  // still exists. Any answer but the Yes button, a dismissed dialog included, keeps the download
  // going.
  if (fw::Closed(this) || answer != &dialog.ActionButton() || ending_) return;
  // Set before removePackage, so that events caused by the disconnect meet a cancelled update and
  // return early.
  canceled_ = true;
  buttonCancel_->Enabled(false);
  buttonDownload_->Enabled(false);
  removePackage();
  if (instance() == this) instance() = nullptr;
  ending_ = true;
  Close();
}

// ============================================================================
// Animation and placement
// ============================================================================

void KestovaUpdater::onAnimation() {
  // The steps seldom land on the final height exactly, so the last call sets it outright. A
  // cancelled update jumps there at once.
  if (Height() <= kShrunkHeight || canceled_) {
    timerAnimation_->RunMode(fw::Timer::RunModes::Off);
    Height(kShrunkHeight);
    return;
  }
  const double period = timerAnimation_->Period();
  // Read before the window's height changes, so the step below starts from where the panel stood
  // in this round.
  const int pagesTop = pages_->Top();
  // Steps are given per unit of the timer's period, so the speed stays about the same if the
  // period changes. With a period of 10, a height of 480 becomes int(467.52) = 467; the cut
  // fraction makes each step slightly longer.
  Height(int(double(Height()) - 1.248 * period));
  centerOnCurrentDisplay();
  pages_->Height(int(double(pages_->Height()) - 0.44 * period));
  pages_->Top(int(double(pagesTop) - 0.36666666666666664 * period));
  // Moves towards the middle as the window gets lower: from 368 to 364 in one step with a period
  // of 10.
  buttonCancel_->Left(int(double(buttonCancel_->Left()) - 0.4 * period));
}

namespace {

// The display whose available area's centre is nearest to the point (the
// lower index on a tie); -1 without displays.
int nearestDisplay(double x, double y) {
  int chosen = -1;
  int64_t best = 0;
  for (int i = 0; i <= fw::DesktopDisplay::LastDisplayIndex(); ++i) {
    const fw::Ref<fw::DesktopDisplay> d = fw::DesktopDisplay::DisplayAt(i);
    const double cx = d->AvailableLeft() + d->AvailableWidth() / 2.0;
    const double cy = d->AvailableTop() + d->AvailableHeight() / 2.0;
    // The distance is the horizontal plus the vertical gap, cut to a whole number. For a window
    // centred at (2000, 500), a display centred at (960, 540) is 1080 away and one centred at
    // (2880, 540) is 920 away, so the second wins.
    const auto distance = int64_t(std::fabs(cx - x) + std::fabs(cy - y));
    if (chosen < 0 || distance < best) {
      chosen = i;
      best = distance;
    }
  }
  return chosen;
}

}  // namespace

void KestovaUpdater::moveToNearestDisplay() {
  const int index = nearestDisplay(Left() + Width() / 2.0, Top() + Height() / 2.0);
  // Without any display the window keeps its place.
  if (index < 0) return;
  const fw::Ref<fw::DesktopDisplay> d = fw::DesktopDisplay::DisplayAt(index);
  // Centred in the available area, not the full screen: a window 600 wide in an area 1920 wide
  // that starts at 1920 goes to 1920 + 660 = 2580.
  Left(int(d->AvailableLeft() + (d->AvailableWidth() - Width()) / 2.0));
  Top(int(d->AvailableTop() + (d->AvailableHeight() - Height()) / 2.0));
}

// Every display takes part, the one the window is on included, so a
// shrinking window stays centred on its own display.
void KestovaUpdater::centerOnCurrentDisplay() { moveToNearestDisplay(); }
