// jsdifflib ships as one CommonJS object: it runs after this stub, in the
// same script element.
var module = {exports: {}};
