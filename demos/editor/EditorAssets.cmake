# The path data of Font Awesome Free 5.15.1's solid "spray-can" icon, from
# the pinned npm alias, written into a generated source of the editor demo.
set(spray_can ${PROJECT_SOURCE_DIR}/node_modules/fontawesome-free-5.15.1/svgs/solid/spray-can.svg)
if(NOT EXISTS ${spray_can})
  message(FATAL_ERROR "Missing page-script asset ${spray_can}: run './kestova setup' (npm ci) first.")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${spray_can})
file(READ ${spray_can} spray_can_svg)
string(REGEX MATCH " d=\"([^\"]+)\"" spray_can_match "${spray_can_svg}")
if(NOT CMAKE_MATCH_1)
  message(FATAL_ERROR "No path data in ${spray_can}")
endif()
set(spray_can_cpp ${CMAKE_CURRENT_BINARY_DIR}/kestova_editor_spraycan.cpp)
file(CONFIGURE OUTPUT ${spray_can_cpp} CONTENT
  "namespace EditorAssets {\nextern const char* const kSprayCanPath;\nconst char* const kSprayCanPath = \"${CMAKE_MATCH_1}\";\n}  // namespace EditorAssets\n")
set(KESTOVA_EDITOR_DEMO_SOURCES ${spray_can_cpp})
