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
// A column menu's entry chosen: the menu closes, as every menu does (the
// entry's handler keeps the click from the page, where Bootstrap would
// have closed it), and its button says so, as Bootstrap's own closing
// leaves it (its hide leaves the button's aria-expanded as it was).
window.kestovaKanbanMenuChosen = function(entry) {
  $(entry).closest('.dropdown').find('[data-toggle="dropdown"]').dropdown('hide').attr('aria-expanded', 'false');
};
