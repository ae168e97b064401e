/*
 * Builds the page script that cleans HTML; the C++ side only returns text, and the cleaning itself
 * runs in the browser. There the input is parsed into a separate document, walked from the top
 * down to remove nodes and attributes, and serialised again.
 */
#include "webcontrols/base/HTMLCleaner.h"

namespace kestova::web {

QString HTMLCleaner::Script() {
  // The walk copies childNodes and attributes before looping, since both are live and a removal
  // would make it skip the next entry. Template content gets its own pass because it is not among
  // the element's childNodes. "Java Script:x" is tested as "javascript:x" and goes. Null or
  // undefined input gives an empty string.
  static const QString text = QStringLiteral(R"JS(
window.%1 = (function () {
  var droppedElements = { SCRIPT: 1, STYLE: 1, IFRAME: 1, OBJECT: 1, EMBED: 1, LINK: 1, META: 1, NOSCRIPT: 1, BASE: 1 };
  var animations = { ANIMATE: 1, SET: 1 };
  var addressAttributes = { 'href': 1, 'src': 1, 'action': 1, 'formaction': 1, 'xlink:href': 1 };
  function allowedAddress(value) {
    // As the browser reads an address: blanks and controls anywhere ignored.
    var v = String(value).replace(/[\u0000-\u0020\u007f-\u00a0\u1680\u180e\u2000-\u200f\u2028\u2029\u205f\u3000\ufeff]/g, '').toLowerCase();
    return /^(https?|mailto):/.test(v) || v.indexOf('data:image/') === 0;
  }
  function clean(parent) {
    var children = Array.prototype.slice.call(parent.childNodes);
    for (var i = 0; i < children.length; i++) {
      var node = children[i];
      if (node.nodeType === 3) continue;
      if (node.nodeType !== 1) { parent.removeChild(node); continue; }
      var name = String(node.nodeName).toUpperCase();
      var target = String(node.getAttribute('attributeName') || '').toLowerCase();
      if (droppedElements[name] || (animations[name] && (addressAttributes[target] || target.indexOf('on') === 0))) {
        parent.removeChild(node);
        continue;
      }
      var attributes = Array.prototype.slice.call(node.attributes);
      for (var j = 0; j < attributes.length; j++) {
        var attribute = attributes[j].name.toLowerCase();
        if (attribute.indexOf('on') === 0 || (addressAttributes[attribute] && !allowedAddress(attributes[j].value)))
          node.removeAttribute(attributes[j].name);
      }
      if (node.content && node.content.nodeType === 11) clean(node.content);
      clean(node);
    }
  }
  return function (html) {
    var doc = new DOMParser().parseFromString('<!DOCTYPE html><html><head></head><body></body></html>', 'text/html');
    var holder = doc.createElement('div');
    holder.innerHTML = String(html === undefined || html === null ? '' : html);
    clean(holder);
    return holder.innerHTML;
  };
})();
)JS");
  // arg() works on a copy, so the static template keeps its %1 for the next call. Another percent
  // sign followed by a digit in the script would count as a marker too.
  return text.arg(FunctionName());
}

}  // namespace kestova::web
