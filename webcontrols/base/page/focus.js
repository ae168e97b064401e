document.body.onblur = function() { window.KESTOVA_PAGECALL('bodyBlur'); };

document.body.onfocus = function() { window.KESTOVA_PAGECALL('bodyFocus'); };
