#pragma once
// The one sanitiser for HTML that comes from outside (clipboard, caller
// texts, dropped files, network answers) before a page inserts it: an event
// attribute in the live document would run with the bridge at hand.
//
// It is DOMPurify (the pinned npm package), set up once here:
//   - style elements go with their content, as script, iframe, object,
//     embed, link, meta, base and noscript do under DOMPurify's own rules,
//   - every on... attribute goes, SVG animations go,
//   - href, src, action, formaction and SVG's xlink:href stay only for
//     http:, https:, mailto: and data:image/ addresses, as the browser reads
//     them (blanks and case ignored); relative addresses would resolve to
//     local files, so they go too,
//   - bold, lists, classes, style attributes and the like stay.
//
// A page parses mark-up once more whenever it is handed a string, and
// mark-up that is inert at one parse can be live at the next (name-space
// confusion through math or svg). So the page inserts the result as nodes:
//     kestovaSanitizeNodes(html)   a DocumentFragment, for jQuery .html(),
//                                  .append() and the DOM;
// and only libraries that take nothing but a string (the editors' insert
// calls) get DOMPurify's own serialisation, which its name-space checks
// keep stable under a parse:
//     kestovaSanitizeHTML(html)    a string.
// Never build mark-up by joining a sanitised string into more mark-up.
//
// A control puts Tag() into its page head (or Script() into a script
// element of its own) before its page scripts run.

#include <QString>

namespace kestova::web {

class PageSanitizer {
 public:
  static QString NodesFunction() { return QStringLiteral("kestovaSanitizeNodes"); }
  static QString HTMLFunction() { return QStringLiteral("kestovaSanitizeHTML"); }
  // Page expressions for a program text: its sanitised nodes, or string.
  static QString NodesOf(const QString& html);
  static QString HTMLOf(const QString& html);
  // The library and the two functions, as script text.
  static QString Script();
  // The script as a <script> element for a page's head.
  static QString Tag() { return QStringLiteral("<script>") + Script() + QStringLiteral("</script>"); }
};

}  // namespace kestova::web
