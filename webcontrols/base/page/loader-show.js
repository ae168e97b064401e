$('#loader').css('display','block');
