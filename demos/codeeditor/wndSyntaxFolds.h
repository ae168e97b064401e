#pragma once
// "Current Folds": a small floating window listing the folds of one code
// editor window's editor, a row per fold with its start and end row as the
// editor reports them. "Get All Folds" opens one and loads it; the code
// editor window reloads its open ones when a fold is added or removed.
//
// The window holds its code editor window by a weak link: once that window
// is gone, load empties the list and raises NilObjectException.

#include "framework/ui/DesktopWindow.h"

#include <QPointer>

class KestovaListbox;
class wndSyntax;

class wndSyntaxFolds : public fw::DesktopWindow {
 public:
  static constexpr int kDesignWidth = 304;
  static constexpr int kDesignHeight = 400;

  explicit wndSyntaxFolds(wndSyntax* parent);

  // The open fold list window, or a new one without a code editor window
  // (whose load raises).
  static wndSyntaxFolds* Implicit();

  // The list; Nil when the window has none.
  KestovaListbox* lstFolds() const;
  // Rebuilds the list from the editor's folds, in the editor's order.
  void load();
  // The code editor window whose folds the list shows; Nil once it is gone.
  wndSyntax* Owner() const { return parent_; }

 private:
  wndSyntaxFolds();
  void createControls();

  QPointer<wndSyntax> parent_;
};
