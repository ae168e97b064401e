// The pop-up window and the picker button.

#include "controls/datetimepicker/KestovaDateTimePickerButton.h"
#include "controls/datetimepicker/KestovaDateTimePickerPopup.h"
#include "tests/controls/datetimepicker/PickerTestSupport.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/LocalZone.h"
#include "tests/support/RealInput.h"

#include <QApplication>

namespace {

using Picker = KestovaDateTimePicker;

// Checks where the picker's pop-up lands, what text it writes into its caller and when
// ValueChanged is raised, first for the bare pop-up and then for the picker button. PopupTest
// fixes the display and makes pop-ups through Make; dates get in by clicks on laid-out rectangles
// or by SelectValue, and UpdateValue turns the picker's list into the caller's text. The button
// tests reach the pop-up that the button holds once its window is open. PopupEnds picks the first
// and last days a four-digit year can express, in several time zones, and reads the text back.
class PopupProbe : public KestovaDateTimePickerPopup {
 public:
  using KestovaDateTimePickerPopup::KestovaDateTimePickerPopup;
  using KestovaDateTimePickerPopup::SlideOpenTo;
};

class ButtonProbe : public KestovaDateTimePickerButton {
 public:
  using KestovaDateTimePickerButton::popup;
};

// One display 1920 x 1080 whose bottom 40 points are a panel.
class OneDisplay {
 public:
  // SetDisplaySource returns the source it replaces, which is kept for the destructor. The first
  // rectangle is the whole display, the second the part left for windows: 1080 - 40 = 1040 points
  // high.
  OneDisplay()
      : previous_(fw::DesktopDisplay::SetDisplaySource([] {
          return std::vector<fw::DesktopDisplay::Description>{{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}};
        })) {}
  // The source is shared by the whole program, so it must be put back or later tests would see
  // this display.
  ~OneDisplay() { fw::DesktopDisplay::SetDisplaySource(std::move(previous_)); }

 private:
  fw::DesktopDisplay::Source previous_;
};

class PopupTest : public PickerTest {
 protected:
  // A test may already have deleted its pop-up; the QPointer is then null and nothing is deleted
  // twice. A pop-up still alive goes before the base fixture is torn down.
  void TearDown() override {
    if (popup_) delete popup_.data();
    PickerTest::TearDown();
  }
  // popup_ follows just the newest pop-up, so a test that calls this again deletes the earlier one
  // first.
  PopupProbe* Make(fw::DesktopUIControl* caller, fw::DesktopContainer* container = nullptr) {
    popup_ = new PopupProbe(caller, container);
    return static_cast<PopupProbe*>(popup_.data());
  }
  // Selects dates in the pop-up's picker through its own list, then clicks
  // nothing: UpdateValue writes what the list holds.
  static void Select(KestovaDateTimePickerPopup* popup, std::vector<fw::Ref<fw::DateTime>> dates) {
    for (auto& d : dates) popup->gdtp()->SelectValue(d);
  }

  // As a member it is in place before a test body runs, so pop-ups are placed against this
  // display.
  OneDisplay display_;
  QPointer<KestovaDateTimePickerPopup> popup_;
};

TEST_F(PopupTest, HoldsAPickerFillingItsWindow) {
  auto* caller = Add<fw::DesktopButton>(100, 50, 80, 22);
  Open();
  auto* popup = Make(caller);
  EXPECT_EQ(popup->Width(), 326);
  EXPECT_EQ(popup->Height(), 234);
  EXPECT_TRUE(popup->Visible());
  EXPECT_EQ(popup->Type(), fw::DesktopWindow::Types::PlainBox);
  Picker* p = popup->gdtp();
  EXPECT_EQ(p->Width(), 326);
  EXPECT_EQ(p->Height(), 234);
  EXPECT_TRUE(p->ShowNavigation());
  EXPECT_TRUE(p->ViewDate());  // the picker opened with the pop-up
  // The same pointer, not an equal list: what is added to the picker's values shows up in
  // SelectedDates at once.
  EXPECT_EQ(popup->SelectedDates().get(), p->Values().get());
}

// The place is the window's plus the caller's, and below the caller's height: 300 + 100 = 400
// across and 200 + 50 + 22 = 272 down. ShowInPlace works it out afresh, so after the window moves
// to 350 the pop-up stands at 450.
TEST_F(PopupTest, OpensUnderItsCaller) {
  window_->Left(300);
  window_->Top(200);
  auto* caller = Add<fw::DesktopButton>(100, 50, 80, 22);
  Open();
  auto* popup = Make(caller);
  EXPECT_EQ(popup->Left(), 400);
  EXPECT_EQ(popup->Top(), 272);
  window_->Left(350);
  popup->Hide();
  popup->ShowInPlace();
  EXPECT_EQ(popup->Left(), 450);
  EXPECT_TRUE(popup->Visible());
}

// The caller's Left and Top count from its container, and the container's from the window, so all
// three must be added: 350 across and 302 down.
TEST_F(PopupTest, CallerInAContainerAddsTheContainersPlace) {
  window_->Left(300);
  window_->Top(200);
  auto* box = new fw::DesktopContainer;
  box->Width(300);
  box->Height(200);
  box->EmbedWithin(window_, 40, 60);
  auto* caller = new fw::DesktopButton;
  caller->Left(10);
  caller->Top(20);
  caller->Width(80);
  caller->Height(22);
  box->AddControl(caller);
  Open();
  auto* popup = Make(caller);
  EXPECT_EQ(popup->Left(), 300 + 40 + 10);
  EXPECT_EQ(popup->Top(), 200 + 60 + 20 + 22);
}

// Under its caller the pop-up would start at 1400 + 440 = 1840 and 500 + 500 + 22 = 1022, and end
// at 2166 and 1256. Both pass the available area, so it is pushed back to 1594 and 806; the lower
// limit is 1040, not the display's 1080.
TEST_F(PopupTest, StaysInsideTheDisplaysAvailableArea) {
  window_->Left(1400);
  window_->Top(500);
  auto* caller = Add<fw::DesktopButton>(440, 500, 80, 22);
  Open();
  auto* popup = Make(caller);
  EXPECT_EQ(popup->Left(), 1920 - 326);
  EXPECT_EQ(popup->Top(), 1040 - 234);
}

TEST_F(PopupTest, NilCallerFails) {
  EXPECT_THROW(PopupProbe(nullptr), fw::NilObjectException);
}

TEST_F(PopupTest, WritesSqlTextsJoinedBySeparatorIntoTheCaller) {
  auto* field = Add<fw::DesktopTextField>(10, 10, 200, 22);
  auto* button = Add<fw::DesktopButton>(10, 40, 200, 22);
  auto* bevel = Add<fw::DesktopBevelButton>(10, 70, 200, 22);
  Open();
  // A row holds the caller and a way to read its text, since a field has Text and the buttons have
  // Caption.
  struct Case {
    fw::DesktopUIControl* caller;
    std::function<QString()> read;
    std::vector<fw::Ref<fw::DateTime>> dates;
    QString separator, expected;
  };
  const Case cases[] = {
      {field, [&] { return field->Text(); }, {D(2025, 3, 4, 13, 13)}, "", "2025-03-04 13:13:00"},
      {button, [&] { return button->Caption(); }, {D(2025, 3, 4, 13, 13), D(2025, 3, 5, 13, 13)}, ", ",
       "2025-03-04 13:13:00, 2025-03-05 13:13:00"},
      {bevel, [&] { return bevel->Caption(); }, {D(2025, 3, 4, 13, 13), D(2025, 3, 5, 13, 13)}, "",
       "2025-03-04 13:13:002025-03-05 13:13:00"},
  };
  for (const Case& c : cases) {
    auto* popup = Make(c.caller);
    popup->MultipleValuesSeparator(c.separator);
    // Selecting through SelectValue must raise nothing by itself; the one event expected below
    // belongs to UpdateValue.
    int raised = 0;
    popup->ValueChanged = [&] { ++raised; };
    Select(popup, c.dates);
    popup->UpdateValue();
    EXPECT_EQ(c.read(), c.expected);
    EXPECT_EQ(raised, 1);
    // Each row needs a new pop-up with an empty selection; this one's dates would otherwise be
    // lost from sight with popup_ pointing at the next.
    delete popup_.data();
  }
}

// With no date selected the caller's old text is cleared, not kept, and the event still comes.
TEST_F(PopupTest, EmptySelectionWritesNothingAndStillRaises) {
  auto* field = Add<fw::DesktopTextField>(10, 10, 200, 22);
  Open();
  field->Text("old");
  auto* popup = Make(field);
  int raised = 0;
  popup->ValueChanged = [&] { ++raised; };
  popup->UpdateValue();
  EXPECT_EQ(field->Text(), QString());
  EXPECT_EQ(raised, 1);
}

TEST_F(PopupTest, DayClickAndTimeChangeBothUpdateTheCaller) {
  auto* field = Add<fw::DesktopTextField>(10, 10, 200, 22);
  Open();
  auto* popup = Make(field);
  int raised = 0;
  popup->ValueChanged = [&] { ++raised; };
  Picker* picker = popup->gdtp();
  // Shows March 2025, so that the 4th has a cell to click, and sets nine o'clock for the time step
  // below.
  picker->ViewDate(D(2025, 3, 10, 9, 0));
  Click(picker, PickerProbe::DayRectOf(*picker, 4));
  // A clicked day carries midnight, not the nine o'clock of the view date.
  EXPECT_EQ(field->Text(), "2025-03-04 00:00:00");
  picker->ViewType(Picker::ViewTypes::Time);
  // The layout is read after the switch to the time view, whose arrows it must hold. The hour
  // steps from nine to ten, although the picked day was written with midnight.
  Click(picker, PickerProbe::TimeArrowRect(*PickerProbe::LayoutOf(*picker).time, PickerProbe::Part::HourUp));
  EXPECT_EQ(field->Text(), "2025-03-04 10:00:00");
  EXPECT_EQ(raised, 2);
}

// The container's width replaces the usual 326 for pop-up and picker alike, while the height stays
// 234. SlideOpenTo takes the container's height, 120.
TEST_F(PopupTest, ContainerSetsTheWidthAndIsEmbeddedAtTheTop) {
  auto* caller = Add<fw::DesktopButton>(10, 10, 80, 22);
  Open();
  auto* box = new fw::DesktopContainer;
  box->Width(400);
  box->Height(120);
  auto* popup = Make(caller, box);
  EXPECT_EQ(popup->Width(), 400);
  EXPECT_EQ(popup->Height(), 234);
  EXPECT_EQ(popup->SlideOpenTo(), 120);
  EXPECT_EQ(box->Left(), 0);
  EXPECT_EQ(box->Top(), 0);
  EXPECT_EQ(box->Width(), 400);
  EXPECT_EQ(box->Height(), 120);
  EXPECT_EQ(popup->gdtp()->Width(), 400);
}

TEST_F(PopupTest, ActivatingAnotherWindowHidesItWithoutAValue) {
  auto* field = Add<fw::DesktopTextField>(10, 10, 200, 22);
  Open();
  field->Text("kept");
  auto* popup = Make(field);
  int raised = 0;
  popup->ValueChanged = [&] { ++raised; };
  // The pop-up must be active first, so that activating the other window takes the activation away
  // from it. The check that it is visible keeps the later one from passing for a pop-up that never
  // showed.
  QApplication::setActiveWindow(popup);
  QCoreApplication::processEvents();
  ASSERT_TRUE(popup->Visible());
  QApplication::setActiveWindow(window_);
  QCoreApplication::processEvents();
  EXPECT_FALSE(popup->Visible());
  EXPECT_EQ(field->Text(), "kept");
  EXPECT_EQ(raised, 0);
}

// ---- The button ------------------------------------------------------------------

class PickerButtonTest : public PickerTest {};

TEST_F(PickerButtonTest, OpeningShowsTheMomentWhileTheSelectionHoldsOneOClock) {
  auto* button = Add<ButtonProbe>(100, 50, 160, 22);
  // Until its window opens the button has no selection to hand out, and asking for it throws.
  EXPECT_THROW(button->SelectedDates(), fw::NilObjectException);
  Open();
  ASSERT_TRUE(button->popup());
  EXPECT_FALSE(button->popup()->Visible());
  const auto& list = *button->SelectedDates();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->SQLDate(), fw::DateTime::Now()->SQLDate());
  // The last eight characters are the time of day. The selection starts at today 13:13, while the
  // caption shows the moment of opening, so the two differ on purpose.
  EXPECT_EQ(list[0]->SQLDateTime().right(8), "13:13:00");
  // Pinned: the caption is the view date, the moment the picker opened.
  EXPECT_EQ(button->Caption(), button->popup()->gdtp()->ViewDate()->SQLDateTime());
  // Ten characters of date, a space and eight of time.
  EXPECT_EQ(button->Caption().size(), 19);
}

TEST_F(PickerButtonTest, PressShowsThePopupUnderTheButton) {
  window_->Left(300);
  window_->Top(200);
  auto* button = Add<ButtonProbe>(100, 50, 160, 22);
  Open();
  int raised = 0;
  button->ValueChanged = [&] { ++raised; };
  button->Press();
  EXPECT_TRUE(button->popup()->Visible());
  EXPECT_EQ(button->popup()->Left(), 400);
  EXPECT_EQ(button->popup()->Top(), 272);
  button->Press();
  // Neither press picks a date, so ValueChanged stays silent.
  EXPECT_EQ(raised, 0);
}

TEST_F(PickerButtonTest, PickingADateHidesThePopupBeforeValueChanged) {
  auto* button = Add<ButtonProbe>(100, 50, 160, 22);
  Open();
  button->Press();
  Picker* picker = button->popup()->gdtp();
  picker->ViewDate(D(2025, 3, 10, 9, 0));
  bool hiddenFirst = false;
  QString caption;
  // Visibility is recorded inside the handler, because after the click it could no longer tell
  // which came first, the hiding or the event.
  button->ValueChanged = [&] {
    hiddenFirst = !button->popup()->Visible();
    caption = button->Caption();
  };
  Click(picker, PickerProbe::DayRectOf(*picker, 4));
  EXPECT_TRUE(hiddenFirst);
  // The time is the 13:13 of the button's starting selection, not the nine o'clock of the view
  // date.
  EXPECT_EQ(caption, "2025-03-04 13:13:00");
}

TEST_F(PickerButtonTest, SeparatorGivenBeforeOpeningIsKept) {
  auto* button = Add<ButtonProbe>(100, 50, 160, 22);
  // The pop-up takes this value over when the window opens; a separator set later reaches it
  // directly.
  button->MultipleValueSeparator(" | ");
  Open();
  EXPECT_EQ(button->MultipleValueSeparator(), " | ");
  EXPECT_EQ(button->popup()->MultipleValuesSeparator(), " | ");
  button->MultipleValueSeparator("; ");
  EXPECT_EQ(button->popup()->MultipleValuesSeparator(), "; ");
  button->popup()->gdtp()->SelectValue(D(2025, 3, 4, 13, 13));
  button->popup()->UpdateValue();
  // The list already holds today's date from opening, so the new date comes second, after the
  // separator. Today's text varies, hence the search for the end alone.
  EXPECT_TRUE(button->Caption().contains("; 2025-03-04 13:13:00"));
}


// ---- The years the caller's texts carry ----------------------------------------------------

struct EndCase {
  const char* name;
  const char* zone;
  bool last;  // 9999-12-31, else 0001-01-01
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class PopupEnds : public PopupTest, public ::testing::WithParamInterface<EndCase> {
 protected:
  // Sends the click through the real input helpers and lets the events run, so that the next
  // layout read reflects it.
  static void RealClick(Picker* p, const fw::Rect& r) {
    const QPointF at = Centre(p, r);
    realinput::Move(p, at);
    realinput::Click(p, at);
    QApplication::processEvents();
  }
};

// "YYYY-MM-DD HH:MM:SS" has four digits of year: the pop-up offers the days
// of years 1 to 9999 on the local clock, and the text it writes for either
// end reads back as the moment picked.
TEST_P(PopupEnds, OfferOnlyDaysWhoseTextReadsBack) {
  const EndCase& c = GetParam();
  // The zone must be set before the first date is made, and it holds until the text has been read
  // back.
  const kestova::test::LocalZoneScope zone(c.zone);
  auto* field = Add<fw::DesktopTextField>(10, 10, 200, 22);
  Open();
  auto* popup = Make(field);
  QApplication::processEvents();
  Picker* picker = popup->gdtp();
  const QDate end = c.last ? QDate(9999, 12, 31) : QDate(1, 1, 1);
  picker->ViewDate(D(end.year(), end.month(), 15, 9, 0));
  std::vector<QDate> days = PickerProbe::OfferedDays(*picker);
  ASSERT_FALSE(days.empty());
  EXPECT_EQ(c.last ? days.back() : days.front(), end);
  // Both ends lie in months of 31 days, January of year 1 and December 9999.
  EXPECT_EQ(days.size(), 31u) << "the whole month";
  // The month beyond, by its arrow, offers nothing.
  const auto& l = PickerProbe::LayoutOf(*picker);
  // Both arrows are needed: one leads past the end, the other back.
  ASSERT_TRUE(l.leftRect && l.rightRect);
  RealClick(picker, c.last ? *l.rightRect : *l.leftRect);
  EXPECT_TRUE(PickerProbe::OfferedDays(*picker).empty()) << picker->ViewDate()->SQLDateTime().toStdString();
  // Back to the month of the end day; the layout is fetched again because the click changed the
  // month shown.
  RealClick(picker, c.last ? *PickerProbe::LayoutOf(*picker).leftRect : *PickerProbe::LayoutOf(*picker).rightRect);
  RealClick(picker, PickerProbe::DayRectOf(*picker, end.day()));
  ASSERT_EQ(picker->Values()->size(), 1u);
  const fw::Ref<fw::DateTime> picked = picker->Values()->front();
  EXPECT_EQ(QDate(picked->Year(), picked->Month(), picked->Day()), end);
  // Comparing milliseconds shows that the text names the same instant, not just the same day.
  EXPECT_EQ(fw::DateTime::FromString(field->Text())->MillisecondsFrom1970(), picked->MillisecondsFrom1970());
}

// The zones lie on both sides of UTC, where the local end of the range and the UTC one part. In
// Pago Pago, 11 hours behind, 20:00 on 31 December 9999 is already year 10000 in UTC.
INSTANTIATE_TEST_SUITE_P(Zones, PopupEnds,
                         ::testing::Values(EndCase{"BerlinFirst", "Europe/Berlin", false},
                                           EndCase{"BerlinLast", "Europe/Berlin", true},
                                           EndCase{"KiritimatiFirst", "Pacific/Kiritimati", false},
                                           EndCase{"KiritimatiLast", "Pacific/Kiritimati", true},
                                           EndCase{"PagoPagoFirst", "Pacific/Pago_Pago", false},
                                           EndCase{"PagoPagoLast", "Pacific/Pago_Pago", true},
                                           EndCase{"NewYorkFirst", "America/New_York", false},
                                           EndCase{"NewYorkLast", "America/New_York", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
