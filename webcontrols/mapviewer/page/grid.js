  var gridData;
  map.addListener('idle', function() {
    if( $element.data('w3woverlay') == true) {
      const zoom = map.getZoom();
      const loadFeatures = zoom > 17;
      if (loadFeatures) {
        var ne = map.getBounds().getNorthEast();
        var sw = map.getBounds().getSouthWest();
        what3words.api
          .gridSectionGeoJson({
            southwest: {
              lat: sw.lat(), lng: sw.lng()
            },
            northeast: {
              lat: ne.lat(), lng: ne.lng()
            }
          }).then(function(data) {
            if (gridData !== undefined) {
              for (var i = 0; i < gridData.length; i++) {
                  map.data.remove(gridData[i]);
              }
            }
            gridData = map.data.addGeoJson(data);
          }).catch(console.error);
      }
      map.data.setStyle({
        visible: loadFeatures,
        strokeColor: '#777',
        strokeWeight: 0.5,
        clickable: true
      });
    }
    if( $element.data('w3wlookups') == true) {
      what3words.api.convertTo3wa({lat:this.center.lat(), lng:this.center.lng()}, 'KESTOVA_LANGUAGE')
        .then(function(response) {
          triggerServerEvent('w3widle', [response]);
      });
    }
  });
