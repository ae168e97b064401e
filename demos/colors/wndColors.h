#pragma once
// The demonstration window of the colour library. Across the top a grey
// strip holds the dark-mode box with its "DarkMode" label on the left and
// the comparison swatch with "Compare To" on the right; below, the module
// list browses the library's five colour tables as a tree (built only as
// rows expand), and a page panel on the right shows an introduction, the
// function table of the colour last clicked against the comparison colour,
// or the description of the module, theme or palette last clicked.
//
// Two values tie it together: selColor, the colour of the colour row last
// clicked (black until then), and the comparison swatch's ColorValue. Every
// rebuild of the function table computes selColor against the swatch's
// colour at that moment; a change of the swatch's colour (live while its
// colour window is open) rebuilds the table and shows it.
//
// The dark-mode box shows the desktop's appearance at opening and changes
// nothing else; toggling it, by the box or by its label, only toggles it.
//
// Rows of the module list, told apart by their row tags:
//   module row   a Dictionary (the table built when the list was loaded)
//   theme row    a Dictionary (a Bootstrap theme)
//   palette row  a KestovaColors::ColorArray
//   colour row   a Color
// Column 1 holds every row's name, column 2 a colour row's rgba text.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Color.h"
#include "framework/core/Ref.h"

#include <QPointer>
#include <QString>

class KestovaColorPicker;
class KestovaListbox;

namespace fw {
class DesktopCanvas;
class DesktopCheckBox;
class DesktopLabel;
class DesktopMenuItem;
class DesktopPagePanel;
class Graphics;
}  // namespace fw

class wndColors : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 976;
  static constexpr int kDesignHeight = 574;
  // The pages of pgpFunctions.
  static constexpr int kIntroductionPage = 0;
  static constexpr int kFunctionsPage = 1;
  static constexpr int kModulePage = 2;

  explicit wndColors(const fw::Ref<fw::DatabaseRow>& product);
  ~wndColors() override;

  fw::DesktopCanvas* cnvHeader() const { return cnvHeader_; }
  fw::DesktopLabel* lblCheckbox() const { return lblCheckbox_; }
  fw::DesktopLabel* lblCompare() const { return lblCompare_; }
  KestovaColorPicker* kcpCompare() const { return kcpCompare_; }
  fw::DesktopCheckBox* chkDark() const { return chkDark_; }
  fw::DesktopPagePanel* pgpFunctions() const { return pgpFunctions_; }
  fw::DesktopLabel* lblFunctionsBody() const { return lblFunctionsBody_; }
  fw::DesktopLabel* lblModulesTitle() const { return lblModulesTitle_; }
  fw::DesktopLabel* lblModulesBody() const { return lblModulesBody_; }
  fw::DesktopLabel* lblFunctionsTitle() const { return lblFunctionsTitle_; }
  KestovaListbox* lstFunctions() const { return lstFunctions_; }
  KestovaListbox* lstColors() const { return lstColors_; }

  // The colour of the colour row last clicked; black before the first.
  fw::Color selColor() const { return selColor_; }
  // True until the dark-mode box has taken its first value.
  bool inCheckOpen() const { return inCheckOpen_; }

  // Rebuilds the module list from the current tables (the system-aware and
  // Material colours of this moment) and shows the introduction page. The
  // box, the swatch, selColor and the function table's rows stay.
  void AppearanceChanged();
  // Nothing to switch on this platform.
  void setWindowsDarkMode(bool) {}

  // The five module rows, collapsed and unselected; shows page 0. Does
  // nothing before the list exists.
  void LoadColors();
  // The function table's 22 rows for the colour against the comparison
  // swatch's colour; shows page 1. An exception stops the rebuild where it
  // is raised (the rows so far stay, the page does not change) and passes on.
  void LoadFunctions(fw::Color chosen);
  // The checkerboard from x (points) to the cell's right and bottom edges.
  void DrawGrid(fw::Graphics& g, double x) const;

  // The description shown for a row's name (compared ignoring case); any
  // other name is a theme or palette.
  static QString ModuleDescription(const QString& name);

 private:
  void createControls();
  fw::DesktopLabel* addLabel(fw::DesktopLabel* label, int page);
  void applyListDesign(KestovaListbox* list, int columns, const QString& captions, const QString& widths,
                       bool hierarchical, bool hoverRows);

  // ---- The frame ----
  void cnvHeaderPaint(fw::Graphics& g);
  bool lblCheckboxMouseDown();
  void lblCheckboxMouseUp();
  void kcpCompareColorChange();
  void chkDarkOpening();

  // ---- The module list ----
  void lstColorsOpening();
  void lstColorsExpandRow(int64_t row);
  bool lstColorsCellBackgroundPaint(fw::Graphics& g, int64_t row, int column);
  bool lstColorsCellTextPaint();
  void lstColorsChange();
  void lstColorsHeaderMenuAction(int column, fw::DesktopMenuItem& menu, fw::DesktopMenuItem& chosen);

  // ---- The function table ----
  bool lstFunctionsCellBackgroundPaint(fw::Graphics& g, int64_t row, int column);

  // ---- Commands on the module list ----
  bool lstColorsCellClick(int64_t row);
  bool lstColorsConstructContextualMenu(fw::DesktopMenuItem& base);
  bool lstColorsContextualMenuItemSelected(fw::DesktopMenuItem& item);

  fw::Color selColor_ = fw::Color::RGB(0, 0, 0);
  bool inCheckOpen_ = true;

  QPointer<fw::DesktopCanvas> cnvHeader_;
  QPointer<fw::DesktopLabel> lblCheckbox_;
  QPointer<fw::DesktopLabel> lblCompare_;
  QPointer<KestovaColorPicker> kcpCompare_;
  QPointer<fw::DesktopCheckBox> chkDark_;
  QPointer<fw::DesktopPagePanel> pgpFunctions_;
  QPointer<fw::DesktopLabel> lblFunctionsBody_;
  QPointer<fw::DesktopLabel> lblModulesTitle_;
  QPointer<fw::DesktopLabel> lblModulesBody_;
  QPointer<fw::DesktopLabel> lblFunctionsTitle_;
  QPointer<KestovaListbox> lstFunctions_;
  QPointer<KestovaListbox> lstColors_;
};
