// Setters whose design does more than a repaint do it when given the value
// they hold: each row sets the value held, after what a user or the program
// changed since, and finds the setter's work done (a reset, a validation,
// an event, a layout, a value handed on, a repaint the design asks for on
// every call), counted where it is one. The guard: a new value does the same
// work. Then the setters whose design names only a repaint: given the value
// they hold, they ask for none (a drawing handler setting a look to itself
// lets the paint settle).
//
// test_setter_sites_have_rows fails when the setter of a row returns at once
// on the value it holds (tests/support/scripts/setter_sites.py).

#include "controls/button/KBTimer.h"
#include "controls/button/KestovaButton.h"
#include "controls/containers/KestovaScrollableArea.h"
#include "controls/containers/KestovaWall.h"
#include "controls/fieldlabel/KestovaFieldLabel.h"
#include "controls/fieldlabel/KestovaFieldLabelContainer.h"
#include "controls/fontpicker/KestovaFontPicker.h"
#include "controls/fontpicker/KestovaFontPickerItem.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/imagewell/KestovaImageWell.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaDrillMenuItem.h"
#include "controls/pagination/KestovaPagination.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "controls/searchfield/KestovaSearchCanvas.h"
#include "controls/searchfield/KestovaSearchField.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/textfield/KestovaTextField.h"
#include "foundation/icons/KestovaFontAwesomeButton.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/ControlTest.h"
#include "tests/support/PlaceOn.h"
#include "tests/support/RealInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

using Window = fw::DesktopWindow;

using testsupport::PlaceOn;

// What a row does: the change a user or the program made since (may be
// none), the setter given the value it holds, the setter given a new value,
// and whether the setter's work is done.
struct Probe {
  // May be left empty, as the two drill menu rows and the pagination rows do; Opened tests it
  // before the call. The other three functions are called without a test, so a row must fill them
  // in.
  std::function<void()> disturb;
  std::function<void()> setHeld;
  // Many rows pass through another value and end on the one held, so that the same done fits both
  // tests. Sizes 12 then 15, for example, end at 15.
  std::function<void()> setNew;
  // Must be false once disturb has run and true after either setter. Opened checks the first half,
  // without which a setter that does nothing could pass.
  std::function<bool()> done;
};

// Moves the fake clock on, letting posted events run.
using Advance = std::function<void(double milliseconds)>;

// make builds the controls before the window opens, so a row can still hang an Opening handler on
// them. What needs an open window, such as a pointer's move, belongs in disturb.
struct OwnValue {
  const char* name;
  std::function<Probe(Window&, const Advance&)> make;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// messages; otherwise it would fall back to dumping the bytes of the struct.
void PrintTo(const OwnValue& v, std::ostream* os) { *os << v.name; }

// A count that must have moved by one since it was noted.
struct Counted {
  // Held through shared pointers, because the rows capture a Counted by value in several lambdas:
  // each copy must see the same two numbers. It also lets note() be const and so be called on a
  // captured copy.
  std::shared_ptr<int> count = std::make_shared<int>(0);
  // INT_MIN makes movedOnce false until note() has run, since a count of 0 is not INT_MIN + 1.
  // INT_MAX would not do here, as adding one to it overflows.
  std::shared_ptr<int> noted = std::make_shared<int>(INT_MIN);
  void note() const { *noted = *count; }
  // Exactly one, not at least one: noted at 4, a count of 5 passes, while 4 (no work done) and 6
  // (work done twice) both fail.
  bool movedOnce() const { return *count == *noted + 1; }
};

// Counts the paints of one widget into a shared count.
class PaintFilter : public QObject {
 public:
  explicit PaintFilter(std::shared_ptr<int> count) : count_(std::move(count)) {}
  // Returning false lets the event go on to the widget, which still paints as usual; the filter
  // just watches.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++*count_;
    return false;
  }

 private:
  std::shared_ptr<int> count_;
};

// The widget becomes the filter's parent and deletes it, so the caller has nothing to free. The
// count is shared and stays readable even after the widget is gone. Qt merges repaint requests
// made before events run, so one setter call normally shows as one paint.
Counted PaintsOf(QWidget* w) {
  Counted c;
  auto* filter = new PaintFilter(c.count);
  filter->setParent(w);
  w->installEventFilter(filter);
  return c;
}

// Each call makes a new picture, so Square(40) given twice is two objects of equal size. That
// gives a setter a new value while the positions worked out from the size stay the same.
fw::Ref<fw::Picture> Square(int side) {
  auto p = fw::New<fw::Picture>(side, side);
  p->Graphics().FillRectangle(0, 0, side, side);
  return p;
}

// ---- The rows ---------------------------------------------------------------------

Probe DrillSelected(Window& w) {
  auto* menu = PlaceOn<KestovaDrillMenu>(w, 10, 10, 285, 200);
  // The check wants exactly one paint, and animation frames could add more, so the menu goes
  // straight to its end state.
  menu->Animated(false);
  auto a = fw::New<KestovaDrillMenuItem>(QStringLiteral("A"), nullptr, -1);
  auto b = fw::New<KestovaDrillMenuItem>(QStringLiteral("B"), nullptr, -1);
  menu->AddItem(a);
  menu->AddItem(b);
  menu->SelectedItem(a);
  const Counted paints = PaintsOf(menu);
  return {{},
          [=] {
            // Noted just before the setter, so the paints of opening the window do not count.
            // Until then the counter still holds INT_MIN, which is what makes done false in the
            // check before the setter.
            paints.note();
            menu->SelectedItem(menu->SelectedItem());
          },
          [=] {
            paints.note();
            menu->SelectedItem(b);
          },
          [=] { return paints.movedOnce(); }};
}

Probe DrillUnlocked(Window& w) {
  auto* menu = PlaceOn<KestovaDrillMenu>(w, 10, 10, 285, 200);
  menu->AddItem(fw::New<KestovaDrillMenuItem>(QStringLiteral("A"), nullptr, -1));
  const Counted paints = PaintsOf(menu);
  return {{},
          [=] {
            paints.note();
            // Nothing has locked this menu, so False is the value held, and the setter must still
            // bring one paint.
            menu->LockUpdate(false);
          },
          [=] {
            // No events run between the lock and the unlock; the paint arrives in the Settle that
            // follows and is counted against the note taken here.
            menu->LockUpdate(true);
            paints.note();
            menu->LockUpdate(false);
          },
          [=] { return paints.movedOnce(); }};
}

// A well 200 x 150 with a 40-pixel picture, zoomed and moved by its user.
Probe WellImage(Window& w) {
  auto* well = PlaceOn<KestovaImageWell>(w, 10, 10, 200, 150);
  const auto picture = Square(40);
  well->Image(picture);
  return {[=] {
            // The reset centres the picture at zoom 1: (200 - 40) / 2 = 80 across and (150 - 40) /
            // 2 = 55 down. The 3, 3 and 4 set here differ from all of these, so each part of the
            // check has something to put back.
            well->ZoomLevel(3);
            well->ImageX(3);
            well->ImageY(4);
          },
          [=] { well->Image(well->Image()); }, [=] { well->Image(Square(40)); },
          [=] { return well->ZoomLevel() == 1 && well->ImageX() == 80 && well->ImageY() == 55; }};
}

// The well's strip, reached as its own tests reach it.
struct Well : KestovaImageWell {
  using KestovaImageWell::CaptionPosition;
};

// The strip slid in under the pointer; the switch set again puts it where
// its value places it.
Probe WellCaption(Window& w, const Advance& advance, bool onHover) {
  auto* well = PlaceOn<Well>(w, 10, 10, 200, 150);
  well->Image(Square(40));
  well->ShowCaption(true);
  // Both switches are on for either row, so that the pointer's move in disturb brings the strip
  // in; onHover then picks which of the two is set again.
  well->ShowCaptionOnHover(true);
  return {[=] {
            realinput::Move(well, {100, 70});
            // Steps the fake clock by 20 ms, at most 60 times (1200 ms), and stops as soon as the
            // strip has left position 0, not when its slide ends. Should it not move at all, done
            // is already true and the check in Opened reports it.
            for (int i = 0; i < 60 && well->CaptionPosition() == 0; ++i) advance(20);
          },
          [=] {
            if (onHover) well->ShowCaptionOnHover(true);
            else well->ShowCaption(true);
          },
          [=] {
            if (onHover) {
              // Off and on again, so the switch ends at the value it began with and the same
              // position of 0 is expected.
              well->ShowCaptionOnHover(false);
              well->ShowCaptionOnHover(true);
            } else {
              well->ShowCaption(false);
              well->ShowCaption(true);
            }
          },
          [=] { return well->CaptionPosition() == 0; }};
}

// A new bar, on page 0 until a setter runs the page rule.
Probe PagesRule(Window& w, std::function<void(KestovaPagination&, bool held)> set) {
  auto* bar = PlaceOn<KestovaPagination>(w, 10, 10, 500, 32);
  // Counts from the bar's creation, so done also requires that nothing before the setter raised
  // Change. The move from page 0 to page 1 must raise it once, not twice.
  auto changes = std::make_shared<int>(0);
  bar->Change = [changes] { ++*changes; };
  return {{}, [=] { set(*bar, true); }, [=] { set(*bar, false); },
          [=] { return bar->CurrentPage() == 1 && *changes == 1; }};
}

Probe ButtonToggleOff(Window& w) {
  auto* b = PlaceOn<KestovaButton>(w, 10, 10, 120, 32);
  // With the behaviour off the button keeps the True it is given. Setting the behaviour to False
  // again must clear it, although that value does not change.
  return {[=] { b->CheckValue(true); },  // stored while the behaviour is off
          [=] { b->CheckBoxBehavior(false); },
          [=] {
            // The value is set again while the behaviour is on, so it is certainly True when the
            // behaviour goes off, whatever switching it on did to it.
            b->CheckBoxBehavior(true);
            b->CheckValue(true);
            b->CheckBoxBehavior(false);
          },
          [=] { return !b->CheckValue(); }};
}

// The button's key timer, reached as its own tests reach it.
struct KeyButton : KestovaButton {
  using KestovaButton::KeyTimer;
};

// Each True makes a new key timer, on the button's window as it is now.
Probe ButtonKey(Window& w, bool cancel) {
  // The key timer is what shows the setter's work: both properties are tested through it, and
  // cancel picks which one is set.
  auto* b = PlaceOn<KeyButton>(w, 10, 10, 120, 32);
  auto set = [b, cancel](bool v) {
    if (cancel) b->Cancel(v);
    else b->Default(v);
  };
  set(true);
  // A weak pointer, because a strong one would itself keep the old timer alive and expired() would
  // stay false. It is shared between the lambdas, as disturb fills it after the window opens and
  // done reads it later. An empty weak pointer counts as expired, so disturb has to run first.
  auto before = std::make_shared<std::weak_ptr<fw::Object>>();
  // The timer held before is let go once a new one replaces it.
  return {[=] { *before = b->KeyTimer()->weak_from_this(); }, [=] { set(true); },
          [=] {
            set(false);
            set(true);
          },
          [=] { return b->KeyTimer() && before->expired(); }};
}

// An area hosting a container 200 x 300, the size it records.
Probe AreaContainerSize(Window& w) {
  auto* area = PlaceOn<KestovaScrollableArea>(w, 10, 10, 150, 150);
  // The container is made when the area opens, after this function has returned, so the lambdas
  // share a slot that the handler fills instead of copying a pointer that is still null.
  auto content = std::make_shared<fw::DesktopContainer*>(nullptr);
  area->Opening = [area, content] {
    auto* c = new fw::DesktopContainer;
    // Sized before it is handed over, because the area records the size it receives; 200 is the
    // width that done looks for after the program's resize to 500.
    c->Width(200);
    c->Height(300);
    *content = c;
    area->Container(c);
  };
  return {[=] { (*content)->Width(500); },  // the program's own resize
          [=] { area->ContainerSize(area->ContainerSize()); },
          [=] {
            // Goes by way of FillHeight and ends on None, where the container must have its
            // recorded width of 200 again.
            area->ContainerSize(KestovaScrollableArea::ContainerSizes::FillHeight);
            area->ContainerSize(KestovaScrollableArea::ContainerSizes::None);
          },
          [=] { return *content && (*content)->Width() == 200; }};
}

// The layout pass puts the bars back as the area's settings say: shown
// for content larger than the area, live or not as LiveScrolling says, and
// ScrollbarSize thick when that setter runs it.
Probe AreaPass(Window& w, std::function<void(KestovaScrollableArea&)> setHeld,
               std::function<void(KestovaScrollableArea&)> setNew, bool thickness = false) {
  // The 400 x 400 content exceeds the 150 x 150 area both ways, so the vertical bar has to show
  // once the pass runs.
  auto* area = PlaceOn<KestovaScrollableArea>(w, 10, 10, 150, 150);
  area->Opening = [area] {
    auto* c = new fw::DesktopContainer;
    c->Width(400);
    c->Height(400);
    area->Container(c);
  };
  return {[=] {
            // Puts each thing the pass restores into the wrong state: hidden, live scrolling
            // reversed and, for the thickness row, 40 wide. One setter call must put them all
            // right, whichever of the three properties it belongs to.
            fw::DesktopScrollbar* bar = area->VerticalScrollbar();
            if (thickness) bar->Width(40);
            bar->Visible(false);
            bar->AllowLiveScrolling(!area->LiveScrolling());
          },
          [=] { setHeld(*area); }, [=] { setNew(*area); },
          [=] {
            fw::DesktopScrollbar* bar = area->VerticalScrollbar();
            // Compares with the area's present settings, not with fixed numbers, so the check
            // holds for whatever value the setter ended on. The width counts just in the
            // ScrollbarSize row.
            return (!thickness || bar->Width() == area->ScrollbarSize()) && bar->Visible() &&
                   bar->AllowLiveScrolling() == area->LiveScrolling();
          }};
}

// A face or size set while the single-line input is in use reaches only
// it; once Multiline switched inputs, the value set again reaches the other.
Probe FieldFont(Window& w, bool size) {
  auto* f = PlaceOn<KestovaTextField>(w, 10, 10, 240, 32);
  return {[=] {
            if (size) f->FontSize(17);
            else f->FontFace(QStringLiteral("Serif"));
            // Switches to the other input after the font was set, so the field holds 17 or Serif
            // while the input now in use has not received it.
            f->Multiline(true);
          },
          [=] {
            if (size) f->FontSize(f->FontSize());
            else f->FontFace(f->FontFace());
          },
          [=] {
            if (size) {
              // The first value differs from the one held and the second returns to it, so 17 or
              // Serif is what done expects in both tests.
              f->FontSize(18);
              f->FontSize(17);
            } else {
              f->FontFace(QStringLiteral("Sans"));
              f->FontFace(QStringLiteral("Serif"));
            }
          },
          [=] {
            // Asked for afresh each time, since Multiline changes which control this returns; a
            // pointer kept from before would be to the input no longer in use.
            auto* input = f->InputControl();
            return size ? input->FontSize() == 17 : input->FontName() == QStringLiteral("Serif");
          }};
}

Probe GridBars(Window& w) {
  auto* grid = PlaceOn<KestovaGrid>(w, 10, 10, 300, 150);
  grid->AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("a"), QStringLiteral("A"), 120));
  // Thirty rows in a grid 150 high would leave 5 pixels each, so the content overflows and the
  // vertical bar is needed.
  for (int i = 0; i < 30; ++i) {
    auto row = fw::New<KestovaGridRow>();
    row->Value(QStringLiteral("a"), QStringLiteral("Row %1").arg(i));
    grid->AddRow(row);
  }
  return {[=] { grid->ScrollbarVertical()->Visible(false); }, [=] { grid->HasScrollbars(true); },
          [=] {
            // Passes through False, so that True is a real change, and ends with the bar wanted
            // again.
            grid->HasScrollbars(false);
            grid->HasScrollbars(true);
          },
          [=] { return grid->ScrollbarVertical()->Visible(); }};
}

// A field label framing a text field at its place.
Probe LabelFrames(Window& w, std::function<void(KestovaFieldLabel&, fw::DesktopTextField*)> setHeld,
                  std::function<void(KestovaFieldLabel&, fw::DesktopTextField*)> setNew) {
  auto* label = PlaceOn<KestovaFieldLabel>(w, 10, 10, 240, 32);
  // The row adds the field to the window itself; the label is then told which field to frame and
  // gives it its place.
  auto* field = new fw::DesktopTextField;
  w.AddControl(field);
  label->Label(QStringLiteral("Name"));
  label->Field(field);
  // The place is noted in disturb, after opening has laid the field out, because it is not known
  // while the row is being built. The field is then moved 60 pixels off it.
  auto placed = std::make_shared<int>(INT_MIN);
  return {[=] {
            *placed = field->Left();
            field->Left(field->Left() + 60);
          },
          [=] { setHeld(*label, field); }, [=] { setNew(*label, field); },
          [=] {
            // Lets a layout that was posted, not run at once, arrive before the position is read.
            // The same happens in the check before the setter, so a field that came back without
            // the setter's help would be caught there.
            for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
            return field->Left() == *placed;
          }};
}

Probe LabelEnabled(Window& w) {
  auto* label = PlaceOn<KestovaFieldLabel>(w, 10, 10, 240, 32);
  auto* field = new fw::DesktopTextField;
  w.AddControl(field);
  label->Field(field);
  // Enabled reaches the field as its ReadOnly, reversed. The program makes the field read-only
  // behind the label's back, and Enabled(true) must make it writable again although the label was
  // enabled all along.
  return {[=] { field->ReadOnly(true); }, [=] { label->Enabled(true); },
          [=] {
            label->Enabled(false);
            label->Enabled(true);
          },
          [=] { return !field->ReadOnly(); }};
}

Probe FramesContainer(Window& w) {
  auto* frame = PlaceOn<KestovaFieldLabelContainer>(w, 10, 10, 240, 40);
  // Unlike the text fields in the other rows, this container is not added to the window here; it
  // is just handed to the frame.
  auto* content = new fw::DesktopContainer;
  content->Width(100);
  content->Height(20);
  frame->Field(content);
  auto placed = std::make_shared<int>(INT_MIN);
  return {[=] {
            *placed = content->Left();
            content->Left(content->Left() + 50);
          },
          [=] { frame->Field(frame->Field()); },
          [=] {
            // The frame is emptied first, so that the same container counts as a new value and
            // ends at the place noted.
            frame->Field(nullptr);
            frame->Field(content);
          },
          [=] {
            for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
            return content->Left() == *placed;
          }};
}

// The styled list box lays its header and body out on every assignment.
Probe ListLayout(Window& w, std::function<void(KestovaListbox&, bool held)> set) {
  auto* list = PlaceOn<KestovaListbox>(w, 10, 10, 300, 200);
  // The body's top stands for the whole layout: it is noted after opening, pushed down by 40, and
  // must be back exactly. A set function that is not given the held value therefore has to end on
  // the setting it started from.
  auto placed = std::make_shared<int>(INT_MIN);
  return {[=] {
            *placed = list->lbBody()->Top();
            list->lbBody()->Top(*placed + 40);
          },
          [=] { set(*list, true); }, [=] { set(*list, false); },
          [=] { return list->lbBody()->Top() == *placed; }};
}

// The panel selector's bars, reached as its own tests reach them.
struct Panels : KestovaPanelSelector {
  using KestovaPanelSelector::scrollbarHorz;
};

Probe PanelsBar(Window& w) {
  auto* s = PlaceOn<Panels>(w, 10, 10, 300, 110);
  // Five fixed tiles of 120 make 600 pixels in a selector 300 wide, so the horizontal bar has
  // something to scroll. Automatic must hide it all the same when set again, as no pointer is over
  // the tiles.
  for (int i = 0; i < 5; ++i) {
    auto tile = fw::New<KestovaPanelSelectorItem>(QStringLiteral("Tile %1").arg(i), QString());
    tile->SizeType(KestovaPanelSelectorItem::Sizes::Fixed);
    tile->SizeValue(QStringLiteral("120"));
    s->Add(tile);
  }
  return {[=] { s->scrollbarHorz()->Visible(true); },  // shown by a pointer's move
          [=] { s->ScrollbarVisibility(KestovaPanelSelector::ScrollbarVisibilities::Automatic); },
          [=] {
            s->ScrollbarVisibility(KestovaPanelSelector::ScrollbarVisibilities::Always);
            s->ScrollbarVisibility(KestovaPanelSelector::ScrollbarVisibilities::Automatic);
          },
          [=] { return s->scrollbarHorz() && !s->scrollbarHorz()->Visible(); }};
}

Probe CanvasField(Window& w) {
  auto* canvas = PlaceOn<KestovaSearchCanvas>(w, 10, 10, 240, 32);
  auto* field = new fw::DesktopTextField;
  w.AddControl(field);
  canvas->Field(field);
  auto placed = std::make_shared<int>(INT_MIN);
  return {[=] {
            *placed = field->Left();
            // Moves the field 70 pixels from the place the canvas gave it, without telling the
            // canvas, which still holds the same field.
            field->Left(field->Left() + 70);
          },
          [=] { canvas->Field(canvas->Field()); },
          [=] {
            canvas->Field(nullptr);
            canvas->Field(field);
          },
          [=] { return field->Left() == *placed; }};
}

// The search field's hosted field, reached as its own tests reach it.
struct Search : KestovaSearchField {
  using KestovaSearchField::field;
};

Probe SearchForwards(Window& w, bool colours) {
  auto* s = PlaceOn<Search>(w, 10, 10, 240, 32);
  const auto green = fw::New<fw::ColorGroup>(fw::Color::RGB(10, 120, 10));
  if (colours) {
    // The colour is given before the switch goes on, so the hosted field has the green from the
    // start and the red set later stands out.
    s->TextColor(green);
    s->UseCustomColors(true);
  } else {
    s->Autocomplete(true);
  }
  return {[=] {
            // Written straight to the hosted field, so the search field's own setting is unchanged
            // and only handing it on again can correct the inner one. Autocomplete shows there as
            // AllowTabs.
            if (colours) s->field()->TextColor(fw::New<fw::ColorGroup>(fw::Color::RGB(200, 0, 0)));
            else s->field()->AllowTabs(false);
          },
          [=] {
            if (colours) s->UseCustomColors(true);
            else s->Autocomplete(true);
          },
          [=] {
            if (colours) {
              s->UseCustomColors(false);
              s->UseCustomColors(true);
            } else {
              s->Autocomplete(false);
              s->Autocomplete(true);
            }
          },
          [=] {
            // Compares the colours' values, not the groups, so the setter may hand on a different
            // group of the same colour. The test for null comes first because the field may hold
            // no group.
            return colours ? s->field()->TextColor() && s->field()->TextColor()->Value() == fw::Color::RGB(10, 120, 10)
                           : s->field()->AllowTabs();
          }};
}

Probe TagScroller(Window& w) {
  auto* tags = PlaceOn<KestovaTagField>(w, 10, 10, 240, 32);
  auto* bar = new fw::DesktopScrollbar;
  w.AddControl(bar);
  tags->Scroller(bar);
  // The bar belongs directly under the tag field: with the field at 10 and 32 high that is 42, far
  // from the 300 set here. The check reads the present height, so it still holds if the field
  // grows.
  return {[=] { bar->Top(300); }, [=] { tags->Scroller(tags->Scroller()); },
          [=] {
            tags->Scroller(nullptr);
            tags->Scroller(bar);
          },
          [=] { return bar->Top() == tags->Top() + tags->Height(); }};
}

Probe TagSearchField(Window& w) {
  auto* tags = PlaceOn<KestovaTagField>(w, 10, 10, 240, 32);
  auto* field = new fw::DesktopTextField;
  w.AddControl(field);
  tags->SearchField(field);
  // Styled from the items' text settings: not bold.
  return {[=] { tags->SearchField()->Bold(true); }, [=] { tags->SearchField(tags->SearchField()); },
          [=] {
            // Kept in a local because the property is cleared on the next line and could no longer
            // be asked for the field to give back.
            fw::DesktopTextField* held = tags->SearchField();
            tags->SearchField(nullptr);
            tags->SearchField(held);
          },
          [=] { return tags->SearchField() && !tags->SearchField()->Bold(); }};
}

// A wall of one item, placed at once; each pass reports PositioningComplete.
Probe WallPass(Window& w, std::function<void(KestovaWall&, bool held)> set) {
  auto* wall = PlaceOn<KestovaWall>(w, 10, 10, 400, 300);
  // Without animation the item reaches its place within the pass, so its position can be read
  // straight afterwards.
  wall->Animated(false);
  auto* item = new fw::DesktopContainer;
  item->Width(100);
  item->Height(80);
  wall->AddItem(item, true);
  Counted passes;
  // Captures the shared count alone, so the handler and the copies of passes in the lambdas below
  // work on the same number.
  wall->PositioningComplete = [count = passes.count] { ++*count; };
  auto displaced = std::make_shared<int>(INT_MIN);
  return {[=] {
            // Brings the layout up to date first, so the item is at its proper place when it is
            // pushed 90 pixels aside. The count is noted last, which leaves this pass out of it.
            // The check asks that the item left the pushed place, not that it returned to the old
            // one, since a new column count or gutter may put it elsewhere.
            wall->Update();
            *displaced = item->Left() + 90;
            item->Left(*displaced);
            passes.note();
          },
          [=] { set(*wall, true); }, [=] { set(*wall, false); },
          [=] { return item->Left() != *displaced && passes.movedOnce(); }};
}

// The font picker's bars and recents, reached as its own tests reach them.
struct Fonts : KestovaFontPicker {
  using KestovaFontPicker::allRecents;
  using KestovaFontPicker::allScrollbar;
};

Probe FontsBars(Window& w) {
  auto* f = PlaceOn<Fonts>(w, 10, 10, 240, 300);
  // Gives the bar the opposite of what the setting asks for, whichever way the setting starts.
  return {[=] { f->allScrollbar()->Visible(!f->AlwaysShowScrollbars()); },  // a pointer's move
          [=] { f->AlwaysShowScrollbars(f->AlwaysShowScrollbars()); },
          [=] {
            // Each call reads the setting afresh, so the pair turns it over and back: False
            // becomes True, then False again.
            f->AlwaysShowScrollbars(!f->AlwaysShowScrollbars());
            f->AlwaysShowScrollbars(!f->AlwaysShowScrollbars());
          },
          [=] { return f->allScrollbar() && f->allScrollbar()->Visible() == f->AlwaysShowScrollbars(); }};
}

// A name selects its font on every call: the font goes to the front of the
// recents, the font already chosen too.
Probe FontsValue(Window& w) {
  auto* f = PlaceOn<Fonts>(w, 10, 10, 240, 300);
  // An empty list gives an empty name. The check asks for a value that is not empty as well, so
  // two empty strings do not pass as a match.
  auto front = [f] { return f->allRecents().empty() ? QString() : f->allRecents().front()->Name(); };
  return {[=] {
            // Leaves the value and the front of the recents apart: after the first two calls the
            // order is Item(1), Item(0), and the removal leaves Item(0) in front while Item(1) is
            // still the value. Setting the held name must bring Item(1) to the front again;
            // setting Item(0)'s name makes the value agree with the front.
            f->Value(f->Item(0)->Name());
            f->SelectItem(f->Item(1));          // the user's choice
            f->RemoveRecent(f->Item(1), false);  // and the program's removal
          },
          [=] { f->Value(f->Value()); }, [=] { f->Value(f->Item(0)->Name()); },
          [=] { return !f->Value().isEmpty() && front() == f->Value(); }};
}

// The backing button the icon button keeps for the window's keys.
fw::DesktopButton* Backing(Window& w) {
  // Searches the children at every depth and takes the first match, which serves because the row
  // places just one control in the window. Null when there is none, so the callers test for it.
  for (QWidget* c : w.findChildren<QWidget*>())
    if (auto* b = dynamic_cast<fw::DesktopButton*>(c)) return b;
  return nullptr;
}

Probe IconKey(Window& w, bool cancel) {
  auto* b = PlaceOn<KestovaFontAwesomeButton>(w, 10, 10, 48, 48);
  auto set = [b, cancel](bool v) {
    if (cancel) b->Cancel(v);
    else b->Default(v);
  };
  set(true);
  // A plain pointer for the lambdas to copy: capturing w by value would try to copy the window
  // itself, which a QObject does not allow.
  Window* window = &w;
  return {[window, cancel] {
            // Clears the flag on the backing button alone, so the icon button still holds True and
            // must hand it on again. If no backing button is found nothing is changed, and done
            // then reports false.
            if (auto* backing = Backing(*window)) {
              if (cancel) backing->Cancel(false);
              else backing->Default(false);
            }
          },
          [=] { set(true); },
          [=] {
            set(false);
            set(true);
          },
          [window, cancel] {
            auto* backing = Backing(*window);
            return backing && (cancel ? backing->Cancel() : backing->Default());
          }};
}

using Make = std::function<Probe(Window&, const Advance&)>;
// Fits a row that needs no clock to the common signature by dropping the second argument.
Make M(std::function<Probe(Window&)> f) {
  return [f](Window& w, const Advance&) { return f(w); };
}

// The names become parts of the test names, so each must be unique and made of letters, digits and
// underscores, as GoogleTest requires.
const OwnValue kRows[] = {
    OwnValue{"KestovaDrillMenu_SelectedItem", M(DrillSelected)},
    OwnValue{"KestovaDrillMenu_LockUpdate", M(DrillUnlocked)},
    OwnValue{"KestovaImageWell_Image", M(WellImage)},
    OwnValue{"KestovaImageWell_ShowCaption", [](Window& w, const Advance& a) { return WellCaption(w, a, false); }},
    OwnValue{"KestovaImageWell_ShowCaptionOnHover",
             [](Window& w, const Advance& a) { return WellCaption(w, a, true); }},
    OwnValue{"KestovaPagination_NumberOfPages", M([](Window& w) {
               return PagesRule(w, [](KestovaPagination& b, bool held) { b.NumberOfPages(held ? b.NumberOfPages() : 40); });
             })},
    OwnValue{"KestovaPagination_CurrentPage", M([](Window& w) {
               // The value held is the 0 of a new bar and the new one is -3; both lie below the
               // first page, and the page rule must bring either to 1.
               return PagesRule(w, [](KestovaPagination& b, bool held) { b.CurrentPage(held ? b.CurrentPage() : -3); });
             })},
    OwnValue{"KestovaPagination_VisiblePages", M([](Window& w) {
               return PagesRule(w, [](KestovaPagination& b, bool held) { b.VisiblePages(held ? b.VisiblePages() : 3); });
             })},
    OwnValue{"KestovaButton_CheckBoxBehavior", M(ButtonToggleOff)},
    OwnValue{"KestovaButton_Default", M([](Window& w) { return ButtonKey(w, false); })},
    OwnValue{"KestovaButton_Cancel", M([](Window& w) { return ButtonKey(w, true); })},
    OwnValue{"KestovaScrollableArea_ContainerSize", M(AreaContainerSize)},
    OwnValue{"KestovaScrollableArea_ScrollbarSize", M([](Window& w) {
               return AreaPass(
                   w, [](KestovaScrollableArea& a) { a.ScrollbarSize(a.ScrollbarSize()); },
                   [](KestovaScrollableArea& a) {
                     // Ends at 15, and done compares the bar with the area's ScrollbarSize at that
                     // moment, so a bar left at 40 or at 12 fails.
                     a.ScrollbarSize(12);
                     a.ScrollbarSize(15);
                   },
                   true);
             })},
    OwnValue{"KestovaScrollableArea_ScrollbarVisibility", M([](Window& w) {
               return AreaPass(
                   w, [](KestovaScrollableArea& a) { a.ScrollbarVisibility(a.ScrollbarVisibility()); },
                   [](KestovaScrollableArea& a) {
                     // Ends on Auto, under which the bar must still show because the content is
                     // larger than the area.
                     a.ScrollbarVisibility(KestovaScrollableArea::ScrollbarVisibilities::AlwaysVisible);
                     a.ScrollbarVisibility(KestovaScrollableArea::ScrollbarVisibilities::Auto);
                   });
             })},
    OwnValue{"KestovaScrollableArea_LiveScrolling", M([](Window& w) {
               return AreaPass(
                   w, [](KestovaScrollableArea& a) { a.LiveScrolling(a.LiveScrolling()); },
                   [](KestovaScrollableArea& a) {
                     a.LiveScrolling(!a.LiveScrolling());
                     a.LiveScrolling(!a.LiveScrolling());
                   });
             })},
    OwnValue{"KestovaTextField_FontFace", M([](Window& w) { return FieldFont(w, false); })},
    OwnValue{"KestovaTextField_FontSize", M([](Window& w) { return FieldFont(w, true); })},
    OwnValue{"KestovaGrid_HasScrollbars", M(GridBars)},
    OwnValue{"KestovaFieldLabel_Field", M([](Window& w) {
               return LabelFrames(
                   w, [](KestovaFieldLabel& l, fw::DesktopTextField* f) { l.Field(f); },
                   [](KestovaFieldLabel& l, fw::DesktopTextField* f) {
                     l.Field(nullptr);
                     l.Field(f);
                   });
             })},
    OwnValue{"KestovaFieldLabelBase_Label", M([](Window& w) {
               return LabelFrames(
                   w, [](KestovaFieldLabel& l, fw::DesktopTextField*) { l.Label(l.Label()); },
                   [](KestovaFieldLabel& l, fw::DesktopTextField*) {
                     // Returns to the first text, because the field's place is compared with the
                     // one noted while the label read "Name".
                     l.Label(QStringLiteral("Other"));
                     l.Label(QStringLiteral("Name"));
                   });
             })},
    OwnValue{"KestovaFieldLabelBase_Enabled", M(LabelEnabled)},
    OwnValue{"KestovaFieldLabelContainer_Field", M(FramesContainer)},
    OwnValue{"KestovaListbox_Border", M([](Window& w) {
               return ListLayout(w, [](KestovaListbox& l, bool held) {
                 // For a new value the border is turned over twice: starting from True this line
                 // makes it False, and the next, reading it again, makes it True. The held case
                 // skips this line and sets the border to itself.
                 if (!held) l.Border(!l.Border());
                 l.Border(held ? l.Border() : !l.Border());
               });
             })},
    OwnValue{"KestovaListbox_HeaderHeight", M([](Window& w) {
               return ListLayout(w, [](KestovaListbox& l, bool held) {
                 // Both cases finish at 28, as the body's top is compared with the one noted at
                 // the starting height; the new value just goes by way of 40.
                 if (!held) l.HeaderHeight(40);
                 l.HeaderHeight(28);
               });
             })},
    OwnValue{"KestovaListbox_HasHeading", M([](Window& w) {
               return ListLayout(w, [](KestovaListbox& l, bool held) {
                 if (!held) l.HasHeading(false);
                 l.HasHeading(true);
               });
             })},
    OwnValue{"KestovaPanelSelector_ScrollbarVisibility", M(PanelsBar)},
    OwnValue{"KestovaSearchCanvas_Field", M(CanvasField)},
    OwnValue{"KestovaSearchField_Autocomplete", M([](Window& w) { return SearchForwards(w, false); })},
    OwnValue{"KestovaSearchField_UseCustomColors", M([](Window& w) { return SearchForwards(w, true); })},
    OwnValue{"KestovaTagField_Scroller", M(TagScroller)},
    OwnValue{"KestovaTagField_SearchField", M(TagSearchField)},
    OwnValue{"KestovaWall_ColumnCount", M([](Window& w) {
               // The held value is read when the setter runs, not when the row is built, so it is
               // the wall's own at that moment. The gutter and minimum column rows work the same
               // way.
               return WallPass(w, [](KestovaWall& wall, bool held) { wall.ColumnCount(held ? wall.ColumnCount() : 3); });
             })},
    OwnValue{"KestovaWall_GutterWidth", M([](Window& w) {
               return WallPass(w, [](KestovaWall& wall, bool held) { wall.GutterWidth(held ? wall.GutterWidth() : 20); });
             })},
    OwnValue{"KestovaWall_GutterHeight", M([](Window& w) {
               return WallPass(w,
                               [](KestovaWall& wall, bool held) { wall.GutterHeight(held ? wall.GutterHeight() : 20); });
             })},
    OwnValue{"KestovaWall_MinColumns", M([](Window& w) {
               return WallPass(w, [](KestovaWall& wall, bool held) { wall.MinColumns(held ? wall.MinColumns() : 3); });
             })},
    OwnValue{"KestovaFontPicker_AlwaysShowScrollbars", M(FontsBars)},
    OwnValue{"KestovaFontPicker_Value", M(FontsValue)},
    OwnValue{"KestovaIconButton_Default", M([](Window& w) { return IconKey(w, false); })},
    OwnValue{"KestovaIconButton_Cancel", M([](Window& w) { return IconKey(w, true); })},
};

class OwnValueSetters : public kestova::test::ControlTest, public ::testing::WithParamInterface<OwnValue> {
 protected:
  void Settle() {
    // Several rounds, because handling one event can post another, such as a layout that then asks
    // for a paint.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  Probe Opened() {
    // The order matters: the row is built first, so its Opening handlers are in place, then the
    // window opens and lays itself out, and then disturb changes the result. The lambda lends the
    // row the fixture's clock.
    Probe p = GetParam().make(*window_, [this](double ms) { Advance(ms); });
    Open();
    Settle();
    if (p.disturb) {
      p.disturb();
      Settle();
    }
    // EXPECT and not ASSERT, which needs a function returning void; the test goes on and still
    // reports what the setter did.
    EXPECT_FALSE(p.done()) << "what changed since shows before the setter runs";
    return p;
  }
};

TEST_P(OwnValueSetters, TheValueHeldDoesTheSettersWork) {
  const Probe p = Opened();
  p.setHeld();
  Settle();
  EXPECT_TRUE(p.done());
}

TEST_P(OwnValueSetters, ANewValueDoesTheSameWork) {
  const Probe p = Opened();
  p.setNew();
  Settle();
  EXPECT_TRUE(p.done());
}

INSTANTIATE_TEST_SUITE_P(Setters, OwnValueSetters, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Setters whose design names only a repaint --------------------------------------

struct RepaintOnly {
  // Used as the test's name, under the same limits as the names in kRows.
  const char* name;
  // The widget is the one whose paints are counted, which need not be the object being set: for a
  // menu item it is the menu that draws it.
  std::function<std::pair<QWidget*, std::function<void()>>(Window&)> make;  // the control, its set to the value held
};

void PrintTo(const RepaintOnly& r, std::ostream* os) { *os << r.name; }

const RepaintOnly kRepaintOnly[] = {
    {"KestovaDrillMenu_BorderColor",
     [](Window& w) -> std::pair<QWidget*, std::function<void()>> {
       auto* m = PlaceOn<KestovaDrillMenu>(w, 10, 10, 285, 200);
       return {m, [m] { m->BorderColor(m->BorderColor()); }};
     }},
    {"KestovaDrillMenuItem_Caption",
     [](Window& w) -> std::pair<QWidget*, std::function<void()>> {
       auto* m = PlaceOn<KestovaDrillMenu>(w, 10, 10, 285, 200);
       auto item = fw::New<KestovaDrillMenuItem>(QStringLiteral("A"), nullptr, -1);
       m->AddItem(item);
       // The lambda holds its own reference to the item, so the item stays alive for as long as
       // the setter may be called.
       return {m, [item] { item->Caption(item->Caption()); }};
     }},
    {"KestovaDrillMenuItem_Icon",
     [](Window& w) -> std::pair<QWidget*, std::function<void()>> {
       auto* m = PlaceOn<KestovaDrillMenu>(w, 10, 10, 285, 200);
       auto item = fw::New<KestovaDrillMenuItem>(QStringLiteral("A"), Square(16), -1);
       m->AddItem(item);
       return {m, [item] { item->Icon(item->Icon()); }};
     }},
    {"KestovaButton_BackColor",
     [](Window& w) -> std::pair<QWidget*, std::function<void()>> {
       auto* b = PlaceOn<KestovaButton>(w, 10, 10, 120, 32);
       return {b, [b] { b->BackColor(b->BackColor()); }};
     }},
    {"KestovaButton_PictureNormal",
     [](Window& w) -> std::pair<QWidget*, std::function<void()>> {
       auto* b = PlaceOn<KestovaButton>(w, 10, 10, 120, 32);
       // Gives the button a picture first, so that the value set again is a real picture and not
       // the empty one. The paint this causes is over before counting begins.
       b->PictureNormal(Square(16));
       return {b, [b] { b->PictureNormal(b->PictureNormal()); }};
     }},
    {"KestovaPagination_PageTextColor",
     [](Window& w) -> std::pair<QWidget*, std::function<void()>> {
       auto* b = PlaceOn<KestovaPagination>(w, 10, 10, 500, 32);
       return {b, [b] { b->PageTextColor(b->PageTextColor()); }};
     }},
};

class RepaintOnlySetters : public kestova::test::ControlTest, public ::testing::WithParamInterface<RepaintOnly> {};

TEST_P(RepaintOnlySetters, TheValueHeldAsksNoRepaint) {
  const auto [control, setHeld] = GetParam().make(*window_);
  // Open before counting: Qt does not paint a hidden widget, so without this the test would pass
  // even for a setter that asks for a repaint.
  Open();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  // The filter goes on after the opening paints have run, so they are not counted. Noted at 0, the
  // count must still be 0 after the setter and five rounds of events; a single repaint makes it 1
  // and fails.
  const Counted paints = PaintsOf(control);
  paints.note();
  setHeld();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(*paints.count, *paints.noted);
}

INSTANTIATE_TEST_SUITE_P(Setters, RepaintOnlySetters, ::testing::ValuesIn(kRepaintOnly),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
