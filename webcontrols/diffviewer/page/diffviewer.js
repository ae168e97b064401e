// The page's scripts know the view builder as "diffview" with a numeric
// view type.
window.diffview = {
  buildView: p => difflib.buildView(Object.assign({}, p, {inline: p.viewType == 1}))
};

// Bootstrap's colour mode follows the system's.
(function() {
  var query = window.matchMedia('(prefers-color-scheme: dark)');
  function applyMode() { document.body.setAttribute('data-bs-theme', query.matches ? 'dark' : 'light'); }
  $(document).ready(applyMode);
  query.addEventListener('change', applyMode);
})();

// Draws the comparison of options.textBase and options.textCompare into the
// element of the given id, in place of what it held.
window.kestovaDrawDiff = function(containerId, options) {
  let base = difflib.stringAsLines(options.textBase),
    newtxt = difflib.stringAsLines(options.textCompare),
    sm = new difflib.SequenceMatcher(base, newtxt),
    opcodes = sm.get_opcodes(),
    outputElement = document.getElementById(containerId);
  while (outputElement.firstChild) { outputElement.removeChild(outputElement.firstChild); }
  outputElement.appendChild(diffview.buildView({
    baseTextLines: base,
    newTextLines: newtxt,
    opcodes: opcodes,
    baseTextName: options.titleBase,
    newTextName: options.titleCompare,
    contextSize: options.contextSize,
    viewType: options.viewType
  }));
  if (options.showAttribution == false) {
    outputElement.getElementsByClassName('author')[0].style.display = 'none';
  }
};
