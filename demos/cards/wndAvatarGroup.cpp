/*
 * Builds a window from a group control and a two-column list, and turns the group's callbacks into
 * rows of that list. The constructor only places the controls and attaches handlers; the items are
 * added later, when the group raises Opening. Each logging handler turns its argument into text,
 * an item's name or a count of hidden items, and passes it with a dotted event name to logMessage.
 * The handlers read eventsList_ when an event arrives, not when they are attached, which is why
 * the list can be created after them.
 */
#include "demos/cards/wndAvatarGroup.h"

#include "app/shell/ProjectPictures.h"
#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaAvatarGroupItem.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/Place.h"
#include "framework/values/Random.h"

using fw::Locks;

namespace {
// Only the part after the last dot reaches the log: "wndAvatarGroup.avatarGroup.Pressed" is shown
// as "Pressed".
const QString kPrefix = QStringLiteral("wndAvatarGroup.avatarGroup.");

// A null item is accepted and gives "item.Name = " with nothing after it.
QString itemDetails(const KestovaAvatarGroup::ItemRef& item) {
  return QStringLiteral("item.Name = ") + (item ? item->Name() : QString());
}
QString moreDetails(const KestovaAvatarGroup::ItemList& hidden) {
  return QString::number(hidden.size()) + QStringLiteral(" hidden items");
}
}  // namespace

wndAvatarGroup::wndAvatarGroup(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  DefaultLocation(Locations::MainScreen);

  // Designed to end at 20 + 50 = 70, which leaves 12 above the log at 82.
  avatarGroup_ = fw::Place(new KestovaAvatarGroup, QStringLiteral("avatarGroup"), 20, 20, 560, 50, Locks::All);
  avatarGroup_->Transparent(true);
  avatarGroup_->AllowFocus(false);
  avatarGroup_->AllowTabs(false);
  AddControl(avatarGroup_);
  avatarGroup_->Opening = [this] { avatarGroupOpening(); };
  avatarGroup_->Pressed = [this](const auto& item) { logMessage(kPrefix + QStringLiteral("Pressed"), itemDetails(item)); };
  avatarGroup_->PressedMore = [this](const auto& hidden) {
    logMessage(kPrefix + QStringLiteral("PressedMore"), moreDetails(hidden));
  };
  avatarGroup_->MouseEnterItem = [this](const auto& item) {
    logMessage(kPrefix + QStringLiteral("MouseEnterItem"), itemDetails(item));
  };
  avatarGroup_->MouseExitItem = [this](const auto& item) {
    logMessage(kPrefix + QStringLiteral("MouseExitItem"), itemDetails(item));
  };
  avatarGroup_->MouseEnterMore = [this](const auto& hidden) {
    logMessage(kPrefix + QStringLiteral("MouseEnterMore"), moreDetails(hidden));
  };
  avatarGroup_->MouseExitMore = [this](const auto& hidden) {
    logMessage(kPrefix + QStringLiteral("MouseExitMore"), moreDetails(hidden));
  };
  avatarGroup_->DoublePressed = [this](const auto& item) {
    logMessage(kPrefix + QStringLiteral("DoublePressed"), itemDetails(item));
  };
  avatarGroup_->DoublePressedMore = [this](const auto& hidden) {
    logMessage(kPrefix + QStringLiteral("DoublePressedMore"), moreDetails(hidden));
  };

  // Not locked to the top: a taller window moves the log down at its height
  // and the group above stretches.
  eventsList_ = fw::Place(new fw::DesktopListBox, QStringLiteral("eventsList"), 20, 82, 560, 203,
                          Locks::Left | Locks::Right | Locks::Bottom);
  eventsList_->TabIndex(1);
  eventsList_->ColumnCount(2);
  eventsList_->HasHeader(true);
  // The tab parts the headings of the two columns.
  eventsList_->InitialValue(QStringLiteral("Event\tParameters"));
  eventsList_->HasBorder(true);
  AddControl(eventsList_);
}

wndAvatarGroup::~wndAvatarGroup() = default;

fw::Color wndAvatarGroup::randomColor() {
  // A fresh generator per colour; each is seeded from the system's entropy.
  auto random = fw::New<fw::Random>();
  const int red = int(random->InRange(0, kMaxChannel));
  const int green = int(random->InRange(0, kMaxChannel));
  const int blue = int(random->InRange(0, kMaxChannel));
  return fw::Color::RGB(red, green, blue);
}

void wndAvatarGroup::avatarGroupOpening() {
  // Fetched once, then handed to every item in the loop.
  const fw::Ref<fw::Picture> picture = ProjectPictures::avatar();
  for (int n = 1; n <= kItemCount; ++n) {
    // Set up before Add, so the group draws each item once, complete.
    auto item = fw::New<KestovaAvatarGroupItem>(QStringLiteral("User %1").arg(n), picture);
    item->BackgroundColor(randomColor());
    item->HasStatus(true);
    item->StatusColor(randomColor());
    avatarGroup_->Add(item);
  }
}

void wndAvatarGroup::logMessage(const QString& qualifiedName, const QString& details) {
  // Section -1 counts from the end, so a name without a dot is logged whole.
  const QString event = qualifiedName.section(QLatin1Char('.'), -1);
  eventsList_->AddRowAt(0, event);
  // Row 0 is the row just inserted. Written before the insertion, the details would land on the
  // previous event's row.
  eventsList_->CellTextAt(0, 1, details);
}
