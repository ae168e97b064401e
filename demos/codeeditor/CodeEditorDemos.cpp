/*
 * Hands the demo library a one-entry list pairing the name "wndSyntax" with its window maker.
 */
#include "demos/codeeditor/CodeEditorDemos.h"

#include "demos/codeeditor/wndSyntax.h"

namespace CodeEditorDemos {

DemoWindowClassList WindowClasses() { return {{QStringLiteral("wndSyntax"), MakeDemoWindow<wndSyntax>()}}; }

}  // namespace CodeEditorDemos

KESTOVA_DEMO_LIBRARY(codeeditor, CodeEditorDemos::WindowClasses)
