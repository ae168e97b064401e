$('#loader').css('display','none');
