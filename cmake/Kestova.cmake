# Helpers shared by every area of the build.

set(KESTOVA_WARNINGS -Wall -Wextra)
set(KESTOVA_PCH ${PROJECT_SOURCE_DIR}/cmake/pch.h CACHE FILEPATH "Header precompiled for every library")

# kestova_pch_target(<target> <header> <libraries...>)
# A precompiled header compiled once and reused (REUSE_FROM) by many targets,
# instead of once per target. GCC refuses a precompiled header when a macro
# defined on its command line is missing from the user's (it checks even the
# <target>_EXPORTS macro of a shared library), so the owner is an object
# library that defines only what every user defines too: it links just the
# given libraries (Qt Core's QT_CORE_LIB and QT_NO_DEBUG; GoogleTest's
# GTEST_HAS_PTHREAD), and users may define more. Position-independent like
# every user. -Winvalid-pch (added by CMake) warns if it is ever refused.
function(kestova_pch_target target header)
  set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_stub.cpp)
  file(CONFIGURE OUTPUT ${stub} CONTENT "// Owner of a shared precompiled header.\n")
  add_library(${target} OBJECT ${stub})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${KESTOVA_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARGN})
  target_precompile_headers(${target} PRIVATE ${header})
endfunction()

kestova_pch_target(kestova_pch ${KESTOVA_PCH} Qt6::Core)

# kestova_library(<target> <folder> [DEPS ...])
# One shared library from every source in <folder> (not its sub-folders, which
# are areas of their own). Sources are globbed so parallel work on one area
# never edits a shared list.
function(kestova_library target folder)
  cmake_parse_arguments(KL "" "" "DEPS;SOURCES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
    ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  if(NOT srcs AND NOT KL_SOURCES)
    # An area not started yet: keep the target so dependents configure.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${KL_DEPS})
    return()
  endif()
  add_library(${target} SHARED ${srcs} ${KL_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${KESTOVA_WARNINGS})
  target_link_libraries(${target} PUBLIC ${KL_DEPS})
  target_precompile_headers(${target} REUSE_FROM kestova_pch)
endfunction()

# kestova_tests(<target> <folder> [DEPS ...])
# One GoogleTest executable for a test folder, run by CTest as one test: a
# process per test case would start Qt well over a thousand times, which
# costs more than the tests themselves. A failure prints the executable's
# whole output; run it with --gtest_filter to repeat one case.
function(kestova_tests target folder)
  cmake_parse_arguments(KT "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
                                   ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_compile_options(${target} PRIVATE ${KESTOVA_WARNINGS})
  target_link_libraries(${target} PRIVATE kestova_testsupport ${KT_DEPS})
  target_precompile_headers(${target} REUSE_FROM kestova_testpch)
  add_test(NAME ${target} COMMAND ${target} --gtest_color=no)
  set_tests_properties(${target} PROPERTIES
    TIMEOUT 900
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1")
endfunction()

# kestova_bench(<target> <sources...> DEPS ...)
function(kestova_bench target)
  cmake_parse_arguments(KB "" "" "DEPS;SOURCES" ${ARGN})
  foreach(src IN LISTS KB_SOURCES)
    if(NOT EXISTS ${src})
      return()  # an area not started yet
    endif()
  endforeach()
  add_executable(${target} ${KB_SOURCES})
  target_compile_options(${target} PRIVATE ${KESTOVA_WARNINGS})
  target_link_libraries(${target} PRIVATE benchmark::benchmark ${KB_DEPS})
endfunction()
