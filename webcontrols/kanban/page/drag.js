// The board's two dragula instances, kept as jQuery data of #inner: one over
// #inner itself for the columns and one over the card areas (each column adds
// its own when it reaches the page). Each keeps its options object as
// kestovaOptions: dragula reads the spill options from that object at every
// release, so the drop behaviour setters change it there.
//
// What the rules read from the page: data-canmove="false" on a column or a
// card (it cannot be picked up), data-canleaveparent="false" on a card (only
// its own card area takes it), data-canreorder="false" on a column (a card
// from it goes back only to the place it came from), the class drag-handle
// (in handle mode the only place a drag starts) and kestovakanbanitem on
// cards (a grab inside one never moves its column).
window.kestovaKanbanDrag = (function () {
  // The card area's third ancestor is its column element (column, card, card
  // body, card area).
  function columnOf(area) { return $(area).parent().parent().parent().attr('id'); }
  // In handle mode a grab must be on a drag handle (or inside one, its icon).
  function outsideHandle(handle) {
    return window.dragTarget === 'handle' && $(handle).closest('.drag-handle').length === 0;
  }
  return {
    acceptsCard: function (el, target, source, sibling) {
      var sourceColumn = $(source).parent().parent().parent();
      var targetColumn = $(target).parent().parent().parent();
      if ($(el).attr('data-canleaveparent') === 'false' && !$.contains(target, el)) { return false; }
      if (sourceColumn.attr('data-canreorder') === 'false' && sourceColumn[0] === targetColumn[0]) { return false; }
      return true;
    },
    movesCard: function (el, source, handle, sibling) {
      if (outsideHandle(handle)) { return false; }
      if ($(el).attr('data-canmove') === 'false') { return false; }
      return true;
    },
    movesColumn: function (el, source, handle, sibling) {
      if (outsideHandle(handle)) { return false; }
      if ($(handle).closest('.kestovakanbanitem').length > 0) { return false; }
      if ($(el).attr('data-canmove') === 'false') { return false; }
      return true;
    },
    // The card instance, without containers, stored under key once.
    cards: function (key, options) {
      var inner = $('#inner');
      if (inner.data(key)) return;
      var drake = dragula([], options);
      drake.kestovaOptions = options;
      inner.data(key, drake);
      drake.on('drop', function (el, target, source, sibling) {
        triggerServerEvent('dropItem', [el.id, columnOf(target), columnOf(source), sibling ? sibling.id : null]);
      });
      drake.on('remove', function (el, container, source) {
        triggerServerEvent('removeItem', [el.id, columnOf(container), columnOf(source)]);
      });
    },
    // The column instance over #inner, made again when it has lost its container.
    columns: function (key, options) {
      var inner = $('#inner');
      var existing = inner.data(key);
      if ((existing && existing.containers.length !== 0) || inner.length === 0) return;
      var drake = dragula([inner[0]], options);
      drake.kestovaOptions = options;
      inner.data(key, drake);
      drake.on('drop', function (el, target, source, sibling) {
        triggerServerEvent('dropColumn', [el.id, sibling ? sibling.id : null]);
      });
      drake.on('remove', function (el, container, source) {
        triggerServerEvent('removeColumn', [el.id, columnOf(container), columnOf(source)]);
      });
    }
  };
})();
