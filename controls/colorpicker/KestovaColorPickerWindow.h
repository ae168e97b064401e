#pragma once
// KestovaColorPickerWindow: the shared colour window that a swatch opens to
// edit its colour. One window serves the whole program: Instance() returns
// the open one (shown or hidden) or makes a new one once it was closed.
//
// The preview swatch KestovaColorPicker1 is the only holder of the colour
// being edited: every editor (sliders, typed channel values, the hex field,
// wheel, spectrum, recent, named and system lists) sets its ColorValue, and
// its ColorChange carries the colour to the sliders, the value labels, the
// hex field and, for a caller in RealTime mode, into the caller at once.
// OK puts the colour first among the recent colours, writes it into the
// caller, hides the window and then saves the recent colours file; Cancel
// only hides. OK and Cancel never close the window: the next caller reuses
// it with all it holds.
//
// Recent colours: "KestovaColors.sav" in the application-data folder, one
// hex text a line, newest first, each text once (letter case ignored),
// written atomically; a failed write goes to the debug log.
//
// Control arrays are plain arrays: colorField, colorLabel and colorSlider
// (0 red, 1 green, 2 blue, 3 alpha) and btnClose (0 left, 1 right); their
// accessors give Nil for an index without a member.

#include "controls/listbox/KestovaListbox.h"
#include "framework/core/Color.h"
#include "framework/ui/DesktopWindow.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class KestovaColorPicker;
class KestovaColorSpectrum;
class KestovaColorWheel;
class KestovaColorPickerTabBar;
class KestovaGradientSlider;

namespace fw {
class DesktopButton;
class DesktopLabel;
class DesktopListBox;
class DesktopPagePanel;
class DesktopTextField;
class Graphics;
}  // namespace fw

class KestovaColorPickerWindow : public fw::DesktopWindow {
 public:
  // The classes of the named and the system colour list; nothing of their
  // own but the index a member of a control array would have.
  class lstNamed_ : public KestovaListbox {
   public:
    int64_t Index = 0;
  };
  class lstSys_ : public KestovaListbox {
   public:
    int64_t Index = 0;
  };

  // The window with all its controls; Opening (at the first Show) fills
  // the recent, named and system lists.
  KestovaColorPickerWindow();
  ~KestovaColorPickerWindow() override;

  // The open window, shown or hidden; a new one when none is open.
  static KestovaColorPickerWindow* Instance();
  // The open window, shown or hidden; Nil when none is open (makes none).
  static KestovaColorPickerWindow* OpenInstance();

  // Opens the window for the swatch: buttons for its RealTime mode, its
  // colour in the preview, shown over the swatch's window.
  // NilObjectException for Nil (nothing changes then).
  virtual void ShowColorPicker(KestovaColorPicker* caller);
  // Whether the swatch is the one the window was last opened for (and
  // still exists): the one its colours and its OK go to.
  bool Serves(const KestovaColorPicker* swatch) const;

  // ---- Controls -------------------------------------------------------------
  virtual fw::DesktopTextField* colorField(int index) const;
  virtual fw::DesktopButton* btnClose(int index) const;
  virtual fw::DesktopLabel* StaticText1() const { return staticText1_; }
  virtual KestovaColorPicker* KestovaColorPicker1() const { return preview_; }
  virtual fw::DesktopLabel* StaticText2() const { return staticText2_; }
  virtual fw::DesktopLabel* StaticText3() const { return staticText3_; }
  virtual fw::DesktopLabel* StaticText4() const { return staticText4_; }
  virtual fw::DesktopLabel* colorLabel(int index) const;
  virtual fw::DesktopLabel* StaticText5() const { return staticText5_; }
  virtual fw::DesktopTextField* fldHex() const { return fldHex_; }
  virtual KestovaGradientSlider* colorSlider(int index) const;
  virtual fw::DesktopLabel* Label1() const { return label1_; }
  virtual fw::DesktopListBox* lstRecent() const { return lstRecent_; }
  virtual KestovaListbox* lstNamed() const { return namedList_; }
  virtual KestovaListbox* lstSys() const { return sysList_; }
  virtual KestovaColorWheel* gcwWheel() const { return gcwWheel_; }

  // The recent-colours file's name in the application-data folder.
  static QString RecentColorsFileName() { return QStringLiteral("KestovaColors.sav"); }

 protected:
  void onOpening() override;

 private:
  friend struct ColorPickerWindowProbe;  // tests reach the private parts

  fw::DesktopPagePanel* PagePanel1() const { return pagePanel1_; }
  KestovaColorSpectrum* KestovaColorSpectrum1() const { return spectrum_; }
  KestovaColorPickerTabBar* gtbMain() const { return gtbMain_; }

  void layoutWindow();
  void createControls();

  // ---- Handlers ---------------------------------------------------------------
  virtual void colorFieldFocusLost(int index);
  virtual bool colorFieldKeyDown(int index, const QString& key);
  virtual void btnClosePressed(int index);
  virtual void kestovaColorPicker1ColorChange();
  virtual void colorLabelOpening(int index);
  virtual bool colorLabelMouseDown(int index);
  virtual void colorLabelMouseUp(int index);
  virtual void fldHexFocusLost();
  virtual void colorSliderValueChange(int index, int64_t value);
  virtual void colorSliderOpening(int index);
  virtual bool lstRecentCellPressed(int64_t row, int column);
  virtual bool lstRecentPaintCellBackground(fw::Graphics& g, int64_t row, int column);
  virtual bool colorListCellBackgroundPaint(KestovaListbox* list, fw::Graphics& g, int64_t row, int column);
  virtual bool colorListCellClick(KestovaListbox* list, int64_t row);
  virtual void gcwWheelChanged(fw::Color color);
  virtual void kestovaColorSpectrum1Changed(fw::Color color);
  virtual void gtbMainChanged(int64_t index);
  void eventOpening();

  // ---- Typing a channel ---------------------------------------------------------
  void CustomValCancel(int index);
  void CustomValCommit(int index);

  // ---- Recent colours -----------------------------------------------------------
  void LoadRecentColors();
  void LoadColors();
  void RemoveNil();
  void KillDupesRecent();
  void SaveRecentColors();
  static fw::Color HexToRGB(const QString& text);
  static void DrawColorCell(fw::Graphics& g, fw::Color color);
  static void DrawGrid(fw::Graphics& g, double left);

  // ---- Named and system lists ----------------------------------------------------
  void LoadNamedColors();
  void LoadSystemColors();
  static QString SystemCaption(const QString& key);

  bool isUpdating_ = false;
  QPointer<KestovaColorPicker> caller_;
  QStringList recentColors_;
  int64_t selRow_ = -1;
  int selColumn_ = -1;

  std::array<fw::DesktopTextField*, 4> colorField_{};
  std::array<fw::DesktopButton*, 2> btnClose_{};
  std::array<fw::DesktopLabel*, 4> colorLabel_{};
  std::array<KestovaGradientSlider*, 4> colorSlider_{};
  fw::DesktopLabel* staticText1_ = nullptr;
  KestovaColorPicker* preview_ = nullptr;
  fw::DesktopLabel* staticText2_ = nullptr;
  fw::DesktopLabel* staticText3_ = nullptr;
  fw::DesktopLabel* staticText4_ = nullptr;
  fw::DesktopLabel* staticText5_ = nullptr;
  fw::DesktopTextField* fldHex_ = nullptr;
  fw::DesktopLabel* label1_ = nullptr;
  fw::DesktopPagePanel* pagePanel1_ = nullptr;
  fw::DesktopListBox* lstRecent_ = nullptr;
  lstNamed_* namedList_ = nullptr;
  lstSys_* sysList_ = nullptr;
  KestovaColorWheel* gcwWheel_ = nullptr;
  KestovaColorSpectrum* spectrum_ = nullptr;
  KestovaColorPickerTabBar* gtbMain_ = nullptr;
};
