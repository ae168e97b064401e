// The kit's sanitiser, set up after DOMPurify. The library runs with no
// module loader in sight, so it always defines its global, whatever a page
// library defined before; the kit then works on a private instance, whose
// hooks no page code can change or share.
(function () {
  var purify = window.DOMPurify(window);
  var addressAttributes = ['href', 'src', 'action', 'formaction', 'xlink:href'];
  function allowedAddress(value) {
    // As the browser reads an address: blanks and controls anywhere ignored.
    var v = String(value).replace(/[\u0000-\u0020\u007f-\u00a0\u1680\u180e\u2000-\u200f\u2028\u2029\u205f\u3000\ufeff]/g, '').toLowerCase();
    return /^(https?|mailto):/.test(v) || v.indexOf('data:image/') === 0;
  }
  purify.addHook('afterSanitizeAttributes', function (node) {
    if (!node.hasAttribute) return;
    for (var i = 0; i < addressAttributes.length; i++) {
      var name = addressAttributes[i];
      if (node.hasAttribute(name) && !allowedAddress(node.getAttribute(name))) node.removeAttribute(name);
    }
  });
  var base = { FORBID_TAGS: ['style'], WHOLE_DOCUMENT: false };
  var asNodes = { FORBID_TAGS: ['style'], WHOLE_DOCUMENT: false, RETURN_DOM_FRAGMENT: true };
  function text(html) { return html === undefined || html === null ? '' : String(html); }
  window.kestovaSanitizeHTML = function (html) {
    return purify.isSupported ? String(purify.sanitize(text(html), base)) : '';
  };
  window.kestovaSanitizeNodes = function (html) {
    return purify.isSupported ? purify.sanitize(text(html), asNodes) : document.createDocumentFragment();
  };
})();
