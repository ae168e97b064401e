// The walk table (Walks.h) over the window notifier's walks of its notes:
// the layout of the stack, which pushes out what no longer fits (Remove, a
// method the program may override), the removal of every note and the drop
// of notes their owner closed.
//
// The notifier is the program's own subclass: its Remove calls the
// notifier's and then the program's code, the row's handler. A note on its
// way out (told to go by Remove or RemoveAll) no longer stands for the
// table; once the slides have run, the notifier's list holds exactly the
// notes that stand, each in its slot of the stack, and the shared count
// counts each of them once.

#include "tests/controls/walks/Walks.h"

#include "controls/note/KestovaNote.h"
#include "controls/note/KestovaWindowNotifier.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <memory>
#include <set>

namespace walks::notes {
namespace {

constexpr int kMargin = 5;
constexpr int64_t kSlide = 1000;

class ProgramNotifier : public KestovaWindowNotifier {
 public:
  // The program's own code in its Remove, after the notifier's.
  std::function<void(KestovaNote*)> removing;
  // The notes told to go (their slide-out may still run).
  std::set<const KestovaNote*> leaving;

  void Remove(KestovaNote* note) override {
    const bool shown = note && IndexOf(note) >= 0;
    KestovaWindowNotifier::Remove(note);
    if (shown) leaving.insert(note);
    if (removing) removing(note);
  }
  void RemoveAll() override {
    for (int64_t i = 0; i <= LastIndex(); ++i)
      if (KestovaNote* note = NoteAt(i)) leaving.insert(note);
    KestovaWindowNotifier::RemoveAll();
  }
};

struct NotesRig {
  QPointer<ProgramNotifier> notifier;
  // The shared count less this notifier's notes, as the rig began.
  int64_t others = 0;
};

KestovaNote* NoteOf(const QString& title, int height) {
  auto* note = new KestovaNote;
  Walks::Loose().emplace_back(note);
  note->Title(title);
  note->Content(QStringLiteral("x"));
  note->Compact(false);
  note->Width(300);
  note->Height(height);
  note->Style(KestovaNote::NoteStyles::NoBar);
  return note;
}

// A notifier at the top left of the shown window, slides of kSlide, the
// notes given (title, height) added oldest first and slid in; the window's
// Resized lays the stack out again, as its host's does.
std::shared_ptr<NotesRig> Stack(Walks& t, std::initializer_list<std::pair<const char*, int>> notes) {
  auto r = std::make_shared<NotesRig>();
  t.OpenWindow();
  auto* n = new ProgramNotifier;
  r->notifier = n;
  n->Window(t.Window());
  n->AnimationTime(kSlide);
  n->Margin(kMargin);
  n->Position(KestovaWindowNotifier::Positions::TopLeft);
  t.Window()->Resized = [notifier = r->notifier] {
    if (notifier) notifier->Resize();
  };
  for (const auto& [title, height] : notes) n->Add(NoteOf(QString::fromLatin1(title), height), 0);
  t.Wait(kSlide + 100);
  r->others = KestovaWindowNotifier::NotificationCount() - (n->LastIndex() + 1);
  return r;
}

Subject NotesSubject(const std::shared_ptr<NotesRig>& r, const QString& walked) {
  Subject s;
  s.addItem = [r] {
    if (r->notifier) r->notifier->Add(NoteOf(Added(), 60), 0);
  };
  s.removeWalked = [r, walked] {
    ProgramNotifier* n = r->notifier;
    for (int64_t i = 0; n && i <= n->LastIndex(); ++i)
      if (KestovaNote* note = n->NoteAt(i); note && note->Title() == walked) return n->Remove(note);
  };
  s.removeEvery = [r] {
    if (r->notifier) r->notifier->RemoveAll();
  };
  s.items = [r] {
    QStringList names;
    ProgramNotifier* n = r->notifier;
    for (int64_t i = 0; n && i <= n->LastIndex(); ++i)
      if (KestovaNote* note = n->NoteAt(i); note && !n->leaving.count(note)) names << note->Title();
    return names;
  };
  return s;
}

// The stack as its layout leaves it: at the top left the newest note a
// margin below the window's top edge, each older one a slot (its height and
// the margin) below the next newer one, every note on its way out still in
// its slot. Then, once the slides have run, the list holds the notes that
// stand and no other, and the shared count counts them.
std::function<void()> Stacked(Walks& t, const std::shared_ptr<NotesRig>& r) {
  return [&t, r] {
    const auto stackedInSlots = [r] {
      ProgramNotifier* n = r->notifier;
      int total = 0;
      for (int64_t i = 0; i <= n->LastIndex(); ++i)
        if (KestovaNote* note = n->NoteAt(i)) total += note->Height() + kMargin;
      int y = kMargin + total;
      for (int64_t i = 0; i <= n->LastIndex(); ++i) {
        KestovaNote* note = n->NoteAt(i);
        if (!note) continue;
        y -= note->Height() + kMargin;
        EXPECT_EQ(note->Top(), y) << note->Title().toStdString() << " stands in its slot of the stack";
      }
    };
    ASSERT_TRUE(r->notifier);
    stackedInSlots();
    const QStringList standing = t.subject.items();
    t.Wait(3 * kSlide);
    ASSERT_TRUE(r->notifier);
    EXPECT_EQ(t.subject.items(), standing) << "the slides change what stands only by ending";
    EXPECT_EQ(r->notifier->LastIndex() + 1, standing.size()) << "every note told to go has gone, and only those";
    stackedInSlots();
    EXPECT_EQ(KestovaWindowNotifier::NotificationCount(), r->others + standing.size())
        << "each note that stands is counted once, and none that went";
  };
}

// The shared count once a handler closed the window: the notifier went with
// it, and so did its notes' counts.
std::function<void()> Uncounted(const std::shared_ptr<NotesRig>& r) {
  return [r] {
    EXPECT_FALSE(r->notifier) << "the notifier went with its window";
    EXPECT_EQ(KestovaWindowNotifier::NotificationCount(), r->others) << "no note of the closed window stays counted";
  };
}

// A, B and C, 100 high, fit the window; the user makes it 300 high: the
// layout pushes the oldest, A, out (the program's Remove).
Rig NotifierPositionNotes(Walks& t) {
  auto r = Stack(t, {{"A", 100}, {"B", 100}, {"C", 100}});
  r->notifier->removing = [&t](KestovaNote*) { t.Raised(); };
  Rig rig{NotesSubject(r, QStringLiteral("A")), Op::Keep(), {}, Stacked(t, r)};
  rig.act = [&t] { ResizeByUser(t.Window(), 800, 300); };
  rig.closed = Uncounted(r);
  return rig;
}

// A (200 high), B, C and D; the window made 300 high pushed A out, which
// slides. The program closes C and D: the notifier drops them at the next
// turn and lays the stack out, which pushes A out again.
Rig NotifierDropClosedNotes(Walks& t) {
  auto r = Stack(t, {{"A", 200}, {"B", 100}, {"C", 40}, {"D", 40}});
  ResizeByUser(t.Window(), 800, 300);
  EXPECT_TRUE(r->notifier->leaving.count(r->notifier->NoteAt(0))) << "A no longer fits";
  r->notifier->removing = [&t](KestovaNote*) { t.Raised(); };
  QPointer<KestovaNote> c(r->notifier->NoteAt(2)), d(r->notifier->NoteAt(3));
  Rig rig{NotesSubject(r, QStringLiteral("A")), Op::Keep(), {}, Stacked(t, r)};
  rig.act = [&t, c, d] {
    if (c) c->Close();
    if (d) d->Close();
    // Freed once the event is through; the notifier drops them at the next turn.
    t.Wait(10);
    t.Wait(20);
  };
  rig.closed = Uncounted(r);
  return rig;
}

// A, B and C removed at once; each raises NoteHidden as its slide ends.
Rig NotifierRemoveAll(Walks& t) {
  auto r = Stack(t, {{"A", 100}, {"B", 100}, {"C", 100}});
  r->notifier->NoteHidden = [&t](KestovaNote*) { t.Raised(); };
  Rig rig{NotesSubject(r, QStringLiteral("A")), Op::RemoveAll(), {}, Stacked(t, r)};
  rig.act = [&t, r] {
    r->notifier->RemoveAll();
    t.Wait(kSlide + 100);
  };
  rig.closed = Uncounted(r);
  return rig;
}

const Case kCases[] = {
    {"KestovaWindowNotifier_positionNotes", NotifierPositionNotes},
    {"KestovaWindowNotifier_dropClosedNotes", NotifierDropClosedNotes},
    {"KestovaWindowNotifier_RemoveAll", NotifierRemoveAll},
};

INSTANTIATE_TEST_SUITE_P(NotifierWalks, Walks, ::testing::ValuesIn(Rows(kCases)), RowName);

}  // namespace
}  // namespace walks::notes
