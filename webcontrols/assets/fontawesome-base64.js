// Writes Font Awesome Free's all.css with its three WOFF2 fonts embedded as
// base64 data: addresses, so a page needs no font files beside it.
//   node fontawesome-base64.js <package folder> <output file>
'use strict';
const fs = require('fs');
const path = require('path');

const [pkg, out] = process.argv.slice(2);
let css = fs.readFileSync(path.join(pkg, 'css', 'all.css'), 'utf8');
let embedded = 0;
// Each face's two src declarations become one, naming only the WOFF2 font.
css = css.replace(/src: url\("\.\.\/webfonts\/([a-z0-9-]+)\.eot"\);\s*src: [^;]*;/g, (whole, font) => {
  const data = fs.readFileSync(path.join(pkg, 'webfonts', font + '.woff2')).toString('base64');
  embedded++;
  return `src: url(data:font/woff2;base64,${data}) format("woff2");`;
});
if (embedded !== 3) {
  console.error(`fontawesome-base64: expected three font faces in all.css, found ${embedded}`);
  process.exit(1);
}
fs.writeFileSync(out, css);
