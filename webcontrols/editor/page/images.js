// An image put in a table cell stays in that cell. The library's image
// plug-in wraps each bare image it finds (an inserted one, at the history
// step of the insert) and places the wrapper by the image's line; a cell
// counts to it as a line of its own, and an image standing straight in the
// cell (or in an inline element there) has its wrapper put beside the
// cell, in the row: a new column. The image's place is marked before the
// plug-in moves it, and a wrapper the plug-in put outside that cell goes to
// the mark instead.
window.kestovaEditorKeepImagesInCells = function (editor) {
  var plugin = editor.core.plugins.image;
  if (!plugin || plugin.kestovaKeepsCells) return;
  var update = plugin.update_image;
  plugin.kestovaKeepsCells = true;
  plugin.update_image = function () {
    var image = this.context.image, element = image && image._element;
    var cell = element && element.parentNode && element.closest ? element.closest('td, th') : null;
    var mark = null;
    if (cell && !image._container) {
      mark = document.createComment('');
      element.parentNode.insertBefore(mark, element.nextSibling);
    }
    try {
      return update.apply(this, arguments);
    } finally {
      if (mark) {
        var container = image._container;
        if (container && cell.isConnected && !cell.contains(container) && cell.contains(mark))
          mark.parentNode.insertBefore(container, mark);
        if (mark.parentNode) mark.parentNode.removeChild(mark);
      }
    }
  };
};
