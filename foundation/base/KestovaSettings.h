#pragma once
// A store of named preferences: values kept in memory in a Dictionary and
// written to one XML file, with named presets beside them (in memory only)
// that can be copied into the values in one call.
//
// The file: a root element "settings" holding one element
//   <setting namestring="..." valuestring="..."/>
// per value, every value as text. Load always starts empty and reads the file
// (creating it when missing); Save always rewrites the whole file, through a
// temporary file that replaces the old one only when complete. A file that
// cannot be read is moved aside ("<name>.unreadable") before anything is
// written in its place, and the store says so through Error.
//
// Progress and failures of Load and Save are reported through the Log and
// Error events. A Log handler that throws while the file is being written
// or read fails that save or load, reported like any other failure there;
// a Log or Error handler that throws on hearing of a failure is ignored, so
// the report goes on and the failure never leaves Save or Load (an
// unreadable file is kept aside before anything is said about it); anywhere
// else a handler's exception reaches the caller. A Load that such an
// exception leaves before it has read the file whole leaves the store with
// part of the file, or none: Save then refuses (through Error) to write
// over the file until a Load reads it whole, or the file is gone. Values
// whose names look secret (containing "key", "token", "secret" or
// "password", letter case ignored) are logged as "(hidden)".
// The first Load runs inside the constructor, before handlers can be
// attached: attach them and call Load again to see it. A file that first
// Load could not read and kept aside is told of by the next Load, once,
// as it would have been (Log, then Error), right after "Locating Settings
// File".
//
// With AlwaysSave (the default) SetValue, the [] assignment and a GetValue of
// a missing name save at once. Main thread only.
//
// Every operation may be overridden, and the store's own calls go through
// them: the [] forms call GetValue and SetValue, and saving is Save. Only the
// first Load, run by the constructor, is always the store's own.

#include "framework/core/Dictionary.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QString>
#include <QStringList>

namespace fw {
class FolderItem;
}

class KestovaSettings : public fw::Object {
 public:
  // ---- Events (the store that raises it, the message) ----------------------
  fw::Event<void(KestovaSettings&, const QString&)> Error;
  fw::Event<void(KestovaSettings&, const QString&)> Log;

  // ---- Construction --------------------------------------------------------
  // "<executable name>.xml" in the application-data folder. Raises
  // fw::NilObjectException when the executable or that folder is unknown.
  KestovaSettings();
  // The given file; Nil keeps the store in memory only.
  explicit KestovaSettings(const fw::Ref<fw::FolderItem>& file);
  // A file of exactly that name in the application-data folder; a name that
  // is not a single file name raises fw::InvalidArgumentException.
  explicit KestovaSettings(const QString& fileName);
  ~KestovaSettings() override;

  // ---- Properties ----------------------------------------------------------
  bool AlwaysSave() const { return alwaysSave_; }
  void AlwaysSave(bool value) { alwaysSave_ = value; }
  // Setting name to value. Load and Erase put a new Dictionary in its place.
  fw::Ref<fw::Dictionary> Values() const { return values_; }
  void Values(const fw::Ref<fw::Dictionary>& values) { values_ = values; }

  // ---- Values --------------------------------------------------------------
  // The stored value; for a missing name the default is stored (as text),
  // saved when AlwaysSave, and returned.
  virtual fw::Variant GetValue(const QString& name, const QString& defaultValue);
  // Stores the value with its type; saves when AlwaysSave. False only when
  // that save failed.
  virtual bool SetValue(const QString& name, const fw::Variant& value);
  // Never saves: the file keeps the setting until the next save.
  virtual void RemoveSetting(const QString& name);

  // Settings by name: store["Theme"] = "Dark"; store["Theme"]("Light") reads
  // with a default, as GetValue.
  class Member {
   public:
    fw::Variant operator()(const QString& defaultValue) const { return store_.GetValue(name_, defaultValue); }
    Member& operator=(const QString& value) {
      store_.SetValue(name_, value);
      return *this;
    }

   private:
    friend class KestovaSettings;
    Member(KestovaSettings& store, QString name) : store_(store), name_(std::move(name)) {}
    KestovaSettings& store_;
    QString name_;
  };
  Member operator[](const QString& name) { return Member(*this, name); }

  // ---- Presets (in memory only, never saved) --------------------------------
  // Keeps the Dictionary itself, not a copy. An empty name or a Nil preset is
  // ignored.
  virtual void AddPreset(const QString& name, const fw::Ref<fw::Dictionary>& preset);
  virtual bool HasPreset(const QString& name) const;
  // The preset itself, or Nil.
  virtual fw::Ref<fw::Dictionary> Preset(const QString& name) const;
  // Copies every entry of the preset into the values, keeping each value's
  // type, except the names in ignoreList (letter case ignored). Never saves.
  virtual void LoadPreset(const QString& name, const QStringList& ignoreList = {});
  virtual void RemovePreset(const QString& name);
  virtual void RemoveAllPresets();

  // ---- File ----------------------------------------------------------------
  // Replaces the values by the file's contents. Raises fw::IOException when
  // a missing file cannot be created.
  virtual void Load();
  // Writes every value to the file. Returns False (and raises Error) when the
  // file could not be written, or a Log handler threw while it was, or the
  // file holds what the store has not read (above); True otherwise, also
  // without a file. Raises
  // fw::IOException when a missing file cannot be created.
  virtual bool Save();
  // Empties the values. With deleteFile the file is removed (fw::IOException
  // when it cannot be, and then nothing changes); without, an empty file is
  // saved whatever AlwaysSave says, and its result returned.
  virtual bool Erase(bool deleteFile);

 protected:
  virtual void onError(const QString& message) { Error(*this, message); }
  virtual void onLog(const QString& message) { Log(*this, message); }

 private:
  void loadUnheard();
  QString keepUnreadableFile();
  void reportFailure(const QString& message, bool toLog) noexcept;
  QString foundSetting(const QString& name, const QString& value) const;

  bool alwaysSave_ = true;
  fw::Ref<fw::FolderItem> path_;
  fw::Ref<fw::Dictionary> presets_;
  fw::Ref<fw::Dictionary> values_;
  // The file in place holds what the store has not read: a Load has not
  // read it whole yet (Pending: a Log handler threw before it had), or it is
  // unreadable and could not be moved aside. Saving would destroy it, so
  // Save refuses until a Load reads the file whole or the file is gone.
  enum class Unread { None, Pending, Unkeepable };
  Unread unread_ = Unread::None;
  // The constructor's Load runs (unheard_), and what it could not tell of
  // a file it kept aside, for the next Load to say.
  bool unheard_ = false;
  QStringList held_;
};
