/*
 * Builds three content cards from sets of values and wires up their events. For each card the
 * constructor hands a CardLook to makeCard, adds the returned card to the window and then attaches
 * its handlers. Opening picks the first card's picture, and a height change of the second card
 * moves the third. The handlers reach the cards through the window's own pointers, which the
 * constructor fills one after another.
 */
#include "demos/cards/wndCard.h"

#include "app/shell/ProjectPictures.h"
#include "controls/cards/KestovaCard.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/Place.h"

using fw::Locks;

namespace {

// Unpacks a colour written as 0xRRGGBB: the shifts by 16 and 8 and the mask 0xFF isolate the
// channels, so 0xDC3545 becomes RGB(220, 53, 69). Bits above the lowest 24 are dropped.
fw::Color cardColour(int hex) { return fw::Color::RGB((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF); }

// The look of one card; the fonts are "System", neither italic nor underlined.
struct CardLook {
  // The constructor fills this struct by position, and several neighbouring members are plain int,
  // so reordering them would swap sizes or colours without a compile error.
  QString title;
  int titleSize;
  bool titleBold;
  int titleBackground, titleText;
  QString header;
  int headerSize;
  bool headerBold;
  int headerText;
  QString subheader;
  int subheaderSize;
  bool subheaderBold;
  int subheaderText;
  QString content;
  KestovaCard::Alignments alignment;
  int contentText;
  QString button;
  int buttonSize;
  int buttonColour, buttonText;
  int background, border;
  bool customColors;
};

// What the cards share is fixed here rather than in CardLook: content at size 14, no bold for
// content or button, a button radius of 8 and a corner radius of 12. The caller must still add the
// card to the window.
KestovaCard* makeCard(const QString& name, int left, int top, int width, int height, Locks locks,
                      const CardLook& look) {
  auto* card = fw::Place(new KestovaCard, name, left, top, width, height, locks);
  const QString face = QStringLiteral("System");
  card->Title(look.title);
  card->TitleFontFace(face);
  card->TitleFontSize(look.titleSize);
  card->TitleBold(look.titleBold);
  card->TitleBackgroundColor(cardColour(look.titleBackground));
  card->TitleTextColor(cardColour(look.titleText));
  card->Header(look.header);
  card->HeaderFontFace(face);
  card->HeaderFontSize(look.headerSize);
  card->HeaderBold(look.headerBold);
  card->HeaderTextColor(cardColour(look.headerText));
  card->Subheader(look.subheader);
  card->SubheaderFontFace(face);
  card->SubheaderFontSize(look.subheaderSize);
  card->SubheaderBold(look.subheaderBold);
  card->SubheaderTextColor(cardColour(look.subheaderText));
  card->Content(look.content);
  card->ContentAlignment(look.alignment);
  card->ContentFontFace(face);
  card->ContentFontSize(14);
  card->ContentBold(false);
  card->ContentTextColor(cardColour(look.contentText));
  card->Button(look.button);
  card->ButtonFontFace(face);
  card->ButtonFontSize(look.buttonSize);
  card->ButtonBold(false);
  card->ButtonColor(cardColour(look.buttonColour));
  card->ButtonTextColor(cardColour(look.buttonText));
  card->ButtonBorderRadius(8);
  card->BackgroundColor(cardColour(look.background));
  card->BorderColor(cardColour(look.border));
  card->CustomColors(look.customColors);
  card->CornerRadius(12.0);
  card->AutoHeight(true);
  card->Transparent(true);
  card->AllowFocus(false);
  card->AllowTabs(false);
  return card;
}

}  // namespace

wndCard::wndCard(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);

  using A = KestovaCard::Alignments;
  // The card ends at 20 + 255 = 275, which leaves 12 points before the right-hand column at 287.
  // Its title and subheader are empty.
  gcOne_ = makeCard(
      QStringLiteral("gcOne"), 20, 20, 255, 360, Locks::Left | Locks::Top,
      {QString(), 20, false, 0x000000, 0x000000, QStringLiteral("KestovaCard"), 20, false, 0x2D2D2D, QString(), 14,
       false, 0x000000,
       QStringLiteral("This class makes it simple to provide a uniform and informative experience in your UI, and "
                      "emulates popular browser-based components for a modern and sleek feeling."),
       A::Center, 0x000000, QStringLiteral("Read More"), 16, 0x000000, 0x000000, 0x000000, 0x000000, false});
  AddControl(gcOne_);
  gcOne_->Action = [this] { gcOne_->Button(QStringLiteral("Clicked!")); };
  gcOne_->Opening = [this] { gcOneOpening(); };

  gcTwo_ = makeCard(QStringLiteral("gcTwo"), 287, 20, 293, 158, Locks::Left | Locks::Top | Locks::Right,
                    {QStringLiteral("Uh Oh..."), 16, false, 0xDC3545, 0xFFFFFF, QStringLiteral("Something went wrong!"),
                     24, true, 0xFFFFFF, QString(), 14, false, 0x000000,
                     QStringLiteral("You broke the application. For Shame. Shaaaaaaame."), A::Left, 0xFFFFFF,
                     QStringLiteral("Try Again"), 18, 0xDC3545, 0xFFFFFF, 0x414141, 0x404040, true});
  gcTwo_->TabIndex(1);
  AddControl(gcTwo_);
  // gcThree_ is still null here and the handler dereferences it, so nothing may change this card's
  // height before the next makeCard call has returned.
  gcTwo_->HeightChanged = [this] { gcTwoHeightChanged(); };
  gcTwo_->Action = [this] { gcTwo_->Button(QStringLiteral("Clicked!")); };

  gcThree_ = makeCard(
      QStringLiteral("gcThree"), 287, 190, 293, 154, Locks::Left | Locks::Top,
      {QString(), 20, false, 0x000000, 0x000000, QStringLiteral("Welcome"), 20, true, 0xFFFFFF,
       QStringLiteral("We're glad to see you!"), 18, true, 0xFFFFFF,
       QStringLiteral("Here at XYZ Corp we strive to do good things.\nLike our new product, ABC!"), A::Center,
       0xFFFFFF, QStringLiteral("Check it out!"), 16, 0x818181, 0xFFFFFF, 0x17A2B8, 0x1493A5, true});
  gcThree_->TabIndex(2);
  AddControl(gcThree_);
  gcThree_->Action = [this] { gcThree_->Button(QStringLiteral("Clicked!")); };
}

wndCard::~wndCard() = default;

void wndCard::gcOneOpening() {
  // The light picture is set unconditionally and then replaced in dark mode, so the dark one must
  // come second.
  gcOne_->Image(ProjectPictures::demo_header_bg_light());
  if (KestovaColors::SystemAware::IsDarkMode(false)) gcOne_->Image(ProjectPictures::demo_header_bg_dark());
}

// With the designed numbers this gives 20 + 158 + 12 = 190, the top gcThree_ was placed at; an
// error card 200 high puts it at 232. The position is worked out afresh from the present top and
// height, so repeated calls do not add up.
void wndCard::gcTwoHeightChanged() { gcThree_->Top(gcTwo_->Top() + gcTwo_->Height() + kGap); }
