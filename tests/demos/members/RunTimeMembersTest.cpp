// A further member of a control set made at run time by its class's
// constructor without an index, in each demonstration window that has such
// a class, opened as the program opens it (its designed members all there):
// the member takes the lowest index the set leaves free, joins the set under
// its name with member 0's design, and is shown on the set's parent, while
// the set still answers index 0 with the designed member.

#include "app/shell/windowProductDemo.h"
#include "controls/note/KestovaNote.h"
#include "controls/optionbox/KestovaOptionBox.h"
#include "controls/textfield/KestovaTextField.h"
#include "demos/choices/ChoiceDemos.h"
#include "demos/choices/wndOptionBox.h"
#include "demos/lists/ListDemos.h"
#include "demos/lists/wndSVG.h"
#include "demos/notes/NoteDemos.h"
#include "demos/notes/modalContainers.h"
#include "demos/notes/wndNote.h"
#include "demos/textfields/TextFieldDemos.h"
#include "demos/simpleeditor/SimpleEditorDemos.h"
#include "demos/simpleeditor/windowSimpleEditor.h"
#include "demos/textfields/wndTextField.h"
#include "demos/timeline/TimelineDemos.h"
#include "demos/timeline/wndTimeline.h"
#include "demos/utilities/UtilityDemos.h"
#include "demos/utilities/wndTOTP.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "services/totp/KestovaTOTPField.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/demos/DemoWindowSupport.h"
#include "tests/demos/notes/NoteDemoTestSupport.h"
#include "tests/support/Children.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Declared ahead because the case's function pointers take the fixture, while the fixture in turn
// is parameterised with the case.
class RunTimeMembers;

// Describes one control set. The test body is the same for all sets, so whatever depends on a
// set's own types is reached through the function pointers here.
struct RunTimeMemberCase {
  const char* name;
  // The text of the card in the main window that opens the demonstration.
  const char* product;
  // The name shared by the set's members, by which ControlNamed finds them together with an index.
  const char* set;
  int furtherIndex;  // the lowest index the designed members leave free
  // 0 for every set in the table but gobGroup, whose new member takes the design of member 4.
  int copied;        // the member whose design the new one takes
  // The copied member's designed bounds on the set's parent: before the
  // window's header on the window itself, within a holder as the holder
  // holds them.
  QRect designed;
  // The parent of the set in the opened window: the window, or the content
  // of a modal it shows; Nil (and a failure) when there is none.
  fw::ControlParent* (*parentIn)(RunTimeMembers& test, windowProductDemo* window);
  // The constructor without an index, for the parent.
  fw::DesktopUIControl* (*make)(fw::ControlParent* parent);
  // The set's own lookup by index.
  fw::DesktopUIControl* (*member)(fw::ControlParent* parent, int index);
  // The design of a member, its bounds aside.
  QString (*designOf)(fw::DesktopUIControl* member);
  // For a set whose members' events reach handlers: real input on the new
  // member, and what its set's handlers made of it ("" when nothing).
  QString (*answer)(fw::ControlParent* parent, fw::DesktopUIControl* made) = nullptr;
  // Compared only when answer is given.
  QString answered = {};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failure would print the case as raw bytes.
void PrintTo(const RunTimeMemberCase& c, std::ostream* os) { *os << c.name; }

class RunTimeMembers : public demotest::DemoFromMainWindow,
                       public ::testing::WithParamInterface<RunTimeMemberCase> {
 public:
  // Joins the window classes of all seven demonstration groups, so that one fixture can open
  // whichever product a case names. A case for a product of another group needs that group's list
  // added here.
  void SetUp() override {
    demotest::WindowClassList classes;
    for (const auto& list : {ListDemos::WindowClasses(), NoteDemos::WindowClasses(), TextFieldDemos::WindowClasses(),
                             ChoiceDemos::WindowClasses(), SimpleEditorDemos::WindowClasses(),
                             TimelineDemos::WindowClasses(), UtilityDemos::WindowClasses()})
      classes.insert(classes.end(), list.begin(), list.end());
    SetUpWith(classes);
  }

  // The content of the confirmation the button shows, once the show has
  // ended.
  fw::ControlParent* confirmationIn(windowProductDemo* window, const char* button) {
    // A dynamic_cast of a null pointer gives null, so a missing control and one that is not a
    // button both end in the failure below.
    auto* show = dynamic_cast<fw::DesktopButton*>(window->ControlNamed(QString::fromLatin1(button)));
    if (!show) {
      // Records the failure and returns Nil, since an ASSERT cannot be used in a function that
      // returns a value. The test's own ASSERT on the parent then stops it.
      ADD_FAILURE() << "no button " << button;
      return nullptr;
    }
    realinput::Click(show, {20, 10});
    // Searched for through the base class, which serves the confirmations with two and with three
    // buttons alike.
    auto* content = testsupport::ChildOf<modalContainerConfirmation>(window);
    if (!content) {
      ADD_FAILURE() << button << " showed no confirmation";
      return nullptr;
    }
    // The caller compares exact bounds and looks at what is drawn, so the show has to be over
    // before the content is handed out.
    Advance(2000);
    return content;
  }
};

// Joins the light colours with commas. A missing group becomes "Nil", so a member without a colour
// never compares equal to one that has it.
QString colours(std::initializer_list<fw::Ref<fw::ColorGroup>> groups) {
  QStringList out;
  for (const fw::Ref<fw::ColorGroup>& g : groups) out << (g ? g->Light().ToString() : QStringLiteral("Nil"));
  return out.join(QLatin1Char(','));
}

// Writes the four locks as 1 or 0 in the order left, top, right, bottom: a control held at the
// left and top only gives "locks 1100".
QString locks(const fw::DesktopUIControl* c) {
  return QStringLiteral("locks %1%2%3%4").arg(c->LockLeft()).arg(c->LockTop()).arg(c->LockRight()).arg(c->LockBottom());
}

// Like the other design functions, it turns the properties into one text, so that two members
// compare in a single step and a failure shows both in full. Name, index and bounds are left out,
// because those are checked separately.
QString labelDesign(fw::DesktopUIControl* member) {
  auto* l = dynamic_cast<fw::DesktopLabel*>(member);
  if (!l) return QStringLiteral("(no label)");
  return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
      .arg(l->Text(), l->TextColor().ToString(), l->FontName())
      .arg(l->FontSize())
      .arg(int(l->TextAlignment()))
      .arg(l->Transparent())
      .arg(locks(l));
}

// The settings come from the helper shared with the note tests, so a property added there is
// compared here too.
QString buttonDesign(fw::DesktopUIControl* member) {
  auto* b = dynamic_cast<fw::DesktopButton*>(member);
  return b ? notedemotest::ButtonSettingsOf(b) : QStringLiteral("(no button)");
}

QString noteDesign(fw::DesktopUIControl* member) {
  auto* n = dynamic_cast<KestovaNote*>(member);
  return n ? notedemotest::NoteSettingsOf(n) : QStringLiteral("(no note)");
}

// The tab index is part of the design: a further member is expected to repeat that of the copied
// one rather than to get the next free number.
QString fieldDesign(fw::DesktopUIControl* member) {
  auto* f = dynamic_cast<KestovaTextField*>(member);
  if (!f) return QStringLiteral("(no field)");
  // The flags are written as 0 or 1. Of the icon only its presence is recorded, not which one it
  // is.
  return QStringList{f->Hint(),
                     QString::number(int(f->State())),
                     QString::number(int(f->Type())),
                     QString::number(f->Multiline()),
                     QString::number(f->HasClearButton()),
                     QString::number(bool(f->Icon())),
                     QString::number(f->Enabled()),
                     f->AutocompleteValues(),
                     f->Format(),
                     QString::number(f->TabIndex()),
                     colours({f->BackgroundColor(), f->BorderColor(), f->TextColor()}),
                     locks(f)}
      .join(QLatin1Char('|'));
}

// Includes the value and the radio group's name, so the new box must start in the copied member's
// state and belong to the same group.
QString optionDesign(fw::DesktopUIControl* member) {
  auto* b = dynamic_cast<KestovaOptionBox*>(member);
  if (!b) return QStringLiteral("(no option box)");
  return QStringList{b->Caption(),
                     QString::number(int(b->Type())),
                     QString::number(int(b->Value())),
                     QString::number(int(b->ValuePosition())),
                     b->RadioGroupName(),
                     b->TextFont(),
                     QString::number(b->Enabled()),
                     QString::number(b->Transparent()),
                     QString::number(b->SystemColors()),
                     QString::number(b->TabIndex()),
                     locks(b)}
      .join(QLatin1Char('|'));
}

// Serves both the margin fields and the boxes of the TOTP field. The text is included, so the two
// members must be compared before anything is typed into one of them.
QString textFieldDesign(fw::DesktopUIControl* member) {
  auto* f = dynamic_cast<fw::DesktopTextField*>(member);
  if (!f) return QStringLiteral("(no text field)");
  return QStringList{f->Text(),
                     f->Format(),
                     f->ValidationMask(),
                     f->FontName(),
                     QString::number(f->FontSize()),
                     QString::number(int(f->TextAlignment())),
                     QString::number(f->MaximumCharactersAllowed()),
                     QString::number(f->HasBorder()),
                     QString::number(f->AllowTabs()),
                     QString::number(f->AllowFocusRing()),
                     colours({f->BackgroundColor(), f->TextColor()}),
                     locks(f)}
      .join(QLatin1Char('|'));
}

// "a7" typed into the new box: the letter is refused, the digit changes the
// field's value.
QString typedIntoABox(fw::ControlParent* parent, fw::DesktopUIControl* made) {
  // The parent is the TOTP field that holds the boxes, and the line edit inside the box is what
  // receives the keys.
  auto* field = dynamic_cast<KestovaTOTPField*>(parent);
  auto* edit = made->findChild<QLineEdit*>();
  if (!field || !edit) return QStringLiteral("(no box to type in)");
  int changes = 0;
  // The handler counts into a local variable by reference, so it has to be removed before this
  // function returns.
  const auto token = field->ValueChanged.AddHandler([&changes] { ++changes; });
  // The middle of the box, in the box's own coordinates.
  realinput::Click(made, QPointF(made->width() / 2.0, made->height() / 2.0));
  // The focus arrives through the event loop, some time after the click. Keys typed before that
  // would not reach the box.
  const bool focused = kestova::test::WaitFor([edit] { return edit->hasFocus(); });
  if (focused) realinput::Type(edit, QStringLiteral("a7"));
  // Comes before the check for the missing focus, so that both ways out leave no handler behind.
  field->ValueChanged.RemoveHandler(token);
  if (!focused) return QStringLiteral("(the box took no focus)");
  // "a7" has to give "7 after 1 change(s)": the refused letter raises no change and the digit
  // raises one. A box that its field does not listen to would show the digit with 0 changes.
  return QStringLiteral("%1 after %2 change(s)").arg(dynamic_cast<fw::DesktopTextField*>(made)->Text()).arg(changes);
}

// Gives null when the parent is of another type. The lookups in the table use the result
// unchecked, so a row must name the type its parentIn really answers.
template <typename W>
W* as(fw::ControlParent* parent) {
  return dynamic_cast<W*>(parent);
}

// For sets placed directly on the window. The fixture is not needed here but belongs to the
// signature all rows share.
fw::ControlParent* theWindow(RunTimeMembers&, windowProductDemo* window) { return window; }

// The boxes sit on the field, not on the window, so the field is the parent. Any other window
// gives Nil, which ends the test.
fw::ControlParent* theValidatingField(RunTimeMembers&, windowProductDemo* window) {
  auto* w = dynamic_cast<wndTOTP*>(window);
  return w ? w->totpValidate() : nullptr;
}

// One row per set. The lambdas capture nothing, which lets them convert to plain function
// pointers. A further index of 4 means that the designed members fill 0 to 3, so adding a designed
// member to a window raises the number in its row by one. The gobGroup row differs from the rest:
// index 10 is free there and member 4 is copied.
const RunTimeMemberCase kCases[] = {
    {"SVG_labels", "SVG", "labels", 4, 0, {20, 223, 52, 20}, theWindow,
     [](fw::ControlParent* p) -> fw::DesktopUIControl* { return new wndSVG::labels(as<wndSVG>(p)); },
     [](fw::ControlParent* p, int i) -> fw::DesktopUIControl* { return as<wndSVG>(p)->labelAt(i); }, labelDesign},
    {"YesNoCancel_buttonAction", "Modal", "buttonAction", 3, 0, {20, 127, 80, 20},
     [](RunTimeMembers& t, windowProductDemo* w) { return t.confirmationIn(w, "buttonYesNoCancel"); },
     [](fw::ControlParent* p) -> fw::DesktopUIControl* {
       // The class keyword is needed where a set's class shares its name with a lookup function,
       // because the function's name would otherwise hide the type. The same holds for the other
       // rows written this way.
       return new class modalContainerYesNoCancel::buttonAction(as<modalContainerYesNoCancel>(p));
     },
     [](fw::ControlParent* p, int i) -> fw::DesktopUIControl* {
       // The lookup goes through the common base of the confirmations, the type confirmationIn
       // searched for, while the constructor needs the particular one.
       return as<modalContainerConfirmation>(p)->buttonAction(i);
     },
     buttonDesign},
    {"OKCancel_buttonAction", "Modal", "buttonAction", 2, 0, {64, 177, 80, 20},
     [](RunTimeMembers& t, windowProductDemo* w) { return t.confirmationIn(w, "buttonOKCancel"); },
     [](fw::ControlParent* p) -> fw::DesktopUIControl* {
       // This confirmation has the buttons 0 and 1 only, so its new one gets 2 where the one with
       // three buttons gives 3.
       return new class modalContainerOKCancel::buttonAction(as<modalContainerOKCancel>(p));
     },
     [](fw::ControlParent* p, int i) -> fw::DesktopUIControl* {
       return as<modalContainerConfirmation>(p)->buttonAction(i);
     },
     buttonDesign},
    {"Note_knSuccess", "Note", "knSuccess", 6, 0, {13, 100, 419, 52}, theWindow,
     [](fw::ControlParent* p) -> fw::DesktopUIControl* { return new class wndNote::knSuccess(as<wndNote>(p)); },
     [](fw::ControlParent* p, int i) -> fw::DesktopUIControl* { return as<wndNote>(p)->knSuccess(i); }, noteDesign},
    {"Note_knExpanded", "Note", "knExpanded", 6, 0, {13, 265, 419, 83}, theWindow,
     [](fw::ControlParent* p) -> fw::DesktopUIControl* { return new class wndNote::knExpanded(as<wndNote>(p)); },
     [](fw::ControlParent* p, int i) -> fw::DesktopUIControl* { return as<wndNote>(p)->knExpanded(i); },
     noteDesign},
    {"TextField_bordered", "TextField", "bordered", 9, 0, {20, 20, 247, 38}, theWindow,
     [](fw::ControlParent* p) -> fw::DesktopUIControl* {
       return new class wndTextField::bordered(as<wndTextField>(p));
     },
     [](fw::ControlParent* p, int i) -> fw::DesktopUIControl* { return as<wndTextField>(p)->bordered(i); },
     fieldDesign},
    {"TextField_solid", "TextField", "solid", 9, 0, {279, 20, 247, 38}, theWindow,
     [](fw::ControlParent* p) -> fw::DesktopUIControl* { return new class wndTextField::solid(as<wndTextField>(p)); },
     [](fw::ControlParent* p, int i) -> fw::DesktopUIControl* { return as<wndTextField>(p)->solid(i); },
     fieldDesign},
    {"TextField_multiline", "TextField", "multiline", 3, 0, {538, 20, 306, 138}, theWindow,
     [](fw::ControlParent* p) -> fw::DesktopUIControl* {
       return new class wndTextField::multiline(as<wndTextField>(p));
     },
     [](fw::ControlParent* p, int i) -> fw::DesktopUIControl* { return as<wndTextField>(p)->multiline(i); },
     fieldDesign},
    {"OptionBox_gobGroup", "OptionBox", "gobGroup", 10, 4, {20, 155, 105, 22}, theWindow,
     [](fw::ControlParent* p) -> fw::DesktopUIControl* { return new wndOptionBox::gobGroup(as<wndOptionBox>(p)); },
     [](fw::ControlParent* p, int i) -> fw::DesktopUIControl* { return as<wndOptionBox>(p)->gobGroupAt(i); },
     optionDesign},
    {"SimpleEditor_fldMargin", "SimpleEditor", "fldMargin", 4, 0, {93, 23, 80, 22}, theWindow,
     [](fw::ControlParent* p) -> fw::DesktopUIControl* {
       return new class windowSimpleEditor::fldMargin(as<windowSimpleEditor>(p));
     },
     [](fw::ControlParent* p, int i) -> fw::DesktopUIControl* { return as<windowSimpleEditor>(p)->fldMarginAt(i); },
     textFieldDesign},
    {"Timeline_propertyLabel", "Timeline", "propertyLabel", 30, 0, {19, 19, 152, 20}, theWindow,
     [](fw::ControlParent* p) -> fw::DesktopUIControl* {
       // The largest set in the table: the labels 0 to 29 are designed, so the new one gets 30.
       return new class wndTimeline::propertyLabel(as<wndTimeline>(p));
     },
     [](fw::ControlParent* p, int i) -> fw::DesktopUIControl* { return as<wndTimeline>(p)->propertyLabel(i); },
     labelDesign},
    {"TOTP_fields", "TOTPField", "fields", 6, 0, {15, 15, 32, 32}, theValidatingField,
     [](fw::ControlParent* p) -> fw::DesktopUIControl* {
       // The class is called Box while its members go by the name "fields", so the two cannot be
       // derived from one another.
       return new KestovaTOTPField::Box(as<KestovaTOTPField>(p));
     },
     [](fw::ControlParent* p, int i) -> fw::DesktopUIControl* { return as<KestovaTOTPField>(p)->fields(i); },
     textFieldDesign, typedIntoABox, QStringLiteral("7 after 1 change(s)")},
};

// Looks up the designed members first, makes the new one, and then checks in turn its identity,
// its design, its place and, where a case asks for it, its response to input.
TEST_P(RunTimeMembers, MadeBesideTheDesignedOnesAsACopyOfMemberZero) {
  const RunTimeMemberCase& c = GetParam();
  const QString set = QString::fromLatin1(c.set);
  // Opened as the common base class, since the body does not know the product's own window type.
  windowProductDemo* window = OpenFromCard<windowProductDemo>(QString::fromLatin1(c.product));
  ASSERT_NE(window, nullptr);
  // Needed for the visibility checks and for the real clicks and keys, which go to the active
  // window.
  ASSERT_TRUE(demotest::ShowActive(window));
  fw::ControlParent* parent = c.parentIn(*this, window);
  ASSERT_NE(parent, nullptr);
  // Taken before the new member exists, so that the comparison below can tell whether index 0
  // still answers the same object.
  fw::DesktopUIControl* designed = c.member(parent, 0);
  ASSERT_NE(designed, nullptr);
  fw::DesktopUIControl* copied = c.member(parent, c.copied);
  ASSERT_NE(copied, nullptr);

  fw::DesktopUIControl* made = nullptr;
  // The assignment stands inside the macro, so a throwing constructor is reported as a failure of
  // this case and made stays null.
  ASSERT_NO_THROW(made = c.make(parent));
  ASSERT_NE(made, nullptr);
  // Lets the events posted while the member was made be handled, so that its geometry and
  // visibility are settled before they are read.
  QCoreApplication::processEvents();

  EXPECT_EQ(c.member(parent, 0), designed) << "index 0 is still the designed member";
  EXPECT_EQ(parent->ControlNamed(set, 0), designed);
  EXPECT_EQ(made->Index(), c.furtherIndex);
  EXPECT_EQ(made->Name(), set);
  EXPECT_EQ(c.member(parent, c.furtherIndex), made);
  // The set's own lookup and the parent's lookup by name are separate ways in, and both must know
  // the new member.
  EXPECT_EQ(parent->ControlNamed(set, c.furtherIndex), made);
  // Compared with the member the case names as copied, which for the option boxes is not the one
  // at index 0.
  EXPECT_EQ(c.designOf(made), c.designOf(copied));
  // Compared with the table and not with the copied member's present bounds, since that one may
  // have been moved when the window opened: the SVG label was designed at a top of 223 and stands
  // at 297.
  EXPECT_EQ(made->geometry(), c.designed);

  // Shown on the set's parent, and on top there: what the window draws at
  // its place is the new member.
  EXPECT_EQ(made->Window(), window);
  EXPECT_EQ(made->parentWidget(), copied->parentWidget());
  EXPECT_TRUE(made->isVisible());
  // childAt answers the topmost visible widget at the point, so a member lying beneath another
  // control would not be found.
  QWidget* drawn = made->parentWidget()->childAt(made->geometry().center());
  // The widget found may be an inner part of the member, such as the QLabel that draws a label's
  // text, so a descendant counts as well.
  EXPECT_TRUE(drawn == made || made->isAncestorOf(drawn));

  // Left to the end because it types into the member and so changes the text that was compared
  // above.
  if (c.answer) {
    EXPECT_EQ(c.answer(parent, made), c.answered);
  }
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Constructors, RunTimeMembers, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
