# A build fills the program folder, and a later build refreshes the program's own files there but
# leaves the user's files as the user left them.
#   cmake -DSOURCE=<resources/program> -DSCRIPT=<resources/programfolder.cmake> -DWORK=<scratch folder> -P ...
cmake_minimum_required(VERSION 3.25)

function(fill_program_folder)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${SOURCE} -DDESTINATION=${WORK} -P ${SCRIPT}
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "filling the program folder failed: ${result}")
    endif()
endfunction()

function(expect_same path expected_path)
    file(READ "${path}" actual HEX)
    file(READ "${expected_path}" expected HEX)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${path} differs from ${expected_path}")
    endif()
endfunction()

function(expect_text path expected)
    file(READ "${path}" actual)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${path} holds \"${actual}\" instead of \"${expected}\"")
    endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")

# A first build: every shipped file is there.
fill_program_folder()
file(GLOB_RECURSE shipped RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(file IN LISTS shipped)
    expect_same("${WORK}/${file}" "${SOURCE}/${file}")
endforeach()

# The user's files as a run of the program leaves them, and program files gone stale.
set(user_files par.ini user.ini search.ini pricenew.txt draft/draft.list draft/Order01.12.2026001.txt
               send/send.list)
file(MAKE_DIRECTORY "${WORK}/draft" "${WORK}/send")
foreach(file IN LISTS user_files)
    file(WRITE "${WORK}/${file}" "the user's ${file}")
endforeach()
file(WRITE "${WORK}/rus.Listlang" "stale")
file(GLOB help RELATIVE "${SOURCE}" "${SOURCE}/help/*")
list(GET help 0 help_page)
file(REMOVE "${WORK}/${help_page}")

# A later build.
fill_program_folder()
foreach(file IN LISTS user_files)
    expect_text("${WORK}/${file}" "the user's ${file}")
endforeach()
expect_same("${WORK}/rus.Listlang" "${SOURCE}/rus.Listlang")
expect_same("${WORK}/${help_page}" "${SOURCE}/${help_page}")

file(REMOVE_RECURSE "${WORK}")
