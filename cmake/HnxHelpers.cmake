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
    # ctest starts the programs that take longest first, by the times it recorded in an earlier
    # run. A fresh build has none, so the slowest are named with their seconds in HNX_TEST_SECONDS
    # (tests/CMakeLists.txt), lest one of them starts last and runs on alone.
    list(FIND HNX_TEST_SECONDS ${name} _at)
    if(_at GREATER_EQUAL 0)
        math(EXPR _at "${_at} + 1")
        list(GET HNX_TEST_SECONDS ${_at} _seconds)
        set_tests_properties(${name} PROPERTIES COST ${_seconds})
    endif()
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

# The Qt headers most sources include. Parsed once per build into a precompiled header that every
# library and program of a part (the program's, the tests') takes instead of parsing them again:
# about half of a source's compile time went there. Headers only, no macros set: a source
# compiles the same with or without it (HNX_PRECOMPILED_HEADERS=OFF builds without, to check that
# a source includes what it uses).
set(HNX_PCH_HEADERS
    <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QHash> <QtCore/QMap> <QtCore/QSet>
    <QtCore/QVector> <QtCore/QVariant> <QtCore/QObject> <QtCore/QPointer> <QtCore/QCoreApplication>
    <QtCore/QDir> <QtCore/QFile> <QtCore/QFileInfo> <QtCore/QSettings> <QtCore/QLocale> <QtCore/QDate>
    <QtCore/QDateTime> <QtCore/QTime> <QtCore/QTimer> <QtCore/QDebug> <QtCore/QRegularExpression>
    <QtCore/QUrl> <QtCore/QStandardPaths> <QtCore/QByteArray> <QtCore/QTemporaryDir> <QtCore/QElapsedTimer>
    <QtCore/QProcess> <QtCore/QScopeGuard> <QtCore/QBuffer>
    <QtGui/QPainter> <QtGui/QIcon> <QtGui/QKeyEvent> <QtGui/QFont> <QtGui/QPixmap> <QtGui/QImage> <QtGui/QColor>
    <QtWidgets/QApplication> <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QPushButton> <QtWidgets/QLabel>
    <QtWidgets/QLineEdit> <QtWidgets/QHBoxLayout> <QtWidgets/QVBoxLayout> <QtWidgets/QGridLayout>
    <QtWidgets/QCheckBox> <QtWidgets/QGroupBox> <QtWidgets/QToolButton> <QtWidgets/QHeaderView>
    <QtWidgets/QComboBox> <QtWidgets/QTextEdit> <QtWidgets/QSpinBox> <QtWidgets/QTabWidget>
    <QtWidgets/QScrollBar> <QtWidgets/QStyle> <QtWidgets/QRadioButton> <QtWidgets/QMessageBox>
    <QtWidgets/QAction> <QtWidgets/QTableView> <QtWidgets/QMenu>
    <QtSql/QSqlQuery> <QtSql/QSqlError> <QtSql/QSqlRecord> <QtSql/QSqlDatabase>
    <QtPrintSupport/QPrinter>)
# hnx_precompiled_header(<name> HEADERS <headers...> INCLUDES <Qt targets...>)
# A target that only holds a precompiled header of the given headers, compiled with the options of
# the folder it is made in and of Qt5::Core (-fPIC, QT_NO_DEBUG). It takes only the include folders
# of the other Qt modules, not their QT_<MODULE>_LIB macros: the compiler uses the header only for a
# source that has every macro it was made with, which a library without Qt SQL would lack.
function(hnx_precompiled_header name)
    cmake_parse_arguments(ARG "" "" "HEADERS;INCLUDES" ${ARGN})
    set(_source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    if(NOT EXISTS ${_source})
        file(WRITE ${_source} "// Holds the precompiled header only.\n")
    endif()
    add_library(${name} OBJECT ${_source})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(${name} PRIVATE Qt5::Core)
    foreach(module ${ARG_INCLUDES})
        target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:${module},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# hnx_reuse_precompiled_header(<holder> <targets...>)
# The libraries and programs among the targets that compile C++ with Qt take the holder's header.
# They must be compiled with the holder's options (the same folder options, -fPIC from Qt) and
# macros: where the compiler finds the header unusable, it says so (-Winvalid-pch) and reads the
# headers as they stand, which is slower but the same.
function(hnx_reuse_precompiled_header holder)
    foreach(target ${ARGN})
        get_target_property(_type ${target} TYPE)
        if(NOT _type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|STATIC_LIBRARY|OBJECT_LIBRARY)$" OR target STREQUAL holder)
            continue()
        endif()
        get_target_property(_skip ${target} HNX_NO_PRECOMPILED_HEADER)
        if(_skip)
            continue()
        endif()
        target_precompile_headers(${target} REUSE_FROM ${holder})
        # The file that gathers the target's header mocs is empty where, as in a test program, the
        # classes are in the sources; loading the header would then be all its compile time.
        if(NOT _type STREQUAL "SHARED_LIBRARY")
            get_target_property(_dir ${target} BINARY_DIR)
            set_source_files_properties(${_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                                        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
    endforeach()
endfunction()

# hnx_unity_build(<targets...>)
# The libraries among the targets compile their sources eight at a time, each batch as one source
# that includes them: the headers and the inline code they share are compiled once per batch, which
# takes about a third of the processor time of compiling the sources one by one. The sources named
# in HNX_COMPILED_ALONE (src/CMakeLists.txt) keep an object of their own. A name that two sources of
# a library define each for itself (in an unnamed namespace) must differ between them.
function(hnx_unity_build)
    foreach(target ${ARGN})
        get_target_property(_type ${target} TYPE)
        if(NOT _type MATCHES "^(SHARED_LIBRARY|STATIC_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
        # The compiler takes an included source for a header and warns of a class of it that holds a
        # type of its unnamed namespace, which in a batch is as private to one object as alone.
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
        get_target_property(_dir ${target} SOURCE_DIR)
        get_target_property(_sources ${target} SOURCES)
        foreach(source ${_sources})
            get_filename_component(_path ${source} ABSOLUTE BASE_DIR ${_dir})
            file(RELATIVE_PATH _relative ${CMAKE_SOURCE_DIR}/src ${_path})
            if(_relative IN_LIST HNX_COMPILED_ALONE)
                set_source_files_properties(${_path} TARGET_DIRECTORY ${target}
                                            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
            endif()
        endforeach()
    endforeach()
endfunction()
