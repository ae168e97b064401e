// The download: progress texts, the digest records, a verified package
// opened and the application quit; every unverified or failed package
// removed with its message; file names; Cancel answered No and Yes; the
// shrink animation.

#include "UpdaterTestSupport.h"

#include "framework/core/Dictionary.h"
#include "framework/core/Thread.h"
#include "framework/core/Timer.h"
#include "framework/io/SpecialFolder.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopProgressBar.h"
#include "framework/ui/Waiting.h"
#include "framework/values/Crypto.h"
#include "tests/support/SpecialFiles.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QTemporaryFile>

#include <openssl/evp.h>

using namespace updatertest;

namespace {

// RFC 8032's first test key.
const QByteArray kSeed = QByteArray::fromHex("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
// The public half of kSeed. The two belong together: change one alone and nothing made by sign()
// verifies against the pinned key any more.
const QByteArray kPublic = QByteArray::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");

// Makes a raw 64-byte Ed25519 signature in one call. Callers pass the 32 raw bytes of a SHA-256,
// neither the package nor the hex text, and put the result in Base64 for the feed.
QByteArray sign(const QByteArray& message) {
  EVP_PKEY* key = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                               reinterpret_cast<const unsigned char*>(kSeed.constData()), 32);
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  QByteArray signature(64, '\0');
  size_t length = 64;
  // The digest argument has to be null: Ed25519 does its own hashing, and OpenSSL rejects a named
  // digest for such a key.
  EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key);
  // Ed25519 has no update and final steps, so the message goes in whole. length enters as the room
  // in the buffer and comes back as the bytes written.
  EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                 reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()));
  EVP_MD_CTX_free(context);
  EVP_PKEY_free(key);
  return signature;
}

QString md5(const QByteArray& data) {
  return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

// Carries an update from the offered window to its end. Offer sets up the server and the feed and
// returns the window; DownloadAndWait then drives that window, so the two are called in this
// order, with a null check between.
class Download : public UpdaterTest {
 protected:
  // Offers the package served at path with the package members given.
  KestovaUpdater* Offer(const QByteArray& body, QJsonObject package, const QByteArray& path = "/dl/app-2.0.deb") {
    // The address is filled in here, so callers give only the digests and the signature. The same
    // path serves as route and as url, which is why a test with a query in its address builds the
    // feed by hand.
    server.Route("GET", path, Server::Response{200, {{"Content-Type", "application/octet-stream"}}, body});
    package.insert("url", server.Url(QString::fromLatin1(path)));
    ServeFeed(Feed(Entry(package)));
    return CheckAndWait();
  }
  // Presses Download and waits until the window is gone or the update ended.
  void DownloadAndWait(KestovaUpdater* w) {
    w->buttonDownload_Pressed();
    // Pressing the button starts the shrink timer, so it can be switched off only afterwards. The
    // wait then runs without the window changing size.
    w->timerAnimation()->Enabled(false);
    // Instance() becomes null both when an update launches and when it is refused, so this wait
    // serves either ending. An EXPECT lets the caller's own checks still run and report after a
    // timeout.
    EXPECT_TRUE(WaitUntil([&] { return KestovaUpdater::Instance() == nullptr; }));
  }
};

TEST_F(Download, ProgressTextsUseTwoDecimalsWithAFullStop) {
  // Nothing is downloaded here: the progress handlers are called directly with chosen numbers.
  KestovaUpdater* w = Offer("x", {{"digest", md5("x")}});
  ASSERT_NE(w, nullptr);
  // 1234567 is exactly half of 2469134, hence 50.00.
  w->onDownloadProgress(1234567, 2469134);
  EXPECT_EQ(w->labelProgress()->Text(), "Downloading Update (50.00%)...");
  EXPECT_DOUBLE_EQ(w->progress()->Value(), 50);
  EXPECT_EQ(w->Title(), "Downloading...");
  // Qt reports a total of -1 when the length is unknown. The text must then stay at 0.00 and not
  // show a negative share.
  w->onDownloadProgress(5000, -1);
  EXPECT_EQ(w->labelProgress()->Text(), "Downloading Update (0.00%)...");
  w->updateProgress(100);
  EXPECT_EQ(w->labelProgress()->Text(), "Downloading Update (100.00%)...");
  EXPECT_EQ(KestovaUpdater::PercentText(100.0 / 3), "33.33");
}

// The records of the digest run over a file of the size.
std::vector<fw::Ref<fw::Dictionary>> digestRecords(const QByteArray& content) {
  // Closing keeps the file on disk under its name; it is removed when this object goes, so the run
  // has to be over before the function returns.
  QTemporaryFile file;
  EXPECT_TRUE(file.open());
  file.write(content);
  file.close();
  std::vector<fw::Ref<fw::Dictionary>> records;
  // Declared after file and records so that it is destroyed before them: its callback writes to
  // records and its run reads the file.
  fw::Thread thread;
  const QString path = file.fileName();
  // The path is captured by value, as this runs on the worker thread.
  thread.Run = [path](fw::Thread& t) { KestovaUpdater::DigestRun(t, path, true); };
  // One call can bring several records, so each batch is appended. Keeping the order matters, as
  // the wait below looks at the last record.
  thread.UserInterfaceUpdate = [&](fw::Thread&, const std::vector<fw::Ref<fw::Dictionary>>& batch) {
    records.insert(records.end(), batch.begin(), batch.end());
  };
  thread.Start();
  // The record holding "complete" is the last one posted, with or without progress before it, so
  // it is the one sure sign that the run has ended.
  EXPECT_TRUE(WaitUntil([&] { return !records.empty() && records.back()->HasKey(QStringLiteral("complete")); }));
  return records;
}

TEST(DigestRun, PostsOneRecordPerBlockThenTheDigests) {
  // The run reports after each 1,000,000 bytes: 1,000,000 of 2,500,000 is 40%, 2,000,000 is 80%,
  // and the last 500,000 make 100%.
  const QByteArray content(2500000, 'k');
  const auto records = digestRecords(content);
  QStringList percents;
  for (const auto& r : records)
    if (r->HasKey(QStringLiteral("%")))
      percents << KestovaUpdater::PercentText(r->Value(QStringLiteral("%")).DoubleValue());
  EXPECT_EQ(percents, (QStringList{"40.00", "80.00", "100.00"}));
  // Three progress records and the closing one. This is an ASSERT because back() below needs a
  // record to be there.
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records.back()->Value(QStringLiteral("md5")).StringValue(), md5(content));
  EXPECT_EQ(records.back()->Value(QStringLiteral("sha256")).StringValue(),
            QString::fromLatin1(fw::Crypto::SHA256(content).toHex()));
}

TEST(DigestRun, AnEmptyFilePostsOnlyTheDigestOfNothing) {
  // With no bytes there is no block, so no percentage is posted and nothing is divided by a size
  // of zero. Only the closing record comes.
  const auto records = digestRecords(QByteArray());
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->Value(QStringLiteral("md5")).StringValue(), "d41d8cd98f00b204e9800998ecf8427e");
}

// A file that cannot be opened still posts its closing record, so whoever waits for the end is not
// left hanging. Its md5 is empty text, which differs from the digest of nothing that an empty file
// gives.
TEST(DigestRun, AnUnreadableFileEndsWithEmptyDigests) {
  std::vector<fw::Ref<fw::Dictionary>> records;
  fw::Thread thread;
  thread.Run = [](fw::Thread& t) { KestovaUpdater::DigestRun(t, QStringLiteral("/nonexistent/package"), true); };
  thread.UserInterfaceUpdate = [&](fw::Thread&, const std::vector<fw::Ref<fw::Dictionary>>& batch) {
    records.insert(records.end(), batch.begin(), batch.end());
  };
  thread.Start();
  ASSERT_TRUE(WaitUntil([&] { return !records.empty(); }));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_TRUE(records[0]->HasKey(QStringLiteral("complete")));
  EXPECT_EQ(records[0]->Value(QStringLiteral("md5")).StringValue(), "");
}

// A pipe or a device in the file's place (swapped in after it was chosen)
// ends the run at once with empty digests: nothing waits on it.
class DigestRunOverSpecialItem : public ::testing::TestWithParam<kestova::test::SpecialItem::Kind> {};

TEST_P(DigestRunOverSpecialItem, EndsAtOnceWithEmptyDigests) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("package"));
  // Made before the clock starts, so that setting up the item does not count towards the time
  // limit.
  const kestova::test::SpecialItem item(GetParam(), path);
  ASSERT_TRUE(item.Made());
  QElapsedTimer timer;
  timer.start();
  std::vector<fw::Ref<fw::Dictionary>> records;
  {
    // The inner block destroys the thread before the clock and Released() are read, so time spent
    // ending it counts too. records stands outside because the callback writes to it and the
    // checks below still read it.
    fw::Thread thread;
    thread.Run = [path](fw::Thread& t) { KestovaUpdater::DigestRun(t, path, true); };
    thread.UserInterfaceUpdate = [&](fw::Thread&, const std::vector<fw::Ref<fw::Dictionary>>& batch) {
      records.insert(records.end(), batch.begin(), batch.end());
    };
    thread.Start();
    ASSERT_TRUE(WaitUntil([&] { return !records.empty(); }));
  }
  EXPECT_LT(timer.elapsed(), 2000);
  EXPECT_FALSE(item.Released()) << "the run waited on the pipe";
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->Value(QStringLiteral("md5")).StringValue(), "");
  EXPECT_EQ(records[0]->Value(QStringLiteral("sha256")).StringValue(), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, DigestRunOverSpecialItem,
                         ::testing::Values(kestova::test::SpecialItem::Kind::Pipe,
                                           kestova::test::SpecialItem::Kind::ZeroDevice,
                                           kestova::test::SpecialItem::Kind::Folder),
                         [](const auto& info) { return std::string(kestova::test::SpecialItem::Name(info.param)); });

TEST_F(Download, AnEmptyPackageMatchingTheDigestOfNothingIsOpenedFromTheDownloadsFolderThenTheApplicationQuits) {
  // The digest is in upper case while md5() gives lower case, so this also shows that letter case
  // does not count in the comparison.
  KestovaUpdater* w = Offer(QByteArray(), {{"digest", "D41D8CD98F00B204E9800998ECF8427E"}});
  ASSERT_NE(w, nullptr);
  DownloadAndWait(w);
  EXPECT_EQ(launched, QStringList{downloads + "/app-2.0.deb"});
  EXPECT_EQ(quits, QList<int>{0});
  EXPECT_EQ(messages, QStringList{});
  // After a launch the window object can still be read although Instance() is already null. After
  // a refusal it may be gone, which is why Refused holds it in a QPointer.
  EXPECT_EQ(w->labelProgress()->Text(), "Launching update...");
}

TEST_F(Download, ASignedPackageVerifiesAgainstThePinnedKey) {
  KestovaUpdater::PinnedPublicKey(kPublic);
  // More than 1,000,000 bytes, so the digests are built up over two blocks.
  const QByteArray body(1500000, 's');
  // These raw bytes are what gets signed; the feed carries the same hash as hex text.
  const QByteArray sha = fw::Crypto::SHA256(body);
  KestovaUpdater* w = Offer(body, {{"digest", md5(body)},
                                   {"sha256", QString::fromLatin1(sha.toHex())},
                                   {"signature", QString::fromLatin1(sign(sha).toBase64())}});
  ASSERT_NE(w, nullptr);
  DownloadAndWait(w);
  EXPECT_EQ(launched, QStringList{downloads + "/app-2.0.deb"});
  EXPECT_EQ(quits, QList<int>{0});
}

// One way for a package to be turned down. The defaults describe the common case: no pinned key,
// the body served in full, and the mismatch message. A case names only what differs.
struct Refusal {
  const char* name;
  // Builds the package members for the body served.
  std::function<QJsonObject(const QByteArray& body)> package;
  // With a key pinned, a matching digest is no longer enough: the package needs a valid signature
  // as well.
  bool pinned = false;
  QString message = kMismatch;
  Server::Response response{};  // status 0: the body, 200
};

// Takes WithParamInterface and not TestWithParam, because Download already brings in testing::Test
// and a second copy of that base would be ambiguous.
class Refused : public Download, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refused, NothingOpensAndThePackageIsRemoved) {
  if (GetParam().pinned) KestovaUpdater::PinnedPublicKey(kPublic);
  // Two cases below depend on this body: OneAlteredByte writes at index 600000, and
  // ConnectionDropped repeats the size and the letter in its own response. Change them together.
  const QByteArray body(1200000, 'p');
  KestovaUpdater* w = nullptr;
  if (GetParam().response.status != 0) {
    // Offer serves the body with status 200, so a case with its own response sets up the route and
    // the feed here. The digest is still taken from the full body, which leaves the transfer as
    // the only thing wrong.
    server.Route("GET", "/dl/app-2.0.deb", GetParam().response);
    QJsonObject package = GetParam().package(body);
    package.insert("url", server.Url("/dl/app-2.0.deb"));
    ServeFeed(Feed(Entry(package)));
    w = CheckAndWait();
  } else {
    w = Offer(body, GetParam().package(body));
  }
  ASSERT_NE(w, nullptr);
  // A refusal drops the window, which may be gone by the checks.
  const QPointer<KestovaUpdater> window(w);
  DownloadAndWait(w);
  // Comparing the whole list also shows that the message appears once, with no second one from a
  // later step.
  EXPECT_EQ(messages, QStringList{GetParam().message});
  EXPECT_EQ(launched, QStringList{});
  EXPECT_EQ(quits, QList<int>{});
  EXPECT_EQ(DownloadedFiles(), QStringList{});
  EXPECT_TRUE(!window || !window->Visible());
}

// The hex form that the feed's sha256 member carries, as opposed to the raw bytes given to sign().
QString shaHex(const QByteArray& body) { return QString::fromLatin1(fw::Crypto::SHA256(body).toHex()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, Refused,
    ::testing::Values(
        Refusal{"DigestDiffers", [](const QByteArray&) { return QJsonObject{{"digest", md5("other")}}; }},
        Refusal{"DigestWithTrailingSpace",
                [](const QByteArray& b) { return QJsonObject{{"digest", md5(b) + " "}}; }},
        Refusal{"NoDigest", [](const QByteArray&) { return QJsonObject{}; }},
        Refusal{"Sha256Differs",
                [](const QByteArray& b) { return QJsonObject{{"digest", md5(b)}, {"sha256", shaHex("other")}}; }},
        Refusal{"OneAlteredByte",
                [](const QByteArray& b) {
                  // The digest is altered and not the body: it is taken from a copy with one byte
                  // changed in the middle. To the updater this looks the same as one byte damaged
                  // on the way.
                  QByteArray altered = b;
                  altered[600000] = 'q';
                  return QJsonObject{{"digest", md5(altered)}};
                }},
        Refusal{"SignatureMissing", [](const QByteArray& b) { return QJsonObject{{"digest", md5(b)}}; }, true},
        Refusal{"SignatureOfOtherData",
                [](const QByteArray& b) {
                  // The digest is right and the signature is a genuine one by the pinned key, but
                  // over the hash of "x". Only a check of the signature against this very package
                  // can refuse it.
                  return QJsonObject{{"digest", md5(b)},
                                     {"signature", QString::fromLatin1(sign(fw::Crypto::SHA256("x")).toBase64())}};
                },
                true},
        Refusal{"SignatureNotBase64",
                [](const QByteArray& b) { return QJsonObject{{"digest", md5(b)}, {"signature", "%%%"}}; }, true},
        Refusal{"Status404", [](const QByteArray& b) { return QJsonObject{{"digest", md5(b)}}; }, false,
                kUnavailable, Server::Response{404, {}, "not found"}},
        Refusal{"ConnectionDropped",
                [](const QByteArray& b) { return QJsonObject{{"digest", md5(b)}}; }, false, kUnavailable,
                Server::Response{200, {}, QByteArray(1200000, 'p'), 300000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PackageName, IsTheLastSegmentWithoutQueryInSafeCharacters) {
  // The path is decoded before it is cut, so a slash written as %2F cannot lead out of the folder:
  // "a%2F..%2Fb c;$.zip" becomes "a/../b c;$.zip", its last segment is "b c;$.zip", and the space,
  // the semicolon and the dollar sign each turn into an underscore. Segments that are empty, "."
  // or ".." name no file and give the fixed name.
  const std::vector<std::pair<QString, QString>> cases = {
      {"https://h/dl/app-2.0.deb", "app-2.0.deb"},
      {"https://h/dl/get?file=app", "get"},
      {"https://h/dl/..", "update-package"},
      {"https://h/dl/.", "update-package"},
      {"https://h/dl/", "update-package"},
      {"https://h", "update-package"},
      {"https://h/dl/a%2F..%2Fb c;$.zip", "b_c__.zip"},
  };
  for (const auto& [url, name] : cases) EXPECT_EQ(KestovaUpdater::PackageFileName(url), name) << url.toStdString();
}

TEST_F(Download, TheDownloadsFolderIsTheUsersAndElseTheTemporaryOne) {
  // Checked first, so that the folder found afterwards must have been made by the call in between.
  EXPECT_FALSE(QDir(downloads).exists());
  EXPECT_EQ(KestovaUpdater::getUserDownloadsFolder()->NativePath(), downloads);
  EXPECT_TRUE(QDir(downloads).exists());  // made when missing
  const QByteArray path = qgetenv("PATH");
  QTemporaryDir nothing;
  // The variable belongs to the whole process, so it is put back straight after the one call that
  // needs it changed; later tests would otherwise find no programs.
  qputenv("PATH", nothing.path().toUtf8());  // no xdg-user-dir
  const QString folder = KestovaUpdater::getUserDownloadsFolder()->NativePath();
  qputenv("PATH", path);
  EXPECT_EQ(folder, fw::SpecialFolder::Temporary()->NativePath());
}

TEST_F(Download, AnExistingFileIsNeverWrittenOver) {
  QDir().mkpath(downloads);
  // Has the very name the package would be saved under, which forces the clash.
  QFile existing(downloads + "/app-2.0.deb");
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("mine");
  existing.close();
  KestovaUpdater* w = Offer("new", {{"digest", md5("new")}});
  ASSERT_NE(w, nullptr);
  DownloadAndWait(w);
  // The number goes before the last extension, so the file keeps its type. The dot inside "2.0" is
  // not taken for the start of the extension.
  EXPECT_EQ(launched, QStringList{downloads + "/app-2.0 (2).deb"});
  ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
  EXPECT_EQ(existing.readAll(), "mine");
}

TEST_F(Download, AQueryAddressIsSavedUnderItsPath) {
  // The route is registered without the query, while the url below has it; the server finds the
  // route by path.
  server.Route("GET", "/dl/get", QByteArray("q"));
  QJsonObject package{{"url", server.Url(QStringLiteral("/dl/get?file=app"))}, {"digest", md5("q")}};
  ServeFeed(Feed(Entry(package)));
  KestovaUpdater* w = CheckAndWait();
  ASSERT_NE(w, nullptr);
  DownloadAndWait(w);
  // The query is left out of the file name but must still be sent. The package is the last thing
  // requested, hence back().
  EXPECT_EQ(server.Requests().back().target, "/dl/get?file=app");
  EXPECT_EQ(launched, QStringList{downloads + "/get"});
}

TEST_F(Download, CancelAnsweredNoChangesNothingAndYesClosesAndRemoves) {
  // The package request gets no answer, which holds the update in the middle of its download for
  // as long as the test needs. The digest in the feed is never compared.
  server.Stall("GET", "/dl/app-2.0.deb");
  ServeFeed(Feed(Entry(Package("/dl/app-2.0.deb", md5("x")))));
  KestovaUpdater* w = CheckAndWait();
  ASSERT_NE(w, nullptr);
  w->buttonDownload_Pressed();
  w->timerAnimation()->Enabled(false);
  EXPECT_FALSE(w->buttonDownload()->Visible());
  EXPECT_TRUE(w->buttonCancel()->Default());
  EXPECT_EQ(w->pages()->SelectedPanelIndex(), 1);
  // The three requests are the HEAD probe, the feed and the package. Cancelling before the third
  // would test an earlier state than the one meant here.
  ASSERT_TRUE(WaitUntil([&] { return server.Requests().size() >= 3u; }));
  answerYes = false;
  w->buttonCancel_Pressed();
  EXPECT_EQ(questions, QStringList{"Are you sure you wish to cancel the update process?"});
  EXPECT_EQ(KestovaUpdater::Instance(), w);
  EXPECT_FALSE(w->canceled());
  // The file exists before any byte of the body has arrived, so there is something for Yes to
  // remove.
  EXPECT_EQ(DownloadedFiles(), QStringList{"app-2.0.deb"});
  answerYes = true;
  w->buttonCancel_Pressed();
  // Instance() is cleared within the call, while the window object goes later, in a turn of the
  // event loop; hence the wait for it below.
  EXPECT_EQ(KestovaUpdater::Instance(), nullptr);
  EXPECT_EQ(DownloadedFiles(), QStringList{});
  EXPECT_TRUE(WaitUntil([&] { return windows.front().isNull(); }));
  // A later check starts afresh.
  KestovaUpdater::Check(kAppId, server.Url(QStringLiteral("/versions.json")), false, logo);
  EXPECT_NE(KestovaUpdater::Instance(), nullptr);
  // Check sends its probe before it returns, so a fourth request is already there. The feed
  // request may have followed, so the count is only a lower bound.
  EXPECT_GE(server.Requests().size(), 4u);
}

TEST_F(Download, CancelDuringTheDigestOpensNothing) {
  // Thirty blocks of 1,000,000 bytes give the worker enough to do for the cancel to come while the
  // digest is under way.
  const QByteArray body(30000000, 'd');
  KestovaUpdater* w = Offer(body, {{"digest", md5(body)}});
  ASSERT_NE(w, nullptr);
  w->buttonDownload_Pressed();
  w->timerAnimation()->Enabled(false);
  // The body is in and the worker started; its records reach the window only
  // through later turns of this loop.
  ASSERT_TRUE(WaitUntil([&] { return w->labelProgress()->Text() == "Downloading Update (100.00%)..."; }, 60000));
  w->buttonCancel_Pressed();
  EXPECT_EQ(KestovaUpdater::Instance(), nullptr);
  // The condition is never met, so this just turns the event loop for 300 ms. Records still on
  // their way get their chance to launch something; the false result is expected and ignored.
  WaitUntil([] { return false; }, 300);
  EXPECT_EQ(launched, QStringList{});
  EXPECT_EQ(quits, QList<int>{});
  EXPECT_EQ(DownloadedFiles(), QStringList{});
}

// The download and the digest go on while the cancel question is up, as
// its dialog runs its own loop: an update launched meanwhile has nothing
// left to cancel, and answering Yes then leaves its package alone.
TEST_F(Download, AnUpdateLaunchedWhileTheCancelQuestionIsUpIsLeftAlone) {
  KestovaUpdater* w = Offer("x", {{"digest", md5("x")}});
  ASSERT_NE(w, nullptr);
  const QPointer<KestovaUpdater> window(w);
  // Stands in for the dialog and, like it, runs a loop of its own, so the download and the digest
  // proceed inside buttonCancel_Pressed. It answers only once the launch has happened.
  fw::MessageDialog::SetAnswerer([this](const fw::MessageDialog& d) {
    questions << d.Message();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (!launched.isEmpty()) loop.quit();
    });
    poll.start(10);
    // An upper limit: if the launch never comes, the checks below fail instead of the test
    // hanging.
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    loop.exec();
    return &d.ActionButton();
  });
  w->buttonDownload_Pressed();
  w->timerAnimation()->Enabled(false);
  w->buttonCancel_Pressed();
  EXPECT_EQ(questions, QStringList{"Are you sure you wish to cancel the update process?"});
  EXPECT_EQ(launched, QStringList{downloads + "/app-2.0.deb"});
  EXPECT_EQ(DownloadedFiles(), QStringList{"app-2.0.deb"}) << "the launched package stays";
  EXPECT_EQ(quits, QList<int>{0}) << "the launch quits the application";
  EXPECT_EQ(KestovaUpdater::Instance(), nullptr);
  EXPECT_FALSE(window && window->canceled());
}

// A window closed while a wait runs over it stands a while longer: its
// shrink timer, which belongs to it, moves it no more.
TEST_F(Download, TheShrinkTimerStopsWithItsWindow) {
  server.Stall("GET", "/dl/app-2.0.deb");
  ServeFeed(Feed(Entry(Package("/dl/app-2.0.deb", "00"))));
  KestovaUpdater* w = CheckAndWait();
  ASSERT_NE(w, nullptr);
  w->buttonDownload_Pressed();
  ASSERT_NE(w->timerAnimation(), nullptr);
  int height = 0;
  bool shrankAfterTheClose = false;
  // An ASSERT leaves only the function it stands in, here the lambda. Its end is also where the
  // wait ends, and w is not touched after that.
  [&] {
    // Keeps the closed window standing, so that its height can still be read after Close().
    const fw::RunningWait waiting;
    // The window opens 482 high and ends at 172, so falling below 400 proves that the timer is
    // ticking and still has some way to go.
    ASSERT_TRUE(WaitUntil([&] { return w->Height() < 400; })) << "the timer runs while the window is open";
    w->Close();
    height = w->Height();
    QEventLoop loop;
    // Ten periods of the 20 ms timer, enough for a tick to show if the timer were still running.
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    shrankAfterTheClose = w->Height() != height;
  }();
  EXPECT_FALSE(shrankAfterTheClose);
}

TEST_F(Download, TheWindowShrinksInFourteenTicksAndStaysCentred) {
  server.Stall("GET", "/dl/app-2.0.deb");
  ServeFeed(Feed(Entry(Package("/dl/app-2.0.deb", "00"))));
  KestovaUpdater* w = CheckAndWait();
  ASSERT_NE(w, nullptr);
  // Centred on a display of 1920 by 1080, a window of 600 by 482 stands at (1920 - 600) / 2 = 660
  // and (1080 - 482) / 2 = 299.
  EXPECT_EQ(w->Left(), 660);
  EXPECT_EQ(w->Top(), 299);
  w->buttonDownload_Pressed();
  fw::Timer* timer = w->timerAnimation();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->Period(), 20);
  timer->Enabled(false);  // the test ticks it
  int ticks = 0;
  // onAnimation turns RunMode off itself at the last step. Enabled(false) above leaves RunMode as
  // it was, or the loop would not run at all. The limit of 50 keeps a shrink that never ends from
  // hanging the test.
  while (timer->RunMode() != fw::Timer::RunModes::Off && ticks < 50) {
    w->onAnimation();
    ++ticks;
    // Only the heights on the way are checked for centring; for example, a height of 400 puts the
    // top at 340. The tick that reaches 172 is covered by the checks after the loop.
    if (w->Height() > 172) {
      EXPECT_EQ(w->Top(), (1080 - w->Height()) / 2);
      EXPECT_EQ(w->Left(), 660);
    }
  }
  EXPECT_EQ(ticks, 14);
  EXPECT_EQ(w->Height(), 172);
  EXPECT_EQ(w->buttonCancel()->Left(), 264);
  EXPECT_EQ(w->pages()->Top(), 12);
  EXPECT_EQ(w->pages()->Height(), 197);
}


// The window's handlers are its overridable operations. Only Check makes an
// updater, so no subclass is ever made; this one compiles only while each
// handler is virtual.
class HandlingUpdater final : public KestovaUpdater {
  void buttonDownload_Pressed() override { KestovaUpdater::buttonDownload_Pressed(); }
  void buttonCancel_Pressed() override { KestovaUpdater::buttonCancel_Pressed(); }
  void onOpening() override { KestovaUpdater::onOpening(); }
  void canvasLogoPaint(fw::Graphics& g) override { KestovaUpdater::canvasLogoPaint(g); }
  void threadDigestUserInterfaceUpdate(const std::vector<fw::Ref<fw::Dictionary>>& records) override {
    KestovaUpdater::threadDigestUserInterfaceUpdate(records);
  }
};

}  // namespace
