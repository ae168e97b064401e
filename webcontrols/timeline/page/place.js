// Each label kept beside its lane through wheel steps over the labels. The
// library drops a scroll of the labels panel while its "scrolled by
// program" flag is up, and it raises that flag at every redraw, scrolled or
// not, so a wheel step over the labels moved them and left the lanes. The
// panel's place is copied into the library's, and the lanes redrawn to it,
// for every timeline as the library builds its panels.
(function() {
  var core = vis.timeline.Core.prototype, create = core._create;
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
    return result;
  };
})();
