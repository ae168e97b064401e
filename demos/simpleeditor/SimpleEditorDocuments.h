#pragma once
// The documents of the simple editor demonstration: the one the editor opens
// with and the one "Set HTML" and "Test HTML" put in, with the ring picture
// that the latter shows.

#include <QByteArray>
#include <QString>

namespace SimpleEditorDocuments {

// The framework's name as the first document and the hashtag and mention
// lists use it.
inline constexpr char kFrameworkWord[] = "qt";

// The eleven blocks of the first document: a logo heading, a rule, the
// formatted paragraph with the project link, a mention and a hashtag, a
// quote, a code block and a check list. Addresses come from the deployment
// settings.
QString InitialDocument();

// The demo document: the ring picture, a title, an encyclopaedia link, eight
// lines of verse.
QString DemoDocument();

// A 128 x 128 indexed PNG: an orange (#F39C12) ring on transparency.
QByteArray RingPicture();

}  // namespace SimpleEditorDocuments
