# Registration of the test folders that follow one of the shared layouts.
# Every test folder's CMakeLists.txt includes this file.
include_guard(GLOBAL)

# qm_add_program_fixtures(TEST FOLDER [NAME...]): one test that compiles and
# runs the fixture programs of FOLDER (all of them, or the NAMEs given)
# through run_fixtures.sh. Each compile keeps its intermediate files in a
# private folder, so tests of one folder may run at once.
function(qm_add_program_fixtures test folder)
  add_test(NAME ${test}
    COMMAND sh ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run_fixtures.sh ${CMAKE_BINARY_DIR}
            ${folder} ${ARGN})
endfunction()

# qm_add_ir_checks(TEST FOLDER [NAME...]): one test that checks the IR of
# each NAME.cbl of FOLDER (all of them, or the NAMEs given) with FileCheck
# against NAME.check; skipped where FileCheck is not installed.
function(qm_add_ir_checks test folder)
  add_test(NAME ${test}
    COMMAND sh ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ir_filecheck.sh ${CMAKE_BINARY_DIR}
            ${folder} ${ARGN})
  set_tests_properties(${test} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()

# qm_add_checker_fixtures(PREFIX FOLDER): one test PREFIX_NAME per NAME.cbl
# of FOLDER, checked by checker_tool against NAME.expected with the options
# of NAME.options (one a line) when present. A fixture whose source does not
# parse or convert yet is skipped (exit code 77).
function(qm_add_checker_fixtures prefix folder)
  if(NOT TARGET checker_tool)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cbl)
  foreach(src ${sources})
    get_filename_component(name ${src} NAME_WE)
    get_filename_component(file ${src} NAME)
    set(options "")
    if(EXISTS ${folder}/${name}.options)
      file(STRINGS ${folder}/${name}.options options)
    endif()
    add_test(NAME ${prefix}_${name}
      COMMAND checker_tool ${options} --expect ${name}.expected ${file}
      WORKING_DIRECTORY ${folder})
    set_tests_properties(${prefix}_${name} PROPERTIES SKIP_RETURN_CODE 77)
  endforeach()
endfunction()
