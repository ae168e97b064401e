#include "demos/simpleeditor/windowSimpleEditorPreview.h"

#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/NamedControl.h"
#include "framework/ui/Place.h"
#include "framework/web/DesktopHTMLViewer.h"

// The text is in place before the window opens, which opens the viewer.
windowSimpleEditorPreview::windowSimpleEditorPreview(const QString& html) : html_(html) {
  ApplyWindowDesign(*this, {.width = 600, .height = 400, .location = fw::DesktopWindow::Locations::Default});
  Title(QStringLiteral("KestovaSimpleEditor Preview"));
  auto* viewer = fw::Place(new fw::DesktopHTMLViewer, QStringLiteral("htmMain"), 0, 0, 600, 400, fw::Locks::All);
  viewer->JavaScriptEnabled(false);
  AddControl(viewer);
  viewer->AddEditMenuHandlers();
  viewer->Opening = [this, viewer] { htmMain_Opening(*viewer); };
  Show();
}

windowSimpleEditorPreview::~windowSimpleEditorPreview() = default;

fw::DesktopHTMLViewer* windowSimpleEditorPreview::htmMain() const {
  return demos::NamedControl<fw::DesktopHTMLViewer>(*this, "htmMain");
}

void windowSimpleEditorPreview::htmMain_Opening(fw::DesktopHTMLViewer& sender) {
  // Without a base file the viewer writes a fresh temporary page of its own
  // and removes it when it goes away.
  sender.LoadPage(html_);
}
