// The settings store: values, presets, the [] lookup, the XML file and the
// Log and Error texts, and what happens to files that cannot be read or written.

#include "foundation/base/KestovaSettings.h"

#include "framework/core/Exceptions.h"
#include "framework/io/FolderItem.h"
#include "framework/io/SpecialFolder.h"
#include "framework/values/XML.h"
#include "tests/support/OverrideRoutes.h"
#include "tests/support/SettingsFileTexts.h"
#include "tests/support/SpecialFiles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>

namespace {

using fw::SpecialFolder;

class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    SpecialFolder::Override(SpecialFolder::Kinds::ApplicationData, dir_.path());
  }
  void TearDown() override { SpecialFolder::Override(SpecialFolder::Kinds::ApplicationData, {}); }

  QString pathOf(const QString& name) const { return dir_.filePath(name); }
  fw::Ref<fw::FolderItem> fileOf(const QString& name) const { return fw::New<fw::FolderItem>(pathOf(name)); }

  fw::Ref<KestovaSettings> open(const QString& name = QStringLiteral("test.xml")) {
    return fw::New<KestovaSettings>(fileOf(name));
  }
  // Records every message from now on.
  void watch(KestovaSettings& s) {
    log_.clear();
    errors_.clear();
    s.Log = [this](KestovaSettings&, const QString& m) { log_ << m; };
    s.Error = [this](KestovaSettings&, const QString& m) { errors_ << m; };
  }

  static QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  // The load-failure code the XML reader gives for these bytes.
  static int parseError(const QByteArray& bytes) { return kestova::test::SettingsParseError(bytes); }

  QTemporaryDir dir_;
  QStringList log_;
  QStringList errors_;
};

// ---- Construction and the missing file --------------------------------------

TEST_F(Settings, MissingFileIsCreatedEmptyWithTheExactMessages) {
  auto s = open();
  EXPECT_TRUE(QFileInfo::exists(pathOf("test.xml")));
  EXPECT_EQ(0, s->Values()->KeyCount());

  QFile::remove(pathOf("test.xml"));
  watch(*s);
  s->Load();
  const QStringList expected = {"Locating Settings File",
                                "Saving",
                                "File does not exist, creating...",
                                "Loading data to Object",
                                "Saving XML file",
                                "Saved.",
                                "Settings File Exists",
                                "Loading Settings to XMLDocument",
                                "Reading Settings Data to Object",
                                "Finished Loading Settings from XMLDocument"};
  EXPECT_EQ(expected, log_);
  EXPECT_TRUE(errors_.isEmpty());

  auto doc = fw::New<fw::XMLDocument>();
  doc->LoadXMLFile(pathOf("test.xml"));
  ASSERT_FALSE(doc->DocumentElement().IsNil());
  EXPECT_EQ(QStringLiteral("settings"), doc->DocumentElement()->Name());
  EXPECT_EQ(0, doc->DocumentElement()->ChildCount());
}

TEST_F(Settings, DefaultFileIsNamedAfterTheExecutableAndItsFolderIsMade) {
  // A fresh account may have no application-data folder yet.
  const QString folder = pathOf("fresh/data");
  SpecialFolder::Override(SpecialFolder::Kinds::ApplicationData, folder);
  auto s = fw::New<KestovaSettings>();
  const QString expected = folder + QLatin1Char('/') + QFileInfo(QCoreApplication::applicationFilePath()).fileName() +
                           QStringLiteral(".xml");
  EXPECT_TRUE(QFileInfo::exists(expected)) << qPrintable(expected);
}

TEST_F(Settings, FileNameConstructorTakesOneNameInTheDataFolder) {
  fw::New<KestovaSettings>(QStringLiteral("named.prefs"));
  EXPECT_TRUE(QFileInfo::exists(pathOf("named.prefs")));
  EXPECT_THROW(fw::New<KestovaSettings>(QStringLiteral("../escape.xml")), fw::InvalidArgumentException);
  EXPECT_THROW(fw::New<KestovaSettings>(QString()), fw::InvalidArgumentException);
}

TEST_F(Settings, WithoutAFileTheStoreWorksInMemory) {
  auto s = fw::New<KestovaSettings>(fw::Ref<fw::FolderItem>());
  watch(*s);
  EXPECT_TRUE(s->SetValue("Theme", "Dark"));
  EXPECT_EQ(QStringList{"Saving"}, log_);
  log_.clear();
  s->Load();
  EXPECT_EQ(QStringList{"Locating Settings File"}, log_);
  EXPECT_EQ(0, s->Values()->KeyCount());
}

// ---- Values and the file ---------------------------------------------------

TEST_F(Settings, MarkupCharactersSurviveARoundTrip) {
  const QString tricky = QStringLiteral("a & b \"quoted\" <tag> 'single' &amp;\ttab\nline");
  {
    auto s = open();
    s->SetValue(QStringLiteral("Text <&\">"), tricky);
  }
  auto again = open();
  ASSERT_EQ(1, again->Values()->KeyCount());
  EXPECT_EQ(QStringLiteral("Text <&\">"), again->Values()->Key(0).StringValue());
  EXPECT_EQ(tricky, again->Values()->ValueAt(0).StringValue());
}

TEST_F(Settings, FileHoldsOneSettingElementPerValueInOrder) {
  auto s = open();
  s->AlwaysSave(false);
  s->SetValue("Theme", "Dark");
  s->SetValue("Count", 3);
  EXPECT_TRUE(s->Save());

  auto doc = fw::New<fw::XMLDocument>();
  doc->LoadXMLFile(pathOf("test.xml"));
  const auto root = doc->DocumentElement();
  ASSERT_EQ(2, root->ChildCount());
  const char* expected[2][2] = {{"Theme", "Dark"}, {"Count", "3"}};
  for (int i = 0; i < 2; ++i) {
    const auto e = root->Child(i);
    EXPECT_EQ(QStringLiteral("setting"), e->Name());
    ASSERT_EQ(2, e->AttributeCount());
    EXPECT_EQ(QStringLiteral("namestring"), e->GetAttributeNode(0)->Name());
    EXPECT_EQ(QStringLiteral("valuestring"), e->GetAttributeNode(1)->Name());
    EXPECT_EQ(QString::fromLatin1(expected[i][0]), e->GetAttribute("namestring"));
    EXPECT_EQ(QString::fromLatin1(expected[i][1]), e->GetAttribute("valuestring"));
  }
}

TEST_F(Settings, TypesLiveInMemoryAndComeBackAsText) {
  auto s = open();
  s->SetValue("Count", 3);
  s->SetValue("Enabled", true);
  EXPECT_EQ(fw::Variant::Types::Integer, s->Values()->Value("Count").Type());
  s->Load();
  EXPECT_EQ(fw::Variant::Types::String, s->Values()->Value("Count").Type());
  EXPECT_EQ(QStringLiteral("3"), s->Values()->Value("Count").StringValue());
  EXPECT_EQ(QStringLiteral("True"), s->Values()->Value("Enabled").StringValue());
}

TEST_F(Settings, GetValueRegistersTheDefaultAndSavesOnlyWhenAsked) {
  auto s = open();
  EXPECT_EQ(QStringLiteral("Blue"), s->GetValue("Color", "Blue").StringValue());
  EXPECT_TRUE(read(pathOf("test.xml")).contains("Blue"));

  s->AlwaysSave(false);
  EXPECT_EQ(QStringLiteral("Big"), s->GetValue("Size", "Big").StringValue());
  EXPECT_TRUE(s->Values()->HasKey("Size"));
  EXPECT_FALSE(read(pathOf("test.xml")).contains("Big"));

  // An existing name returns its value and writes nothing.
  s->AlwaysSave(true);
  watch(*s);
  EXPECT_EQ(QStringLiteral("Blue"), s->GetValue("Color", "Red").StringValue());
  EXPECT_TRUE(log_.isEmpty());
}

TEST_F(Settings, LookupOperatorReadsWithDefaultAndAssignsText) {
  auto s = open();
  (*s)["Name"] = "Test";
  EXPECT_TRUE(read(pathOf("test.xml")).contains("Test"));
  watch(*s);
  EXPECT_EQ(QStringLiteral("Test"), (*s)["Name"]("NewItem").StringValue());
  EXPECT_TRUE(log_.isEmpty());  // nothing saved
  EXPECT_EQ(QStringLiteral("Fresh"), (*s)["Other"]("Fresh").StringValue());
  EXPECT_TRUE(s->Values()->HasKey("Other"));
}

TEST_F(Settings, RemovedSettingComesBackFromTheFileOnLoad) {
  auto s = open();
  s->SetValue("Keep", "1");
  s->RemoveSetting("Keep");
  s->RemoveSetting("NeverThere");
  EXPECT_FALSE(s->Values()->HasKey("Keep"));
  s->Load();
  EXPECT_EQ(QStringLiteral("1"), s->Values()->Value("Keep").StringValue());
}

TEST_F(Settings, EraseEmptiesTheFileOrRemovesIt) {
  auto s = open();
  s->SetValue("A", "1");
  s->AlwaysSave(false);
  const auto held = s->Values();
  EXPECT_TRUE(s->Erase(false));
  EXPECT_EQ(1, held->KeyCount());  // a new Dictionary, the old one untouched
  EXPECT_EQ(0, s->Values()->KeyCount());
  EXPECT_FALSE(read(pathOf("test.xml")).contains("namestring"));
  EXPECT_TRUE(QFileInfo::exists(pathOf("test.xml")));

  EXPECT_TRUE(s->Erase(true));
  EXPECT_FALSE(QFileInfo::exists(pathOf("test.xml")));
  EXPECT_TRUE(s->Save());
  EXPECT_TRUE(QFileInfo::exists(pathOf("test.xml")));
}

TEST_F(Settings, ReadingIsLenient) {
  write(pathOf("test.xml"),
        "<?xml version=\"1.0\"?>\n<prefs>\n"
        "  <setting namestring=\"A\" valuestring=\"1\" extra=\"x\"/>\n"
        "  <other valuestring=\"v\" namestring=\"B\"/>\n"
        "  <!-- a comment is no setting -->\n"
        "  <setting/>\n"
        "  <setting namestring=\"A\" valuestring=\"2\"/>\n"
        "</prefs>\n");
  auto s = open();
  const auto v = s->Values();
  ASSERT_EQ(3, v->KeyCount());
  EXPECT_EQ(QStringLiteral("2"), v->Value("A").StringValue());  // the later one wins
  EXPECT_EQ(QStringLiteral("v"), v->Value("B").StringValue());
  EXPECT_EQ(QString(), v->Value("").StringValue());
}

// ---- Secrets stay out of the log --------------------------------------------

TEST_F(Settings, SecretLookingValuesAreNotLogged) {
  auto s = open();
  watch(*s);
  s->SetValue("what3wordsApiKey", "k-123");
  s->SetValue("AccessToken", "t-456");
  s->SetValue("client_secret", "s-789");
  s->SetValue("PASSWORD", "p-000");
  s->SetValue("Theme", "Dark");
  s->Load();
  const QString all = log_.join('\n') + errors_.join('\n');
  for (const char* secret : {"k-123", "t-456", "s-789", "p-000"}) EXPECT_FALSE(all.contains(secret)) << secret;
  EXPECT_TRUE(log_.contains("Found Setting: what3wordsApiKey with value (hidden)"));
  EXPECT_TRUE(log_.contains("Found Setting: PASSWORD with value (hidden)"));
  EXPECT_TRUE(log_.contains("Found Setting: Theme with value 'Dark'"));
  // The values themselves are kept.
  EXPECT_EQ(QStringLiteral("k-123"), s->Values()->Value("what3wordsApiKey").StringValue());
}

// ---- Files that cannot be read or written ------------------------------------

class UnreadableFile : public Settings, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableFile, IsKeptAsideWithExactMessagesAndNeverOverwritten) {
  auto s = open();
  const QByteArray bytes(GetParam());
  write(pathOf("test.xml"), bytes);
  watch(*s);
  s->Load();

  const QString failure = QStringLiteral("Could Not Load XML File: ") + pathOf("test.xml") +
                          QStringLiteral("\n\nError: ") + QString::number(parseError(bytes));
  const QString kept = QStringLiteral("Kept Unreadable Settings File As: ") + pathOf("test.xml.unreadable");
  const QStringList expectedLog = {"Locating Settings File",
                                   "Settings File Exists",
                                   "Loading Settings to XMLDocument",
                                   failure,
                                   kept,
                                   "Reading Settings Data to Object",
                                   "Finished Loading Settings from XMLDocument"};
  EXPECT_EQ(expectedLog, log_);
  EXPECT_EQ((QStringList{failure, kept}), errors_);
  EXPECT_EQ(0, s->Values()->KeyCount());
  EXPECT_NE(0, parseError(bytes));

  // The next save writes a new file; the old bytes stay where they were put.
  EXPECT_TRUE(s->SetValue("After", "1"));
  EXPECT_EQ(bytes, read(pathOf("test.xml.unreadable")));
  EXPECT_TRUE(read(pathOf("test.xml")).contains("After"));

  // A second unreadable file does not replace the first one kept.
  write(pathOf("test.xml"), bytes);
  s->Load();
  EXPECT_EQ(bytes, read(pathOf("test.xml.unreadable-2")));
  EXPECT_EQ(bytes, read(pathOf("test.xml.unreadable")));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableFile,
                         ::testing::Values("<settings><setting namestring=\"A\"", "", "not xml at all",
                                           "<settings></other>"));

TEST_F(Settings, UnreadableFileThatCannotBeMovedAsideIsNotOverwritten) {
  auto s = open();
  // Every name it could be kept under is taken.
  write(pathOf("test.xml.unreadable"), "taken");
  for (int n = 2; n <= 100; ++n) write(pathOf(QStringLiteral("test.xml.unreadable-%1").arg(n)), "taken");
  write(pathOf("test.xml"), "<broken");
  watch(*s);
  s->Load();
  ASSERT_EQ(2, errors_.size());
  EXPECT_TRUE(errors_[1].startsWith(QStringLiteral("Could Not Keep Unreadable Settings File: ") + pathOf("test.xml")))
      << qPrintable(errors_[1]);

  errors_.clear();
  EXPECT_FALSE(s->SetValue("Lost?", "no"));
  EXPECT_FALSE(s->Erase(false));
  EXPECT_EQ(QByteArray("<broken"), read(pathOf("test.xml")));
  ASSERT_EQ(2, errors_.size());
  EXPECT_TRUE(errors_[0].startsWith(QStringLiteral("Could Not Save XML File: ") + pathOf("test.xml")));

  // Once the file is readable again the store writes as usual.
  write(pathOf("test.xml"), "<settings/>");
  s->Load();
  EXPECT_TRUE(s->SetValue("Now", "yes"));
  EXPECT_TRUE(read(pathOf("test.xml")).contains("Now"));
}

// A damaged file that the constructor's Load meets, through each
// constructor, before any handler can be attached (a subclass that hears
// every message hears none of it either): the next Load, with handlers,
// tells once that the file could not be read and the name it was kept
// under, each to Log and then Error as a Load that met it would, right
// after "Locating Settings File"; its other messages are those of a missing
// file, in their order, and the Load after it says nothing of the damaged
// file. Nothing is lost: the kept copy holds its bytes, and the store saves
// anew. A damaged file that could not be kept aside is still in place: the
// next Load finds it and tells of it itself, once, and no save writes over
// it.
// The name of a case of a table whose rows carry their own.
struct CaseName {
  template <typename Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return info.param.name;
  }
};

class HearingStore : public KestovaSettings {
 public:
  using KestovaSettings::KestovaSettings;
  QStringList heard;

 protected:
  void onError(const QString& message) override {
    heard << message;
    KestovaSettings::onError(message);
  }
  void onLog(const QString& message) override {
    heard << message;
    KestovaSettings::onLog(message);
  }
};

struct FirstLoadCase {
  const char* name;
  enum class Made { File, FileName, Default, HearingSubclass } made;
  const char* bytes;
  bool everyNameTaken = false;
};

void PrintTo(const FirstLoadCase& c, std::ostream* os) { *os << c.name; }

class DamagedAtConstruction : public Settings, public ::testing::WithParamInterface<FirstLoadCase> {};

TEST_P(DamagedAtConstruction, TheNextLoadTellsOfItOnce) {
  using Made = FirstLoadCase::Made;
  const FirstLoadCase& c = GetParam();
  const QString fileName =
      c.made == Made::Default ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QStringLiteral(".xml")
                              : QStringLiteral("test.xml");
  const QString path = pathOf(fileName);
  const QByteArray bytes(c.bytes);
  write(path, bytes);
  if (c.everyNameTaken) {
    write(path + QStringLiteral(".unreadable"), "taken");
    for (int n = 2; n <= 100; ++n) write(path + QStringLiteral(".unreadable-%1").arg(n), "taken");
  }

  fw::Ref<KestovaSettings> s;
  switch (c.made) {
    case Made::File: s = open(fileName); break;
    case Made::FileName: s = fw::New<KestovaSettings>(fileName); break;
    case Made::Default: s = fw::New<KestovaSettings>(); break;
    case Made::HearingSubclass: {
      const auto hearing = fw::New<HearingStore>(fileOf(fileName));
      EXPECT_TRUE(hearing->heard.isEmpty()) << qPrintable(hearing->heard.join('\n'));
      s = hearing;
      break;
    }
  }
  watch(*s);
  s->Load();

  const QString failure = kestova::test::SettingsLoadFailure(path, bytes);
  if (c.everyNameTaken) {
    const QString notKept = QStringLiteral("Could Not Keep Unreadable Settings File: ") + path +
                            QStringLiteral("\n\nError: no free name beside it");
    EXPECT_EQ((QStringList{"Locating Settings File", "Settings File Exists", "Loading Settings to XMLDocument", failure,
                           notKept, "Reading Settings Data to Object", "Finished Loading Settings from XMLDocument"}),
              log_);
    EXPECT_EQ((QStringList{failure, notKept}), errors_);
    EXPECT_FALSE(s->SetValue("Lost?", "no"));
    EXPECT_EQ(bytes, read(path));
    return;
  }
  const QString kept = kestova::test::SettingsKeptAs(path + QStringLiteral(".unreadable"));
  EXPECT_EQ((QStringList{"Locating Settings File", failure, kept, "Saving", "File does not exist, creating...",
                         "Loading data to Object", "Saving XML file", "Saved.", "Settings File Exists",
                         "Loading Settings to XMLDocument", "Reading Settings Data to Object",
                         "Finished Loading Settings from XMLDocument"}),
            log_);
  EXPECT_EQ((QStringList{failure, kept}), errors_);
  EXPECT_EQ(0, s->Values()->KeyCount());
  EXPECT_EQ(bytes, read(path + QStringLiteral(".unreadable")));

  // Told once: the next Load reads the new file and says nothing of it.
  watch(*s);
  s->Load();
  EXPECT_EQ((QStringList{"Locating Settings File", "Settings File Exists", "Loading Settings to XMLDocument",
                         "Reading Settings Data to Object", "Finished Loading Settings from XMLDocument"}),
            log_);
  EXPECT_TRUE(errors_.isEmpty()) << qPrintable(errors_.join('\n'));
  EXPECT_TRUE(s->SetValue("After", "1"));
  EXPECT_TRUE(read(path).contains("After"));
  EXPECT_EQ(bytes, read(path + QStringLiteral(".unreadable")));
}

using FirstLoad = FirstLoadCase;
const char* const kTruncated = "<settings><setting namestring=\"Theme\" valuestring=\"Dark\"/><setting namestr";
const char* const kGarbled = "<settings>\x1b[?1h\xff\xfe&&<<</setting>>]]></settings";

INSTANTIATE_TEST_SUITE_P(Cases, DamagedAtConstruction,
                         ::testing::Values(FirstLoad{"TruncatedThroughAFile", FirstLoad::Made::File, kTruncated},
                                           FirstLoad{"GarbledThroughAFile", FirstLoad::Made::File, kGarbled},
                                           FirstLoad{"EmptyThroughAFile", FirstLoad::Made::File, ""},
                                           FirstLoad{"TruncatedThroughAName", FirstLoad::Made::FileName, kTruncated},
                                           FirstLoad{"GarbledThroughTheDefault", FirstLoad::Made::Default, kGarbled},
                                           FirstLoad{"TruncatedThroughASubclass", FirstLoad::Made::HearingSubclass,
                                                     kTruncated},
                                           FirstLoad{"TruncatedWithEveryNameTaken", FirstLoad::Made::File, kTruncated,
                                                     true}),
                         CaseName());

// A Log handler that throws before the next Load has told of the file kept
// aside at construction leaves the telling to the Load after it.
TEST_F(Settings, DamagedAtConstructionIsToldByTheLoadThatGetsThatFar) {
  write(pathOf("test.xml"), kTruncated);
  auto s = open();
  watch(*s);
  s->Log = [this](KestovaSettings&, const QString& m) {
    log_ << m;
    throw std::runtime_error("the handler's own fault");
  };
  EXPECT_THROW(s->Load(), std::runtime_error);
  EXPECT_EQ(QStringList{"Locating Settings File"}, log_);
  EXPECT_TRUE(errors_.isEmpty());

  watch(*s);
  s->Load();
  const QStringList told = {kestova::test::SettingsLoadFailure(pathOf("test.xml"), kTruncated),
                            kestova::test::SettingsKeptAs(pathOf("test.xml.unreadable"))};
  EXPECT_EQ(told, errors_);
  ASSERT_GE(log_.size(), 3);
  EXPECT_EQ(told, log_.mid(1, 2));
}

// What leaves the store refusing to save over its file (a Load a Log
// handler left before it had read the file whole; a damaged file that could
// not be kept aside) ends when the file is gone: removed by someone else,
// or by Erase(true). The next save writes.
struct RefusalEnd {
  const char* name;
  bool unkeepable;  // else a Load left midway
  bool erased;      // else the file removed by someone else
};

void PrintTo(const RefusalEnd& c, std::ostream* os) { *os << c.name; }

class SaveRefusal : public Settings, public ::testing::WithParamInterface<RefusalEnd> {};

TEST_P(SaveRefusal, EndsWhenTheFileIsGone) {
  const RefusalEnd& c = GetParam();
  auto s = open();
  if (c.unkeepable) {
    write(pathOf("test.xml.unreadable"), "taken");
    for (int n = 2; n <= 100; ++n) write(pathOf(QStringLiteral("test.xml.unreadable-%1").arg(n)), "taken");
    write(pathOf("test.xml"), kTruncated);
    s->Load();
  } else {
    s->SetValue("Theme", "Dark");
    s->Log = [](KestovaSettings&, const QString& m) {
      if (m.startsWith(QLatin1String("Found Setting: "))) throw std::runtime_error("the handler's own fault");
    };
    EXPECT_THROW(s->Load(), std::runtime_error);
    s->Log = nullptr;
  }
  watch(*s);
  ASSERT_FALSE(s->SetValue("Refused", "1"));
  ASSERT_EQ(1, errors_.size());

  if (c.erased)
    EXPECT_TRUE(s->Erase(true));
  else
    ASSERT_TRUE(QFile::remove(pathOf("test.xml")));
  errors_.clear();
  EXPECT_TRUE(s->SetValue("After", "1")) << qPrintable(errors_.join('\n'));
  EXPECT_TRUE(read(pathOf("test.xml")).contains("After"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveRefusal,
                         ::testing::Values(RefusalEnd{"LoadLeftMidwayFileRemoved", false, false},
                                           RefusalEnd{"LoadLeftMidwayErased", false, true},
                                           RefusalEnd{"UnkeepableFileRemoved", true, false},
                                           RefusalEnd{"UnkeepableErased", true, true}),
                         CaseName());

TEST_F(Settings, FailedSaveIsReportedToTheCallerAndThroughError) {
  // A folder where the file should be: it can be neither read nor replaced.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("test.xml"));
  auto s = open();
  watch(*s);
  EXPECT_FALSE(s->Save());
  ASSERT_EQ(1, errors_.size());
  EXPECT_EQ(QStringLiteral("Could Not Save XML File: ") + pathOf("test.xml") + QStringLiteral("\n\nError: ") +
                QString::number(int(fw::XMLDocument::ErrorCodes::FileNotWritable)),
            errors_[0]);
  EXPECT_FALSE(log_.contains(errors_[0]));
  EXPECT_EQ((QStringList{"Saving", "Loading data to Object", "Saving XML file"}), log_);
  EXPECT_FALSE(s->SetValue("A", "1"));
  EXPECT_TRUE(QFileInfo(pathOf("test.xml")).isDir());
}

// A disk that takes no more bytes: the save fails, says so and never
// "Saved.", and the file keeps every byte it had. A small file is the case
// where the write fails only as it is finished.
TEST_F(Settings, AFullDiskFailsTheSaveAndLeavesTheOldFileWhole) {
  auto s = open();
  ASSERT_TRUE(s->SetValue("Kept", "1"));
  const QByteArray old = read(pathOf("test.xml"));
  ASSERT_TRUE(old.contains("Kept"));
  watch(*s);
  bool saved = true;
  {
    kestova::test::FullDisk disk(0);
    saved = s->SetValue("Lost", "2");
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(old, read(pathOf("test.xml")));
  EXPECT_FALSE(log_.contains(QStringLiteral("Saved."))) << log_.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ((QStringList{QStringLiteral("Could Not Save XML File: ") + pathOf("test.xml") + QStringLiteral("\n\nError: ") +
                         QString::number(int(fw::XMLDocument::ErrorCodes::FileNotWritable))}),
            errors_);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"test.xml"})
      << "no unfinished file beside it";

  // With room again the next save writes both.
  log_.clear();
  EXPECT_TRUE(s->Save());
  EXPECT_TRUE(log_.contains(QStringLiteral("Saved.")));
  EXPECT_TRUE(read(pathOf("test.xml")).contains("Lost"));
  s->Load();
  EXPECT_EQ(QStringLiteral("1"), s->GetValue(QStringLiteral("Kept"), QString()).ToString());
}

// A pipe, a folder or a device where the file should be is refused at
// once, said as an unreadable file is; a pipe or a device is kept aside
// as one is, a folder left where it is.
class SpecialItemInPlace : public Settings, public ::testing::WithParamInterface<kestova::test::SpecialItem::Kind> {};

TEST_P(SpecialItemInPlace, IsRefusedAtOnceAndSaid) {
  const QString path = pathOf("test.xml");
  const kestova::test::SpecialItem item(GetParam(), path);
  ASSERT_TRUE(item.Made());
  QElapsedTimer timer;
  timer.start();
  auto s = open();
  watch(*s);
  s->Load();
  EXPECT_LT(timer.elapsed(), 2000);
  EXPECT_FALSE(item.Released()) << "the load waited on the pipe";
  ASSERT_FALSE(errors_.isEmpty());
  EXPECT_TRUE(errors_[0].startsWith(QStringLiteral("Could Not Load XML File: ") + path))
      << errors_.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(0, s->Values()->KeyCount());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialItemInPlace,
                         ::testing::Values(kestova::test::SpecialItem::Kind::Pipe,
                                           kestova::test::SpecialItem::Kind::Folder,
                                           kestova::test::SpecialItem::Kind::ZeroDevice,
                                           kestova::test::SpecialItem::Kind::Terabyte),
                         [](const auto& info) { return std::string(kestova::test::SpecialItem::Name(info.param)); });

TEST_F(Settings, ValueXMLCannotCarryFailsTheSaveAndLeavesTheFile) {
  auto s = open();
  s->SetValue("Good", "1");
  const QByteArray before = read(pathOf("test.xml"));
  watch(*s);
  EXPECT_FALSE(s->SetValue("Bell", QString(QChar(7))));
  EXPECT_EQ((QStringList{QStringLiteral("Could Not Save XML File: ") + pathOf("test.xml") +
                         QStringLiteral("\n\nError: ") +
                         QString::number(int(fw::XMLDocument::ErrorCodes::InvalidCharacter))}),
            errors_);
  EXPECT_EQ(before, read(pathOf("test.xml")));
  EXPECT_TRUE(s->Values()->HasKey("Bell"));  // kept in memory
}

// A setting XML cannot carry, in its name or its value, with the file there
// or gone: the save is refused through Error, the file there keeps its
// bytes, and a file the save had to make is taken away again, so no empty
// file is left for the next load to find unreadable.
struct UnbuildableCase {
  const char* name;
  bool inName;
  bool fileThere;
};

void PrintTo(const UnbuildableCase& c, std::ostream* os) { *os << c.name; }

class UnbuildableDocument : public Settings, public ::testing::WithParamInterface<UnbuildableCase> {};

TEST_P(UnbuildableDocument, IsAnErrorAndLeavesNoFileBehindThatWasNotThere) {
  const UnbuildableCase& c = GetParam();
  auto s = open();
  s->SetValue("Good", "1");
  const QByteArray before = read(pathOf("test.xml"));
  if (!c.fileThere) {
    ASSERT_TRUE(QFile::remove(pathOf("test.xml")));
  }
  watch(*s);
  const QString bell(QChar(7));
  EXPECT_FALSE(c.inName ? s->SetValue(bell, "x") : s->SetValue("Bell", bell));
  const QString failure = QStringLiteral("Could Not Save XML File: ") + pathOf("test.xml") +
                          QStringLiteral("\n\nError: ") +
                          QString::number(int(fw::XMLDocument::ErrorCodes::InvalidCharacter));
  EXPECT_EQ(QStringList{failure}, errors_);
  EXPECT_FALSE(log_.contains(failure));
  EXPECT_EQ(2, s->Values()->KeyCount()) << "kept in memory";
  if (c.fileThere) {
    EXPECT_EQ(before, read(pathOf("test.xml")));
  } else {
    EXPECT_FALSE(QFileInfo::exists(pathOf("test.xml")));
  }

  // The next load finds a readable file or none, never an empty one.
  errors_.clear();
  s->Load();
  EXPECT_TRUE(errors_.isEmpty()) << qPrintable(errors_.join('\n'));
  EXPECT_FALSE(QFileInfo::exists(pathOf("test.xml.unreadable")));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnbuildableDocument,
                         ::testing::Values(UnbuildableCase{"ValueFileThere", false, true},
                                           UnbuildableCase{"ValueFileGone", false, false},
                                           UnbuildableCase{"NameFileThere", true, true},
                                           UnbuildableCase{"NameFileGone", true, false}),
                         [](const ::testing::TestParamInfo<UnbuildableCase>& info) { return std::string(info.param.name); });

// A handler of the program that throws while the file is written or read
// fails that save or load, reported through Error like any other failure
// there; one that throws on hearing of a failure (a program that turns such
// lines into exceptions) stops neither the report nor the keeping aside of
// an unreadable file. The exception never leaves Save or Load. A load whose
// first save (of a missing file) fails goes no further.
enum class Thrown { Framework, Standard, Other };

void PrintTo(Thrown t, std::ostream* os) {
  static const char* const kinds[] = {"Framework", "Standard", "Other"};
  *os << kinds[int(t)];
}

struct LogFailureCase {
  const char* name;
  enum class Run {
    Save,             // a readable file
    SaveUnbuildable,  // a value XML cannot carry
    SaveUnkept,       // an unreadable file that could not be moved aside is still in place
    Load,             // a readable file
    LoadMissing,      // no file
    LoadUnreadable,   // a damaged file
    LoadUnkeepable,   // a damaged file, and every name it could be kept under taken
  } run;
  const char* throwsAt;  // the starts of the messages the handler throws on, '|' between
  enum class In { Log, Error, Both } in = In::Log;
};

void PrintTo(const LogFailureCase& c, std::ostream* os) { *os << c.name; }

using LogFailureParam = std::tuple<LogFailureCase, Thrown>;

class LogHandlerFailure : public Settings, public ::testing::WithParamInterface<LogFailureParam> {};

TEST_P(LogHandlerFailure, IsThisSavesOrLoadsFailureAndNeverLeavesIt) {
  using Run = LogFailureCase::Run;
  const auto& [c, thrown] = GetParam();
  auto s = open();
  s->SetValue("Theme", "Dark");
  QByteArray before = read(pathOf("test.xml"));
  const QByteArray damaged("<settings><setting namestring=\"A\"");
  if (c.run == Run::LoadMissing) {
    ASSERT_TRUE(QFile::remove(pathOf("test.xml")));
  }
  if (c.run == Run::LoadUnreadable || c.run == Run::LoadUnkeepable || c.run == Run::SaveUnkept) {
    write(pathOf("test.xml"), damaged);
    before = damaged;
  }
  if (c.run == Run::LoadUnkeepable || c.run == Run::SaveUnkept) {
    write(pathOf("test.xml.unreadable"), "taken");
    for (int n = 2; n <= 100; ++n) write(pathOf(QStringLiteral("test.xml.unreadable-%1").arg(n)), "taken");
  }
  if (c.run == Run::SaveUnkept) s->Load();  // no handlers yet: the file stays where it is
  watch(*s);
  const QStringList throwsAt = QString::fromLatin1(c.throwsAt).split(QLatin1Char('|'));
  const auto raise = [throwsAt, thrown = thrown](const QString& m) {
    if (std::none_of(throwsAt.begin(), throwsAt.end(), [&](const QString& at) { return m.startsWith(at); })) return;
    switch (thrown) {
      case Thrown::Framework: throw fw::NilObjectException(QStringLiteral("the handler's own fault"));
      case Thrown::Standard: throw std::runtime_error("the handler's own fault");
      case Thrown::Other: throw 42;
    }
  };
  const bool inLog = c.in != LogFailureCase::In::Error;
  const bool inError = c.in != LogFailureCase::In::Log;
  s->Log = [this, raise, inLog](KestovaSettings&, const QString& m) {
    log_ << m;
    if (inLog) raise(m);
  };
  s->Error = [this, raise, inError](KestovaSettings&, const QString& m) {
    errors_ << m;
    if (inError) raise(m);
  };
  s->Values()->Value("Size", "12");

  const auto failureText = [&](const char* what, const QString& detail) {
    return QLatin1String(what) + pathOf("test.xml") + QStringLiteral("\n\nError: ") + detail;
  };
  const QString saveFailure = failureText("Could Not Save XML File: ", QStringLiteral("0"));
  const QString kept = QStringLiteral("Kept Unreadable Settings File As: ") + pathOf("test.xml.unreadable");
  const QString notKept = failureText("Could Not Keep Unreadable Settings File: ", QStringLiteral("no free name beside it"));
  const QStringList reading = {"Locating Settings File", "Settings File Exists", "Loading Settings to XMLDocument"};
  const QStringList read_ = {"Reading Settings Data to Object", "Finished Loading Settings from XMLDocument"};
  switch (c.run) {
    case Run::Save: {
      bool saved = true;
      EXPECT_NO_THROW(saved = s->Save());
      EXPECT_FALSE(saved);
      EXPECT_EQ(QStringList{saveFailure}, errors_);
      EXPECT_FALSE(log_.contains(saveFailure));
      EXPECT_EQ(2, s->Values()->KeyCount()) << "kept in memory";
      // Reported when the file was not written; written, it stays written.
      if (QByteArray(c.throwsAt) == "Saved.")
        EXPECT_TRUE(read(pathOf("test.xml")).contains("Size"));
      else
        EXPECT_EQ(before, read(pathOf("test.xml")));
      break;
    }
    case Run::SaveUnbuildable: {
      s->Values()->Value("Bell", QString(QChar(7)));
      bool saved = true;
      EXPECT_NO_THROW(saved = s->Save());
      EXPECT_FALSE(saved);
      EXPECT_EQ(QStringList{failureText("Could Not Save XML File: ",
                                        QString::number(int(fw::XMLDocument::ErrorCodes::InvalidCharacter)))},
                errors_);
      EXPECT_EQ(before, read(pathOf("test.xml")));
      break;
    }
    case Run::SaveUnkept: {
      bool saved = true;
      EXPECT_NO_THROW(saved = s->Save());
      EXPECT_FALSE(saved);
      ASSERT_EQ(1, errors_.size());
      EXPECT_TRUE(errors_[0].startsWith(failureText("Could Not Save XML File: ", {}))) << qPrintable(errors_[0]);
      EXPECT_EQ(damaged, read(pathOf("test.xml"))) << "the damaged file is never written over";
      break;
    }
    case Run::Load:
    case Run::LoadUnreadable: {
      EXPECT_NO_THROW(s->Load());
      // A handler that threw inside the guard leaves the document without
      // an error of its own.
      const QString loadFailure = failureText(
          "Could Not Load XML File: ", QString::number(c.run == Run::Load ? 0 : parseError(damaged)));
      EXPECT_EQ((reading + QStringList{loadFailure, kept} + read_), log_);
      EXPECT_EQ((QStringList{loadFailure, kept}), errors_);
      EXPECT_EQ(0, s->Values()->KeyCount());
      // The file was never read: kept whole, out of the next save's way.
      EXPECT_EQ(before, read(pathOf("test.xml.unreadable")));
      EXPECT_TRUE(s->SetValue("After", "1"));
      EXPECT_TRUE(read(pathOf("test.xml")).contains("After"));
      EXPECT_EQ(before, read(pathOf("test.xml.unreadable")));
      break;
    }
    case Run::LoadUnkeepable: {
      EXPECT_NO_THROW(s->Load());
      const QString loadFailure =
          failureText("Could Not Load XML File: ", QString::number(parseError(damaged)));
      EXPECT_EQ((reading + QStringList{loadFailure, notKept} + read_), log_);
      EXPECT_EQ((QStringList{loadFailure, notKept}), errors_);
      EXPECT_EQ(0, s->Values()->KeyCount());
      // Nowhere to keep it: it stays in its place, and no save writes over it.
      bool saved = true;
      EXPECT_NO_THROW(saved = s->SetValue("After", "1"));
      EXPECT_FALSE(saved);
      EXPECT_EQ(damaged, read(pathOf("test.xml")));
      EXPECT_EQ(QByteArray("taken"), read(pathOf("test.xml.unreadable")));
      break;
    }
    case Run::LoadMissing: {
      EXPECT_NO_THROW(s->Load());
      const QStringList saving = {"Locating Settings File", "Saving", "File does not exist, creating...",
                                  "Loading data to Object", "Saving XML file"};
      const bool wrote = QByteArray(c.throwsAt) == "Saved.";
      EXPECT_EQ(wrote ? saving + QStringList{"Saved."} : saving, log_) << "the load stops with its save";
      EXPECT_EQ(QStringList{saveFailure}, errors_);
      EXPECT_EQ(0, s->Values()->KeyCount());
      // A file the failed save made is taken away unless it was written.
      EXPECT_EQ(wrote, QFileInfo::exists(pathOf("test.xml")));
      EXPECT_FALSE(QFileInfo::exists(pathOf("test.xml.unreadable")));
      break;
    }
  }
}

std::string logFailureName(const ::testing::TestParamInfo<LogFailureParam>& info) {
  std::ostringstream name;
  PrintTo(std::get<0>(info.param), &name);
  PrintTo(std::get<1>(info.param), &name);
  return name.str();
}

using LogCase = LogFailureCase;

INSTANTIATE_TEST_SUITE_P(
    Cases, LogHandlerFailure,
    ::testing::Combine(
        ::testing::Values(
            // Inside the guarded steps.
            LogCase{"SaveWriting", LogCase::Run::Save, "Saving XML file"},
            LogCase{"SaveSaved", LogCase::Run::Save, "Saved."},
            LogCase{"LoadReading", LogCase::Run::Load, "Loading Settings to XMLDocument"},
            LogCase{"LoadMissingWriting", LogCase::Run::LoadMissing, "Saving XML file"},
            LogCase{"LoadMissingSaved", LogCase::Run::LoadMissing, "Saved."},
            // On their failure paths, each message, and inside and after at once.
            LogCase{"SaveWritingAndItsFailure", LogCase::Run::Save, "Saving XML file|Could Not Save",
                    LogCase::In::Both},
            LogCase{"SaveUnbuildableFailureError", LogCase::Run::SaveUnbuildable, "Could Not Save",
                    LogCase::In::Error},
            LogCase{"SaveUnkeptFailureError", LogCase::Run::SaveUnkept, "Could Not Save", LogCase::In::Error},
            LogCase{"LoadMissingWritingAndItsFailure", LogCase::Run::LoadMissing, "Saving XML file|Could Not Save",
                    LogCase::In::Both},
            LogCase{"LoadReadingAndItsFailure", LogCase::Run::Load, "Loading Settings to XMLDocument|Could Not|Kept",
                    LogCase::In::Both},
            LogCase{"LoadFailureLog", LogCase::Run::LoadUnreadable, "Could Not Load XML File: "},
            LogCase{"LoadFailureError", LogCase::Run::LoadUnreadable, "Could Not Load XML File: ",
                    LogCase::In::Error},
            LogCase{"LoadKeptLog", LogCase::Run::LoadUnreadable, "Kept Unreadable Settings File As: "},
            LogCase{"LoadKeptError", LogCase::Run::LoadUnreadable, "Kept Unreadable Settings File As: ",
                    LogCase::In::Error},
            LogCase{"LoadEveryFailureLine", LogCase::Run::LoadUnreadable, "Could Not|Kept", LogCase::In::Both},
            LogCase{"LoadUnkeepableFailureLog", LogCase::Run::LoadUnkeepable, "Could Not Load XML File: "},
            LogCase{"LoadUnkeepableFailureError", LogCase::Run::LoadUnkeepable, "Could Not Load XML File: ",
                    LogCase::In::Error},
            LogCase{"LoadNotKeptLog", LogCase::Run::LoadUnkeepable, "Could Not Keep Unreadable Settings File: "},
            LogCase{"LoadNotKeptError", LogCase::Run::LoadUnkeepable, "Could Not Keep Unreadable Settings File: ",
                    LogCase::In::Error},
            LogCase{"LoadUnkeepableEveryFailureLine", LogCase::Run::LoadUnkeepable, "Could Not",
                    LogCase::In::Both}),
        ::testing::Values(Thrown::Framework, Thrown::Standard, Thrown::Other)),
    logFailureName);

// A Log handler that throws somewhere in Load, on a file of two settings or
// on a damaged one, and then a save: SetValue (AlwaysSave) or Save. The
// exception reaches Load's caller outside the steps that report their own
// failures; whatever the store holds then, no save writes over what the
// file held and the store did not read. Until a Load reads the file whole
// the save is refused through Error; a file kept aside (a damaged one, or
// one whose reading step failed) is out of its way already.
enum class AfterLoad { SetValue, Save };

void PrintTo(AfterLoad a, std::ostream* os) { *os << (a == AfterLoad::SetValue ? "SetValue" : "Save"); }

struct InterruptedLoad {
  const char* name;
  const char* throwsAt;  // the start of the Log message the handler throws on
  bool damaged;          // the damaged file, else the file of two settings
  bool reachesCaller;    // the exception leaves Load
  QStringList held;      // the names the store holds after Load
  enum class File {
    Refused,  // the file stays as it is: the save is refused
    Aside,    // the file is kept aside whole, and the save writes a new one
    Read,     // the file was read whole: the save writes what it read
  } file;
};

void PrintTo(const InterruptedLoad& c, std::ostream* os) { *os << c.name; }

using InterruptedLoadParam = std::tuple<InterruptedLoad, AfterLoad>;

class LoadInterrupted : public Settings, public ::testing::WithParamInterface<InterruptedLoadParam> {
 protected:
  static std::string text(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }
  // The names and values a fresh store finds in a file.
  QStringList settingsIn(const QString& name) {
    const auto fresh = open(name);
    QStringList found;
    for (int i = 0; i < fresh->Values()->KeyCount(); ++i)
      found << fresh->Values()->Key(i).StringValue() + QLatin1Char('=') + fresh->Values()->ValueAt(i).StringValue();
    return found;
  }
};

TEST_P(LoadInterrupted, NoSaveWritesOverWhatTheStoreDidNotRead) {
  using File = InterruptedLoad::File;
  const auto& [c, after] = GetParam();
  const QByteArray good(
      "<settings><setting namestring=\"Theme\" valuestring=\"Dark\"/>"
      "<setting namestring=\"Size\" valuestring=\"12\"/></settings>");
  const QByteArray damaged("<settings><setting namestring=\"Theme\" valuestring=\"Dark\"/><setting");
  const QByteArray before = c.damaged ? damaged : good;
  auto s = open();  // no file yet: made empty, then replaced by the test's
  write(pathOf("test.xml"), before);

  watch(*s);
  bool armed = true;  // only while Load runs: Save says "Found Setting: " too
  s->Log = [&, throwsAt = QString::fromLatin1(c.throwsAt)](KestovaSettings&, const QString& m) {
    log_ << m;
    if (armed && m.startsWith(throwsAt)) throw std::runtime_error("the handler's own fault");
  };
  if (c.reachesCaller)
    EXPECT_THROW(s->Load(), std::runtime_error);
  else
    EXPECT_NO_THROW(s->Load());
  armed = false;
  ASSERT_TRUE(std::any_of(log_.begin(), log_.end(), [&c = c](const QString& m) { return m.startsWith(c.throwsAt); }))
      << "Load never said " << c.throwsAt;
  QStringList held;
  for (int i = 0; i < s->Values()->KeyCount(); ++i) held << s->Values()->Key(i).StringValue();
  EXPECT_EQ(text(c.held), text(held));

  errors_.clear();
  bool saved = false;
  EXPECT_NO_THROW(saved = after == AfterLoad::SetValue ? s->SetValue("After", "1") : s->Save());
  const QStringList added = after == AfterLoad::SetValue ? QStringList{"After=1"} : QStringList{};
  switch (c.file) {
    case File::Refused:
      EXPECT_FALSE(saved);
      EXPECT_EQ(text({QStringLiteral("Could Not Save XML File: ") + pathOf("test.xml") +
                       QStringLiteral("\n\nError: the settings file has not been read whole, so it is not "
                                      "overwritten")}),
                text(errors_));
      EXPECT_EQ(before.toStdString(), read(pathOf("test.xml")).toStdString()) << "written over";
      EXPECT_FALSE(QFileInfo::exists(pathOf("test.xml.unreadable")));
      break;
    case File::Aside:
      EXPECT_TRUE(saved);
      EXPECT_TRUE(errors_.isEmpty()) << qPrintable(errors_.join('\n'));
      EXPECT_EQ(before.toStdString(), read(pathOf("test.xml.unreadable")).toStdString());
      EXPECT_EQ(text(added), text(settingsIn("test.xml")));
      break;
    case File::Read:
      EXPECT_TRUE(saved);
      EXPECT_TRUE(errors_.isEmpty()) << qPrintable(errors_.join('\n'));
      EXPECT_EQ(text(QStringList({"Theme=Dark", "Size=12"}) + added), text(settingsIn("test.xml")));
      break;
  }
  if (!c.damaged && c.file != File::Aside) {
    // The user's two settings are still in the file, whatever the save did.
    const QStringList found = settingsIn("test.xml");
    EXPECT_TRUE(found.contains("Theme=Dark") && found.contains("Size=12")) << qPrintable(found.join(' '));
  }

  // A load that reads the file whole lets the store save again.
  errors_.clear();
  EXPECT_NO_THROW(s->Load());
  EXPECT_TRUE(s->SetValue("Later", "2")) << qPrintable(errors_.join('\n'));
  EXPECT_TRUE(settingsIn("test.xml").contains("Later=2"));
}

std::string interruptedLoadName(const ::testing::TestParamInfo<InterruptedLoadParam>& info) {
  std::ostringstream name;
  PrintTo(std::get<0>(info.param), &name);
  PrintTo(std::get<1>(info.param), &name);
  return name.str();
}

using Interrupted = InterruptedLoad;

// Every Log message Load says for each file, in its order.
const Interrupted kInterruptedLoads[] = {
    {"GoodLocating", "Locating Settings File", false, true, {}, Interrupted::File::Refused},
    {"GoodExists", "Settings File Exists", false, true, {}, Interrupted::File::Refused},
    {"GoodLoadingDocument", "Loading Settings to XMLDocument", false, false, {}, Interrupted::File::Aside},
    {"GoodReading", "Reading Settings Data to Object", false, true, {}, Interrupted::File::Refused},
    {"GoodFoundFirst", "Found Setting: Theme", false, true, {}, Interrupted::File::Refused},
    {"GoodFoundSecond", "Found Setting: Size", false, true, {"Theme"}, Interrupted::File::Refused},
    {"GoodFinished", "Finished Loading Settings from XMLDocument", false, true, {"Theme", "Size"},
     Interrupted::File::Read},
    {"DamagedLocating", "Locating Settings File", true, true, {}, Interrupted::File::Refused},
    {"DamagedExists", "Settings File Exists", true, true, {}, Interrupted::File::Refused},
    {"DamagedLoadingDocument", "Loading Settings to XMLDocument", true, false, {}, Interrupted::File::Aside},
    {"DamagedLoadFailure", "Could Not Load XML File: ", true, false, {}, Interrupted::File::Aside},
    {"DamagedKept", "Kept Unreadable Settings File As: ", true, false, {}, Interrupted::File::Aside},
    {"DamagedReading", "Reading Settings Data to Object", true, true, {}, Interrupted::File::Aside},
    {"DamagedFinished", "Finished Loading Settings from XMLDocument", true, true, {}, Interrupted::File::Aside},
};

INSTANTIATE_TEST_SUITE_P(Cases, LoadInterrupted,
                         ::testing::Combine(::testing::ValuesIn(kInterruptedLoads),
                                            ::testing::Values(AfterLoad::SetValue, AfterLoad::Save)),
                         interruptedLoadName);

// ---- Presets -----------------------------------------------------------------

TEST_F(Settings, PresetsAreKeptByReferenceAndNeverSaved) {
  auto s = open();
  EXPECT_FALSE(s->HasPreset("Dark"));
  s->AddPreset("", fw::New<fw::Dictionary>());
  s->AddPreset("Nil", nullptr);
  EXPECT_FALSE(s->HasPreset(""));
  EXPECT_FALSE(s->HasPreset("Nil"));

  auto dark = fw::New<fw::Dictionary>();
  dark->Value("Theme", "Dark");
  dark->Value("Size", 12);
  s->AddPreset("Dark", dark);
  EXPECT_TRUE(s->HasPreset("Dark"));
  EXPECT_EQ(dark.get(), s->Preset("Dark").get());
  EXPECT_TRUE(s->Preset("None").IsNil());
  dark->Value("Accent", "Red");  // seen later: the preset is the caller's object

  const QByteArray fileBefore = read(pathOf("test.xml"));
  s->SetValue("Theme", "Light");
  s->SetValue("Accent", "Blue");
  const QByteArray fileWithValues = read(pathOf("test.xml"));
  s->LoadPreset("Dark", {"accent"});  // letter case ignored
  EXPECT_EQ(QStringLiteral("Dark"), s->Values()->Value("Theme").StringValue());
  EXPECT_EQ(fw::Variant::Types::Integer, s->Values()->Value("Size").Type());
  EXPECT_EQ(QStringLiteral("Blue"), s->Values()->Value("Accent").StringValue());
  EXPECT_EQ(fileWithValues, read(pathOf("test.xml")));  // not saved
  EXPECT_NE(fileBefore, fileWithValues);

  s->LoadPreset("Unknown");
  s->LoadPreset("Dark");
  EXPECT_EQ(QStringLiteral("Red"), s->Values()->Value("Accent").StringValue());

  s->RemovePreset("Unknown");
  s->RemovePreset("Dark");
  EXPECT_FALSE(s->HasPreset("Dark"));
  s->AddPreset("A", fw::New<fw::Dictionary>());
  s->AddPreset("B", fw::New<fw::Dictionary>());
  s->RemoveAllPresets();
  EXPECT_FALSE(s->HasPreset("A") || s->HasPreset("B"));
  EXPECT_EQ(QStringLiteral("Dark"), s->Values()->Value("Theme").StringValue());
}

// ---- Overrides ------------------------------------------------------------------
// Every operation of the store may be overridden, and the store's own calls
// go through them. The subclass overrides every one (so it compiles only
// while each is virtual); its Save writes nothing, so a path that saves
// through the override leaves the file as it was.

class OverridingStore : public KestovaSettings {
 public:
  using KestovaSettings::KestovaSettings;
  kestova::test::OverrideCalls calls;

  fw::Variant GetValue(const QString& name, const QString& defaultValue) override {
    note("GetValue");
    return KestovaSettings::GetValue(name, defaultValue);
  }
  bool SetValue(const QString& name, const fw::Variant& value) override {
    note("SetValue");
    return KestovaSettings::SetValue(name, value);
  }
  void RemoveSetting(const QString& name) override {
    note("RemoveSetting");
    KestovaSettings::RemoveSetting(name);
  }
  void AddPreset(const QString& name, const fw::Ref<fw::Dictionary>& preset) override {
    note("AddPreset");
    KestovaSettings::AddPreset(name, preset);
  }
  bool HasPreset(const QString& name) const override {
    note("HasPreset");
    return KestovaSettings::HasPreset(name);
  }
  fw::Ref<fw::Dictionary> Preset(const QString& name) const override {
    note("Preset");
    return KestovaSettings::Preset(name);
  }
  void LoadPreset(const QString& name, const QStringList& ignoreList) override {
    note("LoadPreset");
    KestovaSettings::LoadPreset(name, ignoreList);
  }
  void RemovePreset(const QString& name) override {
    note("RemovePreset");
    KestovaSettings::RemovePreset(name);
  }
  void RemoveAllPresets() override {
    note("RemoveAllPresets");
    KestovaSettings::RemoveAllPresets();
  }
  void Load() override {
    note("Load");
    KestovaSettings::Load();
  }
  bool Save() override {
    note("Save");
    return true;
  }
  bool Erase(bool deleteFile) override {
    note("Erase");
    return KestovaSettings::Erase(deleteFile);
  }

 private:
  void note(const char* name) const { calls.Count(name); }
};

struct StoreRoute {
  const char* name;
  const char* op;  // the override the path has to reach
  std::function<void(OverridingStore&)> drive;
};

std::ostream& operator<<(std::ostream& os, const StoreRoute& r) { return os << r.name; }

class SettingsOverrides : public Settings, public ::testing::WithParamInterface<StoreRoute> {};

TEST_P(SettingsOverrides, TheStoresOwnPathReachesTheOverride) {
  auto s = fw::New<OverridingStore>(fileOf(QStringLiteral("test.xml")));
  const QByteArray file = read(pathOf("test.xml"));
  s->calls.Forget();
  GetParam().drive(*s);
  EXPECT_EQ(s->calls.Of(GetParam().op), 1) << GetParam().op;
  EXPECT_EQ(read(pathOf("test.xml")), file) << "the store saved past the override";
}

INSTANTIATE_TEST_SUITE_P(
    Store, SettingsOverrides,
    ::testing::Values(
        StoreRoute{"SetValueSavesThroughSave", "Save",
                   [](OverridingStore& s) { s.SetValue(QStringLiteral("Theme"), QStringLiteral("Dark")); }},
        StoreRoute{"AMissingGetValueSavesThroughSave", "Save",
                   [](OverridingStore& s) { s.GetValue(QStringLiteral("Theme"), QStringLiteral("Light")); }},
        StoreRoute{"EraseKeepingTheFileSavesThroughSave", "Save", [](OverridingStore& s) { s.Erase(false); }},
        StoreRoute{"TheLookupAssignmentIsSetValue", "SetValue",
                   [](OverridingStore& s) { s[QStringLiteral("Theme")] = QStringLiteral("Dark"); }},
        StoreRoute{"TheLookupReadIsGetValue", "GetValue",
                   [](OverridingStore& s) { s[QStringLiteral("Theme")](QStringLiteral("Light")); }}),
    kestova::test::RouteName());

TEST_F(Settings, LoadMakesAMissingFileThroughTheOverridingSave) {
  auto s = fw::New<OverridingStore>(fileOf(QStringLiteral("test.xml")));
  ASSERT_TRUE(QFile::remove(pathOf("test.xml")));
  s->Load();
  EXPECT_EQ(s->calls.Of("Save"), 1);
  EXPECT_FALSE(QFileInfo::exists(pathOf("test.xml")));
}

}  // namespace
