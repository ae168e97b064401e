/*
 * Lists one window class, wndEditor, under its name and hands WindowClasses to
 * KESTOVA_DEMO_LIBRARY.
 */
#include "demos/editor/EditorDemos.h"

#include "demos/editor/wndEditor.h"

namespace EditorDemos {

DemoWindowClassList WindowClasses() { return {{QStringLiteral("wndEditor"), MakeDemoWindow<wndEditor>()}}; }

}  // namespace EditorDemos

KESTOVA_DEMO_LIBRARY(editor, EditorDemos::WindowClasses)
