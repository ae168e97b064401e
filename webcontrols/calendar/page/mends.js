// Faults of the pinned FullCalendar 3.10.2, mended by its own means before
// the calendar is made.
//
// A drag carried to the time grid's edge scrolls the grid. When the
// scrolling ends, the drag's listener asks its owner, the view, to measure
// its hits again (releaseHits, then prepareHits), but the view's are the
// empty base methods, which do not reach its grids: the rows' places
// measured at the drag's start stay, and the ghost and the drop are off by
// the distance scrolled. (Its version 4 mends it.) The view passes both on
// to its children, as it passes hitsNeeded and hitsNotNeeded on.
(function() {
  var View = $.fullCalendar.View, base = $.fullCalendar.DateComponent.prototype;
  if (View.prototype.prepareHits === base.prepareHits)
    View.prototype.prepareHits = function() { this.callChildren('prepareHits', arguments); };
  if (View.prototype.releaseHits === base.releaseHits)
    View.prototype.releaseHits = function() { this.callChildren('releaseHits', arguments); };
})();
