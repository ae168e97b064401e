// Sections: Shape (setters, JSON, shared listeners) | info-window and
// change-report fragments shared by the subclasses | Circle | Rectangle |
// Polyline | Polygon.

#include "services/maps/KestovaMapShapes.h"

#include "foundation/colors/KestovaColors.h"
#include "services/maps/KestovaMapText.h"

#include <QStringList>

namespace KestovaMap::Shapes {

// ==== Shape ===========================================================================

Shape::Shape() : id_(NewIdentity()) {}

Shape::~Shape() = default;

// The setters of all the shapes store first and notify second: the owner answers by reading the
// whole JSON form, so the new value must already be in place. None of them compares with the old
// value, so setting the same value again notifies again.
void Shape::Draggable(bool value) {
  draggable_ = value;
  notify(QStringLiteral("draggable"));
}

void Shape::Editable(bool value) {
  editable_ = value;
  notify(QStringLiteral("editable"));
}

void Shape::Geodesic(bool value) {
  geodesic_ = value;
  notify(QStringLiteral("geodesic"));
}

void Shape::StrokeColor(fw::Color value) {
  strokeColor_ = value;
  notify(QStringLiteral("strokeColor"));
}

void Shape::StrokeWeight(int64_t value) {
  strokeWeight_ = value;
  notify(QStringLiteral("strokeWeight"));
}

void Shape::Tooltip(const QString& value) {
  tooltip_ = value;
  notify(QStringLiteral("tooltip"));
}

void Shape::Visible(bool value) {
  visible_ = value;
  notify(QStringLiteral("visible"));
}

// Changes no field. It serves edits that have no setter to announce them, such as points added to
// the list behind a line's or polygon's path.
void Shape::Update() { notify(QStringLiteral("update")); }

// The names must match the members of google.maps.StrokePosition, since the creation scripts
// append them to that prefix: Inside becomes google.maps.StrokePosition.INSIDE. An enumerator
// added to StrokePositions needs a case here as well.
QString Shape::strokePositionToString(StrokePositions position) const {
  switch (position) {
    case StrokePositions::Center: return QStringLiteral("CENTER");
    case StrokePositions::Inside: return QStringLiteral("INSIDE");
    case StrokePositions::Outside: return QStringLiteral("OUTSIDE");
  }
  return {};
}

// The identity is pasted unescaped into quoted event arguments and into the timer variable's name,
// so letters only is what keeps both valid script. Each toJavaScript calls this before it builds
// any text.
const QString& Shape::scriptID() const { return CheckedIdentity(id_); }

fw::Ref<fw::JSONItem> Shape::toJSON() const {
  auto json = fw::New<fw::JSONItem>();
  if (draggable_) json->Value(QStringLiteral("draggable"), true);
  if (editable_) json->Value(QStringLiteral("editable"), true);
  json->Value(QStringLiteral("geodesic"), geodesic_);
  // The option also becomes a property of the page's shape: the mouse-over listeners read it back
  // as this.tooltip and open nothing when it is empty.
  json->Value(QStringLiteral("tooltip"), tooltip_);
  // Colour and weight go together. With the default weight of -1 a StrokeColor of red writes
  // neither key and so has no effect; with weight 0 both keys are written, and the page gets an
  // explicit width of 0.
  if (strokeWeight_ >= 0) {
    json->Value(QStringLiteral("strokeColor"), KestovaColors::toRGBAStringWeb(strokeColor_));
    json->Value(QStringLiteral("strokeWeight"), fw::Variant(strokeWeight_));
  }
  json->Value(QStringLiteral("visible"), visible_);
  return json;
}

// Yields only a fragment: it refers to the page variable `shape`, so a subclass must put its own
// `var shape = ...` in front of it.
QString Shape::toJavaScript(const QString& /*controlName*/) const {
  const QString& id = scriptID();
  QStringList js;
  // Operator + binds tighter than <<, so each quoted piece with its id becomes one list entry. The
  // mouseout listener both closes the info window and clears this.infoWindow; the next mouse-over
  // then builds a new window with the tooltip text of that moment.
  js << QStringLiteral("shape.addListener('click', function() {")
     << QStringLiteral("  triggerServerEvent('shapeClick', ['") + id + QStringLiteral("']);") << QStringLiteral("});")
     << QStringLiteral("shape.addListener('contextmenu', function(e) {")
     << QStringLiteral("  triggerServerEvent('shapeContextMenu', ['") + id +
            QStringLiteral("', e.domEvent.pageX, e.domEvent.pageY]);")
     << QStringLiteral("});") << QStringLiteral("shape.addListener('dblclick', function() {")
     << QStringLiteral("  triggerServerEvent('shapeDoubleClick', ['") + id + QStringLiteral("']);")
     << QStringLiteral("});") << QStringLiteral("shape.addListener('mouseout', function() {")
     << QStringLiteral("  var infoWindow = this.infoWindow || undefined;")
     << QStringLiteral("  if (infoWindow != undefined) {") << QStringLiteral("    infoWindow.close();")
     << QStringLiteral("    this.infoWindow = undefined;") << QStringLiteral("  }")
     << QStringLiteral("  triggerServerEvent('shapeMouseOut', ['") + id + QStringLiteral("']);")
     << QStringLiteral("});");
  // Joined with nothing in between, the script is one long line. Each entry must therefore end in
  // a way that lets the next follow directly, and a // comment inside the script would swallow all
  // the rest.
  return js.join(QString());
}

// ==== Shared fragments ==================================================================

namespace {

// The options of a tooltip's info window: it must not pan the map.
QString infoWindowOptions() {
  auto json = fw::New<fw::JSONItem>();
  json->Value(QStringLiteral("disableAutoPan"), true);
  return json->ToString();
}

// The mouse-over listener of a circle or rectangle: open the tooltip at
// `position` (a page expression), then report.
void appendMouseOver(QStringList& js, const QString& id, const QString& position) {
  // In the page function both `var infoWindow` name the same variable, as var is scoped to the
  // function, so the later `if (infoWindow)` sees a window just created. A window that is still
  // open is reused, not built twice. closeclick clears the property so that a tooltip the user
  // closed can open again. The script expects a page variable `map`.
  js << QStringLiteral("shape.addListener('mouseover', function() {")
     << QStringLiteral("  var infoWindow = this.infoWindow || undefined;")
     << QStringLiteral("  if (this.tooltip && this.tooltip.length > 0 && this.infoWindow == undefined) {")
     << QStringLiteral("    var infoWindow = new google.maps.InfoWindow(") + infoWindowOptions() +
            QStringLiteral(");")
     << QStringLiteral("    this.infoWindow = infoWindow;") << QStringLiteral("    var self = this;")
     << QStringLiteral("    infoWindow.addListener('closeclick', function() {")
     << QStringLiteral("      self.infoWindow = undefined;") << QStringLiteral("    });")
     << QStringLiteral("    infoWindow.setContent(this.tooltip);")
     << QStringLiteral("    infoWindow.setPosition(") + position + QStringLiteral(");") << QStringLiteral("  }")
     << QStringLiteral("  if (infoWindow) {") << QStringLiteral("    infoWindow.open({shouldFocus:false,map:map});")
     << QStringLiteral("  }") << QStringLiteral("  triggerServerEvent('shapeMouseOver', ['") + id +
                                      QStringLiteral("']);")
     << QStringLiteral("});");
}

// The mouse-over listener of a line or polygon: the tooltip sits at the
// centre of the path's bounding box.
void appendPathMouseOver(QStringList& js, const QString& id) {
  // Works like appendMouseOver except for the position, which is computed from the path when the
  // window is created. For points (10, 20), (14, 30) and (12, 40) the box spans latitudes 10 to 14
  // and longitudes 20 to 40, so the tooltip opens at (12, 30), which need not lie on the line.
  js << QStringLiteral("shape.addListener('mouseover', function() {")
     << QStringLiteral("  var infoWindow = this.infoWindow || undefined;")
     << QStringLiteral("  if (this.tooltip && this.tooltip.length > 0 && this.infoWindow == undefined) {")
     << QStringLiteral("    var infoWindow = new google.maps.InfoWindow(") + infoWindowOptions() +
            QStringLiteral(");")
     << QStringLiteral("    this.infoWindow = infoWindow;") << QStringLiteral("    var self = this;")
     << QStringLiteral("    infoWindow.addListener('closeclick', function() {")
     << QStringLiteral("      self.infoWindow = undefined;") << QStringLiteral("    });")
     << QStringLiteral("    infoWindow.setContent(this.tooltip);")
     << QStringLiteral("    var bounds = new google.maps.LatLngBounds();")
     << QStringLiteral("    this.getPath().forEach(function (path, index) {")
     << QStringLiteral("      bounds.extend(path);") << QStringLiteral("    });")
     << QStringLiteral("    infoWindow.setPosition(bounds.getCenter());") << QStringLiteral("  }")
     << QStringLiteral("  if (infoWindow) {") << QStringLiteral("    infoWindow.open({shouldFocus:false,map:map});")
     << QStringLiteral("  }") << QStringLiteral("  triggerServerEvent('shapeMouseOver', ['") + id +
                                      QStringLiteral("']);")
     << QStringLiteral("});");
}

// The body of a path listener: move an open tooltip, then report the path
// once, 250 ms after the last change.
void appendPathReport(QStringList& js, const QString& id, const QString& event) {
  // The caller must have opened the listener function, as the last entry here closes it. The text
  // uses `self`, not `this`, because in a listener on the path `this` is the point array and not
  // the shape. Each change restarts the timer: changes at 0, 100 and 200 ms give one report at 450
  // ms. The points are read when the timer fires, so the report holds the final path.
  js << QStringLiteral("  var infoWindow = self.infoWindow || undefined;") << QStringLiteral("  if (infoWindow) {")
     << QStringLiteral("    var bounds = new google.maps.LatLngBounds();")
     << QStringLiteral("    self.getPath().forEach(function (path, index) {")
     << QStringLiteral("      bounds.extend(path);") << QStringLiteral("    });")
     << QStringLiteral("    infoWindow.setPosition(bounds.getCenter());") << QStringLiteral("  }")
     << QStringLiteral("  if (updateTimer") + id + QStringLiteral(") clearTimeout(updateTimer") + id +
            QStringLiteral(");")
     << QStringLiteral("  updateTimer") + id + QStringLiteral(" = setTimeout(function() {")
     << QStringLiteral("    var points = self.getPath(),") << QStringLiteral("        result = [];")
     << QStringLiteral("    points.forEach(function(element) {")
     << QStringLiteral("      result.push({lat: element.lat(), lng: element.lng()});") << QStringLiteral("    });")
     << QStringLiteral("    triggerServerEvent('") + event + QStringLiteral("', ['") + id +
            QStringLiteral("', JSON.stringify(result)]);")
     << QStringLiteral("  }, 250);") << QStringLiteral("});");
}

// The timer declaration and the listeners that report edits and drags of a
// path, as far as the shape allows them.
void appendPathListeners(QStringList& js, const QString& id, bool editable, bool draggable, const QString& event) {
  // One variable per shape, named after the identity: for the identity abc it is updateTimerabc.
  // Edits and drags share it, so a drag that ends within 250 ms of an edit leads to a single
  // report.
  js << QStringLiteral("var updateTimer") + id + QStringLiteral(" = undefined;");
  if (editable) {
    // Edits are announced by the path's point array, not by the shape: insert_at for a new vertex,
    // remove_at for a deleted one, set_at for a moved one. All three get the same body, which
    // sends the complete path and not the single change.
    for (const char* change : {"insert_at", "remove_at", "set_at"}) {
      js << QStringLiteral("google.maps.event.addListener(shape.getPath(), '") + QLatin1String(change) +
                QStringLiteral("', function (e) {");
      appendPathReport(js, id, event);
    }
  }
  if (draggable) {
    js << QStringLiteral("shape.addListener('dragend', function(e) {");
    appendPathReport(js, id, event);
  }
}

fw::Ref<fw::JSONItem> pathJSON(const PointList& path) {
  // Starting from "[]" makes the item an array even when no point is added, so an empty path
  // arrives as [] and not as an object.
  auto list = fw::New<fw::JSONItem>(QStringLiteral("[]"));
  for (const fw::Ref<Point>& point : *path) {
    // Skipping Nil entries closes the gap: a list of A, Nil, B gives two points. Positions on the
    // page can therefore differ from those in the list. The list itself must not be Nil, as the
    // loop dereferences it.
    if (point) list->Add(fw::Variant(point->toJSON()));
  }
  return list;
}

}  // namespace

// ==== Circle ==========================================================================

Circle::Circle() = default;

// Uses the notifying setters, but no owner can be listening to an object that is still being
// constructed.
Circle::Circle(const fw::Ref<Point>& center, double radius) {
  Center(center);
  Radius(radius);
}

Circle::~Circle() = default;

void Circle::Center(const fw::Ref<Point>& value) {
  center_ = value;
  notify(QStringLiteral("center"));
}

void Circle::FillColor(fw::Color value) {
  fillColor_ = value;
  notify(QStringLiteral("fillColor"));
}

void Circle::Radius(double value) {
  radius_ = value;
  notify(QStringLiteral("radius"));
}

void Circle::StrokePosition(StrokePositions value) {
  strokePosition_ = value;
  notify(QStringLiteral("strokePosition"));
}

// Writes the fields directly. Through the setters the owner would be notified and send the values
// straight back to the page they came from.
void Circle::ChangedOnPage(const fw::Ref<Point>& center, double radius) {
  center_ = center;
  radius_ = radius;
}

fw::Ref<fw::JSONItem> Circle::toJSON() const {
  // The qualified call fetches the base members; a plain toJSON() would call this override again
  // without end. The other shapes do the same.
  fw::Ref<fw::JSONItem> json = Shape::toJSON();
  json->Value(QStringLiteral("center"), fw::Variant(center_->toJSON()));
  json->Value(QStringLiteral("radius"), radius_);
  json->Value(QStringLiteral("fillColor"), KestovaColors::toRGBAStringWeb(fillColor_));
  return json;
}

QString Circle::toJavaScript(const QString& controlName) const {
  const QString& id = scriptID();
  QStringList js;
  // The stroke position is assigned in a separate statement because JSON can hold only values, not
  // a reference to an API constant. Creating `shape` must come before the shared listeners, which
  // attach to it.
  js << QStringLiteral("var options = ") + toJSON()->ToString() + QLatin1Char(';')
     << QStringLiteral("options.strokePosition = google.maps.StrokePosition.") +
            strokePositionToString(strokePosition_) + QLatin1Char(';')
     << QStringLiteral("var shape = new google.maps.Circle(options);") << Shape::toJavaScript(controlName);
  // The expression is evaluated when the mouse enters, with `this` being the circle, so the
  // tooltip opens at the current centre even after a drag.
  appendMouseOver(js, id, QStringLiteral("this.center"));
  QStringList report;
  // The common tail of both change listeners, up to and including the closing bracket. Each
  // listener must define `self` before it, because inside the setTimeout function `this` is no
  // longer the circle.
  report << QStringLiteral("  if (updateTimer") + id + QStringLiteral(") clearTimeout(updateTimer") + id +
                QStringLiteral(");")
         << QStringLiteral("  updateTimer") + id + QStringLiteral(" = setTimeout(function() {")
         << QStringLiteral(
                "    var center = {radius: self.getRadius(), lat: self.getCenter().lat(), lng: "
                "self.getCenter().lng()};")
         << QStringLiteral("    triggerServerEvent('shapeChangedCircle', ['") + id +
                QStringLiteral("', JSON.stringify(center)]);")
         << QStringLiteral("  }, 250);") << QStringLiteral("});");
  // Both listeners share one timer and report centre and radius together: a radius change at 0 ms
  // and a centre change at 100 ms give one shapeChangedCircle at 350 ms. Only the centre listener
  // has to move an open tooltip, since a new radius leaves the centre where it is.
  js << QStringLiteral("var updateTimer") + id + QStringLiteral(" = undefined;")
     << QStringLiteral("shape.addListener('radius_changed', function (e) {") << QStringLiteral("  var self = this;")
     << report << QStringLiteral("shape.addListener('center_changed', function (e) {")
     << QStringLiteral("  var infoWindow = this.infoWindow || undefined;")
     << QStringLiteral("  if (infoWindow) infoWindow.setPosition(this.center);") << QStringLiteral("  var self = this;")
     << report;
  return js.join(QString());
}

// ==== Rectangle =======================================================================

Rectangle::Rectangle() = default;

// Inside the class the name Bounds finds the setter, which hides the type of the same name; hence
// this is a call, and the type has to be written KestovaMap::Bounds.
Rectangle::Rectangle(const fw::Ref<KestovaMap::Bounds>& bounds) { Bounds(bounds); }

Rectangle::~Rectangle() = default;

void Rectangle::Bounds(const fw::Ref<KestovaMap::Bounds>& value) {
  bounds_ = value;
  notify(QStringLiteral("bounds"));
}

void Rectangle::FillColor(fw::Color value) {
  fillColor_ = value;
  notify(QStringLiteral("fillColor"));
}

void Rectangle::StrokePosition(StrokePositions value) {
  strokePosition_ = value;
  notify(QStringLiteral("strokePosition"));
}

fw::Ref<fw::JSONItem> Rectangle::toJSON() const {
  fw::Ref<fw::JSONItem> json = Shape::toJSON();
  json->Value(QStringLiteral("bounds"), fw::Variant(bounds_->toJSON()));
  json->Value(QStringLiteral("fillColor"), KestovaColors::toRGBAStringWeb(fillColor_));
  return json;
}

QString Rectangle::toJavaScript(const QString& controlName) const {
  const QString& id = scriptID();
  QStringList js;
  js << QStringLiteral("var options = ") + toJSON()->ToString() + QLatin1Char(';')
     << QStringLiteral("options.strokePosition = google.maps.StrokePosition.") +
            strokePositionToString(strokePosition_) + QLatin1Char(';')
     << QStringLiteral("var shape = new google.maps.Rectangle(options);") << Shape::toJavaScript(controlName);
  // A rectangle has no centre property, so it is derived from the extent: corners (10, 20) and
  // (14, 40) put the tooltip at (12, 30).
  appendMouseOver(js, id, QStringLiteral("this.bounds.getCenter()"));
  // A single event covers both moving and resizing, so one listener is enough here. It moves an
  // open tooltip at once, but delays the report until the extent has been still for 250 ms; the
  // corners are read at that time.
  js << QStringLiteral("var updateTimer") + id + QStringLiteral(" = undefined;")
     << QStringLiteral("shape.addListener('bounds_changed', function (e) {")
     << QStringLiteral("  var infoWindow = this.infoWindow || undefined;")
     << QStringLiteral("  if (infoWindow) infoWindow.setPosition(this.bounds.getCenter());")
     << QStringLiteral("  var self = this;")
     << QStringLiteral("  if (updateTimer") + id + QStringLiteral(") clearTimeout(updateTimer") + id +
            QStringLiteral(");")
     << QStringLiteral("  updateTimer") + id + QStringLiteral(" = setTimeout(function() {")
     << QStringLiteral("    var result = {};")
     << QStringLiteral(
            "    result.northEast = {lat: self.getBounds().getNorthEast().lat(), lng: "
            "self.getBounds().getNorthEast().lng()};")
     << QStringLiteral(
            "    result.southWest = {lat: self.getBounds().getSouthWest().lat(), lng: "
            "self.getBounds().getSouthWest().lng()};")
     << QStringLiteral("    triggerServerEvent('shapeChangedRect', ['") + id +
            QStringLiteral("', JSON.stringify(result)]);")
     << QStringLiteral("  }, 250);") << QStringLiteral("});");
  return js.join(QString());
}

// ==== Polyline ========================================================================

Polyline::Polyline()
    : path(fw::New<std::vector<fw::Ref<Point>>>()), icons(fw::New<std::vector<fw::Ref<IconSequence>>>()) {}

// The outer name is the member, the inner one the parameter. The icon list is created even though
// none was given, because toJSON dereferences it.
Polyline::Polyline(const PointList& path) : path(path), icons(fw::New<std::vector<fw::Ref<IconSequence>>>()) {}

Polyline::Polyline(const PointList& path, const IconSequenceList& icons) : path(path), icons(icons) {}

Polyline::~Polyline() = default;

fw::Ref<fw::JSONItem> Polyline::toJSON() const {
  fw::Ref<fw::JSONItem> json = Shape::toJSON();
  const fw::Ref<fw::JSONItem> points = pathJSON(path);
  auto sequences = fw::New<fw::JSONItem>(QStringLiteral("[]"));
  for (const fw::Ref<IconSequence>& sequence : *icons) {
    if (sequence) sequences->Add(fw::Variant(sequence->toJSON()));
  }
  json->Value(QStringLiteral("path"), fw::Variant(points));
  json->Value(QStringLiteral("icons"), fw::Variant(sequences));
  return json;
}

QString Polyline::toJavaScript(const QString& controlName) const {
  const QString& id = scriptID();
  QStringList js;
  // A line has no stroke position to add, so its JSON goes directly into the constructor. `self`
  // is set here, outside the listeners, for the path reports that rely on it.
  js << QStringLiteral("var shape = new google.maps.Polyline(") + toJSON()->ToString() + QStringLiteral(");")
     << QStringLiteral("var self = shape;") << Shape::toJavaScript(controlName);
  appendPathMouseOver(js, id);
  appendPathListeners(js, id, Editable(), Draggable(), QStringLiteral("shapeChangedLine"));
  return js.join(QString());
}

// ==== Polygon =========================================================================

Polygon::Polygon() : path(fw::New<std::vector<fw::Ref<Point>>>()) {}

Polygon::Polygon(const PointList& path) : path(path) {}

Polygon::~Polygon() = default;

void Polygon::FillColor(fw::Color value) {
  fillColor_ = value;
  notify(QStringLiteral("fillColor"));
}

void Polygon::StrokePosition(StrokePositions value) {
  strokePosition_ = value;
  notify(QStringLiteral("stroke"));
}

fw::Ref<fw::JSONItem> Polygon::toJSON() const {
  fw::Ref<fw::JSONItem> json = Shape::toJSON();
  json->Value(QStringLiteral("paths"), fw::Variant(pathJSON(path)));
  json->Value(QStringLiteral("fillColor"), KestovaColors::toRGBAStringWeb(fillColor_));
  // Unlike circle and rectangle, a polygon carries the position in its JSON form, by name, so a
  // later change travels with the answer to the notification.
  json->Value(QStringLiteral("strokePosition"), strokePositionToString(strokePosition_));
  return json;
}

QString Polygon::toJavaScript(const QString& controlName) const {
  const QString& id = scriptID();
  QStringList js;
  // The assignment replaces the name that toJSON stored, such as "CENTER", with the API's own
  // constant before the polygon is created.
  js << QStringLiteral("var options = ") + toJSON()->ToString() + QLatin1Char(';')
     << QStringLiteral("options.strokePosition = google.maps.StrokePosition.") +
            strokePositionToString(strokePosition_) + QLatin1Char(';')
     << QStringLiteral("var shape = new google.maps.Polygon(options);") << QStringLiteral("var self = shape;")
     << Shape::toJavaScript(controlName);
  appendPathMouseOver(js, id);
  // Last, because the text needs both `shape` and `self` on the page. The flags are read now,
  // while the script is built, and decide which listeners it contains.
  appendPathListeners(js, id, Editable(), Draggable(), QStringLiteral("shapeChangedPoly"));
  return js.join(QString());
}

}  // namespace KestovaMap::Shapes
