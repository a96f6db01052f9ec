# How the project's own targets are made.

# Qt's headers are most of every source file's compile time, so they are compiled once.
add_library(orv_precompiled OBJECT "${CMAKE_CURRENT_BINARY_DIR}/precompiled.cpp")
file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/precompiled.cpp" CONTENT "// Only its header matters.")
target_link_libraries(orv_precompiled PRIVATE Qt6::Core)
target_precompile_headers(orv_precompiled PRIVATE
    <QAbstractListModel> <QDateTime> <QFile> <QHash> <QLoggingCategory> <QObject> <QPointer>
    <QString> <QStringList> <QUrl> <QVariant>
    <algorithm> <chrono> <functional> <map> <memory> <optional> <span> <vector>)

# orv_add_library(<name> [OPTIMISED] SOURCES <file>... [PUBLIC <library>...]
#                 [PRIVATE <library>...])
# One folder's static library, orv_<name>. Its headers are included as "<folder>/<header>".
# OPTIMISED builds it optimised in debug builds too, under the sanitizers, and so without the
# precompiled header of the unoptimised libraries.
function(orv_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OPTIMISED" "" "SOURCES;PUBLIC;PRIVATE")
    add_library(orv_${name} STATIC ${arg_SOURCES})
    target_include_directories(orv_${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(orv_${name} PUBLIC Qt6::Core ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(arg_OPTIMISED)
        target_compile_options(orv_${name} PRIVATE $<$<CONFIG:Debug>:-O2>)
    else()
        target_precompile_headers(orv_${name} REUSE_FROM orv_precompiled)
    endif()
endfunction()

# orv_embed_fonts(<target> <file name>...)
# Embeds installed font files as ":/fonts/<file name>".
function(orv_embed_fonts target)
    foreach(font IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "ORV_FONT_${font}" path)
        find_file(${path} ${font} REQUIRED
            PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES opentype/inter truetype/material-design-icons-iconfont)
        set_source_files_properties(${${path}} PROPERTIES QT_RESOURCE_ALIAS ${font})
        list(APPEND files ${${path}})
    endforeach()
    # Uncompressed, the fonts are mapped from the program file instead of unpacked at start.
    qt_add_resources(${target} ${target}_fonts PREFIX /fonts OPTIONS --no-compress FILES ${files})
endfunction()
