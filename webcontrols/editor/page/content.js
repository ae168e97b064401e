// The rich-text editor's content as text for the program: FormattedHTML's
// re-indented mark-up and HTMLInline's mark-up with the page's style rules
// written into each element. The control asks for them synchronously.
window.kestovaEditorContent = (function () {
  function _tabs(number) {
    var tabs = '';
    for (var i = 0; i < number; i++) {
      tabs += '  ';
    }
    return tabs;
  }
  function br(indent) {
    return '\n' + _tabs(indent);
  }
  function whichTag(html, index) {
    var name = '';
    for (var i = index + 1; i <= index + 9; i++) {
      var c = i < html.length ? html.charAt(i) : '';
      if (c == '/') {
        continue;
      }
      if (c >= 'a' && c <= 'z' && c.length == 1) {
        name += c;
      } else {
        break;
      }
    }
    return name;
  }
  function prettifyHtml(html) {
    var breakBefore = ['p', 'ul', 'li'];
    var breakAfter = ['div', 'h1', 'h2', 'h3', 'h4', 'p', 'ul', 'li'];
    var indent = 0, mode = 'IDLE', inTag = false, tag = '', tagToCome = '';
    var shouldBreakBefore = false, shouldBreakAfter = false, out = '';
    for (var i = 0; i < html.length; i++) {
      var c = html.charAt(i);
      if (c == '<') {
        tagToCome = whichTag(html, i);
        shouldBreakBefore = tagToCome != '' && breakBefore.indexOf(tagToCome) >= 0;
        mode = 'TAG';
        inTag = true;
        out += (shouldBreakBefore ? br(indent) : '') + '<';
      } else if (c == '/' && mode == 'TAG') {
        mode = 'CLOSING_TAG';
        inTag = true;
        out += '/';
      } else if (c == ' ') {
        inTag = false;
        out += ' ';
      } else if (c == '>') {
        if (mode == 'TAG' || mode == 'CLOSING_TAG') {
          indent += mode == 'TAG' ? 1 : -1;
          shouldBreakAfter = breakAfter.indexOf(tag) >= 0;
          inTag = false;
          tag = '';
        }
        out += '>' + (shouldBreakAfter ? br(indent) : '');
      } else {
        out += c;
        if (inTag) {
          tag += c;
        }
      }
    }
    return out;
  }
  function css2json(css) {
    var s = {};
    if (!css) {
      return s;
    }
    if (css instanceof CSSStyleDeclaration) {
      for (var i = 0; i < css.length; i++) {
        var name = css[i].toLowerCase();
        var value = css.getPropertyValue(css[i]);
        if (value != 'inherit') {
          s[name] = value;
        }
      }
    } else if (typeof css == 'string') {
      css = css.split('; ');
      for (var j in css) {
        var l = css[j].split(': ');
        if (l.length > 1 && l[1] != 'inherit') {
          s[l[0].toLowerCase()] = l[1];
        }
      }
    }
    return s;
  }
  function styleRules() {
    var list = [];
    var sheets = document.styleSheets;
    for (var i = 0; i < sheets.length; i++) {
      try {
        var rules = sheets[i].rules || sheets[i].cssRules || [];
        for (var r = 0; r < rules.length; r++) {
          if (rules[r].selectorText) {
            list.push(rules[r]);
          }
        }
      } catch {
      }
    }
    return list;
  }
  function transferAll(childrenOf) {
    if (!childrenOf) {
      return;
    }
    var found = new Map();
    var rules = styleRules();
    for (var r = 0; r < rules.length; r++) {
      var matched;
      try {
        matched = childrenOf.querySelectorAll(rules[r].selectorText);
      } catch {
        continue;
      }
      if (matched.length == 0) {
        continue;
      }
      var declared = css2json(rules[r].style);
      for (var m = 0; m < matched.length; m++) {
        found.set(matched[m], $.extend(found.get(matched[m]) || {}, declared));
      }
    }
    var all = childrenOf.getElementsByTagName('*');
    for (var i = 0; i < all.length; i++) {
      var o = found.get(all[i]);
      if (o) {
        var e = $(all[i]);
        e.css($.extend(o, css2json(e.attr('style'))));
      }
    }
  }
  return {
    // The content with line breaks and two-space indentation.
    formatted: function () {
      return prettifyHtml(editor.getContents(true));
    },
    // Every style rule of the page, in sheet and rule order, is asked once
    // for the elements it matches in a copy of the content (one selector
    // query per rule, not one match per rule and element, so long documents
    // stay quick). Each element then gets the declarations of its matching
    // rules, later rules over earlier ones, and its own declarations over
    // them all.
    inline: function () {
      var $element = $('.sun-editor-editable').clone().removeClass('sun-editor-editable')
        .addClass('sun-editor-inline').appendTo($('body'));
      transferAll($element[0]);
      var result = $element.html();
      $element.detach();
      return result;
    }
  };
})();
