#include "app/shell/App.h"

#include "app/shell/AppSettings.h"
#include "foundation/svg/KestovaSVG.h"
#include "services/maps/KestovaW3W.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/io/FolderItem.h"
#include "framework/io/SQLiteDatabase.h"
#include "framework/io/SpecialFolder.h"
#include "framework/ui/MessageBox.h"
#include "framework/values/DateTime.h"

#include <QFileInfo>
#include <cstdio>

App::App() = default;

App* App::Current() {
  fw::DesktopApplication* running = fw::DesktopApplication::Current();
  if (!running) return nullptr;
  // Another class running is the program's fault, not the absence of one.
  if (auto* app = dynamic_cast<App*>(running)) return app;
  throw fw::TypeMismatchException(QStringLiteral("The running application is not the suite's App"));
}

fw::Ref<fw::DateTime> App::BuildDateTime() { return fw::New<fw::DateTime>(kBuildInstant); }

void App::onOpening() {
  try {
    if (!loadDatabase()) return;
  } catch (const fw::DatabaseException& e) {
    // The handler of unhandled exceptions drops everything silently; a
    // program that cannot read its products must at least say why.
    std::fprintf(stderr, "KestovaSuite: the product database cannot be opened: %s\n", e.what());
    std::fflush(stderr);
  }
  setUpWhat3Words();
  KestovaSVG::Initialize(nullptr);
}

bool App::onUnhandledException(const fw::RuntimeException&) { return true; }

bool App::loadDatabase() {
  fw::Ref<fw::FolderItem> resources = fw::SpecialFolder::Resources();
  fw::Ref<fw::FolderItem> file =
      resources ? resources->Child(QString::fromLatin1(kDatabaseFileName)) : nullptr;
  if (!file || !file->Exists() || file->IsFolder()) {
    fw::MessageBox(QString::fromLatin1(kDatabaseMissingMessage));
    Quit(0);
    return false;
  }
  products_ = fw::New<fw::SQLiteDatabase>(file);
  // SQLite writes beside its file while it changes it, so the folder counts too.
  const QFileInfo folder(resources->NativePath());
  iconCacheWritable_ = file->IsWriteable() && folder.isWritable();
  products_->Connect();
  // SQLite reads the file only at the first statement: a file that is no
  // database fails here, with the connection, rather than in the main window.
  products_->SelectSQL(QStringLiteral("SELECT count(*) FROM sqlite_master;"));
  return true;
}

void App::setUpWhat3Words() {
  // The key may fetch the service's languages at once, synchronously: the
  // short time-out bounds what that adds to the start.
  KestovaW3W::ConnectionTimeout(1);
  const QString address = AppSettings::What3WordsAddress();
  if (!address.isEmpty()) KestovaW3W::BaseURL(address);
  try {
    KestovaW3W::APIKey(AppSettings::What3WordsAPIKey());
  } catch (const fw::InvalidArgumentException&) {
    fw::System::DebugLog(QString::fromLatin1(kInvalidW3WKeyMessage));
  }
}
