window.triggerServerEvent = function(name, content) {
  var message = '{' + '"name"' + ' : ' + '"' + name + '"' + ',' + '"content"' + ' : ' + JSON.stringify(content) + '}';
  window.KESTOVA_PAGECALL('event', message);
};
