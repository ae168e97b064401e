/*
 * Resolves each deployment setting by name through one shared path: a public function passes its
 * environment variable and JSON member to setting(), which tries the environment and then falls
 * back to fromDeploymentFile(). Some functions return that result as it is, so their callers must
 * cope with an empty string, while others replace an empty result with a built-in default or one
 * derived from SiteAddress(). Nothing is cached and no state is shared, so the functions can be
 * called in any order, and a changed file takes effect at the next call that reaches it.
 */
#include "app/shell/AppSettings.h"

#include "framework/core/Exceptions.h"
#include "framework/io/FolderItem.h"
#include "framework/io/SpecialFolder.h"
#include "framework/values/JSONItem.h"

#include <QFile>
#include <QtGlobal>

namespace AppSettings {

namespace {

// An empty result stands for every kind of absence: no resources folder, a file that cannot be
// opened, broken JSON or a missing member. Callers therefore cannot tell these cases apart.
QString fromDeploymentFile(const QString& member) {
  fw::Ref<fw::FolderItem> resources = fw::SpecialFolder::Resources();
  if (!resources) return {};
  QFile file(resources->Child(QStringLiteral("deployment.json"))->NativePath());
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Parsing and lookup share one try block, so a framework exception from either ends as an unset
  // value and does not reach the caller.
  try {
    fw::JSONItem json(QString::fromUtf8(file.readAll()));
    return json.Lookup(member, QString()).StringValue().trimmed();
  } catch (const fw::RuntimeException&) {
    return {};
  }
}

// The environment value is trimmed before the test, so a variable that is unset, empty or only
// blanks falls through to the file. A variable can thus replace a file value but cannot blank it
// out.
QString setting(const char* environment, const QString& member) {
  const QString value = qEnvironmentVariable(environment).trimmed();
  return value.isEmpty() ? fromDeploymentFile(member) : value;
}

}  // namespace

QString What3WordsAPIKey() {
  return setting("KESTOVA_W3W_API_KEY", QStringLiteral("what3wordsApiKey"));
}

QString HolidayCalendarId() { return setting("KESTOVA_HOLIDAY_CALENDAR_ID", QStringLiteral("holidayCalendarId")); }

QString HolidayCalendarKey() { return setting("KESTOVA_HOLIDAY_CALENDAR_KEY", QStringLiteral("holidayCalendarKey")); }

QString CalendarThemeAddress() {
  return setting("KESTOVA_CALENDAR_THEME_ADDRESS", QStringLiteral("calendarThemeAddress"));
}

QString KanbanAvatarAddress() {
  return setting("KESTOVA_KANBAN_AVATAR_ADDRESS", QStringLiteral("kanbanAvatarAddress"));
}

QString KanbanCardImageAddress() {
  return setting("KESTOVA_KANBAN_IMAGE_ADDRESS", QStringLiteral("kanbanImageAddress"));
}

QString MapMarkerIconAddress() {
  return setting("KESTOVA_MAP_MARKER_ICON_ADDRESS", QStringLiteral("mapMarkerIconAddress"));
}

QString MapOverlayAddress() { return setting("KESTOVA_MAP_OVERLAY_ADDRESS", QStringLiteral("mapOverlayAddress")); }

// Empty is a meaningful answer here: App::setUpWhat3Words() then leaves the client's base address
// untouched.
QString What3WordsAddress() {
  return setting("KESTOVA_W3W_ADDRESS", QStringLiteral("what3wordsAddress"));
}

QString MapsScriptAddress() { return setting("KESTOVA_MAPS_SCRIPT_ADDRESS", QStringLiteral("mapsScriptAddress")); }

QString What3WordsComponentsAddress() {
  return setting("KESTOVA_W3W_COMPONENTS_ADDRESS", QStringLiteral("what3wordsComponentsAddress"));
}

QString UpdateFeedAddress() {
  return setting("KESTOVA_UPDATE_FEED_ADDRESS", QStringLiteral("updateFeedAddress"));
}

QString UpdateApplicationId() {
  const QString id = setting("KESTOVA_UPDATE_APP_ID", QStringLiteral("updateApplicationId"));
  return id.isEmpty() ? QStringLiteral("com.kestovasuite.demo") : id;
}

QString UpdatePublicKey() {
  return setting("KESTOVA_UPDATE_PUBLIC_KEY", QStringLiteral("updatePublicKey"));
}

// ---- Site and credit pages ----------------------------------------------------

QString SiteAddress() {
  // The value is used as a plain prefix by the functions that append a file name, and no slash is
  // added here, so a configured root must bring its own.
  const QString site = setting("KESTOVA_SITE_ADDRESS", QStringLiteral("siteAddress"));
  return site.isEmpty() ? QStringLiteral("https://kestovasuite.com/") : site;
}

// With no icon set, the icon follows a configured site root. That case resolves two settings, so
// with neither variable set the deployment file is opened twice.
QString SiteIconAddress() {
  const QString icon = setting("KESTOVA_SITE_ICON_ADDRESS", QStringLiteral("siteIconAddress"));
  return icon.isEmpty() ? SiteAddress() + QStringLiteral("favicon.png") : icon;
}

QString SampleAudioAddress() {
  const QString audio = setting("KESTOVA_SAMPLE_AUDIO_ADDRESS", QStringLiteral("sampleAudioAddress"));
  return audio.isEmpty() ? QStringLiteral("https://samplelib.com/lib/preview/mp3/sample-3s.mp3") : audio;
}

QString SampleVideoAddress() {
  const QString video = setting("KESTOVA_SAMPLE_VIDEO_ADDRESS", QStringLiteral("sampleVideoAddress"));
  return video.isEmpty() ? QStringLiteral("https://www.youtube.com/embed/aqz-KE-bpKQ") : video;
}

QString IconCreditAddress() {
  const QString page = setting("KESTOVA_ICON_CREDIT_ADDRESS", QStringLiteral("iconCreditAddress"));
  return page.isEmpty() ? QStringLiteral("https://github.com/icons8/flat-color-icons") : page;
}

// Falls back in three steps: its own setting, then the configured site root, then the built-in
// root.
QString SVGCreditAddress() {
  const QString page = setting("KESTOVA_SVG_CREDIT_ADDRESS", QStringLiteral("svgCreditAddress"));
  return page.isEmpty() ? SiteAddress() : page;
}

// Independent of WebFontFileAddress(): overriding one host leaves the other at its default, so
// moving both takes two settings.
QString WebFontStyleAddress() {
  const QString address = setting("KESTOVA_WEB_FONT_STYLE_ADDRESS", QStringLiteral("webFontStyleAddress"));
  return address.isEmpty() ? QStringLiteral("https://fonts.googleapis.com") : address;
}

QString WebFontFileAddress() {
  const QString address = setting("KESTOVA_WEB_FONT_FILE_ADDRESS", QStringLiteral("webFontFileAddress"));
  return address.isEmpty() ? QStringLiteral("https://fonts.gstatic.com") : address;
}

QString PictureServiceAddress() {
  const QString address = setting("KESTOVA_PICTURE_SERVICE_ADDRESS", QStringLiteral("pictureServiceAddress"));
  return address.isEmpty() ? QStringLiteral("https://picsum.photos") : address;
}

QString SimpleEditorLogoAddress() {
  const QString address = setting("KESTOVA_SIMPLE_EDITOR_LOGO_ADDRESS", QStringLiteral("simpleEditorLogoAddress"));
  return address.isEmpty() ? SiteAddress() + QStringLiteral("images/logo.png") : address;
}

QString QuillProjectAddress() {
  const QString address = setting("KESTOVA_QUILL_PROJECT_ADDRESS", QStringLiteral("quillProjectAddress"));
  return address.isEmpty() ? QStringLiteral("https://quilljs.com/") : address;
}

// Has its own setting and default, so changing the one behind SampleAudioAddress() has no effect
// here; the video function below relates to SampleVideoAddress() in the same way.
QString SimpleEditorAudioAddress() {
  const QString address = setting("KESTOVA_SIMPLE_EDITOR_AUDIO_ADDRESS", QStringLiteral("simpleEditorAudioAddress"));
  return address.isEmpty() ? QStringLiteral("http://www.soundjay.com/button/beep-07.mp3") : address;
}

QString SimpleEditorVideoAddress() {
  const QString address = setting("KESTOVA_SIMPLE_EDITOR_VIDEO_ADDRESS", QStringLiteral("simpleEditorVideoAddress"));
  return address.isEmpty() ? QStringLiteral("https://www.youtube.com/embed/dQw4w9WgXcQ") : address;
}

}  // namespace AppSettings
