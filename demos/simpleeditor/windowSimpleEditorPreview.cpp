#include "demos/simpleeditor/windowSimpleEditorPreview.h"

#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/NamedControl.h"
#include "framework/ui/Place.h"
#include "framework/web/DesktopHTMLViewer.h"

windowSimpleEditorPreview::windowSimpleEditorPreview(const QString& html) : html_(html) {
  ApplyWindowDesign(*this, {.width = 600, .height = 400, .location = fw::DesktopWindow::Locations::Default});
  Title(QStringLiteral("KestovaSimpleEditor Preview"));
  auto* viewer = fw::Place(new fw::DesktopHTMLViewer, QStringLiteral("HTMLViewer1"), 0, 0, 600, 400, fw::Locks::All);
  viewer->JavaScriptEnabled(false);
  AddControl(viewer);
  viewer->AddEditMenuHandlers();
  // Without a base file the viewer writes a temporary page of its own and
  // removes it when it goes away.
  viewer->LoadPage(html_);
  Show();
}

windowSimpleEditorPreview::~windowSimpleEditorPreview() = default;

fw::DesktopHTMLViewer* windowSimpleEditorPreview::Viewer() const {
  return demos::NamedControl<fw::DesktopHTMLViewer>(*this, "HTMLViewer1");
}
