// The selection as JSON text: its start and length in characters of the
// editing area's text (the blocks before the one it is in, back to back),
// the start always at the smaller end.
window.kestovaEditorSelection = function () {
  function calculateOffset(child, relativeOffset) {
    try {
      var parent = child.parentElement.closest('.sun-editor-editable');
      var children = [];
      try {
        for (var c of parent.childNodes) {
          if (c === child) break;
          children.push(c);
        }
      } catch {}
      return relativeOffset + children.reduce((a, c) => a + c.textContent.length, 0);
    } catch {}
  }
  var selection = window.getSelection(),
      start = selection.anchorOffset,
      end = selection.extentOffset,
      anchorNode = selection.anchorNode,
      extentNode = selection.extentNode,
      startIndex = calculateOffset(anchorNode, start),
      endIndex = calculateOffset(extentNode, end);
  var result = {
    start: startIndex,
    length: endIndex - startIndex
  };
  if (result.length < 0) {
    result.start = endIndex;
    result.length = startIndex - endIndex;
  }
  console.log('getting selection');
  return JSON.stringify(result);
};
