# The Bootswatch "Cerulean" theme sheet (a whole Bootstrap 4.6.2 sheet in the
# theme's colours), from the pinned npm package, carried in the library as
# ":/webboards/cerulean/bootstrap.min.css".
set(cerulean_sheet ${PROJECT_SOURCE_DIR}/node_modules/bootswatch/dist/cerulean/bootstrap.min.css)
if(NOT EXISTS ${cerulean_sheet})
  message(FATAL_ERROR "Missing page-script asset ${cerulean_sheet}: run './kestova setup' (npm ci) first.")
endif()
set(cerulean_qrc ${CMAKE_CURRENT_BINARY_DIR}/kestova_webboards_theme.qrc)
file(CONFIGURE OUTPUT ${cerulean_qrc} CONTENT "<RCC>
  <qresource prefix=\"/webboards/cerulean\">
    <file alias=\"bootstrap.min.css\">${cerulean_sheet}</file>
  </qresource>
</RCC>
")
set(KESTOVA_CERULEAN_THEME_SOURCES ${cerulean_qrc})
