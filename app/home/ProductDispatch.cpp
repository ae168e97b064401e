/*
 * Turns a product row into a shown window in two lookups: the row's name gives a window class, and
 * the class gives a factory that builds the window. The name table is built once from the two
 * constant lists and does not change afterwards. The factory table starts empty and is filled
 * through RegisterWindowClass(), so a class has to be registered before Show() can open it. Both
 * tables are shared by all callers and hold no lock.
 */
#include "app/home/ProductDispatch.h"

#include "app/shell/windowProductDemo.h"
#include "framework/core/Exceptions.h"
#include "framework/io/DatabaseRow.h"

#include <QHash>

#include <utility>

namespace ProductDispatch {

namespace {

// Every product of the suite. Its window class is "wnd" + the name, unless
// kClassExceptions names another.
const char* const kProducts[] = {
    "TabBar",
    "Settings", "TOTPField", "TOTPProvider", "Updater", "UUID",
    "HTMLtoPDF", "PDF", "PDFViewer",
    "Accordion", "Animator",
    "ActionBar", "Avatar", "AvatarGroup", "Badge", "Card",
    "BootstrapIcons", "BootstrapIconsButton", "FontAwesome", "FontAwesomeButton", "Lineicons",
    "LineiconsButton", "MaterialIcons", "MaterialIconsButton",
    "Button",
    "Calendar", "Chart",
    "ColorPicker", "Colors",
    "Editor",
    "FadeLabel", "FadePanel", "GradientSelector",
    "FieldLabel", "OptionBox", "Pagination", "Rating",
    "Grid", "TaskList", "TreeView",
    "Layout", "PagePanel", "PanelSelector", "Responsive",
    "Listbox", "NSImages",
    "CommandBar", "DrillMenu", "Link", "MenuWindow", "Ribbon",
    "Dropzone", "HTMLLabel", "Modal", "Note",
    "PropertyList",
    "DateTimePicker", "FontPicker", "ImageWell", "PopupMenu",
    "Progress", "RadialProgress",
    "DiffViewer", "Kanban", "MapViewer", "OrgChart", "ProDiffViewer",
    "SegButton", "SelectGroup", "Switch",
    "Ruler", "ScrollableArea", "Separator", "Splitter", "SplitView", "Wall",
    "Tooltip", "Tour", "WindowNotifier",
    "Slideshow", "SVG", "ThumbList",
    "SearchCanvas", "SearchField", "Signature", "Slider", "Spinner", "TagField",
    "SimpleEditor",
    "StatusBar", "StepBar",
    "SyntaxEditor",
    "TextField",
    "VuvOzodorav", "Timeline",
};

// The class names are keys into the factory table, which compares them exactly, letter case
// included. A registration has to use the spelling given here.
const std::pair<const char*, const char*> kClassExceptions[] = {
    {"Link", "windowLink"},
    {"MenuWindow", "wndKestovaMenu"},
    {"PDF", "windowPDF"},
    {"VuvOzodorav", "windowVuvOzodorav"},
    {"ProDiffViewer", "windowProDiffVIewer"},
    {"ScrollableArea", "windowScrollableArea"},
    {"SelectGroup", "windowSelectGroup"},
    {"SimpleEditor", "windowSimpleEditor"},
    {"Slideshow", "windowSlideshow"},
    {"Spinner", "windowSpinner"},
    {"StatusBar", "wndStatus"},
    {"SyntaxEditor", "wndSyntax"},
    {"ThumbList", "windowThumbList"},
    {"TOTPField", "wndTOTP"},
    {"TOTPProvider", "wndTOTP"},
    {"Updater", "windowUpdater"},
    {"UUID", "windowUUID"},
};

// Product name in lower case -> window class.
const QHash<QString, QString>& classTable() {
  static const QHash<QString, QString> table = [] {
    QHash<QString, QString> t;
    for (const char* name : kProducts) {
      const QString product = QString::fromLatin1(name);
      // Only the key is lowered; the class keeps the product's own spelling. "TabBar" is stored as
      // "tabbar" with the class "wndTabBar".
      t.insert(product.toLower(), QStringLiteral("wnd") + product);
    }
    // Must follow the loop above, because insert() replaces the value of an existing key: "pdf"
    // first gets "wndPDF" and then "windowPDF".
    for (const auto& [name, cls] : kClassExceptions) t.insert(QString::fromLatin1(name).toLower(), QString::fromLatin1(cls));
    return t;
  }();
  return table;
}

// Built at the first call, so a registration made while other static objects are still being set
// up finds it ready.
QHash<QString, Factory>& factories() {
  static QHash<QString, Factory> registered;
  return registered;
}

}  // namespace

QString WindowClassFor(const QString& productName) { return classTable().value(productName.toLower()); }

QStringList ProductNames() {
  QStringList names;
  for (const char* name : kProducts) names << QString::fromLatin1(name);
  return names;
}

Factory RegisterWindowClass(const QString& className, Factory factory) {
  Factory previous = factories().value(className);
  // An empty factory is never stored, so HasWindowClass() answers true only for a class that has a
  // callable one.
  if (factory)
    factories().insert(className, std::move(factory));
  else
    factories().remove(className);
  return previous;
}

bool HasWindowClass(const QString& className) { return factories().contains(className); }

windowProductDemo* Show(const fw::Ref<fw::DatabaseRow>& row) {
  if (!row) throw fw::NilObjectException(QStringLiteral("showProduct: the product row is Nil"));
  const fw::Ref<fw::DatabaseColumn> name = row->Column(QStringLiteral("name"));
  if (!name) throw fw::NilObjectException(QStringLiteral("showProduct: the product row has no name"));
  const QString cls = WindowClassFor(name->StringValue());
  if (cls.isEmpty()) return nullptr;
  // A copy, so a factory that replaces or removes its own registration while it runs does not
  // destroy the function being called.
  const Factory factory = factories().value(cls);
  windowProductDemo* window = factory ? factory(row) : nullptr;
  if (!window) return nullptr;
  window->Show();
  return window;
}

}  // namespace ProductDispatch
