# Helpers shared by every area of the build.

set(KESTOVA_WARNINGS -Wall -Wextra)
# Test programs are compiled with -O0 whatever the build type: their own code
# is thin (it calls into the libraries, which keep the build type's
# optimisation), and code generation is most of their compile time (-O0
# takes 15% less than -Og, which took a third less than -O2). The tests'
# precompiled header and support library use the same.
set(KESTOVA_TEST_OPTIMISATION -O0)
set(KESTOVA_TEST_OPTIONS ${KESTOVA_WARNINGS} ${KESTOVA_TEST_OPTIMISATION})
# Sources per batch of a test program (see kestova_unity): the GoogleTest
# code each test expands to is generated once per batch for what the batch
# shares, so larger batches than the libraries' cost a tenth less in all;
# the price is recompiling more tests after an edit.
set(KESTOVA_TEST_BATCH_SIZE 32)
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

# Unity build: each library and test program compiles its sources in
# batches of eight, so the Qt and GoogleTest headers are parsed once per batch
# instead of once per source (a clean build takes a third less CPU time; see
# docs/ARCHITECTURE.md, "Build"). Turn it off to edit and recompile one source
# at a time. A batch is one translation unit, so two sources of one target
# may not define the same file-local name: such a file is listed in its
# target's UNITY_SKIP (or the name renamed). GCC warns about file-local types
# in a class of an included file, as a safeguard for headers; in a batch every
# source is an included file, hence -Wno-subobject-linkage.
option(KESTOVA_UNITY_BUILD "Compile each library and test program in batches (CMake unity build)" ON)

function(kestova_unity target folder)
  if(NOT KESTOVA_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
  # GCC's own warning: Clang knows no such option and warns about the name.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  foreach(f IN LISTS ARGN)
    set_source_files_properties(${PROJECT_SOURCE_DIR}/${folder}/${f} TARGET_DIRECTORY ${target}
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

# The libraries the demonstration program loads at its start, in the order
# their code depends on each other. They are built as one shared library,
# kestova_start: loaded as sixteen, they cost the program's start 5.5 million
# instructions in the loader (every object mapped and relocated on its own,
# and every call or virtual function between two of them bound at run time).
# Each keeps its target name, which links kestova_start, so a dependent
# names the library it uses as before; its code is the object library
# <target>_objects. The order is the order of their static initialisers.
set(KESTOVA_START_LIBRARIES
  kestova_fw_core kestova_fw_values kestova_fw_graphics kestova_fw_io kestova_fw_ui kestova_fw_web
  kestova_foundation kestova_colors kestova_svg kestova_icons
  kestova_containers kestova_cards kestova_tour kestova_maps
  kestova_app kestova_home kestova_demo_registry)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/kestova_start_stub.cpp
  CONTENT "// The start libraries' code comes from their object libraries.\n")
add_library(kestova_start SHARED ${CMAKE_BINARY_DIR}/kestova_start_stub.cpp)
set_target_properties(kestova_start PROPERTIES AUTOMOC OFF AUTORCC OFF)
target_link_options(kestova_start PRIVATE -Wl,-Bsymbolic-functions)
foreach(lib IN LISTS KESTOVA_START_LIBRARIES)
  target_link_libraries(kestova_start PRIVATE ${lib}_objects)
endforeach()

# What a start library's code links to build: another start library (or the
# framework's group of them) by its objects' usage requirements, never by
# kestova_start, which is made of that code.
function(kestova_start_dependencies out)
  set(deps "")
  foreach(dep IN LISTS ARGN)
    if(dep IN_LIST KESTOVA_START_LIBRARIES OR dep STREQUAL kestova_framework)
      list(APPEND deps ${dep}_objects)
    else()
      list(APPEND deps ${dep})
    endif()
  endforeach()
  set(${out} ${deps} PARENT_SCOPE)
endfunction()

# kestova_library(<target> <folder> [DEPS ...] [SOURCES ...] [UNITY_SKIP files...])
# One shared library from every source in <folder> (not its sub-folders, which
# are areas of their own); a start library's code goes into kestova_start.
# Sources are globbed so parallel work on one area never edits a shared list.
function(kestova_library target folder)
  cmake_parse_arguments(KL "" "" "DEPS;SOURCES;UNITY_SKIP" ${ARGN})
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
  if(target IN_LIST KESTOVA_START_LIBRARIES)
    set(code ${target}_objects)
    add_library(${code} OBJECT ${srcs} ${KL_SOURCES})
    kestova_start_dependencies(deps ${KL_DEPS})
    target_link_libraries(${code} PUBLIC ${deps})
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE kestova_start ${KL_DEPS})
  else()
    set(code ${target})
    add_library(${code} SHARED ${srcs} ${KL_SOURCES})
    target_link_libraries(${code} PUBLIC ${KL_DEPS})
    # A library's calls of its own functions are bound inside it when it is
    # linked, so the loader looks up fewer symbols at every start; no program
    # replaces a library's function.
    target_link_options(${code} PRIVATE -Wl,-Bsymbolic-functions)
  endif()
  target_include_directories(${code} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${code} PRIVATE ${KESTOVA_WARNINGS})
  target_precompile_headers(${code} REUSE_FROM kestova_pch)
  kestova_unity(${code} ${folder} ${KL_UNITY_SKIP})
endfunction()

# kestova_library_link(<target> <library>...)
# Links more libraries to a library after it is made, start libraries too.
function(kestova_library_link target)
  if(target IN_LIST KESTOVA_START_LIBRARIES)
    kestova_start_dependencies(deps ${ARGN})
    target_link_libraries(${target}_objects PUBLIC ${deps})
    target_link_libraries(${target} INTERFACE ${ARGN})
  else()
    target_link_libraries(${target} PUBLIC ${ARGN})
  endif()
endfunction()

# kestova_library_code(<out> <target>): the target that compiles a library's
# sources, for its compile definitions and the like.
function(kestova_library_code out target)
  if(target IN_LIST KESTOVA_START_LIBRARIES)
    set(${out} ${target}_objects PARENT_SCOPE)
  else()
    set(${out} ${target} PARENT_SCOPE)
  endif()
endfunction()

# kestova_module(<target> <source> LOADER <library> NAME <definition> DEPS ...)
# A library that <library> loads when it first needs it (fw::ResolveBeside)
# instead of linking it, so that programs linking <library> do not load what
# most of their runs never use. <library> gets the module's file name as the
# definition <definition> and builds the module with itself. The module links
# with --no-undefined: it may use <library> only through the seam's virtual
# functions and inline helpers, never by linking back to it.
function(kestova_module target source)
  cmake_parse_arguments(KM "" "LOADER;NAME" "DEPS" ${ARGN})
  add_library(${target} MODULE ${PROJECT_SOURCE_DIR}/${source})
  target_compile_options(${target} PRIVATE ${KESTOVA_WARNINGS})
  target_link_libraries(${target} PRIVATE ${KM_DEPS})
  target_precompile_headers(${target} REUSE_FROM kestova_pch)
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
  if(KESTOVA_SANITIZE)
    # The dynamic-type check refers to the type information of the loader's
    # classes, which the module does not link.
    target_compile_options(${target} PRIVATE -fno-sanitize=vptr)
  endif()
  # Whatever links the loader builds the module too (for a start library,
  # through its interface target: kestova_start itself may not wait for a
  # module that links it).
  add_dependencies(${KM_LOADER} ${target})
  # What links the loader can load the module: kestova_link_closure follows it.
  set_property(TARGET ${KM_LOADER} APPEND PROPERTY KESTOVA_LOADS ${target})
  kestova_library_code(code ${KM_LOADER})
  target_compile_definitions(${code} PRIVATE ${KM_NAME}="$<TARGET_FILE_NAME:${target}>")
endfunction()

# kestova_tests(<target> <folder> [MOC] [DEPS ...] [SCALES <factor>...] [ON_X <filter>]
#               [UNITY_SKIP files...])
# One GoogleTest executable for a test folder, run by CTest as one test: a
# process per test case would start Qt well over a thousand times, which
# costs more than the tests themselves. A failure prints the executable's
# whole output; run it with --gtest_filter to repeat one case. SCALES runs
# the same executable again at each screen scale factor given, as the test
# <target>_at_<factor> (the offscreen platform honours QT_SCALE_FACTOR).
# ON_X runs the cases the GoogleTest filter names again on a virtual X server
# with no window manager (tests/support/on-x: a server of its own, so any
# number run at once), as the test <target>_on_x and, for each
# of SCALES, <target>_on_x_at_<factor>: what windows leave on the screen, and
# the web view's textures, exist only there. ON_X_NO_GL: those cases use no
# OpenGL, and run on X without it.
# Qt's moc runs only for a folder marked MOC (one with a Q_OBJECT class):
# running it over every test program cost a tenth of a clean build. Without
# the mark such a class fails to link ("undefined reference to vtable").
# Every test runs offscreen with the fonts of tests/support/fonts.conf only:
# the fonts the set-up installs, whatever else the machine has. Under the
# sanitizers (KESTOVA_SANITIZE) also their options: a stack with each report,
# and the leak checker quiet about what the system's libraries keep for the
# life of the process (tests/sanitize/lsan.supp).
# Each test program's own bound, which its waits read (KESTOVA_TEST_SECONDS,
# tests/support/Wait.h): a wait ends by its condition, or shortly before
# this.
set(KESTOVA_TEST_TIMEOUT 900)
set(KESTOVA_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;FONTCONFIG_FILE=${PROJECT_SOURCE_DIR}/tests/support/fonts.conf"
  "KESTOVA_TEST_SECONDS=${KESTOVA_TEST_TIMEOUT}")
# Qt's scale as the fonts are: a desktop's own (QT_SCALE_FACTOR=1.5 on a
# HiDPI screen, a factor per screen, a font DPI) would multiply the factor
# each entry runs at, so an entry at 1 runs at 1 and one at 2 at 2 wherever
# it runs. QT_SCALE_FACTOR itself is set by each entry (kestova_test_scale);
# its relatives are taken away (a test that wants a scale sets its own).
set(KESTOVA_TEST_SCALE_UNSET
  QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
  QT_SCALE_FACTOR_ROUNDING_POLICY QT_DPI_ADJUSTMENT_POLICY QT_USE_PHYSICAL_DPI QT_FONT_DPI
  QT_DEVICE_PIXEL_RATIO)
list(TRANSFORM KESTOVA_TEST_SCALE_UNSET APPEND "=unset:")
function(kestova_test_scale test scale)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION
    ${KESTOVA_TEST_SCALE_UNSET} QT_SCALE_FACTOR=set:${scale})
endfunction()
# GCC 12's leak checker keeps a record of each dynamic-TLS block it sees
# handed out and reads them all at the exit; a block of a library loaded
# late (hunspell's, behind the spell module) can be stale by then, and the
# checker crashes after every test has passed ("Tracer caught signal 11").
# No program is left with that tracking (intercept_tls_get_addr=0):
# KESTOVA_ASAN_OPTIONS is the one list, and a test that adds an option
# appends it to that list.
set(KESTOVA_ASAN_OPTIONS intercept_tls_get_addr=0)
if(KESTOVA_SANITIZE)
  list(APPEND KESTOVA_TEST_ENVIRONMENT
    UBSAN_OPTIONS=print_stacktrace=1
    ASAN_OPTIONS=${KESTOVA_ASAN_OPTIONS}
    LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitize/lsan.supp:print_suppressions=0)
endif()
function(kestova_tests target folder)
  cmake_parse_arguments(KT "MOC;ON_X_NO_GL" "ON_X" "DEPS;SCALES;UNITY_SKIP;SPLIT" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
                                   ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  set_target_properties(${target} PROPERTIES AUTOMOC ${KT_MOC})
  target_compile_options(${target} PRIVATE ${KESTOVA_TEST_OPTIONS})
  target_link_libraries(${target} PRIVATE kestova_testsupport ${KT_DEPS})
  target_precompile_headers(${target} REUSE_FROM kestova_testpch)
  kestova_unity(${target} ${folder} ${KT_UNITY_SKIP})
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE ${KESTOVA_TEST_BATCH_SIZE})
  # SPLIT name=filter ...: those cases run as a CTest entry of their own,
  # <target>_<name>, beside the rest, so that one long stretch of a program
  # runs in parallel with the others instead of after them.
  set(rest_filter "")
  set(split_tests "")
  foreach(split IN LISTS KT_SPLIT)
    string(REGEX MATCH "^([a-z0-9_]+)=(.+)$" matched "${split}")
    if(NOT matched)
      message(FATAL_ERROR "kestova_tests(${target}): SPLIT takes name=filter, not '${split}'")
    endif()
    add_test(NAME ${target}_${CMAKE_MATCH_1} COMMAND ${target} --gtest_color=no --gtest_filter=${CMAKE_MATCH_2})
    set_tests_properties(${target}_${CMAKE_MATCH_1} PROPERTIES
      TIMEOUT ${KESTOVA_TEST_TIMEOUT}
      ENVIRONMENT "${KESTOVA_TEST_ENVIRONMENT}")
    kestova_test_scale(${target}_${CMAKE_MATCH_1} 1)
    list(APPEND split_tests ${target}_${CMAKE_MATCH_1})
    if(rest_filter)
      string(APPEND rest_filter ":")
    endif()
    string(APPEND rest_filter "${CMAKE_MATCH_2}")
  endforeach()
  set(runs ${target} ${split_tests})
  if(rest_filter)
    add_test(NAME ${target} COMMAND ${target} --gtest_color=no --gtest_filter=-${rest_filter})
  else()
    add_test(NAME ${target} COMMAND ${target} --gtest_color=no)
  endif()
  set_tests_properties(${target} PROPERTIES
    TIMEOUT ${KESTOVA_TEST_TIMEOUT}
    ENVIRONMENT "${KESTOVA_TEST_ENVIRONMENT}")
  kestova_test_scale(${target} 1)
  foreach(scale IN LISTS KT_SCALES)
    add_test(NAME ${target}_at_${scale} COMMAND ${target} --gtest_color=no)
    set_tests_properties(${target}_at_${scale} PROPERTIES
      TIMEOUT ${KESTOVA_TEST_TIMEOUT}
      ENVIRONMENT "${KESTOVA_TEST_ENVIRONMENT}")
    kestova_test_scale(${target}_at_${scale} ${scale})
    list(APPEND runs ${target}_at_${scale})
  endforeach()
  if(KT_ON_X)
    set(on_x_environment ${KESTOVA_TEST_ENVIRONMENT})
    list(TRANSFORM on_x_environment REPLACE "^QT_QPA_PLATFORM=.*" "QT_QPA_PLATFORM=xcb")
    if(KT_ON_X_NO_GL)
      # Cases that draw nothing through OpenGL open no GL driver: the driver
      # unloads at exit with what its set-up allocated, which the leak
      # checker then reports with no name to suppress it by.
      list(APPEND on_x_environment QT_XCB_GL_INTEGRATION=none)
    endif()
    foreach(scale 1 ${KT_SCALES})
      set(name ${target}_on_x_at_${scale})
      if(scale EQUAL 1)
        set(name ${target}_on_x)
      endif()
      add_test(NAME ${name}
        COMMAND ${PROJECT_SOURCE_DIR}/tests/support/on-x 1600x1200x24 $<TARGET_FILE:${target}> --gtest_color=no
                --gtest_filter=${KT_ON_X})
      set_tests_properties(${name} PROPERTIES
        TIMEOUT ${KESTOVA_TEST_TIMEOUT}
        ENVIRONMENT "${on_x_environment}")
      kestova_test_scale(${name} ${scale})
      list(APPEND runs ${name})
    endforeach()
  endif()
  set_property(GLOBAL APPEND PROPERTY KESTOVA_TEST_TARGETS ${target})
  set_property(GLOBAL PROPERTY KESTOVA_TESTS_OF_${target} ${runs})
endfunction()

# kestova_link_closure(<out> <target>)
# Every target <target> links, and every target those link in turn: a
# library's private links too (its code calls them), and a module a library
# loads (kestova_module's LOADER). kestova_start's own links are its start
# libraries' code, which it merely holds: a start library is followed by
# what its own target names, so a program that links the framework's core
# does not link everything kestova_start holds.
function(kestova_link_closure out target)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    set(properties INTERFACE_LINK_LIBRARIES KESTOVA_LOADS)
    get_target_property(imported ${t} IMPORTED)
    if(NOT imported AND NOT t STREQUAL kestova_start)
      list(APPEND properties LINK_LIBRARIES)
    endif()
    foreach(property IN LISTS properties)
      get_target_property(links ${t} ${property})
      if(NOT links)
        continue()
      endif()
      foreach(link IN LISTS links)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" link "${link}")
        if(TARGET ${link})
          get_target_property(aliased ${link} ALIASED_TARGET)
          if(aliased)
            set(link ${aliased})
          endif()
          list(APPEND todo ${link})
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# kestova_bench(<target> SOURCES <sources...> DEPS ...)
# The sources hold benchmarks only: the shared main comes with the target.
# Benchmarks declare no Q_OBJECT classes, so moc does not run over them.
# They are not part of the default build: the target kestova_benchmarks
# builds them all (`./kestova bench`), and the test command (which CI runs)
# builds it after the default build, so a benchmark that no longer compiles
# fails the run.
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
    set_target_properties(kestova_benchmain PROPERTIES AUTOMOC OFF EXCLUDE_FROM_ALL TRUE)
    target_include_directories(kestova_benchmain PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(kestova_benchmain PRIVATE ${KESTOVA_WARNINGS})
    target_compile_definitions(kestova_benchmain PRIVATE
      KESTOVA_TEST_FONTS_CONF="${PROJECT_SOURCE_DIR}/tests/support/fonts.conf")
    target_link_libraries(kestova_benchmain PUBLIC benchmark::benchmark Qt6::Widgets)
  endif()
  add_executable(${target} ${KB_SOURCES})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF EXCLUDE_FROM_ALL TRUE)
  if(NOT TARGET kestova_benchmarks)
    add_custom_target(kestova_benchmarks)
  endif()
  add_dependencies(kestova_benchmarks ${target})
  target_compile_options(${target} PRIVATE ${KESTOVA_WARNINGS})
  target_link_libraries(${target} PRIVATE kestova_benchmain ${KB_DEPS})
endfunction()

# kestova_start_order(<executable>)
# The loader looks every symbol up along the program's loaded libraries in the
# order the program names them. Naming the C and C++ runtimes and Qt first,
# ahead of our libraries, ends the lookups of their own symbols (most of all
# lookups, Qt's among them) before they pass our libraries: 2.2 million
# instructions fewer at the main window's start. The same libraries load
# either way; only the order of the list changes.
function(kestova_start_order target)
  target_link_options(${target} BEFORE PRIVATE
    "LINKER:--push-state,--no-as-needed"
    "LINKER:-l:libc.so.6,-l:libm.so.6,-l:libstdc++.so.6,-l:libgcc_s.so.1"
    "$<TARGET_LINKER_FILE:Qt6::Core>" "$<TARGET_LINKER_FILE:Qt6::Gui>"
    "$<TARGET_LINKER_FILE:Qt6::Widgets>" "$<TARGET_LINKER_FILE:Qt6::Sql>"
    "LINKER:--pop-state")
endfunction()

# kestova_resources(<var> <name> PREFIX <prefix> [PACKAGES alias|file...]
#                   [FILES alias|path...] [PAGE files...] [VERSIONS])
# Writes the resource list <name>.qrc (its code calls Q_INIT_RESOURCE(<name>))
# that carries files under ":/<prefix>/" and sets <var>
# to what the library lists among its sources: the list itself and, for page
# code, the stamps of its checks.
# - PACKAGES: files of the pinned npm packages, relative to node_modules (never
#   from the repository; a missing one asks for the set-up's npm install).
# - FILES: files by full path, made by the build or kept beside the code.
# - PAGE: the project's own page code (scripts, style sheets, templates), kept
#   as files beside their control, each under its own name. Every script is
#   parsed by Node.js when it changes (node --check), so a syntax error fails
#   the build, not a user's window. The list also carries pages.txt, their
#   names one a line.
# - VERSIONS: also carry versions.txt, alias=version of each package's file.
function(kestova_resources var name)
  cmake_parse_arguments(KR "VERSIONS" "PREFIX" "PACKAGES;FILES;PAGE" ${ARGN})
  find_program(KESTOVA_NODE node REQUIRED)
  set(modules ${PROJECT_SOURCE_DIR}/node_modules)
  set(body "<RCC>\n  <qresource prefix=\"/${KR_PREFIX}\">\n")
  set(versions "")
  set(outputs "")
  foreach(entry IN LISTS KR_PACKAGES)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 alias)
    list(GET entry 1 file)
    if(NOT EXISTS ${modules}/${file})
      message(FATAL_ERROR "Missing page-script asset ${modules}/${file}: run './kestova setup' (npm ci) first.")
    endif()
    string(APPEND body "    <file alias=\"${alias}\">${modules}/${file}</file>\n")
    if(KR_VERSIONS)
      # The package: the first folder, or the first two for a scoped name.
      string(REGEX MATCH "^(@[^/]+/)?[^/]+" package "${file}")
      file(READ ${modules}/${package}/package.json manifest)
      string(JSON version GET "${manifest}" version)
      string(APPEND versions "${alias}=${version}\n")
    endif()
  endforeach()
  foreach(entry IN LISTS KR_FILES)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 alias)
    list(GET entry 1 file)
    string(APPEND body "    <file alias=\"${alias}\">${file}</file>\n")
  endforeach()
  foreach(file IN LISTS KR_PAGE)
    get_filename_component(file ${file} ABSOLUTE)
    get_filename_component(base ${file} NAME)
    string(APPEND body "    <file alias=\"${base}\">${file}</file>\n")
    if(base MATCHES "\\.js$")
      set(stamp ${CMAKE_CURRENT_BINARY_DIR}/page-checks/${KR_PREFIX}/${base}.checked)
      add_custom_command(OUTPUT ${stamp}
        COMMAND ${KESTOVA_NODE} --check ${file}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${file}
        COMMENT "Checking the page script ${KR_PREFIX}/${base}"
        VERBATIM)
      list(APPEND outputs ${stamp})
    endif()
  endforeach()
  if(KR_PAGE)
    # pages.txt names the page files, one a line, so a test can find and load
    # every library's own page code.
    set(pages "")
    foreach(file IN LISTS KR_PAGE)
      get_filename_component(base ${file} NAME)
      string(APPEND pages "${base}\n")
    endforeach()
    set(pages_file ${CMAKE_CURRENT_BINARY_DIR}/${KR_PREFIX}-pages.txt)
    file(CONFIGURE OUTPUT ${pages_file} CONTENT "${pages}")
    string(APPEND body "    <file alias=\"pages.txt\">${pages_file}</file>\n")
  endif()
  if(KR_VERSIONS)
    set(versions_file ${CMAKE_CURRENT_BINARY_DIR}/${KR_PREFIX}-versions.txt)
    file(CONFIGURE OUTPUT ${versions_file} CONTENT "${versions}")
    string(APPEND body "    <file alias=\"versions.txt\">${versions_file}</file>\n")
  endif()
  string(APPEND body "  </qresource>\n</RCC>\n")
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT "${body}")
  # Re-read the packages when the lock file changes.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/package-lock.json)
  set(${var} ${qrc} ${outputs} PARENT_SCOPE)
endfunction()
