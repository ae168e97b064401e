#include "webcontrols/editor/KestovaEditorToolbarButton.h"

#include "foundation/htmlexporter/KestovaHTMLExporter.h"
#include "framework/graphics/Picture.h"
#include "framework/values/Encodings.h"
#include "framework/values/JSONItem.h"
#include "webcontrols/base/KestovaWebUIControl.h"

namespace {

// The plug-in templates; %ID% goes in unchanged: its setter lets only
// letters, digits and "_" through, which every place it stands takes. The
// library joins the title into the button's mark-up, so it comes as
// escaped text; the menu entries are mark-up and go in as sanitised nodes.
const char* const kButtonScript =
    "window.buttonPlugin%ID% = {"
    "name: '%ID%',"
    "display: 'command',"
    "title: '%TITLE%',"
    "buttonClass: '',"
    "innerHTML: '%ICON%',"
    "add: function (core, targetElement) {"
    "const context = core.context;"
    "const rangeTag = core.util.createElement('div');"
    "core.util.addClass(rangeTag, '__se__format__range_custom');"
    "context.customCommand = {"
    "targetButton: targetElement,"
    "tag: rangeTag"
    "};"
    "},"
    "active: function (element) {"
    "return true;"
    "},"
    "action: function () {"
    "triggerServerEvent('customButtonAction', ['%ID%']);"
    "}"
    "};";

const char* const kMenuScript =
    "window.submenu%ID% = {"
    "name: '%ID%',"
    "display: 'submenu',"
    "title: '%TITLE%',"
    "buttonClass: '%ID%',"
    "innerHTML: '%ICON%',"
    "values: %VALUES% ,"
    "add: function (core, targetElement) {"
    "const context = core.context;"
    "context.customSubmenu%ID% = {"
    "targetButton: targetElement,"
    "textElement: null,"
    "currentSpan: null"
    "};"
    "let listDiv = this.setSubmenu(core);"
    "$(listDiv).find('button').on('click', function() {"
    "triggerServerEvent('customSubmenu', ['%ID%',$(this).html()]);"
    "editor.core.submenuOff();"
    "});"
    "core.initMenuTarget(this.name, targetElement, listDiv);"
    "},"
    "setSubmenu: function (core) {"
    "const listDiv = core.util.createElement('DIV');"
    "listDiv.className = 'se-submenu se-list-layer se-list-%ID%';"
    "listDiv.innerHTML = '<div class=\"se-list-inner\"><ul class=\"se-list-basic\"></ul></div>';"
    "const ul = listDiv.querySelector('ul');"
    "for (let i = 0; i < this.values.length; i++) {"
    "const li = document.createElement('li'), button = document.createElement('button');"
    "button.type = 'button';"
    "button.className = 'se-btn-list';"
    "button.appendChild(kestovaSanitizeNodes(this.values[i]));"
    "li.appendChild(button);"
    "ul.appendChild(li);"
    "}"
    "return listDiv;"
    "}"
    "};";

// Text for a single-quoted HTML attribute value.
QString attributeText(const QString& text) {
  return KestovaHTMLExporter::HTMLEscape(text, KestovaHTMLExporter::Escapes::Attribute);
}

bool holdsText(const fw::Variant& value) { return value.Type() == fw::Variant::Types::String; }

}  // namespace

void KestovaEditorCustomItem::IconValue(const fw::Variant& value) {
  iconValue_ = value;
  pushToolbar();
}

QString KestovaEditorCustomItem::iconHTML() {
  if (!iconValues() || !iconSVG()) buildIconValues();
  using E = KestovaWebUIControl;
  switch (Icon()) {
    case Icons::CustomPicture: {
      if (iconValue_.Type() != fw::Variant::Types::Object) return {};
      const fw::Ref<fw::Picture> picture = iconValue_.As<fw::Picture>();
      if (!picture) return {};
      return E::EscapeString(QStringLiteral("<img src='data:image/png;base64,") +
                             fw::EncodeBase64(picture->ToData(fw::Picture::Formats::PNG)) +
                             QStringLiteral("' width=16 height=16>"));
    }
    case Icons::CustomURL:
      if (!holdsText(iconValue_)) return {};
      return E::EscapeString(QStringLiteral("<img src='") + attributeText(iconValue_.StringValue()) +
                             QStringLiteral("' width=16 height=16>"));
    case Icons::CustomClass:
      if (!holdsText(iconValue_)) return {};
      return E::EscapeString(QStringLiteral("<i class='") + attributeText(iconValue_.StringValue()) +
                             QStringLiteral("'></i>"));
    case Icons::CustomHTML:
      if (!holdsText(iconValue_)) return {};
      return E::EscapeString(iconValue_.StringValue());  // the caller's own mark-up
    default:
      return iconMarkup();  // stored escaped already
  }
}

QString KestovaEditorToolbarButton::toJavaScript() {
  QString script = QString::fromLatin1(kButtonScript);
  script.replace(QLatin1String("%ID%"), ID());
  script.replace(QLatin1String("%TITLE%"), KestovaWebUIControl::EscapeString(attributeText(Title())));
  script.replace(QLatin1String("%ICON%"), iconHTML());
  return script;
}

QString KestovaEditorToolbarMenu::toJavaScript() {
  QString script = QString::fromLatin1(kMenuScript);
  script.replace(QLatin1String("%ID%"), ID());
  script.replace(QLatin1String("%TITLE%"), KestovaWebUIControl::EscapeString(attributeText(Title())));
  script.replace(QLatin1String("%ICON%"), iconHTML());
  auto entries = fw::New<fw::JSONItem>();
  for (const QString& entry : *values) entries->Add(entry);
  script.replace(QLatin1String("%VALUES%"), entries->ToString());
  return script;
}
