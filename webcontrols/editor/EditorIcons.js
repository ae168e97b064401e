// Writes the editor's icon mark-up table (a C++ include) from the pinned
// SunEditor package's own default icon set, so no copy of the icons lives in
// the repository. Usage: node EditorIcons.js <defaultIcons.js> <output.inc>
//
// Every icon of the left-to-right set except the three the toolbar items
// never name; each double quote becomes \' so the text stands unchanged
// inside a single-quoted page-script string.
'use strict';
const fs = require('fs');
const vm = require('vm');

const [source, output] = process.argv.slice(2);
const text = fs.readFileSync(source, 'utf8').replace(/export\s+default/, 'module.exports =');
const sandbox = {
  module: {}
};
vm.runInNewContext(text, sandbox, {filename: source});
const icons = sandbox.module.exports;
const left = ['dir_ltr', 'dir_rtl', 'alert_outline'];

const rows = [];
for (const [name, svg] of Object.entries(icons)) {
  if (typeof svg !== 'string' || left.includes(name)) continue;  // "rtl" is a nested set
  rows.push(`    {${JSON.stringify(name)}, ${JSON.stringify(svg.replace(/"/g, '\\\''))}},`);
}
if (rows.length !== 75) throw new Error(`expected 75 icons, found ${rows.length}`);
fs.writeFileSync(
    output, '// Generated from SunEditor\'s src/assets/defaultIcons.js; do not edit.\n' + rows.join('\n') + '\n');
