#pragma once
// A window showing one snapshot of the simple editor's document as a page of
// its own: made with the page text, shown at once (not modal), living until
// the user closes it. Its viewer, htmMain, loads the page when it opens, once.
// The viewer runs no scripts: the snapshot is a document to look at, and
// mark-up pasted into the editor (an onerror attribute, say) must not run in
// a page that has the program's bridge. The page is the viewer's own
// temporary file, removed with the window.

#include "framework/ui/DesktopWindow.h"

#include <QString>

namespace fw {
class DesktopHTMLViewer;
}

class windowSimpleEditorPreview : public fw::DesktopWindow {
 public:
  explicit windowSimpleEditorPreview(const QString& html);
  ~windowSimpleEditorPreview() override;

  QString HTML() const { return html_; }
  fw::DesktopHTMLViewer* htmMain() const;

 private:
  void htmMain_Opening(fw::DesktopHTMLViewer& sender);

  QString html_;
};
