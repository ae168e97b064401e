// Return, Enter and Escape that a control acts on outside an in-place
// editor, on a window with OK (Default) and Cancel buttons: the tag field's
// Return that adds its text, the font picker's search box, the drill menu's
// Return that opens an item, the scheduling calendar's Return on its slot or
// event, the tour card's Return and Escape, the search field's Return, the
// segmented button's Return on a segment and the option box's Return that
// checks it. The control acts and neither button is pressed; where the
// control has a state in which it leaves the key alone, the same key presses
// the button (the guard). The controls that let the key pass on after using
// it (the tag field, the drill menu, the option box, and the task list
// card's editor) are also shown beside the framework's own default and
// cancel buttons. Real keys, held across the buttons' key timers' ticks.

#include "tests/controls/keyuse/KeyUseTable.h"

#include "controls/fontpicker/KestovaFontPicker.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaDrillMenuItem.h"
#include "controls/optionbox/KestovaOptionBox.h"
#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravEvent.h"
#include "controls/searchfield/KestovaSearchField.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "controls/segbutton/KestovaSegButtonItem.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/tagfield/KestovaTagFieldItem.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"
#include "controls/tour/KestovaTourCard.h"
#include "framework/core/System.h"
#include "framework/io/SpecialFolder.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/controls/keyuse/CalendarGestures.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace keyuse {
// A namespace of its own: the table's files are compiled as one.
namespace used {

// The framework's own push buttons as the window's default and cancel
// buttons, counting their presses as DialogButtons does.
struct FrameworkButtons {
  int okPresses = 0, cancelPresses = 0;
  void AddTo(fw::DesktopWindow* window) {
    const auto make = [window](const QString& caption, int fromRight, int* presses) {
      auto* b = new fw::DesktopButton;
      b->Caption(caption);
      b->Width(80);
      b->Height(26);
      b->Left(window->Width() - fromRight);
      b->Top(window->Height() - 36);
      window->AddControl(b);
      b->Pressed = [presses] { ++*presses; };
      return b;
    };
    make(QStringLiteral("OK"), 180, &okPresses)->Default(true);
    make(QStringLiteral("Cancel"), 90, &cancelPresses)->Cancel(true);
  }
  std::string Presses() const {
    return "OK " + std::to_string(okPresses) + ", Cancel " + std::to_string(cancelPresses);
  }
};

enum class Buttons { Styled, Framework };

// One control that acts on the key in one of its states.
struct Subject {
  virtual ~Subject() = default;
  // Places the control in the state (the window is not shown yet); what it
  // raises is written to t.heard.
  virtual void Place(KeyUse& t, const std::string& state) = 0;
  // On the shown window: what takes the key is focused and put in the
  // state (typed into, moved to).
  virtual void Ready(KeyUse& t, const std::string& state) = 0;
  // What the key left behind beside the events, in a word or two.
  virtual std::string Left() const { return {}; }
};

struct Case {
  const char* name;
  std::function<std::unique_ptr<Subject>()> make;
  const char* state;
  int key;
  Qt::KeyboardModifiers mods;
  // What the control raised and left; empty events for a guard, whose key
  // presses the window's button.
  const char* heard;
  const char* left;
  bool guard;
};

void KeyIsUsed(KeyUse& t, const Case& c, Buttons which) {
  const UsEnglish english;
  const std::unique_ptr<Subject> s = c.make();
  s->Place(t, c.state);
  FrameworkButtons framework;
  if (which == Buttons::Styled)
    t.AddButtons();
  else
    framework.AddTo(t.Window());
  t.Show();
  s->Ready(t, c.state);
  if (::testing::Test::HasFatalFailure()) return;
  t.heard.clear();
  Hold(t.Window(), c.key, c.mods, [&t] { t.Wait(40); });
  t.Wait(40);
  EXPECT_EQ(t.heard, c.heard);
  EXPECT_EQ(s->Left(), c.left);
  const std::string pressed = c.key == Qt::Key_Escape ? "OK 0, Cancel 1" : "OK 1, Cancel 0";
  EXPECT_EQ(which == Buttons::Styled ? t.buttons.Presses() : framework.Presses(),
            c.guard ? pressed : "OK 0, Cancel 0");
}

// The control takes the keyboard focus; the row stops when it does not.
void Focus(fw::DesktopUIControl* c) {
  c->SetFocus();
  ASSERT_TRUE(Focused(c)) << "the control took no focus";
}

// ---- The tag field: Return or Enter adds the typed text (or, with
// ExactMatchesOnly, reports a text no item has) at its release; a blank
// text is left alone. No suggestion pop-up opens.

struct TagField : Subject {
  KestovaTagField* field = nullptr;
  void Place(KeyUse& t, const std::string& state) override {
    field = t.Place<KestovaTagField>(10, 10, 400, 40);
    field->SearchThreshold(100);
    field->ExactMatchesOnly = state == "exact";
    field->Add(fw::New<KestovaTagFieldItem>(QStringLiteral("Apple"), false), false);
    field->TagAdded = [&t](const KestovaTagField::Item& item) {
      t.heard += "added " + item->Text().toStdString() + "; ";
    };
    field->SearchFailed = [&t](const QString& text) { t.heard += "failed " + text.toStdString() + "; "; };
  }
  void Ready(KeyUse& t, const std::string& state) override {
    ASSERT_NE(field->SearchField(), nullptr);
    Focus(field->SearchField());
    if (state != "blank") realinput::Type(t.Window(), QStringLiteral("tagone"));
    Settle();
  }
  std::string Left() const override { return "typed '" + field->SearchField()->Text().toStdString() + "'"; }
};

// ---- The font picker's search box: Return or Enter picks the font of the
// whole name typed and closes the box, Escape empties and closes it.

class PickerProbe : public KestovaFontPicker {
 public:
  using KestovaFontPicker::searchField;
};

struct FontPicker : Subject {
  // The fonts the picker lists, and a folder of its own for its file.
  QTemporaryDir data;
  std::optional<QStringList> fonts;
  PickerProbe* picker = nullptr;
  FontPicker() {
    fonts = fw::System::SetFontList(
        QStringList{QStringLiteral("Arial"), QStringLiteral("Bariol"), QStringLiteral("Courier New")});
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, data.path());
  }
  ~FontPicker() override {
    fw::System::SetFontList(fonts);
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, QString());
  }
  fw::DesktopTextField* editor = nullptr;
  void Place(KeyUse& t, const std::string&) override {
    picker = t.Place<PickerProbe>(10, 20, 281, 360);
    editor = t.Place<fw::DesktopTextField>(320, 20, 200, 24);
    // As a program's editor takes the font chosen, and the keys again: the
    // search box leaves the window with no focus, the handler gives it one.
    picker->Change = [&t, this] {
      t.heard += "change " + picker->Value().toStdString() + "; ";
      editor->SetFocus();
    };
  }
  void Ready(KeyUse& t, const std::string& state) override {
    realinput::Move(picker, {100, 20});
    realinput::Click(picker, {100, 20});  // on the search bar
    Settle();
    fw::DesktopTextField* box = picker->searchField();
    ASSERT_TRUE(box && box->Visible()) << "the search box did not open";
    ASSERT_TRUE(Focused(box));
    realinput::Type(t.Window(), QString::fromStdString(state));
    Settle();
  }
  std::string Left() const override {
    fw::DesktopTextField* box = picker->searchField();
    return std::string(box->Visible() ? "open" : "closed") + " '" + box->Text().toStdString() + "'";
  }
};

// ---- The drill menu: Return on an item with items under it opens that
// item; on an item with nothing under it Return is left alone.

struct DrillMenu : Subject {
  KestovaDrillMenu* menu = nullptr;
  void Place(KeyUse& t, const std::string&) override {
    menu = t.Place<KestovaDrillMenu>(10, 10, 300, 300);
    menu->Animated(false);
    menu->AllowFocus(true);
    auto a = fw::New<KestovaDrillMenuItem>(QStringLiteral("A"), nullptr, -1);
    a->AddItem(fw::New<KestovaDrillMenuItem>(QStringLiteral("A1"), nullptr, -1));
    menu->AddItem(a);
    menu->AddItem(fw::New<KestovaDrillMenuItem>(QStringLiteral("B"), nullptr, -1));
    menu->ItemExpand = [&t](const KestovaDrillMenu::ItemRef& item) {
      t.heard += "expand " + item->Caption().toStdString() + "; ";
      return false;
    };
  }
  void Ready(KeyUse& t, const std::string& state) override {
    Focus(menu);
    // Down selects the first row, and then the next.
    Tap(t.Window(), Qt::Key_Down);
    if (state == "leaf") Tap(t.Window(), Qt::Key_Down);
    Settle();
    ASSERT_TRUE(menu->SelectedItem());
  }
  std::string Left() const override {
    return "view " + (menu->CurrentView() ? menu->CurrentView()->Caption().toStdString() : std::string("top"));
  }
};

// ---- The scheduling calendar: Return is a double click on the keyboard's
// slot (moved there by an arrow) or on its event (clicked).

struct Calendar : Subject {
  calendar::Calendar* cal = nullptr;
  calendar::EventRef e;
  void Place(KeyUse& t, const std::string&) override {
    cal = t.Place<calendar::Calendar>(0, 0, 800, 540);
    cal->FirstDayOfWeek(1);
    cal->ViewMode(calendar::Calendar::CalendarViews::Month);
    e = calendar::PlaceEvent(cal);
    cal->DateDoubleClicked = [&t](const calendar::DateRef& d) { t.heard += "date " + calendar::Minute(d) + "; "; };
    cal->EventDoubleClicked = [&t](const calendar::EventRef& ev) {
      t.heard += "event " + ev->Title().toStdString() + "; ";
    };
  }
  void Ready(KeyUse& t, const std::string& state) override {
    if (state == "event") {
      const std::optional<QPointF> p = calendar::Centre(cal, e);
      ASSERT_TRUE(p) << "the event is not drawn";
      realinput::Move(cal, *p);
      realinput::Click(cal, *p);
      Settle();
      ASSERT_TRUE(cal->IsEventSelected(e));
    } else {
      Focus(cal);
      Tap(t.Window(), Qt::Key_Right);  // from the 15th to the 16th
    }
    ASSERT_TRUE(Focused(cal));
    t.Wait(400);  // no click is left to make a double click of
  }
};

// ---- The tour card: Return presses its right button, Escape its close
// mark, or its left button when it has no close mark; with neither Escape
// is left alone.

struct TourCard : Subject {
  KestovaTourCard* card = nullptr;
  void Place(KeyUse& t, const std::string& state) override {
    card = t.Place<KestovaTourCard>(10, 10, 300, 160);
    card->TitleText(QStringLiteral("Step"));
    card->MessageText(QStringLiteral("The step's words."));
    card->ButtonRightCaption(QStringLiteral("Next"));
    card->ButtonRightVisible(true);
    card->ButtonRightEnabled(true);
    card->ButtonLeftCaption(QStringLiteral("Back"));
    card->ButtonLeftVisible(state == "back");
    card->ButtonLeftEnabled(true);
    card->CloseButtonVisible(state == "close");
    card->AllowFocus(true);
    card->RightButtonPressed = [&t] { t.heard += "right; "; };
    card->LeftButtonPressed = [&t] { t.heard += "left; "; };
    card->ClosePressed = [&t] { t.heard += "close; "; };
  }
  void Ready(KeyUse&, const std::string&) override { Focus(card); }
};

// ---- The search field: Return raises EnterPressed at its release; the
// keypad's Enter is left alone.

struct SearchField : Subject {
  KestovaSearchField* field = nullptr;
  void Place(KeyUse& t, const std::string&) override {
    field = t.Place<KestovaSearchField>(10, 10, 300, 30);
    field->EnterPressed = [&t] { t.heard += "enter; "; };
  }
  void Ready(KeyUse& t, const std::string&) override {
    Focus(field);
    realinput::Type(t.Window(), QStringLiteral("sought"));
    Settle();
  }
};

// ---- The segmented button: Return clicks the focused segment; with no
// segment there is nothing to click.

struct SegButton : Subject {
  KestovaSegButton* bar = nullptr;
  void Place(KeyUse& t, const std::string& state) override {
    bar = t.Place<KestovaSegButton>(10, 10, 300, 24);
    bar->AllowFocus(true);
    if (state != "empty")
      for (const char* text : {"a", "b", "c"})
        bar->AddItem(fw::New<KestovaSegButtonItem>(QString::fromLatin1(text), nullptr, fw::Variant()));
    bar->ItemClicked = [&t](const KestovaSegButton::SegmentRef& s) {
      t.heard += "clicked " + s->Text().toStdString() + "; ";
    };
  }
  void Ready(KeyUse& t, const std::string& state) override {
    Focus(bar);
    if (state != "empty") Tap(t.Window(), Qt::Key_Right);  // to b
    Settle();
  }
};

// ---- The option box: Return checks a check box or an unchecked radio
// button; a checked radio button stays as it is, and leaves the key alone.

struct OptionBox : Subject {
  KestovaOptionBox* box = nullptr;
  void Place(KeyUse& t, const std::string& state) override {
    using Box = KestovaOptionBox;
    box = t.Place<Box>(10, 10, 200, 24);
    box->Caption(QStringLiteral("Option"));
    box->Type(state == "checkbox" ? Box::Types::Checkbox : Box::Types::RadioButton);
    box->Value(state == "checked radio" ? Box::Values::Checked : Box::Values::Unchecked);
    box->AllowFocus(true);
    box->ValueChanged = [&t] { t.heard += "changed; "; };
  }
  void Ready(KeyUse&, const std::string&) override { Focus(box); }
  std::string Left() const override {
    return box->Value() == KestovaOptionBox::Values::Checked ? "checked" : "unchecked";
  }
};

// ---- The task list card's editor, which saves on Enter and ends on
// Escape and lets the key pass on (the styled buttons' rows are the
// editors'): the framework's buttons leave the key it used.

struct TaskCard : Subject {
  KestovaTaskList* list = nullptr;
  fw::Ref<KestovaTaskListItem> card;
  void Place(KeyUse& t, const std::string&) override {
    list = t.Place<KestovaTaskList>(10, 10, 300, 250);
    list->Editable(true);
    list->AllowFocus(true);
    card = fw::New<KestovaTaskListItem>(QStringLiteral("Plain"), QStringLiteral("Content"), true, true);
    list->AddItem(card);
  }
  // The card's Edit button, shown as the pointer rests on the card.
  void Ready(KeyUse& t, const std::string&) override {
    ASSERT_TRUE(card->rect);
    const QPointF onCard = Middle(*card->rect);
    realinput::Move(list, onCard);
    realinput::Move(list, onCard + QPointF(1, 0));
    Settle();
    const std::optional<fw::Rect> b = list->PartBounds(card, KestovaTaskList::Part::Edit);  // pixels
    ASSERT_TRUE(b) << "the card shows no Edit button";
    const double scale = list->ScaleFactor();
    const QPointF edit((b->Left + b->Width / 2) / scale, (b->Top + b->Height / 2) / scale);
    realinput::Move(list, edit);
    realinput::Click(list, edit);
    Settle();
    ASSERT_NE(list->editItem, nullptr) << "no editor open";
    realinput::Type(t.Window(), QStringLiteral("typed"));
  }
  std::string Left() const override {
    return std::string(list->editItem ? "editing" : "ended") + " '" + card->Title().toStdString() + "'";
  }
};

template <typename S>
std::function<std::unique_ptr<Subject>()> Make() {
  return [] { return std::make_unique<S>(); };
}

constexpr int kReturn = Qt::Key_Return, kEnter = Qt::Key_Enter, kEscape = Qt::Key_Escape;
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier, kKeypad = Qt::KeypadModifier;

// The rows; `framework` also runs beside the framework's buttons, and a
// row not `styled` only there.
struct Listed {
  Case c;
  bool framework;
  bool styled = true;
};

std::vector<Listed> Cases() {
  return {
      {{"TagFieldReturnAdds", Make<TagField>(), "typed", kReturn, kNone, "added tagone; ", "typed ''", false}, true},
      {{"TagFieldEnterAdds", Make<TagField>(), "typed", kEnter, kKeypad, "added tagone; ", "typed ''", false}, false},
      {{"TagFieldReturnReportsAnUnknownText", Make<TagField>(), "exact", kReturn, kNone, "failed tagone; ",
        "typed 'tagone'", false},
       false},
      {{"TagFieldReturnOnABlankText", Make<TagField>(), "blank", kReturn, kNone, "", "typed ''", true}, true},
      {{"FontPickerSearchReturnPicks", Make<FontPicker>(), "arial", kReturn, kNone, "change Arial; ",
        "closed 'Arial'", false},
       false},
      {{"FontPickerSearchEnterPicks", Make<FontPicker>(), "arial", kEnter, kKeypad, "change Arial; ",
        "closed 'Arial'", false},
       false},
      {{"FontPickerSearchEscapeEmpties", Make<FontPicker>(), "ar", kEscape, kNone, "", "closed ''", false}, false},
      {{"DrillMenuReturnOpensAnItem", Make<DrillMenu>(), "branch", kReturn, kNone, "expand A; ", "view A", false},
       true},
      {{"DrillMenuReturnOnALeaf", Make<DrillMenu>(), "leaf", kReturn, kNone, "", "view top", true}, true},
      {{"CalendarReturnOnTheSlot", Make<Calendar>(), "slot", kReturn, kNone, "date 2024-03-16 10:30; ", "", false},
       false},
      {{"CalendarReturnOnAnEvent", Make<Calendar>(), "event", kReturn, kNone, "event E; ", "", false}, false},
      {{"TourCardReturn", Make<TourCard>(), "close", kReturn, kNone, "right; ", "", false}, false},
      {{"TourCardEscapeCloses", Make<TourCard>(), "close", kEscape, kNone, "close; ", "", false}, false},
      {{"TourCardEscapeGoesBack", Make<TourCard>(), "back", kEscape, kNone, "left; ", "", false}, false},
      {{"TourCardEscapeWithNeither", Make<TourCard>(), "neither", kEscape, kNone, "", "", true}, false},
      {{"SearchFieldReturn", Make<SearchField>(), "typed", kReturn, kNone, "enter; ", "", false}, false},
      {{"SearchFieldKeypadEnter", Make<SearchField>(), "typed", kEnter, kKeypad, "", "", true}, false},
      {{"SegButtonReturnClicks", Make<SegButton>(), "segments", kReturn, kNone, "clicked b; ", "", false}, false},
      {{"SegButtonReturnWithNoSegment", Make<SegButton>(), "empty", kReturn, kNone, "", "", true}, false},
      {{"OptionBoxReturnChecksACheckBox", Make<OptionBox>(), "checkbox", kReturn, kNone, "changed; ", "checked",
        false},
       true},
      {{"OptionBoxReturnChecksARadioButton", Make<OptionBox>(), "radio", kReturn, kNone, "changed; ", "checked",
        false},
       false},
      {{"OptionBoxReturnOnACheckedRadioButton", Make<OptionBox>(), "checked radio", kReturn, kNone, "", "checked",
        true},
       true},
      {{"TaskListCardEditorEnterSaves", Make<TaskCard>(), "editing", kEnter, kKeypad, "", "ended 'typed'", false},
       true, false},
      {{"TaskListCardEditorEscapeEnds", Make<TaskCard>(), "editing", kEscape, kNone, "", "ended 'Plain'", false},
       true, false},
  };
}

}  // namespace used

std::vector<Row> UsedKeyRows() {
  using namespace used;
  std::vector<Row> rows;
  for (const Listed& l : Cases()) {
    if (l.styled)
      rows.push_back(
          {std::string("UsedKey_") + l.c.name, [c = l.c](KeyUse& t) { KeyIsUsed(t, c, Buttons::Styled); }});
    if (l.framework)
      rows.push_back({std::string("UsedKey_") + l.c.name + "BesideFrameworkButtons",
                      [c = l.c](KeyUse& t) { KeyIsUsed(t, c, Buttons::Framework); }});
  }
  return rows;
}

}  // namespace keyuse
