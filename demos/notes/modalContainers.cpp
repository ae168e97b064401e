/*
 * Builds the contents shown in modals and reports the user's choice through RaiseAction with a
 * dictionary. The two confirmations share one base class and differ in the Design passed to it,
 * which gives sizes, message, buttons and a factory for the button class; the form is laid out by
 * hand. In both kinds the buttons form an indexed set with one Pressed handler, and Enter and
 * Escape press a button instead of raising the action themselves. The "button" entry differs: a
 * confirmation gives the caption, the form a bool or the text "close".
 */
#include "demos/notes/modalContainers.h"

#include "demos/shared/DemoContentDesign.h"
#include "framework/core/Dictionary.h"
#include "framework/core/System.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopRectangle.h"
#include "framework/ui/DesktopSeparator.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"

using fw::Color;
using fw::Locks;

namespace {

const Color kContentBlack = Color::RGB(0, 0, 0);
const Color kContentWhite = Color::RGB(255, 255, 255);

// Starts a result with a single entry; the form's button handler adds its field texts to the same
// dictionary afterwards.
fw::Ref<fw::Dictionary> resultOf(const QString& key, const fw::Variant& value) {
  auto result = fw::New<fw::Dictionary>();
  result->Value(key, value);
  return result;
}

}  // namespace

// ---------------------------------------------------------------------------
// Confirmations
// ---------------------------------------------------------------------------

modalContainerConfirmation::modalContainerConfirmation(const Design& design) : design_(design) {
  DemoContentDesign::Apply(*this, {design.width, design.height, Locks::Left | Locks::Top, false, false});

  label1_ = DemoContentDesign::NewLabel(QStringLiteral("Label1"), design.message, kContentBlack, 20, 20, design.labelWidth,
                                        design.labelHeight, Locks::Left | Locks::Top | Locks::Bottom);
  label1_->Multiline(true);
  label1_->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  label1_->Transparent(true);
  AddControl(label1_);

  // Position i in the design becomes the button's index in the set, so the order of the design
  // rows fixes the indexes. The factory decides the concrete class of each button.
  for (size_t i = 0; i < design.buttons.size(); ++i) placeButton(design.newButton(int(i)), int(i));
  // Bound after every button is made, so no setting above answers; a
  // button that joins later is bound as it joins.
  buttonAction_.Handle<fw::DesktopButton>(&fw::DesktopButton::Pressed,
                                          [this](fw::DesktopButton* button) { buttonActionPressed(button); });
  // Enter looks for the button marked Default and Escape for the one marked Cancel. In the
  // Yes/No/Cancel content that makes Enter press No.
  EnterKeyPressed = [this] { pressMarked(false); };
  EscapeKeyPressed = [this] { pressMarked(true); };
}

void modalContainerConfirmation::placeButton(fw::DesktopButton* button, int index) {
  designButton(button, index);
  // The row refuses a second member with the index before the content
  // holds it.
  buttonAction_.Add(button);
  AddControl(button);
}

// Also used for buttons that join later. The index is not checked and must name an existing design
// row, 0 to 2 for Yes/No/Cancel.
void modalContainerConfirmation::designButton(fw::DesktopButton* button, int index) const {
  const ButtonDesign& b = design_.buttons[size_t(index)];
  fw::Place(button, buttonAction_.Name(), b.left, design_.buttonsTop, 80, 20, Locks::Left | Locks::Bottom);
  button->Caption(b.caption);
  button->Default(b.isDefault);
  button->Cancel(b.isCancel);
}

// The callback designs the button and answers the set it is to join. It always uses row 0, so a
// further button starts as a copy of the first one, for example with the caption Yes at left 20,
// until the caller changes it.
void modalContainerConfirmation::addFurther(fw::DesktopButton* button, modalContainerConfirmation* content) {
  fw::ControlSet::AddFurther(button, content, [button, content]() -> fw::ControlSet& {
    content->designButton(button, 0);
    return content->buttonAction_;
  });
}

modalContainerYesNoCancel::buttonAction::buttonAction(modalContainerYesNoCancel* content) {
  addFurther(this, content);
}

modalContainerOKCancel::buttonAction::buttonAction(modalContainerOKCancel* content) { addFurther(this, content); }

fw::DesktopButton* modalContainerConfirmation::buttonAction(int index) const {
  return buttonAction_.MemberAs<fw::DesktopButton>(index);
}

// Receivers get the caption and not the index, so code that compares the result with "Yes" depends
// on the button still being called that.
void modalContainerConfirmation::buttonActionPressed(fw::DesktopButton* button) {
  // The caption read now: a caption changed at run time is what is handed.
  RaiseAction(resultOf(QStringLiteral("button"), buttonAction(button->Index())->Caption()));
}

// Reads the marks at the moment of the key press, so changes made at run time count. It stops
// after the first match, so one key gives at most one press even if two buttons carry the mark;
// with none marked the key does nothing.
void modalContainerConfirmation::pressMarked(bool cancel) {
  for (fw::DesktopUIControl* member : buttonAction_.Members()) {
    auto* button = dynamic_cast<fw::DesktopButton*>(member);
    if (button && (cancel ? button->Cancel() : button->Default())) {
      button->Press();
      return;
    }
  }
}

namespace {
// Must stay above the designs in this file: kOKCancelDesign joins text to it during static
// initialization, which runs in order of definition within a file.
const QString kMessage = QStringLiteral(
    "This is a simple demo modal.\n\nModals are DesktopContainer subclasses allowing you to easily design whatever "
    "you want!");

// The 80 wide buttons at 20, 112 and 204 are 12 apart, and the last ends at 284, 20 short of the
// width of 304. The word class in the factory makes buttonAction mean the nested type, as an
// accessor has the same name.
const modalContainerConfirmation::Design kYesNoCancelDesign{
    304,
    167,
    264,
    95,
    127,
    kMessage,
    {{QStringLiteral("Yes"), 20, false, false},
     {QStringLiteral("No"), 112, true, false},
     {QStringLiteral("Cancel"), 204, false, true}},
    [](int index) -> fw::DesktopButton* { return new class modalContainerYesNoCancel::buttonAction(index); }};

// Two buttons at 64 and 156 end at 236, which leaves 64 on both sides of the width of 300.
const modalContainerConfirmation::Design kOKCancelDesign{
    300,
    217,
    260,
    145,
    177,
    kMessage + QStringLiteral("\n\nClick outside the container to dismiss this modal."),
    {{QStringLiteral("OK"), 64, true, false}, {QStringLiteral("Cancel"), 156, false, true}},
    [](int index) -> fw::DesktopButton* { return new class modalContainerOKCancel::buttonAction(index); }};
}  // namespace

modalContainerYesNoCancel::modalContainerYesNoCancel() : modalContainerConfirmation(kYesNoCancelDesign) {}

modalContainerOKCancel::modalContainerOKCancel() : modalContainerConfirmation(kOKCancelDesign) {}

// ---------------------------------------------------------------------------
// Form
// ---------------------------------------------------------------------------

namespace {
// A member of the form's "buttonAction" set.
class formActionButton : public fw::DesktopButton {
 public:
  // The index is set while the button is made, so it is known before the button joins its set.
  explicit formActionButton(int index) { Index(index); }
};

// A member of the form's "fieldLabels" set.
class formFieldLabel : public fw::DesktopLabel {
 public:
  explicit formFieldLabel(int index) { Index(index); }
};
}  // namespace

modalContainerForm::modalContainerForm() {
  DemoContentDesign::Apply(*this, {466, 273, Locks::Left | Locks::Top, false, false});

  const struct {
    QString caption;
    int left;
  } buttons[] = {{QStringLiteral("OK"), 147}, {QStringLiteral("Cancel"), 239}};
  // Index 0 is OK and index 1 is Cancel; the key handlers and buttonActionPressed rely on these
  // numbers. The lefts centre the pair: 147 on the left, and 466 - (239 + 80) = 147 on the right.
  for (int i = 0; i < 2; ++i) {
    auto* button = fw::Place(new formActionButton(i), QStringLiteral("buttonAction"), buttons[i].left, 233, 80, 20,
                             Locks::Left | Locks::Top);
    button->Caption(buttons[i].caption);
    button->Default(i == 0);
    button->Cancel(i == 1);
    button->TabIndex(2 + i);
    AddControl(button);
    buttonAction_.Add(button);
  }
  buttonAction_.Handle<formActionButton>(&fw::DesktopButton::Pressed,
                                         [this](formActionButton* button) { buttonActionPressed(button); });

  rectangle1_ = fw::Place(new fw::DesktopRectangle, QStringLiteral("Rectangle1"), 0, -1, 466, 54,
                          Locks::Left | Locks::Top);
  rectangle1_->BorderColor(Color::RGB(0, 0, 0, 191));
  rectangle1_->FillColor(fw::New<fw::ColorGroup>(Color::RGB(0, 84, 147)));
  rectangle1_->BorderThickness(2.0);
  rectangle1_->CornerSize(0);
  rectangle1_->Transparent(false);
  rectangle1_->TabIndex(4);
  AddControl(rectangle1_);

  label1_ = DemoContentDesign::NewLabel(QStringLiteral("Label1"), QStringLiteral("Form in a Modal"), kContentBlack, 20, 6,
                                        426, 37, Locks::All);
  label1_->FontSize(22);
  label1_->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  label1_->Transparent(false);
  label1_->TabIndex(0);
  rectangle1_->AddControl(label1_);

  // U+00D7 is the multiplication sign, used here as the closing mark.
  label2_ = DemoContentDesign::NewLabel(QStringLiteral("Label2"), QString(QChar(0x00D7)), kContentBlack, 423, 6, 35, 37,
                                        Locks::Left | Locks::Top);
  label2_->FontSize(24);
  label2_->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  label2_->Transparent(false);
  label2_->TabIndex(1);
  rectangle1_->AddControl(label2_);
  // A press claims the mark so that its release comes back here, wherever
  // it happens.
  label2_->MouseDown = [](double, double) { return true; };
  // This result holds only "button" with the text "close" and no field texts, so a receiver must
  // check for it before reading the other entries.
  label2_->MouseUp = [this](double, double) { RaiseAction(resultOf(QStringLiteral("button"), QStringLiteral("close"))); };
  label2_->MouseEnter = [this] {
    label2_->TextColor(Color::RGB(0x80, 0x80, 0x80));
    label2_->MouseCursor(fw::System::Cursors::FingerPointer());
  };
  label2_->MouseExit = [this] {
    label2_->TextColor(Color::RGB(250, 235, 215));
    label2_->MouseCursor(fw::System::Cursors::StandardPointer());
  };

  // Rows are 34 apart, and each label sits 2 below the top of its field. fromLatin1 reads one
  // character per byte, so the sample texts must be Latin-1.
  fieldFirstName_ = addField(QStringLiteral("fieldFirstName"), 65, QString::fromLatin1(kFirstName), 6);
  addFieldLabel(0, 67, QStringLiteral("First Name"));
  fieldLastName_ = addField(QStringLiteral("fieldLastName"), 99, QString::fromLatin1(kLastName), 8);
  addFieldLabel(1, 101, QStringLiteral("Last Name"));
  fieldEmail_ = addField(QStringLiteral("fieldEmail"), 133, QString::fromLatin1(kEmail), 10);
  addFieldLabel(2, 135, QStringLiteral("Email Address"));
  fieldFood_ = addField(QStringLiteral("fieldFood"), 167, QString::fromLatin1(kFood), 12);
  addFieldLabel(3, 169, QStringLiteral("Favorite Food"));

  separator1_ = fw::Place(new fw::DesktopSeparator, QStringLiteral("Separator1"), 0, 201, 466, 20,
                          Locks::Left | Locks::Top | Locks::Right);
  separator1_->Transparent(true);
  separator1_->TabIndex(14);
  AddControl(separator1_);

  // Picks the buttons by index, not by their Default and Cancel marks as the confirmations do.
  // Members 0 and 1 must therefore stay in the set, as the results are used unchecked.
  EnterKeyPressed = [this] { buttonAction(0)->Press(); };
  EscapeKeyPressed = [this] { buttonAction(1)->Press(); };
}

fw::DesktopButton* modalContainerForm::buttonAction(int index) const {
  return buttonAction_.MemberAs<fw::DesktopButton>(index);
}

fw::DesktopLabel* modalContainerForm::fieldLabels(int index) const {
  return fieldLabels_.MemberAs<fw::DesktopLabel>(index);
}

fw::DesktopTextField* modalContainerForm::addField(const QString& name, int top, const QString& text, int tabIndex) {
  auto* field = fw::Place(new fw::DesktopTextField, name, 132, top, 314, 22, Locks::Left | Locks::Top | Locks::Right);
  field->BackgroundColor(fw::New<fw::ColorGroup>(kContentWhite));
  field->TextColor(kContentBlack);
  field->Text(text);
  field->HasBorder(true);
  field->Transparent(true);
  field->AllowTabs(false);
  field->TabIndex(tabIndex);
  AddControl(field);
  return field;
}

// The index sets both the place in the fieldLabels set and the tab order: index 2 gives 7 + 2 * 2
// = 11, following the email field's 10.
void modalContainerForm::addFieldLabel(int index, int top, const QString& text) {
  auto* label = new formFieldLabel(index);
  label->TextColor(kContentBlack);
  fw::Place(label, QStringLiteral("fieldLabels"), 20, top, 100, 20, Locks::Left | Locks::Top);
  label->Text(text);
  label->FontName(QStringLiteral("System"));
  label->FontSize(0);
  label->Transparent(true);
  label->TabIndex(7 + 2 * index);  // each label right after its field
  AddControl(label);
  fieldLabels_.Add(label);
}

// Cancel hands over the field texts too, with "button" false, so a receiver has to look at that
// entry before using the rest.
void modalContainerForm::buttonActionPressed(fw::DesktopButton* button) {
  // The texts as they stand: no trimming, an empty field gives "".
  auto result = resultOf(QStringLiteral("button"), button->Index() == 0);
  result->Value(QStringLiteral("firstName"), fieldFirstName_->Text());
  result->Value(QStringLiteral("lastName"), fieldLastName_->Text());
  result->Value(QStringLiteral("email"), fieldEmail_->Text());
  result->Value(QStringLiteral("food"), fieldFood_->Text());
  RaiseAction(result);
}
