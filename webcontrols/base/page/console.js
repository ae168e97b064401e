function initConsole() {
  var kept = window.console, shim = {};
  // The console's other methods (trace, info, debug ...) stay: page
  // libraries call them, and a missing one would throw in their code.
  for (var key in kept) if (typeof kept[key] === 'function') shim[key] = kept[key].bind(kept);
  shim.log = function() { window.triggerServerEvent( 'consolelog', arguments); kept.log.apply(kept, arguments); };
  shim.warn = function() { window.triggerServerEvent( 'consolewarn', arguments); kept.warn.apply(kept, arguments); };
  shim.error = function() { window.triggerServerEvent( 'consoleerror', arguments); kept.error.apply(kept, arguments); };
  window.console = shim;
}
initConsole();
