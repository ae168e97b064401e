#pragma once
// The web kit's own page files (webcontrols/base/page), read from the
// library's resources: one reader for the kit's page pieces and its
// sanitiser's script.

#include <QString>

namespace kestova::web {

// The text of the kit's page file `name`, as stored.
QString KitFile(const QString& name);

}  // namespace kestova::web
