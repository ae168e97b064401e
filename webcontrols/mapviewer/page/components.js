var w3wscript = document.createElement('script');
w3wscript.src = 'KESTOVA_ADDRESS';
document.head.appendChild(w3wscript);
