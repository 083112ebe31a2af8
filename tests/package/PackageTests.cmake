# cpack writes the package into a folder of the tests' own, so that these tests never take a
# package that scripts/package left behind; the checks then read it from there.
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture
    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE no_dpkg)
if(no_dpkg)
    return()
endif()
set(folder ${PROJECT_BINARY_DIR}/package-test)
set(deb ${folder}/kado_${PROJECT_VERSION}_${architecture}.deb)
set(scripts ${CMAKE_CURRENT_LIST_DIR})

add_test(NAME package_build COMMAND ${CMAKE_CPACK_COMMAND} --config ${PROJECT_BINARY_DIR}/CPackConfig.cmake -B ${folder})
add_test(NAME package_contents COMMAND ${scripts}/check-contents.sh ${deb} ${PROJECT_VERSION})
add_test(NAME package_lintian COMMAND ${scripts}/lintian.sh ${deb})
add_test(NAME package_start COMMAND ${scripts}/start-installed.sh ${deb} ${PROJECT_VERSION})
set_tests_properties(package_build PROPERTIES FIXTURES_SETUP kado_deb)
set_tests_properties(package_contents package_lintian package_start PROPERTIES
    FIXTURES_REQUIRED kado_deb SKIP_RETURN_CODE 77)
set_tests_properties(package_build package_contents package_lintian package_start PROPERTIES
    LABELS package TIMEOUT 120)
