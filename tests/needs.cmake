# What every test build needs beyond the program's own build: the test
# frameworks, and what the headless pages are checked against, the page face
# (unless the program carries it) and Qt's Czech texts.
# tests_lack(VARIABLE) sets VARIABLE to what is missing, by its Debian
# package, or to nothing.
function(tests_lack variable)
  set(lacking "")
  find_package(GTest QUIET)
  if(NOT GTest_FOUND)
    list(APPEND lacking "Google Test (libgtest-dev)")
  endif()
  find_package(Qt6 QUIET COMPONENTS Test)
  if(NOT Qt6Test_FOUND)
    list(APPEND lacking "Qt's test module (qt6-base-dev)")
  endif()
  if(NOT OPRAVITELNOST_CARRY_FACES)
    find_file(TESTS_PAGE_FACE DejaVuSansCondensed.ttf PATHS ${DEJAVU_FOLDERS} NO_DEFAULT_PATH)
    if(NOT TESTS_PAGE_FACE)
      list(APPEND lacking "the page face DejaVu Sans Condensed (fonts-dejavu-extra)")
    endif()
  endif()
  if(NOT WIN32 AND NOT CMAKE_CROSSCOMPILING AND NOT EXISTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_cs.qm")
    list(APPEND lacking "Qt's Czech texts (qt6-translations-l10n)")
  endif()
  list(JOIN lacking ", " lacking)
  set(${variable} "${lacking}" PARENT_SCOPE)
endfunction()
