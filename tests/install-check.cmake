# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch DESTDIR with the prefix /usr, checks that
# nothing lands outside the prefix, and runs the distribution's validators on
# the installed desktop entry and AppStream metainfo when they are present.
#
#   cmake -DBUILD_DIR=... -DDEST=... [-DDESKTOP_FILE_VALIDATE=...] [-DAPPSTREAMCLI=...] -P install-check.cmake

file(REMOVE_RECURSE "${DEST}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DEST} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${DEST}" "${DEST}/*")
foreach(path IN LISTS installed)
  if(NOT path MATCHES "^usr/")
    message(SEND_ERROR "installed outside the prefix: /${path}")
  endif()
endforeach()

file(GLOB desktop_files "${DEST}/usr/share/applications/*.desktop")
file(GLOB metainfo_files "${DEST}/usr/share/metainfo/*.xml")
if(NOT desktop_files OR NOT metainfo_files)
  message(FATAL_ERROR "no desktop entry or no metainfo installed")
endif()

if(DESKTOP_FILE_VALIDATE)
  # It exits 0 on warnings: any output at all is a fault.
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop_files} RESULT_VARIABLE rc OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(SEND_ERROR "desktop-file-validate:\n${out}")
  endif()
else()
  message(STATUS "desktop-file-validate not found: the desktop entry is not validated")
endif()

if(APPSTREAMCLI)
  # validate-tree also checks that the launchable desktop entry is installed.
  # It fails on errors and warnings; information lines are faults too. The
  # pedantic hint on the upper-case letter of the application id is kept.
  execute_process(COMMAND ${APPSTREAMCLI} validate-tree --pedantic --no-net "${DEST}/usr" RESULT_VARIABLE rc
    OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "[^\n]*cid-contains-uppercase-letter[^\n]*" "" rest "${out}")
  if(NOT rc EQUAL 0 OR rest MATCHES "(^|\n) *[EWIP]: ")
    message(SEND_ERROR "appstreamcli validate-tree:\n${out}")
  endif()
else()
  message(STATUS "appstreamcli not found: the metainfo is not validated")
endif()
