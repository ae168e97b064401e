# Builds the product database from its SQL sources into a temporary file and
# moves it into place only when every statement succeeded, so a failed build
# never leaves a half-filled database behind.
#   -DSQLITE3=<sqlite3 program> -DSOURCES=<a.sql|b.sql> -DOUTPUT=<products.sqlite>
string(REPLACE "|" ";" sources "${SOURCES}")
get_filename_component(dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
set(temp "${OUTPUT}.tmp")
file(REMOVE "${temp}")
set(commands)
foreach(source IN LISTS sources)
  list(APPEND commands ".read '${source}'")
endforeach()
execute_process(
  COMMAND "${SQLITE3}" -bail "${temp}" ${commands}
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR errors)
  file(REMOVE "${temp}")
  message(FATAL_ERROR "Making ${OUTPUT} failed: ${errors}")
endif()
file(RENAME "${temp}" "${OUTPUT}")
