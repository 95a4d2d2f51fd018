# SPDX-License-Identifier: GPL-3.0-or-later
# The pictures, lesson texts and fonts that the windows show, embedded in the
# executable as one resource (reached as :/pictures/..., :/texts/..., :/fonts/...).
qt_add_resources(quelbrano_lib "assets"
  PREFIX "/"
  BASE assets
  FILES
    assets/pictures/form1-image1.jpg
    assets/pictures/form1-image2.jpg
    assets/pictures/form1-image3.jpg
    assets/pictures/form1-image4.jpg
    assets/pictures/form1-image5.jpg
    assets/pictures/form1-image6.jpg
    assets/pictures/form2-image1.jpg
    assets/pictures/form2-image2.jpg
    assets/pictures/form2-image3.jpg
    assets/pictures/form2-image4.jpg
    assets/pictures/form2-image5.jpg
    assets/pictures/form2-image6.jpg
    assets/pictures/form3-image1.jpg
    assets/pictures/form3-image2.jpg
    assets/pictures/form3-image3.jpg
    assets/pictures/form3-image4.jpg
    assets/texts/form1-text1.txt
    assets/texts/form1-text2.txt
    assets/texts/form1-text3.txt
    assets/texts/form2-text1.txt
    assets/texts/form2-text2.txt
    assets/texts/form3-text1.txt
    assets/texts/form3-text2.txt
    assets/texts/form3-label3.txt
    assets/texts/form3-label8.txt
    assets/texts/form3-text4.txt
    assets/icons/quelbrano.ico
    assets/fonts/QuelbranoSans-Regular.ttf
    assets/fonts/QuelbranoSans-Bold.ttf
    assets/fonts/LibreFranklin-Bold.ttf
    assets/fonts/ArchivoNarrow-Bold.ttf
)

# Qt's own texts (context menus, dialog buttons) in Spanish: Qt's Spanish
# translation, from Debian's qt6-translations-l10n, embedded as
# :/translations/qtbase_es.qm, so the program needs no translation on the
# machine it runs on. Where Qt's own folder lacks it (a Qt built without its
# translations), give the file with -DQUELBRANO_QTBASE_ES=...
find_file(QUELBRANO_QTBASE_ES qtbase_es.qm
  PATHS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}" /usr/share/qt6/translations
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set_source_files_properties("${QUELBRANO_QTBASE_ES}" PROPERTIES QT_RESOURCE_ALIAS qtbase_es.qm)
# Stored uncompressed, so that the translator reads it where it lies in the
# executable instead of inflating a copy of it at every start.
qt_add_resources(quelbrano_lib "qt_translations"
  PREFIX "/translations"
  FILES "${QUELBRANO_QTBASE_ES}"
  OPTIONS --no-compress
)
