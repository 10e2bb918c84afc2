# hnx_add_library(<name> DEPS <targets...>)
# One shared library per source folder; every .cpp/.h/.ui/.qrc of the folder belongs to it.
function(hnx_add_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB _sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    add_library(${name} SHARED ${_sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# hnx_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One Qt Test executable per area, run offscreen with a private HOME (see tests/testutil).
function(hnx_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE hnx_testutil Qt5::Test ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    # Only a hang guard: ten times what the slowest programs take on an idle machine, so that
    # a busy one (the suite beside a build) gives the same verdict.
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 900)
    endif()
    if(HNX_SANITIZER_ENV)
        math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * ${HNX_SANITIZE_TIMEOUT_FACTOR}")
    endif()
    # Qt Test aborts a test function after five minutes, which a table of real passes can take on
    # a slow or busy machine: each function may take as long as the whole program's guard.
    math(EXPR _function_timeout_ms "${ARG_TIMEOUT} * 1000")
    set(_env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 HNX_BIN_DIR=${CMAKE_BINARY_DIR}/bin
             HNX_SOURCE_DIR=${CMAKE_SOURCE_DIR} QTEST_FUNCTION_TIMEOUT=${_function_timeout_ms}
             ${HNX_SANITIZER_ENV})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "${_env}")
endfunction()

# hnx_collect_targets(<source dir> <out var>)
# Every target defined in a folder and the folders below it.
function(hnx_collect_targets dir out)
    get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub ${_subdirs})
        hnx_collect_targets(${sub} _below)
        list(APPEND _targets ${_below})
    endforeach()
    set(${out} ${_targets} PARENT_SCOPE)
endfunction()
