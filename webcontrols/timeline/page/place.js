// The user's place kept through wheel steps and pans, for every timeline as
// the library builds its panels.
//
// Each label beside its lane: the library drops a scroll of the labels panel
// while its "scrolled by program" flag is up, and it raises that flag at
// every redraw, scrolled or not, so a wheel step over the labels moved them
// and left the lanes. The panel's place is copied into the library's, and
// the lanes redrawn to it.
//
// The first group in view held through a pan: the library keeps the view's
// place as a pixel offset, shifts it whenever the content's height changes
// (items at the bottom), sizes from their items only the groups it judges in
// view, and at every move of a pan writes back the offset it had at the
// press. A sideways pan restacks the groups, so the same offset showed other
// groups, and the next move restacked around those. From the pan's first
// move to the first frame after the release, each finished redraw puts the
// group that was first in view at the press back in view, first, where it
// stood (see heldTop; moved by the pan's vertical part, as the library moves
// the view), and the press's offset follows, so the library's next move
// keeps it too.
//
// The view opens at its last groups: the items sit at the bottom, so the
// library keeps its place from the bottom while the content grows, and the
// groups grow from nothing as the first draws size them. A second after the
// first draw the control scrolls to the top (its options' first-draw
// callback), and the groups that scroll brings in are sized over the frames
// after it. A pan released before that scroll is held through it and them,
// until the user moves the view again (a wheel step, a new press), so the
// scroll does not take away the place the user's drag kept.
(function() {
  var core = vis.timeline.Core.prototype, create = core._create;

  // Where a group's lane stands in the lanes' view (its top and height);
  // null once the group is gone.
  function lane(timeline, id) {
    var group = timeline.itemSet && timeline.itemSet.groups[id];
    if (!group || !group.dom || !group.dom.foreground.parentNode) return null;
    var at = group.dom.foreground.getBoundingClientRect();
    return {top: at.top - timeline.dom.centerContainer.getBoundingClientRect().top, height: at.height};
  }
  // Where the held group's lane is to stand: a lane whose top shows keeps
  // its top; one the view's top cuts keeps its bottom, and so the lanes
  // below, while that leaves its top hidden (it grew, or shrank less than
  // its hidden part), else its top comes to the view's top, so a group that
  // shrank stays in view and none above it comes in. Moved as the pan moves
  // the view.
  function heldTop(hold, height) {
    var top = hold.at >= 0 ? hold.at : Math.min(hold.at + hold.height - height, 0);
    return top + hold.moved;
  }
  // The first group whose lane shows more than a pixel below the top of the
  // lanes' view, and where its lane's top stands; null when none shows.
  function firstInView(timeline) {
    var set = timeline.itemSet;
    if (!set || !set.groupIds) return null;
    var view = timeline.dom.centerContainer.getBoundingClientRect();
    for (var i = 0; i < set.groupIds.length; ++i) {
      var group = set.groups[set.groupIds[i]];
      if (!group || !group.dom || !group.dom.foreground.parentNode) continue;
      var at = group.dom.foreground.getBoundingClientRect();
      if (at.bottom > view.top + 1) return {id: set.groupIds[i], at: at.top - view.top, height: at.height, moved: 0};
    }
    return null;
  }

  core._create = function() {
    var result = create.apply(this, arguments), timeline = this;
    [this.dom.left.parentNode, this.dom.right.parentNode].forEach(function(panel) {
      panel.addEventListener('scroll', function() {
        if (!timeline.options || !timeline.options.verticalScroll || !timeline.dom || !timeline.dom.root) return;
        var place = -panel.scrollTop;
        if (place !== timeline.props.scrollTop) timeline._setScrollTop(place);
        timeline._redraw();
      });
    });

    // The place is noted at the press, as the library notes its offset, and
    // held once the press moves the view: a drag that moves an item, a time
    // bar or a group in the order takes its moves for itself.
    var pressed = null, hold = null, holding = false;
    // The control's scroll to the top after the first draw: 'waiting' for
    // the library to call the callback that sets its timer, 'due' until that
    // timer has run, then 'done'. A pan's hold kept past its release for it,
    // until the user's next wheel step or press.
    var firstScroll = 'waiting', kept = null;
    function letKeptGo() {
      if (kept && hold === kept) hold = null;
      kept = null;
    }
    this.on('touch', function() {
      kept = null;
      hold = null;
      pressed = timeline.dom && timeline.dom.root ? firstInView(timeline) : null;
    });
    this.on('panmove', function(event) {
      if (!hold) hold = pressed;
      if (hold && event) hold.moved = event.deltaY;
    });
    // A redraw the last move asked for runs in the next frame, before this.
    this.on('release', function() {
      var held = hold;
      pressed = null;
      if (!held) return;
      if (firstScroll !== 'done') {
        kept = held;
        return;
      }
      requestAnimationFrame(function() {
        if (hold === held) hold = null;
      });
    });
    this.dom.root.addEventListener('wheel', letKeptGo, true);
    this.on('changed', function() {
      var options = timeline.options;
      if (firstScroll === 'waiting' && options) {
        var first = options.onInitialDrawComplete;
        if (typeof first === 'function' && !first.kestovaFollowed) {
          // Its timer is set inside the callback: one set right after it
          // with the same delay comes due after it.
          var followed = function() {
            firstScroll = 'due';
            try {
              return first.apply(this, arguments);
            } finally {
              setTimeout(function() {
                firstScroll = 'done';
              }, 1000);
            }
          };
          followed.kestovaFollowed = true;
          options.onInitialDrawComplete = followed;
        } else if (!first && timeline.initialDrawDone) {
          firstScroll = 'done';
          letKeptGo();
        }
      }
      if (!hold || holding || !timeline.dom || !timeline.dom.root) return;
      holding = true;
      try {
        // A redraw to a new offset can size other groups again; a few
        // rounds settle it.
        for (var round = 0; round < 4; ++round) {
          var now = lane(timeline, hold.id);
          if (now === null) {
            hold = null;
            break;
          }
          var shift = heldTop(hold, now.height) - now.top;
          if (Math.abs(shift) < 0.5) break;
          var before = timeline.props.scrollTop, after = timeline._setScrollTop(before + shift);
          if (after === before) break;
          if (typeof timeline.touch.initialScrollTop === 'number') timeline.touch.initialScrollTop += after - before;
          timeline._origRedraw();
        }
      } finally {
        holding = false;
      }
    });
    return result;
  };
})();
