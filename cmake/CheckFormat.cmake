cmake_minimum_required(VERSION 3.25)
# Fails when a source file differs from what clang-format makes of it under .clang-format.
# Run as: cmake -DROOT=<project root> -DCLANG_FORMAT=<clang-format> -P CheckFormat.cmake
set(folders platform waitwindow data documents ui preview pickers game wizard app tools tests bench)
set(sources)
foreach(folder IN LISTS folders)
    file(GLOB_RECURSE found "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.h")
    list(APPEND sources ${found})
endforeach()
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${sources}
    WORKING_DIRECTORY "${ROOT}" RESULT_VARIABLE status ERROR_VARIABLE differences)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Formatting differs from .clang-format; run clang-format -i on:\n"
        "${differences}")
endif()
list(LENGTH sources count)
message(STATUS "${count} source files formatted as .clang-format says")
