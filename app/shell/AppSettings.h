#pragma once
// Settings of the demonstration program that come with its deployment, not
// from the user: keys of outside services. Each is read, on every call, from
// the environment first and then from the optional file "deployment.json" in
// the resources folder; a setting found in neither is empty.
//
//   KESTOVA_W3W_API_KEY    {"what3wordsApiKey": "..."}    the what3words key
//   KESTOVA_W3W_ADDRESS    {"what3wordsAddress": "..."}   the service's scheme and
//                                                         host (empty: the client's own)
//
// The file is only read, never written, so an installed, read-only program
// keeps working. A file that cannot be read or parsed counts as absent.

#include <QString>

namespace AppSettings {

QString What3WordsAPIKey();
QString What3WordsAddress();

}  // namespace AppSettings
