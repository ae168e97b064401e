$(document).ready(function() { if (typeof window.KESTOVA_PAGECALL === 'function') { window.KESTOVA_PAGECALL('ready', 'true'); } else { document.title = 'ready:true'; } });
