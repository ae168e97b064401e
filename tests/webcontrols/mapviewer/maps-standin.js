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

  // Map objects: each notes its construction and calls as "<Kind>" and
  // "<Kind>.<method>", keeps its options, its map and its listeners.
  function latLng(p) {
    return p instanceof LatLng ? p : (p ? new LatLng(p.lat, p.lng) : p);
  }
  function objectKind(kind, setup) {
    var Kind = function() {
      note(kind, arguments);
      (window.__objects = window.__objects || []).push(this);
      this.kind = kind;
      this.listeners = {};
      this.map = null;
      setup.apply(this, arguments);
    };
    Kind.prototype.addListener = function(name, fn) {
      (this.listeners[name] = this.listeners[name] || []).push(fn);
      return {remove: function() {}};
    };
    Kind.prototype.setMap = function(map) {
      note(kind + '.setMap', [map ? 'map' : null]);
      this.map = map || null;
    };
    Kind.prototype.getMap = function() {
      return this.map;
    };
    Kind.prototype.setOptions = function(options) {
      note(kind + '.setOptions', [options]);
      Object.assign(this.options, options);
    };
    Kind.prototype.__fire = function(name, e) {
      var self = this;
      (this.listeners[name] || []).forEach(function(fn) {
        fn.call(self, e);
      });
    };
    return Kind;
  }

  var Marker = objectKind('Marker', function(options) {
    this.options = Object.assign({}, options);
    this.id = options.id;
    this.tooltip = options.tooltip;
    this.title = options.title;
    this.position = latLng(options.position);
    this.opacity = options.opacity;
    this.animation = options.animation;
  });
  ['Animation', 'Clickable', 'Icon', 'Label', 'Opacity', 'Title', 'Visible', 'ZIndex'].forEach(function(name) {
    Marker.prototype['set' + name] = function(value) {
      note('Marker.set' + name, [value]);
      this[name.charAt(0).toLowerCase() + name.slice(1)] = value;
    };
  });
  Marker.prototype.setPosition = function(p) {
    note('Marker.setPosition', [p]);
    this.position = latLng(p);
  };

  // An open info window shows its content in the document, as HTML.
  var windows = 0;
  var InfoWindow = objectKind('InfoWindow', function(options) {
    this.options = Object.assign({}, options);
    this.content = this.options.content;
    this.element = null;
    this.number = ++windows;
  });
  InfoWindow.prototype.setContent = function(c) {
    note('InfoWindow.setContent', [c]);
    this.content = c;
  };
  InfoWindow.prototype.setPosition = function(p) {
    this.position = p;
  };
  InfoWindow.prototype.open = function(options) {
    note('InfoWindow.open', [options && options.map ? 'map' : null]);
    this.map = options && options.map;
    if (!this.element) {
      this.element = document.createElement('div');
      this.element.className = 'standin-infowindow';
      document.body.appendChild(this.element);
    }
    this.element.innerHTML = this.content || '';
  };
  InfoWindow.prototype.close = function() {
    note('InfoWindow.close', []);
    this.map = null;
    if (this.element) this.element.remove();
    this.element = null;
  };
  InfoWindow.prototype.focus = function() {
    note('InfoWindow.focus', []);
  };
  InfoWindow.prototype.isOpen = function() {
    return !!this.element;
  };

  function MVCArray(list) {
    this.list = (list || []).map(latLng);
  }
  MVCArray.prototype.forEach = function(fn) {
    this.list.forEach(fn);
  };
  MVCArray.prototype.getArray = function() {
    return this.list;
  };
  function shapeKind(kind) {
    var Shape = objectKind(kind, function(options) {
      this.options = Object.assign({}, options);
      this.path = new MVCArray(options.path || options.paths);
    });
    Shape.prototype.getPath = function() {
      return this.path;
    };
    Shape.prototype.getCenter = function() {
      return latLng(this.options.center);
    };
    Shape.prototype.getRadius = function() {
      return this.options.radius;
    };
    Shape.prototype.getBounds = function() {
      var b = this.options.bounds;
      return {
        getNorthEast: function() {
          return new LatLng(b.north, b.east);
        },
        getSouthWest: function() {
          return new LatLng(b.south, b.west);
        }
      };
    };
    return Shape;
  }

  var GroundOverlay = objectKind('GroundOverlay', function(url, bounds, options) {
    this.options = Object.assign({url: url, bounds: bounds}, options);
  });
  GroundOverlay.prototype.setOpacity = function(o) {
    note('GroundOverlay.setOpacity', [o]);
    this.options.opacity = o;
  };

  var HeatmapLayer = objectKind('HeatmapLayer', function(options) {
    this.options = Object.assign({}, options);
  });

  // Routes: the request is kept and answered with itself; no drawing.
  var DirectionsService = objectKind('DirectionsService', function() {
    this.options = {};
  });
  DirectionsService.prototype.route = function(request) {
    note('DirectionsService.route', [request]);
    return window.__routeError ? Promise.reject({message: window.__routeError}) : Promise.resolve({request: request});
  };
  var DirectionsRenderer = objectKind('DirectionsRenderer', function() {
    this.options = {};
    this.panel = null;
  });
  DirectionsRenderer.prototype.setPanel = function(panel) {
    note('DirectionsRenderer.setPanel', [panel ? panel.id : null]);
    this.panel = panel || null;
  };
  DirectionsRenderer.prototype.setDirections = function(d) {
    note('DirectionsRenderer.setDirections', []);
    this.directions = d;
  };

  function LatLngBounds() {
    this.points = [];
  }
  LatLngBounds.prototype.extend = function(p) {
    this.points.push(p);
  };
  LatLngBounds.prototype.getCenter = function() {
    return this.points[0] || new LatLng(0, 0);
  };

  window.google = {
    maps: {
      Map: Map,
      LatLng: LatLng,
      LatLngBounds: LatLngBounds,
      BicyclingLayer: layer('BicyclingLayer'),
      TrafficLayer: layer('TrafficLayer'),
      TransitLayer: layer('TransitLayer'),
      DirectionsService: DirectionsService,
      DirectionsRenderer: DirectionsRenderer,
      Marker: Marker,
      InfoWindow: InfoWindow,
      Circle: shapeKind('Circle'),
      Polyline: shapeKind('Polyline'),
      Polygon: shapeKind('Polygon'),
      Rectangle: shapeKind('Rectangle'),
      GroundOverlay: GroundOverlay,
      Animation: {DROP: 'DROP', BOUNCE: 'BOUNCE'},
      StrokePosition: {CENTER: 0, INSIDE: 1, OUTSIDE: 2},
      UnitSystem: {IMPERIAL: 0, METRIC: 1},
      event: {
        addListener: function(target, name, fn) {
          return target.addListener ? target.addListener(name, fn) : {};
        }
      },
      visualization: {HeatmapLayer: HeatmapLayer}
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
