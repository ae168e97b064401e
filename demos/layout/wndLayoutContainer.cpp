/*
 * Builds a document window around one embedded container and paints that container's background
 * through a callback that the constructor installs before embedding it.
 */
#include "demos/layout/wndLayoutContainer.h"

#include "demos/layout/containerLayoutSquares.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"

using fw::Color;

wndLayoutContainer::wndLayoutContainer() {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  MinimumWidth(64);
  MinimumHeight(64);
  MaximumWidth(32000);
  MaximumHeight(32000);
  Type(Types::Document);
  Title(QStringLiteral("Untitled"));
  Resizeable(true);
  DefaultLocation(Locations::MainScreen);

  auto* container = new containerLayoutSquares;
  container->Name(QStringLiteral("Container11"));
  container->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  container->Transparent(true);
  container->HasBackgroundColor(false);
  container->LockLeft(true);
  container->LockTop(true);
  container->LockRight(true);
  container->LockBottom(true);
  container->TabIndex(0);
  // The container holds this callback, so the raw container pointer it captures stays valid for as
  // long as the container can call it.
  container->Paint = [this, container](fw::Graphics& g, const std::vector<fw::Rect>& areas) {
    Container11_Paint(container, g, areas);
  };
  container->EmbedWithin(this, 0, 0, kDesignWidth, kDesignHeight);
  container11_ = container;
}

wndLayoutContainer::~wndLayoutContainer() = default;

void wndLayoutContainer::Container11_Paint(containerLayoutSquares*, fw::Graphics& g, const std::vector<fw::Rect>&) {
  // The size is read from the graphics at each paint, not from the 300 by 300 design size, so the
  // fill still covers the container after a resize.
  g.DrawingColor(Color::RGB(51, 0, 51));
  g.FillRectangle(0, 0, g.Width(), g.Height());
}
