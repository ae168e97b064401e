document.body.onblur = function() { window.KESTOVA_PAGE_CALL('bodyBlur'); };

document.body.onfocus = function() { window.KESTOVA_PAGE_CALL('bodyFocus'); };
