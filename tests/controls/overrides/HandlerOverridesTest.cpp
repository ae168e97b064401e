// The handlers a control or window gives its parts' events, and the
// operations its own code calls on its parts, may be replaced: one subclass
// per case replaces one of them, the shown control is driven as a user
// drives it, and the replacement is what the event reaches. Handlers that
// were wired to the event directly and handlers that were plain members are
// both among the cases.

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/colorpicker/KestovaColorPickerWindow.h"
#include "controls/containers/KestovaWall.h"
#include "controls/datetimepicker/KestovaDateTimePickerPopup.h"
#include "controls/layout/KestovaLayout.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/propertylist/PropertyListEditors.h"
#include "controls/tagfield/KestovaTagContainer.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItemEdit.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/Pair.h"
#include "tests/controls/datetimepicker/PickerTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace handleroverrides {

// Declared ahead because the two types need each other: PathCase holds a function taking the
// fixture, and the fixture derives from an interface parameterised by PathCase.
class HandlerOverrides;

struct PathCase {
  // Becomes the last part of the test's name, so it has to be unique in the suite and made of
  // letters and digits.
  const char* name;
  // Places the subclass, drives the path and answers what the subclass saw.
  std::function<QStringList(HandlerOverrides&)> run;
  // Compared as a whole list, so order and number count: a handler reached twice fails the case
  // just as one not reached does.
  QStringList expected;
};

// The paths are free functions outside the class, so the fixture members they need are made public
// here.
class HandlerOverrides : public kestova::test::ControlTest, public ::testing::WithParamInterface<PathCase> {
 public:
  using ControlTest::Add;
  using ControlTest::Open;
  fw::DesktopWindow* Window() const { return window_; }
  // Windows of the case's own, closed at the end.
  template <typename W>
  W* Keep(W* w) {
    // Held by a guarded pointer, which turns null if the window is destroyed before the test ends;
    // TearDown then skips it.
    windows_.emplace_back(w);
    return w;
  }

 protected:
  void TearDown() override {
    // The case's own windows are closed before the base fixture takes down the test window.
    for (QPointer<fw::DesktopWindow>& w : windows_)
      if (w) w->Close();
    // Qt holds back deferred deletions until control returns to an event loop, which does not
    // happen here. Sending them by hand destroys closed windows before the base TearDown runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ControlTest::TearDown();
  }

 private:
  std::vector<QPointer<fw::DesktopWindow>> windows_;
};

// The fixture passes itself to the path, and what the path returns is the whole result; the paths
// make no checks of their own.
TEST_P(HandlerOverrides, TheEventReachesTheSubclass) { EXPECT_EQ(GetParam().run(*this), GetParam().expected); }

// ---- Layout: its records let go through Destroy when the layout ends --------------

class NotingRecord : public KestovaLayoutObject {
 public:
  // Notes go to a list owned by the case, not by the layout, because the records are kept alive
  // beyond the layout's end.
  NotingRecord(fw::DesktopUIControl* control, QStringList* calls) : KestovaLayoutObject(control), calls_(calls) {}
  // The name is read before the base Destroy runs, since the record lets go of its control there
  // and would then have only "none" to report.
  void Destroy() override {
    *calls_ << QStringLiteral("Destroy ") + (Control() ? Control()->Name() : QStringLiteral("none"));
    KestovaLayoutObject::Destroy();
  }

 private:
  QStringList* calls_;
};

// Tracks its view's controls with noting records.
class NotingLayout : public KestovaLayout {
 public:
  explicit NotingLayout(QStringList* calls) : calls_(calls) {}

 protected:
  // Lets the layout build its records as usual, then swaps each for a noting one with the same
  // control. Replacing them in place keeps their number and order, which the expected list depends
  // on.
  void loadControls() override {
    KestovaLayout::loadControls();
    for (fw::Ref<KestovaLayoutObject>& record : controls_) record = fw::New<NotingRecord>(record->Control(), calls_);
  }

 private:
  QStringList* calls_;
};

// Keeps its own references to the records, so that the end of the layout is not also the end of
// the records. Each must have been told to let go through Destroy, in order; a record that still
// held its control would add a "still tracks" entry and fail the comparison.
QStringList layoutEnds(HandlerOverrides& t) {
  for (const char* name : {"first", "second"}) t.Add<fw::DesktopLabel>(10, 10, 80, 20)->Name(QString::fromLatin1(name));
  t.Open();
  // Declared before the records and the layout, so it is still alive whenever either of them
  // writes to it.
  QStringList calls;
  std::vector<fw::Ref<KestovaLayoutObject>> records;
  {
    // The inner block ends the layout on purpose, before the records are examined.
    NotingLayout layout(&calls);
    layout.View(t.Window());
    for (const fw::Ref<KestovaLayoutObject>& r : layout) records.push_back(r);
  }
  // The records outlived the layout, and each let go of its control.
  for (const fw::Ref<KestovaLayoutObject>& r : records)
    if (r->Control()) calls << QStringLiteral("still tracks ") + r->Control()->Name();
  return calls;
}

// ---- List box: the body's and the header's handlers -----------------------------------

class NotingListbox : public KestovaListbox {
 public:
  QStringList calls;

 private:
  // Only notes the arrival and does not pass the press on, so the list's own reaction plays no
  // part in the result. Being private does not prevent the override, as access is not checked when
  // a virtual call is dispatched.
  bool lbBodyCellPressed(int64_t row, int column, double, double) override {
    calls << QStringLiteral("lbBodyCellPressed %1 %2").arg(row).arg(column);
    return false;
  }
  bool cnvHeaderMouseDown(double, double) override {
    calls << QStringLiteral("cnvHeaderMouseDown");
    return false;
  }
};

// Adds the rows before the window opens: three rows of two columns, enough for a press on row 1 to
// differ from the first and the last row.
NotingListbox* placeListbox(HandlerOverrides& t) {
  auto* list = t.Add<NotingListbox>(20, 20, 300, 200);
  list->ColumnCount(2);
  for (int i = 0; i < 3; ++i) list->AddRow({QStringLiteral("a%1").arg(i), QStringLiteral("b%1").arg(i)});
  t.Open();
  return list;
}

QStringList listboxBodyPress(HandlerOverrides& t) {
  NotingListbox* list = placeListbox(t);
  fw::DesktopListBox* body = list->lbBody();
  // One and a half row heights down is the middle of the second row, index 1, and x = 20 falls in
  // column 0. This gives the expected "lbBodyCellPressed 1 0".
  realinput::Click(body, {20, body->RowHeight() * 1.5});
  return list->calls;
}

QStringList listboxHeaderPress(HandlerOverrides& t) {
  NotingListbox* list = placeListbox(t);
  realinput::Click(list->cnvHeader(), {20, 10});
  return list->calls;
}

// ---- Colour window: a value label's press -------------------------------------------

class NotingColorWindow : public KestovaColorPickerWindow {
 public:
  QStringList calls;

 private:
  // The index tells which label was pressed, so the case also shows that the event of label 1 is
  // not reported as that of another label.
  bool colorLabelMouseDown(int index) override {
    calls << QStringLiteral("colorLabelMouseDown %1").arg(index);
    return false;
  }
};

QStringList colourLabelPress(HandlerOverrides& t) {
  auto* caller = t.Add<KestovaColorPicker>(10, 10, 40, 20);
  t.Open();
  auto* w = t.Keep(new NotingColorWindow);
  w->ShowColorPicker(caller);
  // Lets the events queued by showing the window run before the label is pressed.
  QCoreApplication::processEvents();
  realinput::Click(w->colorLabel(1), {10, 10});
  return w->calls;
}

// ---- Date pop-up: a day picked in its picker --------------------------------------------

class NotingPopup : public KestovaDateTimePickerPopup {
 public:
  using KestovaDateTimePickerPopup::KestovaDateTimePickerPopup;
  QStringList calls;

 protected:
  // Notes the date and passes it on, because the case also checks that the picked day ends up in
  // the field.
  void gdtpDateClick(const fw::Ref<fw::DateTime>& date) override {
    calls << QStringLiteral("gdtpDateClick ") + date->SQLDate();
    KestovaDateTimePickerPopup::gdtpDateClick(date);
  }
};

// Picks the 4th in a view of March 2025. The field must then read midnight of that day: the 9:00
// in the view date does not carry over.
QStringList popupDayClick(HandlerOverrides& t) {
  auto* field = t.Add<fw::DesktopTextField>(10, 10, 200, 22);
  t.Open();
  auto* popup = t.Keep(new NotingPopup(field));
  KestovaDateTimePicker* picker = popup->gdtp();
  picker->ViewDate(D(2025, 3, 10, 9, 0));
  const fw::Rect r = PickerProbe::DayRectOf(*picker, 4);
  const double s = picker->ScaleFactor();
  // The day's rectangle is in scaled pixels and input is in points, so its centre is divided by
  // the scale. At scale 2, a left of 100 and a width of 40 give x = 120 / 2 = 60.
  const QPointF at((r.Left + r.Width / 2) / s, (r.Top + r.Height / 2) / s);
  // The pointer moves onto the day before the press, as it would under a user's hand.
  realinput::Move(picker, at);
  realinput::Click(picker, at);
  QStringList calls = popup->calls;
  // Appended to a copy of the notes, so a single comparison covers both the handler's call and its
  // effect.
  calls << field->Text();
  return calls;
}

// ---- Task editor: a key in the title field ----------------------------------------------

class NotingEditor : public KestovaTaskListItemEdit {
 public:
  using KestovaTaskListItemEdit::KestovaTaskListItemEdit;
  QStringList calls;

 protected:
  // The base handler's answer is returned unchanged, so noting the key does not alter what the
  // editor does with it.
  bool fldTitleKeyDown(const QString& key) override {
    calls << QStringLiteral("fldTitleKeyDown ") + key;
    return KestovaTaskListItemEdit::fldTitleKeyDown(key);
  }
};

QStringList taskTitleKey(HandlerOverrides& t) {
  auto* list = t.Add<KestovaTaskList>(10, 10, 400, 400);
  auto card = fw::New<KestovaTaskListItem>(QStringLiteral("Title"), QStringLiteral("Content"), true, true);
  list->AddItem(card);
  t.Open();
  // The case builds the editor itself, so it first gives the list its edited item and the card a
  // rectangle by hand.
  list->editItem = card;
  card->rect = fw::Rect(4, 30, 250, 80);
  QPointer<NotingEditor> editor = new NotingEditor(card, list);
  QCoreApplication::processEvents();
  // The key goes to the test window and names no field, so the case also shows that typing lands
  // in the title once the editor is up.
  realinput::Key(t.Window(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  // The guarded pointer is null if the editor was destroyed meanwhile; the case then fails with a
  // readable entry instead of reading a dead object.
  return editor ? editor->calls : QStringList{QStringLiteral("the editor closed")};
}

// ---- Wall: its vertical scroll bar moved ------------------------------------------------

class NotingWall : public KestovaWall {
 public:
  QStringList calls;

 protected:
  // Still calls the base, so the wall scrolls as usual after the note.
  void VertValueChanged() override {
    calls << QStringLiteral("VertValueChanged");
    KestovaWall::VertValueChanged();
  }
};

QStringList wallBarPress(HandlerOverrides& t) {
  auto* wall = t.Add<NotingWall>(10, 10, 510, 460);
  t.Open();
  fw::DesktopScrollbar* bar = wall->Vert();
  // A press on the track below the thumb pages down.
  realinput::Click(bar, {8, bar->Height() - 30.0});
  return wall->calls;
}

// ---- List chooser: a press on a row -------------------------------------------------------

class NotingChooser : public wndPLEditList {
 public:
  using wndPLEditList::wndPLEditList;
  QStringList calls;

 protected:
  // The base call has to stay, since it is what carries the chosen row into the property.
  bool lstValuesCellPressed(int64_t row, int column, double x, double y) override {
    calls << QStringLiteral("lstValuesCellPressed %1 %2").arg(row).arg(column);
    return wndPLEditList::lstValuesCellPressed(row, column, x, y);
  }
};

// Starts with the value "Blue" and presses the middle of the second row. The property must then
// hold "Red", the left half of the pair, and not "r".
QStringList chooserRowPress(HandlerOverrides& t) {
  std::vector<fw::Ref<fw::Pair>> items{fw::New<fw::Pair>(QStringLiteral("Blue"), QStringLiteral("b")),
                                       fw::New<fw::Pair>(QStringLiteral("Red"), QStringLiteral("r"))};
  auto row = fw::New<PropertyListChild>("L", "Blue", PropertyListChild::Types::List, true, items);
  auto* w = t.Keep(new NotingChooser(row));
  w->Show();
  QCoreApplication::processEvents();
  fw::DesktopListBox* list = w->lstValues();
  realinput::Click(list, {20, list->RowHeight() * 1.5});
  QStringList calls = w->calls;
  calls << row->Value;
  return calls;
}

// ---- Tag container: its search field opens ------------------------------------------------

class NotingTagContainer : public KestovaTagContainer {
 public:
  QStringList calls;

 protected:
  // Notes the opening and then lets the container set up its search field as usual.
  void txtSearchOpening() override {
    calls << QStringLiteral("txtSearchOpening");
    KestovaTagContainer::txtSearchOpening();
  }
};

// No input is sent: embedding the container and opening the window are enough to reach the
// handler, which must run exactly once.
QStringList tagSearchOpens(HandlerOverrides& t) {
  auto* container = new NotingTagContainer;
  container->EmbedWithin(t.Window(), 10, 10, 303, 150);
  t.Open();
  return container->calls;
}

// The last argument names each test after its case; without it the cases would be told apart by
// number alone.
INSTANTIATE_TEST_SUITE_P(
    Paths, HandlerOverrides,
    ::testing::Values(
        PathCase{"LayoutEndsEachLivingRecordThroughDestroy", layoutEnds, {"Destroy first", "Destroy second"}},
        PathCase{"ListboxBodyPress", listboxBodyPress, {"lbBodyCellPressed 1 0"}},
        PathCase{"ListboxHeaderPress", listboxHeaderPress, {"cnvHeaderMouseDown"}},
        PathCase{"ColourWindowValueLabelPress", colourLabelPress, {"colorLabelMouseDown 1"}},
        PathCase{"DatePopupDayClick", popupDayClick, {"gdtpDateClick 2025-03-04", "2025-03-04 00:00:00"}},
        PathCase{"TaskEditorTitleKey", taskTitleKey, {"fldTitleKeyDown x"}},
        PathCase{"WallScrollBarPress", wallBarPress, {"VertValueChanged"}},
        PathCase{"ListChooserRowPress", chooserRowPress, {"lstValuesCellPressed 1 0", "Red"}},
        PathCase{"TagContainerSearchFieldOpens", tagSearchOpens, {"txtSearchOpening"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace handleroverrides
