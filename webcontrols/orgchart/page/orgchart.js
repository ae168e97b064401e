// Draws the chart of the control whose page element is "<name>_inner" from
// the plug-in's options (the item tree in options.data), the root box having
// the id rootId.
window.kestovaOrgChart = function(name, rootId, options) {
  function inner() { return $('#' + name + '_inner'); }
  // A chart drawn before (the tree was loaded again) leaves its handlers:
  // the plug-in's wheel and our hooks on the inner element, its pan and
  // touch handlers on the document.
  var element = inner(), previous = element.data('orgChart');
  if (previous) {
    element.off().removeData('orgChart');
    $(document).off('mouseup touchend', previous.panEndHandler)
      .off('touchmove', previous.zoomingHandler).off('touchend', previous.zoomEndHandler);
  }
  element.empty();
  // The buttons, boxes and nodes answer a tap at its touch end, at once, as
  // one click: the browser's press of the tap still moves the focus (a box
  // being edited elsewhere ends its edit), and its click after goes on to
  // the plug-in (its focus mark) while these handlers leave it, having
  // answered the tap (kestovaTap). A tap inside a box being edited as the
  // tap ends (before any handler of it began an edit) is left to that
  // click, which also places the caret; so is a tap on the plug-in's own
  // edges and toggles, whose click the plug-in takes for itself.
  function tapOrClick(handler) {
    return function(event) {
      if (event.type === 'touchend') {
        var touch = event.originalEvent;
        if (touch.kestovaInEdit === undefined)
          touch.kestovaInEdit = $(event.target).closest('[contenteditable="true"]').length > 0;
        if (touch.kestovaInEdit || $(event.target).closest('.edge, .toggleBtn').length) return;
      }
      if (kestovaTap(event)) return;
      return handler.apply(this, arguments);
    };
  }
  // Texts from the program are mark-up, sanitised of script. The plug-in
  // would join them into mark-up of its own and parse that, so it gets the
  // boxes as nodes.
  options.nodeTemplate = function(data) {
    var boxes = document.createDocumentFragment();
    [['title', String(data.name)], ['content', String(data.title || '')]].forEach(function(box) {
      var div = document.createElement('div');
      div.className = box[0];
      div.appendChild(kestovaSanitizeNodes(box[1]));
      boxes.appendChild(div);
    });
    return boxes;
  };
  options.createNode = function($node, data) {
    var $title = $node.find('.title'), $content = $node.find('.content');
    if (data.titleClass) $title.addClass(data.titleClass);
    if (data.contentClass) $content.addClass(data.contentClass);
    $content.css({'border-bottom-left-radius': '0px', 'border-bottom-right-radius': '0px'});
    var $bar = $('<div>', {'class': 'btn-group btn-group-sm', 'role': 'group', 'aria-label': 'Item Actions'}).css('width', '100%').appendTo($node);
    if (!data.hasAddButton && !data.hasRemoveButton) $bar.css('display', 'none');
    var $add = $('<button>', {'type': 'button', 'class': 'btn btn-success button-add'})
      .text('+').css({'border-top-left-radius': '0px', 'border-top-right-radius': '0px'})
      .appendTo($bar);
    if (!data.hasAddButton) $add.hide();
    $add.on('click touchend', tapOrClick(function() {
      function generateUUID() {
        return 'xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx'.replace(/[xy]/g, function(c) {
          var r = Math.random() * 16 | 0;
          return (c === 'x' ? r : (r & 3 | 8)).toString(16);
        });
      }
      var id = generateUUID(),
          node = {'id': id, 'name': 'New Item', 'title': 'New Item', 'titleEditable': true,
                  'contentEditable': true, 'titleClass': 'bg-dark', 'contentClass': 'border-dark'},
          chart = inner().data('orgChart'),
          $pressed = $(this).closest('.node'),
          $children = $pressed.siblings('.nodes');
      if (!$children.length) {
        node.relationship = '100';
        chart.addChildren($pressed, [node]);
      } else {
        node.relationship = '110';
        chart.addSiblings($children.find('.node:first'), [node]);
      }
      triggerServerEvent('add', [id, $pressed.attr('id')]);
    }));
    if (!data.isRoot) {
      var $remove = $('<button>', {'type': 'button', 'class': 'btn btn-danger button-remove'})
        .html('&times;').css({'border-top-left-radius': '0px', 'border-top-right-radius': '0px'})
        .appendTo($bar);
      if (!data.hasRemoveButton) $remove.hide();
      $remove.on('click touchend', tapOrClick(function() {
        var chart = inner().data('orgChart'), $pressed = $(this).closest('.node');
        triggerServerEvent('remove', [$pressed.attr('id')]);
        chart.removeNodes($pressed);
        chart.$chartContainer.css('transform', '');
      }));
    }
    // Editing reads the plug-in's own copy of the node data, which the
    // program's updates change. Enter commits the text shown; leaving
    // without Enter brings back what was shown when editing began (mark-up
    // included, as nodes).
    function editing($box, flag, field, message) {
      var shown = null;
      // Editing is over before the box stops being editable: that takes the
      // focus from it, and the focus-loss handler must find nothing to undo.
      function end() {
        shown = null;
        $box.attr('contenteditable', 'false').removeClass('form-control')
          .css('-webkit-user-select', 'none');
      }
      function restore() {
        var before = shown;
        end();
        $box.html(kestovaSanitizeNodes(before));
      }
      $box.on('click touchend', tapOrClick(function() {
        if (!$node.data('nodeData')[flag] || shown !== null) return;
        shown = $box.html();
        $box.attr('contenteditable', 'true').addClass('form-control')
          .css('-webkit-user-select', 'text').focus();
        document.execCommand('selectAll', false, null);
      }));
      $box.on('keypress', function(event) {
        if (event.which !== 13 || shown === null) return;
        var nodeData = $node.data('nodeData'), text = $box.text();
        nodeData[field] = text;
        data[field] = text;
        end();
        triggerServerEvent(message, [nodeData.id, text]);
      });
      $box.on('focusin', function() {
        if (shown !== null) document.execCommand('selectAll', false, null);
      });
      $box.on('focusout', function() {
        if (shown !== null) restore();
      });
    }
    editing($title, 'titleEditable', 'name', 'titleChange');
    editing($content, 'contentEditable', 'title', 'contentChange');
  };
  var chart = element.orgchart(options);
  element.data('orgChart', chart);
  chart.$chartContainer.on('click touchend', '.node', tapOrClick(function() {
    triggerServerEvent('select', [$(this).attr('id')]);
  }));
  chart.$chartContainer.on('click touchend', '.orgchart', tapOrClick(function(event) {
    if (!$(event.target).closest('.node').length) triggerServerEvent('select', [undefined]);
  }));
  chart.$chart.on('nodedrop.orgchart', function(event, extra) {
    triggerServerEvent('dragDrop', [extra.draggedNode.attr('id'), extra.dropZone.attr('id')]);
  });
  chart.$chart.on('init.orgchart', function() {
    var $root = $('#' + rootId), $chart = $('#' + name + ' .orgchart');
    var newX = parseInt(($chart.outerWidth(true) / 2) - ($root.offset().left - $chart.offset().left) - ($root.outerWidth(true) / 2));
    var newY = parseInt(($chart.outerHeight(true) / 2) - ($root.offset().top - $chart.offset().top) - ($root.outerHeight(true) / 2));
    $chart.css('transform', 'matrix(1, 0, 0, 1, ' + newX + ', ' + newY + ')');
  });
  chart.$chart.on('scalechange.orgchart', function(event, scale) {
    triggerServerEvent('scaleChange', [scale]);
  });
};
