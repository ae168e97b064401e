#pragma once
// The code editor's page texts: the head (style rules, jQuery and the Ace
// build, the embedded syntax-check workers) and the fixed pieces of the page
// script, read from the page files the library carries (page/).

#include <QString>
#include <QStringList>

namespace kestova::syntaxeditor {

// The head text, built once (several megabytes).
const QString& PageHead();
// The Ace build alone: the core, every mode (ours between xml and xquery),
// theme, extension and key handler, as one script text.
const QString& AceLibrary();
// The library block of the head: one script element holding jQuery and the
// Ace build (the print page carries it too).
const QString& LibraryBlock();
// The worker names whose scripts the page carries ("javascript", ...).
const QStringList& WorkerNames();
// The drop-zone script; files larger than maxFileBytes are refused.
QString DropZoneScript(qint64 maxFileBytes);
// The page-script pieces from the blur listener to the focus listeners of
// the elements (every piece that does not depend on a setting).
const QString& ListenerScript();
// Bounds the counts of the editor's navigate methods: Ace steps once per
// count, so a negative count would loop for ever and a huge one for tens of
// seconds. A negative count moves nothing; one that reaches past the text
// stops at its start or end.
const QString& BoundedCountScript();

}  // namespace kestova::syntaxeditor
