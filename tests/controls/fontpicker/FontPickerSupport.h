#pragma once
// What the font picker's tests share: a probe that opens the control's
// internals, and a fixture with an injected font list and an application
// data folder of its own, so no test depends on the installed fonts or
// touches the user's files.

#include "controls/fontpicker/KestovaFontPicker.h"

#include "tests/support/ControlTest.h"

#include "framework/core/System.h"
#include "framework/io/FolderItem.h"
#include "framework/io/SpecialFolder.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace fontpickertest {

class Probe : public KestovaFontPicker {
 public:
  using KestovaFontPicker::allRecents;
  using KestovaFontPicker::allScrollbar;
  using KestovaFontPicker::allScrollPosition;
  using KestovaFontPicker::ColorizeIcon;
  using KestovaFontPicker::Face;
  using KestovaFontPicker::favScrollbar;
  using KestovaFontPicker::favScrollPosition;
  using KestovaFontPicker::filterItems;
  using KestovaFontPicker::findFont;
  using KestovaFontPicker::hoverItem;
  using KestovaFontPicker::iconCheck_;
  using KestovaFontPicker::iconFavoriteEmpty_;
  using KestovaFontPicker::iconFavoriteFull_;
  using KestovaFontPicker::iconSearch_;
  using KestovaFontPicker::Layout;
  using KestovaFontPicker::layout;
  using KestovaFontPicker::RemoveAllFavorites;
  using KestovaFontPicker::RemoveAllRecents;
  using KestovaFontPicker::RowRenders;
  using KestovaFontPicker::searchBoxKeyDown;
  using KestovaFontPicker::searchField;
  using KestovaFontPicker::Section;
  bool Wheel(double x, double y, int deltaY) { return onMouseWheel(x, y, 0, deltaY); }
  void Move(double x, double y) { onMouseMove(x, y); }
  void Up(double x, double y) { onMouseUp(x, y); }
  void Exit() { onMouseExit(); }
  ItemRef Named(const QString& name) const { return findFont(name); }
};

// The five fonts of the examples; "@Vertical" is a vertical face that the
// list leaves out.
inline QStringList ExampleFonts() {
  return {QStringLiteral("Courier New"), QStringLiteral("Arial"), QStringLiteral("@Vertical"),
          QStringLiteral("Bariol"), QStringLiteral("ARIAL BLACK")};
}

// "Font 01" ... : filler fonts after the examples.
inline QString FontName(int i) { return QStringLiteral("Font %1").arg(i, 2, 10, QLatin1Char('0')); }
inline QStringList ManyFonts(int n) {
  QStringList fonts = ExampleFonts();
  for (int i = 1; i <= n; ++i) fonts.push_back(FontName(i));
  return fonts;
}

class FontPickerTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    previousFonts_ = fw::System::SetFontList(ExampleFonts());
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, dataDir_.path());
  }
  void TearDown() override {
    ControlTest::TearDown();
    fw::System::SetFontList(previousFonts_);
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, QString());
  }
  void Fonts(const QStringList& fonts) { fw::System::SetFontList(fonts); }
  // A picker on the window; opened with the window unless told.
  Probe* Picker(int width = 281, int height = 360, bool open = true) {
    auto* p = Add<Probe>(10, 20, width, height);
    if (open) Open();
    return p;
  }
  QString FilePath() const {
    return dataDir_.path() + QStringLiteral("/") + fw::SpecialFolder::ExecutableFile()->Name() +
           QStringLiteral(".fonts.xml");
  }
  QByteArray FileText() const {
    QFile f(FilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void WriteFile(const QByteArray& text) {
    QFile f(FilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }

  QTemporaryDir dataDir_;
  std::optional<QStringList> previousFonts_;
};

}  // namespace fontpickertest
