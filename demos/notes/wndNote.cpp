/*
 * Builds the note window from two tables: each row of kCompact and kExpanded describes one note.
 * The constructor runs the rows through placeNote, which has designNote size, place and colour the
 * note, then enters it in its control set and adds it to the window. The separators, labels and
 * the auto-height note have no row and are made directly. Settings go on in layers, shared ones
 * first and a note's own after them, so the order of these calls matters.
 */
#include "demos/notes/wndNote.h"

#include "controls/note/KestovaNote.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopSeparator.h"
#include "framework/ui/Place.h"

using fw::Color;
using fw::Locks;
using NoteType = KestovaNote::NoteTypes;
using NoteStyle = KestovaNote::NoteStyles;

namespace {

constexpr Locks kNoteLeftTop = Locks::Left | Locks::Top;

// The six colour groups of a note, in the order they are given.
struct NoteColours {
  Color background, bar, content, link, linkHover, title;
};
const NoteColours kBlackColours{Color::RGB(0, 0, 0), Color::RGB(0, 0, 0), Color::RGB(0, 0, 0),
                                Color::RGB(0, 0, 0), Color::RGB(0, 0, 0), Color::RGB(0, 0, 0)};
// The custom notes' own look: dark grey body, light red bar and title.
const NoteColours kCustomColours{Color::RGB(0x42, 0x44, 0x4A), Color::RGB(0xFF, 0x80, 0x80),
                                 Color::RGB(0xFF, 0xFF, 0xFF), Color::RGB(0, 0, 0),
                                 Color::RGB(0, 0, 0),          Color::RGB(0xFF, 0x80, 0x80)};

// Each property gets a ColorGroup of its own, even where two colours are equal, so changing the
// group of one property or note leaves the others alone.
void giveColours(KestovaNote& note, const NoteColours& c) {
  note.BackgroundColor(fw::New<fw::ColorGroup>(c.background));
  note.BarColor(fw::New<fw::ColorGroup>(c.bar));
  note.ContentColor(fw::New<fw::ColorGroup>(c.content));
  note.LinkColor(fw::New<fw::ColorGroup>(c.link));
  note.LinkColorHover(fw::New<fw::ColorGroup>(c.linkHover));
  note.TitleColor(fw::New<fw::ColorGroup>(c.title));
}

// The settings every note of the window shares.
void applyCommon(KestovaNote& note) {
  // Run this before a note's own settings, because it also sets values that some notes replace:
  // AutoHeight(false) gives way to AutoHeight(true) on knAutoHeight_, and the content font is
  // replaced on expanded note 0. Called last, it would undo both.
  note.AllowFocus(false);
  note.AllowFocusRing(true);
  note.AllowTabs(false);
  note.AllowTabStop(false);
  note.Transparent(true);
  note.AutoHeight(false);
  note.MaxHeight(10000);
  note.BorderRadius(0);
  note.Margin(10);
  note.IconSize(16.0);
  note.CloseSize(0);
  note.TitleFont(QStringLiteral("System"));
  note.TitleSize(0);
  note.TitleBold(true);
  note.TitleItalic(false);
  note.TitleUnderline(false);
  note.ContentFont(QStringLiteral("System"));
  note.ContentSize(0);
  note.ContentBold(false);
  note.ContentItalic(true);
  note.ContentUnderline(false);
  note.ButtonFontName(QString());
  note.ButtonFontSize(0);
  note.ButtonFontBold(false);
  note.ButtonFontItalic(false);
  note.ButtonFontUnderline(false);
}

// The separators and labels hold their places in the Tab order as the notes
// do, without a Tab stop.
fw::DesktopSeparator* newNoteSeparator(const QString& name, int left, int top, int width, int tabIndex) {
  auto* separator = fw::Place(new fw::DesktopSeparator, name, left, top, width, 4, kNoteLeftTop);
  separator->AllowTabStop(false);
  separator->Transparent(false);
  separator->TabIndex(tabIndex);
  return separator;
}

fw::DesktopLabel* newNoteLabel(const QString& name, int top, int width, const QString& text, int tabIndex) {
  auto* label = new fw::DesktopLabel;
  label->TextColor(Color::RGB(0, 0, 0));
  fw::Place(label, name, 13, top, width, 20, kNoteLeftTop);
  label->Text(text);
  label->Transparent(true);
  label->TabIndex(tabIndex);
  return label;
}

}  // namespace

namespace {

// What sets one note of the two sets apart.
struct NoteDesign {
  // Only the top left corner; designNote supplies the size. The lefts 13 and 444 leave 12 between
  // the columns, as 13 + 419 = 432.
  int left, top;
  QString title;
  NoteType type;
  NoteStyle style;
  int barSize, borderSize;
  bool retry, close;
  int tabIndex;  // a place in the Tab order; the note holds no Tab stop
};

const QString kNoteText =
    QStringLiteral("Lorem ipsum dolor sit amet, consectetur adipiscing elit. Donec orci nulla, aliquam et nunc a.");
// Both strings must be defined above the two tables: globals of one source file are initialised in
// order of definition, and the rows copy these strings while they are built.
const QString kInformation = QStringLiteral("Information"), kNoBar = QStringLiteral("Information (No bar)");
// A row's position is its note's index, so reordering rows changes what knSuccess(i) returns. The
// tops 36, 100 and 164 are 64 apart, a height of 52 plus a gap of 12.
const NoteDesign kCompact[] = {
    {13, 100, QStringLiteral("Success"), NoteType::Success, NoteStyle::RightBar, 10, 1, false, false, 1},
    {13, 164, QStringLiteral("Warning"), NoteType::Warning, NoteStyle::TopBar, 15, 2, true, false, 2},
    {444, 36, QStringLiteral("Error"), NoteType::Error, NoteStyle::BottomBar, 20, 3, false, true, 3},
    {444, 164, QStringLiteral("Custom"), NoteType::Custom, NoteStyle::LeftBar, 10, 10, true, false, 4},
    {444, 100, kNoBar, NoteType::Information, NoteStyle::NoBar, 25, 4, true, false, 5},
    {13, 36, kInformation, NoteType::Information, NoteStyle::LeftBar, 10, 0, false, false, 16},
};
// The same six designs as kCompact apart from place and Tab order, but numbered differently:
// Information is index 0 here and 5 there, so Success is knSuccess(0) yet knExpanded(1).
const NoteDesign kExpanded[] = {
    {13, 265, kInformation, NoteType::Information, NoteStyle::LeftBar, 10, 0, false, false, 6},
    {13, 360, QStringLiteral("Success"), NoteType::Success, NoteStyle::RightBar, 10, 1, false, false, 7},
    {13, 455, QStringLiteral("Warning"), NoteType::Warning, NoteStyle::TopBar, 15, 2, true, false, 8},
    {444, 265, QStringLiteral("Error"), NoteType::Error, NoteStyle::BottomBar, 20, 3, false, true, 9},
    {444, 455, QStringLiteral("Custom"), NoteType::Custom, NoteStyle::LeftBar, 10, 10, true, false, 10},
    {444, 360, kNoBar, NoteType::Information, NoteStyle::NoBar, 25, 4, true, false, 11},
};

}  // namespace

// ---------------------------------------------------------------------------
// The set classes
// ---------------------------------------------------------------------------

wndNote::knSuccess::knSuccess(wndNote* window) {
  // AddFurther gets the design as a callback that returns the set to join. The note takes all of
  // row 0, place and Tab index included: a further compact note is designed at 13, 100 with Tab
  // place 1, the same as the first Success note.
  fw::ControlSet::AddFurther(this, window, [this, window]() -> fw::ControlSet& {
    window->designNote(this, true, 0);
    return window->knSuccess_;
  });
}

wndNote::knExpanded::knExpanded(wndNote* window) {
  fw::ControlSet::AddFurther(this, window, [this, window]() -> fw::ControlSet& {
    window->designNote(this, false, 0);
    return window->knExpanded_;
  });
}

// ---------------------------------------------------------------------------
// The window
// ---------------------------------------------------------------------------

wndNote::wndNote(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  HasBackgroundColor(false);
  Width(kDesignWidth);
  Height(kDesignHeight);

  // The design's creation order, which is also the Tab order (1 to 17):
  // compact 0-4, expanded 0-5, the separators and labels, compact 5, the
  // auto-height note.
  for (int i = 0; i < 5; ++i) placeNote(new class knSuccess(i), true, i);
  // The word "class" is needed in these expressions: the window also has member functions named
  // knSuccess and knExpanded, and they hide the classes of the same name.
  for (int i = 0; i < 6; ++i) placeNote(new class knExpanded(i), false, i);

  separator1_ = newNoteSeparator(QStringLiteral("Separator1"), 75, 20, 788, 12);
  AddControl(separator1_);
  label1_ = newNoteLabel(QStringLiteral("Label1"), 11, 59, QStringLiteral("Compact"), 13);
  AddControl(label1_);
  separator2_ = newNoteSeparator(QStringLiteral("Separator2"), 84, 249, 779, 14);
  AddControl(separator2_);
  label2_ = newNoteLabel(QStringLiteral("Label2"), 240, 70, QStringLiteral("Exapnded"), 15);
  AddControl(label2_);

  placeNote(new class knSuccess(5), true, 5);

  // Starts 12 to the right of the second column, which ends at 444 + 419 = 863. With no row to
  // read from, the settings that designNote would take from one are written out here.
  knAutoHeight_ = fw::Place(new KestovaNote, QStringLiteral("knAutoHeight"), 875, 20, 178, 52,
                            Locks::Left | Locks::Top | Locks::Right);
  AddControl(knAutoHeight_);
  giveColours(*knAutoHeight_, kBlackColours);
  applyCommon(*knAutoHeight_);
  knAutoHeight_->Type(NoteType::Information);
  knAutoHeight_->Style(NoteStyle::LeftBar);
  knAutoHeight_->Title(QStringLiteral("AutoHeight = True"));
  knAutoHeight_->Content(QStringLiteral(
      "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Etiam at egestas ipsum. Phasellus vel nisl metus. "
      "Aliquam ullamcorper est ante, sit amet tincidunt nisi accumsan non. Maecenas nisl magna, blandit et ultrices "
      "a, fringilla eu nisl. Suspendisse eu mattis ligula. Nulla vitae magna tristique, pretium libero eu, rhoncus "
      "sapien. Etiam id faucibus nunc. Nam eros elit, fermentum sed tempor a, faucibus eu turpis. Phasellus lacinia "
      "urna efficitur, tincidunt odio non, cursus ipsum. Nunc imperdiet sed est in pretium. In quis lacus eu mauris "
      "rhoncus placerat ac ac augue. Vivamus bibendum hendrerit viverra. Donec cursus mi egestas sem faucibus "
      "scelerisque."));
  // Must come after applyCommon, which switches AutoHeight off. The designed height of 52 is only
  // a starting value.
  knAutoHeight_->AutoHeight(true);
  knAutoHeight_->Compact(false);
  knAutoHeight_->AnimationTime(500);
  knAutoHeight_->BarSize(10);
  knAutoHeight_->BorderSize(1);
  knAutoHeight_->CloseButton(false);
  knAutoHeight_->ButtonText(QString());
  knAutoHeight_->TabIndex(17);
}

wndNote::~wndNote() = default;

KestovaNote* wndNote::knSuccess(int index) const { return knSuccess_.MemberAs<KestovaNote>(index); }
KestovaNote* wndNote::knExpanded(int index) const { return knExpanded_.MemberAs<KestovaNote>(index); }

// The index must equal the one the note was made with: designNote picks the row by this parameter,
// while the set is given the note alone. For example, compact note 3 gets the Custom row: placed
// at 444, 164, a left bar of 10, "Retry" and Tab place 4.
void wndNote::placeNote(KestovaNote* note, bool compact, int index) {
  designNote(note, compact, index);
  fw::ControlSet& set = compact ? knSuccess_ : knExpanded_;
  // The set refuses a second member with the index before the window holds
  // it.
  set.Add(note);
  AddControl(note);
}

// Changes the note alone, neither set nor window, so the callbacks above can use it and leave the
// joining to AddFurther. The index goes straight into the array and must be 0 to 5.
void wndNote::designNote(KestovaNote* note, bool compact, int index) const {
  const NoteDesign& d = (compact ? kCompact : kExpanded)[index];
  // The members of a set all carry the set's name and are told apart by index.
  fw::Place(note, (compact ? knSuccess_ : knExpanded_).Name(), d.left, d.top, 419, compact ? 52 : 83, kNoteLeftTop);
  giveColours(*note, d.type == NoteType::Custom ? kCustomColours : kBlackColours);
  applyCommon(*note);
  // The expanded Information note alone names no content font.
  if (!compact && index == 0) note->ContentFont(QString());
  note->Content(kNoteText);
  note->AnimationTime(500);
  note->Compact(compact);
  note->Title(d.title);
  note->Type(d.type);
  note->Style(d.style);
  note->BarSize(d.barSize);
  note->BorderSize(d.borderSize);
  note->ButtonText(d.retry ? QStringLiteral("Retry") : QString());
  note->CloseButton(d.close);
  note->TabIndex(d.tabIndex);
}
