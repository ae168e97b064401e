// Compiles Bootstrap 4's own SCSS with our dark variables into one sheet.
//   node bootstrap-dark.js <node_modules> <variables.scss> <output file>
'use strict';
const fs = require('fs');
const path = require('path');

const [modules, variables, out] = process.argv.slice(2);
const sass = require(path.resolve(modules, 'sass'));
const bootstrap = path.resolve(modules, 'bootstrap-4.6.0', 'scss');
const result = sass.renderSync({
  data: `@import ${JSON.stringify(path.resolve(variables))};\n@import ${JSON.stringify(path.join(bootstrap, 'bootstrap'))};\n`,
  outputStyle: 'compressed',
});
// Sass starts compressed output with a byte-order mark; a page inlines the text.
fs.writeFileSync(out, result.css.toString().replace(/^\uFEFF/, ''));
