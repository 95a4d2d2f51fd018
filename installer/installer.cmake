# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer (NSIS) and the portable .zip, both made from one staged
# folder holding the program and its licences:
#   cmake --build <build> --target installer portable
set(quelbrano_package_name ${QUELBRANO_PRODUCT_NAME}-${PROJECT_VERSION})
set(quelbrano_stage ${CMAKE_BINARY_DIR}/package/${QUELBRANO_PRODUCT_NAME})

# The licences (packaging.cmake) and the list of the pictures and fonts with
# theirs, in the installed folder "licencias"; a name without an extension
# gets .txt, so that Windows opens it.
set(quelbrano_licences)
foreach(file IN LISTS QUELBRANO_LICENCES)
  get_filename_component(name ${file} NAME)
  if(NOT name MATCHES "\\.")
    string(APPEND name .txt)
  endif()
  list(APPEND quelbrano_licences ${file} ${name})
endforeach()
list(APPEND quelbrano_licences assets/README.md recursos-README.md)
set(quelbrano_stage_commands
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${quelbrano_stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${quelbrano_stage}/licencias
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:quelbrano> ${quelbrano_stage}/)
set(quelbrano_stage_sources)
set(quelbrano_nsis_install "")
set(quelbrano_nsis_uninstall "")
list(LENGTH quelbrano_licences n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET quelbrano_licences ${i} from)
  list(GET quelbrano_licences ${j} to)
  list(APPEND quelbrano_stage_commands
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${from} ${quelbrano_stage}/licencias/${to})
  list(APPEND quelbrano_stage_sources ${CMAKE_SOURCE_DIR}/${from})
  string(APPEND quelbrano_nsis_install "  File \"/oname=licencias\\${to}\" \"${quelbrano_stage}/licencias/${to}\"\n")
  string(APPEND quelbrano_nsis_uninstall "  Delete \"$INSTDIR\\licencias\\${to}\"\n")
endforeach()

add_custom_command(OUTPUT ${quelbrano_stage}.stamp
  ${quelbrano_stage_commands}
  COMMAND ${CMAKE_COMMAND} -E touch ${quelbrano_stage}.stamp
  DEPENDS quelbrano ${quelbrano_stage_sources}
  COMMENT "Staging the program and its licences")

file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/package/files.nsh CONTENT
"!define PRODUCT \"${QUELBRANO_PRODUCT_NAME}\"
!define VERSION \"${PROJECT_VERSION}\"
!define EXE \"$<TARGET_FILE_NAME:quelbrano>\"
!define VERSION_QUAD \"${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0\"
!define ICON \"${CMAKE_SOURCE_DIR}/assets/icons/quelbrano.ico\"
!define STAGE \"${quelbrano_stage}\"
!define OUTFILE \"${CMAKE_BINARY_DIR}/${quelbrano_package_name}-instalador.exe\"
!macro InstallLicences
${quelbrano_nsis_install}!macroend
!macro UninstallLicences
${quelbrano_nsis_uninstall}!macroend
")

find_program(QUELBRANO_MAKENSIS makensis)
find_program(QUELBRANO_ZIP zip)
if(QUELBRANO_MAKENSIS)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${quelbrano_package_name}-instalador.exe
    COMMAND ${QUELBRANO_MAKENSIS} -V2 -NOCD -DFILES=${CMAKE_BINARY_DIR}/package/files.nsh
      ${CMAKE_CURRENT_LIST_DIR}/quelbrano.nsi
    DEPENDS ${quelbrano_stage}.stamp ${CMAKE_CURRENT_LIST_DIR}/quelbrano.nsi ${CMAKE_BINARY_DIR}/package/files.nsh
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    COMMENT "Making the installer ${quelbrano_package_name}-instalador.exe")
  add_custom_target(installer DEPENDS ${CMAKE_BINARY_DIR}/${quelbrano_package_name}-instalador.exe)
endif()
if(QUELBRANO_ZIP)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${quelbrano_package_name}-portable.zip
    COMMAND ${CMAKE_COMMAND} -E rm -f ${CMAKE_BINARY_DIR}/${quelbrano_package_name}-portable.zip
    COMMAND ${QUELBRANO_ZIP} -q -r -X ${CMAKE_BINARY_DIR}/${quelbrano_package_name}-portable.zip ${QUELBRANO_PRODUCT_NAME}
    DEPENDS ${quelbrano_stage}.stamp
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/package
    COMMENT "Making the portable ${quelbrano_package_name}-portable.zip")
  add_custom_target(portable DEPENDS ${CMAKE_BINARY_DIR}/${quelbrano_package_name}-portable.zip)
endif()
