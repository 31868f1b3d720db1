# Fails when a source of calc_core includes a Qt header: cmake -DFILES=a;b -P no_qt_includes.cmake
foreach(file IN LISTS FILES)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q")
    if(includes)
        message(FATAL_ERROR "${file} includes Qt: ${includes}")
    endif()
endforeach()
