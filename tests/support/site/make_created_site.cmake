# Makes SITE as `navirko install` and `navirko company create --name FIRMA
# --year 2024` leave it, its data folder first created by navsql emulating
# SQL Server VERSION. Called with -DNAVIRKO=… -DNAVSQL=… -DSITE=… -DVERSION=….
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})

function(check_step name)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: ${status}\n${errors}")
  endif()
endfunction()

execute_process(COMMAND ${NAVSQL} --dir ${SITE} -S embedded --server-version ${VERSION} -b -Q "SELECT 1"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
check_step("navsql")
execute_process(COMMAND ${NAVIRKO} install --dir ${SITE} --server embedded --user sa --password ""
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
check_step("navirko install")
execute_process(COMMAND ${NAVIRKO} company --dir ${SITE} create --name FIRMA --year 2024
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
check_step("navirko company create")
