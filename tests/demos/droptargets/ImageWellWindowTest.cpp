// The image well window opened from its card: its design and the pinned
// start (settings controls that do not mirror the well), every settings
// handler, the open action through the open-file dialog, and drops.

#include "DropTargetDemoTestSupport.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/imagewell/KestovaImageWell.h"
#include "demos/droptargets/wndImageWell.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopSlider.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/Drops.h"
#include "tests/support/Input.h"
#include "tests/support/Photographs.h"
#include "tests/support/SpecialFiles.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <ostream>

using namespace droptargettest;

namespace {

using fw::Color;

// Fixture for the tests of the whole window. SetUp opens the window from its card before each test
// body, so a test starts with w and well set and the well still without a picture. Tests that use
// the open dialog fill answers from the base fixture first, then call PressOpenAction.
class ImageWellWindow : public DropTargetDemoTest {
 protected:
  void SetUp() override {
    DropTargetDemoTest::SetUp();
    w = OpenFromCard<wndImageWell>(QStringLiteral("ImageWell"));
    // A failed assertion here returns from SetUp with well still null. Google Test then skips the
    // test body, so the tests use both pointers without checking them again.
    ASSERT_NE(w, nullptr);
    settle();
    well = w->KestovaImageWell1();
  }
  // The pointer enters the well, the caption strip slides in, and the open
  // action at the strip's left end is clicked.
  void PressOpenAction() {
    // Put the dialog's answer into answers before calling this. The answerer installed by the base
    // fixture takes the front entry, and when none is left it fails the test and answers null, as
    // a cancel does.
    testinput::Enter(well, {100, 50});
    // The strip slides in over time, so time is moved on before the click; otherwise the click
    // could land while the strip is still on its way.
    Advance(1000);
    // Measured from the bottom edge, where the strip lies: at the design height of 147 the point
    // is (12, 141).
    const QPointF at(12, well->Height() - 6);
    testinput::Hover(well, at);
    testinput::Click(well, at);
    settle();
  }
  // Returns whether the drop was accepted, which is not the same as a picture being shown: an
  // empty .jpg file is accepted and then reported as unreadable.
  bool DropData(const QMimeData& data) {
    const bool accepted = testdrop::Drop(well, data, {200, 60});
    // Lets posted work run, so that the caller's checks see the state after the drop has been
    // dealt with.
    settle();
    return accepted;
  }
  wndImageWell* w = nullptr;
  KestovaImageWell* well = nullptr;
};

// Pins the controls and the well separately, because their start values differ in many places.
// Making one side follow the other at opening would break this test.
TEST_F(ImageWellWindow, DesignAndPinnedStart) {
  EXPECT_EQ(w->Title(), "ImageWell");
  EXPECT_EQ(w->Width(), 687);
  EXPECT_EQ(w->Height(), 553);
  EXPECT_FALSE(w->HasMaximizeButton());
  EXPECT_EQ(w->MinimumWidth(), 64);
  EXPECT_EQ(w->MinimumHeight(), 64);
  // The places fit together: 20 + 647 leaves 20 of the 687 points at the right. The well ends at
  // 88 + 147 = 235, the panel starts 12 below it at 247 and ends at 541, 12 above the window's
  // bottom.
  EXPECT_EQ(well->Left(), 20);
  EXPECT_EQ(well->Top(), 88);
  EXPECT_EQ(well->Width(), 647);
  EXPECT_EQ(well->Height(), 147);
  fw::DesktopTabPanel* panel = w->TabPanel1();
  EXPECT_EQ(panel->Top(), 247);
  EXPECT_EQ(panel->Height(), 294);
  // The captions are separated by line breaks and give the page numbers used at the end of this
  // test: General is 0, Caption 1 and Grid 2.
  EXPECT_EQ(panel->TabDefinition(), "General\nCaption\nGrid");
  EXPECT_EQ(panel->SelectedPanelIndex(), 0);
  EXPECT_EQ(well->Image(), nullptr);

  // The nine boxes start clear while the well's nine properties are on.
  for (const char* box : {"chkKeyboard", "CheckBox5", "CheckBox6", "chkCaption", "CheckBox2", "CheckBox3",
                          "CheckBox4", "chkGrid", "CheckBox1"})
    EXPECT_FALSE(demotest::ControlOf<fw::DesktopCheckBox>(w, box)->Value()) << box;
  EXPECT_TRUE(well->EnableKeyboardMovement() && well->AllowDrag() && well->Border() && well->ShowCaption() &&
              well->ShowCaptionOnHover() && well->ShowOpenInCaption() && well->ShowZoomInCaption() &&
              well->ShowGrid() && well->SnapToGrid());
  // The step fields read "10" and "1" while the well moves by 1 and 10.
  EXPECT_EQ(w->txtSmallChange()->Text(), "10");
  EXPECT_EQ(w->txtLargeChange()->Text(), "1");
  EXPECT_EQ(w->txtGridSize()->Text(), "10");
  EXPECT_EQ(well->SmallKeyboardMovement(), 1);
  EXPECT_EQ(well->LargeKeyboardMovement(), 10);
  // The grid field differs from the well too: it reads "10" while the well's grid size is 5.
  EXPECT_EQ(well->GridSize(), 5);
  EXPECT_EQ(w->lblCapOp()->Text(), "50");
  EXPECT_EQ(w->lblGridOp()->Text(), "50");
  EXPECT_EQ(well->CaptionOpacity(), 50);
  EXPECT_EQ(well->BorderColor(), Color::RGB(0xCC, 0xCC, 0xCC));
  EXPECT_EQ(well->CaptionBGColor(), Color::RGB(0, 0, 0x9A));
  // The background swatch starts black although the well's background is white.
  EXPECT_EQ(w->colBG()->ColorValue(), Color::RGB(0, 0, 0));
  EXPECT_EQ(well->BGColor(), Color::RGB(255, 255, 255));
  // Every control sits on its page.
  EXPECT_EQ(w->chkKeyboard()->PanelIndex(), 0);
  EXPECT_EQ(w->EditField1()->PanelIndex(), 1);
  EXPECT_EQ(w->CheckBox1()->PanelIndex(), 2);
}

// Setting a slider from code runs its handler. Both labels start at "50", so 37 and 0 are real
// changes, and 0 also checks the lower end: it has to reach the well as 0 and show as "0".
TEST_F(ImageWellWindow, SlidersWriteTheirLabelAndTheOpacity) {
  w->sldCaptionOpacity()->Value(37);
  EXPECT_EQ(w->lblCapOp()->Text(), "37");
  EXPECT_EQ(well->CaptionOpacity(), 37);
  w->sldGridOpacity()->Value(0);
  EXPECT_EQ(w->lblGridOp()->Text(), "0");
  EXPECT_EQ(well->GridOpacity(), 0);
}

// One text typed into one field, with the well's property it should end in. The property is given
// as a function that reads it, so one test body serves fields that write different properties.
struct FieldCase {
  const char* field;
  const char* text;
  std::function<int(const KestovaImageWell&)> property;
  int expected;
};
// Google Test finds this by the argument's type and prints the field and text when a case fails.
// It must stay in the namespace of FieldCase to be found.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.field << " \"" << c.text << "\""; }

class ImageWellFields : public ImageWellWindow, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(ImageWellFields, TextIsTruncatedTowardZero) {
  const FieldCase& c = GetParam();
  // Setting the text from code runs the field's handler, so the property can be read straight
  // afterwards.
  demotest::ControlOf<fw::DesktopTextField>(w, c.field)->Text(QString::fromUtf8(c.text));
  EXPECT_EQ(c.property(*well), c.expected);
}

// Named here because several cases share the same reader.
const auto gridSize = [](const KestovaImageWell& x) { return x.GridSize(); };
const auto smallStep = [](const KestovaImageWell& x) { return x.SmallKeyboardMovement(); };
const auto largeStep = [](const KestovaImageWell& x) { return x.LargeKeyboardMovement(); };

// The grid size has a lower bound of 1: "0", "-3" and "abc" all end there. The two steps have no
// such bound and keep their sign. "-2.5" gives -2, where rounding down would give -3, and "1e30"
// is held at 2147483647, the largest 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Texts, ImageWellFields,
    ::testing::Values(FieldCase{"txtGridSize", "12.9", gridSize, 12}, FieldCase{"txtGridSize", "0", gridSize, 1},
                      FieldCase{"txtGridSize", "-3", gridSize, 1}, FieldCase{"txtGridSize", "abc", gridSize, 1},
                      FieldCase{"txtSmallChange", "-2.5", smallStep, -2},
                      FieldCase{"txtSmallChange", "1e30", smallStep, 2147483647},
                      FieldCase{"txtLargeChange", "25", largeStep, 25},
                      FieldCase{"txtLargeChange", "-7", largeStep, -7}));

// A check box by its control name, with a reader for the one property of the well that it
// switches.
struct BoxCase {
  const char* box;
  std::function<bool(const KestovaImageWell&)> property;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.box; }

class ImageWellBoxes : public ImageWellWindow, public ::testing::WithParamInterface<BoxCase> {};

// The first tick sets what is already on; the untick clears it.
TEST_P(ImageWellBoxes, EachBoxSetsItsNamedProperty) {
  const BoxCase& c = GetParam();
  auto* box = demotest::ControlOf<fw::DesktopCheckBox>(w, c.box);
  // The boxes start clear, so this tick has to come first: without it the false below would not
  // change the box's value.
  box->Value(true);
  EXPECT_TRUE(c.property(*well));
  box->Value(false);
  EXPECT_FALSE(c.property(*well));
  // The property is off by now, so this second tick is the one that shows the handler writes true
  // as well as false.
  box->Value(true);
  EXPECT_TRUE(c.property(*well));
}

// Eight of the nine boxes. The ninth, chkKeyboard, does not change the well and has its own test
// below. The control names serve as test names, which must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ImageWellBoxes,
    ::testing::Values(BoxCase{"chkCaption", [](const KestovaImageWell& x) { return x.ShowCaption(); }},
                      BoxCase{"CheckBox2", [](const KestovaImageWell& x) { return x.ShowCaptionOnHover(); }},
                      BoxCase{"CheckBox3", [](const KestovaImageWell& x) { return x.ShowOpenInCaption(); }},
                      BoxCase{"CheckBox4", [](const KestovaImageWell& x) { return x.ShowZoomInCaption(); }},
                      BoxCase{"CheckBox5", [](const KestovaImageWell& x) { return x.AllowDrag(); }},
                      BoxCase{"CheckBox6", [](const KestovaImageWell& x) { return x.Border(); }},
                      BoxCase{"chkGrid", [](const KestovaImageWell& x) { return x.ShowGrid(); }},
                      BoxCase{"CheckBox1", [](const KestovaImageWell& x) { return x.SnapToGrid(); }}),
    [](const auto& info) { return std::string(info.param.box); });

TEST_F(ImageWellWindow, KeyboardBoxHasNoHandler) {
  w->chkKeyboard()->Value(true);
  // The property starts on, so the untick is the telling step: a handler that copied the box's
  // value would leave it off here.
  w->chkKeyboard()->Value(false);
  EXPECT_TRUE(well->EnableKeyboardMovement());
}

TEST_F(ImageWellWindow, SwatchesAndCaptionFieldReachTheWell) {
  // The last number is the alpha, where 0 means opaque. With 100, a swatch that passed on the red,
  // green and blue parts alone would compare unequal.
  const Color translucent = Color::RGB(10, 200, 30, 100);
  // The readers run when called, so they give the well's colour after the swatch has been set, not
  // the colour at the time the table was built.
  struct {
    const char* swatch;
    std::function<Color()> property;
  } swatches[] = {{"cpGrid", [&] { return well->GridColor(); }},
                  {"cpCaptionBG", [&] { return well->CaptionBGColor(); }},
                  {"cpCaptionFore", [&] { return well->CaptionForeColor(); }},
                  {"colBorder", [&] { return well->BorderColor(); }},
                  {"colBG", [&] { return well->BGColor(); }}};
  for (const auto& s : swatches) {
    demotest::ControlOf<KestovaColorPicker>(w, s.swatch)->ColorValue(translucent);
    EXPECT_EQ(s.property(), translucent) << s.swatch << ": with its alpha";
  }
  // The mark-up must arrive as typed, neither removed nor escaped.
  w->EditField1()->Text(QStringLiteral("Holiday <b>1</b>"));
  EXPECT_EQ(well->Caption(), "Holiday <b>1</b>");
}

TEST_F(ImageWellWindow, OpenActionCancelledChangesNothing) {
  answers = {nullptr};
  PressOpenAction();
  // One filter is recorded per showing of the dialog. Without this check a click that missed the
  // open action would pass too, since it also changes nothing.
  ASSERT_EQ(filters.size(), 1u) << "the open action shows the dialog";
  EXPECT_EQ(filters[0], "All Supported Formats");
  EXPECT_EQ(well->Image(), nullptr);
  EXPECT_EQ(well->Caption(), "");
}

TEST_F(ImageWellWindow, OpenActionShowsThePictureCentredAtZoomOne) {
  // The typed text first becomes the well's caption. Opening the file then replaces that caption
  // with the file's name but leaves the field as typed, as the last check shows.
  w->EditField1()->Text(QStringLiteral("typed"));
  // Zoomed beforehand, so that the return to 1 can be seen.
  well->ZoomLevel(3);
  answers = {MakePNG(QStringLiteral("photo.png"), 40, 30, Qt::red)};
  PressOpenAction();
  ASSERT_NE(well->Image(), nullptr);
  EXPECT_EQ(well->Image()->Width(), 40);
  EXPECT_EQ(well->ZoomLevel(), 1);
  // 647 / 2 is 323.5, less half the picture's width of 40 gives 303.5, cut to 303. Downwards it is
  // 73.5 - 15 = 58.5, cut to 58.
  EXPECT_EQ(well->ImageX(), 303);  // trunc(647 / 2 - 20)
  EXPECT_EQ(well->ImageY(), 58);   // trunc(147 / 2 - 15)
  EXPECT_EQ(well->Caption(), "photo.png");
  EXPECT_EQ(w->EditField1()->Text(), "typed");
}

// An unreadable file leaves the well as it was and names the file.
TEST_F(ImageWellWindow, UnreadableFileKeepsPictureAndCaption) {
  answers = {MakePNG(QStringLiteral("good.png"), 10, 10, Qt::blue)};
  PressOpenAction();
  // Kept so that the later checks compare with this very picture, not just with some picture being
  // there.
  const fw::Ref<fw::Picture> shown = well->Image();
  ASSERT_NE(shown, nullptr);
  // From here on the counts cover the two unreadable files alone.
  messages.clear();

  // The name says PNG but the bytes do not, so the file passes by its type and fails when it is
  // read.
  answers = {MakeFile(QStringLiteral("broken.png"), "not a picture")};
  PressOpenAction();
  EXPECT_EQ(well->Image(), shown);
  EXPECT_EQ(well->Caption(), "good.png");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].contains("broken.png")) << messages[0].toStdString();

  // The second way in, with a file of no bytes. The drop itself is accepted, because the file's
  // type is one the well takes; the failure comes at reading and is told in a message.
  auto data = testdrop::Files({MakeFile(QStringLiteral("empty.jpg"))->NativePath()});
  EXPECT_TRUE(DropData(*data));
  EXPECT_EQ(well->Image(), shown);
  EXPECT_EQ(well->Caption(), "good.png");
  // Not cleared since the first file, so the second message stands at index 1.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(messages[1].contains("empty.jpg")) << messages[1].toStdString();
}

TEST_F(ImageWellWindow, DroppedPictureDataKeepsTheCaption) {
  w->EditField1()->Text(QStringLiteral("mine"));
  QMimeData data;
  QImage image(20, 10, QImage::Format_ARGB32);
  image.fill(Qt::green);
  // Stored as an image in memory with no file name, so there is nothing to replace the typed
  // caption with.
  data.setImageData(image);
  EXPECT_TRUE(DropData(data));
  ASSERT_NE(well->Image(), nullptr);
  EXPECT_EQ(well->Image()->Width(), 20);
  EXPECT_EQ(well->Caption(), "mine");
}

TEST_F(ImageWellWindow, DroppedFilesShowTheFirstAndNameIt) {
  auto one = testdrop::Files({MakePNG(QStringLiteral("one.png"), 12, 12, Qt::red)->NativePath()});
  EXPECT_TRUE(DropData(*one));
  ASSERT_NE(well->Image(), nullptr);
  EXPECT_EQ(well->Image()->Width(), 12);
  EXPECT_EQ(well->Caption(), "one.png");

  // The widths 14, 16 and 18 differ, and differ from the 12 shown before, so the width alone tells
  // which file was taken.
  auto three = testdrop::Files({MakePNG(QStringLiteral("a.png"), 14, 14, Qt::red)->NativePath(),
                                MakePNG(QStringLiteral("b.png"), 16, 16, Qt::red)->NativePath(),
                                MakePNG(QStringLiteral("c.png"), 18, 18, Qt::red)->NativePath()});
  EXPECT_TRUE(DropData(*three));
  ASSERT_NE(well->Image(), nullptr);
  EXPECT_EQ(well->Image()->Width(), 14);
  EXPECT_EQ(well->Caption(), "a.png");

  auto text = testdrop::Files({MakeFile(QStringLiteral("notes.txt"), "hello")->NativePath()});
  // Refused as a drop, unlike the empty .jpg file above: the type is judged before the content.
  // The picture and caption of a.png stay.
  EXPECT_FALSE(DropData(*text)) << "a file of another type is refused";
  EXPECT_EQ(well->Image()->Width(), 14);
  EXPECT_EQ(well->Caption(), "a.png");
}

// A camera's photograph, dropped and chosen in the open dialog, is shown
// whole and named, with nothing said.
class ImageWellPhotograph : public ImageWellWindow,
                            public ::testing::WithParamInterface<kestova::test::PhotographSize> {};

TEST_P(ImageWellPhotograph, IsShownWhenDroppedOrChosen) {
  const auto [width, height] = GetParam();
  // The folder and the photograph in it are deleted when dir goes out of scope, so dir has to live
  // until the last use of path.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = kestova::test::WritePhotograph(dir.path(), width, height);
  ASSERT_FALSE(path.isEmpty());
  const QString name = QFileInfo(path).fileName();
  auto data = testdrop::Files({path});
  ASSERT_TRUE(DropData(*data));
  ASSERT_NE(well->Image(), nullptr) << "dropped";
  EXPECT_EQ(QSize(well->Image()->Width(), well->Image()->Height()), QSize(width, height));
  EXPECT_EQ(well->Caption(), name);

  // Emptied between the two ways in, so that the checks on the chosen file cannot pass on what the
  // drop left behind.
  well->Image(nullptr);
  well->Caption(QString());
  answers = {fw::FolderItem::FromPath(path)};
  PressOpenAction();
  ASSERT_NE(well->Image(), nullptr) << "chosen";
  EXPECT_EQ(QSize(well->Image()->Width(), well->Image()->Height()), QSize(width, height));
  EXPECT_EQ(well->Caption(), name);
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sizes, ImageWellPhotograph, ::testing::ValuesIn(kestova::test::kPhotographSizes),
                         [](const auto& info) {
                           // Gives names such as 640x480, so two equal sizes in the list would
                           // clash.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Picture data as another program drops it: the bytes of an image format,
// which Qt itself decodes only under its own allocation limit.
class ForeignPictureData : public QMimeData {
 public:
  explicit ForeignPictureData(QByteArray jpeg) : jpeg_(std::move(jpeg)) {}
  // Offers the raw bytes and Qt's own image type together, which leaves the receiver to choose
  // between them.
  QStringList formats() const override {
    return {QStringLiteral("image/jpeg"), QStringLiteral("application/x-qt-image")};
  }

 protected:
  QVariant retrieveData(const QString& format, QMetaType) const override {
    if (format == QLatin1String("image/jpeg")) return jpeg_;
    // Past Qt's allocation limit this is a null image although the type is listed, so a receiver
    // can then get the picture only from the JPEG bytes above.
    if (format == QLatin1String("application/x-qt-image")) return QImage::fromData(jpeg_);  // as Qt's own does
    // An invalid QVariant, meaning no data, for other types.
    return {};
  }

 private:
  QByteArray jpeg_;
};

class ImageWellForeignPicture : public ImageWellWindow,
                                public ::testing::WithParamInterface<kestova::test::PhotographSize> {};

TEST_P(ImageWellForeignPicture, IsShownWithTheCaptionKept) {
  const auto [width, height] = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = kestova::test::WritePhotograph(dir.path(), width, height);
  QFile file(path);
  // Opening also fails on an empty path, so this covers a photograph that could not be written.
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  w->EditField1()->Text(QStringLiteral("mine"));
  ForeignPictureData data(file.readAll());
  EXPECT_TRUE(DropData(data));
  ASSERT_NE(well->Image(), nullptr);
  EXPECT_EQ(QSize(well->Image()->Width(), well->Image()->Height()), QSize(width, height));
  EXPECT_EQ(well->Caption(), "mine");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ImageWellForeignPicture, ::testing::ValuesIn(kestova::test::kPhotographSizes),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// A picture too large to hold, dropped or chosen: refused with its
// message, the well as it was.
TEST_F(ImageWellWindow, APicturePastTheBoundIsRefusedWithItsMessage) {
  // A picture is shown first, so that "as it was" has a picture and a caption to be checked
  // against.
  auto good = testdrop::Files({MakePNG(QStringLiteral("good.png"), 10, 10, Qt::blue)->NativePath()});
  ASSERT_TRUE(DropData(*good));
  const fw::Ref<fw::Picture> shown = well->Image();
  messages.clear();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // 16000 x 9000 is 144 million pixels, or 576 million bytes at four bytes a pixel.
  const QString huge = kestova::test::WriteHeaderOnlyPNG(dir.path(), 16000, 9000);
  ASSERT_FALSE(huge.isEmpty());
  auto data = testdrop::Files({huge});
  DropData(*data);
  answers = {fw::FolderItem::FromPath(huge)};
  PressOpenAction();
  EXPECT_EQ(well->Image(), shown);
  EXPECT_EQ(well->Caption(), "good.png");
  const QStringList said(messages.begin(), messages.end());
  // The same text twice, once for the drop and once for the dialog. Comparing whole lists checks
  // the number and the wording together.
  EXPECT_EQ(said, QStringList(2, QStringLiteral("\"huge-16000x9000.png\" could not be opened as a picture.")));
}

// A pipe or a link to /dev/zero under a picture's name, dropped or chosen
// in the open dialog: refused at once with one message, the well as it was;
// a folder likewise.
class ImageWellSpecialItem : public ImageWellWindow,
                             public ::testing::WithParamInterface<kestova::test::SpecialItem::Kind> {};

TEST_P(ImageWellSpecialItem, IsRefusedAtOnceWithOneMessage) {
  auto good = testdrop::Files({MakePNG(QStringLiteral("good.png"), 10, 10, Qt::blue)->NativePath()});
  ASSERT_TRUE(DropData(*good));
  const fw::Ref<fw::Picture> shown = well->Image();
  ASSERT_NE(shown, nullptr);
  messages.clear();

  // Makes an ordinary empty file first, to have the path and the item that the dialog will answer;
  // the special item is then made at that path.
  const fw::Ref<fw::FolderItem> file = MakeFile(QStringLiteral("special.png"));
  const kestova::test::SpecialItem item(GetParam(), file->NativePath());
  // Stops here if the pipe, link or folder could not be made, as the checks below would then be
  // about an ordinary file.
  ASSERT_TRUE(item.Made());
  QElapsedTimer timer;
  timer.start();
  auto data = testdrop::Files({file->NativePath()});
  DropData(*data);
  answers = {file};
  PressOpenAction();
  // In milliseconds, for the drop and the dialog together. Reading a pipe that nobody writes to,
  // or a device without an end, would not finish by itself.
  EXPECT_LT(timer.elapsed(), 4000);
  EXPECT_FALSE(item.Released()) << "the window waited on the pipe";
  EXPECT_EQ(well->Image(), shown);
  EXPECT_EQ(well->Caption(), "good.png");
  ASSERT_EQ(messages.size(), 2u) << "one message for the drop, one for the dialog";
  for (const QString& m : messages) EXPECT_TRUE(m.contains("special.png")) << m.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, ImageWellSpecialItem,
                         ::testing::Values(kestova::test::SpecialItem::Kind::Pipe,
                                           kestova::test::SpecialItem::Kind::ZeroDevice,
                                           kestova::test::SpecialItem::Kind::Folder),
                         [](const auto& info) { return std::string(kestova::test::SpecialItem::Name(info.param)); });

}  // namespace

// ---- A dropped picture is decoded once

namespace decodes {

using droptargettest::DropTargetDemoTest;

// How the drag holds its picture: as the encoded bytes of a PNG or JPEG, or as an image already in
// memory.
enum class Carried { PNGBytes, JPEGBytes, ProgramImage };

// One drag from entry to drop. With inWindow the window's own handlers receive it; otherwise the
// test places a well by itself and sets the handlers.
struct DecodeCase {
  const char* name;
  bool inWindow;
  Carried carried;
  bool askedAtTheEntry;  // a DragEnter handler looks at the picture (the well alone)
  bool anotherAtTheDrop;  // the drop carries another picture than the entry
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

// A drag of another program as the platform hands it over: it says it
// carries an image when it holds an image format's bytes, and gives the
// image decoded from them when asked for it.
class OtherProgramsData : public QMimeData {
 public:
  // QMimeData's hasImage asks through here, so the answer is yes exactly when some image/ type is
  // held.
  bool hasFormat(const QString& type) const override {
    return type == QLatin1String("application/x-qt-image") ? !imageFormats().isEmpty() : QMimeData::hasFormat(type);
  }
  QStringList formats() const override { return QMimeData::formats() << QStringLiteral("application/x-qt-image"); }

 protected:
  // Image requests are decoded anew at each call, nothing being kept, so a receiver that asks
  // twice pays for two decodes.
  QVariant retrieveData(const QString& type, QMetaType meta) const override {
    if (type != QLatin1String("application/x-qt-image")) return QMimeData::retrieveData(type, meta);
    for (const QString& format : imageFormats()) {
      // data() comes back into retrieveData with an image/ type, which the first line hands to the
      // base class, so the recursion ends after one step.
      const QImage image = QImage::fromData(data(format));
      if (!image.isNull()) return image;
    }
    return {};
  }

 private:
  QStringList imageFormats() const {
    QStringList found;
    // The base class's list, without the type that the override above adds.
    for (const QString& format : QMimeData::formats())
      if (format.startsWith(QLatin1String("image/"))) found << format;
    return found;
  }
};

// Drag data carrying a picture of the size, the way the case says.
std::unique_ptr<QMimeData> carrying(Carried carried, int width, int height, QColor colour) {
  // Without an alpha channel, as JPEG cannot store one.
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  if (carried == Carried::ProgramImage) {
    auto data = std::make_unique<QMimeData>();
    data->setImageData(image);
    return data;
  }
  std::unique_ptr<QMimeData> data = std::make_unique<OtherProgramsData>();
  QByteArray bytes;
  // The buffer writes straight into bytes, which therefore holds the whole encoded file once save
  // returns.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const bool png = carried == Carried::PNGBytes;
  EXPECT_TRUE(image.save(&buffer, png ? "PNG" : "JPEG"));
  data->setData(png ? QStringLiteral("image/png") : QStringLiteral("image/jpeg"), bytes);
  return data;
}

class DroppedPictureDecodes : public DropTargetDemoTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(DroppedPictureDecodes, Once) {
  const DecodeCase& c = GetParam();
  KestovaImageWell* well = nullptr;
  if (c.inWindow) {
    auto* w = OpenFromCard<wndImageWell>(QStringLiteral("ImageWell"));
    ASSERT_NE(w, nullptr);
    w->Show();
    settle();
    well = w->KestovaImageWell1();
  } else {
    well = Add<KestovaImageWell>(20, 20, 400, 300);
    well->AcceptPictureDrop();
    // The handlers are set before Open, so they are in place when the drag arrives.
    well->DragEnter = [&c](fw::DragItem& item, fw::DragItem::Types) {
      if (c.askedAtTheEntry) {
        // Asking whether a picture is there already counts as decoding it, as the expected counts
        // below show.
        EXPECT_TRUE(item.PictureAvailable());
      }
      return false;
    };
    well->DropObject = [well](fw::DragItem& item, fw::DragItem::Types) {
      if (item.PictureAvailable()) well->Image(item.Picture());
    };
    Open();
  }
  const auto entering = carrying(c.carried, 640, 480, Qt::red);
  // Null means that the drop carries the same data as the entry.
  const auto dropped = c.anotherAtTheDrop ? carrying(c.carried, 320, 200, Qt::blue) : nullptr;
  // The counter keeps running across cases, so the test compares the difference. It is read after
  // the drag data is built and before the drag enters.
  const int64_t before = fw::DragItem::PicturesDecoded();
  const QPoint at(200, 60);
  // Enter, move and drop form one drag, so a picture decoded at the entry can be used again at the
  // drop.
  ASSERT_TRUE(testdrop::Enter(well, *entering, at));
  ASSERT_TRUE(testdrop::Move(well, *entering, at + QPoint(5, 5)));
  testdrop::DropWhereMoved(well, dropped ? *dropped : *entering, at + QPoint(5, 5));
  settle();
  ASSERT_NE(well->Image(), nullptr);
  // The picture the drop carried, decoded once; another drag's at the drop
  // is its own.
  EXPECT_EQ(QSize(well->Image()->Width(), well->Image()->Height()), dropped ? QSize(320, 200) : QSize(640, 480));
  // Two decodes are expected only if the entry's 640 x 480 picture was looked at and the drop then
  // brings the 320 x 200 one. If nobody looks at the entry, its picture is not decoded at all, and
  // one looked at and then dropped is not decoded again.
  EXPECT_EQ(fw::DragItem::PicturesDecoded() - before, c.askedAtTheEntry && c.anotherAtTheDrop ? 2 : 1);
}

// The cases in the window leave askedAtTheEntry false, as it is read only by the handler the test
// sets on a well alone.
INSTANTIATE_TEST_SUITE_P(
    Drops, DroppedPictureDecodes,
    ::testing::Values(DecodeCase{"PNGBytesInItsWindow", true, Carried::PNGBytes, false, false},
                      DecodeCase{"JPEGBytesInItsWindow", true, Carried::JPEGBytes, false, false},
                      DecodeCase{"ProgramImageInItsWindow", true, Carried::ProgramImage, false, false},
                      DecodeCase{"PNGBytesAlone", false, Carried::PNGBytes, false, false},
                      DecodeCase{"JPEGBytesAskedAtTheEntryAlone", false, Carried::JPEGBytes, true, false},
                      DecodeCase{"ProgramImageAskedAtTheEntryAlone", false, Carried::ProgramImage, true, false},
                      DecodeCase{"AnotherPictureAtTheDropAlone", false, Carried::PNGBytes, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace decodes
