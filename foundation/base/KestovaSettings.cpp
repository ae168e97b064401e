// The settings store.
//
// Sections:
//   1. Construction
//   2. Values
//   3. Presets
//   4. File: Save, Load, Erase, keeping an unreadable file

#include "foundation/base/KestovaSettings.h"

#include "framework/core/Exceptions.h"
#include "framework/io/FolderItem.h"
#include "framework/io/SpecialFolder.h"
#include "framework/io/TextOutputStream.h"
#include "framework/values/Text.h"
#include "framework/values/XML.h"

#include <utility>

namespace {

// Names under which a value is most likely a credential; their values never
// reach the log.
bool looksSecret(const QString& name) {
  for (const char* word : {"key", "token", "secret", "password"})
    if (name.contains(QLatin1String(word), Qt::CaseInsensitive)) return true;
  return false;
}

QString failureText(const QString& what, const QString& path, const QString& detail) {
  return what + path + fw::EndOfLine() + fw::EndOfLine() + QStringLiteral("Error: ") + detail;
}

}  // namespace

// ---- 1. Construction -------------------------------------------------------

KestovaSettings::KestovaSettings()
    : path_(fw::SpecialFolder::ApplicationData()->Child(fw::SpecialFolder::ExecutableFile()->Name() +
                                                         QStringLiteral(".xml"))),
      presets_(fw::New<fw::Dictionary>()) {
  loadUnheard();
}

KestovaSettings::KestovaSettings(const fw::Ref<fw::FolderItem>& file)
    : path_(file), presets_(fw::New<fw::Dictionary>()) {
  loadUnheard();
}

KestovaSettings::KestovaSettings(const QString& fileName)
    : path_(fw::SpecialFolder::ApplicationData()->Child(fileName)), presets_(fw::New<fw::Dictionary>()) {
  loadUnheard();
}

// The constructor's Load: no handler can be attached yet, and no subclass
// hears it either (the object is not one yet).
void KestovaSettings::loadUnheard() {
  unheard_ = true;
  KestovaSettings::Load();
  unheard_ = false;
}

KestovaSettings::~KestovaSettings() = default;

// ---- 2. Values -------------------------------------------------------------

fw::Variant KestovaSettings::GetValue(const QString& name, const QString& defaultValue) {
  if (values_->HasKey(name)) return values_->Value(name);
  values_->Value(name, defaultValue);
  if (alwaysSave_) Save();
  return defaultValue;
}

bool KestovaSettings::SetValue(const QString& name, const fw::Variant& value) {
  values_->Value(name, value);
  return alwaysSave_ ? Save() : true;
}

void KestovaSettings::RemoveSetting(const QString& name) {
  if (values_->HasKey(name)) values_->Remove(name);
}

// ---- 3. Presets ------------------------------------------------------------

void KestovaSettings::AddPreset(const QString& name, const fw::Ref<fw::Dictionary>& preset) {
  if (name.isEmpty() || !preset) return;
  presets_->Value(name, preset);
}

bool KestovaSettings::HasPreset(const QString& name) const { return presets_->HasKey(name); }

fw::Ref<fw::Dictionary> KestovaSettings::Preset(const QString& name) const {
  return presets_->Lookup(name, fw::Variant()).As<fw::Dictionary>();
}

void KestovaSettings::LoadPreset(const QString& name, const QStringList& ignoreList) {
  const fw::Ref<fw::Dictionary> preset = Preset(name);
  if (!preset) return;
  for (int i = 0; i < preset->KeyCount(); ++i) {
    const QString key = preset->Key(i).ToString();
    if (ignoreList.contains(key, Qt::CaseInsensitive)) continue;
    values_->Value(key, preset->ValueAt(i));
  }
}

void KestovaSettings::RemovePreset(const QString& name) {
  if (presets_->HasKey(name)) presets_->Remove(name);
}

void KestovaSettings::RemoveAllPresets() { presets_->RemoveAll(); }

// ---- 4. File ---------------------------------------------------------------

QString KestovaSettings::foundSetting(const QString& name, const QString& value) const {
  if (looksSecret(name)) return QStringLiteral("Found Setting: ") + name + QStringLiteral(" with value (hidden)");
  return QStringLiteral("Found Setting: ") + name + QStringLiteral(" with value '") + value + QLatin1Char('\'');
}

bool KestovaSettings::Save() {
  onLog(QStringLiteral("Saving"));
  if (!path_) return true;
  const QString nativePath = path_->NativePath();

  bool createdHere = false;
  if (!path_->Exists()) {
    unread_ = Unread::None;  // whatever the store had not read is gone
    onLog(QStringLiteral("File does not exist, creating..."));
    // The application-data folder may not exist yet on a fresh account.
    const fw::Ref<fw::FolderItem> folder = path_->Parent();
    if (folder && !folder->Exists()) folder->CreateFolder();
    fw::TextOutputStream::Create(path_)->Close();
    createdHere = true;
  } else if (unread_ != Unread::None) {
    reportFailure(failureText(QStringLiteral("Could Not Save XML File: "), nativePath,
                              unread_ == Unread::Unkeepable
                                  ? QStringLiteral("the unreadable settings file could not be moved aside, so it "
                                                   "is not overwritten")
                                  : QStringLiteral("the settings file has not been read whole, so it is not "
                                                   "overwritten")),
                  false);
    return false;
  }

  onLog(QStringLiteral("Loading data to Object"));
  const auto doc = fw::New<fw::XMLDocument>();
  bool written = false;
  const auto failed = [&](int code) {
    // An empty file made just now would read as unreadable next time.
    if (createdHere && !written) {
      try {
        path_->Remove();
      } catch (const fw::IOException&) {
      }
    }
    reportFailure(failureText(QStringLiteral("Could Not Save XML File: "), nativePath, QString::number(code)), false);
    return false;
  };
  // Each setting is logged first, as it stands at its turn; a Log handler
  // may change the settings meanwhile, and one it removed is not logged.
  // The file then holds what the store holds once every setting was
  // logged, so that none is lost or kept that the handler removed.
  QStringList names;
  for (int i = 0; i < values_->KeyCount(); ++i) names << values_->Key(i).ToString();
  for (const QString& name : names) {
    if (!values_->HasKey(name)) continue;
    onLog(foundSetting(name, values_->Value(name).ToString()));
  }
  try {
    const fw::Ref<fw::XMLNode> root = doc->AppendChild(doc->CreateElement(QStringLiteral("settings")));
    for (int i = 0; i < values_->KeyCount(); ++i) {
      const QString name = values_->Key(i).ToString();
      const QString value = values_->ValueAt(i).ToString();
      const fw::Ref<fw::XMLNode> element = root->AppendChild(doc->CreateElement(QStringLiteral("setting")));
      const fw::Ref<fw::XMLNode> nameAttribute = doc->CreateAttribute(QStringLiteral("namestring"));
      nameAttribute->Value(name);  // raises for characters XML cannot carry
      element->SetAttributeNode(nameAttribute);
      const fw::Ref<fw::XMLNode> valueAttribute = doc->CreateAttribute(QStringLiteral("valuestring"));
      valueAttribute->Value(value);
      element->SetAttributeNode(valueAttribute);
    }
  } catch (const fw::XMLException& e) {
    return failed(doc->LastError() != 0 ? doc->LastError() : e.ErrorNumber());
  }

  // From here on any failure is this save's, the program's own Log handler
  // throwing included: it is reported, and the caller goes on.
  try {
    onLog(QStringLiteral("Saving XML file"));
    // Written to a temporary file that takes the old one's place only when
    // complete: a failure or a crash leaves the previous file whole.
    doc->SaveXMLFile(nativePath);
    written = true;
    onLog(QStringLiteral("Saved."));
  } catch (const fw::XMLException& e) {
    return failed(doc->LastError() != 0 ? doc->LastError() : e.ErrorNumber());
  } catch (...) {
    return failed(doc->LastError());
  }
  return true;
}

void KestovaSettings::Load() {
  values_ = fw::New<fw::Dictionary>();
  // Until the file is read whole the store holds less than the file: a Log
  // handler that throws from here on leaves it so, and a save then would
  // write that over the rest.
  unread_ = Unread::Pending;
  onLog(QStringLiteral("Locating Settings File"));
  // What the constructor's Load found of a file it kept aside, told once.
  for (const QString& message : std::exchange(held_, {})) reportFailure(message, true);
  if (!path_) return;
  // A file that could not be made has been reported through Error already.
  if (!path_->Exists() && !Save()) return;
  onLog(QStringLiteral("Settings File Exists"));

  const auto doc = fw::New<fw::XMLDocument>();
  doc->PreserveWhitespace(false);
  // Any failure here, the program's own Log handler throwing included,
  // leaves the file unread: it is reported and kept aside like a file that
  // cannot be read, so the next save cannot destroy what it holds.
  try {
    onLog(QStringLiteral("Loading Settings to XMLDocument"));
    doc->LoadXMLFile(path_->NativePath());
  } catch (...) {
    // Out of the next save's way first: whatever the handlers do on hearing
    // of the failure, the file is safe.
    const QString kept = keepUnreadableFile();
    const QString failure = failureText(QStringLiteral("Could Not Load XML File: "), path_->NativePath(),
                                        QString::number(doc->LastError()));
    if (unheard_ && unread_ == Unread::None && !kept.isEmpty()) {
      // Nobody can hear it now, and the next Load finds no file to tell
      // of: held for that one. A file still in place it finds itself.
      held_ = {failure, kept};
    } else {
      reportFailure(failure, true);
      if (!kept.isEmpty()) reportFailure(kept, true);
    }
  }

  onLog(QStringLiteral("Reading Settings Data to Object"));
  const fw::Ref<fw::XMLNode> root = doc->DocumentElement();
  const int count = root ? root->ChildCount() : 0;
  for (int i = 0; i < count; ++i) {
    const fw::Ref<fw::XMLNode> child = root->Child(i);
    // Any element is a setting whatever its name; comments and text are not.
    if (!child || child->Type() != fw::XMLNode::Types::Element) continue;
    const QString name = child->GetAttribute(QStringLiteral("namestring"));
    const QString value = child->GetAttribute(QStringLiteral("valuestring"));
    onLog(foundSetting(name, value));
    values_->Value(name, value);
  }
  // Everything the file held, or nothing when it was kept aside.
  if (unread_ == Unread::Pending) unread_ = Unread::None;
  onLog(QStringLiteral("Finished Loading Settings from XMLDocument"));
}

// A file that could not be read is moved aside under a free name beside it,
// so the next save cannot destroy what the user may still want to recover.
// Reports nothing itself; returns what to report, empty when there was no
// file to keep.
QString KestovaSettings::keepUnreadableFile() {
  if (!path_->Exists() || path_->IsFolder()) {  // nothing a save could destroy
    unread_ = Unread::None;
    return {};
  }
  const fw::Ref<fw::FolderItem> folder = path_->Parent();
  const QString base = path_->Name() + QStringLiteral(".unreadable");
  QString failure;
  for (int n = 1; folder && n <= 100; ++n) {
    const fw::Ref<fw::FolderItem> target = folder->Child(n == 1 ? base : base + QLatin1Char('-') + QString::number(n));
    if (target->Exists()) continue;
    try {
      // MoveTo renames the item it is called on: move a second item for the
      // same file, so the store keeps its own file name.
      const auto moving = fw::New<fw::FolderItem>(path_->NativePath());
      moving->MoveTo(target);
      unread_ = Unread::None;
      return QStringLiteral("Kept Unreadable Settings File As: ") + target->NativePath();
    } catch (const fw::IOException& e) {
      failure = e.Message();
      break;
    }
  }
  unread_ = Unread::Unkeepable;
  return failureText(QStringLiteral("Could Not Keep Unreadable Settings File: "), path_->NativePath(),
                     failure.isEmpty() ? QStringLiteral("no free name beside it") : failure);
}

// A failure is reported to the end whatever a handler does on hearing of
// it: an exception of the handler would only hide the failure from the
// caller (and from Error), so it goes no further.
void KestovaSettings::reportFailure(const QString& message, bool toLog) noexcept {
  if (toLog) {
    try {
      onLog(message);
    } catch (...) {
    }
  }
  try {
    onError(message);
  } catch (...) {
  }
}

bool KestovaSettings::Erase(bool deleteFile) {
  if (deleteFile && path_ && path_->Exists() && !path_->IsFolder()) {
    path_->Remove();
    unread_ = Unread::None;
  }
  values_ = fw::New<fw::Dictionary>();
  return deleteFile ? true : Save();
}
