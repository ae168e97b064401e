// The demonstration's own mode, "customTest". Its lines are those of the
// editor's Xojo mode (webcontrols/syntaxeditor/mode-xojo.js) under other
// module names, and that is on purpose: it is a page script of this window,
// not of the editor's page, registered through AddMode, to show that the
// editor takes a mode its page does not carry.
ace.define("ace/mode/folding/customTest",["require","exports","module","ace/lib/oop","ace/range","ace/mode/folding/fold_mode","ace/token_iterator"], function(require, exports, module) {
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
var customTestFoldMode = ace.require("ace/mode/folding/customTest").FoldMode;
ace.define("ace/mode/customTest_highlight_rules",["require","exports","module","ace/lib/oop","ace/mode/text_highlight_rules"], function(require, exports, module) {
"use strict";

var oop = require("../lib/oop");
var TextHighlightRules = require("./text_highlight_rules").TextHighlightRules;

var customTestHighlightRules = function() {
    var keywordMapper = this.createKeywordMapper({
        "keyword.control.customTest": "#EndIf|#ElseIf|#Bad|#Else|#EndIf|#If|#Pragma|#Tag|AddHandler|AddressOf|Array|Assigns|Break|ByRef|ByVal|Call|Case|Catch|Class|Const|Continue|CType|Declare|Delegate|Dim|Do|DownTo|Each|Else|ElseIf|End|Enum|Event|Exception|Exit|Extends|False|Finally|For|Function|GetTypeInfo|Global|GoTo|Handles|If|Implements|In|Inherits|Inline68k|Interface|Lib|Loop|Me|Module|Namespace|New|Next|Nil|Object|Of|Optional|ParamArray|Property|Raise|RaiseEvent|Redim|RemoveHandler|Return|Select|Self|Shared|Soft|Static|Step|Structure|Sub|Super|Then|To|True|Try|Until|WeakAddressOf|Wend|While|With",
        "storage.type.customTest": "Byte|Short|Integer|Int8|Int16|Int32|Int64|UInt8|UInt16|UInt32|UInt64|Boolean|Single|Double|Currency|String|Color|Variant|Ptr|CString|PString|WString|CFStringRef|WindowPtr|OSType|Auto|Text",
        "storage.modifier.customTest": "Private|Protected|Public",
        "keyword.operator.customTest": "Mod|And|Not|Or|Xor|As|Is|IsA"
    }, "identifier", true);

    this.$rules = {
        "start": [
            {token: ["meta.ending-space"], regex: "$"},
            {token: [null], regex: "^(?=\\t)", next: "state_3"},
            {token: [null], regex: "^(?= )", next: "state_4"},
            {token: ["text", "storage.type.function.customTest", "text", "entity.name.function.customTest", "text",
                     "punctuation.definition.parameters.customTest", "variable.parameter.function.customTest",
                     "punctuation.definition.parameters.customTest"],
             regex: "^(\\s*)(Function|Sub)(\\s+)([a-zA-Z_]\\w*)(\\s*)(\\()([^)]*)(\\))"},
            {token: "punctuation.definition.comment.customTest", regex: "'|//(?=\\s|$)", caseInsensitive: true, next: "comment"},
            {token: "punctuation.definition.string.begin.customTest", regex: '"', next: "string"},
            {token: ["punctuation.definition.variable.customTest"], regex: "(\\$)[a-zA-Z_x7f-xff][a-zA-Z0-9_x7f-xff]*?\\b\\s*"},
            {token: "constant.numeric.customTest", regex: "-?\\b(?:(?:0(?:x|X)[0-9a-fA-F]*)|(?:(?:[0-9]+\\.?[0-9]*)|(?:\\.[0-9]+))(?:(?:e|E)(?:\\+|-)?[0-9]+)?)(?:L|l|UL|ul|u|U|F|f)?\\b"},
            {token: keywordMapper, regex: "\\w+"},
            {token: ["entity.name.function.customTest"], regex: "(?:(\\b[a-zA-Z_x7f-xff][a-zA-Z0-9_x7f-xff]*?\\b)(?=\\(\\)?))"},
            {token: ["keyword.operator.customTest"], regex: "\\-|\\+|\\*\\/|\\>|\\<|\\=|\\&"}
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
            {token: "comment.line.apostrophe.customTest", regex: "$|(?=(?:%>))", next: "start"},
            {token: "comment.line.doubleslash.customTest", regex: "//$", next: "start"},
            {token: "comment.line.doubleslash.customTest", regex: "//", next: "singleLineComment"},
            {defaultToken: "comment.line.apostrophe.customTest"}
        ],
        "string": [
            {token: "constant.character.escape.apostrophe.customTest", regex: '""'},
            {token: "string.quoted.double.customTest", regex: '"', next: "start"},
            {defaultToken: "string.quoted.double.customTest"}
        ]
    };
};

oop.inherits(customTestHighlightRules, TextHighlightRules);

exports.customTestHighlightRules = customTestHighlightRules;
});

ace.define("ace/mode/customTest",["require","exports","module","ace/lib/oop","ace/mode/text","ace/mode/customTest_highlight_rules"], function(require, exports, module) {
"use strict";

var oop = require("../lib/oop");
var TextMode = require("./text").Mode;
var customTestHighlightRules = require("./customTest_highlight_rules").customTestHighlightRules;

var Mode = function() {
    this.HighlightRules = customTestHighlightRules;
    this.foldingRules = new customTestFoldMode();
    this.$behaviour = this.$defaultBehaviour;
};
oop.inherits(Mode, TextMode);

(function() {
    this.lineCommentStart = ["'", "//"];
    this.$id = "ace/mode/customTest";
}).call(Mode.prototype);

exports.Mode = Mode;
});
