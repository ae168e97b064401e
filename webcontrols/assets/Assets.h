#pragma once
// Text of a page-script asset carried inside the program.

#include <QString>

namespace kestova::assets {

// The asset under its alias ("jquery/jquery.min.js"), or an empty text when
// the alias is unknown (a build fault that the asset tests catch).
QString Text(const QString& alias);
// A file that another library carries under ":/<prefix>/" (its pinned page
// libraries and its own page code, listed by kestova_resources in its
// CMakeLists.txt), or an empty text when there is none.
QString Resource(const QString& prefix, const QString& name);
// The version of the npm package an alias comes from ("" for an unknown
// alias or a generated sheet).
QString PackageVersion(const QString& alias);

}  // namespace kestova::assets
