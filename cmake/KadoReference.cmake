# The two large tables, ":/tables/koatuu.tsv" and ":/tables/schools.tsv", and the list of the
# cities divided into city districts that goes with the classifier,
# ":/tables/district-cities.txt", come in two forms:
# kado_reference is built from the public data by kado-refdata and goes into the program and
# the benchmarks; kado_reference_fixture holds a few dozen rows of our own for the tests.
set(KADO_KOATUU_CSV "${KADO_REFDATA_DIR}/raw/koatuu-2015/KOATUU_15072015.csv")
set(KADO_SCHOOLS_CSV "${KADO_REFDATA_DIR}/raw/schools-mof-2018/ZZSO-2018.sheet1.csv")
set(KADO_REFDATA_OUT "${PROJECT_BINARY_DIR}/refdata")
foreach(csv IN ITEMS "${KADO_KOATUU_CSV}" "${KADO_SCHOOLS_CSV}")
    if(NOT EXISTS "${csv}")
        message(FATAL_ERROR "The public reference data is not where KADO_REFDATA_DIR points: "
            "\"${csv}\" is missing. Put the shared data folder beside the source folder, or "
            "configure with -DKADO_REFDATA_DIR=<the folder that holds raw/>.")
    endif()
endforeach()

add_custom_command(
    OUTPUT ${KADO_REFDATA_OUT}/koatuu.tsv ${KADO_REFDATA_OUT}/schools.tsv
           ${KADO_REFDATA_OUT}/district-cities.txt ${KADO_REFDATA_OUT}/report.txt
    COMMAND kado-refdata --koatuu ${KADO_KOATUU_CSV} --schools ${KADO_SCHOOLS_CSV}
            --out ${KADO_REFDATA_OUT} > ${KADO_REFDATA_OUT}.log
    DEPENDS kado-refdata ${KADO_KOATUU_CSV} ${KADO_SCHOOLS_CSV}
    COMMENT "Building the reference tables from ${KADO_REFDATA_DIR}"
    VERBATIM)

function(kado_large_tables target folder)
    add_library(${target} STATIC)
    target_link_libraries(${target} PUBLIC Qt6::Core)
    set(files ${folder}/koatuu.tsv ${folder}/schools.tsv ${folder}/district-cities.txt)
    foreach(file IN LISTS files)
        get_filename_component(name ${file} NAME)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS tables/${name})
    endforeach()
    # Stored uncompressed: the program reads them once at start-up, as fast as it can.
    qt_add_resources(${target} ${target}_tables PREFIX / OPTIONS --no-compress FILES ${files})
endfunction()

kado_large_tables(kado_reference ${KADO_REFDATA_OUT})
kado_large_tables(kado_reference_fixture ${PROJECT_SOURCE_DIR}/resources/tables/fixture)
