// What the rich-text editor keeps through every remaking of the page
// editor. The library's setOptions (a new language, direction,
// toolbar, fonts, tag lists, theme) makes a new editing area, for a new
// language or button list a new toolbar too, each without what was set on
// the old one, and leaves the code view. One row per state the control
// sets or the user chooses: read gives it as the page holds it, write puts
// a value of that form there. The control's setters write through these
// rows by their names (kestovaEditorSet), and kestovaEditorKeep wraps
// setOptions to read every row before the call and write back each one the
// call changed: a state with a row is kept, and a setter that writes the
// page has a row to write through. A row's none is the reading of a state
// nothing set, which a remaking leaves as the library makes it.

(function () {
  function element() { return editor.core.context.element; }
  function area() { return element().wysiwyg; }
  function areaAttribute(name) {
    return {
      none: null,
      read: function () { return area().getAttribute(name); },
      write: function (value) { area().setAttribute(name, value); }
    };
  }
  function areaStyle(name) {
    return {
      none: '',
      read: function () { return area().style.getPropertyValue(name); },
      write: function (value) { $('.sun-editor-editable').css(name, value); }
    };
  }
  // The toolbar's button groups; a group made later takes the same padding.
  var sectionPadding = '';
  function groups() { return document.querySelectorAll('.se-btn-module-border'); }

  var rows = {
    // 'true' or 'false', as the attribute holds it.
    SpellCheck: areaAttribute('spellcheck'),
    SpellCheckLanguage: areaAttribute('lang'),
    // 'on' or 'off' for both attributes. Read from the second: the library
    // gives every new area autocorrect="off" of its own.
    Autocorrect: {
      none: null,
      read: function () { return area().getAttribute('autocomplete'); },
      write: function (value) {
        var $area = $(area());
        $area.attr('autocorrect', value);
        $area.attr('autocomplete', value);
      }
    },
    // A length such as '16px', also kept for the layout pass (onResize).
    Padding: {
      none: '',
      read: function () { return area().style.padding; },
      write: function (value) {
        $(element().originElement).data('padding', value);
        $('.sun-editor-editable').css('padding', value);
      }
    },
    DefaultLineHeight: areaStyle('line-height'),
    // A disabled editor stays disabled, a read-only one read-only; before
    // the toolbar's rows, since disabling covers the toolbar.
    Enabled: {
      read: function () { return area().getAttribute('contenteditable') !== 'false'; },
      write: function (value) { if (value) editor.enable(); else editor.disable(); }
    },
    ReadOnly: {
      read: function () { return element().wysiwygFrame.classList.contains('se-read-only'); },
      write: function (value) { editor.readOnly(value); }
    },
    'Toolbar.Visible': {
      read: function () { return element().toolbar.style.display !== 'none'; },
      write: function (value) { if (value) editor.toolbar.show(); else editor.toolbar.hide(); }
    },
    // Its cover takes the presses of a disabled toolbar.
    'Toolbar.Enabled': {
      read: function () { return editor.core.context.tool.cover.style.display !== 'block'; },
      write: function (value) { if (value) editor.toolbar.enable(); else editor.toolbar.disable(); }
    },
    // Both paddings of every group, such as '5px'.
    'Toolbar.SectionPadding': {
      none: '',
      read: function () {
        var all = groups();
        return all.length ? all[0].style.paddingLeft : sectionPadding;
      },
      write: function (value) {
        sectionPadding = value;
        $('.se-btn-module-border').css({'padding-right': value, 'padding-left': value});
      }
    },
    // The code as it stands while the code view is shown (what the user
    // typed there is not in the editing area yet), false in the editing
    // view. The user chooses it; taking it up again changes no view, so it
    // is not reported (handlers.js).
    View: {
      read: function () {
        return editor.core._variable.isCodeView ? editor.core._getCodeView() : false;
      },
      write: function (value) {
        var code = value !== false;
        if (code !== editor.core._variable.isCodeView) {
          editor.kestovaViewKept = true;
          try {
            editor.core.toggleCodeView();
          } finally {
            editor.kestovaViewKept = false;
          }
        }
        if (code) editor.core._setCodeView(value);
      }
    }
  };
  var names = Object.keys(rows);

  // A setter's write: value in the row's form.
  window.kestovaEditorSet = function (name, value) {
    if (!Object.prototype.hasOwnProperty.call(rows, name)) throw new Error('No kept state ' + name);
    rows[name].write(value);
  };

  // Every setOptions keeps each row's state; remade then runs, with whether
  // the call made a new toolbar.
  window.kestovaEditorKeep = function (editor, remade) {
    var setOptions = editor.setOptions;
    editor.setOptions = function () {
      var kept = {};
      names.forEach(function (name) { kept[name] = rows[name].read(); });
      var toolbar = element().toolbar;
      var result = setOptions.apply(this, arguments);
      names.forEach(function (name) {
        var row = rows[name];
        if (kept[name] !== row.none && row.read() !== kept[name]) row.write(kept[name]);
      });
      if (remade) remade(element().toolbar !== toolbar);
      return result;
    };
  };
})();
