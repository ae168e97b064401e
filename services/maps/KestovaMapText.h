#pragma once
// Text helpers shared by the map model and the what3words client:
// identities, request addresses and error messages that must not carry a
// service key. Page-script literals and JSON come from the framework
// (fw::ScriptString, JSONItem), which escapes them for any page.

#include <QString>

namespace fw {
class RuntimeException;
}

namespace KestovaMap {

// 25 letters a-z A-Z drawn at random: the identity of a map object. Letters
// only, so it can end a page-script variable name and sit in a quoted
// script string as it is.
QString NewIdentity();

// True for a non-empty text of the letters a-z and A-Z only.
bool IsIdentity(const QString& text);
// The text when IsIdentity holds; else raises fw::InvalidArgumentException.
// Identities become parts of page-script names, so nothing else may pass.
const QString& CheckedIdentity(const QString& text);

// A service address without a trailing "/", so paths can follow it.
QString BaseAddress(const QString& address);

// Rewrites the message of an error raised while sending to url: the address
// shows only its part before "?", and the key (as it is and percent-encoded)
// reads "(hidden)", so no report or log shows a service key.
void HideKey(fw::RuntimeException& error, const QString& url, const QString& key);

}  // namespace KestovaMap
