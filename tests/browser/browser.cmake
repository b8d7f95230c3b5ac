# The browser run: the web build in OPRAVITELNOST_WEB_BUILD (build-web, made by
# `sh tools/dev.sh web`) in Debian's chromium and firefox-esr, driven by
# puppeteer-core with axe-core (label "browser"). The npm packages are those
# of package-lock.json, installed with `npm ci` into this build's folder by
# the first test; a missing node or npm stops the configure, a missing
# browser or package fails the tests. The screenshots of every step land in
# OPRAVITELNOST_WEB_BUILD/browser-run.
find_program(NODE_EXECUTABLE node REQUIRED)
find_program(NPM_EXECUTABLE npm REQUIRED)

set(browser_modules ${CMAKE_CURRENT_BINARY_DIR}/browser-run)
file(MAKE_DIRECTORY ${browser_modules})
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/browser/package.json ${browser_modules}/package.json COPYONLY)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/browser/package-lock.json ${browser_modules}/package-lock.json COPYONLY)
add_test(NAME Browser.Packages
  COMMAND ${NPM_EXECUTABLE} ci --no-audit --no-fund --ignore-scripts
  WORKING_DIRECTORY ${browser_modules})
set_tests_properties(Browser.Packages PROPERTIES LABELS browser FIXTURES_SETUP browser_packages TIMEOUT 600)

get_filename_component(web_build ${OPRAVITELNOST_WEB_BUILD} ABSOLUTE BASE_DIR ${CMAKE_BINARY_DIR})
set(browser_environment
  WEB_BUILD=${web_build}
  PAGE_TABLES=${PAGE_TABLES_JSON}
  BROWSER_RUN_OUT=${web_build}/browser-run
  NODE_PATH=${browser_modules}/node_modules)

# name, script, browser
function(browser_test name script browser)
  add_test(NAME Browser.${name}
    COMMAND ${CMAKE_COMMAND} -E env ${browser_environment} BROWSER=${browser}
      ${NODE_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/browser/${script})
  # A browser keeps two cores busy while it draws.
  set_tests_properties(Browser.${name} PROPERTIES LABELS browser FIXTURES_REQUIRED browser_packages
    PROCESSORS 2 TIMEOUT 900)
endfunction()

browser_test(Chromium program.test.js chromium)
browser_test(Firefox program.test.js firefox)
browser_test(Accessibility.Chromium accessibility.test.js chromium)
browser_test(Accessibility.Firefox accessibility.test.js firefox)
browser_test(Phone phone.test.js chromium)
browser_test(Offline.Chromium offline.test.js chromium)
browser_test(Offline.Firefox offline.test.js firefox)
browser_test(Stream.Chromium stream.test.js chromium)
browser_test(Stream.Firefox stream.test.js firefox)

# The SCORM 1.2 package held to what an LMS checks on upload (no browser),
# and run in a course page with scorm-again's run-time on the LMS side.
add_test(NAME Browser.ScormPackage
  COMMAND ${CMAKE_COMMAND} -E env ${browser_environment}
    ${NODE_EXECUTABLE} --test-timeout=60000 ${CMAKE_CURRENT_SOURCE_DIR}/browser/scorm_package.test.js)
set_tests_properties(Browser.ScormPackage PROPERTIES LABELS browser FIXTURES_REQUIRED browser_packages TIMEOUT 120)
browser_test(Scorm.Chromium scorm.test.js chromium)
browser_test(Scorm.Firefox scorm.test.js firefox)
