# kestova_system_images(<table> <header> <source>)
# Writes the system image accessors from their one data file at configure
# time: the header declares them (in name order, letter case ignored), the
# source defines them and the name table (in the file's order). The data
# file's lines are "accessor<TAB>system name<TAB>key".
function(kestova_system_images table header source)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} lines REGEX "^[^#]")
  set(accessors "")
  set(definitions "")
  set(entries "")
  foreach(line IN LISTS lines)
    string(REPLACE "\t" ";" fields "${line}")
    list(LENGTH fields count)
    if(NOT count EQUAL 3)
      message(FATAL_ERROR "${table}: expected three fields in '${line}'")
    endif()
    list(GET fields 0 accessor)
    list(GET fields 1 systemName)
    list(GET fields 2 key)
    if(NOT accessor MATCHES "^[A-Za-z][A-Za-z0-9_]*$")
      message(FATAL_ERROR "${table}: '${accessor}' is not a C++ name")
    endif()
    list(APPEND accessors ${accessor})
    string(APPEND definitions
      "fw::Ref<fw::Picture> ${accessor}(int64_t width, int64_t height) {\n"
      "  return FromName(QStringLiteral(\"${systemName}\"), width, height);\n}\n")
    string(APPEND entries "    {\"${accessor}\", \"${systemName}\", \"${key}\", &${accessor}},\n")
  endforeach()
  list(LENGTH accessors total)

  set(decorated "")
  foreach(accessor IN LISTS accessors)
    string(TOLOWER ${accessor} lower)
    list(APPEND decorated "${lower}|${accessor}")
  endforeach()
  list(SORT decorated)
  set(declarations "")
  foreach(item IN LISTS decorated)
    string(REGEX REPLACE "^[^|]*\\|" "" accessor "${item}")
    string(APPEND declarations "fw::Ref<fw::Picture> ${accessor}(int64_t width, int64_t height);\n")
  endforeach()

  # file(CONFIGURE) rewrites only on change, so an unchanged table rebuilds nothing.
  file(CONFIGURE OUTPUT ${header} @ONLY CONTENT "// Generated from SystemImages.tsv; do not edit.
#pragma once

#include \"framework/core/Ref.h\"
#include \"framework/graphics/Picture.h\"

#include <cstdint>

namespace KestovaNSImages {

inline constexpr int AccessorCount = ${total};

${declarations}
}  // namespace KestovaNSImages
")
  file(CONFIGURE OUTPUT ${source} @ONLY CONTENT "// Generated from SystemImages.tsv; do not edit.
#include \"controls/nsimages/KestovaNSImages.h\"
#include \"controls/nsimages/KestovaNSImagesTable.h\"

namespace KestovaNSImages {

${definitions}
const std::array<TableEntry, AccessorCount>& Table() {
  static const std::array<TableEntry, AccessorCount> table{{
${entries}  }};
  return table;
}

}  // namespace KestovaNSImages
")
endfunction()
