// The editor's content commands, settings and properties without a page:
// the fragments each insert builds, the scripts each setting sends (through
// the viewer's script recorder) and what the control keeps.

#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/values/Encodings.h"
#include "framework/values/Pair.h"
#include "framework/web/ScriptRecorder.h"
#include "tests/support/CaughtExceptions.h"
#include "tests/support/Photographs.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/Wait.h"
#include "tests/webcontrols/editor/EditorTestHost.h"
#include "webcontrols/editor/KestovaEditorShortcut.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>

#include <gtest/gtest.h>

using fw::Variant;
using kestova::test::EditorTestHost;

namespace {

// The script whose recorded answer decides what View() reports once the control is ready. Its
// value is '0' when isCodeView equals false and '1' otherwise. The recorder answers by the
// script's text, so this string has to match what the control sends, character for character.
const QString kViewQuestion = QStringLiteral("editor.core._variable.isCodeView == false ? '0' : '1';");

// Runs the editor with no window or page: what would go to the page ends up in the recorder, and
// what is handed to Insert ends up in the host's own list. The host starts as it is before the
// handshake, so a test that looks at queued scripts has to call ready() first.
class EditorCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<EditorTestHost>();
    host->setObjectName(QStringLiteral("Ed"));
    // The recorder is attached before any test body runs, so the first script a test provokes is
    // already caught.
    host->Recorder(&recorder);
  }
  // The control as after the handshake, with the scripts of its ready
  // sequence forgotten.
  void ready() {
    host->isReady(true);
    // The clear has to follow the flag. Turning ready on sends a sequence of its own as well as
    // whatever was queued, and with the two lines swapped those scripts would show up in the first
    // takeScripts() of the test.
    recorder.Clear();
  }
  // Hands over the scripts recorded since the last clear and empties the recorder, so successive
  // calls see separate stretches of a test. Calling it twice for one action gives an empty list
  // the second time.
  QStringList takeScripts() {
    QStringList texts = recorder.Texts();
    recorder.Clear();
    return texts;
  }
  // The JSON object of the one "editor.setOptions(...)" script sent.
  fw::Ref<fw::JSONItem> sentOptions() {
    const QStringList scripts = takeScripts();
    // An expectation rather than an assertion, because ASSERT_ macros cannot be used in a function
    // that returns a value. The next line then returns an empty object when nothing was sent, so
    // that first() is not called on an empty list.
    EXPECT_EQ(scripts.size(), 1) << scripts.join(QStringLiteral("\n")).toStdString();
    if (scripts.isEmpty()) return fw::New<fw::JSONItem>();
    const QString prefix = QStringLiteral("editor.setOptions(");
    const QString& script = scripts.first();
    EXPECT_TRUE(script.startsWith(prefix) && script.endsWith(QStringLiteral(");"))) << script.toStdString();
    // Cuts off the prefix and the closing two characters. With the 18-character prefix, a
    // 27-character script editor.setOptions({"a":1}); gives mid(18, 7), which is {"a":1}.
    return fw::New<fw::JSONItem>(script.mid(prefix.size(), script.size() - prefix.size() - 2));
  }

  // Declared before the host because members are destroyed in reverse order: the host holds a
  // pointer to the recorder and has to go first, while the recorder still exists.
  fw::ScriptRecorder recorder;
  std::unique_ptr<EditorTestHost> host;
};

// ---- Fragments

struct FragmentCase {
  // Becomes the last part of the gtest name, so it has to be unique in its list and made of
  // letters, digits or underscores.
  const char* name;
  // Takes the editor by its base type. The fragment still arrives in the host's list, because the
  // insert methods pass what they build to the Insert that the host overrides.
  std::function<void(KestovaEditor&)> insert;
  const char* fragment;  // nullptr: nothing is inserted
};

// Joins the editor fixture with one row of the table below, so that every row starts with a fresh
// host and an empty list of inserts.
class Fragments : public EditorCommandTest, public ::testing::WithParamInterface<FragmentCase> {};

TEST_P(Fragments, BuildTheExactMarkup) {
  // There is no ready() here. The test compares the fragment handed to Insert, before it is
  // escaped into a script, and that does not depend on the handshake.
  GetParam().insert(*host);
  if (!GetParam().fragment) {
    EXPECT_TRUE(host->inserted.isEmpty()) << host->inserted.join(QStringLiteral("\n")).toStdString();
    return;
  }
  // The whole list is compared, so a fragment inserted twice fails just as a wrong one does.
  EXPECT_EQ(host->inserted, QStringList{QString::fromUtf8(GetParam().fragment)});
}

using E = KestovaEditor;
// Begins with the quote that closes the src attribute, which frame() leaves open. It has to stand
// above the strings built from it, since objects at namespace scope in one source file are
// initialised from top to bottom.
const QString kAllow = QStringLiteral(
    "' frameborder='0' allow='accelerometer; autoplay; clipboard-write; encrypted-media; gyroscope; "
    "picture-in-picture'></iframe>");
QString frame(const char* src) {
  return QStringLiteral("<iframe width='500' height='300' src='") + QLatin1String(src) + kAllow;
}
// Built once: gtest keeps the case texts as given.
const std::string kFrameAbc = frame("https://www.youtube.com/embed/abc").toStdString();
// The table keeps bare pointers from c_str(), so these strings must live as long as the cases do.
// At namespace scope they last for the whole run; a temporary in the table would leave the pointer
// dangling.
const std::string kFrameXyz = frame("https://www.youtube.com/embed/xyz").toStdString();
const std::string kFrameEmpty = frame("https://www.youtube.com/embed/").toStdString();
const std::string kFrame123 = frame("https://player.vimeo.com/video/123").toStdString();
const std::string kFrame77 = frame("https://player.vimeo.com/video/77").toStdString();

// The expected markup is exact down to its spaces, including the double space after "<img" and the
// one before ">". Rows with nullptr are inputs for which nothing at all may be inserted, such as
// an empty address, a nil file or a missing one.
INSTANTIATE_TEST_SUITE_P(
    Editor, Fragments,
    ::testing::Values(
        FragmentCase{"Audio", [](E& e) { e.InsertAudio(QStringLiteral("a.mp3")); },
                     "<audio controls src='a.mp3' > Audio Element Unsupported. </audio>"},
        FragmentCase{"AudioEmpty", [](E& e) { e.InsertAudio(QString()); }, nullptr},
        FragmentCase{"AudioQuote", [](E& e) { e.InsertAudio(QStringLiteral("a' onplay='x")); },
                     "<audio controls src='a&#39; onplay=&#39;x' > Audio Element Unsupported. </audio>"},
        FragmentCase{"RuleDotted", [](E& e) { e.InsertHorizontalRule(E::HorizontalRuleStyles::Dotted); },
                     "<hr class='__se__dotted'>"},
        FragmentCase{"RuleDashed", [](E& e) { e.InsertHorizontalRule(E::HorizontalRuleStyles::Dashed); },
                     "<hr class='__se__dashed'>"},
        FragmentCase{"RuleSolid", [](E& e) { e.InsertHorizontalRule(E::HorizontalRuleStyles::Solid); },
                     "<hr class='__se__solid'>"},
        FragmentCase{"RuleOther", [](E& e) { e.InsertHorizontalRule(E::HorizontalRuleStyles(5)); },
                     "<hr class='__se__solid'>"},
        FragmentCase{"ImageWidthOnly", [](E& e) { e.InsertImage(QStringLiteral("x.png"), QString(), 10, 0); },
                     "<img  src='x.png' width='10' ></img>"},
        FragmentCase{"ImageNoSizeWithData",
                     [](E& e) {
                       // Width 0 and height -1 both count as no size given: neither attribute is
                       // written, where the row above with 10 and 0 keeps the width alone. The
                       // number 7 in the pair comes out as the text '7'.
                       e.InsertImage(QStringLiteral("x.png"), QString(), 0, -1,
                                     fw::New<fw::Pair>(Variant(QStringLiteral("id")), Variant(int64_t(7))));
                     },
                     "<img  src='x.png' data-id='7' ></img>"},
        FragmentCase{"ImageAll",
                     [](E& e) {
                       // The values hold each character that needs an entity here: ' becomes
                       // &#39;, " becomes &quot;, < becomes &lt; and > becomes &gt;. The data name
                       // shows that a dot, an underscore, digits and a hyphen are accepted and
                       // reach the attribute unchanged.
                       e.InsertImage(
                           QStringLiteral("x.png"), QStringLiteral("a'b \"c\""), 3, 4,
                           fw::New<fw::Pair>(Variant(QStringLiteral("k.v_1-2")), Variant(QStringLiteral("it's <x>"))));
                     },
                     "<img  src='x.png' width='3' height='4' alt='a&#39;b &quot;c&quot;' "
                     "data-k.v_1-2='it&#39;s &lt;x&gt;' ></img>"},
        FragmentCase{"ImageEmptyAddress", [](E& e) { e.InsertImage(QString(), QStringLiteral("a"), 1, 1); }, nullptr},
        FragmentCase{
            "ImageAddressCannotAddAttributes",
            [](E& e) { e.InsertImage(QStringLiteral("x' onerror='triggerServerEvent(\"p\",[])"), QString(), 0, 0); },
            "<img  src='x&#39; onerror=&#39;triggerServerEvent(&quot;p&quot;,[])' ></img>"},
        FragmentCase{"ImageDataNameWithSpace",
                     [](E& e) {
                       // A space would end the attribute's name after "data-a" and start another
                       // attribute. The name cannot be escaped as a value can, so the whole
                       // picture is refused and not just its data attribute.
                       e.InsertImage(QStringLiteral("x.png"), QString(), 0, 0,
                                     fw::New<fw::Pair>(Variant(QStringLiteral("a b")), Variant(int64_t(1))));
                     },
                     nullptr},
        FragmentCase{"ImageDataNameWithQuote",
                     [](E& e) {
                       // The same rule for quotes and an equals sign, which would close this
                       // attribute and open a second one.
                       e.InsertImage(QStringLiteral("x.png"), QString(), 0, 0,
                                     fw::New<fw::Pair>(Variant(QStringLiteral("a='1' onload")), Variant(int64_t(1))));
                     },
                     nullptr},
        FragmentCase{"ImageMissingFile",
                     [](E& e) { e.InsertImage(fw::New<fw::FolderItem>(QStringLiteral("/nonexistent/x.png"))); },
                     nullptr},
        FragmentCase{"ImageNilFile", [](E& e) { e.InsertImage(fw::Ref<fw::FolderItem>()); }, nullptr},
        FragmentCase{
            "Link",
            [](E& e) { e.InsertLink(QStringLiteral("https://a.b/?q=1"), QStringLiteral("text"), false, QString()); },
            "<a href='https://a.b/?q=1'>text</a>"},
        FragmentCase{
            "LinkNewWindowRelation",
            [](E& e) { e.InsertLink(QStringLiteral("u"), QStringLiteral("t"), true, QStringLiteral("no'opener")); },
            "<a href='u' target='_blank' rel='no&#39;opener'>t</a>"},
        FragmentCase{"LinkTextIsText",
                     [](E& e) { e.InsertLink(QStringLiteral("u"), QStringLiteral("<b>x</b>"), false, QString()); },
                     "<a href='u'>&lt;b&gt;x&lt;/b&gt;</a>"},
        FragmentCase{"TableOneCell", [](E& e) { e.InsertTable(1, 1, false); },
                     "<table>  <tbody>    <tr>      <td>        <div><br></div>      </td>    </tr>  </tbody></table>"},
        FragmentCase{"TableEmptyWithHeader", [](E& e) { e.InsertTable(0, 0, true); },
                     "<table>  <thead>    <tr>    </tr>  </thead>  <tbody>  </tbody></table>"},
        FragmentCase{"TableNegative", [](E& e) { e.InsertTable(-2, 3, false); }, "<table>  <tbody>  </tbody></table>"},
        FragmentCase{"VideoWatch", [](E& e) { e.InsertVideo(QStringLiteral("https://www.youtube.com/watch?v=abc")); },
                     kFrameAbc.c_str()},
        FragmentCase{"VideoEmbed", [](E& e) { e.InsertVideo(QStringLiteral("https://YOUTUBE.com/embed/xyz")); },
                     kFrameXyz.c_str()},
        FragmentCase{"VideoShort", [](E& e) { e.InsertVideo(QStringLiteral("https://youtu.be/q1")); },
                     kFrameEmpty.c_str()},
        FragmentCase{"VideoVimeoTrailingSlash", [](E& e) { e.InsertVideo(QStringLiteral("https://vimeo.com/123/")); },
                     kFrame123.c_str()},
        FragmentCase{"VideoVimeo", [](E& e) { e.InsertVideo(QStringLiteral("https://Vimeo.com/channel/77")); },
                     kFrame77.c_str()},
        FragmentCase{"VideoBothServicesIsYouTube",
                     [](E& e) { e.InsertVideo(QStringLiteral("https://vimeo.com/youtube/watch?v=abc")); },
                     kFrameAbc.c_str()},
        FragmentCase{"VideoOther", [](E& e) { e.InsertVideo(QStringLiteral("movie's.mp4")); },
                     "<video controls><source src='movie&#39;s.mp4'>Video Element Unsupported.</video>"},
        FragmentCase{"VideoEmpty", [](E& e) { e.InsertVideo(QString()); }, nullptr}),
    [](const ::testing::TestParamInfo<FragmentCase>& info) { return std::string(info.param.name); });

// The fragment is built whole before it is sent: a size no table can have
// is refused before a byte of it is built (a count of int64's end would
// otherwise exhaust the memory). The largest table passes.
TEST_F(EditorCommandTest, ATableTooLargeToBuildIsRefused) {
  // The bound is read from the control, so the cases below move with it if the limit is changed.
  const int64_t most = KestovaEditor::kMaximumTableCells;
  // INT64_MAX times 2 does not fit in an int64, so a bound that simply multiplied rows by columns
  // in that type would overflow. The pair with INT64_MIN is refused for its rows alone, since rows
  // without cells still produce markup. The last two lie just past the limit: one row more, and
  // half the limit times three.
  const std::pair<int64_t, int64_t> refused[] = {
      {INT64_MAX, 2}, {2, INT64_MAX}, {INT64_MAX, INT64_MAX}, {INT64_MAX, INT64_MIN}, {most + 1, 1}, {most / 2, 3}};
  for (const auto& [rows, columns] : refused) {
    EXPECT_THROW(host->InsertTable(rows, columns, false), fw::InvalidArgumentException) << rows << " x " << columns;
  }
  // The header row counts as a row.
  EXPECT_THROW(host->InsertTable(most, 1, true), fw::InvalidArgumentException);
  // The refusals have to come before Insert is reached, so not even a partial fragment may be
  // listed.
  EXPECT_TRUE(host->inserted.isEmpty());
  host->InsertTable(most, 1, false);
  // One body row and the header make two rows of half the limit, which just fits. In the call
  // below, negative sizes count as no rows and no columns, so INT64_MIN passes although a header
  // is asked for.
  host->InsertTable(1, most / 2, true);
  host->InsertTable(INT64_MIN, INT64_MIN, true);
  EXPECT_EQ(host->inserted.size(), 3);
}

// ---- Picture files, made on a worker

// A picture of the kind, in a file named `name` in the folder.
QString writePicture(const QString& folder, const QString& name, QImage::Format format, const char* type) {
  // At 23 by 17 the largest values are 242 for red (22 * 11), 240 for green (16 * 15), 228 for
  // blue (38 * 6) and 238 for alpha (40 + 22 * 9). A larger picture with the same factors would
  // leave the 0 to 255 range that QColor accepts.
  QImage image(23, 17, format);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixelColor(x, y, QColor(x * 11, y * 15, (x + y) * 6, 40 + x * 9));
  const QString path = QDir(folder).filePath(name);
  // A failed save gives an empty string. Callers that depend on the file assert on it, since an
  // editor given an empty path would insert nothing and hide the cause.
  return image.save(path, type) ? path : QString();
}

// Adds a temporary folder and the means to wait for work that finishes later, on the event loop.
// InsertImage with a file returns before the picture is made, so a test has to call settled()
// before it judges what was sent or said.
class PictureFileTest : public EditorCommandTest {
 protected:
  // Until every picture's worker has ended and what it made was handed
  // over (or dropped).
  static bool settled() {
    for (;;) {
      if (!kestova::test::WaitFor([] { return EditorTestHost::PicturesBeingMade() == 0; })) return false;
      // A count of zero says that the making has ended, while the result may still be waiting as
      // an event. Running the loop for a while lets it arrive. If the count has risen again by
      // then, the loop starts over; if it never falls to zero, WaitFor gives up and the result is
      // false.
      kestova::test::RunEventsFor(20);
      if (EditorTestHost::PicturesBeingMade() == 0) return true;
    }
  }
  // The script the address form sends for the picture as the file holds it
  // (Picture::OpenWithin, ToData): what the file form sent before it was
  // made on a worker.
  QString addressFormScript(const QString& path, const QString& alternativeText,
                            const fw::Ref<fw::Pair>& data = nullptr) {
    // Opened under the same byte and pixel limits that apply to a picture handed to the editor. A
    // file beyond them gives no picture, and the helper returns an empty string.
    const auto picture =
        fw::Picture::OpenWithin(path, fw::Picture::kHandedMaxBytes, fw::Picture::kHandedMaxPixels);
    if (!picture) return {};
    // This drops whatever was recorded earlier, so a test has to take the scripts it cares about
    // before calling the helper. The call also needs ready(), because before the handshake the
    // insert would be queued and no script found. As a further side effect, the fragment is added
    // to the host's inserted list.
    recorder.Clear();
    host->InsertImage(QStringLiteral("data:image/png;base64,") + fw::EncodeBase64(picture->ToData()),
                      alternativeText, picture->Width(), picture->Height(), data);
    const QStringList sent = takeScripts();
    // Any count other than one gives an empty string, which equals no real script, so the
    // comparison in the caller fails.
    return sent.size() == 1 ? sent.first() : QString();
  }
  QTemporaryDir dir;
};

// One sort of picture file: the pixel format it is painted in, the format it is written as, and a
// file name that doubles as the expected alternative text.
struct PictureKind {
  const char* name;
  QImage::Format format;
  const char* type;
  // Chosen for its characters as much as for its extension, since the file form uses the name as
  // the picture's alternative text and has to escape it.
  const char* file;
};

class PictureFileKinds : public PictureFileTest, public ::testing::WithParamInterface<PictureKind> {};

// The script made on the worker is the one the address form makes for the
// same picture: the same PNG, the same escapes (a file name holding quotes,
// or the text the worker marks the address with), the data attribute.
TEST_P(PictureFileKinds, GoInAsTheAddressFormWouldPutThem) {
  const PictureKind& kind = GetParam();
  ready();
  const QString path = writePicture(dir.path(), QString::fromLatin1(kind.file), kind.format, kind.type);
  ASSERT_FALSE(path.isEmpty());
  const auto data = fw::New<fw::Pair>(Variant(QStringLiteral("id")), Variant(QStringLiteral("p'1")));
  // The data attribute's value holds a quote as well, so both runs go through escaping. Within one
  // case the same host is used twice, and takeScripts() below keeps the two runs apart.
  for (const bool withData : {false, true}) {
    host->InsertImage(fw::New<fw::FolderItem>(path), withData ? data : nullptr);
    ASSERT_TRUE(settled());
    // Taken before addressFormScript() is called further down, because that helper clears the
    // recorder.
    const QStringList sent = takeScripts();
    ASSERT_EQ(sent.size(), 1);
    // The source is image/png whatever the file was, JPEG and BMP included. In the script the
    // attribute's quote carries a backslash, because the fragment sits inside a single-quoted
    // JavaScript string.
    EXPECT_TRUE(sent.first().contains(QStringLiteral("src=\\'data:image/png;base64,iVBOR"))) << sent.first().left(200).toStdString();
    EXPECT_EQ(sent.first(), addressFormScript(path, QString::fromLatin1(kind.file), withData ? data : nullptr));
  }
}

// The rows vary the pixel format and the file name independently of each other: a single quote,
// the worker's own marker text, double quotes, angle brackets and a plain name. The marker row
// makes sure that the address is put in its own place and not where the name happens to contain
// the same text.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PictureFileKinds,
    ::testing::Values(PictureKind{"OpaqueJPEG", QImage::Format_RGB32, "JPEG", "it's.jpg"},
                      PictureKind{"TranslucentPNG", QImage::Format_ARGB32, "PNG", "KESTOVAPICTUREADDRESS.png"},
                      PictureKind{"DeepPNG", QImage::Format_RGBA64, "PNG", "deep \"16\".png"},
                      PictureKind{"GreyPNG", QImage::Format_Grayscale8, "PNG", "grey<b>.png"},
                      PictureKind{"PaletteBMP", QImage::Format_Indexed8, "BMP", "palette.bmp"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the editor sends while pictures are made waits behind them, each in
// its turn: a file that holds no picture is told in its own, and a direct
// script is not held back.
TEST_F(PictureFileTest, ScriptsSentMeanwhileKeepTheirPlace) {
  ready();
  const QString first = writePicture(dir.path(), QStringLiteral("first.png"), QImage::Format_ARGB32, "PNG");
  const QString second = writePicture(dir.path(), QStringLiteral("second.jpg"), QImage::Format_RGB32, "JPEG");
  const QString notes = dir.filePath(QStringLiteral("notes.png"));
  {
    // The inner block closes the file, which flushes the text to disk, before the editor is asked
    // to open it.
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
  }
  // The expected scripts are made first, through the address form and through single calls, while
  // no picture is under way. Made later, they would join the queue that is being tested.
  const QString firstScript = addressFormScript(first, QStringLiteral("first.png"));
  const QString secondScript = addressFormScript(second, QStringLiteral("second.jpg"));
  host->Insert(QStringLiteral("<p>between</p>"), false);
  const QString between = takeScripts().value(0);
  host->Focus();
  const QString focus = takeScripts().value(0);
  std::vector<qsizetype> sentWhenSaid;
  // Notes how many scripts had already gone out when the message came. That is how the test can
  // place a message, which is not a script, in the order of the scripts.
  host->DebugMessage = [&](KestovaWebUIControl::MessageLevels, const QString&) {
    sentWhenSaid.push_back(recorder.Texts().size());
  };

  host->InsertImage(fw::New<fw::FolderItem>(first));
  host->Insert(QStringLiteral("<p>between</p>"), false);
  host->InsertImage(fw::New<fw::FolderItem>(notes));
  host->Focus();
  host->InsertImage(fw::New<fw::FolderItem>(second));
  // Called last and yet expected first: its script is a direct one, and no picture has been made
  // by the time it is sent.
  host->HideHelpers();
  ASSERT_TRUE(settled());
  const QString helpers = QStringLiteral("editor.core.submenuOff();editor.core.controllersOff();");
  EXPECT_EQ(takeScripts(), (QStringList{helpers, firstScript, between, focus, secondScript}));
  // The message about notes.png comes when three scripts are out: the helpers, the first picture
  // and the paragraph between. It therefore falls after the insert that preceded it and before the
  // focus that followed it.
  EXPECT_EQ(sentWhenSaid, std::vector<qsizetype>{3});
}

// A picture's text longer than one script takes goes in slices, one a
// turn of the loop once the page is ready; the page joins them into the
// very insert one script would make, and what was sent after the picture
// follows it.
TEST_F(PictureFileTest, ALargePictureGoesInSlicesThePageJoins) {
  const QString path = writePicture(dir.path(), QStringLiteral("large.png"), QImage::Format_ARGB32, "PNG");
  ready();
  // Has to be taken while the control is ready and before the slice is cut to 100, so that it is
  // the plain, undivided insert used as the measure at the end.
  const QString whole = addressFormScript(path, QStringLiteral("large.png"));
  host->PictureSlice(100);
  // Puts the control back to the state before the handshake, so the picture is finished while
  // there is no page to send it to.
  host->isReady(false);
  host->InsertImage(fw::New<fw::FolderItem>(path));
  host->Focus();
  ASSERT_TRUE(settled());
  // Not before the page is ready: nothing waits in the base's buffer.
  EXPECT_TRUE(takeScripts().isEmpty());
  host->isReady(true);
  // The focus was requested after the picture, so its script shows that the slices and the joining
  // insert have gone out. settled() is not enough here, as it covers the making of the picture and
  // not the sending.
  const auto focusSent = [&] {
    for (const QString& script : recorder.Texts())
      if (script == QLatin1String("editor.core.focus();")) return true;
    return false;
  };
  ASSERT_TRUE(kestova::test::WaitFor(focusSent));
  // The page's readiness sends its direct scripts first, which no picture
  // holds back.
  QStringList sent = takeScripts();
  while (!sent.isEmpty() && !sent.first().startsWith(QLatin1String("window.kestovaPictureParts"))) sent.removeFirst();
  // Counts the slices at the front. The count stops at the joining insert, which mentions the same
  // variable but does not begin with it.
  qsizetype slices = 0;
  while (slices < sent.size() && sent[slices].startsWith(QLatin1String("window.kestovaPictureParts"))) ++slices;
  // At least two slices are needed for the push form to be tested at all. The next check makes
  // sure that the insert at index slices and the script after it both exist before they are read.
  ASSERT_GT(slices, 1);
  ASSERT_GT(sent.size(), slices + 1);
  QString text;
  for (qsizetype i = 0; i < slices; ++i) {
    const QString& slice = sent[i];
    const QString open = i == 0 ? QStringLiteral("window.kestovaPictureParts = ['")
                                : QStringLiteral("window.kestovaPictureParts.push('");
    // The first slice opens an array and the later ones push onto it, so the closing text differs,
    // though both are three characters long. What lies between is a piece of the picture's text,
    // and the pieces are gathered in order.
    const QString close = i == 0 ? QStringLiteral("'];") : QStringLiteral("');");
    ASSERT_TRUE(slice.startsWith(open) && slice.endsWith(close)) << slice.toStdString();
    const QString part = slice.mid(open.size(), slice.size() - open.size() - close.size());
    EXPECT_LE(part.size(), 100);
    text += part;
  }
  // In the insert this expression ends the string literal, adds the joined parts and opens a new
  // literal. Replacing it, quotes included, by the gathered text turns 'A' + parts + 'B' back into
  // the single literal 'AtextB', which can be compared with the undivided script.
  const QString join = QStringLiteral("' + window.kestovaPictureParts.join('') + '");
  QString last = sent[slices];
  ASSERT_TRUE(last.endsWith(QLatin1String("delete window.kestovaPictureParts;"))) << last.toStdString();
  // The clean-up at the end belongs to the sliced way alone, so it is cut off before the
  // comparison.
  last.chop(QStringLiteral("delete window.kestovaPictureParts;").size());
  last.replace(join, text);
  EXPECT_EQ(last, whole);
  // The scripts the page's readiness sends come after the focus, which
  // was sent after the picture.
  EXPECT_EQ(sent[slices + 1], QStringLiteral("editor.core.focus();"));
}

// ---- A subclass's Insert on a picture's way

// The scripts as the page takes them: a picture's slices (each at most
// `slice` characters of its text) joined into the insert they make.
QStringList joinedSlices(const QStringList& sent, qsizetype slice) {
  const QString first = QStringLiteral("window.kestovaPictureParts = ['");
  const QString next = QStringLiteral("window.kestovaPictureParts.push('");
  const QString join = QStringLiteral("' + window.kestovaPictureParts.join('') + '");
  const QString end = QStringLiteral("delete window.kestovaPictureParts;");
  QStringList scripts;
  // Holds the text gathered so far while a picture's slices are arriving, and is empty between
  // pictures. For slices AB and CD it becomes "AB", then "ABCD"; the insert that follows takes
  // "ABCD" in place of the join expression, and the value is reset.
  std::optional<QString> text;
  for (const QString& script : sent) {
    const bool opens = script.startsWith(first) && script.endsWith(QLatin1String("'];"));
    const bool goesOn = script.startsWith(next) && script.endsWith(QLatin1String("');"));
    if (opens || goesOn) {
      // An opening slice may come only when no text is being gathered, and a pushed one only when
      // some is. A mismatch means that two pictures' slices got mixed or that one lost its
      // beginning.
      EXPECT_EQ(text.has_value(), goesOn) << script.left(80).toStdString();
      const qsizetype from = (opens ? first : next).size();
      // The 3 is the length of either ending, '] and ; in the first slice and ') and ; in the
      // later ones.
      const QString part = script.mid(from, script.size() - from - 3);
      EXPECT_LE(part.size(), slice);
      text = text.value_or(QString()) + part;
    } else if (text) {
      // Once slices are open, the next script that is not a slice has to be their insert. A
      // foreign script in between would fail here.
      EXPECT_TRUE(script.contains(join) && script.endsWith(end)) << script.left(200).toStdString();
      QString whole = script;
      whole.chop(end.size());
      scripts << whole.replace(join, *text);
      // Without this the next ordinary script would be taken for another joining insert.
      text.reset();
    } else {
      scripts << script;
    }
  }
  EXPECT_FALSE(text.has_value()) << "slices no insert joined";
  return scripts;
}

// What a subclass's Insert does with a picture's fragment; it passes every
// other fragment on as it is.
enum class Does {
  PassesItOn,
  // The branch for this makes a QString copy, which shares its characters with the original until
  // one of the two is written to. The text passed on is therefore equal to the fragment although
  // it is a different object.
  PassesACopyOn,
  EditsItsText,
  AppendsToIt,
  SelectsIt,
  AddsACaption,
  InsertsItTwice,
  AsksThePageAfterIt,
  Swallows,
  Raises
};

// One combination of how the picture is given, what the override does with it and how long a slice
// may be.
struct OverrideCase {
  const char* name;
  bool fromFile;  // the file form; otherwise the address form with the file's picture
  Does does;
  qsizetype slice;  // the longest Base64 text of a picture file in one script
};

void PrintTo(const OverrideCase& c, std::ostream* os) { *os << c.name; }

// Gives each override case the picture fixture, with its folder and its wait for workers.
class InsertOverridden : public PictureFileTest, public ::testing::WithParamInterface<OverrideCase> {};

// A subclass's Insert is handed the picture's fragment once, in its place
// among the other inserts, and what it passes on reaches the page as the
// plain escape of that text, to the byte: a text it left as it was goes
// the worker's way, one it changed is escaped again.
TEST_P(InsertOverridden, SeesThePictureOnceAndThePageGetsWhatItPassedOn) {
  const OverrideCase& c = GetParam();
  ready();
  const QString name = QStringLiteral("it's <1>.png");
  const QString path = writePicture(dir.path(), name, QImage::Format_ARGB32, "PNG");
  ASSERT_FALSE(path.isEmpty());
  const auto picture = fw::Picture::OpenWithin(path, fw::Picture::kHandedMaxBytes, fw::Picture::kHandedMaxPixels);
  ASSERT_NE(picture, nullptr);
  // The picture as the file form put it in when it made it in place.
  const QString address = QStringLiteral("data:image/png;base64,") + fw::EncodeBase64(picture->ToData());
  const auto data = fw::New<fw::Pair>(Variant(QStringLiteral("id")), Variant(QStringLiteral("p'1")));
  // Done before the override is installed, this run with the address form supplies the fragment
  // that the override is expected to see later.
  host->InsertImage(address, name, picture->Width(), picture->Height(), data);
  ASSERT_EQ(host->inserted.size(), 1);
  const QString fragment = host->inserted.takeFirst();
  // The text has to be long enough for several slices of 100, and for its middle character to lie
  // within the Base64 text, which is what the editing case changes.
  ASSERT_GT(fragment.size(), 500);
  const QString before = QStringLiteral("<p>before</p>"), after = QStringLiteral("<p>after</p>");
  recorder.Clear();
  host->Insert(after, false);
  const QString afterScript = takeScripts().value(0);
  // The reference runs above left entries in the host's list; without clearing them, the
  // comparison of what Insert saw would count them too.
  host->inserted.clear();

  testsupport::CaughtExceptions caught;
  std::vector<std::pair<QString, bool>> passed;
  const auto passOn = [&](const QString& html, bool selectInserted) {
    passed.emplace_back(html, selectInserted);
    // The qualified call goes straight to the base class. An ordinary host->Insert would come back
    // to the override and call this again without end. The text is noted first, so that the
    // expected scripts can be rebuilt from it afterwards.
    host->KestovaEditor::Insert(html, selectInserted);
  };
  const QString caption = QStringLiteral("<p>caption</p>");
  const QString question = QStringLiteral("document.querySelectorAll('img').length;");
  host->insertInstead = [&](const QString& html, bool selectInserted) {
    // Everything that is not the picture passes straight through. This also covers the caption
    // below, which the override inserts from within itself.
    if (!html.startsWith(QLatin1String("<img "))) return passOn(html, selectInserted);
    switch (c.does) {
      case Does::PassesItOn:
        return passOn(html, false);
      case Does::PassesACopyOn: {
        const QString copy = html;
        return passOn(copy, false);
      }
      case Does::EditsItsText: {
        // One character of the Base64 text, the length kept.
        QString edited = html;
        // Swaps a single character in the middle, A for B or anything else for A, so the text is
        // sure to differ while its length stays the same. A check of the length alone would not
        // notice the change.
        const qsizetype at = edited.size() / 2;
        edited[at] = edited[at] == u'A' ? u'B' : u'A';
        return passOn(edited, false);
      }
      case Does::AppendsToIt:
        return passOn(html + QStringLiteral("<p>under it</p>"), false);
      case Does::SelectsIt:
        return passOn(html, true);
      case Does::AddsACaption:
        passOn(html, false);
        // Goes through host->Insert and not through passOn, so the caption enters the host's list
        // as a further insert. The expected list below allows for it in this case.
        return host->Insert(caption, false);
      case Does::InsertsItTwice:
        passOn(html, false);
        return passOn(html, false);
      case Does::AsksThePageAfterIt:
        passOn(html, false);
        // Asked from within the override, straight after the picture. The question has to wait
        // behind the picture's scripts, or the page would count its images before this one is
        // there.
        host->AskScript(question);
        return;
      case Does::Swallows:
        return;
      case Does::Raises:
        throw fw::RuntimeException(QStringLiteral("not this one"));
    }
  };
  // Set after the reference scripts have been taken and before the inserts under test.
  host->PictureSlice(c.slice);
  host->Insert(before, false);
  if (c.fromFile)
    host->InsertImage(fw::New<fw::FolderItem>(path), data);
  else
    host->InsertImage(address, name, picture->Width(), picture->Height(), data);
  host->Insert(after, false);
  ASSERT_TRUE(settled());
  // The slices may still be going out after settled() returns. The script of the last insert marks
  // the end, since it has to stay behind the picture.
  ASSERT_TRUE(kestova::test::WaitFor([&] { return recorder.Texts().contains(afterScript); }))
      << recorder.Texts().join(QLatin1Char('\n')).left(2000).toStdString();
  const QStringList sent = joinedSlices(takeScripts(), c.slice);

  // Handed the picture once: a file's as it is made, after what the
  // program inserted meanwhile.
  const QStringList seen = c.fromFile ? QStringList{before, after, fragment} : QStringList{before, fragment, after};
  EXPECT_EQ(host->inserted, seen + (c.does == Does::AddsACaption ? QStringList{caption} : QStringList{}));
  // No exception may be collected in any case, the one where the override throws included. The
  // streamed message is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(caught.messages.empty()) << caught.messages.front().toStdString();

  // In the page, what it passed on for the picture stands in the picture's
  // place, each text escaped as Insert escapes a text of its own; a
  // question it asks the page after the picture finds it there.
  host->insertInstead = nullptr;
  QStringList expected;
  for (const auto& [html, selectInserted] : passed) {
    // Skipped here and added at the very end. With the file form this paragraph was passed on
    // before the picture, yet in the page it has to follow it. With a caption, for example, the
    // order passed on is before, after, picture, caption, and the order expected in the page is
    // before, picture, caption, after.
    if (html == after) continue;
    // Builds a string with a buffer of its own from the same characters, so the expected script is
    // the ordinary escape of a text that has nothing but its content in common with the picture's
    // fragment.
    host->KestovaEditor::Insert(QString(html.constData(), html.size()), selectInserted);
    expected << takeScripts();
  }
  if (c.does == Does::AsksThePageAfterIt) expected << question;
  EXPECT_EQ(sent, expected << afterScript);
}

// A slice of 1 << 20, or 1,048,576 characters, takes the small picture whole, while 100 forces it
// into pieces.
INSTANTIATE_TEST_SUITE_P(
    Ways, InsertOverridden,
    ::testing::Values(OverrideCase{"FilePassedOn", true, Does::PassesItOn, qsizetype(1) << 20},
                      OverrideCase{"FilePassedOnInSlices", true, Does::PassesItOn, 100},
                      OverrideCase{"FileCopyPassedOnInSlices", true, Does::PassesACopyOn, 100},
                      OverrideCase{"FileEditedInItsText", true, Does::EditsItsText, 100},
                      OverrideCase{"FileAppendedTo", true, Does::AppendsToIt, qsizetype(1) << 20},
                      OverrideCase{"FileSelectedInSlices", true, Does::SelectsIt, 100},
                      OverrideCase{"FileWithACaptionInSlices", true, Does::AddsACaption, 100},
                      OverrideCase{"FileInsertedTwiceInSlices", true, Does::InsertsItTwice, 100},
                      OverrideCase{"FileThenAPageQuestion", true, Does::AsksThePageAfterIt, qsizetype(1) << 20},
                      OverrideCase{"FileSwallowed", true, Does::Swallows, 100},
                      OverrideCase{"FileRaising", true, Does::Raises, qsizetype(1) << 20},
                      OverrideCase{"AddressPassedOn", false, Does::PassesItOn, qsizetype(1) << 20},
                      OverrideCase{"AddressEditedInItsText", false, Does::EditsItsText, qsizetype(1) << 20},
                      OverrideCase{"AddressSwallowed", false, Does::Swallows, qsizetype(1) << 20}),
    [](const auto& info) { return std::string(info.param.name); });

// A camera's photograph goes in at its size, with nothing said; one past
// the bound, or a file that is no picture, inserts nothing and the program
// hears why, once, where it hears the control's other failures.
class EditorPhotograph : public PictureFileTest, public ::testing::WithParamInterface<kestova::test::PhotographSize> {};

TEST_P(EditorPhotograph, GoesInAtItsSize) {
  // The size is part of the case, so the sizes tested are those of the shared list and not of this
  // file.
  const auto [width, height] = GetParam();
  ready();
  const QString path = kestova::test::WritePhotograph(dir.path(), width, height);
  ASSERT_FALSE(path.isEmpty());
  QStringList said;
  host->DebugMessage = [&](KestovaWebUIControl::MessageLevels, const QString& m) { said << m; };
  host->InsertImage(fw::New<fw::FolderItem>(path));
  ASSERT_TRUE(settled());
  ASSERT_TRUE(kestova::test::WaitFor([&] { return !recorder.Texts().isEmpty(); }));
  const QString sent = recorder.Texts().join(QString());
  // The fragment's quotes appear in the script with a backslash before them, so the attributes are
  // looked for in that form. The width and the height have to stand directly behind one another,
  // in this order.
  EXPECT_TRUE(sent.contains(QStringLiteral("\\' width=\\'%1\\' height=\\'%2\\' ").arg(width).arg(height)));
  EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sizes, EditorPhotograph, ::testing::ValuesIn(kestova::test::kPhotographSizes),
                         [](const auto& info) {
                           // Names the case by its size: a width of 40 and a height of 30 would
                           // read 40x30.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(PictureFileTest, ARefusedPictureFileIsSaid) {
  ready();
  // 16000 by 9000 is 144 million pixels. This file and the text file fail for different reasons,
  // but the program hears the same sentence about both, with the file's name in it.
  const QString huge = kestova::test::WriteHeaderOnlyPNG(dir.path(), 16000, 9000);
  const QString text = dir.filePath(QStringLiteral("notes.png"));
  {
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
  }
  std::vector<std::pair<KestovaWebUIControl::MessageLevels, QString>> said;
  host->DebugMessage = [&](KestovaWebUIControl::MessageLevels level, const QString& m) { said.emplace_back(level, m); };
  host->InsertImage(fw::New<fw::FolderItem>(huge));
  host->InsertImage(fw::New<fw::FolderItem>(text));
  ASSERT_TRUE(settled());
  EXPECT_TRUE(takeScripts().isEmpty());
  // An assertion, because the lines below index both entries. The two messages also have to arrive
  // in the order in which the files were inserted.
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0].first, KestovaWebUIControl::MessageLevels::Error);
  EXPECT_EQ(said[0].second, QStringLiteral("\"huge-16000x9000.png\" could not be opened as a picture."));
  EXPECT_EQ(said[1].second, QStringLiteral("\"notes.png\" could not be opened as a picture."));
  // A missing file stays silent, as before: nothing was handed.
  host->InsertImage(fw::New<fw::FolderItem>(dir.filePath(QStringLiteral("missing.png"))));
  ASSERT_TRUE(settled());
  EXPECT_EQ(said.size(), 2u);
}

// A pipe, a link to /dev/zero or a folder under a picture's name inserts
// nothing, and nothing waits on it.
class EditorPictureFromSpecialItem : public PictureFileTest,
                                     public ::testing::WithParamInterface<kestova::test::SpecialItem::Kind> {};

TEST_P(EditorPictureFromSpecialItem, InsertsNothingAtOnce) {
  ready();
  const QString path = dir.filePath(QStringLiteral("special.png"));
  // The item has to be in place before the insert. Its .png name gives nothing away, so the editor
  // has to find out what it is from the item itself.
  const kestova::test::SpecialItem item(GetParam(), path);
  ASSERT_TRUE(item.Made());
  host->InsertImage(fw::New<fw::FolderItem>(path));
  // Reading a pipe that nobody writes to, or a device that never ends, would keep a worker busy
  // for ever. The count would then not return to zero and this wait would fail.
  ASSERT_TRUE(settled());
  EXPECT_FALSE(item.Released()) << "the editor waited on the pipe";
  EXPECT_TRUE(takeScripts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, EditorPictureFromSpecialItem,
                         ::testing::Values(kestova::test::SpecialItem::Kind::Pipe,
                                           kestova::test::SpecialItem::Kind::ZeroDevice,
                                           kestova::test::SpecialItem::Kind::Folder),
                         [](const auto& info) { return std::string(kestova::test::SpecialItem::Name(info.param)); });

// The window closes while a photograph is made, or while its slices go:
// nothing more of it reaches the page, nothing is told, and the worker
// ends on its own.
struct ClosingCase {
  const char* name;
  // Waits until at least two scripts are out before closing, so the window goes while the picture
  // is on its way to the page.
  bool whileSending;
  bool inItsInsert;  // a subclass's Insert closes the window as it is handed the picture
};

void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }

class PictureWindowCloses : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(PictureWindowCloses, NothingAfter) {
  QTemporaryDir dir;
  // A photograph's noise, so that making it takes a while.
  QImage image(1600, 1200, QImage::Format_RGB32);
  // A fixed seed gives the same noise on each run. Noise hardly compresses: 1600 by 1200 pixels
  // are about 5.76 million bytes of colour, or some 7.7 million Base64 characters, so at 1000 a
  // slice there are thousands of slices left when the window closes.
  QRandomGenerator random(3);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, random.generate());
  const QString path = dir.filePath(QStringLiteral("noise.png"));
  ASSERT_TRUE(image.save(path));
  fw::ScriptRecorder recorder;
  auto* window = new fw::DesktopWindow;
  // Becomes null if closing the window deletes it. The end of the test relies on this to delete
  // the window itself only if it still exists.
  QPointer<fw::DesktopWindow> held(window);
  auto* host = new EditorTestHost;
  window->AddControl(host);
  host->Recorder(&recorder);
  host->isReady(true);
  host->PictureSlice(1000);
  QStringList said;
  host->DebugMessage = [&](KestovaWebUIControl::MessageLevels, const QString& m) { said << m; };
  // The value -1 stands for "not handed over yet"; the wait further down ends as soon as the
  // override has stored a real count.
  qsizetype sent = -1;
  if (GetParam().inItsInsert)
    host->insertInstead = [&](const QString& html, bool selectInserted) {
      if (html.startsWith(QLatin1String("<img "))) {
        // The count is taken before the window closes. The base Insert is still called afterwards,
        // as a subclass might do, and must not add a script to it.
        sent = recorder.Texts().size();
        window->Close();
      }
      host->KestovaEditor::Insert(html, selectInserted);
    };
  recorder.Clear();
  host->InsertImage(fw::New<fw::FolderItem>(path));
  // Queued behind the picture, this script would come after it. Its absence at the end shows that
  // what waited behind the picture is dropped with it.
  host->Focus();
  if (GetParam().whileSending) {
    ASSERT_TRUE(kestova::test::WaitFor([&] { return recorder.Texts().size() >= 2; }));
  }
  if (GetParam().inItsInsert) {
    ASSERT_TRUE(kestova::test::WaitFor([&] { return sent >= 0; }));
  } else {
    // Nothing runs the event loop between the count and the closing, so no slice can slip in
    // between the two.
    sent = recorder.Texts().size();
    window->Close();
  }
  ASSERT_TRUE(kestova::test::WaitFor([] { return EditorTestHost::PicturesBeingMade() == 0; }));
  // Leaves time for events that were already posted when the worker ended. A late script or
  // message would arrive here and fail the checks below.
  kestova::test::RunEventsFor(100);
  EXPECT_EQ(recorder.Texts().size(), sent);
  for (const QString& script : recorder.Texts()) EXPECT_FALSE(script.startsWith(QLatin1String("editor.core.focus")));
  EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('|')).toStdString();
  if (held) delete held.data();
}

INSTANTIATE_TEST_SUITE_P(When, PictureWindowCloses,
                         ::testing::Values(ClosingCase{"WhileMade", false, false},
                                           ClosingCase{"WhileSent", true, false},
                                           ClosingCase{"InASubclassesInsert", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorCommandTest, AppendAndCommandsUseTheirRunners) {
  // These three are called before the handshake and may not show in the recorder yet. When ready()
  // sets the flag, whatever was held back goes out and is cleared, so the count of six further
  // down covers the later calls alone.
  host->Append(QString());
  host->Focus();
  host->ShowImageModal();
  // Before the handshake the queued scripts wait; the direct ones run.
  host->HideHelpers();
  EXPECT_EQ(takeScripts(), QStringList{QStringLiteral("editor.core.submenuOff();editor.core.controllersOff();")});
  ready();
  host->Append(QStringLiteral("<p>it's</p>"));
  host->Insert(QStringLiteral("<b>x</b>"), true);
  host->Focus();
  host->ShowAudioModal();
  host->ShowLinkModal();
  host->ShowVideoModal();
  const auto scripts = recorder.Scripts();
  ASSERT_EQ(scripts.size(), 6u);
  for (const auto& script : scripts) EXPECT_TRUE(script.wrapped) << script.text.toStdString();
  // The escaped part is built with the control's own EscapeString. This test is about the call
  // around the text; the escapes themselves are spelled out in the test of HTML.
  EXPECT_EQ(scripts[0].text, QStringLiteral("editor.appendContents('") +
                                 KestovaWebUIControl::EscapeString(QStringLiteral("<p>it's</p>")) +
                                 QStringLiteral("');"));
  EXPECT_EQ(scripts[1].text, QStringLiteral("editor.core.nativeFocus();editor.insertHTML('") +
                                 KestovaWebUIControl::EscapeString(QStringLiteral("<b>x</b>")) +
                                 QStringLiteral("', true, false, true);"));
  EXPECT_EQ(scripts[2].text, QStringLiteral("editor.core.focus();"));
  EXPECT_EQ(scripts[3].text, QStringLiteral("editor.core.plugins.audio.open.call(editor.core);"));
  EXPECT_EQ(scripts[4].text, QStringLiteral("editor.core.plugins.link.open.call(editor.core);"));
  EXPECT_EQ(scripts[5].text, QStringLiteral("editor.core.plugins.video.open.call(editor.core);"));
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
TEST_F(EditorCommandTest, TheZoomsRaise) {
  // The deprecated methods are called on purpose, which is why the compiler's warning is switched
  // off around this test. The name is kept beside each call because the message has to begin with
  // it.
  const std::pair<const char*, std::function<void()>> zooms[] = {
      {"ZoomReset", [&] { host->ZoomReset(); }},
      {"ZoomText", [&] { host->ZoomText(200); }},
      {"ZoomTextIn", [&] { host->ZoomTextIn(); }},
      {"ZoomTextOut", [&] { host->ZoomTextOut(); }},
  };
  for (const auto& [name, zoom] : zooms) {
    try {
      zoom();
      // Reached only when the call returns normally. An exception of another type is not caught
      // here and fails the test by itself.
      ADD_FAILURE() << name << " did not raise";
    } catch (const fw::UnsupportedOperationException& e) {
      EXPECT_EQ(e.Message(), QLatin1String(name) + QStringLiteral(" is no longer supported due to constraint issues "
                                                                  "and not being a CSS standard."));
    }
  }
  EXPECT_TRUE(takeScripts().isEmpty());
}
#pragma GCC diagnostic pop

// ---- Tag lists, shortcuts and option updates

TEST_F(EditorCommandTest, TagListsAppendKeepCaseAndSendLowerCase) {
  // The list starts out holding "*" and the setter adds to it, so two tags give three entries. The
  // option script is expected without a ready(), so it is not held back until the handshake.
  host->AllowedTags(QStringList{QStringLiteral("p"), QStringLiteral("b")});
  EXPECT_EQ(host->AllowedTags(), (QStringList{QStringLiteral("*"), QStringLiteral("p"), QStringLiteral("b")}));
  auto options = sentOptions();
  EXPECT_EQ(options->Value(QStringLiteral("addTagsWhitelist")).StringValue(), QStringLiteral("*|p|b"));
  EXPECT_EQ(options->Value(QStringLiteral("pasteTagsWhitelist")).StringValue(), QStringLiteral("*|p|b"));
  // No blocked tags: both blocked lists empty.
  EXPECT_EQ(options->Value(QStringLiteral("tagsBlacklist")).StringValue(), QString());
  EXPECT_EQ(options->Value(QStringLiteral("pasteTagsBlacklist")).StringValue(), QString());

  // The getter returns the names as they were given, while the page receives them in lower case,
  // joined by a bar and under both blocked options.
  host->DisallowedTags(QStringList{QStringLiteral("SCRIPT"), QStringLiteral("Style")});
  EXPECT_EQ(host->DisallowedTags(), (QStringList{QStringLiteral("SCRIPT"), QStringLiteral("Style")}));
  options = sentOptions();
  EXPECT_EQ(options->Value(QStringLiteral("tagsBlacklist")).StringValue(), QStringLiteral("script|style"));
  EXPECT_EQ(options->Value(QStringLiteral("pasteTagsBlacklist")).StringValue(), QStringLiteral("script|style"));

  // The getter hands out the stored list: a removal is the control's.
  host->AllowedTags().removeAll(QStringLiteral("*"));
  // The change has to reach the control's own list. Had the getter returned a copy, the next
  // setter would send "*|p|b|p" instead of "p". Changing the list this way sends nothing by
  // itself, since sentOptions() below expects exactly one script.
  host->AllowedTags().clear();
  host->AllowedTags(QStringList{QStringLiteral("p")});
  EXPECT_EQ(sentOptions()->Value(QStringLiteral("addTagsWhitelist")).StringValue(), QStringLiteral("p"));
  // An empty list sends both lists as they are.
  host->AllowedTags(QStringList());
  options = sentOptions();
  EXPECT_EQ(options->Value(QStringLiteral("addTagsWhitelist")).StringValue(), QStringLiteral("p"));
  EXPECT_EQ(options->Value(QStringLiteral("tagsBlacklist")).StringValue(), QStringLiteral("script|style"));
}

TEST_F(EditorCommandTest, ANilShortcutRaisesAndKeepsTheList) {
  auto bold = fw::New<KestovaEditorShortcut>(QStringLiteral("b"));
  host->RegisterShortcut(bold);
  // The same instance is registered a second time on purpose: the list does not weed out
  // duplicates, and the count of two at the end depends on it.
  host->RegisterShortcut(bold);
  try {
    host->RegisterShortcut(nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const fw::InvalidArgumentException& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Shortcut instance cannot be nil."));
  }
  int pressed = 0;
  host->ShortcutPressed = [&](const fw::Ref<KestovaEditorShortcut>&) { ++pressed; };
  // The page reports a shortcut by its id, as the one element of a JSON array. Both entries carry
  // that id, so the event is raised twice, and the refused nil has left nothing behind in the
  // list.
  host->PageEvent(QStringLiteral("onShortcutKey"), QStringLiteral("[\"") + bold->id() + QStringLiteral("\"]"));
  EXPECT_EQ(pressed, 2) << "registered twice, reported twice";
  EXPECT_TRUE(takeScripts().isEmpty());
}

TEST_F(EditorCommandTest, FontUpdatesSendTheDefaultStyleAndBothTemplates) {
  ready();
  struct Case {
    std::function<void()> change;
    const char* defaultStyle;
  };
  // The cases build on one another: the face set by the first is still in the style of the other
  // two, so their order matters. The 10px in the first is the size before any change. Zero and
  // negative sizes are passed on as they are.
  const Case cases[] = {
      {[&] { host->fonts->DefaultFace(QStringLiteral("O'Font")); }, "font-family: O\\'Font; font-size: 10px"},
      {[&] { host->fonts->DefaultSize(0); }, "font-family: O\\'Font; font-size: 0px"},
      {[&] { host->fonts->DefaultSize(-3); }, "font-family: O\\'Font; font-size: -3px"},
  };
  for (const Case& c : cases) {
    c.change();
    // Read without clearing, as sentOptions() below takes the scripts and empties the recorder.
    const auto scripts = recorder.Scripts();
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_TRUE(scripts[0].wrapped);
    const auto options = sentOptions();
    EXPECT_EQ(options->Value(QStringLiteral("defaultStyle")).StringValue(), QLatin1String(c.defaultStyle));
    EXPECT_TRUE(options->Child(QStringLiteral("font"))->IsArray());
    EXPECT_TRUE(options->Child(QStringLiteral("fontSize"))->IsArray());
    const QString preview = options->Value(QStringLiteral("previewTemplate")).StringValue();
    EXPECT_TRUE(preview.startsWith(host->fonts->getFontTags() + QStringLiteral("<style>")));
    EXPECT_TRUE(preview.contains(QStringLiteral(".sun-editor-editable")));
    EXPECT_TRUE(preview.endsWith(QStringLiteral("</style>{{contents}}")));
    EXPECT_EQ(options->Value(QStringLiteral("printTemplate")).StringValue(), preview);
  }
}

TEST_F(EditorCommandTest, StyleChangesUpdateTheirOwnMenus) {
  ready();
  host->calls.clear();
  host->styles->Add(fw::New<KestovaEditorStyle>(KestovaEditorStyle::Types::Paragraph, QStringLiteral("box"),
                                                QStringLiteral("Box"), QStringLiteral("border: 1px solid")));
  host->styles->Add(fw::New<KestovaEditorStyle>(KestovaEditorStyle::Types::Text, QStringLiteral("red"),
                                                QStringLiteral("Red"), QStringLiteral("color: red")));
  // The list holds one style of each kind at this point, so emptying it has to refresh both menus,
  // paragraph styles first.
  host->styles->RemoveAll();
  QStringList updates;
  for (const QString& call : host->calls)
    if (call.startsWith(QLatin1String("update"))) updates << call;
  EXPECT_EQ(updates, (QStringList{QStringLiteral("updateParagraphStyles"), QStringLiteral("updateTextStyles"),
                                  QStringLiteral("updateParagraphStyles"), QStringLiteral("updateTextStyles")}));
  QStringList sent;
  // Other scripts may be sent along with a style, so the option updates are picked out. Cutting at
  // the first colon leaves the option's name, such as editor.setOptions({paragraphStyles, and
  // ignores the long list behind it.
  for (const QString& script : takeScripts())
    if (script.startsWith(QLatin1String("editor.setOptions({"))) sent << script.section(QLatin1Char(':'), 0, 0);
  EXPECT_EQ(sent, (QStringList{QStringLiteral("editor.setOptions({paragraphStyles"),
                               QStringLiteral("editor.setOptions({textStyles"),
                               QStringLiteral("editor.setOptions({paragraphStyles"),
                               QStringLiteral("editor.setOptions({textStyles")}));
}

// ---- Properties

TEST_F(EditorCommandTest, ModelObjectsStayTheConstructorsAndViewStartsWysiwyg) {
  // The setters are expected to change nothing, whether they get a new object or nil. The pointer
  // from before is compared with the one after, so an equal copy would not pass.
  KestovaEditorFonts* fonts = host->Fonts();
  host->Fonts(fw::New<KestovaEditorFonts>());
  host->Styles(fw::New<KestovaEditorStyles>());
  host->Toolbar(nullptr);
  EXPECT_EQ(host->Fonts(), fonts);
  EXPECT_EQ(host->Styles(), host->styles);
  EXPECT_EQ(host->Toolbar(), host->toolbar);
  // Before the page editor exists: nothing to ask.
  EXPECT_EQ(host->View(), KestovaEditor::Views::WYSIWYG);
  host->View(KestovaEditor::Views::Code);
  EXPECT_TRUE(takeScripts().isEmpty());
}

TEST_F(EditorCommandTest, HTMLIsStoredBeforeTheHandshakeAndSentAfter) {
  host->HTML(QStringLiteral("<p>first</p>"));
  EXPECT_EQ(host->HTML(), QStringLiteral("<p>first</p>"));
  EXPECT_TRUE(takeScripts().isEmpty());
  ready();
  // Holds one of each character that needs care: ' becomes \', " becomes \", a backslash is
  // doubled, and the single line feed arrives as \r\n.
  host->HTML(QStringLiteral("it's \"x\"\\\n"));
  const auto scripts = recorder.Scripts();
  ASSERT_EQ(scripts.size(), 1u);
  EXPECT_EQ(scripts[0].text, QStringLiteral("editor.setContents('it\\'s \\\"x\\\"\\\\\\r\\n');"));
  EXPECT_TRUE(scripts[0].wrapped);
  recorder.Clear();
  // Once ready, the getter asks the page and no longer returns what was set. The answer differs
  // from the content sent above, so a stored value would be noticed.
  recorder.Answer(QStringLiteral("editor.getContents(true);"), Variant(QStringLiteral("<p>page</p>")));
  EXPECT_EQ(host->HTML(), QStringLiteral("<p>page</p>"));
}

TEST_F(EditorCommandTest, SettingScriptsAfterTheHandshake) {
  host->Autocorrect(false);
  EXPECT_TRUE(takeScripts().isEmpty()) << "stored only";
  // Sets the flag directly instead of calling ready(), which would clear the very scripts that are
  // examined next.
  host->isReady(true);
  EXPECT_TRUE(recorder.Texts().join(QString()).contains(QStringLiteral("kestovaEditorSet('Autocorrect', 'off');")));
  recorder.Clear();

  host->SpellCheck(false);
  recorder.Clear();
  // A change of the language sends the spell-check state again in the same script, so the value
  // false set before must still be in it.
  host->SpellCheckLanguage(QStringLiteral("de_DE"));
  QStringList scripts = takeScripts();
  ASSERT_EQ(scripts.size(), 1);
  EXPECT_TRUE(scripts[0].startsWith(QStringLiteral("document.body.setAttribute('spellcheck', false);")));
  EXPECT_TRUE(scripts[0].contains(QStringLiteral("kestovaEditorSet('SpellCheck', 'false');")));
  EXPECT_TRUE(scripts[0].contains(QStringLiteral("kestovaEditorSet('SpellCheckLanguage', 'de_DE');")));

  host->CustomCSS(QStringLiteral("p{content:'a'}\nb{}"));
  scripts = takeScripts();
  ASSERT_EQ(scripts.size(), 1);
  EXPECT_TRUE(scripts[0].contains(QStringLiteral("'p{content:\\'a\\'}\\r\\nb{}'"))) << scripts[0].toStdString();

  // Zero and negative numbers are sent like any other value, with px added and no limit applied.
  const std::pair<int64_t, const char*> paddings[] = {{0, "0px"}, {-4, "-4px"}, {12, "12px"}};
  for (const auto& [value, text] : paddings) {
    host->Padding(value);
    EXPECT_EQ(takeScripts(), QStringList{QStringLiteral("kestovaEditorSet('Padding', '") + QLatin1String(text) +
                                         QStringLiteral("');")});
  }
}

TEST_F(EditorCommandTest, ViewSwitchesOnlyAwayFromThePagesViewOrAPendingSwitch) {
  ready();
  recorder.Answer(kViewQuestion, Variant(QStringLiteral("0")));
  EXPECT_EQ(host->View(), KestovaEditor::Views::WYSIWYG);
  host->View(KestovaEditor::Views::WYSIWYG);
  // Counts the switches and discards the rest, because asking for the view sends scripts as well.
  // It empties the recorder, so each count covers the calls since the last one.
  const auto togglesSent = [&] {
    QStringList sent;
    for (const QString& script : takeScripts())
      if (script == QLatin1String("editor.core.toggleCodeView();")) sent << script;
    return sent.size();
  };
  EXPECT_EQ(togglesSent(), 0) << "the view it has";
  host->View(KestovaEditor::Views::Code);
  // The page still answers '0' here, so its answer alone would lead to a second toggle, which
  // would undo the first. The control has to remember the switch it has already sent until the
  // page reports it.
  host->View(KestovaEditor::Views::Code);
  EXPECT_EQ(togglesSent(), 1) << "the second request finds the switch on its way";
  // The page reports the switch; from then on the page's answer counts.
  host->PageEvent(QStringLiteral("onViewChange"), QStringLiteral("[true]"));
  recorder.Answer(kViewQuestion, Variant(QStringLiteral("1")));
  EXPECT_EQ(host->View(), KestovaEditor::Views::Code);
  host->View(KestovaEditor::Views::Code);
  EXPECT_EQ(togglesSent(), 0);
  host->View(KestovaEditor::Views::WYSIWYG);
  EXPECT_EQ(togglesSent(), 1);
  // No answer at all reads as WYSIWYG.
  recorder.Answer(kViewQuestion, Variant());
  EXPECT_EQ(host->View(), KestovaEditor::Views::WYSIWYG);
}

// ---- Start-up script and page export

TEST_F(EditorCommandTest, StartUpScriptIsOneLineAndLoadsEachStyle) {
  host->Padding(-4);
  recorder.Clear();
  QString script = host->onSetupJavascriptFramework();
  // The script has to hold no line break of either kind, though it is put together from many
  // statements.
  EXPECT_FALSE(script.contains(QLatin1Char('\n')));
  EXPECT_FALSE(script.contains(QLatin1Char('\r')));
  EXPECT_TRUE(script.contains(QStringLiteral("$(element).data('padding', '-4px');")));
  EXPECT_TRUE(script.contains(QStringLiteral("document.addEventListener('selectionchange', onSelect);")));
  EXPECT_TRUE(script.endsWith(QStringLiteral("editor.util.isEmptyLine = function () {  return false;};")));
  // Counts the scripts that load a style and empties the recorder, so it can be used once for each
  // start-up script.
  const auto loads = [&] {
    int n = 0;
    for (const QString& s : takeScripts())
      if (s.startsWith(QLatin1String("var styleHref"))) ++n;
    return n;
  };
  EXPECT_EQ(loads(), 0) << "no styles, no load";
  host->styles->Add(fw::New<KestovaEditorStyle>(KestovaEditorStyle::Types::Text, QStringLiteral("a"),
                                                QStringLiteral("A"), QStringLiteral("color: red")));
  host->styles->Add(fw::New<KestovaEditorStyle>(KestovaEditorStyle::Types::Text, QStringLiteral("b"),
                                                QStringLiteral("B"), QStringLiteral("color: blue")));
  // Adding the two styles sends scripts of its own. They are cleared so that the count below
  // covers what the start-up script brings about.
  recorder.Clear();
  host->Padding(0);
  script = host->onSetupJavascriptFramework();
  EXPECT_TRUE(script.contains(QStringLiteral("$(element).data('padding', '0px');")));
  EXPECT_EQ(loads(), 2);
}

TEST_F(EditorCommandTest, ToPageWrapsTheContent) {
  // Without fonts, custom styles or a style sheet the page is small enough to be compared whole,
  // spaces included. The control is not ready, so the content comes from what was stored and no
  // page is asked.
  host->Fonts()->RemoveAll();
  host->HTML(QStringLiteral("<p>x</p>"));
  EXPECT_EQ(host->ToPage(QStringLiteral("Preview"), false, QString()),
            QStringLiteral("<!DOCTYPE html><html>  <head>    <title> Preview</title>    <style>    </style>  </head>  "
                           "<body>    <div class='sun-editor-editable'><p>x</p>    </div>  </body></html>"));
  host->CustomCSS(QStringLiteral("/*custom*/"));
  host->styles->Add(fw::New<KestovaEditorStyle>(KestovaEditorStyle::Types::Text, QStringLiteral("r"),
                                                QStringLiteral("R"), QStringLiteral("color: red")));
  host->HTML(QStringLiteral("<p>caf\u00e9 <b>&</b></p>"));
  const QString page = host->ToPage(QStringLiteral("A<B>"), true, QStringLiteral("/*extra*/"));
  // indexOf gives -1 for a text that is missing. As the positions are compared in a chain, from
  // the opening style tag to the closing one, a missing part breaks the chain. The order matters
  // in CSS, where a later rule wins over an equal earlier one.
  const int sheet = page.indexOf(host->Stylesheet());
  const int custom = page.indexOf(QStringLiteral("/*custom*/"));
  const int extra = page.indexOf(QStringLiteral("/*extra*/"));
  const int styles = page.indexOf(QStringLiteral(".__se__r{color: red}"));
  EXPECT_GT(sheet, page.indexOf(QStringLiteral("    <style>")));
  EXPECT_LT(sheet, custom);
  EXPECT_LT(custom, extra);
  EXPECT_LT(extra, styles);
  EXPECT_LT(styles, page.indexOf(QStringLiteral("    </style>")));
  EXPECT_TRUE(page.contains(QStringLiteral("<title> A&lt;B&gt;</title>"))) << page.left(300).toStdString();
  // The text between tags encoded, the tags as they are.
  EXPECT_TRUE(page.contains(QStringLiteral("<div class='sun-editor-editable'><p>caf&eacute; <b>&</b></p>")))
      << page.right(200).toStdString();
}

}  // namespace
