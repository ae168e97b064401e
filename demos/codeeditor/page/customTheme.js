ace.define("ace/theme/customTheme",["require","exports","module","ace/lib/dom"], function(require, exports, module) {
exports.isDark = true;
exports.cssClass = "ace-customtheme";
exports.cssText = ".ace-customtheme .ace_gutter {background: #f00;color: #8F908A}\
.ace-customtheme .ace_print-margin {width: 1px;background: #555651}\
.ace-customtheme {background-color: #272822;color: #F8F8F2}\
.ace-customtheme .ace_cursor {color: #F8F8F0}\
.ace-customtheme .ace_marker-layer .ace_selection {background: #49483E}\
.ace-customtheme.ace_multiselect .ace_selection.ace_start {box-shadow: 0 0 3px 0px #272822;}\
.ace-customtheme .ace_marker-layer .ace_step {background: rgb(102, 82, 0)}\
.ace-customtheme .ace_marker-layer .ace_bracket {margin: -1px 0 0 -1px;border: 1px solid #49483E}\
.ace-customtheme .ace_marker-layer .ace_active-line {background: #202020}\
.ace-customtheme .ace_gutter-active-line {background-color: #272727}\
.ace-customtheme .ace_marker-layer .ace_selected-word {border: 1px solid #49483E}\
.ace-customtheme .ace_invisible {color: #52524d}\
.ace-customtheme .ace_entity.ace_name.ace_tag,\
.ace-customtheme .ace_keyword,\
.ace-customtheme .ace_meta.ace_tag,\
.ace-customtheme .ace_storage {color: #F92672}\
.ace-customtheme .ace_punctuation,\
.ace-customtheme .ace_punctuation.ace_tag {color: #fff}\
.ace-customtheme .ace_constant.ace_character,\
.ace-customtheme .ace_constant.ace_language,\
.ace-customtheme .ace_constant.ace_numeric,\
.ace-customtheme .ace_constant.ace_other {color: #AE81FF}\
.ace-customtheme .ace_invalid {color: #F8F8F0;background-color: #F92672}\
.ace-customtheme .ace_invalid.ace_deprecated {color: #F8F8F0;background-color: #AE81FF}\
.ace-customtheme .ace_support.ace_constant,\
.ace-customtheme .ace_support.ace_function {color: #66D9EF}\
.ace-customtheme .ace_fold {background-color: #A6E22E;border-color: #F8F8F2}\
.ace-customtheme .ace_storage.ace_type,\
.ace-customtheme .ace_support.ace_class,\
.ace-customtheme .ace_support.ace_type {font-style: italic;color: #66D9EF}\
.ace-customtheme .ace_entity.ace_name.ace_function,\
.ace-customtheme .ace_entity.ace_other,\
.ace-customtheme .ace_entity.ace_other.ace_attribute-name,\
.ace-customtheme .ace_variable {color: #A6E22E}\
.ace-customtheme .ace_variable.ace_parameter {font-style: italic;color: #FD971F}\
.ace-customtheme .ace_string {color: #E6DB74}\
.ace-customtheme .ace_comment {color: #75715E}\
.ace-customtheme .ace_indent-guide {background: url(data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAACCAYAAACZgbYnAAAAEklEQVQImWPQ0FD0ZXBzd/wPAAjVAoxeSgNeAAAAAElFTkSuQmCC) right repeat-y}";
var dom = require("../lib/dom");
dom.importCssString(exports.cssText, exports.cssClass);
});
