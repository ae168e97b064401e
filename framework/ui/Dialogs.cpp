/*
 * Asks the user for a file, a folder or a colour and turns the platform dialog's result into a
 * FolderItem or Color. A ShowModal call first tries the answerer installed for its dialog kind;
 * without one, runFileDialog creates the Qt dialog, lets a callback configure it, runs it and
 * reads the choice. The colour chooser follows the same order with its own dialog. Answerers live
 * in function-local statics, so one installed answerer serves every dialog of its kind in the
 * program.
 */
#include "framework/ui/Dialogs.h"

#include "framework/io/FileType.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/Answerer.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Waiting.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <functional>

namespace fw {

namespace {

// Returned by reference, so that SetAnswerer and ShowModal work on the same slot; it is
// constructed on the first call, whichever of them makes it.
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
  // With no parent given and no active window either, this is null and the dialog opens without a
  // parent.
  return parent ? static_cast<QWidget*>(parent) : QApplication::activeWindow();
}

// Extensions come without their dot: jpg and jpeg give "*.jpg *.jpeg". An empty list gives an
// empty string, so callers check for that first.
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

// A dialog for files of the given mode and purpose, filtered by filters
// (none: every file), with the prompt and the first folder.
void prepareFiles(QFileDialog& dialog, QFileDialog::FileMode mode, QFileDialog::AcceptMode accept,
                  const QStringList& filters, const QString& prompt, const Ref<FolderItem>& initial) {
  dialog.setFileMode(mode);
  dialog.setAcceptMode(accept);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  prepare(dialog, prompt, initial);
}

// Runs a file dialog over parent and answers its first chosen path's item,
// Nil when cancelled, or when the parent window closed meanwhile (which
// deletes the dialog with itself).
Ref<FolderItem> runFileDialog(QWidget* parent, const std::function<void(QFileDialog&)>& setUp) {
  // On the heap, because a closing parent deletes its children; a dialog on the stack would then
  // be destroyed twice.
  auto* dialog = new QFileDialog(parent);
  setUp(*dialog);
  return RunHeldDialog(dialog, [](QFileDialog& ran, int result) -> Ref<FolderItem> {
    // The emptiness test guards constFirst, which must not be called on an empty list.
    if (result != QDialog::Accepted || ran.selectedFiles().isEmpty()) return nullptr;
    return FolderItem::FromPath(ran.selectedFiles().constFirst());
  });
}

// ---- Open dialog ------------------------------------------------------------------

// One entry per named type ("PNG Files (*.png)", "All Files (*)"); empty,
// for a blank filter, leaves every file to the platform's dialog.
QStringList nameFiltersOf(const QString& filter) {
  QStringList filters;
  // Compares whole entries and keeps the first, so two types with the same label and pattern show
  // once, in the filter's order.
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
          // A type without extensions would give an entry with an empty pattern, so it is left
          // out.
          if (extensions.isEmpty()) continue;
          const QString pattern = patternOf(extensions);
          QString label = type->Name();
          if (label.isEmpty()) label = type->MIMEType();
          // The label falls back from name to MIME type to the bare pattern: "JPEG" with jpg and
          // jpeg gives "JPEG (*.jpg *.jpeg)", an unlabelled type just "*.jpg *.jpeg". The
          // two-argument arg replaces both places in one pass, so a "%2" inside a label stays as
          // text.
          add(label.isEmpty() ? pattern : QStringLiteral("%1 (%2)").arg(label, pattern));
        }
        break;
      case FileType::ListPart::Kinds::Extension:
        if (!part.Extension.isEmpty()) add(patternOf({part.Extension}));
        break;
    }
  }
  // Also empty when none of the listed types has an extension; prepareFiles then sets no filter at
  // all.
  return filters;
}

}  // namespace

QStringList OpenDialog::NameFilters() const { return nameFiltersOf(filter_); }

Ref<FolderItem> OpenDialog::ShowModal(DesktopWindow* parent) const {
  // The answerer gets this dialog with its settings but not the parent, and its answer is returned
  // as it is.
  if (openAnswerer()) return openAnswerer()(*this);
  // Capturing this is fine here: the callback runs inside runFileDialog, before ShowModal returns.
  return runFileDialog(dialogParent(parent), [this](QFileDialog& dialog) {
    prepareFiles(dialog, QFileDialog::ExistingFile, QFileDialog::AcceptOpen, NameFilters(), promptText_,
                 initialDirectory_);
  });
}

OpenDialog::AnswerFunction OpenDialog::SetAnswerer(AnswerFunction answer) {
  return openAnswerer().Replace(std::move(answer));
}

// ---- Save dialog ----------------------------------------------------------------

QStringList SaveFileDialog::NameFilters() const { return nameFiltersOf(filter_); }

Ref<FolderItem> SaveFileDialog::ShowModal(DesktopWindow* parent) const {
  if (saveAnswerer()) return saveAnswerer()(*this);
  return runFileDialog(dialogParent(parent), [this](QFileDialog& dialog) {
    // AnyFile lets the user type a name that does not exist yet, which ExistingFile would refuse.
    prepareFiles(dialog, QFileDialog::AnyFile, QFileDialog::AcceptSave, NameFilters(), promptText_,
                 initialDirectory_);
  });
}

SaveFileDialog::AnswerFunction SaveFileDialog::SetAnswerer(AnswerFunction answer) {
  return saveAnswerer().Replace(std::move(answer));
}

// ---- Folder dialog --------------------------------------------------------------

Ref<FolderItem> SelectFolderDialog::ShowModal(DesktopWindow* parent) const {
  if (folderAnswerer()) return folderAnswerer()(*this);
  return runFileDialog(dialogParent(parent), [this](QFileDialog& dialog) {
    dialog.setFileMode(QFileDialog::Directory);
    // Takes effect only in Directory mode, set just above.
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    prepare(dialog, promptText_, initialDirectory_);
  });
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
    // Over the active window, which may close while the dialog is up: it
    // deletes the dialog with itself, and nothing was chosen.
    auto* dialog = new QColorDialog(colour.ToQColor(), QApplication::activeWindow());
    dialog->setWindowTitle(prompt);
    // setOptions replaces the whole set, so without alpha the dialog runs with no options on.
    dialog->setOptions(allowAlpha ? QColorDialog::ShowAlphaChannel : QColorDialog::ColorDialogOptions());
    chosen = RunHeldDialog(dialog, [](QColorDialog& ran, int result) -> std::optional<Color> {
      if (result != QDialog::Accepted || !ran.selectedColor().isValid()) return std::nullopt;
      return Color::FromQColor(ran.selectedColor());
    });
  }
  // Cancelling leaves the caller's colour untouched, whether the answerer or the dialog was asked.
  if (!chosen) return false;
  colour = *chosen;
  return true;
}

ColorDialogAnswerFunction SetColorDialogAnswerer(ColorDialogAnswerFunction answer) {
  // The slot is read before a dialog is created, so a change made while one is up affects only
  // later calls.
  return colorAnswerer().Replace(std::move(answer));
}

}  // namespace fw
