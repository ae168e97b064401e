# Helpers shared by every area of the build.

set(KESTOVA_WARNINGS -Wall -Wextra)
set(KESTOVA_PCH ${PROJECT_SOURCE_DIR}/cmake/pch.h CACHE FILEPATH "Header precompiled for every library")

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
  target_precompile_headers(${target} PRIVATE ${KESTOVA_PCH})
endfunction()

# kestova_tests(<target> <folder> [DEPS ...] [SCALES <factor>...])
# One GoogleTest executable for a test folder, run by CTest as one test: a
# process per test case would start Qt well over a thousand times, which
# costs more than the tests themselves. A failure prints the executable's
# whole output; run it with --gtest_filter to repeat one case. SCALES runs
# the same executable again at each screen scale factor given, as the test
# <target>_at_<factor> (the offscreen platform honours QT_SCALE_FACTOR).
function(kestova_tests target folder)
  cmake_parse_arguments(KT "" "" "DEPS;SCALES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
                                   ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_compile_options(${target} PRIVATE ${KESTOVA_WARNINGS})
  target_link_libraries(${target} PRIVATE kestova_testsupport ${KT_DEPS})
  target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/testpch.h)
  add_test(NAME ${target} COMMAND ${target} --gtest_color=no)
  set_tests_properties(${target} PROPERTIES
    TIMEOUT 900
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1")
  foreach(scale IN LISTS KT_SCALES)
    add_test(NAME ${target}_at_${scale} COMMAND ${target} --gtest_color=no)
    set_tests_properties(${target}_at_${scale} PROPERTIES
      TIMEOUT 900
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;QT_SCALE_FACTOR=${scale}")
  endforeach()
endfunction()

# kestova_bench(<target> SOURCES <sources...> DEPS ...)
# The sources hold benchmarks only: the shared main comes with the target.
function(kestova_bench target)
  cmake_parse_arguments(KB "" "" "DEPS;SOURCES" ${ARGN})
  foreach(src IN LISTS KB_SOURCES)
    if(NOT EXISTS ${src})
      return()  # an area not started yet
    endif()
  endforeach()
  # One main for every benchmark program: offscreen application, the tests'
  # fixed system font, then Google Benchmark (bench/support/BenchMain.h).
  if(NOT TARGET kestova_benchmain)
    find_package(Qt6 REQUIRED COMPONENTS Widgets)
    add_library(kestova_benchmain STATIC
      ${PROJECT_SOURCE_DIR}/bench/support/BenchMain.cpp
      ${PROJECT_SOURCE_DIR}/tests/support/TestEnvironment.cpp)
    target_include_directories(kestova_benchmain PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(kestova_benchmain PRIVATE ${KESTOVA_WARNINGS})
    target_link_libraries(kestova_benchmain PUBLIC benchmark::benchmark Qt6::Widgets)
  endif()
  add_executable(${target} ${KB_SOURCES})
  target_compile_options(${target} PRIVATE ${KESTOVA_WARNINGS})
  target_link_libraries(${target} PRIVATE kestova_benchmain ${KB_DEPS})
endfunction()
