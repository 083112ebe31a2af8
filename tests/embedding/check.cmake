cmake_minimum_required(VERSION 3.25)
# Configures tests/embedding in a fresh folder and checks that the embedded project added no
# tests. Run as: cmake -DROOT=<project root> -DREFDATA=<data folder> -DWORK=<folder> -P check.cmake
file(REMOVE_RECURSE "${WORK}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${ROOT}/tests/embedding" -B "${WORK}"
            -DKADO_SOURCE=${ROOT} -DKADO_REFDATA_DIR=${REFDATA}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The embedding project did not configure:\n${output}")
endif()
execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" -N WORKING_DIRECTORY "${WORK}"
    OUTPUT_VARIABLE listed)
if(NOT listed MATCHES "Total Tests: 0")
    message(FATAL_ERROR "The embedded project brought tests of its own:\n${listed}")
endif()
file(REMOVE_RECURSE "${WORK}")
