if (timeline) {
var width = $('#inner').innerWidth();
var height = $('#inner').innerHeight() - 10;
timeline.setOptions({width: width + 'px', height: height + 'px'});
}
