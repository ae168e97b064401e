#pragma once
// The web calendar's page: its head (sheets and libraries, all inline: the
// page fetches nothing at start), its body and the script that creates
// FullCalendar in it with the callbacks that report to the control.

#include <QString>

namespace kestova::calendar {

// The head: the Bootstrap sheet in style#theme (dark or light), the
// FullCalendar sheet, the jQuery UI sheet in the element "calendartheme",
// the web-font sheet, then the eight library scripts (FullCalendar's with the
// page's batch after it: kestovaCalendarBatch.begin() and end() around
// scripts that should draw the calendar once; then the library's faults
// the page mends).
QString PageHead(bool dark);
// The body: the div #inner the calendar lives in.
QString PageBody();
// Run once at the ready handshake: creates the calendar and its listeners.
QString PageFramework();

// The sheets that style#theme and "calendartheme" hold.
const QString& LightSheet();
const QString& DarkSheet();
const QString& JQueryUISheet();

}  // namespace kestova::calendar
