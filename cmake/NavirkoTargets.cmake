# Helpers that give every target of ours the same warnings and layout.

function(navirko_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# navirko_library(NAME [WINDOWS] LIBS ... [RESOURCES ...]): a static library
# of every .cpp/.h in the folder (recursively, leaving out sub-folders with a
# CMakeLists.txt of their own: those are libraries of their own), with src/ on
# the include path. Only a WINDOWS library may link Qt Widgets or Qt Gui; every
# other one is a core, listed in the global property NAVIRKO_CORE_LIBRARIES.
function(navirko_library name)
  cmake_parse_arguments(ARG "WINDOWS" "" "LIBS;RESOURCES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(own_list IN LISTS own_lists)
    get_filename_component(own_folder ${own_list} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${own_folder}/")
  endforeach()
  add_library(${name} STATIC ${sources} ${ARG_RESOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  navirko_warnings(${name})
  if(NOT ARG_WINDOWS)
    set_property(GLOBAL APPEND PROPERTY NAVIRKO_CORE_LIBRARIES ${name})
  endif()
endfunction()

# navirko_program(NAME LIBS ...): an executable of every .cpp/.h in the folder.
function(navirko_program name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  target_link_options(${name} PRIVATE -Wl,-z,relro,-z,now) # a read-only offset table, as Debian builds
  navirko_warnings(${name})
endfunction()

# navirko_test(NAME LIBS ... [LABELS ...] [SLOW pattern ...] [TIMEOUT seconds]):
# one GoogleTest executable of every .cpp in the folder; each test case is its
# own CTest test, run offscreen (300 s unless TIMEOUT says otherwise). The
# cases matching a SLOW GoogleTest filter pattern (Suite.*) get the label
# "slow", so that `ctest -LE slow` runs the quick set.
function(navirko_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS;LABELS;SLOW" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(labels "")
  if(ARG_LABELS)
    set(labels LABELS "${ARG_LABELS}")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE navirko_testsupport ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE
    NAVIRKO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    NAVIRKO_BINARY_DIR="${PROJECT_BINARY_DIR}")
  navirko_warnings(${name})
  set(quick_filter "")
  if(ARG_SLOW)
    list(JOIN ARG_SLOW ":" slow)
    set(quick_filter TEST_FILTER "-${slow}")
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      TEST_FILTER "${slow}"
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                 TIMEOUT ${ARG_TIMEOUT}
                 LABELS slow)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    ${quick_filter}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               TIMEOUT ${ARG_TIMEOUT}
               ${labels})
endfunction()
