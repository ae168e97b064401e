// The tag field's Add and the suggestion pop-up's four operations may be
// overridden, and the pop-up fills its list through its own AddTagsToList
// when it is shown and as its search text changes. The subclasses override
// every such operation, so they compile only while each is virtual.

#include "tests/controls/tagfield/TagFieldTestSupport.h"

#include "framework/ui/DesktopTextField.h"
#include "tests/support/OverrideRoutes.h"

#include <QPointer>

namespace tagfieldoverride {

using Item = KestovaTagField::Item;

class OverridingField : public KestovaTagField {
 public:
  int adds = 0;
  void Add(const Item& item, bool refresh) override { return ++adds, KestovaTagField::Add(item, refresh); }
};

class OverridingPopup : public KestovaTagPopup {
 public:
  using Base = KestovaTagPopup;
  using Base::Base;
  QStringList searches;  // the texts AddTagsToList was given

  void ShowInPlace() override { Base::ShowInPlace(); }
  void UpdatePosition() override { Base::UpdatePosition(); }
  void AddTagsToList(const QString& search) override {
    searches << search;
    Base::AddTagsToList(search);
  }
  void ListChange(KestovaListbox& list) override { Base::ListChange(list); }
};

class TagFieldOverride : public kestova::test::ControlTest {};

TEST_F(TagFieldOverride, ThePopUpFillsItsListThroughAddTagsToList) {
  auto* field = Add<OverridingField>(20, 14, 560, 35);
  field->Add(fw::New<KestovaTagFieldItem>(QStringLiteral("apple"), false), true);
  EXPECT_EQ(field->adds, 1);
  Open();
  auto* container = new KestovaTagContainer;
  container->Height(150);
  QPointer<OverridingPopup> popup = new OverridingPopup(field, container);
  // Built, it filled its list with the base's AddTagsToList.
  EXPECT_TRUE(popup->searches.isEmpty());
  popup->ShowInPlace();
  container->txtSearch()->Text(QStringLiteral("ap"));
  EXPECT_EQ(popup->searches, QStringList({"", "ap"}));
  delete popup.data();
}

// The pop-up's edge and tool-window helpers, as a subclass reaches them.
class HelperPopup : public KestovaTagPopup {
 public:
  using KestovaTagPopup::KestovaTagPopup;
  using KestovaTagPopup::GetTrueLeft;
  using KestovaTagPopup::GetTrueTop;
  using KestovaTagPopup::SetToolWindow;
};

TEST_F(TagFieldOverride, TheFrameEdgeHelpersAnswerZeroAndTheToolWindowHelperChangesNothing) {
  auto* field = Add<KestovaTagField>(20, 14, 560, 35);
  Open();
  auto* container = new KestovaTagContainer;
  container->Height(150);
  QPointer<HelperPopup> popup = new HelperPopup(field, container);
  popup->ShowInPlace();
  Advance(100);
  const QPoint placed(popup->Left(), popup->Top());
  ASSERT_NE(placed, QPoint(0, 0));
  EXPECT_EQ(HelperPopup::GetTrueLeft(popup), 0);
  EXPECT_EQ(HelperPopup::GetTrueTop(popup), 0);
  EXPECT_EQ(HelperPopup::GetTrueLeft(nullptr), 0);

  const Qt::WindowFlags flags = popup->windowFlags();
  popup->SetToolWindow();
  EXPECT_EQ(popup->windowFlags(), flags);
  EXPECT_EQ(QPoint(popup->Left(), popup->Top()), placed);
  EXPECT_EQ(popup->Height(), 150);
  EXPECT_TRUE(popup->Visible());
  delete popup.data();
}

}  // namespace tagfieldoverride
