#pragma once
// Text of a page-script asset carried inside the program.

#include <QString>

namespace kestova::assets {

// The asset under its alias ("jquery/jquery.min.js"), or an empty text when
// the alias is unknown (a build fault that the asset tests catch).
QString Text(const QString& alias);

}  // namespace kestova::assets
