#pragma once
// What the accordion tests share: an accordion on the test window, items
// whose containers have a given height, the events written into one log,
// and a probe that reaches the pointer handlers of a disabled accordion.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/ui/DesktopContainer.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace accordiontest {

using ItemRef = fw::Ref<KestovaAccordionItem>;

// Qt delivers no pointer events to a disabled widget; tests reach the
// handlers directly through this.
struct Probe : KestovaAccordion {
  using KestovaAccordion::onMouseMove;
  using KestovaAccordion::onMouseUp;
  using KestovaAccordion::onMouseWheel;
};

// Records the keys its items report.
struct Recording : KestovaAccordion {
  void UpdateProperty(const fw::Variant& sender, const QString& key) override {
    keys.push_back(key);
    KestovaAccordion::UpdateProperty(sender, key);
  }
  QStringList keys;
};

class AccordionTest : public kestova::test::ControlTest {
 protected:
  // A container of the given height on the window (until an accordion
  // embeds it), 200 points wide.
  fw::DesktopContainer* Container(int height) {
    auto* c = new fw::DesktopContainer;
    c->Width(200);
    c->Height(height);
    c->EmbedWithin(window_, 0, 0, 200, height);
    return c;
  }
  ItemRef NewItem(const QString& caption, int height = 100) {
    return fw::New<KestovaAccordionItem>(caption, Container(height));
  }
  // A 200 x 300 accordion at (10, 10) with n items "A", "B", ... whose
  // containers are 100 points high; with animation as given, and the events
  // of adding them already over.
  Probe* Make(int n, bool animated = false, int width = 200, int height = 300) {
    acc = Add<Probe>(10, 10, width, height);
    acc->Animated(animated);
    for (int i = 0; i < n; ++i) acc->AddItem(NewItem(QString(QChar('A' + i))));
    Record();
    if (animated) Advance(20);
    log.clear();
    return acc;
  }
  // Writes every event into log as "event:caption".
  void Record() {
    const auto name = [](const ItemRef& item) { return item ? item->Caption() : QStringLiteral("Nil"); };
    acc->ItemClick = [this, name](const ItemRef& item, int64_t, int64_t y) {
      log << QStringLiteral("click:%1:%2").arg(name(item)).arg(y);
      return veto;
    };
    acc->ItemExpanded = [this, name](const ItemRef& item) { log << "expanded:" + name(item); };
    acc->ItemCollapsed = [this, name](const ItemRef& item) { log << "collapsed:" + name(item); };
    acc->ItemMouseEnter = [this, name](const ItemRef& item) { log << "enter:" + name(item); };
    acc->ItemMouseExit = [this, name](const ItemRef& item) { log << "exit:" + name(item); };
    acc->ScrollUpdate = [this] { log << QStringLiteral("scroll:%1").arg(acc->ScrollMax()); };
  }
  // The accordion's pixels at the scale factor.
  QImage Shot(double scale) {
    kestova::test::EffectiveScale effective(scale);
    return acc->grab().toImage();
  }
  void Click(double y) { testinput::Click(acc, {50, y}); }
  void Hover(double y) { testinput::Hover(acc, {50, y}); }

  // Points and picture pixels coincide unless a test asks for a scale.
  kestova::test::EffectiveScale scale_{1};
  Probe* acc = nullptr;
  QStringList log;
  bool veto = false;
};

}  // namespace accordiontest
