# The SVG window's five sample icons, taken at build time from the pinned
# npm package flat-color-icons (package.json) and compiled into
# kestova_demo_lists as the Qt resources
# ":/kestova-demo-lists/flat-color-icons/<file>.svg". Nothing here is
# committed. Sets KESTOVA_SAMPLE_ICON_SOURCES for the library.

set(sample_icon_package ${PROJECT_SOURCE_DIR}/node_modules/flat-color-icons)
set(sample_icon_files about alarm_clock answers area_chart automatic)
set(sample_icon_paths)
set(sample_icon_entries)
foreach(icon IN LISTS sample_icon_files)
  list(APPEND sample_icon_paths ${sample_icon_package}/svg/${icon}.svg)
  list(APPEND sample_icon_entries "flat-color-icons/${icon}.svg|flat-color-icons/svg/${icon}.svg")
endforeach()
kestova_resources(sample_icon_qrc kestova_sample_icons PREFIX kestova-demo-lists PACKAGES ${sample_icon_entries})

# The package's manifest changes with every reinstall of another version.
set(sample_icon_cpp ${CMAKE_CURRENT_BINARY_DIR}/kestova_sample_icons.cpp)
add_custom_command(
  OUTPUT ${sample_icon_cpp}
  COMMAND Qt6::rcc --name kestova_sample_icons --output ${sample_icon_cpp} ${sample_icon_qrc}
  DEPENDS ${sample_icon_qrc} ${sample_icon_paths} ${sample_icon_package}/package.json
  COMMENT "Compiling the sample icons into a resource"
  VERBATIM)
set_source_files_properties(${sample_icon_cpp} PROPERTIES
  GENERATED TRUE SKIP_AUTOMOC TRUE SKIP_AUTORCC TRUE SKIP_AUTOUIC TRUE SKIP_PRECOMPILE_HEADERS TRUE
  SKIP_UNITY_BUILD_INCLUSION TRUE)
set(KESTOVA_SAMPLE_ICON_SOURCES ${sample_icon_cpp})
