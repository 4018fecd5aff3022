# Helpers shared by every module's CMakeLists.txt.

# Adds every direct child folder of DIR that has a CMakeLists.txt.
function(cellgate_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# cellgate_module(NAME [DEPS targets...] [SYSTEM_DEPS targets...])
# A static library of every .cpp below the calling folder; headers are included as "<folder>/<path>.h"
# from the repository root. A direct subfolder with a CMakeLists.txt of its own is a separate target: it is
# added, and its sources are left out of this one (so a lower layer can live inside its subsystem's folder).
function(cellgate_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;SYSTEM_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB nested CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file ${nested})
    get_filename_component(sub ${list_file} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${sub}/")
    add_subdirectory(${sub})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR})
  if(sources)
    target_compile_options(${name} PRIVATE ${CELLGATE_WARNINGS})
  endif()
  if(CELLGATE_LIBFUZZER)
    cellgate_uncover_coroutines("${sources}")
  endif()
  target_link_libraries(${name} ${scope} ${ARG_DEPS} ${ARG_SYSTEM_DEPS})
endfunction()

# Clang 14 cannot emit the fuzzer's coverage for coroutine bodies under the sanitizers ("cannot represent a
# difference across sections"): the files that hold coroutines are built without it.
function(cellgate_uncover_coroutines sources)
  foreach(source ${sources})
    file(STRINGS ${source} coroutine_lines REGEX "co_(await|return|yield)")
    if(coroutine_lines)
      set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS
        "-fno-sanitize-coverage=inline-8bit-counters,indirect-calls,trace-cmp,pc-table")
    endif()
  endforeach()
endfunction()

# cellgate_test(NAME [DEPS targets...])
# A GoogleTest executable of every .cpp in the calling folder, registered with ctest. Where the folder runs its
# programs through scripts/with-virtual-display (CMAKE_CROSSCOMPILING_EMULATOR), exit code 77 reads as skipped.
function(cellgate_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${CELLGATE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    CELLGATE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" CELLGATE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  set(properties ENVIRONMENT "CELLGATE_CONTENT=${PROJECT_SOURCE_DIR}/content")
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    list(APPEND properties SKIP_RETURN_CODE 77)
    # LeakSanitizer's stop-the-world tracer now and then crashes ("Tracer caught signal 11") at the exit of a
    # process that drew through the software renderer, whose worker threads it must stop, with no leak found. The
    # window tests keep the address and undefined-behaviour checks; the unit suites keep the leak check.
    if(CELLGATE_SANITIZE)
      list(APPEND properties ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::detect_leaks=0")
    endif()
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 PROPERTIES ${properties})
endfunction()

# cellgate_fuzz(NAME [DEPS targets...])
# A fuzz target of every .cpp in the calling folder (one defines LLVMFuzzerTestOneInput). Built with the seeded
# mutation driver and registered with ctest over the folder's corpus/ seeds; in the sanitizer build that is the
# damaged-input smoke run. With CELLGATE_LIBFUZZER it is built on libFuzzer instead, for scripts/fuzz.
function(cellgate_fuzz name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(CELLGATE_LIBFUZZER)
    add_executable(${name} ${sources})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/fuzz/FuzzDriver.cpp)
    add_test(NAME ${name} COMMAND ${name} -runs=20000 ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
  endif()
  target_compile_options(${name} PRIVATE ${CELLGATE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()

# cellgate_bench(NAME [DEPS targets...])
# A Google Benchmark program of every .cpp in the calling folder. Not run by ctest: speed is measured, not asserted.
function(cellgate_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${CELLGATE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
endfunction()

# cellgate_protobuf_sources(SOURCES_VAR GENERATED_DIR_VAR)
# Generates C++ at build time for every proto/*.proto of the calling folder, with the repository root as import
# root (so other libraries import them as "<folder>/proto/<name>.proto"). Sets SOURCES_VAR to the generated files
# and GENERATED_DIR_VAR to the folder their headers are included from.
function(cellgate_protobuf_sources sources_var dir_var)
  find_package(Protobuf REQUIRED)
  set(generated_dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
  file(MAKE_DIRECTORY ${generated_dir})
  file(GLOB protos CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/proto/*.proto)
  set(generated)
  foreach(proto ${protos})
    file(RELATIVE_PATH proto_path ${PROJECT_SOURCE_DIR} ${proto})
    string(REGEX REPLACE "\\.proto$" "" proto_stem ${proto_path})
    set(outputs ${generated_dir}/${proto_stem}.pb.cc ${generated_dir}/${proto_stem}.pb.h)
    add_custom_command(
      OUTPUT ${outputs}
      COMMAND protobuf::protoc --cpp_out=${generated_dir} -I ${PROJECT_SOURCE_DIR} ${proto}
      DEPENDS ${protos} protobuf::protoc
      COMMENT "Generating C++ for ${proto_path}"
      VERBATIM)
    list(APPEND generated ${outputs})
  endforeach()
  set(${sources_var} ${generated} PARENT_SCOPE)
  set(${dir_var} ${generated_dir} PARENT_SCOPE)
endfunction()
