#pragma once
// The one cleaner for HTML that comes from outside (clipboard, typed text,
// dropped files, network answers) before a page inserts it: editors put
// mark-up into the live document, where an event attribute would run with
// the bridge at hand.
//
// It runs in the page, on the browser's own parser: the text is parsed into
// an inert document (no script runs, nothing loads), then
//   - script, style, iframe, object, embed, link, meta, noscript and base
//     elements go with their content (noscript because its content parses
//     differently once scripts run, and so could come back as mark-up;
//     base because it would move every relative address of the page),
//   - SVG animations that would set an address attribute go,
//   - every on... attribute goes,
//   - href, src, action, formaction (and SVG's xlink:href) stay only for
//     http:, https:, mailto: and data:image/ addresses, as the browser reads
//     them (entities decoded, case and blanks ignored); relative addresses
//     would resolve to local files, so they go too,
// and the cleaned mark-up comes back as text.
//
// A control puts Tag() into its page head, then calls
//     kestovaCleanHTML(html)
// in its page scripts before inserting html.

#include <QString>

namespace kestova::web {

class HTMLCleaner {
 public:
  static QString FunctionName() { return QStringLiteral("kestovaCleanHTML"); }
  // The script that defines the function.
  static QString Script();
  // The script as a <script> element for a page's head.
  static QString Tag() { return QStringLiteral("<script>") + Script() + QStringLiteral("</script>"); }
};

}  // namespace kestova::web
