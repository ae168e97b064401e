ace.define("ace/mode/folding/xojo",["require","exports","module","ace/lib/oop","ace/mode/folding/fold_mode","ace/range","ace/token_iterator"], function(require, exports, module) {
"use strict";

var oop = require("../../lib/oop");
var BaseFoldMode = require("./fold_mode").FoldMode;
var Range = require("../../range").Range;
var TokenIterator = require("../../token_iterator").TokenIterator;

var FoldMode = exports.FoldMode = function() {};
oop.inherits(FoldMode, BaseFoldMode);

(function() {
    this.foldingStartMarker = /\b(event|^if|^#if|function|enum|class|module|^for|^try|catch|while|do)\b/;
    this.foldingStopMarker = /\b(#endif|end|next|wend|loop)\b/;

    this.getFoldWidgetRange = function(session, foldStyle, row) {
        var line = session.getLine(row);
        if (!this.foldingStartMarker.test(line)) return;
        var startColumn = line.length;
        var iterator = new TokenIterator(session, row, startColumn);
        var token = iterator.getCurrentToken();
        if (!token) return;
        var closing;
        switch (token.value) {
            case "for": case "1": closing = "next"; break;
            case "while": closing = "wend"; break;
            case "try": closing = "catch"; break;
            case "catch": closing = "end"; break;
            case "#if": closing = "#endif"; break;
            default: closing = "end";
        }
        while ((token = iterator.stepForward())) {
            if (token.value === closing) {
                return new Range(row, startColumn, iterator.getCurrentTokenRow(), iterator.getCurrentTokenColumn());
            }
        }
    };
}).call(FoldMode.prototype);

});
window.XojoFoldMode = ace.require("ace/mode/folding/xojo").FoldMode;
ace.define("ace/mode/xojo_highlight_rules",["require","exports","module","ace/lib/oop","ace/mode/text_highlight_rules"], function(require, exports, module) {
"use strict";

var oop = require("../lib/oop");
var TextHighlightRules = require("./text_highlight_rules").TextHighlightRules;

var xojoHighlightRules = function() {
    var keywordMapper = this.createKeywordMapper({
        "keyword.control.xojo": "#EndIf|#ElseIf|#Bad|#Else|#EndIf|#If|#Pragma|#Tag|AddHandler|AddressOf|Array|Assigns|Break|ByRef|ByVal|Call|Case|Catch|Class|Const|Continue|CType|Declare|Delegate|Dim|Do|DownTo|Each|Else|ElseIf|End|Enum|Event|Exception|Exit|Extends|False|Finally|For|Function|GetTypeInfo|Global|GoTo|Handles|If|Implements|In|Inherits|Inline68k|Interface|Lib|Loop|Me|Module|Namespace|New|Next|Nil|Object|Of|Optional|ParamArray|Property|Raise|RaiseEvent|Redim|RemoveHandler|Return|Select|Self|Shared|Soft|Static|Step|Structure|Sub|Super|Then|To|True|Try|Until|WeakAddressOf|Wend|While|With",
        "storage.type.xojo": "Byte|Short|Integer|Int8|Int16|Int32|Int64|UInt8|UInt16|UInt32|UInt64|Boolean|Single|Double|Currency|String|Color|Variant|Ptr|CString|PString|WString|CFStringRef|WindowPtr|OSType|Auto|Text",
        "storage.modifier.xojo": "Private|Protected|Public",
        "keyword.operator.xojo": "Mod|And|Not|Or|Xor|As|Is|IsA"
    }, "identifier", true);

    this.$rules = {
        "start": [
            {token: ["meta.ending-space"], regex: "$"},
            {token: [null], regex: "^(?=\\t)", next: "state_3"},
            {token: [null], regex: "^(?= )", next: "state_4"},
            {token: ["text", "storage.type.function.xojo", "text", "entity.name.function.xojo", "text",
                     "punctuation.definition.parameters.xojo", "variable.parameter.function.xojo",
                     "punctuation.definition.parameters.xojo"],
             regex: "^(\\s*)(Function|Sub)(\\s+)([a-zA-Z_]\\w*)(\\s*)(\\()([^)]*)(\\))"},
            {token: "punctuation.definition.comment.xojo", regex: "'|//(?=\\s|$)", caseInsensitive: true, next: "comment"},
            {token: "punctuation.definition.string.begin.xojo", regex: '"', next: "string"},
            {token: ["punctuation.definition.variable.xojo"], regex: "(\\$)[a-zA-Z_x7f-xff][a-zA-Z0-9_x7f-xff]*?\\b\\s*"},
            {token: "constant.numeric.xojo", regex: "-?\\b(?:(?:0(?:x|X)[0-9a-fA-F]*)|(?:(?:[0-9]+\\.?[0-9]*)|(?:\\.[0-9]+))(?:(?:e|E)(?:\\+|-)?[0-9]+)?)(?:L|l|UL|ul|u|U|F|f)?\\b"},
            {token: keywordMapper, regex: "\\w+"},
            {token: ["entity.name.function.xojo"], regex: "(?:(\\b[a-zA-Z_x7f-xff][a-zA-Z0-9_x7f-xff]*?\\b)(?=\\(\\)?))"},
            {token: ["keyword.operator.xojo"], regex: "\\-|\\+|\\*\\/|\\>|\\<|\\=|\\&"}
        ],
        "state_3": [
            {token: ["meta.odd-tab.tabs", "meta.even-tab.tabs"], regex: "(\\t)(\\t)?"},
            {token: "meta.leading-space", regex: "(?=[^\\t])", next: "start"},
            {token: "meta.leading-space", regex: ".", next: "state_3"}
        ],
        "state_4": [
            {token: ["meta.odd-tab.spaces", "meta.even-tab.spaces"], regex: "(  )(  )?"},
            {token: "meta.leading-space", regex: "(?=[^ ])", next: "start"},
            {defaultToken: "meta.leading-space"}
        ],
        "comment": [
            {token: "comment.line.apostrophe.xojo", regex: "$|(?=(?:%>))", next: "start"},
            {token: "comment.line.doubleslash.xojo", regex: "//$", next: "start"},
            {token: "comment.line.doubleslash.xojo", regex: "//", next: "singleLineComment"},
            {defaultToken: "comment.line.apostrophe.xojo"}
        ],
        "string": [
            {token: "constant.character.escape.apostrophe.xojo", regex: '""'},
            {token: "string.quoted.double.xojo", regex: '"', next: "start"},
            {defaultToken: "string.quoted.double.xojo"}
        ]
    };
};

oop.inherits(xojoHighlightRules, TextHighlightRules);

exports.xojoHighlightRules = xojoHighlightRules;
});

ace.define("ace/mode/xojo",["require","exports","module","ace/lib/oop","ace/mode/text","ace/mode/xojo_highlight_rules"], function(require, exports, module) {
"use strict";

var oop = require("../lib/oop");
var TextMode = require("./text").Mode;
var xojoHighlightRules = require("./xojo_highlight_rules").xojoHighlightRules;

var Mode = function() {
    this.HighlightRules = xojoHighlightRules;
    this.foldingRules = new window.XojoFoldMode();
    this.$behaviour = this.$defaultBehaviour;
};
oop.inherits(Mode, TextMode);

(function() {
    this.lineCommentStart = ["'", "//"];
    this.$id = "ace/mode/xojo";
}).call(Mode.prototype);

exports.Mode = Mode;
});
