# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the program (cmake --install) and its Debian package (cpack -G DEB).
# Every destination is relative to the install prefix, so nothing is written
# outside the prefix (and DESTDIR, when given).

include(GNUInstallDirs)
# The package's doc folder carries the package's name, in lower case.
set(QUELBRANO_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/quelbrano)

install(TARGETS quelbrano RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The licence texts of the code, the fonts and the pictures (listed in
# assets/README.md); the Windows installer carries them too.
set(QUELBRANO_LICENCES
  LICENSE
  assets/CC-BY-SA-4.0.txt
  assets/fonts/OFL-Liberation.txt
  assets/fonts/OFL-LibreFranklin.txt
  assets/fonts/OFL-ArchivoNarrow.txt)
# With the package's copyright summary.
install(FILES ${QUELBRANO_LICENCES} packaging/copyright DESTINATION ${QUELBRANO_DOCDIR})

if(UNIX AND NOT APPLE)
  # The desktop's menu entry, its icon in the hicolor theme, the software
  # centre's description and the manual page.
  # The entry starts the installed program and names the window class it
  # sets (its product name).
  configure_file(packaging/${QUELBRANO_APP_ID}.desktop.in ${QUELBRANO_APP_ID}.desktop @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${QUELBRANO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES packaging/${QUELBRANO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY assets/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

  # The changelog and the manual page go compressed, as Debian keeps them.
  find_program(GZIP_EXECUTABLE gzip REQUIRED)
  set(compressed)
  foreach(file changelog Quelbrano2.1)
    add_custom_command(OUTPUT ${file}.gz
      COMMAND ${GZIP_EXECUTABLE} -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${file} > ${file}.gz
      DEPENDS packaging/${file} VERBATIM)
    list(APPEND compressed ${CMAKE_CURRENT_BINARY_DIR}/${file}.gz)
  endforeach()
  add_custom_target(compressed_docs ALL DEPENDS ${compressed})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${QUELBRANO_DOCDIR})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/Quelbrano2.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_PACKAGE_NAME quelbrano)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Equipo de Quelbrano")
set(CPACK_PACKAGE_CONTACT "Equipo de Quelbrano <equipo@quelbrano.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program on Colombian history for the fifth grade")
set(CPACK_PACKAGE_DESCRIPTION
  "Quelbrano is a desktop teaching program, in Spanish, on nineteenth-century\n"
  "Colombian history for pupils of the fifth grade: three lesson windows to\n"
  "read, with texts, pictures and monitoring questions, and an evaluation of\n"
  "fifteen questions that grades itself.\n"
  "\n"
  "It reads and writes no files, keeps nothing between runs and uses no\n"
  "network.")
string(CONCAT CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
if(NOT CPACK_GENERATOR AND UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
endif()
include(CPack)
