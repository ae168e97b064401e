// The SVG window opened from its card: its frame and controls, the five
// sample icons with their thumbnails and texts (the pinned icon set's own
// files), the thumbnail painting rule, Render at the typed size and its
// empty cases, the size fields' three digits, the selection feeding the
// text, and the two links opening their settings' addresses.

#include "demos/lists/ListDemos.h"
#include "demos/lists/wndSVG.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/io/SpecialFolder.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/Input.h"

#include <QDesktopServices>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QUrl>

using fw::Color;

// Records the addresses handed to the desktop instead of opening them.
class SVGUrlRecorder : public QObject {
  Q_OBJECT
 public:
  // Addresses in the order they were handed over. An empty list means that no web address reached
  // the desktop.
  QStringList urls;
 public slots:
  // QDesktopServices finds this method by its name, "open", through the meta-object, so it has to
  // stay a slot taking a QUrl, and renaming it means changing the string in click() too.
  void open(const QUrl& url) { urls << url.toString(); }
};

namespace {

// The environment variables the link tests set. The environment belongs to the whole process, so a
// test that sets a further variable needs its name here, or the value leaks into the tests that
// run after it.
const char* const kSettings[] = {"KESTOVA_SITE_ADDRESS", "KESTOVA_ICON_CREDIT_ADDRESS", "KESTOVA_SVG_CREDIT_ADDRESS"};

class SVGWindow : public demotest::DemoFromMainWindow {
 protected:
  // The settings are cleared before anything is opened, so each test starts from the defaults
  // whatever environment the program was launched with. A failed ASSERT here keeps the test body
  // from running, which is why the tests use w and list without checking them.
  void SetUp() override {
    for (const char* name : kSettings) qunsetenv(name);
    SetUpWith(ListDemos::WindowClasses());
    w = OpenFromCard<wndSVG>(QStringLiteral("SVG"));
    ASSERT_NE(w, nullptr);
    w->Show();
    list = w->listIcons();
    ASSERT_NE(list, nullptr);
  }
  // Runs after a failed test as well, so values set halfway through one do not survive it.
  void TearDown() override {
    for (const char* name : kSettings) qunsetenv(name);
    DemoFromMainWindow::TearDown();
  }
  // The icon's file in the pinned package, as installed.
  static QString packageFile(const char* file) {
    // KESTOVA_SAMPLE_ICONS must be a string literal: it is joined to the rest of the path at
    // compile time.
    QFile svg(QStringLiteral(KESTOVA_SAMPLE_ICONS "/%1.svg").arg(QLatin1String(file)));
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
    // function that returns a QString.
    EXPECT_TRUE(svg.open(QIODevice::ReadOnly)) << file;
    return QString::fromUtf8(svg.readAll());
  }
  // The sizes are taken as text, not as numbers, so that a case can leave a field empty. Both
  // fields are filled before the press, since the picture is made from what they hold at that
  // moment.
  void render(const QString& width, const QString& height) {
    w->fieldWidth()->Text(width);
    w->fieldHeight()->Text(height);
    w->btnRender()->Press();
  }
  // Presses a link and releases the button far away from it; answers the
  // addresses the desktop was asked to open.
  static QStringList click(fw::DesktopLabel* link) {
    // The recorder lives on the stack while QDesktopServices keeps a pointer to it, so both
    // handlers have to be unset before this function returns.
    SVGUrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    // Both points are relative to the link. The release lands to the left of it and far below its
    // 20 pixels of height, so a link that opened only on a release inside itself would record
    // nothing.
    testinput::Press(link, QPointF(10, 10));
    testinput::Release(link, QPointF(-150, 300));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    return recorder.urls;
  }

  // Both pointers are set anew by SetUp for each test and belong to the window opened there.
  wndSVG* w = nullptr;
  fw::DesktopListBox* list = nullptr;
};

// Checks the layout as opened, then again after the window has grown, so that both the designed
// bounds and the way each control follows the window's edges are fixed.
TEST_F(SVGWindow, OpensWithItsControlsInPlaceAndInTabOrder) {
  EXPECT_EQ(w->Title(), QStringLiteral("SVG"));
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->Height(), 510);
  auto place = [](const fw::DesktopUIControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); };
  // The order of the entries matters: an entry's position is also its expected tab index, from
  // fieldSource at 0 and btnRender at 1 to labelLink1 at 11. Inserting a control in the middle
  // shifts the expectation for the ones after it.
  const std::vector<std::pair<fw::DesktopUIControl*, QRect>> designed = {
      {w->fieldSource(), {184, 150, 396, 134}}, {w->btnRender(), {500, 296, 80, 22}},
      {w->iwView(), {20, 330, 560, 160}},       {list, {20, 151, 152, 134}},
      {w->labelAt(0), {20, 297, 52, 20}},       {w->fieldWidth(), {76, 296, 39, 22}},
      {w->labelAt(1), {117, 297, 20, 20}},      {w->fieldHeight(), {139, 296, 39, 22}},
      {w->labelAt(2), {20, 86, 165, 20}},       {w->labelLink(), {169, 86, 133, 20}},
      {w->labelAt(3), {20, 118, 385, 20}},      {w->labelLink1(), {400, 118, 140, 20}}};
  for (size_t i = 0; i < designed.size(); ++i) {
    // Has to come before the next line, which reads the control's bounds and name.
    ASSERT_NE(designed[i].first, nullptr) << i;
    EXPECT_EQ(place(designed[i].first), designed[i].second) << designed[i].first->Name().toStdString();
    EXPECT_EQ(designed[i].first->TabIndex(), int(i)) << designed[i].first->Name().toStdString();
  }
  EXPECT_EQ(w->labelAt(0)->Text(), QStringLiteral("Size"));
  EXPECT_EQ(w->labelAt(1)->Text(), QStringLiteral("x"));
  EXPECT_EQ(w->labelAt(2)->Text(), QStringLiteral("Sample Icons Courtesy of"));
  EXPECT_EQ(w->labelAt(3)->Text(), QStringLiteral("Some SVG rendering completed using a customized version of the"));
  EXPECT_EQ(w->labelLink()->Text(), QStringLiteral("Icons8 Flat Color Icons"));
  EXPECT_EQ(w->labelLink1()->Text(), QStringLiteral("Tolmar SVG renderer"));
  EXPECT_EQ(w->btnRender()->Caption(), QStringLiteral("Render"));
  EXPECT_TRUE(w->btnRender()->Default());
  EXPECT_EQ(w->btnRender()->FontName(), QStringLiteral("Calibri"));
  EXPECT_EQ(w->btnRender()->FontSize(), 12);
  EXPECT_EQ(w->fieldWidth()->Text(), QStringLiteral("48"));
  EXPECT_EQ(w->fieldHeight()->Text(), QStringLiteral("48"));

  // Enlarging the window: the viewer both ways, the text area in width, the
  // button stays at its distance from the right edge.
  w->Width(700);
  // The window is now 100 larger each way than its 600 x 510. The viewer goes from 560 x 160 to
  // 660 x 260, the text area's width from 396 to 496, and the button's left from 500 to 600 at an
  // unchanged width.
  w->Height(610);
  EXPECT_EQ(place(w->iwView()), QRect(20, 330, 660, 260));
  EXPECT_EQ(place(w->fieldSource()), QRect(184, 150, 496, 134));
  EXPECT_EQ(place(w->btnRender()), QRect(600, 296, 80, 22));
  EXPECT_EQ(place(list), QRect(20, 151, 152, 134));
}

// Every label and link shows the window's font at size 12 as its list draws
// its rows, in device-independent pixels: no larger than the text beside it.
TEST_F(SVGWindow, LabelsAndLinksShowTheListsTextSize) {
  // The elements of a braced list must share one type for the loop to deduce it. The links are
  // already returned as DesktopLabel pointers, so the members of the labels set are cast to match
  // them.
  for (const fw::DesktopLabel* label : {static_cast<fw::DesktopLabel*>(w->labelAt(0)),
                                        static_cast<fw::DesktopLabel*>(w->labelAt(1)),
                                        static_cast<fw::DesktopLabel*>(w->labelAt(2)),
                                        static_cast<fw::DesktopLabel*>(w->labelAt(3)), w->labelLink(),
                                        w->labelLink1()}) {
    // The text is drawn by a QLabel inside the control, so the font has to be read from that one
    // and not from the control around it.
    const QLabel* shown = label->findChild<QLabel*>();
    ASSERT_NE(shown, nullptr);
    // QFontInfo reports the font really used on this screen, where QFont would only repeat what
    // was asked for. That makes the pixel size comparable whatever the screen's resolution.
    EXPECT_EQ(QFontInfo(shown->font()).pixelSize(), 12) << label->Text().toStdString();
  }
}

// A label made at run time is member 0 as designed: beside member 0 it takes
// the next free index, once member 0 is gone index 0.
TEST_F(SVGWindow, ALabelMadeAtRunTimeIsMemberZeroAsDesigned) {
  // A label cannot be made without a window: the constructor throws on a null one. The cast to
  // void only marks the result as deliberately dropped.
  EXPECT_THROW((void)new wndSVG::labels(nullptr), fw::NilObjectException);
  wndSVG::labels* first = w->labelAt(0);
  // The designed labels hold 0 to 3, so the lowest free index is 4.
  EXPECT_EQ((new wndSVG::labels(w))->Index(), 4) << "a further member beside member 0";
  EXPECT_EQ(w->labelAt(0), first);
  EXPECT_EQ(w->ControlNamed(QStringLiteral("labels"), 0), first);

  // Closing the designed label frees index 0 while 1 to 4 stay taken, so the next label made gets
  // 0 and the lookups for 0 answer it.
  first->Close();
  auto* copy = new wndSVG::labels(w);
  EXPECT_EQ(w->labelAt(0), copy);
  EXPECT_EQ(copy->Window(), w);
  EXPECT_EQ(copy->Name(), QStringLiteral("labels"));
  EXPECT_EQ(copy->Text(), QStringLiteral("Size"));
  EXPECT_EQ(copy->TextColor(), Color::RGB(0, 0, 0));
  // The top is the designed 223, not the 297 at which the opened window shows its own label 0.
  // That one was moved down by 74 when the window was opened, and a label made later is not.
  EXPECT_EQ(QRect(copy->Left(), copy->Top(), copy->Width(), copy->Height()), QRect(20, 223, 52, 20));
}

TEST_F(SVGWindow, ListsTheFiveSampleIconsWithThumbnailsAndShowsTheFirstText) {
  // The two arrays run in parallel, one entry per row. A row's name cannot be derived from its
  // file: alarm_clock is listed as Alarm and area_chart as AreaChart.
  const char* const files[] = {"about", "alarm_clock", "answers", "area_chart", "automatic"};
  const QStringList names{"About", "Alarm", "Answers", "AreaChart", "Automatic"};
  ASSERT_EQ(list->RowCount(), 5);
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(list->CellTextAt(row, 0), names[row]);
    // The second column carries no text. Its picture sits in the cell's tag, where the cell
    // painting takes it from.
    EXPECT_EQ(list->CellTextAt(row, 1), QString());
    // The row's tag holds the whole SVG text, which selecting the row copies into the text area.
    EXPECT_EQ(list->RowTagAt(row).StringValue(), packageFile(files[row])) << "the icon set's own text";
    const auto thumbnail = list->CellTagAt(row, 1).As<fw::Picture>();
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->Width(), 50);
    EXPECT_EQ(thumbnail->Height(), 50);
  }
  // Opening selects the first row, which fills the text area, but the viewer stays empty until
  // Render is pressed.
  EXPECT_EQ(list->SelectedRowIndex(), 0);
  EXPECT_EQ(w->fieldSource()->Text(), packageFile("about"));
  EXPECT_EQ(w->iwView()->Image(), nullptr);
}

TEST_F(SVGWindow, RenderDrawsTheTextAtTheTypedSizeAndNeverTouchesTheThumbnails) {
  // Kept to be compared by identity further down: a thumbnail rendered again would be another
  // object even with the same pixels.
  const auto thumbnail = list->CellTagAt(0, 1).As<fw::Picture>();
  w->btnRender()->Press();
  const auto shown = w->iwView()->Image();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Width(), 48);
  EXPECT_EQ(shown->Height(), 48);
  // The point belongs to a 48 x 48 picture, the size the untouched fields give. At another size it
  // would fall on a different part of the drawing.
  EXPECT_EQ(shown->ToQImage().pixelColor(15, 35), QColor(0x21, 0x96, 0xF3)) << "About's blue bubble";

  // Unequal sides show that width and height are not swapped and that the picture is not forced
  // into a square.
  render(QStringLiteral("120"), QStringLiteral("60"));
  ASSERT_NE(w->iwView()->Image(), nullptr);
  EXPECT_EQ(w->iwView()->Image()->Width(), 120);
  EXPECT_EQ(w->iwView()->Image()->Height(), 60);
  EXPECT_EQ(list->CellTagAt(0, 1).As<fw::Picture>(), thumbnail) << "rendered once, at opening";

  // Another row replaces the text and leaves the viewer; no selection keeps it.
  const auto viewed = w->iwView()->Image();
  // Selecting changes the text only. The viewer must still hold the very same picture, because
  // rendering is left to the button.
  list->SelectedRowIndex(2);
  EXPECT_EQ(w->fieldSource()->Text(), list->RowTagAt(2).StringValue());
  EXPECT_EQ(w->iwView()->Image(), viewed);
  list->SelectedRowIndex(-1);
  EXPECT_EQ(w->fieldSource()->Text(), list->RowTagAt(2).StringValue());
}

// One input for which Render has nothing to show. The sizes are the texts typed into the fields.
struct EmptyRender {
  const char* name;
  const char* width;
  const char* height;
  const char* source;  // nullptr: the selected icon's text
};

class SVGEmptyRender : public SVGWindow, public ::testing::WithParamInterface<EmptyRender> {};

TEST_P(SVGEmptyRender, LeavesTheViewerEmpty) {
  // Fills the viewer first with a good rendering, so that finding it empty afterwards proves it
  // was cleared and not merely never filled.
  w->btnRender()->Press();
  ASSERT_NE(w->iwView()->Image(), nullptr);
  const EmptyRender& c = GetParam();
  // The test is for a null pointer, so an empty string still counts as a source and empties the
  // text area, while nullptr leaves the selected icon's text in place.
  if (c.source) w->fieldSource()->Text(QString::fromUtf8(c.source));
  render(QString::fromLatin1(c.width), QString::fromLatin1(c.height));
  EXPECT_EQ(w->iwView()->Image(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SVGEmptyRender,
    ::testing::Values(EmptyRender{"EmptyWidth", "", "48", nullptr}, EmptyRender{"ZeroWidth", "0", "48", nullptr},
                      EmptyRender{"EmptyHeight", "48", "", nullptr}, EmptyRender{"EmptySource", "48", "48", ""},
                      EmptyRender{"MalformedSource", "48", "48", "<svg viewBox=\"0 0 48 48\"><path d=\"M0,0\">"},
                      EmptyRender{"NotSVG", "48", "48", "hello"}),
    [](const ::testing::TestParamInfo<EmptyRender>& info) { return info.param.name; });

TEST_F(SVGWindow, ASizeFieldRefusesAFourthDigit) {
  // The field can take the keyboard focus only in an active window.
  ASSERT_TRUE(demotest::ShowActive(w));
  fw::DesktopTextField* field = w->fieldWidth();
  field->SetFocus();
  // Without this the designed "48" would already use up two of the three digits.
  field->Text(QString());
  // Where the control passes its focus on to an inner widget, the keys have to go to that one.
  QWidget* editor = field->focusProxy() ? field->focusProxy() : field;
  for (const char* digit : {"1", "2", "3", "4"})
    testinput::Key(editor, Qt::Key_0 + (digit[0] - '0'), QString::fromLatin1(digit));
  EXPECT_EQ(field->Text(), QStringLiteral("123"));
  testinput::Key(editor, Qt::Key_A, QStringLiteral("a"));
  EXPECT_EQ(field->Text(), QStringLiteral("123")) << "digits only";
}

// The thumbnail is drawn whole into a centred square of side min(width,
// height) of the cell; other cells are the list's own.
struct ThumbnailCase {
  const char* name;
  int row;
  int column;
  int cellWidth, cellHeight;
  // Also the answer expected from PaintCellBackground: false leaves the cell to the list.
  bool drawn;
  QRect square;  // where the thumbnail lands
};

class SVGThumbnailPaint : public SVGWindow, public ::testing::WithParamInterface<ThumbnailCase> {};

// Paints one cell into a picture of its own and finds the thumbnail by the pixels that are no
// longer transparent.
TEST_P(SVGThumbnailPaint, FollowsTheRule) {
  const ThumbnailCase& c = GetParam();
  // A solid red picture replaces the icons, whose own transparent parts would make the landing
  // square impossible to measure.
  auto red = fw::New<fw::Picture>(50, 50);
  red->Graphics().DrawingColor(Color::RGB(255, 0, 0));
  red->Graphics().FillRectangle(0, 0, 50, 50);
  for (int row = 0; row < 5; ++row) list->CellTagAt(row, 1, red);
  // Row 3 alone loses its picture, which is what the NoThumbnail case asks about.
  list->CellTagAt(3, 1, fw::Variant());  // a thumbnail that failed

  auto cell = fw::New<fw::Picture>(c.cellWidth, c.cellHeight);
  EXPECT_EQ(list->PaintCellBackground(cell->Graphics(), c.row, c.column), c.drawn);
  const QImage image = cell->ToQImage();
  int painted = 0;
  // Starts as a null rectangle and stays one if nothing is painted, which equals the QRect() of
  // the cases that draw nothing. Uniting it with the first painted pixel gives just that pixel.
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).alpha() > 0) {
        ++painted;
        bounds |= QRect(x, y, 1, 1);
      }
  EXPECT_EQ(bounds, c.square);
  if (c.drawn) {
    // With the bounds already equal to the square, an equal count means that it has no gaps. The
    // Wide case needs 40 x 40 = 1600 pixels.
    EXPECT_EQ(painted, c.square.width() * c.square.height());
  }
}

// Wide is 60 x 40, so the side is 40 and the left margin (60 - 40) / 2 = 10. Tall is 30 x 50, so
// the side is 30 and the top margin 10. The rows -1 and 5 lie just outside the list's 0 to 4.
INSTANTIATE_TEST_SUITE_P(Cells, SVGThumbnailPaint,
                         ::testing::Values(ThumbnailCase{"Wide", 0, 1, 60, 40, true, QRect(10, 0, 40, 40)},
                                           ThumbnailCase{"Tall", 1, 1, 30, 50, true, QRect(0, 10, 30, 30)},
                                           ThumbnailCase{"Square", 4, 1, 20, 20, true, QRect(0, 0, 20, 20)},
                                           ThumbnailCase{"NameColumn", 0, 0, 60, 40, false, QRect()},
                                           ThumbnailCase{"NoThumbnail", 3, 1, 60, 40, false, QRect()},
                                           ThumbnailCase{"RowAbove", -1, 1, 60, 40, false, QRect()},
                                           ThumbnailCase{"RowBelow", 5, 1, 60, 40, false, QRect()}),
                         [](const ::testing::TestParamInfo<ThumbnailCase>& info) { return info.param.name; });

TEST_F(SVGWindow, LinksShowTheFingerAndOpenTheirSettingsPagesWhereverReleased) {
  EXPECT_EQ(w->labelLink()->MouseCursor(), fw::System::Cursors::FingerPointer());
  EXPECT_EQ(w->labelLink1()->MouseCursor(), fw::System::Cursors::FingerPointer());
  EXPECT_EQ(w->labelLink()->TextColor(), Color::RGB(0, 0, 255));
  EXPECT_TRUE(w->labelLink()->Underline());

  // The defaults: the icon set's repository and the maker's site.
  EXPECT_EQ(click(w->labelLink()), QStringList{"https://github.com/icons8/flat-color-icons"});
  EXPECT_EQ(click(w->labelLink1()), QStringList{"https://kestovasuite.com/"});

  // Set while the window is already open: the address is looked up at the click, so a change takes
  // effect without opening the window again.
  qputenv("KESTOVA_ICON_CREDIT_ADDRESS", "https://example.org/icons/");
  qputenv("KESTOVA_SITE_ADDRESS", "https://example.org/site/");
  EXPECT_EQ(click(w->labelLink()), QStringList{"https://example.org/icons/"});
  EXPECT_EQ(click(w->labelLink1()), QStringList{"https://example.org/site/"}) << "follows the site setting";
  // The second link has a setting of its own that wins over the site address, which serves only
  // while this one is absent.
  qputenv("KESTOVA_SVG_CREDIT_ADDRESS", "https://example.org/renderer/");
  EXPECT_EQ(click(w->labelLink1()), QStringList{"https://example.org/renderer/"});

  // Only web addresses are opened.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)//", "https:///nohost/"}) {
    // The last value has an accepted scheme but an empty host, so checking the scheme alone would
    // not be enough.
    qputenv("KESTOVA_ICON_CREDIT_ADDRESS", bad);
    EXPECT_EQ(click(w->labelLink()), QStringList{}) << bad;
  }
}

TEST_F(SVGWindow, CreditAddressesAreReadFromTheDeploymentFileWhenTheEnvironmentHasNone) {
  QFile deployment(fw::SpecialFolder::Resources()->Child(QStringLiteral("deployment.json"))->NativePath());
  ASSERT_TRUE(deployment.open(QIODevice::WriteOnly));
  // The file names no address for the second link itself, so that link falls back to the file's
  // siteAddress.
  deployment.write(R"({"iconCreditAddress": "https://example.net/icons/", "siteAddress": "https://example.net/"})");
  // Closing writes out the buffered text. Until then a click could read an empty file.
  deployment.close();
  EXPECT_EQ(click(w->labelLink()), QStringList{"https://example.net/icons/"});
  EXPECT_EQ(click(w->labelLink1()), QStringList{"https://example.net/"});
  // The file is still there and still names another address, so this shows which of the two
  // sources wins.
  qputenv("KESTOVA_ICON_CREDIT_ADDRESS", "https://example.org/icons/");
  EXPECT_EQ(click(w->labelLink()), QStringList{"https://example.org/icons/"}) << "the environment comes first";
}

}  // namespace

#include "SVGWindowTest.moc"
