# Compiles (without linking) every source of src/platform with the MinGW-w64
# compiler, as a Windows build does: the Windows implementations and the shared
# files, against Qt's headers, which hold no system-specific code.
#   cmake -DCXX=... -DSOURCE_DIR=... -DQT_INCLUDES="a;b" -DOUT=... -P mingw_compile.cmake
file(GLOB sources ${SOURCE_DIR}/src/platform/*.cpp ${SOURCE_DIR}/src/platform/windows/*.cpp)
set(includes -I${SOURCE_DIR}/src)
foreach(folder ${QT_INCLUDES})
  list(APPEND includes -isystem ${folder})
endforeach()
file(MAKE_DIRECTORY ${OUT})
set(failed 0)
foreach(source ${sources})
  get_filename_component(name ${source} NAME_WE)
  execute_process(
    COMMAND ${CXX} -std=c++20 -Wall -Wextra -Werror -DUNICODE -D_UNICODE
            "-DNAVIRKO_HELPER_DIR=\"lib/navirko\"" "-DNAVIRKO_SYSTEM_SITE=\"C:/ProgramData/Navirko\""
            ${includes} -c ${source} -o ${OUT}/${name}.obj
    RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(result EQUAL 0)
    message(STATUS "compiled ${name}")
  else()
    message("${errors}")
    math(EXPR failed "${failed} + 1")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "${failed} source(s) of src/platform do not compile for Windows")
endif()
