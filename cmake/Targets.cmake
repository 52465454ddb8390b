# Each source folder is one library target named after its path (src/host/ads is host_ads), so that an include
# that points the wrong way fails to link as well as failing the include check.

function(glimmer_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
                                           -Woverloaded-virtual -Wno-missing-field-initializers)
  if(GLIMMER_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(GLIMMER_SANITIZE)
  add_compile_options(-fsanitize=${GLIMMER_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  # Unoptimised, every accessor and iterator step becomes a checked call of its own, and the random player and
  # the journeys spend most of their time there. At -O1 every access is still checked (the sanitizers' own advice
  # for speed), and a debug build keeps its assertions. GCC's uninitialised-use analysis is misled by the
  # instrumentation there, down in the standard library's own headers, so that warning is left to the other builds.
  add_compile_options($<$<CONFIG:Debug>:-O1> $<$<CONFIG:Debug>:-Wno-maybe-uninitialized>)
  add_link_options(-fsanitize=${GLIMMER_SANITIZE})
endif()

# Debug information is most of what a build writes, since every test program carries its own copy of the
# libraries'. Compressed it takes a fraction of the room, and debuggers, sanitizers and profilers read it as it is.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-gz=zlib GLIMMER_COMPRESSED_DEBUG)
if(GLIMMER_COMPRESSED_DEBUG)
  add_compile_options(-gz=zlib)
  add_link_options(-gz=zlib)
endif()

# glimmer_folder(NAME DEPS target...): the library made of the .cpp files beside the calling CMakeLists.txt.
function(glimmer_folder name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    glimmer_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# glimmer_tests(NAME DEPS target...): one test program of the .cpp files beside the calling CMakeLists.txt.
function(glimmer_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources} $<TARGET_OBJECTS:test_leak_suppressions>)
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  if(HTTPLIB_INCLUDE_DIR)
    target_include_directories(test_${name} SYSTEM PRIVATE ${HTTPLIB_INCLUDE_DIR})
  endif()
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  glimmer_warnings(test_${name})
  add_test(NAME ${name} COMMAND test_${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "GLIMMER_PACKAGE=${CMAKE_BINARY_DIR}/package"
                                          WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()
