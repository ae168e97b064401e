// A stand-in for the map service's script in the map viewer's page tests.
// It notes every call in window.__calls (name first, then the arguments),
// keeps the map's listeners so a test can fire them (window.__fire), and
// calls the map function named by its own address's callback, as the
// service does once it has loaded.
(function () {
  var calls = window.__calls = window.__calls || [];
  function note(name, args) { calls.push([name].concat(Array.prototype.slice.call(args))); }

  function LatLng(lat, lng) { this._lat = lat; this._lng = lng; }
  LatLng.prototype.lat = function () { return this._lat; };
  LatLng.prototype.lng = function () { return this._lng; };

  function Data() { this.features = []; this.style = undefined; }
  Data.prototype.addGeoJson = function (geo) {
    note('data.addGeoJson', [geo]);
    var added = (geo.features || []).slice();
    this.features = this.features.concat(added);
    return added;
  };
  Data.prototype.remove = function (feature) {
    note('data.remove', [feature]);
    this.features = this.features.filter(function (f) { return f !== feature; });
  };
  Data.prototype.setStyle = function (style) { note('data.setStyle', [style]); this.style = style; };

  function Map(element, options) {
    note('Map', [element.id, options]);
    this.options = Object.assign({}, options);
    this.listeners = {};
    this.center = new LatLng(options.center.lat, options.center.lng);
    this.zoom = options.zoom;
    this.data = new Data();
    window.__map = this;
  }
  Map.prototype.addListener = function (name, fn) {
    note('addListener', [name]);
    (this.listeners[name] = this.listeners[name] || []).push(fn);
    return { remove: function () {} };
  };
  Map.prototype.setOptions = function (options) {
    note('setOptions', [options]);
    Object.assign(this.options, options);
    if ('zoom' in options) this.zoom = options.zoom;
    if (options.center) this.center = new LatLng(options.center.lat, options.center.lng);
  };
  Map.prototype.getZoom = function () { return this.zoom; };
  Map.prototype.getHeading = function () { return this.options.heading; };
  Map.prototype.getMapTypeId = function () { return this.options.mapTypeId; };
  Map.prototype.getBounds = function () {
    var c = this.center;
    return {
      getNorthEast: function () { return new LatLng(c.lat() + 0.01, c.lng() + 0.01); },
      getSouthWest: function () { return new LatLng(c.lat() - 0.01, c.lng() - 0.01); }
    };
  };
  Map.prototype.fitBounds = function (bounds, padding) { note('fitBounds', [bounds, padding]); };
  Map.prototype.panBy = function (x, y) { note('panBy', [x, y]); };
  Map.prototype.panTo = function (position) { note('panTo', [position]); };

  function layer(kind) {
    var Layer = function () { note(kind, []); };
    Layer.prototype.setMap = function (map) { note(kind + '.setMap', [map ? 'map' : null]); };
    return Layer;
  }

  window.google = {
    maps: {
      Map: Map,
      LatLng: LatLng,
      BicyclingLayer: layer('BicyclingLayer'),
      TrafficLayer: layer('TrafficLayer'),
      TransitLayer: layer('TransitLayer'),
      DirectionsService: function () { note('DirectionsService', []); },
      DirectionsRenderer: function () { note('DirectionsRenderer', []); }
    }
  };

  // Runs the map's listeners of one event, with the map as "this".
  window.__fire = function (name, e) {
    var map = window.__map;
    (map.listeners[name] || []).forEach(function (fn) { fn.call(map, e); });
  };

  var callback = new URL(document.currentScript.src).searchParams.get('callback');
  window[callback]();
})();
