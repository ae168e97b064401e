#pragma once
// The updater's test bench: an https loopback server whose certificate the
// connections trust, the application at version 3.1.7, message boxes and
// the cancel question answered and recorded, the desktop's open and the
// application's quit recorded instead of done, a downloads folder named by a
// test user-dirs.dirs, and one fake 1920 x 1080 display.

#include "framework/core/Geometry.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/io/URLConnection.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/MessageDialog.h"
#include "services/updater/KestovaUpdater.h"
#include "tests/support/HttpTestServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace updatertest {

using Server = kestova::test::HttpTestServer;

inline const QString kAppId = QStringLiteral("com.example.kestova.test");
inline const QString kUnavailable =
    QStringLiteral("The update server is currently unavailable. Please try again later.");
inline const QString kUpToDate = QStringLiteral("You have the most recent version installed.");
inline const QString kMismatch = QStringLiteral("File digest mismatch, cancelling...");

// Runs the event loop until cond holds or the time is up, checking after
// every turn of the loop, so a state that lasts one turn is seen: the window
// at 100 % between the download's end and the delivery of the digest's
// records. (processEvents with a time runs turns until that time is over,
// long enough under load for a whole digest to be delivered and acted on.)
inline bool WaitUntil(const std::function<bool()>& cond, int milliseconds = 15000) {
  QDeadlineTimer deadline(milliseconds);
  QTimer wake;  // ends a turn that would otherwise wait past the deadline
  wake.start(20);
  while (!cond()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

inline fw::DesktopDisplay::Description Display(double left, double top, double width, double height) {
  return {fw::Rect(left, top, width, height), fw::Rect(left, top, width, height)};
}

class UpdaterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The probe's one second is too short for a handshake on a loaded test machine.
    KestovaUpdater::ProbeTimeout(30);
    if (!fw::App()) {
      app_.emplace();
      app_->UnhandledException = [](const fw::RuntimeException& e) {
        ADD_FAILURE() << e.what();
        return true;
      };
    }
    fw::App()->MajorVersion(3);
    fw::App()->MinorVersion(1);
    fw::App()->BugVersion(7);
    fw::URLConnection::AddTrustedCertificates(server.CertificatePem());
    previousBox_ = fw::SetMessageBoxHandler([this](const QString& m) { messages << m; });
    previousDialog_ = fw::MessageDialog::SetAnswerer([this](const fw::MessageDialog& d) {
      questions << d.Message();
      return answerYes ? &d.ActionButton() : &d.CancelButton();
    });
    previousLaunch_ = fw::FolderItem::SetLaunchHandler([this](const fw::FolderItem& f) { launched << f.NativePath(); });
    previousQuit_ = fw::DesktopApplication::SetQuitHandler([this](int code) { quits << code; });
    previousConfig_ = qgetenv("XDG_CONFIG_HOME");
    downloads = config_.path() + QStringLiteral("/Downloads");
    QFile dirs(config_.path() + QStringLiteral("/user-dirs.dirs"));
    EXPECT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOWNLOAD_DIR=\"" + downloads.toUtf8() + "\"\n");
    dirs.close();
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    previousDisplays_ = fw::DesktopDisplay::SetDisplaySource([this] { return displays; });
  }

  void TearDown() override {
    if (KestovaUpdater* w = KestovaUpdater::Instance()) windows << w;
    for (const QPointer<KestovaUpdater>& w : windows)
      if (w) delete w.data();
    ASSERT_EQ(KestovaUpdater::Instance(), nullptr);
    KestovaUpdater::PinnedPublicKey(QByteArray());
    KestovaUpdater::ProbeTimeout(1);
    fw::DesktopDisplay::SetDisplaySource(std::move(previousDisplays_));
    if (previousConfig_.isNull()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", previousConfig_);
    fw::DesktopApplication::SetQuitHandler(std::move(previousQuit_));
    fw::FolderItem::SetLaunchHandler(std::move(previousLaunch_));
    fw::MessageDialog::SetAnswerer(std::move(previousDialog_));
    fw::SetMessageBoxHandler(std::move(previousBox_));
    app_.reset();
  }

  // The feed at /versions.json, answering HEAD and GET.
  void ServeFeed(const QByteArray& json, int status = 200) {
    server.Route("HEAD", "/versions.json", Server::Response{200, {{"Content-Type", "application/json"}}, json});
    server.Route("GET", "/versions.json", Server::Response{status, {{"Content-Type", "application/json"}}, json});
  }

  // A feed with one entry for the test's application.
  static QByteArray Feed(const QJsonObject& entry) {
    return QJsonDocument(QJsonObject{{kAppId, entry}}).toJson();
  }
  static QJsonObject Entry(const QJsonObject& package, const QJsonValue& build = 8) {
    return QJsonObject{{"buildNumber", build}, {"platforms", QJsonObject{{"lin-x86-64", package}}}};
  }
  QJsonObject Package(const QString& path, const QString& digest) const {
    return QJsonObject{{"url", server.Url(path)}, {"digest", digest}};
  }

  // Checks and waits until the check has ended or shows its window.
  KestovaUpdater* CheckAndWait(bool silent = false) {
    KestovaUpdater::Check(kAppId, server.Url(QStringLiteral("/versions.json")), silent, logo);
    KestovaUpdater* w = KestovaUpdater::Instance();
    if (w) windows << w;
    EXPECT_TRUE(WaitUntil([] {
      KestovaUpdater* now = KestovaUpdater::Instance();
      return !now || now->Visible();
    }));
    return KestovaUpdater::Instance();
  }

  // Checks against a feed that never answers: the window stays waiting.
  KestovaUpdater* CheckAndWaitForever() {
    server.Route("HEAD", "/versions.json", QByteArray());
    server.Stall("GET", "/versions.json");
    KestovaUpdater::Check(kAppId, server.Url(QStringLiteral("/versions.json")), false, logo);
    KestovaUpdater* w = KestovaUpdater::Instance();
    if (w) windows << w;
    return w;
  }

  QStringList DownloadedFiles() const { return QDir(downloads).entryList(QDir::Files | QDir::Hidden); }

  Server server{Server::Modes::Https};
  QStringList messages;
  QStringList questions;
  QStringList launched;
  QList<int> quits;
  bool answerYes = true;
  QString downloads;
  std::vector<fw::DesktopDisplay::Description> displays{Display(0, 0, 1920, 1080)};
  fw::Ref<fw::Picture> logo;
  QList<QPointer<KestovaUpdater>> windows;

 private:
  std::optional<fw::DesktopApplication> app_;
  fw::MessageBoxHandler previousBox_;
  fw::MessageDialog::AnswerFunction previousDialog_;
  fw::FolderItem::LaunchHandler previousLaunch_;
  fw::DesktopApplication::QuitHandler previousQuit_;
  fw::DesktopDisplay::Source previousDisplays_;
  QByteArray previousConfig_;
  QTemporaryDir config_;
};

}  // namespace updatertest
