/*
 * Builds a page panel with a button below it, fills the panel when it opens and moves its
 * selection on with each press. The constructor places both controls and connects their handlers;
 * the pages come later, in the panel's Opening. A press reads the panel's index and writes back
 * the next one.
 */
#include "demos/animation/wndPagePanel.h"

#include "controls/containers/KestovaPagePanel.h"
#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/containerPagePanelContents.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/Place.h"

using fw::Color;
using fw::Locks;
using Sizings = KestovaPagePanelItem::Sizings;

wndPagePanel::wndPagePanel(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  HasBackgroundColor(false);
  ApplyWindowDesign(*this, {.width = kDesignWidth, .height = kDesignHeight});

  pageDemo_ = fw::Place(new KestovaPagePanel, QStringLiteral("pageDemo"), 20, 20, 560, 360, Locks::All);
  pageDemo_->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  pageDemo_->AnimationSpeed(250);
  pageDemo_->Transparent(true);
  pageDemo_->HasBackgroundColor(false);
  pageDemo_->AllowFocus(false);
  pageDemo_->TabIndex(0);
  // Connected before AddControl, so that an Opening raised while the panel is added would already
  // find its handler.
  pageDemo_->Opening = [this] { pageDemoOpening(); };
  AddControl(pageDemo_);

  button1_ = fw::Place(new fw::DesktopButton(QStringLiteral("Next")), QStringLiteral("Button1"), 235, 392, 130, 20,
                       Locks::Left | Locks::Right | Locks::Bottom);
  button1_->TabIndex(1);
  AddControl(button1_);
  button1_->Pressed = [this] { button1Pressed(); };
}

wndPagePanel::~wndPagePanel() = default;

void wndPagePanel::pageDemoOpening() {
  struct PageDesign {
    const char* title;
    Sizings sizing;
  };
  static constexpr PageDesign kPages[] = {{"Default Size", Sizings::DefaultSize},
                                          {"FillBoth", Sizings::FillBoth},
                                          {"FillHorizontal", Sizings::FillHorizontal},
                                          {"FillVertical", Sizings::FillVertical}};
  // The order of the table is the order of the pages, and so of the "Next" button.
  for (const PageDesign& page : kPages) {
    auto* content = new containerPagePanelContents(
        QString::fromLatin1(page.title), fw::New<fw::ColorGroup>(KestovaColors::RandomColor(false)));
    pageDemo_->Add(fw::New<KestovaPagePanelItem>(content, page.sizing));
  }
}

void wndPagePanel::button1Pressed() {
  int64_t next = pageDemo_->SelectedIndex() + 1;
  // With four pages the last index is 3: from 1 the next is 2, while from 3 it would be 4 and
  // becomes 0.
  if (pageDemo_->LastIndex() < next) next = 0;
  pageDemo_->SelectedIndex(next);
}
