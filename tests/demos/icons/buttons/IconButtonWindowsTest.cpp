// The four icon button windows, each opened by pressing its product's card
// on the main window: the opening state and the menus that choose the icon
// (names and counts straight from the icon stores), the Material window's
// style menu, the number fields (each text applied as typed, extremes
// painted within the icon's size limit), the swatches, the press from the
// pointer, Return and Escape, the Tab stops, and the Material window drawn with a
// background colour.

#include "controls/colorpicker/KestovaColorPicker.h"
#include "demos/icons/IconDemos.h"
#include "demos/icons/wndBootstrapIconsButton.h"
#include "demos/icons/wndFontAwesomeButton.h"
#include "demos/icons/wndLineiconsButton.h"
#include "demos/icons/wndMaterialIconsButton.h"
#include "foundation/icons/KestovaBootstrapIcons.h"
#include "foundation/icons/KestovaFontAwesome.h"
#include "foundation/icons/KestovaFontAwesomeButton.h"
#include "foundation/icons/KestovaLineicons.h"
#include "foundation/icons/KestovaLineiconsButton.h"
#include "foundation/icons/KestovaMaterialIconsButton.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/CaughtExceptions.h"
#include "tests/support/Input.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using demotest::ControlOf;
using Category = KestovaMaterialIcons::IconCategories;
using Style = KestovaMaterialIcons::IconTypes;

namespace {

QStringList Sorted(QStringList names) {
  names.sort();
  return names;
}

QStringList Rows(const fw::DesktopPopupMenu& menu) {
  QStringList rows;
  for (int r = 0; r < menu.RowCount(); ++r) rows << menu.RowTextAt(r);
  return rows;
}

// Chooses the menu's row with the caption, as a user does.
void Choose(fw::DesktopPopupMenu& menu, const QString& caption) {
  const int row = int(Rows(menu).indexOf(caption));
  ASSERT_GE(row, 0) << caption.toStdString();
  menu.SelectedRowIndex(row);
}

fw::Color Opaque(int r, int g, int b) { return fw::Color::RGB(r, g, b); }

fw::Color ColourOf(const fw::Ref<fw::ColorGroup>& group) { return group ? group->Value() : fw::Color(); }

// A Material window whose store lacks some styles of some names (the
// carried set has every style of every icon).
class wndMaterialLacking : public wndMaterialIconsButton {
 public:
  using wndMaterialIconsButton::wndMaterialIconsButton;
  static inline std::map<QString, std::set<Style>> lacking;

 protected:
  bool hasRepresentation(Category category, Style type, const QString& name) const override {
    const auto it = lacking.find(name);
    if (it != lacking.end() && it->second.count(type)) return false;
    return wndMaterialIconsButton::hasRepresentation(category, type, name);
  }
};

class IconButtonWindows : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    demotest::WindowClassList classes;
    for (auto& entry : IconDemos::WindowClasses()) {
      if (entry.first == QLatin1String("wndMaterialIconsButton")) entry.second = MakeDemoWindow<wndMaterialLacking>();
      classes.emplace_back(entry.first, entry.second);
    }
    SetUpWith(classes);
  }
  void TearDown() override {
    wndMaterialLacking::lacking.clear();
    DemoFromMainWindow::TearDown();
  }

  IconButtonWindow* OpenButtonWindow(const QString& product) { return OpenFromCard<IconButtonWindow>(product); }

  // Presses the window's button with the pointer, then with Return and
  // Escape; answers the messages shown.
  std::vector<QString> PressThreeWays(IconButtonWindow* w) {
    messages.clear();
    auto* button = ControlOf<KestovaIconButton>(w, QStringLiteral("buttonDemo"));
    if (!button) return {};
    testinput::Click(button, {64, 64});
    Advance(600);  // the next click is no double press
    testinput::Key(w, Qt::Key_Return, QStringLiteral("\r"));
    testinput::Key(w, Qt::Key_Escape, QString(QChar(27)));
    return messages;
  }
};

// ---------------------------------------------------------------------------
// Opening and the menus that choose the icon
// ---------------------------------------------------------------------------

// One choice in the window's chooser menu (none for Bootstrap) and what the
// name menu lists after it.
struct Step {
  QString caption;  // empty: the opening state, nothing chosen
  std::function<QStringList()> names;
  std::function<void(IconButtonWindow*)> button;  // the typed settings of the button
};

struct OpeningCase {
  const char* product;
  int width;
  int height;
  const char* chooser;  // the menu above the names; empty for none
  std::vector<Step> steps;
};

class Opening : public IconButtonWindows, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(Opening, NamesSortedFirstChosenAndOnTheButton) {
  const OpeningCase& c = GetParam();
  // Nothing fails on the way, the choice in the still empty style menu of
  // the Material window and the name a new style lacks included.
  testsupport::CaughtExceptions unexpected;
  IconButtonWindow* w = OpenButtonWindow(QString::fromLatin1(c.product));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Title(), QLatin1String(c.product));
  EXPECT_EQ(w->Width(), c.width);
  EXPECT_EQ(w->Height(), c.height);
  EXPECT_FALSE(w->Resizeable());

  auto* button = ControlOf<KestovaIconButton>(w, QStringLiteral("buttonDemo"));
  ASSERT_NE(button, nullptr);
  // The design's settings, none touched by the opening; the swatches black
  // while the backgrounds are white.
  EXPECT_EQ(button->BorderRadius(), 20);
  EXPECT_EQ(button->Padding(), 20);
  EXPECT_TRUE(button->Default());
  EXPECT_TRUE(button->Cancel());
  EXPECT_EQ(ColourOf(button->BackgroundColor()), Opaque(255, 255, 255));
  EXPECT_EQ(ColourOf(button->BackgroundColorHover()), Opaque(255, 255, 255));
  EXPECT_EQ(w->fieldBorderRadius()->Text(), "20");
  EXPECT_EQ(w->fieldPadding()->Text(), "20");
  EXPECT_EQ(w->pickerNormal()->ColorValue(), Opaque(0, 0, 0));
  EXPECT_EQ(w->pickerHover()->ColorValue(), Opaque(0, 0, 0));

  fw::DesktopPopupMenu* chooser =
      *c.chooser ? ControlOf<fw::DesktopPopupMenu>(w, QString::fromLatin1(c.chooser)) : nullptr;
  for (const Step& step : c.steps) {
    SCOPED_TRACE(step.caption.toStdString());
    if (chooser) {
      if (chooser->SelectedRowText() != step.caption) Choose(*chooser, step.caption);
      EXPECT_EQ(chooser->SelectedRowText(), step.caption);
    }
    const QStringList names = Sorted(step.names());
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(Rows(*w->menuIconName()), names);
    EXPECT_EQ(w->menuIconName()->SelectedRowIndex(), 0);
    EXPECT_EQ(button->IconName(), names.first());
    step.button(w);
    // A new style or category keeps the radius, the padding and the colours.
    EXPECT_EQ(button->BorderRadius(), 20);
    EXPECT_EQ(button->Padding(), 20);
  }
  EXPECT_TRUE(unexpected.messages.empty()) << unexpected.messages.front().toStdString();
}

template <typename W, typename Check>
std::function<void(IconButtonWindow*)> On(Check check) {
  return [check](IconButtonWindow* w) {
    auto* typed = dynamic_cast<W*>(w);
    ASSERT_NE(typed, nullptr);
    check(*typed->buttonDemo());
  };
}

auto NoneMore = [](IconButtonWindow*) {};

std::function<void(IconButtonWindow*)> FaStyle(KestovaFontAwesome::IconTypes style) {
  return On<wndFontAwesomeButton>([style](KestovaFontAwesomeButton& b) { EXPECT_EQ(b.IconType(), style); });
}
std::function<void(IconButtonWindow*)> LineCategory(KestovaLineicons::IconTypes category) {
  return On<wndLineiconsButton>([category](KestovaLineiconsButton& b) { EXPECT_EQ(b.IconType(), category); });
}
std::function<void(IconButtonWindow*)> MaterialCategory(Category category) {
  return On<wndMaterialIconsButton>([category](KestovaMaterialIconsButton& b) {
    EXPECT_EQ(b.IconCategory(), category);
    EXPECT_EQ(b.IconType(), Style::Default);  // the carried set has every style
  });
}

std::vector<OpeningCase> OpeningCases() {
  using FA = KestovaFontAwesome::IconTypes;
  using LI = KestovaLineicons::IconTypes;
  return {
      {"BootstrapIconsButton", 388, 332 + 74, "", {{QString(), [] { return KestovaBootstrapIcons::Names(); }, NoneMore}}},
      {"FontAwesomeButton",
       384,
       362 + 74,
       "menuType",
       {{QStringLiteral("Regular"), [] { return KestovaFontAwesome::Names(FA::Regular); }, FaStyle(FA::Regular)},
        {QStringLiteral("Solid"), [] { return KestovaFontAwesome::Names(FA::Solid); }, FaStyle(FA::Solid)},
        {QStringLiteral("Brands"), [] { return KestovaFontAwesome::Names(FA::Brands); }, FaStyle(FA::Brands)}}},
      {"LineiconsButton",
       384,
       362 + 74,
       "menuType",
       {{QStringLiteral("Design"), [] { return KestovaLineicons::Names(LI::Design); }, LineCategory(LI::Design)},
        {QStringLiteral("Travel"), [] { return KestovaLineicons::Names(LI::Travel); }, LineCategory(LI::Travel)}}},
      {"MaterialIconsButton",
       384,
       396 + 74,
       "menuCategory",
       {{QStringLiteral("Action"), [] { return KestovaMaterialIcons::Names(Category::Action); },
         MaterialCategory(Category::Action)},
        {QStringLiteral("Home"), [] { return KestovaMaterialIcons::Names(Category::Home); },
         MaterialCategory(Category::Home)}}},
  };
}

INSTANTIATE_TEST_SUITE_P(Windows, Opening, ::testing::ValuesIn(OpeningCases()),
                         [](const auto& info) { return std::string(info.param.product); });

// ---------------------------------------------------------------------------
// The Material window's style menu
// ---------------------------------------------------------------------------

TEST_F(IconButtonWindows, MaterialStylesFollowTheIconAndCarryTheirValue) {
  const QStringList names = Sorted(KestovaMaterialIcons::Names(Category::Action));
  ASSERT_GE(names.size(), 5);
  // names[1] exists only in two-tone, names[2] only outlined and sharp,
  // names[3] in every style; names[0] lacks the default style.
  wndMaterialLacking::lacking = {{names[1], {Style::Default, Style::Outlined, Style::Round, Style::Sharp}},
                                 {names[2], {Style::Default, Style::Round, Style::TwoTone}},
                                 {names[4], {Style::Default}}};
  testsupport::CaughtExceptions unexpected;
  auto* w = dynamic_cast<wndMaterialIconsButton*>(OpenButtonWindow(QStringLiteral("MaterialIconsButton")));
  ASSERT_NE(w, nullptr);
  KestovaMaterialIconsButton* button = w->buttonDemo();
  fw::DesktopPopupMenu* styles = w->menuType();
  auto tags = [styles] {
    std::vector<int64_t> out;
    for (int r = 0; r < styles->RowCount(); ++r) out.push_back(styles->RowTagAt(r).IntegerValue());
    return out;
  };

  // At opening: the first name in every style, Default chosen.
  EXPECT_EQ(Rows(*styles), wndMaterialIconsButton::StyleCaptions());
  EXPECT_EQ(tags(), (std::vector<int64_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(styles->SelectedRowIndex(), 0);
  EXPECT_EQ(button->IconName(), names[0]);
  EXPECT_EQ(button->IconType(), Style::Default);

  struct Case {
    int name;
    QStringList rows;
    std::vector<int64_t> tags;
  };
  for (const Case& c : {Case{1, {"TwoTone"}, {4}}, Case{2, {"Outlined", "Sharp"}, {1, 3}},
                        Case{4, {"Outlined", "Round", "Sharp", "TwoTone"}, {1, 2, 3, 4}}}) {
    SCOPED_TRACE(names[c.name].toStdString());
    w->menuIconName()->SelectedRowIndex(c.name);
    EXPECT_EQ(Rows(*styles), c.rows);
    EXPECT_EQ(tags(), c.tags);
    EXPECT_EQ(styles->SelectedRowIndex(), 0);
    EXPECT_EQ(button->IconName(), names[c.name]);
    EXPECT_EQ(button->IconType(), Style(c.tags.front()));
  }

  // The second row of "Outlined", "Sharp" is Sharp, 3, not its place, 1.
  w->menuIconName()->SelectedRowIndex(2);
  styles->SelectedRowIndex(1);
  EXPECT_EQ(button->IconType(), Style::Sharp);
  EXPECT_EQ(button->IconName(), names[2]);

  // A style chosen for one name is not kept for the next, even when the
  // next has it.
  w->menuIconName()->SelectedRowIndex(3);
  Choose(*styles, QStringLiteral("Round"));
  EXPECT_EQ(button->IconType(), Style::Round);
  w->menuIconName()->SelectedRowIndex(0);
  EXPECT_EQ(styles->SelectedRowText(), "Default");
  EXPECT_EQ(button->IconType(), Style::Default);
  EXPECT_TRUE(unexpected.messages.empty());
}

TEST_F(IconButtonWindows, MaterialCategoryKeepsRadiusPaddingAndColours) {
  auto* w = dynamic_cast<wndMaterialIconsButton*>(OpenButtonWindow(QStringLiteral("MaterialIconsButton")));
  ASSERT_NE(w, nullptr);
  w->fieldBorderRadius()->Text(QStringLiteral("7"));
  w->fieldPadding()->Text(QStringLiteral("9"));
  w->pickerNormal()->ColorValue(Opaque(200, 10, 10));
  Choose(*w->menuCategory(), QStringLiteral("Toggle"));
  KestovaMaterialIconsButton* button = w->buttonDemo();
  EXPECT_EQ(button->IconCategory(), Category::Toggle);
  EXPECT_EQ(button->IconName(), Sorted(KestovaMaterialIcons::Names(Category::Toggle)).first());
  EXPECT_EQ(button->BorderRadius(), 7);
  EXPECT_EQ(button->Padding(), 9);
  EXPECT_EQ(ColourOf(button->BackgroundColor()), Opaque(200, 10, 10));
}

// ---------------------------------------------------------------------------
// Fields, swatches and the press, in every window
// ---------------------------------------------------------------------------

class EachWindow : public IconButtonWindows, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    IconButtonWindows::SetUp();
    w = OpenButtonWindow(QString::fromLatin1(GetParam()));
    ASSERT_NE(w, nullptr);
    button = ControlOf<KestovaIconButton>(w, QStringLiteral("buttonDemo"));
    ASSERT_NE(button, nullptr);
  }
  IconButtonWindow* w = nullptr;
  KestovaIconButton* button = nullptr;
};

TEST_P(EachWindow, EveryTextOfTheFieldsApplies) {
  struct Field {
    fw::DesktopTextField* field;
    std::function<int64_t()> value;
  };
  for (const Field& f : {Field{w->fieldBorderRadius(), [this] { return button->BorderRadius(); }},
                         Field{w->fieldPadding(), [this] { return button->Padding(); }}}) {
    SCOPED_TRACE(f.field->Name().toStdString());
    f.field->Text(QStringLiteral("3"));
    EXPECT_EQ(f.value(), 3);
    f.field->Text(QStringLiteral("35"));
    EXPECT_EQ(f.value(), 35);
    f.field->Text(QStringLiteral("-5"));
    EXPECT_EQ(f.value(), -5);
    {
      // No whole number: the conversion's failure ends the handler and goes
      // to the handler of unhandled exceptions; the button keeps its value.
      testsupport::CaughtExceptions unhandled;
      f.field->Text(QStringLiteral("4.5"));
      EXPECT_EQ(f.value(), -5);
      EXPECT_EQ(unhandled.messages.size(), 1u);
    }
    // Extremes paint without failure: the icon stays within its limit.
    for (const char* extreme : {"-99999", "99999"}) {
      f.field->Text(QString::fromLatin1(extreme));
      EXPECT_EQ(f.value(), QString::fromLatin1(extreme).toLongLong());
      EXPECT_FALSE(demotest::RenderWindow(w, 1).isNull());
    }
    f.field->Text(QStringLiteral("20"));
  }
}

TEST_P(EachWindow, EachSwatchChangesOnlyItsOwnBackground) {
  w->pickerNormal()->ColorValue(Opaque(10, 120, 200));
  EXPECT_EQ(ColourOf(button->BackgroundColor()), Opaque(10, 120, 200));
  EXPECT_EQ(ColourOf(button->BackgroundColorHover()), Opaque(255, 255, 255));
  w->pickerHover()->ColorValue(Opaque(250, 200, 0));
  EXPECT_EQ(ColourOf(button->BackgroundColorHover()), Opaque(250, 200, 0));
  EXPECT_EQ(ColourOf(button->BackgroundColor()), Opaque(10, 120, 200));
}

TEST_P(EachWindow, ClickReturnAndEscapeEachShowThePressOnce) {
  const QString expected = QString::fromLatin1("wnd%1.buttonDemo.Pressed").arg(QLatin1String(GetParam()));
  EXPECT_EQ(w->PressedMessage(), expected);
  EXPECT_EQ(PressThreeWays(w), (std::vector<QString>{expected, expected, expected}));
}

// The stops a round of real Tab keys reaches, by the names of their
// controls; a stop of no named control goes by "(unnamed)".
QStringList TabRound(IconButtonWindow* w, const QString& from) {
  w->activateWindow();
  w->ControlNamed(from)->SetFocus();
  QCoreApplication::processEvents();
  const auto focused = [w] {
    for (QWidget* f = QApplication::focusWidget(); f && f != w; f = f->parentWidget())
      if (dynamic_cast<fw::DesktopUIControl*>(f) && !f->objectName().isEmpty()) return f->objectName();
    return QStringLiteral("(unnamed)");
  };
  QStringList reached{focused()};
  for (int i = 0; i < 10; ++i) {
    realinput::Key(w, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::processEvents();
    if (focused() == from) break;
    reached << focused();
  }
  return reached;
}

// Tab reaches the menus and fields the window's table makes Tab stops, and
// nothing else: the hidden button that answers Return and Escape for the
// demo button is none (Space there pressed the demo button).
TEST_P(EachWindow, TabReachesOnlyTheDesignedStops) {
  const QString product = QString::fromLatin1(GetParam());
  QStringList stops{QStringLiteral("fieldBorderRadius"), QStringLiteral("fieldPadding"),
                    QStringLiteral("menuIconName")};
  if (product != QLatin1String("BootstrapIconsButton")) stops.prepend(QStringLiteral("menuType"));
  if (product == QLatin1String("MaterialIconsButton")) stops << QStringLiteral("menuCategory");
  EXPECT_EQ(TabRound(w, stops.first()), stops);
}

INSTANTIATE_TEST_SUITE_P(Windows, EachWindow,
                         ::testing::Values("BootstrapIconsButton", "FontAwesomeButton", "LineiconsButton",
                                           "MaterialIconsButton"),
                         [](const auto& info) { return std::string(info.param); });

// ---------------------------------------------------------------------------
// The Material window drawn
// ---------------------------------------------------------------------------

class MaterialScreenshot : public IconButtonWindows, public ::testing::WithParamInterface<double> {};

// The tile in the chosen colour, the icon letting the window show through,
// and the corners rounded off by the radius of 20.
TEST_P(MaterialScreenshot, TileIconAndRoundedCorners) {
  const double scale = GetParam();
  auto* w = dynamic_cast<wndMaterialIconsButton*>(OpenButtonWindow(QStringLiteral("MaterialIconsButton")));
  ASSERT_NE(w, nullptr);
  // A filled square: its middle is icon, its edge within the padding tile.
  Choose(*w->menuCategory(), QStringLiteral("Image"));
  Choose(*w->menuIconName(), QStringLiteral("circle"));
  const fw::Color tile = Opaque(30, 90, 200);
  w->pickerNormal()->ColorValue(tile);

  const QImage image = demotest::RenderWindow(w, scale);
  KestovaMaterialIconsButton* button = w->buttonDemo();
  // Pixels per point as drawn (the program's own scale factor included).
  const double ratio = image.devicePixelRatio();
  EXPECT_GE(ratio, scale);
  auto at = [&](double x, double y) {
    return image.pixelColor(int((button->Left() + x) * ratio), int((button->Top() + y) * ratio));
  };
  const QColor window = at(-4, 64);  // beside the button
  ASSERT_NE(window, tile.ToQColor());
  EXPECT_EQ(at(64, 4), tile.ToQColor()) << "tile, inside the padding";
  EXPECT_EQ(at(4, 64), tile.ToQColor());
  EXPECT_EQ(at(64, 64), window) << "the icon shows the window through it";
  EXPECT_EQ(at(1, 1), window) << "corner rounded off";
  EXPECT_EQ(at(127, 127), window) << "corner rounded off";
  EXPECT_EQ(at(10, 10), tile.ToQColor()) << "inside the rounding of radius 20";
}

INSTANTIATE_TEST_SUITE_P(Scales, MaterialScreenshot, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1.0 ? std::string("x1") : std::string("x2"); });

}  // namespace
