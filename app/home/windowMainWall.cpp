// windowMain: opening, the product wall, search and filter, the dispatch of a
// chosen product and the steps of the tour.

#include "app/home/windowMain.h"

#include "app/home/ProductDispatch.h"
#include "app/shell/App.h"
#include "controls/cards/KestovaBadge.h"
#include "controls/containers/KestovaWall.h"
#include "controls/tour/KestovaTour.h"
#include "controls/tour/KestovaTourItem.h"
#include "foundation/base/KestovaAnimatorControl.h"
#include "foundation/icons/KestovaFontAwesomeButton.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Timer.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/DatabaseRow.h"
#include "framework/io/SQLiteDatabase.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopCanvas.h"

#include <cmath>

namespace {

// Fills the product wall from the database when the window opens and turns presses, searches and
// Return into an opened product. Opening makes one card per row and then adds the tour steps,
// whose first text needs the number of cards. Each filter change runs through filterCards, which
// rebuilds visibleCards_, the list that Return reads. Both ways of choosing a product end in
// showProduct, which passes the card's database row to ProductDispatch.
fw::Rect rectOf(const fw::DesktopUIControl* c) { return fw::Rect(c->Left(), c->Top(), c->Width(), c->Height()); }

// The area from the first to the last of a row of buttons, as high as the first.
fw::Rect rowOf(const fw::DesktopUIControl* first, const fw::DesktopUIControl* last) {
  // The width runs to the right edge of the last button: lefts of 10 and 130 with a last width of
  // 24 give 130 + 24 - 10 = 144. The first button must therefore be the leftmost.
  return fw::Rect(first->Left(), first->Top(), last->Left() + last->Width() - first->Left(), first->Height());
}

}  // namespace

// ---------------------------------------------------------------------------
// Opening and closing
// ---------------------------------------------------------------------------

void windowMain::onOpening() {
  // The cards, visibleCards_ and the tour steps are complete before the base class does its own
  // opening work.
  populateProducts();
  if (searchPanel_) searchPanel_->SetFocus();
  DesktopWindow::onOpening();
}

void windowMain::onClosing() {
  DesktopWindow::onClosing();
  // Closing the main window ends the program, also with demonstrations open.
  // The quit runs once this window has finished closing: asked from inside
  // its own close, the quit would find it still closing and stop there.
  fw::Timer::CallLater(0, [] {
    fw::DesktopApplication* app = fw::DesktopApplication::Current();
    // The callback captures nothing, so it does not depend on this window still existing. A quit
    // already under way is not asked for a second time.
    if (app && !app->IsQuitting()) app->Quit(0);
  });
}

void windowMain::onResized() {
  centreTourBadge();
  DesktopWindow::onResized();
}

void windowMain::onResizing() {
  centreTourBadge();
  DesktopWindow::onResizing();
}

// Uses the current widths, so it also holds while the hover animation has changed the badge: in a
// header of 650, a badge of 100 goes to 275 and one of 120 to 265. Does nothing while either
// control is missing.
void windowMain::centreTourBadge() {
  if (!buttonTour_ || !canvasHeader_) return;
  buttonTour_->Left(int(std::trunc((canvasHeader_->Width() - buttonTour_->Width()) / 2.0)));
}

QString windowMain::ProductListingMessage(int64_t productCount) {
  // Integer division drops the last digit, so 47 products are announced as "more than 40".
  const int64_t n = productCount / 10 * 10;
  return QStringLiteral("Check out all of our more than ") + QString::number(n) +
         QStringLiteral(" products by clicking each card or view documentation by clicking the arrow icon!");
}

// Meant to run once per window: a second call would add every card and tour step again. Raises
// NilObjectException before touching the wall when there is no database.
void windowMain::populateProducts() {
  App* app = App::Current();
  if (!app || !app->products()) throw fw::NilObjectException(QStringLiteral("The product database is not connected"));
  const fw::Ref<fw::RowSet> rows =
      app->products()->SelectSQL(QStringLiteral("SELECT * FROM desktop_products ORDER BY name ASC;"));
  int64_t count = 0;
  for (const fw::Ref<fw::DatabaseRow>& row : *rows) {
    auto* card = new HomeCard(row);
    card->Pressed = [this](HomeCard* pressed) { onProductPressed(pressed); };
    // Below the wall's bounds until the wall places it: only the cards the
    // wall shows look their icons up.
    card->EmbedWithin(wallProducts_, 0, wallProducts_->Height());
    wallProducts_->AddItem(card, false);
    // Each card starts out listed, so Return works before any search, and the name order of the
    // query makes the first card by name its target.
    visibleCards_.emplace_back(card);
    ++count;
  }
  wallProducts_->Update();

  tour_->BorderRadius = 12;
  tour_->Window(this);
  using Step = KestovaTourItem;
  // The first four steps take an area measured now; the last two take the control itself.
  tour_->Add(fw::New<Step>(rectOf(wallProducts_), QStringLiteral("Product Listing"), ProductListingMessage(count)));
  tour_->Add(fw::New<Step>(rectOf(searchPanel_), QStringLiteral("Search"),
                           QStringLiteral("Easily find what you're looking for! Search by name and filter by recent "
                                          "changes!")));
  tour_->Add(fw::New<Step>(rowOf(buttonShareXTwitter_, buttonShareBlueSky_), QStringLiteral("Social Media"),
                           QStringLiteral("Follow or recommend KestovaSuite on your favorite social network!")));
  tour_->Add(fw::New<Step>(rowOf(buttonAccount_, buttonSupport_), QStringLiteral("Website"),
                           QStringLiteral("Quickly access different sections of the KestovaSuite website!")));
  tour_->Add(fw::New<Step>(static_cast<fw::DesktopUIControl*>(buttonSeePlans_.data()), QStringLiteral("Compare Plans"),
                           QStringLiteral("Want to check out our plans? Head to that part of our website by "
                                          "clicking here!")));
  tour_->Add(fw::New<Step>(static_cast<fw::DesktopUIControl*>(buttonSubscribe_.data()),
                           QStringLiteral("When you're ready..."),
                           QStringLiteral("Click here to subscribe to KestovaSuite!")));
}

// ---------------------------------------------------------------------------
// Search and filter
// ---------------------------------------------------------------------------

void windowMain::filterCards() {
  // Rebuilt from nothing on each run, in wall order, so a card is never listed twice.
  visibleCards_.clear();
  const QString text = searchPanel_->SearchText();
  const HomeCard::RibbonTypes filter = searchPanel_->FilterType();
  const int64_t count = wallProducts_->ItemCount();
  for (int64_t i = 0; i < count; ++i) {
    auto* card = dynamic_cast<HomeCard*>(wallProducts_->Item(i));
    if (!card) continue;
    // An empty search text is contained in every name, so clearing the field brings back all cards
    // the filter allows.
    bool visible = card->ProductName().contains(text, Qt::CaseInsensitive);
    // None sets no condition on the type; otherwise a card must pass both the name and the type
    // test.
    if (filter != HomeCard::RibbonTypes::None && card->Type() != filter) visible = false;
    card->Visible(visible);
    if (visible) visibleCards_.emplace_back(card);
  }
  wallProducts_->Update();
  wallProducts_->Refresh();
}

void windowMain::searchPanelFilterChanged(HomeSearch*) { filterCards(); }

// ---------------------------------------------------------------------------
// Opening a product
// ---------------------------------------------------------------------------

void windowMain::searchPanelEnterPressed(HomeSearch*) {
  for (const QPointer<HomeCard>& card : visibleCards_) {
    // The list does not own the cards: an entry whose card was destroyed reads as null and is
    // passed over. With no visible card, Return does nothing.
    if (!card) continue;
    showProduct(card->Row);
    return;
  }
}

void windowMain::onProductPressed(HomeCard* card) {
  if (card) showProduct(card->Row);
}

windowProductDemo* windowMain::showProduct(const fw::Ref<fw::DatabaseRow>& row) {
  // The first product opened may go through a DemoRegistry placeholder, which loads all demo
  // libraries first and can raise RuntimeException.
  return ProductDispatch::Show(row);
}

// ---------------------------------------------------------------------------
// Wall background
// ---------------------------------------------------------------------------

void windowMain::wallProductsPaint(fw::Graphics& g) {
  const double h = g.Height();
  g.Brush(fw::New<fw::LinearGradientBrush>(
      fw::Point(0, 0), fw::Point(0, h),
      std::vector<fw::GradientStop>{{0.0, fw::Color::RGB(0x3A, 0xD1, 0xFE)}, {1.0, fw::Color::RGB(0x29, 0xF2, 0xDD)}}));
  g.FillRectangle(0, 0, g.Width(), h);
  // Takes the gradient off again, so later drawing on the same graphics does not pick it up.
  g.Brush(nullptr);
}
