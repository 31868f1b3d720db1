# Read by cpack: every time in the package (member times, archive headers) is the time of the
# last commit, so that two packages of one commit are the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    find_program(ovrin_git git)
    if(ovrin_git)
        execute_process(COMMAND ${ovrin_git} -C ${CPACK_OVRIN_SOURCE_DIR} log -1 --format=%ct
            OUTPUT_VARIABLE ovrin_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE ovrin_git_status ERROR_QUIET)
    endif()
    if(ovrin_git AND ovrin_git_status EQUAL 0 AND ovrin_epoch MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} ${ovrin_epoch})
    else()
        message(WARNING "no commit to date the package by: set SOURCE_DATE_EPOCH for a "
            "reproducible package")
    endif()
endif()
