// The page library shows each visible item on its own as the item joins its
// group, and reads its size at once: every read lays the whole timeline out
// again, so a rebuild whose view holds its items cost the square of their
// number (about 20 s for 2,000). While one data set change brings several
// items, the groups only take them in; one draw afterwards shows and
// measures them all together, as the library's own redraw does.
(function() {
  var components = vis.timeline.components;
  var group = components.Group.prototype, itemSet = components.ItemSet.prototype;
  var add = group.add;
  group.add = function(item) {
    if (!this.itemSet || !this.itemSet.kestovaBatch) return add.call(this, item);
    this.items[item.id] = item;
    item.setParent(this);
    this.stackDirty = true;
    if (item.data.subgroup !== undefined) {
      this._addToSubgroup(item);
      this.orderSubgroups();
    }
  };
  function batched(change) {
    return function(ids) {
      if (this.kestovaBatch || !ids || ids.length < 2) return change.apply(this, arguments);
      this.kestovaBatch = true;
      try {
        change.apply(this, arguments);
      } finally {
        this.kestovaBatch = false;
      }
      this.body.emitter.emit('_change');
    };
  }
  itemSet._onUpdate = batched(itemSet._onUpdate);
  itemSet._onAdd = batched(itemSet._onAdd);
})();
