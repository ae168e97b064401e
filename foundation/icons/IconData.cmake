# The four icon sets, generated at build time from the pinned npm packages
# (package.json) into the build tree and compiled into kestova_icons as the
# Qt resources ":/kestova-icons/<set>.index" (names and where each icon's text
# lies) and ":/kestova-icons/<set>.data" (the texts, each packed on its own).
# Nothing here is committed.
# Sets KESTOVA_ICON_DATA_SOURCES for the library.

set(KESTOVA_ICON_MODULES ${PROJECT_SOURCE_DIR}/node_modules)
set(KESTOVA_ICON_PACKAGES
  @fortawesome/fontawesome-free
  bootstrap-icons
  lineicons
  @material-icons/svg)
set(icon_package_files)
foreach(pkg IN LISTS KESTOVA_ICON_PACKAGES)
  set(pkg_json ${KESTOVA_ICON_MODULES}/${pkg}/package.json)
  if(NOT EXISTS ${pkg_json})
    message(FATAL_ERROR "Missing icon package ${pkg}: run './kestova setup' (npm ci) first.")
  endif()
  list(APPEND icon_package_files ${pkg_json})
endforeach()

add_executable(kestova_icongen ${CMAKE_CURRENT_LIST_DIR}/generator/IconSetGenerator.cpp)
target_link_libraries(kestova_icongen PRIVATE Qt6::Core)
target_compile_options(kestova_icongen PRIVATE ${KESTOVA_WARNINGS})

set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icon-data)
set(icon_sets fontawesome bootstrap-icons lineicons material-icons)
set(icon_files)
set(icon_entries)
foreach(set_name IN LISTS icon_sets)
  foreach(part index data)
    list(APPEND icon_files ${icon_dir}/${set_name}.${part})
    list(APPEND icon_entries "${set_name}.${part}|${icon_dir}/${set_name}.${part}")
  endforeach()
endforeach()
# Only the list is written here: the resource is compiled below, without
# compression.
kestova_resources(icon_qrc kestova_icon_data PREFIX kestova-icons FILES ${icon_entries})

# The package.json files change with every reinstall of another version.
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND kestova_icongen ${KESTOVA_ICON_MODULES} ${icon_dir}
  DEPENDS kestova_icongen ${icon_package_files}
  COMMENT "Generating the icon sets from node_modules"
  VERBATIM)

# Not compressed again as a whole: the generator packs each icon's text on
# its own, and a store must reach one icon without unpacking its whole set.
set(icon_cpp ${CMAKE_CURRENT_BINARY_DIR}/kestova_icon_data.cpp)
add_custom_command(
  OUTPUT ${icon_cpp}
  COMMAND Qt6::rcc --no-compress --name kestova_icon_data --output ${icon_cpp} ${icon_qrc}
  DEPENDS ${icon_qrc} ${icon_files}
  COMMENT "Compiling the icon sets into a resource"
  VERBATIM)
set_source_files_properties(${icon_cpp} PROPERTIES
  GENERATED TRUE SKIP_AUTOMOC TRUE SKIP_AUTORCC TRUE SKIP_AUTOUIC TRUE SKIP_PRECOMPILE_HEADERS TRUE)
set(KESTOVA_ICON_DATA_SOURCES ${icon_cpp})
