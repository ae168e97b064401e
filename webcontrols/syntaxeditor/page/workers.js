// A page loaded from a file may neither start workers from files nor import
// blob: scripts into them: Ace's worker (itself a blob:) imports the embedded
// script of its mode as a data: address, made when the worker starts.
// scripts: the worker's script text by mode name ("javascript", ...).
window.kestovaEmbedWorkers = function (scripts) {
  var net = ace.require('ace/lib/net');
  var qualify = net.qualifyURL;
  net.qualifyURL = function(url) {
    var m = /^kestova-worker:(\w+)$/.exec(url);
    if (m && Object.prototype.hasOwnProperty.call(scripts, m[1]))
      return 'data:application/javascript;base64,' + btoa(unescape(encodeURIComponent(scripts[m[1]])));
    return qualify.apply(this, arguments);
  };
  for (var k in scripts) ace.config.setModuleUrl('ace/mode/' + k + '_worker', 'kestova-worker:' + k);
};
