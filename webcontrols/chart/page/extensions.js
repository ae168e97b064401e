// What the chart's scripts need beyond Chart.js 1.0.2: the "StackedBar"
// chart type and the single-element lookups getBarAtEvent and
// getPointAtEvent. Runs after Chart.js in the same script element.
;(function(){
  "use strict";
  var Chart = window.Chart, helpers = Chart.helpers;

  // The first element under the event, datasets in order and the elements
  // of each in order: {rectangle, datasetIndex, elementIndex}, or nothing.
  function firstAt(chart, evt, listName, hit) {
    var position = helpers.getRelativePosition(evt);
    for (var d = 0; d < chart.datasets.length; d++) {
      var list = chart.datasets[d][listName] || [];
      for (var e = 0; e < list.length; e++) {
        if (hit(list[e], position)) return {rectangle: list[e], datasetIndex: d, elementIndex: e};
      }
    }
    return undefined;
  }
  function barHit(bar, p) { return bar.inRange(p.x, p.y); }
  // The dot and its detection radius; the line chart's own test looks at x alone.
  function pointHit(point, p) { return Chart.Point.prototype.inRange.call(point, p.x, p.y); }

  // Before the stacked type copies the bar chart's methods.
  Chart.types.Bar.prototype.getBarAtEvent = function(evt) { return firstAt(this, evt, 'bars', barHit); };
  Chart.types.Line.prototype.getPointAtEvent = function(evt) { return firstAt(this, evt, 'points', pointHit); };
  Chart.types.Radar.prototype.getPointAtEvent = function(evt) { return firstAt(this, evt, 'points', pointHit); };

  // Bars of one label stacked: the last dataset at the bottom, the first on
  // top. relativeBars shows each bar as its share of the label's total.
  Chart.types.Bar.extend({
    name: "StackedBar",
    defaults: {
      scaleBeginAtZero: true,
      scaleShowGridLines: true,
      scaleGridLineColor: "rgba(0,0,0,.05)",
      scaleGridLineWidth: 1,
      barShowStroke: true,
      barStrokeWidth: 2,
      barValueSpacing: 5,
      relativeBars: false
    },
    stackTotal: function(index) {
      var total = 0;
      helpers.each(this.datasets, function(dataset) {
        var bar = dataset.bars[index];
        if (bar && bar.hasValue()) total += bar.value;
      });
      return total;
    },
    stackValue: function(datasetIndex, index) {
      var value = this.datasets[datasetIndex].bars[index].value;
      if (!this.options.relativeBars) return value;
      var total = this.stackTotal(index);
      return total ? value / total * 100 : 0;
    },
    buildScale: function(labels) {
      Chart.types.Bar.prototype.buildScale.call(this, labels);
      if (this.options.scaleOverride) return;
      var self = this;
      // The range of the stacks, not of the single bars.
      this.scale.calculateYRange = function(currentHeight) {
        var totals = [];
        if (self.options.relativeBars) totals = [0, 100];
        else for (var i = 0; i < labels.length; i++) totals.push(self.stackTotal(i));
        helpers.extend(this, helpers.calculateScaleRange(totals, currentHeight, this.fontSize, this.beginAtZero,
                                                         this.integersOnly));
      };
      this.scale.fit();
    },
    draw: function(ease) {
      var easingDecimal = ease || 1;
      this.clear();
      var scale = this.scale;
      scale.draw(easingDecimal);
      for (var index = 0; index < scale.valuesCount; index++) {
        var sum = 0;
        for (var d = this.datasets.length - 1; d >= 0; d--) {
          var bar = this.datasets[d].bars[index];
          if (!bar || !bar.hasValue()) continue;
          var value = this.stackValue(d, index);
          if (bar._saved.base === undefined) bar._saved.base = scale.endPoint;
          bar.transition({
            x: scale.calculateX(index),
            y: scale.calculateY(sum + value),
            base: scale.calculateY(sum),
            width: scale.calculateBaseWidth()
          }, easingDecimal).draw();
          sum += value;
        }
      }
    }
  });

  // An empty tooltip template leaves the library's own: the library cannot
  // show an empty one (its template function fails on it, at every hover).
  helpers.each(Chart.types, function(type, name) {
    var make = Chart.prototype[name];
    Chart.prototype[name] = function(data, options) {
      if (options) {
        if (options.tooltipTemplate === '') delete options.tooltipTemplate;
        if (options.multiTooltipTemplate === '') delete options.multiTooltipTemplate;
      }
      return make.call(this, data, options);
    };
  });
}).call(this);
