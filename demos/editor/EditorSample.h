#pragma once
// The sample invoice the demonstration editor opens with, in the editor's
// own mark-up, and its 50 x 50 logo.

#include <QByteArray>
#include <QString>

namespace EditorSample {

// The invoice, pretty-printed (one element a line, two spaces a level,
// blocks apart by an empty line). Its closing link goes to the maker's site
// (AppSettings::SiteAddress).
QString InvoiceHTML();

// The logo: a 50 x 50 RGBA PNG drawn here, so that no picture file ships.
QByteArray LogoPNG();

}  // namespace EditorSample
