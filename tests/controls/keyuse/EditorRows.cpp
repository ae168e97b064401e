// An in-place editor's keys on a window with styled OK (Default) and Cancel
// buttons: the key that ends the edit (Escape reverts it, Return or Enter
// commits it) is the editor's, and neither button is pressed by it. Once
// the edit is over the same key, typed with the control focused, presses
// the button, as no editor takes it then (the tree view's Return opens the
// editor again, which takes it). Real keys through the shown window.

#include "tests/controls/keyuse/KeyUseTable.h"

#include "controls/grid/KestovaGrid.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"
#include "controls/tasklist/KestovaTaskListItemEdit.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"

#include <memory>

namespace keyuse {
namespace {

const QString kBefore = QStringLiteral("Plain");

// One control with an in-place editor over an item whose text is "Plain".
struct Editor {
  virtual ~Editor() = default;
  // Places the control (the window is not shown yet).
  virtual void Place(KeyUse& t) = 0;
  // Opens the editor over the item, which takes the focus.
  virtual void Begin(KeyUse& t) = 0;
  virtual bool Editing() const = 0;
  // The item's text as stored.
  virtual QString Stored() const = 0;
  // What holds the focus with no edit under way; Nil for a control that
  // takes no focus.
  virtual fw::DesktopUIControl* Control() const = 0;
};

struct GridEditor : Editor {
  KestovaGrid* grid = nullptr;
  KestovaGrid::RowRef row;
  void Place(KeyUse& t) override {
    grid = t.Place<KestovaGrid>(10, 10, 300, 200);
    grid->HasScrollbars(false);
    grid->AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("v"), QStringLiteral("v"), QStringLiteral("200")));
    row = fw::New<KestovaGridRow>(nullptr, -1);
    row->Value(QStringLiteral("v"), kBefore);
    grid->AddRow(row);
  }
  void Begin(KeyUse&) override { grid->EditCell(0, 0); }
  bool Editing() const override { return grid->EditingRow() != nullptr; }
  QString Stored() const override { return row->Value(QStringLiteral("v")).ToString(); }
  fw::DesktopUIControl* Control() const override { return grid; }
};

struct TreeEditor : Editor {
  KestovaTreeView* tree = nullptr;
  KestovaTreeViewNode::NodeRef node;
  void Place(KeyUse& t) override {
    tree = t.Place<KestovaTreeView>(10, 10, 300, 200);
    node = fw::New<KestovaTreeViewNode>(kBefore, false, nullptr, fw::Variant(), false, false, true, 0, false, false,
                                        false);
    node->CanEdit(true);
    tree->AddNode(node);
  }
  void Begin(KeyUse&) override {
    tree->ListIndex(0);
    tree->EditNode(node);
  }
  bool Editing() const override { return tree->Editor() && tree->Editor()->Visible(); }
  QString Stored() const override { return node->Text(); }
  fw::DesktopUIControl* Control() const override { return tree; }
};

// A row selected by a click and clicked again: its text cell opens the
// editor, as a user opens it.
void ClickTwice(fw::DesktopListBox* body, int64_t row, int column) {
  const fw::Rect cell = body->CellBoundsAt(row, column);
  const QPointF p(cell.Left + cell.Width / 2, cell.Top + cell.Height / 2);
  realinput::Click(body, p);
  Settle();
  ASSERT_TRUE(body->RowSelectedAt(row));
  realinput::Click(body, p);
  Settle();
}

struct ListBoxEditor : Editor {
  fw::DesktopListBox* list = nullptr;
  void Place(KeyUse& t) override {
    list = t.Place<fw::DesktopListBox>(10, 10, 300, 200);
    list->ColumnCount(1);
    list->ColumnTypeAt(0, fw::DesktopListBox::CellTypes::TextField);
    list->AddRow(kBefore);
  }
  void Begin(KeyUse&) override { ClickTwice(list, 0, 0); }
  bool Editing() const override { return list->ActiveTextControl() && list->ActiveTextControl()->Visible(); }
  QString Stored() const override { return list->CellTextAt(0, 0); }
  fw::DesktopUIControl* Control() const override { return list; }
};

struct StyledListBoxEditor : Editor {
  KestovaListbox* list = nullptr;
  void Place(KeyUse& t) override {
    list = t.Place<KestovaListbox>(10, 10, 300, 200);
    list->AddRow(kBefore);
    list->ColumnType(0, fw::DesktopListBox::CellTypes::TextField);
  }
  void Begin(KeyUse&) override { ClickTwice(list->lbBody(), 0, 0); }
  bool Editing() const override {
    const fw::DesktopTextField* field = list->lbBody()->ActiveTextControl();
    return field && field->Visible();
  }
  QString Stored() const override { return list->Cell(0, 0); }
  fw::DesktopUIControl* Control() const override { return list->lbBody(); }
};

// The card's Edit button, shown as the pointer rests on the card. The list
// is let take the focus, so that it has it back as the edit ends.
struct TaskCardEditor : Editor {
  KestovaTaskList* list = nullptr;
  fw::Ref<KestovaTaskListItem> card;
  void Place(KeyUse& t) override {
    list = t.Place<KestovaTaskList>(10, 10, 300, 250);
    list->Editable(true);
    list->AllowFocus(true);
    card = fw::New<KestovaTaskListItem>(kBefore, QStringLiteral("Content"), true, true);
    list->AddItem(card);
  }
  void Begin(KeyUse&) override {
    ASSERT_TRUE(card->rect);
    const fw::Rect r = *card->rect;  // points
    const QPointF onCard(r.Left + r.Width / 2, r.Top + r.Height / 2);
    realinput::Move(list, onCard);
    realinput::Move(list, onCard + QPointF(1, 0));
    Settle();
    const std::optional<fw::Rect> b = list->PartBounds(card, KestovaTaskList::Part::Edit);  // pixels
    ASSERT_TRUE(b) << "the card shows no Edit button";
    const double s = list->ScaleFactor();
    const QPointF edit((b->Left + b->Width / 2) / s, (b->Top + b->Height / 2) / s);
    realinput::Move(list, edit);
    Settle();
    realinput::Click(list, edit);
    Settle();
  }
  bool Editing() const override { return list->editItem != nullptr; }
  QString Stored() const override { return card->Title(); }
  fw::DesktopUIControl* Control() const override { return list; }
};

struct Key {
  const char* name;
  int key;
  Qt::KeyboardModifiers mods;
  bool commits;
};

constexpr Key kEscape{"Escape", Qt::Key_Escape, Qt::NoModifier, false};
constexpr Key kReturn{"Return", Qt::Key_Return, Qt::NoModifier, true};
constexpr Key kEnter{"Enter", Qt::Key_Enter, Qt::KeypadModifier, true};
constexpr Key kControlReturn{"ControlReturn", Qt::Key_Return, Qt::ControlModifier, true};

// The editor opened, "typed" typed, the key: the edit ends as the key says
// and no button is pressed. Then, the control focused with no editor, the
// same key presses its button (or, for the tree's Return, opens the editor
// again and presses none).
void EndsTheEditAlone(KeyUse& t, const std::function<std::unique_ptr<Editor>()>& make, const Key& key,
                      bool keyOpensAnEditor) {
  const std::unique_ptr<Editor> e = make();
  e->Place(t);
  t.AddButtons();
  t.Show();
  e->Begin(t);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(e->Editing());
  QWidget* field = QApplication::focusWidget();
  ASSERT_NE(field, nullptr);
  if (e->Control()) {
    ASSERT_NE(field, e->Control());
  }
  realinput::Type(t.Window(), QStringLiteral("typed"));
  Hold(t.Window(), key.key, key.mods, [&t] { t.Wait(40); });
  t.Wait(40);
  EXPECT_FALSE(e->Editing());
  if (key.commits) {
    EXPECT_TRUE(e->Stored().contains(QStringLiteral("typed"))) << e->Stored().toStdString();
  } else {
    EXPECT_EQ(e->Stored(), kBefore);
  }
  EXPECT_EQ(t.buttons.Presses(), "OK 0, Cancel 0");

  // No editor: the key is the window's.
  if (!e->Control()) return;
  if (QApplication::focusWidget() != e->Control()) e->Control()->SetFocus();
  ASSERT_TRUE(Focused(e->Control()));
  Hold(t.Window(), key.key, key.mods, [&t] { t.Wait(40); });
  t.Wait(40);
  if (keyOpensAnEditor) {
    EXPECT_TRUE(e->Editing());
    EXPECT_EQ(t.buttons.Presses(), "OK 0, Cancel 0");
  } else {
    EXPECT_EQ(t.buttons.Presses(), key.commits ? "OK 1, Cancel 0" : "OK 0, Cancel 1");
  }
}

// Control with Return in the grid's editor is a line break: the edit goes
// on, and no button is pressed.
void GridLineBreak(KeyUse& t) {
  GridEditor e;
  e.Place(t);
  t.AddButtons();
  t.Show();
  e.Begin(t);
  ASSERT_TRUE(e.Editing());
  Tap(t.Window(), Qt::Key_End);
  Hold(t.Window(), Qt::Key_Return, Qt::ControlModifier, [&t] { t.Wait(40); });
  t.Wait(40);
  ASSERT_TRUE(e.Editing());
  EXPECT_EQ(e.grid->EditField()->Text(), kBefore + QLatin1Char('\n'));
  EXPECT_EQ(t.buttons.Presses(), "OK 0, Cancel 0");
  Tap(t.Window(), Qt::Key_Escape);
  t.Wait(60);
}

template <typename E>
std::function<std::unique_ptr<Editor>()> Maker() {
  return [] { return std::make_unique<E>(); };
}

}  // namespace

std::vector<Row> EditorRows() {
  struct Subject {
    const char* name;
    std::function<std::unique_ptr<Editor>()> make;
    std::vector<Key> keys;
    bool returnOpensAnEditor;
  };
  const Subject subjects[] = {
      {"Grid", Maker<GridEditor>(), {kEscape, kReturn, kEnter}, false},
      {"TreeView", Maker<TreeEditor>(), {kEscape, kReturn}, true},
      {"FrameworkListBox", Maker<ListBoxEditor>(), {kEscape, kReturn, kEnter}, false},
      {"StyledListBox", Maker<StyledListBoxEditor>(), {kEscape, kReturn}, false},
      // The card's title is one line: Return alone is no commit there.
      {"TaskListCard", Maker<TaskCardEditor>(), {kEscape, kEnter, kControlReturn}, false},
  };
  std::vector<Row> rows;
  for (const Subject& s : subjects) {
    for (const Key& k : s.keys) {
      const bool opens = s.returnOpensAnEditor && k.key == Qt::Key_Return;
      rows.push_back({std::string("EditorKey_") + s.name + k.name,
                      [make = s.make, k, opens](KeyUse& t) { EndsTheEditAlone(t, make, k, opens); }});
    }
  }
  rows.push_back({"EditorKey_GridControlReturnIsALineBreak", GridLineBreak});
  return rows;
}

}  // namespace keyuse
