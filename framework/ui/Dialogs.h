#pragma once
// The platform's modal choosers: a file to open (OpenDialog), a file to
// write (SaveFileDialog), a folder
// (SelectFolderDialog) and a colour (Color::SelectedFromDialog, declared with
// Color and shown from here).
//
// Each has an installable answerer (see Answerer.h): tests set one and get
// the dialog's question instead of a modal loop; an empty one brings back
// the real dialog. Each Set... returns the answerer that was in place.

#include "framework/core/Color.h"
#include "framework/core/Ref.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace fw {

class DesktopWindow;
class FolderItem;

// What the file and folder choosers share: the title they show and the
// folder they open in.
class ChooserDialog {
 public:
  // The text the dialog shows as its title; empty: the platform's own.
  QString PromptText() const { return promptText_; }
  void PromptText(const QString& text) { promptText_ = text; }
  // The folder the dialog opens in; Nil: the platform's choice.
  Ref<FolderItem> InitialDirectory() const { return initialDirectory_; }
  void InitialDirectory(Ref<FolderItem> folder) { initialDirectory_ = std::move(folder); }

 protected:
  QString promptText_;
  Ref<FolderItem> initialDirectory_;
};

// Chooses one existing file.
class OpenDialog : public ChooserDialog {
 public:
  using AnswerFunction = std::function<Ref<FolderItem>(const OpenDialog& dialog)>;

  // File types by Name, separated by ";", read as FileType::ReadList reads
  // them ("special/any" is every file, a name no type has is taken as an
  // extension). Empty, the default, offers every file.
  QString Filter() const { return filter_; }
  void Filter(const QString& names) { filter_ = names; }
  // The filter as the dialog lists it, one entry per type ("PNG Files
  // (*.png)", "All Files (*)"); empty for every file.
  QStringList NameFilters() const;
  // Shows the dialog over the parent (the active window when Nil) and
  // returns the chosen file; Nil when the user cancels.
  Ref<FolderItem> ShowModal(DesktopWindow* parent = nullptr) const;

  static AnswerFunction SetAnswerer(AnswerFunction answer);

 private:
  QString filter_;
};

// Chooses the name of a file to write (existing or not; the platform's
// dialog asks before an existing file is replaced).
class SaveFileDialog : public ChooserDialog {
 public:
  using AnswerFunction = std::function<Ref<FolderItem>(const SaveFileDialog& dialog)>;

  // The dialog's title; empty: the platform's own.
  QString Title() const { return promptText_; }
  void Title(const QString& title) { promptText_ = title; }
  // File types by Name, separated by ";", as OpenDialog::Filter.
  QString Filter() const { return filter_; }
  void Filter(const QString& names) { filter_ = names; }
  // The filter as the dialog lists it, as OpenDialog::NameFilters.
  QStringList NameFilters() const;
  // Shows the dialog over the parent (the active window when Nil) and
  // returns the chosen file, exactly as named; Nil when the user cancels.
  Ref<FolderItem> ShowModal(DesktopWindow* parent = nullptr) const;

  static AnswerFunction SetAnswerer(AnswerFunction answer);

 private:
  QString filter_;
};

// Chooses one existing folder.
class SelectFolderDialog : public ChooserDialog {
 public:
  using AnswerFunction = std::function<Ref<FolderItem>(const SelectFolderDialog& dialog)>;

  // Shows the dialog over the parent (the active window when Nil) and
  // returns the chosen folder; Nil when the user cancels.
  Ref<FolderItem> ShowModal(DesktopWindow* parent = nullptr) const;

  static AnswerFunction SetAnswerer(AnswerFunction answer);
};

// Answers Color::SelectedFromDialog: the colour to start from, the prompt
// and whether the alpha channel may be chosen; the chosen colour, or none
// when the user cancels.
using ColorDialogAnswerFunction =
    std::function<std::optional<Color>(Color start, const QString& prompt, bool allowAlpha)>;
ColorDialogAnswerFunction SetColorDialogAnswerer(ColorDialogAnswerFunction answer);

}  // namespace fw
