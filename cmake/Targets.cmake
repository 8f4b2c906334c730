# Two precompiled headers serve every target: `Core` (the standard library and QtCore) and
# `Widgets` (the same with QtGui and QtWidgets).
set(standard_headers <algorithm> <array> <atomic> <chrono> <condition_variable> <functional> <map>
    <memory> <mutex> <optional> <string> <thread> <unordered_map> <vector>)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "// Nothing.\n")
foreach(module Core Widgets)
    add_library(Precompiled${module} OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
    target_link_libraries(Precompiled${module} PRIVATE Qt5::${module})
    target_precompile_headers(Precompiled${module} PRIVATE ${standard_headers} <Qt${module}>)
    # It holds the paths of its build folder, so it must not come from the cache.
    set_target_properties(Precompiled${module} PROPERTIES CXX_COMPILER_LAUNCHER "")
endforeach()

# Gives `target` its sources and what it stands on.
#   QT Core|Widgets  the Qt module it is written against; switches on moc and the precompiled header
#   FOLDERS          every source below these folders belongs to it
#   SOURCES          single files
#   FORMS            a folder below forms/ whose Designer files it includes as "ui_<Name>.h"
#   PUBLIC, PRIVATE  libraries
function(cartolane_setup target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "QT;FORMS" "FOLDERS;SOURCES;PUBLIC;PRIVATE")
    foreach(folder ${arg_FOLDERS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
        list(APPEND arg_SOURCES ${found})
    endforeach()
    if(arg_FORMS)
        file(GLOB forms CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/forms/${arg_FORMS}/*.ui)
        qt5_wrap_ui(form_headers ${forms})
        list(APPEND arg_SOURCES ${form_headers})
        target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    target_sources(${target} PRIVATE ${arg_SOURCES})
    target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(arg_QT)
        set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
        # moc would not notice a header that only the glob has added.
        if(NOT "${arg_SOURCES}" STREQUAL "${${target}_MOC_SOURCES}")
            set(${target}_MOC_SOURCES "${arg_SOURCES}" CACHE INTERNAL "")
            file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        endif()
        target_link_libraries(${target} PUBLIC Qt5::Core PRIVATE Qt5::${arg_QT})
        target_precompile_headers(${target} REUSE_FROM Precompiled${arg_QT})
    endif()
endfunction()

# The same for a new library of the given kind, whose headers are named from `root` on.
function(cartolane_library target kind root)
    add_library(${target} ${kind})
    target_include_directories(${target} PUBLIC ${root})
    cartolane_setup(${target} ${ARGN})
endfunction()

function(cartolane_program target)
    add_executable(${target})
    cartolane_setup(${target} ${ARGN})
endfunction()
