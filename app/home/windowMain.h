#pragma once
// windowMain: the window the demonstration program opens at start, 650 x 716
// points, titled "KestovaSuite Demo". From top to bottom: a picture header
// with the share and site buttons and the "Take a Tour" badge, the search
// panel, the product wall with one card per product of the product database,
// and a footer with the version text and the "See Plans..." and
// "Subscribe Now!" badges.
//
// Typing in the search field filters the cards by name (letter case
// ignored, the text used as typed) and the filter pop-up by "New" or
// "Updated"; hidden cards stay on the wall and only leave its layout. Return
// opens the product of the first visible card, a press on a card that card's
// product (ProductDispatch). The tour badge runs a six-step tour of the
// window. Closing the window quits the application.
//
// Sources: windowMain.cpp (layout), windowMainWall.cpp (opening, wall,
// search, dispatch, tour steps), windowMainHeader.cpp (header, footer,
// links, tour badge).

#include "app/home/HomeCard.h"
#include "app/home/HomeSearch.h"
#include "controls/cards/KestovaBadge.h"
#include "controls/containers/KestovaWall.h"
#include "foundation/icons/KestovaFontAwesomeButton.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/web/DesktopHTMLViewer.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <vector>

namespace fw {
class DatabaseRow;
class Graphics;
}  // namespace fw

class KestovaAnimatorControl;
class KestovaTour;
class windowProductDemo;

class windowMain : public fw::DesktopWindow {
 public:
  static constexpr const char* kTitle = "KestovaSuite Demo";
  static constexpr int kWidth = 650;
  static constexpr int kHeight = 716;

  // Makes the window with all its controls; it fills the wall when it opens.
  windowMain();
  ~windowMain() override;

  // The late start-up: makes the main window and shows it.
  static void Open();

  // ---- Controls --------------------------------------------------------------------
  KestovaWall* wallProducts() const { return wallProducts_; }
  fw::DesktopCanvas* canvasDividerBottom() const { return canvasDividerBottom_; }
  fw::DesktopLabel* labelVersion() const { return labelVersion_; }
  KestovaBadge* buttonSubscribe() const { return buttonSubscribe_; }
  KestovaBadge* buttonSeePlans() const { return buttonSeePlans_; }
  fw::DesktopCanvas* canvasHeader() const { return canvasHeader_; }
  KestovaFontAwesomeButton* buttonShareXTwitter() const { return buttonShareXTwitter_; }
  KestovaFontAwesomeButton* buttonShareFacebook() const { return buttonShareFacebook_; }
  KestovaFontAwesomeButton* buttonShareLinkedIn() const { return buttonShareLinkedIn_; }
  KestovaFontAwesomeButton* buttonShareMastodon() const { return buttonShareMastodon_; }
  KestovaFontAwesomeButton* buttonShareBlueSky() const { return buttonShareBlueSky_; }
  KestovaFontAwesomeButton* buttonSupport() const { return buttonSupport_; }
  KestovaFontAwesomeButton* buttonDocs() const { return buttonDocs_; }
  KestovaFontAwesomeButton* buttonNews() const { return buttonNews_; }
  KestovaFontAwesomeButton* buttonAccount() const { return buttonAccount_; }
  KestovaBadge* buttonTour() const { return buttonTour_; }
  // Out of sight and never asked for a page: it carries the HTML viewer for
  // the demonstration windows' web controls, and starts no web engine.
  fw::DesktopHTMLViewer* htmlViewerHidden() const { return htmlViewerHidden_; }
  HomeSearch* searchPanel() const { return searchPanel_; }
  const fw::Ref<KestovaTour>& tour() const { return tour_; }

  // ---- Wall ------------------------------------------------------------------------
  // The cards that passed the latest filtering, in wall order.
  const std::vector<QPointer<HomeCard>>& visibleCards() const { return visibleCards_; }
  // Applies the search text and the filter to every card, then lays the wall out.
  void filterCards();
  // Opens the demonstration window of the product row (see ProductDispatch);
  // returns it, or Nil when the product has none.
  windowProductDemo* showProduct(const fw::Ref<fw::DatabaseRow>& row);

  // The message of the tour's first step for a number of products.
  static QString ProductListingMessage(int64_t productCount);
  // The three lines of the footer's version text.
  static QString VersionText();

 protected:
  void onOpening() override;
  void onClosing() override;
  void onResized() override;
  void onResizing() override;

  // ---- Handlers of the controls (may be overridden) ----
  virtual void searchPanelEnterPressed(HomeSearch* panel);
  virtual void searchPanelFilterChanged(HomeSearch* panel);
  virtual void wallProductsPaint(fw::Graphics& g);
  virtual void canvasHeaderPaint(fw::Graphics& g);
  virtual void canvasDividerBottomPaint(fw::Graphics& g);
  virtual void labelVersionOpening();
  // The tour button's MouseEnter (entering) and MouseExit.
  virtual void buttonTourHover(bool entering);
  virtual bool canvasDividerBottomMouseDown(double x, double y);
  virtual void buttonSubscribeOpening();
  virtual void buttonSubscribePressed();
  virtual void buttonSubscribeMouseExit();
  virtual void buttonSubscribeMouseEnter();
  virtual void buttonSeePlansOpening();
  virtual void buttonSeePlansPressed();
  virtual void buttonSeePlansMouseExit();
  virtual void buttonSeePlansMouseEnter();
  virtual void buttonShareXTwitterPressed();
  virtual void buttonShareFacebookPressed();
  virtual void buttonShareLinkedInPressed();
  virtual void buttonShareMastodonPressed();
  virtual void buttonShareBlueSkyPressed();
  virtual void buttonSupportPressed();
  virtual void buttonDocsPressed();
  virtual void buttonNewsPressed();
  virtual void buttonAccountPressed();
  virtual void buttonTourPressed();

 private:
  // ---- Layout (windowMain.cpp) ----
  void CreateControls();
  KestovaFontAwesomeButton* makeIconButton(const QString& name, int left, bool lockRight, const QString& icon,
                                           int64_t iconType, const QString& tooltip);
  KestovaBadge* makeBadge(const QString& name, const QString& text, int left, int top, int width, int height,
                          int64_t radius, int64_t padding, uint32_t background);

  // ---- Opening and wall (windowMainWall.cpp) ----
  void populateProducts();
  void onProductPressed(HomeCard* card);
  void centreTourBadge();

  // ---- Header and footer (windowMainHeader.cpp): the handlers above ----

  QPointer<KestovaWall> wallProducts_;
  QPointer<fw::DesktopCanvas> canvasDividerBottom_;
  QPointer<fw::DesktopLabel> labelVersion_;
  QPointer<KestovaBadge> buttonSubscribe_;
  QPointer<KestovaBadge> buttonSeePlans_;
  QPointer<fw::DesktopCanvas> canvasHeader_;
  QPointer<KestovaFontAwesomeButton> buttonShareXTwitter_;
  QPointer<KestovaFontAwesomeButton> buttonShareFacebook_;
  QPointer<KestovaFontAwesomeButton> buttonShareLinkedIn_;
  QPointer<KestovaFontAwesomeButton> buttonShareMastodon_;
  QPointer<KestovaFontAwesomeButton> buttonShareBlueSky_;
  QPointer<KestovaFontAwesomeButton> buttonSupport_;
  QPointer<KestovaFontAwesomeButton> buttonDocs_;
  QPointer<KestovaFontAwesomeButton> buttonNews_;
  QPointer<KestovaFontAwesomeButton> buttonAccount_;
  QPointer<KestovaBadge> buttonTour_;
  QPointer<fw::DesktopHTMLViewer> htmlViewerHidden_;
  QPointer<HomeSearch> searchPanel_;
  fw::Ref<KestovaTour> tour_;
  fw::Ref<KestovaAnimatorControl> tourOp_;

  std::vector<QPointer<HomeCard>> visibleCards_;
};
