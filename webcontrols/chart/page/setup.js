// The page's own context menu stays closed: the program shows its own.
$(document).bind('contextmenu',function(e){
  triggerServerEvent('contextclick', []);
  return false;
});
