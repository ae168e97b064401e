#include "framework/ui/Dialogs.h"

#include "framework/io/FileType.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/Answerer.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>

namespace fw {

namespace {

Answerer<Ref<FolderItem>(const OpenDialog&)>& openAnswerer() {
  static Answerer<Ref<FolderItem>(const OpenDialog&)> slot;
  return slot;
}

Answerer<Ref<FolderItem>(const SaveFileDialog&)>& saveAnswerer() {
  static Answerer<Ref<FolderItem>(const SaveFileDialog&)> slot;
  return slot;
}

Answerer<Ref<FolderItem>(const SelectFolderDialog&)>& folderAnswerer() {
  static Answerer<Ref<FolderItem>(const SelectFolderDialog&)> slot;
  return slot;
}

Answerer<std::optional<Color>(Color, const QString&, bool)>& colorAnswerer() {
  static Answerer<std::optional<Color>(Color, const QString&, bool)> slot;
  return slot;
}

QWidget* dialogParent(DesktopWindow* parent) {
  return parent ? static_cast<QWidget*>(parent) : QApplication::activeWindow();
}

QString patternOf(const QStringList& extensions) {
  QStringList globs;
  for (const QString& ext : extensions) globs << QStringLiteral("*.") + ext;
  return globs.join(QLatin1Char(' '));
}

// The prompt and the first folder, the parts both file dialogs share.
void prepare(QFileDialog& dialog, const QString& prompt, const Ref<FolderItem>& initial) {
  if (!prompt.isEmpty()) dialog.setWindowTitle(prompt);
  if (initial) dialog.setDirectory(initial->NativePath());
}

// ---- Open dialog ------------------------------------------------------------------

// One entry per named type ("PNG Files (*.png)", "All Files (*)"); empty,
// for a blank filter, leaves every file to the platform's dialog.
QStringList nameFiltersOf(const QString& filter) {
  QStringList filters;
  const auto add = [&filters](const QString& entry) {
    if (!filters.contains(entry)) filters << entry;
  };
  for (const FileType::ListPart& part : FileType::ReadList(filter)) {
    switch (part.Kind) {
      case FileType::ListPart::Kinds::AnyFile:
        add(QStringLiteral("All Files (*)"));
        break;
      case FileType::ListPart::Kinds::Types:
        for (const Ref<FileType>& type : part.Types) {
          const QStringList extensions = type->ExtensionList();
          if (extensions.isEmpty()) continue;
          const QString pattern = patternOf(extensions);
          QString label = type->Name();
          if (label.isEmpty()) label = type->MIMEType();
          add(label.isEmpty() ? pattern : QStringLiteral("%1 (%2)").arg(label, pattern));
        }
        break;
      case FileType::ListPart::Kinds::Extension:
        if (!part.Extension.isEmpty()) add(patternOf({part.Extension}));
        break;
    }
  }
  return filters;
}

}  // namespace

QStringList OpenDialog::NameFilters() const { return nameFiltersOf(filter_); }

Ref<FolderItem> OpenDialog::ShowModal(DesktopWindow* parent) const {
  if (openAnswerer()) return openAnswerer()(*this);
  QFileDialog dialog(dialogParent(parent));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  const QStringList filters = NameFilters();
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  prepare(dialog, promptText_, initialDirectory_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return nullptr;
  return FolderItem::FromPath(dialog.selectedFiles().constFirst());
}

OpenDialog::AnswerFunction OpenDialog::SetAnswerer(AnswerFunction answer) {
  return openAnswerer().Replace(std::move(answer));
}

// ---- Save dialog ----------------------------------------------------------------

QStringList SaveFileDialog::NameFilters() const { return nameFiltersOf(filter_); }

Ref<FolderItem> SaveFileDialog::ShowModal(DesktopWindow* parent) const {
  if (saveAnswerer()) return saveAnswerer()(*this);
  QFileDialog dialog(dialogParent(parent));
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  const QStringList filters = NameFilters();
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  prepare(dialog, promptText_, initialDirectory_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return nullptr;
  return FolderItem::FromPath(dialog.selectedFiles().constFirst());
}

SaveFileDialog::AnswerFunction SaveFileDialog::SetAnswerer(AnswerFunction answer) {
  return saveAnswerer().Replace(std::move(answer));
}

// ---- Folder dialog --------------------------------------------------------------

Ref<FolderItem> SelectFolderDialog::ShowModal(DesktopWindow* parent) const {
  if (folderAnswerer()) return folderAnswerer()(*this);
  QFileDialog dialog(dialogParent(parent));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  prepare(dialog, promptText_, initialDirectory_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return nullptr;
  return FolderItem::FromPath(dialog.selectedFiles().constFirst());
}

SelectFolderDialog::AnswerFunction SelectFolderDialog::SetAnswerer(AnswerFunction answer) {
  return folderAnswerer().Replace(std::move(answer));
}

// ---- Colour dialog ----------------------------------------------------------------

bool Color::SelectedFromDialog(Color& colour, const QString& prompt, bool allowAlpha) {
  std::optional<Color> chosen;
  if (colorAnswerer()) {
    chosen = colorAnswerer()(colour, prompt, allowAlpha);
  } else {
    const QColor picked = QColorDialog::getColor(
        colour.ToQColor(), QApplication::activeWindow(), prompt,
        allowAlpha ? QColorDialog::ShowAlphaChannel : QColorDialog::ColorDialogOptions());
    if (picked.isValid()) chosen = Color::FromQColor(picked);
  }
  if (!chosen) return false;
  colour = *chosen;
  return true;
}

ColorDialogAnswerFunction SetColorDialogAnswerer(ColorDialogAnswerFunction answer) {
  return colorAnswerer().Replace(std::move(answer));
}

}  // namespace fw
