# The suite's small glyphs, drawn at build time by kestova_glyphgen and
# carried as Base64 PNG text in a generated header of the build tree
# (glyphs/KestovaGlyphData.h). Nothing here is committed.
# Defines kestova_glyph_data: link it to include the header.

find_package(PNG REQUIRED)
# What every glyph generator of the build shares (GlyphTool.h): the PNG
# writer, the encodings, the header's text and main().
add_library(kestova_glyphgen_tool STATIC
  ${CMAKE_CURRENT_LIST_DIR}/PngWriter.cpp ${CMAKE_CURRENT_LIST_DIR}/GlyphTool.cpp)
target_include_directories(kestova_glyphgen_tool PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kestova_glyphgen_tool PUBLIC PNG::PNG Qt6::Gui kestova_fw_core)
target_compile_options(kestova_glyphgen_tool PRIVATE ${KESTOVA_WARNINGS})

add_executable(kestova_glyphgen ${CMAKE_CURRENT_LIST_DIR}/GlyphGenerator.cpp)
target_include_directories(kestova_glyphgen PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(kestova_glyphgen PRIVATE kestova_fw_graphics kestova_glyphgen_tool)
target_compile_options(kestova_glyphgen PRIVATE ${KESTOVA_WARNINGS})

set(glyph_dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(glyph_header ${glyph_dir}/glyphs/KestovaGlyphData.h)
add_custom_command(
  OUTPUT ${glyph_header}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${glyph_dir}/glyphs
  COMMAND kestova_glyphgen ${glyph_header}
  DEPENDS kestova_glyphgen
  COMMENT "Drawing the glyphs"
  VERBATIM)
add_custom_target(kestova_glyph_header DEPENDS ${glyph_header})
add_library(kestova_glyph_data INTERFACE)
target_include_directories(kestova_glyph_data INTERFACE ${glyph_dir})
add_dependencies(kestova_glyph_data kestova_glyph_header)
