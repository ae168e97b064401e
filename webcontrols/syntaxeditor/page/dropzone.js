// The drop zone over the code editor: shown while a drag enters the page
// (only while window.allowFileDrop is true), it reads dropped files as text
// and reports them, and dropped strings, to the control. Files larger than
// maxFileBytes cannot go over the bridge and are refused whole.
window.kestovaDropZone = function (maxFileBytes) {
  window.dropZone = document.getElementById('dropzone');
  window.dropZoneOverlay = document.getElementById('dropzone-overlay');
  window.dropZoneLabel = document.getElementById('dropzone-caption');
  window.fdCaption = "Drop file here to load";
  window.fdWorking = "Loading file...";
  window.showDropZone = function() {dropZoneLabel.innerHTML = window.fdCaption;
    dropZone.style.display = 'block';};
  window.hideDropZone = function() {dropZone.style.display = 'none';};
  window.allowDrag = function(e) {if (window.allowFileDrop === true) {e.preventDefault();
    e.dataTransfer.dropEffect = 'copy';}};
  window.handleDrop = function(e) {
    e.preventDefault();
    var items = e.dataTransfer ? e.dataTransfer.items : [];
    for (var i = 0; i < items.length; i++) {
      var item = items[i];
      if (item.kind == 'file') {
        var file = item.getAsFile();
        if (file && file.size > maxFileBytes) {hideDropZone(); continue;}
        triggerServerEvent('loadingfile', []);
        dropZoneLabel.innerHTML = window.fdWorking;
        if (file) {
          var reader = new FileReader();
          reader.onload = (function(f) {return function(ev) {
            triggerServerEvent('fileDrop', [f.name, ev.target.result]);};})(file);
          reader.readAsText(file);
        }
      } else if (item.kind == 'string') {
        triggerServerEvent('textDrop', [e.dataTransfer.getData('text/plain')]);
      }
    }
  };
  window.addEventListener('dragenter', function(e) {if (window.allowFileDrop === true) {
    triggerServerEvent('dragenter', []);showDropZone();}});
  dropZone.addEventListener('dragenter', allowDrag);
  dropZone.addEventListener('dragover', allowDrag);
  dropZoneOverlay.addEventListener('dragleave', function(e) {
    // The element the pointer moves to; none when it leaves the page.
    var dropElement = $(e.relatedTarget || null);
    if (!(dropElement.parents().length > 0)) {hideDropZone();}
  });
  dropZoneOverlay.addEventListener('drop', handleDrop);
  dropZoneLabel.addEventListener('drop', handleDrop);
};
