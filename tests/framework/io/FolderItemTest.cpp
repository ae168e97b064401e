// Files, folders and streams against a scratch folder.

#include "framework/core/Exceptions.h"
#include "framework/io/BinaryStream.h"
#include "framework/io/FolderItem.h"
#include "framework/io/SpecialFolder.h"
#include "framework/io/TextInputStream.h"
#include "framework/io/TextOutputStream.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fw;

namespace {

// GoogleTest constructs a new fixture for each test, so each has an empty folder of its own, which
// QTemporaryDir removes with the fixture.
class FolderItemTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test works with the path of a
  // folder that was never made.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // Makes a new item at each call, so nothing an earlier item may remember about the folder
  // affects a later check.
  Ref<FolderItem> root() const { return New<FolderItem>(dir_.path()); }

  // Writes through QFile instead of the framework's streams, so the content is set up
  // independently of the code under test. An existing file of that name is replaced.
  Ref<FolderItem> writeFile(const QString& name, const QByteArray& bytes) const {
    QFile f(dir_.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    return root()->Child(name);
  }

  // An unreadable file gives a marker text, since an empty result could not be told from an empty
  // file.
  static QByteArray bytesOf(const Ref<FolderItem>& file) {
    QFile f(file->NativePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

  QTemporaryDir dir_;
};

// ---- Names and paths --------------------------------------------------------

struct ExtensionCase {
  const char* name;
  const char* extension;
};

class FolderItemExtension : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(FolderItemExtension, IsThePartAfterTheLastDot) {
  // No file is created under this path; the extension has to come from the name alone.
  const auto item = New<FolderItem>(QStringLiteral("/tmp/") + QString::fromUtf8(GetParam().name));
  EXPECT_EQ(item->Extension(), QString::fromUtf8(GetParam().extension));
}

// A leading dot belongs to the name, so .hidden has no extension; a trailing dot has nothing after
// it. Only the last part counts, gz and not tar.gz, and its case is kept.
INSTANTIATE_TEST_SUITE_P(Names, FolderItemExtension,
                         ::testing::Values(ExtensionCase{"a.txt", "txt"}, ExtensionCase{"archive.tar.gz", "gz"},
                                           ExtensionCase{"noext", ""}, ExtensionCase{".hidden", ""},
                                           ExtensionCase{"B.Part.PNG", "PNG"}, ExtensionCase{"trailing.", ""}));

TEST_F(FolderItemTest, NativePathIsCleanAndAbsolute) {
  // x/.. cancels out and the double slash becomes one, leaving /y/z.txt. Neither x nor y exists,
  // so the path has to be cleaned without finding them on disk.
  const auto item = New<FolderItem>(dir_.path() + QStringLiteral("/x/../y//z.txt"));
  EXPECT_EQ(item->NativePath(), dir_.path() + QStringLiteral("/y/z.txt"));
  EXPECT_EQ(item->Name(), QStringLiteral("z.txt"));
  EXPECT_EQ(item->Parent()->NativePath(), dir_.path() + QStringLiteral("/y"));
}

TEST_F(FolderItemTest, URLPathEncodesAndReadsBack) {
  // The name holds what a URL must escape: the space becomes %20, the # becomes %23, as it would
  // otherwise start a fragment, and ü becomes its two UTF-8 bytes, %C3%BC.
  const auto file = writeFile(QStringLiteral("a b#ü.html"), "x");
  const QString url = file->URLPath();
  EXPECT_TRUE(url.startsWith(QStringLiteral("file:///")));
  EXPECT_TRUE(url.endsWith(QStringLiteral("a%20b%23%C3%BC.html"))) << url.toStdString();
  const auto back = FolderItem::FromPath(url, FolderItem::PathModes::URL);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->NativePath(), file->NativePath());
  EXPECT_TRUE(root()->URLPath().endsWith(QLatin1Char('/'))) << "a folder's URL ends with a slash";
}

TEST(FolderItemPaths, TextsThatNameNoLocalItem) {
  EXPECT_FALSE(FolderItem::FromPath(QString()));
  EXPECT_FALSE(FolderItem::FromPath(QStringLiteral("   ")));
  EXPECT_FALSE(FolderItem::FromPath(QStringLiteral("https://example.com/a.txt"), FolderItem::PathModes::URL));
  // The constructor raises where FromPath returns nil, so text that may name nothing goes through
  // FromPath and a check of its result.
  EXPECT_THROW(New<FolderItem>(QString()), InvalidArgumentException);
  // The root has no parent; code that climbs through Parent has to expect nil there.
  EXPECT_FALSE(New<FolderItem>(QStringLiteral("/"))->Parent());
}

class FolderItemChildName : public ::testing::TestWithParam<const char*> {};

TEST_P(FolderItemChildName, ThatWouldLeaveTheFolderIsRefused) {
  const auto folder = New<FolderItem>(QStringLiteral("/tmp/some"));
  EXPECT_THROW(folder->Child(QString::fromUtf8(GetParam())), InvalidArgumentException);
}

// The empty name and the single dot would mean the folder itself, the two with double dots lead
// above it, and /abs is a path of its own. a/b would stay inside, but Child takes one name at a
// time; deeper items are reached by chained calls.
INSTANTIATE_TEST_SUITE_P(Names, FolderItemChildName, ::testing::Values("", ".", "..", "../etc", "a/b", "/abs"));

// ---- Listing ------------------------------------------------------------------

TEST_F(FolderItemTest, ChildrenAreSortedAndIncludeHiddenEntries) {
  writeFile(QStringLiteral("b.txt"), "b");
  writeFile(QStringLiteral(".hidden"), "h");
  root()->Child(QStringLiteral("a"))->CreateFolder();
  const auto folder = root();
  // A wrong count ends the test here, before the calls of ChildAt that depend on it.
  ASSERT_EQ(folder->Count(), 3);
  EXPECT_EQ(folder->ChildAt(0)->Name(), QStringLiteral(".hidden"));
  // a is a folder and still comes after the file .hidden: entries are ordered by name, with
  // folders not put first.
  EXPECT_EQ(folder->ChildAt(1)->Name(), QStringLiteral("a"));
  EXPECT_TRUE(folder->ChildAt(1)->IsFolder());
  EXPECT_EQ(folder->ChildAt(2)->Name(), QStringLiteral("b.txt"));
  EXPECT_EQ(folder->Children().size(), 3u);
  EXPECT_THROW(folder->ChildAt(3), OutOfBoundsException);
  EXPECT_THROW(folder->ChildAt(-1), OutOfBoundsException);
  EXPECT_EQ(folder->Child(QStringLiteral("b.txt"))->Count(), 0) << "a file has no entries";
  EXPECT_EQ(folder->Child(QStringLiteral("b.txt"))->Length(), 1);
}

TEST_F(FolderItemTest, ModificationDateTimeIsTheFilesOwn) {
  const auto file = writeFile(QStringLiteral("m.txt"), "m");
  // A QDateTime made without a zone is local time, so reading back hour 5 shows that the item
  // reports local time as well.
  const QDateTime stamp(QDate(2021, 3, 4), QTime(5, 6, 7));
  QFile f(file->NativePath());
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  // QFile can set the time only while the file is open, hence the second opening after writeFile
  // has closed it.
  ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
  f.close();
  const Ref<DateTime> modified = file->ModificationDateTime();
  ASSERT_TRUE(modified);
  EXPECT_EQ(modified->Year(), 2021);
  EXPECT_EQ(modified->Hour(), 5);
  EXPECT_EQ(modified->Second(), 7);
  EXPECT_FALSE(root()->Child(QStringLiteral("none"))->ModificationDateTime());
}

// ---- Changes ------------------------------------------------------------------

TEST_F(FolderItemTest, CreateFolderMakesParentsAndRefusesAFileInTheWay) {
  const auto deep = root()->Child(QStringLiteral("x"))->Child(QStringLiteral("y"));
  // Neither x nor y exists yet, so this one call has to create both.
  deep->CreateFolder();
  EXPECT_TRUE(deep->IsFolder());
  deep->CreateFolder();  // already there: nothing
  const auto file = writeFile(QStringLiteral("f"), "1");
  EXPECT_THROW(file->CreateFolder(), IOException);
}

TEST_F(FolderItemTest, RemoveKeepsAFolderThatIsNotEmpty) {
  const auto folder = root()->Child(QStringLiteral("full"));
  folder->CreateFolder();
  const auto inner = folder->Child(QStringLiteral("keep.txt"));
  TextOutputStream::Save(inner, QStringLiteral("data"));
  // Remove doesn't delete a folder's content along with it. The caller empties the folder first,
  // from the inside out, as the next steps do.
  EXPECT_THROW(folder->Remove(), IOException);
  EXPECT_TRUE(inner->Exists());
  inner->Remove();
  folder->Remove();
  EXPECT_FALSE(folder->Exists());
  // The exception is caught by hand because its message is checked too: it has to name the path
  // that failed.
  try {
    folder->Remove();
    FAIL() << "removing a missing item must raise";
  } catch (const IOException& e) {
    EXPECT_TRUE(e.Message().contains(folder->NativePath())) << e.Message().toStdString();
  }
}

TEST_F(FolderItemTest, CopyToNeverOverwrites) {
  const auto source = writeFile(QStringLiteral("s.txt"), "source");
  const auto target = root()->Child(QStringLiteral("sub"));
  target->CreateFolder();
  // The target is an existing folder, so the copy becomes sub/s.txt; the second call finds that
  // file in the way and raises.
  source->CopyTo(target);  // into the folder, same name
  EXPECT_EQ(bytesOf(target->Child(QStringLiteral("s.txt"))), QByteArray("source"));
  EXPECT_THROW(source->CopyTo(target), IOException);

  const auto existing = writeFile(QStringLiteral("other.txt"), "other");
  // Here the target is a file, so it is the destination itself. The check after it shows that the
  // refused copy left its content alone.
  EXPECT_THROW(source->CopyTo(existing), IOException);
  EXPECT_EQ(bytesOf(existing), QByteArray("other"));
}

TEST_F(FolderItemTest, CopyToCopiesAFolderButNotIntoItself) {
  const auto folder = root()->Child(QStringLiteral("tree"));
  folder->Child(QStringLiteral("inner"))->CreateFolder();
  TextOutputStream::Save(folder->Child(QStringLiteral("inner"))->Child(QStringLiteral("f.txt")), QStringLiteral("f"));
  // copy doesn't exist yet, so it becomes the copy of tree itself, with inner directly below it
  // and no tree level between.
  folder->CopyTo(root()->Child(QStringLiteral("copy")));
  EXPECT_EQ(bytesOf(root()->Child(QStringLiteral("copy"))->Child(QStringLiteral("inner"))->Child(QStringLiteral("f.txt"))),
            QByteArray("f"));
  // inner is part of tree, so a copy into it would become part of its own source and could go on
  // without end.
  EXPECT_THROW(folder->CopyTo(folder->Child(QStringLiteral("inner"))), IOException);
}

TEST_F(FolderItemTest, MoveToRenamesAndFollowsTheItem) {
  auto file = writeFile(QStringLiteral("old.txt"), "moved");
  // Taken before the move, because MoveTo changes the path that file itself reports.
  const QString oldPath = file->NativePath();
  file->MoveTo(root()->Child(QStringLiteral("new.txt")));
  EXPECT_FALSE(QFile::exists(oldPath));
  EXPECT_EQ(file->Name(), QStringLiteral("new.txt"));
  EXPECT_EQ(bytesOf(file), QByteArray("moved"));
}

TEST(FolderItemTemporary, EachFileIsNewAndEmpty) {
  // The suffix is passed with its dot, while Extension gives it back without one.
  const auto a = FolderItem::TemporaryFile(QStringLiteral(".html"));
  const auto b = FolderItem::TemporaryFile(QStringLiteral(".html"));
  EXPECT_NE(a->NativePath(), b->NativePath());
  EXPECT_TRUE(a->Exists());
  EXPECT_EQ(a->Length(), 0);
  EXPECT_EQ(a->Extension(), QStringLiteral("html"));
  // This test has no scratch folder that would be cleared afterwards, so it removes its files
  // itself.
  a->Remove();
  b->Remove();
}

// ---- Special folders ------------------------------------------------------------

TEST_F(FolderItemTest, SpecialFolderOverrideAndRestore) {
  const Ref<FolderItem> system = SpecialFolder::ApplicationData();
  // The override holds for the whole process, not for an item or a test. It has to be lifted
  // again, by overriding with QString(), or later tests would see the scratch folder.
  SpecialFolder::Override(SpecialFolder::Kinds::ApplicationData, dir_.path());
  EXPECT_EQ(SpecialFolder::ApplicationData()->NativePath(), dir_.path());
  SpecialFolder::Override(SpecialFolder::Kinds::ApplicationData, QString());
  // Checked only after the override is lifted: a failed ASSERT leaves the test at once and would
  // otherwise leave the override in place.
  ASSERT_TRUE(system);
  EXPECT_EQ(SpecialFolder::ApplicationData()->NativePath(), system->NativePath());
  EXPECT_TRUE(SpecialFolder::Temporary()->IsFolder());
  EXPECT_EQ(SpecialFolder::Resources()->Name(), QStringLiteral("resources"));
  EXPECT_TRUE(SpecialFolder::ExecutableFile()->Exists());
}

TEST_F(FolderItemTest, ExecutableFileOverrideMovesTheProgramFolder) {
  const QString system = SpecialFolder::ExecutableFile()->NativePath();
  // No file named program is created; the override supplies a path, and the program's folder
  // follows from it through Parent.
  SpecialFolder::Override(SpecialFolder::Kinds::ExecutableFile, dir_.path() + QStringLiteral("/program"));
  EXPECT_EQ(SpecialFolder::ExecutableFile()->Parent()->NativePath(), dir_.path());
  EXPECT_EQ(SpecialFolder::ExecutableFile()->Name(), QStringLiteral("program"));
  SpecialFolder::Override(SpecialFolder::Kinds::ExecutableFile, QString());
  EXPECT_EQ(SpecialFolder::ExecutableFile()->NativePath(), system);
}

// ---- Text streams ---------------------------------------------------------------

TEST_F(FolderItemTest, TextRoundTripKeepsEveryCharacter) {
  const auto file = root()->Child(QStringLiteral("t.txt"));
  // The snowman has no place in Latin-1, so the text survives only if it is written and read in a
  // Unicode encoding.
  const QString first = QStringLiteral("Grüße, ☃ and \"quotes\"");
  {
    auto out = TextOutputStream::Create(file);
    out->WriteLine(first);
    out->Write(QStringLiteral("no ending"));
    out->Close();
  }
  auto in = TextInputStream::Open(file);
  EXPECT_EQ(in->ReadLine(), first);
  EXPECT_FALSE(in->EndOfFile());
  // A last line without an ending still counts as a line, and EndOfFile turns true only once it
  // has been read.
  EXPECT_EQ(in->ReadLine(), QStringLiteral("no ending"));
  EXPECT_TRUE(in->EndOfFile());
  // Reading past the end gives an empty text and doesn't raise. An empty line looks the same, so
  // loops have to ask EndOfFile.
  EXPECT_EQ(in->ReadLine(), QString());
}

TEST_F(FolderItemTest, ReadLineEndsAtEveryKindOfLineEnding) {
  // The pair after one counts as a single ending and the lone carriage return after two as
  // another. The two line feeds after three leave an empty line between them, and five ends with
  // the file.
  const auto file = writeFile(QStringLiteral("e.txt"), "\xEF\xBB\xBF" "one\r\ntwo\rthree\n\nfive");
  auto in = TextInputStream::Open(file);
  QStringList lines;
  while (!in->EndOfFile()) lines << in->ReadLine();
  EXPECT_EQ(lines, (QStringList{"one", "two", "three", "", "five"})) << "the byte-order mark is skipped";
}

TEST_F(FolderItemTest, ReadAllReturnsTheRest) {
  auto in = TextInputStream::Open(writeFile(QStringLiteral("r.txt"), "head\nrest\nof it"));
  // Moves past the first line and its ending, so ReadAll starts at rest. A second ReadAll finds
  // nothing and gives an empty text; only a closed stream raises.
  in->ReadLine();
  EXPECT_EQ(in->ReadAll(), QStringLiteral("rest\nof it"));
  EXPECT_EQ(in->ReadAll(), QString());
  in->Close();
  EXPECT_THROW(in->ReadAll(), IOException);
}

TEST_F(FolderItemTest, Latin1TextReads) {
  auto in = TextInputStream::Open(writeFile(QStringLiteral("l.txt"), "caf\xE9"));
  // Set before the first read. The byte E9 at the end of the text is not valid UTF-8, so é comes
  // out only if the new encoding is in effect.
  in->Encoding(QStringConverter::Latin1);
  EXPECT_EQ(in->ReadAll(), QStringLiteral("café"));
  EXPECT_THROW(in->Encoding(QStringConverter::Utf16), UnsupportedFormatException);
}

TEST_F(FolderItemTest, OpeningWhatCannotBeReadRaisesWithThePath) {
  const auto missing = root()->Child(QStringLiteral("missing.txt"));
  try {
    TextInputStream::Open(missing);
    FAIL() << "expected IOException";
  } catch (const IOException& e) {
    EXPECT_TRUE(e.Message().contains(missing->NativePath())) << e.Message().toStdString();
  }
  // A folder exists but can't be read as text, which is an IOException like a missing file; a nil
  // item is a NilObjectException instead.
  EXPECT_THROW(TextInputStream::Open(root()), IOException);
  EXPECT_THROW(TextInputStream::Open(Ref<FolderItem>()), NilObjectException);
  // The folder no doesn't exist, and Create doesn't make it, unlike CreateFolder, which makes
  // missing parents.
  EXPECT_THROW(TextOutputStream::Create(root()->Child(QStringLiteral("no"))->Child(QStringLiteral("x.txt"))),
               IOException);
}

TEST_F(FolderItemTest, CreateReplacesAndOpenAppends) {
  const auto file = writeFile(QStringLiteral("a.txt"), "old content");
  TextOutputStream::Create(file)->Write(QStringLiteral("new"));  // closed on release
  EXPECT_EQ(bytesOf(file), QByteArray("new"));
  auto out = TextOutputStream::Open(file);
  // Only WriteLine uses the delimiter: + is followed by a carriage return and line feed, directly
  // after the new that was already there.
  out->Delimiter(QStringLiteral("\r\n"));
  out->WriteLine(QStringLiteral("+"));
  out->Close();
  out->Close();  // twice is harmless
  EXPECT_EQ(bytesOf(file), QByteArray("new+\r\n"));
  EXPECT_THROW(out->Write(QStringLiteral("late")), IOException);
}

TEST_F(FolderItemTest, AtomicStreamReplacesOnlyAtClose) {
  const auto file = writeFile(QStringLiteral("settings.xml"), "old settings");
  {
    auto out = TextOutputStream::CreateAtomic(file);
    out->Write(QStringLiteral("half-writ"));
    EXPECT_EQ(bytesOf(file), QByteArray("old settings")) << "nothing changes before Close";
  }  // dropped without Close, as when an exception leaves the writer
  EXPECT_EQ(bytesOf(file), QByteArray("old settings"));
  EXPECT_EQ(root()->Count(), 1) << "no temporary file is left behind";

  // Save needs no Close from the caller; the new text is in place when it returns.
  TextOutputStream::Save(file, QStringLiteral("new settings"));
  EXPECT_EQ(bytesOf(file), QByteArray("new settings"));
}

// ---- Binary streams -------------------------------------------------------------

TEST_F(FolderItemTest, BinaryRoundTripWithPositions) {
  const auto file = root()->Child(QStringLiteral("b.bin"));
  // The length is given because the data starts with a zero byte, at which a plain C string would
  // end.
  const QByteArray data("\x00\x01\xFF\x00zz", 6);
  auto out = BinaryStream::Create(file);
  out->Write(data);
  EXPECT_EQ(out->Length(), 6);
  out->Close();

  auto in = BinaryStream::Open(file);
  EXPECT_EQ(in->Read(2), data.left(2));
  EXPECT_EQ(in->BytePosition(), 2);
  // After the first two of six bytes four are left, so a request for 100 returns those four and
  // doesn't raise.
  EXPECT_EQ(in->Read(100), data.mid(2)) << "fewer bytes at the end";
  EXPECT_TRUE(in->EndOfFile());
  // Positions count from 0, so 1 is the second byte, 01. Reading on from there shows that reaching
  // the end doesn't stop a stream from moving back.
  in->BytePosition(1);
  EXPECT_EQ(in->Read(1), QByteArray("\x01", 1));
  EXPECT_THROW(in->Write("x"), IOException) << "opened read-only";
  EXPECT_THROW(in->BytePosition(-1), OutOfBoundsException);
  EXPECT_THROW(BinaryStream::Open(root()->Child(QStringLiteral("none.bin"))), IOException);
}

}  // namespace

TEST_F(FolderItemTest, ALaunchHandlerTakesTheItemInsteadOfTheDesktop) {
  const Ref<FolderItem> file = root()->Child("package.deb");
  QStringList opened;
  // The handler is shared by all items and stays until it is replaced; the call returns the one
  // before it, which the test keeps to put back.
  auto previous = FolderItem::SetLaunchHandler([&](const FolderItem& item) { opened << item.NativePath(); });
  // The file hasn't been created yet. The refusal has to come before the handler is called, or the
  // list compared at the end would hold two entries.
  EXPECT_THROW(file->Launch(), IOException);  // a missing item is still refused
  QFile f(file->NativePath());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  file->Launch();
  // The handler holds a reference to the local list opened, so it must not stay installed after
  // the test returns.
  FolderItem::SetLaunchHandler(std::move(previous));
  EXPECT_EQ(opened, QStringList{file->NativePath()});
}
