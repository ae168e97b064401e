#pragma once
// Settings of the demonstration program that come with its deployment, not
// from the user: keys and addresses of outside services. Each is read, on every call, from
// the environment first and then from the optional file "deployment.json" in
// the resources folder; a setting found in neither is empty.
//
//   KESTOVA_W3W_API_KEY    {"what3wordsApiKey": "..."}    the what3words key
//   KESTOVA_W3W_ADDRESS    {"what3wordsAddress": "..."}   the service's scheme and
//                                                         host (empty: the client's own)
//   KESTOVA_MAPS_SCRIPT_ADDRESS  {"mapsScriptAddress": "..."}   scheme and host the map viewer
//                                                               loads the map service's script
//                                                               from (empty: the viewer's own)
//   KESTOVA_W3W_COMPONENTS_ADDRESS  {"what3wordsComponentsAddress": "..."}  scheme and host of
//                                                               the what3words components the
//                                                               map viewer loads (empty: its own)
//   KESTOVA_HOLIDAY_CALENDAR_ID  {"holidayCalendarId": "..."}   the calendar demo's public holiday
//                                                               calendar (Google Calendar identifier)
//   KESTOVA_HOLIDAY_CALENDAR_KEY {"holidayCalendarKey": "..."}  its 39-character Google API key
//                                                               (either empty: no holiday feed)
//   KESTOVA_CALENDAR_THEME_ADDRESS {"calendarThemeAddress": "..."} an https jQuery UI theme sheet for
//                                                               the calendar demo (empty: the bundled one)
//   KESTOVA_KANBAN_AVATAR_ADDRESS {"kanbanAvatarAddress": "..."}  https pictures of the kanban demo's
//   KESTOVA_KANBAN_IMAGE_ADDRESS  {"kanbanImageAddress": "..."}   static cards: avatar and background
//   KESTOVA_MAP_MARKER_ICON_ADDRESS {"mapMarkerIconAddress": "..."} https pictures of the map demo: the
//   KESTOVA_MAP_OVERLAY_ADDRESS   {"mapOverlayAddress": "..."}    marker's icon, the map laid over the map
//                                                               (each empty: small pictures of the demo's own)
//   KESTOVA_UPDATE_FEED_ADDRESS  {"updateFeedAddress": "..."}   the update feed (https;
//                                                               empty: no check is made)
//   KESTOVA_UPDATE_APP_ID        {"updateApplicationId": "..."} the demo's identifier in
//                                                               the feed (empty: the built-in one)
//   KESTOVA_UPDATE_PUBLIC_KEY    {"updatePublicKey": "..."}     Base64 Ed25519 key the
//                                                               packages must be signed with
//                                                               (empty: none asked)
//   KESTOVA_SITE_ADDRESS         {"siteAddress": "..."}         root of the maker's site, ending in "/"
//                                                               (empty: https://kestovasuite.com/)
//   KESTOVA_SITE_ICON_ADDRESS    {"siteIconAddress": "..."}     the maker's site icon, a PNG picture
//                                                               (empty: "favicon.png" on the site)
//   KESTOVA_SAMPLE_AUDIO_ADDRESS {"sampleAudioAddress": "..."}  a three-second sample MP3 file (empty:
//                                                               one on samplelib.com)
//   KESTOVA_SAMPLE_VIDEO_ADDRESS {"sampleVideoAddress": "..."}  the embed address of one sample video
//                                                               (empty: one on www.youtube.com)
//   KESTOVA_ICON_CREDIT_ADDRESS  {"iconCreditAddress": "..."}   the project page of the sample icons'
//                                                               set (empty: its repository)
//   KESTOVA_SVG_CREDIT_ADDRESS   {"svgCreditAddress": "..."}    the project page of the SVG renderer
//                                                               (empty: the maker's site)
//   KESTOVA_PICTURE_SERVICE_ADDRESS  {"pictureServiceAddress": "..."}  the slideshow demo's
//                                                               random-picture service, scheme
//                                                               and host (empty: picsum.photos)
//   KESTOVA_WEB_FONT_STYLE_ADDRESS {"webFontStyleAddress": "..."}  scheme and host of the web font
//                                                               service's style sheets (empty:
//                                                               https://fonts.googleapis.com)
//   KESTOVA_WEB_FONT_FILE_ADDRESS {"webFontFileAddress": "..."}  scheme and host of its font files
//                                                               (empty: https://fonts.gstatic.com)
//   KESTOVA_SIMPLE_EDITOR_LOGO_ADDRESS {"simpleEditorLogoAddress": "..."}  the logo picture of the
//                                                               simple editor demo's first document
//                                                               (empty: images/logo.png on the site)
//   KESTOVA_QUILL_PROJECT_ADDRESS {"quillProjectAddress": "..."}  the "QuillJS" link of that document
//                                                               (empty: https://quilljs.com/)
//
// The file is only read, never written, so an installed, read-only program
// keeps working. A file that cannot be read or parsed counts as absent.

#include <QString>

namespace AppSettings {

QString What3WordsAPIKey();
QString What3WordsAddress();
QString MapsScriptAddress();
QString What3WordsComponentsAddress();
QString HolidayCalendarId();
QString HolidayCalendarKey();
QString CalendarThemeAddress();
QString KanbanAvatarAddress();
QString KanbanCardImageAddress();
QString MapMarkerIconAddress();
QString MapOverlayAddress();
QString UpdateFeedAddress();
QString UpdateApplicationId();
QString UpdatePublicKey();
QString PictureServiceAddress();
QString WebFontStyleAddress();
QString WebFontFileAddress();
QString SimpleEditorLogoAddress();
QString QuillProjectAddress();
QString SimpleEditorAudioAddress();
QString SimpleEditorVideoAddress();

// ---- Site and credit pages (the main window and the demonstrations) ----
QString SiteAddress();
QString SiteIconAddress();
QString SampleAudioAddress();
QString SampleVideoAddress();
QString IconCreditAddress();
QString SVGCreditAddress();

}  // namespace AppSettings
