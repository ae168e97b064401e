// The simple editor's media, link, Delta and rule insertion, toolbar,
// pickers, mention lists, appearance and page export, checked on the exact
// scripts the control sends (a recorder stands in for the page).

#include "tests/webcontrols/simpleeditor/SimpleEditorTestSupport.h"

#include "foundation/htmlexporter/KestovaHTMLExporter.h"
#include "framework/core/Exceptions.h"
#include "framework/io/FolderItem.h"
#include "framework/values/Encodings.h"
#include "tests/support/SpecialFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace simpleeditortest;
using Items = KestovaSimpleEditor::ToolbarItems;

// Asks the page for its selection and, when it reports none, focuses the editor, puts the stored
// selection back and asks again. The markers take start and length in that order, because
// QString::arg fills the lowest-numbered marker first: kPrelude.arg(2).arg(0) restores a bare
// caret at 2, kPrelude.arg(7).arg(2) the two characters from 7.
const QString kPrelude = QStringLiteral(
    "var range = quill.getSelection();if (!range) {  quill.focus();  quill.setSelection(%1, %2, 'api');  range = "
    "quill.getSelection();}");
// Follows a picture embed. Quill counts an embed as one position, so index + 1 with length 0 is
// the caret just behind the picture. Passing true to getSelection focuses the editor first, so the
// range can be read without the null test that kPrelude makes.
const QString kCaretBehind =
    QStringLiteral("var range = quill.getSelection(true);quill.setSelection(range.index + 1, 0);");

// Base of most tests here. Members are built in the order written, so the fake clock is in place
// before the editor exists and is taken down after the editor is gone; swapping the two would let
// the editor start on another clock.
class SimpleEditorInsert : public ::testing::Test {
 protected:
  // Brings the editor to the state in which its scripts reach the recorder. Tests about the time
  // before that build a Recorded of their own and leave this call out. Many tests compare their
  // first sent() exactly, so no script of the start-up may be left in the list afterwards.
  void SetUp() override { r.Ready(); }
  kestova::test::FakeClockScope clock{kClockStart};
  Recorded r;
  TestEditor& e() { return *r.editor; }
  // Hands out the scripts recorded since the last call, in order, and empties the recorder, so
  // each expectation sees only what the calls just before it caused. Scripts marked sync are left
  // out of the result but cleared with the rest. Tests also call it for the clearing alone and
  // drop the result.
  QStringList sent() {
    QStringList texts;
    for (const auto& s : r.recorder.Scripts())
      if (!s.sync) texts << s.text;
    r.recorder.Clear();
    return texts;
  }
};

// Picture and other files in a temporary folder.
class MediaFiles : public SimpleEditorInsert {
 protected:
  void SetUp() override {
    // GoogleTest calls only the most derived SetUp, so the base one has to be called by hand;
    // without it the editor would not be ready and nothing would reach the recorder.
    SimpleEditorInsert::SetUp();
    QImage picture(640, 480, QImage::Format_RGB32);
    // A QImage made from a size has undefined pixels until it is filled.
    picture.fill(Qt::darkCyan);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // picture files.
    ASSERT_TRUE(picture.save(path("a.png"), "PNG"));
    ASSERT_TRUE(picture.save(path("PHOTO.JPG"), "JPEG"));
    // Qt writes TIFF only where its plug-in for that format is present. Failing that, the four
    // bytes of a little-endian TIFF header are written by hand, with the length given because the
    // last byte is zero and would otherwise end the string. That is enough, as the tests only
    // expect this type to be turned away.
    ASSERT_TRUE(picture.save(path("a.tif"), "TIFF") || write("a.tif", QByteArray("II*\0", 4)));
    // A 1 x 1 GIF: Qt reads GIF but does not write it.
    write("a.gif", QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7"));
    // This text file and the page below exist and can be read, so when InsertFile sends nothing
    // for them the reason is their type.
    write("notes.txt", "plain");
    write("page.html", "<p>x</p>");
  }
  // Only joins names and does not look at the disk, so it serves equally for files that are not
  // there (missing.png) and for items a test creates later.
  QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
  // The same file as a "file" address, the form in which ImageURLConvert and the address overload
  // of InsertImage receive local pictures.
  QString url(const QString& name) const { return QUrl::fromLocalFile(path(name)).toString(); }
  fw::Ref<fw::FolderItem> item(const QString& name) const { return fw::FolderItem::FromPath(path(name)); }
  // Replaces a file of the same name. The result tells only whether the file could be opened,
  // which is what the TIFF fallback above needs. The QFile closes itself on return, so the bytes
  // are on disk before the editor reads them.
  bool write(const QString& name, const QByteArray& bytes) {
    QFile f(path(name));
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(bytes);
    return true;
  }
  // Gives an empty array when the file cannot be opened; an expected data address built from it
  // would then end right after "base64," and the comparison would fail instead of the test
  // crashing.
  QByteArray bytes(const QString& name) const {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Removes the folder and its content when the fixture goes. As a member of the derived class it
  // is destroyed before the base's editor, so the files must not be needed while the editor shuts
  // down.
  QTemporaryDir dir;
};

// ---- Media ----------------------------------------------------------------------

struct ImageCase {
  // Becomes the last part of the test's name, so it must be unique within the suite and hold no
  // spaces or punctuation.
  const char* name;
  // Passed as the last argument, and separate from the text: without it a text that is not blank
  // is still sent, and with it even an empty text is sent.
  bool hasAlt;
  const char* alt;
  // Only sizes above zero produce a line; the cases use both -1 and 0 for "not given".
  int64_t width, height;
  // Members come in the order hasAlt, alt, width, height. The first three bring their own trailing
  // comma, which JavaScript allows before the closing brace, so a case that ends with the alt text
  // keeps it.
  const char* object;  // between "{" and "}"
};

// WithParamInterface adds just the parameter. TestWithParam would bring in ::testing::Test a
// second time, since the fixture already derives from it.
class ImageByAddress : public SimpleEditorInsert, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(ImageByAddress, SendsOnlyTheLinesItsArgumentsAskFor) {
  // The call below passes 0 as its start, which means "use the stored start", so the embed lands
  // at 3. A start other than 0 is taken as it is, as the file picture test shows with 2.
  e().selStart_ = 3;
  const ImageCase& c = GetParam();
  e().InsertImage(QStringLiteral("http://example.com/logo.png"), QLatin1String(c.alt), 0, c.width, c.height, c.hasAlt);
  // The embed and the caret move travel as one script. The address was given with http and is sent
  // with https, because the protocol is enforced until EnforceHTTPS(false) is called.
  EXPECT_EQ(sent(), QStringList{QStringLiteral("quill.insertEmbed(3, 'imagealt', {url: "
                                               "'https://example.com/logo.png', ") +
                                QLatin1String(c.object) + QStringLiteral("}, 'user');") + kCaretBehind});
}

// Two spaces count as no text at all, so that case sends an object with the address alone. In
// SizeAndQuote the apostrophe reaches the page as \' and both sizes as quoted strings, not as
// numbers.
INSTANTIATE_TEST_SUITE_P(Cases, ImageByAddress,
                         ::testing::Values(ImageCase{"AltShown", true, "Logo", -1, -1, "hasAlt: true,alt: 'Logo',"},
                                           ImageCase{"BlankAltWithoutHasAlt", false, "  ", -1, -1, ""},
                                           ImageCase{"AltWithoutHasAlt", false, "Logo", -1, -1, "alt: 'Logo',"},
                                           ImageCase{"EmptyAltWithHasAlt", true, "", 0, 0, "hasAlt: true,alt: '',"},
                                           ImageCase{"SizeAndQuote", false, "it's", 20, 10,
                                                     "alt: 'it\\'s',width: '20',height: '10'"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MediaFiles, AFilePictureIsEmbeddedWithItsOwnBytesAndEmptySizesStayEmpty) {
  e().AllowLocalImageDrops = true;
  e().InsertImage(item(QStringLiteral("a.png")), QString(), 2, -1, 250, false);
  // Built from the file as it lies on disk, so a picture that was decoded and encoded again on its
  // way would not match, even if it looked the same.
  const QString data = QStringLiteral("data:image/png;base64,") + fw::EncodeBase64(bytes(QStringLiteral("a.png")));
  // Unlike the address form, this one always writes both sizes: -1 becomes an empty string and 250
  // becomes '250'. The embed also carries no 'user' source here. The start of 2 is used as given.
  EXPECT_EQ(sent(), QStringList{QStringLiteral("quill.insertEmbed(2, 'imagealt', {url: '") + data +
                                QStringLiteral("', width: '',height: '250'});") + kCaretBehind});
  EXPECT_EQ(e().ImageURLConvert(url(QStringLiteral("a.png"))), data);
  // Decoded back, it is the same picture.
  const fw::Ref<fw::Picture> back = TestEditor::DataToPicture(data);
  // Must stop the test on Nil, because the next lines read through the reference.
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Width(), 640);
  EXPECT_EQ(back->Height(), 480);
}

TEST_F(MediaFiles, LocalPicturesNeedThePermissionAndATypeWithADataAddress) {
  // A "file" address goes to the file form, which needs the permission.
  e().InsertImage(url(QStringLiteral("a.png")), QStringLiteral("x"), 0, -1, -1, true);
  // The permission is off at the start, so a local address given to the address overload ends
  // without a script and without an error.
  EXPECT_EQ(sent(), QStringList{});
  // From here on the permission is granted, so whatever is still turned away below is turned away
  // for its type or content.
  e().AllowLocalImageDrops = true;
  // A GIF keeps its bytes (its frames); a TIFF has no data address.
  EXPECT_EQ(e().ImageURLConvert(url(QStringLiteral("a.gif"))),
            QStringLiteral("data:image/gif;base64,") + fw::EncodeBase64(bytes(QStringLiteral("a.gif"))));
  // An empty result means the type has no data address, and InsertImage then sends nothing. This
  // differs from the fake.png case below, where the type is fine but the content is not and the
  // address comes back unchanged.
  EXPECT_EQ(e().ImageURLConvert(url(QStringLiteral("a.tif"))), QString());
  e().InsertImage(item(QStringLiteral("a.tif")), QString(), 0, -1, -1, false);
  EXPECT_EQ(sent(), QStringList{});
  // A picture extension on a file that holds no picture: the address itself.
  write(QStringLiteral("fake.png"), "not a picture");
  EXPECT_EQ(e().ImageURLConvert(url(QStringLiteral("fake.png"))), url(QStringLiteral("fake.png")));
  // A Nil item raises an exception here, whereas InsertFile quietly ignores one.
  EXPECT_THROW(e().InsertImage(fw::Ref<fw::FolderItem>(), QString(), 0, 0, 0, false), fw::NilObjectException);
}

// A pipe, a link to /dev/zero or a folder under a picture's name: no
// picture, at once; the address stays as it was given and nothing is sent.
class MediaSpecialItem : public MediaFiles, public ::testing::WithParamInterface<kestova::test::SpecialItem::Kind> {};

TEST_P(MediaSpecialItem, IsNoPictureAndRefusedAtOnce) {
  // Granted so that the refusal can only come from the kind of item, not from the missing
  // permission.
  e().AllowLocalImageDrops = true;
  const kestova::test::SpecialItem special(GetParam(), path(QStringLiteral("special.png")));
  // Without the special item the address would name nothing and the calls below would test
  // something else, so the test stops here.
  ASSERT_TRUE(special.Made());
  QElapsedTimer timer;
  timer.start();
  EXPECT_EQ(e().ImageURLConvert(url(QStringLiteral("special.png"))), url(QStringLiteral("special.png")));
  e().InsertImage(item(QStringLiteral("special.png")), QString(), 0, -1, -1, false);
  // One limit of two seconds covers both calls. Opening a pipe that nobody writes to blocks, and
  // reading /dev/zero never reaches an end, so code that opened the item like an ordinary file
  // would not get through in time.
  EXPECT_LT(timer.elapsed(), 2000);
  // The time limit alone would let a short wait on the pipe pass; this check does not.
  EXPECT_FALSE(special.Released()) << "the editor waited on the pipe";
  for (const QString& line : sent()) EXPECT_FALSE(line.contains(QStringLiteral("data:"))) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, MediaSpecialItem,
                         ::testing::Values(kestova::test::SpecialItem::Kind::Pipe,
                                           kestova::test::SpecialItem::Kind::ZeroDevice,
                                           kestova::test::SpecialItem::Kind::Folder),
                         [](const auto& info) { return std::string(kestova::test::SpecialItem::Name(info.param)); });

// A picture file that is missing or cannot be read is an error, as before.
TEST_F(MediaFiles, AMissingPictureFileIsAnError) {
  // Compare fake.png, which exists but holds no picture and gives its address back: only a file
  // that cannot be read raises. The permission is not granted here, so the error does not depend
  // on it.
  EXPECT_THROW(e().ImageURLConvert(url(QStringLiteral("missing.png"))), fw::IOException);
}

// The type is taken from the extension without regard to case, so PHOTO.JPG counts as a JPEG and
// gets the address type image/jpeg. With 0 as the start, the picture goes to the stored start, 4.
TEST_F(MediaFiles, InsertFileTakesPicturesInAnyCaseOnly) {
  e().AllowLocalImageDrops = true;
  e().selStart_ = 4;
  e().InsertFile(item(QStringLiteral("PHOTO.JPG")), 0);
  const QStringList photo = sent();
  // Fatal, because the next lines index the list.
  ASSERT_EQ(photo.size(), 1);
  EXPECT_TRUE(photo[0].startsWith(QLatin1String("quill.insertEmbed(4, 'imagealt', {url: 'data:image/jpeg;base64,") +
                                  fw::EncodeBase64(bytes(QStringLiteral("PHOTO.JPG")))));
  // InsertFile has no size arguments, so both sizes are sent as empty strings.
  EXPECT_TRUE(photo[0].contains(QLatin1String("', width: '',height: ''});")));
  // A missing picture is skipped here without the exception that ImageURLConvert raises for it.
  // Calling sent() in each round ties a stray script to the file that caused it.
  for (const char* name : {"notes.txt", "page.html", "a.tif", "missing.png"}) {
    e().InsertFile(item(QLatin1String(name)), 0);
    EXPECT_EQ(sent(), QStringList{}) << name;
  }
  e().InsertFile(fw::Ref<fw::FolderItem>(), 0);
  EXPECT_EQ(sent(), QStringList{});
}

TEST_F(SimpleEditorInsert, AudioAndVideoReplaceTheSelectionFirst) {
  e().selStart_ = 2;
  e().selLength_ = 3;
  e().InsertAudio(QStringLiteral("http://a/b'c.mp3"));
  // Two scripts: the first deletes the three characters from 2, the second embeds at a caret, so
  // its prelude carries length 0 instead of 3. The address gains https and its apostrophe is
  // escaped. The extra parentheses keep the commas inside the braces from being read as further
  // macro arguments.
  EXPECT_EQ(sent(), (QStringList{QStringLiteral("quill.deleteText(2, 3);quill.insertText(2, '');"),
                                 kPrelude.arg(2).arg(0) +
                                     QStringLiteral("quill.insertEmbed(range.index, 'audio', 'https://a/b\\'c.mp3', "
                                                    "'user');")}));
  e().EnforceHTTPS(false);
  e().InsertVideo(QStringLiteral("http://v"));
  // Only one script this time: the audio call has already used up the stored selection, so there
  // is nothing left to delete. With enforcement off the http address passes unchanged.
  EXPECT_EQ(sent(), QStringList{kPrelude.arg(2).arg(0) +
                                QStringLiteral("quill.insertEmbed(range.index, 'video', 'http://v', 'user');")});
}

struct MediaCase {
  const char* name;
  const char* delta;  // nullptr: Nil
  // The answer expected from hasMedia.
  bool media;
};

// A plain parameter fixture without an editor is enough, since hasMedia is called on the class.
class HasMedia : public ::testing::TestWithParam<MediaCase> {};

TEST_P(HasMedia, CountsOnlyMediaEmbeds) {
  const MediaCase& c = GetParam();
  // A null text becomes a Nil delta, not an empty one, so the last case shows that hasMedia
  // accepts Nil and answers false.
  const fw::Ref<fw::JSONItem> delta = c.delta ? fw::New<fw::JSONItem>(QString::fromUtf8(c.delta)) : nullptr;
  EXPECT_EQ(TestEditor::hasMedia(delta), c.media);
}

// Embed names are compared without regard to case, and a divider is an embed but not media. An
// empty embed object is passed over and the search goes on. An op that is not an object makes the
// answer false even after a picture, so one hit does not settle it. An insert outside an "ops"
// list does not count.
INSTANTIATE_TEST_SUITE_P(
    Cases, HasMedia,
    ::testing::Values(MediaCase{"TextAndPicture", R"({"ops":[{"insert":"a"},{"insert":{"imagealt":{"url":"x"}}}]})",
                                true},
                      MediaCase{"KeyInCapitals", R"({"ops":[{"insert":{"VIDEO":"x"}},{"insert":"b"}]})", true},
                      MediaCase{"OnlyARule", R"({"ops":[{"insert":{"divider":true}}]})", false},
                      MediaCase{"EmptyEmbedSkipped", R"({"ops":[{"insert":{}},{"insert":{"audio":"a"}}]})", true},
                      MediaCase{"NonObjectSpoilsIt", R"({"ops":[{"insert":{"image":"x"}},3]})", false},
                      MediaCase{"NoOps", R"({"insert":{"image":"x"}})", false}, MediaCase{"Nil", nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Links, Deltas, rules, breaks, addresses -----------------------------------------

struct LinkCase {
  // Suffix of the test's name, under the same rules as in ImageCase.
  const char* name;
  // The selection the editor has stored, not the arguments of the call.
  int64_t selStart, selLength;
  // The stored text of that selection; InsertLink compares the given text with it to choose
  // between formatting and replacing.
  const char* selText;
  // The link text passed in; one made up of spaces only counts as no text.
  const char* text;
  // Arguments of the call. A start of 0 falls back on the stored selection.
  int64_t start, length;
  const char* lines;  // after "quill.focus();"
};

class InsertLink : public SimpleEditorInsert, public ::testing::WithParamInterface<LinkCase> {};

// Three ways lead through InsertLink. Blank text formats whatever the page has selected. Text
// equal to the stored one, ignoring case, formats the stored range and so keeps the wording on the
// page. Other text deletes the stored range, inserts the new words with the link and sets the
// caret behind them. Each way is one script that begins by focusing the editor.
TEST_P(InsertLink, FormatsOrReplacesAsTheTextAsks) {
  const LinkCase& c = GetParam();
  e().selStart_ = c.selStart;
  e().selLength_ = c.selLength;
  e().selText_ = QLatin1String(c.selText);
  e().InsertLink(QStringLiteral("https://k.example/"), QLatin1String(c.text), c.start, c.length);
  EXPECT_EQ(sent(), QStringList{QStringLiteral("quill.focus();") + QLatin1String(c.lines)});
}

// The caret is the insertion start plus the length of the text: 6 + 5 = 11 for "world", 4 + 4 = 8
// for "four". In the last case the given start of 2 places the text and the caret (2 + 2 = 4),
// while the deletion still covers the stored 6, 5 and the given length of 9 appears nowhere. A
// bare caret still sends its deletion, with length 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertLink,
    ::testing::Values(LinkCase{"SpacesLinkThePageSelection", 6, 5, "hello", "   ", 0, 0,
                               "quill.format('link', 'https://k.example/', 'user');"},
                      LinkCase{"SameWordOtherCase", 6, 5, "hello", "HeLLo", 0, 0,
                               "quill.formatText(6, 5, 'link', 'https://k.example/', 'user');"},
                      LinkCase{"OtherWordReplaces", 6, 5, "hello", "world", 0, 0,
                               "quill.deleteText(6, 5);quill.insertText(6, 'world', {'link':'https://k.example/'}, "
                               "'user');quill.setSelection(11,0,'api');"},
                      LinkCase{"CaretInserts", 4, 0, "", "four", 0, 0,
                               "quill.deleteText(4, 0);quill.insertText(4, 'four', {'link':'https://k.example/'}, "
                               "'user');quill.setSelection(8,0,'api');"},
                      LinkCase{"GivenStartDeletesTheStoredSelection", 6, 5, "hello", "ab", 2, 9,
                               "quill.deleteText(6, 5);quill.insertText(2, 'ab', {'link':'https://k.example/'}, "
                               "'user');quill.setSelection(4,0,'api');"}),
    [](const auto& info) { return std::string(info.param.name); });

// Quotes, backslash and line break are escaped so that the script's string literals do not end
// early, and a line feed arrives as \r\n. The caret goes to 3, the length of a'b as given, not of
// its escaped form.
TEST_F(SimpleEditorInsert, LinkAddressAndTextStayOneString) {
  e().InsertLink(QStringLiteral("x'\"\\\ny"), QStringLiteral("a'b"), 0, 0);
  EXPECT_EQ(sent(),
            QStringList{QStringLiteral("quill.focus();quill.deleteText(0, 0);quill.insertText(0, 'a\\'b', "
                                       "{'link':'x\\'\\\"\\\\\\r\\ny'}, 'user');quill.setSelection(3,0,'api');")});
}

TEST_F(SimpleEditorInsert, DeltasApplyAtTheStoredStart) {
  e().selStart_ = 7;
  const auto array = fw::New<fw::JSONItem>(QStringLiteral(R"([{"ops":[{"insert":"x"}]}])"));
  e().InsertDeltas(array);
  // The leading "retain" skips the 7 characters before the insertion point, because a Delta always
  // applies from the start of the document. At start 0 it is left out, as a later expectation
  // shows. The argument may be an array of Deltas, as here, or a single Delta object.
  EXPECT_EQ(sent(), QStringList{QStringLiteral(R"(quill.updateContents([{"retain":7},{"insert":"x"}], 'api');)")});
  e().InsertDeltas(fw::New<fw::JSONItem>(QStringLiteral(R"({"insert":"x"})")));
  EXPECT_EQ(sent(), QStringList{}) << "no ops at 7";
  e().InsertDeltas(fw::New<fw::JSONItem>(QStringLiteral("[null]")));
  // A null entry in the array is passed over in silence, unlike the number further down, which
  // raises.
  EXPECT_EQ(sent(), QStringList{});
  // A stored selection is removed first.
  e().selLength_ = 2;
  e().InsertDeltas(fw::New<fw::JSONItem>(QStringLiteral(R"({"ops":[{"insert":"y"}]})")));
  // Deletion and insertion share one script. The deletion uses the range the page reports, with
  // the stored 7 and 2 restored when it reports none, while the "retain" is written from the
  // stored start.
  EXPECT_EQ(sent(), QStringList{kPrelude.arg(7).arg(2) +
                                QStringLiteral(R"(quill.deleteText(range.index, range.length, 'api');)"
                                               R"(quill.updateContents([{"retain":7},{"insert":"y"}], 'api');)")});
  e().selStart_ = 0;
  e().selLength_ = 0;
  e().InsertDeltas(fw::New<fw::JSONItem>(QStringLiteral(R"({"ops":[{"insert":"z"}]})")));
  EXPECT_EQ(sent(), QStringList{QStringLiteral(R"(quill.updateContents([{"insert":"z"}], 'api');)")});
  // Three kinds of bad input raise three different exceptions: a Nil argument, an array without a
  // first entry, and an entry that is not an object. The last expectation of the test confirms
  // that none of them sent anything before raising.
  EXPECT_THROW(e().InsertDeltas(nullptr), fw::NilObjectException);
  EXPECT_THROW(e().InsertDeltas(fw::New<fw::JSONItem>(QStringLiteral("[]"))), fw::OutOfBoundsException);
  EXPECT_THROW(e().InsertDeltas(fw::New<fw::JSONItem>(QStringLiteral("[3]"))), fw::TypeMismatchException);
  EXPECT_EQ(sent(), QStringList{});
}

// For the rule, a line break goes in at the caret, the divider behind it and the caret behind
// that: starting from 1 they land at 1, 2 and 3. Each of the two calls sends one script of its
// own, and both begin by restoring the stored caret.
TEST_F(SimpleEditorInsert, RuleAndBreakStartFromTheSelection) {
  e().selStart_ = 1;
  e().InsertHorizontalRule();
  e().InsertLineBreak();
  EXPECT_EQ(
      sent(),
      (QStringList{
          kPrelude.arg(1).arg(0) + QStringLiteral("if (range) {quill.insertText(range.index, '\\n');quill.insertEmbed("
                                                  "range.index + 1, 'divider', '', 'user');quill.setSelection(range."
                                                  "index + 2, 0, 'user');}"),
          kPrelude.arg(1).arg(0) + QStringLiteral("quill.insertEmbed(range.index, 'break', true, 'api');")}));
}

TEST_F(SimpleEditorInsert, EnforceProtocolOnlyRewritesHttpAndBareAddresses) {
  // Paired by position with the list below, so an entry added to one needs its partner in the
  // other.
  const QStringList in{QStringLiteral("HTTP://x"),
                       QStringLiteral("https://x"),
                       QStringLiteral("data:image/png,1"),
                       QStringLiteral("x"),
                       QString(),
                       QStringLiteral("mailto:a@b")};
  const QStringList on{QStringLiteral("https://x"), QStringLiteral("https://x"), QStringLiteral("data:image/png,1"),
                       QStringLiteral("https://x"), QStringLiteral("https://"),  QStringLiteral("mailto:a@b")};
  for (int i = 0; i < in.size(); ++i) EXPECT_EQ(e().EnforceProtocol(in[i]), on[i]) << in[i].toStdString();
  e().EnforceHTTPS(false);
  // With enforcement off nothing is touched: capitals stay and the empty address stays empty.
  for (const QString& address : in) EXPECT_EQ(e().EnforceProtocol(address), address);
}

// Uses a bare Recorded without making it ready, as IsURL works on the text alone.
TEST(SimpleEditorIsURL, FindsAddressesAnywhereIgnoringCase) {
  Recorded r;
  for (const char* text : {"www.a", "see http://a here", "HTTPS://A.B", "go to www.a.b.", "ftp://f"})
    EXPECT_TRUE(r.editor->IsURL(QLatin1String(text))) << text;
  // Each of these lacks one needed part: something behind the scheme, the dot after www, or the
  // second slash.
  for (const char* text : {"http://", "example", "", "wwwa.b", "http:/a"})
    EXPECT_FALSE(r.editor->IsURL(QLatin1String(text))) << text;
}

// ---- Toolbar ----------------------------------------------------------------------

TEST_F(SimpleEditorInsert, ToolbarMarkUpIsTheFiftyEightPiecesInOrder) {
  // SetFontList returns the list it replaces. The list belongs to the system class and is shared
  // by all editors, so it is put back as soon as the header set-up has read it. The names are
  // given out of order because the picker is expected to sort them.
  const auto fonts = fw::System::SetFontList(QStringList{QStringLiteral("Beta"), QStringLiteral("Alpha")});
  e().onSetupHeader();
  fw::System::SetFontList(fonts);
  // The five entries in capitals mark where the pickers belong and are exchanged in the loop
  // below; the others are the literal mark-up. ToolbarToString joins everything without
  // separators, so a single space of difference shows up.
  const QStringList pieces{
      QStringLiteral(R"~(<div id='toolbar-container'>)~"),
      QStringLiteral(R"~(<span id='ql_font' class='ql-formats'>)~"),
      QStringLiteral("FONTS"),
      QStringLiteral("SIZES"),
      QStringLiteral("HEIGHTS"),
      QStringLiteral(R"~(</span>)~"),
      QStringLiteral(R"~(<span id='ql_deco' class='ql-formats'>)~"),
      QStringLiteral(R"~(<button class='ql-bold' title='Bold'></button>)~"),
      QStringLiteral(R"~(<button class='ql-italic' title='Italic'></button>)~"),
      QStringLiteral(R"~(<button class='ql-underline' title='Underline'></button>)~"),
      QStringLiteral(R"~(<button class='ql-strike' title='Strikethrough'></button>)~"),
      QStringLiteral(R"~(</span>)~"),
      QStringLiteral(R"~(<span id='ql_colors' class='ql-formats'>)~"),
      QStringLiteral("COLOR"),
      QStringLiteral("BACKGROUND"),
      QStringLiteral(R"~(</span>)~"),
      QStringLiteral(R"~(<span id='ql_script' class='ql-formats'>)~"),
      QStringLiteral(R"~(<button class='ql-script ql-toolbar-subscript' value='sub' title='Subscript'></button>)~"),
      QStringLiteral(
          R"~(<button class='ql-script ql-toolbar-superscript' value='super' title='Superscript'></button>)~"),
      QStringLiteral(R"~(</span>)~"),
      QStringLiteral(R"~(<span id='ql_block' class='ql-formats'>)~"),
      QStringLiteral(R"~(<button class='ql-header ql-toolbar-h1' value='1' title='Heading 1'></button>)~"),
      QStringLiteral(R"~(<button class='ql-header ql-toolbar-h2' value='2' title='Heading 2'></button>)~"),
      QStringLiteral(R"~(<button class='ql-blockquote' title='Quote'></button>)~"),
      QStringLiteral(R"~(<button class='ql-code-block' title='Code'></button>)~"),
      QStringLiteral(R"~(</span>)~"),
      QStringLiteral(R"~(<span id='ql_list' class='ql-formats'>)~"),
      QStringLiteral(R"~(<button class='ql-list ql-toolbar-list-o' value='ordered' title='Ordered List'></button>)~"),
      QStringLiteral(R"~(<button class='ql-list ql-toolbar-list-u' value='bullet' title='Unordered List'></button>)~"),
      QStringLiteral(R"~(<button class='ql-list ql-toolbar-list-c' value='check' title='Check List'></button>)~"),
      QStringLiteral(R"~(</span>)~"),
      QStringLiteral(R"~(<span id='ql_indent' class='ql-formats'>)~"),
      QStringLiteral(R"~(<button class='ql-indent ql-toolbar-indent-minus' value='-1' title='Outdent'></button>)~"),
      QStringLiteral(R"~(<button class='ql-indent ql-toolbar-indent-plus' value='+1' title='Indent'></button>)~"),
      QStringLiteral(R"~(</span>)~"),
      QStringLiteral(R"~(<span id='ql_position' class='ql-formats'>)~"),
      QStringLiteral(R"~(<button class='ql-direction' value='rtl' title='Text Direction'></button>)~"),
      QStringLiteral(R"~(<button class='ql-align ql-toolbar-align-l' data-value='left' title='Align Left'></button>)~"),
      QStringLiteral(R"~(<button class='ql-align ql-toolbar-align-c' value='center' title='Align Center'></button>)~"),
      QStringLiteral(R"~(<button class='ql-align ql-toolbar-align-r' value='right' title='Align Right'></button>)~"),
      QStringLiteral(R"~(</span>)~"),
      QStringLiteral(R"~(<span id='ql_insert' class='ql-formats'>)~"),
      QStringLiteral(R"~(<button class='ql-link' title='Insert Link'></button>)~"),
      QStringLiteral(R"~(<button class='ql-image' title='Insert Image'></button>)~"),
      QStringLiteral(R"~(<button class='ql-video' title='Insert Video'></button>)~"),
      QStringLiteral(
          R"~(<button class='ql-hr' title='Insert Horizontal Rule'><svg viewBox="0 0 18 18"><line class="ql-stroke" x1="15" x2="3" y1="9" y2="9"></line></svg></button>)~"),
      QStringLiteral(R"~(</span>)~"),
      QStringLiteral(R"~(<span id='ql-table' class='ql-formats'>)~"),
      QStringLiteral(
          R"~(<button class='ql-tableinsert' title='Insert Table'><svg viewBox="0 0 18 18"> <rect class="ql-stroke" height="12" width="12" x="3" y="3"></rect> <rect class="ql-fill" height="2" width="3" x="5" y="5"></rect> <rect class="ql-fill" height="2" width="4" x="9" y="5"></rect> <g class="ql-fill ql-transparent"> <rect height="2" width="3" x="5" y="8"></rect> <rect height="2" width="4" x="9" y="8"></rect> <rect height="2" width="3" x="5" y="11"></rect> <rect height="2" width="4" x="9" y="11"></rect> </g> </svg></button>)~"),
      QStringLiteral(
          R"~(<button class='ql-tableinsertrow' title='Insert Row'><svg viewBox="0 0 18 18"> <g class="ql-fill ql-stroke ql-thin ql-transparent"> <rect height="3" rx="0.5" ry="0.5" width="7" x="4.5" y="2.5"></rect> <rect height="3" rx="0.5" ry="0.5" width="7" x="4.5" y="12.5"></rect> </g> <rect class="ql-fill ql-stroke ql-thin" height="3" rx="0.5" ry="0.5" width="7" x="8.5" y="7.5"></rect> <polygon class="ql-fill ql-stroke ql-thin" points="4.5 11 2.5 9 4.5 7 4.5 11"></polygon> <line class="ql-stroke" x1="6" x2="4" y1="9" y2="9"></line> </svg></button>)~"),
      QStringLiteral(
          R"~(<button class='ql-tableinsertcolumn' title='Insert Column'><svg viewBox="0 0 18 18"> <g class="ql-fill ql-transparent"> <rect height="10" rx="1" ry="1" width="4" x="12" y="2"></rect> <rect height="10" rx="1" ry="1" width="4" x="2" y="2"></rect> </g> <path class="ql-fill" d="M11.354,4.146l-2-2a0.5,0.5,0,0,0-.707,0l-2,2A0.5,0.5,0,0,0,7,5H8V6a1,1,0,0,0,2,0V5h1A0.5,0.5,0,0,0,11.354,4.146Z"></path> <rect class="ql-fill" height="8" rx="1" ry="1" width="4" x="7" y="8"></rect> </svg></button>)~"),
      QStringLiteral(R"~(</span>)~"),
      QStringLiteral(R"~(<span id='ql_custom' class='ql-formats' style='display:none;'>)~"),
      QStringLiteral(R"~(</span>)~"),
      QStringLiteral(R"~(<span id='ql_clean' class='ql-formats'>)~"),
      QStringLiteral(R"~(<button class='ql-clean' title='Remove Formatting'></button>)~"),
      QStringLiteral(R"~(</span>)~"),
      QStringLiteral(R"~(</div>)~"),
  };
  // Catches an entry lost or added by accident while the table is edited, before the long string
  // comparison makes it hard to see.
  ASSERT_EQ(pieces.size(), 58);
  QString expected;
  // Only the font picker is written out. The others come from the control's own methods, so this
  // test pins their place in the toolbar, while their content is checked by the picker tests
  // further down.
  for (const QString& piece : pieces) {
    if (piece == QLatin1String("FONTS"))
      expected += QStringLiteral(
          "<select class='ql-font'><option value='Alpha'>Alpha</option><option "
          "value='Beta'>Beta</option></select>");
    else if (piece == QLatin1String("SIZES"))
      expected += e().SizesToHTML();
    else if (piece == QLatin1String("HEIGHTS"))
      expected += e().LineHeightsToHTML();
    else if (piece == QLatin1String("COLOR"))
      expected += TestEditor::ColorsToHTML(QStringLiteral("ql-color"));
    else if (piece == QLatin1String("BACKGROUND"))
      expected += TestEditor::ColorsToHTML(QStringLiteral("ql-background"));
    else
      expected += piece;
  }
  EXPECT_EQ(e().ToolbarToString(), expected);
}

TEST_F(SimpleEditorInsert, CustomButtonsCountWhatWasAskedNotWhatExists) {
  // A blank id or blank content is refused outright: no script and no change in the count.
  e().ToolbarAddButton(QStringLiteral("   "), QStringLiteral("<b>B</b>"), QString());
  e().ToolbarAddButton(QStringLiteral("x"), QStringLiteral(" "), QString());
  EXPECT_EQ(sent(), QStringList{});
  EXPECT_EQ(e().customButtonCount_, 0);

  e().ToolbarAddButton(QStringLiteral("x"), QStringLiteral("<b>B</b>"), QString());
  const QStringList added = sent();
  ASSERT_EQ(added.size(), 2) << "the button, then the resize";
  EXPECT_EQ(added[0],
            QStringLiteral("var theToolbar = $('#ql_custom');theToolbar.css('display', 'inline-block');var newButton "
                           "= $('<button>');newButton.attr('id', 'x');newButton.addClass('ql-custombutton');"
                           "newButton.attr('title', '');newButton.html(kestovaSanitizeNodes('\\u003cb>B\\u003c/b>'));newButton.appendTo("
                           "theToolbar);newButton.click(function(e) {console.log('This is a workaround for a known "
                           "issue in some implementations of the JS VM -- Ignore This');triggerServerEvent('custom_"
                           "button', ['x']);e.preventDefault();});"));
  EXPECT_TRUE(added[1].startsWith(QLatin1String("var $toolbar")));
  e().ToolbarAddButton(QStringLiteral("x"), QStringLiteral("C"), QStringLiteral("tip"));
  // The same id a second time counts again, as the count follows accepted calls and does not look
  // ids up.
  EXPECT_EQ(e().customButtonCount_, 2);
  sent();

  e().ToolbarRemoveButton(QStringLiteral("x"));
  EXPECT_EQ(e().customButtonCount_, 1);
  // QStringList::value gives an empty string when the index is out of range, so a script that was
  // not sent fails the comparison instead of crashing the test. One button is still counted, so
  // the group stays visible.
  EXPECT_EQ(sent().value(0), QStringLiteral("var theButton = $('#x');theButton.detach();"));
  e().ToolbarRemoveButton(QStringLiteral("never"));
  // An id that was never added lowers the count as well. It reaches 0 here, which is what appends
  // the hiding of the whole custom group to the script.
  EXPECT_EQ(e().customButtonCount_, 0);
  EXPECT_EQ(sent().value(0), QStringLiteral("var theButton = $('#never');theButton.detach();var theToolbar = "
                                            "$('#ql_custom');theToolbar.css('display', 'none');"));
  e().ToolbarRemoveButton(QStringLiteral("x"));
  e().ToolbarRemoveButton(QStringLiteral(" "));
  // At 0 a removal does nothing, so the count cannot go negative; a blank id is ignored too.
  EXPECT_EQ(sent(), QStringList{});
  EXPECT_EQ(e().customButtonCount_, 0);
}

TEST_F(SimpleEditorInsert, ItemVisibilityRecordsHiddenItemsAndAlwaysResizes) {
  // An empty list of items still sends its script, with an empty selector, followed by the resize
  // script. Each call therefore leaves two scripts, which the index used further down relies on.
  e().ToolbarItemVisible({}, false);
  QStringList scripts = sent();
  ASSERT_EQ(scripts.size(), 2);
  EXPECT_EQ(scripts[0], QStringLiteral("$('').css('display','none');"));
  EXPECT_TRUE(scripts[1].startsWith(QLatin1String("var $toolbar")));

  e().ToolbarItemVisible({Items::Bold, Items::GroupColors}, false);
  e().ToolbarItemVisible({Items::Bold}, false);
  e().ToolbarItemVisible({Items::Bold}, true);
  // Bold was hidden twice and shown once; it is still in the record, now behind GroupColors.
  EXPECT_EQ(e().hiddenToolbarItems_, (std::vector<Items>{Items::GroupColors, Items::Bold}));
  scripts = sent();
  EXPECT_EQ(scripts.value(0), QStringLiteral("$('.ql-bold,#ql_colors').css('display','none');"));
  // Three calls with two scripts each put the script of the third call at index 4.
  EXPECT_EQ(scripts.value(4), QStringLiteral("$('.ql-bold').css('display','inline-block');"));

  // Items named twice appear twice in the selector. Showing an item that was not hidden leaves the
  // record as it is.
  e().ToolbarItemVisible({Items::Italic, Items::Italic}, true);
  EXPECT_EQ(sent().value(0), QStringLiteral("$('.ql-italic,.ql-italic').css('display','inline-block');"));
  EXPECT_EQ(e().hiddenToolbarItems_.size(), 2u);

  e().ToolbarItemVisible_Custom(QStringLiteral("b'1"), false);
  // The quote is escaped for the selector (\') and then for the script text.
  EXPECT_EQ(sent().value(0), QStringLiteral("$('#b\\\\\\'1').css('display','none');"));
  // Custom buttons are addressed by id and do not enter this record.
  EXPECT_EQ(e().hiddenToolbarItems_.size(), 2u);
}

TEST_F(SimpleEditorInsert, ToolbarClicksToggleFourFormatsThroughTheirSetters) {
  e().selStart_ = 1;
  e().selLength_ = 2;
  // The name is matched without regard to case. The click flips the stored state and formats the
  // stored range, here two characters from 1.
  e().toolbarClick(QStringLiteral("BOLD"));
  EXPECT_TRUE(e().selBold_);
  EXPECT_EQ(sent(), QStringList{QStringLiteral("quill.formatText(1, 2, 'bold', true);")});
  e().toolbarClick(QStringLiteral("Bold"));
  EXPECT_FALSE(e().selBold_);
  e().toolbarClick(QStringLiteral("strike"));
  EXPECT_TRUE(e().selStrike_);
  sent();
  // Other names are ignored, so a click on one of them neither sends a script nor changes the
  // stored formats.
  for (const char* other : {"clean", "link", ""}) e().toolbarClick(QLatin1String(other));
  EXPECT_EQ(sent(), QStringList{});
}

TEST_F(SimpleEditorInsert, ToolbarVisibilityAndTooltips) {
  // A second editor that is never made ready. What it would send is held back and can be read
  // through Handed, while the fixture's own editor is ready and used for the rest of the test.
  Recorded early;
  early.editor->ToolbarVisible(false);
  EXPECT_FALSE(early.editor->ToolbarVisible()) << "read back before the page is ready";
  EXPECT_EQ(early.editor->Handed(),
            QStringList{QStringLiteral("$('#toolbar-container').css('display', 'none');triggerServerEvent('resize', "
                                       "[]);")});
  e().ToolbarVisible(true);
  // The toolbar is already shown at this point, yet the setter sends its script again, together
  // with the resize event that lets the page adapt to the changed height.
  EXPECT_EQ(
      sent(),
      QStringList{QStringLiteral("$('#toolbar-container').css('display', 'block');triggerServerEvent('resize', []);")});
  e().ToolbarTooltip(Items::SizeList, QStringLiteral("a'b\"c\\d\ne"));
  // Quill's themes show a select as a span that takes over its classes, so the title is set on the
  // span. All quotes are escaped, and the line feed turns into \r\n.
  EXPECT_EQ(sent(), QStringList{QStringLiteral("$('span.ql-size').prop('title', 'a\\'b\\\"c\\\\d\\r\\ne');")});
}

// ---- Pickers ---------------------------------------------------------------------

class SimpleEditorPickers : public SimpleEditorInsert {
 protected:
  // Runs the header set-up with a chosen font list and puts the system's own list back afterwards,
  // so that other tests in the same process are not affected.
  void build(const QStringList& fonts) {
    const auto previous = fw::System::SetFontList(fonts);
    e().onSetupHeader();
    fw::System::SetFontList(previous);
  }
};

TEST_F(SimpleEditorPickers, SizesAndLineHeightsMarkOnlyTheDefault) {
  // With no fonts and no handlers the defaults hold: size 13, which the picker does not offer and
  // therefore marks nowhere, and a line height of 1.5.
  build({});
  EXPECT_FALSE(e().SizesToHTML().contains(QLatin1String("selected"))) << "13 is not offered";
  EXPECT_TRUE(e().LineHeightsToHTML().contains(QLatin1String("<option value='1.5em' selected>1.5</option>")));
  EXPECT_EQ(e().LineHeightsToHTML().count(QLatin1String("selected")), 1);
  // The handler receives the defaults by reference; those it leaves alone, here the font and the
  // flag, keep their values.
  e().EditorDefaults = ([](QString&, int64_t& size, bool&, double& height) {
    size = 14;
    height = 1.0;
  });
  // 1.04 is chosen because it prints as 1.0 with one decimal but is a different number.
  e().FontsInitialize = ([](QStringList&, std::vector<double>& heights) { heights.push_back(1.04); });
  // FontsInitialize is raised again only because the first build found no fonts. Had that build
  // been given a name, the kept list would have been used and 1.04 would not appear.
  build({QStringLiteral("A")});
  EXPECT_TRUE(e().SizesToHTML().contains(QLatin1String("<option value='14px' selected>14</option>")));
  const QString heights = e().LineHeightsToHTML();
  EXPECT_EQ(heights.count(QLatin1String("<option value='1.0em'")), 2) << "1.0 and 1.04 print alike";
  // The mark compares the numbers, not the printed labels; otherwise both entries reading 1.0
  // would be selected.
  EXPECT_EQ(heights.count(QLatin1String("selected")), 1);
  EXPECT_EQ(e().LineHeightsToCSS().count(QLatin1String("[data-label='1.0']::before")), 4);
  EXPECT_TRUE(e().LineHeightsToJS().contains(QLatin1String("whitelist: ['0.6em','0.8em','1.0em',")));
  EXPECT_TRUE(TestEditor::SizesToJS().contains(QLatin1String("FontSize.whitelist = ['8px','10px',")));
}

TEST_F(SimpleEditorPickers, FontListSortsSkipsAtNamesAndSharesKeys) {
  build({QStringLiteral("NotoSans"), QStringLiteral("@Hidden"), QStringLiteral("Noto Sans"),
         QStringLiteral("DejaVu Sans Mono")});
  // Names beginning with "@" are dropped. A space sorts before letters, so "Noto Sans" comes
  // before "NotoSans".
  EXPECT_EQ(e().sortedFonts_,
            (QStringList{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans"), QStringLiteral("NotoSans")}));
  EXPECT_FALSE(e().fontsHTML_.contains(QLatin1String("Hidden")));
  // The key is the sanitized name, in lower case and without spaces, so both Noto names end up
  // under "notosans". The value found there is the later one in sorted order.
  EXPECT_EQ(e().fonts_->Value(QStringLiteral("notosans")).StringValue(), QStringLiteral("NotoSans"));
  EXPECT_EQ(e().fonts_->Value(QStringLiteral("dejavusansmono")).StringValue(), QStringLiteral("DejaVu Sans Mono"));
  EXPECT_TRUE(e().fontsHTML_.contains(QLatin1String("<option value='Noto Sans'>Noto Sans</option>")));
  EXPECT_TRUE(e().fontsHTML_.contains(QLatin1String("<option value='NotoSans'>NotoSans</option>")));
  // Both names still write a rule of their own for the shared class, and the toolbar, counted
  // below, has one label for each of the three listed fonts.
  EXPECT_EQ(e().fontsCSS_.count(QLatin1String(" .ql-font-notosans {font-family: '")), 2);
  EXPECT_EQ(e().fontsToolbarCSS_.count(QLatin1String(" #toolbar-container .ql-font span[data-label=\"")), 3);
  EXPECT_EQ(e().selFont_, QStringLiteral("Verdana"));
  EXPECT_EQ(e().selTextSize_, 13);
  EXPECT_EQ(e().SanitizeFont(QStringLiteral("Times New Roman")), QStringLiteral("timesnewroman"));
  // Letters outside ASCII are removed and not transliterated, so a name made only of such letters
  // gives an empty key. The next line shows that digits and the underscore stay while the hyphen
  // and the dot go.
  EXPECT_EQ(e().SanitizeFont(QStringLiteral("ÄÖ")), QString());
  EXPECT_EQ(e().SanitizeFont(QStringLiteral("Font_2-b.c")), QStringLiteral("font_2bc"));
}

TEST_F(SimpleEditorPickers, AnEmptyFontListIsEnumeratedAgainNextTime) {
  int raised = 0;
  // Counts how often the editor enumerates the fonts, as the handler is raised once in each
  // enumeration.
  e().FontsInitialize = ([&](QStringList&, std::vector<double>&) { ++raised; });
  build({});
  EXPECT_EQ(e().fontsHTML_, QString());
  EXPECT_EQ(e().fontsCSS_, QString());
  EXPECT_EQ(e().fontsToolbarCSS_, QString());
  build({QStringLiteral("Arial")});
  EXPECT_EQ(raised, 2);
  EXPECT_TRUE(e().fontsHTML_.contains(QLatin1String("Arial")));
  // The list built from Arial is kept for the life of the editor, so a later change of the
  // system's fonts does not reach its picker.
  build({QStringLiteral("Other")});
  EXPECT_EQ(raised, 2) << "a non-empty list is kept";
  EXPECT_FALSE(e().fontsHTML_.contains(QLatin1String("Other")));
}

TEST_F(SimpleEditorPickers, HostileFontNamesAreEscapedForMarkUpAndRules) {
  // The name holds a quote, which could end an attribute or a CSS string, and a closing tag, which
  // would end the style element if it arrived unescaped. The class name avoids both by keeping
  // only its letters: A'B</style> becomes abstyle.
  build({QStringLiteral("A'B</style>")});
  EXPECT_EQ(e().fontsHTML_, QStringLiteral("<option value='A&#39;B&lt;/style&gt;'>A&#39;B&lt;/style&gt;</option>"));
  EXPECT_FALSE(e().fontsCSS_.contains(QLatin1String("</style>")));
  EXPECT_FALSE(e().fontsToolbarCSS_.contains(QLatin1String("'B")));
  EXPECT_FALSE(e().fontsToolbarCSS_.contains(QLatin1String("</")));
  EXPECT_TRUE(e().fontsCSS_.startsWith(QLatin1String(" .ql-font-abstyle {font-family: '")));
}

TEST_F(SimpleEditorPickers, PaletteAndColourListTitles) {
  // The class is matched without regard to case to choose the title, but written into the mark-up
  // as it was given.
  const QString colors = TestEditor::ColorsToHTML(QStringLiteral("QL-COLOR"));
  EXPECT_TRUE(colors.startsWith(QLatin1String(
      "<select class='QL-COLOR' title='Text Color'><option value='rgb(0,0,0)'></option><option "
      "value='rgb(255,0,0)'></option><option value='rgb(255,165,0)'></option><option "
      "value='rgb(255,255,0)'></option><option value='rgb(0,128,0)'></option><option "
      "value='rgb(0,0,255)'></option><option value='rgb(128,0,128)'></option><option value='rgb(255,255,255)'>")));
  EXPECT_EQ(colors.count(QLatin1String("<option")), 35);
  // The palette holds this colour twice and both entries are kept, so the 35 options are not 35
  // different colours.
  EXPECT_EQ(colors.count(QLatin1String("rgb(255,235,204)")), 2);
  EXPECT_TRUE(colors.endsWith(QLatin1String("<option value='rgb(61,20,102)'></option></select>")));
  EXPECT_TRUE(TestEditor::ColorsToHTML(QStringLiteral("ql-background"))
                  .startsWith(QLatin1String("<select class='ql-background' title='Background Color'>")));
}

// ---- Mentions and hashtags ---------------------------------------------------------

TEST_F(SimpleEditorInsert, HashtagsGetTheirIndexAsId) {
  e().AddHashTags({QStringLiteral("one"), QStringLiteral("two")});
  // The id is the entry's position in the list, and each entry is sent as its own script.
  EXPECT_EQ(sent(), (QStringList{QStringLiteral("window.hashValues.push({id:0,value:'one'});"),
                                 QStringLiteral("window.hashValues.push({id:1,value:'two'});")}));
  EXPECT_EQ(e().HashTagCount(), 2);
  EXPECT_EQ(e().HashTag(1), QStringLiteral("two"));
  // An index outside 0 to count - 1 gives an empty string instead of an exception; the removals
  // below ignore such an index and send nothing.
  EXPECT_EQ(e().HashTag(2), QString());
  EXPECT_EQ(e().HashTag(-1), QString());
  e().RemoveHashTag(2);
  e().RemoveHashTag(-1);
  EXPECT_EQ(sent(), QStringList{});
  e().RemoveAllHashTags();
  EXPECT_EQ(sent(), QStringList{QStringLiteral("window.hashValues = [];")});
}

TEST_F(SimpleEditorInsert, EmptyMentionListsAreDeclaredAndNothingIsSentForNoTexts) {
  // The array is declared even when it is empty, because later additions push into it and need it
  // to exist.
  EXPECT_EQ(e().MentionsToString(), QStringLiteral("window.atValues = [];"));
  e().RemoveAllMentions();
  EXPECT_EQ(sent(), QStringList{QStringLiteral("window.atValues = [];")});
  e().AddMentions({});
  EXPECT_EQ(sent(), QStringList{});
}

TEST_F(SimpleEditorInsert, EntriesAddedBeforeReadyArriveOnlyWithTheStartUpDeclaration) {
  Recorded early;
  early.editor->AddMention(QStringLiteral("ann"));
  early.editor->AddHashTag(QStringLiteral("tag"));
  // Additions made this early are only stored, not held back as scripts like the toolbar's
  // visibility. The start-up declaration already contains them, so a push sent later would list
  // them twice.
  EXPECT_EQ(early.editor->Handed(), QStringList{});
  EXPECT_EQ(early.editor->MentionsToString(), QStringLiteral("window.atValues = [{id:0,value:'ann'}];"));
  EXPECT_EQ(early.editor->HashtagsToString(), QStringLiteral("window.hashValues = [{id:0,value:'tag'}];"));
}

TEST_F(SimpleEditorInsert, MentionTextsAreEncodedForThePageOnly) {
  const QString text = QStringLiteral("a'b\"c\\d\ne\u00e9");
  e().AddMention(text);
  // Entities first, then the escaping for the script, the same order the control must follow. The
  // accented letter becomes an entity, so the script carries no raw character for it.
  const QString page = KestovaWebUIControl::EscapeString(KestovaHTMLExporter::HTMLEntityEncode(text));
  EXPECT_FALSE(page.contains(QChar(0xe9)));
  EXPECT_EQ(sent(), QStringList{QStringLiteral("window.atValues.push({id:0,value:'") + page + QStringLiteral("'});")});
  // The list keeps the text as it was given; only the page's copy is encoded.
  EXPECT_EQ(e().Mention(0), text);
}

TEST_F(SimpleEditorInsert, ARemovalRedeclaresSoPicksNameTheRightEntry) {
  QStringList picked;
  e().MentionAdded =
      ([&](int64_t index, const QString& value) { picked << QString::number(index) + QLatin1Char(' ') + value; });
  e().AddMentions({QStringLiteral("ann"), QStringLiteral("bob"), QStringLiteral("cy")});
  sent();
  e().RemoveMention(1);
  // Ids are positions, so taking out "bob" moves "cy" from 2 to 1. Sending the whole list again
  // keeps the page's ids in step; with only one entry deleted there, a pick of "cy" would still
  // report 2.
  EXPECT_EQ(sent(), QStringList{QStringLiteral("window.atValues = [{id:0,value:'ann'},{id:1,value:'cy'}];")});
  e().message(QStringLiteral("mentionHash"), QStringLiteral(R"(["@",1])"));
  // Index 2 was valid before the removal and no longer is, so no event follows. The "#" message
  // after it belongs to the hashtags and must not raise MentionAdded either.
  e().message(QStringLiteral("mentionHash"), QStringLiteral(R"(["@",2])"));
  e().message(QStringLiteral("mentionHash"), QStringLiteral(R"(["#",0])"));
  EXPECT_EQ(picked, QStringList{QStringLiteral("1 cy")});
}

// ---- Appearance and state --------------------------------------------------------------

TEST_F(SimpleEditorInsert, MarginsSendTheSidesThatAreZeroOrMore) {
  e().EditorMarginTop(5);
  // Setting one side sends all four, the others with their stored 0.
  EXPECT_EQ(sent(), QStringList{QStringLiteral(
                        "$('.ql-editor, .ql-editor.ql-blank::before').css('padding-top', '5px').css('padding-right', "
                        "'0px').css('padding-bottom', '0px').css('padding-left', '0px');")});
  // A negative side is left out of the script. Once all four are negative there is nothing to set
  // and no script is sent, while 0 still counts as a value.
  e().EditorMarginRight(-1);
  e().EditorMarginBottom(-1);
  e().EditorMarginLeft(-1);
  sent();
  e().EditorMarginTop(-3);
  EXPECT_EQ(sent(), QStringList{}) << "every side negative";
  e().EditorMarginTop(0);
  EXPECT_EQ(sent(), QStringList{QStringLiteral("$('.ql-editor, .ql-editor.ql-blank::before').css('padding-top', "
                                               "'0px');")});
  EXPECT_EQ(e().EditorMarginTop(), 0);
}

TEST_F(SimpleEditorInsert, SettersThatSendAlwaysAndSettersThatCompare) {
  e().Enabled(true);
  // Enabled compares with the stored state, which is true from the start, and sends only on a
  // change. CustomContextMenu below sends each time, even when the value is repeated.
  EXPECT_EQ(sent(), QStringList{});
  e().Enabled(false);
  EXPECT_EQ(sent(), QStringList{QStringLiteral("setEditorEnabled(false);")});
  EXPECT_FALSE(e().Enabled());
  e().CustomContextMenu(false);
  e().CustomContextMenu(false);
  e().WordWrap(true);
  e().WordWrap(false);
  EXPECT_EQ(sent(),
            (QStringList{
                QStringLiteral("window.customContext = false;"), QStringLiteral("window.customContext = false;"),
                QStringLiteral("$('body').removeClass('nowrap');"), QStringLiteral("$('body').addClass('nowrap');")}));
  e().message(QStringLiteral("heightChange"), QStringLiteral("[480]"));
  EXPECT_EQ(e().CalculatedHeight(), 0);
}

TEST_F(SimpleEditorInsert, SpellCheckSetsOnlyTheAttributes) {
  // Gives the editor stored content, so the exact comparison below also shows that changing the
  // spell check does not write that content back to the page.
  e().html_ = QStringLiteral("<p>stale</p>");
  e().SpellCheck(false);
  EXPECT_EQ(sent(), QStringList{QStringLiteral(
                        "document.body.setAttribute('spellcheck', false);var editor = $('.ql-editor');editor.attr("
                        "'spellcheck', 'false');editor[0].spellcheck = false;editor[0].focus();editor[0].blur();")});
  EXPECT_FALSE(e().SpellCheck());
}

TEST_F(SimpleEditorInsert, BeforeReadyResizeAndSpellCheckSendNothingAndForceUpdateBuffersItsRefresh) {
  Recorded early;
  // A resize or a spell-check script is dropped before the page is ready, not held back.
  early.editor->DoResize();
  early.editor->SpellCheck(false);
  EXPECT_EQ(early.editor->Handed(), QStringList{});
  early.editor->ForceUpdate();
  // The refresh is held back for later and goes without the resize, which a ready editor sends as
  // its second script. Nothing has reached the recorder yet, as the next line confirms.
  EXPECT_EQ(early.editor->Handed(), QStringList{QStringLiteral("getContent('user');getSel();")});
  EXPECT_EQ(early.Take(), QStringList{});
  e().ForceUpdate();
  const QStringList scripts = sent();
  ASSERT_EQ(scripts.size(), 2);
  EXPECT_TRUE(scripts[1].startsWith(QLatin1String("var $toolbar")));
}

TEST_F(SimpleEditorInsert, ResizeCountsTheToolbarOnlyWhileItIsShown) {
  e().DoResize();
  // The toolbar is shown from the start, so its outer height, margins included, enters the
  // calculation. Once it is hidden the script no longer measures it.
  EXPECT_TRUE(sent().value(0).contains(QLatin1String("toolbarHeight = $toolbar.outerHeight(true);")));
  e().ToolbarVisible(false);
  sent();
  e().DoResize();
  EXPECT_FALSE(sent().value(0).contains(QLatin1String("outerHeight")));
}

TEST(SimpleEditorHelpers, IdentifiersAndByteOrder) {
  Recorded r;
  const QString a = r.editor->GenerateUUID(), b = r.editor->GenerateUUID();
  // Exactly 25 ASCII letters and no digits or hyphens, in spite of the method's name.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[a-zA-Z]{25}$")).match(a).hasMatch()) << a.toStdString();
  EXPECT_NE(a, b);
  // All three fields are 64 bits wide, and the swap reverses their eight bytes: 1 becomes 0x01
  // followed by seven zero bytes, and 0x0102 begins with 02 01. Swapping twice restores every
  // value, the negative one included.
  KestovaSimpleEditor::OSVersionInfo v{1, 0x0102, -2};
  v.EndianSwap();
  EXPECT_EQ(v.Major, int64_t(0x0100000000000000));
  EXPECT_EQ(v.Minor, int64_t(0x0201000000000000));
  v.EndianSwap();
  EXPECT_EQ(v.Major, 1);
  EXPECT_EQ(v.Minor, 0x0102);
  EXPECT_EQ(v.Patch, -2);
}

// ---- Page export -------------------------------------------------------------------

TEST_F(SimpleEditorInsert, ThePageHoldsAStyleElementOnlyWhenAsked) {
  e().html_ = QStringLiteral("<p>x</p>");
  // Without a title the element still holds its single space, and with neither the sheet nor extra
  // rules no style element is written.
  EXPECT_EQ(e().toPage(QString(), false, QString()),
            QStringLiteral("<!DOCTYPE html><html>  <head>    <title> </title>  </head>  <body>    <div "
                           "class='ql-editor'><p>x</p>    </div>  </body></html>"));
  // Rules passed as the last argument bring the style element on their own, although the flag for
  // the export sheet is false.
  EXPECT_EQ(e().toPage(QStringLiteral("T"), false, QStringLiteral("p{}")),
            QStringLiteral("<!DOCTYPE html><html>  <head>    <title> T</title>    <style>p{}    </style>  </head>  "
                           "<body>    <div class='ql-editor'><p>x</p>    </div>  </body></html>"));
}

TEST_F(SimpleEditorInsert, ExportSheetFillsTheDefaultsInThePageOnly) {
  const auto fonts = fw::System::SetFontList(QStringList{QStringLiteral("Alpha")});
  e().onSetupHeader();
  fw::System::SetFontList(fonts);
  // The sheet itself keeps the #FONTFACE#, #FONTSIZE# and #LINEHEIGHT# markers; toPage replaces
  // them when it builds the page.
  const QString css = e().ExportCSS();
  EXPECT_TRUE(
      css.startsWith(QLatin1String(".ql-editor {\n  white-space: pre-wrap;\n  word-wrap: break-word;\n  "
                                   "font-family: '#FONTFACE#';\n  font-size: #FONTSIZE#;\n  line-height: "
                                   "#LINEHEIGHT#;\n}\n")));
  // The closing rule, by contrast, already carries the actual defaults, Verdana and 13 pixels,
  // behind the rules for the fonts.
  EXPECT_TRUE(css.endsWith(e().fontsCSS_ + QStringLiteral(".ql-editor {font-family: 'Verdana';font-size: 13px;}")));
  // Quill's own content rules, read from the pinned package's sheets.
  EXPECT_TRUE(css.contains(
      QLatin1String(".ql-editor ol li.ql-indent-9:before {\n  content: counter(list-9, decimal) '. ';\n}")));
  EXPECT_TRUE(css.contains(QLatin1String(".ql-editor ol li.ql-direction-rtl,\n.ql-editor ul li.ql-direction-rtl {")));
  EXPECT_TRUE(css.contains(QLatin1String(".ql-editor blockquote {\n  border-left: 4px solid #ccc;")));
  // Rules for the editing area and for the toolbar and theme are left out, as an exported page
  // only shows content.
  EXPECT_FALSE(css.contains(QLatin1String(".ql-editor > *"))) << "nor the editing area's own rules";
  EXPECT_FALSE(css.contains(QLatin1String(".ql-toolbar")));
  EXPECT_FALSE(css.contains(QLatin1String(".ql-snow")));

  // Mixes tags, an entity and an accented letter: the letter has to become an entity while the
  // tags keep their angle brackets and quotes.
  e().html_ = QStringLiteral("<p class=\"x\">caf\u00e9 &amp; co</p>");
  const QString page = e().toPage(QStringLiteral("R\u00e9sum\u00e9"), true, QString());
  EXPECT_TRUE(page.contains(QLatin1String("font-family: 'Verdana';\n  font-size: 13px;\n  line-height: 1.5em;")));
  EXPECT_FALSE(page.contains(QLatin1String("#FONTFACE#")));
  EXPECT_FALSE(page.contains(QChar(0xe9))) << "entities only";
  EXPECT_TRUE(page.contains(QLatin1String("<p class=\"x\">caf")));
  EXPECT_TRUE(page.contains(QLatin1String("</p>    </div>")));
  EXPECT_EQ(page.count(QLatin1String("<style>")), 1);
  e().EditorDefaults = ([](QString&, int64_t&, bool&, double& height) { height = 2; });
  // The set-up raises EditorDefaults again even though the font list is kept from before, so the
  // new line height takes effect. The number 2 is printed with one decimal, as 2.0em.
  e().onSetupHeader();
  EXPECT_TRUE(e().toPage(QString(), true, QString()).contains(QLatin1String("line-height: 2.0em;")));
}

}  // namespace
