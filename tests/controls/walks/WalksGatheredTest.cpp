// The walk table (Walks.h) over the walks of lists a control gathers or
// copies before it acts on them: the layout's discovery of its view's
// controls, the settings' save, the animation engine's tick, the action
// bar's and the splitter's neighbours, the modal's disabled controls and
// the framework radio buttons turned off.

#include "tests/controls/walks/Walks.h"

#include "controls/actionbar/KestovaActionBar.h"
#include "controls/layout/KestovaLayout.h"
#include "controls/overlay/KestovaModal.h"
#include "controls/overlay/KestovaModalContainer.h"
#include "controls/overlay/KestovaModalInstance.h"
#include "controls/splitter/KestovaSplitter.h"
#include "foundation/base/KestovaAnimator.h"
#include "foundation/base/KestovaSettings.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopRadioButton.h"
#include "framework/ui/DesktopTextField.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace walks::gathered {
namespace {

fw::DesktopContainer* NamedBox(const QString& name, int left, int top, int width, int height) {
  auto* box = new fw::DesktopContainer;
  Walks::Loose().emplace_back(box);
  box->setObjectName(name);
  box->Left(left);
  box->Top(top);
  box->Width(width);
  box->Height(height);
  return box;
}

// The names of a parent's controls that stand (none closed).
QStringList Standing(const std::vector<fw::DesktopUIControl*>& controls) {
  QStringList names;
  for (fw::DesktopUIControl* c : controls)
    if (!fw::Closed(c) && !c->objectName().isEmpty()) names << c->objectName();
  return names;
}

// ---- The layout's discovery ------------------------------------------------------------------

// A view holding A to D; the layout given the view offers each control to
// InitializingObject before it records it.
Rig LayoutLoadControls(Walks& t) {
  auto* view = t.Place<fw::DesktopContainer>(10, 10, 400, 300);
  auto boxes = std::make_shared<std::vector<QPointer<fw::DesktopContainer>>>();
  for (int i = 0; i < 4; ++i) {
    auto* box = NamedBox(QString(QChar('A' + i)), 10 + 95 * i, 10, 80, 50);
    view->AddControl(box);
    boxes->emplace_back(box);
  }
  t.OpenWindow();
  auto layout = std::make_shared<KestovaLayout>();
  layout->InitializingObject = [&t](const fw::Ref<KestovaLayoutObject>&) {
    t.Raised();
    return false;
  };
  Rig rig;
  rig.subject.addItem = [view, boxes] {
    auto* box = NamedBox(Added(), 10, 100, 50, 50);
    view->AddControl(box);
    boxes->emplace_back(box);
  };
  rig.subject.removeWalked = [boxes] { (*boxes)[0]->Close(); };
  rig.subject.removeEvery = [boxes] {
    for (const auto& box : *boxes)
      if (box) box->Close();
  };
  rig.subject.items = [view] { return Standing(view->Controls()); };
  rig.act = [layout, view] { layout->View(view); };
  // Every control that stood at its turn is recorded; one the handler
  // closed is not (its record would hold nothing once it is freed).
  rig.check = [layout, boxes] {
    for (const auto& box : *boxes)
      if (box && !fw::Closed(box.data()) && box->objectName() != Added()) {
        EXPECT_NE(layout->ObjectFromContents(box), nullptr) << box->objectName().toStdString() << " is recorded";
      }
    for (const auto& record : *layout) {
      const QObject* held = record->Control() ? static_cast<QObject*>(record->Control()) : record->Container();
      EXPECT_TRUE(held && !fw::Closed(held)) << "a record of a control closed before it was recorded";
    }
  };
  return rig;
}

// ---- The settings' save ----------------------------------------------------------------------

// Settings a to d in a file of the row's own: each is logged as the save
// writes it (Log "Found Setting: ..."); the file then holds every setting
// the store holds once the save is through.
Rig SettingsSave(Walks& t) {
  auto dir = std::make_shared<QTemporaryDir>();
  const QString path = dir->filePath(QStringLiteral("settings.xml"));
  auto settings = fw::New<KestovaSettings>(fw::New<fw::FolderItem>(path));
  for (const char* name : {"a", "b", "c", "d"}) settings->SetValue(QString::fromLatin1(name), fw::Variant(name));
  t.OpenWindow();
  settings->Log = [&t](KestovaSettings&, const QString& message) {
    if (message.startsWith(QStringLiteral("Found Setting: "))) t.Raised();
  };
  const auto keys = [](const fw::Ref<fw::Dictionary>& values) {
    QStringList names;
    for (int i = 0; i < values->KeyCount(); ++i) names << values->Key(i).ToString();
    return names;
  };
  Rig rig;
  rig.subject.addItem = [settings] { settings->SetValue(Added(), fw::Variant(Added())); };
  rig.subject.removeWalked = [settings] { settings->RemoveSetting(QStringLiteral("a")); };
  rig.subject.removeEvery = [settings, keys] {
    for (const QString& name : keys(settings->Values())) settings->RemoveSetting(name);
  };
  rig.subject.items = [settings, keys] { return keys(settings->Values()); };
  rig.act = [settings] { EXPECT_TRUE(settings->Save()) << "the save went through"; };
  rig.check = [settings, keys, path, dir] {
    auto read = fw::New<KestovaSettings>(fw::New<fw::FolderItem>(path));
    read->Load();
    EXPECT_EQ(keys(read->Values()).join(QLatin1Char(',')).toStdString(),
              keys(settings->Values()).join(QLatin1Char(',')).toStdString())
        << "the file holds every setting the store holds";
  };
  return rig;
}

// ---- The animation engine's tick -------------------------------------------------------------

// Operations A to D of a minute each: each tick raises AnimationProgress
// for every one, from the last; a cancelled one finishes at its next turn.
Rig AnimatorTickWork(Walks& t) {
  auto engine = fw::New<KestovaAnimator>();
  std::vector<fw::Ref<KestovaAnimatorOperation>> ops;
  const auto op = [](const QString& name) {
    return fw::New<KestovaAnimatorOperation>(name, 0.0, 100.0, 60000.0, KestovaAnimatorEasing::Linear);
  };
  for (int i = 0; i < 4; ++i) {
    ops.push_back(op(QString(QChar('A' + i))));
    engine->AddAnimation(ops.back());
  }
  t.OpenWindow();
  engine->AnimationProgress = [&t](KestovaAnimator&, const fw::Ref<KestovaAnimatorOperation>&, double, double) {
    t.Raised();
  };
  Rig rig;
  rig.subject.addItem = [engine, op] { engine->AddAnimation(op(Added())); };
  rig.subject.removeWalked = [engine, d = ops.back()] { engine->Cancel(d); };
  rig.subject.removeEvery = [engine] {
    for (int64_t i = 0; i < engine->OperationCount(false); ++i)
      if (const auto o = fw::As<KestovaAnimatorOperation>(engine->Operation(i))) engine->Cancel(o);
  };
  // The operations that still run: a cancelled one is on its way out.
  rig.subject.items = [engine] {
    QStringList names;
    for (int64_t i = 0; i < engine->OperationCount(false); ++i)
      if (const auto o = fw::As<KestovaAnimatorOperation>(engine->Operation(i)); o && !o->Cancel()) names << o->Name();
    return names;
  };
  rig.act = [&t, engine] {
    engine->Play();
    t.Wait(200);
  };
  rig.check = [engine] {
    engine->Stop();
    engine->AnimationProgress = nullptr;
  };
  return rig;
}

// ---- The action bar's and the splitter's neighbours ------------------------------------------

// Panes A (0 - 195) and B (195 - 405) above the bar (0 - 195) with its
// right handle; or the bar 405 - 600 under A (0 - 405) and B (405 - 600)
// with its left handle. A split widens or narrows each pane, which raises
// its Resized.
struct Panes {
  std::vector<QPointer<fw::DesktopContainer>> boxes;
  std::map<QString, int> widthAtClose;  // each pane's width as a handler closed it
};

Subject PanesSubject(Walks& t, const std::shared_ptr<Panes>& p, const std::function<fw::DesktopContainer*()>& add) {
  Subject s;
  s.addItem = [p, add] { p->boxes.emplace_back(add()); };
  const auto close = [p](fw::DesktopContainer* box) {
    if (!box || fw::Closed(box)) return;
    p->widthAtClose[box->objectName()] = box->Width();
    box->Close();
  };
  s.removeWalked = [p, close] { close(p->boxes[0]); };
  s.removeEvery = [p, close] {
    for (const auto& box : p->boxes) close(box);
  };
  s.items = [&t] { return Standing(t.Window()->Controls()); };
  return s;
}

// A pane a handler closed is left at the width it had then: looked at as
// the act ends, before the closed panes are freed.
std::function<void()> PanesLeftAlone(const std::shared_ptr<Panes>& p, std::function<void()> act) {
  return [p, act] {
    act();
    for (const auto& box : p->boxes) {
      if (!box || !p->widthAtClose.count(box->objectName())) continue;
      EXPECT_EQ(box->Width(), p->widthAtClose[box->objectName()])
          << box->objectName().toStdString() << " was closed: no split resizes it";
    }
  };
}

Rig ActionBarSplit(Walks& t, bool right) {
  auto p = std::make_shared<Panes>();
  const int across = right ? 195 : 405;
  p->boxes.emplace_back(t.Place<fw::DesktopContainer>(0, 0, across, 200));
  p->boxes.emplace_back(t.Place<fw::DesktopContainer>(across, 0, 600 - across, 200));
  p->boxes[0]->setObjectName(QStringLiteral("A"));
  p->boxes[1]->setObjectName(QStringLiteral("B"));
  auto* bar = right ? t.Place<KestovaActionBar>(0, 200, 195, 20) : t.Place<KestovaActionBar>(405, 200, 195, 20);
  bar->HandlePosition(right ? KestovaActionBar::HandleRight : KestovaActionBar::HandleLeft);
  t.OpenWindow();
  p->boxes[0]->Resized = [&t] { t.Raised(); };
  Rig rig{PanesSubject(t, p, [&t] {
            auto* box = t.Place<fw::DesktopContainer>(0, 100, 50, 50);
            box->setObjectName(Added());
            return box;
          }),
          Op::Keep(), {}, {}};
  // The handle dragged as a user drags it, 20 points on.
  rig.act = [held = QPointer<KestovaActionBar>(bar), right] {
    const QPointF from(right ? 190 : 5, 10);
    realinput::Move(held, from);
    realinput::Press(held, from);
    for (int step = 1; step <= 20 && held && !fw::Closed(held.data()); ++step)
      realinput::Move(held, from + QPointF(step, 0));
    if (held && !fw::Closed(held.data())) realinput::Release(held, from + QPointF(20, 0));
  };
  rig.act = PanesLeftAlone(p, rig.act);
  return rig;
}

Rig ActionBarSplitRight(Walks& t) { return ActionBarSplit(t, true); }
Rig ActionBarSplitLeft(Walks& t) { return ActionBarSplit(t, false); }

// A holder 323 wide: A (100 wide), the bar (12), B (211); the bar moved 30
// to the right widens A and narrows B.
Rig SplitterSplit(Walks& t) {
  auto p = std::make_shared<Panes>();
  auto* holder = t.Place<fw::DesktopContainer>(20, 20, 323, 185);
  const auto place = [holder](const QString& name, int left, int width) {
    auto* box = NamedBox(name, left, 20, width, 185);
    holder->AddControl(box);
    return box;
  };
  p->boxes.emplace_back(place(QStringLiteral("A"), 20, 100));
  auto* bar = new KestovaSplitter;
  bar->Left(120);
  bar->Top(20);
  bar->Width(12);
  bar->Height(185);
  holder->AddControl(bar);
  p->boxes.emplace_back(place(QStringLiteral("B"), 132, 211));
  bar->MinimumLeftTop(20);
  bar->MinimumRightBottom(20);
  t.OpenWindow();
  p->boxes[0]->Resized = [&t] { t.Raised(); };
  Rig rig{PanesSubject(t, p, [place] { return place(Added(), 20, 40); }), Op::Keep(), {}, {}};
  rig.subject.items = [holder] { return Standing(holder->Controls()); };
  rig.act = PanesLeftAlone(p, [bar] { bar->SplitV(30); });
  return rig;
}

// ---- The modal's disabled controls -----------------------------------------------------------

// Fields A to C on the window, A holding the focus: the modal's show
// disables each (A's FocusLost runs) and its hide gives each its own state
// back (A's focus comes back with it).
struct ModalRig {
  KestovaModal manager;
  KestovaModalInstance* modal = nullptr;
  std::vector<QPointer<fw::DesktopTextField>> fields;
};

std::shared_ptr<ModalRig> ModalOver(Walks& t) {
  auto r = std::make_shared<ModalRig>();
  for (int i = 0; i < 3; ++i) {
    auto* field = t.Place<fw::DesktopTextField>(20, 20 + 40 * i, 120, 24);
    field->setObjectName(QString(QChar('A' + i)));
    r->fields.emplace_back(field);
  }
  r->manager.Window(t.Window());
  auto* content = new KestovaModalContainer;
  content->Width(200);
  content->Height(120);
  r->modal = new KestovaModalInstance(QStringLiteral("Question"), content);
  r->manager.Add(r->modal);
  t.OpenWindow();
  r->fields[0]->SetFocus();
  EXPECT_TRUE(kestova::test::WaitFor([r] { return r->fields[0]->hasFocus(); }, 5000)) << "A takes the focus";
  return r;
}

Subject FieldsSubject(Walks& t, const std::shared_ptr<ModalRig>& r) {
  Subject s;
  s.addItem = [&t, r] {
    auto* field = t.Place<fw::DesktopTextField>(200, 20, 120, 24);
    field->setObjectName(Added());
    r->fields.emplace_back(field);
  };
  s.removeWalked = [r] { r->fields[0]->Close(); };
  s.removeEvery = [r] {
    for (const auto& f : r->fields)
      if (f) f->Close();
  };
  // The fields standing, with " (off)" while disabled.
  s.items = [r] {
    QStringList names;
    for (const auto& f : r->fields)
      if (f && !fw::Closed(f.data()))
        names << f->objectName() + (f->Enabled() ? QString() : QStringLiteral(" (off)"));
    return names;
  };
  return s;
}

Rig ModalDisableControls(Walks& t) {
  auto r = ModalOver(t);
  r->fields[0]->FocusLost = [&t] { t.Raised(); };
  Rig rig{FieldsSubject(t, r), Op::Disable(), {}, {}};
  rig.act = [&t, r] {
    r->manager.Show(r->modal);
    t.Wait(1000);
  };
  // Each field that stood when the modal showed is disabled under it.
  rig.check = [r] {
    for (const auto& f : r->fields)
      if (f && !fw::Closed(f.data()) && f->objectName() != Added()) {
        EXPECT_FALSE(f->Enabled()) << f->objectName().toStdString() << " is disabled under the modal";
      }
  };
  return rig;
}

Rig ModalRestoreControls(Walks& t) {
  auto r = ModalOver(t);
  r->manager.Show(r->modal);
  t.Wait(1000);
  EXPECT_FALSE(r->fields[1]->Enabled()) << "the modal disabled the window's controls";
  r->fields[0]->FocusReceived = [&t] { t.Raised(); };
  Rig rig{FieldsSubject(t, r), Op::Enable(), {}, {}};
  rig.act = [&t, r] {
    r->manager.Hide(r->modal);
    t.Wait(1000);
  };
  return rig;
}

// ---- The framework radio buttons -------------------------------------------------------------

// Radio buttons A to C of one group, A on: C turned on turns A off, whose
// ValueChanged runs before C's.
Rig RadioButtonValue(Walks& t) {
  auto radios = std::make_shared<std::vector<QPointer<fw::DesktopRadioButton>>>();
  for (int i = 0; i < 3; ++i) {
    auto* radio = t.Place<fw::DesktopRadioButton>(20, 20 + 30 * i, 120, 24);
    radio->setObjectName(QString(QChar('A' + i)));
    radio->Caption(radio->objectName());
    radios->emplace_back(radio);
  }
  (*radios)[0]->Value(true);
  t.OpenWindow();
  (*radios)[0]->ValueChanged = [&t] { t.Raised(); };
  Rig rig;
  rig.subject.addItem = [&t, radios] {
    auto* radio = t.Place<fw::DesktopRadioButton>(200, 20, 120, 24);
    radio->setObjectName(Added());
    radios->emplace_back(radio);
  };
  rig.subject.removeWalked = [radios] { (*radios)[0]->Close(); };
  rig.subject.removeEvery = [radios] {
    for (const auto& r : *radios)
      if (r) r->Close();
  };
  rig.subject.items = [radios] {
    QStringList names;
    for (const auto& r : *radios)
      if (r && !fw::Closed(r.data())) names << r->objectName();
    return names;
  };
  rig.act = [radios] { (*radios)[2]->Value(true); };
  // C stands on once the change is through, or was closed by the handler.
  rig.check = [radios] {
    for (const auto& r : *radios) {
      if (!r || fw::Closed(r.data())) continue;
      EXPECT_EQ(r->Value(), r->objectName() == QStringLiteral("C")) << r->objectName().toStdString();
    }
  };
  return rig;
}

const Case kCases[] = {
    {"KestovaLayout_loadControls", LayoutLoadControls},
    {"KestovaSettings_Save", SettingsSave},
    {"KestovaAnimator_tickWork", AnimatorTickWork},
    {"KestovaActionBar_SplitRight", ActionBarSplitRight},
    {"KestovaActionBar_SplitLeft", ActionBarSplitLeft},
    {"KestovaSplitter_split", SplitterSplit},
    {"KestovaModalInstance_disableControls", ModalDisableControls},
    {"KestovaModalInstance_restoreControls", ModalRestoreControls},
    {"DesktopRadioButton_Value", RadioButtonValue},
};

INSTANTIATE_TEST_SUITE_P(GatheredWalks, Walks, ::testing::ValuesIn(Rows(kCases)), RowName);

}  // namespace
}  // namespace walks::gathered
