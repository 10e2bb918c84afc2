# Refreshes the translation sources from the program's sources:
#   cmake -DSOURCE_DIR=<project> -DTS_FILES="<a.ts>;<b.ts>" [-DLUPDATE=<lupdate>] -P HnxLupdate.cmake
# The scripts call their translation function tr() with the fixed context "Scripts", which lupdate
# does not know for JavaScript; a copy of them spelled as qsTranslate("Scripts", ...) is scanned in
# their place.
if(NOT SOURCE_DIR OR NOT TS_FILES)
    message(FATAL_ERROR "SOURCE_DIR and TS_FILES are needed")
endif()
if(NOT LUPDATE)
    find_program(LUPDATE NAMES lupdate-qt5 lupdate REQUIRED)
endif()

string(RANDOM LENGTH 12 _tag)
set(_stage ${CMAKE_CURRENT_BINARY_DIR}/hnx-lupdate-${_tag})
file(GLOB _scripts ${SOURCE_DIR}/data/Scripts/*.js)
foreach(script ${_scripts})
    file(READ ${script} _text)
    string(REGEX REPLACE "([^A-Za-z0-9_.$])tr\\(" "\\1qsTranslate(\"Scripts\", " _text "${_text}")
    get_filename_component(_name ${script} NAME)
    file(WRITE ${_stage}/Scripts/${_name} "${_text}")
endforeach()

execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -source-language de_DE -locations none -recursive ${SOURCE_DIR}/src ${_stage}
                        -ts ${TS_FILES}
                RESULT_VARIABLE _result)
file(REMOVE_RECURSE ${_stage})
if(NOT _result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${_result})")
endif()
