#pragma once
// The well-known folders of the user and the program. Each accessor returns a
// new FolderItem; the folder need not exist yet (ApplicationData on a fresh
// account), so callers that write create it first. Tests point any of them at
// a folder of their own with Override, so nothing touches the real home.

#include "framework/io/FolderItem.h"

namespace fw {

class SpecialFolder {
 public:
  // ExecutableFile names a file, the others folders.
  enum class Kinds { ApplicationData, Temporary, Resources, Documents, Desktop, Downloads, ExecutableFile };

  // The user's per-application data root (XDG data home, ~/.local/share);
  // programs keep their small files directly in it.
  static Ref<FolderItem> ApplicationData() { return Get(Kinds::ApplicationData); }
  static Ref<FolderItem> Temporary() { return Get(Kinds::Temporary); }
  // The "resources" folder shipped with the program: beside the executable,
  // or one level up (a build tree); when neither exists, the one beside the
  // executable (Exists is then False).
  static Ref<FolderItem> Resources() { return Get(Kinds::Resources); }
  static Ref<FolderItem> Documents() { return Get(Kinds::Documents); }
  static Ref<FolderItem> Desktop() { return Get(Kinds::Desktop); }
  static Ref<FolderItem> Downloads() { return Get(Kinds::Downloads); }

  static Ref<FolderItem> Get(Kinds kind);

  // The running program's executable file; its Parent is the program's
  // folder.
  static Ref<FolderItem> ExecutableFile() { return Get(Kinds::ExecutableFile); }

  // Replaces the folder (or file) of a kind for this process; an empty path
  // restores the system's.
  static void Override(Kinds kind, const QString& path);
};

}  // namespace fw
