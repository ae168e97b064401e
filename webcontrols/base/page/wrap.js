try {
    KESTOVA_SCRIPT;
} catch (e) {
    if (e instanceof TypeError) {
        triggerServerEvent('exception',['type',e.linenumber,e.message,e.stack]);
    } else if (e instanceof RangeError) {
        triggerServerEvent('exception',['range',e.linenumber,e.message, e.stack]);
    } else if (e instanceof EvalError) {
        triggerServerEvent('exception',['eval',e.linenumber,e.message, e.stack]);
    } else {
        triggerServerEvent('exception',['unknown',e.linenumber,e.message, e.stack]);
    }
}
