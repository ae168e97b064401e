// Columns side by side from 768 pixels, stacked below.
window.resizeFunction = function() {
  var inner = $('#inner');
  if (window.innerWidth >= 768) {
    inner.css('display', 'flex');
  } else {
    inner.css('display', '');
  }
};
$(window).resize(window.resizeFunction);
window.resizeFunction();
