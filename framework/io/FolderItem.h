#pragma once
// A file or folder of the local file system, named by its absolute path. The
// item need not exist: Child("x") of a folder is the place where "x" would be,
// so callers ask Exists before reading. Symbolic links are followed for every
// query (the framework's "aliases resolved"). Failing operations raise
// IOException with the path and the system's reason.

#include "framework/core/Ref.h"
#include "framework/values/DateTime.h"

#include <QString>
#include <functional>
#include <cstdint>
#include <vector>

namespace fw {

class FolderItem : public Object {
 public:
  enum class PathModes { Native, URL };

  // Raises InvalidArgumentException for an empty path, or for a URL that is
  // not a "file:" URL. A relative native path is taken from the current folder.
  explicit FolderItem(const QString& path, PathModes mode = PathModes::Native);

  // Nil instead of an exception when the text names no local item.
  static Ref<FolderItem> FromPath(const QString& path, PathModes mode = PathModes::Native);
  // A new, empty file with a unique name in the system's temporary folder;
  // the caller removes it when done. suffix is appended to the name (".html").
  static Ref<FolderItem> TemporaryFile(const QString& suffix = {});

  // ---- Names and paths
  QString Name() const;
  // Name as shown to the user; the same as Name on this platform.
  QString DisplayName() const { return Name(); }
  // The part of the name after its last ".", without the dot; empty when the
  // name has none or only a leading one (".hidden").
  QString Extension() const;
  QString NativePath() const { return path_; }
  // "file:///..." with every unsafe character percent-encoded; a folder's URL
  // ends with "/".
  QString URLPath() const;

  // ---- State (each call asks the file system anew)
  bool Exists() const;
  bool IsFolder() const;
  // Whether the item itself is a symbolic link (the one query that does not
  // follow it): a scan that must not loop enters no folder reached this way.
  bool IsSymbolicLink() const;
  bool IsReadable() const;
  bool IsWriteable() const;
  // Size in bytes; 0 for a folder or a missing file.
  int64_t Length() const;
  // When the content last changed, in the local zone; Nil when missing.
  Ref<DateTime> ModificationDateTime() const;

  // ---- Navigation
  // Nil for the root folder.
  Ref<FolderItem> Parent() const;
  // The entry name inside this folder (existing or not). The name must be a
  // single path component: "", ".", ".." and names holding "/" raise
  // InvalidArgumentException, so an outside name cannot leave the folder.
  Ref<FolderItem> Child(const QString& name) const;
  // Entries of an existing folder, hidden ones included, sorted by name
  // (letter case respected). A missing item or a file has none.
  int Count() const;
  // 0-based; OutOfBoundsException outside 0 .. Count-1.
  Ref<FolderItem> ChildAt(int index) const;
  std::vector<Ref<FolderItem>> Children() const;

  // ---- Changes
  // Creates this folder and any missing parents; nothing when it already is
  // a folder. Raises IOException when a file is in the way or it cannot.
  void CreateFolder() const;
  // Removes a file or an empty folder. Raises IOException when the item is
  // missing, a folder is not empty, or the system refuses.
  void Remove() const;
  // Copies this file or folder (recursively). When destination is an existing
  // folder the copy goes inside it under this name; otherwise destination is
  // the new item's path. An existing target is never overwritten: IOException.
  void CopyTo(const Ref<FolderItem>& destination) const;
  // Moves like CopyTo; afterwards this object names the new place.
  void MoveTo(const Ref<FolderItem>& destination);
  // Opens the item with the desktop's default application. Raises
  // IOException when the item is missing or the desktop refuses.
  void Launch() const;
  // For tests: while set, Launch hands the (existing) item to the handler
  // instead of the desktop. Returns the handler that was in place.
  using LaunchHandler = std::function<void(const FolderItem& item)>;
  static LaunchHandler SetLaunchHandler(LaunchHandler handler);

 private:
  QString targetFor(const Ref<FolderItem>& destination) const;

  QString path_;  // absolute, cleaned, without a trailing "/" (except root)
};

}  // namespace fw
