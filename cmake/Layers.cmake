# store_layer_library(<name> DIRS <dir>... [DEPS <target>...])
#   A static library made of every .cpp under the given folders (relative to the repository root).
#   Headers are included by their path from the repository root: #include "engine/core/Runtime.h".
function(store_layer_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# store_test_program(<name> LABEL <label> DIRS <dir>... DEPS <target>...)
#   One GoogleTest program per library, every test in it carrying the library's CTest label. A test
#   whose name begins with "Long" carries the label "long" too, so that runs can leave it out
#   (ctest -LE long) and CI runs it once.
function(store_test_program name)
  cmake_parse_arguments(ARG "" "LABEL" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  # Tests that read the packaged content find it by this definition rather than from __FILE__,
  # which a compiler launcher may make relative to the build folder.
  target_compile_definitions(${name} PRIVATE STORE_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  gtest_discover_tests(${name}
    TEST_FILTER "-*.Long*"
    PROPERTIES LABELS ${ARG_LABEL}
    DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${name}
    TEST_FILTER "*.Long*"
    TEST_LIST ${name}_LONG_TESTS
    DISCOVERY_TIMEOUT 60)
  # A label list cannot pass through the discovery's properties; this file, read after the
  # discovered tests, sets it.
  set(labels_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_long_labels.cmake")
  file(WRITE "${labels_file}"
    "if(${name}_LONG_TESTS)\n"
    "  set_tests_properties(\${${name}_LONG_TESTS} PROPERTIES LABELS \"${ARG_LABEL};long\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${labels_file}")
endfunction()

# store_benchmark(<name> SOURCES <file>... DEPS <target>...)
function(store_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()
