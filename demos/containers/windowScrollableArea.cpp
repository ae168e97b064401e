#include "demos/containers/windowScrollableArea.h"

#include "controls/containers/KestovaScrollableArea.h"
#include "demos/containers/containerScrollableAreaDemo.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/Place.h"

windowScrollableArea::windowScrollableArea(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  DefaultLocation(Locations::MainScreen);

  scrollDemo_ = fw::Place(new KestovaScrollableArea, QStringLiteral("scrollDemo"), 0, 0, kDesignWidth, kDesignHeight,
                          fw::Locks::All);
  scrollDemo_->Opening = [this] { scrollDemoOpening(); };
  AddControl(scrollDemo_);
}

windowScrollableArea::~windowScrollableArea() = default;

void windowScrollableArea::scrollDemoOpening() {
  auto* content = new containerScrollableAreaDemo;
  content->Width(kContentSide);
  content->Height(kContentSide);
  content_ = content;
  scrollDemo_->Container(content);
}
