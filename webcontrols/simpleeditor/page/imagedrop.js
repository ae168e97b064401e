// The simple editor's image drop module: dropped or pasted picture files
// become image embeds.
class ImageDrop {
  constructor(quill, options) {
    this.quill = quill;
    this.handleDrop = this.handleDrop.bind(this);
    this.handlePaste = this.handlePaste.bind(this);
    this.quill.root.addEventListener('drop', this.handleDrop, false);
    this.quill.root.addEventListener('paste', this.handlePaste, false);
  }
  handleDrop(evt) {
    // Drags inside the page carry no files.
    if (!evt.dataTransfer || !evt.dataTransfer.files || !evt.dataTransfer.files.length) return;
    evt.preventDefault();
    if (document.caretRangeFromPoint) {
      var selection = document.getSelection();
      var range = document.caretRangeFromPoint(evt.clientX, evt.clientY);
      if (selection && range) selection.setBaseAndExtent(range.startContainer, range.startOffset, range.startContainer, range.startOffset);
    }
    this.readFiles(evt.dataTransfer.files, this.insert.bind(this));
  }
  handlePaste(evt) {
    if (!evt.clipboardData || !evt.clipboardData.items || !evt.clipboardData.items.length) return;
    var self = this;
    this.readFiles(evt.clipboardData.items, function(dataUrl) {
      if (!self.quill.getSelection()) setTimeout(function() { self.insert(dataUrl); }, 0);
    });
  }
  insert(dataUrl) {
    var index = (this.quill.getSelection() || {}).index || this.quill.getLength();
    this.quill.insertEmbed(index, 'image', dataUrl, 'user');
  }
  readFiles(files, callback) {
    [].forEach.call(files, function(file) {
      if (!file.type || !file.type.match(/^image\/(gif|jpe?g|a?png|svg|webp|bmp|vnd\.microsoft\.icon)/i)) return;
      var blob = file.getAsFile ? file.getAsFile() : file;
      if (!blob) return;
      var reader = new FileReader();
      reader.onload = function(e) { callback(e.target.result); };
      reader.readAsDataURL(blob);
    });
  }
}
Quill.register('modules/imageDrop', ImageDrop);
