// The painters that hand the graphics a stored text size of 0 (the
// platform's size) while they draw in device pixels: the text keeps its
// width in points at every scale factor, as a text of a given size does.
// The text's ink is what differs between the control drawn with its text and
// without it.

#include "tests/support/ControlTest.h"
#include "tests/support/Wait.h"

#include "controls/dropzone/KestovaDropzone.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/grid/KestovaGridColumn.h"
#include "controls/rating/KestovaRating.h"
#include "controls/treeview/KestovaTreeView.h"

#include <QCoreApplication>
#include <QImage>

#include <functional>
#include <ostream>
#include <string>

namespace kestova::test {
namespace {

class DefaultTextSize;

struct DefaultSizeCase {
  std::string name;
  // A new control on the window at (10, 10), 240 x 100 points, its text
  // size at the platform's.
  std::function<fw::DesktopUIControl*(DefaultTextSize&)> make;
  // Shows the text, or none.
  std::function<void(fw::DesktopUIControl&, const QString&)> text;
};

void PrintTo(const DefaultSizeCase& c, std::ostream* os) { *os << c.name; }

class DefaultTextSize : public ControlTest, public ::testing::WithParamInterface<DefaultSizeCase> {
 public:
  template <typename T>
  T* Make() {
    return Add<T>(10, 10, 240, 100);
  }
};

const DefaultSizeCase kCases[] = {
    {"GridHeaderTitle",
     [](DefaultTextSize& t) -> fw::DesktopUIControl* {
       auto* grid = t.Make<KestovaGrid>();
       grid->AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("a"), QString(), int64_t(200)));
       return grid;
     },
     [](fw::DesktopUIControl& c, const QString& text) {
       static_cast<KestovaGrid&>(c).GetColumnByID(QStringLiteral("a"))->Title(text);
     }},
    {"TreeViewHeader",
     [](DefaultTextSize& t) -> fw::DesktopUIControl* {
       auto* tree = t.Make<KestovaTreeView>();
       tree->HasHeader(true);
       tree->HeaderTextSize(0);
       return tree;
     },
     [](fw::DesktopUIControl& c, const QString& text) { static_cast<KestovaTreeView&>(c).HeaderText(text); }},
    {"RatingButton",
     [](DefaultTextSize& t) -> fw::DesktopUIControl* {
       auto* rating = t.Make<KestovaRating>();
       rating->View(KestovaRating::Views::Button);
       rating->TextColor(fw::Color::RGB(255, 255, 255));  // over its black
       return rating;
     },
     [](fw::DesktopUIControl& c, const QString& text) { static_cast<KestovaRating&>(c).Caption(text); }},
    {"RatingIcon",
     [](DefaultTextSize& t) -> fw::DesktopUIControl* {
       auto* rating = t.Make<KestovaRating>();
       rating->View(KestovaRating::Views::Icon);
       rating->TextColor(fw::Color::RGB(255, 255, 255));
       rating->Value(3);
       return rating;
     },
     [](fw::DesktopUIControl& c, const QString& text) { static_cast<KestovaRating&>(c).Caption(text); }},
    {"DropzoneCaption",
     [](DefaultTextSize& t) -> fw::DesktopUIControl* {
       auto* zone = t.Make<KestovaDropzone>();
       zone->Height(30);  // too low for its icon, which would follow the text's height
       return zone;
     },
     [](fw::DesktopUIControl& c, const QString& text) { static_cast<KestovaDropzone&>(c).Caption(text); }},
};

// The width in points of what differs between two pictures of one control.
double inkWidth(const QImage& with, const QImage& without, double scale) {
  int first = -1, last = -1;
  for (int x = 0; x < with.width(); ++x)
    for (int y = 0; y < with.height(); ++y)
      if (with.pixel(x, y) != without.pixel(x, y)) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return first < 0 ? 0.0 : double(last - first + 1) / scale;
}

TEST_P(DefaultTextSize, KeepsTheTextsWidthInPointsAtEveryScale) {
  const DefaultSizeCase& c = GetParam();
  fw::DesktopUIControl* control = c.make(*this);
  Open();
  // At rest: a focused rating draws its stars instead of its text.
  control->clearFocus();
  ASSERT_TRUE(WaitFor([&] { return !control->hasFocus(); }, 3000));
  QCoreApplication::processEvents();
  double atOne = 0;
  for (const double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    c.text(*control, QString());
    const QImage without = Render(control, scale);
    c.text(*control, QStringLiteral("Name"));
    const QImage with = Render(control, scale);
    ASSERT_EQ(with.size(), without.size());
    // Pixels per point, whatever scale factor the program runs under.
    const double s = double(with.width()) / control->width();
    const double width = inkWidth(with, without, s);
    ASSERT_GT(width, 10) << "the text is drawn";
    if (scale == 1.0) atOne = width;
    else EXPECT_NEAR(width, atOne, 1.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Painters, DefaultTextSize, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kestova::test
