timeline.on('changed', function() {
  var e = $('#inner');
  var options = timelineCustomOptions;
  KESTOVA_ROWS;
});
timeline.on('select', function(properties) {
  triggerServerEvent('onSelect', properties.items);
});
timeline.on('doubleClick', function(properties) {
  switch (properties.what) {
    case 'background':
      var d = properties.time;
      triggerServerEvent('onDoubleClickBackground', [properties.group, properties.pageX, properties.pageY, d.getTime() / 1000]);
      break;
    case 'group-label':
      triggerServerEvent('onDoubleClickMenuGroup', [properties.group, properties.pageX, properties.pageY]);
      break;
    case 'axis':
      var d = properties.time;
      triggerServerEvent('onDoubleClickAxis', [properties.pageX, properties.pageY, d.getTime() / 1000]);
      break;
  }
});
timeline.on('contextmenu', function(properties) {
  switch (properties.what) {
    case 'item':
      triggerServerEvent('onContextMenuItem', [properties.item, properties.pageX, properties.pageY]);
      break;
    case 'background':
      var d = properties.time;
      triggerServerEvent('onContextMenuBackground', [properties.group, properties.pageX, properties.pageY, d.getTime() / 1000]);
      break;
    case 'group-label':
      triggerServerEvent('onContextMenuGroup', [properties.group, properties.pageX, properties.pageY]);
      break;
    case 'axis':
      var d = properties.time;
      triggerServerEvent('onContextMenuAxis', [properties.pageX, properties.pageY, d.getTime() / 1000]);
      break;
  }
  properties.event.preventDefault();
});
timeline.on('rangechanged', function(properties) {
  var start = properties.start,
    end = properties.end;
  triggerServerEvent('onRangeChanged', [start.getTime() / 1000, end.getTime() / 1000]);
});
timeline.on('timechanged', function(properties) {
  var time = properties.time;
  triggerServerEvent('onTimeChanged', [properties.id, time.getTime() / 1000]);
});
if (!window.kestovaEndItemDrag) {
  window.kestovaEndItemDrag = function() {
    var set = window.timeline && timeline.itemSet;
    if (set && set.touchParams && set.touchParams.itemProps) set._onDragEnd({stopPropagation: function() {}});
  };
  window.addEventListener('pointerup', kestovaEndItemDrag);
  window.addEventListener('pointercancel', kestovaEndItemDrag);
}
