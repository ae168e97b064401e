#include "demos/icons/IconBrowser.h"

#include "framework/core/Color.h"
#include "framework/core/Variant.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSearchField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/values/Text.h"

#include <algorithm>

namespace IconBrowser {

void SetUpWindow(fw::DesktopWindow& window, int width, int height) {
  window.BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  window.HasBackgroundColor(false);
  window.Width(width);
  window.Height(height);
  window.MinimumWidth(64);
  window.MinimumHeight(64);
  window.MaximumWidth(32000);
  window.MaximumHeight(32000);
  window.Type(fw::DesktopWindow::Types::Document);
  window.HasCloseButton(true);
  window.HasMaximizeButton(true);
  window.HasMinimizeButton(true);
  window.HasTitleBar(true);
  window.DefaultLocation(fw::DesktopWindow::Locations::MainScreen);
  window.Resizeable(true);
}

fw::DesktopLabel* AddTypeLabel(fw::DesktopWindow& window, const QString& caption) {
  auto* label = window.AddNew<fw::DesktopLabel>();
  label->Name(QStringLiteral("labelIconType"));
  label->TextColor(fw::Color::RGB(0, 0, 0));
  label->Left(20);
  label->Top(20);
  label->Width(100);
  label->Height(20);
  label->LockLeft(true);
  label->LockTop(true);
  label->Text(caption);
  label->Multiline(false);
  return label;
}

fw::DesktopPopupMenu* AddTypeMenu(fw::DesktopWindow& window, int width, const QStringList& captions) {
  auto* menu = window.AddNew<fw::DesktopPopupMenu>();
  menu->Name(QStringLiteral("menuType"));
  menu->Left(132);
  menu->Top(20);
  menu->Width(width);
  menu->Height(20);
  menu->LockLeft(true);
  menu->LockTop(true);
  menu->InitialValue(captions.join(QLatin1Char('\n')));
  menu->SelectedRowIndex(0);
  return menu;
}

fw::DesktopImageViewer* AddPreview(fw::DesktopWindow& window, int left, int top, int width, int height) {
  auto* viewer = window.AddNew<fw::DesktopImageViewer>();
  viewer->Name(QStringLiteral("viewer"));
  viewer->Left(left);
  viewer->Top(top);
  viewer->Width(width);
  viewer->Height(height);
  viewer->LockLeft(true);
  viewer->LockTop(true);
  return viewer;
}

fw::DesktopSearchField* AddSearchField(fw::DesktopWindow& window, int left, int top, int width) {
  auto* field = window.AddNew<fw::DesktopSearchField>();
  field->Name(QStringLiteral("SearchField1"));
  field->Left(left);
  field->Top(top);
  field->Width(width);
  field->Height(22);
  field->LockLeft(true);
  field->LockTop(true);
  field->AllowRecentItems(false);
  field->MaximumRecentItems(-1);
  field->ClearMenuItemValue(QStringLiteral("Clear"));
  field->RecentItemsValue(QStringLiteral("Recent Searches"));
  return field;
}

bool Matches(const QString& name, const QString& search) {
  return !search.isEmpty() && fw::Contains(name, search, Qt::CaseInsensitive);
}

int RowIconSide(const fw::DesktopListBox& list) { return std::max(list.DefaultRowHeight(), 16); }

fw::Ref<fw::Picture> CellPicture(const fw::DesktopListBox& list, int64_t row, int column) {
  const fw::Variant tag = list.CellTagAt(row, column);
  if (tag.Type() != fw::Variant::Types::Object) return nullptr;
  return tag.As<fw::Picture>();
}

void DrawScaled(fw::Graphics& g, const fw::Ref<fw::Picture>& picture, double x, double y,
                double side) {
  if (!picture) return;
  g.DrawPicture(picture, x, y, side, side, 0, 0, picture->Width(), picture->Height());
}

}  // namespace IconBrowser
