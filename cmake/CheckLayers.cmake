cmake_minimum_required(VERSION 3.25)
# Fails when an include points up the layers, or when a file of the core library includes one
# of the widgets library. Run as: cmake -DROOT=<project root> -P CheckLayers.cmake
#
# Layers, lowest first, with their ranks. A file may include its own folder and any folder of a
# lower rank; folders that share a rank (the shared windows and the preview, the two pickers and
# the game; the intake program beside the shared windows) are siblings and do not include each
# other.
set(layers platform waitwindow data documents ui preview intake pickers game wizard app)
set(ranks 0 1 2 3 4 4 4 5 5 6 7)

function(rank_of folder out_rank)
    list(FIND layers ${folder} index)
    if(index LESS 0)
        set(${out_rank} -1 PARENT_SCOPE)
    else()
        list(GET ranks ${index} rank)
        set(${out_rank} ${rank} PARENT_SCOPE)
    endif()
endfunction()
# Folders whose files go into the core library (QtCore and QtGui only); the widgets/ folder inside
# one of them holds what that layer has for the widgets library.
set(core_folders platform waitwindow data documents game intake)

function(folder_of path out_folder out_widgets)
    string(REGEX MATCH "^[^/]+" top "${path}")
    set(widgets FALSE)
    if(path MATCHES "^[^/]+/widgets/")
        set(widgets TRUE)
    elseif(NOT top IN_LIST core_folders)
        set(widgets TRUE)
    endif()
    set(${out_folder} "${top}" PARENT_SCOPE)
    set(${out_widgets} ${widgets} PARENT_SCOPE)
endfunction()

set(violations "")
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
    rank_of(${layer} own_rank)
    foreach(source IN LISTS sources)
        folder_of("${source}" own_folder own_widgets)
        file(STRINGS "${ROOT}/${source}" includes REGEX "^#include \"[^\"]+/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" target "${line}")
            folder_of("${target}" target_folder target_widgets)
            rank_of(${target_folder} target_rank)
            if(target_rank LESS 0)
                string(APPEND violations "\n  ${source}: ${target} is in no layer")
            elseif(target_rank GREATER own_rank)
                string(APPEND violations "\n  ${source}: ${target} is a higher layer")
            elseif(target_rank EQUAL own_rank AND NOT target_folder STREQUAL own_folder)
                string(APPEND violations "\n  ${source}: ${target} is a sibling layer")
            elseif(target_widgets AND NOT own_widgets)
                string(APPEND violations "\n  ${source}: ${target} is in the widgets library")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    message(FATAL_ERROR "Includes that run against the layers:${violations}")
endif()
message(STATUS "Every include points down or inside its own folder")
