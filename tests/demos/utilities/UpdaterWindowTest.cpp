// The updater demonstration opened from its card: the check's report, the
// sample feed, the digest box in each of its endings, the worker's records,
// the centred button, and a close while the worker runs.

#include "UtilityDemoTestSupport.h"
#include "tests/support/Wait.h"

#include "demos/utilities/windowUpdater.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Thread.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopProgressBar.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Dialogs.h"
#include "services/updater/KestovaUpdater.h"
#include "tests/support/SpecialFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

namespace {

// Drives the updater window the way a user would and checks what it shows. The fixture opens the
// window from its card and puts its own answer in place of the open dialog, so a test sets the
// chosen file and then presses Select. File digests run on a worker thread whose records arrive
// through the event loop; the tests therefore wait on conditions with a time limit, 15 seconds by
// default, and a stuck worker fails a test instead of hanging it.
bool waitUntil(const std::function<bool()>& cond, int milliseconds = 15000) {
  return kestova::test::WaitFor(cond, milliseconds);
}

class UpdaterWindow : public utilitydemotest::UtilityDemoTest {
 protected:
  void SetUp() override {
    UtilityDemoTest::SetUp();
    // The answer is read when the dialog is asked, not here, so each test can change the chosen
    // file between presses.
    previousAnswer_ = fw::OpenDialog::SetAnswerer([this](const fw::OpenDialog&) { return chosen; });
    // An address set in the environment of whoever runs the tests would change what the update
    // check reports.
    qunsetenv("KESTOVA_UPDATE_FEED_ADDRESS");
    w = OpenFromCard<windowUpdater>(QStringLiteral("Updater"));
    ASSERT_NE(w, nullptr);
  }
  void TearDown() override {
    // The installed answer refers to this fixture, so it has to be replaced before the fixture
    // goes away.
    fw::OpenDialog::SetAnswerer(std::move(previousAnswer_));
    UtilityDemoTest::TearDown();
  }

  // Every byte is the letter u, so a test can work out the expected digest from the size alone.
  // The file is closed before it is handed on, so its full size is on disk when the worker reads
  // it.
  fw::Ref<fw::FolderItem> file(const QString& name, qint64 size) {
    const QString path = files_.path() + QLatin1Char('/') + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(size, 'u'));
    f.close();
    return fw::FolderItem::FromPath(path);
  }

  // Selects the file and collects the worker's records until the last.
  std::vector<fw::Ref<fw::Dictionary>> digest(const fw::Ref<fw::FolderItem>& f) {
    // The file must be one the window accepts: a refused file starts no run, and there would be no
    // thread to subscribe to.
    chosen = f;
    w->digestSelectButton()->Press();
    EXPECT_FALSE(w->digestSelectButton()->Enabled());
    std::vector<fw::Ref<fw::Dictionary>> records;
    fw::Thread* thread = w->threadDigest();
    // Records reach the window only through this thread's event loop, so
    // a subscriber added now misses none.
    thread->UserInterfaceUpdate.AddHandler([&records](fw::Thread&, const std::vector<fw::Ref<fw::Dictionary>>& batch) {
      records.insert(records.end(), batch.begin(), batch.end());
    });
    // Select is disabled while a run lasts, so its return marks the end of the run. The wait also
    // turns the event loop that delivers the records.
    EXPECT_TRUE(waitUntil([&] { return w->digestSelectButton()->Enabled(); }));
    return records;
  }

  // Keeps the order of arrival and skips records that carry no percentage, so an empty result
  // means no progress was reported, not that no record came.
  static std::vector<double> percents(const std::vector<fw::Ref<fw::Dictionary>>& records) {
    std::vector<double> out;
    for (const auto& r : records)
      if (r->HasKey(QStringLiteral("%"))) out.push_back(r->Value(QStringLiteral("%")).DoubleValue());
    return out;
  }

  windowUpdater* w = nullptr;
  // Null stands for a cancelled dialog.
  fw::Ref<fw::FolderItem> chosen;
  QTemporaryDir files_;

 private:
  fw::OpenDialog::AnswerFunction previousAnswer_;
};

TEST_F(UpdaterWindow, OpensAsDesigned) {
  EXPECT_EQ(w->buttonUpdate()->Left(), 188);
  EXPECT_TRUE(w->buttonUpdate()->Default());
  EXPECT_EQ(w->TabPanel1()->CaptionAt(0), "Sample JSON");
  EXPECT_EQ(w->TabPanel1()->CaptionAt(2), "Digest Function");
  EXPECT_EQ(w->digestSelectedLabel()->Text(), "(No file selected)");
  EXPECT_TRUE(w->digestProgress()->Visible());
  EXPECT_FALSE(w->digestResult()->Visible());
  EXPECT_TRUE(w->TextArea1()->ReadOnly());
  EXPECT_FALSE(w->TextArea2()->ReadOnly());
}

TEST_F(UpdaterWindow, TheSampleFeedIsAFeedForTheDemosIdentifier) {
  QJsonParseError error;
  const QJsonDocument feed = QJsonDocument::fromJson(w->TextArea1()->Text().toUtf8(), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError);
  const QJsonObject entry = feed.object().value("com.kestovasuite.demo").toObject();
  EXPECT_EQ(entry.value("buildNumber").toString(), "1");
  EXPECT_EQ(entry.value("versionString").toString(), "1.0.1");
  // The object returns its keys sorted, so this list is alphabetical whatever order the feed's
  // text has.
  EXPECT_EQ(entry.value("platforms").toObject().keys(),
            (QStringList{"lin-arm-64", "lin-x84-64", "mac", "mac-arm-64", "win-arm-64", "win-x86-64"}));
  // Parsing drops white space, so the tab indentation can only be checked on the raw text.
  EXPECT_TRUE(w->TextArea1()->Text().contains("\t\t\"buildNumber\": \"1\",\n"));
}

TEST_F(UpdaterWindow, CheckForUpdateWithoutAFeedAddressReportsTheServerUnavailable) {
  w->buttonUpdate()->Press();
  EXPECT_EQ(messages, QStringList{KestovaUpdater::TextServerUnavailable});
  EXPECT_EQ(KestovaUpdater::Instance(), nullptr);
}

TEST_F(UpdaterWindow, SelectCancelledOrMissingChangesOnlyTheLabel) {
  // Cancelling comes first, while the label still has its opening text; after the missing file it
  // could no longer show that cancelling changes nothing.
  chosen = nullptr;
  w->digestSelectButton()->Press();
  EXPECT_EQ(w->digestSelectedLabel()->Text(), "(No file selected)");
  EXPECT_EQ(w->digestFile(), nullptr);
  chosen = fw::FolderItem::FromPath(files_.path() + "/missing");
  w->digestSelectButton()->Press();
  EXPECT_EQ(w->digestSelectedLabel()->Text(), "(File does not exist)");
  EXPECT_TRUE(w->digestSelectButton()->Enabled());
  EXPECT_EQ(w->threadDigest(), nullptr);
}

TEST_F(UpdaterWindow, AFileThatCannotBeReadShowsSoAndGivesSelectBack) {
  // A folder exists and is readable, but cannot be read as a file: refused
  // at once, with no run.
  chosen = fw::FolderItem::FromPath(files_.path());
  w->digestSelectButton()->Press();
  EXPECT_EQ(w->digestSelectedLabel()->Text(), "(File not readable)");
  EXPECT_TRUE(w->digestSelectButton()->Enabled());
  EXPECT_FALSE(w->digestResult()->Visible());
  EXPECT_EQ(w->threadDigest(), nullptr);
  if (geteuid() != 0) {  // the superuser reads any file
    const fw::Ref<fw::FolderItem> locked = file("locked", 10);
    // Leaves the owner write permission only. The ten bytes are already written, so only reading
    // is refused.
    QFile::setPermissions(locked->NativePath(), QFileDevice::WriteOwner);
    chosen = locked;
    w->digestSelectButton()->Press();
    EXPECT_EQ(w->digestSelectedLabel()->Text(), "(File not readable)");
    EXPECT_TRUE(w->digestSelectButton()->Enabled());
  }
}

TEST_F(UpdaterWindow, AnEmptyFileShowsTheDigestOfNothing) {
  const auto records = digest(file("empty", 0));
  // With no bytes there is no megabyte to report, yet the run still ends and shows a digest.
  EXPECT_TRUE(percents(records).empty());
  EXPECT_EQ(w->digestResult()->Text(), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_TRUE(w->digestResult()->Visible());
  EXPECT_FALSE(w->digestProgress()->Visible());
  EXPECT_EQ(w->digestSelectedLabel()->Text(), files_.path() + "/empty");
}

TEST_F(UpdaterWindow, ProgressComesOncePerMegabyteUnrounded) {
  // A megabyte here is 1,000,000 bytes, so a file of exactly that size gives one report, 100.
  EXPECT_EQ(percents(digest(file("one", 1000000))), std::vector<double>{100});
  EXPECT_DOUBLE_EQ(w->digestProgress()->Value(), 100);
  // The second run on the same window reports about 33.33, 66.67 and 100. The vectors are compared
  // exactly, so the expected values are left as unrounded divisions.
  EXPECT_EQ(percents(digest(file("three", 3000000))),
            (std::vector<double>{1000000.0 / 3000000.0 * 100, 2000000.0 / 3000000.0 * 100, 100}));
  EXPECT_EQ(w->digestResult()->Text(), QString::fromLatin1(QCryptographicHash::hash(QByteArray(3000000, 'u'),
                                                                                    QCryptographicHash::Md5)
                                                               .toHex()
                                                               .toUpper()));
}

TEST_F(UpdaterWindow, TheCheckButtonStaysCentred) {
  // The positions fit a button 224 wide: (601 - 224) / 2 is 188.5, cut to 188, and (800 - 224) / 2
  // is 288.
  w->Width(601);
  EXPECT_EQ(w->buttonUpdate()->Left(), 188);
  w->Width(800);
  EXPECT_EQ(w->buttonUpdate()->Left(), 288);
}

// What is no regular file (a pipe, a link to one, a device) is refused at
// once, as the kept files refuse it: no run waits on it, and the window
// then closes at once. A regular file chosen next is digested.
class UpdaterWindowSpecialItem : public UpdaterWindow,
                                 public ::testing::WithParamInterface<kestova::test::SpecialItem::Kind> {};

TEST_P(UpdaterWindowSpecialItem, IsRefusedAtOnceAndTheWindowClosesAtOnce) {
  const QString path = files_.filePath(QStringLiteral("special"));
  const kestova::test::SpecialItem item(GetParam(), path);
  ASSERT_TRUE(item.Made());
  QElapsedTimer timer;
  // The clock covers the refusal, the ordinary digest and the close together; all three must fit
  // in the three seconds checked at the end.
  timer.start();
  chosen = fw::FolderItem::FromPath(path);
  w->digestSelectButton()->Press();
  EXPECT_EQ(w->digestSelectedLabel()->Text(), "(File not readable)");
  EXPECT_TRUE(w->digestSelectButton()->Enabled());
  EXPECT_EQ(w->threadDigest(), nullptr);

  // A refusal must leave the window usable, so the same window now digests a regular file.
  const auto records = digest(file("after", 10));
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(w->digestResult()->Text(), QString::fromLatin1(QCryptographicHash::hash(QByteArray(10, 'u'),
                                                                                     QCryptographicHash::Md5)
                                                               .toHex()
                                                               .toUpper()));
  // The guarded pointer turns null when the window is destroyed; the plain one must not be used
  // after that.
  QPointer<windowUpdater> window(w);
  w->Close();
  EXPECT_TRUE(waitUntil([&] { return window.isNull(); }));
  EXPECT_LT(timer.elapsed(), 3000);
  EXPECT_FALSE(item.Released()) << "the window waited on the pipe";
}

INSTANTIATE_TEST_SUITE_P(Kinds, UpdaterWindowSpecialItem,
                         ::testing::Values(kestova::test::SpecialItem::Kind::Pipe,
                                           kestova::test::SpecialItem::Kind::PipeLink,
                                           kestova::test::SpecialItem::Kind::ZeroDevice),
                         [](const auto& info) { return std::string(kestova::test::SpecialItem::Name(info.param)); });

TEST_F(UpdaterWindow, ClosingStopsTheWorker) {
  // At one report per 1,000,000 bytes this file takes fifty steps, which makes it likely that the
  // close arrives while the worker is still reading.
  chosen = file("large", 50000000);
  // Pressed directly, because the digest helper would wait until the run was over.
  w->digestSelectButton()->Press();
  fw::Thread* thread = w->threadDigest();
  ASSERT_NE(thread, nullptr);
  QPointer<windowUpdater> window(w);
  w->Close();
  EXPECT_TRUE(waitUntil([&] { return window.isNull(); }));
}

}  // namespace
