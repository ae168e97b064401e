// The font settings of every control whose text a native widget shows:
// each setting reaches that widget at scale factors 1 and 2, by its
// property and "FontSize" by name; a size is the framework's points as the
// text's pixels show; the controls placed on a group box or a tab panel keep
// their own font; a tab panel's pages stay below its taller tabs.

#include "tests/support/ControlTest.h"

#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopRadioButton.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

#include <functional>
#include <string>

using namespace fw;
using kestova::test::EffectiveScale;

namespace controlfont {

// One kind of control: how to make it with a caption, where its text is
// shown, and its five settings, reached through its own class.
struct Kind {
  const char* name;
  std::function<DesktopUIControl*(const QString& caption)> make;
  std::function<QWidget*(DesktopUIControl*)> shown;
  std::function<void(DesktopUIControl*, const QString&)> fontName;
  std::function<void(DesktopUIControl*, double)> fontSize;
  std::function<void(DesktopUIControl*, bool)> bold, italic, underline;
};

template <typename Control, typename Native>
Kind kind(const char* name, std::function<void(Control*, const QString&)> caption) {
  return {name,
          [caption](const QString& text) {
            auto* control = new Control;
            caption(control, text);
            return control;
          },
          [](DesktopUIControl* c) -> QWidget* { return c->findChild<Native*>(); },
          [](DesktopUIControl* c, const QString& v) { static_cast<Control*>(c)->FontName(v); },
          [](DesktopUIControl* c, double v) { static_cast<Control*>(c)->FontSize(v); },
          [](DesktopUIControl* c, bool v) { static_cast<Control*>(c)->Bold(v); },
          [](DesktopUIControl* c, bool v) { static_cast<Control*>(c)->Italic(v); },
          [](DesktopUIControl* c, bool v) { static_cast<Control*>(c)->Underline(v); }};
}

const Kind kKinds[] = {
    kind<DesktopButton, QPushButton>("Button", [](DesktopButton* c, const QString& t) { c->Caption(t); }),
    kind<DesktopBevelButton, QToolButton>("BevelButton",
                                          [](DesktopBevelButton* c, const QString& t) { c->Caption(t); }),
    kind<DesktopCheckBox, QCheckBox>("CheckBox", [](DesktopCheckBox* c, const QString& t) { c->Caption(t); }),
    kind<DesktopRadioButton, QRadioButton>("RadioButton",
                                           [](DesktopRadioButton* c, const QString& t) { c->Caption(t); }),
    kind<DesktopPopupMenu, QComboBox>("PopupMenu",
                                      [](DesktopPopupMenu* c, const QString& t) {
                                        c->AddRow(t);
                                        c->SelectedRowIndex(0);
                                      }),
    kind<DesktopGroupBox, QGroupBox>("GroupBox", [](DesktopGroupBox* c, const QString& t) { c->Caption(t); }),
    kind<DesktopTabPanel, QTabBar>("TabPanel", [](DesktopTabPanel* c, const QString& t) { c->CaptionAt(0, t); }),
    kind<DesktopLabel, QLabel>("Label", [](DesktopLabel* c, const QString& t) { c->Text(t); }),
    kind<DesktopTextField, QLineEdit>("TextField", [](DesktopTextField* c, const QString& t) { c->Text(t); }),
};

// One setting given, and what the widget showing the text then has.
struct Setting {
  const char* name;
  std::function<void(const Kind&, DesktopUIControl*)> give;
  std::function<void(const QWidget*)> check;
};

const QString kSerif = QStringLiteral("Liberation Serif");

const Setting kSettings[] = {
    {"FontName", [](const Kind& k, DesktopUIControl* c) { k.fontName(c, kSerif); },
     [](const QWidget* w) { EXPECT_EQ(QFontInfo(w->font()).family().toStdString(), kSerif.toStdString()); }},
    {"SystemAgain",
     [](const Kind& k, DesktopUIControl* c) {
       k.fontName(c, kSerif);
       k.fontName(c, QStringLiteral("System"));
     },
     [](const QWidget* w) {
       EXPECT_EQ(QFontInfo(w->font()).family().toStdString(), QFontInfo(QApplication::font()).family().toStdString());
     }},
    {"FontSize", [](const Kind& k, DesktopUIControl* c) { k.fontSize(c, 21); },
     [](const QWidget* w) { EXPECT_EQ(QFontInfo(w->font()).pixelSize(), 21); }},
    {"SizeZeroAgain",
     [](const Kind& k, DesktopUIControl* c) {
       k.fontSize(c, 21);
       k.fontSize(c, 0);
     },
     [](const QWidget* w) { EXPECT_EQ(QFontInfo(w->font()).pixelSize(), QFontInfo(QApplication::font()).pixelSize()); }},
    {"FontSizeByName",
     [](const Kind&, DesktopUIControl* c) {
       EXPECT_TRUE(c->AssignProperty(QStringLiteral("fontsize"), Variant(17.0)));
       Variant read;
       EXPECT_TRUE(c->ReadProperty(QStringLiteral("FONTSIZE"), read));
       EXPECT_EQ(read.DoubleValue(), 17.0);
     },
     [](const QWidget* w) { EXPECT_EQ(QFontInfo(w->font()).pixelSize(), 17); }},
    {"Bold", [](const Kind& k, DesktopUIControl* c) { k.bold(c, true); },
     [](const QWidget* w) { EXPECT_TRUE(QFontInfo(w->font()).bold()); }},
    {"Italic", [](const Kind& k, DesktopUIControl* c) { k.italic(c, true); },
     [](const QWidget* w) {
       EXPECT_TRUE(QFontInfo(w->font()).italic());
       EXPECT_FALSE(QFontInfo(w->font()).bold());
     }},
    {"Underline", [](const Kind& k, DesktopUIControl* c) { k.underline(c, true); },
     [](const QWidget* w) {
       EXPECT_TRUE(w->font().underline());
       EXPECT_FALSE(QFontInfo(w->font()).italic());
     }},
};

class ControlFontTest : public kestova::test::ControlTest {
 protected:
  DesktopUIControl* place(const Kind& k, const QString& caption, int width = 220, int height = 90) {
    DesktopUIControl* control = k.make(caption);
    control->Left(10);
    control->Top(10);
    control->Width(width);
    control->Height(height);
    window_->AddControl(control);
    return control;
  }
};

// ---- Each setting on each kind, at scale factors 1 and 2 -----------------------

class EachSetting : public ControlFontTest,
                    public ::testing::WithParamInterface<std::tuple<int, int, double>> {};

TEST_P(EachSetting, ReachesTheWidgetShowingTheText) {
  const auto [kindIndex, settingIndex, scale] = GetParam();
  const Kind& k = kKinds[kindIndex];
  const Setting& s = kSettings[settingIndex];
  EffectiveScale at(scale);
  DesktopUIControl* control = place(k, QStringLiteral("Caption"));
  Open();
  const QWidget* shown = k.shown(control);
  ASSERT_NE(shown, nullptr);
  s.give(k, control);
  s.check(shown);
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndScales, EachSetting,
    ::testing::Combine(::testing::Range(0, int(std::size(kKinds))), ::testing::Range(0, int(std::size(kSettings))),
                       ::testing::Values(1.0, 2.0)),
    [](const ::testing::TestParamInfo<std::tuple<int, int, double>>& info) {
      return std::string(kKinds[std::get<0>(info.param)].name) + "_" + kSettings[std::get<1>(info.param)].name +
             "_at" + std::to_string(int(std::get<2>(info.param)));
    });

// ---- The size as the text's pixels show it -----------------------------------------

// A caption of capital letters at size 30: its ink is a cap height tall,
// about 0.7 of the size in points, times the scale factor in pixels. Qt's
// own points would make it a third taller; a size scaled twice, twice.
class CaptionHeight : public ControlFontTest, public ::testing::WithParamInterface<std::tuple<int, double>> {};

TEST_P(CaptionHeight, IsTheSizesCapHeightAtTheScale) {
  const auto [kindIndex, scale] = GetParam();
  const Kind& k = kKinds[kindIndex];
  DesktopUIControl* control = place(k, QStringLiteral("HHH"), 220, 90);
  QWidget* shown = k.shown(control);
  ASSERT_NE(shown, nullptr);
  // The text alone in pure red: every role a style draws text with.
  QPalette red = shown->palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    red.setColor(role, QColor(255, 0, 0));
  shown->setPalette(red);
  k.fontSize(control, 30);
  Open();
  const QImage image = Render(control, scale);
  int top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  ASSERT_GE(bottom, top) << "no caption pixels";
  const int rows = bottom - top + 1;
  EXPECT_GE(rows, int(0.6 * 30 * scale)) << k.name;
  EXPECT_LE(rows, int(0.85 * 30 * scale)) << k.name;
}

INSTANTIATE_TEST_SUITE_P(KindsAndScales, CaptionHeight,
                         ::testing::Combine(::testing::Range(0, int(std::size(kKinds))), ::testing::Values(1.0, 2.0)),
                         [](const ::testing::TestParamInfo<std::tuple<int, double>>& info) {
                           return std::string(kKinds[std::get<0>(info.param)].name) + "_at" +
                                  std::to_string(int(std::get<1>(info.param)));
                         });

// ---- Holders ----------------------------------------------------------------------------

// A control on a group box or a tab page sits beside the holder's own
// widget: the holder's font is its caption's alone.
TEST_F(ControlFontTest, ControlsOnAGroupBoxOrTabPanelKeepTheirOwnFont) {
  auto* group = Add<DesktopGroupBox>(10, 10, 200, 120);
  group->FontName(kSerif);
  group->FontSize(20);
  group->Bold(true);
  auto* onGroup = new DesktopButton(QStringLiteral("On the box"));
  onGroup->Left(20);
  onGroup->Top(40);
  group->AddControl(onGroup);
  auto* panel = Add<DesktopTabPanel>(220, 10, 200, 120);
  panel->FontName(kSerif);
  panel->FontSize(20);
  auto* onPage = new DesktopCheckBox(QStringLiteral("On the page"));
  onPage->Left(230);
  onPage->Top(60);
  panel->AddControlToPanel(0, onPage);
  Open();
  const QFontInfo application(QApplication::font());
  for (const QWidget* shown : {static_cast<QWidget*>(onGroup->findChild<QPushButton*>()),
                               static_cast<QWidget*>(onPage->findChild<QCheckBox*>())}) {
    ASSERT_NE(shown, nullptr);
    const QFontInfo info(shown->font());
    EXPECT_EQ(info.family().toStdString(), application.family().toStdString());
    EXPECT_EQ(info.pixelSize(), application.pixelSize());
    EXPECT_FALSE(info.bold());
  }
}

// Larger tab captions make the row of tabs taller: the tabs get their new
// height, so no caption is cut, and the pages start below them, while the
// controls already on a page keep their places in the window.
TEST_F(ControlFontTest, ATabPanelsPagesStayBelowItsTallerTabs) {
  auto* panel = Add<DesktopTabPanel>(10, 10, 300, 200);
  panel->AddPanel(QStringLiteral("Second"));
  auto* first = new DesktopCheckBox(QStringLiteral("First"));
  first->Left(20);
  first->Top(100);
  panel->AddControlToPanel(0, first);
  auto* second = new DesktopButton(QStringLiteral("Second"));
  second->Left(30);
  second->Top(120);
  panel->AddControlToPanel(1, second);
  Open();
  auto* tabs = panel->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  const int before = tabs->height();
  panel->FontSize(30);
  EXPECT_GT(tabs->height(), before);
  EXPECT_GE(tabs->height(), tabs->sizeHint().height());
  for (int page = 0; page < 2; ++page)
    EXPECT_GT(panel->PageSurface(page)->geometry().top(), tabs->geometry().bottom()) << page;
  EXPECT_EQ(QPoint(first->Left(), first->Top()), QPoint(20, 100));
  EXPECT_EQ(QPoint(second->Left(), second->Top()), QPoint(30, 120));
}

// ---- Following the application's font ----------------------------------------------

// What a setting leaves to the application's font: a control keeps only
// what it set and follows a new application font in the rest, as a plain
// Qt widget given a font of those settings alone does.
struct Partial {
  const char* name;
  std::function<void(const Kind&, DesktopUIControl*)> give;
  std::function<void(QFont&)> same;  // the same settings on a plain Qt font
  bool family, size, bold, italic;   // which the control keeps
};

const Partial kPartials[] = {
    {"None", [](const Kind&, DesktopUIControl*) {}, [](QFont&) {}, false, false, false, false},
    {"Bold", [](const Kind& k, DesktopUIControl* c) { k.bold(c, true); }, [](QFont& f) { f.setBold(true); }, false,
     false, true, false},
    {"Italic", [](const Kind& k, DesktopUIControl* c) { k.italic(c, true); }, [](QFont& f) { f.setItalic(true); },
     false, false, false, true},
    {"SizeOnly", [](const Kind& k, DesktopUIControl* c) { k.fontSize(c, 21); }, [](QFont& f) { f.setPixelSize(21); },
     false, true, false, false},
    {"FamilyOnly", [](const Kind& k, DesktopUIControl* c) { k.fontName(c, kSerif); },
     [](QFont& f) { f.setFamily(kSerif); }, true, false, false, false},
    {"SystemAndSizeZeroAgain",
     [](const Kind& k, DesktopUIControl* c) {
       k.fontName(c, kSerif);
       k.fontSize(c, 21);
       k.fontName(c, QStringLiteral("System"));
       k.fontSize(c, 0);
     },
     [](QFont&) {}, false, false, false, false},
};

class FollowsTheApplicationFont : public ControlFontTest,
                                  public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  void TearDown() override {
    QApplication::setFont(saved_);
    ControlFontTest::TearDown();
  }
  const QFont saved_ = QApplication::font();
};

TEST_P(FollowsTheApplicationFont, InWhatNoSettingSets) {
  const auto [kindIndex, partialIndex] = GetParam();
  const Kind& k = kKinds[kindIndex];
  const Partial& s = kPartials[partialIndex];
  DesktopUIControl* control = place(k, QStringLiteral("Caption"));
  QFont plainFont;
  s.same(plainFont);
  auto* plain = new QPushButton(QStringLiteral("Caption"), window_);
  plain->setFont(plainFont);
  Open();
  const QWidget* shown = k.shown(control);
  ASSERT_NE(shown, nullptr);
  s.give(k, control);

  QFont next(QStringLiteral("DejaVu Serif"));
  next.setPixelSize(17);
  QApplication::setFont(next);
  QCoreApplication::processEvents();

  const QFontInfo info(shown->font()), reference(plain->font());
  const std::string family = s.family ? kSerif.toStdString() : "DejaVu Serif";
  EXPECT_EQ(info.family().toStdString(), family);
  EXPECT_EQ(reference.family().toStdString(), family);
  EXPECT_EQ(info.pixelSize(), s.size ? 21 : 17);
  EXPECT_EQ(reference.pixelSize(), s.size ? 21 : 17);
  EXPECT_EQ(info.bold(), s.bold);
  EXPECT_EQ(info.italic(), s.italic);
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndSettings, FollowsTheApplicationFont,
    ::testing::Combine(::testing::Range(0, int(std::size(kKinds))), ::testing::Range(0, int(std::size(kPartials)))),
    [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
      return std::string(kKinds[std::get<0>(info.param)].name) + "_" + kPartials[std::get<1>(info.param)].name;
    });

}  // namespace controlfont
