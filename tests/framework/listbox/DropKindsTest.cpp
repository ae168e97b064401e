// What a canvas and a list box take in a drop: files by registered type
// name, every file through "special/any", pictures; every other kind is
// refused before any event.

#include "tests/framework/ui/UiTestHelpers.h"
#include "tests/support/Drops.h"

#include "framework/graphics/Picture.h"
#include "framework/io/FileType.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCanvas.h"

#include <QImage>
#include <QMimeData>
#include <functional>
#include <memory>
#include <string>

using namespace fw;
using uitest::WindowTest;

namespace {

// The returned reference is the caller's to keep. The fixture stores it in types, so the FileType
// objects live for the whole test.
Ref<FileType> RegisterType(const QString& name, const QString& extensions) {
  auto type = New<FileType>();
  type->Name(name);
  type->Extensions(extensions);
  (void)type->ToString();
  return type;
}

// The file kinds differ in their extension: .png and .gif each belong to a type that SetUp
// registers, while no registered type lists .txt.
enum class Kind { TextFile, PngFile, GifFile, PictureData, PlainText };

// The caller owns the data and must keep it alive through the drop, which receives it by
// reference.
std::unique_ptr<QMimeData> DragOf(Kind kind) {
  switch (kind) {
    case Kind::TextFile: return testdrop::Files({"/tmp/notes.txt"});
    // The extension is in capitals while the registered one is ".png", so the case that expects
    // this file to be taken also pins matching without regard to case.
    case Kind::PngFile: return testdrop::Files({"/tmp/photo.PNG"});
    case Kind::GifFile: return testdrop::Files({"/tmp/anim.gif"});
    case Kind::PictureData: {
      auto data = std::make_unique<QMimeData>();
      // The width comes back in the test body, which expects 6, so the two numbers change
      // together.
      QImage image(6, 4, QImage::Format_ARGB32);
      image.fill(Qt::red);
      data->setImageData(image);
      return data;
    }
    case Kind::PlainText: {
      auto data = std::make_unique<QMimeData>();
      data->setText("words");
      return data;
    }
  }
  // Each enumerator returns above. This keeps a result on the path that a value outside the enum
  // would take.
  return nullptr;
}

// What the control registers: "" is AcceptPictureDrop, anything else an
// AcceptFileDrop of that text.
struct DropCase {
  // Becomes part of the gtest name, so it holds letters and digits and differs from the other
  // cases' names.
  const char* name;
  const char* accepts;
  Kind dragged;
  // The expected answer for both controls: one case runs against the canvas and the list box.
  bool taken;
};

// The drop-taking surface of either control, with its DropObject.
struct Target {
  // Borrowed, as are the pointers inside the two functions: the control must outlive the Target.
  QWidget* widget;
  std::function<void(const QString&)> acceptFiles;
  std::function<void()> acceptPictures;
};

// The bool of the parameter picks the control: true for a list box, false for a canvas.
class DropKinds : public WindowTest, public ::testing::WithParamInterface<std::tuple<DropCase, bool>> {
 protected:
  // gtest runs this before the test body, so the types exist by the time a control is given their
  // names.
  void SetUp() override {
    // The application's picture types, and nameless ones as a set whose
    // names are all empty lists them (";").
    types = {RegisterType("PNG Files", ".png"), RegisterType("JPEG Files", ".jfif;.jpe;.jpeg;.jpg"),
             RegisterType("", ".gif"), RegisterType("special/any", "")};
  }
  // Builds the chosen control in a new window and sends its drop events to dropped(), so the test
  // body can treat both controls alike.
  Target Make(bool listBox) {
    DesktopWindow* w = NewWindow();
    if (listBox) {
      auto* list = w->AddNew<DesktopListBox>();
      list->DropObject = [this](DragItem& item, DragItem::Types) { dropped(item); };
      // A list box has one event for a drop on a row and another for a drop elsewhere. Both are
      // counted, so a drop is seen wherever it lands, and a drop that raised both would count 2
      // and fail.
      list->DropObjectOnRow = [this](double, double, DragItem& item, DragItem::Types, int64_t, int64_t,
                                     DesktopListBox::DropLocations) { dropped(item); };
      // The lambdas copy the pointer, because the local variable is gone once Make returns.
      return {list, [list](const QString& t) { list->AcceptFileDrop(t); }, [list] { list->AcceptPictureDrop(); }};
    }
    auto* canvas = w->AddNew<DesktopCanvas>();
    canvas->DropObject = [this](DragItem& item, DragItem::Types) { dropped(item); };
    return {canvas, [canvas](const QString& t) { canvas->AcceptFileDrop(t); },
            [canvas] { canvas->AcceptPictureDrop(); }};
  }
  // Copies what the test checks out of the item while the event runs. The picture is tested first
  // because a drop of files need not carry one.
  void dropped(DragItem& item) {
    ++drops;
    pictureAvailable = item.PictureAvailable();
    if (item.Picture()) pictureWidth = item.Picture()->Width();
  }
  std::vector<Ref<FileType>> types;
  int drops = 0;
  bool pictureAvailable = false;
  int pictureWidth = 0;
};

TEST_P(DropKinds, OnlyRegisteredKindsAreTaken) {
  const auto& [c, listBox] = GetParam();
  Target target = Make(listBox);
  // Looks at the first character alone, so a text of two blanks still goes to acceptFiles and not
  // to acceptPictures.
  if (*c.accepts) target.acceptFiles(QString::fromLatin1(c.accepts));
  else target.acceptPictures();
  const auto data = DragOf(c.dragged);
  EXPECT_EQ(testdrop::Drop(target.widget, *data, {5, 5}), c.taken);
  EXPECT_EQ(drops, c.taken ? 1 : 0) << "a refused kind raises nothing";
  // Only picture data has a known width to compare; for dropped files the picture fields are left
  // unchecked.
  if (c.taken && c.dragged == Kind::PictureData) {
    EXPECT_TRUE(pictureAvailable);
    EXPECT_EQ(pictureWidth, 6);
  }
}

// These names must match the ones SetUp registers, separated by semicolons.
constexpr const char* kPictureTypes = "PNG Files;JPEG Files";

// Ten cases times two controls make twenty tests.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DropKinds,
    ::testing::Combine(
        ::testing::Values(DropCase{"TextFileWherePictureTypes", kPictureTypes, Kind::TextFile, false},
                          DropCase{"PngFileWherePictureTypes", kPictureTypes, Kind::PngFile, true},
                          DropCase{"TextWherePictureTypes", kPictureTypes, Kind::PlainText, false},
                          DropCase{"TextFileWhereAnyFile", "special/any", Kind::TextFile, true},
                          DropCase{"GifFileWhereNamelessTypes", ";", Kind::GifFile, true},
                          DropCase{"TextFileWhereNamelessTypes", ";", Kind::TextFile, false},
                          DropCase{"ExtensionsStillWork", "txt", Kind::TextFile, true},
                          DropCase{"TextFileWhereBlank", "  ", Kind::TextFile, true},
                          DropCase{"PictureWherePictures", "", Kind::PictureData, true},
                          DropCase{"TextFileWherePictures", "", Kind::TextFile, false}),
        ::testing::Bool()),
    [](const auto& info) {
      // The suffix keeps the names apart, as in ExtensionsStillWork_Canvas and
      // ExtensionsStillWork_ListBox; gtest refuses two tests of one name in a suite.
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_ListBox" : "_Canvas");
    });

TEST_F(WindowTest, ACanvasTakesNoDropUntilAKindIsRegistered) {
  auto* canvas = NewWindow()->AddNew<DesktopCanvas>();
  EXPECT_FALSE(canvas->acceptDrops());
  int entered = 0;
  canvas->DragEnter = [&](DragItem&, DragItem::Types) {
    ++entered;
    return true;  // refuses at the door
  };
  int drops = 0;
  canvas->DropObject = [&](DragItem&, DragItem::Types) { ++drops; };
  const auto data = testdrop::Files({"/tmp/a.txt"});
  EXPECT_FALSE(testdrop::Drop(canvas, *data));
  canvas->AcceptFileDrop(QStringLiteral("special/any"));
  EXPECT_TRUE(canvas->acceptDrops());
  EXPECT_FALSE(testdrop::Enter(canvas, *data)) << "DragEnter answered True";
  // Two drags have reached the canvas by now. A count of 1 shows that the first, made before any
  // kind was registered, did not even raise DragEnter.
  EXPECT_EQ(entered, 1);
  // With no handler there is nobody to refuse, so the same drag is now taken.
  canvas->DragEnter = nullptr;
  EXPECT_TRUE(testdrop::Drop(canvas, *data));
  EXPECT_EQ(drops, 1);
}


// A canvas that withholds the drag events raises none of them: the drag
// finds no refusal (the events' default) and the drop lands unraised.
struct DragDeafCanvas : DesktopCanvas {
  // Withheld from construction on, before the test sets any handler.
  DragDeafCanvas() { Withhold(fw::ControlEvents::Drag); }
};

TEST_F(WindowTest, AWithheldDragRaisesNoEvent) {
  auto* canvas = NewWindow()->AddNew<DragDeafCanvas>();
  canvas->AcceptFileDrop(QStringLiteral("special/any"));
  int raised = 0;
  // Counts and then answers True, which would refuse the drag. Enter succeeding below therefore
  // shows that the handler was not asked.
  canvas->DragEnter = [&](DragItem&, DragItem::Types) { return ++raised, true; };
  canvas->DragOver = [&](double, double, DragItem&, DragItem::Types) { return ++raised, true; };
  canvas->DragExit = [&](DragItem&, DragItem::Types) { ++raised; };
  canvas->DropObject = [&](DragItem&, DragItem::Types) { ++raised; };
  const auto data = testdrop::Files({"/tmp/a.txt"});
  EXPECT_TRUE(testdrop::Enter(canvas, *data));
  testdrop::Move(canvas, *data, {2, 2});
  testdrop::Leave(canvas);
  // The answer is ignored: what matters is that DropObject stays silent.
  testdrop::Drop(canvas, *data);
  EXPECT_EQ(raised, 0);
}

// A DragEnter that refuses is asked once for each entry, whether the canvas
// is enabled (Qt's drags) or disabled (the window's, which a disabled
// control never gets from Qt): the moves that follow ask nothing and are
// refused, and a new entry asks again.
class RefusedEntry : public WindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RefusedEntry, IsAskedOncePerEntry) {
  const bool enabled = GetParam();
  DesktopWindow* w = NewWindow();
  auto* canvas = w->AddNew<DesktopCanvas>();
  // The size keeps the drag inside the canvas: the last of the five moves goes to 10 + 25 = 35
  // across and 10 + 15 = 25 down.
  canvas->Width(120);
  canvas->Height(100);
  canvas->AcceptTextDrop();
  canvas->Enabled(enabled);
  int entered = 0, over = 0;
  canvas->DragEnter = [&](DragItem&, DragItem::Types) { return ++entered, true; };
  // Answers False, which would let the drag in. A move that is refused thus shows the refusal of
  // the entry still holding, not one made here.
  canvas->DragOver = [&](double, double, DragItem&, DragItem::Types) { return ++over, false; };
  ASSERT_TRUE(ShowActive(w));
  QMimeData data;
  data.setText(QStringLiteral("words"));
  EXPECT_FALSE(testdrop::Enter(canvas, data, {10, 10}));
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(testdrop::Move(canvas, data, {10 + 5 * i, 10 + 3 * i})) << i;
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(over, 0);
  // Leaving ends the entry, so the next Enter counts as a new one and raises DragEnter a second
  // time.
  testdrop::Leave(canvas);
  EXPECT_FALSE(testdrop::Enter(canvas, data, {10, 10}));
  EXPECT_FALSE(testdrop::Move(canvas, data, {20, 20}));
  EXPECT_EQ(entered, 2);
  EXPECT_EQ(over, 0);
}

INSTANTIATE_TEST_SUITE_P(Canvas, RefusedEntry, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Enabled" : "Disabled"); });

}  // namespace
