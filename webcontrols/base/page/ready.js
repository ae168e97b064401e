$(document).ready(function() { if (typeof window.KESTOVA_PAGE_CALL === 'function') { window.KESTOVA_PAGE_CALL('ready', 'true'); } else { document.title = 'ready:true'; } });
