#pragma once
// The application object of the demonstration program.
//
// Its opening connects the product database shipped in the resources folder
// ("products.sqlite"), which the main window and its product cards read,
// sets up the what3words client with the deployment's key and starts the
// shared SVG service. Without the database file the user is told so and the
// run ends (exit code 0) before any window opens.
//
// Every exception that escapes an event handler is dropped here, so one
// failing handler never ends the program; a failed database connection is
// the exception: it is reported on standard error, because the program
// cannot show its products without it.

#include "framework/core/Ref.h"
#include "framework/ui/DesktopApplication.h"

#include <QString>

namespace fw {
class DateTime;
class SQLiteDatabase;
}  // namespace fw

class App : public fw::DesktopApplication {
 public:
  static constexpr const char* kDatabaseFileName = "products.sqlite";
  static constexpr const char* kDatabaseMissingMessage =
      "Demo application database missing. Please redownload or contact support.";
  static constexpr const char* kInvalidW3WKeyMessage = "KestovaW3W key is invalid for this host.";
  // The moment the program was built: 2026-10-05 16:48:47 UTC.
  static constexpr double kBuildInstant = 1791218927.0;

  App();

  // The running application object; Nil before it is made.
  // TypeMismatchException when the running one is of another class.
  static App* Current();

  // The product database; Nil until Opening makes it, then the same object
  // for the run (connected unless the connection failed).
  const fw::Ref<fw::SQLiteDatabase>& products() const { return products_; }
  // Whether the product database may be written (its icon cache). False for
  // a program installed where its resources folder cannot be written: the
  // cards then render their icons without caching them.
  bool IconCacheWritable() const { return iconCacheWritable_; }

  // A new date and time of the build instant in the local time zone.
  static fw::Ref<fw::DateTime> BuildDateTime();

 protected:
  void onOpening() override;
  bool onUnhandledException(const fw::RuntimeException& error) override;

 private:
  // False when the run ends (the database file is missing).
  bool loadDatabase();
  void setUpWhat3Words();

  fw::Ref<fw::SQLiteDatabase> products_;
  bool iconCacheWritable_ = false;
};
