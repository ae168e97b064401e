// A stand-in for the what3words JavaScript components in the map viewer's
// page tests: answers convertTo3wa and gridSectionGeoJson, noting each call
// in window.__calls. window.__gridFails makes the grid request fail.
(function () {
  var calls = window.__calls = window.__calls || [];
  window.what3words = {
    api: {
      convertTo3wa: function (coordinates, language) {
        calls.push(['convertTo3wa', coordinates, language]);
        return Promise.resolve({ words: 'index.home.raft', language: language, coordinates: coordinates });
      },
      gridSectionGeoJson: function (box) {
        calls.push(['gridSectionGeoJson', box]);
        if (window.__gridFails) return Promise.reject(new Error('grid request failed'));
        return Promise.resolve({
          type: 'FeatureCollection',
          features: [{ type: 'Feature', id: 'a' }, { type: 'Feature', id: 'b' }]
        });
      }
    }
  };
})();
