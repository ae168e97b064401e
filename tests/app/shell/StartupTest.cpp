// Start-up of the demonstration program, run in-process on the test's Qt
// application: the missing-database stop, the order of opening and late
// start-up, the version data and menu bar, the database connection and its
// failures, and the fate of unhandled exceptions.

#include "AppTestSupport.h"

#include "app/shell/App.h"
#include "app/shell/MainMenuBar.h"
#include "app/shell/Startup.h"
#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/io/SQLiteDatabase.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/values/DateTime.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <unistd.h>

using apptest::ResourcesScope;

namespace {

// Counts only the framework's own windows that are on screen; other top-level widgets of Qt and
// hidden windows are left out.
int visibleWindows() {
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (dynamic_cast<fw::DesktopWindow*>(w) && w->isVisible()) ++count;
  return count;
}

}  // namespace

TEST(Startup, WithoutTheDatabaseTheUserIsToldAndTheRunEndsWithCodeZeroAndNoWindow) {
  // The new folder holds no database, which is the condition under test. The scope also collects
  // the messages meant for the user, so no dialog waits for an answer.
  ResourcesScope resources;
  bool lateStartup = false;
  testing::internal::CaptureStderr();
  // The callback stands in for the late start-up. It must not be reached here, so it only records
  // that it was called.
  const int code = KestovaStartup::Run([&] { lateStartup = true; });
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 0);
  // Compares the whole list, so a second message would fail as well.
  EXPECT_EQ(resources.messages, std::vector<QString>{QString::fromLatin1(App::kDatabaseMissingMessage)});
  EXPECT_FALSE(lateStartup);
  EXPECT_EQ(visibleWindows(), 0);
  EXPECT_EQ(App::Current(), nullptr);  // released with the run
  EXPECT_EQ(err, "");
}

TEST(Startup, AFolderNamedLikeTheDatabaseCountsAsMissing) {
  ResourcesScope resources;
  // The name exists but is no file, so a check for mere existence would let the start go on.
  ASSERT_TRUE(QDir(resources.Path()).mkdir(QStringLiteral("products.sqlite")));
  bool lateStartup = false;
  EXPECT_EQ(KestovaStartup::Run([&] { lateStartup = true; }), 0);
  EXPECT_EQ(resources.messages.size(), 1u);
  EXPECT_FALSE(lateStartup);
}

TEST(Startup, TheDatabaseIsConnectedBeforeTheMainWindowIsMade) {
  ResourcesScope resources;
  ASSERT_TRUE(resources.CopyBuilt(QStringLiteral("products.sqlite")));
  // Starts at a value no query returns, which tells a callback that never ran from an empty table.
  int products = -1;
  const int code = KestovaStartup::Run([&] {
    App* app = App::Current();
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->products());
    // Checked inside the callback, since the application and its connection exist only while the
    // run lasts.
    EXPECT_TRUE(app->products()->IsConnected());
    products = app->products()->SelectSQL(QStringLiteral("SELECT * FROM desktop_products ORDER BY name ASC;"))
                   ->RowCount();
    // Ends the run, so that Run returns with this code; there is no user to close a window.
    app->Quit(0);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(products, 95);
  EXPECT_TRUE(resources.messages.empty());
}

TEST(Startup, VersionDataAndTheMenuBarAreInPlaceWhenTheApplicationOpens) {
  ResourcesScope resources;
  ASSERT_TRUE(resources.CopyBuilt(QStringLiteral("products.sqlite")));
  KestovaStartup::Run([] {
    App* app = App::Current();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->MajorVersion(), 73);
    EXPECT_EQ(app->MinorVersion(), 0);
    EXPECT_EQ(app->BugVersion(), 0);
    EXPECT_EQ(app->NonReleaseVersion(), 0);
    EXPECT_EQ(app->StageCode(), 0);
    // With the minor and bug numbers at zero the text is the major number alone, not "73.0.0".
    EXPECT_EQ(app->Version(), QStringLiteral("73"));
    EXPECT_FALSE(app->Copyright().isEmpty());
    EXPECT_FALSE(app->Description().isEmpty());
    // The very menu bar of the single instance, not an equal one.
    EXPECT_EQ(app->MenuBar().get(), MainMenuBar::Instance().get());
    app->Quit(0);
  });
}

TEST(Startup, TheDefaultViewIsThePlaceholderMainWindowAndClosingItEndsTheRun) {
  ResourcesScope resources;
  ASSERT_TRUE(resources.CopyBuilt(QStringLiteral("products.sqlite")));
  QString title;
  int width = 0, height = 0;
  const int code = KestovaStartup::Run([&] {
    // The callback replaces the usual late start-up, so the test makes the default view itself and
    // can then look at it.
    KestovaStartup::MakeDefaultView();
    std::vector<fw::DesktopWindow*> windows = App::Current()->Windows();
    ASSERT_EQ(windows.size(), 1u);
    // Title and size are copied out here, because the window is not to be touched once the run is
    // over.
    title = windows[0]->Title();
    width = windows[0]->Width();
    height = windows[0]->Height();
    App::Current()->Quit(0);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(title, QStringLiteral("KestovaSuite Demo"));
  EXPECT_EQ(width, 650);
  EXPECT_EQ(height, 716);
}

TEST(Startup, AnUnreadableDatabaseIsReportedOnStandardErrorAndTheMainWindowStillOpens) {
  ResourcesScope resources;
  QFile junk(QDir(resources.Path()).absoluteFilePath(QStringLiteral("products.sqlite")));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  // A regular file of some size, so it is not taken for missing, but without the header text that
  // SQLite looks for at the start. The failure thus comes from opening it and not from finding it.
  junk.write(QByteArray(4096, 'x'));
  junk.close();
  bool lateStartup = false;
  testing::internal::CaptureStderr();
  const int code = KestovaStartup::Run([&] {
    lateStartup = true;
    App::Current()->Quit(0);
  });
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(lateStartup);
  // Looks for part of the line only, since the details after it may differ.
  EXPECT_NE(err.find("product database cannot be opened"), std::string::npos) << err;
  // Unlike a missing database, this one is not put before the user and does not stop the start.
  EXPECT_TRUE(resources.messages.empty());
}

TEST(Startup, AnInstalledReadOnlyResourcesFolderStillOpensAndReportsTheCacheAsNotWritable) {
  if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the super-user";
  ResourcesScope resources;
  ASSERT_TRUE(resources.CopyBuilt(QStringLiteral("products.sqlite")));
  const QString db = QDir(resources.Path()).absoluteFilePath(QStringLiteral("products.sqlite"));
  // The file is made read-only and so is its folder: SQLite also needs to create a journal beside
  // the database when it writes.
  QFile::setPermissions(db, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  // The owner keeps the right to enter and list the folder, without which the database could not
  // even be read.
  QFile::setPermissions(resources.Path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  int rows = 0;
  // Starts as the opposite of the expected answer, so only a real answer from the application can
  // make the test pass.
  bool writable = true;
  KestovaStartup::Run([&] {
    writable = App::Current()->IconCacheWritable();
    // Reading must still work; the cache is simply empty.
    rows = App::Current()->products()->SelectSQL(QStringLiteral("SELECT * FROM icons;"))->RowCount();
    // A write fails as a database error, never worse.
    EXPECT_THROW(App::Current()->products()->ExecuteSQL(
                     QStringLiteral("INSERT OR REPLACE INTO icons (identifier, idle, hover) VALUES (?,?,?);"),
                     QStringLiteral("internal_documentation"), QByteArray("a"), QByteArray("b")),
                 fw::DatabaseException);
    App::Current()->Quit(0);
  });
  // Nothing can be removed from a folder without write permission, so it is given back before the
  // scope ends.
  QFile::setPermissions(resources.Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_FALSE(writable);
  EXPECT_EQ(rows, 0);
}

TEST(Startup, AWritableResourcesFolderAllowsTheIconCache) {
  ResourcesScope resources;
  ASSERT_TRUE(resources.CopyBuilt(QStringLiteral("products.sqlite")));
  // Starts false, the reverse of the test above, for the same reason.
  bool writable = false;
  KestovaStartup::Run([&] {
    writable = App::Current()->IconCacheWritable();
    App::Current()->Quit(0);
  });
  EXPECT_TRUE(writable);
}

TEST(Startup, EveryExceptionThatEscapesAHandlerIsDroppedSilently) {
  ResourcesScope resources;
  ASSERT_TRUE(resources.CopyBuilt(QStringLiteral("products.sqlite")));
  bool quitting = true;
  testing::internal::CaptureStderr();
  KestovaStartup::Run([&] {
    // Two unrelated exception classes, one after the other: the second line is reached only if the
    // first exception was swallowed.
    fw::Barrier::Guard([] { throw fw::NilObjectException("a handler failed"); });
    fw::Barrier::Guard([] { throw fw::DatabaseException("a query failed"); });
    // Read before Quit, which would change the answer. It starts as true, so a callback that never
    // got this far fails the test.
    quitting = App::Current()->IsQuitting();
    App::Current()->Quit(0);
  });
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(quitting);
  EXPECT_EQ(err, "");
  EXPECT_TRUE(resources.messages.empty());
}

TEST(Startup, TheBuildDateIsFixedAndNewOnEveryCall) {
  fw::Ref<fw::DateTime> first = App::BuildDateTime();
  fw::Ref<fw::DateTime> second = App::BuildDateTime();
  // Each caller gets an object of its own, so changing one cannot alter the date that others see.
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->MillisecondsFrom1970(),
            QDateTime(QDate(2026, 10, 5), QTime(16, 48, 47), QTimeZone::utc()).toMSecsSinceEpoch());
  // Separate objects, yet equal in value.
  EXPECT_EQ(*second, *first);
  // East of Greenwich the date is already the next day.
  EXPECT_EQ(fw::DateTime::FromMilliseconds(first->MillisecondsFrom1970(), 0, QTimeZone(8 * 3600))->Day(), 6);
}

// The test process has a Qt application all along; that alone does not make an App.
TEST(Startup, TheApplicationAccessorIsNilWithoutAnApplication) { EXPECT_EQ(App::Current(), nullptr); }

// The accessor over the application that runs: the suite's own is itself,
// one of another class is refused as of the wrong type, and once that one
// is gone there is none again.
TEST(Startup, TheApplicationAccessorRefusesAnApplicationOfAnotherClass) {
  {
    // Constructing the object is enough to make it the current application; no run is needed.
    App app;
    EXPECT_EQ(App::Current(), &app);
  }
  {
    fw::DesktopApplication other;
    // An error and not nil, so a caller can tell the wrong class from no application at all.
    EXPECT_THROW(App::Current(), fw::TypeMismatchException);
  }
  // The other application was destroyed with its block, and the accessor must not hold on to it.
  EXPECT_EQ(App::Current(), nullptr);
}

// The web engine reads its sandbox switch once, at its first view; the test
// process has it set for every test, so each case puts it back.
struct WebSandboxCase {
  // Passed in by the case and not read from the process, so both outcomes can be tested under any
  // account.
  bool superUser;
  const char* before;  // Nil: unset
  const char* after;   // Nil: unset
};

class StartupWebSandbox : public testing::TestWithParam<WebSandboxCase> {
 protected:
  static constexpr char kVariable[] = "QTWEBENGINE_DISABLE_SANDBOX";
  // Keeps the value and whether there was one: qgetenv gives an empty array both for an unset
  // variable and for one set to nothing.
  void SetUp() override { saved_ = qgetenv(kVariable); wasSet_ = qEnvironmentVariableIsSet(kVariable); }
  void TearDown() override {
    // An unset variable is removed again and not set to an empty text, which the presence check
    // would count as set.
    if (wasSet_) qputenv(kVariable, saved_);
    else qunsetenv(kVariable);
  }

 private:
  QByteArray saved_;
  bool wasSet_ = false;
};

TEST_P(StartupWebSandbox, OnlyTheSuperUserTurnsTheSandboxOffAndAChoiceOfTheEnvironmentStands) {
  const WebSandboxCase& c = GetParam();
  // Each case starts from its own state, whatever the environment of the process or an earlier
  // case left.
  if (c.before) qputenv(kVariable, c.before);
  else qunsetenv(kVariable);
  KestovaStartup::AllowWebViewsForSuperUser(c.superUser);
  // A nil expectation means that the variable must be absent, not merely empty.
  EXPECT_EQ(qEnvironmentVariableIsSet(kVariable), c.after != nullptr);
  if (c.after) {
    EXPECT_EQ(qgetenv(kVariable), QByteArray(c.after));
  }
}

// Unset, the variable becomes "1" for the super-user and stays unset for others. Already set, it
// is left alone both ways: "yes" is not rewritten to "1", and an ordinary user's "1" is not
// cleared.
INSTANTIATE_TEST_SUITE_P(Cases, StartupWebSandbox,
                         testing::Values(WebSandboxCase{true, nullptr, "1"}, WebSandboxCase{false, nullptr, nullptr},
                                         WebSandboxCase{true, "yes", "yes"}, WebSandboxCase{false, "1", "1"}));
