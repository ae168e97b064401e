  map.addListener('dragend', function() {
    triggerServerEvent('dragEnd', [this.center.lat(), this.center.lng()]);
  });
  map.addListener('zoom_changed', function() {
    triggerServerEvent('zoomChanged', [this.zoom]);
  });
  map.addListener('maptypeid_changed', function() {
    triggerServerEvent('mapTypeChanged', [map.getMapTypeId()]);
  });
  map.addListener('heading_changed', function() {
    triggerServerEvent('headingChanged', [map.getHeading()]);
  });
