#pragma once
// Settings of the demonstration program that come with its deployment, not
// from the user: keys of outside services. Each is read, on every call, from
// the environment first and then from the optional file "deployment.json" in
// the resources folder; a setting found in neither is empty.
//
//   KESTOVA_W3W_API_KEY    {"what3wordsApiKey": "..."}    the what3words key
//   KESTOVA_W3W_ADDRESS    {"what3wordsAddress": "..."}   the service's scheme and
//                                                         host (empty: the client's own)
//   KESTOVA_UPDATE_FEED_ADDRESS  {"updateFeedAddress": "..."}   the update feed (https;
//                                                               empty: no check is made)
//   KESTOVA_UPDATE_APP_ID        {"updateApplicationId": "..."} the demo's identifier in
//                                                               the feed (empty: the built-in one)
//   KESTOVA_UPDATE_PUBLIC_KEY    {"updatePublicKey": "..."}     Base64 Ed25519 key the
//                                                               packages must be signed with
//                                                               (empty: none asked)
//   KESTOVA_PICTURE_SERVICE_ADDRESS  {"pictureServiceAddress": "..."}  the slideshow demo's
//                                                               random-picture service, scheme
//                                                               and host (empty: picsum.photos)
//
// The file is only read, never written, so an installed, read-only program
// keeps working. A file that cannot be read or parsed counts as absent.

#include <QString>

namespace AppSettings {

QString What3WordsAPIKey();
QString What3WordsAddress();
QString UpdateFeedAddress();
QString UpdateApplicationId();
QString UpdatePublicKey();
QString PictureServiceAddress();

}  // namespace AppSettings
