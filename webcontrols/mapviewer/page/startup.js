var script = document.createElement('script');
script.src = 'KESTOVA_MAPSADDRESS';
script.async = true;
KESTOVA_COMPONENTS;
window.initMapKESTOVA_NAME = function() {
  var options = KESTOVA_OPTIONS,
      $element = $('#KESTOVA_NAME_map'),
      styles = KESTOVA_STYLES,
      map = new google.maps.Map($element[0], options),
      layers = {
        bicycle : new google.maps.BicyclingLayer(),
        traffic : new google.maps.TrafficLayer(),
        transit : new google.maps.TransitLayer()
      },
      directions = {
        service : new google.maps.DirectionsService(),
        renderer : new google.maps.DirectionsRenderer()
      };
  $element.data('map', map);
  $element.data('layers', layers);
  $element.data('directions', directions);
  $element.data('styles', styles);
  $element.data('popups', {});
  $element.data('shapes', {});
  $element.data('routes', {});
  $element.data('w3woverlay', KESTOVA_OVERLAY);
  $element.data('w3wlookups', KESTOVA_LOOKUPS);
  KESTOVA_LAYERS;
  KESTOVA_LISTENERS;
  KESTOVA_GRID;
  triggerServerEvent('mapInit', []);
};
document.head.appendChild(script);
